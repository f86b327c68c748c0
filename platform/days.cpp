/*
 * Converts between calendar dates and day numbers by way of a count from 1970, and reads and
 * prints dates as text. DzienDaty and DataDnia are the two directions: Dzisiaj and CzytajDate go
 * through the first, TekstDaty through the second. Only CzytajDate checks that a year, month and
 * day exist; DzienDaty takes them as given.
 */
#include "days.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "cp1250.h"

namespace plat {

namespace {

// Days from 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
long long DniOdEpoki(long long y, unsigned m, unsigned d) {
    // The year is counted from March, so the leap day falls last and one formula covers the month
    // lengths.
    y -= m <= 2;
    // Division truncates towards zero, hence the shift for negative years: -1 gives (-1 - 399) /
    // 400 = -1, which keeps yoe within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

Data DataOdEpoki(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Data{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Day 0 (1899-12-30) counted from 1970-01-01.
constexpr long long kPoczatek = -25569;

}  // namespace

long long DzienDaty(int rok, int miesiac, int dzien) {
    return DniOdEpoki(rok, static_cast<unsigned>(miesiac), static_cast<unsigned>(dzien)) - kPoczatek;
}

Data DataDnia(double dzien) {
    // floor, not a cast: -0.5 belongs to day -1, while a cast would give day 0.
    double calosc = std::floor(dzien);
    // Keep far-off or broken values inside the range the calendar covers.
    if (!std::isfinite(calosc) || calosc < -700000.0 || calosc > 3000000.0) calosc = 0;
    // NaN, infinities and numbers out of range arrive here as 0 and come out as 1899-12-30.
    return DataOdEpoki(static_cast<long long>(calosc) + kPoczatek);
}

double Dzisiaj() {
    std::time_t teraz = std::time(nullptr);
    std::tm lokalny{};
    localtime_r(&teraz, &lokalny);
    return static_cast<double>(DzienDaty(lokalny.tm_year + 1900, lokalny.tm_mon + 1, lokalny.tm_mday));
}

std::string TekstDaty(double dzien) {
    Data d = DataDnia(dzien);
    char bufor[32];
    std::snprintf(bufor, sizeof bufor, "%04d-%02d-%02d", d.rok, d.miesiac, d.dzien);
    return bufor;
}

}  // namespace plat

namespace plat {

namespace {

// Reads 1 to maxCyfr digits at p.
bool Cyfry(std::string_view t, size_t& p, size_t maxCyfr, int& wynik) {
    size_t start = p;
    wynik = 0;
    while (p < t.size() && p - start < maxCyfr && t[p] >= '0' && t[p] <= '9') wynik = wynik * 10 + (t[p++] - '0');
    return p > start;
}

}  // namespace

int DniWMiesiacu(int r, int m) {
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    const bool przestepny = (r % 4 == 0 && r % 100 != 0) || r % 400 == 0;
    return m == 2 && przestepny ? 29 : dni[m - 1];
}

bool CzytajDate(std::string_view tekst, double& dzien) {
    std::string_view t = Przytnij(tekst);
    size_t p = 0;
    int r, m, d;
    // A short year is taken as typed: "24-1-5" is the year 24.
    if (!Cyfry(t, p, 4, r) || p >= t.size() || t[p++] != '-') return false;
    if (!Cyfry(t, p, 2, m) || p >= t.size() || t[p++] != '-') return false;
    // In "2024-01-123" the reading stops after two digits, so the end test refuses the text.
    if (!Cyfry(t, p, 2, d) || p != t.size()) return false;
    if (r < 1 || m < 1 || m > 12 || d < 1 || d > DniWMiesiacu(r, m)) return false;
    dzien = static_cast<double>(DzienDaty(r, m, d));
    return true;
}

}  // namespace plat
