// The figures of the four report windows without their windows: the
// inventory state today and on a chosen day, the general report and the
// movement in a range of days, with their row captions, colours and value
// texts. Captions and texts are code page 1250.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// One row of a report: its caption and the colour of caption and value.
struct TWierszRaportu {
    const char* podpis;  // UTF-8
    uint32_t kolor;
};

extern const TWierszRaportu kWierszeInwentarza[6];
extern const TWierszRaportu kWierszeOgolne[22];
extern const TWierszRaportu kWierszeRuchu[6];

// Inventory state today: all holdings, their value, the written-off ones and
// their value, the others and their value (values in current money).
std::array<double, 6> ObliczInwentarz();

// Inventory state on day d (its whole day): a holding in the register on d
// counts in rows 4 and 5, every other one in rows 2 and 3. Also counts the
// holdings without an entry date and those with a loss number but no
// write-off date.
struct TStanWsteczny {
    std::array<double, 6> wiersze{};
    int bezDatyNabycia = 0;
    int bezDatyKasacji = 0;
};
TStanWsteczny ObliczWsteczny(double d);

// The general report's 22 rows in the year rokBiezacy.
std::array<double, 22> ObliczOgolny(int rokBiezacy);

// Loans, returns and reminders dated in [od, do_], and the numbers of
// readers concerned.
std::array<double, 6> ObliczRuch(double od, double do_);

// Value texts: a count of the inventory reports ("0" when not above 0,
// blanks between thousands), a sum of money ("0.00" when not above 0, else a
// decimal comma and " zł"), and the general conversion of a number (15
// significant digits at most, a decimal comma, no trailing zeros).
std::string TekstIlosci(double v);
std::string TekstKwoty(double v);
std::string TekstLiczby(double v);
// The inventory and retrospective value of row w (the odd rows are money).
std::string TekstWierszaInwentarza(int w, double v);
