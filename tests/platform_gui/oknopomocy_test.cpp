/*
 * Checks which page the help window shows for a context number, and that it becomes a child window
 * of a modal dialog that is open. Before each test the fixture writes two HTML pages to a
 * temporary folder and turns the HTML help on for it; the tests then call PokazPomoc and read the
 * result from the window that plat::OknoPomocy() returns. That window may remain from an earlier
 * test, so the fixture hides it after each one.
 */
#include "oknopomocy.h"

#include <fstream>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include "pomoc.h"
#include "qtekst.h"

namespace {

void Zapisz(const std::string& plik, const std::string& tekst) { std::ofstream(plik) << tekst; }

class OknoPomocy : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = plat::ZQSciezki(dir_.path()) + "/";
        Zapisz(folder_ + "1060.html",
               "<html><head><meta charset=\"utf-8\"><title>Skaner</title></head>"
               "<body><p>Skaner potrzebuje kolumn.</p></body></html>");
        Zapisz(folder_ + "index.html",
               "<html><head><meta charset=\"utf-8\"><title>Spis treści</title></head><body><p>Spis</p></body></html>");
        plat::WlaczPomocHtml(folder_);
    }
    void TearDown() override {
        plat::UstawPokazPomocy(nullptr);
        if (plat::OknoPomocy()) plat::OknoPomocy()->hide();
    }
    static QString Plik() { return plat::OknoPomocy()->Strona->source().toLocalFile(); }

    QTemporaryDir dir_;
    std::string folder_;
};

TEST_F(OknoPomocy, AContextOpensItsPageOrTheContents) {
    plat::PokazPomoc(1060);
    TOknoPomocy* okno = plat::OknoPomocy();
    ASSERT_NE(okno, nullptr);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(Plik(), dir_.filePath(QStringLiteral("1060.html")));
    EXPECT_TRUE(okno->Strona->toPlainText().contains(QStringLiteral("Skaner potrzebuje kolumn.")));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Pomoc – Skaner"));

    // a context without a page of its own
    plat::PokazPomoc(4242);
    EXPECT_EQ(plat::OknoPomocy(), okno);
    EXPECT_EQ(Plik(), dir_.filePath(QStringLiteral("index.html")));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Pomoc – Spis treści"));
}

TEST_F(OknoPomocy, AFolderWithoutPagesShowsNothing) {
    QTemporaryDir pusty;
    plat::WlaczPomocHtml(plat::ZQSciezki(pusty.path()) + "/");
    if (plat::OknoPomocy()) plat::OknoPomocy()->hide();
    plat::PokazPomoc(1060);
    // No window exists yet when this test runs alone; one kept from an earlier test must stay
    // hidden.
    EXPECT_TRUE(plat::OknoPomocy() == nullptr || !plat::OknoPomocy()->isVisible());
}

TEST_F(OknoPomocy, AskedFromAModalWindowItCanBeUsedBesideIt) {
    QDialog modalne;
    bool sprawdzone = false;
    // The zero timer fires once exec() runs the event loop, so the help is asked for while the
    // dialog is modal.
    QTimer::singleShot(0, &modalne, [&] {
        plat::PokazPomoc(1060);
        TOknoPomocy* okno = plat::OknoPomocy();
        ASSERT_NE(okno, nullptr);
        EXPECT_TRUE(okno->isVisible());
        EXPECT_EQ(okno->parentWidget(), &modalne);
        EXPECT_TRUE(okno->isWindow());
        sprawdzone = true;
        okno->hide();
        modalne.reject();
    });
    // A failed ASSERT leaves the lambda above before reject(); this timer then ends exec() and
    // sprawdzone stays false.
    QTimer::singleShot(3000, &modalne, [&] { modalne.reject(); });
    modalne.exec();
    EXPECT_TRUE(sprawdzone);
}

}  // namespace
