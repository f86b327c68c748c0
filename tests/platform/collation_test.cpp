/*
 * Checks how code page 1250 texts are put in Polish order by three routes: comparing a pair,
 * comparing sort keys, and getting the order of a whole list as positions. Fixed pairs pin down
 * single rules, and then the routes are checked against each other and against ICU's collator.
 * Literals with Polish letters are converted from UTF-8 first; a few plain ASCII ones go in as
 * they are, being the same bytes in both encodings.
 */
#include "collation.h"

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "cp1250.h"

#include <unicode/ucol.h>

namespace {

// The tests below expect exactly -1, 0 or 1 from this, not just a sign.
int Porownaj(const char* a, const char* b) {
    return plat::PorownajTeksty(plat::Utf8DoCp1250(a), plat::Utf8DoCp1250(b));
}

TEST(Collation, PolishLetterOrder) {
    struct Para { const char* mniejszy; const char* wiekszy; };
    // In several pairs the second letter pulls the other way: were Ą a mere accented A, "Ąb" would
    // come before "Ala", because b precedes l.
    for (const Para& p : std::vector<Para>{
             {"Lody", "Łódź"}, {"Łódź", "Mama"}, {"Zorro", "źródło"}, {"źródło", "Żaba"},
             {"Cyfry", "Ćwiczenia"}, {"Ala", "Ąb"}, {"Eva", "Ęba"}, {"Nowak", "Ńa"},
             {"Ozon", "Óz"}, {"Szyba", "Śruba"}, {"a", "b"}, {"", "a"}, {"abc", "abcd"}}) {
        EXPECT_EQ(Porownaj(p.mniejszy, p.wiekszy), -1) << p.mniejszy << " < " << p.wiekszy;
        EXPECT_EQ(Porownaj(p.wiekszy, p.mniejszy), 1) << p.wiekszy << " > " << p.mniejszy;
    }
}

TEST(Collation, CaseIsIgnored) {
    EXPECT_EQ(Porownaj("łódź", "ŁÓDŹ"), 0);
    EXPECT_EQ(Porownaj("Kot", "kot"), 0);
    EXPECT_EQ(Porownaj("kot", "Kota"), -1);
}

TEST(Collation, HyphensAndApostrophesAreLeftOutButBreakTies) {
    // "-1" sorts with "1", not in front of everything
    EXPECT_EQ(Porownaj("-1", "0"), 1);
    EXPECT_EQ(Porownaj("-1", "2"), -1);
    EXPECT_EQ(Porownaj("co-op", "coop"), 1);  // equal without the hyphen: the whole text decides
    EXPECT_EQ(Porownaj("coop", "co-op"), -1);
    EXPECT_EQ(Porownaj("O'Brien", "Obrien"), 1);
    // With the apostrophe left out, b against c already decides, so the tie rule does not come
    // into play.
    EXPECT_EQ(Porownaj("O'Brien", "Oc"), -1);
    // Both are "ab" without the hyphen, so only its place tells them apart; which one comes first
    // is left open.
    EXPECT_NE(Porownaj("a-b", "ab-"), 0);
}

TEST(Collation, SortByKeysMatchesPairwiseOrder) {
    std::vector<std::string> teksty;
    for (const char* t : {"Żaba", "żaba", "Zorro", "źródło", "Łódź", "Lody", "Mama", "-1", "1", "10", "2",
                          "Ćwiczenia", "Cyfry", "", "co-op", "coop"})
        teksty.push_back(plat::Utf8DoCp1250(t));
    std::vector<std::pair<std::string, std::string>> zKluczami;
    for (const auto& t : teksty) zKluczami.emplace_back(plat::KluczSortowania(t), t);
    std::stable_sort(zKluczami.begin(), zKluczami.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Neighbours are enough to check the whole order. The input has "co-op" ahead of "coop", and
    // equal keys would leave them so, where the comparison gives 1: the key has to carry the
    // hyphen's tie-break too.
    for (size_t i = 1; i < zKluczami.size(); ++i)
        EXPECT_LE(plat::PorownajTeksty(zKluczami[i - 1].second, zKluczami[i].second), 0)
            << plat::Cp1250DoUtf8(zKluczami[i - 1].second) << " / " << plat::Cp1250DoUtf8(zKluczami[i].second);
    // equal texts keep their order (stable): "Żaba" stays before "żaba"
    auto pierwsza = std::find_if(zKluczami.begin(), zKluczami.end(),
                                 [](const auto& p) { return plat::Cp1250DoUtf8(p.second) == "Żaba"; });
    ASSERT_NE(pierwsza, zKluczami.end());
    EXPECT_EQ(plat::Cp1250DoUtf8((pierwsza + 1)->second), "żaba");
}

}  // namespace

namespace {

// The keys must order any texts of the code page exactly as ICU's collator
// compares them (Polish, case ignored), hyphens and apostrophes aside.
TEST(Collation, KeysAgreeWithTheCollatorOnRandomTexts) {
    // Must start as success: ICU functions do nothing when handed a status that already holds an
    // error.
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("pl_PL", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    // Secondary strength tells accents apart but not upper from lower case, which is a tertiary
    // difference.
    ucol_setStrength(c, UCOL_SECONDARY);
    // A fixed seed gives the same texts on every run, so a disagreement can be reproduced.
    std::mt19937 los(7);
    std::string alfabet;
    for (int b = 0; b < 256; ++b)
        if (b != '-' && b != '\'') alfabet += static_cast<char>(b);
    // A small set of letters that differ only in case or accent makes near ties frequent, which
    // random bytes seldom give.
    const std::string male = plat::Utf8DoCp1250("aAąĄeęEĘlłLŁzźżZŹŻsśSŚoóOÓ ,.0129áÁäßÜü·lL");
    // Draws a text of 0 to maks characters, so empty texts occur too; z must not be empty because
    // of the modulo.
    auto losuj = [&](const std::string& z, size_t maks) {
        std::string t;
        for (size_t n = los() % (maks + 1); n > 0; --n) t += z[los() % z.size()];
        return t;
    };
    int niezgodne = 0;
    // Stops after five disagreements, enough to show a pattern without flooding the log.
    for (int i = 0; i < 200000 && niezgodne < 5; ++i) {
        const std::string& z = i % 2 ? alfabet : male;
        // When i is divisible by 3, b is a with up to two characters added, which gives prefixes
        // and equal texts.
        std::string a = losuj(z, 6), b = i % 3 ? losuj(z, 6) : a + losuj(z, 2);
        std::u16string ua = plat::Cp1250DoUtf16(a), ub = plat::Cp1250DoUtf16(b);
        // Lengths are passed because the full alphabet contains the zero byte, which would
        // otherwise end the text early. The result is -1, 0 or 1 and can be compared with ours
        // directly.
        const int icu = ucol_strcoll(c, reinterpret_cast<const UChar*>(ua.data()), static_cast<int32_t>(ua.size()),
                                     reinterpret_cast<const UChar*>(ub.data()), static_cast<int32_t>(ub.size()));
        const int nasz = plat::PorownajTeksty(a, b);
        if (nasz != icu) {
            ++niezgodne;
            ADD_FAILURE() << "'" << plat::Cp1250DoUtf8(a) << "' vs '" << plat::Cp1250DoUtf8(b) << "': ICU " << icu
                          << ", key " << nasz;
        }
    }
    // Reached after disagreements as well, since ADD_FAILURE does not leave the test.
    ucol_close(c);
}

TEST(Collation, OrderOfAListIsStableInBothDirections) {
    std::vector<std::string> t;
    for (const char* s : {"b", "A", "a", "c", "B"}) t.push_back(s);
    EXPECT_EQ(plat::PorzadekTekstow(t, false), (std::vector<size_t>{1, 2, 0, 4, 3}));
    // Not the ascending result reversed: "b" (0) still precedes "B" (4), and "A" (1) precedes "a"
    // (2).
    EXPECT_EQ(plat::PorzadekTekstow(t, true), (std::vector<size_t>{3, 0, 4, 1, 2}));
}

// The order of a list is that of its texts' keys, equal keys by position,
// also where keys agree over their first 8 or 16 bytes and part only after
// them, where one key ends inside them, and for weights of high bytes.
TEST(Collation, OrderOfAListIsThatOfTheKeysAtEveryLength) {
    std::vector<std::string> teksty;
    for (const char* t : {"", "a", "A", "a-", "ab", "abcd", "abcde", "abcdefgh", "abcdefg", "abcdefgi", "abcdefgh-",
                          "abcdefghijklmnop", "abcdefghijklmnoq", "abcdefghijklmno", "abcdefghijklmnopq",
                          "ABCDEFGHIJKLMNOP", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyy", "żółć",
                          "Żółć", "żółw", "zółw", "ąęśćźżńół ąęśćźżńół ąęśćźżńół", "ąęśćźżńół ąęśćźżńół ąęśćźżńółx",
                          "ąęśćźżńół ąęśćźżńół ąęśćźżńół", "Ł", "L", "l·l", "o'", "o", "9", "10", "abcd"})
        teksty.push_back(plat::Utf8DoCp1250(t));
    std::vector<std::string> klucze;
    for (const std::string& t : teksty) klucze.push_back(plat::KluczSortowania(t));
    for (bool malejaco : {false, true}) {
        std::vector<size_t> oczekiwany(teksty.size());
        for (size_t i = 0; i < oczekiwany.size(); ++i) oczekiwany[i] = i;
        // Descending order swaps the operands instead of reversing the result, so equal keys stay
        // in order of position: "abcd", at position 5 and again at the end, keeps that order both
        // ways.
        std::stable_sort(oczekiwany.begin(), oczekiwany.end(), [&](size_t a, size_t b) {
            return malejaco ? klucze[b] < klucze[a] : klucze[a] < klucze[b];
        });
        EXPECT_EQ(plat::PorzadekTekstow(teksty, malejaco), oczekiwany) << (malejaco ? "descending" : "ascending");
    }
    EXPECT_TRUE(plat::PorzadekTekstow({}, false).empty());
}

}  // namespace
