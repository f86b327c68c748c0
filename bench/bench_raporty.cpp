// What the librarian waits for in the summaries, the class statistics, the
// reports and the charts on a library at the limits: each summary with its
// rows, totals and clipboard text, the statistics of one class, each report,
// each chart's data, and one repaint of a chart.
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "days.h"
#include "fvrelczytwoddziale_dane.h"
#include "fvrelhist.h"
#include "fvrelhist_dane.h"
#include "fvrelraport_dane.h"
#include "fvrelzestawienie_dane.h"
#include "generator.h"

namespace {

TGenerowanaBiblioteka& Biblioteka() {
    static TGenerowanaBiblioteka b;
    return b;
}

// A summary as its window computes it at an opening: statistics, rows
// sorted by the entry text, totals and the clipboard text.
void BM_Zestawienie(benchmark::State& state) {
    Biblioteka();
    const int rodzaj = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TZestawienie z;
        z.Ustaw(rodzaj, false);
        z.Licz(0, 0);
        const std::vector<int32_t> w = z.Wiersze(0, false);
        z.Sumuj(w);
        benchmark::DoNotOptimize(z.TekstSchowka(z.Tytul(), w));
    }
}

void BM_CzytelnictwoWOddziale(benchmark::State& state) {
    Biblioteka();
    const double dzis = plat::Dzisiaj();
    for (auto _ : state) benchmark::DoNotOptimize(CzytelnictwoOddzialu(0, dzis - 3650, dzis));
}

void BM_RaportInwentarza(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) benchmark::DoNotOptimize(ObliczInwentarz());
}

void BM_RaportWsteczny(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) benchmark::DoNotOptimize(ObliczWsteczny(plat::Dzisiaj() - 365));
}

void BM_RaportOgolny(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) benchmark::DoNotOptimize(ObliczOgolny(2025));
}

void BM_RaportRuchu(benchmark::State& state) {
    Biblioteka();
    const double dzis = plat::Dzisiaj();
    for (auto _ : state) benchmark::DoNotOptimize(ObliczRuch(dzis - 365, dzis));
}

void BM_DaneWykresu(benchmark::State& state) {
    Biblioteka();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(DaneWykresu(n, plat::Dzisiaj()));
}

// One repaint of a chart in a window of a common size: the classes chart
// (one bar per class of a full dictionary) and the readers' activity. The
// window has painted the chart once already, as it does when it shows.
void BM_OdrysowanieWykresu(benchmark::State& state) {
    Biblioteka();
    Tffvrelhist okno;
    const TDaneWykresu d = DaneWykresu(static_cast<int>(state.range(0)), plat::Dzisiaj());
    // The window is modal; the data go in as Pokaz stores them, without the loop.
    okno.UstawDane(d);
    QImage obraz(800, 500, QImage::Format_RGB32);
    {
        // The first paint, when the window shows, lays the labels out.
        QPainter p(&obraz);
        okno.Rysuj(p, obraz.width(), obraz.height());
    }
    for (auto _ : state) {
        obraz.fill(Qt::lightGray);
        QPainter p(&obraz);
        okno.Rysuj(p, obraz.width(), obraz.height());
    }
}

// The first paint after the window takes a chart's data: the labels are
// laid out for the font, then drawn.
void BM_PierwszeOdrysowanieWykresu(benchmark::State& state) {
    Biblioteka();
    Tffvrelhist okno;
    const TDaneWykresu d = DaneWykresu(static_cast<int>(state.range(0)), plat::Dzisiaj());
    QImage obraz(800, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        okno.UstawDane(d);
        obraz.fill(Qt::lightGray);
        QPainter p(&obraz);
        okno.Rysuj(p, obraz.width(), obraz.height());
    }
}

}  // namespace

BENCHMARK(BM_Zestawienie)->DenseRange(19, 26)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CzytelnictwoWOddziale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaportInwentarza)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaportWsteczny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaportOgolny)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaportRuchu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DaneWykresu)->DenseRange(1, kLiczbaWykresow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdrysowanieWykresu)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PierwszeOdrysowanieWykresu)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
