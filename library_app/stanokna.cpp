/*
 * Carries a window's rectangle to and from a byte stream, fitting it to the desktop only when it
 * is applied.
 */
#include "stanokna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TProstokat Pulpit() {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const QRect r = ekran ? ekran->virtualGeometry() : QRect();
    // Right and bottom are exclusive: a desktop 1920 wide from 0 ends at 1920, where
    // QRect::right() gives 1919.
    return TProstokat{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

TProstokat ProstokatOkna(const QWidget& okno) {
    // pos() counts the frame but width() and height() do not, which matches move() and resize()
    // when the rectangle is applied.
    const QPoint p = okno.pos();
    return TProstokat{p.x(), p.y(), p.x() + okno.width(), p.y() + okno.height()};
}

void UstawProstokatOkna(QWidget& okno, const TProstokat& p) {
    const TProstokat d = DopasujDoPulpitu(p, Pulpit());
    okno.move(d.lewo, d.gora);
    okno.resize(d.Szerokosc(), d.Wysokosc());
}

bool WczytajProstokatOkna(QWidget& okno, plat::CzytnikBajtow& s) {
    TProstokat p;
    // A failed read leaves the window as it was.
    if (!CzytajProstokat(s, p)) return false;
    UstawProstokatOkna(okno, p);
    return true;
}

void ZapiszProstokatOkna(const QWidget& okno, plat::PisarzBajtow& s) { ZapiszPolozenie(s, ProstokatOkna(okno)); }
