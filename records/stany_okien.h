// The window states of the data file: 22 blocks, each a window rectangle and
// the layouts of the window's grids. They are kept here as read, so that a
// file goes through the program and back unchanged before any window exists;
// a window takes its state from here when it is made and gives it back
// before a save.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "bytes.h"
#include "strumien.h"
#include "ukladsiatki.h"

// The layout of one grid with the letter its block carried.
struct TStanSiatki {
    uklad::TUkladSiatki uklad;
    int litera = -1;  // the letter byte of a newest-format block as read; -1 for none
};

struct TStanOkna {
    std::optional<TProstokat> prostokat;          // none until read or given by the window
    std::vector<std::optional<TStanSiatki>> siatki;  // one per grid of the window
};

class TStanyOkien {
public:
    static constexpr int kOkien = 22;

    TStanyOkien();

    // The state of window k (0 to 21, in the order of the data file).
    TStanOkna& Okno(int k) { return okna_[static_cast<size_t>(k)]; }
    const TStanOkna& Okno(int k) const { return okna_[static_cast<size_t>(k)]; }
    // The class name of window k.
    static const char* NazwaOkna(int k);

    // Reads the blocks that a file of the given letter holds; blocks it
    // lacks leave their windows' states as they were. A short or damaged
    // stream throws plat::BladOdczytu.
    void Wczytaj(plat::CzytnikBajtow& s, char wersja);
    // Writes all 22 blocks. A grid whose layout is unknown gets the default
    // layout, a window whose rectangle is unknown an empty rectangle;
    // blocks carry their letter as read, else the given one.
    void Zapisz(plat::PisarzBajtow& s, char litera) const;

private:
    std::array<TStanOkna, kOkien> okna_;
};

// The program-wide store.
extern TStanyOkien* StanyOkien;

// A window that keeps its state in the store: before a data file is written
// it gives its state to the store, after a data file was read it takes it.
class TOknoZeStanem {
public:
    virtual ~TOknoZeStanem() = default;
    virtual void OddajStan(TStanOkna& stan) = 0;
    virtual void WezStan(const TStanOkna& stan) = 0;
};

// Binds window k of the store to a window; nullptr unbinds it.
void PowiazOkno(int k, TOknoZeStanem* okno);
// Every bound window gives its state to the store / takes it from there.
void ZbierzStanyOkien();
void RozdajStanyOkien();
