// A window's rectangle in the data file: its position on the desktop and its
// size. A stored rectangle that lies off the desktop is pulled back onto it.
#pragma once

#include "bytes.h"
#include "strumien.h"

class QWidget;

// The window's bounds: the frame's top left corner and the client size.
TProstokat ProstokatOkna(const QWidget& okno);
// Gives the window those bounds, pulled back onto the desktop.
void UstawProstokatOkna(QWidget& okno, const TProstokat& p);

// Reads 16 bytes of a rectangle and applies it; a stream with fewer bytes
// left changes nothing and returns false.
bool WczytajProstokatOkna(QWidget& okno, plat::CzytnikBajtow& s);
void ZapiszProstokatOkna(const QWidget& okno, plat::PisarzBajtow& s);
