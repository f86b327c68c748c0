/*
 * Turns a numbered error into a message on a small modal strip. Constructing the window installs a
 * callback that leads a reported code to Pokaz, and the destructor takes it out again. The close
 * button, the keys and a mouse click all end in reject, which lets the exec call in Pokaz return.
 */
#include "fkaterr.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include "blad.h"
#include "katplik.h"
#include "okna.h"

Tffkaterr* ffkaterr = nullptr;

namespace {

constexpr int kSzerokosc = 567;
constexpr int kWysokosc = 42;
constexpr int kPrzycisk = 25;
constexpr int kOdstep = 4;

}  // namespace

QString KomunikatBleduKatalogu(int kod) {
    switch (kod) {
        case KB_PAMIEC: return QStringLiteral(" Za mało pamięci w komputerze");
        case KB_BRAK_PLIKU: return QStringLiteral(" Nie ma pliku \"katalog.kat\"");
        case KB_WERSJA: return QStringLiteral(" Niewłaściwa wersja pliku z danymi");
        case KB_DANE: return QStringLiteral(" Zbyt dużo danych ...");
        case KB_WYDRUK: return QStringLiteral(" Wydruk nie powiódł się");
        default: return QStringLiteral(" Nieznany błąd");
    }
}

// The window flags ask for a title but no close button in the title bar, so closing is left to
// SpeedButton1, the keys and the mouse.
Tffkaterr::Tffkaterr(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    ffkaterr = this;
    setWindowTitle(QStringLiteral("Błąd w programie"));
    setFixedSize(kSzerokosc, kWysokosc);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    plat::UstawKolor(*this, QPalette::Window, Qt::red);
    plat::UstawKolor(*this, QPalette::WindowText, Qt::white);
    setAutoFillBackground(true);

    // Counted from the right edge: 567 - 4 - 25 = 538 for the button, which leaves the label 534
    // pixels from x = 0.
    const int x = kSzerokosc - kOdstep - kPrzycisk;
    tekst = new QLabel(this);
    QFont pogrubiona = tekst->font();
    pogrubiona.setBold(true);
    pogrubiona.setPixelSize(16);
    tekst->setFont(pogrubiona);
    tekst->setTextFormat(Qt::PlainText);
    tekst->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tekst->setGeometry(0, 0, x - kOdstep, kWysokosc);
    // A click on the message is a click on the window.
    tekst->setAttribute(Qt::WA_TransparentForMouseEvents);

    SpeedButton1 = plat::PlaskiPrzycisk(this, style()->standardIcon(QStyle::SP_DialogCloseButton),
                                        QStringLiteral("Zamknij"), "SpeedButton1");
    SpeedButton1->setGeometry(x, (kWysokosc - kPrzycisk) / 2, kPrzycisk, kPrzycisk);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::reject);

    UstawZglaszanieBledu([this](int kod) { Pokaz(kod); });
}

Tffkaterr::~Tffkaterr() {
    // The installed callback captures this, so it has to go before the window does.
    UstawZglaszanieBledu(nullptr);
    if (ffkaterr == this) ffkaterr = nullptr;
}

void Tffkaterr::Pokaz(int kod) {
    tekst->setText(KomunikatBleduKatalogu(kod));
    // An error reported while the strip is up must not start a second exec on the same dialog.
    if (!isVisible()) exec();
}

void Tffkaterr::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    plat::WysrodkujNaEkranie(*this);
}

void Tffkaterr::KeyDown(uint16_t& Key, plat::TShiftState) {
    // A modifier leaves Key as it is and the window open, so the first half of a key combination
    // does not close it. For other keys, Key is zeroed to mark it as used up.
    switch (Key) {
        case plat::VK_SHIFT:
        case plat::VK_CONTROL:
        case plat::VK_MENU:
        case plat::VK_CAPITAL:
        case plat::VK_NUMLOCK:
            return;
        default:
            Key = 0;
            reject();
    }
}

// A key with no code of its own that types a character.
void Tffkaterr::KeyPress(char& Key) {
    Key = 0;
    reject();
}

void Tffkaterr::mouseReleaseEvent(QMouseEvent* e) {
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the rect test lets a user drag off the strip and keep it open.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) reject();
}
