#include "okna.h"

#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QToolButton>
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

QToolButton* PlaskiPrzycisk(QWidget* rodzic, const QIcon& ikona, const QString& podpowiedz, const char* nazwa) {
    auto* p = new QToolButton(rodzic);
    p->setIcon(ikona);
    p->setToolTip(podpowiedz);
    p->setAutoRaise(true);
    p->setFocusPolicy(Qt::NoFocus);
    Nazwij({{p, nazwa}});
    return p;
}

void Nazwij(std::initializer_list<std::pair<QObject*, const char*>> kontrolki) {
    for (const auto& [kontrolka, nazwa] : kontrolki) kontrolka->setObjectName(QString::fromLatin1(nazwa));
}

}  // namespace plat
