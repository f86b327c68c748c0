// The data file of the library (*.skv) and the catalogue file made from it,
// the configuration file vrel2025.cfg and the dictionary exchange files
// (*.slo). Loading is all or nothing and saving is atomic.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bytes.h"
#include "ksiazki.h"
#include "slowniki.h"

namespace plat {
class PlikAtomowy;
}

// The letters a data file may start with; every writer writes the newest.
constexpr char kNajstarszaWersja = '<';
constexpr char kBiezacaWersja = 'g';

// The catalogue file's name in the program folder: the viewer reads it and
// the upload sends it under this name (file names are case-sensitive).
inline constexpr char kPlikKatalogu[] = "katalog.kat";

// The whole data file of the program-wide data, or the catalogue file
// (unpublished attributes and dictionaries withheld, no window states).
std::string ZapiszDane(bool katalog);
// Receives the bytes of a file being encoded, piece by piece, each as soon
// as it is final.
using TOdbiorcaDanych = std::function<void(std::string_view kawalek)>;
// The same into s; with odbiorca, every byte is also handed to it in order,
// in pieces, while the rest is encoded.
void ZapiszDane(plat::PisarzBajtow& s, bool katalog, const TOdbiorcaDanych* odbiorca = nullptr);
// Reads a data file (or a catalogue file: letter "g" only, no window states,
// nothing after its options)
// into the program-wide data. On success every collection, dictionary, the
// options and the window states hold the file's contents, the version letter
// is the file's and the modified flag is clear. On failure nothing changes:
// a letter outside "<" to "g" reports error 3 and throws EQuendraError; a
// short or damaged file throws plat::BladOdczytu.
void CzytajDane(std::string_view dane, bool katalog = false);
// The same from a reader, which may stream a file.
void CzytajDane(plat::CzytnikBajtow& s, bool katalog = false);

// Reads a data file; a failure reports error 1 (after error 3 for a wrong
// letter) and returns false with the data as they were.
bool WczytajPlikDanych(const std::string& nazwa, bool katalog = false);
// Writes the data or catalogue file; a failure reports error 2 and returns
// false, leaving the file on disk as it was. A data file written clears the
// modified flag. tryb is the access mode of a new file.
bool ZapiszPlikDanych(const std::string& nazwa, bool katalog, unsigned tryb = 0666);
// The same, encoding into s, which then holds the bytes written (a copy of
// the same state can be written from them without encoding it again). With
// kopia (opened by the caller, who commits it), the same bytes go into it
// as they go into the file; a failed save abandons it, a failed copy fails
// only the copy's own commit.
bool ZapiszPlikDanych(const std::string& nazwa, bool katalog, unsigned tryb, plat::PisarzBajtow& s,
                      plat::PlikAtomowy* kopia = nullptr);

// What the catalogue file publishes, from the options' catalogue tables.
TPublikacja PublikacjaKsiazek();
TPublikacja PublikacjaCzytelnikow();
bool SlownikWstrzymany(const TOpisSlownika& slownik);

// The configuration file: its name in the documents folder, and its contents
// (the current data file and the info window's "do not show" switch).
std::string NazwaKonfiguracji();
// False without a message when the file is missing or short; a first byte
// other than "g" reports error 3. A file that ends after the data file's
// name leaves nieInfo as it was.
bool CzytajKonfiguracje(const std::string& nazwa, std::string& plikDanych, bool& nieInfo);
// The same for the file's bytes.
bool CzytajTrescKonfiguracji(std::string_view dane, std::string& plikDanych, bool& nieInfo);
bool ZapiszKonfiguracje(const std::string& nazwa, const std::string& plikDanych, bool nieInfo);

// The file name stem of a dictionary's exchange file ("autorzy", ...).
const char* PlikSlownika(int id);
// The entries' texts each followed by CR.
bool EksportujSlownik(const std::string& nazwa, const TStrItemy& slownik);
// Every text of the file is found or added (trimmed; empty texts add
// nothing). A text ends at CR, at LF or at CR LF; a last text without a line
// end counts too. False when the file cannot be read. New texts that a full
// dictionary cannot take count in OdmowyPelnychSlownikow.
bool ImportujSlownik(const std::string& nazwa, TStrItemy& slownik);
// The same for the file's bytes.
void ImportujTeksty(std::string_view dane, TStrItemy& slownik);
