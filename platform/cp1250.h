// Code page 1250 texts: the data of the suite is kept in 8-bit strings of
// this code page; these helpers convert at the edges (widgets, file names,
// the clipboard) and give the upper case used by the filters.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// The Unicode character of one byte. Every byte has one, so a text goes
// through Unicode and back unchanged.
char16_t ZnakCp1250(unsigned char bajt);
// The byte of a Unicode character; "?" when the code page has none.
char BajtCp1250(char32_t znak);

std::u16string Cp1250DoUtf16(std::string_view tekst);
std::string Utf16DoCp1250(std::u16string_view tekst);
std::string Cp1250DoUtf8(std::string_view tekst);
// Malformed UTF-8 sequences become "?" one byte at a time.
std::string Utf8DoCp1250(std::string_view tekst);

// Upper case by the 256-byte table of the code page (Polish letters and
// the other letters of the code page; nothing else is folded).
unsigned char WielkaLitera(unsigned char bajt);
std::string WielkieLitery(std::string_view tekst);

// The text without leading and trailing characters of codes 0 to 32
// (blanks and control characters).
std::string_view Przytnij(std::string_view tekst);

}  // namespace plat
