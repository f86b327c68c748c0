#include "data_dnia.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace {

// The table of values that are no whole day of the range. It only grows:
// slot i lies in the piece k whose slots start at kPierwszy * (2^k - 1), and
// a piece, once made, never moves, so a value is read without the lock (the
// code that names its slot was written after it). Taking a slot is under the
// lock, and the same bits always get the same slot.
constexpr uint32_t kPierwszy = 64;
constexpr uint32_t kSlotow = static_cast<uint32_t>(TDataDnia::kNajmniejszyDzien - std::numeric_limits<int32_t>::min());
constexpr int kKawalkow = 25;
static_assert((uint64_t{kPierwszy} << kKawalkow) - kPierwszy >= kSlotow);

constinit std::atomic<double*> kawalki[kKawalkow] = {};
constinit std::mutex blokada;
uint32_t zajete = 0;

struct TMiejsce {
    int kawalek;
    uint32_t pozycja;
};

TMiejsce Miejsce(uint32_t slot) {
    const int k = std::bit_width(slot / kPierwszy + 1) - 1;
    return {k, slot - kPierwszy * ((uint32_t{1} << k) - 1)};
}

}  // namespace

int32_t TDataDnia::KodWyjatkowej(double d) {
    const uint64_t bity = std::bit_cast<uint64_t>(d);
    std::lock_guard<std::mutex> lock(blokada);
    // Never destroyed: a date may still be written while the program ends.
    static auto* sloty = new std::unordered_map<uint64_t, uint32_t>();
    auto [it, nowy] = sloty->try_emplace(bity, zajete);
    if (nowy) {
        if (zajete == kSlotow) {
            sloty->erase(it);
            throw std::length_error("za wiele nietypowych dat");
        }
        const TMiejsce m = Miejsce(zajete);
        double* kawalek = kawalki[m.kawalek].load(std::memory_order_relaxed);
        if (!kawalek) {
            try {
                kawalek = new double[size_t{kPierwszy} << m.kawalek];
            } catch (...) {
                sloty->erase(it);
                throw;
            }
            kawalki[m.kawalek].store(kawalek, std::memory_order_release);
        }
        kawalek[m.pozycja] = d;
        ++zajete;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(std::numeric_limits<int32_t>::min()) + it->second);
}

double TDataDnia::Wyjatkowa(int32_t kod) {
    const TMiejsce m = Miejsce(static_cast<uint32_t>(kod) - static_cast<uint32_t>(std::numeric_limits<int32_t>::min()));
    return kawalki[m.kawalek].load(std::memory_order_acquire)[m.pozycja];
}

size_t TDataDnia::LiczbaWyjatkowych() {
    std::lock_guard<std::mutex> lock(blokada);
    return zajete;
}
