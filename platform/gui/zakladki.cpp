/*
 * Keeps a wrapping strip of buttons in step with a stack of pages: addTab appends to both, so a
 * tab, its id in the button group and its page share one index. Clicks, keyboard shortcuts and
 * callers all go through setCurrentIndex, which checks the button, switches the stack and emits
 * the signal. Rozmiesc both measures and places, so the size hints and the real layout break the
 * rows by the same rule.
 */
#include "zakladki.h"

#include <algorithm>

#include <QButtonGroup>
#include <QKeySequence>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>

namespace plat {

TZakladkiWielowierszowe::TZakladkiWielowierszowe(QWidget* rodzic)
    : QWidget(rodzic), grupa_(new QButtonGroup(this)), strony_(new QStackedWidget(this)) {
    grupa_->setExclusive(true);
    strony_->setFrameShape(QFrame::StyledPanel);
    connect(grupa_, &QButtonGroup::idClicked, this, [this](int i) { setCurrentIndex(i); });
    auto* dalej = new QShortcut(this);
    dalej->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    auto* wstecz = new QShortcut(this);
    // Shift+Tab comes as Backtab from most keyboards, as Tab from some.
    wstecz->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    // Window-wide shortcuts of two such controls in one window would be ambiguous, and Qt would
    // then activate neither.
    for (QShortcut* s : {dalej, wstecz}) s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(dalej, &QShortcut::activated, this, [this] { Przejdz(1); });
    connect(wstecz, &QShortcut::activated, this, [this] { Przejdz(-1); });
}

int TZakladkiWielowierszowe::addTab(QWidget* strona, const QString& podpis) {
    const int i = count();
    auto* z = new QToolButton(this);
    z->setText(podpis);
    z->setCheckable(true);
    z->setAutoRaise(true);
    z->setToolButtonStyle(Qt::ToolButtonTextOnly);
    z->setObjectName(QStringLiteral("Zakladka%1").arg(i + 1));
    grupa_->addButton(z, i);
    zakladki_.push_back(z);
    strony_->addWidget(strona);
    // The stack makes its first page current by itself, so only the button has to follow; no
    // currentChanged is emitted for it.
    if (i == 0) z->setChecked(true);
    // A child added to a parent that is already visible stays hidden until it is shown.
    z->show();
    Rozmiesc(width(), true);
    return i;
}

QString TZakladkiWielowierszowe::tabText(int i) const {
    const QAbstractButton* z = Zakladka(i);
    return z ? z->text() : QString();
}

QWidget* TZakladkiWielowierszowe::widget(int i) const { return strony_->widget(i); }

int TZakladkiWielowierszowe::currentIndex() const { return strony_->currentIndex(); }

QWidget* TZakladkiWielowierszowe::currentWidget() const { return strony_->currentWidget(); }

void TZakladkiWielowierszowe::setCurrentIndex(int i) {
    if (i < 0 || i >= count()) return;
    // setChecked does not raise idClicked, so this cannot call itself again. A click on the
    // current tab ends at the next line, without a signal.
    zakladki_[static_cast<size_t>(i)]->setChecked(true);
    if (i == strony_->currentIndex()) return;
    strony_->setCurrentIndex(i);
    emit currentChanged(i);
}

QAbstractButton* TZakladkiWielowierszowe::Zakladka(int i) const {
    return i >= 0 && i < count() ? zakladki_[static_cast<size_t>(i)] : nullptr;
}

void TZakladkiWielowierszowe::Przejdz(int krok) {
    if (count() == 0) return;
    // The remainder of a negative number is negative in C++, hence the added count: with 3 pages,
    // one step back from page 0 gives (-1 % 3 + 3) % 3 = 2.
    const int i = ((currentIndex() + krok) % count() + count()) % count();
    setCurrentIndex(i);
    // The focus stays on the tabs, so the next Ctrl+Tab goes on from here.
    zakladki_[static_cast<size_t>(i)]->setFocus(Qt::TabFocusReason);
}

int TZakladkiWielowierszowe::Rozmiesc(int szerokosc, bool ustaw) const {
    const int wysokoscZakladki = zakladki_.empty() ? 0 : zakladki_.front()->sizeHint().height();
    int gora = 0;
    for (size_t od = 0; od < zakladki_.size();) {
        // As many tabs as fit in the row (always at least one).
        size_t doKonca = od;
        int zajete = 0;
        while (doKonca < zakladki_.size()) {
            const int w = zakladki_[doKonca]->sizeHint().width();
            // The first tab of a row is taken even when it is too wide; otherwise od would never
            // advance and the loop would not end.
            if (doKonca > od && zajete + w > szerokosc) break;
            zajete += w;
            ++doKonca;
        }
        if (ustaw) {
            // The width left over is shared out among the row's tabs.
            const int n = static_cast<int>(doKonca - od);
            const int zapas = std::max(szerokosc - zajete, 0);
            int x = 0;
            for (size_t k = od; k < doKonca; ++k) {
                const int j = static_cast<int>(k - od);
                // Differences of running totals leave no pixel over: 10 spare pixels among 3 tabs
                // give 3, 3 and 4.
                const int w = zakladki_[k]->sizeHint().width() + zapas * (j + 1) / n - zapas * j / n;
                zakladki_[k]->setGeometry(x, gora, w, wysokoscZakladki);
                x += w;
            }
        }
        gora += wysokoscZakladki;
        od = doKonca;
    }
    if (ustaw) strony_->setGeometry(0, gora, szerokosc, std::max(height() - gora, 0));
    return gora;
}

void TZakladkiWielowierszowe::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Rozmiesc(width(), true);
}

QSize TZakladkiWielowierszowe::RozmiarDlaStron(QSize strona) const {
    const int ramka = 2 * strony_->frameWidth();
    // The tabs run across the whole control, frame included, so their rows are counted at this
    // wider width.
    const int szerokosc = strona.width() + ramka;
    return {szerokosc, Rozmiesc(szerokosc, false) + strona.height() + ramka};
}

QSize TZakladkiWielowierszowe::sizeHint() const {
    QSize strona = strony_->sizeHint();
    const int szerokosc = std::max(strona.width(), 400);
    return {szerokosc, Rozmiesc(szerokosc, false) + strona.height()};
}

}  // namespace plat
