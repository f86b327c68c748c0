// The work of the inventory window that needs no window: which holdings each
// register lists, the totals row, revaluation, removal of old losses, the
// losses protocol filled from its RTF template, and the year-end operations
// on loans and leavers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kolumny.h"

class TKsiazka;

// The modes of the inventory window.
enum TTrybInwentarza : int32_t {
    TRYB_KSIEGA = 7,           // the inventory book
    TRYB_UBYTKI = 8,           // the losses register
    TRYB_PRZESZACOWANIE = 9,   // revaluation
    TRYB_USUWANIE_UBYTKOW = 10,  // removal of old losses
};

// The criteria of revaluation and loss removal.
struct TKryteriaInwentarza {
    double WartoscOd = 0;
    double WartoscDo = 0;
    double Procent = 0;
    double DataOd = 0;
    double DataDo = 0;
    // Revaluation by value (else by entry date).
    bool WedlugWartosci = false;
};

// Whether the holding belongs to the mode's list, leaving the column filters
// aside: the book and revaluation list what is not written off, the register
// and loss removal what is; revaluation within the value or entry-date range,
// loss removal within the write-off-date range (ranges include both ends).
bool NalezyDoTrybu(int32_t tryb, const TKsiazka& b, const TKryteriaInwentarza& k);

// Totals by column id over the holdings at these positions: price and value
// in current money, and the number of loans.
std::array<double, KOLUMN_KSIAZKI> SumyInwentarza(const std::vector<int32_t>& pozycje);

// The smallest percentage a revaluation accepts: below it values would turn
// negative.
inline constexpr double kNajmniejszyProcent = -100;
// Raises each listed holding's stored value by the percentage, rounded to 2
// decimals, and sets the modified flag. False, with nothing changed, for a
// percentage below -100.
bool Przeszacuj(const std::vector<int32_t>& pozycje, double procent);
// Deletes the listed holdings (their loans leave every reader) and
// announces it, naming the removed loans.
bool UsunUbytki(const std::vector<int32_t>& pozycje);

// The losses protocol.
inline constexpr const char* kWzorzecProtokolu = "wzorzec_protokolu_ubytkow.rtf";
inline constexpr const char* kProtokol = "protokol_ubytkow.rtf";
// A code page 1250 text as RTF text: "\", "{" and "}" escaped, bytes above
// 127 as \'hh, line breaks and tabs as blanks.
std::string TekstRtf(const std::string& tekst);
// A number as the general conversion writes it: the shortest form of up to
// 15 significant digits, with a decimal comma.
std::string TekstOgolny(double v);
// The values put into the template.
struct TDaneProtokolu {
    std::string Data;
    int32_t Wierszy = 0;
    double Cena = 0;
    double Wartosc = 0;
    double Wypozyczen = 0;
    // Row r, column c: the text of that cell (code page 1250).
    std::function<std::string(int r, int c)> Komorka;
    int Kolumn = 0;
};
// The template with its six placeholders filled: "$DATA$", "$IL_DANYCH$",
// "$CENA_RAZEM$", "$WARTOSC_RAZEM$", "$IL_WYPOZYCZ_RAZEM$" and "$DANE$", the
// last with one paragraph per row: "n. " and each cell's text followed by
// ", ".
std::string WypelnijProtokol(const std::string& wzorzec, const TDaneProtokolu& d);
// Reads the template from the working folder, else from the program folder.
// False when neither can be read.
bool CzytajWzorzecProtokolu(std::string& wzorzec);

// The new school year: removes every ended loan of every reader (loan date
// unset or not after the return date), then rebuilds the holdings' loan
// mirrors. Open loans stay. Announces it, naming the removed loans.
void UsunZakonczoneWypozyczenia();
// Deletes every reader whose leaving date is after the enrolment date, from
// the last reader to the first.
void UsunWypisanychCzytelnikow();
