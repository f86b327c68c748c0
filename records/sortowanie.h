// Sorting of the record lists. A key is computed once per record before a
// sort (texts, counts, "today"), never inside a comparison; the sort is
// stable, so equal records keep their order in both directions.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TKsiazka;
class TCzytelnik;
class TWypCzy;
class TWypKsi;
class TUpo;
class TStrItemy;

// A sort key: the text of a text column, or a number.
struct TKluczSortu {
    bool tekstowy = false;
    std::string tekst;
    double liczba = 0;
    // A single comparison (texts by collation). Sorts compare many keys at
    // once through SortujPozycje instead.
    bool operator<(const TKluczSortu& b) const;
};

// What a sort needs besides the records, read once per sort.
struct TKontekstSortu {
    int kolumna = 0;
    double dzis = 0;
    int okres = 14;
    bool numeryJakLiczby = true;
};

// The context of the general state and the options at this moment.
TKontekstSortu BiezacyKontekstSortu();

TKluczSortu KluczKsiazki(const TKsiazka& k, const TKontekstSortu& c);
TKluczSortu KluczCzytelnika(const TCzytelnik& cz, const TKontekstSortu& c);
TKluczSortu KluczWypCzy(const TWypCzy& w, const TKontekstSortu& c);
TKluczSortu KluczWypKsi(const TWypKsi& w, const TKontekstSortu& c);
TKluczSortu KluczUpo(const TUpo& u, const TKontekstSortu& c);
// Entry i of the dictionary (the sums are the dictionary's).
TKluczSortu KluczWpisu(const TStrItemy& s, size_t i, const TKontekstSortu& c);

// Sorts the positions by the keys that klucz gives for them, stably;
// descending reverses the order of different keys only.
void SortujPozycje(std::vector<int>& pozycje, const std::function<TKluczSortu(int)>& klucz, bool malejaco);

// Sorts display rows of a listing kind by the general state's listing kind,
// sort column and direction: holdings (0, 3, 7 to 10), readers (1, 2), the
// current reader's loans (4), the current holding's mirror (5), the reminder
// list (6), a dictionary (11 to 18, 27 to 30) or the dictionary of a summary
// (19 to 26). Other kinds keep their order.
void SortujWiersze(std::vector<int>& wiersze);
