// The lending desk at the limits (50000 readers, 1000000 loans): opening
// the readers list (goal under 100 ms), one keystroke in the reader search
// (under 100 ms), opening the card of a reader with 1000 loans (under
// 50 ms), lending one book with its mirror and the card's refresh (under
// 16 ms), building the reminder list of every reader (under 200 ms) and
// opening the loan history of a holding lent 1000 times.
#include <memory>
#include <numeric>

#include <QApplication>

#include <benchmark/benchmark.h>

#include "days.h"
#include "fvrelczytelnik.h"
#include "fvrelszukajczyt.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "generator.h"
#include "miniedi.h"
#include "wypozyczenia.h"

namespace {

// The generated library, made once for all the benchmarks.
TGenerowanaBiblioteka& Biblioteka() {
    static auto* b = new TGenerowanaBiblioteka;
    return *b;
}

void BM_OtwarcieListyCzytelnikow(benchmark::State& state) {
    Biblioteka();
    Tffvrelczytelnik lista;
    ffvrelczytelnik = &lista;  // as the owner of the program's windows sets it
    for (auto _ : state) {
        lista.Pokaz();
        benchmark::DoNotOptimize(lista.IleWierszy());
    }
    state.counters["wierszy"] = lista.IleWierszy();
}
BENCHMARK(BM_OtwarcieListyCzytelnikow)->Unit(benchmark::kMillisecond);

// A letter typed into the surname filter, then taken back: two keystrokes
// per iteration, each rebuilding the list.
void BM_KlawiszWSzukaniuCzytelnika(benchmark::State& state) {
    Biblioteka();
    TMiniEdi mini;
    MiniEdi = &mini;
    Tffvrelszukajczyt szukaj;
    ffvrelszukajczyt = &szukaj;
    szukaj.Pokaz();
    for (auto _ : state) {
        uint16_t litera = 'a';
        szukaj.CellEdi1AkcjaEdit(szukaj.CellEdi1, 0, 0, litera, 0);
        uint16_t cofnij = 8;
        szukaj.CellEdi1AkcjaEdit(szukaj.CellEdi1, 0, 0, cofnij, 0);
    }
    state.counters["klawiszy"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()));
    MiniEdi = nullptr;
}
BENCHMARK(BM_KlawiszWSzukaniuCzytelnika)->Unit(benchmark::kMillisecond);

void BM_OtwarcieKarty1000Wypozyczen(benchmark::State& state) {
    Biblioteka();
    TCzytelnik& c = (*Czytelnicy)[0];
    const double dzis = plat::Dzisiaj();
    while (c.wypozyczenia.size() < 1000)
        c.wypozyczenia.emplace_back(static_cast<int32_t>(c.wypozyczenia.size() * 37 % Ksiazki->size()), dzis - 30, dzis - 5, 0);
    Ksiazki->OdbudujWszystkieWypozyczenia();
    Tffvrelwypozczyt karta;
    for (auto _ : state) {
        karta.Pokaz(0);
        benchmark::DoNotOptimize(karta.IleWierszy());
    }
}
BENCHMARK(BM_OtwarcieKarty1000Wypozyczen)->Unit(benchmark::kMillisecond);

// The loan, the holding's mirror, the new row on the card and its counters.
void BM_WypozyczenieKsiazki(benchmark::State& state) {
    Biblioteka();
    Tffvrelwypozczyt karta;
    karta.Pokaz(1);
    int32_t b = 0;
    for (auto _ : state) {
        WypozyczKsiazke(1, b);
        karta.WstawWiersz(karta.CellEdi1->GetKury() + 1);
        karta.Odswiez(TOdswiez::Rozmiar);
        b = (b + 7919) % static_cast<int32_t>(Ksiazki->size());
    }
}
BENCHMARK(BM_WypozyczenieKsiazki)->Unit(benchmark::kMillisecond);

// Every reader selected: the overdue loans into the list, then the
// reminder window's rows built and sorted.
void BM_ListaUpomnienWszystkich(benchmark::State& state) {
    Biblioteka();
    Tffvrelupomn upomnienia;
    std::vector<int32_t> wszyscy(Czytelnicy->size());
    std::iota(wszyscy.begin(), wszyscy.end(), 0);
    for (auto _ : state) {
        UtworzUpomnienia(wszyscy);
        upomnienia.Odswiez(TOdswiez::Wszystko);
        benchmark::DoNotOptimize(upomnienia.IleWierszy());
    }
    state.counters["wpisow"] = static_cast<double>(Upomnienia->size());
}
BENCHMARK(BM_ListaUpomnienWszystkich)->Unit(benchmark::kMillisecond);

// The other side of the loans: the history of the last holding, lent to
// 1000 readers, built from its mirror.
void BM_OtwarcieHistorii1000Wypozyczen(benchmark::State& state) {
    Biblioteka();
    const int32_t b = static_cast<int32_t>(Ksiazki->size()) - 1;
    const double dzis = plat::Dzisiaj();
    for (size_t i = (*Ksiazki)[static_cast<size_t>(b)].wypozyczenia.size(); i < 1000; ++i)
        (*Czytelnicy)[i * 37 % Czytelnicy->size()].wypozyczenia.emplace_back(b, dzis - 30, dzis - 5, 0);
    Ksiazki->OdbudujWypozyczenia(static_cast<size_t>(b));
    Tffvrelwypozksi historia;
    for (auto _ : state) {
        historia.Pokaz(b);
        benchmark::DoNotOptimize(historia.IleWierszy());
    }
    state.counters["wierszy"] = historia.IleWierszy();
}
BENCHMARK(BM_OtwarcieHistorii1000Wypozyczen)->Unit(benchmark::kMillisecond);

}  // namespace
