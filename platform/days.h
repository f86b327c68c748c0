// Day numbers: whole days counted from 1899-12-30 (day 0). Dates of the
// data are such numbers held in doubles; 0 means "no date".
#pragma once

#include <string>
#include <string_view>

namespace plat {

struct Data {
    int rok = 1899;
    int miesiac = 12;
    int dzien = 30;
};

// The day number of a calendar date (proleptic Gregorian calendar).
long long DzienDaty(int rok, int miesiac, int dzien);
// The calendar date of the whole-day part of a day number (fraction
// truncated towards minus infinity).
Data DataDnia(double dzien);
// Today as the local calendar date, a whole day number.
double Dzisiaj();
// "yyyy-MM-dd" of the whole-day part of a day number.
std::string TekstDaty(double dzien);

}  // namespace plat

namespace plat {

// The number of days of a month (0 for a month outside 1 to 12).
int DniWMiesiacu(int rok, int miesiac);

// Reads a date typed as "yyyy-MM-dd" (month and day may have one digit;
// blanks around are ignored). False for anything else or a date that does
// not exist.
bool CzytajDate(std::string_view tekst, double& dzien);

}  // namespace plat
