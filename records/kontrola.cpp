#include "kontrola.h"

#include <string>
#include <vector>

#include "czytelnicy.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "slowniki.h"

namespace {

void UstawZmieniony() {
    if (Ogolne) Ogolne->Zmieniony = true;
}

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

// A single reference that names no entry becomes 32000.
bool NaprawReferencje(unsigned short& ref, size_t rozmiar) {
    if (ref < rozmiar || ref == kBrakWpisu) return false;
    ref = kBrakWpisu;
    return true;
}

// Entries of a list that name no entry, and entries 32000, are removed.
bool NaprawListe(TWektor<unsigned short>& lista, size_t rozmiar) {
    bool zla = false;
    for (unsigned short& ref : lista)
        if (ref >= rozmiar) {
            ref = kBrakWpisu;
            zla = true;
        }
    return lista.UsunWszystkie(kBrakWpisu) > 0 || zla;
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
        UstawZmieniony();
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
    const std::vector<TWypKsi>& lustro = (*Ksiazki)[b].wypozyczenia;
    for (size_t i = 0; i < lustro.size(); ++i) {
        if (MaBlizniakaUCzytelnika(b, lustro[i])) continue;
        ++n;
        if (napraw) {
            Ksiazki->OdbudujWypozyczenia(b);
            UstawZmieniony();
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
            UstawZmieniony();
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

bool TWynikKontroli::Naprawiono() const {
    return pustychKsiazek > 0 || pustychCzytelnikow > 0 || niesymetrycznychKsiazek > 0 ||
           niesymetrycznychCzytelnikow > 0 || !slownikiKsiazek.empty() || !slownikiCzytelnikow.empty();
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

    // Mirror entries of readers outside the collection, and loans of
    // holdings outside it, are removed.
    for (TKsiazka& k : *Ksiazki) {
        std::vector<TWypKsi>& lustro = k.wypozyczenia;
        w.wypozyczenKsiazek += static_cast<int>(lustro.size());
        const size_t przed = lustro.size();
        std::erase_if(lustro, [R](const TWypKsi& e) { return e.czytelnik < 0 || static_cast<size_t>(e.czytelnik) >= R; });
        w.pustychKsiazek += static_cast<int>(przed - lustro.size());
    }
    for (TCzytelnik& c : *Czytelnicy) {
        std::vector<TWypCzy>& wyp = c.wypozyczenia;
        w.wypozyczenCzytelnikow += static_cast<int>(wyp.size());
        const size_t przed = wyp.size();
        std::erase_if(wyp, [B](const TWypCzy& x) { return x.ksiazka < 0 || static_cast<size_t>(x.ksiazka) >= B; });
        w.pustychCzytelnikow += static_cast<int>(przed - wyp.size());
    }

    // Asymmetric loans. Rebuilding one holding's mirror touches no other
    // mirror and no reader, and leaves every entry of it with a twin, so the
    // holdings to rebuild are collected first and rebuilt in one pass.
    std::vector<bool> odbudowa(B, false);
    for (size_t b = 0; b < B; ++b)
        for (const TWypKsi& e : (*Ksiazki)[b].wypozyczenia)
            if (!MaBlizniakaUCzytelnika(b, e)) {
                odbudowa[b] = true;
                ++w.niesymetrycznychKsiazek;
                break;
            }
    if (w.niesymetrycznychKsiazek > 0) Ksiazki->OdbudujWypozyczenia(odbudowa);

    // A rebuilt mirror holds a twin of every loan of its holding, so only
    // the first loan without one counts for each holding.
    std::vector<bool> odbudowaCzytelnikow(B, false);
    for (size_t r = 0; r < R; ++r)
        for (const TWypCzy& x : (*Czytelnicy)[r].wypozyczenia) {
            const size_t b = static_cast<size_t>(x.ksiazka);
            if (odbudowaCzytelnikow[b] || MaBlizniakaWKsiazce(r, x)) continue;
            odbudowaCzytelnikow[b] = true;
            ++w.niesymetrycznychCzytelnikow;
        }
    if (w.niesymetrycznychCzytelnikow > 0) Ksiazki->OdbudujWypozyczenia(odbudowaCzytelnikow);

    SprawdzSlownikiKsiazek(w.slownikiKsiazek);
    SprawdzSlownikiCzytelnikow(w.slownikiCzytelnikow);
    if (w.Naprawiono()) UstawZmieniony();
    return w;
}
