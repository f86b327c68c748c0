/*
 * Keeps the readers with their loans, moves them to and from a byte stream, and maintains the
 * reminder list. A loan names its holding by position, and the holding's mirror names the reader
 * by position, so loading the readers, deleting one or reminding one ends by bringing the mirrors
 * in line. Lending or removing a loan through a reader changes the reader's side alone. A reminder
 * entry is just two indices, checked against the collections at the moment of use.
 */
#include "czytelnicy.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "cursor.h"
#include "days.h"
#include "kolumny.h"
#include "ogolne.h"
#include "opcje.h"
#include "sortowanie.h"
#include "strumien.h"
#include "wersja.h"

TCzytelnicy* Czytelnicy = nullptr;
TUpomnienia* Upomnienia = nullptr;

namespace {

// The options may not exist yet; the period is then 14 days.
int OkresWypozyczenia() { return Opcje ? Opcje->OkresWypozyczenia : 14; }

// Whether a loan date lies in [od, do_] (any date when do_ is 0). The
// counters below read each date once and join the conditions without
// branching: a branch on the dates of a million loans is mispredicted as
// often as the loans differ.
bool WZakresie(double wypozyczenie, double od, double do_) {
    // Both ends count as inside the range. The operands are plain comparisons, so evaluating all
    // of them without short-circuit has no side effects.
    return (do_ == 0) | ((wypozyczenie >= od) & (wypozyczenie <= do_));
}

// A loan's date at p in a stream of this machine's byte order; one that is
// not finite reads as 0, as CzytnikBajtow::F64 reads it.
TDataDnia DataWStrumieniu(const char* p) {
    double d;
    std::memcpy(&d, p, sizeof d);
    return std::isfinite(d) ? d : 0.0;
}

}  // namespace

// The return and reminder dates stay 0, which makes the new loan open and not reminded.
TWypCzy::TWypCzy(int32_t b) : ksiazka(b), data_wypozyczenia(plat::Dzisiaj()) {}

bool TWypCzy::Przetrzymana() const { return Przetrzymana(plat::Dzisiaj(), OkresWypozyczenia()); }

bool TWypCzy::Przetrzymana(double dzis, int okres) const {
    const double wyp = data_wypozyczenia;
    // The last day of the period is not yet overdue: lent on day 100 with a period of 14, the loan
    // becomes overdue on day 115, since 114 < 114 is false.
    return (data_zwrotu == 0) & (wyp > 0) & (wyp + okres < dzis);
}

bool TWypCzy::operator<(const TWypCzy& b) const {
    // One context serves both keys, so the two sides are compared by the same column.
    const TKontekstSortu c = BiezacyKontekstSortu();
    return KluczWypCzy(*this, c) < KluczWypCzy(b, c);
}

// The layout is 4 + 8 + 8 + 8 = 28 bytes. Zapisz and the direct copy in TCzytelnik::Wczytaj, with
// its offsets 4, 12 and 20, depend on the same order and must change together with it.
void TWypCzy::Wczytaj(plat::CzytnikBajtow& s) {
    ksiazka = s.I32();
    data_wypozyczenia = s.F64();
    data_zwrotu = s.F64();
    data_upomnienia = s.F64();
}

void TWypCzy::Zapisz(plat::PisarzBajtow& s) const {
    s.I32(ksiazka);
    s.F64(data_wypozyczenia);
    s.F64(data_zwrotu);
    s.F64(data_upomnienia);
}

TCzytelnik::TCzytelnik() : data_zap(plat::Dzisiaj()) {}

int TCzytelnik::LiczbaWypozyczen(double od, double do_) const {
    // Without a range every loan counts, even one with no loan date; with a range the loop below
    // requires a date of at least 1.
    if (do_ == 0) return static_cast<int>(wypozyczenia.size());
    int n = 0;
    for (const TWypCzy& w : wypozyczenia) {
        const double wyp = w.data_wypozyczenia;
        n += (wyp >= 1) & WZakresie(wyp, od, do_);
    }
    return n;
}

int TCzytelnik::LiczbaWypozyczonych(double od, double do_) const {
    int n = 0;
    for (const TWypCzy& w : wypozyczenia) {
        const double wyp = w.data_wypozyczenia;
        // Later than the return date means still out: a loan returned on the day it was lent is
        // not counted, as the two dates are equal.
        n += (wyp > w.data_zwrotu) & WZakresie(wyp, od, do_);
    }
    return n;
}

int TCzytelnik::LiczbaZaleglosci(double od, double do_) const {
    // Today's date and the period are fetched once here and shared by all the loans of the count.
    return LiczbaZaleglosci(od, do_, plat::Dzisiaj(), OkresWypozyczenia());
}

int TCzytelnik::LiczbaZaleglosci(double od, double do_, double dzis, int okres) const {
    int n = 0;
    for (const TWypCzy& w : wypozyczenia) n += w.Przetrzymana(dzis, okres) & WZakresie(w.data_wypozyczenia, od, do_);
    return n;
}

int TCzytelnik::LiczbaUpomnien(double od, double do_) const {
    int n = 0;
    for (const TWypCzy& w : wypozyczenia) {
        const double wyp = w.data_wypozyczenia;
        // Only a reminder dated after the loan counts; one dated on the loan day itself does not.
        n += (w.data_upomnienia > wyp) & WZakresie(wyp, od, do_);
    }
    return n;
}

std::string TCzytelnik::WypozyczoneTekst() const {
    std::string out;
    for (const TWypCzy& w : wypozyczenia) {
        if (!w.Otwarta()) continue;
        if (!out.empty()) out += ',';
        out += std::to_string(w.ksiazka);
    }
    return out;
}

bool TCzytelnik::Wypozycz(int32_t b) {
    if (wypozyczenia.size() >= kMaksWypozyczen) return false;
    wypozyczenia.emplace_back(b);
    OznaczZmiane();
    return true;
}

bool TCzytelnik::UsunWypozyczenie(size_t i, bool tylkoZakonczone) {
    if (i >= wypozyczenia.size()) return false;
    if (tylkoZakonczone && wypozyczenia[i].Otwarta()) return false;
    // Later loans move down by one, so an index kept from before the call may now name another
    // loan.
    wypozyczenia.erase(wypozyczenia.begin() + static_cast<std::ptrdiff_t>(i));
    OznaczZmiane();
    return true;
}

bool TCzytelnik::operator<(const TCzytelnik& b) const {
    const TKontekstSortu c = BiezacyKontekstSortu();
    return KluczCzytelnika(*this, c) < KluczCzytelnika(b, c);
}

void TCzytelnik::Wczytaj(plat::CzytnikBajtow& s) {
    // The version of the file being read decides whether plac and typ are read as lists or as
    // single values.
    const bool listy = WersjaOd(WersjaCzytanegoPliku(), 'S');
    nazw = CzytajKrotkiTekst(s);
    imie = CzytajKrotkiTekst(s);
    num_kart = s.I32();
    WczytajListeLubJedna(s, plac, listy);
    poziom = s.U16();
    oddz = s.U16();
    WczytajListeLubJedna(s, typ, listy);
    adres = CzytajKrotkiTekst(s);
    opis = CzytajKrotkiTekst(s);
    data_zap = s.F64();
    data_wyp = s.F64();
    uwagi = CzytajKrotkiTekst(s);
    kolor = s.U32();
    const uint32_t n = s.U32();
    // The count is tested at 28 bytes a loan before it sizes the array below.
    s.WymagajElementow(n, 28);
    // The loans are most of a data file: checked once, then taken field by
    // field straight from the bytes.
    const std::string_view bajty = s.Bajty(static_cast<size_t>(n) * 28);
    TWypozyczenia nowe(n);
    // The raw copy is right only where the machine's byte order matches the stream's; other
    // machines decode each field through the reader.
    if constexpr (std::endian::native == std::endian::little) {
        const char* p = bajty.data();
        for (TWypCzy& w : nowe) {
            std::memcpy(&w.ksiazka, p, sizeof w.ksiazka);
            w.data_wypozyczenia = DataWStrumieniu(p + 4);
            w.data_zwrotu = DataWStrumieniu(p + 12);
            w.data_upomnienia = DataWStrumieniu(p + 20);
            p += 28;
        }
    } else {
        plat::CzytnikBajtow r(bajty);
        for (TWypCzy& w : nowe) w.Wczytaj(r);
    }
    // The old loans are replaced only after all new ones are decoded. The fields above are already
    // overwritten by then, so a read that throws halfway leaves a mixed reader;
    // TCzytelnicy::Wczytaj therefore fills a new collection.
    wypozyczenia.swap(nowe);
}

void TCzytelnik::Zapisz(plat::PisarzBajtow& s, const TPublikacja* katalog) const {
    // With no catalogue every column is written. A column switched off there is written as an
    // empty or default value rather than left out, so the layout stays the same and Wczytaj needs
    // no special case.
    auto jest = [katalog](int kolumna) { return !katalog || katalog->kolumna[kolumna]; };
    static const TMalyTekst pusty;
    static const TWektor<unsigned short> pustaLista;
    PiszKrotkiTekst(s, jest(KC_NAZWISKO) ? nazw : pusty);
    PiszKrotkiTekst(s, jest(KC_IMIE) ? imie : pusty);
    s.I32(num_kart);
    (jest(KC_PLACOWKA) ? plac : pustaLista).Zapisz(s);
    // 32000 is also the value a new reader starts with.
    s.U16(jest(KC_POZIOM) ? poziom : 32000);
    s.U16(jest(KC_ODDZIAL) ? oddz : 32000);
    (jest(KC_TYP) ? typ : pustaLista).Zapisz(s);
    PiszKrotkiTekst(s, jest(KC_ADRES) ? adres : pusty);
    PiszKrotkiTekst(s, jest(KC_OPIS) ? opis : pusty);
    s.F64(data_zap);
    s.F64(data_wyp);
    PiszKrotkiTekst(s, jest(KC_UWAGI) ? uwagi : pusty);
    s.U32(kolor);
    s.U32(static_cast<uint32_t>(wypozyczenia.size()));
    for (const TWypCzy& w : wypozyczenia) w.Zapisz(s);
}

void TCzytelnicy::Wczytaj(plat::CzytnikBajtow& s) {
    const uint32_t n = s.U32();
    // The smallest reader of the oldest layout takes 41 bytes.
    s.WymagajElementow(n, 41);
    // All n readers are made from one pattern, so the default constructor, which asks for today's
    // date, is not run for each.
    const TCzytelnik wzor;
    TWektorBlokow<TCzytelnik> nowe(n, wzor);
    for (TCzytelnik& c : nowe) c.Wczytaj(s);
    el_.swap(nowe);
    if (Ksiazki) Ksiazki->OdbudujWszystkieWypozyczenia();
}

void TCzytelnicy::Zapisz(plat::PisarzBajtow& s, const TPublikacja* katalog) const {
    s.U32(static_cast<uint32_t>(el_.size()));
    for (const TCzytelnik& c : el_) c.Zapisz(s, katalog);
}

int32_t TCzytelnicy::NowyNumerKarty() const {
    KlepsydrKursor klepsydra;
    // Starting from 0 ignores negative card numbers, and the 64-bit type lets the limit be tested
    // before 1 is added: cards 5 and 9 give 10.
    int64_t najwiekszy = 0;
    for (const TCzytelnik& c : el_) najwiekszy = std::max<int64_t>(najwiekszy, c.num_kart);
    return najwiekszy < std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(najwiekszy + 1) : 0;
}

bool TCzytelnicy::Dodaj(int i) {
    if (el_.size() >= kMaksCzytelnikow) return false;
    if (i < 0) {
        el_.emplace_back();
    } else {
        // Working on a separate copy lets the loans be dropped without touching reader i.
        TCzytelnik kopia = el_[static_cast<size_t>(i)];
        kopia.wypozyczenia.clear();  // the copy has borrowed nothing
        el_.push_back(std::move(kopia));
    }
    OznaczZmiane();
    return true;
}

bool TCzytelnicy::Usun(size_t r) {
    if (r >= el_.size()) return false;
    el_.erase(el_.begin() + static_cast<std::ptrdiff_t>(r));
    OznaczZmiane();
    if (!Ksiazki) return true;
    // Readers after the deleted one have moved down a place, and the mirrors must follow: with
    // reader 3 deleted, mirror entries for 3 go and those for 5 become 4.
    const int32_t usuniety = static_cast<int32_t>(r);
    for (TKsiazka& k : *Ksiazki) {
        // Backwards, so that removing entry j does not shift the entries still to be visited.
        for (size_t j = k.wypozyczenia.size(); j-- > 0;) {
            int32_t& c = k.wypozyczenia[j].czytelnik;
            // The removal invalidates the reference c, so nothing may use it afterwards in this
            // step.
            if (c == usuniety) k.UsunWypozyczenie(j);
            else if (c > usuniety) --c;
        }
    }
    return true;
}

bool TUpo::Wypozyczenie(int32_t& ksiazka, int32_t& czytelnikPoz) const {
    if (!Czytelnicy || !Ksiazki || czytelnik >= Czytelnicy->size()) return false;
    const TCzytelnik& c = (*Czytelnicy)[czytelnik];
    if (wypozyczenie >= c.wypozyczenia.size()) return false;
    const int32_t b = c.wypozyczenia[wypozyczenie].ksiazka;
    // The sign is tested before the cast, which would turn a negative position into a huge one.
    // The outputs are set only on success.
    if (b < 0 || static_cast<size_t>(b) >= Ksiazki->size()) return false;
    ksiazka = b;
    czytelnikPoz = static_cast<int32_t>(czytelnik);
    return true;
}

void TUpo::Upomnij() const {
    int32_t b, r;
    // Success also proves that both collections exist, which the lines below rely on; an entry
    // that no longer resolves is skipped silently.
    if (!Wypozyczenie(b, r)) return;
    (*Czytelnicy)[static_cast<size_t>(r)].wypozyczenia[wypozyczenie].data_upomnienia = plat::Dzisiaj();
    // The mirror is rebuilt after the date is set, so that it is made from the new value.
    Ksiazki->OdbudujWypozyczenia(static_cast<size_t>(b));
}

bool TUpo::operator<(const TUpo& b) const {
    const TKontekstSortu c = BiezacyKontekstSortu();
    return KluczUpo(*this, c) < KluczUpo(b, c);
}

bool TUpomnienia::Dodaj(uint32_t czytelnik, uint32_t wypozyczenie) {
    if (el_.size() >= kMaksUpomnien) return false;
    el_.emplace_back(czytelnik, wypozyczenie);
    return true;
}

bool TUpomnienia::Usun(size_t i) {
    if (i >= el_.size()) return false;
    el_.erase(el_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

void TUpomnienia::UpomnijWszystkich() const {
    // The entries stay in the list afterwards.
    for (const TUpo& u : el_) u.Upomnij();
}
