// Code 39 drawing: the patterns, how characters map, the sizes at a
// resolution and the bars and text as drawn on an image.
#include "c39druk.h"

#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A white image at dpi dots per inch.
QImage Obraz(int szer, int wys, int dpi) {
    QImage obraz(szer, wys, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(qRound(dpi / 0.0254));
    obraz.setDotsPerMeterY(qRound(dpi / 0.0254));
    obraz.fill(Qt::white);
    return obraz;
}

bool Czarny(const QImage& o, int x, int y) { return qGray(o.pixel(x, y)) < 128; }

// True when some dot of the rectangle is dark.
bool CosNarysowano(const QImage& o, int x1, int y1, int x2, int y2) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (Czarny(o, x, y)) return true;
    return false;
}

TEST(C39Druk, PatternsAreTheCode39SymbologyWithTheSpaceAtTheBackquote) {
    QImage obraz = Obraz(10, 10, 96);
    QPainter p(&obraz);
    const TC39Druk kod(p, 5, 8, false, 0);
    EXPECT_EQ(kod.Wzor('0'), "202130302");
    EXPECT_EQ(kod.Wzor('*'), "212030302");
    EXPECT_EQ(kod.Wzor('`'), "213020302");
    EXPECT_EQ(kod.Wzor('$'), "212121202");
    EXPECT_EQ(kod.Wzor('A'), "302021203");
    EXPECT_EQ(kod.Wzor('#'), "");
    EXPECT_EQ(kod.Wzor(' '), "");
    EXPECT_EQ(kod.Wzor('a'), "");
    int wzorow = 0;
    for (int z = 0; z < 256; ++z) {
        const std::string& w = kod.Wzor(static_cast<char>(z));
        if (w.empty()) continue;
        ++wzorow;
        // three wide elements of nine, bars and spaces alternating
        ASSERT_EQ(w.size(), 9u) << z;
        int szerokich = 0;
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(w[i] >= '2', i % 2 == 0) << z;
            szerokich += w[i] == '1' || w[i] == '3';
        }
        EXPECT_EQ(szerokich, 3) << z;
    }
    EXPECT_EQ(wzorow, 44);
}

TEST(C39Druk, CharactersMapToTheirCapitalsOrTheSpace) {
    const struct {
        std::string kod;
        std::string znaki;
    } przypadki[] = {
        {"$a,1", "*$A`1*"},
        {"%123", "*%123*"},
        {"", "**"},
        {"-./+*", "*-./+**"},
        {"x y", "*X`Y*"},
        {"\xB9\xEA#z", "*```Z*"},  // "ąę#z" in code page 1250
    };
    for (const auto& p : przypadki) EXPECT_EQ(ZnakiC39(p.kod), p.znaki) << p.kod;
}

TEST(C39Druk, SizesFollowTheResolution) {
    const struct {
        int dpi;
        double rozmiar, pasek;
        int znak, waski, wysokosc;
    } przypadki[] = {
        {600, 5, 8, 118, 7, 188},   // trunc(5 x 600 / 25.4) = 118, / 16 = 7
        {600, 4, 7, 94, 5, 165},
        {1200, 6, 9, 283, 17, 425},
        {96, 4, 7, 15, 1, 26},      // a narrow element is never thinner than a dot
        {72, 0.1, 1, 0, 1, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dpi);
        QImage obraz = Obraz(10, 10, p.dpi);
        QPainter plotno(&obraz);
        const TC39Druk kod(plotno, p.rozmiar, p.pasek, false, 0);
        EXPECT_EQ(kod.SzerokoscZnaku(), p.znak);
        EXPECT_EQ(kod.Waski(), p.waski);
        EXPECT_EQ(kod.Szeroki(), 3 * p.waski);
        EXPECT_EQ(kod.WysokoscPaska(), p.wysokosc);
        // n characters and the start and stop: (n + 2) x 16 narrow elements
        EXPECT_EQ(kod.Szerokosc("$1234"), 7 * 16 * p.waski);
        EXPECT_EQ(kod.Szerokosc(""), 2 * 16 * p.waski);
    }
}

// The bars along one row, read back into the characters' patterns, and the
// characters under them: only those after the hidden ones, never the start
// or stop character.
TEST(C39Druk, DrawnBarsReadBackAsThePatternsAndOnlyTheNumberIsWritten) {
    QImage obraz = Obraz(1400, 300, 600);
    QPainter plotno(&obraz);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(8);
    plotno.setFont(f);
    TC39Druk kod(plotno, 5, 8, true, 2);
    const int x = 20, y = 10;
    kod.Rysuj("$a,1", x, y);
    plotno.end();

    const std::string znaki = "*$A`1*";
    const int n = kod.Waski(), w = kod.Szeroki(), h = kod.WysokoscPaska();
    const int srodek = y + h / 2;
    int kolumna = x;
    for (char z : znaki) {
        for (char e : kod.Wzor(z) + "0") {
            const int szer = e == '1' || e == '3' ? w : n;
            for (int i = 0; i < szer; ++i)
                ASSERT_EQ(Czarny(obraz, kolumna + i, srodek), e >= '2') << z << " at " << kolumna + i;
            kolumna += szer;
        }
    }
    EXPECT_EQ(kolumna - x, kod.Szerokosc("$a,1"));
    EXPECT_FALSE(CosNarysowano(obraz, kolumna, y, obraz.width(), y + h));  // nothing after the stop character
    EXPECT_FALSE(Czarny(obraz, x, y - 1));
    EXPECT_TRUE(Czarny(obraz, x, y));
    EXPECT_TRUE(Czarny(obraz, x, y + h - 1));
    EXPECT_FALSE(CosNarysowano(obraz, x, y + h, x + n, y + h + 3));  // the bars end at their height

    // Under the bars: the A and the 1 are written, the start, "$", the
    // space and the stop are not.
    const int znak = 16 * n;
    const bool napisany[] = {false, false, true, false, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CosNarysowano(obraz, x + i * znak, y + h, x + (i + 1) * znak, y + h + 60), napisany[i])
            << znaki[static_cast<size_t>(i)];
}

TEST(C39Druk, WithoutTextNothingIsWrittenUnderTheBars) {
    QImage obraz = Obraz(1200, 300, 600);
    QPainter plotno(&obraz);
    TC39Druk kod(plotno, 5, 8, false, 0);
    kod.Rysuj("123", 0, 0);
    plotno.end();
    EXPECT_FALSE(CosNarysowano(obraz, 0, kod.WysokoscPaska(), obraz.width(), obraz.height()));
}

}  // namespace
