#include "okna.h"

#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

namespace plat {

void WysrodkujNaEkranie(QWidget& okno) {
    const QScreen* ekran = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    QRect ramka = okno.frameGeometry();
    ramka.moveCenter(ekran->availableGeometry().center());
    okno.move(ramka.topLeft());
}

}  // namespace plat

namespace plat {

void UstawKolor(QWidget& w, QPalette::ColorRole rola, const QColor& kolor) {
    QPalette p = w.palette();
    p.setColor(rola, kolor);
    w.setPalette(p);
}

void Nazwij(std::initializer_list<std::pair<QObject*, const char*>> kontrolki) {
    for (const auto& [kontrolka, nazwa] : kontrolki) kontrolka->setObjectName(QString::fromLatin1(nazwa));
}

}  // namespace plat
