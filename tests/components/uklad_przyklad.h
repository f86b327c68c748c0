// The layout of a grid with three data columns and two data rows whose
// three fonts have a face name of 6 bytes, and its 156-byte 2005 block
// written out by hand.
#pragma once

#include <string>

#include "ukladsiatki.h"

// The fonts differ in size, style and colour, and most other fields hold distinct values, so that
// fields swapped by a reader or writer show up in a comparison.
inline uklad::TUkladSiatki PrzykladowyUklad() {
    uklad::TUkladSiatki u;
    u.Font = {"Tahoma", 8, false, false, false, false, 0x80000008, 238};
    u.FontInfo = {"Tahoma", 9, true, false, false, false, 0x00000080, 1};
    u.FontKursor = {"Tahoma", 8, false, true, false, false, 0x00FFFFFF, 238};
    u.DefaultJust = 1;
    u.DefaultJustVert = 0;
    u.DefaultSzerIo = 80;
    u.DefaultWysIo = 28;
    u.EkstraKolorHorGrad = true;
    u.EkstraKolorZmiana = 40;
    u.InfoKolor = 0xFFB0B0;
    u.KursorKolor = 0xA07070;
    u.OczkoKolor = 0xFFFF00;
    u.TurboMyszRuchKolor = 0xFF90F0;
    u.TurboMyszDragKolor = 0xFFFFFF;
    u.TurboMyszRuch = true;
    u.FixedCols = 1;
    u.FixedRows = 1;
    // Widths and heights include the fixed cells: 1 + 3 columns and 1 + 2 rows.
    u.ColWidths = {20, 80, 80, 120};
    u.RowHeights = {28, 28, 30};
    return u;
}

// Turns pairs of lowercase hex digits into bytes; blanks may stand only between pairs. "1c" gives
// 1 * 16 + 12 = 28.
inline std::string ZHex(const char* hex) {
    std::string b;
    auto cyfra = [](char z) { return z <= '9' ? z - '0' : z - 'a' + 10; };
    for (const char* p = hex; *p; ++p) {
        if (*p == ' ') continue;
        b += static_cast<char>(cyfra(p[0]) * 16 + cyfra(p[1]));
        ++p;
    }
    return b;
}

// Numbers stand low byte first, so the colour 0xFFB0B0 is b0b0ff00. Each font takes 4 + 6 + 4 + 4
// + 4 + 1 = 23 bytes, and the whole adds up as 1 + 69 + 16 + 5 + 20 + 9 + 20 + 16 = 156.
inline std::string PrzykladowyBlok() {
    return ZHex(
        "49"
        "06000000 5461686f6d61 08000000 00 00 00 00 08000080 ee"
        "06000000 5461686f6d61 09000000 01 00 00 00 80000000 01"
        "06000000 5461686f6d61 08000000 00 01 00 00 ffffff00 ee"
        "01000000 00000000 50000000 1c000000"
        "01 28000000"
        "b0b0ff00 7070a000 00ffff00 f090ff00 ffffff00"
        "01 01000000 01000000"
        "04000000 14000000 50000000 50000000 78000000"
        "03000000 1c000000 1c000000 1e000000");
}
