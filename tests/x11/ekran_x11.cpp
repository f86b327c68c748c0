#include "ekran_x11.h"

#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "pierwsza_linia.h"

namespace {

// The window manager's home: "/tmp/velmora-x11-<process id>-" and six
// random characters.
constexpr const char* kPoczatekFolderu = "velmora-x11-";

// The window manager keeps nothing of the test and is killed: fluxbox can
// hang in its own SIGTERM handler.
constexpr int kKoniecMenedzera = SIGKILL;

// Removes the homes that test programs of this user left when they were
// killed before they could remove them: those named after a process that no
// longer runs.
void UsunPorzuconeFoldery() {
    std::error_code blad;
    for (const auto& f : std::filesystem::directory_iterator("/tmp", blad)) {
        const std::string nazwa = f.path().filename().string();
        if (nazwa.rfind(kPoczatekFolderu, 0) != 0) continue;
        const std::string reszta = nazwa.substr(std::char_traits<char>::length(kPoczatekFolderu));
        const size_t kreska = reszta.find('-');
        if (kreska == 0 || kreska == std::string::npos ||
            reszta.find_first_not_of("0123456789") != kreska)
            continue;
        struct stat s {};
        if (::lstat(f.path().c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::getuid()) continue;
        const pid_t pid = static_cast<pid_t>(std::strtol(reszta.c_str(), nullptr, 10));
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove_all(f.path(), blad);
    }
}

// Runs the program with those arguments; its standard output goes to
// wyjscie when that is not -1, else with its errors to /dev/null. It gets
// the signal koniec when this process ends, so that a test that crashes
// leaves no server behind.
pid_t Uruchom(std::vector<std::string> argumenty, int wyjscie, const std::vector<std::string>& zmienne,
              int koniec) {
    std::vector<char*> argv;
    for (std::string& a : argumenty) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t rodzic = ::getpid();
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, koniec);
    if (::getppid() != rodzic) ::_exit(127);
    if (wyjscie >= 0) {
        ::dup2(wyjscie, 1);
    } else if (const int nic = ::open("/dev/null", O_WRONLY); nic >= 0) {
        ::dup2(nic, 1);
        ::dup2(nic, 2);
    }
    for (const std::string& z : zmienne) ::putenv(const_cast<char*>(z.c_str()));
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// An empty text when the program can be run, else what to do about it.
std::string Brakuje(const std::string& program, const char* pakiet) {
    if (::access(program.c_str(), X_OK) == 0) return {};
    return program + " is missing: scripts/install-deps installs it (the Debian package " + pakiet + ")";
}

xcb_atom_t Atom(xcb_connection_t* polaczenie, const char* nazwa) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        polaczenie, xcb_intern_atom(polaczenie, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

// True once a window manager runs the screen: it names its own window on
// the root window (openbox and fluxbox do that after they took the screen).
bool MenedzerOknaDziala(xcb_connection_t* polaczenie, xcb_window_t korzen, xcb_atom_t sprawdzenie) {
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        polaczenie, xcb_get_property(polaczenie, 0, korzen, sprawdzenie, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool jest = p && xcb_get_property_value_length(p) == 4;
    std::free(p);
    return jest;
}

}  // namespace

TEkranX11::TEkranX11(const std::string& menedzer) {
    const std::string xvfb = "/usr/bin/Xvfb", program = "/usr/bin/" + menedzer;
    blad_ = Brakuje(xvfb, "xvfb");
    if (blad_.empty()) blad_ = Brakuje(program, menedzer.c_str());
    if (!blad_.empty()) return;

    UsunPorzuconeFoldery();
    std::string wzor = std::string("/tmp/") + kPoczatekFolderu + std::to_string(::getpid()) + "-XXXXXX";
    if (!::mkdtemp(wzor.data())) {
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
    serwer_ = Uruchom({xvfb, "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, rura[1], {},
                      SIGTERM);
    ::close(rura[1]);
    const std::string numer = PierwszaLinia(rura[0], 60000);
    if (numer.empty()) {
        blad_ = "Xvfb gave no display";
        return;
    }
    const std::string ekran = ":" + numer;
    ::setenv("DISPLAY", ekran.c_str(), 1);

    // The manager draws its title bars in DejaVu Sans whatever faces the
    // machine has, so that its frames have the same widths everywhere.
    const std::string kroje = folder_ + "/fonts.conf";
    if (std::FILE* f = std::fopen(kroje.c_str(), "w")) {
        std::fprintf(f,
                     "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                     "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                     "  <cachedir>%s/cache/fontconfig</cachedir>\n"
                     "  <alias binding=\"strong\"><family>sans-serif</family><prefer><family>DejaVu Sans</family>"
                     "</prefer></alias>\n"
                     "</fontconfig>\n",
                     folder_.c_str());
        std::fclose(f);
    }
    std::vector<std::string> argumenty{program};
    if (menedzer == "openbox") argumenty.push_back("--sm-disable");
    menedzer_ = Uruchom(argumenty, -1,
                        {"HOME=" + folder_, "XDG_CONFIG_HOME=" + folder_ + "/config",
                         "XDG_CACHE_HOME=" + folder_ + "/cache", "XDG_DATA_HOME=" + folder_ + "/data",
                         "FONTCONFIG_FILE=" + kroje},
                        kKoniecMenedzera);
    // Each change of the root window's properties is looked at, for at most
    // a minute or until the manager ends.
    xcb_connection_t* polaczenie = xcb_connect(ekran.c_str(), nullptr);
    if (xcb_connection_has_error(polaczenie)) {
        xcb_disconnect(polaczenie);
        blad_ = "no connection to " + ekran;
        return;
    }
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(polaczenie)).data->root;
    const uint32_t zdarzenia = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(polaczenie, korzen, XCB_CW_EVENT_MASK, &zdarzenia);
    const xcb_atom_t sprawdzenie = Atom(polaczenie, "_NET_SUPPORTING_WM_CHECK");
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    bool jest = false;
    while (!(jest = MenedzerOknaDziala(polaczenie, korzen, sprawdzenie)) &&
           std::chrono::steady_clock::now() < koniec && ::waitpid(menedzer_, nullptr, WNOHANG) == 0) {
        pollfd p{xcb_get_file_descriptor(polaczenie), POLLIN, 0};
        ::poll(&p, 1, 1000);
        while (xcb_generic_event_t* z = xcb_poll_for_event(polaczenie)) std::free(z);
    }
    xcb_disconnect(polaczenie);
    if (!jest) blad_ = menedzer + " did not start on " + ekran;
}

TEkranX11::~TEkranX11() {
    for (const auto& [pid, sygnal] : {std::pair{menedzer_, kKoniecMenedzera}, std::pair{serwer_, SIGTERM}}) {
        if (pid <= 0) continue;
        ::kill(pid, sygnal);
        ::waitpid(pid, nullptr, 0);
    }
    if (!folder_.empty()) {
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }
}
