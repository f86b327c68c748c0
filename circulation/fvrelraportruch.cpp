#include "fvrelraportruch.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>

#include "cursor.h"
#include "days.h"
#include "fvrelzestawienie.h"
#include "panelbazowy.h"

Tffvrelraportruch* ffvrelraportruch = nullptr;

QDateEdit* PickerRaportu(QWidget* panel, const char* nazwa, int x) {
    QDateEdit* p = NowyPickerDnia(panel, nazwa);
    p->setGeometry(x, 8, 110, 24);
    return p;
}

namespace {

QLabel* Etykieta(QWidget* panel, const char* tekst, int x, int szerokosc) {
    auto* l = new QLabel(QString::fromUtf8(tekst), panel);
    l->setGeometry(x, 8, szerokosc, 24);
    return l;
}

}  // namespace

Tffvrelraportruch::Tffvrelraportruch(QWidget* owner) : TRaportWierszy(kWierszeRuchu, 406, owner) {
    setObjectName("ffvrelraportruch");
    setWindowTitle(QString::fromUtf8("Ruch w bibliotece"));
    resize(620, 200);
    Label1 = Etykieta(Panel1, "Od: ", 64, 28);
    DateTimePicker1 = PickerRaportu(Panel1, "DateTimePicker1", 92);
    Label2 = Etykieta(Panel1, "Do:", 208, 24);
    DateTimePicker2 = PickerRaportu(Panel1, "DateTimePicker2", 232);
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
