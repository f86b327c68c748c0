/*
 * Runs one program as a child process and watches it from two sides: through the X server and
 * through its process state. The constructor starts the child and opens the test's own X
 * connection, which the window search and the close request share. All waits poll through
 * QTest::qWaitFor and also stop when Skonczyl reports the child's end. Skonczyl is where that end
 * is collected: it fills stan_ and sets pid_ to -1, which the other methods read as "no process".
 */
#include "program_w_sesji.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>

#include <QTest>

#include <sys/wait.h>

#include "uruchom_program.h"

TProgramWSesji::TProgramWSesji(const std::string& sciezka, const std::string& dom,
                               const std::vector<std::string>& zmiany) {
    // The folders are joined to dom without a separator, so dom must end with a slash. A bare
    // name, as here, removes the variable.
    std::vector<std::string> z{"QT_QPA_PLATFORM",
                               "HOME=" + dom,
                               "XDG_CONFIG_HOME=" + dom + "konfig",
                               "XDG_STATE_HOME=" + dom + "stan",
                               "XDG_DATA_HOME=" + dom + "dane",
                               "XDG_CACHE_HOME=" + dom + "cache"};
    z.insert(z.end(), zmiany.begin(), zmiany.end());
    pid_ = UruchomProgram({sciezka}, z);
    // Uses the test program's own DISPLAY, whatever zmiany gave the child. A failed connection is
    // still an object, tested later with xcb_connection_has_error.
    x_ = xcb_connect(nullptr, nullptr);
}

TProgramWSesji::~TProgramWSesji() {
    // Skipped once Skonczyl has reaped the child, as its process id may by then belong to another
    // process.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    xcb_disconnect(x_);
}

xcb_atom_t TProgramWSesji::Atom(const char* nazwa) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        x_, xcb_intern_atom(x_, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

std::vector<xcb_window_t> TProgramWSesji::CzekajNaOkna() {
    std::vector<xcb_window_t> okna;
    if (xcb_connection_has_error(x_) || pid_ <= 0) return okna;
    const xcb_atom_t pidOkna = Atom("_NET_WM_PID"), stan = Atom("WM_STATE");
    // A window of the program's that the window manager manages: it carries
    // the program's process id and the manager's WM_STATE, and is viewable.
    auto programu = [&](xcb_window_t w) {
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(x_, xcb_get_property(x_, 0, w, pidOkna, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        // The request asks for one 32-bit unit, so a present id is exactly 4 bytes; a missing
        // property has length 0.
        const bool jego = p && xcb_get_property_value_length(p) == 4 &&
                          *static_cast<const uint32_t*>(xcb_get_property_value(p)) == static_cast<uint32_t>(pid_);
        std::free(p);
        if (!jego) return false;
        xcb_get_property_reply_t* s = xcb_get_property_reply(x_, xcb_get_property(x_, 0, w, stan, stan, 0, 2), nullptr);
        const bool zarzadzane = s && xcb_get_property_value_length(s) > 0;
        std::free(s);
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, w), nullptr);
        const bool widoczne = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return zarzadzane && widoczne;
    };
    // The window manager's frames hold the programs' windows.
    std::function<void(xcb_window_t)> szukaj = [&](xcb_window_t w) {
        xcb_query_tree_reply_t* d = xcb_query_tree_reply(x_, xcb_query_tree(x_, w), nullptr);
        if (!d) return;
        const xcb_window_t* dzieci = xcb_query_tree_children(d);
        for (int i = 0; i < xcb_query_tree_children_length(d); ++i) {
            // A match is not searched further, so windows nested in it are not counted.
            if (programu(dzieci[i])) okna.push_back(dzieci[i]);
            else szukaj(dzieci[i]);
        }
        std::free(d);
    };
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    (void)QTest::qWaitFor(
        [&] {
            // The condition runs repeatedly; without this, windows of earlier passes would stay in
            // the list.
            okna.clear();
            szukaj(korzen);
            return !okna.empty() || Skonczyl();
        },
        20000);
    return okna;
}

int TProgramWSesji::Zamknij(xcb_window_t okno) {
    xcb_client_message_event_t z{};
    z.response_type = XCB_CLIENT_MESSAGE;
    z.format = 32;
    z.window = okno;
    z.type = Atom("WM_PROTOCOLS");
    z.data.data32[0] = Atom("WM_DELETE_WINDOW");
    z.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(x_, 0, okno, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&z));
    xcb_flush(x_);
    if (!QTest::qWaitFor([&] { return Skonczyl(); }, 20000)) return -1;
    // A child ended by a signal gives -1, not a status.
    return WIFEXITED(stan_) ? WEXITSTATUS(stan_) : -1;
}

bool TProgramWSesji::CzekajNaKlientaWayland() {
    // The platform plugins in the program's memory: libqwayland-egl.so and
    // the like.
    auto wayland = [this] {
        std::ifstream mapa("/proc/" + std::to_string(pid_) + "/maps");
        for (std::string linia; std::getline(mapa, linia);)
            if (linia.find("/platforms/libqwayland") != std::string::npos) return true;
        return false;
    };
    bool jest = false;
    // Skonczyl comes first, so the maps are read only while pid_ is valid; jest tells a loaded
    // plugin from an ended child.
    return QTest::qWaitFor([&] { return Skonczyl() || (jest = wayland()); }, 20000) && jest;
}

bool TProgramWSesji::Skonczyl() {
    // waitpid returns 0 while the child runs and its id just once, so later calls rely on pid_
    // being -1.
    if (pid_ > 0 && ::waitpid(pid_, &stan_, WNOHANG) == pid_) pid_ = -1;
    return pid_ <= 0;
}
