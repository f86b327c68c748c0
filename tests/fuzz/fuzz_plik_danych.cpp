// Fuzz target of the data-file reader: any input must either load or be
// refused with a read error, never crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>

#include "blad.h"
#include "dane.h"
#include "plik_danych.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static const bool gotowe = [] {
        UtworzDane(true);
        return true;
    }();
    (void)gotowe;
    const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
    for (bool katalog : {false, true}) {
        try {
            CzytajDane(bajty, katalog);
            // what was read must write again
            (void)ZapiszDane(katalog);
        } catch (const plat::BladOdczytu&) {
        } catch (const EQuendraError&) {
        }
    }
    return 0;
}
