/*
 * Keeps the lists of texts that records refer to by 16-bit position, finds entries by upper-cased
 * text through a lazily built index, and reads and writes them as sections of the data file.
 * Searching and adding share one path: the text is trimmed, looked up, and appended if it is
 * missing. Removing an entry, changing its text or loading a section marks the index stale, and
 * the next search rebuilds it. The program-wide pointers are reached by identifier, so
 * UtworzSlowniki must have run before the instances are used.
 */
#include "slowniki.h"

#include <algorithm>

#include "collation.h"
#include "cp1250.h"
#include "ogolne.h"
#include "strumien.h"

namespace {

using plat::Przytnij;

}  // namespace

void TStrItem::Wczytaj(plat::CzytnikBajtow& s) {
    Tekst = CzytajKrotkiTekst(s);
    Kolor = s.U32();
}

void TStrItem::Zapisz(plat::PisarzBajtow& s) const {
    PiszKrotkiTekst(s, Tekst);
    s.U32(Kolor);
}

std::string TStrItemy::TekstLubPytajnik(unsigned short ref) const {
    // The entry limit of 31999 puts the last position at 31998, so the "no entry" value 32000
    // fails the range test like a reference past the end.
    return Poprawny(ref) ? std::string(wpisy_[ref].Tekst) : std::string("?");
}

bool TStrItemy::Mniejszy(size_t a, size_t b) const {
    // Before the general state exists, the order is that of the texts.
    switch (Ogolne ? Ogolne->KolumnaSortowania : 0) {
        case 1: return wpisy_[a].Liczba < wpisy_[b].Liczba;
        case 2: return SumaCen(a) < SumaCen(b);
        case 3: return SumaWartosci(a) < SumaWartosci(b);
        default: return plat::PorownajTeksty(wpisy_[a].Tekst, wpisy_[b].Tekst) < 0;
    }
}

void TStrItemy::ZerujStatystyke(bool zSumami) {
    for (TStrItem& w : wpisy_) w.Liczba = 0;
    if (zSumami) sumy_.assign(wpisy_.size(), TSumy{});
}

void TStrItemy::DodajDoSum(size_t i, double cena, double wartosc) {
    // The sums are sized on first use, so a dictionary without amounts keeps none; i must be a
    // position in wpisy_.
    if (i >= sumy_.size()) sumy_.resize(wpisy_.size());
    sumy_[i].cena += cena;
    sumy_[i].wartosc += wartosc;
}

void TStrItemy::Indeksuj() const {
    indeks_.clear();
    indeks_.reserve(wpisy_.size());
    // emplace leaves an existing key alone, so the lowest position wins: with "Dar" at 2 and "DAR"
    // at 7, both searches give 2.
    for (size_t i = 0; i < wpisy_.size(); ++i)
        indeks_.emplace(TMalyTekst(plat::WielkieLitery(wpisy_[i].Tekst)),
                        static_cast<unsigned short>(std::min<size_t>(i, kBrakWpisu)));
    indeksAktualny_ = true;
}

unsigned short TStrItemy::Znajdz(std::string_view tekst) const {
    if (!indeksAktualny_) Indeksuj();
    auto it = indeks_.find(plat::WielkieLitery(Przytnij(tekst)));
    return it == indeks_.end() ? kBrakWpisu : it->second;
}

namespace {

size_t odmowyPelnych = 0;

}  // namespace

size_t OdmowyPelnychSlownikow() { return odmowyPelnych; }

bool TStrItemy::Dopisz(std::string_view tekst, uint32_t kolor) {
    if (wpisy_.size() >= kMaksWpisow) {
        ++odmowyPelnych;
        return false;
    }
    tekst = KrotkiTekst(tekst);
    // A current index is extended instead of rebuilt, which keeps long imports quick. The size
    // before push_back is the new entry's position, and a duplicate text keeps its earlier one.
    if (indeksAktualny_) indeks_.emplace(TMalyTekst(plat::WielkieLitery(tekst)), static_cast<unsigned short>(wpisy_.size()));
    TStrItem w(tekst);
    w.Kolor = kolor;
    wpisy_.push_back(std::move(w));
    OznaczZmiane();
    return true;
}

unsigned short TStrItemy::ZnajdzLubDodaj(std::string_view tekst, uint32_t kolor, bool& dodany) {
    dodany = false;
    tekst = Przytnij(tekst);
    // Cut to the file's length, a text may end in a space again.
    if (tekst.size() > kNajdluzszyKrotkiTekst) tekst = Przytnij(KrotkiTekst(tekst));
    if (tekst.empty()) return kBrakWpisu;
    unsigned short znaleziony = Znajdz(tekst);
    if (znaleziony != kBrakWpisu) return znaleziony;
    if (!Dopisz(tekst, kolor)) return kBrakWpisu;
    dodany = true;
    return static_cast<unsigned short>(wpisy_.size() - 1);
}

bool TStrItemy::Usun(size_t i) {
    if (i >= wpisy_.size()) return false;
    // Later entries move down by one, so removing 3 turns reference 5 into 4. The sums shift
    // alike, and the indexed positions become stale.
    wpisy_.erase(wpisy_.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < sumy_.size()) sumy_.erase(sumy_.begin() + static_cast<std::ptrdiff_t>(i));
    indeksAktualny_ = false;
    OznaczZmiane();
    return true;
}

void TStrItemy::ZmienTekst(size_t i, std::string_view tekst) {
    if (i >= wpisy_.size()) return;
    wpisy_[i].Tekst = KrotkiTekst(tekst);
    indeksAktualny_ = false;
}

void TStrItemy::Wczytaj(plat::CzytnikBajtow& s) {
    const uint32_t n = s.U32();
    if (n > kMaksWpisow) throw plat::BladOdczytu("słownik ponad miarę");
    // Checked before the resize, so that a damaged count fails before memory is taken for it. An
    // entry takes at least 5 bytes, four of them its colour.
    s.WymagajElementow(n, 5);
    // Reading goes into a separate list, so an exception leaves the entries as they were. The old
    // ones are copied in first because reading an entry keeps its occurrence count: going from 3
    // entries to 5, the first three keep theirs and the new two start at 0.
    TWektorBlokow<TStrItem> nowe(wpisy_.begin(), wpisy_.begin() + std::min<size_t>(n, wpisy_.size()));
    nowe.resize(n);
    for (TStrItem& w : nowe) w.Wczytaj(s);
    wpisy_.swap(nowe);
    if (sumy_.size() > n) sumy_.resize(n);
    indeksAktualny_ = false;
}

void TStrItemy::Zapisz(plat::PisarzBajtow& s, bool wstrzymany) const {
    if (wstrzymany) {
        // A bare zero count keeps the section in place, so the sections after it are still read at
        // the right point.
        s.U32(0);
        return;
    }
    s.U32(static_cast<uint32_t>(wpisy_.size()));
    for (const TStrItem& w : wpisy_) w.Zapisz(s);
}

std::string OpisListy(const TStrItemy& slownik, const TWektor<unsigned short>& lista) {
    std::string out;
    for (size_t i = 0; i < lista.size(); ++i) {
        if (i > 0) out += ", ";
        if (slownik.Poprawny(lista[i])) out += slownik[lista[i]].Tekst;
        else out += '?';
    }
    return out;
}

TWektor<unsigned short> ParsujListe(TStrItemy& slownik, std::string_view tekst) {
    TWektor<unsigned short> wynik;
    auto dodaj = [&](std::string_view czesc) {
        unsigned short ref = slownik.ZnajdzLubDodaj(czesc, kKolorWpisu);
        // Empty parts and texts refused by a full dictionary come back as 32000 and are left out:
        // "a,,b" yields two references.
        if (ref < kBrakWpisu) wynik.Dodaj(ref);
    };
    size_t start = 0;
    for (size_t p = 0; p < tekst.size(); ++p) {
        if (tekst[p] == ',') {
            dodaj(tekst.substr(start, p - start));
            start = p + 1;
        }
    }
    if (start < tekst.size()) dodaj(tekst.substr(start));
    return wynik;
}

// Saving and loading both walk this array, so its order is the file format and does not follow the
// identifiers: SlOddzialy (29) comes before SlPoziomy (28).
const TOpisSlownika kSlowniki[12] = {
    {SlSerie, false, 1, 0, 1},          {SlAutorzy, false, 2, 0, 2},        {SlWydawnictwa, false, 3, 0, 4},
    {SlOdpowiedzialni, false, 4, 0, 16}, {SlRodzaje, true, 5, 0, 3},         {SlKlucze, true, 6, 0, 10},
    {SlFormyNabycia, false, 7, 0, 18},  {SlPowodyKasacji, false, 8, 0, 22}, {SlPlacowki, true, 9, 1, 3},
    {SlOddzialy, false, 10, 1, 5},      {SlPoziomy, false, 11, 1, 4},       {SlTypyCzytelnikow, true, 12, 1, 6},
};

const TOpisSlownika* OpisSlownika(int id) {
    for (const TOpisSlownika& o : kSlowniki)
        if (o.id == id) return &o;
    return nullptr;
}

TStrItemy* Autorzy = nullptr;
TStrItemy* Wydawnictwa = nullptr;
TStrItemy* Serie = nullptr;
TStrItemy* Rodzaje = nullptr;
TStrItemy* Klucze = nullptr;
TStrItemy* Odpowiedzialni = nullptr;
TStrItemy* FormyNabycia = nullptr;
TStrItemy* PowodyKasacji = nullptr;
TStrItemy* Placowki = nullptr;
TStrItemy* Poziomy = nullptr;
TStrItemy* Oddzialy = nullptr;
TStrItemy* TypyCzytelnikow = nullptr;

TStrItemy** WskaznikSlownika(int id) {
    switch (id) {
        case SlAutorzy: return &Autorzy;
        case SlWydawnictwa: return &Wydawnictwa;
        case SlSerie: return &Serie;
        case SlRodzaje: return &Rodzaje;
        case SlKlucze: return &Klucze;
        case SlOdpowiedzialni: return &Odpowiedzialni;
        case SlFormyNabycia: return &FormyNabycia;
        case SlPowodyKasacji: return &PowodyKasacji;
        case SlPlacowki: return &Placowki;
        case SlPoziomy: return &Poziomy;
        case SlOddzialy: return &Oddzialy;
        case SlTypyCzytelnikow: return &TypyCzytelnikow;
        default: return nullptr;
    }
}

namespace {

void Zasiej(TStrItemy& s, std::initializer_list<const char*> teksty) {
    // The literals are UTF-8 while entries are kept in code page 1250, hence the conversion before
    // the search.
    for (const char* t : teksty) s.ZnajdzLubDodaj(plat::Utf8DoCp1250(t), kKolorWpisu);
}

}  // namespace

TStrItemy* Slownik(int id) {
    TStrItemy** w = WskaznikSlownika(id);
    return w ? *w : nullptr;
}

void UsunSlowniki() {
    for (const TOpisSlownika& o : kSlowniki) {
        TStrItemy** w = WskaznikSlownika(o.id);
        // Deleting a null pointer does nothing, so this also works before the first creation, and
        // the reset to null lets it be called again.
        delete *w;
        *w = nullptr;
    }
}

void UtworzSlowniki(bool zasiej) {
    // Pointers to the earlier dictionaries dangle from here on.
    UsunSlowniki();
    for (const TOpisSlownika& o : kSlowniki) *WskaznikSlownika(o.id) = new TStrItemy;
    if (!zasiej) return;
    Zasiej(*Rodzaje, {"Książka", "Encyklopedia", "Czasopismo"});
    Zasiej(*FormyNabycia, {"Zakup", "Przejęcie bezpłatne", "Dar"});
    Zasiej(*PowodyKasacji, {"Zużycie", "Zagubienie", "Nieaktualne"});
    Zasiej(*TypyCzytelnikow, {"Uczeń", "Nauczyciel", "Pracownik"});
}
