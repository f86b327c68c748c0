/*
 * Carries the viewer's settings between the configuration file and the windows, and starts the
 * catalogue read and the information page. The windows are reached through program-wide pointers
 * that are tested before use, so a window that does not exist is passed over. WczytajStart keeps a
 * copy of what it read, and ZapiszStart builds the next file on that copy.
 */
#include "katlosa.h"

#include <QDate>
#include <QLocale>

#include "cursor.h"
#include "days.h"
#include "fintro.h"
#include "fkatczytelnik.h"
#include "fkatfiltr.h"
#include "fkatksiazka.h"
#include "fkatmain.h"
#include "katplik.h"
#include "ogolne.h"
#include "plik_danych.h"
#include "prostokatokna.h"
#include "qtekst.h"

Tfkatlosa* fkatlosa = nullptr;

namespace {

constexpr uint32_t kTloInfo = 0xFAFAC8;

std::string PlikKonfiguracji() { return NazwaKonfiguracjiKatalogu(FolderDokumentowKatalogu()); }

}  // namespace

Tfkatlosa::Tfkatlosa() { fkatlosa = this; }

// The pointer is cleared only while it still names this object, so destroying an older object
// leaves a newer one registered.
Tfkatlosa::~Tfkatlosa() {
    if (fkatlosa == this) fkatlosa = nullptr;
}

bool Tfkatlosa::WczytajKatalog() {
    KlepsydrKursor klepsydra;
    // The leading :: picks the function from katplik.h; without it the name would find this
    // parameterless member and the call would not compile.
    return ::WczytajKatalog(FolderProgramuKatalogu() + kPlikKatalogu);
}

bool Tfkatlosa::WczytajStart() {
    KlepsydrKursor klepsydra;
    TKonfiguracjaKatalogu k;
    // Nothing below runs after a failed read, so the windows and Ogolne->Wersja keep what they
    // had.
    if (!CzytajKonfiguracjeKatalogu(PlikKonfiguracji(), k)) return false;
    // The layout block that follows is of the newest format.
    Ogolne->Wersja = kBiezacaWersja;
    if (ffintro) ffintro->UstawNiePokazuj(k.niePokazujInfo);
    if (ffkatmain) ffkatmain->WczytajStan(k);
    if (ffkatksiazka) ffkatksiazka->WezStan(k.ksiazki);
    if (ffkatczytelnik) WezProstokat(*ffkatczytelnik, k.czytelnik);
    if (ffkatfiltr) WezProstokat(*ffkatfiltr, k.filtr);
    wczytana_ = k;
    return true;
}

bool Tfkatlosa::ZapiszStart() {
    TKonfiguracjaKatalogu k = wczytana_;
    if (ffintro) k.niePokazujInfo = ffintro->NiePokazuj();
    if (ffkatmain) ffkatmain->ZapiszStan(k);
    if (ffkatksiazka) ffkatksiazka->OddajStan(k.ksiazki);
    if (ffkatczytelnik) OddajProstokat(*ffkatczytelnik, k.czytelnik);
    if (ffkatfiltr) OddajProstokat(*ffkatfiltr, k.filtr);
    return ZapiszKonfiguracjeKatalogu(PlikKonfiguracji(), k, Ogolne->Wersja);
}

void Tfkatlosa::PokazInfo(bool wymuszone, bool tylkoPierwszy) {
    if (ffintro) ffintro->Pokaz(0, FolderProgramuKatalogu() + "kat.rtf", wymuszone, true, tylkoPierwszy, kTloInfo);
}

const std::string& FolderProgramuKatalogu() { return Ogolne->Parametry.FolderProgramu; }

const std::string& FolderDokumentowKatalogu() { return Ogolne->Parametry.FolderDokumentow; }

std::string TekstDatySystemu(double dzien) {
    const plat::Data d = plat::DataDnia(dzien);
    return plat::ZQTekstu(QLocale().toString(QDate(d.rok, d.miesiac, d.dzien), QLocale::ShortFormat));
}
