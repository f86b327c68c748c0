// The dictionary windows at the limits (50000 holdings, dictionaries of
// 31999 entries), each goal under 100 ms: opening the editor on the authors
// with their use counts, deleting an entry with the renumbering of every
// holding, and one keystroke more in the picker's typed line, applied to
// its list of entries not chosen.
#include <string>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "fvrelfiltr.h"
#include "fvrelstringedit.h"
#include "generator.h"
#include "statystyka.h"
#include "usuwanie_wpisu.h"
#include "wybor_slownika.h"

namespace {

TGenerowanaBiblioteka& Biblioteka() {
    static TGenerowanaBiblioteka b;
    return b;
}

// What Edytuj does before the window shows: the use counts, the rows
// rebuilt, sorted by text and the grid resized.
void BM_OtwarcieEdytoraAutorow(benchmark::State& state) {
    Biblioteka();
    Tffvrelfiltr filtr;
    Tffvrelstringedit edytor;
    ffvrelfiltr = &filtr;  // as the owner of the program's windows sets them
    ffvrelstringedit = &edytor;
    edytor.IdSlownika = edytor.RodzajListy = SlAutorzy;
    edytor.Slownik = Autorzy;
    for (auto _ : state) {
        LiczStatystyke(SlAutorzy, 0, 0);
        edytor.Odswiez(TOdswiez::Wszystko);
    }
    state.counters["rows"] = edytor.IleWierszy();
}
BENCHMARK(BM_OtwarcieEdytoraAutorow)->Unit(benchmark::kMillisecond);

// Deleting the first author renumbers the author of all 50000 holdings; the
// entry is put back (at the end) outside the measured time.
void BM_UsuniecieWpisuZPrzenumerowaniem(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) {
        benchmark::DoNotOptimize(UsunWpisSlownika(SlAutorzy, 0));
        state.PauseTiming();
        Autorzy->Dopisz("nowy " + std::to_string(Autorzy->size()), kKolorWpisu);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UsuniecieWpisuZPrzenumerowaniem)->Unit(benchmark::kMillisecond);

// The typed line grows by one character and shrinks again; the order of the
// entries is built once when the picker opens.
void BM_ZnakWPoluWyboru(benchmark::State& state) {
    Biblioteka();
    TWyborSlownika wybor;
    TWektor<unsigned short> wybrane;
    for (unsigned short e : {1, 2, 3}) wybrane.Dodaj(e);
    wybor.Zacznij(Klucze, wybrane, true);
    wybor.Odswiez("");
    bool dluzszy = false;
    for (auto _ : state) {
        wybor.Odswiez(dluzszy ? "Ka" : "K");
        dluzszy = !dluzszy;
    }
    state.counters["rows"] = static_cast<double>(wybor.Niewybrane().size());
}
BENCHMARK(BM_ZnakWPoluWyboru)->Unit(benchmark::kMillisecond);

// Opening the picker: the order of all entries by text, then the lists.
void BM_OtwarcieWyboru(benchmark::State& state) {
    Biblioteka();
    TWyborSlownika wybor;
    for (auto _ : state) {
        wybor.Zacznij(Klucze, {}, true);
        wybor.Odswiez("");
    }
}
BENCHMARK(BM_OtwarcieWyboru)->Unit(benchmark::kMillisecond);

}  // namespace
