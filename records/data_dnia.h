// A date of a loan in 4 bytes. Every date the program writes into a loan is
// a whole day, so a whole number of a wide range is kept as itself; any other
// double (a time of day, -0.0, a value past the range, one that is not
// finite) is kept in a table shared by the whole program, and the 4 bytes
// name its slot. Either way the double read back is the one stored, bit for
// bit, so a file read and written again stays the same.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

class TDataDnia {
public:
    // The whole days kept as themselves; the numbers below the range name
    // the slots of the table.
    static constexpr int32_t kNajmniejszyDzien = -(int32_t{1} << 30);
    static constexpr int32_t kNajwiekszyDzien = std::numeric_limits<int32_t>::max();

    constexpr TDataDnia() = default;
    TDataDnia(double d) : v_(Kod(d)) {}
    TDataDnia& operator=(double d) {
        v_ = Kod(d);
        return *this;
    }
    TDataDnia& operator+=(double d) { return *this = static_cast<double>(*this) + d; }
    TDataDnia& operator-=(double d) { return *this = static_cast<double>(*this) - d; }

    // Comparisons go through the double, so they are those of the values:
    // 0.0 equals -0.0 and NaN equals nothing.
    operator double() const { return v_ >= kNajmniejszyDzien ? static_cast<double>(v_) : Wyjatkowa(v_); }

    // Slots taken in the table so far.
    static size_t LiczbaWyjatkowych();

private:
    static int32_t Kod(double d) {
        if (d >= kNajmniejszyDzien && d <= kNajwiekszyDzien) {
            const auto i = static_cast<int32_t>(d);
            // The bits tell a time of day and -0.0 from a whole day.
            if (std::bit_cast<uint64_t>(static_cast<double>(i)) == std::bit_cast<uint64_t>(d)) return i;
        }
        return KodWyjatkowej(d);
    }
    static int32_t KodWyjatkowej(double d);
    static double Wyjatkowa(int32_t kod);

    int32_t v_ = 0;
};

static_assert(sizeof(TDataDnia) == 4);
