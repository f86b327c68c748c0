/*
 * Converts texts, file names and colours between the data's forms and Qt's, passing explicit
 * lengths so that embedded zeros do not cut a text.
 */
#include "qtekst.h"

#include "cp1250.h"

namespace plat {

QString QTekst(std::string_view cp1250) {
    std::u16string u = Cp1250DoUtf16(cp1250);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string ZQTekstu(const QString& tekst) {
    return Utf16DoCp1250(std::u16string_view(reinterpret_cast<const char16_t*>(tekst.utf16()),
                                             static_cast<size_t>(tekst.size())));
}

QString QSciezka(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string ZQSciezki(const QString& sciezka) { return sciezka.toUtf8().toStdString(); }

// The low byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor QKolor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Alpha is dropped, since the result has no place for it.
uint32_t ZQKoloru(const QColor& kolor) {
    return static_cast<uint32_t>(kolor.red()) | (static_cast<uint32_t>(kolor.green()) << 8) |
           (static_cast<uint32_t>(kolor.blue()) << 16);
}

}  // namespace plat
