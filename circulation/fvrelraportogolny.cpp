/*
 * Shows the general statistics under a title with the day of computation, recomputed at each
 * Pokaz.
 */
#include "fvrelraportogolny.h"

#include "days.h"
#include "panelbazowy.h"

Tffvrelraportogolny* ffvrelraportogolny = nullptr;

Tffvrelraportogolny::Tffvrelraportogolny(QWidget* owner) : TRaportWierszy(kWierszeOgolne, 400, owner) {
    setObjectName("ffvrelraportogolny");
    PowiazStan(17);
}

Tffvrelraportogolny::~Tffvrelraportogolny() {
    if (ffvrelraportogolny == this) ffvrelraportogolny = nullptr;
}

void Tffvrelraportogolny::Pokaz() {
    Oblicz();
    PokazUkryte();
}

void Tffvrelraportogolny::Oblicz() {
    // The day is read once, so the title and the year used for the ages agree even around
    // midnight.
    const double dzis = plat::Dzisiaj();
    Panel1->SetCaption("Raport utworzony dnia " + plat::TekstDaty(dzis) + " ");
    const auto w = ObliczOgolny(plat::DataDnia(dzis).rok);
    Wartosci.assign(w.begin(), w.end());
    CellEdi1->SetIly(22);
    CellEdi1->OdswiezAll();
}

// The index is not checked here; CellEdi1Oczko has done so before calling.
std::string Tffvrelraportogolny::TekstWiersza(int w) const { return TekstLiczby(Wartosci[static_cast<size_t>(w)]); }
