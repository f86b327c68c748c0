/*
 * Checks the summary tables computed by TZestawienie on the small library: rows, totals, captions,
 * filters and clipboard text. A summary is chosen with Ustaw, its captions are written into the
 * options, Licz computes it, Wiersze picks the visible rows and Sumuj adds them up. The cell and
 * total texts are read only after that. The tests turn each line into one UTF-8 string with TABs,
 * so a whole table is compared at once.
 */
#include "fvrelzestawienie_dane.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raporty_biblioteka.h"

namespace {

// Keeps one summary object for the whole test, so filters and results stay between calls and a
// test can change a filter and read the rows again.
class Zestawienie : public MalaBiblioteka {
protected:
    // The rows and the totals line of a summary as a refresh shows them,
    // each line's cells joined by TAB.
    std::vector<std::string> Linie(int rodzaj, bool usrednione, double od = 0, double do_ = 0) {
        // The steps of a refresh in their order: kind, captions, computation. Zero for both dates
        // is the default for summaries without a range.
        EXPECT_TRUE(z.Ustaw(rodzaj, usrednione));
        z.ZapiszNaglowki();
        z.Licz(od, do_);
        return Wiersze();
    }
    std::vector<std::string> Wiersze() {
        const std::vector<int32_t> w = z.Wiersze(0, false);
        // The totals cover exactly the rows passed in, so this has to come before TekstSumy and
        // use the same list as the rows.
        z.Sumuj(w);
        std::vector<std::string> linie;
        for (int32_t i : w) linie.push_back(Linia([&](int k) { return z.TekstKomorki(k, i); }));
        linie.push_back(Linia([&](int k) { return z.TekstSumy(k); }));
        return linie;
    }
    template <typename F>
    static std::string Linia(F&& tekst) {
        std::string t;
        for (int k = 0; k < 4; ++k) t += (k ? "\t" : "") + plat::Cp1250DoUtf8(tekst(k));
        return t;
    }
    TZestawienie z;
};

struct Przypadek {
    int rodzaj;
    bool usrednione;
    std::vector<std::string> linie;
};

TEST_F(Zestawienie, EveryKindListsItsDictionaryWithCountsSumsAndTotals) {
    const Przypadek przypadki[] = {
        // Prices and values in current money: holding 3 was priced before the denomination.
        {19, false, {"???\t0\t\t", "Alfa\t3\t16,25\t26,00", "Beta\t2\t12,50\t5,00", "R A Z E M\t5,00\t28,75\t31,00"}},
        {20, false, {"Czasopismo\t1\t1,25\t1,00", "Książka\t4\t18,75\t26,00", "R A Z E M\t5,00\t20,00\t27,00"}},
        {21, false, {"Nowak\t4\t27,50\t30,00", "R A Z E M\t4,00\t27,50\t30,00"}},
        {22, false, {"Dar\t1\t5,00\t5,00", "Zakup\t3\t21,25\t26,00", "R A Z E M\t4,00\t26,25\t31,00"}},
        {23, false, {"Zniszczenie\t2\t3,75\t1,00", "R A Z E M\t2,00\t3,75\t1,00"}},
        // Readers: how many, their loans and the books still with them.
        {24, false, {"LO\t2\t1\t1", "SP\t3\t5\t3", "R A Z E M\t5\t6\t4"}},
        {25, false, {"1a\t3\t5\t3", "2b\t1\t0\t0", "3c\t0\t0\t0", "R A Z E M\t4\t5\t3"}},
        {26, false, {"nauczyciel\t1\t0\t0", "uczeń\t3\t5\t3", "R A Z E M\t4\t5\t3"}},
        // Averaged: per reader with two decimals, the totals as the whole
        // part of the overall average; a class without pupils stays empty.
        {25, true, {"1a\t3\t1,67\t1,00", "2b\t1\t\t", "3c\t0\t\t", "R A Z E M\t4\t1\t0"}},
        {19, true, {"???\t0\t\t", "Alfa\t3\t5,42\t8,67", "Beta\t2\t6,25\t2,50", "R A Z E M\t5,00\t5,75\t6,20"}},
    };
    // Averages divide each sum by the row's count: Alfa has 16,25 / 3 = 5,42. The totals line
    // divides the whole sums, 28,75 / 5 = 5,75, and is not a mean of the row averages. For readers
    // the total 5 / 4 = 1,25 is shown as 1.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(Linie(p.rodzaj, p.usrednione), p.linie) << "rodzaj " << p.rodzaj << (p.usrednione ? " usredniony" : "");
}

TEST_F(Zestawienie, ReadingCountsOnlyLoansDatedWithinTheWholeDaysOfTheRange) {
    // From a time of day on the first of January to the end of the month.
    EXPECT_EQ(Linie(25, false, D(2024, 1, 1) + 0.75, D(2024, 1, 31) + 0.2),
              (std::vector<std::string>{"1a\t3\t3\t2", "2b\t1\t0\t0", "3c\t0\t0\t0", "R A Z E M\t4\t3\t2"}));
    // As given, the range begins at three quarters of the day and ends at one fifth of the same
    // day. It holds that day's loan only because both ends are taken as whole days.
    EXPECT_EQ(Linie(25, false, D(2024, 1, 10) + 0.75, D(2024, 1, 10) + 0.2),
              (std::vector<std::string>{"1a\t3\t1\t1", "2b\t1\t0\t0", "3c\t0\t0\t0", "R A Z E M\t4\t1\t1"}));
}

TEST_F(Zestawienie, CaptionsAndColumnCaptionsAreWrittenIntoTheOptions) {
    ASSERT_TRUE(z.Ustaw(24, true));
    z.ZapiszNaglowki();
    EXPECT_EQ(plat::Cp1250DoUtf8(z.Tytul()), " Czytelnictwo w placówkach - dane uśrednione");
    EXPECT_EQ(plat::Cp1250DoUtf8(Opcje->Zestawienie[0].Naglowek), "Placówka w zespole szkół");
    EXPECT_EQ(plat::Cp1250DoUtf8(Opcje->Zestawienie[1].Naglowek), "Liczba uczniów");
    // A second kind on the same object: its captions have to replace those of the first.
    ASSERT_TRUE(z.Ustaw(22, false));
    z.ZapiszNaglowki();
    EXPECT_EQ(plat::Cp1250DoUtf8(z.Tytul()), " Formy nabycia");
    const char* oczekiwane[4] = {"Jak pozyskano?", "Liczba", "Cena", "Wartość"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(plat::Cp1250DoUtf8(z.TekstNaglowka(k)), oczekiwane[k]);
}

TEST_F(Zestawienie, AKindOutsideTheSummariesChangesNothing) {
    ASSERT_TRUE(z.Ustaw(21, true));
    // Kinds 19 to 26 are summaries, so 18 and 27 are the nearest values outside. A refusal keeps
    // both the kind and the averaging chosen before.
    for (int rodzaj : {-1, 0, 18, 27, 1000}) {
        EXPECT_FALSE(z.Ustaw(rodzaj, false));
        EXPECT_EQ(z.Rodzaj(), 21);
        EXPECT_TRUE(z.Usrednione());
    }
    // An object with no kind has no dictionary, and asking it about a row gives false.
    TZestawienie nowe;
    EXPECT_FALSE(nowe.Ustaw(18, false));
    EXPECT_EQ(nowe.Slownik(), nullptr);
    bool ukryty = false;
    EXPECT_FALSE(nowe.PasujeDoFiltru(0, ukryty));
}

TEST_F(Zestawienie, ColumnFiltersHideRowsAndTheTotalsFollowTheVisibleRows) {
    Linie(19, false);
    // A part of the word is enough and case does not matter: "al" finds Alfa. The totals then drop
    // from 5 to 3 books.
    z.Filtry[0] = "al";
    EXPECT_TRUE(z.FiltrAktywny());
    EXPECT_EQ(Wiersze(), (std::vector<std::string>{"Alfa\t3\t16,25\t26,00", "R A Z E M\t3,00\t16,25\t26,00"}));
    // An empty text is matched only through what the cell shows.
    z.Filtry[0] = "???";
    // The row shown has no books, so all cells of the totals line are empty.
    EXPECT_EQ(Wiersze(), (std::vector<std::string>{"???\t0\t\t", "R A Z E M\t\t\t"}));
    z.Filtry[0].clear();
    z.Filtry[1] = "2";
    EXPECT_EQ(Wiersze().front(), "Beta\t2\t12,50\t5,00");
    // A new computation clears the filters.
    z.Licz(0, 0);
    EXPECT_FALSE(z.FiltrAktywny());
}

TEST_F(Zestawienie, CompoundQueriesJoinWordsWhileTheOptionIsOn) {
    Linie(26, false);
    // With the option off no entry contains the whole phrase and only the totals line is left.
    // With it on, "naucz" or "ucz" finds both nauczyciel and uczeń, which makes three lines.
    z.Filtry[0] = "naucz lub ucz";
    EXPECT_EQ(Wiersze().size(), 1u);  // the whole text as one word
    Opcje->ZlozonePytania = 1;
    EXPECT_EQ(Wiersze().size(), 3u);
}

TEST_F(Zestawienie, TheClipboardTextIsByteExact) {
    Linie(19, false);
    const std::vector<int32_t> w = z.Wiersze(0, false);
    z.Sumuj(w);
    // The expected text is in the code page, each cell is followed by a TAB and each line ends in
    // a lone carriage return.
    EXPECT_EQ(z.TekstSchowka(z.Tytul(), w),
              U(" Wydawnictwa\t\r"
                "Wydawnictwo\tLiczba\tCena\tWartość\t\r"
                "???\t0\t\t\t\r"
                "Alfa\t3\t16,25\t26,00\t\r"
                "Beta\t2\t12,50\t5,00\t\r"
                "R A Z E M\t5,00\t28,75\t31,00\t\r"));
}

TEST_F(Zestawienie, AnEmptyDictionaryGivesOnlyTheTotalsRow) {
    Nazwij(SlTypyCzytelnikow, {});
    Nazwij(SlPowodyKasacji, {});
    // With no rows the count is zero, and the averages have to come out as 0 although there is
    // nothing to divide by.
    EXPECT_EQ(Linie(26, true), (std::vector<std::string>{"R A Z E M\t0\t0\t0"}));
    EXPECT_EQ(Linie(23, false), (std::vector<std::string>{"R A Z E M\t\t\t"}));
}

}  // namespace
