#include "collation.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "cp1250.h"

namespace {

int Porownaj(const char* a, const char* b) {
    return plat::PorownajTeksty(plat::Utf8DoCp1250(a), plat::Utf8DoCp1250(b));
}

TEST(Collation, PolishLetterOrder) {
    struct Para { const char* mniejszy; const char* wiekszy; };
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
    EXPECT_EQ(Porownaj("O'Brien", "Oc"), -1);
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
