/*
 * Renders the grid into an image and checks single pixels or whole cells of it. A test sets the
 * grid up, sets the owner callbacks and then calls Obraz, which paints at once and so runs those
 * callbacks. Two numberings meet here: CellRect and the mouse helpers count the headers as column
 * and row 0, while the callbacks count the cells from 0 and the headers as -1. Callback cell (3,
 * 3) is therefore CellRect(4, 4). Tests that compare flat colours exactly first set the gradient
 * change to 0.
 */
#include <functional>
#include <utility>

#include <QImage>
#include <QPainter>

#include "drukarka.h"

#include "siatka_pomoc.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace {

using Rysunek = SiatkaTest;

QImage Obraz(TCellEdi* g) { return g->viewport()->grab().toImage(); }

// The colour of a pixel as 0x00BBGGRR.
uint32_t Piksel(const QImage& o, QPoint p) {
    const QColor k = o.pixelColor(p);
    return static_cast<uint32_t>(k.red()) | (static_cast<uint32_t>(k.green()) << 8) |
           (static_cast<uint32_t>(k.blue()) << 16);
}

// Inside a cell, away from a centred heading.
QPoint Naroznik(TCellEdi* g, int c, int r) { return g->CellRect(c, r).topLeft() + QPoint(2, 2); }

// Compares byte by byte, b being the bit shift of the channel, and allows a difference of 1 for
// the rounding of the gradient.
void OczekujBliski(uint32_t jest, uint32_t ma_byc, const char* gdzie) {
    for (int b = 0; b < 24; b += 8) {
        const int j = static_cast<int>((jest >> b) & 0xFF);
        const int m = static_cast<int>((ma_byc >> b) & 0xFF);
        EXPECT_LE(std::abs(j - m), 1) << gdzie << std::hex << " " << jest << " vs " << ma_byc;
    }
}

TEST_F(Rysunek, FlatColoursOfHeadersCellsCursorAndSelection) {
    grid->SetEkstraKolorZmiana(0);
    grid->OnOczko = [](TCellEdi*, int x, int y, TTekstOczka& o) {
        if (x == 3 && y == 3) o.UstawKolor(0x00FF00);
    };
    QImage o = Obraz(grid);
    EXPECT_EQ(Piksel(o, Naroznik(grid, 0, 3)), grid->InfoKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 2, 0)), grid->InfoKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 0, 0)), grid->InfoKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 3, 2)), grid->OczkoKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 4, 4)), 0x00FF00u);
    EXPECT_EQ(Piksel(o, Naroznik(grid, 1, 1)), grid->KursorKolor());

    // A range: the current cell in the cursor colour, the rest in the
    // selection colour.
    grid->SetSelection({1, 1, 2, 2});
    o = Obraz(grid);
    EXPECT_EQ(Piksel(o, Naroznik(grid, 1, 1)), grid->KursorKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 2, 2)), grid->ZaznaczKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 1, 3)), grid->OczkoKolor());
    // The colour setters repaint.
    grid->SetZaznaczKolor(0x4080C0);
    // Cell (2, 1) lies in the selection but is not the current cell, so it shows the selection
    // colour.
    EXPECT_EQ(Piksel(Obraz(grid), Naroznik(grid, 2, 1)), 0x4080C0u);
}

TEST_F(Rysunek, GradientSpreadsEachByteByHalfTheChange) {
    const QRect k = grid->CellRect(3, 3);
    QImage o = Obraz(grid);
    // The expected ends fit a cell colour of 0xFFD0D0 and a change of 40: 208 - 20 = 188 at the
    // top and 208 + 20 = 228 at the bottom. Blue starts at 255 - 20 = 235 and stops at 255 instead
    // of reaching 275.
    OczekujBliski(Piksel(o, QPoint(k.center().x(), k.top())), 0xEBBCBC, "top");  // 188, 188, 235
    OczekujBliski(Piksel(o, QPoint(k.center().x(), k.bottom())), 0xFFE4E4, "bottom");  // 228, 228, 255
    grid->SetEkstraKolorHorGrad(true);
    o = Obraz(grid);
    OczekujBliski(Piksel(o, QPoint(k.left(), k.center().y())), 0xEBBCBC, "left");
    OczekujBliski(Piksel(o, QPoint(k.right(), k.center().y())), 0xFFE4E4, "right");
    // A negative change counts as no gradient: opposite corners have the plain cell colour.
    grid->SetEkstraKolorZmiana(-5);
    o = Obraz(grid);
    EXPECT_EQ(Piksel(o, k.topLeft()), grid->OczkoKolor());
    EXPECT_EQ(Piksel(o, k.bottomRight()), grid->OczkoKolor());
}

TEST_F(Rysunek, AmpersandUnderlinesTheNextCharacter) {
    // Both pictures are made with identical settings, so only the text can make them differ. Black
    // on white lets a grey level of 128 tell ink from background. The text goes into the second
    // row because the first holds the cursor, which has its own colour.
    auto rysuj = [&](const char* tekst) {
        grid->SetEkstraKolorZmiana(0);
        grid->SetOczkoKolor(0xFFFFFF);
        uklad::TOpisCzcionki f = grid->Font();
        f.Rozmiar = 20;
        f.Kolor = 0;
        grid->SetFont(f);
        grid->SetWysIo(1, 40);
        grid->OnOczko = [tekst](TCellEdi*, int x, int y, TTekstOczka& o) {
            if (x == 0 && y == 1) o.UstawTekst(0, tekst);
        };
        return Obraz(grid).copy(grid->CellRect(1, 2));
    };
    // "&A" underlines the A, "A&B" the B; the ampersand itself is not drawn,
    // so the two pictures differ only on a thin band under the letters.
    const QImage podA = rysuj("&AB");
    const QImage podB = rysuj("A&B");
    // The limits start crossed, so a picture without any ink leaves them crossed and fails the
    // ASSERT_LT below.
    int lewyTekstu = podA.width(), prawyTekstu = 0;
    for (int y = 0; y < podA.height(); ++y)
        for (int x = 0; x < podA.width(); ++x)
            if (qGray(podA.pixel(x, y)) < 128) {
                lewyTekstu = std::min(lewyTekstu, x);
                prawyTekstu = std::max(prawyTekstu, x);
            }
    ASSERT_LT(lewyTekstu, prawyTekstu);
    const int srodek = (lewyTekstu + prawyTekstu) / 2;
    int gora = podA.height(), dol = 0, tylkoA = 0, tylkoB = 0;
    for (int y = 0; y < podA.height(); ++y)
        for (int x = 0; x < podA.width(); ++x)
            if (podA.pixel(x, y) != podB.pixel(x, y)) {
                gora = std::min(gora, y);
                dol = std::max(dol, y);
                // Left of the middle a pixel dark only in the first picture belongs to the line
                // under A; right of it, one dark only in the second belongs to the line under B.
                const bool ciemnyA = qGray(podA.pixel(x, y)) < 128;
                if (ciemnyA && x < srodek) ++tylkoA;
                if (!ciemnyA && x > srodek) ++tylkoB;
            }
    // A drawn ampersand would shift the letters and spread the differences over their height.
    // Identical pictures would pass this check with a negative height, so the two counts below are
    // needed too.
    EXPECT_LE(dol - gora, 2);
    EXPECT_GT(tylkoA, 3);
    EXPECT_GT(tylkoB, 3);
}

// A text wider than its cell shows its beginning, as a left-aligned one
// does, whatever its alignment; one that fits keeps its alignment. Plain
// texts and those of the general text layout (a line break, an "&") alike,
// on the screen and on paper.
TEST_F(Rysunek, ATextWiderThanItsCellShowsItsBeginning) {
    grid->SetEkstraKolorZmiana(0);
    grid->SetSzerIo(0, 60);
    auto ustaw = [&](const char* tekst, int just) {
        grid->OnOczko = [tekst, just](TCellEdi*, int x, int y, TTekstOczka& o) {
            if (x == 0 && y == 0) {
                o.UstawTekst(0, tekst);
                o.Podoczko.Just = just;
            }
        };
    };
    // Both renderers are std::function because the pairs in the loop below must have one type,
    // which two lambdas would not give.
    const std::function<QImage(const char*, int)> ekran = [&](const char* tekst, int just) {
        ustaw(tekst, just);
        grid->OdswiezAll();
        return Obraz(grid).copy(grid->CellRect(1, 1));
    };
    // A page at the screen's resolution without headers and margins: the
    // cell is the first one on it.
    const std::function<QImage(const char*, int)> papier = [&](const char* tekst, int just) {
        ustaw(tekst, just);
        QImage strona(300, 200, QImage::Format_RGB32);
        // QImage keeps its resolution in dots per metre, hence the division by 0.0254: 96 dpi
        // becomes 3780.
        strona.setDotsPerMeterX(qRound(grid->logicalDpiX() / 0.0254));
        strona.setDotsPerMeterY(qRound(grid->logicalDpiY() / 0.0254));
        strona.fill(Qt::white);
        plat::TDrukarka drukarka(strona);
        grid->IniStrony(drukarka, 300, 200, 0, 1.0f, false, 0, 0, 0, 0, false, false, 0);
        int y = 0;
        EXPECT_TRUE(grid->DrukujStrone(*drukarka.Plotno(), 0, y, "", false, false));
        // Printing is finished before the page is handed back. The whole page can be compared, as
        // only its first cell is given a text.
        drukarka.Koniec();
        return strona;
    };
    for (const auto& [rysuj, gdzie] : {std::pair{ekran, "screen"}, std::pair{papier, "paper"}}) {
        for (const char* tekst : {"Liczba wystąpień", "Liczba\nwystąpień w kartach", "Liczba &wystąpień"}) {
            const QImage lewo = rysuj(tekst, 0);
            EXPECT_EQ(rysuj(tekst, 1), lewo) << gdzie << ": " << tekst << " centred";
            EXPECT_EQ(rysuj(tekst, 2), lewo) << gdzie << ": " << tekst << " right-aligned";
        }
        // The counterpart of the checks above: a short text must move with its alignment, or
        // ignoring the alignment altogether would pass.
        EXPECT_NE(rysuj("Ala", 1), rysuj("Ala", 0)) << gdzie;
        EXPECT_NE(rysuj("Ala", 2), rysuj("Ala", 1)) << gdzie;
    }
}

TEST_F(Rysunek, HeadersUnderTheMouseAreHighlighted) {
    grid->SetEkstraKolorZmiana(0);
    Ruch(Srodek(3, 2));
    QImage o = Obraz(grid);
    EXPECT_EQ(Piksel(o, Naroznik(grid, 3, 0)), grid->TurboMyszRuchKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 0, 2)), grid->TurboMyszRuchKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 2, 0)), grid->InfoKolor());
    Ruch(Srodek(4, 2));
    o = Obraz(grid);
    EXPECT_EQ(Piksel(o, Naroznik(grid, 3, 0)), grid->InfoKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 4, 0)), grid->TurboMyszRuchKolor());

    // While a column header is dragged its highlight has the drag colour.
    grid->SetOptions(grid->Options() | Celledi::goColMoving);
    grid->SetTurboMyszDragKolor(0x2040E0);
    // The button stays down from the press on header 2 to the release on header 5. The mouse is
    // still over header 5 afterwards, so its highlight goes back to the ordinary colour rather
    // than vanishing.
    Mysz(QEvent::MouseButtonPress, Srodek(2, 0));
    Ruch(Srodek(5, 0), Qt::LeftButton);
    EXPECT_EQ(Piksel(Obraz(grid), Naroznik(grid, 5, 0)), 0x2040E0u);
    Mysz(QEvent::MouseButtonRelease, Srodek(5, 0));
    EXPECT_EQ(Piksel(Obraz(grid), Naroznik(grid, 5, 0)), grid->TurboMyszRuchKolor());

    grid->SetTurboMyszRuch(false);
    EXPECT_EQ(Piksel(Obraz(grid), Naroznik(grid, 5, 0)), grid->InfoKolor());
}

// Below the last row the mouse is over no cell: no header is highlighted.
TEST_F(Rysunek, NoHeaderIsHighlightedOutsideTheCells) {
    grid->SetEkstraKolorZmiana(0);
    Ruch(Srodek(3, 2));
    // The point is still within the width of column 4, so a column header chosen by x alone would
    // wrongly light up.
    Ruch(QPoint(Srodek(4, 2).x(), grid->CellRect(4, 5).bottom() + 20));
    QImage o = Obraz(grid);
    EXPECT_EQ(Piksel(o, Naroznik(grid, 4, 0)), grid->InfoKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 3, 0)), grid->InfoKolor());
    EXPECT_EQ(Piksel(o, Naroznik(grid, 0, 2)), grid->InfoKolor());
    Ruch(Srodek(3, 2));
    EXPECT_EQ(Piksel(Obraz(grid), Naroznik(grid, 3, 0)), grid->TurboMyszRuchKolor());
}

TEST_F(Rysunek, CornerShowsThreeMarksWhenItHasAnAction) {
    grid->SetEkstraKolorZmiana(0);
    EXPECT_EQ(Piksel(Obraz(grid), QPoint(10, 5)), grid->InfoKolor());
    // An empty handler is enough: its presence brings the marks, not what it does.
    grid->OnLeftTopAkcja = [](TCellEdi*, int, plat::TShiftState) {};
    const QImage o = Obraz(grid);
    // The corner is 50 x 14: marks 7 wide and 4 high, white-edged.
    EXPECT_EQ(Piksel(o, QPoint(6, 3)), 0xFFFFFFu);
    // The first mark fills x 7 to 13 and y 4 to 7, and its edge adds a pixel on each side: (6, 3)
    // and (14, 8) are white, (15, 8) is already background. The next marks follow 14 pixels apart,
    // at x 24 and 38. With red in the low byte the colours are red, green and blue.
    EXPECT_EQ(Piksel(o, QPoint(10, 5)), 0x0000FFu);
    EXPECT_EQ(Piksel(o, QPoint(13, 7)), 0x0000FFu);
    EXPECT_EQ(Piksel(o, QPoint(14, 8)), 0xFFFFFFu);
    EXPECT_EQ(Piksel(o, QPoint(15, 8)), grid->InfoKolor());
    EXPECT_EQ(Piksel(o, QPoint(24, 5)), 0x008000u);
    EXPECT_EQ(Piksel(o, QPoint(38, 5)), 0xFF0000u);
}

TEST_F(Rysunek, OwnerDrawingSeesEveryCellAndTheCanvas) {
    std::vector<std::string> komorki;
    grid->OnGrafOczko = [&](TCellEdi* g, int x, int y, int x0, int y0) {
        EXPECT_NE(g->Canvas(), nullptr);
        EXPECT_EQ(QPoint(x0, y0), g->CellRect(x + 1, y + 1).topLeft());
        // Header cells are offered too, with -1 as their index. The black square must still be in
        // the finished picture, so the grid may not paint over the owner's drawing.
        if (x == 1 && y == -1) g->Canvas()->fillRect(QRect(x0, y0, 4, 4), Qt::black);
        komorki.push_back(std::to_string(x) + "," + std::to_string(y));
    };
    const QImage o = Obraz(grid);
    // Five columns and five rows with their headers make 6 * 6 cells.
    EXPECT_EQ(komorki.size(), 36u);
    EXPECT_EQ(komorki.front(), "-1,-1");
    EXPECT_EQ(Piksel(o, grid->CellRect(2, 0).topLeft()), 0u);
    // The canvas exists only during painting.
    EXPECT_EQ(grid->Canvas(), nullptr);
}

// Painting asks for the visible cells only, however long the list.
TEST_F(Rysunek, PaintingCostsTheVisibleCellsNotTheRows) {
    auto policz = [&](int ilx, int ily, int gora) {
        grid->SetIlx(ilx);
        grid->SetIly(ily);
        grid->SetTopRow(gora);
        int ile = 0;
        int najnizszy = ily, najwyzszy = -1;
        // Set after the sizes and the top row, so that calls made by those setters are not
        // counted.
        grid->OnOczko = [&](TCellEdi*, int, int y, TTekstOczka&) {
            ++ile;
            najnizszy = std::min(najnizszy, y);
            najwyzszy = std::max(najwyzszy, y);
        };
        Obraz(grid);
        // TopRow counts the header, y does not: with TopRow 25000 the first row asked for may be
        // 24999. A call with y = -1 would fail here as well.
        EXPECT_GE(najnizszy, grid->TopRow() - 1);
        EXPECT_LE(najwyzszy, grid->TopRow() + grid->VisibleRowCount());
        return ile;
    };
    // The lists differ in columns as well as rows, and neither may change the number of calls.
    const int maly = policz(60, 60, 1);
    const int duzy = policz(30, 49999, 25000);
    // Makes sure the second count was really taken deep in the list.
    EXPECT_EQ(grid->TopRow(), 25000);
    EXPECT_EQ(maly, duzy);
    EXPECT_LT(duzy, 8 * 30);
}

}  // namespace
