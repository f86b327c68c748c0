/*
 * Runs a modal window with a grid of one class's readers and their loan counts. Pokaz refills the
 * class list, recomputes and enters the dialog loop; after that a change of class or of either
 * date goes through ComboBox1Change, which recomputes and redraws. Przelicz brings Oddzial,
 * Wiersze and the grid's row count into step. The grid's callbacks read the first two whenever
 * they are asked for a cell, so these must change together.
 */
#include "fvrelczytwoddziale.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "fdruk.h"
#include "fopcje.h"
#include "fvrelzestawienie.h"
#include "ogolne.h"
#include "okna.h"
#include "pomoc.h"
#include "prostokatokna.h"
#include "qtekst.h"
#include "slowniki.h"

Tffvrelczytwoddziale* ffvrelczytwoddziale = nullptr;

namespace {

constexpr int kStanOkna = 21;  // the class reading's block among the window states
constexpr int kPomoc = 440;

QToolButton* Przycisk(QWidget* rodzic, QStyle::StandardPixmap ikona, const char* nazwa, const char* podpowiedz) {
    QToolButton* b =
        plat::PlaskiPrzycisk(rodzic, rodzic->style()->standardIcon(ikona), QString::fromUtf8(podpowiedz), nazwa);
    b->setFixedSize(28, 28);
    return b;
}

}  // namespace

Tffvrelczytwoddziale::Tffvrelczytwoddziale(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("ffvrelczytwoddziale");
    setWindowTitle(QString::fromUtf8("Czytelnictwo w oddziale"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    resize(680, 420);

    auto* panel = new QWidget(this);
    panel->setFixedHeight(40);
    auto* wiersz = new QHBoxLayout(panel);
    wiersz->setContentsMargins(4, 4, 4, 4);
    SpeedButton1 = Przycisk(panel, QStyle::SP_FileDialogDetailedView, "SpeedButton1", "Drukuj");
    SpeedButton2 = Przycisk(panel, QStyle::SP_DialogCloseButton, "SpeedButton2", "Koniec");
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setPlaceholderText(QString::fromUtf8("Oddział"));
    ComboBox1->setMinimumWidth(160);
    // The signal is connected only after NowyPickerDnia returns, so a date set in there does not
    // reach ComboBox1Change, which uses CellEdi1, not yet created at this point.
    auto picker = [&](const char* nazwa) {
        QDateEdit* p = NowyPickerDnia(panel, nazwa);
        connect(p, &QDateEdit::dateChanged, this, &Tffvrelczytwoddziale::ComboBox1Change);
        return p;
    };
    Label1 = new QLabel(QString::fromUtf8("Od: "), panel);
    DateTimePicker1 = picker("DateTimePicker1");
    Label2 = new QLabel(QString::fromUtf8("Do:"), panel);
    DateTimePicker2 = picker("DateTimePicker2");
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, ComboBox1, Label1, DateTimePicker1,
                                                      Label2, DateTimePicker2})
        wiersz->addWidget(w);
    wiersz->addStretch(1);

    CellEdi1 = new Celledi::TCellEdi(this);
    CellEdi1->setObjectName("CellEdi1");
    // Four columns, matching x from 0 to 3 in NaglowekOddzialu and TekstOddzialu; a new column has
    // to be added in all three places.
    CellEdi1->SetIlx(4);
    CellEdi1->SetIly(1);
    CellEdi1->SetDefaultSzerIo(150);
    CellEdi1->WysInfoNaLinie();
    CellEdi1->OnTopInfo = [this](Celledi::TCellEdi* s, int x, Celledi::TTekstOczka& o) { CellEdi1TopInfo(s, x, o); };
    CellEdi1->OnOczko = [this](Celledi::TCellEdi* s, int x, int y, Celledi::TTekstOczka& o) {
        CellEdi1Oczko(s, x, y, o);
    };
    CellEdi1->OnLeftTopAkcja = [this](Celledi::TCellEdi* s, int b, plat::TShiftState sh) {
        CellEdi1LeftTopAkcja(s, b, sh);
    };

    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    pion->addWidget(panel);
    pion->addWidget(CellEdi1, 1);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tffvrelczytwoddziale::ComboBox1Change);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tffvrelczytwoddziale::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tffvrelczytwoddziale::SpeedButton2Click);
    // Registered last, once CellEdi1 exists, because OddajStan and WezStan both use the grid.
    PowiazOkno(kStanOkna, this);
}

Tffvrelczytwoddziale::~Tffvrelczytwoddziale() {
    // Clears the registration under the same number the constructor used, so that no pointer to a
    // destroyed window stays there.
    PowiazOkno(kStanOkna, nullptr);
    if (ffvrelczytwoddziale == this) ffvrelczytwoddziale = nullptr;
}

int Tffvrelczytwoddziale::Pokaz() {
    WypelnijOddzialy();
    Przelicz();
    return exec();
}

void Tffvrelczytwoddziale::WypelnijOddzialy() {
    // Refilling the box can change its current index; unblocked, that would run ComboBox1Change on
    // a half-filled list.
    const QSignalBlocker cisza(ComboBox1);
    ComboBox1->clear();
    if (const TStrItemy* s = Slownik(SlOddzialy))
        for (size_t i = 0; i < s->size(); ++i) ComboBox1->addItem(plat::QTekst((*s)[i].Tekst));
    // Leaves no class chosen, so the Przelicz that follows in Pokaz reads -1 and the grid opens
    // with dashes.
    ComboBox1->setCurrentIndex(-1);
    if (ComboBox1->count() < Oddzial) {
        Oddzial = -1;
        CellEdi1->SetIly(1);
    }
}

void Tffvrelczytwoddziale::Przelicz() {
    // The index serves directly as the class reference, since WypelnijOddzialy adds the entries in
    // dictionary order; sorting or filtering the box would break this.
    Oddzial = ComboBox1->currentIndex();
    // The box goes on showing the last class chosen when the next opening
    // starts without one.
    if (Oddzial >= 0) ComboBox1->setPlaceholderText(ComboBox1->itemText(Oddzial));
    Wiersze.clear();
    if (Oddzial >= 0)
        Wiersze = CzytelnictwoOddzialu(Oddzial, DzienPickera(DateTimePicker1), DzienPickera(DateTimePicker2));
    // The grid keeps at least one row: 25 readers give 25 rows, while no readers give one, which
    // shows dashes without a class and blank cells for an empty class.
    CellEdi1->SetIly(std::max(1, static_cast<int>(Wiersze.size())));
}

// Serves the combo box and both date pickers. The redraw is needed even when the row count stays
// the same, as the cell texts may differ.
void Tffvrelczytwoddziale::ComboBox1Change() {
    Przelicz();
    CellEdi1->OdswiezAll();
}

void Tffvrelczytwoddziale::CellEdi1TopInfo(Celledi::TCellEdi*, int x, Celledi::TTekstOczka& oczko) {
    oczko.UstawTekst(0, NaglowekOddzialu(x));
}

void Tffvrelczytwoddziale::CellEdi1Oczko(Celledi::TCellEdi*, int x, int y, Celledi::TTekstOczka& oczko) {
    oczko.UstawKolor(KolorWierszaOddzialu(y));
    oczko.UstawTekst(0, TekstOddzialu(Wiersze, Oddzial, x, y));
}

void Tffvrelczytwoddziale::CellEdi1LeftTopAkcja(Celledi::TCellEdi*, int, plat::TShiftState) {
    // The data is marked as changed only when the options dialog reports an edit.
    if (ffopcje && ffopcje->Edytuj(CellEdi1, TEdycjaOpcji::Zwykle)) OznaczZmiane();
}

void Tffvrelczytwoddziale::SpeedButton1Click() {
    // Without a chosen class nothing is printed; the focus returns to the grid either way.
    if (Oddzial >= 0 && ffdruk) ffdruk->Drukuj(CellEdi1, ComboBox1->currentText());
    CellEdi1->setFocus();
}

void Tffvrelczytwoddziale::SpeedButton2Click() { close(); }

void Tffvrelczytwoddziale::KeyDown(uint16_t& Key, plat::TShiftState) {
    // Setting Key to 0 marks the key as used up; other keys leave here unchanged.
    if (Key == plat::VK_ESCAPE) {
        Key = 0;
        close();
    } else if (Key == plat::VK_F1) {
        Key = 0;
        plat::PokazPomoc(kPomoc);
    }
}

void Tffvrelczytwoddziale::OddajStan(TStanOkna& stan) {
    OddajProstokat(*this, stan);
    // Grown only when empty, so grid entries already present are not dropped.
    if (stan.siatki.empty()) stan.siatki.resize(1);
    stan.siatki[0] = TStanSiatki{CellEdi1->DajUklad(), -1};
}

void Tffvrelczytwoddziale::WezStan(const TStanOkna& stan) {
    WezProstokat(*this, stan);
    // A state without a saved grid leaves the current layout as it is.
    if (!stan.siatki.empty() && stan.siatki[0]) CellEdi1->UstawUklad(stan.siatki[0]->uklad);
}
