// A small reader of RTF, enough for the information pages and templates that
// the suite writes itself: groups, paragraphs, line breaks and tabs, bold,
// italic, underline and strike-through, font sizes, the font and colour
// tables, paragraph alignment, "\'hh" characters of code page 1250 and "\uN"
// characters with their fallback. Pictures, objects and every other
// destination are skipped; control words it does not know are ignored.
#pragma once

#include <string>
#include <string_view>

class QTextDocument;

namespace plat {

// Replaces the document's contents with the RTF text. False, with the
// document untouched, when the text does not begin with "{\rtf".
bool CzytajRtf(std::string_view rtf, QTextDocument& dokument);

// The same for a file (UTF-8 name); false when it cannot be read or is not RTF.
bool WczytajPlikRtf(const std::string& sciezka, QTextDocument& dokument);

}  // namespace plat
