/*
 * Shows a summary table of a chosen kind, optionally limited by two dates, with a totals row under
 * the data. Dane does the counting, filtering and text; the window supplies the dates, the search
 * mode and the list of visible rows. Pokaz picks the kind, counts, fills the grid and then waits
 * in its own event loop until closeEvent ends it. Each refresh copies the search mode into Dane
 * beforehand and sums the listed rows afterwards, so the totals follow the filter.
 */
#include "fvrelzestawienie.h"

#include <cmath>

#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDateEdit>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include "days.h"
#include "fvrelfiltr.h"
#include "okna.h"
#include "opcje.h"
#include "pomoc.h"
#include "qtekst.h"
#include "slowniki.h"

Tffvrelzestawienie* ffvrelzestawienie = nullptr;

namespace {

constexpr int kStanOkna = 16;  // the summaries' block among the window states

}  // namespace

QDateEdit* NowyPickerDnia(QWidget* rodzic, const char* nazwa) {
    auto* p = new QDateEdit(QDate::currentDate(), rodzic);
    p->setObjectName(nazwa);
    p->setMinimumDate(QDate(1899, 12, 31));
    p->setCalendarPopup(true);
    p->setDisplayFormat("yyyy-MM-dd");
    return p;
}

// Gives a whole day number without a time of day, the form in which Dane takes both ends of the
// period.
double DzienPickera(const QDateEdit* picker) {
    const QDate d = picker->date();
    return static_cast<double>(plat::DzienDaty(d.year(), d.month(), d.day()));
}

Tffvrelzestawienie::Tffvrelzestawienie(QWidget* rodzic) : Tffvreluniwer(rodzic) {
    setObjectName("ffvrelzestawienie");
    setWindowTitle(QString::fromUtf8("Zestawienie"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton6, SpeedButton7}) b->hide();
    SpeedButton3->setObjectName("SpeedButton3");
    SpeedButton4->setObjectName("SpeedButton4");
    SpeedButton5->setObjectName("SpeedButton5");

    // The toolbar's layout must be a QHBoxLayout, as the cast is unchecked.
    auto* wiersz = static_cast<QHBoxLayout*>(Panel1->parentWidget()->layout());
    SpeedButton8 = plat::PlaskiPrzycisk(Panel1->parentWidget(), QIcon(),
                                        QString::fromUtf8("Po kliknięciu otwórz Excela i wykonaj operację \"Wklej\"."),
                                        "SpeedButton8");
    SpeedButton8->setFixedSize(28, 28);
    SpeedButton8->setText("X");
    // The date is already set when the signal is connected, so creating a picker does not start a
    // recount.
    auto picker = [&](const char* nazwa) {
        QDateEdit* p = NowyPickerDnia(Panel1->parentWidget(), nazwa);
        connect(p, &QDateEdit::dateChanged, this, &Tffvrelzestawienie::DateTimePicker1Change);
        return p;
    };
    Label1 = new QLabel(QString::fromUtf8("Od: "), Panel1->parentWidget());
    DateTimePicker1 = picker("DateTimePicker1");
    Label2 = new QLabel(QString::fromUtf8("Do:"), Panel1->parentWidget());
    DateTimePicker2 = picker("DateTimePicker2");
    // The position is counted from SpeedButton5, so the new controls follow it in this order even
    // if the toolbar gains buttons before it.
    const int za = wiersz->indexOf(SpeedButton5) + 1;
    wiersz->insertWidget(za, SpeedButton8);
    wiersz->insertWidget(za + 1, Label1);
    wiersz->insertWidget(za + 2, DateTimePicker1);
    wiersz->insertWidget(za + 3, Label2);
    wiersz->insertWidget(za + 4, DateTimePicker2);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tffvrelzestawienie::SpeedButton8Click);

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int x, TTekstOczka& o) { CellEdi1TopInfo(s, x, o); };
    CellEdi1->OnTopInfoAkcja = [this](TCellEdi* s, int poz, int b, plat::TShiftState sh) {
        CellEdi1TopInfoAkcja(s, poz, b, sh);
    };
    CellEdi1->SetIlx(4);
    const int szerokosci[4] = {200, 100, 100, 100};
    for (int i = 0; i < 4; ++i) CellEdi1->SetSzerIoDomyslna(i, szerokosci[i]);
    // Each kind has its own headings and texts: the widths nobody chose fit them.
    CellEdi1->SetDopasowanie(true);
    PowiazStan(kStanOkna);
}

Tffvrelzestawienie::~Tffvrelzestawienie() {
    if (ffvrelzestawienie == this) ffvrelzestawienie = nullptr;
}

// Returns 0 and shows nothing when the kind is refused, otherwise 1 after the window has closed.
// The kind must be set before counting, and counting must precede Odswiez, which lists the
// results.
int Tffvrelzestawienie::Pokaz(int rodzaj, bool usrednione) {
    if (!Dane.Ustaw(rodzaj, usrednione)) return 0;
    RodzajListy = rodzaj;
    setWindowTitle(plat::QTekst(Dane.Tytul()));
    Dane.ZapiszNaglowki();
    Dane.Licz(DzienPickera(DateTimePicker1), DzienPickera(DateTimePicker2));
    Odswiez(TOdswiez::Wszystko);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop petla;
    // petla_ points to a local object, so it is valid only during exec and is cleared right after;
    // closeEvent tests it before use.
    petla_ = &petla;
    petla.exec();
    petla_ = nullptr;
    return 1;
}

void Tffvrelzestawienie::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    if (Key == plat::VK_F1) {
        Key = 0;
        // The help topic belongs to the kind of summary shown, so it is looked up at each press; a
        // kind without a description opens none.
        if (const TOpisZestawienia* o = OpisZestawienia(Dane.Rodzaj())) plat::PokazPomoc(o->pomoc);
        return;
    }
    Tffvreluniwer::KeyDown(Key, Shift);
}

void Tffvrelzestawienie::closeEvent(QCloseEvent* e) {
    Tffvreluniwer::closeEvent(e);
    if (petla_) petla_->quit();
}

bool Tffvrelzestawienie::KolumnaWidoczna(int i, int32_t& id) {
    // Columns are fixed, so the id is the column number itself.
    id = i;
    return i >= 0 && i < TZestawienie::KOLUMN;
}

bool Tffvrelzestawienie::PasujeDoFiltru(int i, bool& ukryty) { return Dane.PasujeDoFiltru(i, ukryty); }

bool Tffvrelzestawienie::Filtruj() {
    // The filter window is given Dane's own filters and parsers together with this form, so no
    // separate copy is kept here.
    return ffvrelfiltr && ffvrelfiltr->Pokaz(Dane.Rodzaj(), Dane.Filtry, Dane.Parsery, *this, true);
}

void Tffvrelzestawienie::PrzedOdswiezeniem() { Dane.TrybSzukania = TrybSzukania(); }

void Tffvrelzestawienie::PoOdswiezeniu() {
    DzienOd = DzienPickera(DateTimePicker1);
    DzienDo = DzienPickera(DateTimePicker2);
    // Only the rows left after filtering are summed.
    Dane.Sumuj(Wiersze);
    Panel1->setText(QString::number(IleWierszy()) + " ");
    // One row more than the data, for the totals: with 12 records the grid has 13 rows and row 12
    // holds the sums.
    CellEdi1->SetIly(IleWierszy() + 1);
    Shape1->setStyleSheet(FiltrAktywny() ? QString("background-color: #ff0000; border: 1px solid #ff0000;")
                                         : QString("border: 1px solid %1;").arg(palette().color(QPalette::Button).name()));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, DateTimePicker1, Label2, DateTimePicker2})
        w->setVisible(Dane.Daty());
}

void Tffvrelzestawienie::CellEdi1TopInfo(TCellEdi*, int x, TTekstOczka& oczko) {
    oczko.UstawTekst(0, Dane.TekstNaglowka(static_cast<int>(KolumnaId(x))));
}

void Tffvrelzestawienie::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    const int32_t k = KolumnaId(x);
    if (k < 0) {
        OczkoPuste(oczko, 0);
        return;
    }
    // Tested before the range check, because the totals row lies just past the last record and
    // Rekord has no entry for it.
    if (y == IleWierszy()) {
        if (Opcje) oczko.UstawKolor(Opcje->Kolory[TOpcje::KOLOR_SUMY]);
        oczko.UstawTekst(0, Dane.TekstSumy(k));
        return;
    }
    if (y < 0 || y > IleWierszy()) {
        OczkoPuste(oczko, 0);
        return;
    }
    const int32_t i = Rekord(y);
    // Only the text column marks a missing text as an error; other columns show what Dane returns.
    if (k == TZestawienie::KOL_TEKST && Dane.PustyTekst(i)) OczkoBledne(oczko, 0);
    else oczko.UstawTekst(0, Dane.TekstKomorki(k, i));
}

void Tffvrelzestawienie::CellEdi1TopInfoAkcja(TCellEdi* Sender, int poz, int Button, plat::TShiftState Shift) {
    Tffvreluniwer::CellEdi1TopInfoAkcja(Sender, poz, Button, Shift);
    // The base handler may change how the list is arranged, so the rows and totals are built again
    // after it.
    Odswiez(TOdswiez::Wszystko);
}

std::string Tffvrelzestawienie::TekstSchowka() const {
    // Passes the visible rows in their displayed order, so the copied table matches the screen.
    return Dane.TekstSchowka(plat::ZQTekstu(windowTitle()), Wiersze);
}

void Tffvrelzestawienie::SpeedButton8Click() {
    QGuiApplication::clipboard()->setText(plat::QTekst(TekstSchowka()));
}

void Tffvrelzestawienie::DateTimePicker1Change() {
    // Before the first Pokaz no kind is set and there is nothing to recount.
    if (!Dane.Rodzaj()) return;
    Dane.Przelicz(DzienPickera(DateTimePicker1), DzienPickera(DateTimePicker2));
    Odswiez(TOdswiez::Wszystko);
}
