/*
 * Decides from loss number, dates and open loans whether a holding is written off, present or
 * lent, moves holdings to and from the data file, finds free numbers, and adds or deletes
 * holdings. Loans belong to the readers; a holding carries only a mirror of them, which the file
 * layout leaves out, so the mirrors have to be rebuilt from Czytelnicy after reading. Loans name
 * holdings by position, which is why a deletion renumbers the readers' loans in the same call.
 * Adding, deleting and dropping a mirror entry call OznaczZmiane; reading and rebuilding leave
 * that to the caller.
 */
#include "ksiazki.h"

#include <algorithm>
#include <limits>

#include "collation.h"
#include "cursor.h"
#include "czytelnicy.h"
#include "days.h"
#include "kolumny.h"
#include "ogolne.h"
#include "sortowanie.h"
#include "strumien.h"
#include "wersja.h"

TKsiazki* Ksiazki = nullptr;

namespace {

// A loss number writes the holding off when it sorts after "0".
bool PoZerze(std::string_view numer) {
    // Empty and "0" are settled without a sort key. Other texts are judged by collation, not by
    // numeric value, against a key of "0" that is built once.
    if (numer.empty() || numer == "0") return false;
    static const std::string kZero = plat::KluczSortowania("0");
    return plat::KluczSortowania(numer) > kZero;
}

}  // namespace

// Skips blanks, takes one optional sign and stops at the first character that is no digit: " 12/A"
// gives 12, while "A12" and an empty text give 0.
int64_t WiodacaLiczba(std::string_view tekst) {
    size_t p = 0;
    while (p < tekst.size() && (tekst[p] == ' ' || tekst[p] == '\t')) ++p;
    bool ujemna = false;
    if (p < tekst.size() && (tekst[p] == '-' || tekst[p] == '+')) ujemna = tekst[p++] == '-';
    int64_t v = 0;
    const int64_t granica = std::numeric_limits<int64_t>::max() / 10;
    for (; p < tekst.size() && tekst[p] >= '0' && tekst[p] <= '9'; ++p) {
        const int cyfra = tekst[p] - '0';
        // The largest int64_t is granica * 10 + 7, so at v == granica a digit up to 7 still fits.
        // Anything longer is held at the maximum, and negating that cannot overflow.
        if (v > granica || (v == granica && cyfra > 7)) {
            v = std::numeric_limits<int64_t>::max();
            break;
        }
        v = v * 10 + cyfra;
    }
    return ujemna ? -v : v;
}

// The order follows the current sort settings, so they must not change while a sort is running.
// Both keys come from one context to be comparable.
bool TWypKsi::operator<(const TWypKsi& b) const {
    const TKontekstSortu c = BiezacyKontekstSortu();
    return KluczWypKsi(*this, c) < KluczWypKsi(b, c);
}

TKsiazka::TKsiazka() : data_wpis(plat::Dzisiaj()) {}

// With denom set the stored amount counts in units of 0.0001: 25000 gives 2.5.
double TKsiazka::Cena() const { return denom ? cena * 0.0001 : cena; }

double TKsiazka::Wartosc() const { return denom ? wart * 0.0001 : wart; }

// Either sign is enough: a loss number without a date, or a positive date without a number.
bool TKsiazka::Skasowana() const { return PoZerze(num_ubyt) || data_kas > 0; }

bool TKsiazka::Obecna(bool ignorujWypozyczenia) const {
    if (Skasowana()) return false;
    if (!ignorujWypozyczenia)
        for (const TWypKsi& w : wypozyczenia)
            if (w.Otwarta()) return false;
    return true;
}

// The entry day counts as in and the write-off day as out: for d = 100, entry 100 with write-off
// 101 is in, write-off 100 is not. A missing date never excludes the holding; the two flags report
// it, and they are set whatever the result.
bool TKsiazka::WEwidencji(double d, bool& brakDatyWpisu, bool& ubytekBezDaty) const {
    brakDatyWpisu = data_wpis == 0;
    ubytekBezDaty = data_kas == 0 && PoZerze(num_ubyt);
    return (data_wpis == 0 || data_wpis <= d) && (data_kas == 0 || data_kas > d);
}

// The first open entry in mirror order decides; -1 means nobody has the holding.
int32_t TKsiazka::Czytelnik() const {
    for (const TWypKsi& w : wypozyczenia)
        if (w.Otwarta()) return w.czytelnik;
    return -1;
}

// Drops only the mirror entry. While the reader's own loan remains, the next rebuild brings the
// entry back.
bool TKsiazka::UsunWypozyczenie(size_t i) {
    if (i >= wypozyczenia.size()) return false;
    wypozyczenia.erase(wypozyczenia.begin() + static_cast<std::ptrdiff_t>(i));
    OznaczZmiane();
    return true;
}

bool TKsiazka::operator<(const TKsiazka& b) const {
    const TKontekstSortu c = BiezacyKontekstSortu();
    return KluczKsiazki(*this, c) < KluczKsiazki(b, c);
}

// The order of the reads is the file layout and must stay in step with Zapisz. Fields that an
// older layout lacks keep the values they had before the call.
void TKsiazka::Wczytaj(plat::CzytnikBajtow& s) {
    const char w = WersjaCzytanegoPliku();
    const bool listy = WersjaOd(w, 'S');
    tyt = CzytajKrotkiTekst(s);
    seria_wyd = s.U16();
    aut = s.U16();
    WczytajListeLubJedna(s, rodz, listy);
    wyd = s.U16();
    rok_wyd = s.U16();
    // The one-byte volume is read as signed, so a negative one keeps its value when widened.
    tom = listy ? s.I16() : static_cast<int16_t>(s.I8());
    sygn = CzytajKrotkiTekst(s);
    num_inw = CzytajKrotkiTekst(s);
    isbn = CzytajKrotkiTekst(s);
    WczytajListeLubJedna(s, klucz, listy);
    ukd = CzytajKrotkiTekst(s);
    opis = CzytajDlugiTekst(s);
    if (WersjaOd(w, 'V')) {
        cena = s.F64();
        wart = s.F64();
    } else {
        cena = s.F32();
        wart = s.F32();
    }
    if (WersjaOd(w, 'A')) denom = s.U8();
    odpow = s.U16();
    dow_nab = CzytajKrotkiTekst(s);
    form_nab = s.U16();
    data_wpis = s.F64();
    if (WersjaOd(w, 'B')) {
        num_ubyt = CzytajKrotkiTekst(s);
        dow_kas = CzytajKrotkiTekst(s);
    }
    pow_kas = s.U16();
    data_kas = s.F64();
    uwagi = CzytajKrotkiTekst(s);
    kolor = s.U32();
}

// Writes one layout only, the one Wczytaj reads with all its version branches taken. A null
// katalog writes every attribute in full.
void TKsiazka::Zapisz(plat::PisarzBajtow& s, const TPublikacja* katalog) const {
    // In catalogue mode an attribute whose column is not published is blank.
    auto jest = [katalog](int kolumna) { return !katalog || katalog->kolumna[kolumna]; };
    // The lambda lista returns a reference, so its blank must be an object that outlives the
    // lambda's call.
    static const TWektor<unsigned short> pustaLista;
    auto tekst = [&](int k, std::string_view t) { return jest(k) ? t : std::string_view(); };
    auto ref = [&](int k, unsigned short r) -> unsigned short { return jest(k) ? r : 32000; };
    auto lista = [&](int k, const TWektor<unsigned short>& l) -> const TWektor<unsigned short>& {
        return jest(k) ? l : pustaLista;
    };
    PiszKrotkiTekst(s, tekst(KK_TYTUL, tyt));
    s.U16(ref(KK_SERIA, seria_wyd));
    s.U16(ref(KK_AUTOR, aut));
    lista(KK_RODZAJ, rodz).Zapisz(s);
    s.U16(ref(KK_WYDAWNICTWO, wyd));
    s.U16(rok_wyd);
    s.I16(tom);
    PiszKrotkiTekst(s, tekst(KK_SYGNATURA, sygn));
    PiszKrotkiTekst(s, tekst(KK_NUMER_INW, num_inw));
    PiszKrotkiTekst(s, tekst(KK_ISBN, isbn));
    lista(KK_KLUCZE, klucz).Zapisz(s);
    PiszKrotkiTekst(s, tekst(KK_UKD, ukd));
    PiszDlugiTekst(s, tekst(KK_OPIS, opis));
    s.F64(cena);
    s.F64(wart);
    s.U8(denom);
    s.U16(ref(KK_ODPOWIADA, odpow));
    PiszKrotkiTekst(s, tekst(KK_DOWOD_NABYCIA, dow_nab));
    s.U16(ref(KK_FORMA_NABYCIA, form_nab));
    s.F64(data_wpis);
    // A holding written off by its loss number stays written off for the
    // catalogue's readers when the number itself is withheld.
    PiszKrotkiTekst(s, jest(KK_NUMER_UBYTKU) ? std::string_view(num_ubyt)
                       : PoZerze(num_ubyt)       ? std::string_view("1")
                                                 : std::string_view());
    PiszKrotkiTekst(s, tekst(KK_DOWOD_KASACJI, dow_kas));
    s.U16(ref(KK_POWOD_KASACJI, pow_kas));
    s.F64(data_kas);
    PiszKrotkiTekst(s, tekst(KK_UWAGI, uwagi));
    s.U32(kolor);
}

void TKsiazki::Wczytaj(plat::CzytnikBajtow& s) {
    const uint32_t n = s.U32();
    // The smallest holding of the oldest layout takes 49 bytes.
    s.WymagajElementow(n, 49);
    const TKsiazka wzor;
    // Reading goes into a separate array swapped in at the end, so an exception on the way leaves
    // the present collection whole.
    TWektorBlokow<TKsiazka> nowe(n, wzor);
    for (TKsiazka& k : nowe) k.Wczytaj(s);
    el_.swap(nowe);
}

void TKsiazki::Zapisz(plat::PisarzBajtow& s, const TPublikacja* katalog) const {
    s.U32(static_cast<uint32_t>(el_.size()));
    for (const TKsiazka& k : el_) k.Zapisz(s, katalog);
}

// Refills the list in place, because SprawdzWypozyczeniaKsiazki holds a reference to it across the
// call. It walks the loans of all readers, so for many holdings OdbudujWszystkieWypozyczenia is
// the cheaper way.
void TKsiazki::OdbudujWypozyczenia(size_t b) {
    if (b >= el_.size()) return;
    TLustro& lustro = el_[b].wypozyczenia;
    lustro.clear();
    if (!Czytelnicy) return;
    for (size_t r = 0; r < Czytelnicy->size(); ++r)
        for (const TWypCzy& w : (*Czytelnicy)[r].wypozyczenia)
            if (w.ksiazka >= 0 && static_cast<size_t>(w.ksiazka) == b)
                lustro.emplace_back(static_cast<int32_t>(r), w.data_wypozyczenia, w.data_zwrotu, w.data_upomnienia);
}

void TKsiazki::OdbudujWszystkieWypozyczenia() {
    if (!Czytelnicy) {
        for (TKsiazka& k : el_) k.wypozyczenia.clear();
        return;
    }
    // Count first, so that every mirror is allocated once at its size and
    // filled through a cursor of its own: the loans name the holdings in no
    // order, and the cursors keep each write to one place in memory.
    const size_t n = el_.size();
    std::vector<uint32_t> ile(n, 0);
    for (const TCzytelnik& c : *Czytelnicy)
        for (const TWypCzy& w : c.wypozyczenia)
            if (w.ksiazka >= 0 && static_cast<size_t>(w.ksiazka) < n) ++ile[static_cast<size_t>(w.ksiazka)];
    // Loans naming holdings 0, 2, 0 give counts 2, 0, 1. The cursors are raw pointers into the
    // mirrors, so no mirror may be resized from here on, and the counting and filling loops must
    // accept exactly the same loans.
    std::vector<TWypKsi*> kursor(n);
    for (size_t b = 0; b < n; ++b) {
        TLustro& lustro = el_[b].wypozyczenia;
        lustro.clear();
        lustro.resize(ile[b]);
        kursor[b] = lustro.data();
    }
    for (size_t r = 0; r < Czytelnicy->size(); ++r) {
        const TWypozyczenia& wyp = (*Czytelnicy)[r].wypozyczenia;
        for (size_t i = 0; i < wyp.size(); ++i) {
            // The entry a few loans ahead is fetched while this one is written.
            if (i + 8 < wyp.size()) {
                // The loan ahead has not been checked yet, so its holding needs its own range test
                // before it indexes kursor.
                const int32_t dalej = wyp[i + 8].ksiazka;
                if (dalej >= 0 && static_cast<size_t>(dalej) < n) __builtin_prefetch(kursor[static_cast<size_t>(dalej)], 1);
            }
            const TWypCzy& w = wyp[i];
            if (w.ksiazka >= 0 && static_cast<size_t>(w.ksiazka) < n)
                *kursor[static_cast<size_t>(w.ksiazka)]++ =
                    TWypKsi(static_cast<int32_t>(r), w.data_wypozyczenia, w.data_zwrotu, w.data_upomnienia);
        }
    }
}

// Gives the lowest unused number above n, for inventory numbers when ktory is 0 and loss numbers
// otherwise. With n = 5 and 6, 7, 9 taken the result is 8; with only 6 and 7 taken it is also 8,
// one past the largest.
int64_t TKsiazki::WolnyNumer(int ktory, int64_t n) const {
    KlepsydrKursor klepsydra;
    if (n == std::numeric_limits<int64_t>::max()) return n;
    std::vector<int64_t> numery;
    numery.reserve(el_.size());
    for (const TKsiazka& k : el_) {
        // Only the leading number counts, so "12/A" occupies 12.
        const int64_t v = WiodacaLiczba(ktory == 0 ? k.num_inw : k.num_ubyt);
        if (v > n) numery.push_back(v);
    }
    std::sort(numery.begin(), numery.end());
    const int64_t m = numery.empty() ? 0 : numery.back();
    int64_t wolny = n + 1;
    // Sorting makes one pass enough: a repeated number is below wolny by then and changes nothing,
    // and the first number above wolny proves a gap.
    for (int64_t v : numery) {
        if (v > wolny) break;
        if (v == wolny) {
            if (wolny == std::numeric_limits<int64_t>::max()) return wolny;
            ++wolny;
        }
    }
    if (wolny < m) return wolny;
    const int64_t wiekszy = std::max(n, m);
    return wiekszy == std::numeric_limits<int64_t>::max() ? wiekszy : wiekszy + 1;
}

bool TKsiazki::Dodaj(int i) {
    if (i < 0) {
        el_.emplace_back();
    } else {
        // A non-negative i must be below the size, as it indexes directly. The copy keeps the
        // inventory and loss numbers of its original.
        TKsiazka kopia = el_[static_cast<size_t>(i)];
        kopia.wypozyczenia.clear();  // nobody has lent the copy
        el_.push_back(std::move(kopia));
    }
    OznaczZmiane();
    return true;
}

TUsunieteKsiazki TKsiazki::Usun(size_t i) { return UsunWiele({i}); }

// Sorting and removing repeats let the trimming and the single pass below work. Deleting 1 and 3
// of five holdings makes nowa 0, -1, 1, -1, 2. Mirrors move with their holdings and name readers,
// whose positions do not change, so they need no rebuild.
TUsunieteKsiazki TKsiazki::UsunWiele(std::vector<size_t> pozycje) {
    std::sort(pozycje.begin(), pozycje.end());
    pozycje.erase(std::unique(pozycje.begin(), pozycje.end()), pozycje.end());
    while (!pozycje.empty() && pozycje.back() >= el_.size()) pozycje.pop_back();
    TUsunieteKsiazki wynik;
    if (pozycje.empty()) return wynik;
    // The new position of every holding, -1 for a deleted one.
    std::vector<int32_t> nowa(el_.size());
    // Their mirrors tell how many loans go with them.
    size_t wypozyczen = 0;
    for (size_t i : pozycje) wypozyczen += el_[i].wypozyczenia.size();
    size_t usuniete = 0, w = 0;
    for (size_t i = 0; i < el_.size(); ++i) {
        if (usuniete < pozycje.size() && pozycje[usuniete] == i) {
            nowa[i] = -1;
            ++usuniete;
        } else {
            nowa[i] = static_cast<int32_t>(w);
            // Until the first deletion w equals i, and the test avoids moving a holding onto
            // itself.
            if (w != i) el_[w] = std::move(el_[i]);
            ++w;
        }
    }
    // Taken before the resize, because the loans still use the old positions.
    const int32_t staraLiczba = static_cast<int32_t>(el_.size());
    el_.resize(w);
    OznaczZmiane();
    // Counted before pozycje is moved into the result.
    const int32_t ileUsunietych = static_cast<int32_t>(pozycje.size());
    wynik.ksiazki = std::move(pozycje);
    if (!Czytelnicy) return wynik;
    // Taken by value, so that they stay in registers while the loans move.
    const int32_t* const nowe = nowa.data();
    wynik.wypozyczenia = Czytelnicy->UsunWypozyczenia(
        [nowe, staraLiczba, ileUsunietych](size_t, TWypCzy& l) {
            const int32_t b = l.ksiazka;
            // This test and the one for negative positions must come before nowe[b], which has
            // entries only for the old positions 0 to staraLiczba - 1.
            if (b >= staraLiczba) {
                // A loan past the end moves down by the number of deletions,
                // as it would under Usun one by one.
                l.ksiazka = b - ileUsunietych;
                return false;
            }
            if (b < 0) return false;
            const int32_t n = nowe[b];
            l.ksiazka = n;
            return n < 0;
        },
        wypozyczen);
    return wynik;
}
