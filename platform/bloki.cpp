#include "bloki.h"

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace plat {

namespace {

constexpr size_t kStrona2M = size_t{2} << 20;
constexpr size_t kStrona = 4096;

size_t Zaokraglij(size_t bajty, size_t strona) { return (bajty + strona - 1) & ~(strona - 1); }

}  // namespace

void* PrzydzielBlok(size_t bajty) {
    if (bajty < kDuzyBlok) return ::operator new(bajty);
    if (bajty > std::numeric_limits<size_t>::max() - 2 * kStrona2M) throw std::bad_alloc();
    // Taken from malloc, not mapped here: a large block that malloc mapped
    // and is given back teaches it, as any large free does, to keep memory
    // of that size, so that the blocks an import takes again and the
    // temporaries a list's refresh takes and gives back are not returned to
    // the kernel and faulted in anew each time.
    void* p = nullptr;
    if (::posix_memalign(&p, kStrona2M, Zaokraglij(bajty, kStrona)) != 0) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only the whole 2 MB pages of the block are offered huge pages: a huge
    // page over its tail would hold up to 2 MB that the block never uses.
    const size_t wielkie = bajty & ~(kStrona2M - 1);
    if (wielkie > 0) ::madvise(p, wielkie, MADV_HUGEPAGE);  // a hint: refused, it costs nothing
#endif
    return p;
}

void ZwolnijBlok(void* blok, size_t bajty) noexcept {
    if (!blok) return;
    if (bajty < kDuzyBlok) {
        ::operator delete(blok);
        return;
    }
    std::free(blok);
}

}  // namespace plat
