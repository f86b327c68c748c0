/*
 * Checks the conversion between calendar dates and day numbers counted from 1899-12-30, the date
 * text, and today's date.
 */
#include "days.h"

#include <ctime>

#include <gtest/gtest.h>

namespace {

TEST(Days, DayNumbersOfKnownDates) {
    struct Przypadek { int r, m, d; long long dzien; };
    // 1900 has no 29 February: 1 January is 2, and 31 + 28 days later 1 March is 61. Dates before
    // day 0 are negative.
    for (const Przypadek& p : {Przypadek{1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2},
                               {1900, 3, 1, 61}, {2000, 1, 1, 36526}, {2024, 2, 29, 45351},
                               {1899, 11, 30, -30}}) {
        EXPECT_EQ(plat::DzienDaty(p.r, p.m, p.d), p.dzien) << p.r << "-" << p.m << "-" << p.d;
        plat::Data d = plat::DataDnia(static_cast<double>(p.dzien));
        EXPECT_EQ(d.rok, p.r);
        EXPECT_EQ(d.miesiac, p.m);
        EXPECT_EQ(d.dzien, p.d);
    }
}

TEST(Days, FractionsAreTruncatedToTheDayAndTextIsIsoDate) {
    EXPECT_EQ(plat::TekstDaty(36526.75), "2000-01-01");
    EXPECT_EQ(plat::TekstDaty(0), "1899-12-30");
    // Rounds down, not towards zero: -0.5 belongs to day -1.
    EXPECT_EQ(plat::TekstDaty(-0.5), "1899-12-29");
}

TEST(Days, TodayIsTheLocalCalendarDate) {
    std::time_t t = std::time(nullptr);
    std::tm lok{};
    localtime_r(&t, &lok);
    double dzis = plat::Dzisiaj();
    // Today comes without a time of day.
    EXPECT_EQ(dzis, static_cast<double>(static_cast<long long>(dzis)));
    plat::Data d = plat::DataDnia(dzis);
    // tm_year counts from 1900 and tm_mon from 0.
    EXPECT_EQ(d.rok, lok.tm_year + 1900);
    EXPECT_EQ(d.miesiac, lok.tm_mon + 1);
    EXPECT_EQ(d.dzien, lok.tm_mday);
}

}  // namespace
