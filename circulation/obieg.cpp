#include "obieg.h"

#include "blad.h"
#include "eksportxml.h"
#include "folders.h"
#include "fvrelinwent.h"
#include "fvrelnowyrok.h"
#include "fvrelprom.h"
#include "fvrelprzeszacowanie.h"
#include "fvrelubytkiusuwanie.h"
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

    // Loans, the loan card and history, reminders.

    // XML, registers, year-end wizards.
    rejestry::EksportKsiazek = [] { EksportMenu(EksportujKsiazkiXml, kPlikKsiazekXml); };
    rejestry::EksportCzytelnikow = [] { EksportMenu(EksportujCzytelnikowXml, kPlikCzytelnikowXml); };
    new Tffvrelinwent;
    rejestry::KsiegaInwentarzowa = [] { ffvrelinwent->Pokaz(TRYB_KSIEGA); };
    rejestry::RejestrUbytkow = [] { ffvrelinwent->Pokaz(TRYB_UBYTKI); };
    new Tffvrelnowyrok;
    new Tffvrelprom;
    new Tffvrelubytkiusuwanie;
    new Tffvrelprzeszacowanie;
    rejestry::NowyRok = [] { ffvrelnowyrok->Pokaz(); };
    rejestry::UsuwanieUbytkow = [] { ffvrelubytkiusuwanie->Pokaz(); };
    rejestry::Przeszacowanie = [] { ffvrelprzeszacowanie->Pokaz(); };

    // Summaries, statistics, reports and charts.
}

void UsunOknaObiegu() {
    // Summaries, statistics, reports and charts.

    // XML, registers, year-end wizards.
    rejestry::EksportKsiazek = nullptr;
    rejestry::EksportCzytelnikow = nullptr;
    rejestry::KsiegaInwentarzowa = nullptr;
    rejestry::RejestrUbytkow = nullptr;
    rejestry::NowyRok = nullptr;
    rejestry::UsuwanieUbytkow = nullptr;
    rejestry::Przeszacowanie = nullptr;
    delete ffvrelprzeszacowanie;
    delete ffvrelubytkiusuwanie;
    delete ffvrelprom;
    delete ffvrelnowyrok;
    delete ffvrelinwent;

    // Loans, the loan card and history, reminders.

    // Barcode labels.
}
