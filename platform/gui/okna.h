// Small helpers shared by the windows of the suite.
#pragma once

#include <initializer_list>
#include <utility>

#include <QPalette>

class QColor;
class QObject;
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

}  // namespace plat
