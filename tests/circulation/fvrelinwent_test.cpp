// The inventory window in its four modes, reached from the main menu, and
// the menu's XML exports.
#include "fvrelinwent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "blad.h"
#include "cp1250.h"
#include "czytelnicy.h"
#include "days.h"
#include "eksportxml.h"
#include "files.h"
#include "folders.h"
#include "fvrelmain.h"
#include "ksiazki.h"
#include "modalne.h"
#include "obieg.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "powloka.h"
#include "qtekst.h"
#include "radiogroup.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace fs = std::filesystem;

namespace {

// Dates are day numbers held as doubles, so D(2020, 1, 1) + 1 is the next day.
double D(int r, int m, int d) { return static_cast<double>(plat::DzienDaty(r, m, d)); }

// The program's texts are in code page 1250 while this source is UTF-8, so an expected text with
// Polish letters has to pass through here before it is compared.
std::string Pl(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

// The program's windows and circulation's, in a home and working folder of
// their own; errors and opened documents are recorded.
class Okna : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the template has to be a writable array and not
        // a pointer to a literal.
        char wzor[] = "/tmp/velmora-inwent-XXXXXX";
        ASSERT_NE(::mkdtemp(wzor), nullptr);
        // With the slash at the end, the tests can join a file name straight onto dom_.
        dom_ = std::string(wzor) + "/";
        ::setenv("HOME", dom_.c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dom_ + "stan").c_str(), 1);
        // The working folder belongs to the whole process; it is kept here so that TearDown can
        // put it back.
        staryFolder_ = QDir::currentPath();
        QDir::setCurrent(plat::QSciezka(dom_));
        // The windows are created after HOME, the state folder and the working folder are set, so
        // code that runs while they are built already sees the test's own folders.
        UtworzOknaProgramu();
        UtworzOknaObiegu();
        // This hook and the next one capture this, so TearDown has to clear both before the
        // fixture is destroyed.
        UstawZglaszanieBledu([this](int k) { bledy_.push_back(k); });
        plat::UstawOtwieranieAdresow([this](const QString& a) {
            otwarte_.push_back(a);
            return true;
        });
        Opcje->UstalKolejnoscKolumn();
    }
    void TearDown() override {
        plat::UstawOtwieranieAdresow(nullptr);
        // Windows go in the reverse order of their creation. The error hook is cleared only after
        // them, so an error reported while they are destroyed still lands in bledy_.
        UsunOknaObiegu();
        UsunOknaProgramu();
        UstawZglaszanieBledu(nullptr);
        // The process leaves the temporary folder before the folder is deleted.
        QDir::setCurrent(staryFolder_);
        fs::remove_all(dom_);
    }

    // Holdings: 0 "Alfa" 10 zł, 1 "Beta" 5,50 zł lent, 2 "Gamma" written off
    // 2020-05-10 (40 zł), 3 "Delta" loss number 5 (20 zł), 4 "Epsilon" written
    // off 2023-01-15.
    void Biblioteka() {
        const char* tytuly[] = {"Alfa", "Beta", "Gamma", "Delta", "Epsilon"};
        const double ceny[] = {10, 5.5, 40, 20, 80};
        for (int i = 0; i < 5; ++i) {
            // Indexing with i on the next line relies on Dodaj(-1) putting the new record at the
            // end of the list.
            Ksiazki->Dodaj(-1);
            TKsiazka& b = (*Ksiazki)[static_cast<size_t>(i)];
            b.tyt = tytuly[i];
            // Price and value start equal, so both columns have the same total and a revaluation
            // shows up as a change in wart.
            b.cena = b.wart = ceny[i];
            b.num_inw = std::to_string(100 + i);
            // Entry dates run from 2020-01-01 for Alfa to 2020-01-05 for Epsilon, so a range of a
            // single day picks out a single holding.
            b.data_wpis = D(2020, 1, 1) + i;
        }
        (*Ksiazki)[2].data_kas = D(2020, 5, 10);
        (*Ksiazki)[3].num_ubyt = "5";
        (*Ksiazki)[4].data_kas = D(2023, 1, 15);
        // One reader has all three loans. The first field is the index of the holding and the
        // third the day of return, where 0 means the loan is still open, as with Beta.
        Czytelnicy->Dodaj(-1);
        (*Czytelnicy)[0].wypozyczenia.emplace_back(1, D(2024, 3, 1), 0, 0);
        (*Czytelnicy)[0].wypozyczenia.emplace_back(2, D(2019, 3, 1), D(2019, 3, 9), 0);
        (*Czytelnicy)[0].wypozyczenia.emplace_back(4, D(2019, 4, 1), D(2019, 4, 9), 0);
        // The loans were put straight into the reader's list, so the holdings' side of them has to
        // be brought up to date before a window counts them.
        Ksiazki->OdbudujWszystkieWypozyczenia();
        // Filling the lists must not count as a change: the revaluation case later expects this
        // flag to be set by the window alone.
        Ogolne->Zmieniony = false;
    }

    // Asks the window's cell handler for the text directly, so nothing has to be painted. A row
    // equal to IleWierszy() is the totals row.
    static std::string Komorka(int x, int y) {
        TTekstOczka o;
        ffvrelinwent->CellEdi1Oczko(ffvrelinwent->CellEdi1, x, y, o);
        return o.DajTekst(0);
    }
    // The display column of an attribute.
    static int Kolumna(int32_t id) {
        // Columns can be reordered or hidden, so the position is searched for by identifier; -1
        // means the column is not displayed.
        for (int x = 0; x < ffvrelinwent->IleKolumn(); ++x)
            if (ffvrelinwent->KolumnaId(x) == id) return x;
        return -1;
    }
    // Each row is mapped through Rekord to its index in Ksiazki. The titles are sorted, so the
    // comparison does not depend on the order of the rows.
    static std::vector<std::string> Tytuly() {
        std::vector<std::string> t;
        for (int y = 0; y < ffvrelinwent->IleWierszy(); ++y) t.push_back((*Ksiazki)[static_cast<size_t>(ffvrelinwent->Rekord(y))].tyt);
        std::sort(t.begin(), t.end());
        return t;
    }
    // Triggers a menu entry by its object name. A failed ASSERT leaves only this helper, not the
    // test that called it.
    static void Menu(const char* nazwa) {
        auto* a = ffvrelmain->findChild<QAction*>(QString::fromUtf8(nazwa));
        ASSERT_NE(a, nullptr) << nazwa;
        a->trigger();
    }
    // The window opened in a mode, akcja run while it is shown, then closed by Esc.
    static void WOknie(int32_t tryb, const std::function<void()>& akcja) {
        // The first function opens the window and the second acts on it while it is shown. The
        // action must leave the window open, since Esc is sent after it.
        EXPECT_TRUE(WModalnym([tryb] { ffvrelinwent->Pokaz(tryb); }, [&] {
            EXPECT_TRUE(ffvrelinwent->isVisible());
            akcja();
            Klawisz(ffvrelinwent->CellEdi1, Qt::Key_Escape);
        }));
        EXPECT_FALSE(ffvrelinwent->isVisible());
    }

    std::string dom_;
    QString staryFolder_;
    std::vector<int> bledy_;
    std::vector<QString> otwarte_;
};

// The totals follow from the listed holdings: 10 + 5,50 = 15,50 in the book and 40 + 20 + 80 =
// 140,00 in the register. The book has the single loan of Beta, the register one each for Gamma
// and Epsilon.
TEST_F(Okna, TheMenuOpensTheBookAndTheRegisterWithTheirTotalsRow) {
    Biblioteka();
    struct Przypadek {
        const char* menu;
        const char* tytul;
        std::vector<std::string> tytuly;
        const char* cena;
        const char* wypozyczen;
        const char* skan;  // a scanned holding's code and the title the cursor moves to
        const char* znaleziona;
    };
    const Przypadek przypadki[] = {
        // a lent holding stays in the book; loans do not matter
        {"KsigaInwentarzowa1", "Księga Inwentarzowa", {"Alfa", "Beta"}, "15,50", "1,00", "$101\r", "Beta"},
        {"Rejestrubytkw1", "Rejestr Ubytków", {"Delta", "Epsilon", "Gamma"}, "140,00", "2,00", "$102\r", "Gamma"},
    };
    Opcje->Skaner = 1;
    // Title of the holding under the cursor, found from the cursor's row.
    const auto biezaca = [] { return (*Ksiazki)[static_cast<size_t>(ffvrelinwent->Rekord(ffvrelinwent->CellEdi1->GetKury()))].tyt; };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.menu);
        EXPECT_TRUE(WModalnym([&] { Menu(p.menu); }, [&] {
            EXPECT_TRUE(ffvrelinwent->Label2->isVisible());  // "Skaner aktywny"
            ffvrelinwent->CellEdi1->setFocus();
            // The cursor has to start on another title, otherwise the check after the scan would
            // pass without any move.
            ASSERT_NE(biezaca(), p.znaleziona);
            // The scanner is played as keystrokes: the code is the inventory number between $ and
            // a carriage return, so 101 is Beta and 102 is Gamma.
            for (char z : std::string(p.skan)) QTest::keyClick(ffvrelinwent->CellEdi1, z);
            EXPECT_EQ(biezaca(), p.znaleziona);
            EXPECT_TRUE(ffvrelinwent->isVisible());
            EXPECT_EQ(ffvrelinwent->windowTitle(), QString::fromUtf8(p.tytul));
            EXPECT_EQ(Tytuly(), p.tytuly);
            const int n = ffvrelinwent->IleWierszy();
            EXPECT_EQ(ffvrelinwent->Panel1->text(), QString::number(n) + " ");
            EXPECT_EQ(Komorka(0, n), "R A Z E M");
            EXPECT_EQ(Komorka(Kolumna(KK_CENA), n), p.cena);
            EXPECT_EQ(Komorka(Kolumna(KK_WARTOSC), n), p.cena);
            EXPECT_EQ(Komorka(Kolumna(KK_IL_WYP), n), p.wypozyczen);
            EXPECT_EQ(Komorka(Kolumna(KK_NUMER_INW), n), "");  // columns without a total stay empty
            // One column past the last is also asked for, and it is filled with dots.
            EXPECT_EQ(Komorka(ffvrelinwent->IleKolumn(), 0), ".....");
            // Button3 writes the protocol of losses, so it belongs to the register only.
            EXPECT_EQ(ffvrelinwent->Button3->isVisible(), std::string(p.menu) == "Rejestrubytkw1");
            EXPECT_FALSE(ffvrelinwent->CellEdi2->isVisible());
            Klawisz(ffvrelinwent->CellEdi1, Qt::Key_Escape);
        }));
    }
}

// A full list of 50000 holdings still ends in its totals row, and the data
// file keeps the layout of that grid readable.
TEST_F(Okna, AFullBookKeepsItsTotalsRow) {
    for (int i = 0; i < 50000; ++i) Ksiazki->Dodaj(-1);
    for (TKsiazka& b : *Ksiazki) b.cena = 1;
    EXPECT_TRUE(WModalnym([] { Menu("KsigaInwentarzowa1"); }, [] {
        ASSERT_EQ(ffvrelinwent->IleWierszy(), 50000);
        // The grid has one row more than the list, for the totals.
        ASSERT_EQ(ffvrelinwent->CellEdi1->Ily(), 50001);
        EXPECT_EQ(Komorka(0, 50000), "R A Z E M");
        // Each price is 1, so the sum equals the number of holdings.
        EXPECT_EQ(Komorka(Kolumna(KK_CENA), 50000), Pl("50 000,00"));
        Klawisz(ffvrelinwent->CellEdi1, Qt::Key_Escape);
    }));
    const std::string dane = ZapiszDane(false);
    EXPECT_NO_THROW(CzytajDane(dane));
}

TEST_F(Okna, RevaluationTakesItsPercentageFromTheKeysAndChangesOnlyTheListedValues) {
    Biblioteka();
    // Both ends of the range are included: Alfa was entered on that very day, Beta one day later.
    // The criteria are set before the window opens, so its first list already follows them.
    ffvrelinwent->Kryteria.DataOd = D(2020, 1, 1);
    ffvrelinwent->Kryteria.DataDo = D(2020, 1, 1);
    WOknie(TRYB_PRZESZACOWANIE, [&] {
        EXPECT_EQ(Tytuly(), std::vector<std::string>{"Alfa"});
        TCellEdi* p = ffvrelinwent->CellEdi2;
        p->setFocus();
        // The percentage is typed in column 2 of the criteria grid; the keys 1 and 0 build up the
        // number 10.
        p->SetKurx(2);
        Klawisz(p, Qt::Key_1, {}, "1");
        Klawisz(p, Qt::Key_0, {}, "0");
        EXPECT_DOUBLE_EQ(ffvrelinwent->Kryteria.Procent, 10);
        QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton);
    });
    // 10 raised by 10 percent is 11; Beta and Gamma were not listed and keep their values.
    EXPECT_DOUBLE_EQ((*Ksiazki)[0].wart, 11);
    EXPECT_DOUBLE_EQ((*Ksiazki)[1].wart, 5.5);
    EXPECT_DOUBLE_EQ((*Ksiazki)[2].wart, 40);
    EXPECT_TRUE(Ogolne->Zmieniony);
}

TEST_F(Okna, ThePercentageStopsAtMinusHundred) {
    Biblioteka();
    ffvrelinwent->Kryteria.WartoscOd = 0;
    ffvrelinwent->Kryteria.WartoscDo = 10000;
    WOknie(TRYB_PRZESZACOWANIE, [&] {
        // Index 1 selects by value instead of by date, and Button1 builds the list again. Gamma,
        // Delta and Epsilon are within 0 to 10000 too, but losses are not revalued.
        ffvrelinwent->RadioGroup1->SetItemIndex(1);
        QTest::mouseClick(ffvrelinwent->Button1, Qt::LeftButton);
        EXPECT_EQ(Tytuly(), (std::vector<std::string>{"Alfa", "Beta"}));
        TCellEdi* p = ffvrelinwent->CellEdi2;
        p->setFocus();
        p->SetKurx(2);
        // However many times minus is pressed, the percentage may not pass -100, where each listed
        // value becomes 0; below that, values would turn negative.
        for (int i = 0; i < 12; ++i) Klawisz(p, Qt::Key_Minus, {}, "-");
        EXPECT_DOUBLE_EQ(ffvrelinwent->Kryteria.Procent, -100);
        QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton);
    });
    EXPECT_EQ((*Ksiazki)[0].wart, 0);
    EXPECT_EQ((*Ksiazki)[1].wart, 0);
    EXPECT_DOUBLE_EQ((*Ksiazki)[3].wart, 20);
    ffvrelinwent->RadioGroup1->SetItemIndex(0);
}

TEST_F(Okna, LossRemovalDeletesTheLossesOfTheDateRange) {
    // With every column of the losses table hidden the rows are chosen the same.
    for (const bool bezKolumn : {false, true}) {
        SCOPED_TRACE(bezKolumn);
        while (!Ksiazki->empty()) ASSERT_TRUE(Ksiazki->Usun(0));
        while (!Czytelnicy->empty()) Czytelnicy->Usun(0);
        Biblioteka();
        if (bezKolumn) {
            // A position of 0 hides a column; the order has to be worked out again before the
            // window sees it.
            for (TOpcja& k : Opcje->Tabela(TAB_UBYTKI)) k.Pozycja = 0;
            Opcje->UstalKolejnoscKolumn();
        }
        ffvrelinwent->Kryteria.DataOd = D(2020, 1, 1);
        // The last day is Epsilon's own write-off date, so the upper end counts as inside. Delta
        // has only a loss number and no date, so it is not listed.
        ffvrelinwent->Kryteria.DataDo = D(2023, 1, 15);
        WOknie(TRYB_USUWANIE_UBYTKOW, [&] {
            EXPECT_EQ(ffvrelinwent->IleKolumn(), bezKolumn ? 0 : Opcje->LiczbaKolumn(TAB_UBYTKI));
            TTekstOczka o;
            ffvrelinwent->CellEdi2LeftInfo(ffvrelinwent->CellEdi2, 0, o);
            EXPECT_EQ(o.DajTekst(0), Pl("Wiek książek"));
            EXPECT_EQ(Tytuly(), (std::vector<std::string>{"Epsilon", "Gamma"}));
            QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton);
            EXPECT_EQ(ffvrelinwent->IleWierszy(), 0);
        });
        // Alfa, Beta and Delta remain, and Delta moves from index 3 to 2.
        ASSERT_EQ(Ksiazki->size(), 3u);
        EXPECT_EQ((*Ksiazki)[2].tyt, "Delta");
        // the reader keeps only the loan of Beta, now at the same place
        ASSERT_EQ((*Czytelnicy)[0].wypozyczenia.size(), 1u);
        EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[0].ksiazka, 1);
    }
}

TEST_F(Okna, APressOnADateColumnOfNoWidthStepsNothing) {
    Biblioteka();
    ffvrelinwent->Kryteria.DataOd = D(2024, 5, 6);
    WOknie(TRYB_USUWANIE_UBYTKOW, [&] {
        TCellEdi* p = ffvrelinwent->CellEdi2;
        // The place pressed within the cell chooses the part of the date, and the right edge is
        // the day, so 6 May becomes 7 May.
        ffvrelinwent->CellEdi2MyszWOczkuAkcja(p, 0, 0, p->GetSzerIo(0) - 1, 5, 1);  // the day, forward
        EXPECT_EQ(ffvrelinwent->Kryteria.DataOd, D(2024, 5, 7));
        // At width 0 a press cannot fall on the day, month or year, so the date must stay as it
        // is.
        p->SetSzerIo(0, 0);
        ffvrelinwent->CellEdi2MyszWOczkuAkcja(p, 0, 0, 0, 5, 1);
        EXPECT_EQ(ffvrelinwent->Kryteria.DataOd, D(2024, 5, 7));
        p->SetSzerIo(0, 90);
    });
}

TEST_F(Okna, TheProtocolIsFilledEscapedWrittenAndOpened) {
    Biblioteka();
    (*Ksiazki)[2].tyt = Pl("Zażółć {gęślą} jaźń");
    std::string wzorzec;
    ASSERT_TRUE(plat::CzytajCalyPlik(std::string(VELMORA_ZASOBY_DIR) + "/wzorzec_protokolu_ubytkow.rtf", wzorzec));
    const std::string wProgramie = plat::FolderProgramu() + kWzorzecProtokolu;
    // The first step needs a run with no template at all, so a file left in the program folder
    // would spoil it.
    ASSERT_FALSE(plat::PlikIstnieje(wProgramie));
    const std::string protokol = dom_ + kProtokol;

    WOknie(TRYB_UBYTKI, [&] {
        // no template anywhere: an error, no file, nothing opened
        QTest::mouseClick(ffvrelinwent->Button3, Qt::LeftButton);
        EXPECT_EQ(bledy_, std::vector<int>{1});
        EXPECT_FALSE(plat::PlikIstnieje(protokol));

        // the template of the working folder
        ASSERT_TRUE(plat::ZapiszPlikAtomowo(dom_ + kWzorzecProtokolu, "{\\rtf1 $DATA$ $IL_DANYCH$: $DANE$}"));
        QTest::mouseClick(ffvrelinwent->Button3, Qt::LeftButton);
        ASSERT_EQ(otwarte_.size(), 1u);
        EXPECT_EQ(otwarte_[0], plat::QSciezka(protokol));
        std::string wynik;
        ASSERT_TRUE(plat::CzytajCalyPlik(protokol, wynik));
        // Three losses are counted and their numbering starts at 1.
        EXPECT_NE(wynik.find(" 3: 1. "), std::string::npos) << wynik;
        // Letters outside ASCII become \' and the hex code of their code page 1250 byte, as ż
        // becomes \'bf. Braces get a backslash, since bare ones would open and close RTF groups.
        EXPECT_NE(wynik.find("Za\\'bf\\'f3\\'b3\\'e6 \\{g\\'ea\\'9cl\\'b9\\} ja\\'9f\\'f1, "), std::string::npos) << wynik;
        EXPECT_EQ(wynik.find('$'), std::string::npos);

        // without one there, the program folder's
        fs::remove(dom_ + kWzorzecProtokolu);
        ASSERT_TRUE(plat::ZapiszPlikAtomowo(wProgramie, wzorzec));
        QTest::mouseClick(ffvrelinwent->Button3, Qt::LeftButton);
        // The program folder is outside dom_, so TearDown would not remove this file and the next
        // run would fail its precondition.
        fs::remove(wProgramie);
        EXPECT_EQ(otwarte_.size(), 2u);
        ASSERT_TRUE(plat::CzytajCalyPlik(protokol, wynik));
        EXPECT_NE(wynik.find("PROTOK"), std::string::npos);

        // a protocol that cannot be written: an error, nothing opened, the old one kept
        fs::remove(protokol);
        // A folder under the protocol's name keeps a file from being put there, while the template
        // is present again, so only the writing can fail.
        fs::create_directory(protokol);
        ASSERT_TRUE(plat::ZapiszPlikAtomowo(dom_ + kWzorzecProtokolu, wzorzec));
        QTest::mouseClick(ffvrelinwent->Button3, Qt::LeftButton);
        EXPECT_EQ(bledy_, (std::vector<int>{1, 2}));
        EXPECT_EQ(otwarte_.size(), 2u);
    });
}

TEST_F(Okna, TheMenuExportsWriteIntoTheProgramFolderOrReportTheFailure) {
    Biblioteka();
    const std::string k = plat::FolderProgramu() + kPlikKsiazekXml;
    const std::string c = plat::FolderProgramu() + kPlikCzytelnikowXml;
    Menu("EksportujbazksiekdoformatuXML1");
    Menu("EksportujbazczytelnikwdoformatuXML1");
    EXPECT_TRUE(bledy_.empty());
    // xmllint returns 0 only if both files are well formed and valid against their DTD; the tool
    // has to be installed.
    EXPECT_EQ(std::system(("xmllint --valid --noout '" + k + "' '" + c + "'").c_str()), 0);
    fs::remove(k);
    fs::remove(c);
    fs::create_directory(k);  // no file can take its place
    Menu("EksportujbazksiekdoformatuXML1");
    fs::remove_all(k);
    // Only the export over the folder fails, and it reports code 2 once.
    EXPECT_EQ(bledy_, std::vector<int>{2});
}

}  // namespace
