/*
 * Checks how the cells of the holdings table get their text and colour, how pasted and typed texts
 * reach a record, and how repeated numbers are found. A test sets up a TKsiazka, hands it over
 * with a column key such as KK_TYTUL, and compares the text, colour or field that comes back. The
 * result also depends on the shared Opcje and on the dictionaries, so options and entries have to
 * be set before the calls that use them. Several tests carry one record through many steps, where
 * each step starts from what the last one left.
 */
#include "komorki_ksiazki.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "biblioteka.h"
#include "cp1250.h"
#include "liczby.h"

namespace {

using KomorkiKsiazki = Biblioteka;

constexpr uint32_t kZbudowany = 0x112233;  // the colour the caller built the cell with

struct Komorka {
    std::string tekst;
    uint32_t kolor;
};

Komorka Opis(int k, const TKsiazka& b) {
    // OpisKomorkiKsiazki takes the text and the colour by reference. Starting from kZbudowany lets
    // a test tell a colour left alone from one that was set.
    Komorka c{{}, kZbudowany};
    OpisKomorkiKsiazki(k, b, c.tekst, c.kolor);
    return c;
}

TEST_F(KomorkiKsiazki, TextsAndErrorMarkingOfEveryAttribute) {
    // References are positions counted from 0, so two entries allow 0 and 1: seria_wyd = 1 below
    // reads as "w1" and wyd = 0 as "w0".
    Wypelnij(SlSerie, 2);
    Wypelnij(SlAutorzy, 3);
    Wypelnij(SlWydawnictwa, 2);
    Wypelnij(SlKlucze, 2);
    Wypelnij(SlOdpowiedzialni, 1);
    const uint32_t blad = Opcje->Kolory[TOpcje::KOLOR_BLEDU];

    TKsiazka pelna;
    pelna.tyt = "Lalka";
    pelna.seria_wyd = 1;
    pelna.aut = 2;
    // Position 0 exists and 32000 does not, so the cell shows the first text followed by "?": a
    // part without an entry still takes its place in the list.
    pelna.rodz = L({0, 32000});
    pelna.wyd = 0;
    pelna.rok_wyd = 1890;
    pelna.tom = 2;
    pelna.sygn = "S1";
    pelna.num_inw = "15";
    pelna.isbn = "83";
    pelna.klucz = L({1});
    pelna.ukd = "821";
    pelna.opis = "op";
    pelna.cena = 1234.5;
    pelna.wart = 0.5;
    pelna.denom = 1;
    pelna.odpow = 0;
    pelna.dow_nab = "F1";
    pelna.form_nab = 0;
    pelna.data_wpis = D(2024, 3, 5);
    pelna.uwagi = "u";

    TKsiazka pusta;
    pusta.rok_wyd = 0;
    pusta.data_wpis = 0;
    pusta.tom = -3;
    pusta.seria_wyd = static_cast<unsigned short>(Serie->size());  // one past the end

    struct Przypadek {
        int k;
        std::string pelnej;  // text of the full holding (never marked)
        bool pustaZnaczona;  // the empty holding's cell is marked
    };
    const std::string rodzaj0 = (*Rodzaje)[0].Tekst;
    const Przypadek przypadki[] = {
        {KK_TYTUL, "Lalka", true},
        {KK_SERIA, "w1", true},
        {KK_AUTOR, "w2", true},
        {KK_RODZAJ, rodzaj0 + ", ?", true},
        {KK_WYDAWNICTWO, "w0", true},
        {KK_ROK_WYDANIA, "1890", true},
        {KK_TOM, "2", false},
        {KK_SYGNATURA, "S1", true},
        {KK_NUMER_INW, "15", true},
        {KK_ISBN, "83", true},
        {KK_KLUCZE, "w1", true},
        {KK_UKD, "821", true},
        {KK_OPIS, "op", true},
        {KK_CENA, "1 234,50", true},
        {KK_WARTOSC, "0,50", true},
        {KK_DENOMINACJA, "Tak", false},
        {KK_ODPOWIADA, "w0", true},
        {KK_DOWOD_NABYCIA, "F1", true},
        {KK_FORMA_NABYCIA, (*FormyNabycia)[0].Tekst, true},
        {KK_DATA_WPISU, "2024-03-05", false},
        {KK_NUMER_UBYTKU, "", false},
        {KK_DOWOD_KASACJI, "", true},
        {KK_POWOD_KASACJI, "", false},
        {KK_DATA_KASACJI, "", false},
        {KK_IL_WYP, "0", false},
        {KK_UWAGI, "u", false},
    };
    for (const bool znaczenie : {false, true}) {
        Opcje->KolorujBledy = znaczenie;
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(p.k);
            const Komorka a = Opis(p.k, pelna);
            EXPECT_EQ(a.tekst, p.pelnej);
            // The old content must be replaced and not added to; a column with no text, such as
            // KK_NUMER_UBYTKU here, must still leave the buffer empty.
            std::string bufor = "poprzednia komorka";  // a reused buffer
            TekstKomorkiKsiazki(p.k, pelna, bufor);
            EXPECT_EQ(bufor, p.pelnej);
            // The full holding has no text here either, and this is the one column where it lacks
            // a text that counts as an error, so its colour is not compared.
            if (p.k != KK_DOWOD_KASACJI) {
                EXPECT_EQ(a.kolor, kZbudowany);
            }
            const Komorka b = Opis(p.k, pusta);
            if (p.k != KK_IL_WYP) {
                EXPECT_EQ(b.tekst, "");
            }
            EXPECT_EQ(b.kolor, znaczenie && p.pustaZnaczona ? blad : kZbudowany);
        }
    }
}

// Prices and dates have their own formatting here: the same texts as the
// general number and date formatting, at the edges of rounding, grouping and
// the calendar, and over sweeps of ordinary values.
TEST_F(KomorkiKsiazki, PricesAndDatesReadAsTheGeneralFormattingWritesThem) {
    std::vector<double> kwoty = {0, -0.01, -5, 0.001, 0.004, 0.005, 0.0049999, 0.015, 0.125, 1.005, 2.675, 9.995,
                                 99.995, 999.995, 1000, 1234.5, 999999.994, 999999.995, 1e6, 1234567.891,
                                 9999999999.99, 9999999999.995, 1e10, 123456789012.5, 1e20, 1e300, -1e300,
                                 std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()};
    // Gives 28572 steps from 0.00 to 1999.97, each also half a hundredth higher and scaled up to
    // about 247 million, to cover longer groupings.
    for (int grosze = 0; grosze < 200000; grosze += 7) {
        kwoty.push_back(grosze / 100.0);
        kwoty.push_back(grosze / 100.0 + 0.005);
        kwoty.push_back(grosze * 1234.5678);
    }
    TKsiazka b;
    for (const double v : kwoty) {
        b.cena = v;
        b.wart = v;
        // The comparison is false for zero, negative amounts and NaN, so these expect an empty
        // cell; infinity passes and must read as TPisanaLiczba writes it.
        const std::string oczekiwany = v > 0 ? TPisanaLiczba(v).TekstRzeczywisty(2) : "";
        ASSERT_EQ(TekstKomorkiKsiazki(KK_CENA, b), oczekiwany) << v;
        ASSERT_EQ(TekstKomorkiKsiazki(KK_WARTOSC, b), oczekiwany) << v;
    }

    std::vector<double> daty = {0, 1, -1, 0.5, -0.5, 1e-300, D(2024, 2, 29), D(1900, 2, 28), D(2000, 2, 29),
                                D(1, 1, 1), D(0, 12, 31), D(9999, 12, 31), D(10000, 1, 1), -700000, -700001,
                                3000000, 3000001, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()};
    for (double d = -800000; d < 3100000; d += 997.25) daty.push_back(d);
    for (const double d : daty) {
        b.data_wpis = d;
        b.data_kas = d;
        // Only 0 means no date. NaN differs from 0, so it is expected to read as plat::TekstDaty
        // writes it.
        const std::string oczekiwany = d != 0 ? plat::TekstDaty(d) : "";
        ASSERT_EQ(TekstKomorkiKsiazki(KK_DATA_WPISU, b), oczekiwany) << d;
        ASSERT_EQ(TekstKomorkiKsiazki(KK_DATA_KASACJI, b), oczekiwany) << d;
    }
}

TEST_F(KomorkiKsiazki, TableColourModesAndStateColours) {
    TKsiazka b;
    b.tyt = "t";
    b.kolor = 0xC0C0C0;
    Opcje->Ksiazki[KK_TYTUL].Kolor = 0x00AA00;
    Opcje->KolorujBledy = 1;
    EXPECT_EQ(Opis(KK_TYTUL, b).kolor, kZbudowany);
    Opcje->TrybKolorow = TOpcje::KOLORY_REKORDU;
    EXPECT_EQ(Opis(KK_TYTUL, b).kolor, 0xC0C0C0u);
    Opcje->TrybKolorow = TOpcje::KOLORY_KOLUMNY;
    EXPECT_EQ(Opis(KK_TYTUL, b).kolor, 0x00AA00u);

    // An empty title: the error colour; lent: the lent colour; written off: the written-off colour.
    b.tyt = "";
    // The mode is still KOLORY_KOLUMNY, so the error colour wins over the column's. The steps
    // below add states without taking any back, which fixes the order: written off, then lent,
    // then error, then column.
    EXPECT_EQ(Opis(KK_TYTUL, b).kolor, Opcje->Kolory[TOpcje::KOLOR_BLEDU]);
    b.wypozyczenia.emplace_back(0, D(2024, 1, 1), 0, 0);
    EXPECT_EQ(Opis(KK_TYTUL, b).kolor, Opcje->Kolory[TOpcje::KOLOR_WYPOZYCZONEJ]);
    EXPECT_EQ(Opis(KK_IL_WYP, b).tekst, "1");
    b.data_kas = D(2024, 2, 1);
    EXPECT_EQ(Opis(KK_TYTUL, b).kolor, Opcje->Kolory[TOpcje::KOLOR_ZLIKWIDOWANEJ]);
}

TEST_F(KomorkiKsiazki, CursorRowBrightening) {
    // Each byte grows by 0x1E on its own and stops at 0xFF: 0xC0 becomes 0xDE, 0xE1 becomes
    // exactly 0xFF, and 0xF0 would pass it and is held there.
    EXPECT_EQ(RozjasnionyKolor(0xC0C0C0), 0xDEDEDEu);
    EXPECT_EQ(RozjasnionyKolor(0xF0E100), 0xFFFF1Eu);
}

TEST_F(KomorkiKsiazki, PasteRulesPerAttribute) {
    struct Przypadek {
        int k;
        std::string tekst;
        std::string wynik;  // the cell's text afterwards
        bool zmiana;
    };
    // This one record goes through all the rows in order, so a row's result depends on those
    // before it: "abc" and "40000" leave the volume at the 4 set here, and 7 follows.
    TKsiazka b;
    b.tom = 4;
    b.rok_wyd = 1999;
    b.denom = 1;
    // The last field is what WklejDoKsiazki returns, true when the stored value changed. A price
    // is held to a ceiling, so 2000000 is stored as 1 000 000,00, and the count of loans takes no
    // pasted text.
    const Przypadek przypadki[] = {
        {KK_ROK_WYDANIA, "123", "", true},        // three digits give 0
        {KK_ROK_WYDANIA, "1987", "1987", true},   // four are taken
        {KK_ROK_WYDANIA, "abcd", "", true},       // four letters give 0
        {KK_ROK_WYDANIA, "2001", "2001", true},
        {KK_ROK_WYDANIA, "-100", "", true},       // outside the field: like no number
        {KK_TOM, "abc", "4", false},              // letters leave the volume
        {KK_TOM, "40000", "4", false},            // beyond the 16-bit field too
        {KK_TOM, "7", "7", true},
        {KK_DENOMINACJA, "", "Tak", false},       // an empty cell keeps the flag
        {KK_DENOMINACJA, "tak", "", true},        // small letters clear it
        {KK_DENOMINACJA, "Tak", "Tak", true},
        {KK_NUMER_INW, "12a", "12", true},
        {KK_NUMER_INW, "", "", true},
        {KK_CENA, "1 234,5", "1 234,50", true},
        {KK_CENA, "2000000", "1 000 000,00", true},
        {KK_DATA_WPISU, "2023-1-2", "2023-01-02", true},
        {KK_DATA_WPISU, "wczoraj", "", true},
        {KK_TYTUL, plat::Utf8DoCp1250("Żółw"), plat::Utf8DoCp1250("Żółw"), true},
        {KK_IL_WYP, "5", "0", false},
        // Texts around the length kept in place, the same again, and past
        // the 255 bytes of the data file: cut, and a text whose cut is the
        // same changes nothing. Notes keep their whole length.
        {KK_SYGNATURA, std::string(23, 's'), std::string(23, 's'), true},
        {KK_SYGNATURA, std::string(24, 's'), std::string(24, 's'), true},
        {KK_SYGNATURA, std::string(24, 's'), std::string(24, 's'), false},
        {KK_SYGNATURA, std::string(22, 's'), std::string(22, 's'), true},
        {KK_TYTUL, std::string(256, 't'), std::string(255, 't'), true},
        {KK_TYTUL, std::string(255, 't') + "u", std::string(255, 't'), false},
        {KK_OPIS, std::string(300, 'o'), std::string(300, 'o'), true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.k);
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(WklejDoKsiazki(b, p.k, p.tekst, 0xFFFF00), p.zmiana);
        EXPECT_EQ(TekstKomorkiKsiazki(p.k, b), p.wynik);
    }
    // Now the number is kept as text: "12a" stays whole, while the KK_NUMER_INW row above cut it
    // to "12" under the fixture's setting.
    Opcje->NumeryJakLiczby = 0;
    EXPECT_TRUE(WklejDoKsiazki(b, KK_NUMER_UBYTKU, "12a", 0));
    EXPECT_EQ(b.num_ubyt, "12a");
    EXPECT_TRUE(WklejDoKsiazki(b, KK_NUMER_UBYTKU, std::string(256, '9'), 0));
    EXPECT_EQ(b.num_ubyt, std::string(255, '9'));
}

TEST_F(KomorkiKsiazki, PastedDictionaryTexts) {
    TKsiazka b;
    const size_t przed = Wydawnictwa->size();
    // A text not in the dictionary is appended with the given colour, so its position is the old
    // size. The spaces around it do not keep "ZNAK" from finding it below.
    EXPECT_TRUE(WklejDoKsiazki(b, KK_WYDAWNICTWO, " Znak ", 0xFFFF00));
    ASSERT_EQ(Wydawnictwa->size(), przed + 1);
    EXPECT_EQ((*Wydawnictwa)[przed].Kolor, 0xFFFF00u);
    EXPECT_EQ(b.wyd, przed);
    EXPECT_FALSE(WklejDoKsiazki(b, KK_WYDAWNICTWO, "ZNAK", 0));  // found, not added again
    EXPECT_EQ(Wydawnictwa->size(), przed + 1);

    // A full dictionary: a new text leaves the reference; an empty text clears it.
    Wypelnij(SlWydawnictwa, kMaksWpisow);
    EXPECT_FALSE(WklejDoKsiazki(b, KK_WYDAWNICTWO, "Nowe", 0));
    EXPECT_EQ(b.wyd, przed);
    EXPECT_TRUE(WklejDoKsiazki(b, KK_WYDAWNICTWO, "", 0));
    EXPECT_EQ(b.wyd, kBrakWpisu);

    // A list keeps the parts that exist or could be added.
    Wypelnij(SlKlucze, kMaksWpisow);
    // "nieznane" is not found and has no room to be added, so it drops out; "w3" and "w5" give
    // positions 3 and 5, with or without a space after the comma.
    EXPECT_TRUE(WklejDoKsiazki(b, KK_KLUCZE, "w3, nieznane,w5", 0));
    EXPECT_EQ(b.klucz, L({3, 5}));
}

TEST_F(KomorkiKsiazki, CellTextWindowTextsAndKeys) {
    TKsiazka b;
    EXPECT_EQ(RodzajTekstuOkienka(KK_AUTOR, "x"), TTekstOkienka::Pominiety);
    EXPECT_EQ(RodzajTekstuOkienka(KK_DATA_KASACJI, ""), TTekstOkienka::Odrzucony);
    EXPECT_FALSE(UstawTekstKsiazki(b, KK_DATA_KASACJI, "zle"));
    EXPECT_TRUE(UstawTekstKsiazki(b, KK_DATA_KASACJI, "2020-02-29"));
    EXPECT_EQ(b.data_kas, D(2020, 2, 29));
    EXPECT_TRUE(UstawTekstKsiazki(b, KK_ROK_WYDANIA, "1999x"));
    EXPECT_EQ(b.rok_wyd, 1999);
    EXPECT_TRUE(UstawTekstKsiazki(b, KK_ROK_WYDANIA, "70000"));  // beyond the field: 0
    EXPECT_EQ(b.rok_wyd, 0);
    EXPECT_TRUE(UstawTekstKsiazki(b, KK_NUMER_INW, "0042"));
    EXPECT_EQ(b.num_inw, "42");
    // Texts typed in the window are cut as pasted ones.
    EXPECT_TRUE(UstawTekstKsiazki(b, KK_UKD, std::string(256, 'u')));
    EXPECT_EQ(b.ukd, std::string(255, 'u'));
    // Cut to 255 bytes this equals the stored text, so false here means no change, whereas for
    // "zle" above it means a refused date.
    EXPECT_FALSE(UstawTekstKsiazki(b, KK_UKD, std::string(257, 'u')));
    // The price is rounded to two decimals when stored, not only when shown.
    EXPECT_TRUE(UstawTekstKsiazki(b, KK_CENA, "12,345"));
    EXPECT_DOUBLE_EQ(b.cena, 12.35);

    struct Klawisze {
        int k;
        std::string przepuszczone;
    };
    const std::string wszystkie = "09,-a\b";
    for (const Klawisze& p : {Klawisze{KK_ROK_WYDANIA, "09"}, Klawisze{KK_NUMER_UBYTKU, "09"},
                              Klawisze{KK_CENA, "09,"}, Klawisze{KK_DATA_WPISU, "09-"},
                              Klawisze{KK_TYTUL, wszystkie}}) {
        std::string przeszly;
        for (char z : wszystkie)
            if (ZnakDozwolonyWKolumnie(p.k, z)) przeszly += z;
        EXPECT_EQ(przeszly, p.przepuszczone) << p.k;
    }
    EXPECT_TRUE(KolumnaKsiazkiWOkienku(KK_DATA_KASACJI));
    EXPECT_FALSE(KolumnaKsiazkiWOkienku(KK_KLUCZE));
    EXPECT_FALSE(KolumnaKsiazkiWOkienku(KK_DENOMINACJA));

    // A number kept as typed is cut as a text.
    Opcje->NumeryJakLiczby = 0;
    EXPECT_TRUE(UstawTekstKsiazki(b, KK_NUMER_INW, std::string(256, 'n')));
    EXPECT_EQ(b.num_inw, std::string(255, 'n'));
}

TEST_F(KomorkiKsiazki, DuplicatedNumbersMeetWhateverTheirOrder) {
    // Numbers as numbers: "12a", "12b" and "12A" have the same number; the
    // two equal texts must still be neighbours.
    for (const char* n : {"12a", "12b", "12A", "", "7", "", "x"}) {
        // Dodaj(-1) puts the new holding at the end, so the seven numbers land at positions 0 to
        // 6.
        Ksiazki->Dodaj(-1);
        (*Ksiazki)[Ksiazki->size() - 1].num_inw = n;
    }
    const std::vector<int32_t> wszystkie{0, 1, 2, 3, 4, 5, 6};
    // One flag per holding: 0 and 2 match because case is ignored, 3 and 5 because two empty
    // numbers count as equal, while "12b" stands alone although it reads as 12 too.
    EXPECT_EQ(ZdublowaneNumery(*Ksiazki, wszystkie, KK_NUMER_INW), (std::vector<uint8_t>{1, 0, 1, 1, 0, 1, 0}));
    Opcje->NumeryJakLiczby = 0;
    EXPECT_EQ(ZdublowaneNumery(*Ksiazki, wszystkie, KK_NUMER_INW), (std::vector<uint8_t>{1, 0, 1, 1, 0, 1, 0}));
    // Only the rows shown take part.
    EXPECT_EQ(ZdublowaneNumery(*Ksiazki, {0, 1, 3}, KK_NUMER_INW), (std::vector<uint8_t>(7, 0)));
    (*Ksiazki)[4].num_ubyt = "3";
    (*Ksiazki)[6].num_ubyt = "3";
    // Flags are placed by holding and not by place in the list of rows: rows 4 and 6 set flags 4
    // and 6.
    EXPECT_EQ(ZdublowaneNumery(*Ksiazki, {4, 6}, KK_NUMER_UBYTKU), (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 1}));
}

}  // namespace
