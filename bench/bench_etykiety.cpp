// Label sheets: 1000 holding labels printed to a PDF file by the label-sheet
// dialog with its default settings (goal: under 2 s).
#include <string>

#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "etykiety.h"
#include "fskandruk.h"

namespace {

void BM_TysiacEtykietDoPdf(benchmark::State& state) {
    TListaEtykiet etykiety;
    for (int i = 0; i < 1000; ++i) etykiety.emplace_back("Ksiazka numer " + std::to_string(i), "$" + std::to_string(100000 + i));
    QTemporaryDir folder;
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setOutputFileName(folder.filePath(QStringLiteral("etykiety.pdf")));
    Tffskandruk dialog;
    dialog.UstawDrukarke(&drukarka);
    for (auto _ : state) {
        dialog.Przygotuj(QStringLiteral("Wydruk etykiet"), etykiety);
        dialog.Button1Click();
        if (!dialog.Wydrukowano()) state.SkipWithError("printing failed");
    }
    state.counters["pages"] = dialog.FStron;
}
BENCHMARK(BM_TysiacEtykietDoPdf)->Unit(benchmark::kMillisecond);

}  // namespace
