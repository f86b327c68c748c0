#include "statystyka.h"

#include <vector>

#include <gtest/gtest.h>

#include "biblioteka.h"

namespace {

// Every dictionary holds three entries; the statistics start from values
// that show whether they were reset or left untouched.
class Statystyka : public Biblioteka {
protected:
    void SetUp() override {
        Biblioteka::SetUp();
        for (const TOpisSlownika& o : kSlowniki) {
            Wypelnij(o.id, 3);
            TStrItemy& s = *Slownik(o.id);
            for (size_t i = 0; i < s.size(); ++i) {
                s.Policz(i, 7.5, 7.5);
                s[i].Liczba = 99;
            }
        }
        Dodaj(3, 3);
        TKsiazka& h0 = (*Ksiazki)[0];
        h0.aut = 0; h0.wyd = 1; h0.seria_wyd = 32000; h0.rodz = L({0, 0, 2}); h0.klucz = L({1, 5, 32000});
        h0.odpow = 2; h0.form_nab = 0; h0.pow_kas = 3; h0.cena = 10; h0.wart = 20;
        TKsiazka& h1 = (*Ksiazki)[1];  // written off, priced before the denomination
        h1.aut = 0; h1.wyd = 1; h1.seria_wyd = 2; h1.klucz = L({1}); h1.form_nab = 0; h1.pow_kas = 1;
        h1.cena = 100000; h1.wart = 50000; h1.denom = 1; h1.num_ubyt = "5"; h1.data_kas = D(2024, 1, 1);
        TKsiazka& h2 = (*Ksiazki)[2];
        h2.aut = 7; h2.wyd = 0; h2.seria_wyd = 2; h2.rodz = L({2}); h2.odpow = 2; h2.form_nab = 2;
        h2.cena = 1; h2.wart = 2;

        TCzytelnik& r0 = (*Czytelnicy)[0];  // has left the school
        r0.plac = L({0, 2}); r0.poziom = 1; r0.oddz = 0; r0.typ = L({0}); r0.data_wyp = D(2024, 6, 30);
        Wypozycz(0, 0, D(2024, 1, 10));
        Wypozycz(0, 1, D(2024, 1, 20), D(2024, 1, 25));
        Wypozycz(0, 2, D(2024, 2, 5));
        TCzytelnik& r1 = (*Czytelnicy)[1];
        r1.plac = L({0, 9}); r1.oddz = 0; r1.typ = L({1, 1});
        Wypozycz(1, 0, D(2024, 1, 31));
        Wypozycz(1, 1, 0);  // never lent
        TCzytelnik& r2 = (*Czytelnicy)[2];
        r2.poziom = 5; r2.oddz = 2;
        Ksiazki->OdbudujWszystkieWypozyczenia();
    }
};

struct Oczekiwane {
    int kod;
    int slownik;
    std::vector<int> liczby;
    std::vector<double> ceny, wartosci;  // empty: the sums stay untouched
};

// Fills the statistics of the code and compares them; sums to be left
// untouched must keep what they held before.
void Licz(const Oczekiwane& o, double od = 0, double do_ = 0) {
    EXPECT_EQ(SlownikStatystyki(o.kod), o.slownik);
    TStrItemy& s = *Slownik(o.slownik);
    std::vector<double> ceny, wartosci;
    for (size_t i = 0; i < 3; ++i) {
        ceny.push_back(o.ceny.empty() ? s.SumaCen(i) : o.ceny[i]);
        wartosci.push_back(o.wartosci.empty() ? s.SumaWartosci(i) : o.wartosci[i]);
    }
    LiczStatystyke(o.kod, od, do_);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s[i].Liczba, o.liczby[i]) << "kod " << o.kod << " wpis " << i;
        EXPECT_DOUBLE_EQ(s.SumaCen(i), ceny[i]) << "kod " << o.kod << " wpis " << i;
        EXPECT_DOUBLE_EQ(s.SumaWartosci(i), wartosci[i]) << "kod " << o.kod << " wpis " << i;
    }
}

TEST_F(Statystyka, HoldingsCountsAndSumsInCurrentMoney) {
    // Invalid references (author 7, keyword 5, write-off reason 3) and 32000
    // are skipped; a type listed twice counts twice; the written-off holding
    // counts; 100000 old złoty count as 10.
    const Oczekiwane przypadki[] = {
        {11, SlAutorzy, {2, 0, 0}, {}, {}},
        {12, SlWydawnictwa, {1, 2, 0}, {}, {}},
        {13, SlSerie, {0, 0, 2}, {}, {}},
        {14, SlRodzaje, {2, 0, 2}, {}, {}},
        {15, SlKlucze, {0, 2, 0}, {}, {}},
        {16, SlOdpowiedzialni, {0, 0, 2}, {}, {}},
        {17, SlFormyNabycia, {2, 0, 1}, {}, {}},
        {18, SlPowodyKasacji, {0, 1, 0}, {}, {}},
        {19, SlWydawnictwa, {1, 2, 0}, {1, 20, 0}, {2, 25, 0}},
        {20, SlRodzaje, {2, 0, 2}, {20, 0, 11}, {40, 0, 22}},
        {21, SlOdpowiedzialni, {0, 0, 2}, {0, 0, 11}, {0, 0, 22}},
        {22, SlFormyNabycia, {2, 0, 1}, {20, 0, 1}, {25, 0, 2}},
        {23, SlPowodyKasacji, {0, 1, 0}, {0, 10, 0}, {0, 5, 0}},
    };
    for (const Oczekiwane& o : przypadki) Licz(o);
}

TEST_F(Statystyka, ReadersCountsAndLoansInARange) {
    // January 2024: reader 0 lent twice (once still open), reader 1 once
    // (open; its loan without a date never counts in a range). Reader 1's
    // branch 9 and reader 2's level 5 name no entry.
    const double od = D(2024, 1, 1), do_ = D(2024, 1, 31);
    const Oczekiwane wZakresie[] = {
        {24, SlPlacowki, {2, 0, 1}, {3, 0, 2}, {2, 0, 1}},
        {25, SlOddzialy, {2, 0, 1}, {3, 0, 0}, {2, 0, 0}},
        {26, SlTypyCzytelnikow, {1, 2, 0}, {2, 2, 0}, {1, 2, 0}},
        {27, SlPlacowki, {2, 0, 1}, {}, {}},
        {28, SlPoziomy, {0, 1, 0}, {}, {}},
        {29, SlOddzialy, {2, 0, 1}, {}, {}},
        {30, SlTypyCzytelnikow, {1, 2, 0}, {}, {}},
    };
    for (const Oczekiwane& o : wZakresie) Licz(o, od, do_);
    // Without a range every loan and every open loan counts.
    Licz({24, SlPlacowki, {2, 0, 1}, {5, 0, 3}, {3, 0, 2}});
}

TEST_F(Statystyka, OtherCodesDoNothing) {
    for (int kod : {-1, 0, 10, 31, 32000}) {
        EXPECT_EQ(SlownikStatystyki(kod), 0);
        LiczStatystyke(kod, 0, 0);
    }
    for (const TOpisSlownika& o : kSlowniki) {
        EXPECT_EQ((*Slownik(o.id))[0].Liczba, 99) << o.id;
        EXPECT_DOUBLE_EQ(Slownik(o.id)->SumaCen(0), 7.5) << o.id;
    }
}

TEST_F(Statystyka, NoReferencesLeaveEveryCountAtZero) {
    for (TKsiazka& k : *Ksiazki) k.seria_wyd = 32000;
    Licz({13, SlSerie, {0, 0, 0}, {}, {}});
    Czytelnicy->Usun(2);
    Czytelnicy->Usun(1);
    Czytelnicy->Usun(0);
    Licz({25, SlOddzialy, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
}

}  // namespace
