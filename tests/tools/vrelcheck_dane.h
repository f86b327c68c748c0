// The data of one vrelcheck command: made when the object is made, with an
// error handler that remembers the last error the program raised, and
// removed with the object.
#pragma once

#include <cstdio>

#include "blad.h"
#include "dane.h"
#include "plik_danych.h"

class TDaneSprawdzenia {
public:
    explicit TDaneSprawdzenia(bool pelne = true) {
        UstawZglaszanieBledu([this](int kod) { blad_ = kod; });
        UtworzDane(pelne);
    }
    ~TDaneSprawdzenia() {
        UsunDane();
        UstawZglaszanieBledu(nullptr);
    }
    TDaneSprawdzenia(const TDaneSprawdzenia&) = delete;
    TDaneSprawdzenia& operator=(const TDaneSprawdzenia&) = delete;

    // Reads plik as the library program does; false after printing
    // "blad N" (N the error the read raised).
    bool Wczytaj(const char* plik) {
        if (WczytajPlikDanych(plik)) return true;
        std::printf("blad %d\n", blad_);
        return false;
    }
    // The last error raised, or -1.
    int Blad() const { return blad_; }

private:
    int blad_ = -1;
};
