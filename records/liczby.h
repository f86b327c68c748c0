// Numbers typed or pasted by the user, and numbers printed in lists,
// reports and prints: blanks between thousands, a comma before decimals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// floor(x * 10^N + 0.5) / 10^N: halves go towards plus infinity.
double ZaokraglijDo(double x, int n);
// The integer part of x, truncated towards zero (saturated to the 32-bit
// range; 0 for a value that is not a number).
int32_t CzescCalkowita(double x);

class TCzytanaLiczba {
public:
    // At most 99 characters are kept; the rest of a longer text is cut off.
    static constexpr size_t kMaksDlugosc = 99;

    explicit TCzytanaLiczba(std::string_view tekst);

    // Keeps digits, one leading "-" and every "," or "." (as "."), packed to
    // the front; every other character is dropped.
    static void Oczysc(std::string& tekst);
    // The cleaned text as a decimal number (its longest valid prefix; no
    // digits read 0), clamped to [min, max], else rounded to n decimals.
    double Wartosc(double min, double max, int n);
    // x rounded to n decimals, halves away from zero. The rounding is done on
    // the shortest decimal text of x, so 0.125 gives 0.13 and 1.005 gives 1.01.
    static double Zaokraglij(double x, int n);

    const std::string& Tekst() const { return tekst_; }
    double wartosc = 0;

private:
    std::string tekst_;
};

class TPisanaLiczba {
public:
    explicit TPisanaLiczba(int32_t v) : calkowita_(v) {}
    explicit TPisanaLiczba(double v) : rzeczywista_(v) {}

    // 0 gives the empty text; else the digits with a blank before every
    // third digit from the right: 1234567 gives "1 234 567".
    std::string Tekst() const;
    // The real value with n decimals and a decimal comma: 1234.5 gives
    // "1 234,50" for n = 2. A value that rounds to 0, or is not finite,
    // gives the empty text.
    std::string TekstRzeczywisty(int n) const;

private:
    int32_t calkowita_ = 0;
    double rzeczywista_ = 0;
};
