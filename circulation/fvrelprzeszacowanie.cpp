/*
 * Drives the revaluation wizard: the constructor adapts the inherited steps and registers the
 * window under number 14, and the third step hands over to the inventory window.
 */
#include "fvrelprzeszacowanie.h"

#include <QPushButton>

#include "fvrelinwent.h"
#include "kreatory.h"

Tffvrelprzeszacowanie* ffvrelprzeszacowanie = nullptr;

Tffvrelprzeszacowanie::Tffvrelprzeszacowanie(QWidget* owner) : Tffvreluniwerwizard(owner) {
    setObjectName(QStringLiteral("ffvrelprzeszacowanie"));
    setWindowTitle(QString::fromUtf8("Przeszacowanie wartości niektórych książek"));
    Button[1]->setText(QString::fromUtf8("Nowy plik"));
    UstawKrok(3, QString::fromUtf8("Przeszacowanie"),
              QString::fromUtf8("Podaj wiek lub wartość książek, które mają zostać przeszacowane."),
              QString::fromUtf8("Przeszacuj ..."));
    UkryjCzwartyKrok();
    PrzesunOstatniKrok(*this);
    KontekstPomocy = 230;
    PowiazOkno(14, this);
}

Tffvrelprzeszacowanie::~Tffvrelprzeszacowanie() {
    PowiazOkno(14, nullptr);
    // Another instance may have taken over the global pointer, so it is reset only when it still
    // points here.
    if (ffvrelprzeszacowanie == this) ffvrelprzeszacowanie = nullptr;
}

// The step succeeds even when there is no inventory window to show.
bool Tffvrelprzeszacowanie::Krok3() {
    if (ffvrelinwent) ffvrelinwent->Pokaz(TRYB_PRZESZACOWANIE);
    return true;
}
