// The keystroke editors of the record lists. The lists have no in-place
// editor: every key or click that a grid hands to its edit event changes the
// cell's value at once, through TMiniEdi (texts and numbers) or EdytujDate
// (dates). A true result means the value was set and the key consumed (the
// key is then 0, except after "~" in EdytujDate). Nothing here needs a window.
#pragma once

#include <cstdint>
#include <string>

#include "zmiany_rekordow.h"

// The key codes of the edit event: a character of code page 1250, 8 for
// Backspace, 13 for Enter, "~" for "clear" (the grid hands Delete as "~").
using TKodKlawisza = uint16_t;

class TMiniEdi {
public:
    // The editor forgets the number being typed on every notice of changed
    // record positions: a record it remembers may now be at another place.
    TMiniEdi();
    ~TMiniEdi();
    TMiniEdi(const TMiniEdi&) = delete;
    TMiniEdi& operator=(const TMiniEdi&) = delete;

    // Forgets the cell being typed into, so that the next digit starts a new number.
    void Zapomnij() { kolumna_ = -1; }

    // One key on a text of at most max bytes (code page 1250). Backspace
    // removes the last character, "~" clears a text that is not empty,
    // Enter adds CR LF when multiline, a character of code 32 or more is
    // appended.
    bool Tekst(std::string& txt, TKodKlawisza& key, int max, bool multiline);

    // One key or click on a number: "+" (or mouse 1) adds the step, "-" (or
    // mouse 2) takes it away, "~" sets 0; digits, the decimal point and
    // Backspace edit the number typed so far in this cell of this grid. A
    // value outside [min, max] is refused and the value stays. The grid is
    // only compared, never used. column and record name what the cell
    // shows: the attribute and the record's position, never the display
    // column and row, so that a sort, a filter or a rebuild that puts
    // another record under the cursor starts a new number (a grid whose
    // rows are no records passes its row). A value that is no longer the
    // one the typed number gave (changed meanwhile by a paste or another
    // window) starts a new number too.
    bool Liczba(double& value, TKodKlawisza& key, int mouse, double step, double min, double max,
                int decimals, const void* grid, int column, int record);

    // The number typed so far (for the cell remembered last).
    const std::string& Bufor() const { return bufor_; }

private:
    const void* siatka_ = nullptr;
    int kolumna_ = -1;
    int rekord_ = -1;
    double wartosc_ = 0;  // the value the number typed so far gave
    std::string bufor_;
    int sluchacz_ = 0;
};

// The program-wide instance, made by the main window.
extern TMiniEdi* MiniEdi;

// One key or click on a date (a whole day number, 0 = empty). part: 0 the
// year, 1 the month, 2 the day, else none; button: 1 steps that part forward
// (left mouse button), 2 back (right button). "d" sets today, "~" empties the
// date, "+" and "-" step the day. A date before 1899-12-30 is refused.
bool EdytujDate(double& d, TKodKlawisza& key, int& button, int part);

// The days of a month (1 to 12) of that year; 0 for a month outside 1 to 12.
int DniMiesiaca(int year, int month);
