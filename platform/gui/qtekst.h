// Texts and colours at the edge of a widget: the data keep code page 1250
// strings and 0x00BBGGRR colours; Qt wants QString and QColor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QColor>
#include <QString>

namespace plat {

QString QTekst(std::string_view cp1250);
std::string ZQTekstu(const QString& tekst);

// File names are UTF-8 on this system.
QString QSciezka(const std::string& utf8);
std::string ZQSciezki(const QString& sciezka);

// 0x00BBGGRR (red in the low byte) to and from QColor.
QColor QKolor(uint32_t bgr);
uint32_t ZQKoloru(const QColor& kolor);

}  // namespace plat
