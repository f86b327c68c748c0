#include "wektor.h"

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

}  // namespace
