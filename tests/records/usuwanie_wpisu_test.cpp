/*
 * Checks that deleting a dictionary entry keeps the indexes stored in holdings and readers
 * pointing at the same entries. A reference to the deleted entry disappears, higher ones drop by
 * one, lower ones stay. Each test fills dictionaries and records through the Biblioteka fixture,
 * then calls UsunWpisSlownika and looks at both sides.
 */
#include "usuwanie_wpisu.h"

#include <gtest/gtest.h>

#include "biblioteka.h"

namespace {

class UsuwanieWpisu : public Biblioteka {};

TEST_F(UsuwanieWpisu, SingleReferencesToTheEntryBecomeNoneLaterOnesMoveDown) {
    Wypelnij(SlAutorzy, 6);
    const unsigned short autorzy[] = {3, 4, 5, kBrakWpisu, 0, 2};
    const unsigned short potem[] = {kBrakWpisu, 3, 4, kBrakWpisu, 0, 2};
    Dodaj(std::size(autorzy), 0);
    for (size_t i = 0; i < std::size(autorzy); ++i) {
        (*Ksiazki)[i].aut = autorzy[i];
        (*Ksiazki)[i].wyd = 3;  // another dictionary's reference stays
    }
    // Entry 3 goes, so 4 becomes 3 and 5 becomes 4. kBrakWpisu is a marker, not a position, and
    // must not be lowered with them.
    ASSERT_TRUE(UsunWpisSlownika(SlAutorzy, 3));
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(Autorzy->size(), 5u);
    EXPECT_EQ((*Autorzy)[3].Tekst, "w4");
    for (size_t i = 0; i < std::size(autorzy); ++i) {
        EXPECT_EQ((*Ksiazki)[i].aut, potem[i]) << i;
        EXPECT_EQ((*Ksiazki)[i].wyd, 3) << i;
    }
}

// A list may hold the deleted entry twice: both occurrences go, or the one
// left would name the next entry after the renumbering.
TEST_F(UsuwanieWpisu, ListsLoseEveryOccurrenceOfTheEntry) {
    Wypelnij(SlKlucze, 6);
    Wypelnij(SlPlacowki, 6);
    Dodaj(2, 2);
    (*Ksiazki)[0].klucz = L({3, 5, 3, 1});
    (*Ksiazki)[1].klucz = L({0, 4});
    (*Czytelnicy)[0].plac = L({3, 3});
    (*Czytelnicy)[1].plac = L({5, 2});
    // {3, 5, 3, 1} loses both threes and its 5 becomes 4, which leaves {4, 1} in the old order.
    ASSERT_TRUE(UsunWpisSlownika(SlKlucze, 3));
    EXPECT_EQ((*Ksiazki)[0].klucz, L({4, 1}));
    EXPECT_EQ((*Ksiazki)[1].klucz, L({0, 3}));
    EXPECT_EQ((*Czytelnicy)[0].plac, L({3, 3}));  // the readers' lists name another dictionary
    ASSERT_TRUE(UsunWpisSlownika(SlPlacowki, 3));
    EXPECT_TRUE((*Czytelnicy)[0].plac.empty());
    EXPECT_EQ((*Czytelnicy)[1].plac, L({4, 2}));
}

// Every reference starts at 2 and entry 0 is deleted once from each dictionary, so each must end
// at exactly 1. A 2 would mean an attribute that was missed, a 0 one renumbered twice.
TEST_F(UsuwanieWpisu, EveryDictionaryRenumbersItsOwnAttribute) {
    Dodaj(1, 1);
    for (const TOpisSlownika& o : kSlowniki) Wypelnij(o.id, 3);
    TKsiazka& k = (*Ksiazki)[0];
    TCzytelnik& c = (*Czytelnicy)[0];
    k.aut = k.wyd = k.seria_wyd = k.odpow = k.form_nab = k.pow_kas = 2;
    k.rodz = k.klucz = L({2});
    c.poziom = c.oddz = 2;
    c.plac = c.typ = L({2});
    for (const TOpisSlownika& o : kSlowniki) ASSERT_TRUE(UsunWpisSlownika(o.id, 0)) << o.id;
    for (unsigned short r : {k.aut, k.wyd, k.seria_wyd, k.odpow, k.form_nab, k.pow_kas, c.poziom, c.oddz}) EXPECT_EQ(r, 1);
    for (const auto* l : {&k.rodz, &k.klucz, &c.plac, &c.typ}) EXPECT_EQ(*l, L({1}));
}

TEST_F(UsuwanieWpisu, ARefusedDeleteChangesNothing) {
    Wypelnij(SlAutorzy, 2);
    Dodaj(1, 0);
    (*Ksiazki)[0].aut = 1;
    // With two entries the highest valid index is 1.
    EXPECT_FALSE(UsunWpisSlownika(SlAutorzy, 2));
    // 19 is refused as a dictionary number.
    EXPECT_FALSE(UsunWpisSlownika(19, 0));
    EXPECT_EQ(Autorzy->size(), 2u);
    EXPECT_EQ((*Ksiazki)[0].aut, 1);
    EXPECT_FALSE(Ogolne->Zmieniony);
}

}  // namespace
