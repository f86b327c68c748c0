// The general state of the program: the modified flag, the version letter
// of the file being read, what is being sorted, whose loans are listed, the
// last scanned code and the start-up parameters.
#pragma once

#include <string>

#include "parametry.h"

class TOgolne {
public:
    // Defaults, with start-up parameters from the program's command line.
    TOgolne();
    explicit TOgolne(TParametryUruchomieniowe parametry);

    // The data differ from the last file loaded or saved.
    bool Zmieniony = false;
    // The version letter of the data file being read (or last read; 0 when none).
    char Wersja = 0;
    TParametryUruchomieniowe Parametry;
    // Published by a list just before it sorts; read by the comparators.
    int RodzajListy = -1;
    int KolumnaSortowania = 0;
    bool Malejaco = false;
    // The reader whose loan card is listed, the holding whose history is listed.
    int BiezacyCzytelnik = -1;
    int BiezacaKsiazka = -1;
    // The last code read from the barcode scanner: 0 a holding, 1 a reader, -1 none,
    // and its text without the prefix.
    int RodzajKodu = -1;
    std::string Kod;
};

// The program-wide instance, created by the main window.
extern TOgolne* Ogolne;

// Marks the data as changed (when the general state exists).
inline void OznaczZmiane() {
    if (Ogolne) Ogolne->Zmieniony = true;
}
