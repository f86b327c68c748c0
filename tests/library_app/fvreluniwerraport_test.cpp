/*
 * Checks a report window by way of a small subclass that supplies three rows of known text. The
 * fixture shows a new report for each test, and the tests then look at its panel and grid, copy
 * from it, close it, or open its dialogs. The print and appearance dialogs are reached through the
 * globals ffdruk and ffopcje, which must be set before the buttons are used. Texts given to the
 * grid and panel are cp1250 byte strings, while Qt's own widgets and the clipboard are compared as
 * Unicode.
 */
#include "fvreluniwerraport.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "fdruk.h"
#include "fopcje.h"
#include "modalne.h"
#include "panelbazowy.h"
#include "qtekst.h"
#include "radiogroup.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace {

// A report of three rows: a title and a value in each.
class Raport : public Tffvreluniwerraport {
public:
    Raport() {
        CellEdi1->SetIly(3);
        CellEdi1->OnLeftInfo = [](TCellEdi*, int y, TTekstOczka& o) { o.UstawTekst(0, "Wiersz " + std::to_string(y)); };
        // The trailing space is part of the title, and the print test expects it unchanged in the
        // dialog's field.
        Panel1->SetCaption(plat::Utf8DoCp1250("Raport ogólny "));
    }
    // The value depends on the row, 0, 10 and 20, so a row that is missing or out of place shows
    // up in copied or printed text.
    void CellEdi1Oczko(TCellEdi*, int, int y, TTekstOczka& Ato) override {
        Ato.UstawTekst(0, plat::Utf8DoCp1250("wartość ") + std::to_string(y * 10));
    }
};

class Fvreluniwerraport : public ::testing::Test {
protected:
    void SetUp() override {
        raport_ = std::make_unique<Raport>();
        raport_->show();
    }
    // The dialogs that a test puts behind these globals are its local variables and are gone by
    // now, so the pointers are cleared for the next test.
    void TearDown() override {
        raport_.reset();
        ffdruk = nullptr;
        ffopcje = nullptr;
    }
    std::unique_ptr<Raport> raport_;
};

// The least width holds the panel's buttons and its caption beside them on
// whichever side the caption stands, and it does not grow with the window.
TEST_F(Fvreluniwerraport, LeastWidthHoldsTheCaptionBesideTheButtonsAtAnyWidth) {
    for (TAlignment strona : {TAlignment::LeftJustify, TAlignment::Center, TAlignment::RightJustify}) {
        raport_->Panel1->SetAlignment(strona);
        raport_->resize(500, 300);
        // The resize has to be worked through before sizes and positions are read.
        QApplication::processEvents();
        const int najmniejsza = raport_->Panel1->minimumSizeHint().width();
        raport_->resize(1400, 300);
        QApplication::processEvents();
        EXPECT_EQ(raport_->Panel1->minimumSizeHint().width(), najmniejsza) << static_cast<int>(strona);
        // Asking for one pixel makes the window stop at its least size, the tightest case for the
        // caption.
        raport_->resize(1, 1);
        QApplication::processEvents();
        const QRect napis = raport_->Panel1->ObszarNapisu();
        EXPECT_TRUE(raport_->Panel1->contentsRect().contains(napis)) << static_cast<int>(strona);
        if (strona != TAlignment::LeftJustify) {
            // The buttons stand at the left, so a centred or right-aligned caption must start
            // beyond the second one. QRect::right() is the last column inside the rectangle, hence
            // the + 1.
            EXPECT_GE(napis.left(), raport_->SpeedButton2->geometry().right() + 1) << static_cast<int>(strona);
        }
    }
}

TEST_F(Fvreluniwerraport, GridAndPanelAsDesigned) {
    TCellEdi* g = raport_->CellEdi1;
    EXPECT_EQ(raport_->windowTitle(), QStringLiteral("Statystyka ogólna"));
    EXPECT_EQ(raport_->Panel1->height(), 39);
    EXPECT_EQ(raport_->Panel1->Alignment(), TAlignment::RightJustify);
    EXPECT_TRUE(raport_->Panel1->font().bold());
    EXPECT_EQ(raport_->Panel1->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    // The title is painted in maroon.
    const QImage panel = raport_->Panel1->grab().toImage();
    int bordowe = 0;
    for (int y = 0; y < panel.height(); ++y)
        for (int x = panel.width() / 2; x < panel.width(); ++x) {
            const QColor c = panel.pixelColor(x, y);
            // The limits leave room for blended edges of letters: pure maroon has red 128, well
            // over 90, and the pale background fails on green and blue. The count goes up by one
            // for each match.
            bordowe += c.red() > 90 && c.green() < 40 && c.blue() < 40;
        }
    EXPECT_GT(bordowe, 20);
    EXPECT_EQ(raport_->SpeedButton1->toolTip(), QStringLiteral("Drukuj"));
    EXPECT_EQ(raport_->SpeedButton2->toolTip(), QStringLiteral("Koniec"));
    EXPECT_EQ(g->Ilx(), 1);
    EXPECT_EQ(g->SzerInfo(), 350);
    EXPECT_EQ(g->DefaultWysIo(), 16);
    EXPECT_EQ(g->GetWysIo(2), 16);
    EXPECT_EQ(g->DefaultJust(), 2);
    EXPECT_EQ(g->Options(), Celledi::goHorzLine | Celledi::goRangeSelect | Celledi::goRowSizing | Celledi::goColSizing);
    for (uint32_t k : {g->InfoKolor(), g->OczkoKolor(), g->ZaznaczKolor()}) EXPECT_EQ(k, 0xFFFFFFu);
    EXPECT_EQ(g->KursorKolor(), 0xC0C0C0u);
    EXPECT_EQ(g->Font().Nazwa, "Arial");
    EXPECT_TRUE(g->Font().Pogrubiona);
    EXPECT_EQ(g->FontKursor().Nazwa, "Arial");
    EXPECT_TRUE(g->FontKursor().Pogrubiona);
    EXPECT_EQ(g->FontKursor().Kolor, 0xFFFFFFu);
    TTekstOczka naglowek;
    // The column heading is a single space rather than an empty text.
    g->OnTopInfo(g, 0, naglowek);
    EXPECT_EQ(naglowek.DajTekst(0), " ");
}

// A copy holds exactly what the report shows.
TEST_F(Fvreluniwerraport, CopyGivesTheShownTexts) {
    TCellEdi* g = raport_->CellEdi1;
    // The selection counts the headings as row and column 0, so rows 1 to 3 of column 1 are the
    // report's three values.
    g->SetSelection({1, 1, 1, 3});
    g->do_schowka();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("wartość 0\r\nwartość 10\r\nwartość 20\r\n"));
}

TEST_F(Fvreluniwerraport, EscAndKoniecClose) {
    Klawisz(raport_->CellEdi1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_FALSE(raport_->isVisible());
    // Esc has hidden the window, so it is shown again to give the button something to close.
    raport_->show();
    QTest::mouseClick(raport_->SpeedButton2, Qt::LeftButton);
    EXPECT_FALSE(raport_->isVisible());
}

// "Drukuj" hands the grid and the panel's title to the print dialog; the
// corner cell opens the appearance dialog with everything but the default
// sizes locked.
TEST_F(Fvreluniwerraport, PrintAndAppearanceDialogs) {
    // The second function given to WPetli runs while a dialog is open, so it is handed over before
    // the click that opens the dialog. The flags wDruku and wOpcjach are checked afterwards
    // because expectations inside a function that never ran would fail silently.
    Tffdruk druk;
    Tffopcje opcje;
    ffdruk = &druk;
    ffopcje = &opcje;
    QTemporaryDir folder;
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(folder.filePath("raport.pdf"));
    // Printing goes to a PDF file, whose text can be read back below.
    druk.UstawDrukarke(&drukarka);

    bool wDruku = false;
    WPetli([&] {
        wDruku = QApplication::activeModalWidget() == &druk;
        EXPECT_EQ(druk.Edit1->text(), QStringLiteral("Raport ogólny "));
        EXPECT_EQ(druk.LiczbaStron(), 1);
        // A changed title shows that what is typed in the dialog stays out of the panel's caption.
        druk.Edit1->setText(QStringLiteral("Inny"));
        Klawisz(druk.Edit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    });
    Bezpiecznik bezpiecznik;
    QTest::mouseClick(raport_->SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(wDruku);
    // The returned title is not kept.
    EXPECT_EQ(raport_->Panel1->Caption(), plat::Utf8DoCp1250("Raport ogólny "));
    // "wartość 20" is the last row, so finding it shows that the printout reaches the end of the
    // report.
    EXPECT_NE(Uruchom("pdftotext", {folder.filePath("raport.pdf"), "-"}).find("wartość 20"), std::string::npos);

    bool wOpcjach = false;
    WPetli([&] {
        wOpcjach = QApplication::activeModalWidget() == &opcje;
        EXPECT_FALSE(opcje.UpDown5->isEnabled());
        EXPECT_FALSE(opcje.UpDown6->isEnabled());
        EXPECT_FALSE(opcje.RadioGroup2->isEnabled());
        // The same 16 as the grid's DefaultWysIo(), so the dialog was filled from this grid.
        EXPECT_EQ(opcje.UpDown4->value(), 16);
        opcje.reject();
    });
    // Cell (0, 0) is the corner where the two headings meet.
    const QPoint rog = raport_->CellEdi1->CellRect(0, 0).center();
    QTest::mousePress(raport_->CellEdi1->viewport(), Qt::LeftButton, {}, rog);
    QTest::mouseRelease(raport_->CellEdi1->viewport(), Qt::LeftButton, {}, rog);
    EXPECT_TRUE(wOpcjach);
}

// The state goes round: rectangle and grid layout, the layout written with
// the letter of the file being written.
TEST_F(Fvreluniwerraport, StateGoesRound) {
    // 280 and 77 are set here so that the second window cannot match by its own defaults; the
    // heading, for one, starts at 350.
    raport_->CellEdi1->SetSzerInfo(280);
    raport_->CellEdi1->SetSzerIo(0, 77);
    raport_->setGeometry(40, 50, 500, 200);
    TStanOkna stan;
    stan.siatki.resize(1);
    raport_->OddajStan(stan);
    ASSERT_TRUE(stan.prostokat.has_value());
    ASSERT_TRUE(stan.siatki[0].has_value());
    EXPECT_EQ(stan.siatki[0]->litera, -1);

    Raport drugi;
    drugi.WezStan(stan);
    EXPECT_EQ(drugi.geometry(), QRect(40, 50, 500, 200));
    EXPECT_EQ(drugi.CellEdi1->SzerInfo(), 280);
    EXPECT_EQ(drugi.CellEdi1->GetSzerIo(0), 77);
    EXPECT_EQ(drugi.CellEdi1->DajUklad(), raport_->CellEdi1->DajUklad());
    // A state without a layout leaves the window's own.
    Raport trzeci;
    // Both the rectangle and the layouts are absent from this state, so the heading keeps its
    // initial width of 350.
    trzeci.WezStan(TStanOkna{});
    EXPECT_EQ(trzeci.CellEdi1->SzerInfo(), 350);
}

}  // namespace
