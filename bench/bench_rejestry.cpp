// The registers at the limits (50000 holdings, 50000 readers, 1000000 loans):
// the holdings export (goal: under 150 ms) and the readers export (goal:
// under 1 s), their CPU time counting the threads that make the rows and
// write the file (each iteration replaces the file of the one before, whose
// space is given back by a thread of its own while the next one runs), the
// inventory book opened (goal: under 100 ms), revaluation of 50000 holdings
// (goal: under 100 ms), removal of 10000 losses (goal: under 1 s) and
// step 3 of the new school year, the ended loans removed (goal: its work
// grows with the loans alone, however they are spread over the readers).
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "eksportxml.h"
#include "fvrelinwent.h"
#include "generator.h"
#include "inwentarz.h"
#include "miniedi.h"
#include "stany_okien.h"

namespace {

class TFolder {
public:
    TFolder() {
        char wzor[] = "/tmp/velmora-bench-rej-XXXXXX";
        sciezka = std::string(::mkdtemp(wzor)) + "/";
    }
    ~TFolder() { std::system(("rm -rf " + sciezka).c_str()); }
    std::string sciezka;
};

void BM_EksportKsiazek(benchmark::State& state) {
    TGenerowanaBiblioteka biblioteka;
    TFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(EksportujKsiazkiXml(folder.sciezka + kPlikKsiazekXml));
}
BENCHMARK(BM_EksportKsiazek)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void BM_EksportCzytelnikow(benchmark::State& state) {
    TGenerowanaBiblioteka biblioteka;
    TFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(EksportujCzytelnikowXml(folder.sciezka + kPlikCzytelnikowXml));
}
BENCHMARK(BM_EksportCzytelnikow)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// What opening the inventory book does before the window shows.
void BM_OtwarcieKsiegi(benchmark::State& state) {
    TGenerowanaBiblioteka biblioteka;
    Opcje->UstalKolejnoscKolumn();
    TMiniEdi miniEdi;
    MiniEdi = &miniEdi;
    {
        Tffvrelinwent okno;
        for (auto _ : state) okno.UstawTryb(TRYB_KSIEGA);
        state.counters["rows"] = okno.IleWierszy();
    }
    MiniEdi = nullptr;
}
BENCHMARK(BM_OtwarcieKsiegi)->Unit(benchmark::kMillisecond);

void BM_Przeszacowanie(benchmark::State& state) {
    TGenerowanaBiblioteka biblioteka;
    std::vector<int32_t> wszystkie(Ksiazki->size());
    std::iota(wszystkie.begin(), wszystkie.end(), 0);
    bool wGore = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Przeszacuj(wszystkie, wGore ? 10 : -10));
        wGore = !wGore;
    }
}
BENCHMARK(BM_Przeszacowanie)->Unit(benchmark::kMillisecond);

// 10000 holdings spread over the collection, with their loans.
void BM_UsuwanieUbytkow(benchmark::State& state) {
    TGenerowanaBiblioteka biblioteka;
    const TKsiazki ksiazki = *Ksiazki;
    const TCzytelnicy czytelnicy = *Czytelnicy;
    std::vector<int32_t> co5;
    for (int32_t i = 0; i < 50000 && co5.size() < 10000; i += 5) co5.push_back(i);
    for (auto _ : state) {
        state.PauseTiming();
        *Ksiazki = ksiazki;
        *Czytelnicy = czytelnicy;
        state.ResumeTiming();
        benchmark::DoNotOptimize(UsunUbytki(co5));
    }
    state.counters["left"] = static_cast<double>(Ksiazki->size());
}
BENCHMARK(BM_UsuwanieUbytkow)->Unit(benchmark::kMillisecond);

// Step 3 of the new school year: every ended loan removed (three in four of
// the generated ones) and the mirrors rebuilt. Arguments: the readers and
// the loans they share; at the limits, with half the loans, and with the
// loans of 20 readers of up to 50000 each.
void BM_UsuwanieZakonczonychWypozyczen(benchmark::State& state) {
    TRozmiarBiblioteki rozmiar;
    rozmiar.czytelnikow = static_cast<size_t>(state.range(0));
    rozmiar.wypozyczen = static_cast<size_t>(state.range(1));
    TGenerowanaBiblioteka biblioteka(rozmiar);
    const TKsiazki ksiazki = *Ksiazki;
    const TCzytelnicy czytelnicy = *Czytelnicy;
    for (auto _ : state) {
        state.PauseTiming();
        *Ksiazki = ksiazki;
        *Czytelnicy = czytelnicy;
        state.ResumeTiming();
        UsunZakonczoneWypozyczenia();
    }
    size_t zostalo = 0;
    for (const TCzytelnik& c : *Czytelnicy) zostalo += c.wypozyczenia.size();
    state.counters["left"] = static_cast<double>(zostalo);
}
BENCHMARK(BM_UsuwanieZakonczonychWypozyczen)
    ->Args({50000, 1000000})
    ->Args({50000, 500000})
    ->Args({20, 1000000})
    ->Args({20, 500000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
