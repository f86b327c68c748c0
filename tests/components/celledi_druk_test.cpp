#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "cp1250.h"
#include "drukarka.h"
#include "qtekst.h"
#include "siatka_pomoc.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace {

// An A4 page at 600 pixels per inch, all of it printable.
class Druk : public SiatkaTest {
protected:
    void SetUp() override {
        SiatkaTest::SetUp();
        ASSERT_EQ(grid->logicalDpiX(), 96);
        strona.setDotsPerMeterX(qRound(600 / 0.0254));
        strona.setDotsPerMeterY(qRound(600 / 0.0254));
        strona.fill(Qt::white);
    }
    int Strony(int startY = 0) {
        return grid->IniStrony(drukarka, 496, 701, startY, 1.0f, false, 10, 10, 10, 10, true, true, 0);
    }
    struct Opis {
        int px, py, x1, y1, x2, y2, left, top;
        bool hc, hr;
        bool operator==(const Opis&) const = default;
    };
    Opis Strona(int p) {
        Opis o{};
        grid->OpisStrony(p, o.px, o.py, o.x1, o.y1, o.x2, o.y2, o.left, o.top, o.hc, o.hr);
        return o;
    }
    QImage strona{4960, 7016, QImage::Format_RGB32};
    plat::TDrukarka drukarka{strona};
};

TEST_F(Druk, MarginsScaleAndStripsFollowThePrinterResolution) {
    ASSERT_EQ(drukarka.DpiX(), 600);
    grid->SetIlx(10);
    // Left margin and title band 236 pixels; 6.25 printer pixels a screen
    // pixel: the header column takes 312, each data column 625, so six data
    // columns fit before the right margin at 4724.
    EXPECT_EQ(Strony(), 2);
    EXPECT_EQ(Strona(0), (Opis{0, 0, 1, 1, 6, 5, 236, 472, true, true}));
    EXPECT_EQ(Strona(1), (Opis{1, 0, 7, 1, 10, 5, 236, 472, false, true}));

    int y = 0;
    ASSERT_TRUE(grid->DrukujStrone(*drukarka.Plotno(), 0, y, "Tytul", false, false));
    drukarka.Koniec();
    // Row heights of 14 become 87.5, truncated as they add up: the lines
    // lie at 472, 559, 646, 733 ... and the last row ends at 994.
    EXPECT_EQ(y, 994);
    auto czarny = [&](int x, int yy) { return qGray(strona.pixel(x, yy)) < 100; };
    for (int x : {236, 548, 1173, 1798, 4298}) EXPECT_TRUE(czarny(x, 600)) << x;
    for (int x : {1172, 1174, 4299, 4923}) EXPECT_FALSE(czarny(x, 600)) << x;
    for (int yy : {472, 559, 646, 733, 994}) EXPECT_TRUE(czarny(700, yy)) << yy;
    for (int yy : {645, 647, 995}) EXPECT_FALSE(czarny(700, yy)) << yy;
}

TEST_F(Druk, PagesRunDownTheRowStripsFirst) {
    grid->SetIly(150);
    EXPECT_EQ(Strony(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Strona(p).px, 0);
        EXPECT_EQ(Strona(p).py, p);
    }
    // The header row only on the first row strip; later strips start one
    // title band below the top margin.
    EXPECT_TRUE(Strona(0).hr);
    EXPECT_FALSE(Strona(1).hr);
    EXPECT_EQ(Strona(1).top, 472);
    EXPECT_EQ(Strona(1).y1, Strona(0).y2 + 1);
    EXPECT_EQ(Strona(2).y2, 150);

    grid->SetIlx(10);
    EXPECT_EQ(Strony(), 6);
    EXPECT_EQ(Strona(3).px, 1);
    EXPECT_EQ(Strona(3).py, 0);
    EXPECT_TRUE(Strona(3).hr);
    EXPECT_FALSE(Strona(3).hc);
    int y = 0;
    EXPECT_FALSE(grid->DrukujStrone(*drukarka.Plotno(), 6, y, "", false, false));
    EXPECT_FALSE(grid->DrukujStrone(*drukarka.Plotno(), -1, y, "", false, false));
}

TEST_F(Druk, SelectionOnlyPrintsItsCells) {
    grid->SetIlx(20);
    grid->SetIly(20);
    grid->SetSelection({4, 6, 5, 9});
    EXPECT_EQ(grid->IniStrony(drukarka, 496, 701, 0, 1.0f, true, 0, 0, 0, 0, false, false, 1), 1);
    EXPECT_EQ(Strona(0), (Opis{0, 0, 4, 6, 5, 9, 0, 236, false, false}));
}

TEST_F(Druk, TableBelowAnEarlierOneOrOnANewSheet) {
    // Room enough: the table starts a title band below the earlier one.
    EXPECT_EQ(Strony(1000), 1);
    EXPECT_EQ(Strona(0).top, 1236);

    // Not even the first row fits: the first printing call asks for a new
    // sheet; a preview neither draws nor clears that request.
    EXPECT_EQ(Strony(7016 - 300), 1);
    EXPECT_EQ(Strona(0).top, 472);
    int y = 123;
    EXPECT_FALSE(grid->DrukujStrone(*drukarka.Plotno(), 0, y, "T", true, false));
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(grid->DrukujStrone(*drukarka.Plotno(), 0, y, "T", true, false));
    EXPECT_FALSE(grid->DrukujStrone(*drukarka.Plotno(), 0, y, "T", false, false));
    EXPECT_TRUE(grid->DrukujStrone(*drukarka.Plotno(), 0, y, "T", false, false));
    EXPECT_EQ(y, 994);

    // The header row fits there but the first data row does not: the
    // table goes to the new sheet with its header.
    Strony(6414);
    EXPECT_FALSE(grid->DrukujStrone(*drukarka.Plotno(), 0, y, "T", false, false));
    EXPECT_EQ(Strona(0).top, 472);
    Strony(6300);
    EXPECT_TRUE(grid->DrukujStrone(*drukarka.Plotno(), 0, y, "T", false, false));
    EXPECT_EQ(Strona(0).top, 6536);
}

std::string Uruchom(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(30000)) return {};
    return p.readAllStandardOutput().toStdString();
}

// The whole of a 150-row list printed to a PDF file: as many pages as the
// layout said, the title on the first, the place of each later page in its
// heading, and every cell's text on its own page only.
TEST_F(Druk, ListOf150RowsPrintsToPdf) {
    grid->SetIly(150);
    grid->OnOczko = [](TCellEdi*, int x, int y, TTekstOczka& o) {
        o.UstawTekst(0, "w" + std::to_string(y) + "k" + std::to_string(x));
    };
    QTemporaryDir folder;
    const QString plik = folder.filePath("lista.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(plik);
    printer.setPageSize(QPageSize(QPageSize::A4));
    plat::TDrukarka pdf(printer);
    const int n = grid->IniStrony(pdf, 400, 566, 0, 1.0f, false, 10, 10, 10, 10, true, true, 1);
    ASSERT_GE(n, 2);
    const std::string tytul = plat::Utf8DoCp1250("Lista książek");
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            ASSERT_TRUE(pdf.NowaStrona());
        }
        int y = 0;
        ASSERT_TRUE(grid->DrukujStrone(*pdf.Plotno(), i, y, tytul, false, false));
    }
    ASSERT_TRUE(pdf.Koniec());

    const std::string info = Uruchom("pdfinfo", {plik});
    const size_t strony = info.find("Pages:");
    ASSERT_NE(strony, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(strony + 6)), n);
    const std::string pierwsza = Uruchom("pdftotext", {"-layout", "-f", "1", "-l", "1", plik, "-"});
    EXPECT_NE(pierwsza.find("Lista książek"), std::string::npos) << pierwsza;
    EXPECT_NE(pierwsza.find("w0k0"), std::string::npos);
    EXPECT_NE(pierwsza.find("w0k4"), std::string::npos);
    const std::string druga = Uruchom("pdftotext", {"-layout", "-f", "2", "-l", "2", plik, "-"});
    EXPECT_NE(druga.find("[x=1 : y=2]"), std::string::npos) << druga;
    EXPECT_EQ(druga.find("Lista"), std::string::npos);
    EXPECT_EQ(druga.find("w0k0"), std::string::npos);
    const int pierwszyNaDrugiej = Strona(1).y1 - 1;
    EXPECT_NE(druga.find("w" + std::to_string(pierwszyNaDrugiej) + "k3"), std::string::npos);
    EXPECT_EQ(druga.find("w" + std::to_string(pierwszyNaDrugiej - 1) + "k3"), std::string::npos);
    const std::string wszystko = Uruchom("pdftotext", {plik, "-"});
    EXPECT_NE(wszystko.find("w149k4"), std::string::npos);
}

}  // namespace
