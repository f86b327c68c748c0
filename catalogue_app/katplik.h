// The catalogue viewer's files, without any window: reading the catalogue
// file katalog.kat into the program-wide data, downloading a new one from a
// web address, and the viewer's configuration file Kat2025.cfg. The viewer
// and the test tool vrelcheck both go through these.
#pragma once

#include <string>
#include <string_view>

#include "plik_danych.h"
#include "stany_okien.h"

// The viewer's error codes; its error window has one message for each.
// Only the missing file and the wrong version are raised.
enum KodBleduKatalogu : int {
    KB_PAMIEC = 0,
    KB_BRAK_PLIKU = 1,
    KB_WERSJA = 2,
    KB_DANE = 3,
    KB_WYDRUK = 4,
    KB_NIEZNANY = 5,
};

// Reads the catalogue file into the program-wide data, all or nothing. A
// missing, unreadable or damaged file reports error KB_BRAK_PLIKU; a file
// of another version than "g" reports KB_WERSJA and then KB_BRAK_PLIKU.
// On failure the data stay as they were.
bool WczytajKatalog(const std::string& sciezka);

// True when the bytes read as a whole catalogue file of version "g". The
// program-wide data are not changed and nothing is reported.
bool SprawdzKatalog(std::string_view dane);

// Downloads the address (UTF-8; http, https or ftp) into a temporary file in
// the folder. Only a file that reads as a whole catalogue is renamed over
// folder + "katalog.kat"; on any failure the old file stays as it was and
// the temporary file is removed. opis (when given) says why it failed.
bool PobierzKatalog(const std::string& adres, const std::string& folder, std::string* opis = nullptr);

// Kat2025.cfg: the info window's "do not show" switch, the catalogue's web
// address, and the places of the main window, the book list (with its
// grid's layout), the reader dialog and the filter dialog.
struct TKonfiguracjaKatalogu {
    TKonfiguracjaKatalogu() { ksiazki.siatki.resize(1); }

    bool niePokazujInfo = false;
    std::string adres;  // code page 1250; at most 255 bytes are stored
    TStanOkna glowne;
    TStanOkna ksiazki;
    TStanOkna czytelnik;
    TStanOkna filtr;
};

// The file in the documents folder: "Kat" + the version + ".cfg".
std::string NazwaKonfiguracjiKatalogu(const std::string& folderDokumentow);
// Reads the whole file; on success k holds it all, otherwise k is left as it
// was. A missing, short or damaged file fails silently; a first byte other
// than "g" reports KB_WERSJA.
bool CzytajKonfiguracjeKatalogu(const std::string& nazwa, TKonfiguracjaKatalogu& k);
// Replaces the file (atomically); the grid layout carries the given letter.
// False on failure, reporting nothing.
bool ZapiszKonfiguracjeKatalogu(const std::string& nazwa, const TKonfiguracjaKatalogu& k, char litera);
