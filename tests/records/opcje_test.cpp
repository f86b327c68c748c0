/*
 * Checks the column tables and default settings of TOpcje, together with the small functions that
 * shape a heading or map a listing kind to its table. A table entry carries a position, and
 * UstalKolejnoscKolumn turns those positions into the list of visible columns, which LiczbaKolumn
 * counts and Kolumna reads by place. The list is empty until that call, so a test that expects
 * columns has to make it first. Tests that need options build their own object, so changes to
 * positions in one do not reach another.
 */
#include "opcje.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "ogolne.h"

namespace {

// Headings are compared in code page 1250, while the literals here are UTF-8, so expected headings
// pass through this conversion first.
std::string C(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

// The thirteen tables by name, in the order of the stream.
const std::vector<std::string> kNazwyTabel = {"Ksiazki",    "Czytelnicy",      "SzukajKsiazki", "SzukajCzytelnika",
                                              "WypKsiazki", "WypCzytelnika",   "Upomnienia",    "Inwentarz",
                                              "Ubytki",     "Slownik",         "Zestawienie",   "KatalogKsiazki",
                                              "KatalogCzytelnicy"};

// Returns a view into the arrays of o, not a copy, so the result is valid only while o lives. An
// unknown name records a non-fatal failure, since gtest's fatal macros need a function returning
// void, and then gives an empty span.
std::span<TOpcja> Tabela(TOpcje& o, const std::string& n) {
    if (n == "Ksiazki") return o.Ksiazki;
    if (n == "Czytelnicy") return o.Czytelnicy;
    if (n == "SzukajKsiazki") return o.SzukajKsiazki;
    if (n == "SzukajCzytelnika") return o.SzukajCzytelnika;
    if (n == "WypKsiazki") return o.WypKsiazki;
    if (n == "WypCzytelnika") return o.WypCzytelnika;
    if (n == "Upomnienia") return o.Upomnienia;
    if (n == "Inwentarz") return o.Inwentarz;
    if (n == "Ubytki") return o.Ubytki;
    if (n == "Slownik") return o.Slownik;
    if (n == "Zestawienie") return o.Zestawienie;
    if (n == "KatalogKsiazki") return o.KatalogKsiazki;
    if (n == "KatalogCzytelnicy") return o.KatalogCzytelnicy;
    ADD_FAILURE() << n;
    return {};
}

TEST(Columns, DefaultTablesHoldTheirDefinitions) {
    // One expected entry: the table's name, the index within it, then the values the entry must
    // hold. The order of these fields differs from the argument order of the TOpcja constructor,
    // which takes the heading first and the position before the flag.
    struct Wiersz {
        const char* tabela;
        int indeks;
        const char* klucz;
        const char* naglowek;
        int flaga;
        uint32_t kolor;
        int pozycja;
    };
    TOpcje o;
    for (const Wiersz& w : std::vector<Wiersz>{
             {"Ksiazki", 0, "tyt", "Tytuł", 0, 0xFAFAC8, 1},
             {"Ksiazki", 3, "rodz", "Rodzaj", 1, 0xFA6464, 3},
             {"Ksiazki", 15, "denom", "Przed denominacją", 0, 0xB4B4FA, 0},
             {"Ksiazki", 25, "uwagi", "Uwagi", 0, 0xFAFAC8, 21},
             {"SzukajKsiazki", 7, "sygn", "Sygnatura", 0, 0xFAFAC8, 3},
             {"SzukajKsiazki", 24, "il_wyp", "Liczba wypożyczeń", 0, 0xD2D2D2, 5},
             {"WypCzytelnika", 6, "tom", "Tom", 0, 0xC8FAFA, 3},
             {"WypCzytelnika", 26, "data_wyp", "Data wypożyczenia", 0, 0xC8FAC8, 5},
             {"WypCzytelnika", 28, "data_upo", "Data upomnienia", 0, 0xC8FAC8, 7},
             {"Inwentarz", 14, "wart", "Wartość", 0, 0xB4DCDC, 11},
             {"Ubytki", 20, "num_ubyt", "Numer ubytku", 0, 0xFAFAC8, 16},
             {"KatalogKsiazki", 10, "klucz", "Klucze", 1, 0xFA6464, 0},
             {"KatalogKsiazki", 24, "il_wyp", "Liczba wypożyczeń", 0, 0xD2D2D2, 9},
             {"Czytelnicy", 1, "imie", "Imię", 0, 0xFAFAC8, 2},
             {"Czytelnicy", 6, "typ", "Typ czytelnika", 1, 0xFA6464, 0},
             {"Czytelnicy", 13, "uwagi", "Uwagi", 0, 0xFAFAC8, 10},
             {"SzukajCzytelnika", 12, "il_zalegl", "Liczba zaległości", 0, 0xD2D2D2, 6},
             {"WypKsiazki", 5, "oddz", "Oddział", 0, 0xFAC8C8, 4},
             {"WypKsiazki", 15, "data_zwro", "Data zwrotu", 0, 0xC8FAC8, 6},
             {"KatalogCzytelnicy", 3, "plac", "Placówka", 1, 0xFA6464, 0},
             {"KatalogCzytelnicy", 11, "il_wyp", "Liczba wypożyczeń", 0, 0xD2D2D2, 5},
             {"KatalogCzytelnicy", 13, "uwagi", "Uwagi", 0, 0xFAFAC8, 0},
             {"Upomnienia", 0, "imie", "Imię", 0, 0xFAFAC8, 1},
             {"Upomnienia", 3, "tyt", "Tytuł książki", 0, 0xFAFAC8, 4},
             {"Slownik", 1, "il_wyst", "Liczba wystąpień", 0, 0xC8FAFA, 2},
             {"Zestawienie", 0, "nazwa", "Brzmienie", 0, 0xFAFAC8, 1},
             {"Zestawienie", 3, "wart", "Wartość", 0, 0xB4DCDC, 4},
         }) {
        // The row {"Ksiazki", 3, "rodz", "Rodzaj", 1, 0xFA6464, 3} compares entry 3 of Ksiazki
        // with a TOpcja built from "Rodzaj", "rodz", position 3, flag 1 and that colour. The
        // position is narrowed to a signed byte, so values in these rows must stay within -128 to
        // 127.
        const TOpcja& k = Tabela(o, w.tabela)[static_cast<size_t>(w.indeks)];
        EXPECT_EQ(k, TOpcja(C(w.naglowek), w.klucz, static_cast<int8_t>(w.pozycja), static_cast<uint8_t>(w.flaga),
                            w.kolor))
            << w.tabela << " " << w.indeks;
    }
}

TEST(Options, DefaultSettings) {
    TOpcje o;
    EXPECT_EQ(o.OkresWypozyczenia, 14);
    EXPECT_EQ(o.NumeryJakLiczby, 1);
    EXPECT_EQ(o.KolorujBledy, 0);
    EXPECT_EQ(o.Kolory[TOpcje::KOLOR_WYPOZYCZONEJ], 0xC8C8FAu);
    EXPECT_EQ(o.Kolory[TOpcje::KOLOR_ZLIKWIDOWANEJ], 0x9696FAu);
    EXPECT_EQ(o.Kolory[TOpcje::KOLOR_EDYCJI], 0xDCFADCu);
    EXPECT_EQ(o.Kolory[TOpcje::KOLOR_ODCZYTU], 0xDCDCFAu);
    EXPECT_EQ(o.Kolory[TOpcje::KOLOR_SUMY], 0xB4B4B4u);
    EXPECT_EQ(o.Kolory[TOpcje::KOLOR_BLEDU], 0x7878FAu);
    EXPECT_EQ(o.Skaner, 0);
    EXPECT_EQ(o.ZlozonePytania, 0);
    EXPECT_EQ(o.TrybKolorow, 0);
    EXPECT_EQ(o.NazwaStrony, "index.html");
    EXPECT_EQ(o.Kodowanie, 1);
    EXPECT_EQ(o.Szablon, 0);
    EXPECT_EQ(o.Pasywny, 1);
    EXPECT_TRUE(o.FtpSerwer.empty() && o.FtpUzytkownik.empty() && o.FtpHaslo.empty());
    // The visible columns wait for UstalKolejnoscKolumn.
    EXPECT_EQ(o.LiczbaKolumn(TAB_KSIAZKI), 0);
}

TEST(Columns, VisibleColumnsOfAFreshObject) {
    TOpcje o;
    o.UstalKolejnoscKolumn();
    // Pairs of a table code and its number of visible columns. Slownik and Zestawienie are left
    // out, although both have default entries.
    const std::vector<std::pair<int, int>> liczby = {
        {TAB_KSIAZKI, 21},   {TAB_CZYTELNICY, 10},        {TAB_SZUKAJ_KSIAZKI, 5},     {TAB_SZUKAJ_CZYTELNIKA, 7},
        {TAB_WYP_KSIAZKI, 7}, {TAB_WYP_CZYTELNIKA, 7},    {TAB_UPOMNIENIA, 6},         {TAB_INWENTARZ, 21},
        {TAB_UBYTKI, 21},    {TAB_KATALOG_KSIAZKI, 9},    {TAB_KATALOG_CZYTELNICY, 6},
    };
    for (auto [kod, liczba] : liczby) EXPECT_EQ(o.LiczbaKolumn(kod), liczba) << kod;
    EXPECT_EQ(o.Kolumna(TAB_KSIAZKI, 0), KK_TYTUL);

    // Kolumna takes a place in the visible order and returns an index into the table. In
    // WypCzytelnika the entries for volume, loan date and reminder date have positions 3, 5 and 7,
    // so they come out at places 2, 4 and 6.
    std::vector<int> karta;
    for (int n = 0; n < o.LiczbaKolumn(TAB_WYP_CZYTELNIKA); ++n) karta.push_back(o.Kolumna(TAB_WYP_CZYTELNIKA, n));
    EXPECT_EQ(karta, (std::vector<int>{KK_TYTUL, KK_AUTOR, KK_TOM, KK_NUMER_INW, KK_DATA_WYP, KK_DATA_ZWROTU,
                                       KK_DATA_UPO}));

    // What the catalogue file withholds with fresh options.
    auto ukryte = [](std::span<const TOpcja> t) {
        // Collects the indices of the entries that are not visible, in table order. The 17 hidden
        // book columns and the 9 counted above account for a table of 26, the 8 hidden reader
        // columns and the 6 counted above for one of 14.
        std::vector<int> w;
        for (size_t i = 0; i < t.size(); ++i)
            if (!t[i].Widoczna()) w.push_back(static_cast<int>(i));
        return w;
    };
    EXPECT_EQ(ukryte(o.KatalogKsiazki),
              (std::vector<int>{KK_SERIA, KK_ISBN, KK_KLUCZE, KK_UKD, KK_OPIS, KK_CENA, KK_WARTOSC, KK_DENOMINACJA,
                                KK_ODPOWIADA, KK_DOWOD_NABYCIA, KK_FORMA_NABYCIA, KK_DATA_WPISU, KK_NUMER_UBYTKU,
                                KK_DOWOD_KASACJI, KK_POWOD_KASACJI, KK_DATA_KASACJI, KK_UWAGI}));
    EXPECT_EQ(ukryte(o.KatalogCzytelnicy), (std::vector<int>{KC_PLACOWKA, KC_POZIOM, KC_TYP, KC_ADRES, KC_OPIS,
                                                             KC_DATA_ZAPISANIA, KC_DATA_WYPISANIA, KC_UWAGI}));

    // Codes that name no column table.
    for (int kod : {-1, 9, 30, 33}) EXPECT_EQ(o.LiczbaKolumn(kod), 0) << kod;
    // An unknown code counts as zero columns, so a loop bounded by LiczbaKolumn does nothing,
    // whereas asking for a column by place throws.
    EXPECT_THROW(o.Kolumna(9, 0), std::out_of_range);
    // With 21 visible columns the valid places are 0 to 20, so 21 is the first one past the end.
    EXPECT_THROW(o.Kolumna(TAB_KSIAZKI, 21), std::out_of_range);
    EXPECT_TRUE(o.Tabela(9).empty());
    EXPECT_EQ(o.Tabela(TAB_WYP_KSIAZKI).size(), 17u);
}

// The positions become 1 for column 2, 2 for columns 4 and 9, and 100 for column 0; the others are
// zero or negative and drop out. Sorting gives 2, 4, 9, 0. Column 9 gets its position before
// column 4 does, which shows that a tie is settled by index and not by the order of assignment.
TEST(Columns, OrderFollowsPositionsWithTiesInTableOrder) {
    TOpcje o;
    for (TOpcja& k : o.Czytelnicy) k.Pozycja = 0;
    o.Czytelnicy[9].Pozycja = 2;
    o.Czytelnicy[4].Pozycja = 2;
    // Positions need not be consecutive: 100 just puts the column last, without leaving empty
    // places before it.
    o.Czytelnicy[0].Pozycja = 100;
    o.Czytelnicy[2].Pozycja = 1;
    o.Czytelnicy[7].Pozycja = -3;   // a negative byte hides the column
    // The lowest value of a signed byte, which must be hidden like any other negative position.
    o.Czytelnicy[8].Pozycja = -128;
    o.UstalKolejnoscKolumn();
    std::vector<int> kolejnosc;
    for (int n = 0; n < o.LiczbaKolumn(TAB_CZYTELNICY); ++n) kolejnosc.push_back(o.Kolumna(TAB_CZYTELNICY, n));
    EXPECT_EQ(kolejnosc, (std::vector<int>{2, 4, 9, 0}));
    // Rebuilding starts from empty lists.
    o.UstalKolejnoscKolumn();
    EXPECT_EQ(o.LiczbaKolumn(TAB_CZYTELNICY), 4);
}

// The first space becomes a carriage return and later ones stay, so "Data wypo zyczenia" is split
// only once. A space that ends the text is kept, because splitting there would leave an empty
// second line; a leading space is replaced all the same.
TEST(Columns, TwoLineHeader) {
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"Rok wydania", "Rok\rwydania"},
        {"Tom", "Tom"},
        {"Tom ", "Tom "},
        {"Data wypo zyczenia", "Data\rwypo zyczenia"},
        {" Tom", "\rTom"},
        {" ", " "},
        {"", ""},
    };
    for (const auto& [naglowek, wynik] : przypadki) EXPECT_EQ(DwuwierszowyNaglowek(naglowek), wynik) << naglowek;
}

TEST(Columns, ListingKindsNameTheirTables) {
    // A listing without a column table gives -1, a code for which LiczbaKolumn returns 0. Several
    // kinds borrow a table under another name: LISTA_PRZESZACOWANIE uses the inventory's and
    // LISTA_USUWANIE_UBYTKOW the one for losses.
    const std::vector<std::pair<int, int>> przypadki = {
        {LISTA_BRAK, -1},        {LISTA_KSIAZKI, TAB_KSIAZKI},       {LISTA_SZUKAJ_CZYTELNIKA, TAB_SZUKAJ_CZYTELNIKA},
        {LISTA_SZUKAJ_KSIAZKI, TAB_SZUKAJ_KSIAZKI}, {LISTA_WYP_CZYTELNIKA, TAB_WYP_CZYTELNIKA},
        {LISTA_WYP_KSIAZKI, TAB_WYP_KSIAZKI},       {LISTA_PRZESZACOWANIE, TAB_INWENTARZ},
        {LISTA_USUWANIE_UBYTKOW, TAB_UBYTKI},       {11, -1}, {19, -1}, {30, -1}, {31, -1},
    };
    for (auto [rodzaj, kod] : przypadki) EXPECT_EQ(KodTabeliListy(rodzaj), kod) << rodzaj;
    // These values sit on the edges of the ranges: 11 and 18, then 27 and 30, are dictionary
    // listings, while 19 and 26 belong to JestZestawieniem. A new listing kind must keep these
    // bands apart, or one number would answer to the wrong test.
    for (int r : {11, 18, 27, 30}) EXPECT_TRUE(JestListaSlownika(r)) << r;
    for (int r : {10, 19, 26, 31}) EXPECT_FALSE(JestListaSlownika(r)) << r;
    for (int r : {19, 26}) EXPECT_TRUE(JestZestawieniem(r)) << r;
    for (int r : {18, 27}) EXPECT_FALSE(JestZestawieniem(r)) << r;
}

}  // namespace
