// Small helpers shared by the windows of the suite.
#pragma once

#include <QPalette>

class QColor;
class QWidget;

namespace plat {

// Moves the window so that its frame stands in the middle of the available
// area of its screen (the primary screen when it has none yet).
void WysrodkujNaEkranie(QWidget& okno);

// Gives the widget that colour in one role of its palette.
void UstawKolor(QWidget& w, QPalette::ColorRole rola, const QColor& kolor);

}  // namespace plat
