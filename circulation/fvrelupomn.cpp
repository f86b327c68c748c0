/*
 * Lists the loans whose readers are to be reminded and records the reminders when the print button
 * is pressed. The entries live in the global Upomnienia; each one leads to a reader, a book and a
 * loan, from which the cells are filled on request. Pokaz runs the window modally and tells its
 * caller whether the reminders were recorded. A change to the records other than an addition
 * empties the list and closes the window.
 */
#include "fvrelupomn.h"

#include <QToolButton>

#include "czytelnicy.h"
#include "days.h"
#include "fdruk.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "opcje.h"
#include "slowniki.h"
#include "wypozyczalnia.h"
#include "wypozyczenia.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

Tffvrelupomn* ffvrelupomn = nullptr;

namespace {

// These are the column identifiers that TekstKomorki receives, not positions on screen; KolumnaId
// translates a visible position into one of them.
enum KolumnaUpomnienia : int32_t { KU_IMIE = 0, KU_NAZWISKO, KU_ODDZIAL, KU_TYTUL, KU_AUTOR, KU_DATA_WYP };

void TekstLubBlad(TTekstOczka& oczko, std::string_view t) {
    if (t.empty()) Wypozyczalnia::OznaczBlad(oczko);
    else oczko.UstawTekst(0, t);
}

// The reference is validated before it is used as an index, so a missing dictionary or a stale
// reference shows an error mark instead of reading out of range.
void WpisLubBlad(TTekstOczka& oczko, const TStrItemy* slownik, unsigned short ref) {
    if (slownik && slownik->Poprawny(ref)) oczko.UstawTekst(0, (*slownik)[ref].Tekst);
    else Wypozyczalnia::OznaczBlad(oczko);
}

}  // namespace

Tffvrelupomn::Tffvrelupomn(QWidget* rodzic) : Tffvreluniwer(rodzic) {
    setObjectName(QStringLiteral("ffvrelupomn"));
    setWindowTitle(QString::fromUtf8("Przypominanie o konieczności zwrotu książki"));
    RodzajListy = LISTA_UPOMNIENIA;
    for (QToolButton* b : {SpeedButton1, SpeedButton3, SpeedButton6, SpeedButton7}) b->hide();
    SpeedButton2->setToolTip(QString::fromUtf8("Nie drukuj upomnienia"));
    SpeedButton4->setToolTip(QString::fromUtf8("Odnotuj fakt upomnienia i wydrukuj notkę"));
    SpeedButton5->setToolTip(QString::fromUtf8("Zamknij formularz"));
    SpeedButton2->setObjectName(QStringLiteral("NieDrukuj"));
    SpeedButton4->setObjectName(QStringLiteral("Odnotuj"));
    SpeedButton5->setObjectName(QStringLiteral("Zamknij"));
    // Removes the connections the base made from this button to this window; otherwise one click
    // would run the inherited action as well as the new one.
    disconnect(SpeedButton4, nullptr, this, nullptr);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tffvrelupomn::SpeedButton4Click);
    CellEdi1->OnTopInfo = [this](TCellEdi* s, int poz, TTekstOczka& o) { CellEdi1TopInfo(s, poz, o); };
    PowiazStan(9);
}

Tffvrelupomn::~Tffvrelupomn() {
    if (ffvrelupomn == this) ffvrelupomn = nullptr;
}

bool Tffvrelupomn::Pokaz() {
    // Reset at each opening, so that closing without recording does not return the result of an
    // earlier session.
    Zapisano = false;
    Odswiez(TOdswiez::Wszystko);
    Wypozyczalnia::PokazModalnie(*this);
    return Zapisano;
}

void Tffvrelupomn::ZmianaRekordow(const TZmianaRekordow& z) {
    if (z.Rodzaj() == TZmianaRekordow::TRodzaj::Dodane) return;
    // The list is emptied before the window closes, so no entry pointing at a changed record is
    // left for drawing.
    if (Upomnienia) Upomnienia->Wyczysc();
    PorzucListy();
    close();
}

// The sign is tested before the cast, since -1 as size_t would become a huge index.
bool Tffvrelupomn::UsunRekord(int32_t i) { return i >= 0 && Upomnienia && Upomnienia->Usun(static_cast<size_t>(i)); }

bool Tffvrelupomn::KolumnaWidoczna(int i, int32_t& id) { return Wypozyczalnia::KolumnaTabeli(TAB_UPOMNIENIA, i, id); }

// There is no filter here: every existing entry matches and none is reported as hidden. A negative
// i turns into a huge size_t and fails the comparison.
bool Tffvrelupomn::PasujeDoFiltru(int i, bool& ukryty) {
    ukryty = false;
    return Upomnienia && static_cast<size_t>(i) < Upomnienia->size();
}

void Tffvrelupomn::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    Wypozyczalnia::NaglowekKolumny(TAB_UPOMNIENIA, KolumnaId(poz), oczko);
}

void Tffvrelupomn::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    if (x < 0 || y < 0 || x >= IleKolumn() || y >= IleWierszy()) {
        OczkoPuste(oczko, 0);
        return;
    }
    // Rekord maps the row on screen to the entry in the list.
    TekstKomorki(KolumnaId(x), static_cast<size_t>(Rekord(y)), oczko);
}

void Tffvrelupomn::TekstKomorki(int32_t id, size_t wpis, TTekstOczka& oczko) {
    if (!Upomnienia || wpis >= Upomnienia->size()) return;
    const TUpo& u = (*Upomnienia)[wpis];
    int32_t b = -1, r = -1;
    // Turns the entry into positions in the book and reader lists. If that fails the cell is left
    // as it was; on success b and r are used below without further checks.
    if (!u.Wypozyczenie(b, r)) return;
    const TCzytelnik& c = (*Czytelnicy)[static_cast<size_t>(r)];
    const TKsiazka& k = (*Ksiazki)[static_cast<size_t>(b)];
    switch (id) {
        case KU_IMIE: TekstLubBlad(oczko, c.imie); break;
        case KU_NAZWISKO: TekstLubBlad(oczko, c.nazw); break;
        case KU_ODDZIAL: WpisLubBlad(oczko, Oddzialy, c.oddz); break;
        case KU_TYTUL: TekstLubBlad(oczko, k.tyt); break;
        case KU_AUTOR: WpisLubBlad(oczko, Autorzy, k.aut); break;
        case KU_DATA_WYP: {
            // The entry also holds the position of the loan within the reader's own list.
            const double d = c.wypozyczenia[u.wypozyczenie].data_wypozyczenia;
            if (d > 0) oczko.UstawTekst(0, plat::TekstDaty(d));
            else Wypozyczalnia::OznaczBlad(oczko);
            break;
        }
        default: break;
    }
    // In record mode the whole row takes the reader's colour; in column mode the colour depends on
    // the column, with the grid's cell colour passed along.
    if (Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU) oczko.UstawKolor(c.kolor);
    else if (Opcje->TrybKolorow == TOpcje::KOLORY_KOLUMNY)
        oczko.UstawKolor(Wypozyczalnia::KolorKolumny(TAB_UPOMNIENIA, id, CellEdi1->OczkoKolor()));
}

void Tffvrelupomn::SpeedButton4Click() {
    // Recorded before the print dialog opens: a cancelled or failed print
    // keeps the reminders.
    Zapisano = true;
    // Loans reminded again on the same day change nothing.
    if (OdnotujUpomnienia(plat::Dzisiaj()) > 0) OznaczZmiane();
    if (ffdruk) ffdruk->Drukuj(CellEdi1, QString::fromUtf8("Formularz upominania"));
    CellEdi1->setFocus();
}

void Tffvrelupomn::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    // Help is tried first, and a key it handles does not reach the base window.
    if (Wypozyczalnia::KlawiszPomocy(Key, KontekstPomocy)) return;
    Tffvreluniwer::KeyDown(Key, Shift);
}
