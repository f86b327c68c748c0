#include "przycisk.h"

#include <QMouseEvent>
#include <QPainter>

#include "qtekst.h"

TPrzycisk::TPrzycisk(QWidget* owner) : QWidget(owner) {
    // Moves without a pressed button must arrive to switch the hover colours.
    setMouseTracking(true);
}

void TPrzycisk::UstawMyszNad(bool nad) {
    if (myszNad_ == nad) return;
    myszNad_ = nad;
    update();
}

void TPrzycisk::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool nad = myszNad_ && isEnabled();
    const QColor tlo = plat::QKolor(nad ? kolorTla2_ : kolorTla1_);
    QPen pioro(plat::QKolor(nad ? kolorLinii2_ : kolorLinii1_));
    pioro.setWidth(gruboscLinii_);
    p.setPen(pioro);
    p.setBrush(tlo);
    // The outline runs along the outermost pixels, the corners are quarters
    // of an Rh x Rv ellipse.
    p.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), rh_ / 2.0, rv_ / 2.0);

    const QString tekst = plat::QTekst(napis_);
    p.setFont(font());
    const QFontMetrics fm(font());
    const int szer = fm.horizontalAdvance(tekst);
    const int wys = fm.height();
    // Halves rounded toward zero; the text cell is filled with the fill colour.
    const QRect komorka((width() - szer) / 2, (height() - wys) / 2, szer, wys);
    p.fillRect(komorka, tlo);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(komorka, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tekst);
}

void TPrzycisk::mouseMoveEvent(QMouseEvent* e) {
    // Moves arrive here from outside too while a press holds the mouse.
    const QPoint q = e->position().toPoint();
    UstawMyszNad(q.x() >= 0 && q.x() <= width() && q.y() >= 0 && q.y() <= height());
    QWidget::mouseMoveEvent(e);
}

// Leaving the button switches the hover colours off: the move that would
// report the mouse outside goes to the widget now under it.
void TPrzycisk::leaveEvent(QEvent* e) {
    UstawMyszNad(false);
    QWidget::leaveEvent(e);
}

void TPrzycisk::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) wcisniety_ = true;
    e->accept();
}

void TPrzycisk::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const bool byl = wcisniety_;
    wcisniety_ = false;
    if (byl && rect().contains(e->position().toPoint())) Click();
}

void TPrzycisk::Click() {
    UstawMyszNad(false);
    if (OnClick) OnClick(this);
}
