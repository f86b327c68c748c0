// The program-wide notice of changed record positions. Holdings and readers
// are referred to by their position, and so are the loans of a reader and
// the entries of a holding's loan mirror; windows keep such positions (the
// reader of the loan card, the holding of its history, the rows of a list).
// An operation that removes, adds or renumbers records announces it here
// once, after the change, and every listener closes or rebuilds itself
// before it acts again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <compare>
#include <functional>
#include <vector>

// The kinds of records a notice is about, combined with |.
enum class TRekordy : unsigned {
    Zadne = 0,
    Ksiazki = 1,
    Czytelnicy = 2,
    Wypozyczenia = 4,  // the loans of readers and the holdings' mirrors
    Wszystkie = Ksiazki | Czytelnicy | Wypozyczenia,
};
constexpr TRekordy operator|(TRekordy a, TRekordy b) {
    return static_cast<TRekordy>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// One removed loan: the reader's position and the loan's position among
// that reader's loans, both numbered as before the change.
struct TUsunieteWypozyczenie {
    uint32_t czytelnik;
    uint32_t wypozyczenie;
    auto operator<=>(const TUsunieteWypozyczenie&) const = default;
};
// Removed loans in one flat list, by reader and then by loan, ascending,
// with no repeats, as TCzytelnicy::UsunWypozyczenia gives them.
using TWypozyczeniaCzytelnikow = std::vector<TUsunieteWypozyczenie>;

// What a deletion of holdings removed: the holdings' positions (ascending,
// no repeats) and their loans; no holding when nothing was deleted.
struct TUsunieteKsiazki {
    std::vector<size_t> ksiazki;
    TWypozyczeniaCzytelnikow wypozyczenia;
    explicit operator bool() const { return !ksiazki.empty(); }
};

class TZmianaRekordow {
public:
    enum class TRodzaj {
        Usuniete,  // the records at some positions are gone, the later ones moved down
        Dodane,    // records were appended; no position moved
        Nowe,      // every record was replaced (a new or a loaded data file)
    };

    // Removals. Each names the loans it removed, so that a window that
    // keeps a loan by position can tell where it went.
    // The holdings a deletion removed (numbered as before the change), and
    // their loans.
    static TZmianaRekordow UsuniecieKsiazek(TUsunieteKsiazki usuniete, const void* zrodlo = nullptr);
    // The readers at these positions, and their mirror entries; the other
    // readers' loans keep their positions.
    static TZmianaRekordow UsuniecieCzytelnikow(std::vector<size_t> pozycje, const void* zrodlo = nullptr);
    // Loans removed from readers who all stay where they are, the mirrors
    // of their holdings rebuilt. The loans of both removals come in their
    // order (TWypozyczeniaCzytelnikow): they are taken as they come.
    static TZmianaRekordow UsuniecieWypozyczen(TWypozyczeniaCzytelnikow wypozyczenia, const void* zrodlo = nullptr);
    static TZmianaRekordow Dodanie(TRekordy rekordy, const void* zrodlo = nullptr);
    static TZmianaRekordow NoweDane();

    TRodzaj Rodzaj() const { return rodzaj_; }
    // Whether the notice concerns records of this kind.
    bool Dotyczy(TRekordy rekordy) const {
        return (static_cast<unsigned>(rekordy_) & static_cast<unsigned>(rekordy)) != 0;
    }
    // The window whose own operation made the change (it keeps its rows in
    // step itself), nullptr for any other origin.
    const void* Zrodlo() const { return zrodlo_; }
    // Where the record of kind rekordy that was at p is now: -1 when it was
    // removed or replaced. Positions of kinds the notice is not about stay.
    int32_t NowaPozycja(TRekordy rekordy, int32_t p) const;
    // Where loan i of the reader that was at r is now: -1 when it was
    // removed or replaced.
    int32_t NowaPozycjaWypozyczenia(int32_t r, int32_t i) const;

private:
    TZmianaRekordow(TRodzaj rodzaj, TRekordy rekordy, const void* zrodlo)
        : rodzaj_(rodzaj), rekordy_(rekordy), zrodlo_(zrodlo) {}

    TRodzaj rodzaj_;
    TRekordy rekordy_;
    const void* zrodlo_;
    std::vector<size_t> usuniete_;  // ascending, no repeats
    TWypozyczeniaCzytelnikow wypozyczenia_;  // ascending, no repeats
};

using TSluchaczRekordow = std::function<void(const TZmianaRekordow&)>;

// Adds a listener; the number returned takes it away again.
int SluchajZmianRekordow(TSluchaczRekordow sluchacz);
void PrzestanSluchacZmianRekordow(int numer);
// Tells every listener, in the order they came.
void OglosZmianeRekordow(const TZmianaRekordow& zmiana);
