// What a librarian waits for on a library at the limits: sorting, filtering,
// rebuilding the loan mirrors, filling a dictionary, the statistics of a
// summary and the data check.
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "cp1250.h"
#include "days.h"
#include "filtr.h"
#include "generator.h"
#include "kolumny.h"
#include "kontrola.h"
#include "sortowanie.h"
#include "statystyka.h"

namespace {

// Built on the first call and kept until the process ends, so every benchmark here works on the
// same records and a change made by one is seen by those that run after it.
TGenerowanaBiblioteka& Biblioteka() {
    static TGenerowanaBiblioteka b;
    return b;
}

// Row numbers in natural order: n = 4 gives 0, 1, 2, 3.
std::vector<int> Wszystkie(size_t n) {
    std::vector<int> w(n);
    std::iota(w.begin(), w.end(), 0);
    return w;
}

// The list and the column reach SortujWiersze through the shared Ogolne fields, not as arguments,
// so they must be set before the loop.
void Sortuj(benchmark::State& state, int rodzaj, int kolumna) {
    Biblioteka();
    const size_t ile = rodzaj == LISTA_CZYTELNICY ? Czytelnicy->size() : Ksiazki->size();
    Ogolne->RodzajListy = rodzaj;
    Ogolne->KolumnaSortowania = kolumna;
    Ogolne->Malejaco = false;
    for (auto _ : state) {
        // A fresh unsorted vector for each pass; sorting the same one again would time input
        // already in order. Filling it counts in the measured time.
        std::vector<int> w = Wszystkie(ile);
        SortujWiersze(w);
        benchmark::DoNotOptimize(w.data());
    }
}

void BM_SortujKsiazkiPoTytule(benchmark::State& s) { Sortuj(s, LISTA_KSIAZKI, KK_TYTUL); }
void BM_SortujKsiazkiPoKluczach(benchmark::State& s) { Sortuj(s, LISTA_KSIAZKI, KK_KLUCZE); }
void BM_SortujCzytelnikowPoZaleglosciach(benchmark::State& s) { Sortuj(s, LISTA_CZYTELNICY, KC_IL_ZALEGLOSCI); }

// Three column filters with compound queries, as the holdings list applies them.
void BM_FiltrujKsiazki(benchmark::State& state) {
    Biblioteka();
    // The holdings keep their text in CP1250, where "ł" is one byte instead of the two of UTF-8,
    // so the queries are converted first. The parsers are made once, outside the timed loop.
    const TFiltrParser tytul(plat::Utf8DoCp1250("ka lub ro"));
    const TFiltrParser autor(plat::Utf8DoCp1250("wie i ła"));
    const TFiltrParser rodzaj(plat::Utf8DoCp1250("Ka lub Mi lub Ba"));
    for (auto _ : state) {
        size_t zostalo = 0;
        for (const TKsiazka& k : *Ksiazki) {
            // The conditions are joined by "and": a holding that fails on the title skips the
            // author and kind lookups, so the cost depends on this order.
            if (!PasujeDoZapytania(k.tyt, tytul, SzukajGdziekolwiek)) continue;
            if (!PasujeDoZapytania(Autorzy->TekstLubPytajnik(k.aut), autor, SzukajGdziekolwiek)) continue;
            if (!PasujeDoZapytania(OpisListy(*Rodzaje, k.rodz), rodzaj, SzukajOdPoczatku)) continue;
            ++zostalo;
        }
        benchmark::DoNotOptimize(zostalo);
    }
}

void BM_OdbudujWszystkieLustra(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) Ksiazki->OdbudujWszystkieWypozyczenia();
}

void BM_Import31999Hasel(benchmark::State& state) {
    Biblioteka();
    std::vector<std::string> teksty;
    for (size_t i = 0; i < 31999; ++i) teksty.push_back("Hasło nr " + std::to_string(i));
    for (auto _ : state) {
        // An empty dictionary for each pass, so that each of the 31999 distinct texts is added
        // rather than found.
        TStrItemy s;
        for (const std::string& t : teksty) s.ZnajdzLubDodaj(t);
        benchmark::DoNotOptimize(s.size());
    }
}

// The summary of publishers: counts, prices and values over all holdings.
void BM_StatystykaWydawnictw(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) LiczStatystyke(LISTA_ZEST_WYDAWNICTWA, 0, 0);
}

// The summary of branches: loans of the last year of every reader.
void BM_StatystykaPlacowek(benchmark::State& state) {
    Biblioteka();
    const double dzis = plat::Dzisiaj();
    for (auto _ : state) LiczStatystyke(LISTA_ZEST_PLACOWKI, dzis - 365, dzis);
}

// Every mirror scrambled: entries with a date one day off, entries missing,
// entries out of order.
void PomieszajLustra(std::mt19937& los) {
    for (TKsiazka& k : *Ksiazki) {
        TLustro& l = k.wypozyczenia;
        // Of 20 draws one shifts a date, one erases, two swap and sixteen leave the entry alone.
        for (size_t i = 0; i < l.size(); ++i) switch (los() % 20) {
                case 0: l[i].data_wypozyczenia += 1; break;
                // The next entry slides into place i and ++i then steps over it: erasing A from A,
                // B, C leaves B untouched and goes on with C. The size is read again at each step,
                // so the bound stays right.
                case 1: l.erase(l.begin() + static_cast<std::ptrdiff_t>(i)); break;
                case 2:
                // The modulo cannot be by zero, because i < l.size() holds here; an entry may be
                // swapped with itself.
                case 3: std::swap(l[i], l[los() % l.size()]); break;
                default: break;
            }
    }
}

void BM_KontrolaDanych(benchmark::State& state) {
    Biblioteka();
    // The fixed seed repeats the same damage sequence in each run, while successive passes draw on
    // from it.
    std::mt19937 los(11);
    for (auto _ : state) {
        // Scrambling happens with the clock stopped, so only the check is timed.
        state.PauseTiming();
        PomieszajLustra(los);
        state.ResumeTiming();
        benchmark::DoNotOptimize(KontrolaDanych());
    }
    Ogolne->Zmieniony = false;
}

BENCHMARK(BM_SortujKsiazkiPoTytule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujKsiazkiPoKluczach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujCzytelnikowPoZaleglosciach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiltrujKsiazki)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdbudujWszystkieLustra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import31999Hasel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatystykaWydawnictw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatystykaPlacowek)->Unit(benchmark::kMillisecond);
// Registered last because benchmarks run by default in registration order, and this one alters the
// loan mirrors that the others share.
BENCHMARK(BM_KontrolaDanych)->Unit(benchmark::kMillisecond);

}  // namespace
