// A window's place on the screen: its rectangle in its state block, the
// bounds of the whole window with its frame (given as the frame stands, taken
// back onto the desktop; a window that has not moved or been resized since it
// took its rectangle gives it back as read, shown or not).
#pragma once

#include "stany_okien.h"

class QWidget;
namespace Celledi {
class TCellEdi;
}

// The window's rectangle into the state.
void OddajProstokat(const QWidget& okno, TStanOkna& stan);
// The state's rectangle, brought onto the desktop, to the window: the
// frame's top-left at its left and top, the frame of its size. Nothing when
// the state holds none. A window whose frame the window manager has not
// reported yet takes its size once it has, unless it was resized or moved
// meanwhile.
void WezProstokat(QWidget& okno, const TStanOkna& stan);

// The grid's layout into the state's first grid block (a layout given back
// unchanged keeps the letter its block carried), and from there to the grid.
void OddajSiatke(const Celledi::TCellEdi& siatka, TStanOkna& stan);
void WezSiatke(Celledi::TCellEdi& siatka, const TStanOkna& stan);
