// The window manager of an X display that a test started, as the display's
// clients see it.
#pragma once

#include <chrono>
#include <cstdlib>
#include <cstring>

#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

// Waits until a window manager runs screen 0 of the display of polaczenie:
// it names its own window on the root window (_NET_SUPPORTING_WM_CHECK), as
// openbox, fluxbox and weston's window manager do once they took the screen.
// Each change of the root window's properties is looked at. False when the
// process menedzer ended first (it is left to be waited for) or at koniec.
inline bool CzekajNaMenedzeraOkien(xcb_connection_t* polaczenie, pid_t menedzer,
                                   std::chrono::steady_clock::time_point koniec) {
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(polaczenie)).data->root;
    const uint32_t zdarzenia = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(polaczenie, korzen, XCB_CW_EVENT_MASK, &zdarzenia);
    const char* nazwa = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        polaczenie, xcb_intern_atom(polaczenie, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa), nullptr);
    const xcb_atom_t sprawdzenie = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    auto dziala = [&] {
        xcb_get_property_reply_t* p = xcb_get_property_reply(
            polaczenie, xcb_get_property(polaczenie, 0, korzen, sprawdzenie, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool jest = p && xcb_get_property_value_length(p) == 4;
        std::free(p);
        return jest;
    };
    auto skonczyl = [menedzer] {
        siginfo_t stan{};
        return ::waitid(P_PID, static_cast<id_t>(menedzer), &stan, WEXITED | WNOHANG | WNOWAIT) != 0 ||
               stan.si_pid == menedzer;
    };
    while (!dziala()) {
        if (xcb_connection_has_error(polaczenie) || skonczyl() || std::chrono::steady_clock::now() >= koniec)
            return false;
        pollfd p{xcb_get_file_descriptor(polaczenie), POLLIN, 0};
        ::poll(&p, 1, 1000);
        while (xcb_generic_event_t* z = xcb_poll_for_event(polaczenie)) std::free(z);
    }
    return true;
}
