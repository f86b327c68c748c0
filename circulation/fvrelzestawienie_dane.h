// The eight thematic summaries without their window: which dictionary each
// lists with which captions, the statistics behind its rows, its cell texts,
// totals and column filters, and the text it copies for a spreadsheet. The
// summary window and vrelcheck both work through this class, so what the
// window shows and copies is what the tool prints. Texts are code page 1250.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "filtr.h"

class TStrItemy;

// One of the summaries, the listing kinds 19 to 26.
struct TOpisZestawienia {
    int rodzaj;
    const char* tytul;          // the window's caption (UTF-8)
    int pomoc;                  // help context
    const char* kolumny[4];     // column captions (UTF-8)
    bool daty;                  // counts loans within a range of days
};

// The summary of a kind; nullptr outside 19 to 26.
const TOpisZestawienia* OpisZestawienia(int rodzaj);

class TZestawienie {
public:
    // Column ids: the entry's text, its count and its two sums.
    enum : int { KOL_TEKST = 0, KOL_LICZBA = 1, KOL_SUMA1 = 2, KOL_SUMA2 = 3, KOLUMN = 4 };

    // Takes the kind and the averaged switch; false (nothing changed) for a
    // kind outside 19 to 26.
    bool Ustaw(int rodzaj, bool usrednione);
    int Rodzaj() const { return rodzaj_; }
    bool Usrednione() const { return usrednione_; }
    // The summary's kind counts loans in a range of days (24 to 26).
    bool Daty() const;
    // The dictionary listed; nullptr before a kind was set.
    TStrItemy* Slownik() const;
    // The caption, with " - dane uśrednione" when averaged.
    std::string Tytul() const;
    // Writes the column captions into the options' summaries column table.
    void ZapiszNaglowki() const;
    // Computes the statistics for the whole days of od and do_ (every loan
    // when do_ is 0) and clears the filters.
    void Licz(double od, double do_);
    // Computes the statistics again for another range; the filters stay.
    void Przelicz(double od, double do_);

    // The row filter of the list: false when i is no entry; otherwise true,
    // with ukryty set when some column's text does not match its filter.
    bool PasujeDoFiltru(int32_t i, bool& ukryty) const;
    bool FiltrAktywny() const;

    // The totals of the display rows (entry positions).
    void Sumuj(const std::vector<int32_t>& wiersze);
    // The cell of column k for entry i ("....." outside the data); an
    // entry with an empty text shows "???".
    std::string TekstKomorki(int k, int32_t i) const;
    // True when entry i has an empty text (shown "???" on white).
    bool PustyTekst(int32_t i) const;
    std::string TekstNaglowka(int k) const;
    std::string TekstSumy(int k) const;
    // The spreadsheet text: the caption line, the header, the rows and the
    // totals, every cell followed by TAB, every line ended by CR alone.
    std::string TekstSchowka(const std::string& tytul, const std::vector<int32_t>& wiersze) const;
    // The display rows of a refresh: the entries that pass the filters,
    // sorted by column kolumna (ascending unless malejaco) as the lists sort.
    std::vector<int32_t> Wiersze(int kolumna, bool malejaco) const;

    std::array<std::string, KOLUMN> Filtry;
    std::array<TFiltrParser, KOLUMN> Parsery;
    std::array<double, KOLUMN> Sumy{};
    // The match mode of the column filters (anywhere, from the start, whole).
    int TrybSzukania = SzukajGdziekolwiek;

private:
    int rodzaj_ = 0;
    bool usrednione_ = false;
};
