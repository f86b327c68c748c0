// Property setters of the painted controls store the value and repaint.
#pragma once

#include <QWidget>

template <class T, class U>
void UstawIOdswiez(QWidget& w, T& pole, const U& wartosc) {
    pole = wartosc;
    w.update();
}
