#include "fvrelraport_dane.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raporty_biblioteka.h"

namespace {

template <size_t N>
std::vector<std::string> TekstyInwentarza(const std::array<double, N>& w) {
    std::vector<std::string> t;
    for (size_t i = 0; i < N; ++i) t.push_back(plat::Cp1250DoUtf8(TekstWierszaInwentarza(static_cast<int>(i), w[i])));
    return t;
}

using Raport = MalaBiblioteka;
using PustyRaport = Biblioteka;

TEST_F(PustyRaport, AnEmptyLibraryGivesZerosEverywhere) {
    const std::vector<std::string> zera{"0", "0.00", "0", "0.00", "0", "0.00"};
    EXPECT_EQ(TekstyInwentarza(ObliczInwentarz()), zera);
    EXPECT_EQ(TekstyInwentarza(ObliczWsteczny(D(2024, 1, 1)).wiersze), zera);
    for (double v : ObliczRuch(D(2024, 1, 1), D(2024, 12, 31))) EXPECT_EQ(v, 0);
    const std::array<double, 22> ogolny = ObliczOgolny(2024);
    // The dictionaries are seeded; only the authors, publishers and series count.
    for (size_t i = 0; i < 22; ++i) {
        if (i >= 11 && i <= 13) continue;
        EXPECT_EQ(ogolny[i], 0) << i;
    }
    EXPECT_EQ(TekstLiczby(ogolny[0]), "0");
}

TEST_F(PustyRaport, WrittenOffAndPresentHoldingsSplitTheInventory) {
    Dodaj(2, 0);
    (*Ksiazki)[0].wart = 50;
    (*Ksiazki)[0].num_ubyt = "3";
    (*Ksiazki)[1].wart = 20;
    EXPECT_EQ(TekstyInwentarza(ObliczInwentarz()),
              (std::vector<std::string>{"2", "70,00 zł", "1", "50,00 zł", "1", "20,00 zł"}));
}

TEST_F(Raport, TheInventoryCountsCurrentMoney) {
    EXPECT_EQ(TekstyInwentarza(ObliczInwentarz()),
              (std::vector<std::string>{"5", "31,00 zł", "2", "1,00 zł", "3", "30,00 zł"}));
}

TEST_F(PustyRaport, TheRetrospectiveStateTakesTheRegisterOnTheChosenDay) {
    Dodaj(5, 0);
    const double dzien = D(2024, 6, 1);
    (*Ksiazki)[0].data_wpis = dzien + 1;  // entered after the day
    (*Ksiazki)[0].wart = 1;
    (*Ksiazki)[1].data_wpis = dzien;      // entered on the day
    (*Ksiazki)[1].wart = 1000;
    (*Ksiazki)[2].data_wpis = 0;          // no entry date: in the register
    (*Ksiazki)[2].wart = 4;
    (*Ksiazki)[3].data_wpis = D(2020, 1, 1);
    (*Ksiazki)[3].data_kas = dzien;       // written off on the day
    (*Ksiazki)[3].wart = 8;
    (*Ksiazki)[4].data_wpis = D(2020, 1, 1);
    (*Ksiazki)[4].num_ubyt = "7";         // a loss number without a date: still in the register
    (*Ksiazki)[4].wart = 16;
    const TStanWsteczny s = ObliczWsteczny(dzien + 0.5);
    EXPECT_EQ(TekstyInwentarza(s.wiersze),
              (std::vector<std::string>{"5", "1 029,00 zł", "2", "9,00 zł", "3", "1 020,00 zł"}));
    EXPECT_EQ(s.bezDatyNabycia, 1);
    EXPECT_EQ(s.bezDatyKasacji, 1);
}

TEST_F(PustyRaport, TheGeneralReportCountsByTheBoundariesOfItsSteps) {
    Dodaj(6, 4);
    const int rok = 2024;
    // Holding 0 lent ten times, all returned; holding 1 lent once, not returned.
    for (int i = 0; i < 10; ++i) Wypozycz(0, 0, D(2023, 1, 1 + i), D(2023, 1, 2 + i));
    Wypozycz(1, 1, D(2024, 3, 1));
    // Reader 2: one open loan reminded; reader 3 none.
    Wypozycz(2, 2, D(2024, 3, 1), 0, D(2024, 3, 20));
    Ksiazki->OdbudujWszystkieWypozyczenia();
    (*Ksiazki)[0].data_wpis = D(2023, 12, 31);  // last year: "this year"
    (*Ksiazki)[1].data_wpis = D(2019, 1, 1);    // 5 years
    (*Ksiazki)[2].data_wpis = D(2014, 6, 1);    // 10 years: not yet "10 and more"
    (*Ksiazki)[3].data_wpis = D(2013, 6, 1);    // 11 years
    (*Ksiazki)[4].data_wpis = 0;                // unset: the year 1899
    (*Ksiazki)[5].num_ubyt = "2";               // written off
    Nazwij(SlAutorzy, {"a", "b", "c"});
    Nazwij(SlWydawnictwa, {"w"});
    Nazwij(SlSerie, {});
    const std::array<double, 22> w = ObliczOgolny(rok);
    const std::array<double, 22> oczekiwane{6, 2, 4, 3, 2, 1, 1, 1, 1, 2, 1, 3, 1, 0, 4, 2, 2, 1, 2, 1, 2, 1};
    for (size_t i = 0; i < 22; ++i) EXPECT_EQ(w[i], oczekiwane[i]) << "wiersz " << i;
}

TEST_F(PustyRaport, TheMovementCountsDatesInTheRangeAndEachReaderOnce) {
    Dodaj(4, 2);
    const double d = D(2024, 5, 10);
    for (int b = 0; b < 3; ++b) Wypozycz(0, b, d);
    Wypozycz(1, 3, d - 30, d, d - 5);   // returned in the range, reminded before it
    Ksiazki->OdbudujWszystkieWypozyczenia();
    EXPECT_EQ(ObliczRuch(d, d), (std::array<double, 6>{3, 1, 0, 1, 1, 0}));
    EXPECT_EQ(ObliczRuch(d - 5, d), (std::array<double, 6>{3, 1, 1, 1, 1, 1}));
    EXPECT_EQ(ObliczRuch(d + 1, d), (std::array<double, 6>{}));
    // Day 0 is "no date": a range that reaches it counts no open loan as
    // returned and no loan as reminded.
    EXPECT_EQ(ObliczRuch(-3, d), (std::array<double, 6>{4, 1, 1, 2, 1, 1}));
    EXPECT_EQ(ObliczRuch(-3, 0), (std::array<double, 6>{}));
}

TEST(TekstyRaportow, NumbersAreWrittenAsTheReportsWriteThem) {
    const struct {
        double v;
        const char *ilosc, *kwota, *ogolna;
    } przypadki[] = {
        {0, "0", "0.00", "0"},
        {-3, "0", "0.00", "-3"},
        {1234567, "1 234 567", "1 234 567,00 zł", "1234567"},
        {2.5, "2", "2,50 zł", "2,5"},
        {0.001, "0", "", "0,001"},
        {1e20, "2 147 483 647", "", "1E20"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(plat::Cp1250DoUtf8(TekstIlosci(p.v)), p.ilosc) << p.v;
        if (*p.kwota) {
            EXPECT_EQ(plat::Cp1250DoUtf8(TekstKwoty(p.v)), p.kwota) << p.v;
        }
        EXPECT_EQ(TekstLiczby(p.v), p.ogolna) << p.v;
    }
}

}  // namespace
