// The catalogue viewer's data module: it reads the catalogue file
// katalog.kat from the program folder under the hourglass, reads and writes
// the viewer's configuration file Kat2025.cfg (handing each window its
// part), and shows the information page kat.rtf in the info window. Dates
// of the viewer are shown in the system's short date format.
#pragma once

#include <string>

#include "katplik.h"

class Tfkatlosa {
public:
    Tfkatlosa();
    ~Tfkatlosa();
    Tfkatlosa(const Tfkatlosa&) = delete;
    Tfkatlosa& operator=(const Tfkatlosa&) = delete;

    // Program folder + "katalog.kat" into the data, all or nothing; a failure
    // has shown its error windows.
    bool WczytajKatalog();
    // Kat2025.cfg: read at the first show of the main window (every window
    // takes its part only when the whole file could be read), written when
    // the main window closes (a window's part as read unless it changed).
    bool WczytajStart();
    bool ZapiszStart();
    // kat.rtf in the info window: forced shows it even while switched off;
    // tylkoPierwszy shows it at most once per run.
    void PokazInfo(bool wymuszone, bool tylkoPierwszy);

private:
    // The whole configuration as last read (the info switch, the address and
    // the four windows' states; the defaults until a read succeeds). A save
    // starts from it, so whatever no window gives back is written as read.
    TKonfiguracjaKatalogu wczytana_;
};

extern Tfkatlosa* fkatlosa;

// The program folder and the documents folder of the start-up parameters.
const std::string& FolderProgramuKatalogu();
const std::string& FolderDokumentowKatalogu();

// A day number as the system's short date format writes it (code page 1250).
std::string TekstDatySystemu(double dzien);
