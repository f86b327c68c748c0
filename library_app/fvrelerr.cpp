/*
 * Shows a program error by its code in a small red window that stays on top. The constructor
 * registers a callback with the error reporting, so a reported code reaches Pokaz, which picks the
 * help context, sets and fits the message, then runs the dialog. A character key, a left click or
 * the close button rejects it; F1 and the second button open help for the last code shown.
 */
#include "fvrelerr.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include "blad.h"
#include "pomoc.h"
#include "okna.h"
#include "prostokatokna.h"
#include "qtekst.h"

Tffvrelerr* ffvrelerr = nullptr;

namespace {

constexpr int kSzerokosc = 567;
constexpr int kWysokosc = 42;
constexpr int kPrzycisk = 25;
constexpr int kOdstep = 4;
constexpr int kRozmiarTekstu = 16;
constexpr int kNajmniejszyRozmiarTekstu = 8;

QToolButton* PrzyciskOkna(QWidget* okno, QStyle::StandardPixmap ikona, const QString& podpowiedz, const char* nazwa,
                          int x) {
    QToolButton* p = plat::PlaskiPrzycisk(okno, okno->style()->standardIcon(ikona), podpowiedz, nazwa);
    p->setGeometry(x, (kWysokosc - kPrzycisk) / 2, kPrzycisk, kPrzycisk);
    return p;
}

}  // namespace

Tffvrelerr::Tffvrelerr(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("Błąd w programie"));
    setFixedSize(kSzerokosc, kWysokosc);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    QPalette czerwona = palette();
    czerwona.setColor(QPalette::Window, Qt::red);
    czerwona.setColor(QPalette::WindowText, Qt::white);
    setPalette(czerwona);
    setAutoFillBackground(true);

    // Placed from the right edge: x1 = 567 - 4 - 25 = 538 and x2 = 538 - 4 - 25 = 509, which
    // leaves the message 505 pixels.
    const int x1 = kSzerokosc - kOdstep - kPrzycisk;
    const int x2 = x1 - kOdstep - kPrzycisk;
    tekst = new QLabel(this);
    QFont pogrubiona = tekst->font();
    pogrubiona.setBold(true);
    pogrubiona.setPixelSize(kRozmiarTekstu);
    tekst->setFont(pogrubiona);
    tekst->setAutoFillBackground(true);
    tekst->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tekst->setGeometry(0, 0, x2 - kOdstep, kWysokosc);
    // A click on the message is a click on the window.
    tekst->setAttribute(Qt::WA_TransparentForMouseEvents);

    SpeedButton1 = PrzyciskOkna(this, QStyle::SP_DialogCloseButton, QStringLiteral("Zamknij"), "SpeedButton1", x1);
    SpeedButton2 = PrzyciskOkna(this, QStyle::SP_DialogHelpButton, QStringLiteral("Skomentuj"), "SpeedButton2", x2);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { FormClick(SpeedButton1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });

    // The callback holds this window's pointer, so the destructor has to unregister it.
    UstawZglaszanieBledu([this](int kod) { Pokaz(kod); });
}

Tffvrelerr::~Tffvrelerr() {
    UstawZglaszanieBledu(nullptr);
    if (ffvrelerr == this) ffvrelerr = nullptr;
}

// The text must be set before DopasujTekst, which measures what the label holds. When the window
// is closed, the call blocks in exec until the user dismisses it; an error arriving while it is
// open only replaces the message and help context.
void Tffvrelerr::Pokaz(int kod) {
    kontekstPomocy_ = KontekstPomocyBledu(kod);
    tekst->setText(plat::QTekst(KomunikatBledu(kod)));
    DopasujTekst();
    if (!isVisible()) exec();
}

void Tffvrelerr::DopasujTekst() {
    QFont f = tekst->font();
    // Each message starts again from 16 pixels, so a short one after a long one is large again. If
    // even 8 pixels is too wide, size 8 stays and the text is cut off.
    for (int rozmiar = kRozmiarTekstu; rozmiar >= kNajmniejszyRozmiarTekstu; --rozmiar) {
        f.setPixelSize(rozmiar);
        if (QFontMetrics(f).horizontalAdvance(tekst->text()) <= tekst->contentsRect().width()) break;
    }
    tekst->setFont(f);
}

void Tffvrelerr::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    plat::WysrodkujNaEkranie(*this);
}

void Tffvrelerr::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key != plat::VK_F1) return;
    // the window's help context
    Key = 0;
    plat::PokazPomoc(kontekstPomocy_);
}

void Tffvrelerr::KeyPress(char& Key) {
    Key = 0;
    FormKeyPress(this);
}

void Tffvrelerr::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) wcisniety_ = true;
}

void Tffvrelerr::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // A click counts only when the left button went down in this window and came up inside it;
    // dragging out before release cancels it.
    const bool klik = wcisniety_ && rect().contains(e->position().toPoint());
    wcisniety_ = false;
    if (klik) FormClick(this);
}

void Tffvrelerr::FormClick(QObject*) { reject(); }

void Tffvrelerr::FormKeyPress(QObject*) { reject(); }

void Tffvrelerr::SpeedButton2Click(QObject*) { plat::PokazPomoc(kontekstPomocy_); }
