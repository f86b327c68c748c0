// Colours and fonts of the grid as Qt draws them.
#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>

#include "ukladsiatki.h"

class QWidget;

namespace Celledi {

// 0x00BBGGRR, or a system colour (0x80000000 + its number) taken from the
// application's palette.
QColor KolorNaEkranie(uint32_t kolor);
// The colour dialog (plat::WybierzKolor) over rodzic, starting at kolor as the
// screen shows it; true when a colour was chosen (it is then in kolor).
bool WybierzKolor(QWidget* rodzic, uint32_t& kolor);

// The font of a description at trunc(size x skala) points, at least 2.
QFont QCzcionka(const uklad::TOpisCzcionki& opis, double skala = 1.0);

// The application's default font as a description: its face and size, the
// window text colour, the default character set.
uklad::TOpisCzcionki DomyslnaCzcionka();

}  // namespace Celledi
