// Fuzz target of the grid's paste of clipboard text. The first byte picks
// the quoting of cells and the current cell of a 4 x 4 grid; the rest is the
// clipboard's text in code page 1250. Any text must be pasted without a
// crash, a hang or an allocation without bound, and the cells handed to the
// window lie within the grid's size from the current cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QApplication>
#include <QClipboard>

#include "celledi.h"
#include "qtekst.h"

namespace {

Celledi::TCellEdi* siatka = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});  // Qt's font warnings
    static QApplication aplikacja(*argc, *argv);
    static Celledi::TCellEdi grid;
    grid.SetIlx(4);
    grid.SetIly(4);
    grid.OnClipboardToOczko = [](Celledi::TCellEdi* g, int x, int y, std::string&, Celledi::TSchowekStrumien*) {
        const int x0 = g->GetKurx(), y0 = g->GetKury();
        if (x < x0 || y < y0 || x >= x0 + g->Ilx() || y >= y0 + g->Ily()) __builtin_trap();
    };
    siatka = &grid;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar == 0) return 0;
    const uint8_t ustawienia = dane[0];
    siatka->SetSchowekExcelStyl(ustawienia & 1);
    siatka->UstawKursor((ustawienia >> 1) & 3, (ustawienia >> 3) & 3);
    QGuiApplication::clipboard()->setText(
        plat::QTekst(std::string_view(reinterpret_cast<const char*>(dane) + 1, rozmiar - 1)));
    siatka->ze_schowka();
    return 0;
}
