/*
 * Counts how often holdings or readers refer to the entries of one dictionary, and adds sums when
 * the code is a summary. LiczStatystyke turns the code into a dictionary, clears its figures and
 * walks the records, while two helper templates hand it each reference in turn. The results are
 * kept in the dictionary itself, so the next run for that dictionary replaces them.
 */
#include "statystyka.h"

#include "czytelnicy.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "slowniki.h"

namespace {

// Calls f for every reference that a holding holds to dictionary id.
template <typename F>
void ReferencjeKsiazki(const TKsiazka& k, int id, F&& f) {
    // List fields call f once per element, so a holding with three keys counts in three entries
    // and one with none in no entry.
    switch (id) {
        case SlAutorzy: f(k.aut); break;
        case SlWydawnictwa: f(k.wyd); break;
        case SlSerie: f(k.seria_wyd); break;
        case SlRodzaje:
            for (unsigned short r : k.rodz) f(r);
            break;
        case SlKlucze:
            for (unsigned short r : k.klucz) f(r);
            break;
        case SlOdpowiedzialni: f(k.odpow); break;
        case SlFormyNabycia: f(k.form_nab); break;
        case SlPowodyKasacji: f(k.pow_kas); break;
        default: break;
    }
}

// Calls f for every reference that a reader holds to dictionary id.
template <typename F>
void ReferencjeCzytelnika(const TCzytelnik& c, int id, F&& f) {
    switch (id) {
        case SlPlacowki:
            for (unsigned short r : c.plac) f(r);
            break;
        case SlPoziomy: f(c.poziom); break;
        case SlOddzialy: f(c.oddz); break;
        case SlTypyCzytelnikow:
            for (unsigned short r : c.typ) f(r);
            break;
        default: break;
    }
}

}  // namespace

int SlownikStatystyki(int kod) {
    static const int kZestawienia[8] = {SlWydawnictwa,   SlRodzaje,  SlOdpowiedzialni, SlFormyNabycia,
                                        SlPowodyKasacji, SlPlacowki, SlOddzialy,       SlTypyCzytelnikow};
    if (JestListaSlownika(kod)) return kod;
    // The table follows the order of the summary codes: code 22 gives 22 - 19 = 3, which is
    // SlFormyNabycia.
    if (JestZestawieniem(kod)) return kZestawienia[kod - LISTA_ZEST_WYDAWNICTWA];
    return 0;
}

void LiczStatystyke(int kod, double od, double do_) {
    const int id = SlownikStatystyki(kod);
    TStrItemy* s = Slownik(id);
    if (!s) return;
    const bool zSumami = JestZestawieniem(kod);
    // Clearing comes before the null checks on the records, so missing records leave zeros and not
    // old figures.
    s->ZerujStatystyke(zSumami);
    const size_t rozmiar = s->size();

    // Relies on the numbering of the codes: those up to this one concern holdings, the rest
    // readers.
    if (kod <= LISTA_ZEST_POWODY_KASACJI) {
        if (!Ksiazki) return;
        for (const TKsiazka& k : *Ksiazki) {
            const double cena = zSumami ? k.Cena() : 0, wartosc = zSumami ? k.Wartosc() : 0;
            ReferencjeKsiazki(k, id, [&](unsigned short r) {
                // The full price goes to each entry referred to, so a holding priced 10 with two
                // resource types adds 10 to both. References past the dictionary's end are left
                // out.
                if (r < rozmiar) s->Policz(r, cena, wartosc);
            });
        }
        return;
    }
    if (!Czytelnicy) return;
    for (const TCzytelnik& c : *Czytelnicy) {
        // Counted once per reader, however many entries the reader counts in.
        const double wypozyczen = zSumami ? c.LiczbaWypozyczen(od, do_) : 0;
        const double wypozyczonych = zSumami ? c.LiczbaWypozyczonych(od, do_) : 0;
        ReferencjeCzytelnika(c, id, [&](unsigned short r) {
            if (r < rozmiar) s->Policz(r, wypozyczen, wypozyczonych);
        });
    }
}
