/*
 * Computes the rows of the class statistics and turns them into cell texts and colours, keeping
 * only reader positions and counts, so names are looked up in Czytelnicy when a cell is drawn.
 */
#include "fvrelczytwoddziale_dane.h"

#include <cmath>

#include "cp1250.h"
#include "czytelnicy.h"

std::vector<TCzytelnikOddzialu> CzytelnictwoOddzialu(int klasa, double od, double do_) {
    std::vector<TCzytelnikOddzialu> w;
    if (klasa < 0 || !Czytelnicy) return w;
    // The loans of the last day count whatever their time of day.
    const double dzienOd = std::floor(od), dzienDo = std::floor(do_) + 1 - 1e-9;
    // With od 45000.6 and do_ 45002.3 the counted range runs from 45000 to just under 45003.
    for (size_t i = 0; i < Czytelnicy->size(); ++i) {
        const TCzytelnik& c = (*Czytelnicy)[i];
        if (c.oddz != klasa) continue;
        // Stores the reader's position in Czytelnicy, so a row fits only as long as that order
        // stands.
        w.push_back({static_cast<int32_t>(i), c.LiczbaWypozyczen(dzienOd, dzienDo), c.LiczbaWypozyczonych(dzienOd, dzienDo),
                     c.LiczbaZaleglosci(dzienOd, dzienDo)});
    }
    return w;
}

std::string NaglowekOddzialu(int x) {
    static const char* const kNaglowki[4] = {"Uczeń", "Wypożyczeń", "W czytaniu", "Zaległości"};
    return x >= 0 && x < 4 ? plat::Utf8DoCp1250(kNaglowki[x]) : std::string();
}

std::string TekstOddzialu(const std::vector<TCzytelnikOddzialu>& wiersze, int klasa, int x, int y) {
    // Tested before the row range, so the dashes appear even with an empty list.
    if (klasa < 0) return "-----";
    if (y < 0 || static_cast<size_t>(y) >= wiersze.size() || x < 0 || x > 3) return std::string();
    const TCzytelnikOddzialu& w = wiersze[static_cast<size_t>(y)];
    switch (x) {
        case 0:
            return Czytelnicy && static_cast<size_t>(w.czytelnik) < Czytelnicy->size()
                       ? std::string((*Czytelnicy)[static_cast<size_t>(w.czytelnik)].nazw)
                       : std::string();
        case 1: return std::to_string(w.wypozyczen);
        case 2: return std::to_string(w.wczytaniu);
        default: return std::to_string(w.zaleglosci);
    }
}

uint32_t KolorWierszaOddzialu(int y) {
    static const uint32_t kKolory[4] = {0xC0C0C0, 0x808080, 0xC0C0C0, 0x808080};
    // The unsigned cast keeps the index within 0 to 3 even for a negative row: 5 gives 1, -1 gives
    // 3.
    return kKolory[static_cast<unsigned>(y) % 4];
}
