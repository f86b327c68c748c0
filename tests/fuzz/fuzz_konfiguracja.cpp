// Fuzz target of the configuration file's reader: any input must either be
// read or be refused, never crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "blad.h"
#include "plik_danych.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static const bool gotowe = [] {
        UstawZglaszanieBledu([](int) {});  // a wrong letter is reported, not shown
        return true;
    }();
    (void)gotowe;
    std::string plik;
    bool nieInfo = false;
    (void)CzytajTrescKonfiguracji(std::string_view(reinterpret_cast<const char*>(dane), rozmiar), plik, nieInfo);
    return 0;
}
