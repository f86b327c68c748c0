/*
 * Converts between text and numbers: cleans, reads and rounds what the user enters, and formats
 * numbers with grouped thousands and a decimal comma. A TCzytanaLiczba cleans its text once, in
 * the constructor; Wartosc then parses it, clamps it and rounds it through Zaokraglij, which for n
 * above 0 works on decimal digits. TPisanaLiczba rounds real values with ZaokraglijDo instead, so
 * negative halves differ: -2.5 to no decimals is -3 when read and -2 when printed.
 */
#include "liczby.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Digits with a blank before every third one from the right.
std::string Pogrupuj(std::string_view cyfry) {
    std::string out;
    out.reserve(cyfry.size() + cyfry.size() / 3);
    for (size_t i = 0; i < cyfry.size(); ++i) {
        // The number of digits left decides: "1234567" gets blanks at i = 1 (6 left) and i = 4 (3
        // left). Without i > 0, "123" would start with a blank.
        if (i > 0 && (cyfry.size() - i) % 3 == 0) out += ' ';
        out += cyfry[i];
    }
    return out;
}

double Potega10(int n) { return std::pow(10.0, n); }

// Rounds a decimal text of digits, "." and digits (no sign) to n decimals,
// halves upwards, and reads it back.
double ZaokraglijTekst(std::string_view tekst, int n) {
    std::string calosc, ulamek;
    size_t kropka = tekst.find('.');
    calosc = std::string(tekst.substr(0, kropka));
    if (kropka != std::string_view::npos) ulamek = std::string(tekst.substr(kropka + 1));
    if (calosc.empty()) calosc = "0";
    // No digit lies beyond place n, so nothing needs rounding. n must not be negative, since the
    // cast would turn it into a huge count.
    if (ulamek.size() <= static_cast<size_t>(n)) {
        double v = 0;
        std::string t = calosc + "." + ulamek + "0";
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    }
    // The first dropped digit alone decides. For "99.995" and n = 2 it is '5'; cyfry "9999"
    // becomes "0000", then "10000" through the inserted '1', and the result is 100.
    const bool wGore = ulamek[static_cast<size_t>(n)] >= '5';
    std::string cyfry = calosc + ulamek.substr(0, static_cast<size_t>(n));
    if (wGore) {
        size_t i = cyfry.size();
        while (i > 0) {
            --i;
            if (cyfry[i] == '9') {
                cyfry[i] = '0';
            } else {
                ++cyfry[i];
                break;
            }
            if (i == 0) {
                cyfry.insert(cyfry.begin(), '1');
                break;
            }
        }
    }
    // Counting from the right end puts the point back correctly even when the carry has made the
    // whole part one digit longer.
    std::string t = cyfry.substr(0, cyfry.size() - static_cast<size_t>(n)) + "." +
                    cyfry.substr(cyfry.size() - static_cast<size_t>(n)) + "0";
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

}  // namespace

double ZaokraglijDo(double x, int n) {
    const double p = Potega10(n);
    return std::floor(x * p + 0.5) / p;
}

int32_t CzescCalkowita(double x) {
    // NaN fails both comparisons below, and casting it or an out-of-range value to int32_t is
    // undefined, so these tests must come before the cast.
    if (std::isnan(x)) return 0;
    const double t = std::trunc(x);
    if (t >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (t <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

// The cut comes before the cleaning, so characters that Oczysc drops still count towards the
// limit.
TCzytanaLiczba::TCzytanaLiczba(std::string_view tekst) : tekst_(tekst.substr(0, kMaksDlugosc)) {
    Oczysc(tekst_);
}

// Packs in place: k never passes the reading position, so no unread character is overwritten. A
// minus counts only before the first kept character: "x-5" becomes "-5", "5-3" becomes "53".
void TCzytanaLiczba::Oczysc(std::string& tekst) {
    size_t k = 0;
    for (char c : tekst) {
        if (c >= '0' && c <= '9') tekst[k++] = c;
        else if (c == '-' && k == 0) tekst[k++] = c;
        else if (c == ',' || c == '.') tekst[k++] = '.';
    }
    tekst.resize(k);
}

double TCzytanaLiczba::Wartosc(double min, double max, int n) {
    // The longest valid prefix: an optional minus, digits, a point, digits.
    std::string_view t = tekst_;
    size_t i = 0;
    std::string liczba;
    if (i < t.size() && t[i] == '-') {
        liczba += '-';
        ++i;
    }
    std::string calosc, ulamek;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') calosc += t[i++];
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ulamek += t[i++];
    }
    // A missing whole part becomes 0, so "-.5" reads as -0.5. A second point ends the number:
    // "1.2.3" reads as 1.2.
    liczba += calosc.empty() ? "0" : calosc;
    if (!ulamek.empty()) liczba += "." + ulamek;

    double v = 0;
    std::from_chars(liczba.data(), liczba.data() + liczba.size(), v);
    if (!std::isfinite(v)) v = 0;
    if (v < min) v = min;
    else if (v > max) v = max;
    else v = Zaokraglij(v, n);
    wartosc = v;
    return v;
}

double TCzytanaLiczba::Zaokraglij(double x, int n) {
    if (!std::isfinite(x)) return x;
    const bool ujemna = std::signbit(x);
    // Rounding the magnitude and restoring the sign at the end sends halves away from zero;
    // ZaokraglijTekst also accepts no sign.
    const double m = std::fabs(x);
    double r;
    if (n <= 0) {
        const double c = std::floor(m);
        // Rounding the fraction to ten places first lets a value a hair below a half count as one:
        // 2.49999999999 gives 3.
        const double ulamek = std::round((m - c) * 1e10) / 1e10;
        r = ulamek >= 0.5 ? c + 1 : c;
    } else {
        char bufor[400];
        auto wynik = std::to_chars(bufor, bufor + sizeof bufor, m, std::chars_format::fixed);
        if (wynik.ec != std::errc()) return x;
        r = ZaokraglijTekst(std::string_view(bufor, static_cast<size_t>(wynik.ptr - bufor)), n);
    }
    return ujemna ? -r : r;
}

std::string TPisanaLiczba::Tekst() const {
    if (calkowita_ == 0) return std::string();
    const int64_t v = calkowita_;
    // Widened to 64 bits, even -2147483648 can be negated without overflow.
    const uint64_t modul = v < 0 ? static_cast<uint64_t>(-v) : static_cast<uint64_t>(v);
    return (v < 0 ? "-" : "") + Pogrupuj(std::to_string(modul));
}

std::string TPisanaLiczba::TekstRzeczywisty(int n) const {
    if (n < 0) n = 0;
    if (!std::isfinite(rzeczywista_)) return std::string();
    const double r = ZaokraglijDo(rzeczywista_, n);
    // Scaling by 10^n can overflow a huge finite value, such as 1e308 with n = 2.
    if (!std::isfinite(r)) return std::string();
    char bufor[400];
    auto wynik = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(r), std::chars_format::fixed, n);
    if (wynik.ec != std::errc()) return std::string();
    std::string_view t(bufor, static_cast<size_t>(wynik.ptr - bufor));
    const size_t kropka = t.find('.');
    std::string_view calosc = t.substr(0, kropka);
    std::string_view ulamek = kropka == std::string_view::npos ? std::string_view() : t.substr(kropka + 1);
    // Testing the printed digits keeps "0,00" out of the lists; for n = 0 ulamek is empty and
    // counts as zero.
    if (calosc.find_first_not_of('0') == std::string_view::npos &&
        ulamek.find_first_not_of('0') == std::string_view::npos)
        return std::string();
    std::string out = r < 0 ? "-" : "";
    out += Pogrupuj(calosc);
    if (n > 0) {
        out += ',';
        out += ulamek;
    }
    return out;
}
