#include "kolor.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "qtekst.h"

namespace Kolor {

TKolor::TKolor(QWidget* owner) : TPanelBazowy(owner) {
    SetBorderStyle(TBorderStyle::Single);
    resize(100, 40);
}

uint32_t TKolor::daj_kolor(int x, int y) const {
    const int h = ClientHeight() / 2;
    int jasny = 235;
    int ciemny = 20;
    // A client area lower than 2 pixels has no dark or light half: the full hue.
    if (h > 0) {
        if (y < h) {
            jasny = y * 215 / h + 20;
            ciemny = 20;
        } else {
            ciemny = (y - h) * 215 / h + 20;
        }
    }
    // With no client width there is no stripe: black.
    const int s = ClientWidth() > 0 ? x * 7 / ClientWidth() : -1;
    int r = 0, g = 0, b = 0;
    switch (s) {
        case 0: r = jasny; g = ciemny; b = ciemny; break;
        case 1: r = jasny; g = ciemny; b = jasny; break;
        case 2: r = jasny; g = jasny; b = ciemny; break;
        case 3: r = jasny; g = jasny; b = jasny; break;
        case 4: r = ciemny; g = jasny; b = ciemny; break;
        case 5: r = ciemny; g = jasny; b = jasny; break;
        case 6: r = ciemny; g = ciemny; b = jasny; break;
        default: break;
    }
    return (static_cast<uint32_t>(r) & 0xFF) | ((static_cast<uint32_t>(g) & 0xFF) << 8) |
           ((static_cast<uint32_t>(b) & 0xFF) << 16);
}

void TKolor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PrzygotujMalowanie(p);
    // Each stripe takes the colour of its left column, row by row, with a thin
    // silver line at its left edge. A panel narrower than 7 pixels gets
    // stripes one pixel wide.
    const int w = std::max(1, width() / 7);
    const QColor srebrny = plat::QKolor(0xC0C0C0);
    for (int b = 0; b < ClientWidth(); b += w) {
        for (int y = 0; y < ClientHeight(); ++y) {
            p.fillRect(QRect(b, y, w, 1), plat::QKolor(daj_kolor(b, y)));
            p.fillRect(QRect(b, y, 1, 1), srebrny);
        }
    }
}

void TKolor::mousePressEvent(QMouseEvent* e) {
    e->accept();
    const QPoint q = DoKlienta(e->position());
    // A press on the border is outside the client area.
    if (!OnAkcja || q.x() < 0 || q.y() < 0 || q.x() >= ClientWidth() || q.y() >= ClientHeight()) return;
    OnAkcja(this, daj_kolor(q.x(), q.y()));
}

void TKolor::resizeEvent(QResizeEvent* e) {
    TPanelBazowy::resizeEvent(e);
    const int nadmiar = ClientWidth() % 7;
    if (nadmiar != 0) resize(width() - nadmiar, height());
}

}  // namespace Kolor
