#include "kontrola.h"

#include <algorithm>
#include <compare>
#include <span>
#include <string>
#include <vector>

#include "czytelnicy.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "slowniki.h"
#include "zmiany_rekordow.h"

namespace {

// A mirror entry of holding b and a loan of its reader are twins when the
// loan names b and both carry the same loan and return dates (the reminder
// dates may differ).
bool Blizniaki(const TWypKsi& lustro, size_t b, const TWypCzy& w) {
    return w.ksiazka >= 0 && static_cast<size_t>(w.ksiazka) == b && w.data_wypozyczenia == lustro.data_wypozyczenia &&
           w.data_zwrotu == lustro.data_zwrotu;
}

bool MaBlizniakaUCzytelnika(size_t b, const TWypKsi& e) {
    if (!Czytelnicy || e.czytelnik < 0 || static_cast<size_t>(e.czytelnik) >= Czytelnicy->size()) return false;
    for (const TWypCzy& w : (*Czytelnicy)[static_cast<size_t>(e.czytelnik)].wypozyczenia)
        if (Blizniaki(e, b, w)) return true;
    return false;
}

bool MaBlizniakaWKsiazce(size_t r, const TWypCzy& w) {
    if (!Ksiazki || w.ksiazka < 0 || static_cast<size_t>(w.ksiazka) >= Ksiazki->size()) return false;
    const size_t b = static_cast<size_t>(w.ksiazka);
    for (const TWypKsi& e : (*Ksiazki)[b].wypozyczenia)
        if (e.czytelnik >= 0 && static_cast<size_t>(e.czytelnik) == r && Blizniaki(e, b, w)) return true;
    return false;
}

// The mirrors of all holdings as rebuilding them would make them, in one
// flat array, from one pass over all loans. A mirror entry of holding b has
// a twin exactly when the mirror made here holds an entry of the same
// reader with the same dates, and a loan of b has a twin exactly when the
// holding's mirror holds its entry made here. So the data check compares
// each mirror with its pattern and never looks into the readers again.
class TLustraZWypozyczen {
public:
    // ileNaKsiazke[b + 1] holds the number of loans of holding b (the first
    // element is not used); every loan names a holding below ksiazek.
    TLustraZWypozyczen(std::vector<size_t> ileNaKsiazke, size_t ksiazek) : poczatek_(std::move(ileNaKsiazke)) {
        for (size_t b = 0; b < ksiazek; ++b) poczatek_[b + 1] += poczatek_[b];
        wpisy_.resize(poczatek_[ksiazek]);
        std::vector<size_t> dalej(poczatek_.begin(), poczatek_.end() - 1);
        for (size_t r = 0; r < Czytelnicy->size(); ++r)
            for (const TWypCzy& w : (*Czytelnicy)[r].wypozyczenia)
                wpisy_[dalej[static_cast<size_t>(w.ksiazka)]++] =
                    TWypKsi(static_cast<int32_t>(r), w.data_wypozyczenia, w.data_zwrotu, w.data_upomnienia);
    }
    std::span<const TWypKsi> Ksiazki(size_t b) const {
        return std::span<const TWypKsi>(wpisy_).subspan(poczatek_[b], poczatek_[b + 1] - poczatek_[b]);
    }

private:
    std::vector<size_t> poczatek_;
    TLustro wpisy_;
};

// Twins among entries of the mirror form: the same reader, equal loan and
// return dates.
bool Rowne(const TWypKsi& a, const TWypKsi& b) {
    return a.czytelnik == b.czytelnik && a.data_wypozyczenia == b.data_wypozyczenia && a.data_zwrotu == b.data_zwrotu;
}

bool TeSameWypozyczenia(std::span<const TWypKsi> a, std::span<const TWypKsi> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), Rowne);
}

// A total order of the entries that keeps twins together: reader, then the
// two dates (-0 taken as 0; any bit pattern has its place).
bool Przed(const TWypKsi& a, const TWypKsi& b) {
    if (a.czytelnik != b.czytelnik) return a.czytelnik < b.czytelnik;
    if (auto c = std::strong_order(a.data_wypozyczenia + 0.0, b.data_wypozyczenia + 0.0); c != 0) return c < 0;
    return std::strong_order(a.data_zwrotu + 0.0, b.data_zwrotu + 0.0) < 0;
}

// True when every entry of a has a twin in b.
bool KazdyMaBlizniaka(std::span<const TWypKsi> a, std::span<const TWypKsi> b) {
    if (a.size() * b.size() <= 4096) {
        for (const TWypKsi& e : a)
            if (std::none_of(b.begin(), b.end(), [&](const TWypKsi& x) { return Rowne(x, e); })) return false;
        return true;
    }
    TLustro posortowane(b.begin(), b.end());
    std::sort(posortowane.begin(), posortowane.end(), Przed);
    for (const TWypKsi& e : a) {
        auto it = std::lower_bound(posortowane.begin(), posortowane.end(), e, Przed);
        if (it == posortowane.end() || !Rowne(*it, e)) return false;
    }
    return true;
}

// A single reference that names no entry becomes 32000.
bool NaprawReferencje(unsigned short& ref, size_t rozmiar) {
    if (ref < rozmiar || ref == kBrakWpisu) return false;
    ref = kBrakWpisu;
    return true;
}

// Entries of a list that name no entry become 32000, then every 32000 is
// removed; a repair whenever anything was removed.
bool NaprawListe(TWektor<unsigned short>& lista, size_t rozmiar) {
    for (unsigned short& ref : lista)
        if (ref >= rozmiar) ref = kBrakWpisu;
    return lista.UsunWszystkie(kBrakWpisu) > 0;
}

// One attribute of a record checked against one dictionary, with the
// message of its repair.
struct TSprawdzenie {
    size_t rozmiar;
    const char* komunikat;
};

class TNaprawa {
public:
    explicit TNaprawa(std::string& komunikat) : komunikat_(komunikat) {}
    void Referencja(unsigned short& ref, const TSprawdzenie& s) { Zapisz(NaprawReferencje(ref, s.rozmiar), s); }
    void Lista(TWektor<unsigned short>& lista, const TSprawdzenie& s) { Zapisz(NaprawListe(lista, s.rozmiar), s); }
    bool Bezbledne() const { return bezbledne_; }

private:
    void Zapisz(bool naprawiono, const TSprawdzenie& s) {
        if (!naprawiono) return;
        bezbledne_ = false;
        komunikat_ = s.komunikat;
        OznaczZmiane();
    }
    std::string& komunikat_;
    bool bezbledne_ = true;
};

size_t Rozmiar(const TStrItemy* s) { return s ? s->size() : 0; }

}  // namespace

int SprawdzWypozyczeniaKsiazki(size_t b, bool napraw) {
    if (!Ksiazki || b >= Ksiazki->size()) return 0;
    int n = 0;
    // The rebuild refills this same list; its size is taken anew at every step.
    const TLustro& lustro = (*Ksiazki)[b].wypozyczenia;
    for (size_t i = 0; i < lustro.size(); ++i) {
        if (MaBlizniakaUCzytelnika(b, lustro[i])) continue;
        ++n;
        if (napraw) {
            Ksiazki->OdbudujWypozyczenia(b);
            OznaczZmiane();
        }
    }
    return n;
}

int SprawdzWypozyczeniaCzytelnika(size_t r, bool napraw) {
    if (!Ksiazki || !Czytelnicy || r >= Czytelnicy->size()) return 0;
    int n = 0;
    for (const TWypCzy& w : (*Czytelnicy)[r].wypozyczenia) {
        if (MaBlizniakaWKsiazce(r, w)) continue;
        ++n;
        if (napraw && w.ksiazka >= 0 && static_cast<size_t>(w.ksiazka) < Ksiazki->size()) {
            Ksiazki->OdbudujWypozyczenia(static_cast<size_t>(w.ksiazka));
            OznaczZmiane();
        }
    }
    return n;
}

bool SprawdzSlownikiKsiazek(std::string& komunikat) {
    const TSprawdzenie seria{Rozmiar(Serie), "Zła seria wydawnicza - naprawiono"};
    const TSprawdzenie autor{Rozmiar(Autorzy), "Zły autor - naprawiono"};
    const TSprawdzenie rodzaj{Rozmiar(Rodzaje), "Zły typ książki - naprawiono"};
    const TSprawdzenie wydawnictwo{Rozmiar(Wydawnictwa), "Złe wydawnictwo - naprawiono"};
    const TSprawdzenie klucz{Rozmiar(Klucze), "Zły klucz - naprawiono"};
    const TSprawdzenie odpowiada{Rozmiar(Odpowiedzialni), "Zły odpowiadający materialnie - naprawiono"};
    const TSprawdzenie forma{Rozmiar(FormyNabycia), "Zła forma nabycia - naprawiono"};
    const TSprawdzenie powod{Rozmiar(PowodyKasacji), "Zły powód kasacji - naprawiono"};
    TNaprawa naprawa(komunikat);
    if (Ksiazki)
        for (TKsiazka& k : *Ksiazki) {
            naprawa.Referencja(k.seria_wyd, seria);
            naprawa.Referencja(k.aut, autor);
            naprawa.Lista(k.rodz, rodzaj);
            naprawa.Referencja(k.wyd, wydawnictwo);
            naprawa.Lista(k.klucz, klucz);
            naprawa.Referencja(k.odpow, odpowiada);
            naprawa.Referencja(k.form_nab, forma);
            naprawa.Referencja(k.pow_kas, powod);
        }
    return naprawa.Bezbledne();
}

bool SprawdzSlownikiCzytelnikow(std::string& komunikat) {
    const TSprawdzenie placowka{Rozmiar(Placowki), "Zła placówka - naprawiono"};
    const TSprawdzenie poziom{Rozmiar(Poziomy), "Zły poziom nauki - naprawiono"};
    const TSprawdzenie typ{Rozmiar(TypyCzytelnikow), "Zły typ czytelnika - naprawiono"};
    const TSprawdzenie oddzial{Rozmiar(Oddzialy), "Zły oddział - naprawiono"};
    TNaprawa naprawa(komunikat);
    if (Czytelnicy)
        for (TCzytelnik& c : *Czytelnicy) {
            naprawa.Lista(c.plac, placowka);
            naprawa.Referencja(c.poziom, poziom);
            naprawa.Lista(c.typ, typ);
            naprawa.Referencja(c.oddz, oddzial);
        }
    return naprawa.Bezbledne();
}

bool TWynikKontroli::NaprawionoWypozyczenia() const {
    return pustychKsiazek > 0 || pustychCzytelnikow > 0 || niesymetrycznychKsiazek > 0 ||
           niesymetrycznychCzytelnikow > 0;
}

bool TWynikKontroli::Naprawiono() const {
    return NaprawionoWypozyczenia() || !slownikiKsiazek.empty() || !slownikiCzytelnikow.empty();
}

std::string TWynikKontroli::Tekst() const {
    const std::string kreska = "----------------------------";
    return "Liczba wypożyczeń książek: " + std::to_string(wypozyczenKsiazek) + "\n" +
           "... w tym pustych: " + std::to_string(pustychKsiazek) + "\n" +
           "Liczba wypożyczeń czytelników: " + std::to_string(wypozyczenCzytelnikow) + "\n" +
           "... w tym pustych: " + std::to_string(pustychCzytelnikow) + "\n" + kreska + "\n" +
           "Liczba niesymetrycznych wypożyczeń książek: " + std::to_string(niesymetrycznychKsiazek) + "\n" +
           "Liczba niesymetrycznych wypożyczeń czytelników: " + std::to_string(niesymetrycznychCzytelnikow) + "\n" +
           kreska + "\n" + slownikiKsiazek + "\n" + slownikiCzytelnikow;
}

TWynikKontroli KontrolaDanych() {
    TWynikKontroli w;
    if (!Ksiazki || !Czytelnicy) return w;
    const size_t B = Ksiazki->size(), R = Czytelnicy->size();

    // Loans of holdings outside the collection are removed; the others are
    // counted holding by holding for the pattern mirrors.
    std::vector<size_t> ileNaKsiazke(B + 1, 0);
    TWypozyczeniaCzytelnikow usuniete = Czytelnicy->UsunWypozyczenia([&](size_t, const TWypCzy& x) {
        ++w.wypozyczenCzytelnikow;
        if (x.ksiazka < 0 || static_cast<size_t>(x.ksiazka) >= B) return true;
        ++ileNaKsiazke[static_cast<size_t>(x.ksiazka) + 1];
        return false;
    });
    w.pustychCzytelnikow = static_cast<int>(usuniete.size());
    const TLustraZWypozyczen wzor(std::move(ileNaKsiazke), B);

    for (size_t b = 0; b < B; ++b) {
        // Mirror entries of readers outside the collection are removed.
        TLustro& lustro = (*Ksiazki)[b].wypozyczenia;
        w.wypozyczenKsiazek += static_cast<int>(lustro.size());
        w.pustychKsiazek += static_cast<int>(
            std::erase_if(lustro, [R](const TWypKsi& e) { return e.czytelnik < 0 || static_cast<size_t>(e.czytelnik) >= R; }));

        // Asymmetric loans: against the mirror that a rebuild would make
        // (see TLustraZWypozyczen), once for the holding, else once for
        // the readers' side.
        const std::span<const TWypKsi> wzorB = wzor.Ksiazki(b);
        if (TeSameWypozyczenia(lustro, wzorB)) continue;
        if (!KazdyMaBlizniaka(lustro, wzorB)) ++w.niesymetrycznychKsiazek;
        else if (!KazdyMaBlizniaka(wzorB, lustro)) ++w.niesymetrycznychCzytelnikow;
        else continue;
        lustro.assign(wzorB.begin(), wzorB.end());
    }

    SprawdzSlownikiKsiazek(w.slownikiKsiazek);
    SprawdzSlownikiCzytelnikow(w.slownikiCzytelnikow);
    if (w.Naprawiono()) OznaczZmiane();
    // The windows that keep loans or mirror entries by position follow;
    // a dictionary repair moves no record.
    if (w.NaprawionoWypozyczenia()) OglosZmianeRekordow(TZmianaRekordow::UsuniecieWypozyczen(std::move(usuniete)));
    return w;
}
