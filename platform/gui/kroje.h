// The faces the windows and grids name, and a window's default face,
// resolved to families the suite installs with itself (fonts-dejavu-core,
// fonts-liberation2), of close metrics: a window looks the same whatever
// face the desktop takes for sans-serif (Noto Sans, Cantarell, ...).
#pragma once

#include <QString>

namespace plat {

// The face of a window's texts where it names none, and its size.
QString KrojOkna();
constexpr int RozmiarKrojuOkna = 9;

// Every program, and every test program, calls it once its application
// object exists: each named face resolves to its family, and the
// application's font is the window's default face.
void UstawKroje();

}  // namespace plat
