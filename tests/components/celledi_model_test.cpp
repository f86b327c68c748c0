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
    grid->SetSzerIo(4, 77);
    grid->SetIlx(8);
    for (int i = 5; i < 8; ++i) EXPECT_EQ(grid->GetSzerIo(i), 77);
    grid->SetWysIo(0, 20);
    grid->SetIly(3);
    EXPECT_EQ(grid->GetWysIo(2), 20);

    // Writes beyond the data are ignored; the default sizes reach every
    // data column and row.
    grid->SetSzerIo(8, 5);
    EXPECT_EQ(grid->GetSzerIo(8), 0);
    grid->SetDefaultSzerIo(60);
    grid->SetDefaultWysIo(18);
    EXPECT_EQ(grid->GetSzerIo(7), 60);
    EXPECT_EQ(grid->GetWysIo(2), 18);
    EXPECT_EQ(grid->SzerInfo(), 50);

    // Fewer data columns than fixed ones shrink the fixed part.
    grid->SetFixedCols(3);
    grid->SetIlx(2);
    EXPECT_EQ(grid->FixedCols(), 2);
}

TEST_F(Model, DefaultColumnHeadings) {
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
    g.SetSzerIo(2, 120);
    g.SetWysIo(1, 30);
}

TEST_F(Model, GridWritesTheExampleBlockByteForByteAndReadsItBack) {
    JakPrzyklad(*grid);
    plat::PisarzBajtow p;
    grid->zapisz2005(p, 'I');
    EXPECT_EQ(p.Dane(), PrzykladowyBlok());

    TCellEdi inny(okno.get());
    inny.SetZaznaczKolor(0x123456);
    const std::string blok = PrzykladowyBlok();
    plat::CzytnikBajtow c(blok);
    inny.odczytaj2005(c);
    EXPECT_TRUE(c.Koniec());
    EXPECT_EQ(inny.Ilx(), 3);
    EXPECT_EQ(inny.Ily(), 2);
    EXPECT_EQ(inny.GetSzerIo(2), 120);
    EXPECT_EQ(inny.ZaznaczKolor(), 0x123456u);
    plat::PisarzBajtow znowu;
    inny.zapisz2005(znowu, 'I');
    EXPECT_EQ(znowu.Dane(), blok);
}

TEST_F(Model, FixedCountsAreSetAfterTheCounts) {
    JakPrzyklad(*grid);
    grid->SetFixedCols(2);
    grid->SetFixedRows(2);
    plat::PisarzBajtow p;
    grid->zapisz2005(p, 'J');
    TCellEdi maly(okno.get());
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
    EXPECT_TRUE(inny.TurboMyszRuch());
    EXPECT_EQ(inny.TurboMyszDragKolor(), 0xFFFFFFu);
}

}  // namespace
