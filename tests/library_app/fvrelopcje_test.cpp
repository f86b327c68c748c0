#include "fvrelopcje.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "blad.h"
#include "cale_napisy.h"
#include "cp1250.h"
#include "dane.h"
#include "dialogi.h"
#include "folder_testowy.h"
#include "fopcje.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "modalne.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "polecenia.h"
#include "qtekst.h"
#include "radiogroup.h"
#include "zakladki.h"

namespace {

constexpr int kStronaKsiazek = 0;  // "Książka w Bazie Danych" among the column pages

class Opcjedialog : public ::testing::Test {
protected:
    void SetUp() override {
        UtworzDane(false);
        UstawZglaszanieBledu([this](int k) { bledy_.push_back(k); });
    }
    void TearDown() override {
        delete okno_;
        UstawZglaszanieBledu(nullptr);
        plat::UsunOdpowiedzi();
        UsunDane();
    }
    // The dialog, built from the options as they are now.
    Tffvrelopcje& Okno() {
        if (!okno_) okno_ = new Tffvrelopcje;
        return *okno_;
    }
    // Runs the dialog, does akcja inside it and closes it with "OK"; what it returned.
    bool Uruchom(const std::function<void()>& akcja, const char* zamknij = "Button1") {
        Tffvrelopcje& o = Okno();
        return WDialogu(
            &o,
            [&] {
                akcja();
                if (zamknij) Wykonaj(&o, zamknij);
            },
            [&] { return o.Wykonaj(); });
    }
    TPozycjaKolumny* Pozycja(int strona, int i) {
        Okno().PageControl1->setCurrentIndex(strona + 1);
        return Okno().Strony[static_cast<size_t>(strona)].pozycje[static_cast<size_t>(i)];
    }
    void Dodaj(const char* inw, const char* ubyt) {
        Ksiazki->Dodaj(-1);
        (*Ksiazki)[Ksiazki->size() - 1].num_inw = inw;
        (*Ksiazki)[Ksiazki->size() - 1].num_ubyt = ubyt;
    }

    Tffvrelopcje* okno_ = nullptr;
    std::vector<int> bledy_;
};

TEST_F(Opcjedialog, PagesAndRowsAreBuiltFromTheColumnTables) {
    Tffvrelopcje& o = Okno();
    const char* const strony[] = {"Ogólne", "Książka w Bazie Danych", "Czytelnik w Bazie Danych", "Szukam książki",
                                  "Szukam czytelnika", "Karta książki", "Karta czytelnika", "Upomnienie",
                                  "Księga Inwentarzowa", "Księga Ubytków", "Książka w Katalogu",
                                  "Czytelnik w Katalogu"};
    const size_t wiersze[] = {26, 14, 26, 14, 17, 29, 6, 26, 26, 26, 14};
    ASSERT_EQ(o.PageControl1->count(), 12);
    for (int s = 0; s < 12; ++s) EXPECT_EQ(o.PageControl1->tabText(s), QString::fromUtf8(strony[s]));
    for (size_t s = 0; s < std::size(wiersze); ++s) {
        EXPECT_EQ(o.Strony[s].pozycje.size(), wiersze[s]);
        EXPECT_EQ(o.Strony[s].kolory.size(), wiersze[s]);
    }
    // "Karta czytelnika": row 27 is "Data zwrotu", at its place in the page.
    TPozycjaKolumny* e = o.Strony[5].pozycje[27];
    EXPECT_EQ(e->EditLabel->text(), QString::fromUtf8("Data zwrotu"));
    EXPECT_EQ(e->geometry(), QRect(30, 15 * 27 + 18, 20, 12));
    EXPECT_EQ(e->EditLabel->x(), 60);
    EXPECT_EQ(o.Strony[5].kolory[27]->geometry(), QRect(300, 15 * 27 + 18, 12, 12));
    EXPECT_TRUE(e->isReadOnly());
}

// A change of each kind is stored by "OK", sets the modified flag and
// survives writing and reading the data file.
// At the dialog's size the tabs wrap onto rows: every caption is whole, no
// tab overlaps another, and every page is reached by a click on its tab and
// by Ctrl+Tab (Ctrl+Shift+Tab going back).
TEST_F(Opcjedialog, EveryPageHasAWholeTabReachedByClickAndKeys) {
    Uruchom([&] {
        plat::TZakladkiWielowierszowe& p = *Okno().PageControl1;
        ASSERT_EQ(p.count(), 12);
        QRect zajete;
        for (int i = 0; i < p.count(); ++i) {
            SCOPED_TRACE(i);
            const QAbstractButton* z = p.Zakladka(i);
            ASSERT_NE(z, nullptr);
            EXPECT_TRUE(z->isVisible());
            EXPECT_EQ(z->text(), p.tabText(i));
            EXPECT_GE(z->width(), z->sizeHint().width());
            EXPECT_GE(z->height(), z->sizeHint().height());
            EXPECT_TRUE(p.rect().contains(z->geometry()));
            for (int j = 0; j < i; ++j) EXPECT_FALSE(z->geometry().intersects(p.Zakladka(j)->geometry())) << j;
            zajete |= z->geometry();
        }
        EXPECT_GT(zajete.height(), p.Zakladka(0)->height());  // more than one row
        EXPECT_GT(p.widget(0)->mapTo(&p, QPoint(0, 0)).y(), zajete.bottom());  // the pages below the tabs

        for (int i : {5, 11, 0, 7}) {
            QTest::mouseClick(p.Zakladka(i), Qt::LeftButton);
            EXPECT_EQ(p.currentIndex(), i);
            EXPECT_TRUE(p.widget(i)->isVisible());
            for (int j = 0; j < p.count(); ++j) EXPECT_EQ(p.Zakladka(j)->isChecked(), j == i) << i << " " << j;
        }
        Okno().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Okno()));
        p.Zakladka(7)->setFocus();
        for (int krok = 1; krok <= p.count(); ++krok) {
            QTest::keyClick(Okno().focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            const int i = (7 + krok) % 12;
            EXPECT_EQ(p.currentIndex(), i);
            EXPECT_TRUE(p.Zakladka(i)->isChecked());
            // Below the tab rows there is still room for a column page's last row.
            if (i > 0) {
                const TPozycjaKolumny* e = Okno().Strony[static_cast<size_t>(i - 1)].pozycje.back();
                EXPECT_TRUE(p.widget(i)->rect().contains(e->geometry())) << i;
            }
        }
        QTest::keyClick(Okno().focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(p.currentIndex(), 6);
        QTest::keyClick(Okno().focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(p.currentIndex(), 5);
        // From inside a page too.
        p.setCurrentIndex(1);
        Pozycja(0, 0)->setFocus();
        QTest::keyClick(Okno().focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(p.currentIndex(), 2);
    });
}

TEST_F(Opcjedialog, ChangesOfEachKindAreStoredAndSurviveTheDataFile) {
    plat::UstawWyborKoloru([](QColor& k) {
        k = QColor(0x10, 0x20, 0x30);
        return true;
    });
    Ogolne->Zmieniony = false;
    EXPECT_TRUE(Uruchom([&] {
        Tffvrelopcje& o = Okno();
        QTest::mouseClick(Pozycja(kStronaKsiazek, KK_SERIA), Qt::LeftButton);         // 0 -> 1
        QTest::mouseClick(Pozycja(kStronaKsiazek, KK_SERIA), Qt::LeftButton);         // -> 2
        QTest::mouseClick(Pozycja(kStronaKsiazek, KK_UWAGI), Qt::RightButton);        // 21 -> 20
        QTest::mouseClick(o.Strony[kStronaKsiazek].kolory[KK_TOM], Qt::LeftButton);  // a column's colour
        o.PageControl1->setCurrentIndex(0);
        QTest::mouseClick(o.Shape[TOpcje::KOLOR_SUMY], Qt::RightButton);  // a table colour, any button
        o.Edit1->selectAll();
        QTest::keyClicks(o.Edit1, "21");
        KliknijPrzelacznik(o.CheckBox2);
        KliknijPrzelacznik(o.CheckBox4);
        QTest::mouseClick(o.RadioGroup1->Przycisk(2), Qt::LeftButton);
    }));
    auto sprawdz = [] {
        EXPECT_EQ(Opcje->Ksiazki[KK_SERIA].Pozycja, 2);
        EXPECT_EQ(Opcje->Ksiazki[KK_UWAGI].Pozycja, 20);
        EXPECT_EQ(Opcje->Ksiazki[KK_TOM].Kolor, 0x302010u);
        EXPECT_EQ(Opcje->Ksiazki[KK_TYTUL].Kolor, 0xFAFAC8u);
        EXPECT_EQ(Opcje->Kolory[TOpcje::KOLOR_SUMY], 0x302010u);
        EXPECT_EQ(Opcje->OkresWypozyczenia, 21);
        EXPECT_EQ(Opcje->KolorujBledy, 1);
        EXPECT_EQ(Opcje->ZlozonePytania, 1);
        EXPECT_EQ(Opcje->TrybKolorow, 2);
        // the visible columns are rebuilt: the series comes second
        EXPECT_EQ(Opcje->LiczbaKolumn(TAB_KSIAZKI), 22);
        EXPECT_EQ(Opcje->Kolumna(TAB_KSIAZKI, 1), KK_SERIA);
    };
    sprawdz();
    EXPECT_TRUE(Ogolne->Zmieniony);

    const TFolderTestowy folder("opcje");
    ASSERT_TRUE(ZapiszPlikDanych(folder.Sciezka() + "dane.skv", false));
    *Opcje = TOpcje();
    ASSERT_TRUE(WczytajPlikDanych(folder.Sciezka() + "dane.skv"));
    sprawdz();
    EXPECT_TRUE(bledy_.empty());
}

// "OK", Enter and the close box store; "Anuluj" and Esc discard. Every
// accepted run marks the data as modified, even with nothing changed.
TEST_F(Opcjedialog, WaysOfClosingTheDialog) {
    struct {
        const char* jak;
        std::function<void(Tffvrelopcje&)> zamknij;
        bool przyjete;
    } const przypadki[] = {
        {"OK", [](Tffvrelopcje& o) { Wykonaj(&o, "Button1"); }, true},
        {"Enter", [](Tffvrelopcje& o) { Klawisz(o.Edit1, Qt::Key_Return); }, true},
        {"close box", [](Tffvrelopcje& o) { o.close(); }, true},
        {"Anuluj", [](Tffvrelopcje& o) { Wykonaj(&o, "Button2"); }, false},
        {"Esc", [](Tffvrelopcje& o) { Klawisz(o.Edit1, Qt::Key_Escape); }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.jak);
        *Opcje = TOpcje();
        Ogolne->Zmieniony = false;
        const bool wynik = Uruchom(
            [&] {
                QTest::mouseClick(Pozycja(kStronaKsiazek, KK_TYTUL), Qt::RightButton);
                p.zamknij(Okno());
            },
            nullptr);
        EXPECT_EQ(wynik, p.przyjete);
        EXPECT_EQ(Ogolne->Zmieniony, p.przyjete);
        EXPECT_EQ(Opcje->Ksiazki[KK_TYTUL].Pozycja, p.przyjete ? 0 : 1);
    }
    // an unchanged "OK" still marks the data
    *Opcje = TOpcje();
    Ogolne->Zmieniony = false;
    EXPECT_TRUE(Uruchom([] {}));
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(*Opcje, [] {
        TOpcje o;
        o.UstalKolejnoscKolumn();
        return o;
    }());
}

// A click changes a position by one within 0 to 99 and colours the edit;
// the right button opens no menu. A quick pair of clicks changes it by two:
// the window delivers the second press as a double click, which counts too.
TEST_F(Opcjedialog, ClicksOnAPosition) {
    struct {
        int8_t przed;
        Qt::MouseButton przycisk;
        bool para;  // a quick pair through the window: press, release, double click, release
        int po;
    } const przypadki[] = {
        {5, Qt::LeftButton, false, 6},  {99, Qt::LeftButton, false, 99}, {1, Qt::RightButton, false, 0},
        {0, Qt::RightButton, false, 0}, {-3, Qt::LeftButton, false, -2}, {7, Qt::MiddleButton, false, 7},
        {5, Qt::LeftButton, true, 7},   {5, Qt::RightButton, true, 3},   {98, Qt::LeftButton, true, 99},
        {1, Qt::RightButton, true, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przed);
        SCOPED_TRACE(p.przycisk);
        SCOPED_TRACE(p.para);
        Opcje->Czytelnicy[KC_UWAGI].Pozycja = p.przed;
        Uruchom([&] {
            TPozycjaKolumny* e = Pozycja(1, KC_UWAGI);
            if (p.para) {
                QWindow* okno = Okno().windowHandle();
                ASSERT_NE(okno, nullptr);
                QTest::mouseDClick(okno, p.przycisk, {}, okno->mapFromGlobal(e->mapToGlobal(e->rect().center())));
            } else {
                QTest::mouseClick(e, p.przycisk);
            }
            EXPECT_EQ(e->text(), QString::number(p.po));
            EXPECT_EQ(e->palette().color(QPalette::Base),
                      plat::QKolor(p.po > 0 ? Tffvrelopcje::KolorWidocznej : Tffvrelopcje::KolorUkrytej));
            EXPECT_EQ(e->contextMenuPolicy(), Qt::PreventContextMenu);
        });
        EXPECT_EQ(Opcje->Czytelnicy[KC_UWAGI].Pozycja, p.po);
    }
}

// Numbers as numbers: switched on only when every inventory and loss number
// is an integer (blanks around it are then removed); else error 5.
TEST_F(Opcjedialog, NumbersAsNumbersChecksEveryNumber) {
    struct {
        const char* inw;
        const char* ubyt;
        bool wlaczone;
        const char* inwPo;
    } const przypadki[] = {
        {" 12 ", "", true, "12"},
        {"-7", " +3", true, "-7"},
        {" 12 ", "A/123", false, " 12 "},
        {"123-N", "", false, "123-N"},
        {"4294967296", "", false, "4294967296"},  // beyond 32 bits
        {"+-5", "", false, "+-5"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.inw + std::string("|") + p.ubyt);
        while (!Ksiazki->empty()) ASSERT_TRUE(Ksiazki->Usun(0));
        Dodaj("", "");  // empty numbers never block
        Dodaj(p.inw, p.ubyt);
        Opcje->NumeryJakLiczby = 0;
        Opcje->OkresWypozyczenia = 14;
        bledy_.clear();
        EXPECT_TRUE(Uruchom([&] {
            KliknijPrzelacznik(Okno().CheckBox1);
            Okno().Edit1->setText("30");
        }));
        EXPECT_EQ(Opcje->NumeryJakLiczby, p.wlaczone ? 1 : 0);
        EXPECT_EQ((*Ksiazki)[1].num_inw, p.inwPo);
        EXPECT_EQ(bledy_, p.wlaczone ? std::vector<int>{} : std::vector<int>{5});
        EXPECT_EQ(Opcje->OkresWypozyczenia, 30);  // the rest is stored
    }
    EXPECT_EQ(plat::Cp1250DoUtf8(KomunikatBledu(5)), " Numery Inwentarzowe/Ubytków zawierają znaki inne niż cyfry");
    // switched off: the numbers stay as they are
    Opcje->NumeryJakLiczby = 1;
    EXPECT_TRUE(Uruchom([&] { KliknijPrzelacznik(Okno().CheckBox1); }));
    EXPECT_EQ(Opcje->NumeryJakLiczby, 0);
    EXPECT_EQ((*Ksiazki)[1].num_inw, "+-5");
}

// The scanner needs the inventory number in the holdings list and the book
// search and the card number in the readers list; else error 6.
TEST_F(Opcjedialog, TheScannerNeedsItsColumns) {
    struct {
        const char* ukryta;
        int strona, wiersz;
    } const przypadki[] = {
        {"none", -1, 0},
        {"inventory number", 0, KK_NUMER_INW},
        {"card number", 1, KC_NUMER_KARTY},
        {"search inventory number", 2, KK_NUMER_INW},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ukryta);
        *Opcje = TOpcje();
        bledy_.clear();
        EXPECT_TRUE(Uruchom([&] {
            if (p.strona >= 0) {
                TPozycjaKolumny* e = Pozycja(p.strona, p.wiersz);
                while (e->text() != "0") QTest::mouseClick(e, Qt::RightButton);
            }
            Okno().PageControl1->setCurrentIndex(0);
            KliknijPrzelacznik(Okno().CheckBox3);
        }));
        EXPECT_EQ(Opcje->Skaner, p.strona < 0 ? 1 : 0);
        EXPECT_EQ(bledy_, p.strona < 0 ? std::vector<int>{} : std::vector<int>{6});
        if (p.strona >= 0) {
            EXPECT_EQ(Opcje->Tabela(Okno().Strony[static_cast<size_t>(p.strona)].kod)[static_cast<size_t>(p.wiersz)].Pozycja, 0);
        }
    }
    EXPECT_EQ(plat::Cp1250DoUtf8(KomunikatBledu(6)), " Skaner wymaga Numeru Inwentarzowego i Numeru Karty");
}

TEST_F(Opcjedialog, ALoanPeriodThatIsNoIntegerKeepsThePreviousOne) {
    for (const char* tekst : {"abc", "", "12a", "99999999999"}) {
        SCOPED_TRACE(tekst);
        Opcje->OkresWypozyczenia = 10;
        EXPECT_TRUE(Uruchom([&] { Okno().Edit1->setText(QString::fromUtf8(tekst)); }));
        EXPECT_EQ(Opcje->OkresWypozyczenia, 10);
    }
    Uruchom([&] { Okno().Edit1->setText("-3"); });  // no range is enforced
    EXPECT_EQ(Opcje->OkresWypozyczenia, -3);
}

// A table-colour mode outside its range (older files are not checked) shows
// as the first choice, and "OK" stores that choice, never -1.
TEST_F(Opcjedialog, ATableColourModeOutOfRangeShowsAsTheFirstChoice) {
    for (int32_t tryb : {7, -1}) {
        SCOPED_TRACE(tryb);
        Opcje->TrybKolorow = tryb;
        EXPECT_TRUE(Uruchom([&] { EXPECT_TRUE(Okno().RadioGroup1->Przycisk(0)->isChecked()); }));
        EXPECT_EQ(Opcje->TrybKolorow, 0);
    }
}

// Captions come from the data file: a caption that looks like markup is
// shown as the text it is.
TEST_F(Opcjedialog, CaptionsAreShownAsPlainText) {
    Opcje->Ksiazki[KK_TYTUL].Naglowek = "<b>x</b>";
    QLabel* l = Okno().Strony[kStronaKsiazek].pozycje[KK_TYTUL]->EditLabel;
    EXPECT_EQ(l->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    for (QLabel* napis : Okno().findChildren<QLabel*>()) EXPECT_EQ(napis->textFormat(), Qt::PlainText) << napis->text().toStdString();
}

// Every text of the general page and of each column page is whole, at
// any font resolution: the rows and the pages grow with their texts.
TEST_F(Opcjedialog, EveryTextOfEveryPageIsWhole) {
    Uruchom(
        [&] {
            cale::TObchod obchod;
            obchod.Sprawdz(&Okno(), QStringLiteral("Opcje"));
            obchod.Zglos();
        },
        "Button2");
}

}  // namespace
