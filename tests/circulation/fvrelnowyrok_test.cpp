// The year-end wizards end to end through the main menu, and the class
// promotion window.
#include "fvrelnowyrok.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "blad.h"
#include "cp1250.h"
#include "czytelnicy.h"
#include "dane.h"
#include "days.h"
#include "dialogi.h"
#include "files.h"
#include "fopcje.h"
#include "fvrelerr.h"
#include "fvrelinwent.h"
#include "fvrellosa.h"
#include "fvrelmain.h"
#include "fvrelprom.h"
#include "fvrelprzeszacowanie.h"
#include "fvrelubytkiusuwanie.h"
#include "kolor.h"
#include "ksiazki.h"
#include "modalne.h"
#include "obieg.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "pomoc.h"
#include "qtekst.h"
#include "slowniki.h"

namespace fs = std::filesystem;

namespace {

// Whole-day serial number as a double, the form in which the loans and the reader and holding date
// fields of these tests take a date.
double D(int r, int m, int d) { return static_cast<double>(plat::DzienDaty(r, m, d)); }

// Runs the real windows over the global data (Ksiazki, Czytelnicy, Oddzialy, Ogolne). The windows
// and the test body share that data, so a test may change it directly, press buttons, and then
// read the result from the same objects.
class Kreatory : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X characters in place.
        char wzor[] = "/tmp/velmora-kreator-XXXXXX";
        ASSERT_NE(::mkdtemp(wzor), nullptr);
        // The slash at the end is part of dom_, so file names are simply appended to it.
        dom_ = std::string(wzor) + "/";
        ::setenv("HOME", dom_.c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dom_ + "stan").c_str(), 1);
        // The environment is set first, so whatever path the windows take from it while they are
        // built lies in the temporary folder. The program windows come before those of circulation
        // and go after them in TearDown.
        UtworzOknaProgramu();
        UtworzOknaObiegu();
        // An empty handler takes the error reports for the length of the test; TearDown sets it
        // back to nullptr.
        UstawZglaszanieBledu([](int) {});
        Opcje->UstalKolejnoscKolumn();
        // Answers each file choice with nowy.skv as if the user had accepted it. The year's first
        // save goes to the name already held by SaveDialog1, stary.skv, so the old and the new
        // year can be told apart on disk.
        plat::UstawWyborPliku([this](plat::TWyborPliku& w) {
            w.nazwa = plat::QSciezka(dom_ + "nowy.skv");
            return true;
        });
        ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "stary.skv";
    }
    void TearDown() override {
        plat::UsunOdpowiedzi();
        // Windows are removed in the reverse order of SetUp. The folder goes last, so files
        // written while the windows close are deleted with it.
        UsunOknaObiegu();
        UsunOknaProgramu();
        UstawZglaszanieBledu(nullptr);
        fs::remove_all(dom_);
    }

    // Three holdings, classes 1a, 1b, 2c; three readers: Ala (1a) with an
    // ended loan of holding 0 and an open loan of holding 1, Ola (1a) with a
    // loan without a loan date of holding 2, Jan (1b) who left.
    void Biblioteka() {
        for (int i = 0; i < 3; ++i) Ksiazki->Dodaj(-1);
        for (const char* k : {"1a", "1b", "2c"}) Oddzialy->Dopisz(k, kKolorWpisu);
        // Looked up after all three classes have been added, so that the stored indexes are the
        // final ones.
        const unsigned short a = Oddzialy->Znajdz("1a"), b = Oddzialy->Znajdz("1b");
        const char* imiona[] = {"Ala", "Ola", "Jan"};
        for (int i = 0; i < 3; ++i) {
            // The new reader is addressed as position i right after the call, which holds only as
            // long as Dodaj(-1) appends at the end.
            Czytelnicy->Dodaj(-1);
            TCzytelnik& c = (*Czytelnicy)[static_cast<size_t>(i)];
            c.imie = imiona[i];
            c.oddz = i < 2 ? a : b;
            c.data_zap = D(2020, 9, 1);
            // Zero means no leaving date. Only Jan gets one afterwards, later than his enrolment,
            // and that makes him a leaver.
            c.data_wyp = 0;
        }
        (*Czytelnicy)[2].data_wyp = D(2024, 6, 20);
        (*Czytelnicy)[0].wypozyczenia.emplace_back(0, D(2023, 10, 1), D(2023, 10, 20), 0);
        (*Czytelnicy)[0].wypozyczenia.emplace_back(1, D(2023, 10, 1), 0, 0);
        (*Czytelnicy)[1].wypozyczenia.emplace_back(2, 0, 0, 0);
        // The loans were put straight into the readers' lists. The holdings keep a mirror of them,
        // which has to be rebuilt before a window works on it.
        Ksiazki->OdbudujWszystkieWypozyczenia();
        Ogolne->Zmieniony = false;
    }
    // Triggers a main menu action by its object name. For a wizard the call returns only when the
    // wizard closes, so it is passed to WModalnym as the opening step. A missing action fails the
    // test but leaves only this function.
    static void Menu(const char* nazwa) {
        auto* a = ffvrelmain->findChild<QAction*>(QString::fromUtf8(nazwa));
        ASSERT_NE(a, nullptr) << nazwa;
        a->trigger();
    }
    // One character for each of the five steps, x when done: after steps 1 to 3 the result is
    // "xxx..". Steps count from 1 here, while Button, GroupBox and Numer count from 0.
    static std::string Stan(const Tffvreluniwerwizard& k) {
        std::string s;
        for (int n = 1; n <= 5; ++n) s += k.KrokZrobiony(n) ? 'x' : '.';
        return s;
    }
    // Types a text into the current cell of a grid, one key event each.
    static void Pisz(QWidget* w, const char* utf8) {
        // Goes through UTF-16 characters, not UTF-8 bytes: "Ślązacy" gives seven key events, not
        // nine. The key code is 0 and only the text counts.
        for (QChar z : QString::fromUtf8(utf8)) Klawisz(w, 0, Qt::NoModifier, QString(z));
    }
    // Rows y0 to y1 of column 1 selected, the cursor on y0.
    static void Zaznacz(int y0, int y1) {
        TCellEdi* s = ffvrelprom->CellEdi1;
        s->SetKurx(1);
        s->SetKury(y0);
        // The selection counts columns and rows from 1, the cursor from 0. Zaznacz(0, 2) therefore
        // selects column 2, rows 1 to 3.
        s->SetSelection({2, y0 + 1, 2, y1 + 1});
    }

    std::string dom_;
};

TEST_F(Kreatory, TheNewYearKeepsTheOldYearAndCarriesOnlyOpenLoansAndRenamedClasses) {
    Biblioteka();
    Tffvrelnowyrok& k = *ffvrelnowyrok;
    // The first function opens the wizard and the second acts while it is open. The second has to
    // close it at the end, or the opening call would not return.
    EXPECT_TRUE(WModalnym([] { Menu("Zainicjujnowyrokszkolny1"); }, [&] {
        EXPECT_EQ(k.windowTitle(), QString::fromUtf8("Nowy rok szkolny (czytelniczy)"));
        // step 3 before steps 1 and 2: nothing happens
        QTest::mouseClick(k.Button[2], Qt::LeftButton);
        // Ala still has both loans, so the refused step has left the data alone as well as the
        // step marks.
        EXPECT_EQ((*Czytelnicy)[0].wypozyczenia.size(), 2u);
        EXPECT_EQ(Stan(k), ".....");
        for (int n : {1, 2, 3}) QTest::mouseClick(k.Button[n - 1], Qt::LeftButton);
        EXPECT_EQ(Stan(k), "xxx..");
        EXPECT_TRUE(plat::PlikIstnieje(dom_ + "stary.skv"));
        // step 4: rename 1a to 2a, leavers deleted by "Koniec"
        WPetli([] {
            TCellEdi* s = ffvrelprom->CellEdi1;
            s->setFocus();
            Zaznacz(0, 0);
            // The tilde is sent before the name and is no part of it: the checks further down
            // expect plain "2a".
            Klawisz(s, 0, Qt::NoModifier, "~");
            Pisz(s, "2a");
            // Leavers go only with this box checked and the window left by the button. The next
            // test leaves by the close box and keeps all three readers.
            ffvrelprom->CheckBox1->setChecked(true);
            QTest::mouseClick(ffvrelprom->SpeedButton2, Qt::LeftButton);
        });
        // This click does not return while the promotion window is open, so the actions that fill
        // and close that window had to be queued before it.
        QTest::mouseClick(k.Button[3], Qt::LeftButton);
        QTest::mouseClick(k.Button[4], Qt::LeftButton);
        EXPECT_EQ(Stan(k), "xxxxx");
        // Closes the wizard, which lets the menu call and WModalnym return.
        k.SpeedButton1->click();
    }));
    EXPECT_FALSE(k.isVisible());

    // the new file: open loans only, every mirror rebuilt, 1a renamed, Jan gone
    ASSERT_TRUE(WczytajPlikDanych(dom_ + "nowy.skv"));
    // Loading replaces the global data, so from here on the checks see what was saved and not what
    // the wizard left in memory. Of three readers Jan is gone.
    ASSERT_EQ(Czytelnicy->size(), 2u);
    // The loan of holding 0 was returned and is dropped; the loan of holding 1 is open and stays.
    // Ola's loan has no loan date, does not count as open and goes too.
    ASSERT_EQ((*Czytelnicy)[0].wypozyczenia.size(), 1u);
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[0].ksiazka, 1);
    EXPECT_TRUE((*Czytelnicy)[1].wypozyczenia.empty());
    // The holdings' side has to agree with the readers: one loan left in all, at holding 1.
    EXPECT_TRUE((*Ksiazki)[0].wypozyczenia.empty());
    EXPECT_EQ((*Ksiazki)[1].wypozyczenia.size(), 1u);
    EXPECT_TRUE((*Ksiazki)[2].wypozyczenia.empty());
    EXPECT_EQ((*Oddzialy)[(*Czytelnicy)[0].oddz].Tekst, "2a");
    EXPECT_EQ((*Oddzialy)[(*Czytelnicy)[1].oddz].Tekst, "2a");
    // Still three classes: the rename changed the entry in place, so both readers follow it
    // through their unchanged index and no fourth class appears.
    EXPECT_EQ(Oddzialy->size(), 3u);

    // the old year stays in the file of step 1
    ASSERT_TRUE(WczytajPlikDanych(dom_ + "stary.skv"));
    // Three readers, two loans and the old class name show that step 1 wrote its file before a
    // later step touched the data.
    EXPECT_EQ(Czytelnicy->size(), 3u);
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia.size(), 2u);
    EXPECT_EQ((*Oddzialy)[(*Czytelnicy)[0].oddz].Tekst, "1a");
}

TEST_F(Kreatory, APromotionNameAndColourGoToEverySelectedClass) {
    Biblioteka();
    EXPECT_TRUE(WModalnym([] { ffvrelprom->Wykonaj(); }, [] {
        TCellEdi* s = ffvrelprom->CellEdi1;
        s->setFocus();
        // All three rows are selected, so one typed name and one colour have to reach each of
        // them.
        Zaznacz(0, 2);
        Klawisz(s, 0, Qt::NoModifier, "~");
        Pisz(s, "Ślązacy");
        ffvrelprom->Kolor1Akcja(0x123456);
        TTekstOczka o;
        // Asks the grid for the cell in column 0, row 1, the current name of the second class. The
        // new name is typed in column 1.
        ffvrelprom->CellEdi1Oczko(s, 0, 1, o);
        EXPECT_EQ(o.DajTekst(0), "1b");  // the current name stays until the window closes
        ffvrelprom->close();  // the close box: nobody is deleted
    }));
    for (size_t i = 0; i < 3; ++i) {
        // The dictionary holds CP1250 text, so the expected name is converted before the
        // comparison.
        EXPECT_EQ((*Oddzialy)[i].Tekst, plat::Utf8DoCp1250("Ślązacy")) << i;
        EXPECT_EQ((*Oddzialy)[i].Kolor, 0x123456u);
    }
    // Jan has a leaving date but is still here, because the window was left by its close box.
    EXPECT_EQ(Czytelnicy->size(), 3u);
    EXPECT_TRUE(Ogolne->Zmieniony);
}

// A press on the colour panel marks the data; a second press on the same
// spot gives the selected classes the colour they have: no change.
TEST_F(Kreatory, APromotionColourChosenAgainChangesNothing) {
    Biblioteka();
    EXPECT_TRUE(WModalnym([] { ffvrelprom->Wykonaj(); }, [] {
        ffvrelprom->CellEdi1->setFocus();
        Zaznacz(0, 1);
        // Both presses use this one point, so both choose the same colour.
        const QPoint p = ffvrelprom->Kolor1->rect().center();
        for (const bool zmienia : {true, false}) {
            // Cleared before each press, otherwise the mark left by the first press would hide
            // that the second changes nothing.
            Ogolne->Zmieniony = false;
            QTest::mouseClick(ffvrelprom->Kolor1, Qt::LeftButton, {}, p);
            EXPECT_EQ(Ogolne->Zmieniony, zmienia);
        }
        ffvrelprom->close();
    }));
}

TEST_F(Kreatory, AnAcceptedAppearanceDialogMarksThePromotionAsChanged) {
    Biblioteka();
    EXPECT_TRUE(WModalnym([] { ffvrelprom->Wykonaj(); }, [] {
        WPetli([] {
            // Up is pressed three times to move the setting, then Escape leaves the dialog. The
            // actions are queued because the call below blocks while the options window is open.
            for (int i = 0; i < 3; ++i) Klawisz(ffopcje->UpDown1, Qt::Key_Up);
            Klawisz(ffopcje->UpDown1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        });
        ffvrelprom->CellEdi1LeftTopAkcja();
        // Biblioteka cleared the flag, so it was set after the promotion window was opened.
        EXPECT_TRUE(Ogolne->Zmieniony);
        ffvrelprom->close();
    }));
}

TEST_F(Kreatory, RevaluationAndLossRemovalShowTheFinalSaveAsTheirFourthStep) {
    Biblioteka();
    (*Ksiazki)[0].wart = 20;
    (*Ksiazki)[0].data_wpis = plat::Dzisiaj();
    // One row per wizard: both share the same base class and step layout and differ in menu entry,
    // title and the mode of the inventory window.
    struct Przypadek {
        Tffvreluniwerwizard* kreator;
        const char* menu;
        const char* tytul;
        int32_t tryb;
    };
    const Przypadek przypadki[] = {
        {ffvrelprzeszacowanie, "Przeszacowaniewartociksiek1", "Przeszacowanie wartości niektórych książek",
         TRYB_PRZESZACOWANIE},
        {ffvrelubytkiusuwanie, "Usuubytkistarszeni1", "Usuwanie starych ubytków", TRYB_USUWANIE_UBYTKOW},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.menu);
        Tffvreluniwerwizard& k = *p.kreator;
        EXPECT_TRUE(WModalnym([&] { Menu(p.menu); }, [&] {
            EXPECT_EQ(k.windowTitle(), QString::fromUtf8(p.tytul));
            // Group 4 is hidden, group 5 moves up to the height of number 4, and number 5 is
            // hidden. The user sees four steps, while the final save is still step 5 in the code:
            // Button[4] and KrokZrobiony(5).
            EXPECT_FALSE(k.GroupBox[3]->isVisible());
            EXPECT_TRUE(k.Numer[3]->isVisible());
            EXPECT_FALSE(k.Numer[4]->isVisible());
            EXPECT_EQ(k.GroupBox[4]->y(), k.Numer[3]->y());
            // step 3 before steps 1 and 2: the inventory window does not open
            bool otwarte = false;
            // Runs inside the inventory window's event loop if the click opens one; otherwise it
            // stays queued and otwarte remains false.
            WPetli([&] {
                otwarte = ffvrelinwent->isVisible();
                ffvrelinwent->close();
            });
            QTest::mouseClick(k.Button[2], Qt::LeftButton);
            EXPECT_FALSE(otwarte);
            // Runs the probe that is still queued. Left waiting, it would run during the later
            // click on step 3 and close the inventory window before the real check.
            QCoreApplication::processEvents();
            for (int n : {1, 2}) QTest::mouseClick(k.Button[n - 1], Qt::LeftButton);
            WPetli([&] {
                EXPECT_TRUE(ffvrelinwent->isVisible());
                EXPECT_EQ(ffvrelinwent->Tryb, p.tryb);
                // Without this the click on step 3 would not return.
                ffvrelinwent->close();
            });
            QTest::mouseClick(k.Button[2], Qt::LeftButton);
            // Removes any file left by an earlier step or by the previous wizard, so the file
            // found below can only come from this final save.
            fs::remove(dom_ + "nowy.skv");
            QTest::mouseClick(k.Button[4], Qt::LeftButton);
            EXPECT_TRUE(k.KrokZrobiony(5));
            EXPECT_TRUE(plat::PlikIstnieje(dom_ + "nowy.skv"));
            k.SpeedButton1->click();
        }));
    }
}

// F1 on every window of circulation and on each of its controls, the
// wizards and both registers shown: each help context asked for has a page
// of its own that names what the asking window shows.
TEST_F(Kreatory, EveryWindowOfCirculationHasItsHelpPage) {
    std::map<int, std::set<QString>> konteksty;  // context -> what the asking windows show
    QString pytajace;
    // Records each help request under the window named in pytajace, which therefore has to be set
    // before every F1. The handler refers to local variables and is taken off before they go.
    plat::UstawPokazPomocy([&](int t) { konteksty[t].insert(pytajace); });
    for (QDialog* w : std::initializer_list<QDialog*>{ffvrelnowyrok, ffvrelprzeszacowanie, ffvrelubytkiusuwanie, ffvrelprom})
        EXPECT_TRUE(WModalnym([w] { w->exec(); }, [&] {
            pytajace = w->windowTitle();
            QTest::keyClick(w, Qt::Key_F1);
            w->close();
        }));
    // The same window serves both registers, so its title is read anew in each mode.
    for (int tryb : {TRYB_KSIEGA, TRYB_UBYTKI})
        EXPECT_TRUE(WModalnym([tryb] { ffvrelinwent->Pokaz(tryb); }, [&] {
            pytajace = ffvrelinwent->windowTitle();
            QTest::keyClick(ffvrelinwent->CellEdi1, Qt::Key_F1);
            ffvrelinwent->close();
        }));
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (okno == ffvrelerr) continue;  // its context is its message's
        pytajace = okno->windowTitle().trimmed();
        QTest::keyClick(okno, Qt::Key_F1);
        // The search also finds child dialogs and their controls. These belong to another window
        // and are skipped here, since the outer loop reaches them under their own title.
        for (QWidget* kontrolka : okno->findChildren<QWidget*>())
            if (kontrolka->window() == okno) QTest::keyClick(kontrolka, Qt::Key_F1);
    }
    plat::UstawPokazPomocy(nullptr);
    // Contexts that have to have been asked for. Without this list a window that no longer reacts
    // to F1 would go unnoticed.
    for (int t : {60, 210, 230, 310, 320, 340, 400, 405, 406, 410, 420, 440, 450}) EXPECT_TRUE(konteksty.count(t)) << t;
    for (const auto& [t, okna] : konteksty) {
        SCOPED_TRACE(t);
        QFile plik(plat::QSciezka(std::string(VELMORA_ZASOBY_DIR) + "/pomoc/" + std::to_string(t) + ".html"));
        if (!plik.open(QIODevice::ReadOnly)) {
            // The loop goes on after a missing page, so one run reports all of them.
            ADD_FAILURE() << "no page of its own";
            continue;
        }
        QTextDocument d;
        d.setHtml(QString::fromUtf8(plik.readAll()));
        // Several windows may share a context, and then its page has to name each of them. The
        // comparison uses the page's plain text, so markup does not count.
        for (const QString& okno : okna)
            EXPECT_TRUE(d.toPlainText().contains(okno)) << okno.toStdString() << ": the page does not name its window";
    }
}

}  // namespace
