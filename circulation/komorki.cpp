/*
 * Turns one field of a holding or reader into its display text and cell colour. The colour is
 * built in layers, each overriding the one before: the caller's colour, the record or column
 * colour chosen in the options, the error colour for missing data, and for holdings the
 * written-off or on-loan colour. Small helpers handle plain texts, dictionary references and
 * lists, so both large switches share the same rules for blanks. Opcje must exist before a cell is
 * asked for, as it is used without a check.
 */
#include "komorki.h"

#include "czytelnicy.h"
#include "days.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "liczby.h"
#include "opcje.h"
#include "slowniki.h"

namespace {

// With error marking switched off, the colour chosen earlier stays.
void Oznacz(uint32_t& kolor) {
    if (Opcje->KolorujBledy) kolor = Opcje->Kolory[TOpcje::KOLOR_BLEDU];
}

// In any other colour mode the caller's colour is left as it was.
void KolorTrybu(uint32_t kolorRekordu, const TOpcja& kolumna, uint32_t& kolor) {
    if (Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU) kolor = kolorRekordu;
    else if (Opcje->TrybKolorow == TOpcje::KOLORY_KOLUMNY) kolor = kolumna.Kolor;
}

// A text that is marked when empty.
void Tekst(const std::string& t, std::string& tekst, uint32_t& kolor) {
    tekst = t;
    if (t.empty()) Oznacz(kolor);
}

// A dictionary reference: the entry, or empty and marked.
void Wpis(const TStrItemy* s, unsigned short ref, bool oznaczaj, std::string& tekst, uint32_t& kolor) {
    // The reference is checked before it is used as an index. A missing dictionary is treated like
    // a bad reference.
    if (s && s->Poprawny(ref)) {
        tekst = (*s)[ref].Tekst;
    } else {
        tekst.clear();
        if (oznaczaj) Oznacz(kolor);
    }
}

// An empty list and a missing dictionary look the same: a blank, marked cell.
void Lista(const TStrItemy* s, const TWektor<unsigned short>& l, std::string& tekst, uint32_t& kolor) {
    if (s && !l.empty()) {
        tekst = OpisListy(*s, l);
    } else {
        tekst.clear();
        Oznacz(kolor);
    }
}

// Day 0 stands for "no date" and gives a blank instead of a calendar date.
std::string Data(double d) { return d != 0 ? plat::TekstDaty(d) : std::string(); }

std::string Liczba(long long v) { return std::to_string(v); }

}  // namespace

void KomorkaKsiazki(int k, size_t poz, std::string& tekst, uint32_t& kolor) {
    // Cleared before the checks, so a position or column out of range yields an empty text with
    // the colour untouched. It also lets the cases below set a text only when there is one.
    tekst.clear();
    if (!Ksiazki || poz >= Ksiazki->size() || k < 0 || k >= KOLUMN_KSIAZKI) return;
    const TKsiazka& b = (*Ksiazki)[poz];
    KolorTrybu(b.kolor, Opcje->Ksiazki[static_cast<size_t>(k)], kolor);
    switch (k) {
        case KK_TYTUL: Tekst(b.tyt, tekst, kolor); break;
        case KK_SYGNATURA: Tekst(b.sygn, tekst, kolor); break;
        case KK_NUMER_INW: Tekst(b.num_inw, tekst, kolor); break;
        case KK_ISBN: Tekst(b.isbn, tekst, kolor); break;
        case KK_UKD: Tekst(b.ukd, tekst, kolor); break;
        case KK_OPIS: Tekst(b.opis, tekst, kolor); break;
        case KK_DOWOD_NABYCIA: Tekst(b.dow_nab, tekst, kolor); break;
        case KK_DOWOD_KASACJI: Tekst(b.dow_kas, tekst, kolor); break;
        case KK_NUMER_UBYTKU: tekst = b.num_ubyt; break;
        case KK_UWAGI: tekst = b.uwagi; break;
        case KK_SERIA: Wpis(Serie, b.seria_wyd, true, tekst, kolor); break;
        case KK_AUTOR: Wpis(Autorzy, b.aut, true, tekst, kolor); break;
        case KK_WYDAWNICTWO: Wpis(Wydawnictwa, b.wyd, true, tekst, kolor); break;
        case KK_ODPOWIADA: Wpis(Odpowiedzialni, b.odpow, true, tekst, kolor); break;
        case KK_FORMA_NABYCIA: Wpis(FormyNabycia, b.form_nab, true, tekst, kolor); break;
        // A missing reason stays blank without the error colour, unlike the other dictionary
        // columns.
        case KK_POWOD_KASACJI: Wpis(PowodyKasacji, b.pow_kas, false, tekst, kolor); break;
        case KK_RODZAJ: Lista(Rodzaje, b.rodz, tekst, kolor); break;
        case KK_KLUCZE: Lista(Klucze, b.klucz, tekst, kolor); break;
        case KK_ROK_WYDANIA:
            if (b.rok_wyd != 0) tekst = Liczba(b.rok_wyd);
            else Oznacz(kolor);
            break;
        case KK_TOM:
            // A volume below 1 is left blank and not marked, whereas a missing year of publication
            // is.
            if (b.tom >= 1) tekst = Liczba(b.tom);
            break;
        case KK_CENA:
        case KK_WARTOSC: {
            // The stored amounts are shown here, while the inventory totals go through Cena() and
            // Wartosc(). Zero counts as missing, so it is blank and marked.
            const double v = k == KK_CENA ? b.cena : b.wart;
            if (v > 0) tekst = TPisanaLiczba(v).TekstRzeczywisty(2);
            else Oznacz(kolor);
            break;
        }
        case KK_DENOMINACJA: tekst = b.denom ? "Tak" : ""; break;
        case KK_DATA_WPISU: tekst = Data(b.data_wpis); break;
        case KK_DATA_KASACJI: tekst = Data(b.data_kas); break;
        case KK_IL_WYP: tekst = Liczba(static_cast<long long>(b.wypozyczenia.size())); break;
        default: break;
    }
    // Applied last, so the state of the holding hides even the error colour. The written-off test
    // comes first and therefore wins over the on-loan colour.
    if (!b.Obecna(true)) kolor = Opcje->Kolory[TOpcje::KOLOR_ZLIKWIDOWANEJ];
    else if (!b.Obecna()) kolor = Opcje->Kolory[TOpcje::KOLOR_WYPOZYCZONEJ];
}

// Text only, for callers with no cell to paint; the colour is worked out and dropped. A bad
// position gives an empty string.
std::string TekstKsiazki(int k, size_t b) {
    std::string t;
    uint32_t kolor = 0;
    KomorkaKsiazki(k, b, t, kolor);
    return t;
}

void KomorkaCzytelnika(int k, size_t poz, std::string& tekst, uint32_t& kolor) {
    tekst.clear();
    if (!Czytelnicy || poz >= Czytelnicy->size() || k < 0 || k >= KOLUMN_CZYTELNIKA) return;
    const TCzytelnik& c = (*Czytelnicy)[poz];
    KolorTrybu(c.kolor, Opcje->Czytelnicy[static_cast<size_t>(k)], kolor);
    switch (k) {
        case KC_NAZWISKO: Tekst(c.nazw, tekst, kolor); break;
        case KC_IMIE: Tekst(c.imie, tekst, kolor); break;
        case KC_ADRES: Tekst(c.adres, tekst, kolor); break;
        case KC_OPIS: tekst = c.opis; break;
        case KC_UWAGI: tekst = c.uwagi; break;
        case KC_NUMER_KARTY:
            // Card numbers start at 1, so 0 or less counts as not assigned and is marked.
            if (c.num_kart >= 1) tekst = Liczba(c.num_kart);
            else Oznacz(kolor);
            break;
        case KC_PLACOWKA: Lista(Placowki, c.plac, tekst, kolor); break;
        case KC_TYP: Lista(TypyCzytelnikow, c.typ, tekst, kolor); break;
        case KC_POZIOM: Wpis(Poziomy, c.poziom, true, tekst, kolor); break;
        case KC_ODDZIAL: Wpis(Oddzialy, c.oddz, true, tekst, kolor); break;
        case KC_DATA_ZAPISANIA:
            // The blank that Data returns for day 0 doubles as the test for a missing enrolment
            // date. The leaving date below is not marked, since an enrolled reader has none.
            tekst = Data(c.data_zap);
            if (tekst.empty()) Oznacz(kolor);
            break;
        case KC_DATA_WYPISANIA: tekst = Data(c.data_wyp); break;
        case KC_IL_WYP:
        case KC_IL_ZALEGLOSCI: {
            const int n = k == KC_IL_WYP ? c.LiczbaWypozyczen() : c.LiczbaZaleglosci();
            // Zero loans or arrears leave the cell blank, whereas the loan count of a holding is
            // written as "0".
            if (n > 0) tekst = Liczba(n);
            break;
        }
        default: break;
    }
}

// Works like TekstKsiazki, with an empty string for a reader position or column out of range.
std::string TekstCzytelnika(int k, size_t r) {
    std::string t;
    uint32_t kolor = 0;
    KomorkaCzytelnika(k, r, t, kolor);
    return t;
}
