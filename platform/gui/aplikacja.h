// The application object of every program of the suite: an exception that
// leaves an event handler is caught before it can cross Qt's event loop and
// is shown in the standard exception box, and the program carries on. The
// hourglass guard shows on screen.
#pragma once

#include <exception>

#include <QApplication>

#include "sesja.h"

class TAplikacja : public QApplication {
    Q_OBJECT
public:
    TAplikacja(int& argc, char** argv);

    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

namespace plat {

// The message an exception carries: what() of a standard exception, an empty
// text for anything else.
QString TekstWyjatku(const std::exception_ptr& wyjatek);

// Lets the hourglass guard show on screen: the screen cursor becomes the
// application's override cursor. Every program's application object does it.
void PolaczKursorZEkranem();

// The standard exception box: the message of the exception under the
// application's name, with one "OK" button; waits for the user.
void PokazWyjatek(const std::exception_ptr& wyjatek);

}  // namespace plat
