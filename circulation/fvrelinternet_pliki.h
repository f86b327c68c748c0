// The six files of the library's web site, assembled in an output folder:
// the page (under the name the user chose), its style sheet (one of the five
// colour variants), its script and icon copied from the template folder, and
// the two XML documents its script reads (info.xml: the announcement, the
// date and the counts; dane.xml: author, title and "tak"/"nie" of every
// holding). The upload sends the same six files in a fixed order.
//
// The page name comes from the user and is joined to the output folder, so
// it must be a plain file name that is none of the five other files; a page
// name that is not is refused before anything is deleted, written or sent.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kPlikStronyWzorzec = "vrel.html";
inline constexpr const char* kPlikArkusza = "vrel.css";
inline constexpr const char* kPlikSkryptu = "vrel.js";
inline constexpr const char* kPlikIkony = "vrel.ico";
inline constexpr const char* kPlikInfoXml = "info.xml";
inline constexpr const char* kPlikDaneXml = "dane.xml";

// The template folder and the output folder, inside the program folder.
inline constexpr const char* kFolderSzablonow = "vrelinternet/src/";
inline constexpr const char* kFolderWyjsciowy = "vrelinternet/dst/";

inline constexpr int kSzablonow = 5;

// A stored template outside 0 to 4 counts as 0; an encoding outside 0 to 2
// (ISO-8859-2, UTF-8, Windows-1250) counts as 2.
int SzablonStrony(int szablon);
int KodowanieStrony(int kodowanie);
// The style sheet of a template ("burgund.css" ... "mono.css") and its
// preview picture ("burgund.bmp" ... "mono.bmp").
std::string ArkuszSzablonu(int szablon);
std::string PodgladSzablonu(int szablon);

// A page name (code page 1250) that may be joined to the output folder: a
// plain, non-empty file name without "/" or "\", not "." or "..", and none
// of the five other files of the site in any letter case.
bool PoprawnaNazwaStrony(const std::string& nazwa);
// The log line of a refused page name.
std::string BladNazwyStrony(const std::string& nazwa);

// The six files in the order of the upload: the page, "vrel.js",
// "vrel.css", "vrel.ico", "dane.xml", "info.xml" (file names, UTF-8).
std::vector<std::string> PlikiDoWyslania(const std::string& nazwaStrony);

// What the site is made of: the publishing settings (texts in code page 1250).
struct TUstawieniaStrony {
    std::string nazwaStrony;
    std::string ogloszenie;
    int kodowanie = 1;
    int szablon = 0;
};
// The settings as the options hold them.
TUstawieniaStrony UstawieniaZOpcji();

// The two documents of the data, written in place of older ones only when
// the whole document was written; true on success.
bool ZapiszInfoXml(const std::string& plik, const std::string& ogloszenie, int kodowanie);
bool ZapiszDaneXml(const std::string& plik, int kodowanie);

// Assembles the six files from the template folder zrodlo into the output
// folder cel (both ending with "/"), adding to log one line for each file
// made and one error line for each step that failed (UTF-8). True when all
// six files were made. A refused page name gives its error line alone.
bool UtworzPlikiStrony(const std::string& zrodlo, const std::string& cel, const TUstawieniaStrony& ustawienia,
                       std::vector<std::string>& log);
