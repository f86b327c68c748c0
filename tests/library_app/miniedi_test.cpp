/*
 * Checks how one keystroke or mouse click edits a grid cell that holds text, a number or a date,
 * mostly through tables of cases with the expected result beside the input. The value, the key
 * and, for dates, the button are passed by reference, so a case checks the returned bool and also
 * what the call left in them. Text and date cases stand alone. Number editing has a memory:
 * TMiniEdi keeps the digits typed so far for one cell of one grid, so the steps of a number case
 * share one editor and must run in order.
 */
#include "miniedi.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "days.h"

namespace {

// ---- text ----

struct PrzypadekTekstu {
    const char* opis;
    std::string tekst;
    // Holds either a byte of the code page or a Unicode code: 0xB9 and 0x0105 both end up as the
    // byte B9 in the text.
    TKodKlawisza klawisz;
    // The greatest length in bytes, itself still allowed.
    int max;
    bool wieleLinii;
    bool wynik;
    std::string po;
};

TEST(MiniEdiTekst, OneKeyOnAText) {
    const std::string sto(100, 'a');
    // Two bytes below the limit of 100, so CR LF just fits (98 + 2 = 100). With one more letter it
    // would make 101, and then neither of the two bytes may be added.
    const std::string dziewiecdziesiatOsiem(98, 'a');
    const std::vector<PrzypadekTekstu> przypadki = {
        {"a letter is appended", "ab", 'c', 100, false, true, "abc"},
        {"a full text refuses a letter", sto, 'b', 100, false, false, sto},
        {"Backspace removes the last character", "ab", 8, 100, false, true, "a"},
        {"Backspace on an empty text does nothing", "", 8, 100, false, false, ""},
        {"~ clears the text", "abc", '~', 100, false, true, ""},
        {"~ on an empty text is not typed", "", '~', 100, false, false, ""},
        {"Enter on one line is not taken", "ab", 13, 100, false, false, "ab"},
        {"Enter on several lines adds CR LF", "ab", 13, 100, true, true, "ab\r\n"},
        {"CR LF still fits", dziewiecdziesiatOsiem, 13, 100, true, true, dziewiecdziesiatOsiem + "\r\n"},
        {"CR LF would not fit", dziewiecdziesiatOsiem + "a", 13, 100, true, false, dziewiecdziesiatOsiem + "a"},
        {"a Polish letter arrives as its byte", "a", 0xB9, 100, false, true, "a\xB9"},
        {"a Unicode key is turned into its byte", "a", 0x0105, 100, false, true, "a\xB9"},
        {"a control key is not taken", "a", 5, 100, false, false, "a"},
        {"the search windows' limit of 10", "0123456789", '1', 10, false, false, "0123456789"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TMiniEdi e;
        // Tekst changes the text and the key in place, so it gets copies and the table keeps the
        // input for the comparisons below.
        std::string t = p.tekst;
        TKodKlawisza k = p.klawisz;
        EXPECT_EQ(e.Tekst(t, k, p.max, p.wieleLinii), p.wynik);
        EXPECT_EQ(t, p.po);
        // A taken key is consumed; a refused one stays for the grid.
        EXPECT_EQ(k, p.wynik ? 0 : p.klawisz);
    }
}

// ---- numbers ----

int siatkaA, siatkaB;  // two grids, only compared by address

// One call of Liczba: a step gives either a key or a mouse button and leaves the other at 0.
struct Krok {
    TKodKlawisza klawisz;
    // Button 1 adds the step and button 2 takes it away, as '+' and '-' do.
    int mysz;
    bool wynik;
    double wartosc;     // the value after the key
    const char* bufor;  // the number typed so far after the key (nullptr: not checked)
};

struct PrzypadekLiczby {
    const char* opis;
    double start;
    // A result outside min to max is refused and the old value stays; the bounds themselves are
    // allowed, so ~ gives 0 when min is 0 but is refused when min is 1.
    double krok, min, max;
    // Decimal places. With 0 the step itself is cut to whole, not the sum: a step of 1.7 takes 10
    // to 11 and back to 10, while cutting 11 - 1.7 = 9.3 would give 9.
    int miejsca;
    // Each step starts from the value and the typed digits that the one before it left.
    std::vector<Krok> kroki;
};

// The typed digits and the value can differ: with two places, 9 typed after "3.57" makes 3.579, so
// the value rounds to 3.58 while the buffer is cut back to "3.57". A refused digit must leave no
// trace in the buffer: 5 after 12 would pass the limit of 100, and the Backspace that follows
// gives 1, not 12.
TEST(MiniEdiLiczba, KeysAndClicksInOneCell) {
    const std::vector<PrzypadekLiczby> przypadki = {
        {"a digit extends the number shown", 12, 1, 0, 10000, 0, {{'5', 0, true, 125, "125"}}},
        {"~ clears, the next digit starts anew", 12, 1, 0, 10000, 0,
         {{'5', 0, true, 125, nullptr}, {'~', 0, true, 0, nullptr}, {'5', 0, true, 5, "5"}}},
        {"a decimal comma, then digits; the value is rounded, the text cut", 3, 1, 0, 10000, 2,
         {{',', 0, true, 3, "3."}, {'5', 0, true, 3.5, "3.5"}, {'7', 0, true, 3.57, "3.57"},
          {'9', 0, true, 3.58, "3.57"}}},
        {"Backspace takes the last digit back", 125, 1, 0, 10000, 0, {{8, 0, true, 12, "12"}, {8, 0, true, 1, "1"}}},
        {"a digit that leaves the range is dropped", 12, 1, 0, 100, 0,
         {{'5', 0, false, 12, nullptr}, {8, 0, true, 1, "1"}}},
        {"a point in a whole-number cell is refused", 12, 1, 0, 100, 0, {{'.', 0, false, 12, nullptr}}},
        {"a letter is refused", 12, 1, 0, 100, 2, {{'a', 0, false, 12, nullptr}}},
        {"a large value starts in fixed notation", 1000000, 1, 0, 1e9, 0, {{'5', 0, true, 10000005, "10000005"}}},
        {"a negative value keeps its sign", -5, 1, -100, 100, 0, {{'3', 0, true, -53, "-53"}}},
        {"clicks add and take the step, cut to whole", 10, 1.7, 0, 100, 0,
         {{0, 1, true, 11, nullptr}, {0, 2, true, 10, nullptr}, {'+', 0, true, 11, nullptr}, {'-', 0, true, 10, nullptr}}},
        {"clicks keep the step's fraction when there are decimals", 1, 0.25, 0, 100, 2, {{0, 1, true, 1.25, nullptr}}},
        {"a step past the range is refused", 100, 1, 0, 100, 0, {{'+', 0, false, 100, nullptr}}},
        {"~ outside the range is refused", 5, 1, 1, 10, 0, {{'~', 0, false, 5, nullptr}}},
        {"after a click the digits start from the value", 12, 1, 0, 10000, 0,
         {{'5', 0, true, 125, nullptr}, {'+', 0, true, 126, nullptr}, {'1', 0, true, 1261, "1261"}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TMiniEdi e;
        double v = p.start;
        for (size_t i = 0; i < p.kroki.size(); ++i) {
            SCOPED_TRACE(i);
            const Krok& k = p.kroki[i];
            TKodKlawisza klawisz = k.klawisz;
            // The same grid address and cell in every step, so the editor takes them as typing
            // that goes on in one cell.
            EXPECT_EQ(e.Liczba(v, klawisz, k.mysz, p.krok, p.min, p.max, p.miejsca, &siatkaA, 3, 4), k.wynik);
            EXPECT_DOUBLE_EQ(v, k.wartosc);
            EXPECT_EQ(klawisz, k.wynik ? 0 : k.klawisz);
            if (k.bufor) {
                EXPECT_EQ(e.Bufor(), k.bufor);
            }
        }
    }
}

TEST(MiniEdiLiczba, AnotherCellOrForgettingStartsFromItsValue) {
    TMiniEdi e;
    auto wpisz = [&](double& v, TKodKlawisza klawisz, const void* siatka, int x, int y, int miejsca = 2) {
        return e.Liczba(v, klawisz, 0, 1, 0, 10000, miejsca, siatka, x, y);
    };
    // The comma leaves "3." in the buffer. If that text leaked into the next cell, the 2 typed
    // there would give 3.2 instead of 72.
    double a = 3;
    ASSERT_TRUE(wpisz(a, ',', &siatkaA, 1, 1));
    // another row, another column, another grid: each starts from its own value
    double b = 7;
    ASSERT_TRUE(wpisz(b, '2', &siatkaA, 1, 2));
    EXPECT_DOUBLE_EQ(b, 72);
    double c = 8;
    ASSERT_TRUE(wpisz(c, '1', &siatkaA, 2, 2));
    EXPECT_DOUBLE_EQ(c, 81);
    double d = 9;
    // Column and row are the same as for c, so only the grid's address tells the two cells apart.
    ASSERT_TRUE(wpisz(d, '4', &siatkaB, 2, 2));
    EXPECT_DOUBLE_EQ(d, 94);
    // the same cell again goes on from what was typed there
    ASSERT_TRUE(wpisz(d, '4', &siatkaB, 2, 2));
    EXPECT_DOUBLE_EQ(d, 944);

    // forgetting: the comma typed into a cell showing 3 is lost
    double f = 3;
    ASSERT_TRUE(wpisz(f, ',', &siatkaA, 5, 5));
    // Without this call the 5 would continue "3." and give 3.5; after it the digits start again
    // from the value 3, which makes 35.
    e.Zapomnij();
    ASSERT_TRUE(wpisz(f, '5', &siatkaA, 5, 5));
    EXPECT_DOUBLE_EQ(f, 35);
}

// 1e120 written out has 121 digits. The maximum of 1e300 leaves room for one digit more, so the
// refusal comes from the length of the text and not from the range.
TEST(MiniEdiLiczba, AValueTooLongForTheBufferIsNotTyped) {
    TMiniEdi e;
    double v = 1e120;
    TKodKlawisza k = '5';
    EXPECT_FALSE(e.Liczba(v, k, 0, 1, 0, 1e300, 0, &siatkaA, 0, 0));
    EXPECT_EQ(v, 1e120);
    EXPECT_EQ(k, '5');
    // a click still steps it
    EXPECT_TRUE(e.Liczba(v, k, 2, 1, 0, 1e300, 0, &siatkaA, 0, 0));
}

// ---- dates ----

double Dzien(int r, int m, int d) { return static_cast<double>(plat::DzienDaty(r, m, d)); }

struct PrzypadekDaty {
    const char* opis;
    // A day number, where 0 is the empty date and 1 is 31 December 1899.
    double data;
    TKodKlawisza klawisz;
    // Button 1 steps forward and 2 back; 3 is taken but steps nothing.
    int przycisk;
    // The part a click steps: 0 the year, 1 the month, 2 the day, 3 none. The keys '+' and '-'
    // step the day even with part 0 or 3.
    int czesc;
    bool wynik;
    double po;
};

// A day the target month lacks becomes its last day: 31 March 2024 less a month is 29 February. A
// step to before day 0 (30 December 1899) is refused: 15 January 1900 less a month would be 15
// December 1899, but from 31 January it lands on the 31st, day 1, and is allowed.
TEST(EdytujDate, KeysAndClicks) {
    const double dzis = plat::Dzisiaj();
    const std::vector<PrzypadekDaty> przypadki = {
        {"a right click on an empty date steps the year before the limit", 0, 0, 2, 0, false, 0},
        {"... the month", 0, 0, 2, 1, false, 0},
        {"... the day", 0, 0, 2, 2, false, 0},
        {"a left click on an empty date sets today", 0, 0, 1, 1, true, dzis},
        {"d sets today", Dzien(2020, 5, 5), 'd', 0, 3, true, dzis},
        {"D sets today", Dzien(2020, 5, 5), 'D', 0, 3, true, dzis},
        {"+ on an empty date", 0, '+', 0, 3, true, Dzien(1899, 12, 31)},
        {"- steps the day back", Dzien(2024, 3, 1), '-', 0, 0, true, Dzien(2024, 2, 29)},
        {"a month back from the 31st", Dzien(2024, 3, 31), 0, 2, 1, true, Dzien(2024, 2, 29)},
        {"a day forward over the month's end", Dzien(2023, 1, 31), 0, 1, 2, true, Dzien(2023, 2, 1)},
        {"a day back over the year's start", Dzien(2024, 1, 1), 0, 2, 2, true, Dzien(2023, 12, 31)},
        {"a month forward over the year's end", Dzien(2024, 12, 31), 0, 1, 1, true, Dzien(2025, 1, 31)},
        {"a month back over the year's start", Dzien(2024, 1, 15), 0, 2, 1, true, Dzien(2023, 12, 15)},
        {"a year forward from the 29th of February", Dzien(2024, 2, 29), 0, 1, 0, true, Dzien(2025, 2, 28)},
        {"a year back", Dzien(2024, 6, 10), 0, 2, 0, true, Dzien(2023, 6, 10)},
        {"a month back into December 1899 before the 30th", Dzien(1900, 1, 15), 0, 2, 1, false, Dzien(1900, 1, 15)},
        {"a month back into the 31st of December 1899", Dzien(1900, 1, 31), 0, 2, 1, true, Dzien(1899, 12, 31)},
        {"a year back into 1899", Dzien(1900, 5, 10), 0, 2, 0, false, Dzien(1900, 5, 10)},
        {"a day back to day 0", Dzien(1899, 12, 31), '-', 0, 3, true, 0},
        {"another key changes nothing but is taken", Dzien(2020, 5, 5), 'x', 0, 2, true, Dzien(2020, 5, 5)},
        {"a middle click steps nothing", Dzien(2020, 5, 5), 0, 3, 2, true, Dzien(2020, 5, 5)},
        {"no part steps nothing", Dzien(2020, 5, 5), 0, 1, 3, true, Dzien(2020, 5, 5)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        double d = p.data;
        TKodKlawisza k = p.klawisz;
        int b = p.przycisk;
        EXPECT_EQ(EdytujDate(d, k, b, p.czesc), p.wynik);
        EXPECT_EQ(d, p.po);
        // A taken call clears both the key and the button, even when the date did not change; a
        // refused one leaves both as they came.
        if (p.wynik) {
            EXPECT_EQ(k, 0);
            EXPECT_EQ(b, 0);
        } else {
            EXPECT_EQ(k, p.klawisz);
            EXPECT_EQ(b, p.przycisk);
        }
    }
}

// This case stands outside the table because it returns true and yet keeps the key, where the
// table's loop expects 0 after every taken key.
TEST(EdytujDate, TildeEmptiesAndLeavesTheKey) {
    double d = Dzien(2020, 5, 5);
    TKodKlawisza k = '~';
    int b = 0;
    EXPECT_TRUE(EdytujDate(d, k, b, 2));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(k, '~');
}

// The years cover the Gregorian leap rule: 1900 divides by 100 but not by 400 and has no 29
// February, while 2000 divides by 400 and has one. A month past 12 gives 0 days.
TEST(DniMiesiaca, LengthsOfMonths) {
    EXPECT_EQ(DniMiesiaca(2000, 2), 29);
    EXPECT_EQ(DniMiesiaca(1900, 2), 28);
    EXPECT_EQ(DniMiesiaca(2024, 2), 29);
    EXPECT_EQ(DniMiesiaca(2023, 2), 28);
    EXPECT_EQ(DniMiesiaca(2023, 4), 30);
    EXPECT_EQ(DniMiesiaca(2023, 12), 31);
    EXPECT_EQ(DniMiesiaca(2023, 13), 0);
}

}  // namespace
