// What a librarian waits for on a library at the limits: sorting, filtering,
// rebuilding the loan mirrors, filling a dictionary.
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "cp1250.h"
#include "filtr.h"
#include "generator.h"
#include "kolumny.h"
#include "sortowanie.h"

namespace {

TGenerowanaBiblioteka& Biblioteka() {
    static TGenerowanaBiblioteka b;
    return b;
}

std::vector<int> Wszystkie(size_t n) {
    std::vector<int> w(n);
    std::iota(w.begin(), w.end(), 0);
    return w;
}

void Sortuj(benchmark::State& state, int rodzaj, int kolumna) {
    Biblioteka();
    const size_t ile = rodzaj == LISTA_CZYTELNICY ? Czytelnicy->size() : Ksiazki->size();
    Ogolne->RodzajListy = rodzaj;
    Ogolne->KolumnaSortowania = kolumna;
    Ogolne->Malejaco = false;
    for (auto _ : state) {
        std::vector<int> w = Wszystkie(ile);
        SortujWiersze(w);
        benchmark::DoNotOptimize(w.data());
    }
}

void BM_SortujKsiazkiPoTytule(benchmark::State& s) { Sortuj(s, LISTA_KSIAZKI, KK_TYTUL); }
void BM_SortujKsiazkiPoKluczach(benchmark::State& s) { Sortuj(s, LISTA_KSIAZKI, KK_KLUCZE); }
void BM_SortujCzytelnikowPoZaleglosciach(benchmark::State& s) { Sortuj(s, LISTA_CZYTELNICY, KC_IL_ZALEGLOSCI); }

// Three column filters with compound queries, as the holdings list applies them.
void BM_FiltrujKsiazki(benchmark::State& state) {
    Biblioteka();
    const TFiltrParser tytul(plat::Utf8DoCp1250("ka lub ro"));
    const TFiltrParser autor(plat::Utf8DoCp1250("wie i ła"));
    const TFiltrParser rodzaj(plat::Utf8DoCp1250("Ka lub Mi lub Ba"));
    for (auto _ : state) {
        size_t zostalo = 0;
        for (const TKsiazka& k : *Ksiazki) {
            if (!PasujeDoZapytania(k.tyt, tytul, SzukajGdziekolwiek)) continue;
            if (!PasujeDoZapytania(Autorzy->TekstLubPytajnik(k.aut), autor, SzukajGdziekolwiek)) continue;
            if (!PasujeDoZapytania(OpisListy(*Rodzaje, k.rodz), rodzaj, SzukajOdPoczatku)) continue;
            ++zostalo;
        }
        benchmark::DoNotOptimize(zostalo);
    }
}

void BM_OdbudujWszystkieLustra(benchmark::State& state) {
    Biblioteka();
    for (auto _ : state) Ksiazki->OdbudujWszystkieWypozyczenia();
}

void BM_Import31999Hasel(benchmark::State& state) {
    Biblioteka();
    std::vector<std::string> teksty;
    for (size_t i = 0; i < 31999; ++i) teksty.push_back("Hasło nr " + std::to_string(i));
    for (auto _ : state) {
        TStrItemy s;
        for (const std::string& t : teksty) s.ZnajdzLubDodaj(t);
        benchmark::DoNotOptimize(s.size());
    }
}

BENCHMARK(BM_SortujKsiazkiPoTytule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujKsiazkiPoKluczach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortujCzytelnikowPoZaleglosciach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiltrujKsiazki)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdbudujWszystkieLustra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import31999Hasel)->Unit(benchmark::kMillisecond);

}  // namespace
