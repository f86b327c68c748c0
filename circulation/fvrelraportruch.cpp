/*
 * Reports loans, returns and reminders between two chosen days. Pokaz and a change of either date
 * both lead to Oblicz, which reads the pickers, updates the title and stores the figures.
 * Redrawing the grid is left to the caller of Oblicz.
 */
#include "fvrelraportruch.h"

#include <algorithm>

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QToolButton>

#include "cursor.h"
#include "days.h"
#include "fvrelzestawienie.h"
#include "panelbazowy.h"

Tffvrelraportruch* ffvrelraportruch = nullptr;

// Keeps a running x and moves it past each control, so the order of the list is the order on the
// panel. A label 40 wide stands at 64, a picker 110 wide follows at 104, and the next control
// starts from 220.
void UlozPanelRaportu(std::initializer_list<QWidget*> kontrolki) {
    int x = 64;
    for (QWidget* k : kontrolki) {
        if (qobject_cast<QToolButton*>(k)) {
            // Buttons get a gap of 4 on the left, so each one uses up 29.
            k->setGeometry(x + 4, 7, 25, 25);
            x += 4 + 25;
        } else if (qobject_cast<QDateEdit*>(k)) {
            const int szerokosc = std::max(110, k->sizeHint().width());
            k->setGeometry(x, 8, szerokosc, 24);
            x += szerokosc + 6;
        } else {
            k->setGeometry(x, 8, k->sizeHint().width(), 24);
            x += k->sizeHint().width();
        }
    }
}

Tffvrelraportruch::Tffvrelraportruch(QWidget* owner) : TRaportWierszy(kWierszeRuchu, 406, owner) {
    setObjectName("ffvrelraportruch");
    setWindowTitle(QString::fromUtf8("Ruch w bibliotece"));
    resize(620, 200);
    Label1 = new QLabel(QString::fromUtf8("Od: "), Panel1);
    DateTimePicker1 = NowyPickerDnia(Panel1, "DateTimePicker1");
    Label2 = new QLabel(QString::fromUtf8("Do:"), Panel1);
    DateTimePicker2 = NowyPickerDnia(Panel1, "DateTimePicker2");
    UlozPanelRaportu({Label1, DateTimePicker1, Label2, DateTimePicker2});
    // Connected after both pickers exist, because Oblicz reads both of them whichever one changed.
    for (QDateEdit* p : {DateTimePicker1, DateTimePicker2})
        connect(p, &QDateEdit::dateChanged, this, &Tffvrelraportruch::DateTimePicker1Change);
    PowiazStan(19);
}

Tffvrelraportruch::~Tffvrelraportruch() {
    if (ffvrelraportruch == this) ffvrelraportruch = nullptr;
}

void Tffvrelraportruch::Pokaz() {
    CellEdi1->SetIly(6);
    Oblicz();
    CellEdi1->OdswiezAll();
    PokazUkryte();
}

// Does not redraw: a caller that skips OdswiezAll leaves the old figures on screen under the new
// title.
void Tffvrelraportruch::Oblicz() {
    KlepsydrKursor klepsydra;
    DzienOd = DzienPickera(DateTimePicker1);
    DzienDo = DzienPickera(DateTimePicker2);
    Panel1->SetCaption("Raport od dnia " + plat::TekstDaty(DzienOd) + " do " + plat::TekstDaty(DzienDo));
    const auto w = ObliczRuch(DzienOd, DzienDo);
    Wartosci.assign(w.begin(), w.end());
}

void Tffvrelraportruch::DateTimePicker1Change() {
    Oblicz();
    CellEdi1->OdswiezAll();
}

std::string Tffvrelraportruch::TekstWiersza(int w) const { return TekstLiczby(Wartosci[static_cast<size_t>(w)]); }
