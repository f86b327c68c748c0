#include "limity.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "dialogi.h"
#include "slowniki.h"

namespace {

void Zglos(QWidget* okno, const char* tekst, int limit) {
    plat::Komunikat(okno, {plat::TKomunikat::TRodzaj::Ostrzezenie, okno ? okno->windowTitle() : QString(),
                           QString::fromUtf8(tekst).arg(limit)});
}

}  // namespace

void ZglosPelnaListe(QWidget* okno) {
    Zglos(okno, "Lista jest pełna: mieści najwyżej %1 pozycji.", kNajwiecejWierszy);
}

void ZglosPelnySlownik(QWidget* okno) {
    Zglos(okno, "Słownik jest pełny: mieści najwyżej %1 wpisów.", static_cast<int>(kMaksWpisow));
}

void ZglosPelnySlownikPoEdycji(QWidget* okno, size_t odmowyPrzed) {
    static constexpr const char* kZgloszenie = "velmoraPelnySlownikDoZgloszenia";
    if (!okno || OdmowyPelnychSlownikow() == odmowyPrzed || okno->property(kZgloszenie).toBool()) return;
    okno->setProperty(kZgloszenie, true);
    QTimer::singleShot(0, okno, [okno = QPointer<QWidget>(okno)] {
        if (!okno) return;
        okno->setProperty(kZgloszenie, false);
        ZglosPelnySlownik(okno);
    });
}
