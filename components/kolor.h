// TKolor: a colour picker panel of seven hue stripes, each running from near
// black at the top through the full hue in the middle to near white at the
// bottom. A mouse press reports the colour under it through OnAkcja.
#pragma once

#include <cstdint>
#include <functional>

#include "panelbazowy.h"

namespace Kolor {

// Sender and the picked colour (0x00BBGGRR).
using TAkcjaEvent = std::function<void(QObject* Sender, uint32_t kolor)>;

class TKolor : public TPanelBazowy {
    Q_OBJECT
public:
    explicit TKolor(QWidget* owner = nullptr);

    // The colour shown at client point (x, y).
    uint32_t daj_kolor(int x, int y) const;

    TAkcjaEvent OnAkcja;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    // Trims the client width to a multiple of 7, so the stripes fill it.
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace Kolor
