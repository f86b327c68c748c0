/*
 * Checks how a filter text is cut into words and how a cell is matched against them. TFiltrParser
 * yields the words, each with the connector before it, 'i' for and or 'l' for or; PasujeSlowo
 * tests one word against one text in a given mode; PasujeDoZapytania cuts the cell at its commas,
 * tests the words against the parts and joins the results from left to right.
 */
#include "filtr.h"

#include <gtest/gtest.h>

#include "cp1250.h"

namespace {

// The matching works on cp1250 bytes while the literals here are UTF-8.
std::string C(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

TEST(FilterParser, WordsAndConnectors) {
    struct Przypadek {
        const char* tekst;
        std::vector<std::pair<char, const char*>> slowa;
    };
    // Connectors count only in lower case and between spaces. The first word always carries 'i',
    // even after a leading "lub"; a connector at the very end stays in the word; and of two in a
    // row the first wins, so "a lub  i b" gives b with 'l'.
    for (const Przypadek& p : std::vector<Przypadek>{
             {"Kraków i Warszawa", {{'i', "Kraków"}, {'i', "Warszawa"}}},
             {"ala i kot lub pies i dom", {{'i', "ala"}, {'i', "kot"}, {'l', "pies"}, {'i', "dom"}}},
             {"Encyklopedia lub czasopismo i CD", {{'i', "Encyklopedia"}, {'l', "czasopismo"}, {'i', "CD"}}},
             {"a I b", {{'i', "a I b"}}},
             {"a i ", {{'i', "a i"}}},
             {" lub b", {{'i', "b"}}},
             {"a lub  i b", {{'i', "a"}, {'l', "b"}}},
             {"a LUB b", {{'i', "a LUB b"}}},
             {"a lub ", {{'i', "a lub"}}},
             {"  x\t", {{'i', "x"}}},
             {"   ", {}},
             {"", {}},
         }) {
        TFiltrParser f(C(p.tekst));
        ASSERT_EQ(f.size(), p.slowa.size()) << p.tekst;
        for (size_t i = 0; i < f.size(); ++i) {
            EXPECT_EQ(f[i].Spojnik, p.slowa[i].first) << p.tekst << " #" << i;
            EXPECT_EQ(f[i].Slowo, C(p.slowa[i].second)) << p.tekst << " #" << i;
        }
    }
}

TEST(WordMatch, Modes) {
    struct Przypadek { const char* komorka; const char* slowo; int tryb; bool wynik; };
    // Mode 0 finds the word anywhere, 1 at the start, 2 only as the whole text. Case is ignored,
    // Polish letters included, but diacritics count; an empty word matches any cell.
    for (const Przypadek& p : std::vector<Przypadek>{
             {"Mały Kotek", "kot", 0, true},
             {"Mały Kotek", "kot", 1, false},
             {"Kotek", "kot", 1, true},
             {"Kotek", "kot", 2, false},
             {"KOT", "kot", 2, true},
             {"Kot", "kot", 2, true},
             {"kot", " kot", 2, true},  // the word is trimmed before its length counts
             {"ĄĘ", "ąę", 2, true},
             {"Łódź", "lodz", 0, false},
             {"cokolwiek", "", 2, true},
             {"", "  ", 1, true},
             {"ab", "abcd", 0, false},
             {"abc", "x", 7, true},  // an unknown mode matches
         }) {
        EXPECT_EQ(PasujeSlowo(C(p.komorka), C(p.slowo), p.tryb), p.wynik)
            << p.komorka << " / " << p.slowo << " / " << p.tryb;
    }
}

TEST(WordMatch, DateWords) {
    struct Przypadek { const char* komorka; const char* slowo; bool wynik; };
    // A word of < or > and a date compares dates strictly. A cell that is no date, or a word
    // without a valid one, gives no match.
    for (const Przypadek& p : std::vector<Przypadek>{
             {"2023-12-31", "<2024-01-01", true},
             {"2024-01-01", "<2024-01-01", false},
             {"2024-01-02", "<2024-01-01", false},
             {"2024-01-02", ">2024-01-01", true},
             {"2024-01-01", ">2024-01-01", false},
             {"", "<2024-01-01", false},
             {"Pan Tadeusz", "<2024-01-01", false},
             {"2023-12-31", "<", false},
             {"2023-12-31", "<2024-02-30", false},  // no such date
             {"2024-1-5", "<2024-1-6", true},
             {"2024-1-5", "<2024-01-06", false},  // a cell shorter than the word less one never matches
         }) {
        // The mode has no bearing on date words.
        for (int tryb : {0, 1, 2}) EXPECT_EQ(PasujeSlowo(p.komorka, p.slowo, tryb), p.wynik) << p.komorka << " " << p.slowo;
    }
}

TEST(QueryMatch, PartsAndLeftToRightConnectors) {
    struct Przypadek { const char* komorka; const char* filtr; int tryb; bool wynik; };
    // For "CD, Czasopismo" the first word fails, "lub czasopismo" makes the result true and "i CD"
    // keeps it so. Different words may be met by different parts of the cell.
    for (const Przypadek& p : std::vector<Przypadek>{
             {"Książka, Encyklopedia", "encyklopedia", 2, true},
             {"CD, Czasopismo", "Encyklopedia lub czasopismo i CD", 1, true},
             {"CD", "Encyklopedia lub czasopismo i CD", 1, false},
             {"Czasopismo", "Encyklopedia lub czasopismo i CD", 1, false},
             {"kot, pies", "kot i pies", 2, true},
             {"kot, pies", "kot i ryba", 2, false},
             {"kot, pies", "ryba lub pies", 2, true},
             {"", "kot", 0, false},
             {" , ,", "kot", 0, false},
             {"cokolwiek", "", 0, true},
             {"", "", 0, true},
         }) {
        EXPECT_EQ(PasujeDoZapytania(C(p.komorka), TFiltrParser(C(p.filtr)), p.tryb), p.wynik)
            << p.komorka << " / " << p.filtr;
    }
    // with compound queries off, the whole text is one word
    EXPECT_FALSE(PasujeSlowo(C("Książka, Encyklopedia"), "encyklopedia", 2));
}

TEST(QueryMatch, OnlyTheFirst19PartsTakePart) {
    std::string komorka;
    for (int i = 1; i <= 25; ++i) komorka += (i > 1 ? ", w" : "w") + std::to_string(i);
    // Mode 2 compares whole parts, so a match shows that this very part was examined.
    EXPECT_TRUE(PasujeDoZapytania(komorka, TFiltrParser("w19"), 2));
    EXPECT_FALSE(PasujeDoZapytania(komorka, TFiltrParser("w20"), 2));
    // empty parts are not counted
    EXPECT_TRUE(PasujeDoZapytania(",," + komorka, TFiltrParser("w19"), 2));
}

}  // namespace
