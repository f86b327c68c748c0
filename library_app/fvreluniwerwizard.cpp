#include "fvreluniwerwizard.h"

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

constexpr uint32_t kLimonka = 0x00FF00;
constexpr uint32_t kBordo = 0x000080;
constexpr uint32_t kGranat = 0x800000;

QLabel* Napis(QWidget* rodzic, uint32_t kolor, int piksele, bool pogrubiony) {
    auto* l = new QLabel(rodzic);
    plat::UstawKolor(*l, QPalette::WindowText, plat::QKolor(kolor));
    QFont f = l->font();
    f.setPixelSize(piksele);
    f.setBold(pogrubiony);
    l->setFont(f);
    return l;
}

}  // namespace

Tffvreluniwerwizard::Tffvreluniwerwizard(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("wizard"));
    setFixedSize(462, 414);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, 462, 41);
    QLabel* naglowek = Napis(Panel1, kBordo, 14, true);
    naglowek->setText(QStringLiteral("Uważnie wykonaj poniższe czynności! "));
    naglowek->setGeometry(10, 0, 400, 41);
    SpeedButton1 = plat::PlaskiPrzycisk(Panel1, style()->standardIcon(QStyle::SP_DialogCloseButton),
                                        QStringLiteral("Koniec"), "SpeedButton1");
    SpeedButton1->setGeometry(462 - 35, 4, 33, 33);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);

    for (int i = 0; i < 5; ++i) {
        const int y = 47 + 73 * i;
        Numer[i] = Napis(this, kGranat, 32, true);
        Numer[i]->setText(QString::number(i + 1) + QLatin1Char('.'));
        Numer[i]->setGeometry(10, y, 40, 66);
        GroupBox[i] = new QGroupBox(this);
        GroupBox[i]->setGeometry(52, y, 400, 66);
        GroupBox[i]->setAutoFillBackground(true);
        Tekst[i] = new QLabel(GroupBox[i]);
        Tekst[i]->setWordWrap(true);
        Tekst[i]->setGeometry(8, 18, 270, 42);
        Button[i] = new QPushButton(GroupBox[i]);
        Button[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        Button[i]->setGeometry(288, 24, 104, 28);
        connect(Button[i], &QPushButton::clicked, this, [this, i] { WykonajKrok(i + 1); });
    }
    UstawKrok(1, QStringLiteral("Zapisanie dotychczasowych danych"),
              QStringLiteral("Na wszelki wypadek zapisz dotychczasowe dane Twojej biblioteki."),
              QStringLiteral("Zapisz teraz"));
    UstawKrok(2, QStringLiteral("Utworzenie nowego pliku z danymi"),
              QStringLiteral("Utwórz nowy plik, w którym za chwilę pojawią się zmiany."), QStringLiteral("Nowy plik ..."));
    UstawKrok(5, QStringLiteral("Ostateczne zapisanie zmian"), QStringLiteral("Zapisz zmiany."),
              QStringLiteral("Zapisz teraz"));
    for (int n = 1; n <= 5; ++n) UstawZrobiony(n, false);
}

void Tffvreluniwerwizard::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (KontekstPomocy) Wypozyczalnia::KlawiszPomocy(Key, KontekstPomocy);
}

void Tffvreluniwerwizard::KeyPress(char&) {}

void Tffvreluniwerwizard::UstawKrok(int n, const QString& tytul, const QString& tekst, const QString& przycisk) {
    GroupBox[n - 1]->setTitle(tytul);
    Tekst[n - 1]->setText(tekst);
    Button[n - 1]->setText(przycisk);
}

void Tffvreluniwerwizard::UkryjCzwartyKrok() {
    czwartyUkryty_ = true;
    Numer[3]->hide();
    GroupBox[3]->hide();
}

void Tffvreluniwerwizard::UstawZrobiony(int n, bool zrobiony) {
    zrobione_[n - 1] = zrobiony;
    plat::UstawKolor(*GroupBox[n - 1], QPalette::Window,
                     zrobiony ? plat::QKolor(kLimonka) : palette().color(QPalette::Button));
}

bool Tffvreluniwerwizard::KrokZrobiony(int n) const { return n >= 1 && n <= 5 && zrobione_[n - 1]; }

// Every step before n is done; a hidden fourth step is done with the third.
bool Tffvreluniwerwizard::Gotowy(int n) const {
    for (int k = 1; k < n; ++k) {
        const bool zrobiony = k == 4 && czwartyUkryty_ ? KrokZrobiony(3) : KrokZrobiony(k);
        if (!zrobiony) return false;
    }
    return true;
}

void Tffvreluniwerwizard::WykonajKrok(int n) {
    if (n < 1 || n > 5) return;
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
    for (int k = n + 1; k <= 5; ++k) UstawZrobiony(k, false);
}

namespace {

bool ZapiszDane() { return ffvrellosa && ffvrellosa->ZapiszPlik(ffvrellosa->SaveDialog1.nazwaPliku, false); }

}  // namespace

bool Tffvreluniwerwizard::Krok1() { return ZapiszDane(); }
bool Tffvreluniwerwizard::Krok2() { return ffvrellosa && ffvrellosa->ZapiszJako(); }
bool Tffvreluniwerwizard::Krok3() { return true; }
bool Tffvreluniwerwizard::Krok4() { return true; }
bool Tffvreluniwerwizard::Krok5() { return ZapiszDane(); }

void Tffvreluniwerwizard::Pokaz() {
    for (int n = 1; n <= 5; ++n) UstawZrobiony(n, false);
    exec();
}

void Tffvreluniwerwizard::WezStan(const TStanOkna& stan) { WezProstokat(*this, stan); }

void Tffvreluniwerwizard::OddajStan(TStanOkna& stan) { OddajProstokat(*this, stan); }
