// What a holding shows in a list cell and what a cell's text makes of a
// holding: the text and colour of each of the 26 holding attributes, the
// conversion of a pasted text and of a text typed in the cell-text window,
// the keys that window lets through, the dictionary behind each attribute,
// and the marks of duplicated inventory and loss numbers. Every list that
// shows holdings goes through here, so they all show the same text. No Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kolumny.h"
#include "ksiazki.h"

class TStrItemy;

// The text of attribute k of a holding, and its colour. The colour comes in
// as the caller built the cell and is changed only by the rules: the
// table-colour mode, the error marking (while the options switch it on) and
// the written-off or lent state.
void OpisKomorkiKsiazki(int k, const TKsiazka& b, std::string& tekst, uint32_t& kolor);
std::string TekstKomorkiKsiazki(int k, const TKsiazka& b);
// The text alone, into tekst (whose storage a caller may reuse).
void TekstKomorkiKsiazki(int k, const TKsiazka& b, std::string& tekst);

// The colour of the cursor row: 30 added to each of red, green and blue,
// capped at 255.
uint32_t RozjasnionyKolor(uint32_t kolor);

// The dictionary behind a reference attribute (1, 2, 3, 4, 10, 16, 18, 22):
// its identifier, or 0 for any other attribute; whether it holds a list.
int SlownikKolumnyKsiazki(int k);
bool KolumnaKsiazkiJestLista(int k);

// The reference of a single-reference dictionary attribute (1, 2, 4, 16, 18,
// 22) and the list of a list attribute (3, 10); nullptr for any other.
const unsigned short* OdwolanieKsiazki(const TKsiazka& b, int k);
const TWektor<unsigned short>* ListaKsiazki(const TKsiazka& b, int k);

// The plain text attributes (0, 7, 9, 11, 12, 17, 21, 25).
bool KolumnaKsiazkiJestTekstem(int k);
// The text field of a text attribute (0, 7, 8, 9, 11, 12, 17, 20, 21, 25);
// nullptr for any other attribute.
TMalyTekst* PoleTekstuKsiazki(TKsiazka& b, int k);

// The most bytes the data file keeps of a text attribute (a short string;
// the description is a long one and keeps every byte). Texts entered into
// these attributes are cut to it.
size_t NajdluzszyTekstKsiazki(int k);

// Whether the options treat inventory and loss numbers as integers.
bool NumeryJakLiczby();

// A pasted cell's text into attribute k; new dictionary entries take the
// given colour. True when the holding changed. A year or volume that is no
// whole number within its field leaves the field as the rules for "not a
// number" say (year 0, volume unchanged); a dictionary text that cannot be
// added (a full dictionary) leaves the attribute as it was.
bool WklejDoKsiazki(TKsiazka& b, int k, const std::string& tekst, uint32_t kolorWpisu);

// What the cell-text window's text does to attribute k.
enum class TTekstOkienka {
    Zapisany,   // the attribute takes the text
    Odrzucony,  // a date that is no date: nothing written, the window shows the cell again
    Pominiety,  // an attribute the window does not write
};
// Which of the three the text is for attribute k, without changing anything.
TTekstOkienka RodzajTekstuOkienka(int k, const std::string& tekst);
// Writes the window's text into attribute k (only when Zapisany); true when
// the holding changed.
bool UstawTekstKsiazki(TKsiazka& b, int k, const std::string& tekst);

// Attributes the cell-text window edits.
bool KolumnaKsiazkiWOkienku(int k);
// Whether the cell-text window lets the key through for attribute k.
bool ZnakDozwolonyWKolumnie(int k, char znak);

// The duplicates of attribute k (8 inventory, 20 loss number) among the
// holdings of the given rows: one byte per holding, 1 for a holding whose
// number equals, ignoring case, the number of a neighbour in the order of
// the holdings comparator (integers or texts by the options), ties broken by
// the text ignoring case so that equal texts always meet.
std::vector<uint8_t> ZdublowaneNumery(const TKsiazki& ksiazki, const std::vector<int32_t>& wiersze, int k);
