#include "bloki.h"

#include <cstdint>

#include <sys/mman.h>

namespace plat {

namespace {

constexpr size_t kStrona2M = size_t{2} << 20;

size_t Zaokraglij(size_t bajty) { return (bajty + kStrona2M - 1) & ~(kStrona2M - 1); }

}  // namespace

void* PrzydzielBlok(size_t bajty) {
    if (bajty < kDuzyBlok) return ::operator new(bajty);
    if (bajty > std::numeric_limits<size_t>::max() - 2 * kStrona2M) throw std::bad_alloc();
    const size_t rozmiar = Zaokraglij(bajty);
    // Mapped with 2 MB to spare, then cut to a 2 MB boundary on both ends.
    void* p = ::mmap(nullptr, rozmiar + kStrona2M, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t poczatek = reinterpret_cast<uintptr_t>(p);
    const uintptr_t wyrownany = (poczatek + kStrona2M - 1) & ~(uintptr_t{kStrona2M} - 1);
    if (wyrownany > poczatek) ::munmap(p, wyrownany - poczatek);
    const uintptr_t koniec = poczatek + rozmiar + kStrona2M;
    if (koniec > wyrownany + rozmiar) ::munmap(reinterpret_cast<void*>(wyrownany + rozmiar), koniec - wyrownany - rozmiar);
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void*>(wyrownany), rozmiar, MADV_HUGEPAGE);  // a hint: refused, it costs nothing
#endif
    return reinterpret_cast<void*>(wyrownany);
}

void ZwolnijBlok(void* blok, size_t bajty) noexcept {
    if (!blok) return;
    if (bajty < kDuzyBlok) {
        ::operator delete(blok);
        return;
    }
    ::munmap(blok, Zaokraglij(bajty));
}

}  // namespace plat
