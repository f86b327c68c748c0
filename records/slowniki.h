// Dictionaries: ordered lists of texts (with a colour each) to which
// holdings and readers refer by position. 32000 means "no entry".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bytes.h"
#include "maly_tekst.h"
#include "wektor.h"

constexpr unsigned short kBrakWpisu = 32000;
constexpr size_t kMaksWpisow = 31999;
constexpr uint32_t kKolorWpisu = 0xC0C0C0;

class TStrItem {
public:
    TStrItem() = default;
    explicit TStrItem(std::string_view tekst) : Tekst(tekst) {}

    // Reading replaces text and colour and leaves the statistics alone.
    void Wczytaj(plat::CzytnikBajtow& s);
    void Zapisz(plat::PisarzBajtow& s) const;

    // Mostly short: a dictionary at its limit holds 31999 of them.
    TMalyTekst Tekst;
    uint32_t Kolor = kKolorWpisu;
    // Computed, never stored. The price and value sums live in the
    // dictionary (TStrItemy::SumaCen), which holds them only while counted.
    int32_t Liczba = 0;
};

static_assert(sizeof(TStrItem) <= 32, "an entry stays small: the dictionaries hold 384000 of them");

class TStrItemy {
public:
    size_t size() const { return wpisy_.size(); }
    bool empty() const { return wpisy_.empty(); }
    const TStrItem& operator[](size_t i) const { return wpisy_[i]; }
    // Write access to one entry (colour, statistics). Changing its text this
    // way is noticed too: the next search re-indexes.
    TStrItem& operator[](size_t i) {
        indeksAktualny_ = false;
        return wpisy_[i];
    }
    // True when the reference names an entry of this dictionary.
    bool Poprawny(unsigned short ref) const { return ref < wpisy_.size(); }
    // The text of a reference, or "?" when it names no entry.
    std::string TekstLubPytajnik(unsigned short ref) const;

    // Zeroes the occurrence counts. With sums, the sums of every entry are
    // zeroed too (they are about to be counted); without, they stay as they
    // are.
    void ZerujStatystyke(bool zSumami);
    // Counts one occurrence of entry i and adds to its two sums; the text
    // and its index stay as they are.
    void Policz(size_t i, double cena = 0, double wartosc = 0) {
        ++wpisy_[i].Liczba;
        if (cena != 0 || wartosc != 0) DodajDoSum(i, cena, wartosc);
    }
    // The price and value sums of entry i as last counted; 0 where none were
    // counted (or past the end).
    double SumaCen(size_t i) const { return i < sumy_.size() ? sumy_[i].cena : 0.0; }
    double SumaWartosci(size_t i) const { return i < sumy_.size() ? sumy_[i].wartosc : 0.0; }
    // The order of the dictionary lists and summaries: entry a before entry
    // b by the sort column published in the general state (0 text,
    // 1 occurrences, 2 price sums, 3 value sums).
    bool Mniejszy(size_t a, size_t b) const;
    // The first entry whose text equals the given (trimmed) text, upper case
    // ignored; 32000 when there is none.
    unsigned short Znajdz(std::string_view tekst) const;
    // Appends an entry; false (nothing changed) when the dictionary is full.
    // Entry texts are cut to what the data file keeps (a short string), here
    // and in ZnajdzLubDodaj and ZmienTekst.
    bool Dopisz(std::string_view tekst, uint32_t kolor);
    // The entry of the trimmed (and cut) text, appended when missing; 32000 for an
    // empty text or a full dictionary.
    unsigned short ZnajdzLubDodaj(std::string_view tekst, uint32_t kolor, bool& dodany);
    unsigned short ZnajdzLubDodaj(std::string_view tekst, uint32_t kolor = kKolorWpisu) {
        bool d;
        return ZnajdzLubDodaj(tekst, kolor, d);
    }
    // Removes entry i; the caller renumbers the references of the records.
    bool Usun(size_t i);
    // Gives entry i a new text.
    void ZmienTekst(size_t i, std::string_view tekst);

    // A dictionary section: a 4-byte count, then the entries. A count above
    // the dictionary's limit is a read error.
    void Wczytaj(plat::CzytnikBajtow& s);
    // Writes the count 0 and no entries when withheld.
    void Zapisz(plat::PisarzBajtow& s, bool wstrzymany = false) const;

private:
    struct TSumy {
        double cena = 0;
        double wartosc = 0;
    };

    void Indeksuj() const;
    void DodajDoSum(size_t i, double cena, double wartosc);

    // Hashes a key and a text looked up alike.
    struct THashTekstu {
        using is_transparent = void;
        size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
    };

    TWektorBlokow<TStrItem> wpisy_;
    // The sums by position, in step with wpisy_ wherever they reach; entries
    // past their end (all of them when it is empty) have none counted.
    TWektorBlokow<TSumy> sumy_;
    // Upper-cased text -> lowest position of an entry with that text.
    mutable std::unordered_map<TMalyTekst, unsigned short, THashTekstu, std::equal_to<>> indeks_;
    mutable bool indeksAktualny_ = true;
};

// The texts of a list of references joined with ", "; "?" for a reference
// that names no entry.
std::string OpisListy(const TStrItemy& slownik, const TWektor<unsigned short>& lista);
// How many texts full dictionaries have refused since the program started:
// a window compares the count before and after an edit of many cells.
size_t OdmowyPelnychSlownikow();

// The references of a comma-separated text; parts the dictionary lacks are
// appended to it.
TWektor<unsigned short> ParsujListe(TStrItemy& slownik, std::string_view tekst);

// The twelve dictionaries, named by their identifiers.
enum IdSlownika : int {
    SlAutorzy = 11,
    SlWydawnictwa = 12,
    SlSerie = 13,
    SlRodzaje = 14,
    SlKlucze = 15,
    SlOdpowiedzialni = 16,
    SlFormyNabycia = 17,
    SlPowodyKasacji = 18,
    SlPlacowki = 27,
    SlPoziomy = 28,
    SlOddzialy = 29,
    SlTypyCzytelnikow = 30,
};

struct TOpisSlownika {
    int id;
    bool lista;            // referred to by an index list (else by a single reference)
    int kolejnosc;         // place among the dictionary sections of the data file, 1 to 12
    int tabelaKatalogu;    // 0 books, 1 readers: the catalogue column table that publishes it
    int kolumnaKatalogu;   // the column of that table
};

// The twelve dictionaries in the order of their sections in the data file.
extern const TOpisSlownika kSlowniki[12];
const TOpisSlownika* OpisSlownika(int id);

// The program-wide instances.
extern TStrItemy* Autorzy;
extern TStrItemy* Wydawnictwa;
extern TStrItemy* Serie;
extern TStrItemy* Rodzaje;
extern TStrItemy* Klucze;
extern TStrItemy* Odpowiedzialni;
extern TStrItemy* FormyNabycia;
extern TStrItemy* PowodyKasacji;
extern TStrItemy* Placowki;
extern TStrItemy* Poziomy;
extern TStrItemy* Oddzialy;
extern TStrItemy* TypyCzytelnikow;

// The instance of an identifier; nullptr for any other number.
TStrItemy* Slownik(int id);
// The program-wide pointer of an identifier, for code that installs
// dictionaries of its own (the data-file reader); nullptr for any other number.
TStrItemy** WskaznikSlownika(int id);
// Creates the twelve dictionaries (freeing earlier ones); the main program
// seeds four of them with their default entries.
void UtworzSlowniki(bool zasiej);
void UsunSlowniki();
