// The frozen data files of the tests: one small data file for each letter at
// which the layout of the data file changes, in tests/fixtures/dane/. The
// test encoder wrote them once (pliki_wzorcowe_zapis.cpp); the test reads the
// kept bytes, so a change to the encoder cannot hide a change to the reader.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "wektor.h"

// The letters, oldest first: the newest grid layouts came with "E" and "I",
// the fields and blocks of the other letters with those letters.
inline constexpr std::array<char, 15> kLiteryWzorcow = {'<', 'A', 'B', 'D', 'E', 'H', 'I', 'S',
                                                        'T', 'V', 'W', 'Z', '[', 'b', 'g'};

// The file name of a letter's file: its code in hexadecimal and, for a
// letter, the letter ("dane_3C.skv", "dane_41_A.skv", "dane_62_b.skv"), so
// that "B" and "b" never share a name on a case-blind disk.
inline std::string PlikWzorcowy(char litera) {
    static const char cyfry[] = "0123456789ABCDEF";
    const auto kod = static_cast<unsigned char>(litera);
    std::string nazwa = "dane_";
    nazwa += cyfry[kod >> 4];
    nazwa += cyfry[kod & 15];
    if ((litera >= 'A' && litera <= 'Z') || (litera >= 'a' && litera <= 'z')) {
        nazwa += '_';
        nazwa += litera;
    }
    return nazwa + ".skv";
}

// A list of dictionary references, as the files' lists are written here.
inline TWektor<unsigned short> Odwolania(std::initializer_list<unsigned short> v) {
    TWektor<unsigned short> w;
    for (auto x : v) w.Dodaj(x);
    return w;
}
