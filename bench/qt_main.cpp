// Entry of the benchmark programs that need Qt: one QApplication, headless
// unless a platform is asked for.
#include "qt_main.h"

#include <vector>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "kroje.h"

namespace {

std::vector<std::function<void()>>& PraceNaKoniec() {
    static std::vector<std::function<void()>> prace;
    return prace;
}

}  // namespace

void PrzedKoncemAplikacji(std::function<void()> praca) { PraceNaKoniec().push_back(std::move(praca)); }

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::UstawKroje();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto p = PraceNaKoniec().rbegin(); p != PraceNaKoniec().rend(); ++p) (*p)();
    PraceNaKoniec().clear();
    return 0;
}
