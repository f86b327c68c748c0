#include "bloki.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace plat {

namespace {

constexpr size_t kStrona2M = size_t{2} << 20;
constexpr size_t kStrona = 4096;

size_t Zaokraglij(size_t bajty, size_t strona) { return (bajty + strona - 1) & ~(strona - 1); }

// A large block that malloc mapped and is given back teaches it to keep
// memory of that size (up to 32 MB) instead of mapping it anew each time.
// The blocks are mapped here, beside malloc, so the first time a block larger
// than any before is freed, malloc is given back one of the same size of its
// own, never touched. Else the temporaries that a list's refresh takes and
// gives back would go back to the kernel and be faulted in at every refresh.
void PokazMallocowiDuzyBlok(size_t bajty) noexcept {
    static std::atomic<size_t> najwiekszy{0};
    size_t dotad = najwiekszy.load();
    while (bajty > dotad)
        if (najwiekszy.compare_exchange_weak(dotad, bajty)) {
            void* volatile p = std::malloc(bajty);  // taken and given back for real
            std::free(p);
            return;
        }
}

}  // namespace

void* PrzydzielBlok(size_t bajty) {
    if (bajty < kDuzyBlok) return ::operator new(bajty);
    if (bajty > std::numeric_limits<size_t>::max() - 2 * kStrona2M) throw std::bad_alloc();
    // Only the whole 2 MB pages of the block are offered huge pages: a huge
    // page over its tail would hold up to 2 MB that the block never uses.
    const size_t rozmiar = Zaokraglij(bajty, kStrona);
    // Mapped with 2 MB to spare, then cut to a 2 MB boundary at the start
    // and to the block's last page at the end.
    void* p = ::mmap(nullptr, rozmiar + kStrona2M, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t poczatek = reinterpret_cast<uintptr_t>(p);
    const uintptr_t wyrownany = (poczatek + kStrona2M - 1) & ~(uintptr_t{kStrona2M} - 1);
    if (wyrownany > poczatek) ::munmap(p, wyrownany - poczatek);
    const uintptr_t koniec = poczatek + rozmiar + kStrona2M;
    if (koniec > wyrownany + rozmiar) ::munmap(reinterpret_cast<void*>(wyrownany + rozmiar), koniec - wyrownany - rozmiar);
#ifdef MADV_HUGEPAGE
    const size_t wielkie = bajty & ~(kStrona2M - 1);
    if (wielkie > 0) ::madvise(reinterpret_cast<void*>(wyrownany), wielkie, MADV_HUGEPAGE);  // a hint: refused, it costs nothing
#endif
    return reinterpret_cast<void*>(wyrownany);
}

void ZwolnijBlok(void* blok, size_t bajty) noexcept {
    if (!blok) return;
    if (bajty < kDuzyBlok) {
        ::operator delete(blok);
        return;
    }
    ::munmap(blok, Zaokraglij(bajty, kStrona));
    PokazMallocowiDuzyBlok(bajty);
}

}  // namespace plat
