// The text and colour of one attribute of a holding (0 to 25) or of a reader
// (0 to 13) as every list shows it. They read only the record, the
// dictionaries and the options, so the registers, the exports and the
// protocol see what the record lists show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Text of attribute k of holding b; the colour is set by the rules of the
// table-colour mode, the error marking and the holding's state, and left as
// the caller gave it where no rule applies.
void KomorkaKsiazki(int k, size_t b, std::string& tekst, uint32_t& kolor);
std::string TekstKsiazki(int k, size_t b);
// The same for attribute k of reader r (readers have no state colours).
void KomorkaCzytelnika(int k, size_t r, std::string& tekst, uint32_t& kolor);
std::string TekstCzytelnika(int k, size_t r);
