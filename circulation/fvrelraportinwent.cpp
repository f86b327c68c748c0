/*
 * Shows the inventory figures of the current day; Pokaz computes before it shows the window, so
 * every opening starts from fresh data.
 */
#include "fvrelraportinwent.h"

#include "cp1250.h"
#include "days.h"
#include "panelbazowy.h"

Tffvrelraportinwent* ffvrelraportinwent = nullptr;

Tffvrelraportinwent::Tffvrelraportinwent(QWidget* owner) : TRaportWierszy(kWierszeInwentarza, 405, owner) {
    setObjectName("ffvrelraportinwent");
    setWindowTitle(QString::fromUtf8("Stan Ewidencji Księgozbioru"));
    // The base class remembers this number and releases the binding in its destructor.
    PowiazStan(18);
}

Tffvrelraportinwent::~Tffvrelraportinwent() {
    if (ffvrelraportinwent == this) ffvrelraportinwent = nullptr;
}

void Tffvrelraportinwent::Pokaz() {
    Oblicz();
    PokazUkryte();
}

void Tffvrelraportinwent::Oblicz() {
    Panel1->SetCaption(plat::Utf8DoCp1250("Stan Ewidencji Księgozbioru na dzień ") + plat::TekstDaty(plat::Dzisiaj()) + " ");
    const auto w = ObliczInwentarz();
    // The values must be replaced before the refresh below, which makes the grid ask for them
    // again.
    Wartosci.assign(w.begin(), w.end());
    CellEdi1->SetIly(6);
    CellEdi1->OdswiezAll();
}

std::string Tffvrelraportinwent::TekstWiersza(int w) const {
    return TekstWierszaInwentarza(w, Wartosci[static_cast<size_t>(w)]);
}
