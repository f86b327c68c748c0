/*
 * Serves small blocks from the free list of their class or, when that is empty, from the uncut end
 * of the current slab. Both public functions derive the route and the class from the byte count
 * alone, so a block must come back with the size it was requested with.
 */
#include "pula.h"

#include <array>
#include <cstdlib>
#include <mutex>

namespace plat {

namespace {

constexpr size_t kKlas = kPulaMaksBlok / kPulaKrok;

class TPula {
public:
    void* Przydziel(size_t klasa) {
        const std::lock_guard<std::mutex> blokada(mutex_);
        if (Wolny* w = wolne_[klasa]) {
            wolne_[klasa] = w->nastepny;
            return w;
        }
        const size_t bajty = (klasa + 1) * kPulaKrok;
        // Both pointers start null, so the first request finds 0 bytes left and takes a slab.
        if (static_cast<size_t>(koniec_ - wolne_miejsce_) < bajty) {
            // The rest of the slab, shorter than the block, stays unused.
            char* plaster = static_cast<char*>(std::malloc(kPulaPlaster));
            if (!plaster) throw std::bad_alloc();
            wolne_miejsce_ = plaster;
            koniec_ = plaster + kPulaPlaster;
        }
        void* blok = wolne_miejsce_;
        wolne_miejsce_ += bajty;
        return blok;
    }
    void Zwolnij(void* blok, size_t klasa) noexcept {
        const std::lock_guard<std::mutex> blokada(mutex_);
        // The link is written into the freed block itself, so its old contents are lost; even the
        // smallest block has room for one pointer.
        Wolny* w = ::new (blok) Wolny{wolne_[klasa]};
        wolne_[klasa] = w;
    }

private:
    struct Wolny {
        Wolny* nastepny;
    };
    std::mutex mutex_;
    std::array<Wolny*, kKlas> wolne_{};
    char* wolne_miejsce_ = nullptr;
    char* koniec_ = nullptr;
};

// Never destroyed: a vector destroyed late at exit still gives its block back.
TPula& Pula() {
    static TPula* pula = new TPula;
    return *pula;
}

bool ZPuli(size_t bajty) { return kPulaWlaczona && bajty <= kPulaMaksBlok; }
// 1 to 16 bytes give class 0, 17 gives 1 (a block of 32), 4096 gives 255, the last index. 0 is
// handled apart because 0 - 1 would wrap.
size_t Klasa(size_t bajty) { return bajty == 0 ? 0 : (bajty - 1) / kPulaKrok; }

}  // namespace

void* PrzydzielZPuli(size_t bajty) {
    if (!ZPuli(bajty)) return ::operator new(bajty);
    return Pula().Przydziel(Klasa(bajty));
}

void ZwolnijDoPuli(void* blok, size_t bajty) noexcept {
    if (!blok) return;
    if (!ZPuli(bajty)) {
        ::operator delete(blok);
        return;
    }
    Pula().Zwolnij(blok, Klasa(bajty));
}

}  // namespace plat
