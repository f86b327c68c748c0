// The XML exports of the whole data: every holding with its 26 attributes as
// the holdings list shows them, the reader holding it and its position; every
// reader with its 14 attributes, the positions of the holdings it has and its
// own position. Element names are the keys of the column tables; a key that
// is no XML name, or that another element of the document already names, is
// replaced by the column's built-in key (numbered when that is taken too).
#pragma once

#include <string>

inline constexpr const char* kPlikKsiazekXml = "ksiazki.xml";
inline constexpr const char* kPlikCzytelnikowXml = "czytelnicy.xml";

// Writes the document to plik (replacing it only when the whole document was
// written); true on success.
bool EksportujKsiazkiXml(const std::string& plik);
bool EksportujCzytelnikowXml(const std::string& plik);
