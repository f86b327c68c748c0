/*
 * Turns library data into chart bars and labels, and chart coordinates into pixels, without
 * drawing anything. DaneWykresu builds one chart per call: Wykres sets up the title and one zeroed
 * bar per label, then a loop over the shared reader or book list adds 1 to the bar each item falls
 * in. The chart of the classes instead takes its bars from a dictionary whose statistic is
 * computed first. The remaining functions work only on their arguments.
 */
#include "fvrelhist_dane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cp1250.h"
#include "czytelnicy.h"
#include "fvrelraport_dane.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "slowniki.h"
#include "statystyka.h"

namespace {

int Obetnij(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// At most this many lines on one side of a grid's origin.
constexpr int kNajwiecejLinii = 100000;

std::vector<std::string> Etykiety(std::initializer_list<const char*> teksty) {
    std::vector<std::string> e;
    for (const char* t : teksty) e.push_back(plat::Utf8DoCp1250(t));
    return e;
}

// The bar of a value: the first bound it does not exceed, else the last bar.
size_t Przedzial(double v, std::initializer_list<double> granice) {
    // The bounds must ascend and belong to the bar below them: with {2, 5, 10}, 5 gives 1 and 5.01
    // gives 2. The result can equal the number of bounds, so a chart needs one label more than
    // bounds. NaN fails each comparison and lands in the last bar.
    size_t i = 0;
    for (double g : granice) {
        if (v <= g) return i;
        ++i;
    }
    return i;
}

TDaneWykresu Wykres(const char* tytul, std::vector<std::string> etykiety) {
    TDaneWykresu d;
    d.tytul = plat::Utf8DoCp1250(tytul);
    // Must come before the move below, which takes the labels out of etykiety and with them the
    // count of bars.
    d.wartosci.assign(etykiety.size(), 0);
    d.etykiety = std::move(etykiety);
    return d;
}

}  // namespace

TSkala::TSkala(int lewy, int gorny, int szerokosc, int wysokosc, double srodekX, double srodekY,
               double szerokoscSwiata, double wysokoscSwiata) {
    skalaX = szerokosc / szerokoscSwiata;
    przesuniecieX = lewy - (srodekX - szerokoscSwiata / 2) * skalaX;
    // Negative because pixel rows grow downwards while world values grow upwards. With gorny 0,
    // wysokosc 100, srodekY 5 and wysokoscSwiata 10, skalaY is -10 and przesuniecieY 100, so Y(10)
    // is 0 and Y(0) is 100.
    skalaY = -wysokosc / wysokoscSwiata;
    przesuniecieY = gorny - (srodekY + wysokoscSwiata / 2) * skalaY;
}

int TSkala::X(double x) const { return Obetnij(skalaX * x + przesuniecieX); }

int TSkala::Y(double y) const { return Obetnij(skalaY * y + przesuniecieY); }

std::vector<double> PozycjeLinii(double p0, double od, double do_, double krok) {
    std::vector<double> p;
    // Written as !(krok > 0) so that a NaN step is refused too.
    if (!(krok > 0) || !std::isfinite(krok) || !std::isfinite(p0)) return p;
    for (int k = 0; k < kNajwiecejLinii; ++k) {
        // Each line is computed from p0, not from the line before, so rounding errors do not add
        // up along the axis.
        const double v = p0 - k * krok;
        if (!(v >= od) || (k > 0 && v == p.back())) break;
        p.push_back(v);
    }
    // Marks where the upward lines begin, so that the second p0 is not mistaken for a step that
    // failed to move. For p0 0, range -2 to 2 and krok 1 the result is 0, -1, -2, 0, 1, 2.
    const size_t dolne = p.size();
    for (int k = 0; k < kNajwiecejLinii; ++k) {
        const double v = p0 + k * krok;
        if (!(v <= do_) || (p.size() > dolne && v == p.back())) break;
        p.push_back(v);
    }
    return p;
}

void ZakresWartosci(const std::vector<double>& wartosci, double& min, double& max) {
    // An empty list counts as a single 0 and so ends as the range 0 to 1.
    min = max = wartosci.empty() ? 0 : wartosci.front();
    for (double v : wartosci) {
        if (v < min) min = v;
        if (v > max) max = v;
    }
    if (min == max) max = min + 1;
}

bool WykresRysowalny(int slupkow, int etykiet, int podzialek) {
    return etykiet >= 1 && podzialek >= 1 && etykiet <= slupkow;
}

std::string TekstWartosci(double v) { return TekstLiczby(v); }

std::string TekstSchowkaWykresu(const std::string& podpis, const std::vector<std::string>& etykiety,
                                const std::vector<double>& wartosci) {
    std::string t = podpis + "\t\r";
    // Lists of unequal length are cut to the shorter one, so neither is read past its end.
    const size_t n = std::min(etykiety.size(), wartosci.size());
    for (size_t i = 0; i < n; ++i) t += etykiety[i] + '\t' + TekstWartosci(wartosci[i]) + "\t\r";
    return t;
}

TDaneWykresu DaneWykresu(int n, double dzis) {
    dzis = std::floor(dzis);
    switch (n) {
        case 1: {
            TDaneWykresu d = Wykres("Czytelnictwo w oddziałach", {});
            const TStrItemy* s = Slownik(SlOddzialy);
            if (!s) return d;
            LiczStatystyke(LISTA_ZEST_ODDZIALY, 0, 0);
            for (size_t i = 0; i < s->size(); ++i) {
                d.etykiety.push_back((*s)[i].Tekst);
                d.wartosci.push_back(s->SumaCen(i));
            }
            return d;
        }
        case 2: {
            // Counts 0 to 9 are their own bar index; larger ones are held to 10, so 14 loans fall
            // in "10+".
            TDaneWykresu d =
                Wykres("Aktywność czytelników", Etykiety({"żadna", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10+"}));
            if (Czytelnicy)
                for (const TCzytelnik& c : *Czytelnicy)
                    d.wartosci[std::min<size_t>(static_cast<size_t>(c.LiczbaWypozyczen(0, 0)), 10)] += 1;
            return d;
        }
        case 3: {
            TDaneWykresu d =
                Wykres("Liczba wypożyczeń książek", Etykiety({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10+"}));
            if (Ksiazki)
                for (const TKsiazka& k : *Ksiazki) d.wartosci[std::min<size_t>(k.wypozyczenia.size(), 10)] += 1;
            return d;
        }
        case 4: {
            TDaneWykresu d = Wykres("Struktura przetrzymywania książek",
                                    Etykiety({"tydzień", "2 tygodnie", "3 tygodnie", "4 i więcej"}));
            if (Czytelnicy)
                for (const TCzytelnik& c : *Czytelnicy)
                    for (const TWypCzy& l : c.wypozyczenia) {
                        // Only returned loans count; the others add 0 to a
                        // bar, which spares a mispredicted branch on every loan.
                        const double wyp = l.data_wypozyczenia, zwr = l.data_zwrotu;
                        // Whole days give whole weeks, the rest dropped: 10 days are 1 week and go
                        // to the first bar, 14 days to the second, 28 to the last.
                        const double tygodnie = std::trunc((std::floor(zwr) - std::floor(wyp)) / 7);
                        // Przedzial(tygodnie, {1, 2, 3}) without its branches.
                        const size_t i = std::isnan(tygodnie) ? 3 : (tygodnie > 1) + (tygodnie > 2) + (tygodnie > 3);
                        // Compares the full values, not the floored days, so a return later on the
                        // same day still counts, in the first bar.
                        d.wartosci[i] += zwr > wyp ? 1 : 0;
                    }
            return d;
        }
        case 5: {
            TDaneWykresu d = Wykres("Wiek książek", Etykiety({"Rok", "2 lata", "3 lata", "4 lata", "5 lat", "10 lat",
                                                             "15 lat", "20 lat", "Starsze"}));
            if (Ksiazki)
                for (const TKsiazka& k : *Ksiazki) {
                    // Leaves out books without a positive entry date, and those entered today or
                    // later.
                    if (!(k.data_wpis > 0) || !(std::floor(k.data_wpis) < dzis)) continue;
                    // A year is 365 days and a begun year is dropped: 2000 days give 5 and the bar
                    // "5 lat", 2200 days give 6 and "10 lat".
                    const double lata = std::trunc((dzis - std::floor(k.data_wpis)) / 365);
                    d.wartosci[Przedzial(lata, {1, 2, 3, 4, 5, 10, 15, 20})] += 1;
                }
            return d;
        }
        case 6: {
            TDaneWykresu d = Wykres("Wartość książek", Etykiety({"2 zł", "5 zł", "10 zł", "20 zł", "50 zł", "100 zł",
                                                                "200 zł", "Pozostałe"}));
            if (Ksiazki)
                for (const TKsiazka& k : *Ksiazki) d.wartosci[Przedzial(k.wart, {2, 5, 10, 20, 50, 100, 200})] += 1;
            return d;
        }
        default: return TDaneWykresu{};
    }
}
