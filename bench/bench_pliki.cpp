// Loading and saving a library at the limits.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include "files.h"
#include "generator.h"
#include "plik_danych.h"

namespace {

TGenerowanaBiblioteka& Biblioteka() {
    static TGenerowanaBiblioteka b;
    return b;
}

// The files of the run, in a folder of their own that goes with the run: a
// file at the limits is 48 MB, and every run would leave its copies behind.
class TFolderBiegu {
public:
    TFolderBiegu() {
        char wzor[] = "/tmp/velmora-bench-XXXXXX";
        if (!::mkdtemp(wzor)) throw std::runtime_error("no folder for the benchmark's files");
        sciezka = std::string(wzor) + "/";
    }
    ~TFolderBiegu() {
        std::error_code blad;
        if (!sciezka.empty()) std::filesystem::remove_all(sciezka, blad);
    }
    std::string sciezka;
};

std::string Folder() {
    static TFolderBiegu f;
    return f.sciezka;
}

// A field of /proc/self/status in bytes (VmRSS, VmHWM); 0 when unknown.
double PoleStatusu(const std::string& pole) {
    std::ifstream status("/proc/self/status");
    std::string linia;
    while (std::getline(status, linia))
        if (linia.rfind(pole + ":", 0) == 0) return std::atof(linia.c_str() + pole.size() + 1) * 1024;
    return 0;
}

// Peak memory of one more run after the timed loop: the highest resident size
// while it ran above the size before it, next to the size of the file, in
// bytes. Memory freed by the loop stays with malloc and would be reused
// unseen, so it is given back first.
class TSzczytPamieci {
public:
    TSzczytPamieci() {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
        przed_ = PoleStatusu("VmRSS");
    }
    void Zapisz(benchmark::State& state, const std::string& plik) const {
        state.counters["szczyt_pamieci"] = benchmark::Counter(PoleStatusu("VmHWM") - przed_, benchmark::Counter::kDefaults,
                                                              benchmark::Counter::OneK::kIs1024);
        std::ifstream f(plik, std::ios::binary | std::ios::ate);
        state.counters["plik"] = benchmark::Counter(static_cast<double>(f.tellg()), benchmark::Counter::kDefaults,
                                                    benchmark::Counter::OneK::kIs1024);
    }

private:
    double przed_ = 0;
};

void BM_ZapiszDoPamieci(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) benchmark::DoNotOptimize(ZapiszDane(false).size());
}

void BM_Odczyt(benchmark::State& state) {
    Biblioteka();
    const std::string plik = Folder() + "dane.skv";
    ZapiszPlikDanych(plik, false);
    for (auto _ : state) benchmark::DoNotOptimize(WczytajPlikDanych(plik));
    const TSzczytPamieci szczyt;
    benchmark::DoNotOptimize(WczytajPlikDanych(plik));
    szczyt.Zapisz(state, plik);
}

void BM_Zapis(benchmark::State& state) {
    Biblioteka();
    const std::string plik = Folder() + "dane.skv";
    for (auto _ : state) benchmark::DoNotOptimize(ZapiszPlikDanych(plik, false));
    const TSzczytPamieci szczyt;
    benchmark::DoNotOptimize(ZapiszPlikDanych(plik, false));
    szczyt.Zapisz(state, plik);
}

void BM_ZapisKatalogu(benchmark::State& state) {
    Biblioteka();
    const std::string plik = Folder() + kPlikKatalogu;
    for (auto _ : state) benchmark::DoNotOptimize(ZapiszPlikDanych(plik, true));
}

// A save followed by the silent copy, which writes the saved bytes once more,
// as the program does it: the copy is written while the save goes to the
// disk, and the space of the files they replace is given back after both.
void BM_ZapisZKopia(benchmark::State& state) {
    Biblioteka();
    const std::string plik = Folder() + "dane.skv", folderKopii = Folder() + "kopie/";
    plat::UtworzFolder(folderKopii);
    plat::PisarzBajtow bajty;
    for (auto _ : state) {
        const plat::TOdroczoneZwalnianie zwalnianie;
        plat::PlikAtomowy kopia;
        kopia.Otworz(folderKopii + "ma0.skv", 0600);
        benchmark::DoNotOptimize(ZapiszPlikDanych(plik, false, 0666, bajty, &kopia));
        benchmark::DoNotOptimize(kopia.Zatwierdz());
    }
}

BENCHMARK(BM_ZapiszDoPamieci)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Odczyt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zapis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisKatalogu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZapisZKopia)->Unit(benchmark::kMillisecond);

}  // namespace
