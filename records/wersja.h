// Version letters of the data file: every reader compares the letter of the
// file being read with the letter that introduced a field.
#pragma once

// Whether a file of version letter `wersja` holds what letter `litera`
// introduced (letters compare as character codes).
inline bool WersjaOd(char wersja, char litera) {
    return static_cast<unsigned char>(wersja) >= static_cast<unsigned char>(litera);
}

// The version letter of the data file being read, kept in the general state;
// the newest letter when the program has no general state.
char WersjaCzytanegoPliku();
