/*
 * Looks up the program's folders and scans the command line for a data file, in that order because
 * a relative name is completed with the program folder; the raw arguments are kept in one
 * program-wide list.
 */
#include "parametry.h"

#include "folders.h"

TParametryUruchomieniowe::TParametryUruchomieniowe() {
    plat::Foldery f = plat::ZnajdzFoldery();
    FolderProgramu = f.program;
    FolderDokumentow = f.dokumenty;
    FolderWspolnychDokumentow = f.wspolneDokumenty;
    FolderDanychLokalnych = f.daneLokalne;
    FolderWspolnychDanych = f.wspolneDane;
    FolderProgramow = f.programy;
    FolderTymczasowy = f.tymczasowy;
}

TParametryUruchomieniowe::TParametryUruchomieniowe(const std::vector<std::string>& argumenty)
    : TParametryUruchomieniowe() {
    CzytajLinieKomend(argumenty);
}

void TParametryUruchomieniowe::CzytajLinieKomend(const std::vector<std::string>& argumenty) {
    for (const std::string& a : argumenty) {
        // An empty argument would otherwise count as a file and make Plik the bare program folder.
        if (a.empty()) continue;
        // letter, "=", value: an option, accepted and not used
        if (a.size() >= 2 && a[1] == '=') continue;
        // Each file argument overwrites Plik, so the last one wins. "/a/x" and "C:x" are kept as
        // given; "x" gets FolderProgramu in front, with no separator added here.
        PlikPodany = true;
        const bool bezwzgledna = a[0] == '/' || (a.size() >= 2 && a[1] == ':');
        Plik = bezwzgledna ? a : FolderProgramu + a;
    }
}

std::string TParametryUruchomieniowe::PlikStartowy(const std::string& zapamietany) const {
    return PlikPodany ? Plik : zapamietany;
}

std::string TParametryUruchomieniowe::PlikKoncowy(const std::string& nazwa) const { return nazwa; }

namespace plat {

namespace {
std::vector<std::string>& Argumenty() {
    static std::vector<std::string> a;
    return a;
}
}  // namespace

void UstawArgumentyProgramu(int argc, char** argv) {
    // Cleared first, so a second call replaces the list.
    Argumenty().clear();
    for (int i = 1; i < argc; ++i) Argumenty().emplace_back(argv[i]);
}

const std::vector<std::string>& ArgumentyProgramu() { return Argumenty(); }

}  // namespace plat
