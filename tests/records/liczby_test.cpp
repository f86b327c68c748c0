/*
 * Checks the way of a number from typed text to a value and back to text. Reading first cleans the
 * text, then takes its value, limits it to a range and rounds it to a number of decimals; writing
 * groups the digits with spaces, uses a decimal comma and leaves zero empty. The rounding
 * functions are also tested by themselves, because they treat negative halves differently.
 */
#include "liczby.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(CzytanaLiczba, CleaningKeepsDigitsOneLeadingMinusAndDecimalSigns) {
    struct Przypadek { std::string przed, po; };
    // A minus survives only when nothing has been kept before it, so "a-5" gives "-5" but "1-2"
    // gives "12". Commas become dots and all of them stay; it is the reading of the value that
    // ends at the second one.
    for (const Przypadek& p : std::vector<Przypadek>{
             {" 1 234,56 z\xB3", "1234.56"}, {"-3.7", "-3.7"}, {"5-", "5"}, {"abc", ""},
             {"1.2.3", "1.2.3"}, {"--5", "-5"}, {"a-5", "-5"}, {"1-2", "12"}, {"1,5,", "1.5."}}) {
        std::string t = p.przed;
        TCzytanaLiczba::Oczysc(t);
        EXPECT_EQ(t, p.po) << p.przed;
    }
}

TEST(CzytanaLiczba, Values) {
    // A text without digits counts as 0 and is then limited like any other value, so "abc" in the
    // range 10 to 20 gives 10. The double nearest to 1.005 lies slightly below it, yet the result
    // must be 1.01.
    struct Przypadek { std::string tekst; double min, max; int n; double wartosc; };
    for (const Przypadek& p : std::vector<Przypadek>{
             {" 1 234,56 z\xB3", 0, 1000000, 2, 1234.56},
             {"-3.7", -1000000, 1000000, 2, -3.7},
             {"-3.7", 0, 1000000, 2, 0},
             {"5-", 0, 1000000, 2, 5},
             {"abc", 0, 1000000, 2, 0},
             {"abc", 10, 20, 2, 10},
             {"-", -100, 100, 2, 0},
             {"2000000", 0, 1000000, 2, 1000000},
             {"2,996", 0, 1000000, 2, 3.00},
             {"1,234", 0, 1000000, 2, 1.23},
             {"1,236", 0, 1000000, 2, 1.24},
             {"0,125", 0, 1000000, 2, 0.13},   // halves away from zero on the decimal value
             {"1,005", 0, 1000000, 2, 1.01},
             {"-0,125", -10, 10, 2, -0.13},
             {"1.2.3", 0, 10, 2, 1.2},
             {",5", 0, 10, 2, 0.5},
             {"7,", 0, 10, 2, 7},
             {"2,5", 0, 10, 0, 3},
             {"999999,999", 0, 2000000, 2, 1000000},
         }) {
        TCzytanaLiczba l(p.tekst);
        EXPECT_DOUBLE_EQ(l.Wartosc(p.min, p.max, p.n), p.wartosc) << p.tekst;
        // Wartosc also leaves its result in the field, so the field is checked after the call.
        EXPECT_DOUBLE_EQ(l.wartosc, p.wartosc) << p.tekst;
    }
}

TEST(CzytanaLiczba, LongTextIsCutAt99Characters) {
    std::string dlugi = std::string(99, '1') + "999";
    TCzytanaLiczba l(dlugi);
    EXPECT_EQ(l.Tekst(), std::string(99, '1'));
    // Ninety-nine ones are about 1.1e98, below the limit of 1e300, so the value is not cut to max.
    EXPECT_TRUE(std::isfinite(l.Wartosc(0, 1e300, 2)));
    // digits enough to overflow a double clamp to max
    TCzytanaLiczba ogromna(std::string(99, '9'));
    EXPECT_EQ(ogromna.Wartosc(0, 1000000, 2), 1000000);
}

TEST(Rounding, AwayFromZeroAndTowardsPlusInfinity) {
    EXPECT_EQ(TCzytanaLiczba::Zaokraglij(2.5, 0), 3);
    EXPECT_EQ(TCzytanaLiczba::Zaokraglij(-2.5, 0), -3);
    // Ten decimals keep 0.4999999999 below one half; the eleven of the next value round up to
    // 0.5000000000 and tip it to 3.
    EXPECT_EQ(TCzytanaLiczba::Zaokraglij(2.4999999999, 0), 2);
    EXPECT_EQ(TCzytanaLiczba::Zaokraglij(2.49999999999, 0), 3);  // fraction taken to 10 decimals
    EXPECT_DOUBLE_EQ(TCzytanaLiczba::Zaokraglij(2.996, 2), 3.0);
    EXPECT_DOUBLE_EQ(TCzytanaLiczba::Zaokraglij(9.995, 2), 10.0);
    EXPECT_DOUBLE_EQ(TCzytanaLiczba::Zaokraglij(-1.005, 2), -1.01);
    EXPECT_DOUBLE_EQ(TCzytanaLiczba::Zaokraglij(123.456, 1), 123.5);
    EXPECT_DOUBLE_EQ(TCzytanaLiczba::Zaokraglij(1.2, 2), 1.2);
    // 1e20 is beyond a 64-bit integer, so scaling through one would overflow.
    EXPECT_DOUBLE_EQ(TCzytanaLiczba::Zaokraglij(1e20, 2), 1e20);
    EXPECT_EQ(ZaokraglijDo(2.5, 0), 3);
    // Here a half goes up even below zero, unlike the -3 above.
    EXPECT_EQ(ZaokraglijDo(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(ZaokraglijDo(1.25, 1), 1.3);
    EXPECT_EQ(CzescCalkowita(2.9), 2);
    EXPECT_EQ(CzescCalkowita(-2.9), -2);
    // Values outside the 32-bit range stop at its limit and NaN gives 0; a plain cast of either is
    // undefined in C++.
    EXPECT_EQ(CzescCalkowita(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(CzescCalkowita(std::nan("")), 0);
}

TEST(PisanaLiczba, IntegerTexts) {
    struct Przypadek { int32_t v; const char* tekst; };
    // The smallest value is the edge case: its magnitude, 2147483648, does not fit in a signed
    // 32-bit integer, so the sign cannot just be dropped by negating it.
    for (const Przypadek& p : {Przypadek{0, ""}, {7, "7"}, {999, "999"}, {1000, "1 000"}, {1234, "1 234"},
                               {1234567, "1 234 567"}, {-1234, "-1 234"},
                               {std::numeric_limits<int32_t>::min(), "-2 147 483 648"}})
        EXPECT_EQ(TPisanaLiczba(p.v).Tekst(), p.tekst) << p.v;
}

TEST(PisanaLiczba, RealTexts) {
    struct Przypadek { double v; const char* tekst; };
    // Emptiness is decided after rounding: 0.004 becomes 0.00 and gives no text, while 0.005
    // becomes 0,01. NaN and infinity give no text either.
    for (const Przypadek& p : {Przypadek{0.5, "0,50"}, {12, "12,00"}, {1234.5, "1 234,50"},
                               {1234567.891, "1 234 567,89"}, {0.004, ""}, {0, ""}, {0.005, "0,01"},
                               {2.996, "3,00"}, {3000000000.0, "3 000 000 000,00"},
                               {1e15, "1 000 000 000 000 000,00"},
                               {std::numeric_limits<double>::quiet_NaN(), ""},
                               {std::numeric_limits<double>::infinity(), ""}})
        EXPECT_EQ(TPisanaLiczba(p.v).TekstRzeczywisty(2), p.tekst) << p.v;
    EXPECT_EQ(TPisanaLiczba(7).TekstRzeczywisty(2), "");  // built from an integer: the real value is 0
}

}  // namespace
