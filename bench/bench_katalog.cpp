// The catalogue viewer at the limits: reading a catalogue of 50000 holdings
// and 50000 readers with 1000000 loans and opening the book list (goal:
// under 150 ms), and one keystroke more in a filter of the book list, applied
// (goal: under 100 ms).
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "fkatksiazka.h"
#include "fkatmain.h"
#include "generator.h"
#include "katlosa.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "qt_main.h"

namespace {

// The viewer's windows over a generated catalogue in a folder of its own.
class TPrzegladarka {
public:
    TPrzegladarka() {
        char wzor[] = "/tmp/velmora-bench-kat-XXXXXX";
        folder_ = std::string(::mkdtemp(wzor)) + "/";
        {
            TGenerowanaBiblioteka biblioteka;
            ZapiszPlikDanych(folder_ + "katalog.kat", true);
        }
        UtworzOknaKatalogu();
        Ogolne->Parametry.FolderProgramu = folder_;
    }
    ~TPrzegladarka() {
        UsunOknaKatalogu();
        std::system(("rm -rf " + folder_).c_str());
    }

private:
    std::string folder_;
};

// Made by the first benchmark that needs it, and destroyed while the
// application object still stands.
TPrzegladarka& Przegladarka() {
    static std::unique_ptr<TPrzegladarka> p;
    if (!p) {
        p = std::make_unique<TPrzegladarka>();
        PrzedKoncemAplikacji([] { p.reset(); });
    }
    return *p;
}

void BM_OdczytKataloguIOtwarcieListy(benchmark::State& state) {
    Przegladarka();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fkatlosa->WczytajKatalog());
        ffkatksiazka->Pokaz();
    }
    state.counters["rows"] = ffkatksiazka->IleWierszy();
}
BENCHMARK(BM_OdczytKataloguIOtwarcieListy)->Unit(benchmark::kMillisecond);

// A reader types a letter more into the author filter and applies it.
void BM_ZnakWFiltrzeAutora(benchmark::State& state) {
    Przegladarka();
    fkatlosa->WczytajKatalog();
    ffkatksiazka->Pokaz();
    int autor = 0;
    while (Opcje->Kolumna(TAB_KATALOG_KSIAZKI, autor) != KK_AUTOR) ++autor;
    bool dluzszy = false;
    for (auto _ : state) {
        ffkatksiazka->Filtry[static_cast<size_t>(autor)] = dluzszy ? "Ka" : "K";
        dluzszy = !dluzszy;
        ffkatksiazka->Odswiez(TOdswiez::Wszystko);
    }
    state.counters["rows"] = ffkatksiazka->IleWierszy();
}
BENCHMARK(BM_ZnakWFiltrzeAutora)->Unit(benchmark::kMillisecond);

}  // namespace
