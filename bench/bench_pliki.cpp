// Loading and saving a library at the limits.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "files.h"
#include "generator.h"
#include "plik_danych.h"

namespace {

TGenerowanaBiblioteka& Biblioteka() {
    static TGenerowanaBiblioteka b;
    return b;
}

std::string Folder() {
    static std::string f = [] {
        char wzor[] = "/tmp/velmora-bench-XXXXXX";
        return std::string(::mkdtemp(wzor)) + "/";
    }();
    return f;
}

void BM_ZapiszDoPamieci(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) benchmark::DoNotOptimize(ZapiszDane(false).size());
}

void BM_Odczyt(benchmark::State& state) {
    Biblioteka();
    const std::string plik = Folder() + "dane.skv";
    ZapiszPlikDanych(plik, false);
    for (auto _ : state) benchmark::DoNotOptimize(WczytajPlikDanych(plik));
}

void BM_Zapis(benchmark::State& state) {
    Biblioteka();
    const std::string plik = Folder() + "dane.skv";
    for (auto _ : state) benchmark::DoNotOptimize(ZapiszPlikDanych(plik, false));
}

void BM_ZapisKatalogu(benchmark::State& state) {
    Biblioteka();
    const std::string plik = Folder() + kPlikKatalogu;
    for (auto _ : state) benchmark::DoNotOptimize(ZapiszPlikDanych(plik, true));
}

// A save followed by the silent copy, which writes the whole file once more.
void BM_ZapisZKopia(benchmark::State& state) {
    Biblioteka();
    const std::string plik = Folder() + "dane.skv", kopia = Folder() + "ma0.skv";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZapiszPlikDanych(plik, false));
        benchmark::DoNotOptimize(ZapiszPlikDanych(kopia, false, 0600));
    }
}

BENCHMARK(BM_ZapiszDoPamieci)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Odczyt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zapis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisKatalogu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisZKopia)->Unit(benchmark::kMillisecond);

}  // namespace
