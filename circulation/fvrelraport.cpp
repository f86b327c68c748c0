/*
 * Connects the report grid to a table of row captions and to the values a derived window computes.
 * The grid asks for one cell at a time: the caption comes from the table, the value text from the
 * derived TekstWiersza. A derived window fills Wartosci and then refreshes the grid.
 */
#include "fvrelraport.h"

#include <algorithm>

#include <QFontMetrics>
#include <QToolButton>

#include "cp1250.h"
#include "czcionki.h"
#include "pomoc.h"

// The table is kept as a span, not copied, so it must outlive the window. The values start as one
// zero per row, so cells can be drawn before the first computation.
TRaportWierszy::TRaportWierszy(std::span<const TWierszRaportu> wiersze, int pomoc, QWidget* owner)
    : Tffvreluniwerraport(owner), Wartosci(wiersze.size(), 0), wiersze_(wiersze), pomoc_(pomoc) {
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton2->setObjectName("SpeedButton2");
    CellEdi1->OnLeftInfo = [this](TCellEdi* s, int y, TTekstOczka& o) { CellEdi1LeftInfo(s, y, o); };
    CellEdi1->SetIly(static_cast<int>(wiersze.size()));
    // The captions' column holds the longest caption on one line of the
    // headings' font, inside the heading's margins of a pixel on each side.
    const QFontMetrics m(Celledi::QCzcionka(CellEdi1->FontInfo()));
    // Starting from the present width means the column can grow but not shrink.
    int szerokosc = CellEdi1->SzerInfo();
    for (const TWierszRaportu& w : wiersze)
        szerokosc = std::max(szerokosc, m.boundingRect(QRect(0, 0, 10000, 1000), Qt::TextSingleLine,
                                                       TCellEdi::TekstDoRysowania(plat::Utf8DoCp1250(w.podpis)))
                                                .width() + 2);
    CellEdi1->SetSzerInfo(szerokosc);
}

TRaportWierszy::~TRaportWierszy() {
    // A window that was never bound still has -1 here and has nothing to release.
    if (stan_ >= 0) PowiazOkno(stan_, nullptr);
}

void TRaportWierszy::PowiazStan(int k) {
    stan_ = k;
    PowiazOkno(k, this);
}

void TRaportWierszy::PokazUkryte() {
    if (!isVisible()) show();
    raise();
    activateWindow();
}

void TRaportWierszy::CellEdi1LeftInfo(TCellEdi*, int y, TTekstOczka& Ato) {
    if (y < 0 || static_cast<size_t>(y) >= wiersze_.size()) return;
    Ato.UstawKolor(wiersze_[static_cast<size_t>(y)].kolor);
    Ato.UstawTekst(0, plat::Utf8DoCp1250(wiersze_[static_cast<size_t>(y)].podpis));
}

void TRaportWierszy::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& Ato) {
    // Both sizes are checked because Wartosci is public and refilled separately from the table;
    // this check also protects the unchecked index in the derived TekstWiersza.
    if (x != 0 || y < 0 || static_cast<size_t>(y) >= wiersze_.size() || static_cast<size_t>(y) >= Wartosci.size()) return;
    Ato.UstawKolor(wiersze_[static_cast<size_t>(y)].kolor);
    Ato.UstawTekst(0, TekstWiersza(y));
}

void TRaportWierszy::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    if (Key == plat::VK_F1) {
        // Clearing the key marks it as used, and the base does not see F1.
        Key = 0;
        plat::PokazPomoc(pomoc_);
        return;
    }
    Tffvreluniwerraport::KeyDown(Key, Shift);
}
