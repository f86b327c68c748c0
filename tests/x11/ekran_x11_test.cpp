// The display of ekran_x11.h itself: when it says it runs, its window
// manager already manages the windows that clients show.
#include <chrono>
#include <cstdlib>
#include <string>

#include <poll.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include "ekran_x11.h"
#include "ramki.h"

namespace {

// A window shown the moment the display runs (as a test shows its first
// window) is framed and mapped by the window manager; a generous cap for a
// loaded machine.
TEST(EkranX11, AWindowShownAsSoonAsTheDisplayRunsIsFramed) {
    // A second display beside the one of the tests; DISPLAY names it while
    // it runs.
    struct TPrzywroc {
        std::string ekran = std::getenv("DISPLAY");
        ~TPrzywroc() { ::setenv("DISPLAY", ekran.c_str(), 1); }
    } przywroc;
    TEkranX11 ekran(MenedzerOkien());
    ASSERT_TRUE(ekran.Dziala()) << ekran.Blad();

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t okno = xcb_generate_id(c);
    const uint32_t zdarzenia = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, okno, s->root, 0, 0, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &zdarzenia);
    xcb_map_window(c, okno);
    xcb_flush(c);

    bool ramka = false, widoczne = false;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(ramka && widoczne) && !xcb_connection_has_error(c) && std::chrono::steady_clock::now() < koniec) {
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, 1000);
        while (xcb_generic_event_t* z = xcb_poll_for_event(c)) {
            const uint8_t typ = z->response_type & 0x7f;
            ramka = ramka || typ == XCB_REPARENT_NOTIFY;
            widoczne = widoczne || typ == XCB_MAP_NOTIFY;
            std::free(z);
        }
    }
    xcb_disconnect(c);
    EXPECT_TRUE(ramka);
    EXPECT_TRUE(widoczne);
}

}  // namespace
