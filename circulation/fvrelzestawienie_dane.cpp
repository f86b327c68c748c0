/*
 * Computes and words the thematic summaries, whose counts and sums are read from shared dictionary
 * entries, while the object itself keeps only the kind, the averaging switch, the filters and the
 * last totals. Ustaw must come first, because the kind selects both the table row and the
 * dictionary. Licz or Przelicz then runs the statistics, Wiersze picks and sorts entry positions,
 * and Sumuj adds up those positions before TekstSumy or TekstSchowka can give matching totals.
 * Nearly every step looks the dictionary up again through Slownik, so no pointer to it is kept
 * between calls.
 */
#include "fvrelzestawienie_dane.h"

#include <cmath>

#include "cp1250.h"
#include "kolumny.h"
#include "liczby.h"
#include "ogolne.h"
#include "opcje.h"
#include "slowniki.h"
#include "sortowanie.h"
#include "statystyka.h"

namespace {

// Each row pairs a listing kind with its captions. The last flag also decides how sums are
// written: whole numbers for loan counts, two decimals for money.
const TOpisZestawienia kZestawienia[] = {
    {LISTA_ZEST_WYDAWNICTWA, " Wydawnictwa", 430, {"Wydawnictwo", "Liczba", "Cena", "Wartość"}, false},
    {LISTA_ZEST_RODZAJE, " Typy książek, czasopism, inne wydawnictwa", 430, {"Rodzaj", "Liczba", "Cena", "Wartość"}, false},
    {LISTA_ZEST_ODPOWIEDZIALNI, " Osoby odpowiedzialne", 430, {"Odpowiedzialni", "Liczba", "Cena", "Wartość"}, false},
    {LISTA_ZEST_FORMY_NABYCIA, " Formy nabycia", 430, {"Jak pozyskano?", "Liczba", "Cena", "Wartość"}, false},
    {LISTA_ZEST_POWODY_KASACJI, " Powody kasacji", 430, {"Jak usunięto?", "Liczba", "Cena", "Wartość"}, false},
    {LISTA_ZEST_PLACOWKI, " Czytelnictwo w placówkach", 440,
     {"Placówka w zespole szkół", "Liczba uczniów", "Wypożyczenia", "W czytaniu"}, true},
    {LISTA_ZEST_ODDZIALY, " Czytelnictwo w oddziałach", 440, {"Oddziały", "Liczba uczniów", "Wypożyczenia", "W czytaniu"}, true},
    {LISTA_ZEST_TYPY_CZYTELNIKOW, " Typy czytelników w bibliotece", 440,
     {"Typ czytelnika", "Liczba", "Wypożyczenia", "W czytaniu"}, true},
};

std::string Calkowita(double v) { return std::to_string(CzescCalkowita(v)); }

std::string Dwa(double v) { return TPisanaLiczba(v).TekstRzeczywisty(2); }

}  // namespace

const TOpisZestawienia* OpisZestawienia(int rodzaj) {
    for (const TOpisZestawienia& o : kZestawienia)
        if (o.rodzaj == rodzaj) return &o;
    return nullptr;
}

// An unknown kind is refused before either field is written, so the previous summary stays usable.
bool TZestawienie::Ustaw(int rodzaj, bool usrednione) {
    if (!OpisZestawienia(rodzaj)) return false;
    rodzaj_ = rodzaj;
    usrednione_ = usrednione;
    return true;
}

bool TZestawienie::Daty() const {
    const TOpisZestawienia* o = OpisZestawienia(rodzaj_);
    return o && o->daty;
}

// The leading :: is needed because this method hides the global function of the same name. Kind 0
// means that nothing was set yet.
TStrItemy* TZestawienie::Slownik() const { return rodzaj_ ? ::Slownik(SlownikStatystyki(rodzaj_)) : nullptr; }

std::string TZestawienie::Tytul() const {
    const TOpisZestawienia* o = OpisZestawienia(rodzaj_);
    if (!o) return std::string();
    std::string t = plat::Utf8DoCp1250(o->tytul);
    if (usrednione_) t += plat::Utf8DoCp1250(" - dane uśrednione");
    return t;
}

// The caption table lives in the shared options and outlasts one summary. The money captions are
// therefore written first each time; otherwise the loan captions of a reader summary would stay
// above prices. The loop then replaces all four for a dated kind, or just the first for the
// others.
void TZestawienie::ZapiszNaglowki() const {
    const TOpisZestawienia* o = OpisZestawienia(rodzaj_);
    if (!o || !Opcje) return;
    Opcje->Zestawienie[KOL_LICZBA].Naglowek = "Liczba";
    Opcje->Zestawienie[KOL_SUMA1].Naglowek = "Cena";
    Opcje->Zestawienie[KOL_SUMA2].Naglowek = plat::Utf8DoCp1250("Wartość");
    for (int k = 0; k < (o->daty ? KOLUMN : 1); ++k) Opcje->Zestawienie[k].Naglowek = plat::Utf8DoCp1250(o->kolumny[k]);
}

void TZestawienie::Licz(double od, double do_) {
    for (std::string& f : Filtry) f.clear();
    for (TFiltrParser& p : Parsery) p = TFiltrParser();
    Przelicz(od, do_);
}

void TZestawienie::Przelicz(double od, double do_) {
    // Flooring drops the time of day, so 45000.75 counts as day 45000.
    if (rodzaj_) LiczStatystyke(rodzaj_, std::floor(od), std::floor(do_));
}

bool TZestawienie::PasujeDoFiltru(int32_t i, bool& ukryty) const {
    const TStrItemy* s = Slownik();
    ukryty = false;
    // False means "past the end", not "filtered out"; Wiersze relies on it to finish its loop.
    if (!s || i < 0 || static_cast<size_t>(i) >= s->size()) return false;
    const bool zlozone = Opcje && Opcje->ZlozonePytania;
    for (int k = 0; k < KOLUMN && !ukryty; ++k) {
        const std::string& f = Filtry[static_cast<size_t>(k)];
        if (f.empty()) continue;
        const std::string tekst = TekstKomorki(k, i);
        ukryty = zlozone ? !PasujeDoZapytania(tekst, TFiltrParser(f), TrybSzukania)
                         : !PasujeSlowo(tekst, f, TrybSzukania);
    }
    return true;
}

bool TZestawienie::FiltrAktywny() const {
    for (const std::string& f : Filtry)
        if (!f.empty()) return true;
    return false;
}

void TZestawienie::Sumuj(const std::vector<int32_t>& wiersze) {
    Sumy = {};
    const TStrItemy* s = Slownik();
    if (s)
        for (int32_t i : wiersze) {
            if (i < 0 || static_cast<size_t>(i) >= s->size()) continue;
            const auto p = static_cast<size_t>(i);
            Sumy[KOL_LICZBA] += (*s)[p].Liczba;
            Sumy[KOL_SUMA1] += s->SumaCen(p);
            Sumy[KOL_SUMA2] += s->SumaWartosci(p);
        }
    // The averaged total is the whole sum divided by the whole count, not the mean of the row
    // averages. Counts 1 and 3 with sums 10 and 20 give 30 / 4 = 7.5.
    if (usrednione_) {
        if (Sumy[KOL_LICZBA] == 0) {
            Sumy[KOL_SUMA1] = Sumy[KOL_SUMA2] = 0;
        } else {
            Sumy[KOL_SUMA1] /= Sumy[KOL_LICZBA];
            Sumy[KOL_SUMA2] /= Sumy[KOL_LICZBA];
        }
    }
}

bool TZestawienie::PustyTekst(int32_t i) const {
    const TStrItemy* s = Slownik();
    return s && i >= 0 && static_cast<size_t>(i) < s->size() && (*s)[static_cast<size_t>(i)].Tekst.empty();
}

std::string TZestawienie::TekstKomorki(int k, int32_t i) const {
    const TStrItemy* s = Slownik();
    if (!s || i < 0 || static_cast<size_t>(i) >= s->size() || k < 0 || k >= KOLUMN) return ".....";
    const auto p = static_cast<size_t>(i);
    const TStrItem& w = (*s)[p];
    switch (k) {
        case KOL_TEKST: return w.Tekst.empty() ? std::string("???") : w.Tekst;
        case KOL_LICZBA: return std::to_string(w.Liczba);
        default: {
            const double suma = k == KOL_SUMA1 ? s->SumaCen(p) : s->SumaWartosci(p);
            // An entry with no items shows zero instead of dividing by zero; a sum of 25 over 4
            // items gives 6.25.
            if (usrednione_) return Dwa(w.Liczba < 1 ? 0 : suma / w.Liczba);
            return Daty() ? Calkowita(suma) : Dwa(suma);
        }
    }
}

std::string TZestawienie::TekstNaglowka(int k) const {
    if (!Opcje || k < 0 || k >= KOLUMN) return std::string();
    return Opcje->Zestawienie[static_cast<size_t>(k)].Naglowek;
}

std::string TZestawienie::TekstSumy(int k) const {
    if (k == KOL_TEKST) return "R A Z E M";
    if (k < 0 || k >= KOLUMN) return std::string();
    const double v = Sumy[static_cast<size_t>(k)];
    return Daty() ? Calkowita(v) : Dwa(v);
}

// The rows should be the ones last given to Sumuj, since the totals line is taken from Sumy and
// not added up here.
std::string TZestawienie::TekstSchowka(const std::string& tytul, const std::vector<int32_t>& wiersze) const {
    std::string t = tytul + "\t\r";
    const int n = static_cast<int>(wiersze.size());
    // Line -1 is the header and line n the totals, so two rows give four lines after the caption.
    for (int y = -1; y <= n; ++y) {
        for (int k = 0; k < KOLUMN; ++k) {
            if (y == -1) t += TekstNaglowka(k);
            else if (y == n) t += TekstSumy(k);
            else t += TekstKomorki(k, wiersze[static_cast<size_t>(y)]);
            t += '\t';
        }
        t += '\r';
    }
    return t;
}

std::vector<int32_t> TZestawienie::Wiersze(int kolumna, bool malejaco) const {
    std::vector<int32_t> w;
    bool ukryty = false;
    for (int32_t i = 0; PasujeDoFiltru(i, ukryty); ++i)
        if (!ukryty) w.push_back(i);
    // SortujWiersze receives only the positions, so the kind, column and direction must be in
    // Ogolne before the call. Without Ogolne the rows keep dictionary order.
    if (Ogolne) {
        Ogolne->RodzajListy = rodzaj_;
        Ogolne->KolumnaSortowania = kolumna;
        Ogolne->Malejaco = malejaco;
        SortujWiersze(w);
    }
    return w;
}
