// The lending desk as the main program's windows reach it, and the small
// helpers its lists share. The loan card and the reminder window belong to
// circulation, which the main program does not link: circulation installs
// these hooks when it creates its windows and clears them when it destroys
// them.
// While a hook is empty its command does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "celledi.h"

class QWidget;
class Tffvreluniwer;

namespace Wypozyczalnia {

// Opens the loan card of reader r.
inline std::function<void(int32_t r)> PokazKarteCzytelnika;
// Opens the loan history of holding b.
inline std::function<void(int32_t b)> PokazHistorieKsiazki;
// Opens the reminder window on the program's reminder list; true when the
// reminders were recorded.
inline std::function<bool()> PokazUpomnienia;

// The column at display position i of column table kod; false past the
// visible columns.
bool KolumnaTabeli(int kod, int i, int32_t& id);
// A header cell: the caption of column id of table kod on two lines, in
// that column's colour; empty for an id outside the table.
void NaglowekKolumny(int kod, int32_t id, Celledi::TTekstOczka& oczko);
// The colour of column id of table kod (inny for an id outside the table).
uint32_t KolorKolumny(int kod, int32_t id, uint32_t inny);
// The cell colour of the cursor row: 30 added to each byte, at most 255.
uint32_t Rozjasniony(uint32_t kolor);
// The error colour while the options mark errors.
void OznaczBlad(Celledi::TTekstOczka& oczko);

// Whether record r of a list passes the list's typed filter texts (one per
// display column): the cell text of each column with a non-empty filter
// text is matched with it in the filter dialog's mode, as one word or, with
// zlozone, as a compound query parsed from the text.
bool PasujeDoFiltrow(const Tffvreluniwer& lista, int32_t r, const std::vector<std::string>& teksty,
                     void (*wypelniacz)(int k, int32_t r, Celledi::TTekstOczka& oczko), bool zlozone);

// Whether a key or press on a date cell changes the date, so that it may be
// written to every selected row: "d", "D" (today), "~" (clear), "+", "-"
// (a day on or back), or a left press that puts today into an empty date.
// Any other key leaves the dates alone.
bool ZmieniaDate(uint16_t klawisz, int przycisk, double przed);

// F1 opens the help page of the context; the key is then consumed. True when it was F1.
bool KlawiszPomocy(uint16_t& klawisz, int kontekst);

// Shows a window application-modal and returns when it is hidden again.
void PokazModalnie(QWidget& okno);

}  // namespace Wypozyczalnia
