// A window's place on the screen: its rectangle in its state block (given as
// it stands, taken back onto the desktop).
#pragma once

#include "stany_okien.h"

class QWidget;

// The window's rectangle into the state.
void OddajProstokat(const QWidget& okno, TStanOkna& stan);
// The state's rectangle, brought onto the desktop, to the window; nothing
// when the state holds none.
void WezProstokat(QWidget& okno, const TStanOkna& stan);
