// The XML writer: a small flat document with its inline type definition,
// written row by row and cell by cell, in one of three encodings (the data's
// texts are code page 1250). The document goes to a temporary file beside the
// target and replaces it only when its last row is written, so a document
// that fails or is abandoned half-way never destroys an older file.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "files.h"

// The encodings of the declaration.
enum : int32_t { XML_ISO_8859_2 = 0, XML_UTF8 = 1, XML_WINDOWS_1250 = 2 };

// The most bytes one byte of text becomes in a document ("&#8482;").
inline constexpr size_t kNajdluzszyZnakXml = 7;

struct TKodowanieXml;

class TToXml {
public:
    TToXml() = default;
    // A document not finished by Nastepny is discarded here.
    ~TToXml() { Zatrzymaj(); }
    TToXml(const TToXml&) = delete;
    TToXml& operator=(const TToXml&) = delete;

    // Creates the temporary file and writes the declaration, the type
    // definition and the root's start tag. An empty record name writes rows
    // without a wrapping element. An encoding outside 0 to 2 counts as 2.
    // False, with nothing written, when the file cannot be created.
    bool Otworz(const std::string& plik, int32_t ileWierszy, const std::vector<std::string>& nazwy,
                const std::string& korzen, const std::string& rekord, int32_t kodowanie);
    // The next cell to fill, true while rows remain. After the last row it
    // writes the root's end tag, puts the file in place and returns false.
    bool Nastepny(int32_t& wiersz, int32_t& pole) {
        // A row without elements could never be finished.
        if (wiersz_ < ileWierszy_ && ilePol_ > 0 && plik_.Otwarty()) {
            wiersz = wiersz_;
            pole = pole_;
            return true;
        }
        Koniec();
        return false;
    }
    // Writes the element of the current cell; the text is changed in place
    // (escaped and converted; an empty text becomes "?").
    void Pole(std::string& tekst);
    // The same element from a text the caller keeps as it is.
    void Pole(std::string_view tekst);
    // The same element from a text already escaped and converted for this
    // document's encoding by KodujTekstXml (an empty one still becomes "?").
    void PoleGotowe(std::string_view gotowy);
    // The whole document was written and put in place of the target.
    bool Zapisany() const { return zapisany_; }

    // Writes the cells of row wiersz, in order, through xml's Pole or
    // PoleGotowe; bufor is a text it may reuse (one per thread).
    using TWiersz = std::function<void(TToXml& xml, int32_t wiersz, std::string& bufor)>;
    // The rows made by each block of this many go to the file in one piece.
    static constexpr int32_t kWierszyBloku = 512;
    // Writes every row not yet written and then finishes the document as
    // Nastepny does after the last row; returns Zapisany(). With more than
    // one thread the rows are made in blocks of wierszyBloku, each block by
    // one of up to watkow threads into a buffer of its own, and the blocks go
    // to the file in their order: the document is the same byte for byte,
    // and wiersz must be safe to call on several threads at once. An
    // exception from wiersz abandons the document and is passed on.
    bool Wiersze(const TWiersz& wiersz, int watkow, int32_t wierszyBloku = kWierszyBloku);

private:
    // After the last row: finishes the document.
    void Koniec();
    // The rows made by several threads; false, with nothing written, when
    // no thread could be started.
    bool WierszeWatkami(const TWiersz& wiersz, int watkow, int32_t wierszyBloku);
    // Makes this writer one that gathers rows of wzor's document in its
    // buffer, for a thread of WierszeWatkami.
    void UstawCzesc(const TToXml& wzor);
    // Cells are taken: the document is open, or this gathers rows of one.
    bool Pisze() const { return czesc_ || plik_.Otwarty(); }
    void Pisz(std::string_view tekst);
    // Hands the output to the file: the last piece of a document directly,
    // the others to the writing thread while the next piece is made.
    void Wypisz(bool ostatni = false);
    // Waits for the piece being written and ends the writing thread.
    void Zatrzymaj();
    void PiszWTle();
    // Room for n more bytes at the end of the output; the caller moves
    // wyjscie_.rozmiar past what it writes there.
    char* Miejsce(size_t n) {
        if (wyjscie_.pojemnosc - wyjscie_.rozmiar >= n) return wyjscie_.dane.get() + wyjscie_.rozmiar;
        return Powieksz(n);
    }
    char* Powieksz(size_t n);
    // Writes the element of the current cell; the position in the output
    // where its escaped text starts.
    size_t Element(std::string_view tekst, bool gotowy = false);
    // Moves to the next cell, closing the row after its last one.
    void DalejPole();

    // A tag, made once per document: where it lies in znakiZnacznikow_.
    struct TZnacznik {
        size_t od = 0;
        size_t dlugosc = 0;
    };
    struct TZnaczniki {
        TZnacznik otwarcie;
        TZnacznik zamkniecie;
    };
    TZnacznik DodajZnacznik(const std::string& tekst);
    // Writes a tag at p; the end of what was written.
    char* Dopisz(char* p, TZnacznik z) const;

    plat::PlikAtomowy plik_;
    int32_t pole_ = 0;
    int32_t wiersz_ = 0;
    int32_t ilePol_ = 0;
    int32_t ileWierszy_ = 0;
    int32_t kodowanie_ = XML_WINDOWS_1250;
    const TKodowanieXml* kodowanieXml_ = nullptr;
    std::vector<std::string> nazwy_;
    std::vector<TZnaczniki> znaczniki_;
    TZnaczniki znacznikiRekordu_;
    // Every tag of the document, one after another, with room to spare at
    // the end: a short tag is copied as a block of fixed size.
    std::string znakiZnacznikow_;
    std::string korzen_;
    std::string rekord_;
    struct TBufor {
        std::unique_ptr<char[]> dane;
        size_t rozmiar = 0;
        size_t pojemnosc = 0;
    };
    // The output not yet handed to the file.
    TBufor wyjscie_;
    // The piece the writing thread writes (piszacy_ while it does), whose
    // buffer then takes the next piece.
    TBufor wTle_;
    std::thread watek_;
    std::mutex mutex_;
    std::condition_variable zmiana_;
    bool piszacy_ = false;
    bool koniecWatku_ = false;
    bool zapisany_ = false;
    // Gathers rows for WierszeWatkami: never writes a file of its own.
    bool czesc_ = false;
};

// A code page 1250 text in the given encoding: UTF-8 converts every
// character; ISO-8859-2 keeps the characters it has (the Polish letters move)
// and writes the others as numeric character references; Windows-1250 keeps
// the bytes. In every encoding control bytes other than TAB, CR and LF and
// the five bytes that are no character of the code page are dropped. Returns
// the new length.
size_t PrzekodujPolskieZnaki(std::string& tekst, int32_t kodowanie);
// Writes a code page 1250 text to cel as the writer puts it between an
// element's tags in the given encoding: converted, "&", "<" and ">" escaped
// and the dropped bytes left out (no "?" for an empty result). cel has room
// for kNajdluzszyZnakXml bytes per byte of the text; returns the end of what
// was written.
char* KodujTekstXml(char* cel, std::string_view tekst, int32_t kodowanie);
// "&", "<" and ">" as entities, each character once. Returns the new length.
size_t KodujZnakiXml(std::string& tekst);
// Every occurrence of stary replaced by nowy, left to right, without
// rescanning the replaced text; an empty stary leaves the text as it is.
std::string ZamienWszystko(const std::string& tekst, const std::string& stary, const std::string& nowy);
// A name the XML writer may use for an element: a letter or "_" first, then
// letters, digits, "_", "-" or "."; the Polish letters count as letters.
bool PoprawnaNazwaXml(const std::string& nazwa);
