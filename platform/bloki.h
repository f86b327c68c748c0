// Memory for the large blocks of the records: a block of 1 MB or more comes
// from malloc aligned to 2 MB, and its whole 2 MB pieces are offered huge
// pages where the kernel has them, so that filling it takes a fraction of
// the page faults; its tail takes ordinary pages, as many as it needs. A
// smaller block comes from operator new as usual.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace plat {

constexpr size_t kDuzyBlok = size_t{1} << 20;

// Throws std::bad_alloc when the memory cannot be had.
void* PrzydzielBlok(size_t bajty);
// Frees a block of PrzydzielBlok; bajty as it was asked for.
void ZwolnijBlok(void* blok, size_t bajty) noexcept;

// An allocator whose blocks come from a pair of functions: the memory of
// the records' vectors. All its instances share one source and compare
// equal, so that vectors swap and move their blocks.
template <typename T, void* (*Przydziel)(size_t), void (*Zwolnij)(void*, size_t) noexcept>
class AlokatorZFunkcji {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the blocks are aligned as operator new aligns");

public:
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = AlokatorZFunkcji<U, Przydziel, Zwolnij>;
    };
    AlokatorZFunkcji() = default;
    template <typename U>
    AlokatorZFunkcji(const AlokatorZFunkcji<U, Przydziel, Zwolnij>&) noexcept {}

    T* allocate(size_t n) {
        if (n > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(Przydziel(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { Zwolnij(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const AlokatorZFunkcji<U, Przydziel, Zwolnij>&) const noexcept {
        return true;
    }
};

// The allocator of the record collections' vectors.
template <typename T>
using AlokatorBlokow = AlokatorZFunkcji<T, PrzydzielBlok, ZwolnijBlok>;

}  // namespace plat
