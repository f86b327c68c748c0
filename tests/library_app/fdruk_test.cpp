#include "fdruk.h"

#include <regex>
#include <vector>

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "celledi.h"
#include "cp1250.h"
#include "dialogi.h"
#include "drukarka.h"
#include "modalne.h"
#include "pomoc.h"
#include "qtekst.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace {

// A word of a PDF page as pdftotext places it.
struct Slowo {
    int strona;
    double y;
    std::string tekst;
};

std::vector<Slowo> Slowa(const QString& plik) {
    const std::string html = Uruchom("pdftotext", {"-bbox", plik, "-"});
    std::vector<Slowo> slowa;
    int strona = 0;
    static const std::regex znacznik(R"re(<page |<word xMin="[^"]*" yMin="([^"]*)"[^>]*>([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), znacznik); it != std::sregex_iterator(); ++it) {
        if ((*it)[0].str().rfind("<page", 0) == 0) ++strona;
        else slowa.push_back({strona, std::stod((*it)[1].str()), (*it)[2].str()});
    }
    return slowa;
}

int LiczbaStronPdf(const QString& plik) {
    const std::string info = Uruchom("pdfinfo", {plik});
    const size_t p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

// The first word with that text, or nullptr.
const Slowo* Znajdz(const std::vector<Slowo>& slowa, const std::string& tekst) {
    for (const Slowo& s : slowa)
        if (s.tekst == tekst) return &s;
    return nullptr;
}

// A grid whose cells read "w<row>k<column>" behind a prefix, the header
// cells empty so that the PDF text holds only titles and cells.
std::unique_ptr<TCellEdi> Siatka(const std::string& przedrostek, int ilx, int ily) {
    auto g = std::make_unique<TCellEdi>();
    g->SetIlx(ilx);
    g->SetIly(ily);
    g->OnOczko = [przedrostek](TCellEdi*, int x, int y, TTekstOczka& o) {
        o.UstawTekst(0, przedrostek + "w" + std::to_string(y) + "k" + std::to_string(x));
    };
    g->OnLeftInfo = [](TCellEdi*, int, TTekstOczka& o) { o.UstawTekst(0, ""); };
    g->OnTopInfo = [](TCellEdi*, int, TTekstOczka& o) { o.UstawTekst(0, ""); };
    return g;
}

class Fdruk : public ::testing::Test {
protected:
    void SetUp() override {
        drukarka_.setOutputFormat(QPrinter::PdfFormat);
        drukarka_.setPageSize(QPageSize(QPageSize::A4));
        drukarka_.setOutputFileName(Plik());
        dialog_ = std::make_unique<Tffdruk>();
        dialog_->UstawDrukarke(&drukarka_);
        plat::UstawOdpowiedzKomunikatu([this](const plat::TKomunikat& k) {
            bledy_.push_back(k.tekst);
            return QMessageBox::Ok;
        });
        plat::UstawWyborDrukarki([](QPrinter&) { return false; });
        plat::UstawWyborPliku([](plat::TWyborPliku&) { return false; });
        plat::UstawPokazPomocy([this](int k) { tematy_.push_back(k); });
    }
    void TearDown() override {
        dialog_.reset();
        plat::UstawPokazPomocy(nullptr);
        plat::UsunOdpowiedzi();
    }

    QString Plik() const { return folder_.filePath("wydruk.pdf"); }

    // Shows the dialog for the grid and runs akcja inside it; the title the
    // dialog returned.
    QString Drukuj(TCellEdi* g, const QString& tytul, const std::function<void()>& akcja) {
        return WDialogu(dialog_.get(), akcja, [&] { return dialog_->Drukuj(g, tytul); });
    }
    void Enter() { Klawisz(dialog_->Edit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
    void Esc() { Klawisz(dialog_->Edit1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }
    static void Klik(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Pixels of the preview in the colour of what the open sheet holds.
    int PikseleArkusza() {
        const QImage obraz = dialog_->PaintBox1->grab().toImage();
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) n += obraz.pixel(x, y) == qRgb(0x80, 0x80, 0xC8);
        return n;
    }
    int PikseleNiebiale() {
        const QImage obraz = dialog_->PaintBox1->grab().toImage();
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) n += obraz.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }

    QTemporaryDir folder_;
    QPrinter drukarka_{QPrinter::HighResolution};
    std::unique_ptr<Tffdruk> dialog_;
    std::vector<QString> bledy_;
    std::vector<int> tematy_;
};

TEST(FdrukTekst, PageCountWording) {
    const std::pair<int, const char*> przypadki[] = {
        {0, "0 stron"}, {1, "1 strona"}, {2, "2 strony"}, {3, "3 strony"}, {4, "4 strony"},
        {5, "5 stron"}, {12, "12 stron"}, {22, "22 stron"},
    };
    for (const auto& [n, tekst] : przypadki) EXPECT_EQ(Tffdruk::OpisLiczbyStron(n), QString::fromUtf8(tekst)) << n;
}

// Columns too wide for two on a page: n data columns make n pages. The
// label, the page spinners and the preview navigation follow the count; Esc
// closes without printing and the title comes back as the user left it.
TEST_F(Fdruk, PageCountsLabelAndPreviewPages) {
    for (const auto& [ilx, tekst] : {std::pair{1, "1 strona"}, {3, "3 strony"}, {5, "5 stron"}}) {
        auto g = Siatka("a", ilx, 3);
        g->SetDefaultSzerIo(700);
        const QString tytul = Drukuj(g.get(), QStringLiteral("Spis"), [&] {
            EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Quendra"));
            EXPECT_EQ(dialog_->LiczbaStron(), ilx);
            EXPECT_EQ(dialog_->Label2->text(), QString::fromUtf8(tekst));
            EXPECT_EQ(dialog_->UpDown7->value(), ilx);
            EXPECT_EQ(dialog_->UpDown7->maximum(), ilx);
            EXPECT_EQ(dialog_->UpDown6->maximum(), ilx);
            EXPECT_EQ(dialog_->Edit1->text(), QStringLiteral("Spis"));
            EXPECT_EQ(dialog_->Panel4->text(), QStringLiteral(" "));
            for (int i = 0; i < ilx + 1; ++i) Klik(dialog_->Label12);
            EXPECT_EQ(dialog_->StronaPodgladu(), ilx - 1);
            dialog_->PaintBox1->grab();
            EXPECT_EQ(dialog_->Label12->text(), QStringLiteral("Strona %1    >>").arg(ilx));
            Klik(dialog_->Label11);
            EXPECT_EQ(dialog_->StronaPodgladu(), std::max(0, ilx - 2));
            dialog_->Edit1->setText(QStringLiteral("Spis książek"));
            Klawisz(dialog_->Edit1, Qt::Key_F1);
            EXPECT_TRUE(dialog_->isVisible());
            Esc();
        });
        EXPECT_EQ(tytul, QStringLiteral("Spis książek"));
        EXPECT_EQ(tematy_.back(), 50);
        EXPECT_FALSE(QFileInfo::exists(Plik())) << ilx;
    }
}

// The preview has the printer page's shape inside its 400-pixel box.
TEST_F(Fdruk, PreviewTakesTheShapeOfThePage) {
    auto g = Siatka("a", 2, 2);
    Drukuj(g.get(), "T", [&] {
        const QRect p = dialog_->PaintBox1->geometry();
        plat::TDrukarka cel(drukarka_);
        EXPECT_EQ(p.height(), 400);
        EXPECT_EQ(p.width(), cel.Szerokosc() * 400 / cel.Wysokosc());
        EXPECT_EQ(p.top(), Tffdruk::PodgladGora);
        EXPECT_EQ(p.center().x(), dialog_->Panel_gorny->geometry().center().x());
        EXPECT_EQ(dialog_->Arkusz().size(), p.size());
        EXPECT_GT(PikseleNiebiale(), 0);
        Esc();
    });
}

// The page spinners keep the first page at or below the last one.
TEST_F(Fdruk, PageRangeStaysInOrder) {
    auto g = Siatka("a", 5, 2);
    g->SetDefaultSzerIo(700);
    Drukuj(g.get(), "T", [&] {
        dialog_->UpDown7->setValue(2);
        dialog_->UpDown6->setValue(4);
        EXPECT_EQ(dialog_->UpDown6->value(), 2);
        dialog_->UpDown6->setValue(1);
        dialog_->UpDown7->setValue(3);
        dialog_->UpDown6->setValue(3);
        dialog_->UpDown7->setValue(2);
        EXPECT_EQ(dialog_->UpDown7->value(), 3);
        // A change of an option lays the table out again.
        dialog_->UpDown5->setValue(50);
        EXPECT_EQ(dialog_->LiczbaStron(), 3);
        Esc();
    });
}

// Enter prints every page and closes; the PDF holds the title and the cells.
TEST_F(Fdruk, EnterPrintsAndCloses) {
    auto g = Siatka("a", 3, 4);
    g->SetDefaultSzerIo(700);
    Drukuj(g.get(), QStringLiteral("Wykaz łączny"), [&] { Enter(); });
    EXPECT_FALSE(dialog_->ZadanieOtwarte());
    ASSERT_TRUE(QFileInfo::exists(Plik()));
    EXPECT_EQ(LiczbaStronPdf(Plik()), 3);
    const std::string tekst = Uruchom("pdftotext", {Plik(), "-"});
    EXPECT_NE(tekst.find("Wykaz łączny"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("aw3k2"), std::string::npos);
    EXPECT_TRUE(bledy_.empty());
}

// Two tables, the first with "Wysuń kartkę" off: both on one sheet of one
// PDF, the second starting below the first; its preview shows the first.
TEST_F(Fdruk, TwoTablesOnOneSheet) {
    auto a = Siatka("a", 2, 4);
    auto b = Siatka("b", 2, 3);
    Drukuj(a.get(), QStringLiteral("Pierwsza tabela"), [&] {
        EXPECT_EQ(PikseleArkusza(), 0);
        dialog_->CheckBox4->setChecked(false);
        Enter();
    });
    EXPECT_TRUE(dialog_->ZadanieOtwarte());
    EXPECT_GT(dialog_->PozycjaArkusza(), 0);
    Drukuj(b.get(), QStringLiteral("Druga tabela"), [&] {
        EXPECT_GT(PikseleArkusza(), 100);
        dialog_->CheckBox4->setChecked(true);
        Enter();
    });
    EXPECT_FALSE(dialog_->ZadanieOtwarte());
    EXPECT_EQ(dialog_->PozycjaArkusza(), 0);
    EXPECT_TRUE(bledy_.empty());

    ASSERT_EQ(LiczbaStronPdf(Plik()), 1);
    const std::vector<Slowo> slowa = Slowa(Plik());
    const Slowo* tytulA = Znajdz(slowa, "Pierwsza");
    const Slowo* ostatniA = Znajdz(slowa, "aw3k1");
    const Slowo* tytulB = Znajdz(slowa, "Druga");
    const Slowo* pierwszyB = Znajdz(slowa, "bw0k0");
    ASSERT_TRUE(tytulA && ostatniA && tytulB && pierwszyB);
    EXPECT_LT(tytulA->y, ostatniA->y);
    EXPECT_LT(ostatniA->y, tytulB->y);
    EXPECT_LT(tytulB->y, pierwszyB->y);
}

// A second table that does not fit below the first starts a new sheet: the
// first sheet keeps the first table alone, the second sheet has the second
// table at its top. Its preview shows it there, and painting the preview
// does not make the printing forget the new sheet.
TEST_F(Fdruk, TableThatDoesNotFitGoesToANewSheet) {
    // As many rows as fill one page.
    auto a = Siatka("a", 2, 1);
    plat::TDrukarka cel(drukarka_);
    auto strony = [&] {
        return a->IniStrony(cel, 100, 100, 0, 1.0f, false, 0, 0, 0, 0, true, true, 0);
    };
    int n = 1;
    while (a->SetIly(n + 1), strony() == 1) ++n;
    a->SetIly(n);
    ASSERT_EQ(strony(), 1);
    auto b = Siatka("b", 2, 3);

    Drukuj(a.get(), QStringLiteral("Pierwsza tabela"), [&] {
        dialog_->CheckBox4->setChecked(false);
        Enter();
    });
    ASSERT_TRUE(dialog_->ZadanieOtwarte());
    Drukuj(b.get(), QStringLiteral("Druga tabela"), [&] {
        EXPECT_EQ(dialog_->LiczbaStron(), 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(PikseleArkusza(), 0);
            EXPECT_GT(PikseleNiebiale(), 100);
        }
        dialog_->CheckBox4->setChecked(true);
        Enter();
    });
    EXPECT_TRUE(bledy_.empty());

    ASSERT_EQ(LiczbaStronPdf(Plik()), 2);
    const std::vector<Slowo> slowa = Slowa(Plik());
    const Slowo* ostatniA = Znajdz(slowa, "aw" + std::to_string(n - 1) + "k1");
    const Slowo* tytulB = Znajdz(slowa, "Druga");
    const Slowo* ostatniB = Znajdz(slowa, "bw2k1");
    ASSERT_TRUE(ostatniA && tytulB && ostatniB);
    EXPECT_EQ(ostatniA->strona, 1);
    EXPECT_EQ(tytulB->strona, 2);
    EXPECT_EQ(ostatniB->strona, 2);
    for (const Slowo& s : slowa) {
        if (s.strona == 1) {
            EXPECT_NE(s.tekst[0], 'b') << s.tekst;
        } else {
            EXPECT_NE(s.tekst[0], 'a') << s.tekst;
            EXPECT_GE(s.y, tytulB->y) << s.tekst;
        }
    }
}

// "Drukuj" pressed again while the sheet is open puts the table below the
// copy already on the sheet, never over it.
TEST_F(Fdruk, PrintingAgainGoesBelowWhatTheSheetHolds) {
    auto g = Siatka("a", 2, 2);
    Drukuj(g.get(), QStringLiteral("Kopia"), [&] {
        dialog_->CheckBox4->setChecked(false);
        Klik(dialog_->Button1);
        const int po1 = dialog_->PozycjaArkusza();
        Klik(dialog_->Button1);
        EXPECT_GT(dialog_->PozycjaArkusza(), po1);
        dialog_->CheckBox4->setChecked(true);
        Klik(dialog_->Button1);
        Esc();
    });
    ASSERT_EQ(LiczbaStronPdf(Plik()), 1);
    std::vector<double> y;
    for (const Slowo& s : Slowa(Plik()))
        if (s.tekst == "Kopia") y.push_back(s.y);
    ASSERT_EQ(y.size(), 3u);
    EXPECT_LT(y[0] + 20, y[1]);
    EXPECT_LT(y[1] + 20, y[2]);
}

// Pages 2 to 3 of 5 with "Wysuń kartkę" off: the table's last page was not
// printed, so the sheet comes out anyway.
TEST_F(Fdruk, PartOfATableEndsTheSheet) {
    auto g = Siatka("a", 5, 2);
    g->SetDefaultSzerIo(700);
    Drukuj(g.get(), "T", [&] {
        dialog_->CheckBox4->setChecked(false);
        dialog_->UpDown6->setValue(2);
        dialog_->UpDown7->setValue(3);
        Klik(dialog_->Button1);
        EXPECT_FALSE(dialog_->ZadanieOtwarte());
        EXPECT_EQ(dialog_->Panel4->text(), QStringLiteral(" Strona 3"));
        Klik(dialog_->Button2);
    });
    ASSERT_EQ(LiczbaStronPdf(Plik()), 2);
    const std::string tekst = Uruchom("pdftotext", {Plik(), "-"});
    EXPECT_NE(tekst.find("aw0k1"), std::string::npos);
    EXPECT_NE(tekst.find("aw0k2"), std::string::npos);
    EXPECT_EQ(tekst.find("aw0k0"), std::string::npos);
    EXPECT_EQ(tekst.find("aw0k3"), std::string::npos);
}

// "Opcje" and the end of the dialog each bring an open sheet out with what
// it holds, instead of throwing it away.
TEST_F(Fdruk, OpcjeAndTheDialogsEndPrintTheOpenSheet) {
    auto g = Siatka("a", 2, 2);
    bool otwarteWUstawieniach = true;
    plat::UstawWyborDrukarki([&](QPrinter&) {
        otwarteWUstawieniach = dialog_->ZadanieOtwarte();
        return true;
    });
    Drukuj(g.get(), QStringLiteral("Opcje"), [&] {
        dialog_->CheckBox4->setChecked(false);
        Klik(dialog_->Button1);
        EXPECT_TRUE(dialog_->ZadanieOtwarte());
        Klik(dialog_->Button3);
        EXPECT_FALSE(dialog_->ZadanieOtwarte());
        EXPECT_EQ(dialog_->PozycjaArkusza(), 0);
        Esc();
    });
    EXPECT_FALSE(otwarteWUstawieniach);
    ASSERT_EQ(LiczbaStronPdf(Plik()), 1);
    EXPECT_NE(Uruchom("pdftotext", {Plik(), "-"}).find("aw1k1"), std::string::npos);

    QFile::remove(Plik());
    Drukuj(g.get(), QStringLiteral("Koniec"), [&] {
        dialog_->CheckBox4->setChecked(false);
        Enter();
    });
    EXPECT_TRUE(dialog_->ZadanieOtwarte());
    dialog_.reset();
    ASSERT_EQ(LiczbaStronPdf(Plik()), 1);
    EXPECT_NE(Uruchom("pdftotext", {Plik(), "-"}).find("Koniec"), std::string::npos);
}

// A printer that cannot print: the user is told, the status line says so
// and no job stays open.
TEST_F(Fdruk, FailedPrintIsShown) {
    drukarka_.setOutputFileName(folder_.filePath("brak/folderu/wydruk.pdf"));
    auto g = Siatka("a", 2, 2);
    Drukuj(g.get(), "T", [&] {
        dialog_->CheckBox4->setChecked(false);
        Klik(dialog_->Button1);
        EXPECT_EQ(dialog_->Panel4->text(), QStringLiteral("Wydruk się nie powiódł..."));
        Esc();
    });
    ASSERT_EQ(bledy_.size(), 1u);
    EXPECT_EQ(bledy_[0], QStringLiteral("Wydruk się nie powiódł..."));
    EXPECT_FALSE(dialog_->ZadanieOtwarte());
}

// With no printer named, the printout goes to a PDF file the user chooses
// for each job; cancelling that choice prints nothing and is no failure.
TEST_F(Fdruk, PdfFileIsAskedForWhenThePrinterNamesNone) {
    drukarka_.setOutputFileName(QString());
    std::vector<QString> odpowiedzi{QString(), Plik()};
    int pytania = 0;
    plat::UstawWyborPliku([&](plat::TWyborPliku& w) {
        w.nazwa = odpowiedzi[static_cast<size_t>(std::min(pytania++, 1))];
        return !w.nazwa.isEmpty();
    });
    auto g = Siatka("a", 2, 2);
    Drukuj(g.get(), "T", [&] {
        EXPECT_EQ(dialog_->Label6->text(), QStringLiteral("Plik PDF"));
        Klik(dialog_->Button1);
        EXPECT_EQ(pytania, 1);
        EXPECT_FALSE(dialog_->ZadanieOtwarte());
        Enter();
    });
    EXPECT_EQ(pytania, 2);
    EXPECT_TRUE(bledy_.empty());
    EXPECT_EQ(LiczbaStronPdf(Plik()), 1);
    EXPECT_TRUE(drukarka_.outputFileName().isEmpty());
}

}  // namespace
