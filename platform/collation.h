// Polish order of texts, case ignored. Hyphens and apostrophes are left
// out of the comparison as in a word sort; when two texts are equal
// without them, the whole texts decide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// A sort key of a code page 1250 text. Comparing two keys bytewise
// (std::string's operator<, or PorownajKlucze) gives the order of the texts.
// Build the keys once before a sort and compare only keys inside it.
std::string KluczSortowania(std::string_view tekst);

// -1, 0 or 1 for two keys made by KluczSortowania.
int PorownajKlucze(const std::string& a, const std::string& b);

// -1, 0 or 1: the order of two code page 1250 texts. For single comparisons;
// a sort builds keys instead.
int PorownajTeksty(std::string_view a, std::string_view b);

// The order of a list of code page 1250 texts: positions 0 to n-1 sorted by
// their texts, stably, so equal texts keep their order; descending reverses
// the order of different texts only. Much cheaper than keys for every text.
std::vector<size_t> PorzadekTekstow(const std::vector<std::string>& teksty, bool malejaco);

}  // namespace plat
