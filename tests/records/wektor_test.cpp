#include "wektor.h"

#include <malloc.h>

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

TWektor<int> Z(std::initializer_list<int> v) {
    TWektor<int> w;
    for (int x : v) w.Dodaj(x);
    return w;
}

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

    u.UstawRozmiar(5);
    EXPECT_EQ(u, Z({5, 6, 7, 0, 0}));
    u.Wypelnij(2, 8);
    EXPECT_EQ(u, Z({8, 8}));
    TWektor<int> kopia = u;
    kopia[0] = 1;
    EXPECT_EQ(u, Z({8, 8}));
    u.Wyczysc();
    EXPECT_TRUE(u.empty());
}

TEST(Wektor, IndexListsAgreeWithAPlainVectorAcrossTheirOwnPlaces) {
    // Random edits of lists that grow past the eight entries kept in place
    // and shrink again, checked against a plain vector after every step,
    // with copies and moves in both forms and the stream form.
    std::mt19937 los(11);
    std::vector<TWektor<unsigned short>> listy(6);
    std::vector<std::vector<unsigned short>> wzory(6);
    auto zgodne = [&](size_t i) { return std::equal(listy[i].begin(), listy[i].end(), wzory[i].begin(), wzory[i].end()); };
    for (int krok = 0; krok < 6000; ++krok) {
        const size_t i = los() % listy.size(), j = los() % listy.size();
        TWektor<unsigned short>& l = listy[i];
        std::vector<unsigned short>& w = wzory[i];
        const auto v = static_cast<unsigned short>(los() % 12);
        switch (los() % 9) {
            case 0:
            case 1: l.Dodaj(v), w.push_back(v); break;
            case 2: {
                const size_t p = los() % (w.size() + 2);
                l.Wstaw(p, v);
                w.insert(w.begin() + static_cast<std::ptrdiff_t>(std::min(p, w.size())), v);
                break;
            }
            case 3:
                if (!w.empty()) {
                    const size_t p = los() % w.size();
                    const unsigned short pierwszy = w[0];
                    l.Wstaw(p, l[0]);  // an entry of the list itself
                    w.insert(w.begin() + static_cast<std::ptrdiff_t>(p), pierwszy);
                }
                break;
            case 4: l.UsunWszystkie(v), std::erase(w, v); break;
            case 5: l.Dodaj(l.empty() ? v : l[l.size() - 1]), w.push_back(w.empty() ? v : w.back()); break;
            case 6: listy[j] = listy[i], wzory[j] = wzory[i]; break;
            case 7: {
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
        if (w.size() > 20) l.UstawRozmiar(3), w.resize(3);
        ASSERT_TRUE(zgodne(i)) << krok;
        ASSERT_TRUE(zgodne(j)) << krok;
        ASSERT_EQ(listy[i] == listy[j], wzory[i] == wzory[j]) << krok;
    }
}

TEST(Wektor, AShortIndexListTakesNoMemoryOfItsOwn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps the heap to itself";
#endif
    std::vector<TWektor<unsigned short>> listy(1000);
    const size_t przed = mallinfo2().uordblks;
    for (auto& l : listy)
        for (unsigned short v = 0; v < 8; ++v) l.Dodaj(v);
    EXPECT_EQ(mallinfo2().uordblks, przed);
    for (auto& l : listy) l.Dodaj(8);
    EXPECT_GE(mallinfo2().uordblks, przed + 1000 * 9 * sizeof(unsigned short));
}

}  // namespace
