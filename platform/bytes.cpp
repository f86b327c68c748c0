/*
 * Passes floating-point values as bit patterns through the integer methods, which fix the byte
 * order.
 */
#include "bytes.h"

#include <bit>
#include <cmath>

namespace plat {

void CzytnikBajtow::Dociagnij(size_t) { throw BladOdczytu("odczyt poza końcem danych"); }

double CzytnikBajtow::F32() {
    float f = std::bit_cast<float>(U32());
    return std::isfinite(f) ? static_cast<double>(f) : 0.0;
}

double CzytnikBajtow::F64() {
    double d = std::bit_cast<double>(U64());
    return std::isfinite(d) ? d : 0.0;
}

// Narrowing comes before the bit copy, so 0.1 reads back as the nearest float.
void PisarzBajtow::F32(double v) { U32(std::bit_cast<uint32_t>(static_cast<float>(v))); }

void PisarzBajtow::F64(double v) { U64(std::bit_cast<uint64_t>(v)); }

}  // namespace plat
