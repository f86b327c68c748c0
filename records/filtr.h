// The filter language of the lists: a filter text is split into words
// joined by " i " (and) and " lub " (or), combined strictly from the left.
#pragma once

#include <string>
#include <string_view>

#include "wektor.h"

// Match modes of a word: anywhere, from the start, the whole text.
enum : int { SzukajGdziekolwiek = 0, SzukajOdPoczatku = 1, SzukajDokladnie = 2 };

struct TSpojnikSlowo {
    char Spojnik = 'i';  // 'i' and, 'l' or: how the word joins the words before it
    std::string Slowo;   // trimmed, never empty in a parsed filter
    bool operator==(const TSpojnikSlowo&) const = default;
};

class TFiltrParser : public TWektor<TSpojnikSlowo> {
public:
    TFiltrParser() = default;
    explicit TFiltrParser(std::string_view tekst);
};

// One cell text against one word. The word is trimmed first; an empty word
// matches everything. A word beginning with "<" or ">" compares the cell as
// a date (earlier or later than the date after the sign). Otherwise the
// texts are compared in upper case: mode 0 anywhere, 1 at the start, 2 the
// whole text; any other mode matches.
bool PasujeSlowo(std::string_view komorka, std::string_view slowo, int tryb);

// A cell text, split at commas into at most 19 trimmed non-empty parts,
// against a parsed filter: a word holds when some part matches it.
bool PasujeDoZapytania(std::string_view komorka, const TFiltrParser& filtr, int tryb);
