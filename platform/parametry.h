// Start-up parameters: the folders a program works with and the data file
// named on the command line.
#pragma once

#include <string>
#include <vector>

class TParametryUruchomieniowe {
public:
    // Folders only, no command line (the recovery tool).
    TParametryUruchomieniowe();
    // Folders and the arguments after the program name, in order.
    explicit TParametryUruchomieniowe(const std::vector<std::string>& argumenty);

    // The data file to open at start: the one from the command line when
    // one was given, else the name remembered in the configuration file.
    std::string PlikStartowy(const std::string& zapamietany) const;
    // The name to remember in the configuration file at exit.
    std::string PlikKoncowy(const std::string& nazwa) const;

    std::string FolderProgramu;
    std::string FolderDokumentow;
    std::string FolderWspolnychDokumentow;
    std::string FolderDanychLokalnych;
    std::string FolderWspolnychDanych;
    std::string FolderProgramow;
    std::string FolderTymczasowy;
    bool PlikPodany = false;
    std::string Plik;

private:
    void CzytajLinieKomend(const std::vector<std::string>& argumenty);
};

namespace plat {

// The command line of the running program (arguments after its name),
// recorded by main() before the general state is built.
void UstawArgumentyProgramu(int argc, char** argv);
const std::vector<std::string>& ArgumentyProgramu();

}  // namespace plat
