// The label-sheet dialog: the layout and its texts, the preview and the page
// range, printing to PDF read back by zbarimg and pdftotext, the keys, the
// hook the lists call, and vrelcheck etykiety.
#include "fskandruk.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include "blad.h"
#include "cp1250.h"
#include "dane.h"
#include "dialogi.h"
#include "drukarka.h"
#include "celledi.h"
#include "etykiety.h"
#include "fdruk.h"
#include "fvrelhist.h"
#include "modalne.h"
#include "obieg.h"
#include "plik_danych.h"
#include "pomoc.h"
#include "qtekst.h"
#include "radiogroup.h"

namespace {

// The codes zbarimg reads on each page of a PDF, each page's sorted.
std::vector<std::vector<std::string>> KodyPdf(const QString& pdf) {
    // Renders each page to its own grey PNG at 300 dpi and reads the images one by one, so the
    // outer vector has one entry per page even when a page holds no codes. Codes are sorted
    // because the order in which zbarimg finds them on a sheet is not the order of the labels.
    QTemporaryDir folder;
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                              QStringLiteral("-png"), pdf, folder.filePath(QStringLiteral("s"))});
    // A failed rendering gives an empty outer vector. That differs from a blank page, which gives
    // one empty inner list, so the two cannot be confused in a comparison.
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    std::vector<std::vector<std::string>> strony;
    // pdftoppm pads page numbers with zeros to equal length, so sorting by file name keeps the
    // page order beyond nine pages.
    for (const QString& plik : QDir(folder.path()).entryList({QStringLiteral("s*.png")}, QDir::Files, QDir::Name)) {
        const std::string wynik = Uruchom(QStringLiteral("zbarimg"),
                                          {QStringLiteral("-q"), QStringLiteral("--raw"), folder.filePath(plik)});
        std::vector<std::string> kody;
        size_t p = 0;
        // zbarimg --raw ends each code with a line break; whatever follows the last break is not
        // counted as a code.
        for (size_t k; (k = wynik.find('\n', p)) != std::string::npos; p = k + 1) kody.push_back(wynik.substr(p, k - p));
        std::sort(kody.begin(), kody.end());
        strony.push_back(kody);
    }
    return strony;
}

// Returns -1 when pdfinfo reports no page count, for example because the PDF was not written, and
// so matches no count that a test expects.
int LiczbaStronPdf(const QString& plik) {
    const std::string info = Uruchom(QStringLiteral("pdfinfo"), {plik});
    const size_t p = info.find("Pages:");
    // The 6 skips "Pages:"; std::stoi passes over the blanks that follow and stops at the end of
    // the number.
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

// The text of a PDF line by line as laid out, with no blanks: the characters
// written one by one under the bars read as one word.
std::string TekstPdf(const QString& plik) {
    std::string tekst = Uruchom(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                              QStringLiteral("UTF-8"), plik, QStringLiteral("-")});
    // Only blanks go, the line breaks stay. Three numbers side by side on a sheet, "1", "2024/1"
    // and "A-2", therefore read as "12024/1A-2", while texts of different rows remain apart.
    std::erase(tekst, ' ');
    return tekst;
}

// n holding labels: "Tytuł i" with code "$" and an inventory number of a few shapes.
TListaEtykiet Lista(int n) {
    TListaEtykiet e;
    for (int i = 0; i < n; ++i) {
        // The shape follows i % 3: 0 gives "1", 1 gives "2024/1", 2 gives "A-2", 3 gives "4". The
        // codes within a list all differ, so a label printed twice or on the wrong page shows up
        // when codes are compared.
        const std::string numer = i % 3 == 0 ? std::to_string(i + 1) : (i % 3 == 1 ? "2024/" : "A-") + std::to_string(i);
        // The name is stored in cp1250, and its Polish letters make the printing tests cover the
        // conversion as well as the layout.
        e.emplace_back(plat::Utf8DoCp1250("Żółw " + std::to_string(i)), "$" + numer);
    }
    return e;
}

// The codes of labels [od, do_), sorted.
std::vector<std::string> Kody(const TListaEtykiet& e, size_t od, size_t do_) {
    std::vector<std::string> kody;
    // The range is half-open and unchecked: do_ must not exceed e.size(). With 15 labels a page,
    // page 2 is Kody(e, 15, 30).
    for (size_t i = od; i < do_; ++i) kody.push_back(e[i].second);
    std::sort(kody.begin(), kody.end());
    return kody;
}

// Gives each test its own dialog bound to a PDF printer that writes A4 into a temporary folder.
// Tests set the grid, call Przygotuj to lay out a list or Drukuj to run the dialog modally, then
// look at the dialog's fields or read the PDF back.
class Etykiety : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        drukarka_.setOutputFormat(QPrinter::PdfFormat);
        drukarka_.setPageSize(QPageSize(QPageSize::A4));
        // With a file name already set, printing asks for none. Tests about the file question
        // clear it first.
        drukarka_.setOutputFileName(Plik());
        dialog_ = std::make_unique<Tffskandruk>();
        dialog_->UstawDrukarke(&drukarka_);
    }
    // Some tests install file and printer answers that capture their own local variables by
    // reference, so those answers must not outlive the test.
    void TearDown() override { plat::UsunOdpowiedzi(); }

    QString Plik() const { return folder_.filePath(QStringLiteral("etykiety.pdf")); }
    // Sets labels across (UpDown5) and labels down (UpDown6); their product is the number of
    // labels on a page.
    void Siatka(int kolumn, int wierszy) {
        dialog_->UpDown5->setValue(kolumn);
        dialog_->UpDown6->setValue(wierszy);
    }
    // The preview as painted, and the centre of its cell (column, row).
    QImage Podglad() const { return dialog_->PaintBox1->grab().toImage(); }
    // Column and row count from 0. The cell size comes from integer division after the margins and
    // one dot are taken off. With no margins, a preview 200 wide and 3 columns, a cell is 199 / 3
    // = 66 wide and the centre of column 2 lies at 2 * 66 + 33 = 165.
    QPoint Srodek(int k, int w) const {
        const TUkladEtykiet& u = dialog_->FUklad;
        const int szer = (dialog_->PaintBox1->width() - u.lewyP - u.prawyP - 1) / dialog_->UpDown5->value();
        const int wys = (dialog_->PaintBox1->height() - u.gornyP - u.dolnyP - 1) / dialog_->UpDown6->value();
        return {u.lewyP + k * szer + szer / 2, u.gornyP + w * wys + wys / 2};
    }
    // Compares one pixel with the exact grey of a label's box, so another shade in the preview's
    // painting would fail the tests that use it.
    bool Szara(const QImage& o, QPoint p) const { return o.pixel(p) == qRgb(0x80, 0x80, 0x80); }

    QTemporaryDir folder_;
    // Declared before dialog_, which holds a pointer to it: members are destroyed in reverse
    // order, so the dialog goes first and the printer outlives it.
    QPrinter drukarka_{QPrinter::HighResolution};
    std::unique_ptr<Tffskandruk> dialog_;
};

TEST(UkladEtykiet, PageAndLabelCountsReadInTheirPolishForms) {
    // Each count takes its own form: "12 stron, 2 etykiety" puts the two nouns in different
    // plurals within one text.
    const struct {
        int stron, etykiet;
        const char* tekst;
    } przypadki[] = {
        {3, 45, "3 strony, 45 etykiet."}, {1, 0, "1 strona, 0 etykiet."},   {1, 1, "1 strona, 1 etykieta."},
        {2, 4, "2 strony, 4 etykiety."},  {5, 22, "5 stron, 22 etykiet."},  {12, 2, "12 stron, 2 etykiety."},
    };
    for (const auto& p : przypadki) EXPECT_EQ(OpisEtykiet(p.stron, p.etykiet).toStdString(), p.tekst);
}

// Three columns of five rows hold 15 labels: 15 fit on one page, 16 need two. With 3 x 20 a page
// holds 60, so 1000 labels take 17 pages, the last one partly filled. No labels still count as one
// page.
TEST(UkladEtykiet, PagesAreTheLabelsPerPageRoundedUpAndAtLeastOne) {
    const struct {
        int kolumn, wierszy, etykiet, stron;
    } przypadki[] = {{3, 5, 45, 3}, {3, 5, 0, 1}, {3, 5, 15, 1}, {3, 5, 16, 2}, {3, 20, 1000, 17}, {1, 1, 7, 7}};
    for (const auto& p : przypadki)
        EXPECT_EQ(UkladEtykiet(4960, 7016, 600, 600, {}, p.kolumn, p.wierszy, p.etykiet).stron, p.stron) << p.etykiet;
}

// A target that reports no page and no resolution (a printer that is not
// there) lays out a page of one dot instead of dividing by zero.
TEST(UkladEtykiet, APageOfNoSizeDividesByNothing) {
    // Zero columns and rows count as one each, so 5 labels take 5 pages. At zero resolution the 10
    // mm margins come to 0 dots.
    const TUkladEtykiet u = UkladEtykiet(0, 0, 0, 0, {10, 10, 10, 10}, 0, 0, 5);
    EXPECT_EQ(u.szerokoscStrony, 1);
    EXPECT_EQ(u.wysokoscStrony, 1);
    EXPECT_EQ(u.szerokoscPodgladu, Tffskandruk::BokPodgladu);
    EXPECT_EQ(u.wysokoscPodgladu, Tffskandruk::BokPodgladu);
    EXPECT_EQ(u.lewy, 0);
    EXPECT_EQ(u.stron, 5);
    // Only the width is missing here and becomes 1. The shorter side of the preview is BokPodgladu
    // and the longer one is scaled by the page's proportions, hence 300 times as high as wide.
    const TUkladEtykiet v = UkladEtykiet(0, 300, 300, 300, {}, 3, 20, 0);
    EXPECT_EQ(v.szerokoscPodgladu, Tffskandruk::BokPodgladu);
    EXPECT_EQ(v.wysokoscPodgladu, 300 * Tffskandruk::BokPodgladu);
}

TEST(UkladEtykiet, ThePreviewKeepsThePagesShapeAndItsMargins) {
    // A4 at 600 dpi, margins 10 mm left and 20 mm top
    const TUkladEtykiet u = UkladEtykiet(4960, 7016, 600, 600, {10, 0, 20, 0}, 3, 20, 0);
    // Margins turn from millimetres into dots and lose the fraction: 10 * 600 / 25.4 = 236.2 gives
    // 236, and 20 mm gives 472.
    EXPECT_EQ(u.lewy, 236);
    EXPECT_EQ(u.gorny, 472);
    // The shorter side becomes 200 and the longer one follows: 7016 * 200 / 4960 = 282. Preview
    // margins scale from the dots already rounded down, so the left one is 200 * 236 / 4960 = 9
    // and the top one 282 * 472 / 7016 = 18.
    EXPECT_EQ(u.szerokoscPodgladu, 200);
    EXPECT_EQ(u.wysokoscPodgladu, 7016 * 200 / 4960);
    EXPECT_EQ(u.lewyP, 200 * 236 / 4960);
    EXPECT_EQ(u.gornyP, u.wysokoscPodgladu * 472 / 7016);
    // The same page turned on its side swaps the roles: now the height is 200 and the width 282.
    const TUkladEtykiet poziomo = UkladEtykiet(7016, 4960, 600, 600, {}, 3, 20, 0);
    EXPECT_EQ(poziomo.wysokoscPodgladu, 200);
    EXPECT_EQ(poziomo.szerokoscPodgladu, 7016 * 200 / 4960);
}

// With no printer the page is the PDF target's: the dialog lays out the page
// the PDF file will have.
TEST_F(Etykiety, WithNoPrinterThePageComesFromThePdfTarget) {
    // The page is changed after the printer was handed to the dialog but before Przygotuj, so the
    // layout has to read the printer's current page and not the one it had in SetUp.
    drukarka_.setPageSize(QPageSize(QPageSize::A5));
    drukarka_.setPageOrientation(QPageLayout::Landscape);
    const TListaEtykiet e = Lista(2);
    dialog_->Przygotuj(QStringLiteral("x"), e);
    EXPECT_EQ(dialog_->FUklad.szerokoscStrony, drukarka_.width());
    EXPECT_EQ(dialog_->FUklad.wysokoscStrony, drukarka_.height());
    EXPECT_GT(drukarka_.width(), drukarka_.height());
    EXPECT_EQ(dialog_->PaintBox1->height(), Tffskandruk::BokPodgladu);
    EXPECT_EQ(dialog_->PaintBox1->width(), drukarka_.width() * Tffskandruk::BokPodgladu / drukarka_.height());
    // The label shows the file's name without its folder; with no file named it reads just "Plik
    // PDF".
    EXPECT_EQ(dialog_->Label6->text(), QStringLiteral("Plik PDF: etykiety.pdf"));

    // The program's own printer, when the system has none, prints to PDF.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // This dialog gets no UstawDrukarke and so uses the program's own printer. The check runs
        // only on a machine without printers, because elsewhere the output need not be PDF.
        Tffskandruk programu;
        programu.Przygotuj(QStringLiteral("x"), e);
        EXPECT_EQ(programu.Drukarka().outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(programu.FUklad.szerokoscStrony, programu.Drukarka().width());
        // A width of 1 is what a target reporting no size is given, so more than 1 shows that a
        // real page was measured.
        EXPECT_GT(programu.FUklad.szerokoscStrony, 1);
        EXPECT_EQ(programu.Label6->text(), QStringLiteral("Plik PDF"));
    }
}

// Przygotuj opens with the whole range chosen: from page 1 to page 3, both limits at the page
// count of 45 / 15 = 3. The last two checks fix the starting label size, 5 with a bar height of 8,
// the middle one of the three sizes.
TEST_F(Etykiety, FortyFiveLabelsOnThreeColumnsOfFiveRowsMakeThreePages) {
    Siatka(3, 5);
    const TListaEtykiet e = Lista(45);
    dialog_->Przygotuj(QStringLiteral("Wydruk"), e);
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Wydruk"));
    EXPECT_EQ(dialog_->Label2->text(), QStringLiteral("3 strony, 45 etykiet."));
    EXPECT_EQ(dialog_->UpDown8->value(), 3);
    EXPECT_EQ(dialog_->UpDown8->maximum(), 3);
    EXPECT_EQ(dialog_->UpDown7->value(), 1);
    EXPECT_EQ(dialog_->UpDown7->maximum(), 3);
    EXPECT_EQ(dialog_->FRozmiar, 5);
    EXPECT_EQ(dialog_->FWysokoscPaska, 8);
}

TEST_F(Etykiety, AnEmptyListIsOnePageAndPrintsOneEmptyPage) {
    const TListaEtykiet e;
    dialog_->Przygotuj(QStringLiteral("x"), e);
    EXPECT_EQ(dialog_->Label2->text(), QStringLiteral("1 strona, 0 etykiet."));
    dialog_->Button1Click();
    EXPECT_TRUE(dialog_->Wydrukowano());
    EXPECT_EQ(LiczbaStronPdf(Plik()), 1);
    // One page holding no codes, not an empty list of pages, which KodyPdf returns when rendering
    // fails.
    EXPECT_EQ(KodyPdf(Plik()), std::vector<std::vector<std::string>>{{}});
}

// The preview shows page 3 of 40 labels on 3 x 5: labels 31 to 40, so the
// fourth row holds one grey box.
TEST_F(Etykiety, ThePreviewShowsTheLabelsOfItsPage) {
    Siatka(3, 5);
    const TListaEtykiet e = Lista(40);
    dialog_->Przygotuj(QStringLiteral("x"), e);
    dialog_->show();
    QImage o = Podglad();
    // Page 1 is full, so its last cell, column 2 of row 4, holds the fifteenth label.
    EXPECT_TRUE(Szara(o, Srodek(2, 4)));
    EXPECT_EQ(dialog_->Label12->text(), QStringLiteral("Strona 1 >>"));

    // Two of the five clicks move on, from page 1 to 3; the other three must change nothing.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(dialog_->Label12, Qt::LeftButton);  // ">>" stops at page 3
    EXPECT_EQ(dialog_->FStronaPodgladu, 3);
    o = Podglad();
    EXPECT_EQ(dialog_->Label12->text(), QStringLiteral("Strona 3 >>"));
    EXPECT_TRUE(Szara(o, Srodek(2, 2)));
    // Labels fill the grid row by row, so cell (0, 3) is number 3 * 3 + 0 = 9 counted from 0, the
    // tenth and last label of the page. The next cell, (1, 3), must stay empty.
    EXPECT_TRUE(Szara(o, Srodek(0, 3)));
    EXPECT_FALSE(Szara(o, Srodek(1, 3)));
    EXPECT_FALSE(Szara(o, Srodek(0, 4)));
    EXPECT_EQ(o.pixel(0, 0), qRgb(0, 0, 255));  // the page's outline in blue

    QTest::mouseClick(dialog_->Label11, Qt::LeftButton);
    EXPECT_EQ(dialog_->FStronaPodgladu, 2);
    EXPECT_TRUE(Szara(Podglad(), Srodek(2, 4)));
    for (int i = 0; i < 3; ++i) QTest::mouseClick(dialog_->Label11, Qt::LeftButton);  // "<<" stops at page 1
    EXPECT_EQ(dialog_->FStronaPodgladu, 1);
}

// Walks through the links between four values: the first page to print (UpDown7), the last one
// (UpDown8), the previewed page and the page count of the layout. The steps build on each other,
// so adding or moving one changes what the later checks start from.
TEST_F(Etykiety, ThePageRangeStaysConsistent) {
    Siatka(3, 5);
    const TListaEtykiet e = Lista(45);
    dialog_->Przygotuj(QStringLiteral("x"), e);
    dialog_->Label12Click();
    dialog_->Label12Click();
    ASSERT_EQ(dialog_->FStronaPodgladu, 3);
    // "do strony" below the preview's page brings the preview down to it
    dialog_->UpDown8->setValue(2);
    EXPECT_EQ(dialog_->FStronaPodgladu, 2);
    // The first page may not pass the last one: the upper limit of UpDown7 follows the value of
    // UpDown8.
    EXPECT_EQ(dialog_->UpDown7->maximum(), 2);
    // ">>" goes no further than the last page there is
    dialog_->Label12Click();
    // The preview is bounded by the page count and not by the chosen range, so it may show page 3
    // while printing ends at page 2.
    EXPECT_EQ(dialog_->FStronaPodgladu, 3);
    // "Drukuj od" beyond the preview's page brings the preview up to it
    dialog_->Label11Click();
    dialog_->Label11Click();
    dialog_->UpDown7->setValue(2);
    EXPECT_EQ(dialog_->FStronaPodgladu, 2);
    // The spin box cuts the value to its maximum, which is still 2 from the earlier step.
    dialog_->UpDown7->setValue(5);
    EXPECT_EQ(dialog_->UpDown7->value(), 2);
    // a new layout with fewer pages brings "do strony" down; the preview
    // starts on page 1
    dialog_->UpDown8->setValue(3);
    dialog_->UpDown6->setValue(20);
    // 3 x 20 gives 60 places, so the 45 labels now fit on one page, and the range and the preview
    // all shrink to page 1.
    EXPECT_EQ(dialog_->Label2->text(), QStringLiteral("1 strona, 45 etykiet."));
    EXPECT_EQ(dialog_->UpDown8->value(), 1);
    EXPECT_EQ(dialog_->UpDown8->maximum(), 1);
    EXPECT_EQ(dialog_->UpDown7->value(), 1);
    EXPECT_EQ(dialog_->FStronaPodgladu, 1);
    // more pages again: "do strony" stays where the user left it
    dialog_->UpDown6->setValue(1);
    // One row of three labels makes 45 / 3 = 15 pages. Only the limit of UpDown8 grows and its
    // value stays 1, so printing now would give page 1 alone until the user raises it.
    EXPECT_EQ(dialog_->Label2->text(), QStringLiteral("15 stron, 45 etykiet."));
    EXPECT_EQ(dialog_->UpDown8->value(), 1);
    EXPECT_EQ(dialog_->UpDown8->maximum(), 15);
}

TEST_F(Etykiety, TheLabelSizeSetsTheCharacterWidthAndTheBarHeight) {
    const TListaEtykiet e = Lista(1);
    dialog_->Przygotuj(QStringLiteral("x"), e);
    dialog_->show();
    // Position 1 is the size the dialog starts with, so it comes last; in this order each click
    // really changes the selection.
    const struct {
        int pozycja, rozmiar, pasek;
    } rozmiary[] = {{0, 4, 7}, {2, 6, 9}, {1, 5, 8}};
    for (const auto& r : rozmiary) {
        QTest::mouseClick(dialog_->RadioGroup1->Przycisk(r.pozycja), Qt::LeftButton);
        EXPECT_EQ(dialog_->FRozmiar, r.rozmiar);
        EXPECT_EQ(dialog_->FWysokoscPaska, r.pasek);
    }
}

// Every code of the sheets reads back as "$" and the inventory number, on
// the page it belongs to, and every name is written.
TEST_F(Etykiety, PrintedCodesReadBackOnTheirPages) {
    // 45 labels at 15 a page fill exactly three pages, so each page has a full slice of the list
    // to compare with.
    Siatka(3, 5);
    const TListaEtykiet e = Lista(45);
    dialog_->Przygotuj(QStringLiteral("x"), e);
    QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
    ASSERT_TRUE(dialog_->Wydrukowano());
    // The panel keeps the number of the last page printed.
    EXPECT_EQ(dialog_->Panel4->text(), QStringLiteral("Strona 3"));
    EXPECT_EQ(LiczbaStronPdf(Plik()), 3);
    const auto strony = KodyPdf(Plik());
    ASSERT_EQ(strony.size(), 3u);
    // Page s, counted from 0, holds the labels from s * 15 up to but not including s * 15 + 15.
    for (size_t s = 0; s < 3; ++s) EXPECT_EQ(strony[s], Kody(e, s * 15, s * 15 + 15)) << "page " << s + 1;
    const std::string tekst = TekstPdf(Plik());
    // The name is "Żółw 0" in the list; TekstPdf has removed the blank.
    EXPECT_NE(tekst.find("Żółw0"), std::string::npos);
    EXPECT_NE(tekst.find("Żółw44"), std::string::npos);
    // under the bars the number without its "$"
    EXPECT_NE(tekst.find("12024/1A-2"), std::string::npos);
    // The names contain no "$", so finding one in the text would mean that a code was written out
    // with its prefix.
    EXPECT_EQ(tekst.find("$"), std::string::npos);
}

// Runs the same print in all three label sizes, as each changes the bars that zbarimg has to read.
// The dialog and the file are reused, so each pass overwrites the PDF of the one before.
TEST_F(Etykiety, OnlyThePageRangeIsPrintedInEverySize) {
    Siatka(3, 5);
    const TListaEtykiet e = Lista(45);
    for (int rozmiar = 0; rozmiar < 3; ++rozmiar) {
        SCOPED_TRACE(rozmiar);
        dialog_->RadioGroup1->SetItemIndex(rozmiar);
        // Laying out again puts the range back to all pages, so the first page has to be set after
        // this call.
        dialog_->Przygotuj(QStringLiteral("x"), e);
        dialog_->UpDown7->setValue(2);
        dialog_->Button1Click();
        ASSERT_TRUE(dialog_->Wydrukowano());
        // The PDF has two pages, and its first one is sheet 2 with labels 16 to 30: sheets outside
        // the range leave no blank page behind.
        const auto strony = KodyPdf(Plik());
        ASSERT_EQ(strony.size(), 2u);
        EXPECT_EQ(strony[0], Kody(e, 15, 30));
        EXPECT_EQ(strony[1], Kody(e, 30, 45));
    }
}

// The first function of WModalnym opens the dialog and the second presses the key while it is
// open. Escape has to come first: after Enter the PDF would exist, and its absence could no longer
// show that Escape prints nothing.
TEST_F(Etykiety, EnterPrintsAndClosesEscapeClosesWithoutPrinting) {
    const TListaEtykiet e = Lista(3);
    EXPECT_TRUE(WModalnym([&] { dialog_->Drukuj(QStringLiteral("x"), e); },
                          [&] { Klawisz(dialog_->UpDown1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }));
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_FALSE(QFile::exists(Plik()));
    EXPECT_TRUE(WModalnym([&] { dialog_->Drukuj(QStringLiteral("x"), e); },
                          [&] { Klawisz(dialog_->UpDown1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }));
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(KodyPdf(Plik()), (std::vector<std::vector<std::string>>{Kody(e, 0, 3)}));
}

// Button1Click is run twice with no file name in the printer: first the question is cancelled,
// then it is answered.
TEST_F(Etykiety, ThePdfFileIsAskedForWhenThePrinterNamesNone) {
    drukarka_.setOutputFileName(QString());
    const TListaEtykiet e = Lista(2);
    dialog_->Przygotuj(QStringLiteral("x"), e);
    EXPECT_EQ(dialog_->Label6->text(), QStringLiteral("Plik PDF"));
    int pytan = 0;
    plat::UstawWyborPliku([&](plat::TWyborPliku&) {
        ++pytan;
        return false;
    });
    dialog_->Button1Click();  // cancelled: nothing printed, no error
    // Wydrukowano tells that printing did not fail, not that a file was written: cancelling the
    // question also leaves it true.
    EXPECT_TRUE(dialog_->Wydrukowano());
    EXPECT_FALSE(QFile::exists(Plik()));
    plat::UstawWyborPliku([&](plat::TWyborPliku& w) {
        ++pytan;
        EXPECT_TRUE(w.zapis);
        EXPECT_EQ(w.rozszerzenie, QStringLiteral("pdf"));
        w.nazwa = Plik();
        return true;
    });
    dialog_->Button1Click();
    EXPECT_EQ(pytan, 2);
    EXPECT_EQ(KodyPdf(Plik()), (std::vector<std::vector<std::string>>{Kody(e, 0, 2)}));
    EXPECT_TRUE(drukarka_.outputFileName().isEmpty());  // asked again next time
}

// The program's one printer, printing to PDF: each printout asks for its own
// file, whichever window prints it, and the file dialog asks before an
// existing file is replaced. A file named in the printer's setup serves the
// next printout only.
TEST_F(Etykiety, EveryPrintoutToAPdfFileAsksForItsOwnFile) {
    // One printer is shared by the label, grid and chart windows below, so a file name left in it
    // by one window would silently send the next printout to the same file.
    QPrinter& programu = plat::DrukarkaProgramu();
    programu.setOutputFormat(QPrinter::PdfFormat);
    programu.setOutputFileName(QString());
    const QString etykiety = folder_.filePath(QStringLiteral("etykiety.pdf"));
    const QString upomnienia = folder_.filePath(QStringLiteral("upomnienia.pdf"));
    const QString wykres = folder_.filePath(QStringLiteral("wykres.pdf"));
    // Answers the file dialog that the next loop shows with the names in
    // turn; a name of an existing file meets the replace question, answered No.
    QStringList pytania;
    // Has to be called before the action that opens the file dialog, since that action does not
    // return until the dialog closes.
    auto odpowiedz = [&](QStringList nazwy) {
        // The names are captured by value because this function runs later from the event loop,
        // after the call that received them has returned.
        WPetli([&, nazwy] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            for (const QString& n : nazwy) {
                d->selectFile(n);
                // Queued before accept(), which waits inside the replace question when the file
                // exists. For a new file no message box appears and this function does nothing.
                WPetli([&] {
                    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        pytania << m->text();
                        QTest::mouseClick(m->button(QMessageBox::No), Qt::LeftButton);
                    }
                });
                // QFileDialog keeps accept() protected while QDialog has it public; the call is
                // virtual, so the file dialog's own version runs with its check for an existing
                // file.
                static_cast<QDialog*>(d)->accept();  // as the dialog's Save button does
                // A hidden dialog has taken the name. If it is still open, the replacement was
                // refused and the next name is tried.
                if (!d->isVisible()) break;
            }
        });
    };

    // Labels to the file named in the printer's setup.
    Tffskandruk skan;
    const TListaEtykiet e = Lista(2);
    skan.Przygotuj(QStringLiteral("x"), e);
    plat::UstawWyborDrukarki([&](QPrinter& d) {
        d.setOutputFileName(etykiety);
        return true;
    });
    // The setup names the file before the print window opens, and the printout that follows uses
    // it without a question; no answer is queued for one.
    QTest::mouseClick(skan.Button3, Qt::LeftButton);
    EXPECT_TRUE(WModalnym([&] { skan.Drukuj(QStringLiteral("x"), e); },
                          [&] { Klawisz(skan.UpDown1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }));
    EXPECT_EQ(LiczbaStronPdf(etykiety), 1);
    QFile plik(etykiety);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // The bytes are kept to show later that answering No left the labels' file as it was; a page
    // count alone would not reveal a rewrite.
    const QByteArray bajtyEtykiet = plik.readAll();
    plik.close();

    // The grid print next (the reminder list's way) asks; the labels' file
    // is offered back by the user and refused at the question.
    Celledi::TCellEdi siatka;
    siatka.SetIlx(2);
    siatka.SetIly(2);
    siatka.OnOczko = [](Celledi::TCellEdi*, int x, int y, Celledi::TTekstOczka& o) {
        o.UstawTekst(0, "w" + std::to_string(y) + "k" + std::to_string(x));
    };
    Tffdruk druk;
    WDialogu(&druk, [&] {
        // The first name exists, so it raises the question and is refused; the second is new and
        // accepted. That makes exactly one question in pytania.
        odpowiedz({etykiety, upomnienia});
        Klawisz(druk.Edit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));  // prints and closes
    }, [&] { return druk.Drukuj(&siatka, QStringLiteral("Upomnienia")); });
    EXPECT_EQ(pytania.size(), 1);
    EXPECT_EQ(LiczbaStronPdf(upomnienia), 1);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_TRUE(plik.readAll() == bajtyEtykiet);
    plik.close();

    // A chart asks as well.
    Tffvrelhist hist;
    const double wartosci[1] = {1};
    const std::string podpisy[1] = {"a"}, osi[3] = {"Min", " ", "Max"};
    EXPECT_TRUE(WModalnym([&] { hist.Pokaz("Wykres", 1, wartosci, 1, podpisy, 2, osi, true); }, [&] {
        odpowiedz({wykres});
        QTest::mouseClick(hist.SpeedButton1, Qt::LeftButton);
        hist.close();
    }));
    EXPECT_EQ(LiczbaStronPdf(wykres), 1);
    // None of the three printouts leaves its file name in the shared printer.
    EXPECT_TRUE(programu.outputFileName().isEmpty());

    // A file named in a print window's setup but not printed to is gone with
    // the window: the next printout asks for its own.
    const QString nieuzyty = folder_.filePath(QStringLiteral("nieuzyty.pdf"));
    plat::UstawWyborDrukarki([&](QPrinter& d) {
        d.setOutputFileName(nieuzyty);
        return true;
    });
    // Each entry opens a print window, names nieuzyty.pdf through its setup button and leaves with
    // Escape, so the name is set but not used.
    const std::function<void()> okna[] = {
        [&] {
            EXPECT_TRUE(WModalnym([&] { skan.Drukuj(QStringLiteral("x"), e); }, [&] {
                QTest::mouseClick(skan.Button3, Qt::LeftButton);
                Klawisz(skan.UpDown1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            }));
        },
        [&] {
            EXPECT_TRUE(WModalnym([&] { druk.Drukuj(&siatka, QStringLiteral("Upomnienia")); }, [&] {
                QTest::mouseClick(druk.Button3, Qt::LeftButton);
                Klawisz(druk.Edit1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            }));
        },
    };
    // A chart is printed after each window. Had the name survived, no file dialog would come up,
    // the queued answer would report that, and nieuzyty.pdf would exist. The charts go to
    // wykres2.pdf and wykres3.pdf, new names that raise no replace question.
    for (size_t i = 0; i < std::size(okna); ++i) {
        SCOPED_TRACE(i == 0 ? "labels" : "grid print");
        okna[i]();
        const QString wykresN = folder_.filePath(QStringLiteral("wykres%1.pdf").arg(i + 2));
        EXPECT_TRUE(WModalnym([&] { hist.Pokaz("Wykres", 1, wartosci, 1, podpisy, 2, osi, true); }, [&] {
            odpowiedz({wykresN});
            QTest::mouseClick(hist.SpeedButton1, Qt::LeftButton);
            hist.close();
        }));
        EXPECT_EQ(LiczbaStronPdf(wykresN), 1);
        EXPECT_FALSE(QFile::exists(nieuzyty));
    }
}

// The file's folder does not exist, so the printer cannot open its output. The handler starts from
// -1 to tell "not called" from a reported code, and it is removed before the checks because it
// refers to a local variable.
TEST_F(Etykiety, AFailedPrintoutIsReportedAsThePrintingError) {
    drukarka_.setOutputFileName(folder_.filePath(QStringLiteral("brak/etykiety.pdf")));
    int blad = -1;
    UstawZglaszanieBledu([&](int kod) { blad = kod; });
    const TListaEtykiet e = Lista(2);
    dialog_->Przygotuj(QStringLiteral("x"), e);
    dialog_->Button1Click();
    UstawZglaszanieBledu(nullptr);
    EXPECT_FALSE(dialog_->Wydrukowano());
    EXPECT_EQ(blad, 8);
}

TEST_F(Etykiety, OptionsRunThePrinterSetupAndLayOutAgain) {
    const TListaEtykiet e = Lista(2);
    dialog_->Przygotuj(QStringLiteral("x"), e);
    const int przed = dialog_->FUklad.szerokoscStrony;
    // Returning true accepts the setup. A4 turns from upright to landscape, so the page gets wider
    // and the preview's height becomes its shorter side.
    plat::UstawWyborDrukarki([](QPrinter& d) {
        d.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    QTest::mouseClick(dialog_->Button3, Qt::LeftButton);
    EXPECT_GT(dialog_->FUklad.szerokoscStrony, przed);
    EXPECT_EQ(dialog_->PaintBox1->height(), Tffskandruk::BokPodgladu);
}

// Holdings are coded as "$" and the inventory number, readers as "%" and the card number. A
// refused item adds nothing, which the final comparison of the whole list confirms.
TEST(EtykietyList, HoldingsWithoutInventoryNumberAndReadersWithoutCardGetNone) {
    TListaEtykiet e;
    TKsiazka k;
    k.tyt = "Pan Tadeusz";
    EXPECT_FALSE(DodajEtykieteKsiazki(e, k));
    // The inventory number is text, so its leading zeros have to reach the code unchanged.
    k.num_inw = "0012";
    EXPECT_TRUE(DodajEtykieteKsiazki(e, k));
    TCzytelnik c;
    c.imie = "Jan";
    c.nazw = "Kowalski";
    // Zero and negative card numbers both count as having no card.
    for (int32_t karta : {0, -3}) {
        c.num_kart = karta;
        EXPECT_FALSE(DodajEtykieteCzytelnika(e, c));
    }
    c.num_kart = 17;
    EXPECT_TRUE(DodajEtykieteCzytelnika(e, c));
    EXPECT_EQ(e, (TListaEtykiet{{"Pan Tadeusz", "$0012"}, {"Jan Kowalski", "%17"}}));
}

// The lists reach the dialog through the hook that circulation installs.
TEST(EtykietyList, TheHookOpensTheDialogWhileCirculationIsThere) {
    // The hook is empty until UtworzOknaObiegu fills it, and UsunOknaObiegu empties it again
    // together with the dialog. Code that calls it has to check it first.
    EXPECT_FALSE(DrukujEtykiety);
    UtworzOknaObiegu();
    ASSERT_NE(ffskandruk, nullptr);
    const TListaEtykiet e = Lista(4);
    const struct {
        std::function<void(const QString&, const TListaEtykiet&)> hak;
        const char* tytul;
    } haki[] = {{DrukujEtykiety, kTytulEtykietCzytelnikow}, {DrukujEtykiety, kTytulEtykietZasobow}};
    for (const auto& h : haki) {
        SCOPED_TRACE(h.tytul);
        ASSERT_TRUE(h.hak);
        const QString tytul = QString::fromUtf8(h.tytul);
        EXPECT_TRUE(WModalnym([&] { h.hak(tytul, e); }, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), ffskandruk);
            EXPECT_EQ(ffskandruk->windowTitle(), tytul);
            EXPECT_EQ(ffskandruk->Label2->text(), QStringLiteral("1 strona, 4 etykiety."));
            QTest::mouseClick(ffskandruk->Button2, Qt::LeftButton);
        }));
        EXPECT_FALSE(ffskandruk->isVisible());
    }
    UsunOknaObiegu();
    EXPECT_FALSE(DrukujEtykiety);
    EXPECT_EQ(ffskandruk, nullptr);
}

// Checks both ends of the help link: F1 in a field of the dialog passes the dialog's own context
// number, and the help page exists with a title.
TEST(EtykietyList, F1OpensTheDialogsOwnHelpPage) {
    int kontekst = -1;
    plat::UstawPokazPomocy([&](int k) { kontekst = k; });
    Tffskandruk dialog;
    dialog.show();
    Klawisz(dialog.UpDown5, Qt::Key_F1);
    plat::UstawPokazPomocy(nullptr);
    EXPECT_EQ(kontekst, Tffskandruk::KontekstPomocy);
    // The two literals are joined when compiled, so VELMORA_ZASOBY has to be a string literal
    // ending in a slash. The page number is written out here and not taken from KontekstPomocy.
    QFile plik(QString::fromUtf8(VELMORA_ZASOBY "pomoc/60.html"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    QTextDocument d;
    d.setHtml(QString::fromUtf8(plik.readAll()));
    EXPECT_FALSE(d.metaInformation(QTextDocument::DocumentTitle).isEmpty());
    // The plain text leaves out the markup, so the page has to show these titles in its body under
    // the names the program uses; renaming a window means changing the page too.
    EXPECT_TRUE(d.toPlainText().contains(dialog.windowTitle()));
    EXPECT_TRUE(d.toPlainText().contains(QString::fromUtf8(kTytulEtykietZasobow)));
}

// vrelcheck etykiety on a small library saved by the program's own writer.
class VrelcheckEtykiety : public ::testing::Test {
protected:
    // Builds the library in memory, notes the codes expected from it, saves it and drops it.
    // vrelcheck runs as a separate process and sees only the saved file.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        UtworzDane(false);
        // 75 holdings, every seventh without an inventory number: 64 labels
        for (int i = 0; i < 75; ++i) {
            // The new record is the last one, which is why it is fetched at size() - 1 right after
            // adding.
            ASSERT_TRUE(Ksiazki->Dodaj(-1));
            TKsiazka& k = (*Ksiazki)[Ksiazki->size() - 1];
            k.tyt = plat::Utf8DoCp1250("Księga " + std::to_string(i));
            // Records 3, 10, 17 and so on up to 73 get no number: 11 of the 75, which leaves 64
            // codes in ksiazki_, kept in the order of the records.
            if (i % 7 != 3) k.num_inw = std::to_string(1000 + i);
            if (i % 7 != 3) ksiazki_.push_back("$" + std::string(k.num_inw));
        }
        // Only 5, 12 and 130 are valid cards; 0 and -1 cover the readers who must get no label.
        for (int karta : {5, 0, 12, -1, 130}) {
            ASSERT_TRUE(Czytelnicy->Dodaj(-1));
            TCzytelnik& c = (*Czytelnicy)[Czytelnicy->size() - 1];
            c.num_kart = karta;
            c.imie = "Ola";
            if (karta > 0) czytelnicy_.push_back("%" + std::to_string(karta));
        }
        ASSERT_TRUE(ZapiszPlikDanych(Dane(), false));
        UsunDane();
    }

    std::string Dane() const { return folder_.filePath(QStringLiteral("dane.skv")).toStdString(); }
    QString Wynik() const { return folder_.filePath(QStringLiteral("wynik.pdf")); }
    // Runs vrelcheck: its exit code and standard output.
    int Vrelcheck(const QStringList& argumenty, std::string* wyjscie = nullptr) {
        // Gives -1 when the program does not start, runs over a minute or crashes, so none of
        // these passes for the exit codes 0, 1 and 2 that the tests expect.
        QProcess p;
        p.start(QStringLiteral(VELMORA_VRELCHECK), argumenty);
        if (!p.waitForFinished(60000)) return -1;
        if (wyjscie) *wyjscie = p.readAllStandardOutput().toStdString();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    static std::vector<std::string> Posortowane(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    QTemporaryDir folder_;
    // The expected codes, filled in SetUp in the order the records were added; sorting is left to
    // the comparison, page by page.
    std::vector<std::string> ksiazki_, czytelnicy_;
};

// Prints the holdings and then the readers to the same PDF, so the first result has to be checked
// before the second run replaces it.
TEST_F(VrelcheckEtykiety, PrintsTheHoldingsInPositionOrderAndTheReadersWithCards) {
    std::string wyjscie;
    ASSERT_EQ(Vrelcheck({QStringLiteral("etykiety"), QString::fromStdString(Dane()), QStringLiteral("ksiazki"), Wynik()},
                        &wyjscie),
              0);
    EXPECT_EQ(wyjscie, "");
    // 64 labels, 3 x 20 on a page by default: the first 60 holdings with a
    // number on page 1, the last four on page 2
    ASSERT_EQ(ksiazki_.size(), 64u);
    EXPECT_EQ(LiczbaStronPdf(Wynik()), 2);
    // The split is made before sorting: it shows that the first 60 numbered holdings in record
    // order are on page 1, while the order within a page is left open.
    const std::vector<std::string> pierwsza(ksiazki_.begin(), ksiazki_.begin() + 60);
    const std::vector<std::string> druga(ksiazki_.begin() + 60, ksiazki_.end());
    // The extra parentheses keep the macro from taking the comma between the two page lists as a
    // separator of its arguments.
    EXPECT_EQ(KodyPdf(Wynik()), (std::vector<std::vector<std::string>>{Posortowane(pierwsza), Posortowane(druga)}));

    ASSERT_EQ(Vrelcheck({QStringLiteral("etykiety"), QString::fromStdString(Dane()), QStringLiteral("czytelnicy"),
                         Wynik()}),
              0);
    EXPECT_EQ(KodyPdf(Wynik()), (std::vector<std::vector<std::string>>{Posortowane(czytelnicy_)}));
}

// Exit code 1 goes with an error number on standard output: 1 for a data file that is not there, 8
// for a PDF that cannot be written, the same number the dialog reports. An unknown list name or
// too few arguments end with 2.
TEST_F(VrelcheckEtykiety, FailuresPrintTheErrorAndExitOne) {
    std::string wyjscie;
    EXPECT_EQ(Vrelcheck({QStringLiteral("etykiety"), folder_.filePath(QStringLiteral("brak.skv")),
                         QStringLiteral("ksiazki"), Wynik()},
                        &wyjscie),
              1);
    EXPECT_EQ(wyjscie, "blad 1\n");
    EXPECT_EQ(Vrelcheck({QStringLiteral("etykiety"), QString::fromStdString(Dane()), QStringLiteral("ksiazki"),
                         folder_.filePath(QStringLiteral("brak/wynik.pdf"))},
                        &wyjscie),
              1);
    EXPECT_EQ(wyjscie, "blad 8\n");
    EXPECT_EQ(Vrelcheck({QStringLiteral("etykiety"), QString::fromStdString(Dane()), QStringLiteral("inne"), Wynik()}),
              2);
    EXPECT_EQ(Vrelcheck({QStringLiteral("etykiety"), QString::fromStdString(Dane())}), 2);
}

}  // namespace
