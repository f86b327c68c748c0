/*
 * Checks the TWektor container by itself and against std::vector. Lists of unsigned short get the
 * closest look, because they hold a few entries inside the object and move to a heap block when
 * they grow. The tests apply the same edit to a list and to a plain vector and compare them, so
 * the vector serves as the definition of correct behaviour. Heap use, the stream form and the size
 * limit are checked as well.
 */
#include "wektor.h"

#include <malloc.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "sterta_sanitizera.h"

namespace {

TWektor<int> Z(std::initializer_list<int> v) {
    TWektor<int> w;
    for (int x : v) w.Dodaj(x);
    return w;
}

// DodajJesliBrak tells whether it added the value; UsunWszystkie returns how many entries it
// removed, 3 for {7, 3, 7, 7}, and 0 when the value is absent.
TEST(Wektor, AddIfMissingAndRemoveAll) {
    TWektor<int> w = Z({3, 7});
    EXPECT_FALSE(w.DodajJesliBrak(7));
    EXPECT_EQ(w, Z({3, 7}));
    EXPECT_TRUE(w.DodajJesliBrak(9));
    EXPECT_EQ(w, Z({3, 7, 9}));

    TWektor<int> u = Z({7, 3, 7, 7});
    EXPECT_EQ(u.UsunWszystkie(7), 3u);
    EXPECT_EQ(u, Z({3}));
    EXPECT_EQ(u.UsunWszystkie(5), 0u);
}

TEST(Wektor, EditingOperations) {
    TWektor<int> w = Z({1, 2, 3});
    w.Wstaw(0, 0);
    // A position past the end means the end, so 4 is appended.
    w.Wstaw(99, 4);
    EXPECT_EQ(w, Z({0, 1, 2, 3, 4}));
    w.Zamien(0, 4);
    w.Zamien(0, 5);  // beyond the end: nothing
    EXPECT_EQ(w, Z({4, 1, 2, 3, 0}));

    TWektor<int> u = Z({5, 6, 5, 7});
    u.UsunWartosc(5);  // the last one
    EXPECT_EQ(u, Z({5, 6, 7}));
    u.UsunWartosc(9);
    EXPECT_EQ(u, Z({5, 6, 7}));
    EXPECT_TRUE(u.Zawiera(6));
    EXPECT_FALSE(u.Zawiera(9));

    // Growing fills the new places with zeros.
    u.UstawRozmiar(5);
    EXPECT_EQ(u, Z({5, 6, 7, 0, 0}));
    // Wypelnij replaces the whole content: five entries become two eights.
    u.Wypelnij(2, 8);
    EXPECT_EQ(u, Z({8, 8}));
    // A copy must own its entries, so writing to it leaves the source alone.
    TWektor<int> kopia = u;
    kopia[0] = 1;
    EXPECT_EQ(u, Z({8, 8}));
    u.Wyczysc();
    EXPECT_TRUE(u.empty());
}

TEST(Wektor, IndexListsAgreeWithAPlainVectorAcrossTheirOwnPlaces) {
    // Random edits of lists that grow past the entries kept in place
    // and shrink again, checked against a plain vector after every step,
    // with copies and moves in both forms and the stream form.
    std::mt19937 los(11);
    std::vector<TWektor<unsigned short>> listy(6);
    std::vector<std::vector<unsigned short>> wzory(6);
    // The form of std::equal with both ends also reports a difference in length.
    auto zgodne = [&](size_t i) { return std::equal(listy[i].begin(), listy[i].end(), wzory[i].begin(), wzory[i].end()); };
    for (int krok = 0; krok < 6000; ++krok) {
        // i and j may be the same, so the copy, move and read cases below also run on a single
        // list.
        const size_t i = los() % listy.size(), j = los() % listy.size();
        TWektor<unsigned short>& l = listy[i];
        std::vector<unsigned short>& w = wzory[i];
        // Only twelve values occur, so duplicates are frequent and UsunWszystkie often has several
        // entries to remove.
        const auto v = static_cast<unsigned short>(los() % 12);
        switch (los() % 9) {
            case 0:
            case 1: l.Dodaj(v), w.push_back(v); break;
            case 2: {
                // p can reach one past the end. The list takes that as the end, but the vector
                // needs the limit spelled out: with five entries, 6 becomes 5.
                const size_t p = los() % (w.size() + 2);
                l.Wstaw(p, v);
                w.insert(w.begin() + static_cast<std::ptrdiff_t>(std::min(p, w.size())), v);
                break;
            }
            case 3:
                if (!w.empty()) {
                    const size_t p = los() % w.size();
                    const unsigned short pierwszy = w[0];
                    // l[0] refers into the storage that the insertion shifts or replaces; the
                    // value from before the change must go in.
                    l.Wstaw(p, l[0]);  // an entry of the list itself
                    w.insert(w.begin() + static_cast<std::ptrdiff_t>(p), pierwszy);
                }
                break;
            case 4: l.UsunWszystkie(v), std::erase(w, v); break;
            // Appending the list's own last entry raises the same question when the storage has to
            // grow.
            case 5: l.Dodaj(l.empty() ? v : l[l.size() - 1]), w.push_back(w.empty() ? v : w.back()); break;
            case 6: listy[j] = listy[i], wzory[j] = wzory[i]; break;
            case 7: {
                // Swaps two lists with three moves. With i equal to j the middle one moves an
                // emptied list onto itself, and the entries must still come back.
                TWektor<unsigned short> przeniesiona(std::move(listy[j]));
                listy[j] = std::move(listy[i]);
                listy[i] = std::move(przeniesiona);
                std::swap(wzory[i], wzory[j]);
                break;
            }
            case 8: {
                plat::PisarzBajtow s;
                l.Zapisz(s);
                plat::CzytnikBajtow r(s.Dane());
                listy[j].Wczytaj(r);
                wzory[j] = w;
                break;
            }
        }
        // Cutting to three brings long lists back under the in-place limit, so the run keeps
        // crossing it in both directions.
        if (w.size() > 20) l.UstawRozmiar(3), w.resize(3);
        ASSERT_TRUE(zgodne(i)) << krok;
        ASSERT_TRUE(zgodne(j)) << krok;
        // Equality is checked for unequal lists too, not just for matching ones.
        ASSERT_EQ(listy[i] == listy[j], wzory[i] == wzory[j]) << krok;
    }
}

TEST(Wektor, AShortIndexListTakesNoMemoryOfItsOwn) {
    // The measurement relies on mallinfo2, which reports on the C library's own heap.
    if (kStertaSanitizera) GTEST_SKIP() << "the sanitizer keeps the heap to itself";
    constexpr auto wSobie = static_cast<unsigned short>(TMalyWektor<unsigned short>::W_SOBIE);
    std::vector<TWektor<unsigned short>> listy(1000);
    // Taken after the vector of 1000 lists exists, so the list objects themselves are not counted.
    const size_t przed = mallinfo2().uordblks;
    for (auto& l : listy)
        for (unsigned short v = 0; v < wSobie; ++v) l.Dodaj(v);
    EXPECT_EQ(mallinfo2().uordblks, przed);
    for (auto& l : listy) l.Dodaj(wSobie);
    // One entry too many sends each list to the heap. With six in place that is at least 1000 * 7
    // * 2 = 14000 bytes; the allocator may round up, hence a lower bound.
    EXPECT_GE(mallinfo2().uordblks, przed + 1000 * (wSobie + 1) * sizeof(unsigned short));
}

// Six entries stay in the list itself; the seventh moves them all to a block
// of their own, and a list that shrinks back to six takes them back.
TEST(Wektor, IndexListsKeepTheirEntriesAcrossTheEdgeOfTheirPlace) {
    using L = TWektor<unsigned short>;
    using V = std::vector<unsigned short>;
    // Values run from 100 upwards, all distinct, so the cases can aim at 100 or 101 and add 7, 8
    // or 9 without a clash.
    auto wzor = [](size_t n) {
        V v;
        for (size_t i = 0; i < n; ++i) v.push_back(static_cast<unsigned short>(100 + i));
        return v;
    };
    auto lista = [](const V& v) {
        L l;
        for (auto x : v) l.Dodaj(x);
        return l;
    };
    auto przyciety = [](V v, size_t n) {
        v.resize(n);
        return v;
    };
    // Each case makes the same change to a list and to its model; the loop at the end does the
    // comparing.
    struct Przypadek {
        const char* nazwa;
        std::function<void(L&, V&)> zmiana;
    };
    const Przypadek przypadki[] = {
        {"add", [](L& l, V& v) { l.Dodaj(7), v.push_back(7); }},
        {"add its own first",
         [](L& l, V& v) {
             l.Dodaj(l.empty() ? 7 : l[0]);
             v.push_back(v.empty() ? 7 : v[0]);
         }},
        {"insert its own last at the front",
         [](L& l, V& v) {
             l.Wstaw(0, l.empty() ? 7 : l[l.size() - 1]);
             v.insert(v.begin(), v.empty() ? 7 : v.back());
         }},
        {"insert in the middle",
         [](L& l, V& v) {
             l.Wstaw(l.size() / 2, 7);
             v.insert(v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), 7);
         }},
        {"remove the first",
         [](L& l, V& v) {
             // 100 occurs once, at the front, so removing its last occurrence equals erasing the
             // first entry.
             if (!v.empty()) l.UsunWartosc(100), v.erase(v.begin());
         }},
        {"remove two that are there twice",
         [](L& l, V& v) {
             // From six entries the list grows to nine, holding 101 three times, and drops back to
             // six, so it leaves its place and returns within one case.
             l.Dodaj(101), l.Dodaj(7), l.Dodaj(101);
             v.push_back(101), v.push_back(7), v.push_back(101);
             l.UsunWszystkie(101), std::erase(v, 101);
         }},
        {"grow by one", [](L& l, V& v) { l.UstawRozmiar(l.size() + 1), v.resize(v.size() + 1); }},
        {"shrink by one",
         [](L& l, V& v) {
             // An empty list is skipped, since size() - 1 would wrap around to a huge number.
             if (!l.empty()) l.UstawRozmiar(l.size() - 1), v.resize(v.size() - 1);
         }},
        {"resize to 5", [](L& l, V& v) { l.UstawRozmiar(5), v.resize(5); }},
        {"resize to 6", [](L& l, V& v) { l.UstawRozmiar(6), v.resize(6); }},
        {"resize to 7", [](L& l, V& v) { l.UstawRozmiar(7), v.resize(7); }},
        {"resize to 20", [](L& l, V& v) { l.UstawRozmiar(20), v.resize(20); }},
        {"fill 6", [](L& l, V& v) { l.Wypelnij(6, 9), v.assign(6, 9); }},
        {"fill 7", [](L& l, V& v) { l.Wypelnij(7, 9), v.assign(7, 9); }},
        {"clear, then seven added",
         [](L& l, V& v) {
             l.Wyczysc(), v.clear();
             for (unsigned short x = 0; x < 7; ++x) l.Dodaj(x), v.push_back(x);
         }},
        {"copied from 5", [&](L& l, V& v) { l = lista(v = wzor(5)); }},
        {"copied from 6", [&](L& l, V& v) { v = wzor(6), l = static_cast<const L&>(lista(v)); }},
        {"copied from 7", [&](L& l, V& v) { v = wzor(7), l = static_cast<const L&>(lista(v)); }},
        {"copied from 30", [&](L& l, V& v) { v = wzor(30), l = static_cast<const L&>(lista(v)); }},
        {"moved from 6", [&](L& l, V& v) { l = lista(v = wzor(6)); }},
        {"moved from 7", [&](L& l, V& v) { l = lista(v = wzor(7)); }},
        {"moved from 30", [&](L& l, V& v) { l = lista(v = wzor(30)); }},
        {"copied to itself",
         [](L& l, V&) {
             const L& sama = l;
             l = sama;
         }},
        {"moved to itself",
         [](L& l, V&) {
             // The list must survive this with its entries, which is more than the standard
             // library promises for its own containers.
             L& sama = l;
             l = std::move(sama);
         }},
        {"copied out, moved back",
         [](L& l, V&) {
             L kopia(l);
             l = L();
             l = std::move(kopia);
         }},
        {"moved out, then back",
         [](L& l, V&) {
             L przeniesiona(std::move(l));
             // A moved-from list is empty here, not merely in some valid state.
             EXPECT_TRUE(l.empty());
             l = std::move(przeniesiona);
             EXPECT_TRUE(przeniesiona.empty());
         }},
        {"read from its stream form",
         [](L& l, V&) {
             // Reading replaces the old entries; appending would double the list.
             plat::PisarzBajtow s;
             l.Zapisz(s);
             plat::CzytnikBajtow r(s.Dane());
             l.Wczytaj(r);
         }},
    };
    // Each change starts from a fresh list of each length, on both sides of the six-entry edge and
    // well beyond it.
    for (size_t n : {0, 5, 6, 7, 8, 12, 13, 30}) {
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(testing::Message() << p.nazwa << ", from " << n);
            V v = wzor(n);
            L l = lista(v);
            p.zmiana(l, v);
            ASSERT_EQ(V(l.begin(), l.end()), v);
            // Then back across the edge, both ways.
            const L kopia = l;
            // A shorter list is padded with zeros here: after adding 7 to an empty one, {7}
            // becomes {7, 0, 0}, as in the model.
            l.UstawRozmiar(3);
            ASSERT_EQ(V(l.begin(), l.end()), przyciety(v, 3));
            l = kopia;
            ASSERT_EQ(V(l.begin(), l.end()), v);
            l.Dodaj(8);
            v.push_back(8);
            ASSERT_EQ(V(l.begin(), l.end()), v);
            // The copy was taken before the 8 was added and must not show it.
            ASSERT_EQ(V(kopia.begin(), kopia.end()), przyciety(v, v.size() - 1));
        }
    }
}

TEST(Wektor, AnIndexListLongerThanItsEntriesCanCountStillWorks) {
    // A list's count in the file has 32 bits: a list of 70000 references
    // reads back as written; a longer size than 32 bits can count is refused
    // and the list stays as it was.
    TWektor<unsigned short> l;
    std::vector<unsigned short> w;
    for (uint32_t i = 0; i < 70000; ++i) {
        // The cast wraps at 65536: i = 9363 gives 65541, stored as 5.
        l.Dodaj(static_cast<unsigned short>(i * 7));
        w.push_back(static_cast<unsigned short>(i * 7));
    }
    plat::PisarzBajtow s;
    l.Zapisz(s);
    // Four bytes of count and two for each entry, 140004 in all.
    ASSERT_EQ(s.Dane().size(), 4 + 2 * w.size());
    TWektor<unsigned short> wczytana;
    plat::CzytnikBajtow r(s.Dane());
    wczytana.Wczytaj(r);
    EXPECT_TRUE(std::equal(wczytana.begin(), wczytana.end(), w.begin(), w.end()));
    EXPECT_EQ(wczytana, l);

    volatile size_t zaDlugi = size_t{1} << 32;  // not a constant the compiler can see through
    // 2 to the 32nd is one more than a 32-bit count can hold.
    EXPECT_THROW(l.UstawRozmiar(zaDlugi), std::length_error);
    EXPECT_TRUE(std::equal(l.begin(), l.end(), w.begin(), w.end()));
    // From 70000 entries straight down to what fits in place, with the first six kept.
    l.UstawRozmiar(6);
    EXPECT_TRUE(std::equal(l.begin(), l.end(), w.begin(), w.begin() + 6));
}

}  // namespace
