// Small helpers shared by the windows of the suite.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include <QLabel>
#include <QPalette>

class QColor;
class QObject;
class QPainter;
class QSpinBox;
class QWidget;

namespace plat {

// Moves the window so that its frame stands in the middle of the available
// area of its screen (the primary screen when it has none yet).
void WysrodkujNaEkranie(QWidget& okno);

// Gives the widget that colour in one role of its palette.
void UstawKolor(QWidget& w, QPalette::ColorRole rola, const QColor& kolor);

// Gives each command control (menu action, toolbar button, window button) its
// objectName: the name it is reached by, as its member is named (tests find
// and trigger a control by it). Every window names its commands this way.
void Nazwij(std::initializer_list<std::pair<QObject*, const char*>> kontrolki);

// A spin box (an edit box with its arrows) from od to do_, stepping by krok,
// holding wartosc.
QSpinBox* Pokretlo(QWidget* owner, int od, int do_, int krok, int wartosc);

// A label that answers a left click released over it, like the page arrows
// of the print previews.
class TKlikanyNapis : public QLabel {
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
public:
    TPlotno(QWidget* owner, std::function<void(QPainter&)> rysuj);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(QPainter&)> rysuj_;
};

}  // namespace plat
