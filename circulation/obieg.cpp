/*
 * Builds the circulation windows and fills the hooks in publikacja, Wypozyczalnia, rejestry and
 * raporty, plus DrukujEtykiety, with small functions that open them. A call goes from a hook
 * through the window's program-wide pointer, read at that moment, to Pokaz or Drukuj; the two XML
 * exports go to a writing function instead. Hooks are set once all the windows exist and emptied
 * before the first one goes. The last two functions keep one such owner in a file-local pointer.
 */
#include "obieg.h"

#include <memory>

#include "blad.h"
#include "days.h"
#include "eksportxml.h"
#include "etykiety.h"
#include "folders.h"
#include "okna.h"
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
    // The two parts of the path are simply joined; no separator is put between them here.
    if (!eksport(plat::FolderProgramu() + plik)) EQuendraError(2);
}

// A window of circulation, kept in its program-wide pointer.
template <typename T>
std::unique_ptr<T> Okno(T*& globalny) {
    return plat::UtworzOkno(globalny, std::make_unique<T>());
}

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list, so keep
// both the same. If one window's constructor throws, those already built are destroyed and no hook
// has been set yet. qdftp_ and prom_ get no hook below.
TOknaObiegu::TOknaObiegu()
    : qdftp_(Okno(fqdftp)),
      katalog_(Okno(ffvrelkatalog)),
      skandruk_(Okno(ffskandruk)),
      wypozczyt_(Okno(ffvrelwypozczyt)),
      wypozksi_(Okno(ffvrelwypozksi)),
      upomn_(Okno(ffvrelupomn)),
      inwent_(Okno(ffvrelinwent)),
      nowyrok_(Okno(ffvrelnowyrok)),
      prom_(Okno(ffvrelprom)),
      ubytkiusuwanie_(Okno(ffvrelubytkiusuwanie)),
      przeszacowanie_(Okno(ffvrelprzeszacowanie)),
      zestawienie_(Okno(ffvrelzestawienie)),
      raportogolny_(Okno(ffvrelraportogolny)),
      raportinwent_(Okno(ffvrelraportinwent)),
      raportruch_(Okno(ffvrelraportruch)),
      raportwsteczny_(Okno(ffvrelraportwsteczny)),
      hist_(Okno(ffvrelhist)),
      czytwoddziale_(Okno(ffvrelczytwoddziale)),
      internet_(Okno(ffvrelinternet)) {
    // The functions capture nothing, neither this nor a member: each reads the global pointer when
    // called and does nothing if it is null.
    publikacja::PokazKatalog = [] {
        if (ffvrelkatalog) ffvrelkatalog->Pokaz();
    };
    DrukujEtykiety = [](const QString& tytul, const TListaEtykiet& etykiety) {
        if (ffskandruk) ffskandruk->Drukuj(tytul, etykiety);
    };
    Wypozyczalnia::PokazKarteCzytelnika = [](int32_t r) {
        if (ffvrelwypozczyt) ffvrelwypozczyt->Pokaz(r);
    };
    Wypozyczalnia::PokazHistorieKsiazki = [](int32_t b) {
        if (ffvrelwypozksi) ffvrelwypozksi->Pokaz(b);
    };
    // The caller gets an answer here: false when the window is missing, otherwise what Pokaz
    // returned.
    Wypozyczalnia::PokazUpomnienia = [] { return ffvrelupomn && ffvrelupomn->Pokaz(); };
    // The exports need no window, so there is no pointer to test.
    rejestry::EksportKsiazek = [] { EksportMenu(EksportujKsiazkiXml, kPlikKsiazekXml); };
    rejestry::EksportCzytelnikow = [] { EksportMenu(EksportujCzytelnikowXml, kPlikCzytelnikowXml); };
    // One window serves both this register and the one of losses below; the mode passed to Pokaz
    // tells them apart.
    rejestry::KsiegaInwentarzowa = [] {
        if (ffvrelinwent) ffvrelinwent->Pokaz(TRYB_KSIEGA);
    };
    rejestry::RejestrUbytkow = [] {
        if (ffvrelinwent) ffvrelinwent->Pokaz(TRYB_UBYTKI);
    };
    rejestry::NowyRok = [] {
        if (ffvrelnowyrok) ffvrelnowyrok->Pokaz();
    };
    rejestry::UsuwanieUbytkow = [] {
        if (ffvrelubytkiusuwanie) ffvrelubytkiusuwanie->Pokaz();
    };
    rejestry::Przeszacowanie = [] {
        if (ffvrelprzeszacowanie) ffvrelprzeszacowanie->Pokaz();
    };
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
    // The chart's data is computed anew at each call, up to the current day's date, and only when
    // there is a window to show it.
    raporty::PokazWykres = [](int n) {
        if (ffvrelhist) ffvrelhist->Pokaz(DaneWykresu(n, plat::Dzisiaj()));
    };
    publikacja::PokazInternet = [] {
        if (ffvrelinternet) ffvrelinternet->Pokaz();
    };
}

// The hooks go first; then the members in the reverse order, each window
// clearing its own pointer.
TOknaObiegu::~TOknaObiegu() {
    // This body runs before any member is destroyed, so no hook can be called into a half-removed
    // set of windows. A hook added to the constructor needs its line here too.
    publikacja::PokazInternet = nullptr;
    raporty::PokazZestawienie = nullptr;
    raporty::PokazCzytelnictwoWOddziale = nullptr;
    raporty::PokazRaportOgolny = nullptr;
    raporty::PokazRaportInwentarza = nullptr;
    raporty::PokazRaportWsteczny = nullptr;
    raporty::PokazRaportRuchu = nullptr;
    raporty::PokazWykres = nullptr;
    rejestry::EksportKsiazek = nullptr;
    rejestry::EksportCzytelnikow = nullptr;
    rejestry::KsiegaInwentarzowa = nullptr;
    rejestry::RejestrUbytkow = nullptr;
    rejestry::NowyRok = nullptr;
    rejestry::UsuwanieUbytkow = nullptr;
    rejestry::Przeszacowanie = nullptr;
    Wypozyczalnia::PokazUpomnienia = nullptr;
    Wypozyczalnia::PokazHistorieKsiazki = nullptr;
    Wypozyczalnia::PokazKarteCzytelnika = nullptr;
    DrukujEtykiety = nullptr;
    publikacja::PokazKatalog = nullptr;
}

namespace {

// At most one set at a time; null means that none exists.
TOknaObiegu* oknaTestow = nullptr;

}  // namespace

// An older set goes first, because two sets would share the same program-wide pointers. If the
// constructor throws, oknaTestow stays null.
void UtworzOknaObiegu() {
    UsunOknaObiegu();
    oknaTestow = new TOknaObiegu;
}

void UsunOknaObiegu() {
    delete oknaTestow;
    // Without this a second call would delete the same set twice.
    oknaTestow = nullptr;
}
