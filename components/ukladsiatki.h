// The grid layout block: the look of a grid (fonts, colours, default sizes,
// fixed rows and columns, every column width and row height) as a window
// stores it after its rectangle in the data file and in the viewer's
// configuration file. Three generations exist, 2002, 2004 and 2005; every
// writer writes 2005. The block has no length and no checksum, so the reader
// must know which generation follows.
//
// No Qt here: the data-file code reads and writes these blocks without any
// window, and the grid applies them to itself (TCellEdi::UstawUklad).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"

namespace uklad {

// Limits of a block: a grid has 1 to 50002 columns and rows (the header
// counted: a full list of 50000 records with a totals row under it), and a
// stored face name has at most 99 bytes (31 in a 2002 block).
constexpr int32_t NajwiecejLiniiSiatki = 50002;
constexpr int32_t NajdluzszaNazwaCzcionki = 99;
constexpr int32_t NajdluzszaNazwaCzcionki2002 = 31;

// A font as the block stores it. Everything is kept as read (the colour raw,
// system colours included, and the character set byte), so a block goes
// through a grid and back unchanged.
struct TOpisCzcionki {
    std::string Nazwa;          // face name, code page 1250
    int32_t Rozmiar = 8;        // size in points
    bool Pogrubiona = false;
    bool Kursywa = false;
    bool Podkreslona = false;
    bool Przekreslona = false;
    uint32_t Kolor = 0x80000008;  // 0x00BBGGRR, or 0x80000000 + a system colour number
    uint8_t ZestawZnakow = 1;   // character set byte (1: the default set)
    bool operator==(const TOpisCzcionki&) const = default;
};

// Everything a block holds, with the values of a new grid. ZaznaczKolor is
// not among it: that colour always comes from the window itself.
struct TUkladSiatki {
    TOpisCzcionki Font;
    TOpisCzcionki FontInfo;
    TOpisCzcionki FontKursor;
    int32_t DefaultJust = 0;
    int32_t DefaultJustVert = 0;
    int32_t DefaultSzerIo = 100;
    int32_t DefaultWysIo = 14;
    bool EkstraKolorHorGrad = false;
    int32_t EkstraKolorZmiana = 40;
    uint32_t InfoKolor = 0xFFB0B0;
    uint32_t KursorKolor = 0xA07070;
    uint32_t OczkoKolor = 0xFFD0D0;
    uint32_t TurboMyszRuchKolor = 0xFF90F0;
    uint32_t TurboMyszDragKolor = 0xFFFFFF;
    bool TurboMyszRuch = true;
    int32_t FixedCols = 1;
    int32_t FixedRows = 1;
    std::vector<int32_t> ColWidths{50, 100, 100, 100, 100, 100};  // ColCount entries, the header column first
    std::vector<int32_t> RowHeights{14, 14, 14, 14, 14, 14};      // RowCount entries, the header row first
    bool operator==(const TUkladSiatki&) const = default;
};

// One font record: name length, name, size, four style bytes, colour,
// character set byte.
void zapisz_font(plat::PisarzBajtow& s, const TOpisCzcionki& font);
void odczytaj_font(plat::CzytnikBajtow& s, TOpisCzcionki& font);

// Writes the 2005 block, the given version letter first.
void zapisz2005(plat::PisarzBajtow& s, const TUkladSiatki& u, char litera);
// The older generations, in exactly the layout their readers expect.
void zapisz2004(plat::PisarzBajtow& s, const TUkladSiatki& u);
void zapisz2002(plat::PisarzBajtow& s, const TUkladSiatki& u);

// The readers replace the fields their block holds and keep the others. A
// block is read whole before anything is replaced: a short or damaged block
// throws plat::BladOdczytu and leaves u as it was. So does a block that
// leaves no column or no row outside the fixed ones (the older blocks keep
// the fixed counts of u).
// odczytaj2005 returns false, reading nothing, when the stream is already at
// its end (not even the version letter is there).
bool odczytaj2005(plat::CzytnikBajtow& s, TUkladSiatki& u);
void odczytaj2004(plat::CzytnikBajtow& s, TUkladSiatki& u);
void odczytaj2002(plat::CzytnikBajtow& s, TUkladSiatki& u);

// The generation that a file of the given version letter holds: up to "D"
// 2002, "E" to "H" 2004, from "I" on 2005 (letters compare as byte codes).
int GeneracjaUkladu(char wersja);
// Reads the block of the generation that the version letter calls for.
void odczytajUklad(plat::CzytnikBajtow& s, TUkladSiatki& u, char wersja);

}  // namespace uklad
