/*
 * Checks the logic for picking entries from a dictionary, without any window. Zacznij sets the
 * dictionary, the chosen indexes and whether several may be chosen; Odswiez takes the typed text
 * and works out the list of entries still on offer. Row numbers given to Dolacz refer to that
 * list, so the tests refresh it after each pick before naming a row again.
 */
#include "wybor_slownika.h"

#include <gtest/gtest.h>

#include "biblioteka.h"
#include "cp1250.h"

namespace {

// The dictionary texts are in cp1250, while the literals here are UTF-8.
std::string C(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

class WyborSlownika : public Biblioteka {
protected:
    void SetUp() override {
        Biblioteka::SetUp();
        // Indexes 0 to 4 are deliberately not in alphabetical order, so a row number cannot pass
        // for an index.
        for (const char* t : {"Mrozek", "fizyka", "Adam", "Fikcja", "Żeromski"}) Autorzy->Dopisz(C(t), 0x123456);
    }
    std::vector<std::string> Niewybrane() const {
        std::vector<std::string> v;
        for (int y = 0; y < static_cast<int>(w.Niewybrane().size()); ++y) v.push_back(w.TekstNiewybranego(y));
        return v;
    }
    TWyborSlownika w;
};

TEST_F(WyborSlownika, NotChosenBeginWithTheTypedTextInTheOrderOfTheTexts) {
    w.Zacznij(Autorzy, L({0}), true);
    w.Odswiez("");
    EXPECT_EQ(Niewybrane(), (std::vector<std::string>{"Adam", "Fikcja", "fizyka", C("Żeromski")}));
    // The typed text is trimmed and compared without regard to case.
    w.Odswiez("  fI ");
    EXPECT_EQ(Niewybrane(), (std::vector<std::string>{"Fikcja", "fizyka"}));
    w.Odswiez("mro");  // the chosen entry is not offered again
    EXPECT_TRUE(w.Niewybrane().empty());
    EXPECT_EQ(w.TekstNiewybranego(0), "???");
    EXPECT_EQ(w.KolorNiewybranego(0), 0xFFFFFFu);
    EXPECT_EQ(w.KolorWybranego(0), 0x123456u);
}

// Label "Nie ma w słowniku" (and "Dodaj do niewybranych") and "Dodaj do wybranych".
TEST_F(WyborSlownika, FlagsOfTheTypedText) {
    struct Przypadek {
        const char* wpisany;
        bool brak, doWybranych;
    };
    // "Fik" only begins an entry, so it still counts as missing and may be added; "fikcja" matches
    // one whole.
    const Przypadek przypadki[] = {
        {"", false, false},         {"   ", false, false},  {"fikcja", false, true},
        {"MROZEK", false, false},  // already chosen
        {"Fik", true, true},        {"Nowy", true, true},
    };
    w.Zacznij(Autorzy, L({0}), true);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisany);
        w.Odswiez(p.wpisany);
        EXPECT_EQ(w.BrakWSlowniku(), p.brak);
        EXPECT_EQ(w.MoznaDodacDoWybranych(), p.doWybranych);
    }
    TStrItemy pusty;
    // In an empty dictionary even an empty text is reported as missing, unlike the first case
    // above.
    w.Zacznij(&pusty, {}, true);
    w.Odswiez("");
    EXPECT_TRUE(w.BrakWSlowniku());
    EXPECT_EQ(w.TekstWybranego(0), "???");
}

TEST_F(WyborSlownika, ListsTakeEntriesAfterTheCursorASinglePickReplacesItsEntry) {
    w.Zacznij(Autorzy, {}, true);
    w.Odswiez("");  // Adam, Fikcja, fizyka, Mrozek, Żeromski
    EXPECT_EQ(w.Dolacz(1, 0), 0);  // into an empty list: at the top
    w.Odswiez("");
    EXPECT_EQ(w.Dolacz(0, 0), 1);  // Adam after row 0
    w.Odswiez("");
    // Chosen so far are 3 and 2. The offer is now fizyka, Mrozek, Żeromski, so row 1 is index 0.
    EXPECT_EQ(w.Dolacz(1, -1), 0);  // Mrozek at the top
    EXPECT_EQ(w.Wybrane(), L({0, 3, 2}));
    EXPECT_EQ(w.Dolacz(7, 0), -1);
    EXPECT_TRUE(w.Zamien(0, 2));
    EXPECT_EQ(w.Wybrane(), L({2, 3, 0}));
    EXPECT_FALSE(w.Zamien(0, 3));
    EXPECT_TRUE(w.Wyklucz(1));
    EXPECT_FALSE(w.Wyklucz(2));
    EXPECT_EQ(w.Wybrane(), L({2, 0}));

    // With false as the last argument each pick replaces the one before, so the size stays 1.
    w.Zacznij(Autorzy, L({0}), false);
    w.Odswiez("");
    w.Dolacz(0, 0);
    w.Odswiez("");
    w.Dolacz(0, 0);
    EXPECT_EQ(w.Wybrane().size(), 1u);
}

TEST_F(WyborSlownika, TypedTextAddsToTheDictionaryOnceAndToTheChosenOnce) {
    w.Zacznij(Autorzy, {}, true);
    w.Odswiez(C(" Żółw "));
    Ogolne->Zmieniony = false;
    // A value no call returns here, so the 0 below must come from DodajDoWybranych.
    int wiersz = -2;
    ASSERT_TRUE(w.DodajDoWybranych(-1, wiersz));
    EXPECT_EQ(wiersz, 0);
    EXPECT_EQ((*Autorzy)[5].Tekst, C("Żółw"));
    EXPECT_TRUE(Ogolne->Zmieniony);
    // Differs from the stored text only in case, Polish letters included: the call succeeds, but
    // nothing is added twice.
    w.Odswiez(C("żÓŁW"));
    ASSERT_TRUE(w.DodajDoWybranych(0, wiersz));
    EXPECT_EQ(w.Wybrane(), L({5}));
    EXPECT_EQ(Autorzy->size(), 6u);
    w.Odswiez("");
    EXPECT_FALSE(w.DodajDoWybranych(0, wiersz));
    EXPECT_EQ(w.DodajDoSlownika(), kBrakWpisu);
    // A full dictionary takes nothing more.
    Wypelnij(SlAutorzy, kMaksWpisow);
    w.Odswiez("jeszcze jeden");
    EXPECT_FALSE(w.DodajDoWybranych(0, wiersz));
    EXPECT_EQ(w.Wybrane(), L({5}));
}

// A damaged file may leave a chosen index past the dictionary's end: it is
// kept, shown as "???", and never read.
TEST_F(WyborSlownika, AChosenIndexBeyondTheDictionaryIsNeverRead) {
    // Five entries make 4 the last valid index and 5 the first one past the end.
    w.Zacznij(Autorzy, L({4, 5, 31000}), true);
    w.Odswiez("x");
    EXPECT_TRUE(w.MoznaDodacDoWybranych());
    EXPECT_EQ(w.TekstWybranego(0), C("Żeromski"));
    EXPECT_EQ(w.TekstWybranego(1), "???");
    EXPECT_EQ(w.TekstWybranego(2), "???");
    EXPECT_EQ(w.KolorWybranego(2), 0xFFFFFFu);
    w.Odswiez("");
    // Five entries less Żeromski; the two invalid indexes take nothing off the offer.
    EXPECT_EQ(w.Niewybrane().size(), 4u);
}

}  // namespace
