// A pool for the many small arrays of the records (a reader's loans, a
// holding's loan mirror): a library holds up to 100000 of them, and malloc
// would add 16 bytes to each. The pool serves blocks in classes of 16-byte
// multiples up to kPulaMaksBlok bytes, cut one after another from slabs of
// kPulaPlaster bytes, with no header; a block given back goes to the free
// list of its class and serves the next request of that class. Larger blocks
// come from operator new. The slabs are kept for the life of the program.
// One pool serves the whole program, guarded by a mutex.
// Under the address sanitizer every block comes from operator new, so that
// the sanitizer sees each one on its own and catches an overrun.
#pragma once

#include <cstddef>

#include "bloki.h"

namespace plat {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPulaWlaczona = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPulaWlaczona = false;
#else
constexpr bool kPulaWlaczona = true;
#endif
#else
constexpr bool kPulaWlaczona = true;
#endif

constexpr size_t kPulaKrok = 16;
constexpr size_t kPulaMaksBlok = 4096;
constexpr size_t kPulaPlaster = size_t{1} << 20;

// A block of at least bajty bytes aligned to 16; throws std::bad_alloc.
void* PrzydzielZPuli(size_t bajty);
// Gives back a block of PrzydzielZPuli; bajty as it was asked for.
void ZwolnijDoPuli(void* blok, size_t bajty) noexcept;

// The allocator of the records' small arrays, from the one shared pool.
template <typename T>
using AlokatorPuli = AlokatorZFunkcji<T, PrzydzielZPuli, ZwolnijDoPuli>;

}  // namespace plat
