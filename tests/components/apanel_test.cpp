/*
 * Checks a folding panel from the outside: where its box sits, what clicks on it do, how it lights
 * under the mouse and how the background is painted. Box clicks ask the panel for the position
 * through daj_wspolrzedne, and painting is judged by pixels read back from a rendered image.
 * Colours carry red in the low byte, so 0x0000FF is red and 0xFF0000 is blue. Where child
 * visibility or hovering matters, the test shows a window and waits until it is exposed.
 */
#include "apanel.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "obraz.h"

namespace {

// An offset of 4 hits the middle of the box, whose painted corners lie at x and x + 7. The
// position is asked for on each call because folding can move the box.
void KliknijPudelko(TAPanel& p) {
    int x = 0, y = 0;
    p.daj_wspolrzedne(x, y);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(x + 4, y + 4));
}

TEST(APanel, BoxSitsByTheDockingSideAndTheFoldedState) {
    struct Przypadek {
        TAlign align;
        TAlignment polozenie;
        bool zwiniety;
        int x, y, szer, wys;
    };
    const auto L = TAlignment::LeftJustify;
    const auto R = TAlignment::RightJustify;
    // The numbers hold after the fold, if there is one, of a 150 by 60 panel. A box on the far
    // side starts 13 pixels before the edge: 150 - 13 = 137 across, 60 - 13 = 47 down. In a folded
    // 18-pixel strip both sides give 5, as 18 - 13 = 5.
    const Przypadek przypadki[] = {
        {TAlign::Left, L, false, 137, 5, 150, 60},  {TAlign::Right, R, false, 137, 47, 150, 60},
        {TAlign::Top, L, false, 5, 47, 150, 60},    {TAlign::Bottom, R, false, 137, 47, 150, 60},
        {TAlign::Left, L, true, 5, 5, 18, 60},      {TAlign::Right, R, true, 5, 47, 18, 60},
        {TAlign::Top, L, true, 5, 5, 150, 18},      {TAlign::None, TAlignment::Center, true, 137, 5, 150, 18},
    };
    for (const auto& c : przypadki) {
        TAPanel p;
        p.SetAlign(c.align);
        p.SetPolozenie(c.polozenie);
        p.resize(150, 60);
        if (c.zwiniety) KliknijPudelko(p);
        ASSERT_EQ(p.Rozwiniety(), !c.zwiniety);
        int x = 0, y = 0;
        p.daj_wspolrzedne(x, y);
        const std::string opis = std::to_string(static_cast<int>(c.align)) + (c.zwiniety ? " zwiniety" : "");
        EXPECT_EQ(x, c.x) << opis;
        EXPECT_EQ(y, c.y) << opis;
        EXPECT_EQ(p.width(), c.szer) << opis;
        EXPECT_EQ(p.height(), c.wys) << opis;
        const QImage obraz = Obraz(p);
        EXPECT_EQ(Piksel(obraz, x, y), 0xFFFFFFu) << opis;
        EXPECT_EQ(Piksel(obraz, x + 7, y + 7), 0xFFFFFFu) << opis;
        EXPECT_EQ(Piksel(obraz, x + 4, y + 4), 0xFF0000u) << opis;
    }
}

TEST(APanel, TopPanelInALayoutFoldsTo18AndBack) {
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* p = new TAPanel;
    p->SetAlign(TAlign::Top);
    p->setFixedHeight(60);
    auto* etykieta = new QLabel("x", p);
    uklad->addWidget(p);
    uklad->addStretch();
    okno.resize(200, 200);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    std::vector<std::string> zdarzenia;
    p->OnAMini = [&](QObject* s) { zdarzenia.push_back(s == p ? "mini" : "?"); };
    p->OnAMaxi = [&](QObject* s) { zdarzenia.push_back(s == p ? "maxi" : "?"); };

    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(60, 20));  // beside the box
    EXPECT_TRUE(p->Rozwiniety());

    KliknijPudelko(*p);
    // Applies the new height at once; otherwise the layout would follow only when its posted event
    // is handled, and height() could still be the old one.
    uklad->activate();
    EXPECT_FALSE(p->Rozwiniety());
    EXPECT_EQ(p->height(), 18);
    EXPECT_FALSE(etykieta->isVisible());

    // With the whole field active, a right click far from the box unfolds the panel too. The point
    // must stay within the folded 18 pixels, hence y = 10.
    p->SetAktywneCalePole(true);
    QTest::mouseClick(p, Qt::RightButton, {}, QPoint(100, 10));
    uklad->activate();
    EXPECT_TRUE(p->Rozwiniety());
    EXPECT_EQ(p->height(), 60);
    EXPECT_TRUE(etykieta->isVisible());
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"mini", "maxi"}));

    // This fold comes after the event list was compared, so its event does not count there.
    p->SetAutoUkrywanie(false);
    KliknijPudelko(*p);
    EXPECT_TRUE(etykieta->isVisible());
}

TEST(APanel, EachPanelLightsItsOwnBox) {
    QWidget okno;
    okno.resize(320, 100);
    TAPanel* panele[2] = {new TAPanel(&okno), new TAPanel(&okno)};
    panele[0]->setGeometry(0, 0, 150, 60);
    panele[1]->setGeometry(160, 0, 150, 60);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    // Expanded, no docking side: the box is at (5, 47). The mouse goes from
    // the first box straight into the second.
    QTest::mouseMove(panele[0], QPoint(60, 20));
    EXPECT_FALSE(panele[0]->MyszNadPudelkiem());
    for (TAPanel* p : panele) {
        // Offset 8 from the corner (5, 47) still counts as over the box, one pixel past its
        // painted edge; x = 14, offset 9, does not.
        QTest::mouseMove(p, QPoint(13, 55));
        EXPECT_TRUE(p->MyszNadPudelkiem());
        const QImage obraz = Obraz(*p);
        EXPECT_EQ(Piksel(obraz, 9, 51), 0xFFFF00u);
        EXPECT_EQ(Piksel(obraz, 5, 47), 0xFFFFFFu);
    }
    QTest::mouseMove(panele[1], QPoint(14, 55));
    EXPECT_FALSE(panele[1]->MyszNadPudelkiem());
    EXPECT_EQ(Piksel(Obraz(*panele[1]), 9, 51), 0xFF0000u);
}

TEST(APanel, BackgroundIsAGradientUnlessItsEndIsThePanelColour) {
    TAPanel p;
    p.resize(100, 50);
    p.SetColor(0x000000);
    p.SetKolorGrad(0x0000FF);  // black to red
    QImage obraz = Obraz(p);
    // Row 25 expects red 127.5 and the last row, 49, expects 249.9: the end colour itself would
    // fall on row 50, just outside the panel.
    for (int y : {0, 10, 25, 49}) {
        const QColor c = obraz.pixelColor(50, y);
        EXPECT_NEAR(c.red(), 255 * y / 50.0, 1) << y;
        EXPECT_EQ(c.green() + c.blue(), 0) << y;
        EXPECT_EQ(obraz.pixelColor(90, y), c) << y;
    }
    p.SetHorGrad(true);
    obraz = Obraz(p);
    for (int x : {0, 33, 99}) {
        EXPECT_NEAR(obraz.pixelColor(x, 10).red(), 255 * x / 100.0, 1) << x;
        EXPECT_EQ(obraz.pixelColor(x, 30), obraz.pixelColor(x, 10)) << x;
    }
    p.SetColor(0x0000FF);
    EXPECT_EQ(Piksel(Obraz(p), 50, 25), 0x0000FFu);
}

}  // namespace
