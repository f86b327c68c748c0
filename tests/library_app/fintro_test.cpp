/*
 * Opens the information window modally and checks when it appears, what it displays and what its
 * buttons and keys do. Each test has a new window and an empty temporary folder. Pokaz makes one
 * showing through WModalnym, runs the test's action inside it and closes the window; Pokazane is
 * the short form for tests that only ask whether it appeared. The window remembers its earlier
 * showings and its checkbox, so the order of showings within a test matters.
 */
#include "fintro.h"

#include <string>
#include <vector>

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "folders.h"
#include "modalne.h"
#include "powloka.h"
#include "przycisk.h"
#include "qtekst.h"

namespace {

// The macro must end with a slash, since the relative path is joined to it directly.
const std::string kFixtura = std::string(VELMORA_FIXTURES) + "rtf/info.rtf";

class Fintro : public ::testing::Test {
protected:
    void SetUp() override {
        okno_ = new Tffintro;
        // PokazInfo takes no window, and the last test looks for its page in okno_, so the global
        // has to point here before a test body runs.
        ffintro = okno_;
        // Tests append bare file names, so the slash must be part of folder_.
        folder_ = plat::ZQSciezki(dir_.path()) + "/";
    }
    void TearDown() override {
        // ButtonsAndKeys installs a handler that refers to a local of its test body, so it must
        // not stay for the next test.
        plat::UstawOtwieranieAdresow(nullptr);
        delete okno_;
    }

    // Pokaz with akcja run inside the window when it shows; true when it showed.
    bool Pokaz(const std::string& plik, bool force, bool showBox, bool firstTimeOnly, uint32_t kolor,
               const std::function<void()>& akcja = {}) {
        bool wynik = false;
        const bool pokazane = WModalnym([&] { wynik = okno_->Pokaz(0, plik, force, showBox, firstTimeOnly, kolor); },
                                        [&] {
                                            EXPECT_EQ(QApplication::activeModalWidget(), okno_);
                                            if (akcja) akcja();
                                            // Ends the modal call, which otherwise would not
                                            // return. After an action that closed the window
                                            // itself, this finds it hidden already.
                                            okno_->close();
                                        });
        // What Pokaz reports must agree with whether a modal window really came up.
        EXPECT_EQ(wynik, pokazane);
        return pokazane;
    }
    bool Pokazane(const std::string& plik, bool force, bool firstTimeOnly) {
        return Pokaz(plik, force, true, firstTimeOnly, 0xF8C2C8);
    }

    Tffintro* okno_ = nullptr;
    QTemporaryDir dir_;
    std::string folder_;
};

TEST_F(Fintro, ShowsTheRtfPageWithPolishLettersBoldAndUnicode) {
    EXPECT_TRUE(Pokaz(kFixtura, false, true, true, 0xFFFFFF, [&] {
        const QString tekst = okno_->RichEdit1->toPlainText();
        EXPECT_TRUE(tekst.contains(QStringLiteral("Zażółć gęślą jaźń")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("euro: €, Ł koniec")));
        const QTextBlock tytul = okno_->RichEdit1->document()->firstBlock();
        EXPECT_EQ(tytul.begin().fragment().charFormat().fontWeight(), QFont::Bold);
        // white is shown as a light lilac
        EXPECT_EQ(okno_->RichEdit1->palette().color(QPalette::Base), plat::QKolor(0xE6E6FF));
        EXPECT_TRUE(okno_->RichEdit1->isReadOnly());
        EXPECT_TRUE(okno_->CheckBox1->isVisible());
        EXPECT_EQ(okno_->CheckBox1->text(), QStringLiteral("Więcej nie pokazuj ..."));
        EXPECT_EQ(okno_->windowTitle(), QStringLiteral(" Info"));
        const QSize ekran = QGuiApplication::primaryScreen()->geometry().size();
        // On a 1920 x 1080 screen the window is 1840 x 1000. The text then takes 1820 x 875 from
        // (10, 115), leaving 10 pixels at the left, right and bottom, and the buttons start at
        // 1570 and 1750.
        EXPECT_EQ(okno_->size(), ekran - QSize(80, 80));
        EXPECT_EQ(okno_->RichEdit1->geometry(), QRect(10, 115, okno_->width() - 20, okno_->height() - 125));
        EXPECT_EQ(okno_->Przycisk1->geometry().left(), okno_->width() - 270);
        EXPECT_EQ(okno_->Przycisk2->geometry().left(), okno_->width() - 90);
        EXPECT_EQ(okno_->Przycisk2->Napis(), "Zamknij");
    }));
}

TEST_F(Fintro, AMissingFileShowsNothingAndKeepsTheFirstTime) {
    const std::string plik = folder_ + "vrel.rtf";
    // Neither failed call may use up the first time, or the first-time-only showing after the copy
    // would be refused.
    EXPECT_FALSE(Pokazane(plik, false, true));
    EXPECT_FALSE(Pokazane(plik, true, false));
    // the file appears: a later showing, even a first-time-only one, shows it
    ASSERT_TRUE(QFile::copy(plat::QSciezka(kFixtura), plat::QSciezka(plik)));
    EXPECT_TRUE(Pokazane(plik, false, true));
    // once per run
    EXPECT_FALSE(Pokazane(plik, false, true));
    // Forcing overrides the checkbox, not firstTimeOnly: once the page has been shown, this
    // combination is refused too.
    EXPECT_FALSE(Pokazane(plik, true, true));
    // on demand always
    EXPECT_TRUE(Pokazane(plik, true, false));
}

TEST_F(Fintro, TheSwitchHoldsBackAllButAForcedShowing) {
    EXPECT_TRUE(Pokaz(kFixtura, false, true, false, 0xF8C2C8,
                      [&] { KliknijPrzelacznik(okno_->CheckBox1); }));
    EXPECT_TRUE(okno_->NiePokazuj());
    EXPECT_FALSE(Pokazane(kFixtura, false, false));
    EXPECT_TRUE(Pokaz(kFixtura, true, false, false, 0xF8C2C8, [&] {
        EXPECT_FALSE(okno_->CheckBox1->isVisible());
        EXPECT_EQ(okno_->RichEdit1->palette().color(QPalette::Base), plat::QKolor(0xF8C2C8));
    }));

    // one byte in the configuration file
    plat::PisarzBajtow pisarz;
    okno_->ZapiszUstawienie(pisarz);
    EXPECT_EQ(pisarz.Dane(), std::string(1, '\1'));
    // Built with a count because a plain "\0" literal would convert to an empty string.
    const std::string zero(1, '\0');
    plat::CzytnikBajtow s0(zero);
    okno_->WczytajUstawienie(s0);
    EXPECT_FALSE(okno_->NiePokazuj());
    // With no byte to read, the setting keeps its value. It is set to true first, so falling back
    // to false would be noticed.
    plat::CzytnikBajtow pusty("");
    okno_->UstawNiePokazuj(true);
    okno_->WczytajUstawienie(pusty);
    EXPECT_TRUE(okno_->NiePokazuj());
}

TEST_F(Fintro, ButtonsAndKeys) {
    std::vector<QString> otwarte;
    plat::UstawOtwieranieAdresow([&](const QString& a) {
        otwarte.push_back(a);
        return true;
    });
    struct Przypadek {
        const char* opis;
        std::function<void()> akcja;
    };
    const std::vector<Przypadek> przypadki = {
        {"Zamknij", [&] { QTest::mouseClick(okno_->Przycisk2, Qt::LeftButton); }},
        {"Esc", [&] { QTest::keyClick(okno_->RichEdit1, Qt::Key_Escape); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        bool zamkniete = false;
        Pokaz(kFixtura, true, true, false, 0xF8C2C8, [&] {
            p.akcja();
            // Read straight after the action, because Pokaz closes the window itself a moment
            // later and would hide a button or key that did nothing.
            zamkniete = !okno_->isVisible();
        });
        EXPECT_TRUE(zamkniete);
    }
    Pokaz(kFixtura, true, true, false, 0xF8C2C8, [&] {
        EXPECT_EQ(okno_->Przycisk1->Napis(), "pomoc/index.html");
        QTest::mouseClick(okno_->Przycisk1, Qt::LeftButton);
        EXPECT_TRUE(okno_->isVisible());
    });
    // Exactly one address is opened: the button's caption appended to the program folder.
    EXPECT_EQ(otwarte, std::vector<QString>{plat::QSciezka(plat::FolderProgramu()) + QStringLiteral("pomoc/index.html")});
}

TEST_F(Fintro, TheProgramsInformationPage) {
    // nothing in the folder yet
    EXPECT_FALSE(WModalnym([&] { EXPECT_FALSE(PokazInfo(false, true, folder_)); }, [] {}));
    // Only the folder is passed to PokazInfo, so the copy must carry the file name that function
    // looks for.
    ASSERT_TRUE(QFile::copy(plat::QSciezka(kFixtura), plat::QSciezka(folder_ + "vrel.rtf")));
    bool wynik = false;
    EXPECT_TRUE(WModalnym([&] { wynik = PokazInfo(false, true, folder_); }, [&] {
        EXPECT_TRUE(okno_->CheckBox1->isVisible());
        EXPECT_EQ(okno_->RichEdit1->palette().color(QPalette::Base), plat::QKolor(0xF8C2C8));
        okno_->close();
    }));
    EXPECT_TRUE(wynik);
    // every later activation asks again and is not shown; "Info" shows it
    EXPECT_FALSE(WModalnym([&] { EXPECT_FALSE(PokazInfo(false, true, folder_)); }, [] {}));
    EXPECT_TRUE(WModalnym([&] { EXPECT_TRUE(PokazInfo(true, false, folder_)); }, [&] { okno_->close(); }));
}

}  // namespace
