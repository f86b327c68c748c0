#include "ekran_x11.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "serwer_testowy.h"

namespace {

// Runs the program with those arguments; its standard output goes to
// wyjscie when that is not -1. It gets SIGTERM when this process ends, so
// that a test that crashes leaves no server behind.
pid_t Uruchom(std::vector<std::string> argumenty, int wyjscie, const std::vector<std::string>& zmienne) {
    std::vector<char*> argv;
    for (std::string& a : argumenty) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t rodzic = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != rodzic) ::_exit(127);
    if (wyjscie >= 0) ::dup2(wyjscie, 1);
    for (const std::string& z : zmienne) ::putenv(const_cast<char*>(z.c_str()));
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// True once some client owns the window manager's selection of screen 0.
bool MenedzerOknaDziala(xcb_connection_t* polaczenie, xcb_atom_t wybor) {
    xcb_get_selection_owner_reply_t* r =
        xcb_get_selection_owner_reply(polaczenie, xcb_get_selection_owner(polaczenie, wybor), nullptr);
    const bool jest = r && r->owner != XCB_NONE;
    std::free(r);
    return jest;
}

}  // namespace

TEkranX11::TEkranX11() {
    char wzor[] = "/tmp/velmora-x11-XXXXXX";
    if (!::mkdtemp(wzor)) {
        blad_ = "mkdtemp";
        return;
    }
    folder_ = wzor;

    // -displayfd: the server picks a free display and writes its number to
    // the pipe once it takes connections.
    int rura[2];
    if (::pipe2(rura, O_CLOEXEC) != 0) {
        blad_ = "pipe";
        return;
    }
    serwer_ = Uruchom({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                      rura[1], {});
    ::close(rura[1]);
    const std::string numer = PierwszaLinia(rura[0], 60000);
    if (numer.empty()) {
        blad_ = "Xvfb gave no display";
        return;
    }
    const std::string ekran = ":" + numer;
    ::setenv("DISPLAY", ekran.c_str(), 1);

    menedzer_ = Uruchom({"/usr/bin/openbox", "--sm-disable"}, -1,
                        {"HOME=" + folder_, "XDG_CONFIG_HOME=" + folder_ + "/config",
                         "XDG_CACHE_HOME=" + folder_ + "/cache", "XDG_DATA_HOME=" + folder_ + "/data"});
    // The manager is up when it owns WM_S0; waited for at most a minute.
    xcb_connection_t* polaczenie = xcb_connect(ekran.c_str(), nullptr);
    if (xcb_connection_has_error(polaczenie)) {
        xcb_disconnect(polaczenie);
        blad_ = "no connection to " + ekran;
        return;
    }
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(polaczenie, xcb_intern_atom(polaczenie, 0, 5, "WM_S0"), nullptr);
    const xcb_atom_t wybor = atom ? atom->atom : XCB_NONE;
    std::free(atom);
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    bool jest = false;
    while (!(jest = MenedzerOknaDziala(polaczenie, wybor)) && std::chrono::steady_clock::now() < koniec &&
           ::waitpid(menedzer_, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    xcb_disconnect(polaczenie);
    if (!jest) blad_ = "openbox did not start on " + ekran;
}

TEkranX11::~TEkranX11() {
    Zatrzymaj(menedzer_);
    Zatrzymaj(serwer_);
    if (!folder_.empty()) {
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }
}

void TEkranX11::Zatrzymaj(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}
