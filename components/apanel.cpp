/*
 * Draws a panel with a colour blend and a small square box, and folds the panel to a strip or
 * opens it again on a mouse press. The box has a pair of current colours that paintEvent uses;
 * mouseMoveEvent switches them when the pointer crosses the edge of the box. daj_wspolrzedne is
 * the one source of the box's place, for painting and for hit tests alike, so the two agree after
 * a fold, a resize or a change of the margin.
 */
#include "apanel.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

#include "qtekst.h"

TAPanel::TAPanel(QWidget* owner) : TPanelBazowy(owner) {
    // Equals the initial kolorGrad_, so a new panel is painted flat until one of the two colours
    // changes.
    SetColor(0xC0C0C0);
    // Moves without a pressed button must arrive to light the box.
    setMouseTracking(true);
}

void TAPanel::SetKolorLinii1(uint32_t v) {
    kolorLinii1_ = v;
    kolorLinii_ = v;
    update();
}

void TAPanel::SetKolorTla1(uint32_t v) {
    kolorTla1_ = v;
    kolorTla_ = v;
    update();
}

void TAPanel::daj_wspolrzedne(int& x, int& y) const {
    const int r = rozmiar_;
    const int m = margines_;
    const bool daleko = polozenie_ != TAlignment::LeftJustify;
    const int blizej = m;
    const int dalejX = width() - m - r;
    const int dalejY = height() - m - r;
    // Along the folding axis the open panel has its box at the far edge and the folded one at the
    // near edge. With size 8 and margin 5, a left-docked panel 200 wide puts it at x = 187, and at
    // x = 5 once folded.
    if (rozwiniety_) {
        if (BoczneDokowanie()) {
            x = dalejX;
            y = daleko ? dalejY : blizej;
        } else {
            x = daleko ? dalejX : blizej;
            y = dalejY;
        }
    } else {
        if (BoczneDokowanie()) {
            x = blizej;
            y = daleko ? dalejY : blizej;
        } else {
            x = daleko ? dalejX : blizej;
            y = blizej;
        }
    }
}

void TAPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PrzygotujMalowanie(p);
    if (kolorGrad_ == Color()) {
        MalujPanel(p);
    } else {
        // From Color at (0, 0) to AKolorGrad at (Width, Height), one line per
        // row (per column when horizontal).
        const QColor od = plat::QKolor(Color());
        const QColor koniec = plat::QKolor(kolorGrad_);
        const int dlugosc = horGrad_ ? width() : height();
        const int linie = horGrad_ ? ClientWidth() : ClientHeight();
        // Multiplies before dividing to keep the integer steps fine: from 0 to 200 over 50 rows,
        // row 25 gives 100 and the last row, 49, gives 196.
        auto posrednia = [dlugosc](int a, int b, int i) { return a + (b - a) * i / dlugosc; };
        for (int i = 0; i < linie; ++i) {
            const QColor c(posrednia(od.red(), koniec.red(), i), posrednia(od.green(), koniec.green(), i),
                           posrednia(od.blue(), koniec.blue(), i));
            p.fillRect(horGrad_ ? QRect(i, 0, 1, ClientHeight()) : QRect(0, i, ClientWidth(), 1), c);
        }
    }
    int x = 0, y = 0;
    daj_wspolrzedne(x, y);
    p.setPen(plat::QKolor(kolorLinii_));
    p.setBrush(plat::QKolor(kolorTla_));
    p.drawRect(QRect(x, y, rozmiar_ - 1, rozmiar_ - 1));
}

// The box with its far edges included.
bool TAPanel::WPudelku(QPointF p) const {
    const QPoint q = DoKlienta(p);
    int x = 0, y = 0;
    daj_wspolrzedne(x, y);
    return x <= q.x() && q.x() <= x + rozmiar_ && y <= q.y() && q.y() <= y + rozmiar_;
}

void TAPanel::mouseMoveEvent(QMouseEvent* e) {
    const bool wPudelku = WPudelku(e->position());
    if (wPudelku != myszNad_) {
        myszNad_ = wPudelku;
        kolorLinii_ = wPudelku ? kolorLinii2_ : kolorLinii1_;
        kolorTla_ = wPudelku ? kolorTla2_ : kolorTla1_;
        update();
    }
    e->accept();
}

// Sets the folded extent: the width of a panel docked left or right, the
// height of any other. Inside a layout the extent is fixed, so that the
// layout keeps it; otherwise the panel is simply resized.
void TAPanel::UstawRozmiarZwijany(int v) {
    const bool wUkladzie = parentWidget() && parentWidget()->layout();
    if (BoczneDokowanie()) {
        if (wUkladzie) setFixedWidth(v);
        else resize(v, height());
    } else {
        if (wUkladzie) setFixedHeight(v);
        else resize(width(), v);
    }
}

void TAPanel::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (!aktywneCalePole_ && !WPudelku(e->position())) return;
    if (rozwiniety_) {
        // Stored before the state flips and the size changes; afterwards the open size would be
        // lost.
        zapisanaSzerokosc_ = width();
        zapisanaWysokosc_ = height();
    }
    rozwiniety_ = !rozwiniety_;
    // 18 pixels with the defaults: 8 + 2 * 5.
    const int zwiniety = rozmiar_ + 2 * margines_;
    const int zapisany = BoczneDokowanie() ? zapisanaSzerokosc_ : zapisanaWysokosc_;
    UstawRozmiarZwijany(rozwiniety_ ? zapisany : zwiniety);
    if (autoUkrywanie_) {
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setVisible(rozwiniety_);
    }
    // The handlers run when the size and the children already match the new state.
    if (!rozwiniety_ && OnAMini) OnAMini(this);
    if (rozwiniety_ && OnAMaxi) OnAMaxi(this);
    update();
}
