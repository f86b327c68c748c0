/*
 * Words the warnings for a full list and a full dictionary, and delays the latter to the event
 * loop so that a run of refused edits gives one message.
 */
#include "limity.h"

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

void TZgloszeniePelnegoSlownika::PoEdycji(size_t odmowyPrzed) {
    // The refusal count is compared with its earlier value: 3 before and 4 now plans a message, 3
    // and 3 does not.
    if (zaplanowane_ || OdmowyPelnychSlownikow() == odmowyPrzed) return;
    zaplanowane_ = true;
    // The window owns this object: the timer goes with the window.
    QTimer::singleShot(0, okno_, [this] {
        // Cleared first, so an edit refused from here on can plan another message.
        zaplanowane_ = false;
        ZglosPelnySlownik(okno_);
    });
}
