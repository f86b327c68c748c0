/*
 * Tests the block pool and the vector allocator built on it: alignment, separation of blocks,
 * reuse within a size class, use from several threads and memory overhead. Bloki takes blocks,
 * marks each with a pattern, checks the patterns once all are taken and gives the blocks back with
 * the byte count they were asked with. The expected classes go in steps of 16 bytes up to 4096.
 * Tests of reuse and overhead hold only while the pool is on, so they skip themselves otherwise.
 */
#include "pula.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sterta_sanitizera.h"

namespace {

// One element is exactly 16 bytes and needs 16-byte alignment, so a one-entry vector shows both
// the alignment and the smallest block size.
struct alignas(16) T16 {
    int32_t a[4];
};
using Wektor16 = std::vector<T16, plat::AlokatorPuli<T16>>;

// Blocks of one size, each filled with a pattern of its own: a block that
// overlaps another, or is shorter than asked, loses its pattern.
struct Bloki {
    size_t bajty;
    std::vector<unsigned char*> p;
    void Przydziel(size_t ile) {
        for (size_t i = 0; i < ile; ++i) {
            auto* b = static_cast<unsigned char*>(plat::PrzydzielZPuli(bajty));
            // The pattern comes from the block's index: block 0 holds 1, block 1 holds 8. As 7 is
            // odd, a value comes back only after 256 blocks, so neighbours differ.
            std::memset(b, static_cast<int>(p.size() * 7 + 1) & 0xFF, bajty);
            p.push_back(b);
        }
    }
    bool Nietkniete() const {
        for (size_t i = 0; i < p.size(); ++i) {
            const unsigned char wzor = static_cast<unsigned char>((i * 7 + 1) & 0xFF);
            if (std::any_of(p[i], p[i] + bajty, [&](unsigned char c) { return c != wzor; })) return false;
        }
        return true;
    }
    void Zwolnij() {
        // Clearing the list afterwards restarts the indices at 0, which keeps the patterns of the
        // next Przydziel in step with Nietkniete.
        for (unsigned char* b : p) plat::ZwolnijDoPuli(b, bajty);
        p.clear();
    }
};

TEST(Pula, BlocksAtTheClassBoundariesAreWholeAlignedAndApart) {
    // Each size in enough blocks to fill two slabs.
    for (size_t bajty : {size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{32}, size_t{33}, size_t{4080},
                         size_t{4095}, size_t{4096}, size_t{4097}, size_t{10000}}) {
        SCOPED_TRACE(bajty);
        Bloki b{bajty, {}};
        // The size is rounded up to 16 bytes, so 17 counts as 32 and 4095 as 4096, and two slabs'
        // worth is divided by it. At least 64 blocks are taken where that gives fewer.
        b.Przydziel(std::max<size_t>(64, 2 * plat::kPulaPlaster / ((bajty + 15) / 16 * 16)));
        for (unsigned char* p : b.p) EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
        EXPECT_TRUE(b.Nietkniete());
        b.Zwolnij();
    }
}

// The same address must come back exactly when both sizes round to one class: 17 after 32 reuses
// the block, 17 after 16 does not, and a block of 4097 bytes does not serve 4096.
TEST(Pula, AFreedBlockServesTheNextRequestOfItsClassOnly) {
    if (!plat::kPulaWlaczona) GTEST_SKIP() << "under the sanitizer every block comes from operator new";
    struct Przypadek {
        size_t zwolniony, nastepny;
        bool tenSam;
    };
    const Przypadek przypadki[] = {
        {16, 1, true},     {16, 16, true},     {16, 17, false},   {32, 17, true},  {32, 33, false},
        {4096, 4081, true}, {4096, 4096, true}, {4080, 4096, false}, {4097, 4096, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.zwolniony << " then " << p.nastepny);
        void* a = plat::PrzydzielZPuli(p.zwolniony);
        plat::ZwolnijDoPuli(a, p.zwolniony);
        void* b = plat::PrzydzielZPuli(p.nastepny);
        EXPECT_EQ(a == b, p.tenSam);
        plat::ZwolnijDoPuli(b, p.nastepny);
    }
    // Blocks given back are taken again before the slab grows: every one of
    // them, and none twice.
    Bloki b{48, {}};
    b.Przydziel(1000);
    std::vector<unsigned char*> pierwsze = b.p;
    b.Zwolnij();
    b.Przydziel(1000);
    EXPECT_TRUE(b.Nietkniete());
    // Blocks may come back in another order, so both lists are sorted and compared as sets of
    // addresses.
    std::sort(pierwsze.begin(), pierwsze.end());
    std::sort(b.p.begin(), b.p.end());
    EXPECT_EQ(b.p, pierwsze);
    b.Zwolnij();
}

TEST(Pula, VectorsGrowShrinkAndSwapTheirBlocks) {
    std::vector<Wektor16> w(50);
    for (int krok = 0; krok < 200; ++krok)
        for (size_t i = 0; i < w.size(); ++i) {
            // Each vector is emptied every 37 rounds at a round of its own. Vector 0 is last
            // emptied in round 185 and ends with 15 entries, having returned and regrown its block
            // several times.
            if ((krok + i) % 37 == 0) w[i].clear(), w[i].shrink_to_fit();
            w[i].push_back(T16{{static_cast<int32_t>(i), krok, 0, 0}});
        }
    std::swap(w[0], w[1]);
    Wektor16 przeniesiony = std::move(w[2]);
    // Copying back gives w[2] a block of its own while przeniesiony keeps the moved one.
    w[2] = przeniesiony;
    for (size_t i = 0; i < w.size(); ++i) {
        // After the swap, vector 0 holds the entries written for 1 and the other way round.
        const int32_t kto = i == 0 ? 1 : i == 1 ? 0 : static_cast<int32_t>(i);
        ASSERT_FALSE(w[i].empty());
        for (size_t j = 0; j < w[i].size(); ++j) {
            EXPECT_EQ(w[i][j].a[0], kto);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(w[i].data()) % alignof(T16), 0u);
        }
        EXPECT_EQ(w[i].back().a[1], 199);
    }
}

TEST(Pula, ThreadsShareThePool) {
    std::vector<std::thread> watki;
    // One byte for each thread: the bits of a std::vector<bool> share words.
    std::vector<char> dobrze(4, false);
    for (size_t t = 0; t < dobrze.size(); ++t)
        watki.emplace_back([t, &dobrze] {
            bool ok = true;
            for (int runda = 0; runda < 20; ++runda) {
                // The four threads use blocks of 16, 32, 48 and 64 bytes, so each works in its own
                // class while all use the pool at once.
                Bloki b{16 * (t + 1), {}};
                b.Przydziel(500);
                ok = ok && b.Nietkniete();
                b.Zwolnij();
            }
            dobrze[t] = ok;
        });
    // The results may be read only after the joins, which order the threads' writes before the
    // reads.
    for (std::thread& w : watki) w.join();
    for (size_t t = 0; t < dobrze.size(); ++t) EXPECT_TRUE(dobrze[t]) << t;
}

TEST(Pula, ABlockTakesNoMoreThanItsBytes) {
    if (!plat::kPulaWlaczona) GTEST_SKIP() << "under the sanitizer every block comes from operator new";
    if (kStertaSanitizera) GTEST_SKIP() << "the sanitizer keeps the heap to itself";
    // malloc would take 32 bytes for each one-entry vector.
    constexpr size_t n = 200000;
    std::vector<Wektor16> w(n);
    auto sterta = [] {
        // Bytes in use on the heap plus those in mapped regions, since malloc may serve a large
        // request from either.
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    };
    const size_t przed = sterta();
    for (Wektor16& v : w) v.push_back(T16{});
    // The limit is 3,200,000 bytes of entries, one slab not yet full and 4096 bytes to spare; 32
    // bytes for each vector would make 6,400,000. The array of vectors itself was allocated before
    // the first reading.
    EXPECT_LE(sterta() - przed, n * 16 + plat::kPulaPlaster + 4096);
}

}  // namespace
