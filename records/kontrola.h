// The data check: finds and repairs loans whose two copies (the reader's
// loan and the holding's mirror entry) do not match, loans that point
// outside the collections, and dictionary references that name no entry.
// Every repair sets the modified flag. The texts are UTF-8, for a message box.
#pragma once

#include <cstddef>
#include <string>

// The number of mirror entries of holding b that have no twin among their
// reader's loans (same reader and holding, equal loan and return dates; a
// reader outside the collection has none). With repair the mirror is
// rebuilt from the readers at the first such entry.
int SprawdzWypozyczeniaKsiazki(size_t b, bool napraw);
// The number of loans of reader r that have no twin in their holding's
// mirror. With repair the mirror of that holding is rebuilt; the reader's
// loans are never changed.
int SprawdzWypozyczeniaCzytelnika(size_t r, bool napraw);

// True when every dictionary reference of every holding names an entry (or
// is 32000). Otherwise the single references that name no entry are set to
// 32000, entries that name none and entries 32000 are removed from the
// lists, the result is false and komunikat holds the message of the last
// repair ("Zły autor - naprawiono", ...). komunikat is left alone when
// nothing is repaired.
bool SprawdzSlownikiKsiazek(std::string& komunikat);
// The same for the readers' branches, level, reader types and class.
bool SprawdzSlownikiCzytelnikow(std::string& komunikat);

// What the whole data check found and repaired.
struct TWynikKontroli {
    int wypozyczenKsiazek = 0;              // mirror entries examined
    int pustychKsiazek = 0;                 // ... removed: their reader is outside the collection
    int wypozyczenCzytelnikow = 0;          // readers' loans examined
    int pustychCzytelnikow = 0;             // ... removed: their holding is outside the collection
    // Mirrors with an entry without a twin: each counts once, as the
    // rebuild at the first such entry gives the rest their twins.
    int niesymetrycznychKsiazek = 0;
    // Loans without a twin in their holding's mirror: the first of each
    // holding counts, as the rebuild it causes gives the others theirs.
    int niesymetrycznychCzytelnikow = 0;
    std::string slownikiKsiazek;            // the last repair message of the holdings, or empty
    std::string slownikiCzytelnikow;        // the last repair message of the readers, or empty

    // Whether it removed loans or mirror entries or rebuilt a mirror.
    bool NaprawionoWypozyczenia() const;
    // Whether it repaired anything: the loans or a dictionary reference.
    bool Naprawiono() const;
    // The summary the main window shows, lines separated by "\n".
    std::string Tekst() const;
};

// Runs the data check over all records: removes the mirror entries and the
// loans that point outside the collections, repairs the asymmetric loans as
// the two loan checks above do with repair, holding by holding and then
// reader by reader, and the dictionary references. Sets the modified flag
// when it repaired anything. When it removed loans or mirror entries or
// rebuilt a mirror it announces that once, naming the removed loans
// (TZmianaRekordow::UsuniecieWypozyczen).
TWynikKontroli KontrolaDanych();
