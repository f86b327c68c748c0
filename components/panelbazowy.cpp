/*
 * Keeps a panel's frame, bevels, border and caption consistent between painting and measuring.
 * Subclasses first call PrzygotujMalowanie, which moves the painter to client coordinates, and may
 * then call MalujPanel. The measuring methods take their insets from Obwodka and their text flags
 * from FlagiNapisu, so a change to how MalujPanel draws must be matched there.
 */
#include "panelbazowy.h"

#include <QFontMetrics>
#include <QPainter>

#include "qtekst.h"

TPanelBazowy::TPanelBazowy(QWidget* owner) : QFrame(owner) {}

void TPanelBazowy::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    // A single border is the sunken two-pixel edge around the client area.
    if (s == TBorderStyle::Single) {
        // The frame width feeds contentsRect, so this style takes 4 pixels off both ClientWidth
        // and ClientHeight.
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    update();
}

// With the two-pixel border, widget point (2, 2) becomes (0, 0); a point on the top or left border
// comes out negative.
QPoint TPanelBazowy::DoKlienta(QPointF p) const { return p.toPoint() - contentsRect().topLeft(); }

void TPanelBazowy::PrzygotujMalowanie(QPainter& p) {
    // The frame lies outside contentsRect, so it must be drawn before the clip is set. The clip in
    // turn is given in widget coordinates and so precedes the translation.
    drawFrame(&p);
    p.setClipRect(contentsRect());
    p.translate(contentsRect().topLeft());
}

namespace {

// A frame of the given width: top and left in one colour, bottom and right
// in the other; the rectangle shrinks by the width.
void Ramka3D(QPainter& p, QRect& r, const QColor& gora, const QColor& dol, int szerokosc) {
    // Stops once the rectangle is used up, so a wide bevel on a tiny panel draws no further. The
    // top right and bottom left corners take the second colour.
    for (int i = 0; i < szerokosc && r.width() > 0 && r.height() > 0; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), gora);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), gora);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dol);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dol);
        r.adjust(1, 1, -1, -1);
    }
}

}  // namespace

// A Space bevel counts too. With both bevels on, bevel width 2 and border 3, the result is 2 + 3 +
// 2 = 7.
int TPanelBazowy::Obwodka() const {
    return (bevelOuter_ != TBevelCut::None ? bevelWidth_ : 0) + borderWidth_ +
           (bevelInner_ != TBevelCut::None ? bevelWidth_ : 0);
}

QRect TPanelBazowy::Wnetrze() const {
    const int d = Obwodka();
    return QRect(0, 0, ClientWidth(), ClientHeight()).adjusted(d, d, -d, -d);
}

QMargins TPanelBazowy::MarginesyNapisu() const {
    const int d = Obwodka();
    const QRect c = contentsRect();
    // QRect::right() is the last pixel inside, hence the 1. For width 100 with a single border and
    // one bevel of 1, right() is 97, and 100 - 1 - 97 + 1 = 3, the same as on the left.
    return QMargins(c.left() + d, c.top() + d, width() - 1 - c.right() + d, height() - 1 - c.bottom() + d);
}

QSize TPanelBazowy::RozmiarNapisu() const {
    if (caption_.empty()) return {};
    return QFontMetrics(font()).boundingRect(QRect(), FlagiNapisu(), plat::QTekst(caption_)).size();
}

int TPanelBazowy::FlagiNapisu() const {
    const int poziomo = alignment_ == TAlignment::LeftJustify    ? Qt::AlignLeft
                        : alignment_ == TAlignment::RightJustify ? Qt::AlignRight
                                                                 : Qt::AlignHCenter;
    return poziomo | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs;
}

QRect TPanelBazowy::ObszarNapisu() const {
    if (caption_.empty()) return {};
    return QFontMetrics(font())
        .boundingRect(Wnetrze(), FlagiNapisu(), plat::QTekst(caption_))
        .translated(contentsRect().topLeft());
}

void TPanelBazowy::MalujPanel(QPainter& p) {
    const QColor kolor = plat::QKolor(color_);
    const QColor jasny = palette().color(QPalette::Light);
    const QColor ciemny = palette().color(QPalette::Dark);
    auto skos = [&](TBevelCut b, QRect& r) {
        if (b == TBevelCut::None) return;
        const QColor& gora = b == TBevelCut::Raised ? jasny : b == TBevelCut::Lowered ? ciemny : kolor;
        const QColor& dol = b == TBevelCut::Raised ? ciemny : b == TBevelCut::Lowered ? jasny : kolor;
        Ramka3D(p, r, gora, dol, bevelWidth_);
    };
    // The rectangle shrinks with each ring from the outside in, so the order of these steps sets
    // the look. What is left matches Wnetrze() while the panel has room for the rings.
    QRect r(0, 0, ClientWidth(), ClientHeight());
    skos(bevelOuter_, r);
    Ramka3D(p, r, kolor, kolor, borderWidth_);
    skos(bevelInner_, r);
    p.fillRect(r, kolor);
    if (caption_.empty()) return;
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r, FlagiNapisu(), plat::QTekst(caption_));
}
