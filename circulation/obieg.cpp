#include "obieg.h"

#include "etykiety.h"
#include "fskandruk.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "wypozyczalnia.h"
#include "blad.h"
#include "eksportxml.h"
#include "folders.h"
#include "fvrelinwent.h"
#include "rejestry.h"

namespace {

// A menu export into the program folder; a document that could not be
// written is reported by the error window and the older file stays.
void EksportMenu(bool (*eksport)(const std::string&), const char* plik) {
    if (!eksport(plat::FolderProgramu() + plik)) EQuendraError(2);
}

}  // namespace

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
    rejestry::EksportKsiazek = [] { EksportMenu(EksportujKsiazkiXml, kPlikKsiazekXml); };
    rejestry::EksportCzytelnikow = [] { EksportMenu(EksportujCzytelnikowXml, kPlikCzytelnikowXml); };
    new Tffvrelinwent;
    rejestry::KsiegaInwentarzowa = [] { ffvrelinwent->Pokaz(TRYB_KSIEGA); };
    rejestry::RejestrUbytkow = [] { ffvrelinwent->Pokaz(TRYB_UBYTKI); };

    // Summaries, statistics, reports and charts.
}

void UsunOknaObiegu() {
    // Summaries, statistics, reports and charts.

    // XML, registers, year-end wizards.
    rejestry::EksportKsiazek = nullptr;
    rejestry::EksportCzytelnikow = nullptr;
    rejestry::KsiegaInwentarzowa = nullptr;
    rejestry::RejestrUbytkow = nullptr;
    delete ffvrelinwent;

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
