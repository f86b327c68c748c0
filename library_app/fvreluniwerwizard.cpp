/*
 * Runs a modal dialog of five steps that must be done in order. A button's click goes to
 * WykonajKrok, which runs the step only if Gotowy finds the earlier ones done, then records the
 * result and clears the marks of later steps. The marks live in zrobione_ and show as the colour
 * of each step's box. Steps 1 and 5 save the data file, step 2 saves it under another name, and
 * steps 3 and 4 simply succeed here. Changes to a step's text, place or visibility end in
 * DopasujRozmiar, which fits the fixed window size again.
 */
#include "fvreluniwerwizard.h"

#include <algorithm>

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "fvrellosa.h"
#include "okna.h"
#include "qtekst.h"
#include "prostokatokna.h"
#include "wypozyczalnia.h"

namespace {

// The low byte is red and the high byte blue, so 0x000080 is a dark red and 0x800000 a dark blue.
constexpr uint32_t kLimonka = 0x00FF00;
constexpr uint32_t kBordo = 0x000080;
constexpr uint32_t kGranat = 0x800000;
constexpr int kSzerokosc = 462;

QLabel* Napis(QWidget* rodzic, uint32_t kolor, int piksele, bool pogrubiony) {
    auto* l = new QLabel(rodzic);
    plat::UstawKolor(*l, QPalette::WindowText, plat::QKolor(kolor));
    QFont f = l->font();
    // The size is in pixels, like the widths and margins around these labels.
    f.setPixelSize(piksele);
    f.setBold(pogrubiony);
    l->setFont(f);
    return l;
}

}  // namespace

Tffvreluniwerwizard::Tffvreluniwerwizard(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("wizard"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(0, 0, 0, 9);
    pion->setSpacing(6);
    Panel1 = new QWidget(this);
    Panel1->setMinimumHeight(41);
    auto* pasek = new QHBoxLayout(Panel1);
    pasek->setContentsMargins(10, 0, 2, 0);
    QLabel* naglowek = Napis(Panel1, kBordo, 14, true);
    naglowek->setText(QStringLiteral("Uważnie wykonaj poniższe czynności! "));
    pasek->addWidget(naglowek, 1);
    SpeedButton1 = plat::PlaskiPrzycisk(Panel1, style()->standardIcon(QStyle::SP_DialogCloseButton),
                                        QStringLiteral("Koniec"), "SpeedButton1");
    SpeedButton1->setFixedSize(33, 33);
    pasek->addWidget(SpeedButton1);
    // Closing accepts the dialog however many steps are done; Pokaz does not look at the result.
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
    pion->addWidget(Panel1);

    // Each step a row: its number, then its box with the text beside the
    // button; a box is as high as its text needs, at least the designed 66.
    kroki_ = new QGridLayout;
    kroki_->setContentsMargins(10, 0, 10, 0);
    kroki_->setHorizontalSpacing(2);
    kroki_->setVerticalSpacing(7);
    for (int i = 0; i < 5; ++i) {
        Numer[i] = Napis(this, kGranat, 32, true);
        Numer[i]->setText(QString::number(i + 1) + QLatin1Char('.'));
        Numer[i]->setMinimumWidth(40);
        Numer[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        kroki_->addWidget(Numer[i], i, 0, Qt::AlignTop);
        GroupBox[i] = new QGroupBox(this);
        // Without this the box would not paint its Window colour, which UstawZrobiony uses to show
        // a done step.
        GroupBox[i]->setAutoFillBackground(true);
        GroupBox[i]->setMinimumHeight(66);
        auto* wnetrze = new QHBoxLayout(GroupBox[i]);
        wnetrze->setContentsMargins(8, 2, 8, 6);
        wnetrze->setSpacing(10);
        Tekst[i] = new QLabel(GroupBox[i]);
        // Wrapping makes a step's height depend on its width, which is why DopasujRozmiar asks for
        // the height at a given width.
        Tekst[i]->setWordWrap(true);
        Tekst[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        wnetrze->addWidget(Tekst[i], 1);
        Button[i] = new QPushButton(GroupBox[i]);
        Button[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        Button[i]->setMinimumSize(104, 28);
        wnetrze->addWidget(Button[i], 0, Qt::AlignVCenter);
        kroki_->addWidget(GroupBox[i], i, 1);
        // The arrays count from 0 and the steps from 1. Capturing i by value gives each button its
        // own number; a reference would dangle once the loop ends.
        connect(Button[i], &QPushButton::clicked, this, [this, i] { WykonajKrok(i + 1); });
    }
    kroki_->setColumnStretch(1, 1);
    pion->addLayout(kroki_);
    pion->addStretch(1);
    UstawKrok(1, QStringLiteral("Zapisanie dotychczasowych danych"),
              QStringLiteral("Na wszelki wypadek zapisz dotychczasowe dane Twojej biblioteki."),
              QStringLiteral("Zapisz teraz"));
    UstawKrok(2, QStringLiteral("Utworzenie nowego pliku z danymi"),
              QStringLiteral("Utwórz nowy plik, w którym za chwilę pojawią się zmiany."), QStringLiteral("Nowy plik ..."));
    UstawKrok(5, QStringLiteral("Ostateczne zapisanie zmian"), QStringLiteral("Zapisz zmiany."),
              QStringLiteral("Zapisz teraz"));
    // Also gives each box its starting colour.
    for (int n = 1; n <= 5; ++n) UstawZrobiony(n, false);
    DopasujRozmiar();
}

// The designed width, wider when a title or a button needs it; the height
// that every step's text needs at that width. The window keeps that size:
// a stored rectangle moves it but cannot clip a step.
void Tffvreluniwerwizard::DopasujRozmiar() {
    // Drops cached sizes and recalculates the layout, so that the sizes read below include the
    // text or visibility just changed. The width is settled first because the wrapped texts need a
    // height that depends on it: a minimum of 430 gives 462, one of 500 gives 500.
    layout()->invalidate();
    layout()->activate();
    const int szerokosc = std::max(kSzerokosc, layout()->minimumSize().width());
    setFixedSize(szerokosc, std::max(layout()->minimumSize().height(), layout()->totalHeightForWidth(szerokosc)));
}

void Tffvreluniwerwizard::KeyDown(uint16_t& Key, plat::TShiftState) {
    // A help context of 0 leaves the key untouched.
    if (KontekstPomocy) Wypozyczalnia::KlawiszPomocy(Key, KontekstPomocy);
}

void Tffvreluniwerwizard::KeyPress(char&) {}

void Tffvreluniwerwizard::UstawKrok(int n, const QString& tytul, const QString& tekst, const QString& przycisk) {
    // The step number must be 1 to 5; it is not checked before it is used as an index.
    GroupBox[n - 1]->setTitle(tytul);
    Tekst[n - 1]->setText(tekst);
    Button[n - 1]->setText(przycisk);
    DopasujRozmiar();
}

void Tffvreluniwerwizard::UkryjCzwartyKrok() {
    // Gotowy reads this flag and takes the third step's mark for the fourth, so the fifth stays
    // reachable although the fourth has no visible button.
    czwartyUkryty_ = true;
    Numer[3]->hide();
    GroupBox[3]->hide();
    DopasujRozmiar();
}

void Tffvreluniwerwizard::PrzesunKrok(int krok, int wiersz) {
    // The box leaves its old cell first, so that the grid does not hold it twice. Both arguments
    // count from 1: PrzesunKrok(5, 4) puts the fifth box in row index 3. The number labels stay
    // where they are, and the moved button still runs its own step.
    kroki_->removeWidget(GroupBox[krok - 1]);
    kroki_->addWidget(GroupBox[krok - 1], wiersz - 1, 1);
    DopasujRozmiar();
}

void Tffvreluniwerwizard::UstawZrobiony(int n, bool zrobiony) {
    // Mark and colour are set together, so the box shows what Gotowy will read. A step not done
    // takes the dialog's ordinary button colour.
    zrobione_[n - 1] = zrobiony;
    plat::UstawKolor(*GroupBox[n - 1], QPalette::Window,
                     zrobiony ? plat::QKolor(kLimonka) : palette().color(QPalette::Button));
}

// The range test comes first, so a number outside 1 to 5 gives false without reading the array.
bool Tffvreluniwerwizard::KrokZrobiony(int n) const { return n >= 1 && n <= 5 && zrobione_[n - 1]; }

// Every step before n is done; a hidden fourth step is done with the third.
bool Tffvreluniwerwizard::Gotowy(int n) const {
    // For step 1 the loop is empty, so it is ready at once. With the fourth step hidden, Gotowy(5)
    // checks the marks of 1, 2, 3 and 3 again.
    for (int k = 1; k < n; ++k) {
        const bool zrobiony = k == 4 && czwartyUkryty_ ? KrokZrobiony(3) : KrokZrobiony(k);
        if (!zrobiony) return false;
    }
    return true;
}

void Tffvreluniwerwizard::WykonajKrok(int n) {
    if (n < 1 || n > 5) return;
    // Stays false when an earlier step is missing, so a click made too early runs nothing and
    // leaves the step unmarked.
    bool udany = false;
    if (Gotowy(n)) {
        switch (n) {
            case 1: udany = Krok1(); break;
            case 2: udany = Krok2(); break;
            case 3: udany = Krok3(); break;
            case 4: udany = Krok4(); break;
            default: udany = Krok5(); break;
        }
    }
    UstawZrobiony(n, udany);
    // Later steps built on the previous run of this one, so they must be repeated even when it
    // succeeds: with 1 to 4 done, running 2 again leaves at most 1 and 2 marked.
    for (int k = n + 1; k <= 5; ++k) UstawZrobiony(k, false);
}

namespace {

// Without the main window the save counts as failed and the step stays undone. The file name is
// read at the moment of the click.
bool ZapiszDane() { return ffvrellosa && ffvrellosa->ZapiszPlik(ffvrellosa->SaveDialog1.nazwaPliku, false); }

}  // namespace

bool Tffvreluniwerwizard::Krok1() { return ZapiszDane(); }
bool Tffvreluniwerwizard::Krok2() { return ffvrellosa && ffvrellosa->ZapiszJako(); }
// Returning true lets a click mark the step as done, which opens the way to the next one.
bool Tffvreluniwerwizard::Krok3() { return true; }
bool Tffvreluniwerwizard::Krok4() { return true; }
bool Tffvreluniwerwizard::Krok5() { return ZapiszDane(); }

void Tffvreluniwerwizard::Pokaz() {
    // Marks from an earlier showing would otherwise let later steps run at once. They are cleared
    // before exec, which returns only when the dialog closes.
    for (int n = 1; n <= 5; ++n) UstawZrobiony(n, false);
    exec();
}

void Tffvreluniwerwizard::WezStan(const TStanOkna& stan) { WezProstokat(*this, stan); }

// Only the rectangle is stored; the progress through the steps is not.
void Tffvreluniwerwizard::OddajStan(TStanOkna& stan) { OddajProstokat(*this, stan); }
