#include "folders.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include "files.h"

namespace plat {

namespace {

std::string ZeSlashem(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string Zmienna(const char* nazwa) {
    const char* v = std::getenv(nazwa);
    return v ? std::string(v) : std::string();
}

std::string Dom() { return Zmienna("HOME"); }

// An XDG base directory: the variable when it holds an absolute path, else
// the default under the home folder.
std::string FolderXdg(const char* zmienna, const char* domyslny) {
    std::string v = Zmienna(zmienna);
    if (!v.empty() && v[0] == '/') return v;
    std::string dom = Dom();
    if (dom.empty()) return std::string();
    return dom + "/" + domyslny;
}

// XDG_DOCUMENTS_DIR from user-dirs.dirs, "" when not set there.
std::string DokumentyZUserDirs() {
    std::string konfig = FolderXdg("XDG_CONFIG_HOME", ".config");
    if (konfig.empty()) return std::string();
    std::ifstream plik(konfig + "/user-dirs.dirs");
    std::string linia;
    const std::string klucz = "XDG_DOCUMENTS_DIR=";
    while (std::getline(plik, linia)) {
        size_t p = linia.find_first_not_of(" \t");
        if (p == std::string::npos || linia.compare(p, klucz.size(), klucz) != 0) continue;
        std::string v = linia.substr(p + klucz.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.rfind("$HOME", 0) == 0) v = Dom() + v.substr(5);
        if (!v.empty() && v[0] == '/') return v;
    }
    return std::string();
}

std::string AlboProgram(const std::string& folder, const std::string& program) {
    if (!folder.empty() && FolderIstnieje(folder)) return ZeSlashem(folder);
    return program;
}

}  // namespace

std::string FolderProgramu() {
    std::string bufor(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", bufor.data(), bufor.size());
    if (n <= 0 || static_cast<size_t>(n) >= bufor.size()) {
        char* cwd = ::getcwd(nullptr, 0);
        std::string wynik = cwd ? ZeSlashem(cwd) : std::string("./");
        std::free(cwd);
        return wynik;
    }
    bufor.resize(static_cast<size_t>(n));
    return FolderSciezki(bufor);
}

Foldery ZnajdzFoldery() {
    Foldery f;
    f.program = FolderProgramu();

    std::string dokumenty = DokumentyZUserDirs();
    if (dokumenty.empty() && !Dom().empty()) dokumenty = Dom() + "/Documents";
    f.dokumenty = AlboProgram(dokumenty, f.program);

    // Linux has no documents folder shared by all users, nor a folder of
    // installed programs that a program could use; both stay the program folder.
    f.wspolneDokumenty = f.program;
    f.programy = f.program;

    f.daneLokalne = AlboProgram(FolderXdg("XDG_DATA_HOME", ".local/share"), f.program);
    std::string wspolne = Zmienna("XDG_DATA_DIRS");
    wspolne = wspolne.substr(0, wspolne.find(':'));
    if (wspolne.empty() || wspolne[0] != '/') wspolne = "/usr/local/share";
    f.wspolneDane = AlboProgram(wspolne, f.program);

    std::string stan = FolderXdg("XDG_STATE_HOME", ".local/state");
    std::string tymczasowy = stan.empty() ? std::string() : ZeSlashem(stan) + "velmora/";
    // A path that long would not fit the names built on it.
    f.tymczasowy = (tymczasowy.empty() || tymczasowy.size() >= 1000) ? f.program : tymczasowy;
    return f;
}

}  // namespace plat
