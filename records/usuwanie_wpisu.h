// Deleting a dictionary entry: the entry leaves its dictionary, and every
// reference of the holdings (dictionaries 11 to 18) or readers (27 to 30)
// follows, so that each reference still names the entry it named before.
#pragma once

#include <cstddef>

#include "slowniki.h"
#include "wektor.h"

// A single reference: the deleted entry becomes none (32000), a later one
// moves down by one.
void PrzenumerujReferencje(unsigned short& ref, unsigned short usuniety);
// A list of references: every occurrence of the deleted entry leaves the
// list (a list may hold one entry twice), later entries move down by one.
void PrzenumerujListe(TWektor<unsigned short>& lista, unsigned short usuniety);

// Deletes entry wpis of dictionary id and renumbers the references to that
// dictionary. False, with nothing changed, when the dictionary refuses
// (no such dictionary or entry).
bool UsunWpisSlownika(int id, size_t wpis);
