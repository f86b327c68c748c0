// A real X display for the tests of what only a window manager decides
// (frames, placement): an Xvfb server on a free display with a window manager
// (openbox or fluxbox), both started by the test program before its
// QApplication and stopped by their process ids when it ends (or killed with
// it).
#pragma once

#include <string>

#include <sys/types.h>

class TEkranX11 {
public:
    // Starts the server and the window manager /usr/bin/<menedzer> and waits
    // until the manager runs the screen; DISPLAY then names the new display.
    // Check Dziala().
    explicit TEkranX11(const std::string& menedzer);
    ~TEkranX11();
    TEkranX11(const TEkranX11&) = delete;
    TEkranX11& operator=(const TEkranX11&) = delete;

    bool Dziala() const { return blad_.empty(); }
    // What failed, for the message of a display that did not start.
    const std::string& Blad() const { return blad_; }

private:
    pid_t serwer_ = -1, menedzer_ = -1;
    int wyjscieMenedzera_ = -1;  // the reading end of openbox's standard output
    std::string folder_;  // the window manager's home
    std::string blad_;
};
