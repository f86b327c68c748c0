// Fuzz target of the dictionary import (*.slo): any input must be taken in
// without a crash, a hang or an allocation without bound, and every entry
// it adds must be a trimmed text that is not empty.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dane.h"
#include "plik_danych.h"
#include "slowniki.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static const bool gotowe = [] {
        UtworzDane(true);
        return true;
    }();
    (void)gotowe;
    TStrItemy slownik = *FormyNabycia;
    const size_t przed = slownik.size();
    ImportujTeksty(std::string_view(reinterpret_cast<const char*>(dane), rozmiar), slownik);
    if (slownik.size() > kMaksWpisow) __builtin_trap();
    for (size_t i = przed; i < slownik.size(); ++i) {
        const std::string_view t = slownik[i].Tekst;
        if (t.empty() || static_cast<unsigned char>(t.front()) <= ' ' || static_cast<unsigned char>(t.back()) <= ' ')
            __builtin_trap();
    }
    return 0;
}
