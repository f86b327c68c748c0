#include "bytes.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "sterta_sanitizera.h"

namespace {

TEST(Bytes, LittleEndianRoundTrip) {
    plat::PisarzBajtow w;
    w.U8(0xAB);
    w.I16(-2);
    w.U32(0x01020304);
    w.I64(-5);
    w.F64(2.5);
    w.F32(1.5);
    EXPECT_EQ(w.Dane().substr(0, 7), std::string("\xAB\xFE\xFF\x04\x03\x02\x01", 7));
    plat::CzytnikBajtow r(w.Dane());
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.U32(), 0x01020304u);
    EXPECT_EQ(r.I64(), -5);
    EXPECT_EQ(r.F64(), 2.5);
    EXPECT_EQ(r.F32(), 1.5);
    EXPECT_TRUE(r.Koniec());
}

TEST(Bytes, ReadingPastTheEndIsAnErrorAndMovesNothing) {
    const std::string dane("\x01\x02\x03", 3);
    plat::CzytnikBajtow r(dane);
    EXPECT_THROW(r.U32(), plat::BladOdczytu);
    EXPECT_EQ(r.Pozycja(), 0u);
    EXPECT_EQ(r.U16(), 0x0201);
    EXPECT_THROW(r.Bajty(2), plat::BladOdczytu);
    EXPECT_THROW(r.Pomin(2), plat::BladOdczytu);
    EXPECT_EQ(r.U8(), 3);
    EXPECT_THROW(r.U8(), plat::BladOdczytu);
}

TEST(Bytes, CountsAreCheckedAgainstTheBytesLeft) {
    const std::string dane(10, '\0');
    plat::CzytnikBajtow r(dane);
    EXPECT_NO_THROW(r.WymagajElementow(5, 2));
    EXPECT_THROW(r.WymagajElementow(6, 2), plat::BladOdczytu);
    EXPECT_THROW(r.WymagajElementow(0xFFFFFFFFull, 28), plat::BladOdczytu);
    EXPECT_THROW(r.WymagajElementow(std::numeric_limits<uint64_t>::max(), 1), plat::BladOdczytu);
}

TEST(Bytes, NonFiniteDoublesReadAsZero) {
    plat::PisarzBajtow w;
    w.F64(std::numeric_limits<double>::quiet_NaN());
    w.F64(std::numeric_limits<double>::infinity());
    w.F32(-std::numeric_limits<double>::infinity());
    plat::CzytnikBajtow r(w.Dane());
    EXPECT_EQ(r.F64(), 0.0);
    EXPECT_EQ(r.F64(), 0.0);
    EXPECT_EQ(r.F32(), 0.0);
}

}  // namespace

namespace {

// A large block is one of its own, on a 2 MB boundary (where the kernel can
// give it huge pages); small ones and large ones both hold what is written.
TEST(Bloki, LargeBlocksAreAlignedAndEveryBlockHoldsItsBytes) {
    for (size_t bajty : {size_t{2}, size_t{4096}, plat::kDuzyBlok - 1, plat::kDuzyBlok, size_t{5} << 20}) {
        SCOPED_TRACE(bajty);
        auto* p = static_cast<unsigned char*>(plat::PrzydzielBlok(bajty));
        if (bajty >= plat::kDuzyBlok) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (size_t{2} << 20), 0u);
        }
        p[0] = 1;
        p[bajty - 1] = 2;
        EXPECT_EQ(p[0] + p[bajty - 1], 3);
        plat::ZwolnijBlok(p, bajty);
    }
}

// Bytes of the pages of [p, p + bajty) that are in memory; a page that is
// not mapped counts as none. Only the block's own pages: the sanitizers'
// shadow and whatever else the process touches meanwhile are left out.
size_t Rezydentne(const void* p, size_t bajty) {
    const auto strona = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t poczatek = reinterpret_cast<uintptr_t>(p) & ~(strona - 1);
    size_t wynik = 0;
    for (uintptr_t a = poczatek; a < reinterpret_cast<uintptr_t>(p) + bajty; a += strona) {
        unsigned char jest = 0;
        if (::mincore(reinterpret_cast<void*>(a), strona, &jest) == 0 && (jest & 1)) wynik += strona;
    }
    return wynik;
}

TEST(Bloki, AWrittenBlockHoldsItsOwnPagesOnly) {
    // Whole 2 MB pages, where the kernel gives them, cover a block's 2 MB
    // pieces, never its tail: of the 2 MB pieces that the block reaches
    // into, no more is in memory than the block wrote.
    constexpr size_t k2M = size_t{2} << 20;
    for (size_t bajty : {(size_t{3} << 19) + 100, (size_t{11} << 19) + 100}) {
        SCOPED_TRACE(bajty);
        auto* p = static_cast<unsigned char*>(plat::PrzydzielBlok(bajty));
        std::memset(p, 1, bajty);
        const size_t wKawalkach = Rezydentne(p, (bajty + k2M - 1) & ~(k2M - 1));
        plat::ZwolnijBlok(p, bajty);
        EXPECT_GE(wKawalkach, bajty);
        EXPECT_LT(wKawalkach, bajty + (size_t{256} << 10));
    }
}

// A large block given back lets malloc keep memory of its size, as any
// large free does: a temporary or a block of a few MB taken and given back
// again and again, as a list's refresh or an import does, takes its pages
// from the kernel once. In a process of its own, where no earlier test has
// taught malloc anything.
TEST(BlokiDeathTest, AfterALargeBlockATemporaryIsNotFaultedInAgainAndAgain) {
    if (kStertaSanitizera) GTEST_SKIP() << "the sanitizer keeps the heap to itself";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            constexpr size_t kBlok = size_t{24} << 20;
            plat::ZwolnijBlok(plat::PrzydzielBlok(kBlok), kBlok);
            constexpr size_t kTymczasowy = size_t{4} << 20;
            auto wypelnij = [] {
                auto* p = static_cast<volatile char*>(::operator new(kTymczasowy));
                for (size_t i = 0; i < kTymczasowy; i += 4096) p[i] = 1;
                ::operator delete(const_cast<char*>(p));
                // Below 2 MB: no huge page would hide its faults.
                constexpr size_t kMalyBlok = size_t{3} << 19;
                auto* b = static_cast<volatile char*>(plat::PrzydzielBlok(kMalyBlok));
                for (size_t i = 0; i < kMalyBlok; i += 4096) b[i] = 1;
                plat::ZwolnijBlok(const_cast<char*>(b), kMalyBlok);
            };
            auto bledyStron = [] {
                rusage u{};
                getrusage(RUSAGE_SELF, &u);
                return u.ru_minflt;
            };
            wypelnij();
            const long przed = bledyStron();
            for (int i = 0; i < 20; ++i) wypelnij();
            // Faulted in every time, the 20 rounds would take 28160 pages.
            std::exit(bledyStron() - przed < 256 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Bloki, AWriterGrowingPastALargeBlockKeepsItsBytes) {
    plat::PisarzBajtow w;
    for (uint32_t i = 0; i < 700000; ++i) w.U32(i);  // 2.8 MB, through several buffers
    plat::CzytnikBajtow r(w.Dane());
    bool zgodne = true;
    for (uint32_t i = 0; i < 700000; ++i) zgodne = zgodne && r.U32() == i;
    EXPECT_TRUE(zgodne);
    EXPECT_EQ(w.Zabierz().size(), 2800000u);
    EXPECT_EQ(w.Rozmiar(), 0u);
}

}  // namespace
