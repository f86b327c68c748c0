// What the main menu's XML exports, registers and year-end wizards run. The
// windows behind them belong to circulation, which installs these hooks when
// it creates its windows and clears them when it destroys them; an unset hook
// makes its menu item do nothing.
#pragma once

#include <functional>

namespace rejestry {

inline std::function<void()> EksportKsiazek;     // "Eksportuj bazę książek do formatu XML"
inline std::function<void()> EksportCzytelnikow;  // "Eksportuj bazę czytelników do formatu XML"
inline std::function<void()> NowyRok;             // "Zainicjuj nowy rok ..."
inline std::function<void()> UsuwanieUbytkow;     // "&Usuń ubytki starsze niż ..."
inline std::function<void()> Przeszacowanie;      // "&Przeszacuj (zdewaluuj) wartość książek ..."
inline std::function<void()> KsiegaInwentarzowa;  // "&Księga Inwentarzowa"
inline std::function<void()> RejestrUbytkow;      // "Rejestr &ubytków"

// Runs a hook when it is set.
inline void Uruchom(const std::function<void()>& hak) {
    if (hak) hak();
}

}  // namespace rejestry
