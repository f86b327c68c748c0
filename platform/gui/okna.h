// Small helpers shared by the windows of the suite.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include <QLabel>
#include <QPalette>
#include <QPointer>

class QColor;
class QIcon;
class QObject;
class QPainter;
class QSpinBox;
class QString;
class QToolButton;
class QWidget;

namespace plat {

// Moves the window so that its frame stands in the middle of the available
// area of its screen (the primary screen when it has none yet).
void WysrodkujNaEkranie(QWidget& okno);

// While it lives, a modal window stands on the window that opens it (named,
// or else the active window): that window is its parent, and it is the
// window in front when the modal one closes (a hidden window, or one that
// stands on the modal one, is not stood on). The modal window returns to
// its own parent afterwards. Made right before the modal loop runs.
class TNadOknem {
public:
    explicit TNadOknem(QWidget& modalne, QWidget* otwierajace = nullptr);
    ~TNadOknem();
    TNadOknem(const TNadOknem&) = delete;
    TNadOknem& operator=(const TNadOknem&) = delete;

private:
    QPointer<QWidget> modalne_;  // gone when its new parent was deleted meanwhile
    QPointer<QWidget> otwierajace_;
    QPointer<QWidget> rodzic_;
    bool przeniesione_ = false;
};

// Keeps a window that its layout arranges at least as large as that layout
// needs with the lines of its word-wrapped texts, which a window's layout
// alone leaves out of the window's least height: at least szerokosc wide
// (and as wide as the layout needs), and as high as the layout is at that
// width. It follows the window's content as its layout changes.
void TrzymajNajmniejszyRozmiar(QWidget& okno, int szerokosc = 0);

// Keeps pasek, a bar of fixed height laid out by its own layout, as high as
// its word-wrapped napis needs at the width napis has (with the layout's
// margins), at least najmniej; the bar's window is kept at least as high as
// the bar (and as its own least height when the bar was made).
void PasekDoNapisu(QWidget& pasek, QLabel& napis, int najmniej);

// Makes a word-wrapped text as high as its lines need at its width, never
// lower than it stands; gives how much higher it became.
int WydluzDoLinii(QLabel& napis);

// The least size that holds each of the texts whole on one line, at least
// najmniej: the widest one's width and the tallest one's height.
QSize RozmiarNapisow(std::span<const QLabel* const> napisy, QSize najmniej);

// Gives the widget that colour in one role of its palette.
void UstawKolor(QWidget& w, QPalette::ColorRole rola, const QColor& kolor);

// Gives each command control (menu action, toolbar button, window button) its
// objectName: the name it is reached by, as its member is named (tests find
// and trigger a control by it). Every window names its commands this way.
void Nazwij(std::initializer_list<std::pair<QObject*, const char*>> kontrolki);

// For the owner of a program's windows (TOknaProgramu): keeps the window
// just created in its program-wide variable and hands it on to the owner's
// member. The owners are the only place that sets those variables.
template <typename T>
std::unique_ptr<T> UtworzOkno(T*& globalny, std::unique_ptr<T> okno) {
    globalny = okno.get();
    return okno;
}

// A flat tool button (raised only under the mouse) with an icon and a hint,
// named nazwa. Like every flat button of the suite it never takes the focus:
// every key reaches its window. The caller places it.
QToolButton* PlaskiPrzycisk(QWidget* rodzic, const QIcon& ikona, const QString& podpowiedz, const char* nazwa);

// A spin box (an edit box with its arrows) from od to do_, stepping by krok,
// holding wartosc.
QSpinBox* Pokretlo(QWidget* owner, int od, int do_, int krok, int wartosc);

// A label that answers a left click released over it, like the page arrows
// of the print previews.
class TKlikanyNapis : public QLabel {
    Q_OBJECT
public:
    TKlikanyNapis(const QString& tekst, QWidget* owner, std::function<void()> klik);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::function<void()> klik_;
};

// A canvas whose window paints it: each paint event calls rysuj with a
// painter on the widget.
class TPlotno : public QWidget {
    Q_OBJECT
public:
    TPlotno(QWidget* owner, std::function<void(QPainter&)> rysuj);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(QPainter&)> rysuj_;
};

}  // namespace plat
