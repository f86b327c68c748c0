#include "obieg.h"

#include "etykiety.h"
#include "fskandruk.h"

void UtworzOknaObiegu() {
    // Barcode labels.
    ffskandruk = new Tffskandruk();
    DrukujEtykiety = [](const QString& tytul, const TListaEtykiet& etykiety) {
        if (ffskandruk) ffskandruk->Drukuj(tytul, etykiety);
    };

    // Loans, the loan card and history, reminders.

    // XML, registers, year-end wizards.

    // Summaries, statistics, reports and charts.
}

void UsunOknaObiegu() {
    // Summaries, statistics, reports and charts.

    // XML, registers, year-end wizards.

    // Loans, the loan card and history, reminders.

    // Barcode labels.
    DrukujEtykiety = nullptr;
    delete ffskandruk;
}
