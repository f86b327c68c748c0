#include "prostokatokna.h"

#include "celledi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TProstokat Pulpit() {
    QScreen* ekran = QGuiApplication::primaryScreen();
    const QRect r = ekran ? ekran->virtualGeometry() : QRect(0, 0, 1920, 1080);
    return TProstokat{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Where a stored rectangle puts the window: onto this desktop, and within
// the window's least and greatest size.
QRect Miejsce(const QWidget& okno, const TProstokat& zapisany) {
    const TProstokat p = DopasujDoPulpitu(zapisany, Pulpit());
    const QSize rozmiar =
        QSize(p.Szerokosc(), p.Wysokosc()).expandedTo(okno.minimumSize()).boundedTo(okno.maximumSize());
    return QRect(QPoint(p.lewo, p.gora), rozmiar);
}

}  // namespace

void OddajProstokat(const QWidget& okno, TStanOkna& stan) {
    const QRect g = okno.geometry();
    // Fitting onto this desktop, or a window's least or fixed size, is no
    // change the librarian made: a window that stands where its rectangle
    // puts it gives that rectangle back as it was read.
    if (stan.prostokat && Miejsce(okno, *stan.prostokat) == g) return;
    stan.prostokat = TProstokat{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void WezProstokat(QWidget& okno, const TStanOkna& stan) {
    if (stan.prostokat) okno.setGeometry(Miejsce(okno, *stan.prostokat));
}

void OddajSiatke(const Celledi::TCellEdi& siatka, TStanOkna& stan) {
    if (stan.siatki.empty()) return;
    uklad::TUkladSiatki u = siatka.DajUklad();
    if (!stan.siatki[0] || !(stan.siatki[0]->uklad == u)) stan.siatki[0] = TStanSiatki{std::move(u), -1};
}

void WezSiatke(Celledi::TCellEdi& siatka, const TStanOkna& stan) {
    if (!stan.siatki.empty() && stan.siatki[0]) siatka.UstawUklad(stan.siatki[0]->uklad);
}
