/*
 * Each test shows the window modally and checks it from the second callback, which runs while the
 * window is up and ends by pressing Escape.
 */
#include "fquendra.h"

#include <vector>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "cale_napisy.h"
#include "folders.h"
#include "modalne.h"
#include "powloka.h"
#include "qtekst.h"

namespace {

TEST(Fquendra, ShowsTheSuitesContactAndOpensItsPages) {
    std::vector<QString> otwarte;
    // Records each address the window asks to open and reports success.
    plat::UstawOtwieranieAdresow([&](const QString& a) {
        otwarte.push_back(a);
        return true;
    });
    Tffquendra okno;
    bool zamkniete = false;
    EXPECT_TRUE(WModalnym([&] { okno.Pokaz(0); }, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &okno);
        EXPECT_EQ(okno.size(), QSize(248, 110));
        EXPECT_EQ(okno.Linia[0]->text(), QStringLiteral("Velmora 2025"));
        EXPECT_EQ(okno.Linia[0]->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        EXPECT_TRUE(okno.Link->font().underline());
        QTest::mouseClick(okno.Link, Qt::LeftButton);
        // Following the link must leave the window open; only the Escape below closes it.
        EXPECT_TRUE(okno.isVisible());
        QTest::keyClick(&okno, Qt::Key_Escape);
        zamkniete = !okno.isVisible();
    }));
    EXPECT_TRUE(zamkniete);
    // Comparing the whole vector also fails if one click opens a page twice.
    EXPECT_EQ(otwarte, std::vector<QString>{plat::QSciezka(plat::FolderProgramu()) + QStringLiteral("pomoc/index.html")});
    // The handler holds a reference to the local vector, so it must go before the vector does.
    plat::UstawOtwieranieAdresow(nullptr);
}

// Every line is whole; the case runs again at 120 dots per inch.
TEST(Fquendra, EveryTextOfTheWindowIsWhole) {
    Tffquendra okno;
    EXPECT_TRUE(WModalnym([&] { okno.Pokaz(0); }, [&] {
        // Joined into one string, a failure prints the entries found.
        EXPECT_EQ(cale::Obciete(&okno, false).join(QLatin1Char('\n')).toStdString(), "");
        QTest::keyClick(&okno, Qt::Key_Escape);
    }));
}

}  // namespace
