#include "fvrelmultilist.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "dane.h"
#include "modalne.h"
#include "ogolne.h"
#include "slowniki.h"

namespace {

std::string C(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

TWektor<unsigned short> L(std::initializer_list<unsigned short> v) {
    TWektor<unsigned short> w;
    for (unsigned short e : v) w.Dodaj(e);
    return w;
}

class Wybor : public ::testing::Test {
protected:
    void SetUp() override {
        UtworzDane(false);
        for (const char* t : {"Mrozek", "fizyka", "Adam", "Fikcja"}) Autorzy->Dopisz(C(t), kKolorWpisu);
        Ogolne->Zmieniony = false;
        ffvrelmultilist = okno = new Tffvrelmultilist;
    }
    void TearDown() override {
        delete okno;
        UsunDane();
    }
    std::string Wybrany(int y) {
        Celledi::TTekstOczka o;
        okno->CellEdi1->OnOczko(okno->CellEdi1, 0, y, o);
        return o.DajTekst(0);
    }
    std::string Niewybrany(int y) {
        Celledi::TTekstOczka o;
        okno->CellEdi2->OnOczko(okno->CellEdi2, 0, y, o);
        return o.DajTekst(0);
    }
    // A key to whatever has the focus in the picker.
    void K(int k, const QString& tekst = {}) {
        QWidget* cel = okno->focusWidget() ? okno->focusWidget() : okno;
        Klawisz(cel, k, Qt::NoModifier, tekst);
    }
    // A left click on the current cell of a grid.
    static void KliknijKursor(Celledi::TCellEdi* s) {
        int x = s->SzerInfo() + 5, y = s->WysInfo() + 3;
        for (int i = 0; i < s->GetKury(); ++i) y += s->GetWysIo(i) + 1;
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, QPoint(x, y));
    }

    Tffvrelmultilist* okno = nullptr;
};

// Single pick: the starting letter is typed, "<<" twice keeps the second
// entry, Enter accepts; Esc leaves the index alone; "~" clears without a window.
TEST_F(Wybor, OneEntryChosenByKeysAndButtons) {
    unsigned short indeks = 0;
    uint16_t key = 'f';
    const bool wynik = WDialogu(okno, [&] {
        EXPECT_EQ(okno->focusWidget(), okno->Memo1);
        EXPECT_EQ(okno->Memo1->toPlainText(), "f");
        EXPECT_EQ(okno->Memo1->textCursor().position(), 1);
        EXPECT_EQ(okno->windowTitle(), "Autor");
        EXPECT_EQ(Wybrany(0), "Mrozek");
        EXPECT_EQ(Niewybrany(0), "Fikcja");
        EXPECT_EQ(Niewybrany(1), "fizyka");
        EXPECT_EQ(okno->CellEdi2->Ily(), 2);
        okno->Button1Click();  // Fikcja
        okno->CellEdi2->SetKury(0);
        okno->Button1Click();  // fizyka replaces it
        EXPECT_EQ(okno->Wybor().Wybrane().size(), 1u);
        EXPECT_EQ(Wybrany(0), "fizyka");
        K(Qt::Key_Delete);  // Enter would add the typed "f" as well
        EXPECT_FALSE(okno->Button4->isEnabled());
        K(Qt::Key_Return);
    }, [&] { return okno->WybierzJeden(*Autorzy, indeks, key, "Autor"); });
    EXPECT_TRUE(wynik);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(indeks, 1);
    EXPECT_FALSE(Ogolne->Zmieniony);  // a choice changes no data until the list writes it

    key = 0;
    EXPECT_FALSE(WDialogu(okno, [&] {
        okno->Button2Click();
        K(Qt::Key_Escape);
    }, [&] { return okno->WybierzJeden(*Autorzy, indeks, key, "Autor"); }));
    EXPECT_EQ(indeks, 1);

    key = '~';
    EXPECT_TRUE(okno->WybierzJeden(*Autorzy, indeks, key, "Autor"));
    EXPECT_EQ(indeks, kBrakWpisu);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(okno->isVisible());
}

// Several entries: clicks on the current cells move them, a drag by the
// row headers exchanges two, the close button accepts; clearing everything
// gives an empty list.
TEST_F(Wybor, SeveralEntriesChosenAndReordered) {
    TWektor<unsigned short> lista;
    lista.Dodaj(0);
    uint16_t key = 0;
    const bool wynik = WDialogu(okno, [&] {
        EXPECT_EQ(okno->CellEdi2->Ily(), 3);  // Adam, Fikcja, fizyka
        KliknijKursor(okno->CellEdi2);       // Adam after Mrozek
        EXPECT_EQ(okno->CellEdi1->GetKury(), 1);
        okno->Button1Click();                // Fikcja after Adam
        EXPECT_EQ(okno->Wybor().Wybrane(), L({0, 2, 3}));
        okno->CellEdi1->OnPrzeniesionoRow(okno->CellEdi1, 0, 2);
        EXPECT_EQ(Wybrany(0), "Fikcja");
        EXPECT_EQ(Wybrany(1), "Adam");
        EXPECT_EQ(Wybrany(2), "Mrozek");
        okno->CellEdi1->SetKury(1);
        KliknijKursor(okno->CellEdi1);  // Adam back
        okno->SpeedButton1->click();
    }, [&] { return okno->WybierzWiele(*Autorzy, lista, key, "Klucze"); });
    EXPECT_TRUE(wynik);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0], 3);
    EXPECT_EQ(lista[1], 0);

    EXPECT_TRUE(WDialogu(okno, [&] {
        okno->CellEdi1->SetKury(0);
        okno->Button2Click();
        okno->Button2Click();
        okno->Button2Click();  // nothing left to drop
        EXPECT_EQ(Wybrany(0), "???");
        okno->close();         // the close box accepts too
    }, [&] { return okno->WybierzWiele(*Autorzy, lista, key, "Klucze"); }));
    EXPECT_TRUE(lista.empty());
}

// A text typed in Polish letters becomes an entry in the data's code page;
// a letter typed while a grid has the focus goes into the typed line at its caret.
TEST_F(Wybor, TypedTextAddsAnEntryInTheCodePage) {
    TWektor<unsigned short> lista;
    uint16_t key = 0;
    EXPECT_TRUE(WDialogu(okno, [&] {
        EXPECT_TRUE(okno->Button4->isEnabled() == false);
        for (const char* z : {"Ż", "ó", "ł"}) K(0, QString::fromUtf8(z));
        okno->CellEdi2->setFocus();
        K(Qt::Key_W, "w");
        EXPECT_EQ(okno->focusWidget(), okno->CellEdi2);
        EXPECT_EQ(okno->Wpisany(), C("Żółw"));
        EXPECT_TRUE(okno->Label1->isVisibleTo(okno));
        EXPECT_TRUE(okno->Button3->isEnabled());
        EXPECT_TRUE(okno->Button4->isEnabled());
        K(Qt::Key_Return);
    }, [&] { return okno->WybierzWiele(*Autorzy, lista, key, "Autor"); }));
    ASSERT_EQ(Autorzy->size(), 5u);
    EXPECT_EQ((*Autorzy)[4].Tekst, C("Żółw"));
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0], 4);

    // "Dodaj do niewybranych" adds to the dictionary only; the entry then
    // shows among the not chosen and the label goes. Esc keeps the entry
    // in the dictionary but not the choice.
    Ogolne->Zmieniony = false;
    EXPECT_FALSE(WDialogu(okno, [&] {
        for (const char* z : {"n", "o", "w", "y"}) K(0, QString::fromUtf8(z));
        okno->Button3->click();
        EXPECT_FALSE(okno->Label1->isVisibleTo(okno));
        EXPECT_FALSE(okno->Button3->isEnabled());
        EXPECT_EQ(Niewybrany(0), "nowy");
        K(Qt::Key_Delete);  // clears the typed text
        EXPECT_EQ(okno->Wpisany(), "");
        EXPECT_EQ(okno->CellEdi2->Ily(), 5);
        K(Qt::Key_Escape);
    }, [&] { return okno->WybierzWiele(*Autorzy, lista, key, "Autor"); }));
    EXPECT_EQ(Autorzy->size(), 6u);
    EXPECT_TRUE(Ogolne->Zmieniony);
    ASSERT_EQ(lista.size(), 1u);
}

TEST_F(Wybor, AnEmptyDictionaryShowsTwoUnknownRows) {
    TStrItemy pusty;
    TWektor<unsigned short> lista;
    uint16_t key = 0;
    EXPECT_TRUE(WDialogu(okno, [&] {
        EXPECT_EQ(Wybrany(0), "???");
        EXPECT_EQ(Niewybrany(0), "???");
        EXPECT_TRUE(okno->Label1->isVisibleTo(okno));
        okno->Button1Click();
        okno->Button2Click();
        K(Qt::Key_Return);  // nothing typed: nothing added, still accepted
    }, [&] { return okno->WybierzWiele(pusty, lista, key, "Klucze"); }));
    EXPECT_TRUE(lista.empty());
    EXPECT_TRUE(pusty.empty());
}

TEST_F(Wybor, WindowStateKeepsBothGridsAndAWidthOfAtLeast450) {
    TStanOkna stan;
    stan.siatki.resize(2);
    okno->CellEdi2->SetSzerIo(0, 222);
    okno->OddajStan(stan);
    ASSERT_TRUE(stan.siatki[1]);
    stan.prostokat = TProstokat{10, 10, 310, 410};
    stan.siatki[1].reset();  // a file older than "S": no second grid
    okno->CellEdi1->SetSzerIo(0, 99);
    okno->WezStan(stan);
    EXPECT_EQ(okno->width(), 450);
    EXPECT_EQ(okno->CellEdi1->GetSzerIo(0), 150);
    EXPECT_EQ(okno->CellEdi2->GetSzerIo(0), 222);
}

}  // namespace
