/*
 * Checks the record of one holding and the collection of them: whether a book is present, free
 * numbers, renumbering after a removal, sorting, and the bytes of the data file. The fixture tests
 * work on shared globals (Ksiazki, Czytelnicy, Ogolne, Opcje). Loans are entered on the readers
 * and a holding carries a mirror of them, so tests of the mirrors call
 * OdbudujWszystkieWypozyczenia after the last loan. Stream tests hold Zapisz against the separate
 * encoder KodujKsiazke, and Ogolne->Wersja has to name the layout before an older record is read.
 */
#include "ksiazki.h"

#include <gtest/gtest.h>

#include "biblioteka.h"
#include "koder.h"
#include "cp1250.h"
#include "sortowanie.h"
#include "strumien.h"

namespace {

using Ksiazki_ = Biblioteka;

TEST(Ksiazka, HoldingsAndReadersHoldNoPaddingBetweenTheirAttributes) {
    // Up to 50000 of each are held at once. The sums are of the sizes of
    // their attributes: texts, index lists, the loans or the mirror, dates,
    // then the 4-, 2- and 1-byte ones.
    constexpr size_t tekst = sizeof(TMalyTekst), lista = sizeof(TWektor<unsigned short>);
    // The element type does not matter here: in the usual standard libraries a vector of int is as
    // large as a vector of loans.
    constexpr size_t wektor = sizeof(std::vector<int>), data = sizeof(double);
    // Rounds n up to a multiple of a: 45 with an alignment of 8 gives 52 / 8 = 6, times 8 = 48.
    auto wyrownane = [](size_t n, size_t a) { return (n + a - 1) / a * a; };
    // Only the round-up at the end is allowed for. With an alignment of 8 and whole eights before
    // them, the 4 + 16 + 1 = 21 bytes of small attributes take 24. A new attribute has to be added
    // to this sum, and placed by size so that it opens no gap.
    EXPECT_EQ(sizeof(TKsiazka), wyrownane(10 * tekst + 2 * lista + wektor + 4 * data + 4 + 8 * 2 + 1, alignof(TKsiazka)));
    EXPECT_EQ(sizeof(TCzytelnik), wyrownane(5 * tekst + 2 * lista + wektor + 2 * data + 2 * 4 + 2 * 2, alignof(TCzytelnik)));
}

// Fills the list through Dodaj one item at a time, so the order of the literal is the order in the
// list; later tests depend on which item is first.
TWektor<unsigned short> L(std::initializer_list<unsigned short> v) {
    TWektor<unsigned short> w;
    for (auto x : v) w.Dodaj(x);
    return w;
}

// A record whose values make losses visible: a volume below zero, a description of 300 bytes,
// which is more than a one-byte length can count, and two items in rodz, of which the layouts
// before "S" keep just the first. The loans stay empty.
TKsiazka Pelna() {
    TKsiazka k;
    k.tyt = plat::Utf8DoCp1250("Pan Tadeusz");
    k.seria_wyd = 1; k.aut = 2; k.rodz = L({0, 2}); k.wyd = 3; k.rok_wyd = 1834; k.tom = -2;
    k.sygn = "S-1"; k.num_inw = "123"; k.isbn = "83-01"; k.klucz = L({4}); k.ukd = "821";
    k.opis = std::string(300, 'o'); k.cena = 12.5; k.wart = 30.25; k.denom = 1; k.odpow = 5;
    k.dow_nab = "F/1"; k.form_nab = 2; k.data_wpis = 40000; k.num_ubyt = "7"; k.dow_kas = "K/2";
    k.pow_kas = 1; k.data_kas = 41000; k.uwagi = "uwagi"; k.kolor = 0x123456;
    return k;
}

// Compares two records by the bytes they write, so a difference in something Zapisz leaves out
// would not be noticed here.
void ExpectRowne(const TKsiazka& a, const TKsiazka& b) {
    plat::PisarzBajtow x, y;
    a.Zapisz(x);
    b.Zapisz(y);
    EXPECT_EQ(x.Dane(), y.Dane());
}

TEST_F(Ksiazki_, WrittenOffOnShelfAndDenomination) {
    struct Przypadek { const char* ubytek; double dataKasacji; bool skasowana; };
    // The loss number is judged as text, not as a number: "" and "0" mean none, while "00" already
    // writes the holding off. A write-off date is enough by itself, even beside "0".
    for (const Przypadek& p : {Przypadek{"", 0, false}, {"0", 0, false}, {"00", 0, true}, {"1", 0, true},
                               {"A5", 0, true}, {"", D(2024, 1, 1), true}, {"0", D(2024, 1, 1), true}}) {
        TKsiazka k;
        k.num_ubyt = p.ubytek;
        k.data_kas = p.dataKasacji;
        EXPECT_EQ(k.Skasowana(), p.skasowana) << p.ubytek;
        // With true the loans are left out of account, so presence depends on the write-off alone.
        EXPECT_EQ(k.Obecna(true), !p.skasowana) << p.ubytek;
    }

    TKsiazka k;
    // A return date of 0 marks the loan as open. The first argument is the reader's position, so
    // Czytelnik() gives 0 for the first reader and needs -1 to say that nobody has the book.
    k.wypozyczenia.emplace_back(0, D(2024, 3, 1), 0, 0);
    EXPECT_FALSE(k.Obecna());
    EXPECT_TRUE(k.Obecna(true));
    EXPECT_EQ(k.Czytelnik(), 0);
    k.wypozyczenia[0].data_zwrotu = D(2024, 3, 10);
    EXPECT_TRUE(k.Obecna());
    EXPECT_EQ(k.Czytelnik(), -1);
    k.wypozyczenia[0].data_zwrotu = D(2024, 3, 1);  // returned the same day: not open
    EXPECT_TRUE(k.Obecna());

    k.cena = 150000;
    k.wart = 20000;
    EXPECT_DOUBLE_EQ(k.Cena(), 150000);
    // The denomination flag divides both amounts by 10000: 150000 becomes 15 and 20000 becomes 2.
    k.denom = 1;
    EXPECT_DOUBLE_EQ(k.Cena(), 15);
    EXPECT_DOUBLE_EQ(k.Wartosc(), 2);
}

// The entry day counts as in the inventory and the write-off day does not: for 1 May, a book
// entered on 1 May is in, one written off on 1 May is out, and one written off on 2 May is still
// in. Where a date is missing the holding is counted and one of the two flags reports it: no entry
// date, or a loss number without a write-off date.
TEST_F(Ksiazki_, InTheInventoryOnADay) {
    const double dzien = D(2024, 5, 1);
    struct Przypadek { double wpis, kasacja; const char* ubytek; bool wynik, brakWpisu, ubytekBezDaty; };
    for (const Przypadek& p : {Przypadek{D(2024, 5, 1), 0, "", true, false, false},
                               {D(2024, 5, 2), 0, "", false, false, false},
                               {D(2024, 1, 1), D(2024, 5, 1), "", false, false, false},
                               {D(2024, 1, 1), D(2024, 5, 2), "", true, false, false},
                               {0, 0, "", true, true, false},
                               {D(2024, 1, 1), 0, "12", true, false, true}}) {
        TKsiazka k;
        k.data_wpis = p.wpis;
        k.data_kas = p.kasacja;
        k.num_ubyt = p.ubytek;
        bool brak = false, bezDaty = false;
        EXPECT_EQ(k.WEwidencji(dzien, brak, bezDaty), p.wynik);
        EXPECT_EQ(brak, p.brakWpisu);
        EXPECT_EQ(bezDaty, p.ubytekBezDaty);
    }
}

// WolnyNumer gives the lowest unused number above its second argument; the first argument chooses
// inventory numbers (0) or loss numbers (1). The used ones here are 1, 2, 3, 5 and 9, so a search
// from 0 stops at the gap 4, and a search from 9 goes on to 10.
TEST_F(Ksiazki_, NextFreeNumber) {
    Dodaj(6, 0);
    const char* numery[] = {"1", "2", " 3", "5abc", "9", ""};
    // The space before the 3 must be skipped when the number is read; otherwise 3 would look free
    // and the first check would get it instead of 4.
    for (size_t i = 0; i < 6; ++i) (*Ksiazki)[i].num_inw = numery[i];
    EXPECT_EQ(Ksiazki->WolnyNumer(0, 0), 4);
    EXPECT_EQ(Ksiazki->WolnyNumer(0, 5), 6);
    EXPECT_EQ(Ksiazki->WolnyNumer(0, 9), 10);
    EXPECT_EQ(Ksiazki->WolnyNumer(0, 100), 101);
    EXPECT_EQ(Ksiazki->WolnyNumer(1, 0), 1);  // no loss numbers
    (*Ksiazki)[5].num_inw = "99999999999";    // beyond 32 bits
    EXPECT_EQ(Ksiazki->WolnyNumer(0, 99999999999), 100000000000);
    TKsiazki puste;
    // With no holdings at all the numbering begins at 1.
    EXPECT_EQ(puste.WolnyNumer(0, 0), 1);
    // Leading spaces are skipped, a minus is accepted, and reading ends at the first character
    // that is no digit; a text that does not begin with a number gives 0.
    EXPECT_EQ(WiodacaLiczba("  -12x"), -12);
    EXPECT_EQ(WiodacaLiczba("x12"), 0);
}

TEST_F(Ksiazki_, AddCopyAndDeleteWithRenumbering) {
    Dodaj(5, 2);
    // Reader 0 borrows holding 3 twice, as loans 1 and 3, with a loan of holding 4 between them.
    // Removing holding 3 therefore has to drop two loans that are not adjacent and renumber the
    // one that stays.
    for (int b : {0, 3, 4, 3}) Wypozycz(0, b, D(2024, 1, 1));
    Wypozycz(1, 4, D(2024, 2, 1));
    Ksiazki->OdbudujWszystkieWypozyczenia();

    const TUsunieteKsiazki usuniete = Ksiazki->Usun(3);
    ASSERT_TRUE(usuniete);
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(usuniete.ksiazki, std::vector<size_t>{3});
    // the positions the removed loans had, by reader and loan
    EXPECT_EQ(usuniete.wypozyczenia, (TWypozyczeniaCzytelnikow{{0, 1}, {0, 3}}));
    ASSERT_EQ(Ksiazki->size(), 4u);
    ASSERT_EQ((*Czytelnicy)[0].wypozyczenia.size(), 2u);
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[0].ksiazka, 0);
    // The loan of holding 4 moved from position 2 to 1, and its reference went down from 4 to 3
    // because the holdings behind the removed one move up by one place.
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[1].ksiazka, 3);
    EXPECT_EQ((*Czytelnicy)[1].wypozyczenia[0].ksiazka, 3);
    // the former holding 4 keeps its mirror: the readers kept their positions
    ASSERT_EQ((*Ksiazki)[3].wypozyczenia.size(), 2u);
    EXPECT_EQ((*Ksiazki)[3].wypozyczenia[1].czytelnik, 1);

    Ogolne->Zmieniony = false;
    (*Ksiazki)[3].tyt = "wzor";
    // The argument is the position of the holding to copy, and the copy goes to the end. It takes
    // the attributes but no loans, since no reader has borrowed the new one.
    ASSERT_TRUE(Ksiazki->Dodaj(3));
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ((*Ksiazki)[4].tyt, "wzor");
    EXPECT_TRUE((*Ksiazki)[4].wypozyczenia.empty());
}

TEST_F(Ksiazki_, MirrorsFollowTheReadersLoans) {
    Dodaj(3, 3);
    // The loans are entered out of reader order on purpose: the mirror must come out by reader,
    // and within one reader in the order of that reader's loans.
    Wypozycz(2, 1, D(2024, 1, 3), 0, D(2024, 2, 1));
    Wypozycz(0, 1, D(2024, 1, 1), D(2024, 1, 2));
    Wypozycz(0, 7, D(2024, 1, 1));   // outside the collection: not mirrored
    Wypozycz(1, -1, D(2024, 1, 1));
    Wypozycz(0, 1, D(2024, 1, 5));
    Ksiazki->OdbudujWszystkieWypozyczenia();
    const auto& m = (*Ksiazki)[1].wypozyczenia;
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], TWypKsi(0, D(2024, 1, 1), D(2024, 1, 2), 0));
    EXPECT_EQ(m[1], TWypKsi(0, D(2024, 1, 5), 0, 0));
    EXPECT_EQ(m[2], TWypKsi(2, D(2024, 1, 3), 0, D(2024, 2, 1)));
    EXPECT_TRUE((*Ksiazki)[0].wypozyczenia.empty());
    // A copy, because m refers to the very list that the next call rebuilds. Rebuilding one
    // holding has to give the same result as rebuilding them all.
    const auto caly = m;
    Ksiazki->OdbudujWypozyczenia(1);
    EXPECT_EQ((*Ksiazki)[1].wypozyczenia, caly);
    // Two loans are open, of readers 0 and 2; the first open one in the mirror names the reader.
    EXPECT_EQ((*Ksiazki)[1].Czytelnik(), 0);
    // The mirrors are derived from the readers' loans, so rebuilding them does not count as a
    // change to the data.
    EXPECT_FALSE(Ogolne->Zmieniony);
}

TEST_F(Ksiazki_, SortingBySeriesAndByInventoryNumber) {
    Dodaj(3, 0);
    Serie->ZnajdzLubDodaj("Alfa");
    Serie->ZnajdzLubDodaj("Zeta");
    (*Ksiazki)[0].seria_wyd = 1;      // Zeta
    (*Ksiazki)[1].seria_wyd = 32000;  // sorts as "?"
    (*Ksiazki)[2].seria_wyd = 0;      // Alfa
    // The rows are positions in the collection; sorting rearranges these numbers and leaves the
    // holdings where they are.
    std::vector<int> w{0, 1, 2};
    Ogolne->RodzajListy = 0;
    Ogolne->KolumnaSortowania = KK_SERIA;
    SortujWiersze(w);
    // "?" comes before the letters, so the holding with the unknown series leads, then Alfa, then
    // Zeta.
    EXPECT_EQ(w, (std::vector<int>{1, 2, 0}));
    Ogolne->Malejaco = true;
    SortujWiersze(w);
    EXPECT_EQ(w, (std::vector<int>{0, 2, 1}));

    (*Ksiazki)[0].num_inw = "10";
    (*Ksiazki)[1].num_inw = "9";
    (*Ksiazki)[2].num_inw = "9";
    Ogolne->Malejaco = false;
    Ogolne->KolumnaSortowania = KK_NUMER_INW;
    w = {0, 2, 1};
    SortujWiersze(w);
    EXPECT_EQ(w, (std::vector<int>{2, 1, 0}));  // equal numbers keep their order
    Opcje->NumeryJakLiczby = 0;
    SortujWiersze(w);
    // Compared as texts, "10" comes before "9" because "1" is less than "9". Rows 2 and 1 are
    // equal and stay in the order that the previous sort left.
    EXPECT_EQ(w, (std::vector<int>{0, 2, 1}));
    // The operator compares texts here too; as numbers, 10 would not be less than 9. Equal
    // holdings are less in neither direction, as standard sorting requires of a comparison.
    EXPECT_TRUE((*Ksiazki)[0] < (*Ksiazki)[1]);
    EXPECT_FALSE((*Ksiazki)[1] < (*Ksiazki)[2]);
    EXPECT_FALSE((*Ksiazki)[2] < (*Ksiazki)[1]);
}

TEST_F(Ksiazki_, StreamRoundTripAndOlderLayouts) {
    const TKsiazka k = Pelna();
    plat::PisarzBajtow s;
    k.Zapisz(s);
    EXPECT_EQ(s.Dane(), KodujKsiazke(k, 'g'));
    plat::CzytnikBajtow r(s.Dane());
    TKsiazka b;
    b.Wczytaj(r);
    EXPECT_TRUE(r.Koniec());
    ExpectRowne(b, k);

    // What each older letter lacks comes back as the default.
    for (char w : {'<', 'A', 'B', 'R', 'S', 'V'}) {
        // Wczytaj takes the layout from here, so the letter must be set before the read and match
        // the one given to the encoder.
        Ogolne->Wersja = w;
        TKsiazka oczekiwana = k;
        if (w < 'A') oczekiwana.denom = 0;
        if (w < 'B') { oczekiwana.num_ubyt = ""; oczekiwana.dow_kas = ""; }
        // The single reference keeps the first item: {0, 2} comes back as {0}, while {4} loses
        // nothing.
        if (w < 'S') { oczekiwana.rodz = L({0}); oczekiwana.klucz = L({4}); }
        const std::string bajty = KodujKsiazke(k, w);
        plat::CzytnikBajtow rw(bajty);
        TKsiazka c;
        c.Wczytaj(rw);
        EXPECT_TRUE(rw.Koniec()) << w;
        ExpectRowne(c, oczekiwana);
    }
}

// Whether a text's bytes lie inside the record that holds it.
template <typename R>
bool WRekordzie(const R& rekord, const TMalyTekst& t) {
    const char* o = reinterpret_cast<const char*>(&rekord);
    return t.data() >= o && t.data() < o + sizeof rekord;
}

TEST_F(Ksiazki_, TextsOfUpTo23BytesAreReadIntoTheRecordItself) {
    // 50000 holdings and 50000 readers at the limits: their texts, most of
    // them short, take no heap block up to 23 bytes.
    TMalyTekst TKsiazka::*const ksiazki[] = {&TKsiazka::tyt,     &TKsiazka::sygn,     &TKsiazka::num_inw, &TKsiazka::isbn,
                                             &TKsiazka::ukd,     &TKsiazka::opis,     &TKsiazka::dow_nab, &TKsiazka::num_ubyt,
                                             &TKsiazka::dow_kas, &TKsiazka::uwagi};
    TMalyTekst TCzytelnik::*const czytelnicy[] = {&TCzytelnik::nazw, &TCzytelnik::imie, &TCzytelnik::adres,
                                                  &TCzytelnik::opis, &TCzytelnik::uwagi};
    // Each field gets its own letter, so texts read back into the wrong field are noticed even
    // though the lengths are equal.
    auto tekst = [](size_t n, size_t pole) {
        std::string t(n, static_cast<char>('a' + pole));
        t[0] = '1';  // a loss number that writes the holding off, and no "0"
        return t;
    };
    // 23 and 24 lie on the two sides of the edge between text in place and on the heap; 255 is the
    // most that a one-byte length can express.
    for (size_t n : {size_t{15}, size_t{16}, size_t{23}, size_t{24}, size_t{255}}) {
        SCOPED_TRACE(n);
        TKsiazka k;
        for (size_t i = 0; i < std::size(ksiazki); ++i) k.*ksiazki[i] = tekst(n, i);
        TCzytelnik c;
        for (size_t i = 0; i < std::size(czytelnicy); ++i) c.*czytelnicy[i] = tekst(n, i);
        plat::PisarzBajtow s;
        k.Zapisz(s);
        c.Zapisz(s);
        // Holding and reader lie one after the other in a single stream, so a holding that read a
        // byte too many or too few would spoil the reader behind it.
        plat::CzytnikBajtow r(s.Dane());
        TKsiazka kb;
        kb.Wczytaj(r);
        TCzytelnik cb;
        cb.Wczytaj(r);
        EXPECT_TRUE(r.Koniec());
        for (size_t i = 0; i < std::size(ksiazki); ++i) {
            EXPECT_EQ(std::string_view(kb.*ksiazki[i]), tekst(n, i)) << i;
            EXPECT_EQ(WRekordzie(kb, kb.*ksiazki[i]), n <= 23) << i;
        }
        for (size_t i = 0; i < std::size(czytelnicy); ++i) {
            EXPECT_EQ(std::string_view(cb.*czytelnicy[i]), tekst(n, i)) << i;
            EXPECT_EQ(WRekordzie(cb, cb.*czytelnicy[i]), n <= 23) << i;
        }
    }
}

// A single reference cannot be left out, so the empty klucz is stored as 32000, and reading must
// turn that into an empty list and not into a list holding 32000.
TEST_F(Ksiazki_, VersionRSingleReferencesAndVolumeByte) {
    Ogolne->Wersja = 'R';
    TKsiazka k;
    k.rodz = L({5});
    k.tom = -1;
    std::string bajty = KodujKsiazke(k, 'R');
    plat::CzytnikBajtow r(bajty);
    TKsiazka a;
    a.Wczytaj(r);
    EXPECT_EQ(a.rodz, L({5}));
    EXPECT_TRUE(a.klucz.empty());  // stored 32000
    EXPECT_EQ(a.tom, -1);          // the byte FF
}

TEST_F(Ksiazki_, CatalogueModeWithholdsUnpublishedAttributes) {
    TKsiazka k = Pelna();
    TPublikacja p;
    // Everything is published at first, so each difference in the bytes comes from a column
    // switched off below.
    for (int i = 0; i < 26; ++i) p.kolumna[i] = true;
    p.kolumna[KK_NUMER_INW] = false;
    p.kolumna[KK_AUTOR] = false;
    p.kolumna[KK_RODZAJ] = false;
    p.kolumna[KK_OPIS] = false;
    p.kolumna[KK_CENA] = false;  // never withheld
    plat::PisarzBajtow s;
    k.Zapisz(s, &p);
    // A withheld attribute is written as its empty value and not skipped: "" for a text, 32000 for
    // a reference, an empty list for a list. The layout stays the same, so the ordinary encoder
    // can produce the expected bytes from a blanked copy.
    TKsiazka oczekiwana = k;
    oczekiwana.num_inw = "";
    oczekiwana.aut = 32000;
    oczekiwana.rodz.Wyczysc();
    oczekiwana.opis = "";
    EXPECT_EQ(s.Dane(), KodujKsiazke(oczekiwana, 'g'));
}

TEST_F(Ksiazki_, SectionReadIsBoundedAndAllOrNothing) {
    Dodaj(2, 0);
    (*Ksiazki)[0].tyt = "stara";
    TKsiazki nowe;
    // With -1 there is no holding to copy and a blank one is added.
    nowe.Dodaj(-1);
    nowe.Dodaj(-1);
    plat::PisarzBajtow s;
    nowe.Zapisz(s);
    const std::string calosc(s.Dane());
    // The cuts fall before the count, inside its four bytes, right after it, halfway through the
    // section and one byte before its end. After each failure the two old holdings must still be
    // there.
    for (size_t ciecie : {size_t{0}, size_t{3}, size_t{4}, calosc.size() / 2, calosc.size() - 1}) {
        plat::CzytnikBajtow r(std::string_view(calosc).substr(0, ciecie));
        EXPECT_THROW(Ksiazki->Wczytaj(r), plat::BladOdczytu) << ciecie;
        EXPECT_EQ(Ksiazki->size(), 2u);
        EXPECT_EQ((*Ksiazki)[0].tyt, "stara");
    }
    // The count 2147483647 with no record behind it: this too must end in the ordinary read error.
    const std::string ogromna("\xFF\xFF\xFF\x7F", 4);
    plat::CzytnikBajtow r(ogromna);
    EXPECT_THROW(Ksiazki->Wczytaj(r), plat::BladOdczytu);
    plat::CzytnikBajtow dobra(calosc);
    Ksiazki->Wczytaj(dobra);
    EXPECT_EQ(Ksiazki->size(), 2u);
    EXPECT_EQ((*Ksiazki)[0].tyt, "");
}

}  // namespace
