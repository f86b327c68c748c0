// A Wayland desktop session for the tests: weston with its headless backend
// and XWayland, on a Wayland socket and an X display of its own, in a private
// runtime folder. Started by the test program before its QApplication and
// stopped by its process id when the program ends (or killed with it).
#pragma once

#include <string>

#include <sys/types.h>

#include "folder_testowy.h"

class TSesjaWayland {
public:
    // Starts the compositor and waits until its Wayland socket takes
    // connections and its X server runs with the compositor's window
    // manager; then XDG_RUNTIME_DIR, WAYLAND_DISPLAY, DISPLAY and
    // XDG_SESSION_TYPE=wayland name the session, as in a desktop's. Check
    // Dziala().
    TSesjaWayland();
    ~TSesjaWayland();
    TSesjaWayland(const TSesjaWayland&) = delete;
    TSesjaWayland& operator=(const TSesjaWayland&) = delete;

    bool Dziala() const { return blad_.empty(); }
    // What failed, for the message of a session that did not start.
    const std::string& Blad() const { return blad_; }

private:
    TFolderTestowy folder_{"wayland"};  // the runtime folder, also the compositor's home
    pid_t kompozytor_ = -1;
    std::string blad_;
};
