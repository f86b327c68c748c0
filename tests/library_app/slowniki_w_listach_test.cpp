// The dictionary windows behind the program's own lists: the holdings
// list's filter command opens the column filter dialog, its author cell the
// picker, the paste-import window locks the holdings and readers lists, and
// an entry renamed in the dictionary editor shows in an open list.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "czytelnicy.h"
#include "dialogi.h"
#include "files.h"
#include "fvrelczytelnik.h"
#include "fvrelfiltr.h"
#include "fvrelimport.h"
#include "fvrelksiazka.h"
#include "fvrelmain.h"
#include "fvrelmultilist.h"
#include "fvrelstringedit.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "modalne.h"
#include "ogolne.h"
#include "radiogroup.h"
#include "opcje.h"
#include "slowniki.h"
#include "polecenia.h"

namespace {

class Listy : public ::testing::Test {
protected:
    void SetUp() override {
        char wzor[] = "/tmp/velmora-listy-XXXXXX";
        dom_ = ::mkdtemp(wzor);
        staryDom_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        ::setenv("HOME", dom_.c_str(), 1);
        UtworzOknaProgramu();
        Opcje->UstalKolejnoscKolumn();
        const std::pair<const char*, const char*> ksiazki[] = {
            {"Pan Tadeusz", "10"}, {"Lalka", "11"}, {"Panny z Wilka", "20"}, {"Zapany", "12"}};
        for (const auto& [tytul, numer] : ksiazki) {
            Ksiazki->Dodaj(-1);
            (*Ksiazki)[Ksiazki->size() - 1].tyt = tytul;
            (*Ksiazki)[Ksiazki->size() - 1].num_inw = numer;
        }
        Autorzy->Dopisz("Prus", kKolorWpisu);
        Autorzy->Dopisz("Mickiewicz", kKolorWpisu);
        ffvrelksiazka->Pokaz();
    }
    void TearDown() override {
        plat::UsunOdpowiedzi();
        UsunOknaProgramu();
        std::filesystem::remove_all(dom_);
        ::setenv("HOME", staryDom_.c_str(), 1);
    }
    static int Pozycja(int id) {
        for (int i = 0; i < Opcje->LiczbaKolumn(TAB_KSIAZKI); ++i)
            if (Opcje->Kolumna(TAB_KSIAZKI, i) == id) return i;
        return -1;
    }
    // The dictionary's entries up to its 31999 (authors by default); the
    // message boxes answered with OK from now on, their texts kept in komunikaty_.
    void Zapelnij(TStrItemy* slownik = Autorzy) {
        while (slownik->size() < kMaksWpisow) slownik->Dopisz("Wpis " + std::to_string(slownik->size()), kKolorWpisu);
        ZbierajKomunikaty(komunikaty_);
    }
    std::string dom_, staryDom_;
    std::vector<std::string> komunikaty_;
};

TEST_F(Listy, TheHoldingsListFiltersThroughTheColumnFilterDialog) {
    const int tytul = Pozycja(KK_TYTUL), numer = Pozycja(KK_NUMER_INW);
    ASSERT_GE(tytul, 0);
    ASSERT_GE(numer, 0);
    WDialogu(ffvrelfiltr, [&] {
        EXPECT_EQ(ffvrelfiltr->windowTitle(), QString::fromUtf8("Filtr książek"));
        EXPECT_EQ(ffvrelfiltr->Label3->text(), "Wszystkich: 4");
        ffvrelfiltr->Pola[static_cast<size_t>(tytul)]->setText("pan");
        ffvrelfiltr->Pola[static_cast<size_t>(numer)]->setText("1");
        ffvrelfiltr->Button4->click();
        EXPECT_EQ(ffvrelksiazka->IleWierszy(), 2);  // Pan Tadeusz (10), Zapany (12)
        EXPECT_EQ(ffvrelfiltr->Label4->text(), "Widocznych: 2");
        ffvrelfiltr->RadioGroup1->SetItemIndex(SzukajOdPoczatku);  // Zapany drops out at once
        EXPECT_EQ(ffvrelksiazka->IleWierszy(), 1);
        ffvrelfiltr->Button3->click();
        EXPECT_EQ(ffvrelksiazka->IleWierszy(), 4);
        ffvrelfiltr->Pola[static_cast<size_t>(tytul)]->setText("lalka");
        ffvrelfiltr->Button1->click();
        return;
    }, [] {
        ffvrelksiazka->SpeedButton3Click();
        return 0;
    });
    EXPECT_EQ(ffvrelksiazka->IleWierszy(), 1);
    EXPECT_EQ((*Ksiazki)[static_cast<size_t>(ffvrelksiazka->Rekord(0))].tyt, "Lalka");
}

// A letter typed into the author cell opens the picker with that letter.
TEST_F(Listy, TheAuthorCellOfTheHoldingsListOpensThePicker) {
    const int autor = Pozycja(KK_AUTOR);
    ASSERT_GE(autor, 0);
    ffvrelksiazka->CheckBox1->setChecked(false);  // "Bez zmian" off
    ffvrelksiazka->CellEdi1->UstawKursor(autor, 0);
    const int32_t r = ffvrelksiazka->Rekord(0);
    EXPECT_TRUE(WModalnym([&] { Klawisz(ffvrelksiazka->CellEdi1, Qt::Key_M, Qt::NoModifier, "m"); }, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), ffvrelmultilist);
        EXPECT_EQ(ffvrelmultilist->Memo1->toPlainText(), "m");
        ffvrelmultilist->Button1Click();  // Mickiewicz, the one entry beginning with "m"
        ffvrelmultilist->SpeedButton1->click();
    }));
    EXPECT_EQ((*Ksiazki)[static_cast<size_t>(r)].aut, 1);
}

TEST_F(Listy, TheImportWindowLocksTheHoldingsAndReadersLists) {
    ffvrelimport->show();
    for (Tffvreluniwer* l : std::initializer_list<Tffvreluniwer*>{ffvrelksiazka, ffvrelczytelnik}) {
        EXPECT_TRUE(l->Zablokowana);
        EXPECT_FALSE(l->SpeedButton3->isEnabled());
    }
    EXPECT_FALSE(ffvrelksiazka->Wyszukajksiazke1->isEnabled());
    ffvrelimport->close();
    EXPECT_FALSE(ffvrelksiazka->Zablokowana);
    EXPECT_TRUE(ffvrelksiazka->Wyszukajksiazke1->isEnabled());
    EXPECT_TRUE(ffvrelczytelnik->SpeedButton3->isEnabled());
}

// Counts the activations a window receives.
class Aktywacje : public QObject {
public:
    int ile = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) ++ile;
        return false;
    }
};

// A dictionary entry renamed in the dictionary editor shows in an open list
// as soon as the list is activated again: the grid asks for its cells anew,
// with the list's rows and cursor as they were.
TEST_F(Listy, AnOpenListPaintsARenamedDictionaryEntryWhenActivated) {
    (*Ksiazki)[1].aut = 0;  // Lalka: Prus
    Oddzialy->Dopisz("3a", kKolorWpisu);
    Czytelnicy->Dodaj(-1);
    (*Czytelnicy)[0].nazw = "Nowak";
    (*Czytelnicy)[0].oddz = 0;
    ffvrelczytelnik->Pokaz();
    struct Przypadek {
        Tffvreluniwer* lista;
        int32_t kolumna;
        int slownik;
        int wiersz;  // the entry's row in the editor, sorted by text
        const char* nowy;
    };
    const Przypadek przypadki[] = {
        {ffvrelksiazka, KK_AUTOR, SlAutorzy, 1, "Prusa"},
        {ffvrelczytelnik, KC_ODDZIAL, SlOddzialy, 0, "3aa"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nowy);
        Tffvreluniwer* l = p.lista;
        int x = 0;
        while (x < l->IleKolumn() && l->KolumnaId(x) != p.kolumna) ++x;
        ASSERT_LT(x, l->IleKolumn());
        l->CellEdi1->UstawKursor(0, l->IleWierszy() - 1);
        const std::vector<int32_t> wiersze = l->Wiersze;
        Aktywacje aktywacje;
        l->installEventFilter(&aktywacje);
        std::vector<std::string> namalowane;
        const auto oczko = l->CellEdi1->OnOczko;
        l->CellEdi1->OnOczko = [&](Celledi::TCellEdi* s, int cx, int cy, Celledi::TTekstOczka& o) {
            oczko(s, cx, cy, o);
            if (cx == x) namalowane.push_back(o.DajTekst(0));
        };
        l->activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(WModalnym([&] { ffvrelstringedit->Edytuj(p.slownik); }, [&] {
            ffvrelstringedit->CellEdi1->setFocus();
            ffvrelstringedit->CellEdi1->UstawKursor(0, p.wiersz);
            Klawisz(ffvrelstringedit->CellEdi1, Qt::Key_A, Qt::NoModifier, "a");
            Klawisz(ffvrelstringedit->CellEdi1, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        }));
        QApplication::processEvents();
        namalowane.clear();
        aktywacje.ile = 0;
        l->activateWindow();
        QApplication::processEvents();  // the activation
        QApplication::processEvents();  // the paint it asks for
        EXPECT_GT(aktywacje.ile, 0);
        EXPECT_NE(std::find(namalowane.begin(), namalowane.end(), std::string(p.nowy)), namalowane.end());
        EXPECT_EQ(l->Wiersze, wiersze);
        EXPECT_EQ(l->CellEdi1->GetKury(), l->IleWierszy() - 1);
        l->CellEdi1->OnOczko = oczko;
        l->removeEventFilter(&aktywacje);
    }
}

// The texts of the authors' dictionary, sorted.
std::vector<std::string> TekstyAutorow() {
    std::vector<std::string> teksty;
    for (size_t i = 0; i < Autorzy->size(); ++i) teksty.push_back(std::string((*Autorzy)[i].Tekst));
    std::sort(teksty.begin(), teksty.end());
    return teksty;
}

// "Nowy" from the main menu while the editor is open replaces every
// dictionary: the editor, closed with the other windows, edits none of the
// freed ones afterwards, and opened again it shows the new data's entries.
TEST_F(Listy, TheDictionaryEditorLetsGoOfTheDictionaryThatNewDataReplace) {
    Ogolne->Zmieniony = false;  // no save question before "Nowy"
    std::vector<std::string> nowe;
    EXPECT_TRUE(WModalnym([&] { ASSERT_TRUE(Wykonaj(ffvrelmain, "Autorzy2")); }, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), ffvrelstringedit);
        ASSERT_TRUE(Wykonaj(ffvrelmain, "Nowykasujwszystko1"));
        EXPECT_FALSE(ffvrelstringedit->isVisible());
        nowe = TekstyAutorow();
        Ogolne->Zmieniony = false;  // only what the keys change counts
        // Keys that reach the editor's grid afterwards: a row down, a letter typed.
        Klawisz(ffvrelstringedit->CellEdi1, Qt::Key_Down);
        Klawisz(ffvrelstringedit->CellEdi1, Qt::Key_A, Qt::NoModifier, "a");
    }));
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(TekstyAutorow(), nowe);
    Autorzy->Dopisz("Sienkiewicz", kKolorWpisu);
    EXPECT_TRUE(WModalnym([&] { ASSERT_TRUE(Wykonaj(ffvrelmain, "Autorzy2")); }, [&] {
        std::vector<std::string> wiersze;
        for (int y = 0; y < ffvrelstringedit->IleWierszy(); ++y) {
            Celledi::TTekstOczka o;
            ffvrelstringedit->CellEdi1Oczko(ffvrelstringedit->CellEdi1, 0, y, o);
            wiersze.push_back(o.DajTekst(0));
        }
        std::sort(wiersze.begin(), wiersze.end());
        EXPECT_EQ(wiersze, TekstyAutorow());
        Klawisz(ffvrelstringedit->CellEdi1, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    }));
}

// A dictionary of 31999 entries takes no new text: typed in the picker of a
// holdings cell and added with "Dodaj" or with Enter, it is refused with a
// message, and the holding keeps its author.
TEST_F(Listy, AFullDictionaryRefusesATypedTextAndSaysSo) {
    Zapelnij();
    KliknijPrzelacznik(ffvrelksiazka->CheckBox1);
    const int autor = Pozycja(KK_AUTOR);
    const TKsiazka& ksiazka = (*Ksiazki)[static_cast<size_t>(ffvrelksiazka->Rekord(0))];
    for (const char* sposob : {"Button3", "Enter"}) {
        SCOPED_TRACE(sposob);
        komunikaty_.clear();
        ffvrelksiazka->CellEdi1->UstawKursor(autor, 0);
        // "z" on the cell starts the picker's typed line: no author begins with it.
        EXPECT_TRUE(WModalnym([] { Klawisz(ffvrelksiazka->CellEdi1, Qt::Key_Z, Qt::NoModifier, "z"); }, [&] {
            ASSERT_EQ(QApplication::activeModalWidget(), ffvrelmultilist);
            EXPECT_EQ(ffvrelmultilist->Memo1->toPlainText(), "z");
            QWidget* cel = ffvrelmultilist->focusWidget() ? ffvrelmultilist->focusWidget() : ffvrelmultilist;
            if (std::string(sposob) == "Enter") {
                Klawisz(cel, Qt::Key_Return);
            } else {
                Wykonaj(ffvrelmultilist, sposob);
                Klawisz(cel, Qt::Key_Escape);
            }
        }));
        EXPECT_FALSE(ffvrelmultilist->isVisible());
        EXPECT_EQ(komunikaty_, std::vector<std::string>{"Słownik jest pełny: mieści najwyżej 31999 wpisów."});
        EXPECT_EQ(Autorzy->size(), kMaksWpisow);
        EXPECT_EQ(ksiazka.aut, kBrakWpisu);
    }
}

// Texts pasted into a column of a full dictionary, the holdings' authors
// and the readers' classes: the new ones are refused and each paste says
// so once; a text the dictionary holds is taken, and a paste of such texts
// alone says nothing.
TEST_F(Listy, APasteIntoAFullDictionarySaysSoOnce) {
    Oddzialy->Dopisz("3a", kKolorWpisu);
    Oddzialy->Dopisz("3b", kKolorWpisu);
    for (int i = 0; i < 3; ++i) {
        Czytelnicy->Dodaj(-1);
        (*Czytelnicy)[Czytelnicy->size() - 1].nazw = "Nowak" + std::to_string(i);
    }
    ffvrelczytelnik->Pokaz();
    struct Przypadek {
        Tffvreluniwer* lista;
        QCheckBox* blokada;
        int32_t kolumna;
        TStrItemy* slownik;
        QString nowe;              // two texts the dictionary does not hold
        const char *znany, *drugi;  // texts it holds
        std::function<unsigned short(int32_t)> wpis;  // the record's entry in that column
    };
    const Przypadek przypadki[] = {
        {ffvrelksiazka, ffvrelksiazka->CheckBox1, KK_AUTOR, Autorzy, QStringLiteral("Sienkiewicz\r\nOrzeszkowa\r\n"),
         "Prus", "Mickiewicz", [](int32_t r) { return (*Ksiazki)[static_cast<size_t>(r)].aut; }},
        {ffvrelczytelnik, ffvrelczytelnik->CheckBox1, KC_ODDZIAL, Oddzialy, QStringLiteral("4c\r\n5d\r\n"), "3a", "3b",
         [](int32_t r) { return (*Czytelnicy)[static_cast<size_t>(r)].oddz; }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.znany);
        Zapelnij(p.slownik);
        Tffvreluniwer* l = p.lista;
        if (p.blokada->isChecked()) KliknijPrzelacznik(p.blokada);
        int x = 0;
        while (x < l->IleKolumn() && l->KolumnaId(x) != p.kolumna) ++x;
        ASSERT_LT(x, l->IleKolumn());
        auto wpisWiersza = [&](int y) { return p.wpis(l->Rekord(y)); };
        const unsigned short przed[] = {wpisWiersza(0), wpisWiersza(1)};
        l->CellEdi1->UstawKursor(x, 0);
        QGuiApplication::clipboard()->setText(p.nowe + QString::fromUtf8(p.znany) + QStringLiteral("\r\n"));
        // Each paste says so once, the second as the first.
        for (int raz = 1; raz <= 2; ++raz) {
            SCOPED_TRACE(raz);
            komunikaty_.clear();
            Klawisz(l->CellEdi1, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            EXPECT_EQ(komunikaty_, std::vector<std::string>{"Słownik jest pełny: mieści najwyżej 31999 wpisów."});
        }
        EXPECT_EQ(p.slownik->size(), kMaksWpisow);
        EXPECT_EQ(wpisWiersza(0), przed[0]);
        EXPECT_EQ(wpisWiersza(1), przed[1]);
        EXPECT_EQ(wpisWiersza(2), p.slownik->Znajdz(p.znany));
        komunikaty_.clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(p.drugi) + QStringLiteral("\r\n"));
        Klawisz(l->CellEdi1, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(komunikaty_.empty());
        EXPECT_EQ(wpisWiersza(0), p.slownik->Znajdz(p.drugi));
    }
}

// The dictionary editor's import into a full dictionary: texts it holds
// already add nothing and say nothing; a new one is refused with a message.
TEST_F(Listy, AnImportIntoAFullDictionarySaysWhatItCouldNotTake) {
    Zapelnij();
    const std::string plik = dom_ + "/autorzy.slo";
    plat::UstawWyborPliku([&](plat::TWyborPliku& w) {
        w.nazwa = QString::fromStdString(plik);
        return true;
    });
    const struct {
        const char* tresc;
        std::vector<std::string> komunikaty;
    } przypadki[] = {
        {"Prus\r\nWpis 100\r\n", {}},
        {"Prus\r\nSienkiewicz\r\n", {"Słownik jest pełny: mieści najwyżej 31999 wpisów."}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, p.tresc));
        komunikaty_.clear();
        EXPECT_TRUE(WModalnym([] { ASSERT_TRUE(Wykonaj(ffvrelmain, "Autorzy2")); }, [] {
            ASSERT_TRUE(Wykonaj(ffvrelstringedit, "SpeedButton9"));
            Klawisz(ffvrelstringedit->CellEdi1, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        }));
        EXPECT_EQ(komunikaty_, p.komunikaty);
        EXPECT_EQ(Autorzy->size(), kMaksWpisow);
        EXPECT_EQ(Autorzy->Znajdz("Sienkiewicz"), kBrakWpisu);
    }
}

}  // namespace
