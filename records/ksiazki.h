// Holdings: one physical item of the library each, kept in one collection
// in which a holding is named by its position. Each holding carries a
// mirror of its loans, rebuilt from the readers' loans.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"
#include "data_dnia.h"
#include "maly_tekst.h"
#include "pula.h"
#include "wektor.h"
#include "zmiany_rekordow.h"

// One entry of a holding's loan mirror: the reader and the loan's dates, in
// 16 bytes like the loan itself (see TWypCzy).
class TWypKsi {
public:
    TWypKsi() = default;
    TWypKsi(int32_t czytelnik, TDataDnia wypozyczenie, TDataDnia zwrot, TDataDnia upomnienie)
        : czytelnik(czytelnik), data_wypozyczenia(wypozyczenie), data_zwrotu(zwrot), data_upomnienia(upomnienie) {}

    // An open loan: loan date set and later than the return date.
    bool Otwarta() const { return data_wypozyczenia > 0 && data_wypozyczenia > data_zwrotu; }
    // The reader of an open loan, else -1.
    int32_t Wypozyczajacy() const { return Otwarta() ? czytelnik : -1; }
    // The order of a holding's loan history by the sort column of the general state.
    bool operator<(const TWypKsi& b) const;
    bool operator==(const TWypKsi&) const = default;

    int32_t czytelnik = -1;
    TDataDnia data_wypozyczenia;
    TDataDnia data_zwrotu;
    TDataDnia data_upomnienia;
};
static_assert(sizeof(TWypKsi) == 16);

// A holding's loan mirror: a short array of its own, from the pool.
using TLustro = std::vector<TWypKsi, plat::AlokatorPuli<TWypKsi>>;

// Which attributes the catalogue file publishes: an attribute whose column
// is not published is written blank.
struct TPublikacja {
    bool kolumna[32] = {};
};

class TKsiazka {
public:
    // Defaults; the entry date is today.
    TKsiazka();

    // Price and value in current złoty (old złoty times 0.0001).
    double Cena() const;
    double Wartosc() const;
    // Written off: the loss number compares greater than "0" or the
    // write-off date is set.
    bool Skasowana() const;
    // On the shelf: not written off and, unless loans are ignored, not lent.
    bool Obecna(bool ignorujWypozyczenia = false) const;
    // In the inventory on day d; also reports an unset entry date and a loss
    // number without a write-off date.
    bool WEwidencji(double d, bool& brakDatyWpisu, bool& ubytekBezDaty) const;
    // The reader of the first open loan, -1 when the holding is not lent.
    int32_t Czytelnik() const;
    // Removes entry i of the mirror; sets the modified flag.
    bool UsunWypozyczenie(size_t i);
    // The order of holdings by the sort column of the general state.
    bool operator<(const TKsiazka& b) const;
    // Every attribute and the mirror alike: whether an edit changed the holding.
    bool operator==(const TKsiazka&) const = default;

    // Reads one holding in the layout of the file being read.
    void Wczytaj(plat::CzytnikBajtow& s);
    // Writes one holding in the newest layout; with a catalogue mask the
    // attributes it does not publish are written blank, except that a loss
    // number that writes the holding off is written as "1".
    void Zapisz(plat::PisarzBajtow& s, const TPublikacja* katalog = nullptr) const;

    // The attributes in an order that wastes no byte beyond the holding's
    // own 8-byte alignment (the library holds up to 50000 holdings at once);
    // Wczytaj gives their order in the file. What the inventory reports read
    // of every holding (the loss number, the dates, the price and value with
    // their denomination) comes first, in one span of 80 bytes that never
    // crosses more than two cache lines.
    TMalyTekst num_ubyt;
    double cena = 0;
    double wart = 0;
    double data_wpis = 0;
    double data_kas = 0;
    uint32_t kolor = 0xC0C0C0;
    unsigned short seria_wyd = 32000;
    unsigned short aut = 32000;
    unsigned short wyd = 32000;
    uint16_t rok_wyd = 2000;
    int16_t tom = 0;
    unsigned short odpow = 32000;
    unsigned short form_nab = 32000;
    unsigned short pow_kas = 32000;
    uint8_t denom = 0;
    TMalyTekst tyt;
    TMalyTekst sygn;
    TMalyTekst num_inw;
    TMalyTekst isbn;
    TMalyTekst ukd;
    TMalyTekst opis;
    TMalyTekst dow_nab;
    TMalyTekst dow_kas;
    TMalyTekst uwagi;
    TWektor<unsigned short> rodz;
    TWektor<unsigned short> klucz;
    // The loan mirror; never stored.
    TLustro wypozyczenia;
};
// 50000 holdings at the limits: ten texts of 24 bytes each.
static_assert(sizeof(TKsiazka) == 352);

class TKsiazki : public TZbior<TKsiazka> {
public:
    // A holdings section: a 4-byte count, then the holdings. The collection
    // is replaced only when the whole section was read.
    void Wczytaj(plat::CzytnikBajtow& s);
    void Zapisz(plat::PisarzBajtow& s, const TPublikacja* katalog = nullptr) const;

    // Rebuilds the mirror of holding b from all readers' loans.
    void OdbudujWypozyczenia(size_t b);
    // Rebuilds every mirror in one pass over all loans; a loan naming a
    // position outside the collection is left out.
    void OdbudujWszystkieWypozyczenia();
    // The smallest free inventory (ktory = 0) or loss (ktory = 1) number above n.
    int64_t WolnyNumer(int ktory, int64_t n) const;
    // Appends a default holding (i = -1) or a copy of holding i, the copy
    // with an empty mirror.
    bool Dodaj(int i);
    // Deletes holding i, removing its loans and renumbering the later ones.
    // What it removed, for the notice that must follow; nothing for a
    // position outside the collection.
    [[nodiscard]] TUsunieteKsiazki Usun(size_t i);
    // Deletes the holdings at these positions (repeats and positions outside
    // the collection are skipped) with the same result as Usun from the
    // highest position down, in one pass over the loans. What it removed;
    // nothing when no holding was deleted.
    [[nodiscard]] TUsunieteKsiazki UsunWiele(std::vector<size_t> pozycje);
};

// The leading integer of a text: blanks, an optional sign, digits; 0 when
// there is none. Saturates at the 64-bit range.
int64_t WiodacaLiczba(std::string_view tekst);

// The program-wide collection, created by the main window.
extern TKsiazki* Ksiazki;
