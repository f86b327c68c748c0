// The grid at the size of a full list: a full-HD repaint of 49999 rows of
// 30 columns scrolled to the middle (goal: one frame, under 16 ms), the
// fitting of default widths to the rows in view and to the rows scrolled
// into view, copying 50000 x 20 cells
// as clipboard text, printing 50000 rows to PDF, and 20 pages of a list of
// right-aligned numbers.
#include <algorithm>
#include <string>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "celledi.h"
#include "drukarka.h"
#include "klawisze.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace {

// Texts and colours as a holdings list gives them.
void Wypelniaj(TCellEdi& g) {
    g.OnOczko = [](TCellEdi*, int x, int y, TTekstOczka& o) {
        o.UstawTekst(0, "Ksi\xB9\xBFka " + std::to_string(y) + "/" + std::to_string(x));
        if (y % 7 == 0) o.UstawKolor(0xC0FFC0);
    };
    g.OnOczkoToClipboard = [](TCellEdi*, int x, int y, std::string& t, Celledi::TSchowekStrumien*) {
        t = "Ksi\xB9\xBFka " + std::to_string(y) + "/" + std::to_string(x);
    };
}

// A full-HD grid of the given size scrolled to its middle row; each
// iteration optionally moves a page down first, then repaints the whole view.
void Odrysowanie(benchmark::State& state, int ily, int zmianaKoloru, bool przewijaj) {
    TCellEdi g;
    g.resize(1920, 1080);
    g.SetIlx(30);
    g.SetIly(ily);
    g.SetEkstraKolorZmiana(zmianaKoloru);
    Wypelniaj(g);
    g.show();
    g.UstawKursor(3, ily / 2);
    g.SetTopRow(ily / 2);
    // The format of an opaque window's backing store.
    QImage obraz(g.viewport()->size(), QImage::Format_RGB32);
    int krok = 0;
    for (auto _ : state) {
        if (przewijaj) {
            uint16_t klawisz = ++krok % 40 < 20 ? plat::VK_NEXT : plat::VK_PRIOR;
            g.KeyDown(klawisz, 0);
        }
        g.viewport()->render(&obraz);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    state.counters["cells"] = (g.VisibleColCount() + 1) * (g.VisibleRowCount() + 1);
}

void BM_OdrysowanieFullHD_49999x30_Gradient(benchmark::State& state) { Odrysowanie(state, 49999, 40, false); }
void BM_OdrysowanieFullHD_49999x30_Plasko(benchmark::State& state) { Odrysowanie(state, 49999, 0, false); }
void BM_OdrysowanieFullHD_80x30_Gradient(benchmark::State& state) { Odrysowanie(state, 80, 40, false); }
void BM_PrzewijanieStronamiFullHD_49999x30(benchmark::State& state) { Odrysowanie(state, 49999, 40, true); }
BENCHMARK(BM_OdrysowanieFullHD_49999x30_Gradient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdrysowanieFullHD_49999x30_Plasko)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdrysowanieFullHD_80x30_Gradient)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrzewijanieStronamiFullHD_49999x30)->Unit(benchmark::kMillisecond);

// A grid that fits its default widths to the rows in view, 1000 x 700 with
// six columns whose texts grow further down the list: one fitting at the
// end of the list, and paging up and down through it (each page brings
// other texts into view). Both cost the same for any number of rows.
void SiatkaDopasowania(TCellEdi& g, int ily) {
    g.resize(1000, 700);
    g.SetIlx(6);
    g.SetIly(ily);
    g.OnOczko = [](TCellEdi*, int x, int y, TTekstOczka& o) {
        o.UstawTekst(0, std::string(static_cast<size_t>(2 + y % 29 + x), 'W') + std::to_string(y));
    };
    g.show();
    g.SetDopasowanie(true);
}

void Dopasowanie(benchmark::State& state, bool przewijaj) {
    const int ily = static_cast<int>(state.range(0));
    TCellEdi g;
    SiatkaDopasowania(g, ily);
    g.UstawKursor(0, ily - 1);
    int krok = 0;
    for (auto _ : state) {
        if (przewijaj) {
            uint16_t klawisz = ++krok % 40 < 20 ? plat::VK_PRIOR : plat::VK_NEXT;
            g.KeyDown(klawisz, 0);
        } else {
            g.DopasujSzerokosci();
        }
        benchmark::DoNotOptimize(g.ColWidths(1));
    }
}
void BM_DopasowanieSzerokosci(benchmark::State& state) { Dopasowanie(state, false); }
void BM_PrzewijanieZDopasowaniem(benchmark::State& state) { Dopasowanie(state, true); }
BENCHMARK(BM_DopasowanieSzerokosci)->Arg(1000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrzewijanieZDopasowaniem)->Arg(1000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The same grid of 50000 rows read from the top to the end, one key a step:
// Page Down (a page of rows new in view) or Down with the cursor on the
// last row in view (one row new). At the end of the list the grid fits
// anew, untimed, and the reading starts again at the top.
void PrzewijanieWDol(benchmark::State& state, uint16_t klawisz) {
    constexpr int ily = 50000;
    TCellEdi g;
    SiatkaDopasowania(g, ily);
    auto odGory = [&g] {
        g.UstawKursor(0, 0);
        g.DopasujSzerokosci();
        g.UstawKursor(0, std::max(0, g.VisibleRowCount() - 1));
    };
    odGory();
    for (auto _ : state) {
        if (g.GetKury() >= ily - 1) {
            state.PauseTiming();
            odGory();
            state.ResumeTiming();
        }
        uint16_t k = klawisz;
        g.KeyDown(k, 0);
        benchmark::DoNotOptimize(g.ColWidths(1));
    }
}
void BM_StronamiWDol50000(benchmark::State& state) { PrzewijanieWDol(state, plat::VK_NEXT); }
void BM_WierszamiWDol50000(benchmark::State& state) { PrzewijanieWDol(state, plat::VK_DOWN); }
BENCHMARK(BM_StronamiWDol50000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WierszamiWDol50000)->Unit(benchmark::kMicrosecond);

void BM_KopiaDoSchowka50000x20(benchmark::State& state) {
    TCellEdi g;
    g.SetIlx(20);
    g.SetIly(50000);
    Wypelniaj(g);
    g.SetSelection({1, 1, 20, 50000});
    for (auto _ : state) {
        g.do_schowka();
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->text().size());
    }
}
BENCHMARK(BM_KopiaDoSchowka50000x20)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Druk50000WierszyDoPdf(benchmark::State& state) {
    TCellEdi g;
    g.SetIlx(5);
    g.SetIly(50000);
    Wypelniaj(g);
    QTemporaryDir folder;
    int stron = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("lista.pdf"));
        plat::TDrukarka pdf(printer);
        stron = g.IniStrony(pdf, 400, 566, 0, 1.0f, false, 10, 10, 10, 10, true, true, 1);
        for (int i = 0; i < stron; ++i) {
            if (i > 0) pdf.NowaStrona();
            int y = 0;
            g.DrukujStrone(*pdf.Plotno(), i, y, "Lista", false, false);
        }
        pdf.Koniec();
    }
    state.counters["pages"] = stron;
}
BENCHMARK(BM_Druk50000WierszyDoPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

// Columns of numbers as a summary gives them: right-aligned counts, one
// centred column of dates; the first 20 pages of 50000 rows.
void BM_DrukLiczb20Stron(benchmark::State& state) {
    TCellEdi g;
    g.SetIlx(5);
    g.SetIly(50000);
    g.OnOczko = [](TCellEdi*, int x, int y, TTekstOczka& o) {
        switch (x) {
            case 0: o.UstawTekst(0, std::to_string(y + 1)); break;
            case 1: o.UstawTekst(0, std::to_string(y * 37 % 100000) + "/" + std::to_string(1990 + y % 35)); break;
            case 2: o.UstawTekst(0, "2024-" + std::to_string(10 + y % 3) + "-" + std::to_string(10 + y % 19)); break;
            case 3: o.UstawTekst(0, std::to_string(y % 501)); break;
            default: o.UstawTekst(0, std::to_string(y * 13 % 10000) + "," + std::to_string(10 + y % 90)); break;
        }
        o.Podoczko.Just = x == 2 ? 1 : 2;
    };
    QTemporaryDir folder;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath("liczby.pdf"));
        plat::TDrukarka pdf(printer);
        g.IniStrony(pdf, 400, 566, 0, 1.0f, false, 10, 10, 10, 10, true, true, 1);
        for (int i = 0; i < 20; ++i) {
            if (i > 0) pdf.NowaStrona();
            int y = 0;
            g.DrukujStrone(*pdf.Plotno(), i, y, "Zestawienie", false, false);
        }
        pdf.Koniec();
    }
    state.counters["pages"] = 20;
}
BENCHMARK(BM_DrukLiczb20Stron)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
