/*
 * Puts the positions shown in a list into the order of the chosen column, without moving the
 * records themselves. SortujWiersze picks, by listing kind, a function that turns a position into
 * a key; SortujPozycje calls it once per position, sorts the keys and rearranges the caller's
 * vector. Column, date and options are read once into a context, so a whole sort works with the
 * same settings. The key functions reach records and dictionaries through global pointers that may
 * be null. A record that can't be found gives a default key instead of an error.
 */
#include "sortowanie.h"

#include <algorithm>
#include <numeric>

#include "collation.h"
#include "czytelnicy.h"
#include "days.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "opcje.h"
#include "slowniki.h"
#include "statystyka.h"

namespace {

// A text key keeps the number 0 and a number key keeps an empty text, so either kind can stand in
// a list of the other.
TKluczSortu Tekst(std::string t) { return TKluczSortu{true, std::move(t), 0}; }
TKluczSortu Tekst(const TMalyTekst& t) { return Tekst(std::string(t)); }
TKluczSortu Liczba(double v) { return TKluczSortu{false, std::string(), v}; }

// The text of a reference, "?" when it names no entry (32000 included).
TKluczSortu Wpis(const TStrItemy* slownik, unsigned short ref) {
    if (!slownik) return Tekst("?");
    return Tekst(slownik->TekstLubPytajnik(ref));
}

// Without a dictionary each reference still shows as a mark: three references give "?, ?, ?", and
// an empty list gives the empty text.
TKluczSortu Lista(const TStrItemy* slownik, const TWektor<unsigned short>& lista) {
    if (!slownik) {
        std::string t;
        for (size_t i = 0; i < lista.size(); ++i) t += i ? ", ?" : "?";
        return Tekst(t);
    }
    return Tekst(OpisListy(*slownik, lista));
}

// A null list, a negative position and a position past the end all give nullptr. The result points
// into the list itself, so it must not be kept across changes to that list.
const TKsiazka* KsiazkaNa(int32_t b) {
    if (!Ksiazki || b < 0 || static_cast<size_t>(b) >= Ksiazki->size()) return nullptr;
    return &(*Ksiazki)[static_cast<size_t>(b)];
}

const TCzytelnik* CzytelnikNa(int64_t r) {
    if (!Czytelnicy || r < 0 || static_cast<size_t>(r) >= Czytelnicy->size()) return nullptr;
    return &(*Czytelnicy)[static_cast<size_t>(r)];
}

}  // namespace

// Without the general state the column is 0; without options the struct's defaults stay, a period
// of 14 and numbers compared as numbers. Taking the date here keeps a sort that runs past midnight
// on one day.
TKontekstSortu BiezacyKontekstSortu() {
    TKontekstSortu c;
    c.kolumna = Ogolne ? Ogolne->KolumnaSortowania : 0;
    c.dzis = plat::Dzisiaj();
    if (Opcje) {
        c.okres = Opcje->OkresWypozyczenia;
        c.numeryJakLiczby = Opcje->NumeryJakLiczby != 0;
    }
    return c;
}

// The column alone decides between text and number, so the books of one sort all give keys of the
// same kind.
TKluczSortu KluczKsiazki(const TKsiazka& k, const TKontekstSortu& c) {
    switch (c.kolumna) {
        case KK_TYTUL: return Tekst(k.tyt);
        case KK_SERIA: return Wpis(Serie, k.seria_wyd);
        case KK_AUTOR: return Wpis(Autorzy, k.aut);
        case KK_RODZAJ: return Lista(Rodzaje, k.rodz);
        case KK_WYDAWNICTWO: return Wpis(Wydawnictwa, k.wyd);
        case KK_ROK_WYDANIA: return Liczba(k.rok_wyd);
        case KK_TOM: return Liczba(k.tom);
        case KK_SYGNATURA: return Tekst(k.sygn);
        case KK_NUMER_INW:
            // As numbers, 9 comes before 10; as texts, the collation decides. The cast to double
            // is exact for integers up to 2 to the power of 53.
            return c.numeryJakLiczby ? Liczba(static_cast<double>(WiodacaLiczba(k.num_inw))) : Tekst(k.num_inw);
        case KK_ISBN: return Tekst(k.isbn);
        case KK_KLUCZE: return Lista(Klucze, k.klucz);
        case KK_UKD: return Tekst(k.ukd);
        case KK_OPIS: return Tekst(k.opis);
        // Takes the stored fields as they are, while the statistics add up the results of Cena()
        // and Wartosc().
        case KK_CENA: return Liczba(k.cena);
        case KK_WARTOSC: return Liczba(k.wart);
        case KK_DENOMINACJA: return Liczba(k.denom);
        case KK_ODPOWIADA: return Wpis(Odpowiedzialni, k.odpow);
        case KK_DOWOD_NABYCIA: return Tekst(k.dow_nab);
        case KK_FORMA_NABYCIA: return Wpis(FormyNabycia, k.form_nab);
        case KK_DATA_WPISU: return Liczba(k.data_wpis);
        case KK_NUMER_UBYTKU:
            return c.numeryJakLiczby ? Liczba(static_cast<double>(WiodacaLiczba(k.num_ubyt))) : Tekst(k.num_ubyt);
        case KK_DOWOD_KASACJI: return Tekst(k.dow_kas);
        case KK_POWOD_KASACJI: return Wpis(PowodyKasacji, k.pow_kas);
        case KK_DATA_KASACJI: return Liczba(k.data_kas);
        case KK_IL_WYP: return Liczba(static_cast<double>(k.wypozyczenia.size()));
        case KK_UWAGI: return Tekst(k.uwagi);
        // An unknown column gives every row the same key, so the stable sort leaves the list as it
        // was.
        default: return TKluczSortu{};
    }
}

TKluczSortu KluczCzytelnika(const TCzytelnik& cz, const TKontekstSortu& c) {
    switch (c.kolumna) {
        case KC_NAZWISKO: return Tekst(cz.nazw);
        case KC_IMIE: return Tekst(cz.imie);
        case KC_NUMER_KARTY: return Liczba(cz.num_kart);
        case KC_PLACOWKA: return Lista(Placowki, cz.plac);
        case KC_POZIOM: return Wpis(Poziomy, cz.poziom);
        case KC_ODDZIAL: return Wpis(Oddzialy, cz.oddz);
        case KC_TYP: return Lista(TypyCzytelnikow, cz.typ);
        case KC_ADRES: return Tekst(cz.adres);
        case KC_OPIS: return Tekst(cz.opis);
        case KC_DATA_ZAPISANIA: return Liczba(cz.data_zap);
        case KC_DATA_WYPISANIA: return Liczba(cz.data_wyp);
        case KC_IL_WYP: return Liczba(cz.LiczbaWypozyczen());
        // The one reader column that needs the date and the loan period from the context.
        case KC_IL_ZALEGLOSCI: return Liczba(cz.LiczbaZaleglosci(0, 0, c.dzis, c.okres));
        case KC_UWAGI: return Tekst(cz.uwagi);
        default: return TKluczSortu{};
    }
}

// A row here is a loan of one reader. The three dates come from the loan itself, the other columns
// from the book it points to.
TKluczSortu KluczWypCzy(const TWypCzy& w, const TKontekstSortu& c) {
    switch (c.kolumna) {
        case KK_DATA_WYP: return Liczba(w.data_wypozyczenia);
        case KK_DATA_ZWROTU: return Liczba(w.data_zwrotu);
        case KK_DATA_UPO: return Liczba(w.data_upomnienia);
        default:
            // Columns 0 to KK_UWAGI are passed on to KluczKsiazki. A loan whose book index fits no
            // book gets the default key, which counts as 0 among numbers and as the empty text
            // among texts.
            if (c.kolumna < 0 || c.kolumna > KK_UWAGI) return TKluczSortu{};
            if (const TKsiazka* k = KsiazkaNa(w.ksiazka)) return KluczKsiazki(*k, c);
            return TKluczSortu{};
    }
}

// The mirror of KluczWypCzy: a row is a loan of one book, and the columns up to KC_UWAGI come from
// the reader it points to.
TKluczSortu KluczWypKsi(const TWypKsi& w, const TKontekstSortu& c) {
    switch (c.kolumna) {
        case KC_DATA_WYP: return Liczba(w.data_wypozyczenia);
        case KC_DATA_ZWROTU: return Liczba(w.data_zwrotu);
        case KC_DATA_UPO: return Liczba(w.data_upomnienia);
        default:
            if (c.kolumna < 0 || c.kolumna > KC_UWAGI) return TKluczSortu{};
            if (const TCzytelnik* cz = CzytelnikNa(w.czytelnik)) return KluczCzytelnika(*cz, c);
            return TKluczSortu{};
    }
}

TKluczSortu KluczUpo(const TUpo& u, const TKontekstSortu& c) {
    int32_t b, r;
    // The two indexes have no value until this call succeeds, and they are used below without
    // another range check, so this test must stay first.
    if (!u.Wypozyczenie(b, r)) return TKluczSortu{};
    const TCzytelnik& cz = (*Czytelnicy)[static_cast<size_t>(r)];
    const TKsiazka& k = (*Ksiazki)[static_cast<size_t>(b)];
    switch (c.kolumna) {
        case 0: return Tekst(cz.imie);
        case 1: return Tekst(cz.nazw);
        // Class and author are ordered here by reference number, not by the entry's text as in
        // KluczCzytelnika and KluczKsiazki.
        case 2: return Liczba(cz.oddz);
        case 3: return Tekst(k.tyt);
        case 4: return Liczba(k.aut);
        case 5: return Liczba(cz.wypozyczenia[u.wypozyczenie].data_wypozyczenia);
        default: return TKluczSortu{};
    }
}

// Reads the figures the dictionary holds at this moment and counts nothing itself, so they must be
// filled before the sort. The caller keeps i below the dictionary's size.
TKluczSortu KluczWpisu(const TStrItemy& s, size_t i, const TKontekstSortu& c) {
    switch (c.kolumna) {
        case 0: return Tekst(s[i].Tekst);
        case 1: return Liczba(s[i].Liczba);
        case 2: return Liczba(s.SumaCen(i));
        case 3: return Liczba(s.SumaWartosci(i));
        default: return TKluczSortu{};
    }
}

bool TKluczSortu::operator<(const TKluczSortu& b) const {
    // One text key is enough to compare as texts; a number key then takes part with its empty
    // text.
    if (tekstowy || b.tekstowy) return plat::PorownajTeksty(tekst, b.tekst) < 0;
    return liczba < b.liczba;
}

void SortujPozycje(std::vector<int>& pozycje, const std::function<TKluczSortu(int)>& klucz, bool malejaco) {
    std::vector<TKluczSortu> klucze;
    klucze.reserve(pozycje.size());
    bool teksty = false;
    for (int p : pozycje) {
        klucze.push_back(klucz(p));
        // One text key switches the whole list to text order. Deciding once for the list, not pair
        // by pair, makes all comparisons follow the same rule.
        teksty = teksty || klucze.back().tekstowy;
    }
    std::vector<size_t> kolejnosc;
    if (teksty) {
        std::vector<std::string> t;
        t.reserve(klucze.size());
        // The texts are moved out, not copied, so from here on the keys no longer hold them.
        for (TKluczSortu& k : klucze) t.push_back(std::move(k.tekst));
        kolejnosc = plat::PorzadekTekstow(t, malejaco);
    } else {
        kolejnosc.resize(pozycje.size());
        std::iota(kolejnosc.begin(), kolejnosc.end(), size_t{0});
        std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](size_t a, size_t b) {
            // Descending swaps the operands and does not reverse the result, so equal keys stay in
            // place. Positions 10, 20, 30 with keys 3, 1, 3 become 10, 30, 20; reversing an
            // ascending sort would give 30, 10, 20.
            return malejaco ? klucze[b].liczba < klucze[a].liczba : klucze[a].liczba < klucze[b].liczba;
        });
    }
    std::vector<int> wynik;
    wynik.reserve(pozycje.size());
    // The order holds indexes into the old vector, so the result needs a vector of its own;
    // writing in place would overwrite positions still to be read.
    for (size_t i : kolejnosc) wynik.push_back(pozycje[i]);
    pozycje.swap(wynik);
}

void SortujWiersze(std::vector<int>& wiersze) {
    if (!Ogolne) return;
    const TKontekstSortu c = BiezacyKontekstSortu();
    const bool malejaco = Ogolne->Malejaco;
    const int rodzaj = Ogolne->RodzajListy;
    // The functions below capture c by reference, which holds because klucz is called only before
    // this function returns.
    std::function<TKluczSortu(int)> klucz;
    switch (rodzaj) {
        case LISTA_KSIAZKI:
        case LISTA_SZUKAJ_KSIAZKI:
        case LISTA_INWENTARZ:
        case LISTA_UBYTKI:
        case LISTA_PRZESZACOWANIE:
        case LISTA_USUWANIE_UBYTKOW:
            klucz = [&](int p) { const TKsiazka* k = KsiazkaNa(p); return k ? KluczKsiazki(*k, c) : TKluczSortu{}; };
            break;
        case LISTA_CZYTELNICY:
        case LISTA_SZUKAJ_CZYTELNIKA:
            klucz = [&](int p) { const TCzytelnik* cz = CzytelnikNa(p); return cz ? KluczCzytelnika(*cz, c) : TKluczSortu{}; };
            break;
        case LISTA_WYP_CZYTELNIKA: {
            const TCzytelnik* cz = CzytelnikNa(Ogolne->BiezacyCzytelnik);
            // With no current reader there are no loans to look up, and the rows keep their order.
            if (!cz) return;
            // The pointer is captured by value because it goes out of scope with this case block,
            // before SortujPozycje calls the function; a captured reference would dangle.
            klucz = [&, cz](int p) {
                return p >= 0 && static_cast<size_t>(p) < cz->wypozyczenia.size()
                           ? KluczWypCzy(cz->wypozyczenia[static_cast<size_t>(p)], c) : TKluczSortu{};
            };
            break;
        }
        case LISTA_WYP_KSIAZKI: {
            const TKsiazka* k = KsiazkaNa(Ogolne->BiezacaKsiazka);
            if (!k) return;
            // As above, k must be captured by value to outlive its block.
            klucz = [&, k](int p) {
                return p >= 0 && static_cast<size_t>(p) < k->wypozyczenia.size()
                           ? KluczWypKsi(k->wypozyczenia[static_cast<size_t>(p)], c) : TKluczSortu{};
            };
            break;
        }
        case LISTA_UPOMNIENIA:
            if (!Upomnienia) return;
            klucz = [&](int p) {
                return p >= 0 && static_cast<size_t>(p) < Upomnienia->size() ? KluczUpo((*Upomnienia)[static_cast<size_t>(p)], c)
                                                                              : TKluczSortu{};
            };
            break;
        default: {
            // Dictionary lists and summaries list the entries of one dictionary each.
            const TStrItemy* s = Slownik(SlownikStatystyki(rodzaj));
            // A kind that is neither a dictionary list nor a summary arrives here as identifier 0;
            // without a dictionary the rows stay as they are.
            if (!s) return;
            klucz = [&, s](int p) {
                return p >= 0 && static_cast<size_t>(p) < s->size() ? KluczWpisu(*s, static_cast<size_t>(p), c) : TKluczSortu{};
            };
            break;
        }
    }
    SortujPozycje(wiersze, klucz, malejaco);
}
