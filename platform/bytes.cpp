#include "bytes.h"

#include <bit>
#include <cmath>

namespace plat {

void CzytnikBajtow::Dociagnij(size_t) { throw BladOdczytu("odczyt poza końcem danych"); }

void PisarzBajtow::F32(double v) { U32(std::bit_cast<uint32_t>(static_cast<float>(v))); }

void PisarzBajtow::F64(double v) { U64(std::bit_cast<uint64_t>(v)); }

}  // namespace plat
