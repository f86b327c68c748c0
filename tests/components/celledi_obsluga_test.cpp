#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "cp1250.h"
#include "files.h"
#include "qtekst.h"
#include "siatka_pomoc.h"

using Celledi::TCellEdi;

namespace {

using namespace plat;
using Celledi::TGridRect;

using Klawisze = SiatkaTest;

TEST_F(Klawisze, KeyDownThenCharacterAndDeleteAsTilde) {
    Dziennik();
    QTest::keyClick(grid, Qt::Key_A);
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(dziennik, (Dz{"Akcja 0 0 65 0 0", "AkcjaEdit 0 0 97 0", "Akcja 0 0 46 0 0", "AkcjaEdit 0 0 126 0",
                            "Akcja 0 0 13 0 0", "AkcjaEdit 0 0 13 0"}));

    // Polish letters typed with AltGr come as their code page bytes.
    dziennik.clear();
    Klawisz(0x104, Qt::NoModifier, QString::fromUtf8("ą"));
    EXPECT_EQ(dziennik, (Dz{"Akcja 0 0 65 0 6", "AkcjaEdit 0 0 185 0"}));
}

TEST_F(Klawisze, CursorKeysGoToTheGridAloneAndReportTheNewCell) {
    Dziennik();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(dziennik, (Dz{"ZmianaKomorki 0 0 -> 0 1", "ZmianaKomorki 0 1 -> 1 1", "ZmianaKomorki 1 1 -> 2 1"}));

    // Shift stretches a range, which is not reported; back to a single
    // cell the move is reported from the last reported cell.
    dziennik.clear();
    Klawisz(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 2, 3, 3}));
    EXPECT_TRUE(dziennik.empty());
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(dziennik, (Dz{"ZmianaKomorki 2 1 -> 1 2"}));

    dziennik.clear();
    Klawisz(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(dziennik, (Dz{"ZmianaKomorki 1 2 -> 0 0"}));
    QTest::keyClick(grid, Qt::Key_Up);  // already at the top
    EXPECT_EQ(dziennik.size(), 1u);
}

TEST_F(Klawisze, CopyPasteAndF5ConsumeTheKeyAndItsCharacter) {
    Dziennik();
    grid->OnOczkoToClipboard = [](TCellEdi*, int x, int y, std::string& t, Celledi::TSchowekStrumien*) {
        t = std::to_string(x) + ":" + std::to_string(y);
    };
    std::vector<std::string> wklejone;
    grid->OnClipboardToOczko = [&](TCellEdi*, int x, int y, std::string& t, Celledi::TSchowekStrumien*) {
        wklejone.push_back(std::to_string(x) + ":" + std::to_string(y) + "=" + t);
    };
    Klawisz(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ZQTekstu(QGuiApplication::clipboard()->text()), "0:0\r\n");
    Klawisz(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(dziennik.empty());

    // Ctrl+Alt+C is AltGr+C, a letter: no copy.
    QGuiApplication::clipboard()->setText("x\r\n");
    Klawisz(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dziennik, (Dz{"Akcja 0 0 67 0 6"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "x\r\n");

    // Ctrl+Shift+Insert and Ctrl+V paste.
    dziennik.clear();
    Klawisz(Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    Klawisz(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(wklejone, (std::vector<std::string>{"0:0=x", "0:0=x"}));
    EXPECT_TRUE(dziennik.empty());

    // F5 writes the clipboard text of the range the handler leaves.
    QTemporaryDir folder;
    const std::string plik = ZQSciezki(folder.filePath("lista.txt"));
    grid->OnToTxtFile = [&](TCellEdi*, std::string& f, int& x1, int& y1, int& x2, int& y2) {
        EXPECT_EQ(f, "");
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 5, 5}));
        f = plik;
        x1 = 3;
        y2 = 2;
    };
    QTest::keyClick(grid, Qt::Key_F5);
    std::string zapisane;
    ASSERT_TRUE(CzytajCalyPlik(plik, zapisane));
    EXPECT_EQ(zapisane, "3:0\t4:0\r\n3:1\t4:1\r\n");
    EXPECT_TRUE(dziennik.empty());
}

// A key that a handler consumes loses its own character and nothing else.
TEST_F(Klawisze, ConsumedKeyLosesOnlyItsOwnCharacter) {
    Dziennik();
    zuzyjWAkcji = 'A';
    QTest::keyClick(grid, Qt::Key_A);
    QTest::keyClick(grid, Qt::Key_B);
    EXPECT_EQ(dziennik, (Dz{"Akcja 0 0 65 0 0", "Akcja 0 0 66 0 0", "AkcjaEdit 0 0 98 0"}));

    // Ctrl+Insert consumed by the copy types nothing; the next key's
    // character still arrives.
    dziennik.clear();
    grid->OnOczkoToClipboard = [](TCellEdi*, int, int, std::string&, Celledi::TSchowekStrumien*) {};
    Klawisz(Qt::Key_Insert, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_B);
    EXPECT_EQ(dziennik, (Dz{"Akcja 0 0 66 0 0", "AkcjaEdit 0 0 98 0"}));
}

// Keys nobody consumed go on to the dialog around the grid: Esc closes it.
TEST_F(Klawisze, UnconsumedKeysReachTheDialogAroundTheGrid) {
    QDialog dialog;
    TCellEdi* wDialogu = new TCellEdi(&dialog);
    int akcje = 0;
    wDialogu->OnAkcja = [&](TCellEdi*, int, int, uint16_t& k, int, TShiftState) {
        ++akcje;
        if (k == 'Q') k = 0;
    };
    dialog.show();
    QTest::keyClick(wDialogu, Qt::Key_Q);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(wDialogu, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(akcje, 2);
}

TEST_F(Klawisze, CursorOperationsClampAndReportOnce) {
    Dziennik();
    grid->SetKurx(-3);
    EXPECT_EQ(grid->GetKurx(), 0);
    EXPECT_TRUE(dziennik.empty());
    grid->SetKurx(grid->Ilx());
    EXPECT_EQ(grid->GetKurx(), 4);
    grid->SetKurx(99);
    grid->SetKury(0);  // the row already reported
    EXPECT_EQ(dziennik, (Dz{"ZmianaKomorki 0 0 -> 4 0"}));
    dziennik.clear();
    grid->UstawKursor(2, 3);
    EXPECT_EQ(dziennik, (Dz{"ZmianaKomorki 4 0 -> 2 3"}));
    grid->UstawKursor(2, 3);
    EXPECT_EQ(dziennik.size(), 1u);
    // A row beyond the data goes to the last row.
    grid->SetKury(100);
    EXPECT_EQ(grid->GetKury(), 4);
}

using MyszSiatki = SiatkaTest;

TEST_F(MyszSiatki, PressOnTheCurrentCellFiresActionEditAndMouseInCell) {
    Dziennik();
    const QRect k = grid->CellRect(1, 1);
    Klik(k.topLeft() + QPoint(7, 5));
    EXPECT_EQ(dziennik, (Dz{"Akcja 0 0 0 1 8", "AkcjaEdit 0 0 0 1", "MyszWOczku 0 0 7 5 1"}));
    dziennik.clear();
    Klik(k.topLeft() + QPoint(2, 3), Qt::RightButton);
    EXPECT_EQ(dziennik, (Dz{"Akcja 0 0 0 2 16", "AkcjaEdit 0 0 0 2", "MyszWOczku 0 0 2 3 2"}));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
}

TEST_F(MyszSiatki, PressOnAnotherCellMovesTheCursorAndDragStretchesTheRange) {
    Dziennik();
    Mysz(QEvent::MouseButtonPress, Srodek(3, 2));
    EXPECT_EQ(dziennik, (Dz{"ZmianaKomorki 0 0 -> 2 1"}));
    Ruch(Srodek(4, 4), Qt::LeftButton);
    Mysz(QEvent::MouseButtonRelease, Srodek(4, 4));
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 2, 4, 4}));
    EXPECT_EQ(dziennik.size(), 1u);
    // A double click on the current cell acts on it, with the double flag.
    dziennik.clear();
    Klik(Srodek(2, 2));
    Mysz(QEvent::MouseButtonDblClick, Srodek(2, 2));
    EXPECT_EQ(dziennik, (Dz{"ZmianaKomorki 2 1 -> 1 1", "Akcja 1 1 0 1 72", "AkcjaEdit 1 1 0 1",
                            "MyszWOczku 1 1 " + std::to_string(Srodek(2, 2).x() - grid->CellRect(2, 2).left()) + " " +
                                std::to_string(Srodek(2, 2).y() - grid->CellRect(2, 2).top()) + " 1"}));
}

TEST_F(MyszSiatki, CornerAndHeaderPresses) {
    // Without handlers: the corner selects every data cell, a header its
    // column or row.
    Klik(Srodek(0, 0));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 5, 5}));
    Klik(Srodek(3, 0));
    EXPECT_EQ(grid->Selection(), (TGridRect{3, 1, 3, 5}));
    Klik(Srodek(0, 2));
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 5, 2}));
    EXPECT_EQ(grid->GetKurx(), 0);

    grid->OnLeftTopAkcja = [this](TCellEdi*, int b, TShiftState s) { dziennik.push_back("LeftTop" + S({b, int(s)})); };
    grid->OnTopInfoAkcja = [this](TCellEdi*, int p, int b, TShiftState) { dziennik.push_back("TopInfo" + S({p, b})); };
    grid->OnLeftInfoAkcja = [this](TCellEdi*, int p, int b, TShiftState) { dziennik.push_back("LeftInfo" + S({p, b})); };
    Klik(Srodek(0, 0));
    Klik(Srodek(3, 0), Qt::RightButton);
    Klik(Srodek(0, 4));
    EXPECT_EQ(dziennik, (Dz{"LeftTop 1 8", "TopInfo 2 2", "LeftInfo 3 1"}));
}

TEST_F(MyszSiatki, HeaderDragEndsWithTheMoveEventOnlyOnItsOwnHeader) {
    grid->SetOptions(grid->Options() | Celledi::goColMoving | Celledi::goRowMoving);
    grid->OnPrzeniesionoCol = [this](TCellEdi*, int z, int na) { dziennik.push_back("Col" + S({z, na})); };
    grid->OnPrzeniesionoRow = [this](TCellEdi*, int z, int na) { dziennik.push_back("Row" + S({z, na})); };
    const Qt::CursorShape zwykly = grid->viewport()->cursor().shape();

    Mysz(QEvent::MouseButtonPress, Srodek(3, 0));
    EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::DragMoveCursor);
    Mysz(QEvent::MouseButtonRelease, Srodek(0, 0));
    Mysz(QEvent::MouseButtonPress, Srodek(2, 0));
    Mysz(QEvent::MouseButtonRelease, Srodek(4, 3));  // on a data cell: nothing
    Mysz(QEvent::MouseButtonPress, Srodek(0, 2));
    Mysz(QEvent::MouseButtonRelease, Srodek(0, 5));
    Mysz(QEvent::MouseButtonPress, Srodek(0, 2));
    Mysz(QEvent::MouseButtonRelease, Srodek(4, 0));  // a row dropped on the column headers
    EXPECT_EQ(dziennik, (Dz{"Col 2 -1", "Row 1 4"}));
    EXPECT_EQ(grid->viewport()->cursor().shape(), zwykly);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));
}

// Beside the last column and below the last row lie no cells: a point there
// is (-1, -1) on both axes, whatever header it lines up with.
TEST_F(MyszSiatki, PointsOutsideEveryCell) {
    Dziennik();
    grid->SetOptions(grid->Options() | Celledi::goColMoving | Celledi::goRowMoving);
    grid->OnPrzeniesionoCol = [this](TCellEdi*, int z, int na) { dziennik.push_back("Col" + S({z, na})); };
    grid->OnPrzeniesionoRow = [this](TCellEdi*, int z, int na) { dziennik.push_back("Row" + S({z, na})); };
    grid->OnMyszRuszona = [this](TCellEdi*, int x, int y, int px, int py) {
        dziennik.push_back("Ruszona" + S({x, y, px, py}));
    };
    const QRect ostatnia = grid->CellRect(5, 5);
    const QPoint obokNaglowka(ostatnia.right() + 20, Srodek(3, 0).y());
    const QPoint podNaglowkiem(Srodek(0, 2).x(), ostatnia.bottom() + 20);
    const QPoint podKomorka(Srodek(3, 2).x(), ostatnia.bottom() + 20);
    for (const QPoint p : {obokNaglowka, podNaglowkiem, podKomorka}) {
        int c = 0, r = 0;
        grid->MouseToCell(p.x(), p.y(), c, r);
        EXPECT_EQ(std::make_pair(c, r), std::make_pair(-1, -1)) << p.x() << "," << p.y();
    }

    // Header drags released there move nothing; a press there does nothing.
    Mysz(QEvent::MouseButtonPress, Srodek(3, 0));
    Mysz(QEvent::MouseButtonRelease, obokNaglowka);
    Mysz(QEvent::MouseButtonPress, Srodek(0, 2));
    Mysz(QEvent::MouseButtonRelease, podNaglowkiem);
    Klik(podKomorka);
    EXPECT_TRUE(dziennik.empty());
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 1, 1}));

    // A move there is reported as (-2, -2), with the cell left last.
    Ruch(Srodek(3, 2));
    Ruch(podKomorka);
    Ruch(obokNaglowka);
    EXPECT_EQ(dziennik, (Dz{"Ruszona 2 1 -1 -1", "Ruszona -2 -2 2 1", "Ruszona -2 -2 2 1"}));

    // A range dragged beyond the last column still follows the mouse's row.
    grid->OnMyszRuszona = nullptr;
    Mysz(QEvent::MouseButtonPress, Srodek(2, 2));
    Ruch(QPoint(obokNaglowka.x(), Srodek(2, 3).y()), Qt::LeftButton);
    Mysz(QEvent::MouseButtonRelease, QPoint(obokNaglowka.x(), Srodek(2, 3).y()));
    EXPECT_EQ(grid->Selection(), (TGridRect{2, 2, 5, 3}));
}

TEST_F(MyszSiatki, MovesIntoAnotherCellAreReportedWithThePreviousCell) {
    grid->OnMyszRuszona = [this](TCellEdi*, int x, int y, int px, int py) {
        dziennik.push_back("Ruszona" + S({x, y, px, py}));
    };
    Ruch(Srodek(2, 3));
    Ruch(Srodek(2, 3) + QPoint(1, 1));
    Ruch(Srodek(0, 3));
    EXPECT_EQ(dziennik, (Dz{"Ruszona 1 2 -1 -1", "Ruszona -1 2 1 2"}));
}

TEST_F(MyszSiatki, DraggingAHeaderEdgeResizesTheColumnOrRow) {
    const QRect k = grid->CellRect(2, 0);
    const QPoint krawedz(k.right() + 1, k.center().y());
    Mysz(QEvent::MouseButtonPress, krawedz);
    Ruch(krawedz + QPoint(30, 0), Qt::LeftButton);
    Mysz(QEvent::MouseButtonRelease, krawedz + QPoint(30, 0));
    EXPECT_EQ(grid->GetSzerIo(1), 130);

    const QRect w = grid->CellRect(0, 3);
    const QPoint dol(w.center().x(), w.bottom() + 1);
    Mysz(QEvent::MouseButtonPress, dol);
    Ruch(dol + QPoint(0, 6), Qt::LeftButton);
    Mysz(QEvent::MouseButtonRelease, dol + QPoint(0, 6));
    EXPECT_EQ(grid->GetWysIo(2), 20);

    // Without the sizing option the header press is a selection.
    grid->SetOptions(grid->Options() & ~Celledi::goColSizing);
    Klik(QPoint(grid->CellRect(3, 0).right() + 1, 5));
    EXPECT_EQ(grid->GetSzerIo(2), 100);
}

TEST_F(MyszSiatki, SelectionIteratorWalksCellsColumnsAndRows) {
    grid->SetIly(10);
    grid->SetSelection({2, 4, 3, 6});
    auto wszystkie = [&](int tryb) {
        std::vector<std::pair<int, int>> w;
        grid->ini_sel_iterator(tryb);
        int x, y;
        while (grid->sel_iterator(x, y)) w.emplace_back(x, y);
        return w;
    };
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(wszystkie(0), (P{{1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}}));
    EXPECT_EQ(wszystkie(1), (P{{1, 3}, {2, 3}}));
    EXPECT_EQ(wszystkie(2), (P{{1, 3}, {1, 4}, {1, 5}}));
    EXPECT_EQ(wszystkie(3), P{});
}

TEST_F(MyszSiatki, RefreshOperationsAnnounceThemselves) {
    grid->OnOdswiezenie = [this](TCellEdi*, int x, int y) { dziennik.push_back("Odswiez" + S({x, y})); };
    grid->OdswiezCell(1, 1);
    grid->OdswiezRow(3);
    grid->OdswiezCol(2);
    grid->OdswiezAll();
    okno->hide();
    grid->OdswiezAll();  // not showing: nothing
    EXPECT_EQ(dziennik, (Dz{"Odswiez -1 3", "Odswiez 2 -1", "Odswiez -1 -1"}));
}

// --- Clipboard.

class Schowek : public SiatkaTest {
protected:
    void SetUp() override {
        SiatkaTest::SetUp();
        grid->OnOczkoToClipboard = [this](TCellEdi*, int x, int y, std::string& t, Celledi::TSchowekStrumien* s) {
            t = teksty[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (s && s->Zapis) s->Zapis->Bajty("<" + t + ">");
        };
        grid->OnClipboardToOczko = [this](TCellEdi*, int x, int y, std::string& t, Celledi::TSchowekStrumien* s) {
            if (s && s->Odczyt) t = std::string(s->Odczyt->Bajty(3));
            wklejone.push_back(std::to_string(x) + "," + std::to_string(y) + "=" + t);
        };
    }
    std::string Kopia(TGridRect zaznaczenie) {
        grid->SetSelection(zaznaczenie);
        grid->do_schowka();
        return ZQTekstu(QGuiApplication::clipboard()->text());
    }
    std::vector<std::string> Wklej(const std::string& cp1250) {
        wklejone.clear();
        QGuiApplication::clipboard()->setText(QTekst(cp1250));
        grid->ze_schowka();
        return wklejone;
    }
    std::vector<std::vector<std::string>> teksty{
        {"a", "b", "", "d", "e"},
        {"c", "d", "w\r\nx", "5\" dysk", "y\rz"},
        {"\xA3\xF3" "d\x9F", "", "cyt \"a\"\nb", "", ""},
        {"", "", "", "", ""},
        {"", "", "", "", ""},
    };
    std::vector<std::string> wklejone;
};

TEST_F(Schowek, CopyWritesTabsAndCrLfByteForByte) {
    EXPECT_EQ(Kopia({1, 1, 2, 2}), "a\tb\r\nc\td\r\n");
    EXPECT_EQ(Kopia({1, 3, 1, 3}), "\xA3\xF3" "d\x9F\r\n");
    // Line breaks inside a cell become one LF and the cell is quoted, its
    // quotes doubled; a quote without a line break stays as it is.
    EXPECT_EQ(Kopia({3, 2, 5, 2}), "\"w\nx\"\t5\" dysk\t\"y\nz\"\r\n");
    EXPECT_EQ(Kopia({3, 3, 3, 3}), "\"cyt \"\"a\"\"\nb\"\r\n");
    // An empty last cell loses its TAB.
    EXPECT_EQ(Kopia({2, 3, 3, 4}), "\t\"cyt \"\"a\"\"\nb\"\r\n\t\r\n");
    grid->SetSchowekExcelStyl(false);
    EXPECT_EQ(Kopia({3, 2, 3, 2}), "w\nx\r\n");
    EXPECT_EQ(grid->oczka_to_txt(false, 3, 0, 0, 1), "d\te\r\n");
}

TEST_F(Schowek, PasteDeliversCellsFromTheCurrentCell) {
    EXPECT_EQ(Wklej("x\t\r\n"), (std::vector<std::string>{"0,0=x"}));
    EXPECT_EQ(Wklej("a\tb\r\nc\td\r\n"), (std::vector<std::string>{"0,0=a", "1,0=b", "0,1=c", "1,1=d"}));
    // A quoted cell keeps its line break as CR LF, without the quotes.
    EXPECT_EQ(Wklej("\"w\nx\"\ty\r\n"), (std::vector<std::string>{"0,0=w\r\nx", "1,0=y"}));
    EXPECT_EQ(Wklej("\xA3\xF3" "d\x9F\n"), (std::vector<std::string>{"0,0=\xA3\xF3" "d\x9F"}));
}

// Quote characters are never kept; one opens a quoted cell only at the start
// of a cell, and a TAB ends a cell whatever the quotes did.
TEST_F(Schowek, PasteDropsQuotesAndAStrayOneSwallowsNothing) {
    using W = std::vector<std::string>;
    const struct {
        bool excel;
        const char* schowek;
        W komorki;
    } przypadki[] = {
        {true, "12\" winyl\tx\r\ny\tz\r\n", W{"0,0=12 winyl", "1,0=x", "0,1=y", "1,1=z"}},
        {true, "\"12 winyl\tx\r\ny\r\n", W{"0,0=12 winyl", "1,0=x", "0,1=y"}},
        {true, "a\t\"\tb\r\nc\r\n", W{"0,0=a", "1,0=", "2,0=b", "0,1=c"}},
        {true, "\"a\"b\"c\nd\r\n", W{"0,0=abc", "0,1=d"}},
        {true, "\"cyt \"\"a\"\"\nb\"\t\"\"\r\n", W{"0,0=cyt a\r\nb", "1,0="}},
        {true, "\"w\nx\tv\ny\r\n", W{"0,0=w\r\nx", "1,0=v", "0,1=y"}},
        {false, "\"a\nb\"\t\"c\r\n", W{"0,0=a", "0,1=b", "1,1=c"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.schowek);
        grid->SetSchowekExcelStyl(p.excel);
        EXPECT_EQ(Wklej(p.schowek), p.komorki);
    }
}

// Spreadsheets on Linux copy LF-only text, often without a final line end.
TEST_F(Schowek, PasteDeliversALastRowWithoutItsLineEnd) {
    using W = std::vector<std::string>;
    EXPECT_EQ(Wklej("abc"), W{"0,0=abc"});
    EXPECT_EQ(Wklej("a\tb\nc\td"), (W{"0,0=a", "1,0=b", "0,1=c", "1,1=d"}));
    EXPECT_EQ(Wklej("a\r\nrest\t"), (W{"0,0=a", "0,1=rest", "1,1="}));
    EXPECT_EQ(Wklej("\"w\nx"), W{"0,0=w\r\nx"});  // a quoted cell left open
    EXPECT_EQ(Wklej("a\n\r"), W{"0,0=a"});
}

TEST_F(Schowek, PastedCellsBeyondTheGridAreDropped) {
    grid->SetIlx(2);
    grid->SetIly(2);
    EXPECT_EQ(Wklej("a\tb\tc\r\n"), (std::vector<std::string>{"0,0=a", "1,0=b"}));
    grid->UstawKursor(1, 1);
    EXPECT_EQ(Wklej("a\tb\tc\r\nd\te\r\n"), (std::vector<std::string>{"1,1=a"}));
}

// A row cut off at the limit is not delivered, with or without a line end.
TEST_F(Schowek, LongClipboardTextIsCutAt4999999Characters) {
    std::string dlugi(4999998, 'x');
    EXPECT_EQ(Wklej(dlugi + "\n").size(), 1u);
    EXPECT_EQ(Wklej(dlugi + "y\n").size(), 0u);
    EXPECT_EQ(Wklej(dlugi + "yz").size(), 0u);
}

TEST_F(Schowek, RecordClipboardReplaysEveryCellAtTheSelection) {
    grid->SetSchowekFile(true);
    Kopia({1, 1, 2, 2});
    grid->SetSelection({3, 2, 3, 2});
    wklejone.clear();
    grid->ze_schowka();
    EXPECT_EQ(wklejone, (std::vector<std::string>{"2,1=<a>", "3,1=<b>", "2,2=<c>", "3,2=<d>"}));
    // A record that cannot be read ends the replay quietly.
    grid->OnClipboardToOczko = [this](TCellEdi*, int, int, std::string&, Celledi::TSchowekStrumien* s) {
        s->Odczyt->Bajty(1000);
        wklejone.push_back("!");
    };
    wklejone.clear();
    grid->ze_schowka();
    EXPECT_TRUE(wklejone.empty());
}

}  // namespace
