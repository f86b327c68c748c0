// Column layouts for the tests of the lists: which columns of a column table
// of the options are visible, and in which order.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "opcje.h"

// Shows exactly the columns id of table kod, in that order.
inline void Kolumny(int kod, std::initializer_list<int> id) {
    for (TOpcja& o : Opcje->Tabela(kod)) o.Pozycja = 0;
    int8_t p = 1;
    for (int i : id) Opcje->Tabela(kod)[static_cast<size_t>(i)].Pozycja = p++;
    Opcje->UstalKolejnoscKolumn();
}
