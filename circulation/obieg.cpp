#include "obieg.h"

#include "etykiety.h"
#include "fskandruk.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "wypozyczalnia.h"

void UtworzOknaObiegu() {
    // Barcode labels.
    ffskandruk = new Tffskandruk();
    DrukujEtykiety = [](const QString& tytul, const TListaEtykiet& etykiety) {
        if (ffskandruk) ffskandruk->Drukuj(tytul, etykiety);
    };

    // Loans, the loan card and history, reminders.
    new Tffvrelwypozczyt;
    new Tffvrelwypozksi;
    new Tffvrelupomn;
    Wypozyczalnia::PokazKarteCzytelnika = [](int32_t r) {
        if (ffvrelwypozczyt) ffvrelwypozczyt->Pokaz(r);
    };
    Wypozyczalnia::PokazHistorieKsiazki = [](int32_t b) {
        if (ffvrelwypozksi) ffvrelwypozksi->Pokaz(b);
    };
    Wypozyczalnia::PokazUpomnienia = [] { return ffvrelupomn && ffvrelupomn->Pokaz(); };

    // XML, registers, year-end wizards.

    // Summaries, statistics, reports and charts.
}

void UsunOknaObiegu() {
    // Summaries, statistics, reports and charts.

    // XML, registers, year-end wizards.

    // Loans, the loan card and history, reminders.
    Wypozyczalnia::PokazUpomnienia = nullptr;
    Wypozyczalnia::PokazHistorieKsiazki = nullptr;
    Wypozyczalnia::PokazKarteCzytelnika = nullptr;
    delete ffvrelupomn;
    delete ffvrelwypozksi;
    delete ffvrelwypozczyt;

    // Barcode labels.
    DrukujEtykiety = nullptr;
    delete ffskandruk;
}
