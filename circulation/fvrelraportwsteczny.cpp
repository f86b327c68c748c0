/*
 * Shows the inventory state of a past day, with two notes below the grid on holdings whose dates
 * are missing. Opening the window and pressing the refresh button both run Oblicz for the day in
 * the picker. Changing the date alone leaves the shown figures as they were.
 */
#include "fvrelraportwsteczny.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "fvrelraportruch.h"
#include "fvrelzestawienie.h"
#include "okna.h"
#include "panelbazowy.h"

Tffvrelraportwsteczny* ffvrelraportwsteczny = nullptr;

Tffvrelraportwsteczny::Tffvrelraportwsteczny(QWidget* owner) : TRaportWierszy(kWierszeInwentarza, 405, owner) {
    setObjectName("ffvrelraportwsteczny");
    setWindowTitle(QString::fromUtf8("Wsteczny stan ewidencji"));
    resize(620, 220);
    Label1 = new QLabel(QString::fromUtf8("Stan ewidencji na dzień:"), Panel1);
    DateTimePicker1 = NowyPickerDnia(Panel1, "DateTimePicker1");
    SpeedButton3 = plat::PlaskiPrzycisk(Panel1, style()->standardIcon(QStyle::SP_BrowserReload),
                                        QString::fromUtf8("Odśwież"), "SpeedButton3");
    // Uses the layout helper of the movement report, so the controls line up in the same way in
    // both windows.
    UlozPanelRaportu({Label1, DateTimePicker1, SpeedButton3});
    connect(SpeedButton3, &QToolButton::clicked, this, &Tffvrelraportwsteczny::SpeedButton3Click);

    auto* notatki = new QWidget(this);
    auto* wiersz = new QHBoxLayout(notatki);
    wiersz->setContentsMargins(6, 2, 6, 2);
    Label2 = new QLabel(notatki);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(notatki);
    Label3->setObjectName("Label3");
    wiersz->addWidget(Label2);
    wiersz->addWidget(Label3);
    // The stretch takes up the spare width and keeps both notes at the left edge.
    wiersz->addStretch(1);
    // The cast is unchecked and relies on the base window having a QVBoxLayout; a different layout
    // type there would make this line invalid.
    static_cast<QVBoxLayout*>(layout())->addWidget(notatki);
}

Tffvrelraportwsteczny::~Tffvrelraportwsteczny() {
    if (ffvrelraportwsteczny == this) ffvrelraportwsteczny = nullptr;
}

void Tffvrelraportwsteczny::Pokaz() {
    Oblicz();
    PokazUkryte();
}

void Tffvrelraportwsteczny::Oblicz() {
    // The rows and both counters come from one pass over the books, so the notes match the grid.
    const TStanWsteczny s = ObliczWsteczny(DzienPickera(DateTimePicker1));
    Wartosci.assign(s.wiersze.begin(), s.wiersze.end());
    Label2->setText(QString::fromUtf8("Nieokreślonych dat nabycia: ") + QString::number(s.bezDatyNabycia));
    Label3->setText(QString::fromUtf8("Nieokreślonych dat kasacji: ") + QString::number(s.bezDatyKasacji));
    CellEdi1->SetIly(6);
    CellEdi1->OdswiezAll();
}

void Tffvrelraportwsteczny::SpeedButton3Click() { Oblicz(); }

// The rows have the same layout as in the report for today, which is why both share the table and
// the formatter.
std::string Tffvrelraportwsteczny::TekstWiersza(int w) const {
    return TekstWierszaInwentarza(w, Wartosci[static_cast<size_t>(w)]);
}
