// The holdings list at the limits (50000 holdings, 50000 readers with
// 1000000 loans, full dictionaries):
// - opening the list: refresh, filter and sort (goal: under 100 ms);
// - one keystroke on a cell with the paint of what it changed (goal: under 16 ms);
// - pasting 1000 rows of 10 columns (goal: under 200 ms);
// - the program's start with that library to the first painted holdings
//   list (goal: under 1 s).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include "dane.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "fvrelmain.h"
#include "generator.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "qt_main.h"

using Celledi::TCellEdi;

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace {

// A data file of a library at the limits, written once, in a folder of its
// own that goes with the run: the file is 48 MB.
const std::string& PlikNaGranicy() {
    static const std::string plik = [] {
        char wzor[] = "/tmp/velmora-bench-ksi-XXXXXX";
        if (!::mkdtemp(wzor)) throw std::runtime_error("no folder for the benchmark's file");
        const std::string folder = wzor;
        PrzedKoncemAplikacji([folder] {
            std::error_code blad;
            std::filesystem::remove_all(folder, blad);
        });
        std::string nazwa = folder + "/dane.skv";
        TGenerowanaBiblioteka biblioteka;
        Opcje->UstalKolejnoscKolumn();
        ZapiszPlikDanych(nazwa, false);
        return nazwa;
    }();
    return plik;
}

// The program's windows over the library at the limits, the holdings list open and unlocked.
class TProgram {
public:
    TProgram() {
        const std::string& plik = PlikNaGranicy();
        UtworzOknaProgramu();
        WczytajPlikDanych(plik);
        // Every column shown, in attribute order.
        for (int k = 0; k < KOLUMN_KSIAZKI; ++k) Opcje->Ksiazki[static_cast<size_t>(k)].Pozycja = static_cast<int8_t>(k + 1);
        Opcje->UstalKolejnoscKolumn();
        ffvrelksiazka->resize(1200, 800);
        ffvrelksiazka->Pokaz();
        ffvrelksiazka->CheckBox1->setChecked(false);
    }
    ~TProgram() { UsunOknaProgramu(); }
};

// Made by the first benchmark that needs it, and destroyed while the
// application object still stands.
TProgram& Program() {
    static std::unique_ptr<TProgram> p;
    if (!p) {
        p = std::make_unique<TProgram>();
        PrzedKoncemAplikacji([] { p.reset(); });
    }
    return *p;
}

void Klawisz(QWidget* w, int k, Qt::KeyboardModifiers mod, const QString& tekst) {
    QKeyEvent p(QEvent::KeyPress, k, mod, tekst);
    QApplication::sendEvent(w, &p);
    QKeyEvent z(QEvent::KeyRelease, k, mod, tekst);
    QApplication::sendEvent(w, &z);
}

void BM_OtwarcieListy(benchmark::State& state) {
    Program();
    ffvrelksiazka->TekstyFiltrow[0].assign(state.range(0) ? 1 : 0, 'a');
    ffvrelksiazka->KolumnaSortu = KK_TYTUL;
    for (auto _ : state) ffvrelksiazka->Pokaz();
    state.counters["rows"] = ffvrelksiazka->IleWierszy();
    ffvrelksiazka->TekstyFiltrow[0].clear();
    ffvrelksiazka->Odswiez(TOdswiez::Wszystko);
}
BENCHMARK(BM_OtwarcieListy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Counts the paint events of the widgets it watches.
class TLicznikMalowan : public QObject {
public:
    int ile = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++ile;
        return false;
    }
};

// A digit typed into the price cell of the cursor row, and the paint of
// what it changed, as the event loop does it after the key. The window
// must be exposed: the offscreen platform exposes a shown window only
// when its events are handled, and a window not exposed paints nothing.
// The counter "malowania" is the paint events per key.
void BM_KlawiszWKomorce(benchmark::State& state) {
    Program();
    TCellEdi* siatka = ffvrelksiazka->CellEdi1;
    if (!QTest::qWaitForWindowExposed(ffvrelksiazka)) {
        state.SkipWithError("the holdings list is not exposed");
        return;
    }
    siatka->UstawKursor(KK_CENA, 10);
    QCoreApplication::processEvents();  // what was pending before the first key
    TLicznikMalowan malowania;
    siatka->viewport()->installEventFilter(&malowania);
    int i = 0;
    for (auto _ : state) {
        Klawisz(siatka, Qt::Key_1, Qt::NoModifier, QString::number(++i % 10));
        QCoreApplication::processEvents();
    }
    siatka->viewport()->removeEventFilter(&malowania);
    state.counters["malowania"] = benchmark::Counter(malowania.ile, benchmark::Counter::kAvgIterations);
    state.counters["cena"] = (*Ksiazki)[static_cast<size_t>(ffvrelksiazka->Rekord(10))].cena;
}
BENCHMARK(BM_KlawiszWKomorce)->Unit(benchmark::kMillisecond);

// 1000 rows of 10 columns from a spreadsheet, pasted at the first cell.
void BM_Wklejenie(benchmark::State& state) {
    Program();
    QString tekst;
    for (int w = 0; w < 1000; ++w) {
        tekst += QString("Tytuł %1\tSeria %2\tAutor %3\tRodzaj\tWydawca %4\t%5\t%6\tS-%7\t%8\t83-%9\n")
                     .arg(w)
                     .arg(w % 50)
                     .arg(w % 300)
                     .arg(w % 40)
                     .arg(1900 + w % 120)
                     .arg(w % 5)
                     .arg(w)
                     .arg(100000 + w)
                     .arg(w);
    }
    QGuiApplication::clipboard()->setText(tekst);
    TCellEdi* siatka = ffvrelksiazka->CellEdi1;
    siatka->UstawKursor(0, 0);
    for (auto _ : state) {
        state.PauseTiming();
        (*Ksiazki)[static_cast<size_t>(ffvrelksiazka->Rekord(999))].tyt = "";
        state.ResumeTiming();
        Klawisz(siatka, Qt::Key_V, Qt::ControlModifier, QString());
    }
    // Every pasted row arrived.
    state.counters["wklejone"] = (*Ksiazki)[static_cast<size_t>(ffvrelksiazka->Rekord(999))].tyt == "Tytu\xB3 999";
}
BENCHMARK(BM_Wklejenie)->Unit(benchmark::kMillisecond);

// From nothing to the first painted holdings list: the windows, the data
// file at the limits, the list opened and painted.
void BM_StartDoListy(benchmark::State& state) {
    const std::string& plik = PlikNaGranicy();
    // The windows of the benchmarks before go first: a main window closing
    // after the new one was made would take the new program data with it.
    UsunOknaProgramu();
    for (auto _ : state) {
        UtworzOknaProgramu();
        ffvrellosa->WczytajPlik(plik);
        Opcje->UstalKolejnoscKolumn();
        ffvrelksiazka->Pokaz();
        ffvrelksiazka->CellEdi1->viewport()->repaint();
        state.PauseTiming();
        UsunOknaProgramu();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartDoListy)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
