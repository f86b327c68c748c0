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

}  // namespace

void OddajProstokat(const QWidget& okno, TStanOkna& stan) {
    const QRect g = okno.geometry();
    stan.prostokat = TProstokat{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void WezProstokat(QWidget& okno, const TStanOkna& stan) {
    if (!stan.prostokat) return;
    const TProstokat p = DopasujDoPulpitu(*stan.prostokat, Pulpit());
    okno.setGeometry(p.lewo, p.gora, p.Szerokosc(), p.Wysokosc());
}

void OddajSiatke(const Celledi::TCellEdi& siatka, TStanOkna& stan) {
    if (stan.siatki.empty()) return;
    uklad::TUkladSiatki u = siatka.DajUklad();
    if (!stan.siatki[0] || !(stan.siatki[0]->uklad == u)) stan.siatki[0] = TStanSiatki{std::move(u), -1};
}

void WezSiatke(Celledi::TCellEdi& siatka, const TStanOkna& stan) {
    if (!stan.siatki.empty() && stan.siatki[0]) siatka.UstawUklad(stan.siatki[0]->uklad);
}
