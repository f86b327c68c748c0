#include "miniedi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "cp1250.h"
#include "days.h"
#include "liczby.h"

TMiniEdi* MiniEdi = nullptr;

namespace {

constexpr TKodKlawisza kBackspace = 8;
constexpr TKodKlawisza kEnter = 13;
// The number typed into a cell never grows past 10 characters (and a point).
constexpr int kMaksCyfr = 10;

// The byte of code page 1250 that a key types.
char BajtKlawisza(TKodKlawisza key) {
    return key < 256 ? static_cast<char>(key) : plat::BajtCp1250(key);
}

// The text a cell's number starts from when typing begins: empty for 0,
// else the value in fixed notation at the cell's decimals without trailing
// zeros, so that typed digits extend what the cell shows ("12", "3.5"; never
// an exponent).
std::string TekstPoczatkowy(double value, int decimals) {
    if (value == 0 || !std::isfinite(value)) return std::string();
    char bufor[400];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, value, std::chars_format::fixed, decimals);
    if (wynik.ec != std::errc()) return std::string();
    std::string t(bufor, wynik.ptr);
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

}  // namespace

TMiniEdi::TMiniEdi() : sluchacz_(SluchajZmianRekordow([this](const TZmianaRekordow&) { Zapomnij(); })) {}

TMiniEdi::~TMiniEdi() { PrzestanSluchacZmianRekordow(sluchacz_); }

bool TMiniEdi::Tekst(std::string& txt, TKodKlawisza& key, int max, bool multiline) {
    const size_t len = txt.size();
    const size_t maks = max > 0 ? static_cast<size_t>(max) : 0;
    if (key == kBackspace) {
        if (len == 0) return false;
        txt.pop_back();
    } else if (key == '~') {
        // "~" clears; on an empty text there is nothing to clear, and it is
        // not typed as a character either.
        if (len == 0) return false;
        txt.clear();
    } else if (key == kEnter && multiline) {
        if (len + 1 >= maks) return false;
        txt += "\r\n";
    } else if (key >= 32) {
        if (len >= maks) return false;
        txt += BajtKlawisza(key);
    } else {
        return false;
    }
    key = 0;
    return true;
}

bool TMiniEdi::Liczba(double& value, TKodKlawisza& key, int mouse, double step, double min, double max,
                      int decimals, const void* grid, int column, int record) {
    decimals = std::clamp(decimals, 0, 15);
    if (decimals == 0) step = std::trunc(step);
    TKodKlawisza k = key;
    if (mouse == 1) k = '+';
    else if (mouse == 2) k = '-';

    double x = 0;
    std::string kopia;
    bool cyfry = false;
    if (k == '+' || k == '-' || k == '~') {
        x = k == '+' ? value + step : k == '-' ? value - step : 0;
        kolumna_ = -1;
    } else {
        bool kropka = false;
        if (k == '.' || k == ',') {
            if (decimals == 0) return false;
            kropka = true;
        } else if ((k < '0' || k > '9') && k != kBackspace) {
            return false;
        }
        if (grid != siatka_ || column != kolumna_ || record != rekord_ || value != wartosc_) {
            std::string start = TekstPoczatkowy(value, decimals);
            // A value too long for the number buffer cannot be typed into.
            if (start.size() > TCzytanaLiczba::kMaksDlugosc) return false;
            siatka_ = grid;
            kolumna_ = column;
            rekord_ = record;
            wartosc_ = value;
            bufor_ = std::move(start);
        }
        kopia = bufor_;
        TKodKlawisza naKopii = k;
        Tekst(kopia, naKopii, kMaksCyfr, false);
        TCzytanaLiczba::Oczysc(kopia);
        // Read without bounds: the range is checked on the typed number itself.
        constexpr double kNieskonczonosc = std::numeric_limits<double>::infinity();
        x = TCzytanaLiczba(kopia).Wartosc(-kNieskonczonosc, kNieskonczonosc, 15);
        const size_t p = kopia.find('.');
        if (p != std::string::npos) kopia.resize(std::min(kopia.size(), p + 1 + static_cast<size_t>(decimals)));
        else if (kropka) kopia += '.';
        cyfry = true;
    }

    if (!(min <= x && x <= max)) return false;
    value = ZaokraglijDo(x, decimals);
    if (cyfry) {
        bufor_ = std::move(kopia);
        wartosc_ = value;
    }
    key = 0;
    return true;
}

int DniMiesiaca(int year, int month) { return plat::DniWMiesiacu(year, month); }

bool EdytujDate(double& d, TKodKlawisza& key, int& button, int part) {
    TKodKlawisza k = key;
    int b = button;
    // A left click on an empty date sets today.
    if (d == 0 && b == 1) k = 'd';
    if (k == 'd' || k == 'D') {
        d = plat::Dzisiaj();
        key = 0;
        button = 0;
        return true;
    }
    if (k == '~') {
        d = 0;
        return true;
    }
    if (k == '+') {
        b = 1;
        part = 2;
    } else if (k == '-') {
        b = 2;
        part = 2;
    }

    // An empty date splits into day 0, 1899-12-30.
    const plat::Data data = plat::DataDnia(d);
    int y = data.rok;
    int m = data.miesiac;
    int t = data.dzien;
    const int n = DniMiesiaca(y, m);
    const int krok = b == 1 ? 1 : b == 2 ? -1 : 0;
    if (part == 0) y += krok;
    else if (part == 1) m += krok;
    else if (part == 2) t += krok;

    if (t == 0) {
        --m;
        t = 31;  // the last day of that month, capped below
    } else if (t > n) {
        ++m;
        t = 1;
    }
    if (m == 0) {
        m = 12;
        --y;
    } else if (m == 13) {
        m = 1;
        ++y;
    }
    t = std::min(t, DniMiesiaca(y, m));

    // Day numbers start at 1899-12-30; a date before it is refused.
    const long long dzien = plat::DzienDaty(y, m, t);
    if (dzien < 0) return false;
    d = static_cast<double>(dzien);
    key = 0;
    button = 0;
    return true;
}
