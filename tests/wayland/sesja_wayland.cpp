#include "sesja_wayland.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "menedzer_okien.h"
#include "uruchom_program.h"

namespace {

// True once a client of the Wayland socket at that path is accepted.
bool GniazdoPrzyjmuje(const std::string& sciezka) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    sciezka.copy(adres.sun_path, sizeof(adres.sun_path) - 1);
    const bool jest = ::connect(s, reinterpret_cast<const sockaddr*>(&adres), sizeof(adres)) == 0;
    ::close(s);
    return jest;
}

// The X display the compositor listens on, as its log tells once both of
// its sockets are bound (a display whose lock it took but whose socket was
// taken is left for the next); empty while it does not yet.
std::string EkranKompozytora(const std::string& log) {
    static const std::string kWpis = "xserver listening on display ";
    std::ifstream f(log);
    const std::string tekst(std::istreambuf_iterator<char>(f), {});
    const size_t i = tekst.find(kWpis);
    const size_t koniec = i == std::string::npos ? i : tekst.find('\n', i);
    if (koniec == std::string::npos) return {};  // not yet, or not the whole line yet
    return tekst.substr(i + kWpis.size(), koniec - i - kWpis.size());
}

}  // namespace

TSesjaWayland::TSesjaWayland() {
    const std::string folder = folder_.Folder();
    // The socket's name is free: the runtime folder is the session's own.
    // What the compositor and XWayland write goes to its log.
    const std::string gniazdo = "wayland-0", log = folder_.Sciezka() + "weston.log";
    const int wyjscie = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    kompozytor_ = UruchomProgram({"/usr/bin/weston", "--backend=headless-backend.so", "--xwayland", "--no-config",
                                  "--socket=" + gniazdo, "--width=1280", "--height=1024", "--idle-time=0",
                                  "--log=" + log},
                                 {"XDG_RUNTIME_DIR=" + folder, "HOME=" + folder, "WAYLAND_DISPLAY", "DISPLAY",
                                  "WAYLAND_SOCKET"},
                                 wyjscie, wyjscie);
    if (wyjscie >= 0) ::close(wyjscie);
    // A session that does not start tells why, with the log.
    auto zawiodl = [&](const std::string& powod) {
        std::ifstream f(log);
        blad_ = powod + "\n" + std::string(std::istreambuf_iterator<char>(f), {});
    };
    if (kompozytor_ < 0) {
        zawiodl("weston did not start");
        return;
    }
    // The Wayland socket takes connections, then the compositor listens on
    // its X display; a minute at most on a loaded machine.
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    auto czekaj = [&](auto&& warunek) {
        while (!warunek()) {
            if (::waitpid(kompozytor_, nullptr, WNOHANG) == kompozytor_) kompozytor_ = -1;
            if (kompozytor_ < 0 || std::chrono::steady_clock::now() > koniec) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    };
    std::string ekran;
    if (!czekaj([&] { return GniazdoPrzyjmuje(folder_.Sciezka() + gniazdo); }) ||
        !czekaj([&] { return !(ekran = EkranKompozytora(log)).empty(); })) {
        zawiodl("weston gave no Wayland socket or X display");
        return;
    }
    // The first X client starts XWayland: the connection is answered once
    // it runs; its window manager is the compositor's.
    xcb_connection_t* polaczenie = nullptr;
    const bool polaczony = czekaj([&] {
        if (polaczenie) xcb_disconnect(polaczenie);
        polaczenie = xcb_connect(ekran.c_str(), nullptr);
        return !xcb_connection_has_error(polaczenie);
    });
    const bool menedzer = polaczony && CzekajNaMenedzeraOkien(polaczenie, kompozytor_, koniec);
    xcb_disconnect(polaczenie);
    if (!menedzer) {
        zawiodl("XWayland or its window manager did not start on " + ekran);
        return;
    }
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    ::setenv("WAYLAND_DISPLAY", gniazdo.c_str(), 1);
    ::setenv("DISPLAY", ekran.c_str(), 1);
    ::setenv("XDG_SESSION_TYPE", "wayland", 1);
}

TSesjaWayland::~TSesjaWayland() {
    if (kompozytor_ > 0) {
        ::kill(kompozytor_, SIGTERM);
        ::waitpid(kompozytor_, nullptr, 0);
    }
}
