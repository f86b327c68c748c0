// Sort keys and number texts over list-sized inputs.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "collation.h"
#include "cp1250.h"
#include "liczby.h"

namespace {

// The constant seed gives every run the same titles, so timings compare. Each title is four words
// drawn from the 16 in slowa; the modulus has to follow that count.
std::vector<std::string> Tytuly(size_t n) {
    static const char* slowa[] = {"Pan", "Tadeusz", "Łódź", "żółw", "Quo", "vadis", "Krzyżacy", "Ogniem",
                                  "i", "mieczem", "Lalka", "Chłopi", "Ferdydurke", "Dżuma", "Ćma", "źródło"};
    std::mt19937 los(42);
    std::vector<std::string> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        std::string t;
        for (int k = 0; k < 4; ++k) t += std::string(k ? " " : "") + slowa[los() % 16];
        out.push_back(plat::Utf8DoCp1250(t));
    }
    return out;
}

void BM_SortowanieKluczami50000(benchmark::State& state) {
    const auto tytuly = Tytuly(50000);
    for (auto _ : state) {
        std::vector<std::string> klucze;
        klucze.reserve(tytuly.size());
        for (const auto& t : tytuly) klucze.push_back(plat::KluczSortowania(t));
        // Positions are sorted, not the texts. The keys are made once per title above, so a
        // comparison is a plain string compare. Four words out of 16 allow 65536 titles, so equal
        // keys can occur, and those keep their list order.
        std::vector<int> poz(tytuly.size());
        for (size_t i = 0; i < poz.size(); ++i) poz[i] = static_cast<int>(i);
        std::stable_sort(poz.begin(), poz.end(), [&](int a, int b) { return klucze[a] < klucze[b]; });
        benchmark::DoNotOptimize(poz.data());
    }
}
BENCHMARK(BM_SortowanieKluczami50000)->Unit(benchmark::kMillisecond);

void BM_TekstKwoty(benchmark::State& state) {
    double v = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TPisanaLiczba(v).TekstRzeczywisty(2));
        // A new value each turn, so that one number is not formatted over and over.
        v += 0.01;
    }
}
BENCHMARK(BM_TekstKwoty);

}  // namespace
