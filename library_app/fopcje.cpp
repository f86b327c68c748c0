/*
 * Lets the user change the look of one grid and see the effect at once, because each handler
 * writes its value straight into the grid. Edytuj copies the grid's settings into the controls
 * with laduje_ set, runs the modal loop, and at the end compares the grid's layout with the one
 * taken at the start. Every write to the grid from a handler first asks Zmiana, which refuses
 * while the controls are being filled or no grid is attached. siatka_ is set only while Edytuj
 * runs, so the dialog object can stay alive between grids.
 */
#include "fopcje.h"

#include <cmath>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "celledi.h"
#include "czcionki.h"
#include "dialogczcionki.h"
#include "pomoc.h"
#include "okna.h"
#include "prostokatokna.h"
#include "qtekst.h"
#include "radiogroup.h"

Tffopcje* ffopcje = nullptr;

namespace {

// Smallest size of the window in pixels. The constructor takes the larger of this and the layout's
// own wish, so longer texts or a bigger font make the window grow.
constexpr int kSzerokosc = 327;
constexpr int kWysokosc = 421;

// 0 and 1 as they are, anything else 2.
int Wyrownanie(int j) { return j == 0 || j == 1 ? j : 2; }

// A size scaled by p percent from the size at opening.
int Przeskaluj(int rozmiar, int procent) {
    // A size of 40 at 150 percent gives (50 * 0.01 + 1) * 40 = 60; at 100 the factor is 1 and the
    // size stays. Fractions are cut toward zero: 33 at 50 percent is 16.5 and becomes 16.
    return static_cast<int>(std::trunc(((procent - 100) * 0.01 + 1) * rozmiar));
}

}  // namespace

void TStrzalki::stepBy(int kroki) {
    QSpinBox::stepBy(kroki);
    // The base class has already moved the value and held it inside the range, so the handler
    // reads the new one. The call comes even when the value stood at its limit and did not move.
    // setValue does not pass through here.
    if (OnClick) OnClick(this);
}

TKsztalt::TKsztalt(QWidget* owner) : QWidget(owner) { setFixedSize(41, 21); }

void TKsztalt::SetKolor(uint32_t kolor) {
    kolor_ = kolor;
    update();
}

void TKsztalt::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    // The conversion is made for painting only; kolor_ keeps the value as it was set, and that is
    // what Kolor() hands to the colour dialog.
    p.setBrush(Celledi::KolorNaEkranie(kolor_));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the given rectangle, so it
    // is made one smaller each way to keep the frame inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TKsztalt::mousePressEvent(QMouseEvent*) {
    if (OnMouseDown) OnMouseDown(this);
}

Tffopcje::Tffopcje(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Wygląd tabeli"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    auto* uklad = new QVBoxLayout(this);
    auto* rozmiary = new QGridLayout;
    auto strzalki = [&](QLabel*& etykieta, TStrzalki*& pole, const char* tekst, int od, int do_, int wartosc) {
        etykieta = new QLabel(QString::fromUtf8(tekst), this);
        pole = new TStrzalki(this);
        pole->setRange(od, do_);
        pole->setValue(wartosc);
        pole->OnClick = [this](TStrzalki* s) { UpDownClick(s); };
        // An empty QGridLayout already counts one row, so the first pair lands in row 1 and each
        // later pair in the next row.
        const int w = rozmiary->rowCount();
        rozmiary->addWidget(etykieta, w, 0);
        rozmiary->addWidget(pole, w, 1);
    };
    strzalki(Label1, UpDown1, "Szerokość marginesu", 1, 300, 50);
    strzalki(Label2, UpDown2, "Wysokość marginesu", 1, 300, 50);
    strzalki(Label3, UpDown3, "Szerokość oczek", 10, 300, 50);
    strzalki(Label4, UpDown4, "Wysokość oczek", 10, 300, 50);
    // The range 1 to 1 only fills the place here: the real maximum depends on the grid, and Edytuj
    // sets it.
    strzalki(Label12, UpDown5, "Liczba nieruchomych kolumn: ", 1, 1, 1);
    strzalki(Label13, UpDown6, "Liczba nieruchomych wierszy: ", 1, 1, 1);
    uklad->addLayout(rozmiary);

    auto* wyrownanie = new QHBoxLayout;
    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setTitle(QStringLiteral("Wyrównanie poziome"));
    RadioGroup1->SetItems({QStringLiteral("Do lewej"), QStringLiteral("Centralnie"), QStringLiteral("Do prawej")});
    RadioGroup1->SetItemIndex(0);
    RadioGroup2 = new TRadioGroup(this);
    RadioGroup2->setTitle(QStringLiteral("Wyrównanie pionowe"));
    RadioGroup2->SetItems({QStringLiteral("Do góry"), QStringLiteral("Centralnie"), QStringLiteral("Do dołu")});
    RadioGroup2->SetItemIndex(0);
    // Connected after the first SetItemIndex, so the starting choice is not reported as a click.
    RadioGroup1->OnClick = [this](QObject*) { RadioGroupClick(RadioGroup1); };
    RadioGroup2->OnClick = [this](QObject*) { RadioGroupClick(RadioGroup2); };
    wyrownanie->addWidget(RadioGroup1);
    wyrownanie->addWidget(RadioGroup2);
    uklad->addLayout(wyrownanie);

    auto* czcionki = new QGridLayout;
    Button2 = new QPushButton(QStringLiteral("Czcionka tabeli"), this);
    Button1 = new QPushButton(QStringLiteral("Czcionka nagłówka"), this);
    Button3 = new QPushButton(QStringLiteral("Czcionka kursora"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Jak tabeli"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("Jak tabeli"), this);
    // Ticked at the start, so a new table font also goes to the header and the cursor until the
    // user unticks the boxes. Edytuj does not set them again, so their state carries over from one
    // grid to the next.
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    czcionki->addWidget(Button2, 0, 0);
    czcionki->addWidget(Button1, 1, 0);
    czcionki->addWidget(CheckBox2, 1, 1);
    czcionki->addWidget(Button3, 2, 0);
    czcionki->addWidget(CheckBox3, 2, 1);
    uklad->addLayout(czcionki);
    FontDialog1 = new TDialogCzcionki(this);
    FontDialog2 = new TDialogCzcionki(this);
    FontDialog3 = new TDialogCzcionki(this);
    FontDialog1->setWindowTitle(QStringLiteral("Czcionka nagłówka"));
    FontDialog2->setWindowTitle(QStringLiteral("Czcionka tabeli"));
    FontDialog3->setWindowTitle(QStringLiteral("Czcionka kursora"));

    auto* kolory = new QGridLayout;
    auto ksztalt = [&](TKsztalt*& pole, const char* tekst) {
        pole = new TKsztalt(this);
        pole->OnMouseDown = [this](TKsztalt* s) { ShapeMouseDown(s); };
        // Each colour adds two items, a label and a square, so count() / 2 is the number of
        // colours placed so far. Two colours share a row: the fourth has i = 3 and goes to row 1,
        // columns 2 and 3.
        const int i = kolory->count() / 2;
        kolory->addWidget(new QLabel(QString::fromUtf8(tekst), this), i / 2, (i % 2) * 2);
        kolory->addWidget(pole, i / 2, (i % 2) * 2 + 1);
    };
    ksztalt(Shape1, "Nagłówki");
    ksztalt(Shape2, "Aktywny nagłówek");
    ksztalt(Shape3, "Oczka tabeli");
    ksztalt(Shape4, "Kursor");
    ksztalt(Shape5, "Zaznaczenie");
    ksztalt(Shape6, "Przenoszone kolumny/wiersze");
    uklad->addLayout(kolory);

    auto* glebokosc = new QHBoxLayout;
    Label10 = new QLabel(QStringLiteral("Głębokość cieniowania (0 - najszybsze wyświetlanie)"), this);
    Label10->setWordWrap(true);
    UpDown7 = new TStrzalki(this);
    UpDown7->setRange(0, 100);
    UpDown7->setValue(50);
    UpDown7->OnClick = [this](TStrzalki* s) { UpDownClick(s); };
    glebokosc->addWidget(Label10, 1);
    glebokosc->addWidget(UpDown7);
    uklad->addLayout(glebokosc);

    Button4 = new QPushButton(QStringLiteral("Zamknij"), this);
    uklad->addWidget(Button4, 0, Qt::AlignRight);
    // Push buttons in a QDialog are auto-default, and Enter would press one of them. Here Enter
    // has to reach KeyDown, which closes the window.
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->setAutoDefault(false);
    plat::Nazwij({{Button1, "Button1"}, {Button2, "Button2"}, {Button3, "Button3"}, {Button4, "Button4"},
                  {Shape1, "Shape1"}, {Shape2, "Shape2"}, {Shape3, "Shape3"}, {Shape4, "Shape4"},
                  {Shape5, "Shape5"}, {Shape6, "Shape6"}});

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The dialog's result code carries no meaning: Edytuj judges by the grid, so closing through
    // reject loses nothing.
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    // clicked, unlike toggled, is not sent when the program sets the box, so only the user's own
    // click copies a font.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBoxClick(CheckBox2); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBoxClick(CheckBox3); });
    FontDialog1->OnApply = [this](TDialogCzcionki*) {
        if (Zmiana()) siatka_->SetFontInfo(FontDialog1->Font());
    };
    // Applying from the open dialog changes the table font alone. The header and the cursor follow
    // their check boxes only in Button2Click, once Execute has returned true.
    FontDialog2->OnApply = [this](TDialogCzcionki*) {
        if (Zmiana()) siatka_->SetFont(FontDialog2->Font());
    };
    FontDialog3->OnApply = [this](TDialogCzcionki*) {
        if (Zmiana()) siatka_->SetFontKursor(FontDialog3->Font());
    };

    // The hint is asked for only now, when all controls are in the layout; earlier it would be too
    // small.
    const QSize potrzeba = sizeHint();
    setFixedSize(std::max(kSzerokosc, potrzeba.width()), std::max(kWysokosc, potrzeba.height()));
}

Tffopcje::~Tffopcje() {
    // Cleared only when it points to this object, so destroying another instance leaves the shared
    // pointer in place.
    if (ffopcje == this) ffopcje = nullptr;
}

// Gate before each write to the grid. On false the caller must leave siatka_ alone, as it may be
// null. On true the change is already noted in zmieniono_, so ask only when a write follows; that
// is why the callers run their font or colour dialog first.
bool Tffopcje::Zmiana() {
    if (laduje_ || !siatka_) return false;
    zmieniono_ = true;
    return true;
}

// siatka must be a live grid for the whole call: it is read before the modal loop, written during
// it and read again after it.
bool Tffopcje::Edytuj(Celledi::TCellEdi* siatka, TEdycjaOpcji co) {
    const bool naKomorke = Zawiera(co, TEdycjaOpcji::NaKomorke);
    // With a single column the choice would run from 1 to 1, so the flag is ignored and the
    // control stays disabled; rows are treated the same way.
    const bool kolumnyStale = Zawiera(co, TEdycjaOpcji::KolumnyStale) && siatka->Ilx() >= 2;
    const bool wierszeStale = Zawiera(co, TEdycjaOpcji::WierszeStale) && siatka->Ily() >= 2;
    const bool justPion = Zawiera(co, TEdycjaOpcji::JustPion);
    zmieniono_ = false;
    // Set before the first control is touched and cleared after the last, so that no control
    // reporting its new value writes half-loaded settings back into the grid.
    laduje_ = true;
    siatka_ = siatka;
    // A control changed and set back leaves the look as it was: that is no change.
    const uklad::TUkladSiatki przed = siatka->DajUklad();
    const uint32_t zaznaczeniePrzed = siatka->ZaznaczKolor();
    naKomorke_ = naKomorke;

    UpDown1->setValue(siatka->SzerInfo());
    UpDown2->setValue(siatka->WysInfo());
    if (naKomorke) {
        // Whole width records are kept, not just the numbers, because UpDownClick has to know for
        // each column whether its width was chosen or is the default.
        szerokosci_.resize(static_cast<size_t>(siatka->Ilx()));
        for (int i = 0; i < siatka->Ilx(); ++i) szerokosci_[static_cast<size_t>(i)] = siatka->DajSzerokoscIo(i);
        wysokosci_.resize(static_cast<size_t>(siatka->Ily()));
        for (int i = 0; i < siatka->Ily(); ++i) wysokosci_[static_cast<size_t>(i)] = siatka->GetWysIo(i);
        // In this mode the two boxes hold percentages, and 100 stands for the sizes just saved.
        UpDown3->setValue(100);
        UpDown4->setValue(100);
    } else {
        UpDown3->setValue(siatka->DefaultSzerIo());
        UpDown4->setValue(siatka->DefaultWysIo());
    }

    // The maximum has to come before the value: setValue is held to the range, so under an old
    // maximum of 1 a grid with 3 fixed columns would show 1.
    UpDown5->setMaximum(siatka->Ilx());
    UpDown5->setValue(siatka->FixedCols());
    UpDown5->setEnabled(kolumnyStale);
    Label12->setEnabled(kolumnyStale);
    UpDown6->setMaximum(siatka->Ily());
    UpDown6->setValue(siatka->FixedRows());
    UpDown6->setEnabled(wierszeStale);
    Label13->setEnabled(wierszeStale);

    RadioGroup1->SetItemIndex(Wyrownanie(siatka->DefaultJust()));
    RadioGroup2->SetItemIndex(Wyrownanie(siatka->DefaultJustVert()));
    RadioGroup2->setEnabled(justPion);

    FontDialog1->SetFont(siatka->FontInfo());
    // Also needed when this dialog is never opened: CheckBoxClick copies the table font from here.
    FontDialog2->SetFont(siatka->Font());
    FontDialog3->SetFont(siatka->FontKursor());
    Shape1->SetKolor(siatka->InfoKolor());
    Shape2->SetKolor(siatka->TurboMyszRuchKolor());
    Shape3->SetKolor(siatka->OczkoKolor());
    Shape4->SetKolor(siatka->KursorKolor());
    Shape5->SetKolor(siatka->ZaznaczKolor());
    Shape6->SetKolor(siatka->TurboMyszDragKolor());
    UpDown7->setValue(siatka->EkstraKolorZmiana());
    laduje_ = false;

    {
        plat::TNadOknem nad(*this, siatka);
        exec();
    }

    // The dialog object outlives the call, and clear alone would keep the memory of a large grid's
    // sizes.
    szerokosci_.clear();
    szerokosci_.shrink_to_fit();
    wysokosci_.clear();
    wysokosci_.shrink_to_fit();
    // From here on Zmiana refuses, so a late event cannot reach a grid that may be gone by then.
    siatka_ = nullptr;
    // zmieniono_ spares the comparison when nothing was touched. A margin moved from 50 to 60 and
    // back sets it, yet the result is false because the layouts are equal.
    return zmieniono_ && (siatka->ZaznaczKolor() != zaznaczeniePrzed || !(siatka->DajUklad() == przed));
}

void Tffopcje::UpDownClick(TStrzalki* Sender) {
    if (!Zmiana()) return;
    const int v = Sender->value();
    if (Sender == UpDown1) {
        siatka_->SetSzerInfo(v);
    } else if (Sender == UpDown2) {
        siatka_->SetWysInfo(v);
    } else if (Sender == UpDown3) {
        // Always from the sizes at opening, so the steps never compound. A
        // chosen width stays chosen; a default column's design width is
        // scaled and the column stays default, fitted again. At 100 every
        // column is as it was at the opening.
        if (naKomorke_) {
            for (size_t i = 0; i < szerokosci_.size(); ++i) {
                // A copy, so szerokosci_ keeps the opening sizes. At 150 percent a chosen width of
                // 80 becomes 120 and its projekt stays; a default column with projekt 60 gets 90
                // in both fields.
                Celledi::TCellEdi::TSzerokoscIo z = szerokosci_[i];
                if (v != 100) {
                    if (z.wybrana) z.szer = Przeskaluj(z.szer, v);
                    else z.szer = z.projekt = Przeskaluj(z.projekt, v);
                }
                siatka_->UstawSzerokoscIo(static_cast<int>(i), z);
            }
            // Left out at 100, where the saved widths go back exactly and another fitting could
            // move them.
            if (v != 100) siatka_->DopasujSzerokosci();
        } else {
            siatka_->SetDefaultSzerIo(v);
        }
    } else if (Sender == UpDown4) {
        // Heights have no chosen or default state, so each is simply scaled from its opening
        // value: 20 at 150 percent gives 30.
        if (naKomorke_)
            for (size_t i = 0; i < wysokosci_.size(); ++i)
                siatka_->SetWysIo(static_cast<int>(i), Przeskaluj(wysokosci_[i], v));
        else
            siatka_->SetDefaultWysIo(v);
    } else if (Sender == UpDown5) {
        siatka_->SetFixedCols(v);
    } else if (Sender == UpDown6) {
        siatka_->SetFixedRows(v);
    } else if (Sender == UpDown7) {
        siatka_->SetEkstraKolorZmiana(v);
    }
}

void Tffopcje::RadioGroupClick(TRadioGroup* Sender) {
    if (!Zmiana()) return;
    const int j = Wyrownanie(Sender->ItemIndex());
    if (Sender == RadioGroup1) siatka_->SetDefaultJust(j);
    else siatka_->SetDefaultJustVert(j);
}

void Tffopcje::Button2Click() {
    // Execute stands before Zmiana so that a cancelled dialog does not count as a change.
    if (!FontDialog2->Execute() || !Zmiana()) return;
    siatka_->SetFont(FontDialog2->Font());
    if (CheckBox2->isChecked()) siatka_->SetFontInfo(FontDialog2->Font());
    if (CheckBox3->isChecked()) siatka_->SetFontKursor(FontDialog2->Font());
}

void Tffopcje::Button1Click() {
    if (FontDialog1->Execute() && Zmiana()) siatka_->SetFontInfo(FontDialog1->Font());
}

void Tffopcje::Button3Click() {
    if (FontDialog3->Execute() && Zmiana()) siatka_->SetFontKursor(FontDialog3->Font());
}

void Tffopcje::CheckBoxClick(QCheckBox* Sender) {
    // Ticking takes the table font as its dialog last had it; unticking
    // changes nothing.
    if (!Sender->isChecked() || !Zmiana()) return;
    if (Sender == CheckBox2) siatka_->SetFontInfo(FontDialog2->Font());
    else siatka_->SetFontKursor(FontDialog2->Font());
}

void Tffopcje::ShapeMouseDown(TKsztalt* Sender) {
    if (!siatka_) return;
    uint32_t kolor = Sender->Kolor();
    // kolor starts as the colour of the square and is changed through the reference. Square and
    // grid take it only after a confirmed choice, so a cancelled one leaves both alone.
    if (!Celledi::WybierzKolor(this, kolor) || !Zmiana()) return;
    Sender->SetKolor(kolor);
    if (Sender == Shape1) siatka_->SetInfoKolor(kolor);
    else if (Sender == Shape2) siatka_->SetTurboMyszRuchKolor(kolor);
    else if (Sender == Shape3) siatka_->SetOczkoKolor(kolor);
    else if (Sender == Shape4) siatka_->SetKursorKolor(kolor);
    else if (Sender == Shape5) siatka_->SetZaznaczKolor(kolor);
    else siatka_->SetTurboMyszDragKolor(kolor);
}

void Tffopcje::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    plat::WysrodkujNaEkranie(*this);
}

void Tffopcje::KeyDown(uint16_t& Key, plat::TShiftState) {
    switch (Key) {
        case plat::VK_RETURN:
        // Enter and Esc do the same: the changes are in the grid already, so there is nothing to
        // confirm or take back.
        case plat::VK_ESCAPE:
            Key = 0;
            reject();
            break;
        case plat::VK_F1:
            Key = 0;
            plat::PokazPomoc(KontekstPomocy);
            break;
        default:
            break;
    }
}

void Tffopcje::KeyPress(char&) {}
