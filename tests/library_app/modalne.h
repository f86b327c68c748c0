// Helpers of the window tests: checks run from inside a modal window's
// loop, and a click on a switch.
#pragma once

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Calls wywolanie (which may open a modal window) and runs akcja as soon as
// its modal loop runs. True when akcja ran. A safety timer closes whatever
// modal window is still open after 3 seconds, so a failure cannot hang.
inline bool WModalnym(const std::function<void()>& wywolanie, const std::function<void()>& akcja) {
    bool wykonana = false;
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        wykonana = true;
        akcja();
    });
    QTimer bezpiecznik;
    QObject::connect(&bezpiecznik, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    start.start(0);
    bezpiecznik.start(3000);
    wywolanie();
    return wykonana;
}

// Clicks the switch's square, where a user would click it.
inline void KliknijPrzelacznik(QCheckBox* przelacznik) {
    QTest::mouseClick(przelacznik, Qt::LeftButton, {}, QPoint(6, przelacznik->height() / 2));
}
