// TZakladkiWielowierszowe: a page control whose tabs wrap onto further rows
// instead of scrolling, so every page's full caption is always in view. The
// rows of tabs (flat checkable buttons, the current page's one checked) fill
// the width above the pages; a click on a tab shows its page, Ctrl+Tab and
// Ctrl+Shift+Tab show the next and the previous page (round the end) while
// the focus is inside the control.
#pragma once

#include <vector>

#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class QToolButton;

namespace plat {

class TZakladkiWielowierszowe : public QWidget {
    Q_OBJECT
public:
    explicit TZakladkiWielowierszowe(QWidget* rodzic = nullptr);

    // Adds a page with its tab caption at the end; its index.
    int addTab(QWidget* strona, const QString& podpis);
    int count() const { return static_cast<int>(zakladki_.size()); }
    QString tabText(int i) const;
    QWidget* widget(int i) const;
    int currentIndex() const;
    QWidget* currentWidget() const;
    // Shows page i (an index outside the pages changes nothing).
    void setCurrentIndex(int i);
    // The tab of page i (named "Zakladka" and its number from 1), nullptr
    // outside the pages.
    QAbstractButton* Zakladka(int i) const;

    // The size the control needs for pages of the given size inside its
    // frame, its tabs in as many rows as they take at that width.
    QSize RozmiarDlaStron(QSize strona) const;

    QSize sizeHint() const override;

signals:
    void currentChanged(int i);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Places the tabs in rows across szerokosc (each row stretched to the
    // full width) and the pages below them; the height the tabs take.
    int Rozmiesc(int szerokosc, bool ustaw) const;
    void Przejdz(int krok);

    QButtonGroup* grupa_;
    QStackedWidget* strony_;
    std::vector<QToolButton*> zakladki_;
};

}  // namespace plat
