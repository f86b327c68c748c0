// Fuzz target of the grid layout block readers. The first byte is the
// version letter of the file the block comes from, which picks the block's
// generation. Any input must either be read or be refused, never crash, hang
// or allocate without bound; a layout that was read must go through the
// newest block and back unchanged, as it does when a data file is saved.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ukladsiatki.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    if (rozmiar == 0) return 0;
    const char litera = static_cast<char>(dane[0]);
    plat::CzytnikBajtow s(std::string_view(reinterpret_cast<const char*>(dane) + 1, rozmiar - 1));
    uklad::TUkladSiatki u;
    try {
        uklad::odczytajUklad(s, u, litera);
    } catch (const plat::BladOdczytu&) {
        return 0;
    }
    plat::PisarzBajtow w;
    uklad::zapisz2005(w, u, 'g');
    plat::CzytnikBajtow z(w.Dane());
    uklad::TUkladSiatki znowu;
    try {
        if (!uklad::odczytaj2005(z, znowu) || !z.Koniec() || !(znowu == u)) __builtin_trap();
    } catch (const plat::BladOdczytu&) {
        __builtin_trap();
    }
    return 0;
}
