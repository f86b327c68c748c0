#include "fvrelimport.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <functional>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "dane.h"
#include "fvrelczytelnik.h"
#include "fvrelfiltr.h"
#include "fvrelksiazka.h"
#include "folder_testowy.h"
#include "fvrelmain.h"
#include "fvrelstringedit.h"
#include "fvreluniwer.h"
#include "klawisze.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "modalne.h"
#include "pomoc.h"
#include "polecenia.h"
#include "przycisk.h"

namespace {

// A holdings list that records its filter command.
class TLista : public Tffvreluniwer {
public:
    TLista() { RodzajListy = LISTA_KSIAZKI; }
    bool KolumnaWidoczna(int i, int32_t& id) override {
        id = i;
        return i < 2;
    }
    bool PasujeDoFiltru(int i, bool& ukryty) override {
        ukryty = false;
        return static_cast<size_t>(i) < Ksiazki->size();
    }
    bool Filtruj() override {
        ++filtrowan;
        return false;
    }
    int filtrowan = 0;
};

class Import : public ::testing::Test {
protected:
    void SetUp() override {
        UtworzDane(false);
        for (const char* t : {"b", "a", "c"}) {
            Ksiazki->Dodaj(-1);
            (*Ksiazki)[Ksiazki->size() - 1].tyt = t;
        }
        ffvrelimport = okno = new Tffvrelimport;
        for (TLista* l : {&ksiazki, &czytelnicy}) {
            l->Odswiez(TOdswiez::Wszystko);
            l->show();  // Ctrl+F acts only while the search button is shown
        }
    }
    void TearDown() override {
        delete okno;
        UsunDane();
    }
    // What the user can do with a list: sort by a header click, filter by
    // the button and by Ctrl+F.
    void Probuj(TLista& l) {
        l.CellEdi1TopInfoAkcja(l.CellEdi1, 0, 1, 0);
        l.SpeedButton3->click();
        Klawisz(l.CellEdi1, Qt::Key_F, Qt::ControlModifier);
    }

    Tffvrelimport* okno = nullptr;
    TLista ksiazki, czytelnicy;
    QAction wyszukaj{"&Wyszukaj książkę"}, wyszukaj2{"Wyszukaj"};
};

TEST_F(Import, ListsStayLockedExactlyWhileTheWindowIsOpen) {
    okno->Pilnuj(&ksiazki, {&wyszukaj, &wyszukaj2});
    okno->show();
    EXPECT_TRUE(okno->Blokuje());
    EXPECT_EQ(okno->windowTitle(), QString::fromUtf8("Import danych (książki albo czytelnicy) z Excela."));
    okno->Pilnuj(&czytelnicy);  // registered while open: locked at once
    for (TLista* l : {&ksiazki, &czytelnicy}) {
        EXPECT_TRUE(l->Zablokowana);
        EXPECT_FALSE(l->SpeedButton3->isEnabled());
        Probuj(*l);
        EXPECT_EQ(l->filtrowan, 0);
        EXPECT_FALSE(l->Malejaco);
    }
    EXPECT_FALSE(wyszukaj.isEnabled());
    EXPECT_FALSE(wyszukaj2.isEnabled());

    QTest::mouseClick(okno->Przycisk1, Qt::LeftButton);  // "Zamknij"
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(okno->Blokuje());
    for (TLista* l : {&ksiazki, &czytelnicy}) {
        EXPECT_FALSE(l->Zablokowana);
        EXPECT_TRUE(l->SpeedButton3->isEnabled());
        Probuj(*l);
        EXPECT_EQ(l->filtrowan, 2);
        EXPECT_TRUE(l->Malejaco);  // the header click sorted again
    }
    EXPECT_TRUE(wyszukaj.isEnabled());
}

// F1 on the window or its button asks for the window's help topic exactly
// once, through the key layer: a capture in front of the windows that takes
// the key leaves the help alone.
TEST_F(Import, F1AsksForTheHelpTopicOnceThroughTheKeyLayer) {
    std::vector<int> tematy;
    plat::UstawPokazPomocy([&](int k) { tematy.push_back(k); });
    okno->show();
    QTest::keyClick(okno, Qt::Key_F1);
    QTest::keyClick(okno->Przycisk1, Qt::Key_F1);
    plat::UstawPrzechwytKlawiszy([](QWidget*, const plat::TKlawisz&) { return true; });
    QTest::keyClick(okno->Przycisk1, Qt::Key_F1);
    plat::UstawPrzechwytKlawiszy(nullptr);
    plat::UstawPokazPomocy(nullptr);
    EXPECT_EQ(tematy, (std::vector<int>{80, 80}));
}

// The main program's windows, in a home folder of their own while the object lives.
class TOknaWDomu {
public:
    explicit TOknaWDomu(std::string_view nazwa) : dom_(nazwa), staryDom_(std::getenv("HOME") ? std::getenv("HOME") : "") {
        ::setenv("HOME", dom_.Folder().c_str(), 1);
        UtworzOknaProgramu();
    }
    ~TOknaWDomu() {
        UsunOknaProgramu();
        ::setenv("HOME", staryDom_.c_str(), 1);
    }

private:
    TFolderTestowy dom_;
    std::string staryDom_;
};

// The program's holdings and readers lists while the window is open: their
// search items in the menu bar and the pop-up menu are disabled and Ctrl+F
// opens no filter; after "Zamknij" the items and the key open it again.
TEST(ImportWProgramie, TheListsSearchItemsAndCtrlFAreOffWhileTheWindowIsOpen) {
    const TOknaWDomu okna("import");
    struct Lista {
        Tffvreluniwer* okno;
        const char* wyszukaj;
        const char* wyszukajPopup;
    };
    const Lista listy[] = {{ffvrelksiazka, "Wyszukajksiazke1", "Wyszukaj2"},
                           {ffvrelczytelnik, "Wyszukaj1", "PopupWyszukaj"}};
    // How many times the filter dialog opened (it is closed at once).
    int filtrow = 0;
    auto probuj = [&](const std::function<void()>& akcja) {
        WModalnym(akcja, [&] {
            if (QApplication::activeModalWidget() != ffvrelfiltr) return;
            ++filtrow;
            ffvrelfiltr->Button2->click();
        });
    };
    auto ctrlF = [&](Tffvreluniwer* okno) {
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
        probuj([&] { Klawisz(okno->CellEdi1, Qt::Key_F, Qt::ControlModifier); });
    };
    for (const Lista& l : listy) l.okno->show();
    Wyzwol(ffvrelmain, "ImportujdanezExcela1");
    ASSERT_TRUE(ffvrelimport->isVisible());
    for (const Lista& l : listy) {
        SCOPED_TRACE(l.wyszukaj);
        for (const char* nazwa : {l.wyszukaj, l.wyszukajPopup}) {
            auto* a = l.okno->findChild<QAction*>(nazwa);
            ASSERT_NE(a, nullptr);
            EXPECT_FALSE(a->isEnabled()) << nazwa;
            probuj([&] { a->trigger(); });  // a disabled item does nothing
        }
        ctrlF(l.okno);
    }
    EXPECT_EQ(filtrow, 0);
    QTest::mouseClick(ffvrelimport->Przycisk1, Qt::LeftButton);  // "Zamknij"
    for (const Lista& l : listy) {
        SCOPED_TRACE(l.wyszukaj);
        filtrow = 0;
        probuj([&] { Wykonaj(l.okno, l.wyszukaj); });
        probuj([&] { Wykonaj(l.okno, l.wyszukajPopup); });
        ctrlF(l.okno);
        EXPECT_EQ(filtrow, 3);
    }
}

// The main menu: "Importuj dane z Excela" shows the window, and "Dane
// uzupełniające" has the twelve dictionaries, each opening the editor.
TEST(MenuSlownikow, TwelveItemsOpenTheEditorOnTheirDictionary) {
    const TOknaWDomu okna("menu");
    auto* podmenu = ffvrelmain->findChild<QAction*>("Daneuzupeniajce1");
    ASSERT_NE(podmenu, nullptr);
    EXPECT_EQ(podmenu->text(), QString::fromUtf8("Dane uzupełniające"));
    QStringList napisy;
    for (QAction* a : podmenu->menu()->actions()) napisy << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(napisy.join("|"), QString::fromUtf8("&Autorzy|&Wydawcy|&Serie wydawnicze|&Rodzaje wydawnictw|&Klucze własne|"
                                                  "Osoby &materialnie odpowiedzialne|&Formy nabycia|Powody kasacji|-|"
                                                  "&Placówki|Po&ziomy nauczania|&Oddziały uczniowskie|&Rodzaje czytelników"));
    const std::pair<const char*, int> pozycje[] = {
        {"Autorzy2", 11},          {"Wydawcy2", 12},         {"Seriewydawnicze2", 13},
        {"Rodzajewydawnictw2", 14}, {"Kluczewasne1", 15},     {"Osobymaterialnieodpowiedzialne1", 16},
        {"Formynabycia1", 17},     {"Powodykasacji1", 18},   {"Placwki2", 27},
        {"Poziomynauczania2", 28}, {"Oddziayuczniowskie2", 29}, {"Rodzajeczytelnikw2", 30},
    };
    for (const auto& [nazwa, id] : pozycje) {
        SCOPED_TRACE(nazwa);
        auto* a = ffvrelmain->findChild<QAction*>(nazwa);
        ASSERT_NE(a, nullptr);
        int otwarty = 0;
        EXPECT_TRUE(WModalnym([&] { a->trigger(); }, [&] {
            otwarty = ffvrelstringedit->IdSlownika;
            EXPECT_EQ(ffvrelstringedit->windowTitle(), QString::fromUtf8(Tffvrelstringedit::Tytul(id)));
            ffvrelstringedit->close();
        }));
        EXPECT_EQ(otwarty, id);
    }
    auto* import = ffvrelmain->findChild<QAction*>("ImportujdanezExcela1");
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->text(), "Importuj dane z Excela");
    import->trigger();
    EXPECT_TRUE(ffvrelimport->isVisible());
    EXPECT_TRUE(ffvrelimport->Blokuje());
    ffvrelimport->close();
}

}  // namespace
