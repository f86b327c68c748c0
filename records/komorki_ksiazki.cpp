/*
 * Converts the attributes of a holding to cell texts and back, chooses cell colours and finds
 * repeated numbers. A column id selects the field through small lookup functions, and dictionary
 * attributes go on from the stored reference to the dictionary entry. Text comes in by two routes
 * with different rules: WklejDoKsiazki accepts pasted text for nearly all attributes and may add
 * dictionary entries, while UstawTekstKsiazki takes text from an edit box and refuses what
 * RodzajTekstuOkienka does not mark as stored. Both report whether the record changed. The global
 * Opcje may be null, and the code then uses fixed defaults.
 */
#include "komorki_ksiazki.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

#include "collation.h"
#include "cp1250.h"
#include "days.h"
#include "liczby.h"
#include "opcje.h"
#include "slowniki.h"
#include "strumien.h"

namespace {

// The single reference field of a dictionary attribute; nullptr for others.
unsigned short* Odwolanie(TKsiazka& b, int k) {
    switch (k) {
        case KK_SERIA: return &b.seria_wyd;
        case KK_AUTOR: return &b.aut;
        case KK_WYDAWNICTWO: return &b.wyd;
        case KK_ODPOWIADA: return &b.odpow;
        case KK_FORMA_NABYCIA: return &b.form_nab;
        case KK_POWOD_KASACJI: return &b.pow_kas;
        default: return nullptr;
    }
}

// The two attributes handled here must stay the same as in KolumnaKsiazkiJestLista and in the list
// cases of TekstKomorki and WklejDoKsiazki, which dereferences the result without a test.
TWektor<unsigned short>* Lista(TKsiazka& b, int k) {
    if (k == KK_RODZAJ) return &b.rodz;
    if (k == KK_KLUCZE) return &b.klucz;
    return nullptr;
}

}  // namespace

// Dropping const is harmless here: Odwolanie only takes an address, and the result is const again
// for the caller.
const unsigned short* OdwolanieKsiazki(const TKsiazka& b, int k) { return Odwolanie(const_cast<TKsiazka&>(b), k); }

const TWektor<unsigned short>* ListaKsiazki(const TKsiazka& b, int k) { return Lista(const_cast<TKsiazka&>(b), k); }

// Includes the inventory and loss numbers, which are stored as texts although
// KolumnaKsiazkiJestTekstem leaves them out.
TMalyTekst* PoleTekstuKsiazki(TKsiazka& b, int k) {
    switch (k) {
        case KK_TYTUL: return &b.tyt;
        case KK_SYGNATURA: return &b.sygn;
        case KK_NUMER_INW: return &b.num_inw;
        case KK_ISBN: return &b.isbn;
        case KK_UKD: return &b.ukd;
        case KK_OPIS: return &b.opis;
        case KK_DOWOD_NABYCIA: return &b.dow_nab;
        case KK_NUMER_UBYTKU: return &b.num_ubyt;
        case KK_DOWOD_KASACJI: return &b.dow_kas;
        case KK_UWAGI: return &b.uwagi;
        default: return nullptr;
    }
}

// With npos as the limit, the substr in TekstPola keeps the whole description.
size_t NajdluzszyTekstKsiazki(int k) { return k == KK_OPIS ? std::string::npos : kNajdluzszyKrotkiTekst; }

namespace {

TMalyTekst* PoleTekstu(TKsiazka& b, int k) { return PoleTekstuKsiazki(b, k); }

// A text entered into text attribute k, cut to what the data file keeps.
std::string_view TekstPola(int k, std::string_view tekst) { return tekst.substr(0, NajdluzszyTekstKsiazki(k)); }

template <typename T>
bool Ustaw(T& pole, const T& wartosc) {
    // The result tells the caller whether the record really changed, so writing an equal value
    // counts as no change.
    if (pole == wartosc) return false;
    pole = wartosc;
    return true;
}

// A separate overload because the field and the new value differ in type here, so the template
// above could not deduce a single T.
bool Ustaw(TMalyTekst& pole, std::string_view wartosc) {
    if (pole == wartosc) return false;
    pole = wartosc;
    return true;
}

// A whole text that is one integer (an optional "-" and digits) within the
// range of T.
template <typename T>
bool CalaLiczba(const std::string& tekst, T& wynik) {
    long long v = 0;
    const char* koniec = tekst.data() + tekst.size();
    const auto [p, blad] = std::from_chars(tekst.data(), koniec, v);
    // from_chars skips no blanks and accepts no "+", and p must reach the end, so "12a" and " 12"
    // both fail. On failure wynik keeps the caller's value, which WklejDoKsiazki relies on for the
    // year.
    if (blad != std::errc() || p != koniec || tekst.empty()) return false;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    wynik = static_cast<T>(v);
    return true;
}

// The leading integer of a text within the range of T, else 0 (like a text
// that is no number).
template <typename T>
T WiodacaWZakresie(const std::string& tekst) {
    const int64_t v = WiodacaLiczba(tekst);
    // Out of range gives 0 and not the nearest limit: 40000 as int16_t or 70000 as uint16_t both
    // become 0.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return 0;
    return static_cast<T>(v);
}

double Kwota(const std::string& tekst) { return TCzytanaLiczba(tekst).Wartosc(0, 1000000, 2); }

double Data(const std::string& tekst) {
    double d = 0;
    // An unreadable date turns into 0, the value that TekstKomorki shows as an empty cell.
    return plat::CzytajDate(tekst, d) ? d : 0;
}

}  // namespace

int SlownikKolumnyKsiazki(int k) {
    switch (k) {
        case KK_SERIA: return SlSerie;
        case KK_AUTOR: return SlAutorzy;
        case KK_RODZAJ: return SlRodzaje;
        case KK_WYDAWNICTWO: return SlWydawnictwa;
        case KK_KLUCZE: return SlKlucze;
        case KK_ODPOWIADA: return SlOdpowiedzialni;
        case KK_FORMA_NABYCIA: return SlFormyNabycia;
        case KK_POWOD_KASACJI: return SlPowodyKasacji;
        default: return 0;
    }
}

bool KolumnaKsiazkiJestLista(int k) { return k == KK_RODZAJ || k == KK_KLUCZE; }

// Without options the numbers count as numeric, the same as with the setting switched on.
bool NumeryJakLiczby() { return !Opcje || Opcje->NumeryJakLiczby != 0; }

namespace {

// Appends n (below 10^18) in decimal, padded with zeros to at least cyfr digits.
void DopiszCyfry(std::string& tekst, uint64_t n, int cyfr = 1) {
    // The digits are produced from the last one backwards, so they fill the buffer from its end.
    // The loop body runs at least once, which gives "0" for zero, and once n is used up it keeps
    // adding zeros until cyfr is reached: 7 with cyfr 3 becomes "007".
    char bufor[20];
    char* p = bufor + sizeof bufor;
    do {
        *--p = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0 || bufor + sizeof bufor - p < cyfr);
    tekst.append(p, static_cast<size_t>(bufor + sizeof bufor - p));
}

// TPisanaLiczba(v).TekstRzeczywisty(2) for a positive v, made without the
// general formatting: below 10^10 the rounded value is a whole number of
// hundredths far from any halfway point, so its digits are those of that
// number, grouped by thousands.
void TekstKwoty(double v, std::string& tekst) {
    // Written as a negation so that a NaN also takes the general route and never reaches the cast
    // to an integer.
    if (!(v < 1e10)) {
        tekst = TPisanaLiczba(v).TekstRzeczywisty(2);
        return;
    }
    // The number of hundredths that ZaokraglijDo(v, 2) divides by 100.
    const auto setne = static_cast<uint64_t>(std::floor(v * 100 + 0.5));
    tekst.clear();
    // An amount that rounds to no hundredths, such as 0.004, leaves the text empty.
    if (setne == 0) return;
    const uint64_t calosc = setne / 100;
    // The groups of three digits from the left, the first one without zeros.
    uint64_t grupa = 1;
    while (calosc / grupa >= 1000) grupa *= 1000;
    // For 1234567.891 setne is 123456789 and calosc 1234567, so grupa stops at 1000000. This line
    // writes "1", the loop adds " 234" and " 567", and the end adds ",89", giving "1 234 567,89".
    // Below 1000 grupa is 1 and the loop does not run.
    DopiszCyfry(tekst, calosc / grupa);
    for (grupa /= 1000; grupa > 0; grupa /= 1000) {
        tekst += ' ';
        DopiszCyfry(tekst, calosc / grupa % 1000, 3);
    }
    tekst += ',';
    DopiszCyfry(tekst, setne % 100, 2);
}

// plat::TekstDaty(d) made without the general formatting for the years of
// four digits.
void TekstDaty(double d, std::string& tekst) {
    const plat::Data data = plat::DataDnia(d);
    // The fixed width of four digits, and the cast to unsigned, hold only in this range; other
    // years are left to the general function.
    if (data.rok < 0 || data.rok > 9999) {
        tekst = plat::TekstDaty(d);
        return;
    }
    tekst.clear();
    DopiszCyfry(tekst, static_cast<uint64_t>(data.rok), 4);
    tekst += '-';
    DopiszCyfry(tekst, static_cast<uint64_t>(data.miesiac), 2);
    tekst += '-';
    DopiszCyfry(tekst, static_cast<uint64_t>(data.dzien), 2);
}

// The text of attribute k into tekst; true when the attribute is in error.
bool TekstKomorki(int k, const TKsiazka& b, std::string& tekst) {
    bool bledna = false;
    tekst.clear();
    // Texts as stored; an empty one is an error, except a loss number or notes.
    if (const TMalyTekst* pole = PoleTekstuKsiazki(const_cast<TKsiazka&>(b), k)) {
        // The number and text attributes are finished here, since the switch below has no case for
        // them.
        tekst = std::string_view(*pole);
        bledna = tekst.empty() && k != KK_NUMER_UBYTKU && k != KK_UWAGI;
    }
    switch (k) {
        case KK_SERIA:
        case KK_AUTOR:
        case KK_WYDAWNICTWO:
        case KK_ODPOWIADA:
        case KK_FORMA_NABYCIA:
        case KK_POWOD_KASACJI: {
            const TStrItemy* s = Slownik(SlownikKolumnyKsiazki(k));
            const unsigned short ref = *OdwolanieKsiazki(b, k);
            // A missing dictionary is treated like an invalid reference: the text stays empty and
            // the attribute is in error. Only the reason for withdrawal may be absent without an
            // error.
            if (s && s->Poprawny(ref)) tekst = (*s)[ref].Tekst;
            else bledna = k != KK_POWOD_KASACJI;
            break;
        }
        case KK_RODZAJ:
        case KK_KLUCZE: {
            const TWektor<unsigned short>& l = k == KK_RODZAJ ? b.rodz : b.klucz;
            const TStrItemy* s = Slownik(SlownikKolumnyKsiazki(k));
            if (!l.empty() && s) tekst = OpisListy(*s, l);
            // The error depends on the list alone, so a filled list without its dictionary gives
            // an empty text but no error.
            bledna = l.empty();
            break;
        }
        case KK_ROK_WYDANIA:
            if (b.rok_wyd != 0) tekst = std::to_string(b.rok_wyd);
            bledna = b.rok_wyd == 0;
            break;
        case KK_TOM:
            // A volume below 1 shows as empty and, unlike a missing year, is no error.
            if (b.tom >= 1) tekst = std::to_string(b.tom);
            break;
        case KK_CENA:
        case KK_WARTOSC: {
            const double v = k == KK_CENA ? b.cena : b.wart;
            if (v > 0) TekstKwoty(v, tekst);
            // The negated test also marks a NaN as an error, in step with the line above, which
            // writes no text for it.
            bledna = !(v > 0);
            break;
        }
        case KK_DENOMINACJA:
            if (b.denom) tekst = "Tak";
            break;
        case KK_DATA_WPISU:
        case KK_DATA_KASACJI: {
            const double d = k == KK_DATA_WPISU ? b.data_wpis : b.data_kas;
            if (d != 0) TekstDaty(d, tekst);
            break;
        }
        case KK_IL_WYP: tekst = std::to_string(b.wypozyczenia.size()); break;
        default: break;
    }
    return bledna;
}

}  // namespace

void OpisKomorkiKsiazki(int k, const TKsiazka& b, std::string& tekst, uint32_t& kolor) {
    // The assignments run from the weakest colour to the strongest: record or column colour, then
    // the error colour, then the two colours that depend on Obecna. A later one overrides an
    // earlier one, so an error in a holding that fails Obecna does not show by colour. When none
    // applies, kolor keeps what the caller put in, so it must be set beforehand. The bound on k
    // keeps the loan date ids 26 to 28 out of the book table.
    if (Opcje && Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU) kolor = b.kolor;
    else if (Opcje && Opcje->TrybKolorow == TOpcje::KOLORY_KOLUMNY && k >= 0 && k < KOLUMN_KSIAZKI)
        kolor = Opcje->Ksiazki[static_cast<size_t>(k)].Kolor;
    const bool bledna = TekstKomorki(k, b, tekst);
    if (bledna && Opcje && Opcje->KolorujBledy) kolor = Opcje->Kolory[TOpcje::KOLOR_BLEDU];
    if (Opcje) {
        if (!b.Obecna(true)) kolor = Opcje->Kolory[TOpcje::KOLOR_ZLIKWIDOWANEJ];
        else if (!b.Obecna(false)) kolor = Opcje->Kolory[TOpcje::KOLOR_WYPOZYCZONEJ];
    }
}

std::string TekstKomorkiKsiazki(int k, const TKsiazka& b) {
    std::string tekst;
    TekstKomorki(k, b, tekst);
    return tekst;
}

// Lets a caller reuse one string for many cells; the old content is cleared first.
void TekstKomorkiKsiazki(int k, const TKsiazka& b, std::string& tekst) { TekstKomorki(k, b, tekst); }

uint32_t RozjasnionyKolor(uint32_t kolor) {
    uint32_t wynik = kolor & 0xFF000000u;
    for (int przesuniecie = 0; przesuniecie < 24; przesuniecie += 8) {
        // The cap at 255 keeps a channel from spilling into the next byte. For 0x00FAC8C8 the
        // channel FA (250) would give 280 and becomes FF, and each C8 (200) becomes E6 (230), so
        // the result is 0x00FFE6E6. The top byte is carried over unchanged.
        const uint32_t bajt = std::min<uint32_t>(((kolor >> przesuniecie) & 0xFF) + 30, 255);
        wynik |= bajt << przesuniecie;
    }
    return wynik;
}

// The inventory and loss numbers are left out on purpose: how they are stored depends on
// NumeryJakLiczby, so the callers handle them separately.
bool KolumnaKsiazkiJestTekstem(int k) {
    switch (k) {
        case KK_TYTUL:
        case KK_SYGNATURA:
        case KK_ISBN:
        case KK_UKD:
        case KK_OPIS:
        case KK_DOWOD_NABYCIA:
        case KK_DOWOD_KASACJI:
        case KK_UWAGI: return true;
        default: return false;
    }
}

bool WklejDoKsiazki(TKsiazka& b, int k, const std::string& tekst, uint32_t kolorWpisu) {
    if (KolumnaKsiazkiJestTekstem(k)) return Ustaw(*PoleTekstu(b, k), TekstPola(k, tekst));
    switch (k) {
        case KK_NUMER_INW:
        case KK_NUMER_UBYTKU:
            // In numeric mode only the leading number is kept, so "12/A" is stored as "12". An
            // empty text goes to the line below and clears the field instead of becoming a number.
            if (NumeryJakLiczby() && !tekst.empty())
                return Ustaw(*PoleTekstu(b, k), std::to_string(WiodacaLiczba(tekst)));
            return Ustaw(*PoleTekstu(b, k), TekstPola(k, tekst));
        case KK_SERIA:
        case KK_AUTOR:
        case KK_WYDAWNICTWO:
        case KK_ODPOWIADA:
        case KK_FORMA_NABYCIA:
        case KK_POWOD_KASACJI: {
            TStrItemy* s = Slownik(SlownikKolumnyKsiazki(k));
            if (!s) return false;
            // Blank text clears the reference. This has to come before the lookup, which would
            // otherwise be asked to find or add a blank entry.
            if (plat::Przytnij(tekst).empty()) return Ustaw(*Odwolanie(b, k), kBrakWpisu);
            const unsigned short ref = s->ZnajdzLubDodaj(tekst, kolorWpisu);
            // A full dictionary: the attribute keeps what it had.
            if (ref == kBrakWpisu) return false;
            return Ustaw(*Odwolanie(b, k), ref);
        }
        case KK_RODZAJ:
        case KK_KLUCZE: {
            TStrItemy* s = Slownik(SlownikKolumnyKsiazki(k));
            if (!s) return false;
            return Ustaw(*Lista(b, k), ParsujListe(*s, tekst));
        }
        case KK_ROK_WYDANIA: {
            uint16_t rok = 0;
            // The year needs exactly four characters that form a number, so "198" or "-123" sets
            // it to 0 and the old year is lost. The volume below behaves differently: unreadable
            // text leaves it as it was.
            if (tekst.size() != 4 || !CalaLiczba(tekst, rok)) rok = 0;
            return Ustaw(b.rok_wyd, rok);
        }
        case KK_TOM: {
            int16_t tom = 0;
            if (!CalaLiczba(tekst, tom)) return false;
            return Ustaw(b.tom, tom);
        }
        case KK_CENA: return Ustaw(b.cena, Kwota(tekst));
        case KK_WARTOSC: return Ustaw(b.wart, Kwota(tekst));
        case KK_DENOMINACJA:
            // Empty text changes nothing here, although an unset flag is displayed as empty.
            // Otherwise only the first character counts: "T", as in the displayed "Tak", sets the
            // flag and anything else clears it.
            if (tekst.empty()) return false;
            return Ustaw(b.denom, static_cast<uint8_t>(tekst[0] == 'T' ? 1 : 0));
        case KK_DATA_WPISU: return Ustaw(b.data_wpis, Data(tekst));
        case KK_DATA_KASACJI: return Ustaw(b.data_kas, Data(tekst));
        default: return false;
    }
}

// Decides before any writing what happens to text from the edit box: stored, rejected, or ignored
// because the column has no box. Only dates are checked for content; unreadable numbers are stored
// by the rules of UstawTekstKsiazki.
TTekstOkienka RodzajTekstuOkienka(int k, const std::string& tekst) {
    if (KolumnaKsiazkiJestTekstem(k)) return TTekstOkienka::Zapisany;
    switch (k) {
        case KK_ROK_WYDANIA:
        case KK_TOM:
        case KK_NUMER_INW:
        case KK_NUMER_UBYTKU:
        case KK_CENA:
        case KK_WARTOSC: return TTekstOkienka::Zapisany;
        case KK_DATA_WPISU:
        case KK_DATA_KASACJI: {
            double d = 0;
            // Rejecting here keeps the old date, whereas pasting the same unreadable text sets the
            // date to 0.
            return plat::CzytajDate(tekst, d) ? TTekstOkienka::Zapisany : TTekstOkienka::Odrzucony;
        }
        default: return TTekstOkienka::Pominiety;
    }
}

bool UstawTekstKsiazki(TKsiazka& b, int k, const std::string& tekst) {
    // Past this test k is either one of the cases below or a plain text column, so PoleTekstu in
    // the default branch cannot return null.
    if (RodzajTekstuOkienka(k, tekst) != TTekstOkienka::Zapisany) return false;
    switch (k) {
        // More lenient than pasting: "1998 r." keeps its leading 1998 here, while WklejDoKsiazki
        // would set the year to 0.
        case KK_ROK_WYDANIA: return Ustaw(b.rok_wyd, WiodacaWZakresie<uint16_t>(tekst));
        case KK_TOM: return Ustaw(b.tom, WiodacaWZakresie<int16_t>(tekst));
        case KK_NUMER_INW:
        case KK_NUMER_UBYTKU:
            if (NumeryJakLiczby()) return Ustaw(*PoleTekstu(b, k), std::to_string(WiodacaLiczba(tekst)));
            return Ustaw(*PoleTekstu(b, k), TekstPola(k, tekst));
        case KK_CENA: return Ustaw(b.cena, Kwota(tekst));
        case KK_WARTOSC: return Ustaw(b.wart, Kwota(tekst));
        case KK_DATA_WPISU: return Ustaw(b.data_wpis, Data(tekst));
        case KK_DATA_KASACJI: return Ustaw(b.data_kas, Data(tekst));
        default: return Ustaw(*PoleTekstu(b, k), TekstPola(k, tekst));
    }
}

// The probe text does not matter: a date column answers stored or rejected, and both mean that it
// has a box.
bool KolumnaKsiazkiWOkienku(int k) { return RodzajTekstuOkienka(k, "0") != TTekstOkienka::Pominiety; }

bool ZnakDozwolonyWKolumnie(int k, char znak) {
    const bool cyfra = znak >= '0' && znak <= '9';
    switch (k) {
        case KK_ROK_WYDANIA:
        case KK_TOM: return cyfra;
        case KK_NUMER_INW:
        case KK_NUMER_UBYTKU: return !NumeryJakLiczby() || cyfra;
        case KK_CENA:
        // The comma is the decimal separator that TekstKwoty writes. The blank between its groups
        // of thousands is not accepted as typed input.
        case KK_WARTOSC: return cyfra || znak == ',';
        case KK_DATA_WPISU:
        case KK_DATA_KASACJI: return cyfra || znak == '-';
        default: return true;
    }
}

// Sorts the listed records by number so that equal ones become neighbours, then marks each member
// of such a run. The result is indexed by record and not by row, and has one byte for each
// holding. The rows should name a record once, since a repeated one would be paired with itself.
std::vector<uint8_t> ZdublowaneNumery(const TKsiazki& ksiazki, const std::vector<int32_t>& wiersze, int k) {
    std::vector<uint8_t> znaki(ksiazki.size(), 0);
    const bool liczby = NumeryJakLiczby();
    struct TKlucz {
        int64_t liczba;
        std::string tekst;     // the collation key while numbers are texts
        std::string wielkimi;  // the number upper-cased: the tie-break and the equality
        int32_t rekord;
    };
    std::vector<TKlucz> klucze;
    klucze.reserve(wiersze.size());
    for (int32_t r : wiersze) {
        // Rows that point to no record are skipped, which also keeps the indexes into znaki valid.
        if (r < 0 || static_cast<size_t>(r) >= ksiazki.size()) continue;
        const TKsiazka& b = ksiazki[static_cast<size_t>(r)];
        const std::string_view numer = k == KK_NUMER_UBYTKU ? b.num_ubyt : b.num_inw;
        TKlucz klucz{0, {}, plat::WielkieLitery(numer), r};
        // Only one of liczba and tekst is filled, depending on the mode. The other is the same in
        // all the keys, so the comparison passes over it.
        if (liczby) klucz.liczba = WiodacaLiczba(numer);
        else klucz.tekst = plat::KluczSortowania(klucz.wielkimi);
        klucze.push_back(std::move(klucz));
    }
    std::sort(klucze.begin(), klucze.end(), [](const TKlucz& a, const TKlucz& b) {
        if (a.liczba != b.liczba) return a.liczba < b.liczba;
        if (a.tekst != b.tekst) return a.tekst < b.tekst;
        // Needed because different numbers can share the first key: "12" and "12A" both lead with
        // 12. Without this step equal texts might not end up side by side, and the loop below
        // compares neighbours only.
        if (a.wielkimi != b.wielkimi) return a.wielkimi < b.wielkimi;
        return a.rekord < b.rekord;
    });
    // Equality is judged on the upper-cased text even in numeric mode, so "12a" and "12A" are
    // duplicates but "12" and "012" are not. In a run of three, the pairs 0-1 and 1-2 together
    // mark all three.
    for (size_t i = 1; i < klucze.size(); ++i)
        if (klucze[i - 1].wielkimi == klucze[i].wielkimi)
            znaki[static_cast<size_t>(klucze[i - 1].rekord)] = znaki[static_cast<size_t>(klucze[i].rekord)] = 1;
    return znaki;
}
