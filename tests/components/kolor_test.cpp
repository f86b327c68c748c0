/*
 * Checks the colour picker's size, its colour function, its painting and its mouse reports.
 * daj_kolor takes client coordinates, while pictures and clicks use widget coordinates, so the
 * tests add 2 pixels for the border. Painted and reported colours are compared with daj_kolor,
 * whose own values are checked against a table.
 */
#include "kolor.h"

#include <QTest>

#include <gtest/gtest.h>

#include "obraz.h"

namespace {

constexpr uint32_t Rgb(int r, int g, int b) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}

// Client area 98 x 40 inside the single border: seven stripes of 14 pixels.
struct Picker : ::testing::Test {
    Kolor::TKolor k;
    void SetUp() override {
        k.resize(102, 44);
        k.show();  // a hidden widget is told of its size when it is shown
    }
};

TEST_F(Picker, ClientWidthIsTrimmedToWholeStripes) {
    Kolor::TKolor nowy;
    nowy.show();
    // A client width of 96 leaves 96 % 7 = 5 pixels over, so 91 remain; below, 100 is cut to 98.
    EXPECT_EQ(nowy.width(), 100 - 96 % 7);
    EXPECT_EQ(nowy.height(), 40);
    EXPECT_EQ(nowy.ClientWidth(), 91);

    k.resize(104, 44);
    EXPECT_EQ(k.ClientWidth(), 98);
    EXPECT_EQ(k.ClientHeight(), 40);
}

TEST_F(Picker, ColourRunsFromDarkThroughTheHueToLight) {
    ASSERT_EQ(k.ClientWidth(), 98);
    struct Przypadek {
        int x, y;
        uint32_t kolor;
    };
    // The stripe is x / 14. Down to the middle row the hue's channels rise from 20 to 235: row 10
    // gives 20 + 215 * 10 / 20 = 127. Below it the other channels rise likewise, reaching 224 in
    // row 39. An x past the last stripe gives 0.
    const Przypadek przypadki[] = {
        {0, 0, Rgb(20, 20, 20)},     {97, 0, Rgb(20, 20, 20)},   {0, 20, Rgb(235, 20, 20)},
        {13, 39, Rgb(235, 224, 224)}, {14, 20, Rgb(235, 20, 235)}, {28, 20, Rgb(235, 235, 20)},
        {42, 20, Rgb(235, 235, 235)}, {56, 20, Rgb(20, 235, 20)},  {70, 20, Rgb(20, 235, 235)},
        {84, 20, Rgb(20, 20, 235)},   {97, 10, Rgb(20, 20, 127)},  {84, 30, Rgb(127, 127, 235)},
        {98, 20, 0},
    };
    for (const auto& c : przypadki) EXPECT_EQ(k.daj_kolor(c.x, c.y), c.kolor) << c.x << "," << c.y;
}

TEST_F(Picker, StripesArePaintedInTheColourOfTheirLeftColumnWithASilverEdge) {
    const QImage obraz = Obraz(k);
    for (int b = 0; b < 98; b += 14) {
        for (int y : {0, 7, 20, 39}) {
            EXPECT_EQ(Piksel(obraz, 2 + b, 2 + y), 0xC0C0C0u) << b << "," << y;
            EXPECT_EQ(Piksel(obraz, 2 + b + 1, 2 + y), k.daj_kolor(b, y)) << b << "," << y;
            EXPECT_EQ(Piksel(obraz, 2 + b + 13, 2 + y), k.daj_kolor(b, y)) << b << "," << y;
        }
    }
}

TEST_F(Picker, PressReportsTheColourUnderTheMouse) {
    std::vector<uint32_t> zgloszone;
    k.OnAkcja = [&](QObject* s, uint32_t kolor) {
        EXPECT_EQ(s, &k);
        zgloszone.push_back(kolor);
    };
    QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(2 + 30, 2 + 20));
    QTest::mouseClick(&k, Qt::RightButton, {}, QPoint(2 + 90, 2 + 5));
    // Must add nothing to the two colours expected below.
    QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(1, 20));  // on the border
    EXPECT_EQ(zgloszone, (std::vector<uint32_t>{k.daj_kolor(30, 20), k.daj_kolor(90, 5)}));
}

TEST(PickerTooSmall, PaintsAndAnswersWithoutAStripeWidth) {
    Kolor::TKolor k;
    k.SetBorderStyle(TBorderStyle::None);
    k.show();
    k.resize(5, 40);  // trimmed to no client width
    EXPECT_EQ(k.ClientWidth(), 0);
    EXPECT_EQ(k.daj_kolor(3, 10), 0u);
    Obraz(k);

    k.setFixedWidth(5);  // held narrower than a stripe per pixel
    EXPECT_EQ(k.ClientWidth(), 5);
    // The stripe still follows from the proportion: 4 * 7 / 5 = 5, counted from 0, is the cyan
    // one.
    EXPECT_EQ(k.daj_kolor(4, 20), Rgb(20, 235, 235));
    EXPECT_EQ(Piksel(Obraz(k), 4, 20), 0xC0C0C0u);

    // Stripes are now 2 pixels wide, so x = 3 is the second column of stripe 1, beside its silver
    // edge.
    k.setFixedSize(14, 1);  // one row: the full hue
    EXPECT_EQ(k.daj_kolor(0, 0), Rgb(235, 20, 20));
    EXPECT_EQ(Piksel(Obraz(k), 3, 0), Rgb(235, 20, 235));
}

}  // namespace
