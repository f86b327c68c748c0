// A program of the suite started as the user starts it, in the session of
// sesja_wayland.h with a home folder of the test's own and no platform
// chosen: its top-level windows as the session's X server has them, and its
// end when its window is closed as the window manager closes it.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>
#include <xcb/xcb.h>

class TProgramWSesji {
public:
    // The program at sciezka, its home, documents and XDG folders in dom;
    // zmiany change its environment further (as UruchomProgram's do).
    TProgramWSesji(const std::string& sciezka, const std::string& dom, const std::vector<std::string>& zmiany = {});
    // A program still running is killed.
    ~TProgramWSesji();
    TProgramWSesji(const TProgramWSesji&) = delete;
    TProgramWSesji& operator=(const TProgramWSesji&) = delete;

    // The program's top-level windows that the window manager has mapped on
    // the X server, once there is one (waited for at most 20 s); none when
    // the program shows no X window.
    std::vector<xcb_window_t> CzekajNaOkna();
    // Closes the window as the window manager does (WM_DELETE_WINDOW) and
    // waits for the program's end (at most 20 s): its exit status, -1 when
    // it did not end by itself.
    int Zamknij(xcb_window_t okno);
    // True once the program runs as a Wayland client (Qt's Wayland platform
    // loaded), false when it ended first or not within 20 s.
    bool CzekajNaKlientaWayland();

private:
    xcb_atom_t Atom(const char* nazwa);
    // True once the program has ended (its status then in stan_).
    bool Skonczyl();

    pid_t pid_ = -1;
    int stan_ = -1;
    xcb_connection_t* x_ = nullptr;
};
