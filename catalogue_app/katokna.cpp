/*
 * Builds the rows of the search dialogs and turns their mouse clicks and keys into commands.
 * ZbudujWiersz makes a row's three widgets as children of the dialog, the dialog keeps them in
 * Wiersze, and UsunWiersze frees them, at the latest from the destructor. Enter, Esc and a left
 * click on the dialog end in the virtual Enter, Escape and Klik of the derived dialog.
 */
#include "katokna.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "cp1250.h"
#include "okna.h"
#include "przycisk.h"
#include "qtekst.h"

namespace {

constexpr uint32_t kNiebieski = 0xFF0000;

}  // namespace

// QLabel's default format guesses, so a caption that looks like markup would otherwise be rendered
// as rich text.
TEtykieta::TEtykieta(QWidget* rodzic) : QLabel(rodzic) { setTextFormat(Qt::PlainText); }

void TEtykieta::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
}

TRamka::TRamka(QWidget* rodzic, uint32_t wypelnienie) : QWidget(rodzic), wypelnienie_(wypelnienie) {}

void TRamka::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(plat::QKolor(kNiebieski));
    p.setBrush(plat::QKolor(wypelnienie_));
    // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside the
    // widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

TPrzycisk* PrzyciskDialogu(QWidget* dialog, const char* napis, const QRect& miejsce) {
    auto* p = new TPrzycisk(dialog);
    p->SetNapis(plat::Utf8DoCp1250(napis));
    p->setGeometry(miejsce);
    return p;
}

// With gora = 40 the caption covers 38 to 58 less 2, that is 38 to 56, the frame 36 to 56 and the
// edit box 40 to 54.
TWierszPola ZbudujWiersz(QWidget* dialog, int gora, const TMiejsceWierszy& m, const std::string& naglowek,
                         uint32_t kolor, std::function<void()> klik) {
    // The rows' small type, as the dialogs were drawn for.
    QFont czcionka = dialog->font();
    czcionka.setPixelSize(11);
    TWierszPola w{};
    w.etykieta = new TEtykieta(dialog);
    w.etykieta->setFont(czcionka);
    w.etykieta->setText(plat::QTekst(naglowek));
    w.etykieta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w.etykieta->setGeometry(m.lewoEtykiety, gora - 2, m.szerEtykiety, 18);
    w.etykieta->OnClick = std::move(klik);
    w.ramka = new TRamka(dialog, kolor);
    w.ramka->setGeometry(m.lewoRamki, gora - 4, m.szerRamki, 20);
    // Created after the frame, so it is stacked above it; in the other order the frame would cover
    // it.
    w.pole = new QLineEdit(dialog);
    w.pole->setFrame(false);
    w.pole->setFont(czcionka);
    w.pole->setTextMargins(0, 0, 0, 0);
    w.pole->setContentsMargins(0, 0, 0, 0);
    plat::UstawKolor(*w.pole, QPalette::Base, plat::QKolor(kolor));
    w.pole->setGeometry(m.lewoRamki + 4, gora, m.szerRamki - 8, 14);
    // Children added to a dialog that is already visible stay hidden until shown.
    for (QWidget* c : std::initializer_list<QWidget*>{w.etykieta, w.ramka, w.pole}) c->show();
    return w;
}

void UsunWiersze(std::vector<TWierszPola>& wiersze) {
    for (TWierszPola& w : wiersze) {
        delete w.pole;
        delete w.ramka;
        delete w.etykieta;
    }
    // The widgets are gone, so the pointers must not stay; a second call then finds nothing to
    // delete.
    wiersze.clear();
}

void UstawTekstEdycji(QLineEdit* pole, const std::string& tekst) { pole->setText(plat::QTekst(tekst)); }

std::string TekstEdycji(const QLineEdit* pole) { return plat::ZQTekstu(pole->text()); }

TDialogWierszy::TDialogWierszy(QWidget* owner) : QDialog(owner) {
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    setAutoFillBackground(true);
}

TDialogWierszy::~TDialogWierszy() { UsunWiersze(Wiersze); }

void TDialogWierszy::UstawNajmniejszy() {
    // right() is the last pixel inside, hence the + 1: controls from 8 to 291 give a width of 291
    // + 1 + 8 = 300. The left margin is used at the bottom too.
    const QRect kontrolki = childrenRect();
    setMinimumSize(kontrolki.right() + 1 + kontrolki.left(), kontrolki.bottom() + 1 + kontrolki.left());
}

void TDialogWierszy::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key == plat::VK_RETURN) {
        Key = 0;
        Enter();
    } else if (Key == plat::VK_ESCAPE) {
        Key = 0;
        Escape();
    }
}

void TDialogWierszy::KeyPress(char&) {}

void TDialogWierszy::mouseReleaseEvent(QMouseEvent* e) {
    QDialog::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) Klik();
}
