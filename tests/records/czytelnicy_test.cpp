/*
 * Exercises readers, their loans and the reminder list on the program-wide collections that the
 * fixture builds anew for each test. A loan belongs to its reader and the holding only mirrors it,
 * so tests that add loans through the fixture rebuild the mirrors before they look at them. Ogolne
 * carries the shared state: the changed flag, the version letter that steers reading from a
 * stream, and the list kind, column and direction that steer sorting. The stream tests write a
 * reader, read it back and compare the bytes of a second writing.
 */
#include "czytelnicy.h"

#include <malloc.h>

#include <gtest/gtest.h>

#include "biblioteka.h"
#include "sortowanie.h"
#include "sterta_sanitizera.h"
#include "strumien.h"

namespace {

using Czytelnicy_ = Biblioteka;

TEST_F(Czytelnicy_, OverdueLoans) {
    const double dzien15 = D(2024, 3, 15), dzien16 = D(2024, 3, 16);
    const TWypCzy otwarta(0, D(2024, 3, 1), 0, 0);
    // With a period of 14 days a loan of 1 March may be kept through 15 March; the 16th is the
    // first overdue day.
    EXPECT_FALSE(otwarta.Przetrzymana(dzien15, 14));
    EXPECT_TRUE(otwarta.Przetrzymana(dzien16, 14));
    const TWypCzy oddana(0, D(2024, 2, 20), D(2024, 3, 1), 0);
    EXPECT_FALSE(oddana.Przetrzymana(dzien16, 14));
    const TWypCzy bezDaty(0, 0, 0, 0);  // never lent: not overdue
    EXPECT_FALSE(bezDaty.Przetrzymana(dzien16, 14));
    // Gives the holding's index while the loan is open and -1 once it is returned; index 0 is
    // therefore a real answer, not a "no".
    EXPECT_EQ(otwarta.Wypozyczona(), 0);
    EXPECT_EQ(oddana.Wypozyczona(), -1);
    // today and the options' period
    EXPECT_TRUE(TWypCzy(0, plat::Dzisiaj() - 15, 0, 0).Przetrzymana());
    Opcje->OkresWypozyczenia = 30;
    EXPECT_FALSE(TWypCzy(0, plat::Dzisiaj() - 15, 0, 0).Przetrzymana());
}

TEST_F(Czytelnicy_, ALoanAndItsMirrorEntryTake16Bytes) {
    if (kStertaSanitizera) GTEST_SKIP() << "the sanitizer keeps the heap to itself";
    // A reader with 1000 loans of one holding, read back from its stream:
    // its loans, and then the holding's mirror, take 16 bytes a loan.
    Dodaj(1, 1);
    for (int i = 0; i < 1000; ++i) Wypozycz(0, 0, 45000 + i);
    plat::PisarzBajtow s;
    (*Czytelnicy)[0].Zapisz(s);
    plat::CzytnikBajtow r(s.Dane());
    TCzytelnik c;
    // The growth of the heap in use is the cost of the loans. The limit of 16256 bytes leaves no
    // room for spare capacity: 1024 entries of 16 bytes would already take 16384.
    size_t przed = mallinfo2().uordblks;
    c.Wczytaj(r);
    EXPECT_LE(mallinfo2().uordblks - przed, 1000 * 16 + 256);
    (*Czytelnicy)[0] = std::move(c);
    // Measured again only after the move, so that memory released by the reader's former loans
    // cannot hide the cost of the mirror.
    przed = mallinfo2().uordblks;
    Ksiazki->OdbudujWszystkieWypozyczenia();
    EXPECT_LE(mallinfo2().uordblks - przed, 1000 * 16 + 256);
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia.size(), 1000u);
}

TEST_F(Czytelnicy_, CountersWithAndWithoutARange) {
    TCzytelnik c;
    c.wypozyczenia = {TWypCzy(0, D(2024, 1, 31), 0, 0), TWypCzy(1, D(2024, 2, 1), D(2024, 2, 3), D(2024, 2, 2)),
                      TWypCzy(2, D(2024, 1, 1), 0, D(2024, 2, 1)), TWypCzy(3, 0, 0, 0)};
    const double od = D(2024, 1, 1), do_ = D(2024, 1, 31);
    EXPECT_EQ(c.LiczbaWypozyczen(), 4);
    // Both ends of the range count: the loans of 1 and 31 January are in, the one of 1 February
    // and the one without a date are out.
    EXPECT_EQ(c.LiczbaWypozyczen(od, do_), 2);
    EXPECT_EQ(c.LiczbaWypozyczonych(), 2);
    // The only loan lent in this range, of 1 February, has been returned.
    EXPECT_EQ(c.LiczbaWypozyczonych(D(2024, 2, 1), D(2024, 12, 31)), 0);
    // Zeros for both ends mean no range, so both open loans count as overdue on 1 June.
    EXPECT_EQ(c.LiczbaZaleglosci(0, 0, D(2024, 6, 1), 14), 2);
    EXPECT_EQ(c.LiczbaZaleglosci(D(2024, 1, 15), do_, D(2024, 6, 1), 14), 1);
    EXPECT_EQ(c.LiczbaUpomnien(), 2);
    // The range applies to the lending date, not to the reminder's: both reminders are from
    // February, yet the loan of 1 January counts.
    EXPECT_EQ(c.LiczbaUpomnien(od, do_), 1);
    EXPECT_EQ(c.WypozyczoneTekst(), "0,2");
    EXPECT_EQ(TCzytelnik().WypozyczoneTekst(), "");
}

TEST_F(Czytelnicy_, LimitsOfLoansAndReaders) {
    TCzytelnik c;
    // Starts one below the limit, so the first loan fits and the second is refused. A refusal must
    // leave both the list and the changed flag alone.
    c.wypozyczenia.resize(kMaksWypozyczen - 1);
    EXPECT_TRUE(c.Wypozycz(3));
    EXPECT_EQ(c.wypozyczenia.back().ksiazka, 3);
    EXPECT_EQ(c.wypozyczenia.back().data_wypozyczenia, plat::Dzisiaj());
    EXPECT_TRUE(Ogolne->Zmieniony);
    Ogolne->Zmieniony = false;
    EXPECT_FALSE(c.Wypozycz(4));
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(c.wypozyczenia.size(), kMaksWypozyczen);

    Dodaj(0, kMaksCzytelnikow - 1);
    EXPECT_TRUE(Czytelnicy->Dodaj(-1));
    EXPECT_FALSE(Czytelnicy->Dodaj(-1));
    EXPECT_EQ(Czytelnicy->size(), kMaksCzytelnikow);
}

TEST_F(Czytelnicy_, RemovingLoans) {
    TCzytelnik c;
    c.wypozyczenia = {TWypCzy(0, D(2024, 1, 1), 0, 0), TWypCzy(1, D(2024, 1, 1), D(2024, 1, 5), 0), TWypCzy(2, 0, 0, 0)};
    // With true as the second argument an open loan is refused; with false, as below, it is
    // removed all the same.
    EXPECT_FALSE(c.UsunWypozyczenie(0, true));
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_TRUE(c.UsunWypozyczenie(1, true));
    EXPECT_TRUE(Ogolne->Zmieniony);
    // The removal above moved the third entry down to index 1.
    EXPECT_TRUE(c.UsunWypozyczenie(1, true));  // loan date 0
    EXPECT_TRUE(c.UsunWypozyczenie(0, false));
    EXPECT_TRUE(c.wypozyczenia.empty());
}

TEST_F(Czytelnicy_, DeleteAndCopyReaders) {
    Dodaj(2, 4);
    // Each loan's date is shifted by its reader's index, so a mirror entry can be traced to its
    // reader after the indexes change.
    for (size_t r = 0; r < 4; ++r) Wypozycz(r, 1, D(2024, 1, 1) + r);
    Ksiazki->OdbudujWszystkieWypozyczenia();
    ASSERT_TRUE(Czytelnicy->Usun(2));
    EXPECT_TRUE(Ogolne->Zmieniony);
    const auto& m = (*Ksiazki)[1].wypozyczenia;
    ASSERT_EQ(m.size(), 3u);
    // Removing reader 2 turns reader 3 into reader 2. The mirror must follow: its last entry has
    // the new index but still the date of the former reader 3.
    EXPECT_EQ(m[2].czytelnik, 2);
    EXPECT_EQ(m[2].data_wypozyczenia, D(2024, 1, 1) + 3);

    (*Czytelnicy)[0].nazw = "Nowak";
    // Dodaj with an index appends a copy of that reader without the loans; -1 appends a default
    // one.
    ASSERT_TRUE(Czytelnicy->Dodaj(0));
    EXPECT_EQ((*Czytelnicy)[3].nazw, "Nowak");
    EXPECT_TRUE((*Czytelnicy)[3].wypozyczenia.empty());
}

TEST_F(Czytelnicy_, NextCardNumber) {
    struct Przypadek { std::vector<int32_t> numery; int32_t wynik; };
    // The next number is the highest one plus 1, and at least 1: {5, 12, 7} gives 13, {-4, -1}
    // gives 1. When INT32_MAX is taken nothing higher exists, and the result is 0.
    for (const Przypadek& p : std::vector<Przypadek>{{{5, 12, 7}, 13}, {{}, 1}, {{-4, -1}, 1}, {{INT32_MAX - 1}, INT32_MAX}, {{7, INT32_MAX}, 0}}) {
        TCzytelnicy cz;
        for (int32_t n : p.numery) {
            cz.Dodaj(-1);
            cz[cz.size() - 1].num_kart = n;
        }
        EXPECT_EQ(cz.NowyNumerKarty(), p.wynik);
    }
}

TEST_F(Czytelnicy_, ReminderListResolvesAndSortsByClassPosition) {
    Dodaj(2, 3);
    Oddzialy->ZnajdzLubDodaj("3a");
    Oddzialy->ZnajdzLubDodaj("1a");
    (*Czytelnicy)[0].oddz = 1;  // 1a
    (*Czytelnicy)[1].oddz = 0;  // 3a, entered first
    const double dawno = plat::Dzisiaj() - 40;
    Wypozycz(0, 0, dawno);
    Wypozycz(1, 1, dawno);
    Wypozycz(2, 5, dawno);  // a holding that does not exist
    for (uint32_t r = 0; r < 3; ++r) ASSERT_TRUE(Upomnienia->Dodaj(r, 0));
    ASSERT_TRUE(Upomnienia->Dodaj(7, 0));  // a reader that no longer exists

    int32_t b = -5, r = -5;
    // A reminder holds a reader index and a loan index. It resolves only if the reader, the loan
    // and the loan's holding all exist; the checks below break each of these in turn.
    EXPECT_TRUE((*Upomnienia)[0].Wypozyczenie(b, r));
    EXPECT_EQ(b, 0);
    EXPECT_EQ(r, 0);
    EXPECT_FALSE((*Upomnienia)[2].Wypozyczenie(b, r));
    EXPECT_FALSE((*Upomnienia)[3].Wypozyczenie(b, r));
    EXPECT_FALSE(TUpo(0, 1).Wypozyczenie(b, r));

    std::vector<int> w{0, 1};
    Ogolne->RodzajListy = 6;
    Ogolne->KolumnaSortowania = 2;
    SortujWiersze(w);
    // Classes sort by their position in the dictionary, not by name: "3a" was entered first, so
    // reminder 1 comes before reminder 0.
    EXPECT_EQ(w, (std::vector<int>{1, 0}));

    // The loans were added on the readers' side only; without the rebuild the holding would have
    // no mirror entry to receive the reminder date.
    Ksiazki->OdbudujWszystkieWypozyczenia();
    Ogolne->Zmieniony = false;
    Upomnienia->UpomnijWszystkich();
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[0].data_upomnienia, plat::Dzisiaj());
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia[0].data_upomnienia, plat::Dzisiaj());
    // The reminder of the missing holding does not resolve, so its loan gets no date.
    EXPECT_EQ((*Czytelnicy)[2].wypozyczenia[0].data_upomnienia, 0);
    EXPECT_FALSE(Ogolne->Zmieniony);

    Upomnienia->Wyczysc();
    // Repeated reminders of one loan are accepted, which lets the test fill the list up to its
    // limit.
    for (size_t i = 0; i < kMaksUpomnien; ++i) ASSERT_TRUE(Upomnienia->Dodaj(0, 0));
    EXPECT_FALSE(Upomnienia->Dodaj(0, 0));
    EXPECT_TRUE(Upomnienia->Usun(0));
}

TEST_F(Czytelnicy_, SortingReadersAndLoans) {
    Dodaj(3, 3);
    const double dawno = plat::Dzisiaj() - 40;
    Wypozycz(0, 0, dawno);
    Wypozycz(0, 1, dawno);
    Wypozycz(2, 2, dawno);
    // Lent today, so it is not overdue and reader 2 counts 1, not 2.
    Wypozycz(2, 2, plat::Dzisiaj());
    std::vector<int> w{0, 1, 2};
    Ogolne->RodzajListy = 1;
    Ogolne->KolumnaSortowania = KC_IL_ZALEGLOSCI;
    Ogolne->Malejaco = true;
    SortujWiersze(w);
    EXPECT_EQ(w, (std::vector<int>{0, 2, 1}));  // 2 overdue, 1 overdue, none

    (*Ksiazki)[0].tyt = "Zorro";
    (*Ksiazki)[1].tyt = "Ala";
    Ogolne->RodzajListy = 4;
    Ogolne->BiezacyCzytelnik = 0;
    Ogolne->KolumnaSortowania = KK_TYTUL;
    Ogolne->Malejaco = false;
    std::vector<int> wyp{0, 1};
    SortujWiersze(wyp);
    // In this list the rows are loans of the current reader and sort by the title of the holding,
    // so "Ala" of loan 1 comes first.
    EXPECT_EQ(wyp, (std::vector<int>{1, 0}));
}

TEST_F(Czytelnicy_, StreamFormsOldLayoutAndCatalogueMode) {
    TCzytelnik c;
    c.nazw = "Nowak";
    c.imie = "Ola";
    c.num_kart = 42;
    c.plac = L({1, 2});
    c.poziom = 3;
    c.oddz = 4;
    c.typ = L({0});
    c.adres = "Polna 1";
    c.opis = "opis";
    c.data_zap = 45000;
    c.data_wyp = 45100;
    c.uwagi = "u";
    c.kolor = 0xABCDEF;
    c.wypozyczenia = {TWypCzy(7, 45001, 45002, 0)};
    plat::PisarzBajtow s;
    c.Zapisz(s);
    plat::CzytnikBajtow r(s.Dane());
    TCzytelnik b;
    b.Wczytaj(r);
    EXPECT_TRUE(r.Koniec());
    plat::PisarzBajtow s2;
    b.Zapisz(s2);
    // Comparing the second writing with the first covers all written fields at once.
    EXPECT_EQ(s2.Dane(), s.Dane());
    ASSERT_EQ(b.wypozyczenia.size(), 1u);
    EXPECT_EQ(b.wypozyczenia[0], TWypCzy(7, 45001, 45002, 0));

    // catalogue mode: withheld attributes blank, card number, dates and loans as they are
    TPublikacja p;
    p.kolumna[KC_NAZWISKO] = true;
    plat::PisarzBajtow k;
    c.Zapisz(k, &p);
    TCzytelnik oczekiwany = c;
    oczekiwany.imie = "";
    oczekiwany.plac.Wyczysc();
    // 32000 is the reference that stands for no entry.
    oczekiwany.poziom = oczekiwany.oddz = 32000;
    oczekiwany.typ.Wyczysc();
    oczekiwany.adres = "";
    oczekiwany.opis = "";
    oczekiwany.uwagi = "";
    plat::PisarzBajtow o;
    oczekiwany.Zapisz(o);
    EXPECT_EQ(k.Dane(), o.Dane());

    // before "S": single references for branches and reader types
    plat::PisarzBajtow stary;
    PiszKrotkiTekst(stary, "A");
    PiszKrotkiTekst(stary, "B");
    stary.I32(1);
    stary.U16(32000);  // branches: none
    stary.U16(1);
    stary.U16(2);
    stary.U16(5);      // reader types: [5]
    for (int i = 0; i < 2; ++i) PiszKrotkiTekst(stary, "");
    stary.F64(1);
    stary.F64(0);
    PiszKrotkiTekst(stary, "");
    stary.U32(0);
    stary.U32(0);
    // The layout is chosen by this letter, so it must be set before the reading starts.
    Ogolne->Wersja = 'R';
    plat::CzytnikBajtow rs(stary.Dane());
    TCzytelnik z;
    z.Wczytaj(rs);
    EXPECT_TRUE(rs.Koniec());
    // A single reference of 32000 becomes an empty list, any other a list of one.
    EXPECT_TRUE(z.plac.empty());
    EXPECT_EQ(z.typ, L({5}));
}

TEST_F(Czytelnicy_, SectionReadRebuildsMirrorsAndRejectsHugeLoanCounts) {
    Dodaj(2, 0);
    TCzytelnicy zrodlo;
    zrodlo.Dodaj(-1);
    zrodlo[0].wypozyczenia = {TWypCzy(1, 45000, 0, 0)};
    plat::PisarzBajtow s;
    zrodlo.Zapisz(s);
    plat::CzytnikBajtow r(s.Dane());
    Ogolne->Zmieniony = false;
    Czytelnicy->Wczytaj(r);
    ASSERT_EQ(Czytelnicy->size(), 1u);
    ASSERT_EQ((*Ksiazki)[1].wypozyczenia.size(), 1u);
    EXPECT_FALSE(Ogolne->Zmieniony);

    std::string zly(s.Dane());
    // A loan takes 4 + 3 * 8 = 28 bytes and ends the stream, so its 4-byte count starts 32 bytes
    // from the end. The new count is 0x0FFFFFFF, far more loans than the bytes left can hold.
    zly.replace(zly.size() - 32, 4, std::string("\xFF\xFF\xFF\x0F", 4));  // loan count
    plat::CzytnikBajtow rz(zly);
    EXPECT_THROW(Czytelnicy->Wczytaj(rz), plat::BladOdczytu);
    EXPECT_EQ(Czytelnicy->size(), 1u);
}

}  // namespace
