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

// The allocator of the record collections' vectors.
template <typename T>
class AlokatorBlokow {
public:
    using value_type = T;
    AlokatorBlokow() = default;
    template <typename U>
    AlokatorBlokow(const AlokatorBlokow<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(PrzydzielBlok(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { ZwolnijBlok(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const AlokatorBlokow<U>&) const noexcept {
        return true;
    }
};

}  // namespace plat
