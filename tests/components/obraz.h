// Reading painted pixels of a widget in the data's colour format.
#pragma once

#include <cstdint>

#include <QImage>
#include <QWidget>

#include "qtekst.h"

inline QImage Obraz(QWidget& w) { return w.grab().toImage(); }

// 0x00BBGGRR of pixel (x, y).
inline uint32_t Piksel(const QImage& obraz, int x, int y) { return plat::ZQKoloru(obraz.pixelColor(x, y)); }
