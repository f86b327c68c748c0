/*
 * Computes the report figures by walking the global book and reader lists, and turns single
 * figures into text. Each array returned by an Oblicz function is indexed by the row number of its
 * caption table, so a table and its function must change together. A list that does not exist
 * leaves its rows at 0. Nothing is kept between calls; the caller stores the array and asks for
 * the text of one value at a time.
 */
#include "fvrelraport_dane.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "cp1250.h"
#include "czytelnicy.h"
#include "days.h"
#include "ksiazki.h"
#include "liczby.h"
#include "slowniki.h"
#include "wektor.h"

// Counts stand in the even rows and sums of money in the odd ones; TekstWierszaInwentarza picks
// the format by that parity.
const TWierszRaportu kWierszeInwentarza[6] = {
    {"Liczba woluminów w komputerowej bazie danych ", 0xD2D2D2},
    {"Wartość woluminów w komputerowej bazie danych ", 0xD2D2D2},
    {"Liczba woluminów w Rejestrze Ubytków ", 0xD2D2FA},
    {"Wartość woluminów w Rejestrze Ubytków ", 0xD2D2FA},
    {"Faktyczna liczba woluminów w Księdze Inwentarzowej ", 0xD2FAD2},
    {"Faktyczna wartość woluminów w Księdze Inwentarzowej ", 0xD2FAD2},
};

// Rows 0 to 10 come from the books, 11 to 13 from the dictionaries and 14 to 21 from the readers.
// ObliczOgolny writes to these positions by number, so inserting a row shifts every index after
// it.
const TWierszRaportu kWierszeOgolne[22] = {
    {"Całkowita liczba książek ", 0xFFFF00},
    {"Aktualnie wypożyczonych ", 0xFFFF00},
    {"Aktualnie na półkach ", 0xFFFF00},
    {"Ani razu nie wypożyczonych ", 0xC0C0C0},
    {"Wypożyczonych nie więcej, niż 10 razy ", 0xC0C0C0},
    {"Wypożyczonych ponad 10 razy ", 0xC0C0C0},
    {"Zakupionych w tym roku ", 0x008080},
    {"Zakupionych nie później, niż 5 lat temu ", 0x008080},
    {"Zakupionych nie później, niż 10 lat temu ", 0x008080},
    {"Zakupionych 10 i więcej lat temu ", 0x008080},
    {"Zlikwidowanych ", 0xFFFF00},
    {"Liczba autorów ", 0xC0C0C0},
    {"Liczba różnych wydawnictw ", 0xC0C0C0},
    {"Liczba różnych serii wydawniczych ", 0xC0C0C0},
    {"Liczba czytelników ", 0x008080},
    {"Aktualnie czytających ", 0x008080},
    {"Aktualnie bez żadnego wypożyczenia ", 0x008080},
    {"Którzy nie wypożyczyli żadnej książki ", 0xC0C0C0},
    {"Którzy wypożyczyli nie więcej, niż 10 książek ", 0xC0C0C0},
    {"Którzy wypożyczyli ponad 10 książek ", 0xC0C0C0},
    {"Którzy zwracają książki terminowo ", 0xFFFF00},
    {"Upominanych o przyspieszenie zwrotu ", 0xFFFF00},
};

const TWierszRaportu kWierszeRuchu[6] = {
    {"Liczba pozycji wypożyczonych ", 0xC0C0C0},
    {"Liczba pozycji oddanych ", 0xC0C0C0},
    {"Liczba wystosowanych upomnień o zwrot ", 0xC0C0C0},
    {"Liczba czytelników wypożyczających ", 0x808080},
    {"Liczba czytelników zwracających ", 0x808080},
    {"Liczba czytelników upominanych o zwrot ", 0x808080},
};

namespace {

// Adds one holding to the rows of the register (4, 5) or of the losses (2, 3).
void DodajDoStanu(std::array<double, 6>& w, const TKsiazka& k, bool wEwidencji) {
    const int r = wEwidencji ? 4 : 2;
    w[static_cast<size_t>(r)] += 1;
    // The value goes in the row after the count: a registered holding worth 25 adds 1 to row 4 and
    // 25 to row 5.
    w[static_cast<size_t>(r + 1)] += k.Wartosc();
}

// Must run after all holdings have been added, since the total value is the sum of rows 3 and 5.
// With 40 in losses and 100 in the register, row 1 becomes 140.
void ZamknijStan(std::array<double, 6>& w) {
    w[0] = Ksiazki ? static_cast<double>(Ksiazki->size()) : 0;
    w[1] = w[3] + w[5];
}

// 0 for n = 0, 1 for 1 to 9, 2 for 10 and more.
size_t Przedzial(size_t n) { return n == 0 ? 0 : n < 10 ? 1 : 2; }

}  // namespace

std::array<double, 6> ObliczInwentarz() {
    std::array<double, 6> w{};
    if (Ksiazki)
        for (const TKsiazka& k : *Ksiazki) DodajDoStanu(w, k, k.Obecna(true));
    ZamknijStan(w);
    return w;
}

TStanWsteczny ObliczWsteczny(double d) {
    TStanWsteczny s;
    // Drops the time of day, so 45000.75 asks about day 45000.
    d = std::floor(d);
    if (Ksiazki)
        for (const TKsiazka& k : *Ksiazki) {
            // Declared inside the loop so that a flag raised for one holding is not counted again
            // for the next.
            bool brakWpisu = false, bezKasacji = false;
            DodajDoStanu(s.wiersze, k, k.WEwidencji(d, brakWpisu, bezKasacji));
            // A bool adds 0 or 1, so each holding raises a counter by one at most.
            s.bezDatyNabycia += brakWpisu;
            s.bezDatyKasacji += bezKasacji;
        }
    ZamknijStan(s.wiersze);
    return s;
}

std::array<double, 22> ObliczOgolny(int rokBiezacy) {
    std::array<double, 22> w{};
    if (Ksiazki) {
        w[0] = static_cast<double>(Ksiazki->size());
        for (const TKsiazka& k : *Ksiazki) {
            bool lent = false;
            // A return date of 0 marks a loan still open; one such loan is enough, and a book with
            // several counts once.
            for (const TWypKsi& m : k.wypozyczenia) lent = lent || m.data_zwrotu == 0;
            if (lent) w[1] += 1;
            // The three groups are adjacent rows: no loans gives row 3, 4 loans row 4 and 12 loans
            // row 5. Past loans count as well as open ones.
            w[3 + Przedzial(k.wypozyczenia.size())] += 1;
            if (k.Obecna(true)) {
                // A holding without an entry date is treated as entered in 1899, which puts it in
                // the oldest group, row 9: in 2020 its age comes out as 121.
                const int y = rokBiezacy - (k.data_wpis == 0 ? 1899 : plat::DataDnia(k.data_wpis).rok);
                w[y <= 1 ? 6 : y <= 5 ? 7 : y <= 10 ? 8 : 9] += 1;
            } else {
                // Written-off holdings have no age group, yet they remain in the total and in the
                // loan rows above.
                w[10] += 1;
            }
        }
        w[2] = w[0] - w[1];
    }
    const int slowniki[3] = {SlAutorzy, SlWydawnictwa, SlSerie};
    // The order of the three identifiers fixes the rows 11, 12 and 13; a dictionary that is absent
    // leaves its row at 0.
    for (int i = 0; i < 3; ++i)
        if (const TStrItemy* s = Slownik(slowniki[i])) w[static_cast<size_t>(11 + i)] = static_cast<double>(s->size());
    if (Czytelnicy) {
        w[14] = static_cast<double>(Czytelnicy->size());
        for (const TCzytelnik& c : *Czytelnicy) {
            const size_t n = c.wypozyczenia.size();
            w[17 + Przedzial(n)] += 1;
            bool czyta = false, upominany = false, zUpomnieniem = false;
            for (const TWypCzy& l : c.wypozyczenia) {
                czyta = czyta || l.data_zwrotu == 0;
                // The reminder must be later than the loan itself: a book lent on day 100,
                // reminded on day 110 and still out counts, while one already returned does not.
                upominany = upominany || (l.data_zwrotu == 0 && l.data_upomnienia > l.data_wypozyczenia);
                zUpomnieniem = zUpomnieniem || l.data_upomnienia != 0;
            }
            if (czyta) w[15] += 1;
            if (upominany) w[21] += 1;
            // Requires at least one loan, so readers who never borrowed are not praised as
            // punctual; a reminder on any loan, even a returned one, excludes the reader.
            if (n > 0 && !zUpomnieniem) w[20] += 1;
        }
        w[16] = w[14] - w[15];
    }
    return w;
}

// Each date of a loan is tested on its own, so one loan can add to several rows. Both ends belong
// to the range: from 100 to 102 takes days 100 and 102 but not 103. When od is later than do_, all
// rows stay 0.
std::array<double, 6> ObliczRuch(double od, double do_) {
    std::array<double, 6> w{};
    // Day 0: no date. The conditions are joined without branching, as the
    // dates of a million loans would mispredict a branch as often as they differ.
    auto wZakresie = [&](double d) { return (d != 0) & (od <= d) & (d <= do_); };
    if (Ksiazki)
        for (const TKsiazka& k : *Ksiazki)
            for (const TWypKsi& m : k.wypozyczenia) {
                w[0] += wZakresie(m.data_wypozyczenia);
                w[1] += wZakresie(m.data_zwrotu);
                w[2] += wZakresie(m.data_upomnienia);
            }
    if (Czytelnicy)
        for (size_t r = 0; r < Czytelnicy->size(); ++r) {
            // A reader is counted once per set, however many loans match.
            bool wyp = false, zwr = false, upo = false;
            for (const TWypCzy& l : (*Czytelnicy)[r].wypozyczenia) {
                wyp |= wZakresie(l.data_wypozyczenia);
                zwr |= wZakresie(l.data_zwrotu);
                upo |= wZakresie(l.data_upomnienia);
            }
            w[3] += wyp;
            w[4] += zwr;
            w[5] += upo;
        }
    return w;
}

std::string TekstIlosci(double v) {
    // NaN fails the comparison and becomes 0 as well, so it never reaches the conversion to an
    // integer.
    const int32_t n = v > 0 ? CzescCalkowita(v) : 0;
    return n > 0 ? TPisanaLiczba(n).Tekst() : "0";
}

std::string TekstKwoty(double v) {
    // Written as a negated comparison so that NaN also takes this branch.
    if (!(v > 0)) return "0.00";
    return TPisanaLiczba(v).TekstRzeczywisty(2) + plat::Utf8DoCp1250(" zł");
}

// Formats with a point first and then adapts the text: 1234.5 becomes 1234,5 and 1e-07 becomes
// 1E-7. Infinity and NaN give 0, because they have no digits for the later steps to work on.
std::string TekstLiczby(double v) {
    if (!std::isfinite(v)) return "0";
    char bufor[64];
    auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::general, 15);
    std::string t(bufor, wynik.ptr);
    const size_t e = t.find('e');
    // Without an exponent the search yields npos, and substr then takes the whole text as the
    // mantissa.
    std::string mantysa = t.substr(0, e), wykladnik = e == std::string::npos ? std::string() : t.substr(e);
    // Zeros may be stripped only behind a decimal point; without this test 100 would shrink to 1.
    if (mantysa.find('.') != std::string::npos) {
        while (mantysa.back() == '0') mantysa.pop_back();
        if (mantysa.back() == '.') mantysa.pop_back();
    }
    for (char& z : mantysa)
        if (z == '.') z = ',';
    if (!wykladnik.empty()) {
        // 1e+20 is written 1E20, 1e-07 is written 1E-7.
        std::string cyfry = wykladnik.substr(2);
        while (cyfry.size() > 1 && cyfry.front() == '0') cyfry.erase(0, 1);
        // A plus sign is dropped and a minus kept, as position 1 of the exponent holds its sign.
        wykladnik = std::string("E") + (wykladnik[1] == '-' ? "-" : "") + cyfry;
    }
    return mantysa + wykladnik;
}

std::string TekstWierszaInwentarza(int w, double v) { return w % 2 ? TekstKwoty(v) : TekstIlosci(v); }
