/*
 * Small helpers for building and placing windows. Some are plain functions that make or adjust a
 * control, while TNadOknem holds a modal window over its opener for as long as the object lives.
 * Two event filters keep sizes in step with content: one sets a window's least size from its
 * layout, the other fits a bar's height to its label. Both filters are children of the object they
 * watch, so they are deleted along with it.
 */
#include "okna.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>

namespace plat {

void WysrodkujNaEkranie(QWidget& okno) {
    const QScreen* ekran = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
    if (!ekran) return;
    QRect ramka = okno.frameGeometry();
    // The frame, title bar included, is centred, and move() also positions the frame. On a free
    // area of 1920 by 1040 at (0, 0), a frame of 800 by 600 lands at (560, 220).
    ramka.moveCenter(ekran->availableGeometry().center());
    okno.move(ramka.topLeft());
}

TNadOknem::TNadOknem(QWidget& modalne, QWidget* otwierajace) : modalne_(&modalne) {
    QWidget* o = otwierajace ? otwierajace->window() : QApplication::activeWindow();
    // A hidden window can still be the active one (a dialog just closed);
    // standing on it would hide the modal window, and standing on a window
    // that stands on the modal one would close a loop of parents.
    if (!o || !o->isVisible()) return;
    for (QWidget* w = o; w; w = w->parentWidget())
        if (w == &modalne) return;
    // Set before the parent test, so the destructor brings the opener forward even when no parent
    // was changed.
    otwierajace_ = o;
    if (modalne.parentWidget() == o) return;
    rodzic_ = modalne.parentWidget();
    const QRect miejsce = modalne.geometry();
    // setParent hides the window and may move it, hence the saved geometry; the flags are passed
    // again so that it remains a window.
    modalne.setParent(o, modalne.windowFlags());
    modalne.setGeometry(miejsce);
    przeniesione_ = true;
}

TNadOknem::~TNadOknem() {
    // A window still showing is left where it is, because changing its parent would hide it.
    if (przeniesione_ && modalne_ && !modalne_->isVisible()) {
        const QRect miejsce = modalne_->geometry();
        modalne_->setParent(rodzic_, modalne_->windowFlags());
        modalne_->setGeometry(miejsce);
    }
    if (otwierajace_ && otwierajace_->isVisible()) {
        otwierajace_->raise();
        otwierajace_->activateWindow();
    }
}

}  // namespace plat

namespace plat {

void UstawKolor(QWidget& w, QPalette::ColorRole rola, const QColor& kolor) {
    // Edits a copy of the current palette, so the other roles keep their colours.
    QPalette p = w.palette();
    p.setColor(rola, kolor);
    w.setPalette(p);
}

QToolButton* PlaskiPrzycisk(QWidget* rodzic, const QIcon& ikona, const QString& podpowiedz, const char* nazwa) {
    auto* p = new QToolButton(rodzic);
    p->setIcon(ikona);
    p->setToolTip(podpowiedz);
    p->setAutoRaise(true);
    // A click leaves the focus in the control the user was working in.
    p->setFocusPolicy(Qt::NoFocus);
    Nazwij({{p, nazwa}});
    return p;
}

void Nazwij(std::initializer_list<std::pair<QObject*, const char*>> kontrolki) {
    for (const auto& [kontrolka, nazwa] : kontrolki) kontrolka->setObjectName(QString::fromLatin1(nazwa));
}

}  // namespace plat

namespace plat {

QSpinBox* Pokretlo(QWidget* owner, int od, int do_, int krok, int wartosc) {
    auto* s = new QSpinBox(owner);
    // The range must come first, because setValue clamps to it. A new spin box allows 0 to 99, so
    // a value of 500 set earlier would end up as 99.
    s->setRange(od, do_);
    s->setSingleStep(krok);
    s->setValue(wartosc);
    return s;
}

TKlikanyNapis::TKlikanyNapis(const QString& tekst, QWidget* owner, std::function<void()> klik)
    : QLabel(tekst, owner), klik_(std::move(klik)) {
    setCursor(Qt::PointingHandCursor);
}

void TKlikanyNapis::mouseReleaseEvent(QMouseEvent* e) {
    // Releasing outside the label cancels the click, as with a button.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && klik_) klik_();
}

TPlotno::TPlotno(QWidget* owner, std::function<void(QPainter&)> rysuj) : QWidget(owner), rysuj_(std::move(rysuj)) {}

void TPlotno::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (rysuj_) rysuj_(p);
}

namespace {

class TNajmniejszyRozmiar : public QObject {
public:
    // Applies the size at once too, for a layout that is already in place.
    TNajmniejszyRozmiar(QWidget& okno, int szerokosc) : QObject(&okno), szerokosc_(szerokosc) {
        okno.installEventFilter(this);
        Ustaw(okno);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show) Ustaw(*static_cast<QWidget*>(o));
        return false;
    }

private:
    void Ustaw(QWidget& okno) const {
        QLayout* l = okno.layout();
        if (!l) return;
        const QSize najmniej = l->totalMinimumSize();
        const int w = std::max(szerokosc_, najmniej.width());
        int h = najmniej.height();
        // Wrapped text needs more height in a narrow window. With w = 400 and side margins of 10
        // each, the layout is asked about 380, and the top and bottom margins are added back.
        if (l->hasHeightForWidth()) {
            const QMargins m = okno.contentsMargins();
            h = std::max(h, l->minimumHeightForWidth(w - m.left() - m.right()) + m.top() + m.bottom());
        }
        okno.setMinimumSize(w, h);
    }

    int szerokosc_;
};

class TPasekDoNapisu : public QObject {
public:
    // The window's least height is read here once, so pasek must already be in its window and that
    // height already set.
    TPasekDoNapisu(QWidget& pasek, QLabel& napis, int najmniej)
        : QObject(&napis), pasek_(pasek), napis_(napis), najmniej_(najmniej),
          najmniejOkna_(pasek.window()->minimumHeight()) {
        napis.installEventFilter(this);
    }

protected:
    // After the event: the bar's layout may be placing napis just now.
    bool eventFilter(QObject*, QEvent* e) override {
        // With this object as context, a queued call is dropped if the label is deleted first.
        if (e->type() == QEvent::Resize) QMetaObject::invokeMethod(this, [this] { Ustaw(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Ustaw() {
        const QMargins m = pasek_.layout() ? pasek_.layout()->contentsMargins() : QMargins();
        // With najmniej 40, a text height of 52 and margins of 6 and 6, the bar becomes 64 high.
        const int wysokosc = std::max(najmniej_, napis_.heightForWidth(napis_.width()) + m.top() + m.bottom());
        pasek_.setFixedHeight(wysokosc);
        // Compared with the height saved at the start, not the current one, so the limit can fall
        // again when the text gets shorter.
        pasek_.window()->setMinimumHeight(std::max(najmniejOkna_, wysokosc));
    }

    QWidget& pasek_;
    QLabel& napis_;
    int najmniej_;
    int najmniejOkna_;  // the window's own least height
};

}  // namespace

void TrzymajNajmniejszyRozmiar(QWidget& okno, int szerokosc) { new TNajmniejszyRozmiar(okno, szerokosc); }

void PasekDoNapisu(QWidget& pasek, QLabel& napis, int najmniej) { new TPasekDoNapisu(pasek, napis, najmniej); }

// Returns how far the label grew, for moving what lies below: from 20 to 52 gives 32. A label is
// not shortened, so the result is not negative.
int WydluzDoLinii(QLabel& napis) {
    const int bylo = napis.height();
    napis.resize(napis.width(), std::max(bylo, napis.heightForWidth(napis.width())));
    return napis.height() - bylo;
}

QSize RozmiarNapisow(std::span<const QLabel* const> napisy, QSize najmniej) {
    // Width and height grow separately: hints of 100 by 20 and 60 by 40 give at least 100 by 40.
    // With no labels, najmniej comes back unchanged.
    for (const QLabel* l : napisy) najmniej = najmniej.expandedTo(l->sizeHint());
    return najmniej;
}

}  // namespace plat
