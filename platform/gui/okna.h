// Small helpers shared by the windows of the suite.
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include <QPalette>

class QColor;
class QIcon;
class QObject;
class QString;
class QToolButton;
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

}  // namespace plat
