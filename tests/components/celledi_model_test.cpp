/*
 * Checks the grid's state rather than its input handling: counts and their limits, sizes,
 * headings, and the layout blocks it writes and reads. Setters and getters such as GetWysIo count
 * data cells from 0, while CellRect, RowHeights and TopRow count the heading row too, so data row
 * 2 is grid row 3. The block tests set up one grid, write it to bytes, read these into a second
 * grid and compare the two through DajUklad or a second write. Row heights exist twice, as the
 * design kept in the layout and as the heights shown for the current fonts.
 */
#include <QFontMetrics>

#include "czcionki.h"
#include "siatka_pomoc.h"
#include "uklad_przyklad.h"

using Celledi::TCellEdi;

namespace {

using Model = SiatkaTest;

TEST_F(Model, NewGridHasFiveByFiveDataCellsAndItsDefaults) {
    EXPECT_EQ(grid->Ilx(), 5);
    EXPECT_EQ(grid->Ily(), 5);
    EXPECT_EQ(grid->SzerInfo(), 50);
    EXPECT_EQ(grid->WysInfo(), 14);
    EXPECT_EQ(grid->GetSzerIo(0), 100);
    EXPECT_EQ(grid->GetWysIo(4), 14);
    EXPECT_EQ(grid->FixedCols(), 1);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FontKursor().Kolor, 0xFFFFFFu);
    EXPECT_EQ(grid->FontInfo(), grid->Font());
    EXPECT_TRUE(grid->TurboMyszRuch());
    EXPECT_TRUE(grid->SchowekExcelStyl());
    EXPECT_FALSE(grid->SchowekFile());
}

TEST_F(Model, DataCountsAreClampedAndNewColumnsTakeTheLastWidth) {
    grid->SetIlx(0);
    EXPECT_EQ(grid->Ilx(), 1);
    grid->SetIlx(60000);
    EXPECT_EQ(grid->Ilx(), 49999);
    grid->SetIly(60000);
    EXPECT_EQ(grid->Ily(), 50001);  // a full list of 50000 and a totals row
    grid->SetIly(-1);
    EXPECT_EQ(grid->Ily(), 1);

    grid->SetIlx(5);
    // Column 4 is the last of five, so its width is the one that columns 5 to 7 copy when the
    // count grows to 8.
    grid->SetSzerIo(4, 77);
    grid->SetIlx(8);
    for (int i = 5; i < 8; ++i) EXPECT_EQ(grid->GetSzerIo(i), 77);
    grid->SetWysIo(0, 20);
    grid->SetIly(3);
    EXPECT_EQ(grid->GetWysIo(2), 20);

    // Writes beyond the data are ignored; the default sizes reach every
    // data column and row.
    grid->SetSzerIo(8, 5);
    // With 8 columns the last index is 7; reading index 8 gives 0, not the 5 just written.
    EXPECT_EQ(grid->GetSzerIo(8), 0);
    grid->SetDefaultSzerIo(60);
    grid->SetDefaultWysIo(18);
    EXPECT_EQ(grid->GetSzerIo(7), 60);
    EXPECT_EQ(grid->GetWysIo(2), 18);
    // The heading column is not a data column, so the default width of 60 passes it by.
    EXPECT_EQ(grid->SzerInfo(), 50);

    // Fewer data columns than fixed ones shrink the fixed part.
    grid->SetFixedCols(3);
    grid->SetIlx(2);
    EXPECT_EQ(grid->FixedCols(), 2);
}

TEST_F(Model, DefaultColumnHeadings) {
    // The first character stands for x / 26 and is a space for 0, the second is the letter for x %
    // 26. 701 gives 26 and 25, "ZZ". Past that the first simply runs on in the character table:
    // 702 gives 27, the "[" after "Z", and 729 gives 28 and 1, "\B".
    const std::pair<int, const char*> przypadki[] = {{0, " A"}, {25, " Z"}, {26, "AA"}, {27, "AB"},
                                                     {701, "ZZ"}, {702, "[A"}, {729, "\\B"}};
    for (auto [x, t] : przypadki) EXPECT_EQ(TCellEdi::NaglowekKolumny(x), t) << x;
}

TEST_F(Model, AFullListOf50000RowsReachesItsLastRow) {
    grid->SetIlx(30);
    grid->SetIly(50000);
    Klawisz(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid->GetKury(), 49999);
    EXPECT_EQ(grid->GetKurx(), 29);
    EXPECT_GT(grid->TopRow(), 49900);
    grid->SetKury(25000);
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->GetKury(), 25000 + grid->VisibleRowCount());
    // TopRow counts the heading row, so TopRow() - 1 is the data row at the top of the view.
    EXPECT_GE(grid->GetKury(), grid->TopRow() - 1);
}

// --- Layout blocks on the grid.

void JakPrzyklad(TCellEdi& g) {
    const uklad::TUkladSiatki u = PrzykladowyUklad();
    g.SetFont(u.Font);
    g.SetFontInfo(u.FontInfo);
    g.SetFontKursor(u.FontKursor);
    g.SetDefaultJust(1);
    g.SetIlx(3);
    g.SetIly(2);
    g.SetDefaultSzerIo(80);
    g.SetDefaultWysIo(28);
    g.SetEkstraKolorHorGrad(true);
    g.SetOczkoKolor(0xFFFF00);
    g.SetSzerInfo(20);
    g.SetWysInfo(28);
    // Single sizes come after the defaults, which would set column 2 back to 80 and row 1 back to
    // 28.
    g.SetSzerIo(2, 120);
    g.SetWysIo(1, 30);
}

TEST_F(Model, GridWritesTheExampleBlockByteForByteAndReadsItBack) {
    JakPrzyklad(*grid);
    plat::PisarzBajtow p;
    grid->zapisz2005(p, 'I');
    EXPECT_EQ(p.Dane(), PrzykladowyBlok());

    TCellEdi inny(okno.get());
    // The block does not carry this colour, so the odd value must survive the read.
    inny.SetZaznaczKolor(0x123456);
    const std::string blok = PrzykladowyBlok();
    plat::CzytnikBajtow c(blok);
    inny.odczytaj2005(c);
    // Every byte must be used up; a reader that stopped short would misplace whatever follows the
    // block.
    EXPECT_TRUE(c.Koniec());
    EXPECT_EQ(inny.Ilx(), 3);
    EXPECT_EQ(inny.Ily(), 2);
    EXPECT_EQ(inny.GetSzerIo(2), 120);
    EXPECT_EQ(inny.ZaznaczKolor(), 0x123456u);
    plat::PisarzBajtow znowu;
    inny.zapisz2005(znowu, 'I');
    EXPECT_EQ(znowu.Dane(), blok);
}

// A row keeps its design height while the lines of its fonts fit in it
// (the two-line heading grows); a taller font (a face or size chosen for
// the grid) grows the design rows; a height the user dragged stays. A layout keeps the design heights: read into another grid it
// shows the same rows, and the small font brings the design back.
TEST_F(Model, DesignRowHeightsGrowForATallerFontAndADraggedOneStays) {
    grid->OnTopInfo = [](TCellEdi*, int x, Celledi::TTekstOczka& o) {
        o.UstawTekst(0, x == 1 ? "Rok\rwydania" : "Tytul");
        o.Podoczko.JustVert = x == 1 ? 0 : 1;
    };
    // Fits the rows now that the handler supplies the heading texts, one of them in two lines.
    grid->DopasujWysokosci();
    // One entry for the heading row and five for the data rows.
    const std::vector<int> projekt{14, 14, 14, 14, 14, 14};
    auto wysokosci = [](const TCellEdi& g) {
        std::vector<int> w;
        for (int r = 0; r < g.RowCount(); ++r) w.push_back(g.RowHeights(r));
        return w;
    };
    // The user drags the lower edge of data row 2 to 20.
    const QRect w = grid->CellRect(0, 3);
    // The edge to grab lies one pixel below the row's last one. Dragging it by 6 turns 14 into 20.
    const QPoint dol(w.center().x(), w.bottom() + 1);
    Mysz(QEvent::MouseButtonPress, dol);
    Ruch(dol + QPoint(0, 6), Qt::LeftButton);
    Mysz(QEvent::MouseButtonRelease, dol + QPoint(0, 6));
    std::vector<int> zapisane = projekt;
    zapisane[3] = 20;
    // The layout gives the design heights, so the heading stays 14 here even if it is shown taller
    // for its two lines. That is why the comparison of shown heights below skips the first entry.
    EXPECT_EQ(grid->DajUklad().RowHeights, zapisane);
    const std::vector<int> male = wysokosci(*grid);
    EXPECT_EQ(std::vector<int>(male.begin() + 1, male.end()), std::vector<int>(zapisane.begin() + 1, zapisane.end()));
    const uklad::TOpisCzcionki mala = grid->Font();

    uklad::TOpisCzcionki duza = mala;
    duza.Nazwa = "DejaVu Sans";
    duza.Rozmiar = 16;
    grid->SetFont(duza);
    grid->SetFontInfo(duza);
    grid->SetFontKursor(duza);
    const QFontMetrics m(Celledi::QCzcionka(duza), grid->viewport());
    // Measures what the grid would draw against the room it left. A width of 1000 keeps long text
    // from wrapping, so only line breaks and the font decide the height. The dragged row 3 is left
    // out because it may be too low for the tall font.
    auto miesci = [&](const TCellEdi& g) {
        for (int x = 0; x < g.Ilx(); ++x) {
            Celledi::TTekstOczka o;
            g.OnTopInfo(const_cast<TCellEdi*>(&g), x, o);
            const QSize miejsce(1000, g.WysInfo() - 2);
            EXPECT_LE(m.boundingRect(QRect(QPoint(), miejsce), TCellEdi::FlagiTekstu(o.Podoczko),
                                     TCellEdi::TekstDoRysowania(o.DajTekst(0)))
                          .height(),
                      miejsce.height())
                << x;
        }
        for (int r = 1; r < g.RowCount(); ++r) {
            if (r == 3) continue;
            EXPECT_LE(m.boundingRect(QRect(0, 0, 1000, g.RowHeights(r)), Qt::AlignVCenter | Qt::TextSingleLine,
                                     QString::fromUtf8("Żyją"))
                          .height(),
                      g.RowHeights(r))
                << r;
        }
    };
    miesci(*grid);
    EXPECT_GE(grid->WysInfo(), 2 * m.height());
    EXPECT_EQ(grid->RowHeights(3), 20);
    // The taller font changed only the shown heights; the design list is the same as before.
    EXPECT_EQ(grid->DajUklad().RowHeights, zapisane);

    plat::PisarzBajtow p;
    grid->zapisz2005(p, 'J');
    TCellEdi inny(okno.get());
    // The handler goes in before the read, as no DopasujWysokosci call follows and the two-line
    // text decides the height of the heading row.
    inny.OnTopInfo = grid->OnTopInfo;
    plat::CzytnikBajtow c(p.Dane());
    inny.odczytaj2005(c);
    EXPECT_EQ(wysokosci(inny), wysokosci(*grid));
    EXPECT_EQ(inny.DajUklad(), grid->DajUklad());

    // Back with the small font, every row returns to its earlier shown height, including the
    // dragged one at 20.
    grid->SetFont(mala);
    grid->SetFontInfo(mala);
    grid->SetFontKursor(mala);
    EXPECT_EQ(wysokosci(*grid), male);
}

// The window closed, its grid gets a taller font and the cursor goes to a
// row in the lower part of the view; opened again, the window shows the
// cursor's row whole.
TEST_F(Model, TheCursorsRowChosenWhileHiddenIsInViewWhenShown) {
    grid->SetIly(100);
    okno->hide();
    uklad::TOpisCzcionki duza = grid->Font();
    duza.Nazwa = "DejaVu Sans";
    duza.Rozmiar = 16;
    grid->SetFont(duza);
    grid->SetKury(22);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    // Data row 22 is grid row 23. An empty rectangle must be ruled out first, since its bottom of
    // -1 would pass the check against the viewport's height.
    const QRect kursor = grid->CellRect(1, 23);
    EXPECT_FALSE(kursor.isEmpty());
    EXPECT_LE(kursor.bottom(), grid->viewport()->height()) << "top row " << grid->TopRow();
}

TEST_F(Model, FixedCountsAreSetAfterTheCounts) {
    JakPrzyklad(*grid);
    grid->SetFixedCols(2);
    grid->SetFixedRows(2);
    plat::PisarzBajtow p;
    grid->zapisz2005(p, 'J');
    TCellEdi maly(okno.get());
    // A grid of one data cell has no room for two fixed columns and rows. Only if the block's
    // counts of 3 and 2 are applied first can the fixed counts of 2 be kept.
    maly.SetIlx(1);
    maly.SetIly(1);
    plat::CzytnikBajtow c(p.Dane());
    maly.odczytaj2005(c);
    EXPECT_EQ(maly.FixedCols(), 2);
    EXPECT_EQ(maly.FixedRows(), 2);
    EXPECT_EQ(maly.DajUklad(), grid->DajUklad());
}

TEST_F(Model, EmptyOrDamagedBlocksLeaveTheGridAsItWas) {
    JakPrzyklad(*grid);
    const uklad::TUkladSiatki przed = grid->DajUklad();
    plat::CzytnikBajtow pusty("");
    grid->odczytaj2005(pusty);
    EXPECT_EQ(grid->DajUklad(), przed);

    std::string blok = PrzykladowyBlok();
    // Cuts the block in the middle. The read must throw and still leave the layout as it was, so a
    // half-read block may not show in the grid.
    blok.resize(150);
    plat::CzytnikBajtow krotki(blok);
    TCellEdi inny(okno.get());
    const uklad::TUkladSiatki nowy = inny.DajUklad();
    EXPECT_THROW(inny.odczytaj2005(krotki), plat::BladOdczytu);
    EXPECT_EQ(inny.DajUklad(), nowy);
}

TEST_F(Model, OlderBlocksLeaveWhatTheyDoNotHold) {
    JakPrzyklad(*grid);
    plat::PisarzBajtow p2002;
    grid->zapisz2002(p2002);
    TCellEdi inny(okno.get());
    // Values unlike those of the written grid, so that any setting the 2002 block wrongly touched
    // would show.
    inny.SetDefaultJustVert(2);
    inny.SetKursorKolor(0x010203);
    inny.SetTurboMyszRuch(false);
    const uklad::TOpisCzcionki info = inny.FontInfo();
    plat::CzytnikBajtow c(p2002.Dane());
    inny.odczytaj2002(c);
    EXPECT_EQ(inny.Ilx(), 3);
    EXPECT_EQ(inny.Font().Nazwa, "Tahoma");
    EXPECT_EQ(inny.FontInfo(), info);
    EXPECT_EQ(inny.DefaultJustVert(), 2);
    EXPECT_EQ(inny.KursorKolor(), 0x010203u);
    EXPECT_FALSE(inny.TurboMyszRuch());

    plat::PisarzBajtow p2004;
    grid->zapisz2004(p2004);
    plat::CzytnikBajtow c4(p2004.Dane());
    inny.odczytaj2004(c4);
    EXPECT_EQ(inny.FontKursor(), grid->FontKursor());
    // The target was switched to false above and the source still has its default of true, so true
    // can only have come from the 2004 block.
    EXPECT_TRUE(inny.TurboMyszRuch());
    EXPECT_EQ(inny.TurboMyszDragKolor(), 0xFFFFFFu);
}

}  // namespace
