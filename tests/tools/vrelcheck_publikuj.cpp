// vrelcheck publikuj PLIK FOLDER   "Utwórz pliki" of the web-site dialog with
// the publishing settings of PLIK: the six files of the site go into FOLDER
// (the templates are those beside vrelcheck) and the log lines are printed.
// Exit 0 when every file was made; else 1 after "blad N" (N the error of
// the data file's read) or the log with its error lines.
#include <cstdio>
#include <string>
#include <vector>

#include "folders.h"
#include "fvrelinternet_pliki.h"
#include "vrelcheck_dane.h"

int VrelcheckPublikuj(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "użycie: vrelcheck publikuj PLIK FOLDER\n");
        return 2;
    }
    std::string folder = argv[3];
    if (folder.back() != '/') folder += '/';
    TDaneSprawdzenia dane;
    if (!dane.Wczytaj(argv[2])) return 1;
    std::vector<std::string> log;
    const bool zrobione = UtworzPlikiStrony(plat::FolderProgramu() + kFolderSzablonow, folder, UstawieniaZOpcji(), log);
    for (const std::string& linia : log) std::printf("%s\n", linia.c_str());
    return zrobione ? 0 : 1;
}
