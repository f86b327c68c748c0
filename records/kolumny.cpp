/*
 * Reads and writes single column definitions, classifies the listing kinds and fills the column
 * tables of the options with their defaults. The defaults come from constant tables whose rows
 * stand in the order of the column ids, so one row index serves as the id in the tables built from
 * it. UstawDomyslneKolumny copies each row into several tables, which differ only in the position
 * taken from the row, and then appends the loan dates to the two loan tables.
 */
#include "kolumny.h"

#include <utility>

#include "cp1250.h"
#include "opcje.h"
#include "strumien.h"
#include "wersja.h"

TOpcja::TOpcja(std::string naglowek, std::string klucz, int8_t pozycja, uint8_t wielowartosciowa, uint32_t kolor)
    : Naglowek(std::move(naglowek)),
      Klucz(std::move(klucz)),
      Pozycja(pozycja),
      Wielowartosciowa(wielowartosciowa),
      Kolor(kolor) {}

// The record has no field tags, so a field that the layout lacks must not be read at all, or the
// ones after it would be taken from the wrong bytes. The order of the reads has to stay that of
// Zapisz. The letters are compared as character codes, where '[' comes right after 'Z', so the key
// is the newest field.
void TOpcja::Wczytaj(plat::CzytnikBajtow& s, char wersja) {
    if (WersjaOd(wersja, 'S')) CzytajKrotkiTekst(s, Naglowek);
    if (WersjaOd(wersja, '[')) CzytajKrotkiTekst(s, Klucz);
    // This byte is present in each layout. From "A" on it is a signed position: 255 becomes -1,
    // which Widoczna treats as hidden just like 0.
    const uint8_t pozycja = s.U8();
    // Before "A" the byte only told whether the column was shown.
    if (WersjaOd(wersja, 'A')) Pozycja = static_cast<int8_t>(pozycja);
    else Pozycja = pozycja != 0 ? 1 : 0;
    if (WersjaOd(wersja, 'S')) Wielowartosciowa = s.U8();
    if (WersjaOd(wersja, 'H')) Kolor = s.U32();
}

void TOpcja::Wczytaj(plat::CzytnikBajtow& s) { Wczytaj(s, WersjaCzytanegoPliku()); }

// Writes the full set of fields with no version test, so the output can be read back only with a
// letter for which each test in Wczytaj holds.
void TOpcja::Zapisz(plat::PisarzBajtow& s) const {
    PiszKrotkiTekst(s, Naglowek);
    PiszKrotkiTekst(s, Klucz);
    s.I8(Pozycja);
    s.U8(Wielowartosciowa);
    s.U32(Kolor);
}

std::string DwuwierszowyNaglowek(const std::string& naglowek) {
    std::string wynik = naglowek;
    const size_t spacja = wynik.find(' ');
    // The blank is overwritten in place and the length stays the same: "Rok wydania" breaks after
    // "Rok", while "Tom" remains a single line. Later blanks are left as they are.
    if (spacja != std::string::npos && spacja + 1 < wynik.size()) wynik[spacja] = '\r';
    return wynik;
}

bool JestListaSlownika(int rodzaj) {
    // The dictionary kinds form two ranges, 11 to 18 and 27 to 30, with the summaries at 19 to 26
    // between them. A new kind inserted inside a range would silently be classified with it here
    // or in JestZestawieniem.
    return (rodzaj >= LISTA_SLOWNIK_OD && rodzaj <= LISTA_SLOWNIK_DO) ||
           (rodzaj >= LISTA_SLOWNIK2_OD && rodzaj <= LISTA_SLOWNIK2_DO);
}

bool JestZestawieniem(int rodzaj) { return rodzaj >= LISTA_ZEST_WYDAWNICTWA && rodzaj <= LISTA_ZEST_TYPY_CZYTELNIKOW; }

int KodTabeliListy(int rodzaj) {
    // Kinds 0 to 8 have the same numbers as their tables, but 9 maps to 7 and 10 to 8, so a kind
    // can't be used as a table code directly. Check the result for -1 before using it; the
    // catalogue codes 31 and 32 are not returned for any kind.
    switch (rodzaj) {
        case LISTA_KSIAZKI: return TAB_KSIAZKI;
        case LISTA_CZYTELNICY: return TAB_CZYTELNICY;
        case LISTA_SZUKAJ_CZYTELNIKA: return TAB_SZUKAJ_CZYTELNIKA;
        case LISTA_SZUKAJ_KSIAZKI: return TAB_SZUKAJ_KSIAZKI;
        case LISTA_WYP_CZYTELNIKA: return TAB_WYP_CZYTELNIKA;
        case LISTA_WYP_KSIAZKI: return TAB_WYP_KSIAZKI;
        case LISTA_UPOMNIENIA: return TAB_UPOMNIENIA;
        case LISTA_INWENTARZ:
        case LISTA_PRZESZACOWANIE: return TAB_INWENTARZ;
        case LISTA_UBYTKI:
        case LISTA_USUWANIE_UBYTKOW: return TAB_UBYTKI;
        default: return -1;
    }
}

namespace {

// A column as its tables define it; the captions are written here in UTF-8.
struct Definicja {
    const char* klucz;
    const char* naglowek;
    uint8_t wielowartosciowa;
    uint32_t kolor;
};

TOpcja ZDefinicji(const Definicja& d, int8_t pozycja) {
    // Only the caption is converted, because Naglowek is kept in code page 1250. The keys are
    // passed on unchanged and should stay plain ASCII.
    return TOpcja(plat::Utf8DoCp1250(d.naglowek), d.klucz, pozycja, d.wielowartosciowa, d.kolor);
}

// The book columns with their default positions in the tables built from
// them: books, book search, loans of a reader, inventory book, losses
// register, catalogue books (0 hides; in the catalogue 0 withholds).
struct KolumnaKsiazkowa {
    Definicja d;
    int8_t pozycje[6];
};

// Row i must describe the attribute with id i of KolumnaKsiazki. In each position column the
// nonzero values run from 1 without gaps; the loans of a reader use 1 to 4 here, because 5 to 7
// belong to the loan dates.
const KolumnaKsiazkowa kKsiazki[KOLUMN_KSIAZKI] = {
    {{"tyt", "Tytuł", 0, 0xFAFAC8}, {1, 1, 1, 1, 1, 1}},
    {{"seria_wyd", "Seria wydawnicza", 0, 0xFAC8C8}, {0, 0, 0, 0, 0, 0}},
    {{"aut", "Autor", 0, 0xFAC8C8}, {2, 2, 2, 2, 2, 2}},
    {{"rodz", "Rodzaj", 1, 0xFA6464}, {3, 0, 0, 3, 3, 3}},
    {{"wyd", "Wydawnictwo", 0, 0xFAC8C8}, {4, 0, 0, 4, 4, 4}},
    {{"rok_wyd", "Rok wydania", 0, 0xC8FAFA}, {5, 0, 0, 5, 5, 5}},
    {{"tom", "Tom", 0, 0xC8FAFA}, {6, 0, 3, 6, 6, 6}},
    {{"sygn", "Sygnatura", 0, 0xFAFAC8}, {7, 3, 0, 7, 7, 7}},
    {{"num_inw", "Numer inwentarzowy", 0, 0xFAFAC8}, {8, 4, 4, 8, 8, 8}},
    {{"isbn", "ISBN", 0, 0xFAFAC8}, {0, 0, 0, 0, 0, 0}},
    {{"klucz", "Klucze", 1, 0xFA6464}, {9, 0, 0, 9, 9, 0}},
    {{"ukd", "UKD", 0, 0xFAFAC8}, {0, 0, 0, 0, 0, 0}},
    {{"opis", "Opis", 0, 0xFAFAC8}, {0, 0, 0, 0, 0, 0}},
    {{"cena", "Cena", 0, 0xB4DCDC}, {10, 0, 0, 10, 10, 0}},
    {{"wart", "Wartość", 0, 0xB4DCDC}, {11, 0, 0, 11, 11, 0}},
    {{"denom", "Przed denominacją", 0, 0xB4B4FA}, {0, 0, 0, 0, 0, 0}},
    {{"odpow", "Odpowiada", 0, 0xFAC8C8}, {12, 0, 0, 12, 12, 0}},
    {{"dow_nab", "Dowód nabycia", 0, 0xFAFAC8}, {13, 0, 0, 13, 13, 0}},
    {{"form_nab", "Forma nabycia", 0, 0xFAC8C8}, {14, 0, 0, 14, 14, 0}},
    {{"data_wpis", "Data wpisu", 0, 0xC8FAC8}, {15, 0, 0, 15, 15, 0}},
    {{"num_ubyt", "Numer ubytku", 0, 0xFAFAC8}, {16, 0, 0, 16, 16, 0}},
    {{"dow_kas", "Dowód kasacji", 0, 0xFAFAC8}, {17, 0, 0, 17, 17, 0}},
    {{"pow_kas", "Powód kasacji", 0, 0xFAC8C8}, {18, 0, 0, 18, 18, 0}},
    {{"data_kas", "Data kasacji", 0, 0xC8FAC8}, {19, 0, 0, 19, 19, 0}},
    {{"il_wyp", "Liczba wypożyczeń", 0, 0xD2D2D2}, {20, 5, 0, 20, 20, 9}},
    {{"uwagi", "Uwagi", 0, 0xFAFAC8}, {21, 0, 0, 21, 21, 0}},
};

// The reader columns with their default positions in: readers, reader
// search, loans of a holding, catalogue readers.
struct KolumnaCzytelnicza {
    Definicja d;
    int8_t pozycje[4];
};

// The rows follow the ids of KolumnaCzytelnika. The loans of a holding again take positions 1 to 4
// only and leave 5 to 7 to the dates.
const KolumnaCzytelnicza kCzytelnicy[KOLUMN_CZYTELNIKA] = {
    {{"nazw", "Nazwisko", 0, 0xFAFAC8}, {1, 1, 1, 1}},
    {{"imie", "Imię", 0, 0xFAFAC8}, {2, 2, 2, 2}},
    {{"num_kart", "Numer karty", 0, 0xC8FAFA}, {3, 3, 3, 3}},
    {{"plac", "Placówka", 1, 0xFA6464}, {0, 0, 0, 0}},
    {{"poziom", "Poziom", 0, 0xFAC8C8}, {4, 0, 0, 0}},
    {{"oddz", "Oddział", 0, 0xFAC8C8}, {5, 4, 4, 4}},
    {{"typ", "Typ czytelnika", 1, 0xFA6464}, {0, 0, 0, 0}},
    {{"adres", "Adres", 0, 0xFAFAC8}, {0, 0, 0, 0}},
    {{"opis", "Opis", 0, 0xFAFAC8}, {0, 0, 0, 0}},
    {{"data_zap", "Data zapisania", 0, 0xC8FAC8}, {6, 0, 0, 0}},
    {{"data_wyp", "Data wypisania", 0, 0xC8FAC8}, {7, 0, 0, 0}},
    {{"il_wyp", "Liczba wypożyczeń", 0, 0xD2D2D2}, {8, 5, 0, 5}},
    {{"il_zalegl", "Liczba zaległości", 0, 0xD2D2D2}, {9, 6, 0, 6}},
    {{"uwagi", "Uwagi", 0, 0xFAFAC8}, {10, 7, 0, 0}},
};

// The three dates of a loan that close the loan tables, at positions 5, 6, 7.
const Definicja kDatyWypozyczenia[3] = {
    {"data_wyp", "Data wypożyczenia", 0, 0xC8FAC8},
    {"data_zwro", "Data zwrotu", 0, 0xC8FAC8},
    {"data_upo", "Data upomnienia", 0, 0xC8FAC8},
};

const Definicja kUpomnienia[KOLUMN_UPOMNIENIA] = {
    {"imie", "Imię", 0, 0xFAFAC8},
    {"nazw", "Nazwisko", 0, 0xFAFAC8},
    {"oddz", "Oddział", 0, 0xFAC8C8},
    {"tyt", "Tytuł książki", 0, 0xFAFAC8},
    {"aut", "Autor", 0, 0xFAC8C8},
    {"data_wyp", "Data wypożyczenia", 0, 0xC8FAC8},
};

// The summaries' columns; the dictionary editor uses the first two.
const Definicja kZestawienie[KOLUMN_ZESTAWIENIA] = {
    {"nazwa", "Brzmienie", 0, 0xFAFAC8},
    {"il_wyst", "Liczba wystąpień", 0, 0xC8FAFA},
    {"cena", "Cena", 0, 0xB4DCDC},
    {"wart", "Wartość", 0, 0xB4DCDC},
};

}  // namespace

void TOpcje::UstawDomyslneKolumny() {
    for (int i = 0; i < KOLUMN_KSIAZKI; ++i) {
        const KolumnaKsiazkowa& k = kKsiazki[i];
        Ksiazki[i] = ZDefinicji(k.d, k.pozycje[0]);
        SzukajKsiazki[i] = ZDefinicji(k.d, k.pozycje[1]);
        WypCzytelnika[i] = ZDefinicji(k.d, k.pozycje[2]);
        Inwentarz[i] = ZDefinicji(k.d, k.pozycje[3]);
        Ubytki[i] = ZDefinicji(k.d, k.pozycje[4]);
        KatalogKsiazki[i] = ZDefinicji(k.d, k.pozycje[5]);
    }
    for (int i = 0; i < KOLUMN_CZYTELNIKA; ++i) {
        const KolumnaCzytelnicza& k = kCzytelnicy[i];
        Czytelnicy[i] = ZDefinicji(k.d, k.pozycje[0]);
        SzukajCzytelnika[i] = ZDefinicji(k.d, k.pozycje[1]);
        WypKsiazki[i] = ZDefinicji(k.d, k.pozycje[2]);
        KatalogCzytelnicy[i] = ZDefinicji(k.d, k.pozycje[3]);
    }
    for (int i = 0; i < 3; ++i) {
        // The dates go behind the copied attributes, at indexes 26 to 28 for a reader's loans and
        // 14 to 16 for a holding's. These match KK_DATA_WYP to KK_DATA_UPO and KC_DATA_WYP to
        // KC_DATA_UPO, and account for the table sizes 29 and 17.
        const int8_t pozycja = static_cast<int8_t>(5 + i);
        WypCzytelnika[KOLUMN_KSIAZKI + i] = ZDefinicji(kDatyWypozyczenia[i], pozycja);
        WypKsiazki[KOLUMN_CZYTELNIKA + i] = ZDefinicji(kDatyWypozyczenia[i], pozycja);
    }
    for (int i = 0; i < KOLUMN_UPOMNIENIA; ++i) Upomnienia[i] = ZDefinicji(kUpomnienia[i], static_cast<int8_t>(i + 1));
    for (int i = 0; i < KOLUMN_ZESTAWIENIA; ++i) {
        Zestawienie[i] = ZDefinicji(kZestawienie[i], static_cast<int8_t>(i + 1));
        // Copies the element set on the line before, so the two tables start with identical
        // columns and the order of these lines matters.
        if (i < KOLUMN_SLOWNIKA) Slownik[i] = Zestawienie[i];
    }
}
