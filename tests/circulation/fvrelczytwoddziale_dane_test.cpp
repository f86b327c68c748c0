#include "fvrelczytwoddziale_dane.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "raporty_biblioteka.h"

namespace {

class CzytelnictwoWOddziale : public MalaBiblioteka {
protected:
    // The grid's rows of class klasa, cells joined by TAB.
    std::vector<std::string> Siatka(int klasa, double od, double do_) {
        const auto w = CzytelnictwoOddzialu(klasa, od, do_);
        std::vector<std::string> linie;
        for (int y = 0; y < std::max<int>(1, static_cast<int>(w.size())); ++y) {
            std::string l;
            for (int x = 0; x < 4; ++x) l += (x ? "\t" : "") + plat::Cp1250DoUtf8(TekstOddzialu(w, klasa, x, y));
            linie.push_back(l);
        }
        return linie;
    }
};

TEST_F(CzytelnictwoWOddziale, ListsTheReadersOfTheClassWithTheirCountsInTheRange) {
    // Reader 0 (class 1a) has three loans, one before the range; two open.
    EXPECT_EQ(Siatka(0, D(2024, 1, 15), D(2024, 12, 31)),
              (std::vector<std::string>{"Kowalski\t2\t1\t1", "Nowak\t1\t0\t0", "Zając\t1\t1\t1"}));
    EXPECT_EQ(Siatka(1, D(2024, 1, 1), D(2024, 12, 31)), (std::vector<std::string>{"Wiśniewski\t0\t0\t0"}));
    // A "to" day before the "from" day: everyone listed with zeros.
    EXPECT_EQ(Siatka(0, D(2024, 12, 31), D(2024, 1, 1)),
              (std::vector<std::string>{"Kowalski\t0\t0\t0", "Nowak\t0\t0\t0", "Zając\t0\t0\t0"}));
    // No class chosen.
    EXPECT_EQ(Siatka(-1, D(2024, 1, 1), D(2024, 12, 31)), (std::vector<std::string>{"-----\t-----\t-----\t-----"}));
}

TEST_F(CzytelnictwoWOddziale, TheRangeComparesWholeDays) {
    // A time of day on "Od" keeps the loans of the first day; the loans of
    // the last day count whatever their time.
    (*Czytelnicy)[0].wypozyczenia[1].data_wypozyczenia = D(2024, 1, 20) + 0.7;
    EXPECT_EQ(Siatka(0, D(2024, 1, 10) + 0.6, D(2024, 1, 20) + 0.1).front(), "Kowalski\t2\t1\t1");
}

TEST_F(CzytelnictwoWOddziale, AClassWithoutReadersShowsOneEmptyRow) {
    EXPECT_TRUE(CzytelnictwoOddzialu(2, D(2024, 1, 1), D(2024, 12, 31)).empty());
    EXPECT_EQ(Siatka(2, D(2024, 1, 1), D(2024, 12, 31)), (std::vector<std::string>{"\t\t\t"}));
    EXPECT_EQ(TekstOddzialu({}, 2, 0, 5), "");
}

TEST(KoloryOddzialu, RowColoursRepeatEveryFourRows) {
    const uint32_t kolory[] = {0xC0C0C0, 0x808080, 0xC0C0C0, 0x808080, 0xC0C0C0, 0x808080, 0xC0C0C0, 0x808080, 0xC0C0C0};
    for (int y = 0; y < 9; ++y) EXPECT_EQ(KolorWierszaOddzialu(y), kolory[y]) << y;
    EXPECT_EQ(KolorWierszaOddzialu(49999), 0x808080u);
}

TEST(NaglowkiOddzialu, HeaderTexts) {
    const char* n[4] = {"Uczeń", "Wypożyczeń", "W czytaniu", "Zaległości"};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(plat::Cp1250DoUtf8(NaglowekOddzialu(x)), n[x]);
}

}  // namespace
