#include "obieg.h"

#include "blad.h"
#include "days.h"
#include "eksportxml.h"
#include "etykiety.h"
#include "folders.h"
#include "fskandruk.h"
#include "fvrelczytwoddziale.h"
#include "fvrelhist.h"
#include "fvrelinternet.h"
#include "fvrelinwent.h"
#include "fvrelkatalog.h"
#include "fvrelksiazka.h"
#include "fvrelnowyrok.h"
#include "fvrelprom.h"
#include "fvrelprzeszacowanie.h"
#include "fvrelraportinwent.h"
#include "fvrelraportogolny.h"
#include "fvrelraportruch.h"
#include "fvrelraportwsteczny.h"
#include "fvrelubytkiusuwanie.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "fvrelzestawienie.h"
#include "qdftp.h"
#include "publikacja.h"
#include "raporty.h"
#include "rejestry.h"
#include "wypozyczalnia.h"

namespace {

// A menu export into the program folder; a document that could not be
// written is reported by the error window and the older file stays.
void EksportMenu(bool (*eksport)(const std::string&), const char* plik) {
    if (!eksport(plat::FolderProgramu() + plik)) EQuendraError(2);
}

}  // namespace

void UtworzOknaObiegu() {
    // The FTP upload of the publishing dialogs, the catalogue-file dialog.
    fqdftp = new Tfqdftp;
    ffvrelkatalog = new Tffvrelkatalog;
    publikacja::PokazKatalog = [] {
        if (ffvrelkatalog) ffvrelkatalog->Pokaz();
    };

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
    new Tffvrelnowyrok;
    new Tffvrelprom;
    new Tffvrelubytkiusuwanie;
    new Tffvrelprzeszacowanie;
    rejestry::NowyRok = [] { ffvrelnowyrok->Pokaz(); };
    rejestry::UsuwanieUbytkow = [] { ffvrelubytkiusuwanie->Pokaz(); };
    rejestry::Przeszacowanie = [] { ffvrelprzeszacowanie->Pokaz(); };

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

    // Internet publishing.
    new Tffvrelinternet;
    publikacja::PokazInternet = [] {
        if (ffvrelinternet) ffvrelinternet->Pokaz();
    };
}

void UsunOknaObiegu() {
    // Internet publishing.
    publikacja::PokazInternet = nullptr;
    delete ffvrelinternet;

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
    Wypozyczalnia::PokazUpomnienia = nullptr;
    Wypozyczalnia::PokazHistorieKsiazki = nullptr;
    Wypozyczalnia::PokazKarteCzytelnika = nullptr;
    delete ffvrelupomn;
    delete ffvrelwypozksi;
    delete ffvrelwypozczyt;

    // Barcode labels.
    DrukujEtykiety = nullptr;
    delete ffskandruk;

    // The FTP upload of the publishing dialogs, the catalogue-file dialog.
    publikacja::PokazKatalog = nullptr;
    delete ffvrelkatalog;
    delete fqdftp;
}
