// The options dialog with all its column rows (224 position edits with
// their colour squares on eleven pages):
// - building it, as the program does once at start;
// - opening it: every control filled from the options, shown and painted,
//   then closed (goal: under 100 ms).
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "dane.h"
#include "fvrelopcje.h"
#include "zakladki.h"

namespace {

struct TDane {
    TDane() { UtworzDane(false); }
    ~TDane() { UsunDane(); }
};

void BM_BudowaOpcji(benchmark::State& state) {
    TDane dane;
    for (auto _ : state) {
        Tffvrelopcje okno;
        benchmark::DoNotOptimize(okno.Strony[0].pozycje.data());
    }
}
BENCHMARK(BM_BudowaOpcji)->Unit(benchmark::kMillisecond);

void BM_OtwarcieOpcji(benchmark::State& state) {
    TDane dane;
    Tffvrelopcje okno;
    int wiersze = 0;
    for (const auto& s : okno.Strony) wiersze += static_cast<int>(s.pozycje.size());
    // The page with the most rows ("Karta czytelnika") is the one shown.
    okno.PageControl1->setCurrentIndex(6);
    for (auto _ : state) {
        QTimer::singleShot(0, &okno, [&okno] {
            okno.repaint();
            okno.Button2->click();
        });
        benchmark::DoNotOptimize(okno.Wykonaj());
    }
    state.counters["wiersze"] = wiersze;
}
BENCHMARK(BM_OtwarcieOpcji)->Unit(benchmark::kMillisecond);

}  // namespace
