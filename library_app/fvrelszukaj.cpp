/*
 * Narrows a list by one text per display column and hands the row the user confirms to the derived
 * window. A key typed in the grid goes to the cell editor first; an accepted text lands in
 * TekstyFiltrow and the rebuild asks PasujeDoFiltru about the records again. Moving to another
 * column empties the texts and rebuilds once more. The derived class supplies the record count,
 * the colours and Potwierdz.
 */
#include "fvrelszukaj.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QToolButton>

#include "kolumny.h"
#include "miniedi.h"
#include "opcje.h"
#include "qtekst.h"
#include "wypozyczalnia.h"

namespace {

constexpr int kDlugoscFiltru = 10;

}  // namespace

Tffvrelszukaj::Tffvrelszukaj(int kodTabeli, int filtrow, TWypelniacz wypelniacz, QWidget* rodzic)
    : Tffvreluniwer(rodzic),
      TekstyFiltrow(static_cast<size_t>(filtrow)),
      ParseryFiltrow(static_cast<size_t>(filtrow)),
      kodTabeli_(kodTabeli),
      wypelniacz_(wypelniacz) {
    // Hiding SpeedButton1 also turns off the Insert key, since the base KeyDown looks at the
    // button's visibility. SpeedButton3 stays, and Ctrl+F with it.
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton6, SpeedButton7, SpeedButton4}) b->hide();
    Shape2->hide();
    SpeedButton3->setObjectName(QStringLiteral("Szukaj"));
    SpeedButton5->setObjectName(QStringLiteral("Koniec"));

    QLayout* pasek = SpeedButton1->parentWidget()->layout();
    Label1 = new QLabel(QStringLiteral("Filtr: "), SpeedButton1->parentWidget());
    Label1->setObjectName(QStringLiteral("Label1"));
    Shape3 = new QFrame(SpeedButton1->parentWidget());
    Shape3->setFixedSize(20, 20);
    Shape3->setFrameShape(QFrame::Box);
    Label2 = new QLabel(QString::fromUtf8("Skaner aktywny"), Shape3);
    Label2->setAttribute(Qt::WA_TranslucentBackground);
    Label2->move(4, 2);
    // Both widgets go in just before Panel1. The index is asked for again because the first
    // insertion moves Panel1 by one, which gives the order Label1, Shape3, Panel1.
    if (auto* wiersz = qobject_cast<QBoxLayout*>(pasek)) {
        wiersz->insertWidget(wiersz->indexOf(Panel1), Label1, 1);
        wiersz->insertWidget(wiersz->indexOf(Panel1), Shape3);
    }
    Panel1->hide();

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int poz, TTekstOczka& o) { CellEdi1TopInfo(s, poz, o); };
    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, uint16_t& k, int b) { CellEdi1AkcjaEdit(s, x, y, k, b); };
    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int ox, int oy) { CellEdi1ZmianaKomorki(s, ox, oy); };
}

bool Tffvrelszukaj::KolumnaWidoczna(int i, int32_t& id) { return Wypozyczalnia::KolumnaTabeli(kodTabeli_, i, id); }

bool Tffvrelszukaj::PasujeDoFiltru(int i, bool& ukryty) {
    ukryty = false;
    // False ends the row loop of ZbudujListy, whereas ukryty only leaves out this one record.
    if (i < 0 || static_cast<size_t>(i) >= LiczbaRekordow()) return false;
    ukryty = !Wypozyczalnia::PasujeDoFiltrow(*this, i, TekstyFiltrow, wypelniacz_, Opcje && Opcje->ZlozonePytania);
    return true;
}

void Tffvrelszukaj::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    Wypozyczalnia::NaglowekKolumny(kodTabeli_, KolumnaId(poz), oczko);
}

void Tffvrelszukaj::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    if (x < 0 || y < 0 || x >= IleKolumn() || y >= IleWierszy()) {
        OczkoPuste(oczko, 0);
        return;
    }
    const int32_t r = Rekord(y);
    if (static_cast<size_t>(r) >= LiczbaRekordow()) return;  // a list older than the records
    const int32_t k = KolumnaId(x);
    wypelniacz_(k, r, oczko);
    // The colour is set after the filler has run, because the column mode passes on the colour the
    // filler left in the cell.
    if (Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU) oczko.UstawKolor(KolorRekordu(r));
    else if (Opcje->TrybKolorow == TOpcje::KOLORY_KOLUMNY)
        oczko.UstawKolor(Wypozyczalnia::KolorKolumny(kodTabeli_, k, oczko.Podoczko.kolor));
}

void Tffvrelszukaj::CellEdi1AkcjaEdit(TCellEdi*, int x, int y, uint16_t& Key, int Button) {
    if (x >= 0 && x < IleKolumn() && static_cast<size_t>(x) < TekstyFiltrow.size()) {
        std::string tekst = TekstyFiltrow[static_cast<size_t>(x)];
        // An accepted key returns before the confirm test below, so Enter reaches Potwierdz only
        // when the editor did not take it.
        if (MiniEdi && MiniEdi->Tekst(tekst, Key, kDlugoscFiltru, false)) {
            TekstyFiltrow[static_cast<size_t>(x)] = tekst;
            Label1->setText(QStringLiteral("Filtr: ") + plat::QTekst(tekst));
            Odswiez(TOdswiez::Przebuduj | TOdswiez::Rozmiar);
            return;
        }
    }
    if ((Button == 1 || Key == 13) && y >= 0 && y < IleWierszy()) {
        Key = 0;
        Potwierdz(Rekord(y));
    }
}

void Tffvrelszukaj::CellEdi1ZmianaKomorki(TCellEdi*, int oldx, int) {
    const int x = CellEdi1->GetKurx();
    // A move within the same column keeps the filter, and so does a move from or to a place
    // outside the columns, such as -1.
    if (x == oldx || x < 0 || oldx < 0 || x >= IleKolumn() || oldx >= IleKolumn()) return;
    // Without a filter text nothing is rebuilt, so walking across the columns of a long list stays
    // cheap.
    if (WyczyscFiltry()) {
        Label1->setText(QStringLiteral("Filtr:"));
        Odswiez(TOdswiez::Przebuduj | TOdswiez::Rozmiar);
    }
}

void Tffvrelszukaj::PoOdswiezeniu() {
    const QString ramka = FiltrUstawiony() ? QStringLiteral("#ff0000") : palette().color(QPalette::Button).name();
    Shape1->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %1;").arg(ramka));
    PokazSkaner(*Shape3, *Label2, Opcje && Opcje->Skaner);
}

bool Tffvrelszukaj::FiltrUstawiony() const {
    for (const std::string& t : TekstyFiltrow)
        if (!t.empty()) return true;
    return false;
}

bool Tffvrelszukaj::WyczyscFiltry() {
    // The state is read before the texts are emptied; afterwards the answer would be false in
    // every case.
    const bool byl = FiltrUstawiony();
    for (std::string& t : TekstyFiltrow) t.clear();
    return byl;
}

void Tffvrelszukaj::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    if (Wypozyczalnia::KlawiszPomocy(Key, Kontekst())) return;
    Tffvreluniwer::KeyDown(Key, Shift);
}
