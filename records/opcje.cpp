/*
 * Keeps the column tables and settings, and moves them to and from a byte stream. Wczytaj and
 * Zapisz share KazdaKolumna, so the column definitions are read and written in one order; the
 * settings after them are listed separately in each and must be kept in step by hand. Reading ends
 * by rebuilding Widoczne from the positions, and LiczbaKolumn and Kolumna answer from those lists
 * alone. Code that changes a position must therefore call UstalKolejnoscKolumn before asking for
 * visible columns.
 */
#include "opcje.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "strumien.h"
#include "wersja.h"

TOpcje* Opcje = nullptr;

namespace {

// The newest layout, the one every writer uses.
constexpr char kWersjaZapisu = 'g';

// Calls f on every column definition of the section in stream order,
// leaving out the groups that a file of that version letter does not hold.
template <typename Opcje, typename F>
void KazdaKolumna(Opcje& o, char wersja, F f) {
    // The stream carries no names or tags for the columns, so a wrong letter would shift every
    // later field. Definitions are interleaved: column 0 of each book table, then column 1, and so
    // on, not table by table.
    const bool odA = WersjaOd(wersja, 'A');
    const bool odB = WersjaOd(wersja, 'B');
    // Column 15 came with "A", columns 20 and 21 with "B".
    for (int i = 0; i < KOLUMN_KSIAZKI; ++i) {
        if ((!odA && i == KK_DENOMINACJA) || (!odB && (i == KK_NUMER_UBYTKU || i == KK_DOWOD_KASACJI))) continue;
        f(o.Ksiazki[i]);
        f(o.SzukajKsiazki[i]);
        f(o.WypCzytelnika[i]);
        f(o.Inwentarz[i]);
        f(o.Ubytki[i]);
        if (odA) f(o.KatalogKsiazki[i]);
    }
    // The loan tables begin with the same columns as the book or reader tables and may have more;
    // the extra ones follow once the shared ones are done.
    for (int i = KOLUMN_KSIAZKI; i < KOLUMN_WYP_CZYTELNIKA; ++i) f(o.WypCzytelnika[i]);
    for (int i = 0; i < KOLUMN_CZYTELNIKA; ++i) {
        f(o.Czytelnicy[i]);
        f(o.SzukajCzytelnika[i]);
        f(o.WypKsiazki[i]);
        if (odA) f(o.KatalogCzytelnicy[i]);
    }
    for (int i = KOLUMN_CZYTELNIKA; i < KOLUMN_WYP_KSIAZKI; ++i) f(o.WypKsiazki[i]);
    for (auto& k : o.Slownik) f(k);
    for (auto& k : o.Zestawienie) f(k);
}

}  // namespace

// Until UstalKolejnoscKolumn runs, LiczbaKolumn gives 0 for each table and Kolumna throws.
TOpcje::TOpcje() { UstawDomyslneKolumny(); }

// Gives a slot in Widoczne, whose size matches the codes here. A new table code needs a case here
// and in Tabela, a place in the loop of UstalKolejnoscKolumn and a larger Widoczne. Callers must
// test for -1 before indexing.
int TOpcje::MiejsceKodu(int kod) {
    switch (kod) {
        case TAB_KSIAZKI: return 0;
        case TAB_CZYTELNICY: return 1;
        case TAB_SZUKAJ_KSIAZKI: return 2;
        case TAB_SZUKAJ_CZYTELNIKA: return 3;
        case TAB_WYP_KSIAZKI: return 4;
        case TAB_WYP_CZYTELNIKA: return 5;
        case TAB_UPOMNIENIA: return 6;
        case TAB_INWENTARZ: return 7;
        case TAB_UBYTKI: return 8;
        case TAB_KATALOG_KSIAZKI: return 9;
        case TAB_KATALOG_CZYTELNICY: return 10;
        default: return -1;
    }
}

// The span points into this object's own arrays, so it must not outlive the object.
std::span<const TOpcja> TOpcje::Tabela(int kod) const {
    switch (kod) {
        case TAB_KSIAZKI: return Ksiazki;
        case TAB_CZYTELNICY: return Czytelnicy;
        case TAB_SZUKAJ_KSIAZKI: return SzukajKsiazki;
        case TAB_SZUKAJ_CZYTELNIKA: return SzukajCzytelnika;
        case TAB_WYP_KSIAZKI: return WypKsiazki;
        case TAB_WYP_CZYTELNIKA: return WypCzytelnika;
        case TAB_UPOMNIENIA: return Upomnienia;
        case TAB_INWENTARZ: return Inwentarz;
        case TAB_UBYTKI: return Ubytki;
        case TAB_KATALOG_KSIAZKI: return KatalogKsiazki;
        case TAB_KATALOG_CZYTELNICY: return KatalogCzytelnicy;
        default: return {};
    }
}

std::span<TOpcja> TOpcje::Tabela(int kod) {
    std::span<const TOpcja> t = std::as_const(*this).Tabela(kod);
    // Casting const away is allowed because this overload runs only on a non-const object; an
    // unknown code still gives an empty span.
    return {const_cast<TOpcja*>(t.data()), t.size()};
}

void TOpcje::UstalKolejnoscKolumn() {
    for (int kod : {TAB_KSIAZKI, TAB_CZYTELNICY, TAB_SZUKAJ_KSIAZKI, TAB_SZUKAJ_CZYTELNIKA, TAB_WYP_KSIAZKI,
                    TAB_WYP_CZYTELNIKA, TAB_UPOMNIENIA, TAB_INWENTARZ, TAB_UBYTKI, TAB_KATALOG_KSIAZKI,
                    TAB_KATALOG_CZYTELNICY}) {
        const std::span<const TOpcja> tabela = Tabela(kod);
        TIntWektor& lista = Widoczne[MiejsceKodu(kod)];
        // Cleared first, so that a repeated call does not list columns twice.
        lista.Wyczysc();
        // A position of 0 or less hides the column. Positions 3, 0, 1, 3 collect the indices 0, 2,
        // 3, which the sort turns into 2, 0, 3.
        for (size_t i = 0; i < tabela.size(); ++i)
            if (tabela[i].Pozycja > 0) lista.Dodaj(static_cast<int>(i));
        // Equal positions keep their table order; gaps and repeats are allowed.
        std::stable_sort(lista.begin(), lista.end(),
                         [&](int a, int b) { return tabela[a].Pozycja < tabela[b].Pozycja; });
    }
}

int TOpcje::LiczbaKolumn(int kod) const {
    const int m = MiejsceKodu(kod);
    return m < 0 ? 0 : static_cast<int>(Widoczne[m].size());
}

int TOpcje::Kolumna(int kod, int n) const {
    const int m = MiejsceKodu(kod);
    // The negative test must precede the cast to size_t.
    if (m < 0 || n < 0 || static_cast<size_t>(n) >= Widoczne[m].size())
        throw std::out_of_range("TOpcje::Kolumna poza listą widocznych kolumn");
    return Widoczne[m][static_cast<size_t>(n)];
}

void TOpcje::Wczytaj(plat::CzytnikBajtow& s, char wersja) {
    KazdaKolumna(*this, wersja, [&](TOpcja& k) { k.Wczytaj(s, wersja); });

    OkresWypozyczenia = s.I32();
    if (WersjaOd(wersja, 'A')) NumeryJakLiczby = s.U8();
    if (WersjaOd(wersja, 'D')) KolorujBledy = s.U8();
    // The colours are read in every layout, even where they are replaced below, because the stream
    // must move past them.
    for (uint32_t& k : Kolory) k = s.U32();
    if (WersjaOd(wersja, 'H')) {
        Skaner = s.U8();
        ZlozonePytania = s.U8();
        Rezerwa = s.U16();
        TrybKolorow = s.I32();
        // An unknown mode falls back to the grid's own colours instead of failing the load.
        if (TrybKolorow < KOLORY_SIATKI || TrybKolorow > KOLORY_KOLUMNY) TrybKolorow = KOLORY_SIATKI;
    } else {
        if (WersjaOd(wersja, 'A')) {
            Skaner = s.U8();
            ZlozonePytania = s.U8();
            Rezerwa = s.U16();
        }
        if (WersjaOd(wersja, 'B')) TrybKolorow = s.I32();
        // The colours of these files meant something else.
        Kolory.fill(0xFFFFFF);
    }
    if (WersjaOd(wersja, 'W')) {
        CzytajKrotkiTekst(s, FtpSerwer);
        CzytajKrotkiTekst(s, FtpUzytkownik);
        // An older file may still carry a password; it serves this run only.
        CzytajKrotkiTekst(s, FtpHaslo);
        CzytajDlugiTekst(s, Ogloszenie);
        CzytajKrotkiTekst(s, NazwaStrony);
        Kodowanie = s.U8();
        Szablon = s.U8();
        Pasywny = s.U8();
        CzytajKrotkiTekst(s, FtpFolder);
        CzytajKrotkiTekst(s, RezerwaTekst);
    }
    if (WersjaOd(wersja, 'Z'))
        for (int32_t& r : RezerwaLiczby) r = s.I32();

    // Must follow the column definitions, since the lists derive from their positions; without it
    // the lists would still show the previous layout.
    UstalKolejnoscKolumn();
}

void TOpcje::Wczytaj(plat::CzytnikBajtow& s) { Wczytaj(s, WersjaCzytanegoPliku()); }

void TOpcje::Zapisz(plat::PisarzBajtow& s, bool katalog) const {
    KazdaKolumna(*this, kWersjaZapisu, [&](const TOpcja& k) { k.Zapisz(s); });

    // From here on the fields are written unconditionally and must match, in order and width, what
    // Wczytaj reads for the newest letter.
    s.I32(OkresWypozyczenia);
    s.U8(NumeryJakLiczby);
    s.U8(KolorujBledy);
    for (uint32_t k : Kolory) s.U32(k);
    s.U8(Skaner);
    s.U8(ZlozonePytania);
    s.U16(Rezerwa);
    s.I32(TrybKolorow);
    // A withheld text is written as an empty one, not left out, so the catalogue file keeps the
    // same layout and the same reader serves both.
    PiszKrotkiTekst(s, katalog ? std::string() : FtpSerwer);
    PiszKrotkiTekst(s, katalog ? std::string() : FtpUzytkownik);
    // The password never reaches a file.
    PiszKrotkiTekst(s, std::string());
    PiszDlugiTekst(s, Ogloszenie);
    PiszKrotkiTekst(s, NazwaStrony);
    s.U8(Kodowanie);
    s.U8(Szablon);
    s.U8(Pasywny);
    PiszKrotkiTekst(s, FtpFolder);
    PiszKrotkiTekst(s, RezerwaTekst);
    for (int32_t r : RezerwaLiczby) s.I32(r);
}
