/*
 * Checks the figures behind six library charts and the arithmetic used to draw them. The fixture
 * tests fill the shared lists of readers and holdings, then compare the bar values that
 * DaneWykresu returns for a chart number and a day. Values come in the order of the labels. Loans
 * are entered on the reader's side, so the tests rebuild the holdings' own loan records before
 * reading charts that depend on them. The remaining tests need no library and pass plain numbers
 * to the scale, range, grid line and clipboard functions.
 */
#include "fvrelhist_dane.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raporty_biblioteka.h"

namespace {

using Wykresy = Biblioteka;

std::vector<std::string> Utf8(const std::vector<std::string>& t) {
    std::vector<std::string> u;
    for (const std::string& s : t) u.push_back(plat::Cp1250DoUtf8(s));
    return u;
}

TEST_F(Wykresy, EachChartHasItsTitleLabelsAndBars) {
    Nazwij(SlOddzialy, {"1a", "2b"});
    const struct {
        int n;
        const char* tytul;
        std::vector<std::string> etykiety;
    } wykresy[] = {
        {1, "Czytelnictwo w oddziałach", {"1a", "2b"}},
        {2, "Aktywność czytelników", {"żadna", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10+"}},
        {3, "Liczba wypożyczeń książek", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10+"}},
        {4, "Struktura przetrzymywania książek", {"tydzień", "2 tygodnie", "3 tygodnie", "4 i więcej"}},
        {5, "Wiek książek", {"Rok", "2 lata", "3 lata", "4 lata", "5 lat", "10 lat", "15 lat", "20 lat", "Starsze"}},
        {6, "Wartość książek", {"2 zł", "5 zł", "10 zł", "20 zł", "50 zł", "100 zł", "200 zł", "Pozostałe"}},
    };
    for (const auto& w : wykresy) {
        const TDaneWykresu d = DaneWykresu(w.n, D(2024, 6, 1));
        EXPECT_EQ(plat::Cp1250DoUtf8(d.tytul), w.tytul);
        EXPECT_EQ(Utf8(d.etykiety), w.etykiety) << w.n;
        // A library without loans or holdings still gives one zero for each label, not an empty
        // list.
        EXPECT_EQ(d.wartosci, std::vector<double>(w.etykiety.size(), 0)) << w.n;
        EXPECT_EQ(d.podzialek, 2);
        EXPECT_EQ(d.etykietyOsi, (std::vector<std::string>{"Min", " ", "Max"}));
        EXPECT_TRUE(d.etykietyWartosci);
    }
    // Chart 1 takes its bars from the class names, so without names it has none. Number 7 lies
    // past the last chart and gives no values either.
    Nazwij(SlOddzialy, {});
    EXPECT_TRUE(DaneWykresu(1, D(2024, 6, 1)).wartosci.empty());
    EXPECT_TRUE(DaneWykresu(7, D(2024, 6, 1)).wartosci.empty());
}

TEST_F(Wykresy, TheBoundariesOfTheBarsAreThoseOfTheMenu) {
    const double dzis = D(2024, 6, 1);
    Dodaj(0, 3);
    // Kept 13 and 14 days, 20 and 21, 28; one never returned; one returned the same day.
    const int dni[] = {13, 14, 20, 21, 28};
    for (int i = 0; i < 5; ++i) Wypozycz(0, i, dzis - 40, dzis - 40 + dni[i]);
    Wypozycz(0, 5, dzis - 3);
    Wypozycz(0, 6, dzis - 3, dzis - 3 + 0.5);
    // Twelve loans put reader 1 in the "10+" bar, while reader 0 has seven and lands in bar 7.
    for (int i = 0; i < 12; ++i) Wypozycz(1, 7, dzis - 100 + i, dzis - 99 + i);
    // The loan period, the age of holdings and their value.
    const struct {
        double wpis, wart;
    } ksiazki[] = {
        {dzis, 200},            // entered today: no age
        {dzis - 730, 200.01},   // two years
        {dzis - 729, 2},        // one year
        {dzis - 365 * 21, 0},   // older than twenty years
        {0, 10.5},              // no entry date
        {dzis - 365 * 10 - 364, 5},
    };
    for (const auto& k : ksiazki) {
        Ksiazki->Dodaj(-1);
        TKsiazka& nowa = (*Ksiazki)[Ksiazki->size() - 1];
        nowa.data_wpis = k.wpis;
        nowa.wart = k.wart;
    }
    Ksiazki->OdbudujWszystkieWypozyczenia();
    EXPECT_EQ(DaneWykresu(2, dzis).wartosci, (std::vector<double>{1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
    // The first bar takes everything under 14 days: the 13-day loan, the same-day one and the
    // twelve one-day loans. Days 14 and 20 share the second bar, 21 opens the third and 28 the
    // last. The loan still open is in no bar.
    EXPECT_EQ(DaneWykresu(4, dzis).wartosci, (std::vector<double>{2 + 12, 2, 1, 1}));
    // Age is counted in full years of 365 days: 729 days is still one year and 730 is two. The
    // last holding, 4014 days old, is ten years old until day 4015.
    EXPECT_EQ(DaneWykresu(5, dzis).wartosci, (std::vector<double>{1, 1, 0, 0, 0, 1, 0, 0, 1}));
    // Each limit belongs to its own bar: 2 and 0 go to the first, 5 to the second, 200 to "200
    // zł", and 200.01 to the rest.
    EXPECT_EQ(DaneWykresu(6, dzis).wartosci, (std::vector<double>{2, 1, 0, 1, 0, 0, 1, 1}));
}

TEST_F(Wykresy, TheChartOfClassesCountsTheLoansOfAllTimeOfItsReaders) {
    Nazwij(SlOddzialy, {"1a", "2b"});
    Dodaj(0, 3);
    (*Czytelnicy)[0].oddz = 1;
    (*Czytelnicy)[1].oddz = 1;
    Wypozycz(0, 0, D(2001, 1, 1), D(2001, 1, 2));
    Wypozycz(1, 0, D(2024, 1, 1));
    Wypozycz(2, 0, D(2024, 1, 1));  // no class
    EXPECT_EQ(DaneWykresu(1, D(2024, 6, 1)).wartosci, (std::vector<double>{0, 2}));
}

TEST_F(Wykresy, TheHoldingsChartCountsTheMirrorsOfAllHoldings) {
    Dodaj(3, 1);
    for (int i = 0; i < 10; ++i) Wypozycz(0, 2, D(2024, 1, 1 + i), D(2024, 1, 2 + i));
    Wypozycz(0, 1, D(2024, 1, 1));
    (*Ksiazki)[1].num_ubyt = "5";
    Ksiazki->OdbudujWszystkieWypozyczenia();
    // Holding 0 has no loan, holding 1 has one and holding 2 has ten. The write-off number on
    // holding 1 does not take it out of the chart.
    EXPECT_EQ(DaneWykresu(3, D(2024, 6, 1)).wartosci, (std::vector<double>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(Wykres, TheClipboardTextEndsEveryRowWithTabAndCarriageReturn) {
    EXPECT_EQ(TekstSchowkaWykresu("T ", {"a", "b"}, {1, 2.5}), "T \t\ra\t1\t\rb\t2,5\t\r");
    // Labels beyond the values are not read.
    EXPECT_EQ(TekstSchowkaWykresu("T ", {"a", "b"}, {7}), "T \t\ra\t7\t\r");
}

TEST(Wykres, TheScaleMapsTheWorldWindowOntoThePixels) {
    // World x 0..3 and y 3..9 onto 30..130 and 10..70.
    const TSkala s(30, 10, 100, 60, 1.5, 6, 3, 6);
    EXPECT_EQ(s.X(0), 30);
    EXPECT_EQ(s.X(3), 130);
    EXPECT_EQ(s.X(0.5), 46);  // 46.67 truncated
    EXPECT_EQ(s.Y(9), 10);
    EXPECT_EQ(s.Y(3), 70);
    EXPECT_EQ(s.Y(6), 40);
    // Converting a double outside the range of int is undefined in C++, so the scale has to limit
    // the value first and give NaN a fixed result.
    EXPECT_EQ(s.X(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(s.X(std::nan("")), 0);
}

TEST(Wykres, TheRangeRunsFromTheSmallestToTheLargestValue) {
    double min = 0, max = 0;
    ZakresWartosci({3, 5, 9}, min, max);
    EXPECT_EQ(min, 3);
    EXPECT_EQ(max, 9);
    // Equal values would make a range of zero height, so the upper end is raised by one.
    ZakresWartosci({4, 4}, min, max);
    EXPECT_EQ(min, 4);
    EXPECT_EQ(max, 5);
}

// The lines run from the origin down to the lower end, then from the origin again up to the upper
// end, so the origin appears twice: 5 in 0..10 by 5 gives 5, 0, 5, 10. A step that is zero,
// negative, infinite or NaN gives no lines. Near 1e16 neighbouring doubles are 2 apart, so adding
// 0.5 changes nothing.
TEST(Wykres, GridLinesStandFromTheOriginDownAndUp) {
    const struct {
        double p0, od, do_, krok;
        std::vector<double> linie;
    } przypadki[] = {
        {3, 3, 9, 3, {3, 3, 6, 9}},
        {5, 0, 10, 5, {5, 0, 5, 10}},
        {0, 0, 1, 0, {}},
        {0, 0, 1, -1, {}},
        {0, 0, 1, std::numeric_limits<double>::infinity(), {}},
        {0, 0, 1, std::nan(""), {}},
        // A step too small to move from the origin ends the lines at once.
        {1e16, 1e16, 1e16 + 4, 0.5, {1e16, 1e16}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(PozycjeLinii(p.p0, p.od, p.do_, p.krok), p.linie) << p.krok;
}

TEST(Wykres, AChartIsDrawnOnlyWithLabelsDivisionsAndNoMoreLabelsThanBars) {
    const struct {
        int slupkow, etykiet, podzialek;
        bool rysowany;
    } przypadki[] = {{3, 3, 2, true}, {3, 1, 1, true}, {3, 0, 2, false}, {3, 3, 0, false}, {3, 4, 2, false}, {3, -1, 2, false}};
    for (const auto& p : przypadki)
        EXPECT_EQ(WykresRysowalny(p.slupkow, p.etykiet, p.podzialek), p.rysowany) << p.etykiet << " " << p.podzialek;
}

}  // namespace
