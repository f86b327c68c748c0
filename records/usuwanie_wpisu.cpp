/*
 * Deletes a dictionary entry and closes the gap it leaves in the references. References are
 * positions in the dictionary, so removing one entry shifts all later ones. The entry goes first,
 * then the table picks the fields tied to that dictionary, and the two renumbering helpers run
 * over the holdings and readers.
 */
#include "usuwanie_wpisu.h"

#include "czytelnicy.h"
#include "ksiazki.h"

namespace {

// Where each dictionary is referred to: a single reference or a list, in a
// holding or a reader.
struct TOdwolania {
    int id;
    unsigned short TKsiazka::*ksiazka = nullptr;
    TWektor<unsigned short> TKsiazka::*listaKsiazki = nullptr;
    unsigned short TCzytelnik::*czytelnik = nullptr;
    TWektor<unsigned short> TCzytelnik::*listaCzytelnika = nullptr;
};

// A dictionary without a row here loses its entry with no reference renumbered.
const TOdwolania kOdwolania[] = {
    {SlAutorzy, &TKsiazka::aut},
    {SlWydawnictwa, &TKsiazka::wyd},
    {SlSerie, &TKsiazka::seria_wyd},
    {SlRodzaje, nullptr, &TKsiazka::rodz},
    {SlKlucze, nullptr, &TKsiazka::klucz},
    {SlOdpowiedzialni, &TKsiazka::odpow},
    {SlFormyNabycia, &TKsiazka::form_nab},
    {SlPowodyKasacji, &TKsiazka::pow_kas},
    {SlPlacowki, nullptr, nullptr, nullptr, &TCzytelnik::plac},
    {SlPoziomy, nullptr, nullptr, &TCzytelnik::poziom},
    {SlOddzialy, nullptr, nullptr, &TCzytelnik::oddz},
    {SlTypyCzytelnikow, nullptr, nullptr, nullptr, &TCzytelnik::typ},
};

}  // namespace

// None is tested apart because it lies above the entries: decremented, it would become 31999 and
// look like a real reference.
void PrzenumerujReferencje(unsigned short& ref, unsigned short usuniety) {
    if (ref == usuniety) ref = kBrakWpisu;
    else if (ref != kBrakWpisu && ref > usuniety) --ref;
}

void PrzenumerujListe(TWektor<unsigned short>& lista, unsigned short usuniety) {
    // Removal has to come before the shift. Deleting 3 from {1, 3, 4} gives {1, 4}, then {1, 3};
    // shifted first, the 4 would become 3 and be removed too.
    lista.UsunWszystkie(usuniety);
    for (unsigned short& r : lista)
        if (r > usuniety) --r;
}

bool UsunWpisSlownika(int id, size_t wpis) {
    TStrItemy* s = Slownik(id);
    if (!s || !s->Usun(wpis)) return false;
    const auto a = static_cast<unsigned short>(wpis);
    for (const TOdwolania& o : kOdwolania) {
        if (o.id != id) continue;
        if (Ksiazki)
            for (TKsiazka& k : *Ksiazki) {
                if (o.ksiazka) PrzenumerujReferencje(k.*o.ksiazka, a);
                if (o.listaKsiazki) PrzenumerujListe(k.*o.listaKsiazki, a);
            }
        if (Czytelnicy)
            for (TCzytelnik& c : *Czytelnicy) {
                if (o.czytelnik) PrzenumerujReferencje(c.*o.czytelnik, a);
                if (o.listaCzytelnika) PrzenumerujListe(c.*o.listaCzytelnika, a);
            }
    }
    return true;
}
