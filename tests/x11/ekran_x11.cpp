#include "ekran_x11.h"

#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "menedzer_okien.h"
#include "pierwsza_linia.h"
#include "uruchom_program.h"

namespace {

// The window manager's home: "/tmp/velmora-x11-<process id>-" and six
// random characters.
constexpr const char* kPoczatekFolderu = "velmora-x11-";

// The window manager keeps nothing of the test and is killed: fluxbox can
// hang in its own SIGTERM handler.
constexpr int kKoniecMenedzera = SIGKILL;

// The line that openbox's startup command writes.
constexpr const char* kStart = "openbox-start";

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

// An empty text when the program can be run, else what to do about it.
std::string Brakuje(const std::string& program, const char* pakiet) {
    if (::access(program.c_str(), X_OK) == 0) return {};
    return program + " is missing: scripts/install-deps installs it (the Debian package " + pakiet + ")";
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
    serwer_ = UruchomProgram({xvfb, "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {},
                             rura[1]);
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
    // openbox names its window on the root window before it listens to the
    // display's events, and a window shown in between stays unmanaged until
    // some other event reaches openbox. It runs its startup command once it
    // listens: the command's line on its standard output (a pipe) tells that
    // the windows shown from then on are managed.
    int start[2] = {-1, -1};
    if (menedzer == "openbox") {
        argumenty.insert(argumenty.end(), {"--sm-disable", "--startup", "/bin/echo " + std::string(kStart)});
        if (::pipe2(start, O_CLOEXEC) != 0) {
            blad_ = "pipe";
            return;
        }
        wyjscieMenedzera_ = start[0];
    }
    // What else the manager writes is not kept.
    const int nic = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    menedzer_ = UruchomProgram(argumenty,
                               {"HOME=" + folder_, "XDG_CONFIG_HOME=" + folder_ + "/config",
                                "XDG_CACHE_HOME=" + folder_ + "/cache", "XDG_DATA_HOME=" + folder_ + "/data",
                                "FONTCONFIG_FILE=" + kroje},
                               start[1] >= 0 ? start[1] : nic, nic, kKoniecMenedzera);
    if (nic >= 0) ::close(nic);
    if (start[1] >= 0) ::close(start[1]);
    // At most a minute, or until the manager ends.
    xcb_connection_t* polaczenie = xcb_connect(ekran.c_str(), nullptr);
    if (xcb_connection_has_error(polaczenie)) {
        xcb_disconnect(polaczenie);
        blad_ = "no connection to " + ekran;
        return;
    }
    const bool jest =
        CzekajNaMenedzeraOkien(polaczenie, menedzer_, std::chrono::steady_clock::now() + std::chrono::minutes(1));
    xcb_disconnect(polaczenie);
    // The pipe's reading end stays open while the manager runs: it may
    // write more.
    if (!jest || (start[0] >= 0 && PierwszaLinia(::fcntl(start[0], F_DUPFD_CLOEXEC, 0), 60000) != kStart))
        blad_ = menedzer + " did not start on " + ekran;
}

TEkranX11::~TEkranX11() {
    for (const auto& [pid, sygnal] : {std::pair{menedzer_, kKoniecMenedzera}, std::pair{serwer_, SIGTERM}}) {
        if (pid <= 0) continue;
        ::kill(pid, sygnal);
        ::waitpid(pid, nullptr, 0);
    }
    if (wyjscieMenedzera_ >= 0) ::close(wyjscieMenedzera_);
    if (!folder_.empty()) {
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }
}
