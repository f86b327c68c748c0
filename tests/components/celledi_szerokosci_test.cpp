// Default widths fitted to the rows scrolled into view follow what the
// rows show: a text changed under the cursor, rows put in and a new set of
// rows fitted anew.
#include <string>
#include <vector>

#include <QFontMetrics>

#include "czcionki.h"
#include "siatka_pomoc.h"

using Celledi::TCellEdi;

namespace {

class Szerokosci : public SiatkaTest {
protected:
    void SetUp() override {
        SiatkaTest::SetUp();
        grid->SetIlx(2);
        grid->SetIly(static_cast<int>(teksty.size()));
        grid->OnOczko = [this](TCellEdi*, int x, int y, Celledi::TTekstOczka& o) {
            if (x == 0 && y >= 0 && y < static_cast<int>(teksty.size())) o.UstawTekst(0, teksty[static_cast<size_t>(y)]);
        };
        grid->SetDopasowanie(true);
        ASSERT_EQ(grid->GetSzerIo(0), kProjekt);
    }

    // Whether the first column shows the text whole.
    bool Miesci(const std::string& t) const {
        const QFontMetrics m(Celledi::QCzcionka(grid->Font()), grid->viewport());
        return m.horizontalAdvance(QString::fromLatin1(t.c_str())) + 2 <= grid->GetSzerIo(0);
    }
    // Down on the last row in view: the grid scrolls by one row.
    void WierszNizej() {
        const int gora = grid->TopRow();
        for (int i = 0; i < 100 && grid->TopRow() == gora; ++i) Klawisz(Qt::Key_Down);
        ASSERT_EQ(grid->TopRow(), gora + 1);
    }
    // Page Down twice and Ctrl+Home: the rows of the first pages have been
    // in view.
    void PrzewinTamIZPowrotem() {
        Klawisz(Qt::Key_PageDown);
        Klawisz(Qt::Key_PageDown);
        Klawisz(Qt::Key_Home, Qt::ControlModifier);
        ASSERT_EQ(grid->TopRow(), 1);
    }

    static constexpr int kProjekt = 100;
    const std::string dlugi = std::string(30, 'W');
    std::vector<std::string> teksty = std::vector<std::string>(200, "ab");
};

// A longer text on a row that has been in view, the owner refreshing its
// cell, widens the column at the next scroll while the row is in view.
TEST_F(Szerokosci, ATextChangedOnARowSeenBeforeWidensItsColumnAtTheNextScroll) {
    PrzewinTamIZPowrotem();
    for (int i = 0; i < 10; ++i) Klawisz(Qt::Key_Down);
    ASSERT_EQ(grid->GetKury(), 10);
    teksty[10] = dlugi;
    grid->OdswiezCell(0, 10);
    WierszNizej();
    ASSERT_FALSE(grid->CellRect(1, 11).isNull());
    EXPECT_TRUE(Miesci(dlugi)) << grid->GetSzerIo(0);
}

// Rows put in before rows that have been in view bring a longer text onto
// one of their places; the next scroll widens the column to it.
TEST_F(Szerokosci, RowsPutInBringTheirTextsToTheNextScroll) {
    PrzewinTamIZPowrotem();
    teksty.insert(teksty.begin() + 5, dlugi);
    grid->SetIly(static_cast<int>(teksty.size()));
    WierszNizej();
    ASSERT_FALSE(grid->CellRect(1, 6).isNull());
    EXPECT_TRUE(Miesci(dlugi)) << grid->GetSzerIo(0);
}

// A long text scrolled into view widens the column; after the rows change
// and the owner fits anew, scrolling further does not bring the width of
// the text gone back.
TEST_F(Szerokosci, AfterAFittingAnewScrollingWidensOnlyToTheNewTexts) {
    teksty[60] = dlugi;
    for (int i = 0; i < 10 && grid->CellRect(1, 61).isNull(); ++i) Klawisz(Qt::Key_PageDown);
    ASSERT_FALSE(grid->CellRect(1, 61).isNull());
    ASSERT_TRUE(Miesci(dlugi));
    teksty[60] = "ab";
    grid->DopasujSzerokosci();
    EXPECT_EQ(grid->GetSzerIo(0), kProjekt);
    WierszNizej();
    Klawisz(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(grid->GetSzerIo(0), kProjekt);
}

}  // namespace
