// Internet publishing at the limits: "Utwórz pliki" with 50000 holdings (the
// four template copies and both XML documents, in each of the three
// encodings). Goal: under 1 s.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "fvrelinternet_pliki.h"
#include "generator.h"

namespace {

class TFolder {
public:
    TFolder() {
        char wzor[] = "/tmp/velmora-bench-www-XXXXXX";
        sciezka = std::string(::mkdtemp(wzor)) + "/";
    }
    ~TFolder() { std::system(("rm -rf " + sciezka).c_str()); }
    std::string sciezka;
};

void BM_UtworzPliki(benchmark::State& state) {
    TGenerowanaBiblioteka biblioteka;
    TFolder folder;
    TUstawieniaStrony ustawienia = UstawieniaZOpcji();
    ustawienia.nazwaStrony = "index.html";
    ustawienia.kodowanie = static_cast<int>(state.range(0));
    bool dobrze = true;
    for (auto _ : state) {
        std::vector<std::string> log;
        dobrze = UtworzPlikiStrony(VELMORA_SZABLONY, folder.sciezka, ustawienia, log) && dobrze;
    }
    if (!dobrze) state.SkipWithError("the files were not made");
}
BENCHMARK(BM_UtworzPliki)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
