#include "obieg.h"

#include "days.h"
#include "fvrelczytwoddziale.h"
#include "fvrelhist.h"
#include "fvrelraportinwent.h"
#include "fvrelraportogolny.h"
#include "fvrelraportruch.h"
#include "fvrelraportwsteczny.h"
#include "fvrelzestawienie.h"
#include "raporty.h"

void UtworzOknaObiegu() {
    // Barcode labels.

    // Loans, the loan card and history, reminders.

    // XML, registers, year-end wizards.

    // Summaries, statistics, reports and charts.
    ffvrelzestawienie = new Tffvrelzestawienie;
    ffvrelraportogolny = new Tffvrelraportogolny;
    ffvrelraportinwent = new Tffvrelraportinwent;
    ffvrelraportruch = new Tffvrelraportruch;
    ffvrelraportwsteczny = new Tffvrelraportwsteczny;
    ffvrelhist = new Tffvrelhist;
    ffvrelczytwoddziale = new Tffvrelczytwoddziale;
    raporty::PokazZestawienie = [](int rodzaj, bool usrednione) {
        if (ffvrelzestawienie) ffvrelzestawienie->Pokaz(rodzaj, usrednione);
    };
    raporty::PokazCzytelnictwoWOddziale = [] {
        if (ffvrelczytwoddziale) ffvrelczytwoddziale->Pokaz();
    };
    raporty::PokazRaportOgolny = [] {
        if (ffvrelraportogolny) ffvrelraportogolny->Pokaz();
    };
    raporty::PokazRaportInwentarza = [] {
        if (ffvrelraportinwent) ffvrelraportinwent->Pokaz();
    };
    raporty::PokazRaportWsteczny = [] {
        if (ffvrelraportwsteczny) ffvrelraportwsteczny->Pokaz();
    };
    raporty::PokazRaportRuchu = [] {
        if (ffvrelraportruch) ffvrelraportruch->Pokaz();
    };
    raporty::PokazWykres = [](int n) {
        if (ffvrelhist) ffvrelhist->Pokaz(DaneWykresu(n, plat::Dzisiaj()));
    };
}

void UsunOknaObiegu() {
    // Summaries, statistics, reports and charts.
    raporty::PokazZestawienie = nullptr;
    raporty::PokazCzytelnictwoWOddziale = nullptr;
    raporty::PokazRaportOgolny = nullptr;
    raporty::PokazRaportInwentarza = nullptr;
    raporty::PokazRaportWsteczny = nullptr;
    raporty::PokazRaportRuchu = nullptr;
    raporty::PokazWykres = nullptr;
    delete ffvrelczytwoddziale;
    delete ffvrelhist;
    delete ffvrelraportwsteczny;
    delete ffvrelraportruch;
    delete ffvrelraportinwent;
    delete ffvrelraportogolny;
    delete ffvrelzestawienie;

    // XML, registers, year-end wizards.

    // Loans, the loan card and history, reminders.

    // Barcode labels.
}
