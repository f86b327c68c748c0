/*
 * Shows who borrowed one holding and when, reading the loan entries stored with the holding
 * itself. Ksiazka is the position everything works from: Pokaz and ZmianaRekordow both go through
 * UstawKsiazke, which sets it before the title and rows are rebuilt. A row is a position in the
 * holding's entries, and TekstKomorki checks the holding, the entry and the reader again on each
 * call, because rows can outlive the data they were built from.
 */
#include "fvrelwypozksi.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QToolButton>

#include "czytelnicy.h"
#include "days.h"
#include "fvrelczytelnik.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "opcje.h"
#include "qtekst.h"
#include "wypozyczalnia.h"
#include "wypozyczenia.h"

Tffvrelwypozksi* ffvrelwypozksi = nullptr;

Tffvrelwypozksi::Tffvrelwypozksi(QWidget* rodzic) : Tffvreluniwer(rodzic) {
    setObjectName(QStringLiteral("ffvrelwypozksi"));
    setWindowTitle(QString::fromUtf8(" Karta książki"));
    RodzajListy = LISTA_WYP_KSIAZKI;
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton6, SpeedButton7}) b->hide();
    SpeedButton4->setObjectName(QStringLiteral("Drukuj"));
    SpeedButton5->setObjectName(QStringLiteral("Zamknij"));
    CellEdi1->OnTopInfo = [this](TCellEdi* s, int poz, TTekstOczka& o) { CellEdi1TopInfo(s, poz, o); };
    // Dates, names and classes wider than the default width: the widths
    // nobody chose fit them.
    CellEdi1->SetDopasowanie(true);
    PowiazStan(6);
}

Tffvrelwypozksi::~Tffvrelwypozksi() {
    if (ffvrelwypozksi == this) ffvrelwypozksi = nullptr;
}

bool Tffvrelwypozksi::KsiazkaPoprawna() const { return KsiazkaIstnieje(Ksiazka); }

void Tffvrelwypozksi::Pokaz(int32_t b) {
    if (!KsiazkaIstnieje(b)) return;
    // Opened from a modal window (the book picker's "Info o książce"), the
    // history stands on that window so that it can be used beside it.
    if (QWidget* modalne = QApplication::activeModalWidget(); modalne != parentWidget() && modalne != this) {
        // Giving a widget a new parent hides it and can move it, so the place is saved and
        // restored, and the visibility test below shows it again. With no modal window open
        // modalne is null, and a history still attached to an earlier window is detached from it.
        const QRect miejsce = geometry();
        setParent(modalne, windowFlags());
        setGeometry(miejsce);
    }
    UstawKsiazke(b);
    if (!isVisible()) show();
    CellEdi1->setFocus();
}

void Tffvrelwypozksi::UstawKsiazke(int32_t b) {
    // Set before the title and the rows, which are both read through this field.
    Ksiazka = b;
    Ogolne->BiezacaKsiazka = b;
    UstawTytul();
    Odswiez(TOdswiez::Wszystko);
}

void Tffvrelwypozksi::UstawTytul() {
    if (KsiazkaPoprawna()) Panel1->setText(plat::QTekst((*Ksiazki)[static_cast<size_t>(Ksiazka)].tyt));
}

bool Tffvrelwypozksi::event(QEvent* e) {
    // The holdings list renames the holding without a notice.
    if (e->type() == QEvent::WindowActivate) UstawTytul();
    return Tffvreluniwer::event(e);
}

void Tffvrelwypozksi::ZmianaRekordow(const TZmianaRekordow& z) {
    // Added readers or holdings do not touch a history, but an added loan may belong to this
    // holding, so it goes on to the rebuild.
    if (z.Rodzaj() == TZmianaRekordow::TRodzaj::Dodane && !z.Dotyczy(TRekordy::Wypozyczenia)) return;
    // The new position is asked for with the old one, before UstawKsiazke overwrites Ksiazka.
    const int32_t b = z.NowaPozycja(TRekordy::Ksiazki, Ksiazka);
    PodazajZa(Ksiazka, b, KsiazkaIstnieje(b), [this](int32_t k) { UstawKsiazke(k); });
}

bool Tffvrelwypozksi::KolumnaWidoczna(int i, int32_t& id) {
    return Wypozyczalnia::KolumnaTabeli(TAB_WYP_KSIAZKI, i, id);
}

bool Tffvrelwypozksi::PasujeDoFiltru(int i, bool& ukryty) {
    ukryty = false;
    // Every entry is listed, none hidden; i only has to lie within the holding's entries.
    return KsiazkaPoprawna() && static_cast<size_t>(i) < (*Ksiazki)[static_cast<size_t>(Ksiazka)].wypozyczenia.size();
}

void Tffvrelwypozksi::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    Wypozyczalnia::NaglowekKolumny(TAB_WYP_KSIAZKI, KolumnaId(poz), oczko);
}

void Tffvrelwypozksi::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    if (x < 0 || y < 0 || x >= IleKolumn() || y >= IleWierszy()) {
        OczkoPuste(oczko, 0);
        return;
    }
    TekstKomorki(KolumnaId(x), static_cast<size_t>(Rekord(y)), oczko);
}

void Tffvrelwypozksi::TekstKomorki(int32_t id, size_t wpis, TTekstOczka& oczko) {
    // The list may be older than a change of the holdings: nothing is read
    // past the end of the collections.
    if (!KsiazkaPoprawna()) return;
    const auto& lustro = (*Ksiazki)[static_cast<size_t>(Ksiazka)].wypozyczenia;
    if (wpis >= lustro.size()) return;
    const TWypKsi& w = lustro[wpis];
    if (!CzytelnikIstnieje(w.czytelnik)) return;
    // Relies on the order of the column ids: those below KC_DATA_WYP are the reader's attributes,
    // and any id from there on that is neither the loan nor the return date is taken as the
    // reminder date.
    if (id < KC_DATA_WYP) {
        Tffvrelczytelnik::WypelnijOczko(id, w.czytelnik, oczko);
    } else {
        const double d = id == KC_DATA_WYP ? w.data_wypozyczenia : id == KC_DATA_ZWROTU ? w.data_zwrotu : w.data_upomnienia;
        // A date of 0 is one not set and leaves the cell without text.
        if (d > 0) oczko.UstawTekst(0, plat::TekstDaty(d));
    }
    switch (Opcje->TrybKolorow) {
        case TOpcje::KOLORY_REKORDU: oczko.UstawKolor((*Czytelnicy)[static_cast<size_t>(w.czytelnik)].kolor); break;
        case TOpcje::KOLORY_KOLUMNY: oczko.UstawKolor(Wypozyczalnia::KolorKolumny(TAB_WYP_KSIAZKI, id, CellEdi1->OczkoKolor())); break;
        default: oczko.UstawKolor(CellEdi1->OczkoKolor()); break;
    }
}

void Tffvrelwypozksi::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    if (Wypozyczalnia::KlawiszPomocy(Key, KontekstPomocy)) return;
    Tffvreluniwer::KeyDown(Key, Shift);
}
