/*
 * Runs the file dialogs and hands the chosen names to the routines that read and write the data,
 * catalogue, configuration and dictionary files. An empty name switches between two paths:
 * WczytajPlik and ZapiszPlik then turn to the dialog methods, which call them back with the chosen
 * name. The save dialog takes over a new name only after the read or write has worked. While a
 * TKopiaZapisu lives, a save leaves its bytes in the form, and ZapiszMigawke finishes the silent
 * copy from them.
 */
#include "fvrellosa.h"

#include "blad.h"
#include "dialogi.h"
#include "fintro.h"
#include "files.h"
#include "fvreluniwer.h"
#include "ogolne.h"
#include "plik_danych.h"
#include "qdundo.h"
#include "qtekst.h"

Tffvrellosa* ffvrellosa = nullptr;

namespace {

Tffvrellosa::TDialog Dialog(const char* tytul, const char* filtr, const char* rozszerzenie) {
    return Tffvrellosa::TDialog{QString::fromUtf8(tytul), QString::fromUtf8(filtr), QString::fromUtf8(rozszerzenie), {}, {}};
}

const std::string& FolderProgramu() { return Ogolne->Parametry.FolderProgramu; }

// The instance whose save the lists' Ctrl+S runs: the one created last.
const Tffvrellosa* zapisujacy = nullptr;

}  // namespace

Tffvrellosa::Tffvrellosa()
    : OpenDialog1(Dialog("Odczyt danych biblioteki", "Pliki biblioteki (*.skv);;Wszystkie pliki (*)", "skv")),
      SaveDialog1(Dialog("Zapis danych biblioteki", "Pliki biblioteki (*.skv);;Wszystkie pliki (*)", "skv")),
      OpenDialog2(Dialog("Importuj dane słownikowe", "Pliki haseł (*.slo);;Wszystkie pliki (*)", "slo")),
      SaveDialog2(Dialog("Exportuj dane słownikowe", "Pliki haseł (*.slo);;Wszystkie pliki (*)", "slo")) {
    // Ctrl+S in the lists writes under the save dialog's current name.
    Tffvreluniwer::ZapiszDane = [this] { ZapiszPlik(SaveDialog1.nazwaPliku, false); };
    zapisujacy = this;
}

Tffvrellosa::~Tffvrellosa() {
    if (ffvrellosa == this) ffvrellosa = nullptr;
    // The save handler is shared by all instances, so only its current owner may clear it. When an
    // older instance goes after a newer one was created, the lists keep the newer one's handler.
    if (zapisujacy != this) return;
    zapisujacy = nullptr;
    Tffvreluniwer::ZapiszDane = nullptr;
}

bool Tffvrellosa::UruchomDialog(TDialog& dialog, bool zapis) {
    plat::TWyborPliku wybor{dialog.tytul, dialog.filtr, dialog.rozszerzenie, plat::QSciezka(dialog.folder),
                            plat::QSciezka(dialog.nazwaPliku), zapis};
    if (!plat::WybierzPlik(Rodzic, wybor)) return false;
    // The dialog works on wybor, so a cancel leaves the name held in dialog as it was.
    dialog.nazwaPliku = plat::ZQSciezki(wybor.nazwa);
    return true;
}

void Tffvrellosa::Pokaz(const std::string& sciezka) {
    if (PokazSciezke) PokazSciezke(sciezka);
}

bool Tffvrellosa::WczytajPlik(const std::string& nazwa) {
    // With no name the user chooses; a cancelled or failed choice is no read.
    if (nazwa.empty()) return Odczytaj();
    // The name is stored before the read and stays after a failure, so a caller that passed an
    // empty name finds the user's choice here. Odczytaj passes this very string, which makes the
    // line a harmless self-assignment.
    OpenDialog1.nazwaPliku = nazwa;
    return WczytajPlikDanych(nazwa);
}

bool Tffvrellosa::Odczytaj() {
    if (!UruchomDialog(OpenDialog1, false)) return false;
    if (!WczytajPlik(OpenDialog1.nazwaPliku)) return false;
    Pokaz(OpenDialog1.nazwaPliku);
    SaveDialog1.nazwaPliku = OpenDialog1.nazwaPliku;
    return true;
}

bool Tffvrellosa::ZapiszPlik(const std::string& nazwa, bool katalog) {
    // A cancelled save-as is not a save.
    if (nazwa.empty()) return ZapiszJako();
    // The catalogue file never goes through the kept buffer, so it cannot end up in a backup copy
    // of the data file.
    if (katalog || !kopiaZapisu_) return ZapiszPlikDanych(nazwa, katalog);
    PrzygotujKopie();
    // The result decides whether bajtyZapisu_ may be used: after a failed save ZapiszMigawke must
    // not take its bytes. A null last argument means that no copy is written alongside.
    zapisany_ = ZapiszPlikDanych(nazwa, false, 0666, bajtyZapisu_, kopia_.Otwarty() ? &kopia_ : nullptr);
    return zapisany_;
}

void Tffvrellosa::PrzygotujKopie() {
    kopia_.Porzuc();
    // Only when the ring's next request writes a copy, through this form,
    // into a folder that is there; else the copy is written when it is asked for.
    if (!fqdundo || fqdundo->Cel() != this || !fqdundo->NastepnyZapisujeKopie())
        return;
    if (plat::FolderIstnieje(fqdundo->Folder())) kopia_.Otworz(fqdundo->NazwaKopii(0), TrybKopii);
}

bool Tffvrellosa::ZapiszJako() {
    // The choice is made on a copy of the settings. With a.skv as the current name, choosing b.skv
    // and failing to write it leaves a.skv as the target of the next plain save.
    TDialog wybor = SaveDialog1;
    if (!UruchomDialog(wybor, true)) return false;
    if (!ZapiszPlik(wybor.nazwaPliku, false)) return false;
    SaveDialog1.nazwaPliku = wybor.nazwaPliku;
    Pokaz(SaveDialog1.nazwaPliku);
    return true;
}

std::string Tffvrellosa::PlikKatalogu() { return FolderProgramu() + kPlikKatalogu; }

bool Tffvrellosa::ZapiszKatalog() { return ZapiszPlik(PlikKatalogu(), true); }

bool Tffvrellosa::NiePokazujInfo() const { return ffintro ? ffintro->NiePokazuj() : niePokazujInfo_; }

void Tffvrellosa::UstawNiePokazujInfo(bool nie) {
    niePokazujInfo_ = nie;
    if (ffintro) ffintro->UstawNiePokazuj(nie);
}

void Tffvrellosa::PokazInfo(bool wymuszone, bool tylkoRaz) { ::PokazInfo(wymuszone, tylkoRaz, FolderProgramu()); }

bool Tffvrellosa::WczytajStart() {
    std::string zapamietany;
    bool nie = NiePokazujInfo();
    if (!CzytajKonfiguracje(NazwaKonfiguracji(), zapamietany, nie)) return false;
    UstawNiePokazujInfo(nie);
    OpenDialog1.nazwaPliku = Ogolne->Parametry.PlikStartowy(zapamietany);
    return true;
}

bool Tffvrellosa::ZapiszStart() {
    return ZapiszKonfiguracje(NazwaKonfiguracji(), Ogolne->Parametry.PlikKoncowy(SaveDialog1.nazwaPliku), NiePokazujInfo());
}

bool Tffvrellosa::EksportujSlownik(const std::string& rdzen, const TStrItemy& slownik) {
    SaveDialog2.nazwaPliku = rdzen + ".slo";
    SaveDialog2.folder = FolderProgramu();
    // A cancel counts as success here, so false is left for an export that was tried and failed.
    if (!UruchomDialog(SaveDialog2, true)) return true;
    return ::EksportujSlownik(SaveDialog2.nazwaPliku, slownik);
}

bool Tffvrellosa::ImportujSlownik(const std::string& rdzen, TStrItemy& slownik) {
    OpenDialog2.nazwaPliku = rdzen + ".slo";
    OpenDialog2.folder = FolderProgramu();
    if (!UruchomDialog(OpenDialog2, false)) return true;
    return ::ImportujSlownik(OpenDialog2.nazwaPliku, slownik);
}

bool Tffvrellosa::WczytajMigawke(const std::string&) { return false; }

bool Tffvrellosa::ZapiszMigawke(const std::string& nazwa) {
    // Without kept bytes the data is encoded afresh, as in the silent copy made when the main
    // window closes.
    if (!zapisany_) return ZapiszPlikDanych(nazwa, false, TrybKopii);
    // The prepared file only has to receive its final name, and that is done only within its own
    // folder. For another folder the kept bytes are written out anew.
    const bool gotowa = kopia_.Otwarty() && plat::FolderSciezki(kopia_.Sciezka()) == plat::FolderSciezki(nazwa);
    if (gotowa ? kopia_.Zatwierdz(nazwa) : plat::ZapiszPlikAtomowo(nazwa, bajtyZapisu_.Dane(), TrybKopii)) return true;
    EQuendraError(2);
    return false;
}

Tffvrellosa::TKopiaZapisu::TKopiaZapisu(Tffvrellosa* losa) : losa_(losa) {
    // A null form is accepted, so callers can create the guard before they test ffvrellosa.
    if (losa_) losa_->kopiaZapisu_ = true;
}

Tffvrellosa::TKopiaZapisu::~TKopiaZapisu() {
    if (!losa_) return;
    losa_->kopiaZapisu_ = losa_->zapisany_ = false;
    losa_->bajtyZapisu_ = plat::PisarzBajtow();
    losa_->kopia_.Porzuc();
}
