/*
 * Drives a painted button in a shown window with simulated mouse events and checks what follows:
 * the hover flag, the click callback and the painted colours. Each colour check grabs the button
 * afresh, so it sees the state left by the step before it. The steps within a test build on one
 * another, and their order matters.
 */
#include "przycisk.h"

#include <QTest>

#include <gtest/gtest.h>

#include "obraz.h"

namespace {

// A shown button 100 x 40 at (20, 20) of a window; (6, 20) is in the fill
// beside the caption, (50, 0) on the top outline.
struct Okno : ::testing::Test {
    QWidget okno;
    // Owned by okno as its child, so nothing deletes it here. okno must stay declared first,
    // because its address is passed to the constructor.
    TPrzycisk* p = new TPrzycisk(&okno);
    void SetUp() override {
        okno.resize(200, 100);
        p->setGeometry(20, 20, 100, 40);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    }
    uint32_t Tlo() { return Piksel(Obraz(*p), 6, 20); }
    uint32_t Linia() { return Piksel(Obraz(*p), 50, 0); }
};

TEST_F(Okno, HoverColoursFollowTheMouseAndADisabledButtonPaintsNormal) {
    // In the 0x00BBGGRR order this is full blue and green with no red.
    EXPECT_EQ(Tlo(), 0xFFFF00u);  // aqua
    EXPECT_EQ(Linia(), 0xFFFFFFu);

    QTest::mouseMove(p, QPoint(50, 20));
    EXPECT_TRUE(p->MyszNad());
    EXPECT_EQ(Tlo(), 0xFF0000u);  // blue
    EXPECT_EQ(Linia(), 0x808080u);

    // Disabling changes the painting only: the hover flag stays set, so enabling the button again
    // brings the hover fill back without a mouse move.
    p->setEnabled(false);
    EXPECT_TRUE(p->MyszNad());
    EXPECT_EQ(Tlo(), 0xFFFF00u);
    EXPECT_EQ(Linia(), 0xFFFFFFu);
    p->setEnabled(true);
    EXPECT_EQ(Tlo(), 0xFF0000u);

    p->SetKolorTla2(0x123456);
    EXPECT_EQ(Tlo(), 0x123456u);

    // Window coordinates this time: the button covers x 20 to 119 and y 20 to 59, so (180, 90)
    // lies outside it.
    QTest::mouseMove(&okno, QPoint(180, 90));
    EXPECT_FALSE(p->MyszNad());
    EXPECT_EQ(Tlo(), 0xFFFF00u);
}

TEST_F(Okno, ClickFiresOnAReleaseInsideAndEndsTheHover) {
    int klikniecia = 0;
    QObject* nadawca = nullptr;
    p->OnClick = [&](QObject* s) {
        ++klikniecia;
        nadawca = s;
    };
    QTest::mouseMove(p, QPoint(50, 20));
    ASSERT_TRUE(p->MyszNad());
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(klikniecia, 1);
    EXPECT_EQ(nadawca, p);
    // The click ends the hover although the pointer is still over the button.
    EXPECT_FALSE(p->MyszNad());

    // Dragged off before the release: the hover ends and nothing is clicked.
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseMove(p, QPoint(60, 25));
    EXPECT_TRUE(p->MyszNad());
    // The button is 100 wide, so x = 130 is past its right edge even while the left button is
    // held.
    QTest::mouseMove(p, QPoint(130, 25));
    EXPECT_FALSE(p->MyszNad());
    QTest::mouseMove(p, QPoint(140, 25));
    EXPECT_FALSE(p->MyszNad());
    QTest::mouseRelease(p, Qt::LeftButton, {}, QPoint(140, 25));
    EXPECT_EQ(klikniecia, 1);

    QTest::mouseClick(p, Qt::RightButton, {}, QPoint(50, 20));
    EXPECT_EQ(klikniecia, 1);
}

TEST_F(Okno, CaptionIsCentredInTheFontColourAndShownAsItStands) {
    QFont f = p->font();
    f.setPixelSize(24);
    p->setFont(f);
    QPalette pal = p->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    p->setPalette(pal);
    // A plain green fill lets every pixel of another colour in the scanned area count as the
    // caption's ink.
    p->SetKolorTla1(0x00FF00);
    // A lone "&" is drawn as the character, not taken as an underline mark.
    p->SetNapis("&");

    const QFontMetrics fm(f);
    // The caption's cell centred in 100 x 40: an advance of 16 would put its left edge at (100 -
    // 16) / 2 = 42.
    const QRect komorka((100 - fm.horizontalAdvance("&")) / 2, (40 - fm.height()) / 2,
                        fm.horizontalAdvance("&"), fm.height());
    const QImage obraz = Obraz(*p);
    QRect pismo;
    // The scan keeps 3 pixels off the top and bottom and 10 off the sides, so that the outline is
    // not taken for ink.
    for (int y = 3; y < 37; ++y)
        for (int x = 10; x < 90; ++x)
            if (Piksel(obraz, x, y) != 0x00FF00u) pismo |= QRect(x, y, 1, 1);
    ASSERT_FALSE(pismo.isEmpty());
    EXPECT_TRUE(komorka.contains(pismo)) << pismo.x() << "," << pismo.y() << " " << pismo.width() << "x"
                                         << pismo.height();
    // One pixel of pure red is enough, as smoothed edges of the character blend with the fill.
    bool czerwony = false;
    for (int y = pismo.top(); y <= pismo.bottom(); ++y)
        for (int x = pismo.left(); x <= pismo.right(); ++x) czerwony |= Piksel(obraz, x, y) == 0x0000FFu;
    EXPECT_TRUE(czerwony);
}

}  // namespace
