/*
 * Drives the holdings list window as a user would, with keys, clicks, pastes and menu actions on
 * its grid, and then checks the records, the dictionaries and the Ogolne->Zmieniony flag. The
 * Ksiazka fixture builds the data, the dialogs the list reaches through global pointers, and the
 * list itself; a test normally adds holdings, calls Otworz, then Odblokuj, because the list opens
 * locked against edits. Modal dialogs are handled by passing WDialogu or WModalnym one action that
 * opens the window and another that runs inside it. Columns and rows in the helpers count from 0,
 * while the grid's own rectangles and selections count from 1. The last fixture starts the whole
 * program and opens the same list from its main window.
 */
#include "fvrelksiazka.h"

#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "czytelnicy.h"
#include "dane.h"
#include "dialogi.h"
#include "etykiety.h"
#include "days.h"
#include "fvrelile.h"
#include "fvrelfiltr.h"
#include "fvrelmain.h"
#include "fvrelmikrookienko.h"
#include "fvrelmultilist.h"
#include "fvrelpytanie.h"
#include "fvrelstringedit.h"
#include "klawisze.h"
#include "kolumny.h"
#include "komorki_ksiazki.h"
#include "ksiazki.h"
#include "miniedi.h"
#include "modalne.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "pomoc.h"
#include "qtekst.h"
#include "slowniki.h"
#include "wypozyczalnia.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace {

// Records hold their text in code page 1250 while the literals here are UTF-8, so expected texts
// with Polish letters pass through this before a comparison.
std::string P(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

// Each test gets fresh data and fresh windows. The order matters: the data comes first, the
// dialogs next, the list last, and TearDown goes the other way so that no window outlives the data
// it shows.
class Ksiazka : public ::testing::Test {
protected:
    void SetUp() override {
        UtworzDane(true);
        MiniEdi = new TMiniEdi;
        ffvrelile = ile_ = new Tffvrelile;
        ffvrelpytanie = pytanie_ = new Tffvrelpytanie;
        ffvrelmikrookienko = mikro_ = new Tffvrelmikrookienko;
        ffvrelmultilist = wybor_ = new Tffvrelmultilist;
        ffvrelfiltr = filtr_ = new Tffvrelfiltr;
        ffvrelstringedit = edytor_ = new Tffvrelstringedit;
        // Every column shown, display column x showing attribute x.
        Kolumny({});
        // Made after the column order is settled, so the list starts with every column visible.
        ffvrelksiazka = lista = new Tffvrelksiazka;
    }
    void TearDown() override {
        // Tests hang lambdas on these hooks that capture their own locals, so the hooks are
        // emptied before anything else is torn down.
        Wypozyczalnia::PokazHistorieKsiazki = nullptr;
        DrukujEtykiety = nullptr;
        plat::UsunOdpowiedzi();
        delete lista;
        delete edytor_;
        delete filtr_;
        delete wybor_;
        delete mikro_;
        ffvrelmikrookienko = nullptr;
        delete pytanie_;
        delete ile_;
        ffvrelile = nullptr;
        delete MiniEdi;
        MiniEdi = nullptr;
        UsunDane();
    }
    // The visible columns in display order; empty: all 26 in attribute order.
    static void Kolumny(std::vector<int> kolejnosc) {
        // With no order given, display column and attribute number coincide, which lets tests pass
        // KK_ constants as grid columns.
        if (kolejnosc.empty())
            for (int k = 0; k < KOLUMN_KSIAZKI; ++k) kolejnosc.push_back(k);
        // Position 0 hides a column and shown ones count from 1: {KK_TYTUL, KK_CENA} gives the
        // title 1, the price 2 and the others 0. UstalKolejnoscKolumn must follow, as the lookup
        // by display column is built from these positions.
        for (TOpcja& o : Opcje->Ksiazki) o.Pozycja = 0;
        for (size_t i = 0; i < kolejnosc.size(); ++i)
            Opcje->Ksiazki[static_cast<size_t>(kolejnosc[i])].Pozycja = static_cast<int8_t>(i + 1);
        Opcje->UstalKolejnoscKolumn();
    }
    // n holdings titled "t0", "t1", ...
    static void Dodaj(int n) {
        for (int i = 0; i < n; ++i) {
            Ksiazki->Dodaj(-1);
            (*Ksiazki)[Ksiazki->size() - 1].tyt = "t" + std::to_string(Ksiazki->size() - 1);
        }
        // Cleared so that a test sees the flag set only by what it does afterwards.
        Ogolne->Zmieniony = false;
    }
    // Takes a record's position in the data, not a grid row; a sort or a filter can make the two
    // differ.
    TKsiazka& K(size_t i) { return (*Ksiazki)[i]; }
    void Otworz() {
        lista->Pokaz();
        // Clicks rely on real cell rectangles, so the window has to be on screen before a test
        // goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(lista));
    }
    void Odblokuj() { KliknijPrzelacznik(lista->CheckBox1); }
    TCellEdi* Siatka() const { return lista->CellEdi1; }
    // Cursor to a cell, with the selection from row y to row doY of its column.
    void Kursor(int x, int y, int doY = -1) {
        // The cursor counts from 0 but the selection from 1, as the header takes the grid's first
        // row and column. Kursor(x, 0, 2) thus selects grid rows 1 to 3, and the cursor stays on
        // the top row.
        Siatka()->UstawKursor(x, y);
        if (doY > y) Siatka()->SetSelection({x + 1, y + 1, x + 1, doY + 1});
    }
    // wKomorce is a distance in pixels from the cell's left edge, for cells whose parts react
    // differently; -1 clicks the middle.
    void Klik(int x, int y, Qt::MouseButton b = Qt::LeftButton, int wKomorce = -1) {
        const QRect r = Siatka()->CellRect(x + 1, y + 1);
        // An empty rectangle would give no point inside the cell, and the click would land
        // somewhere else.
        ASSERT_FALSE(r.isEmpty());
        const QPoint p = wKomorce < 0 ? r.center() : QPoint(r.left() + wKomorce, r.center().y());
        QTest::mouseClick(Siatka()->viewport(), b, {}, p);
    }
    void Znak(const char* utf8) {
        const QString t = QString::fromUtf8(utf8);
        // A digit gets its own key code, so "2" is sent as Key_2. Every other character goes out
        // as Key_A, and only the event's text tells "+" from "x".
        Klawisz(Siatka(), t.at(0).isDigit() ? Qt::Key_0 + t.at(0).digitValue() : Qt::Key_A, Qt::NoModifier, t);
    }
    // Asks the list for the cell's content through the same handler that serves the grid, so
    // nothing has to be read from the screen.
    std::string Tekst(int x, int y) {
        TTekstOczka o;
        lista->CellEdi1Oczko(Siatka(), x, y, o);
        return o.DajTekst(0);
    }
    uint32_t Kolor(int x, int y) {
        // Starts from the grid's default cell colour, which is what comes back when the handler
        // sets none.
        TTekstOczka o(Siatka()->OczkoKolor(), 0, 0);
        lista->CellEdi1Oczko(Siatka(), x, y, o);
        return o.Podoczko.kolor;
    }

    Tffvrelile* ile_ = nullptr;
    Tffvrelpytanie* pytanie_ = nullptr;
    Tffvrelmikrookienko* mikro_ = nullptr;
    Tffvrelmultilist* wybor_ = nullptr;
    Tffvrelfiltr* filtr_ = nullptr;
    Tffvrelstringedit* edytor_ = nullptr;
    Tffvrelksiazka* lista = nullptr;
};

TEST_F(Ksiazka, OpensLockedAndUnlockingFollowsTheFilter) {
    Dodaj(1234);
    Otworz();
    EXPECT_EQ(lista->windowTitle(), QString::fromUtf8("Książki"));
    EXPECT_EQ(lista->Panel1->text(), "1234 ");
    // Adding is offered in five places, removing in three; comparing them as one vector catches a
    // control that falls out of step with the rest.
    auto dodawanie = [&] {
        return std::vector<bool>{lista->SpeedButton1->isEnabled(), lista->Dodajksiazke1->isEnabled(),
                                 lista->Dodajwiele1->isEnabled(), lista->Dodajksiazke2->isEnabled(),
                                 lista->Dodajwiele2->isEnabled()};
    };
    auto usuwanie = [&] {
        return std::vector<bool>{lista->SpeedButton2->isEnabled(), lista->Usunksiazke1->isEnabled(),
                                 lista->Usunksiazke2->isEnabled()};
    };
    const QColor blokada = plat::QKolor(0xB09FF4);
    EXPECT_EQ(dodawanie(), std::vector<bool>(5, false));
    EXPECT_EQ(usuwanie(), std::vector<bool>(3, false));
    EXPECT_EQ(lista->Panel1->palette().color(QPalette::Window), blokada);

    Odblokuj();
    EXPECT_FALSE(lista->BezZmian());
    EXPECT_EQ(dodawanie(), std::vector<bool>(5, true));
    EXPECT_EQ(usuwanie(), std::vector<bool>(3, true));
    EXPECT_EQ(lista->Panel1->palette().color(QPalette::Window), lista->palette().color(QPalette::Button));

    // Writing the text alone changes nothing on screen: Odswiez applies it. Column 3 is not the
    // title, so what counts here is that a filter is set, not which rows match it.
    lista->TekstyFiltrow[3] = "t1";
    lista->Odswiez(TOdswiez::Wszystko);
    EXPECT_FALSE(lista->SpeedButton1->isEnabled());
    EXPECT_EQ(lista->SpeedButton1->toolTip(), QString::fromUtf8("Filtr jest aktywny - dodawanie książek zabronione ..."));
    EXPECT_EQ(dodawanie(), std::vector<bool>(5, false));
    lista->TekstyFiltrow[3].clear();
    lista->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(lista->SpeedButton1->toolTip(), "Dodaj");
    EXPECT_EQ(dodawanie(), std::vector<bool>(5, true));

    // Closing and showing again keeps the lock as it was.
    lista->close();
    lista->Pokaz();
    EXPECT_FALSE(lista->BezZmian());
}

TEST_F(Ksiazka, AFilterKeepsItsDisplayColumnAndMatchesTheCellText) {
    Dodaj(3);
    // The price cell reads "1 234,50", so the filter "1 234" matches the shown text with its
    // space, not the stored number.
    K(1).cena = 1234.5;
    Otworz();
    lista->TekstyFiltrow[13] = "1 234";
    lista->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(lista->Wiersze, (std::vector<int32_t>{1}));
    // The options reorder the columns: the text stays with display column 13.
    std::vector<int> kolejnosc;
    for (int k = KOLUMN_KSIAZKI - 1; k >= 0; --k) kolejnosc.push_back(k);
    // With 26 columns reversed, display column c shows attribute 25 - c: the title, attribute 0,
    // moves to column 25 and column 13 now shows attribute 12.
    Kolumny(kolejnosc);
    lista->TekstyFiltrow[13].clear();
    lista->TekstyFiltrow[KOLUMN_KSIAZKI - 1] = "t2";  // the title is now last
    lista->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(lista->Wiersze, (std::vector<int32_t>{2}));
    // Compound queries join words.
    Opcje->ZlozonePytania = 1;
    // "lub" means "or", so records 0 and 2 both match. With compound queries off the whole phrase
    // would be one text to look for.
    lista->TekstyFiltrow[KOLUMN_KSIAZKI - 1] = "t0 lub t2";
    lista->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(lista->Wiersze, (std::vector<int32_t>{0, 2}));
}

TEST_F(Ksiazka, CtrlFOpensTheColumnFilterDialog) {
    Dodaj(2);
    Otworz();
    // Despite its name, przyjety tells whether both rows are still listed after the dialog was
    // cancelled.
    const bool przyjety = WDialogu(filtr_, [&] { static_cast<QDialog*>(filtr_)->reject(); }, [&] {
        Klawisz(Siatka(), Qt::Key_F, Qt::ControlModifier);
        return lista->IleWierszy() == 2;
    });
    EXPECT_TRUE(przyjety);
}

TEST_F(Ksiazka, CellsHeadersAndTheCursorRow) {
    Dodaj(2);
    K(0).cena = 1234.5;
    K(0).kolor = 0xC0C0C0;
    K(1).kolor = 0x10F0F0;
    // In this mode a cell takes the colour stored in its record.
    Opcje->TrybKolorow = TOpcje::KOLORY_REKORDU;
    Kolumny({KK_TYTUL, KK_CENA});
    Otworz();
    Kursor(0, 0);
    EXPECT_EQ(Tekst(1, 0), "1 234,50");
    // Each channel gains 0x1E on the cursor row: 0xC0 + 0x1E = 0xDE.
    EXPECT_EQ(Kolor(1, 0), 0xDEDEDEu);  // the cursor row brightened
    EXPECT_EQ(Kolor(1, 1), 0x10F0F0u);
    Kursor(0, 1);
    // The sum stops at 0xFF: 0x10 becomes 0x2E, but 0xF0 + 0x1E would be 0x10E. Row 0, left by the
    // cursor, is back to its plain colour below.
    EXPECT_EQ(Kolor(1, 1), 0x2EFFFFu);
    EXPECT_EQ(Kolor(1, 0), 0xC0C0C0u);
    // Outside the lists: the empty-cell text.
    EXPECT_EQ(Tekst(2, 0), ".....");
    EXPECT_EQ(Tekst(0, 2), ".....");
    // Headers: the two-line caption in the column's colour; past the columns empty.
    Opcje->Ksiazki[KK_CENA].Kolor = 0x00AA00;
    // A start colour that no column uses shows whether the handler wrote one: the price header
    // replaces it, the header past the columns leaves it.
    TTekstOczka h(0x123456, 0, 0);
    lista->CellEdi1TopInfo(Siatka(), 1, h);
    EXPECT_EQ(h.DajTekst(0), "Cena");
    EXPECT_EQ(h.Podoczko.kolor, 0x00AA00u);
    TTekstOczka poza(0x123456, 0, 0);
    lista->CellEdi1TopInfo(Siatka(), 5, poza);
    EXPECT_EQ(poza.DajTekst(0), "");
    EXPECT_EQ(poza.Podoczko.kolor, 0x123456u);
}

TEST_F(Ksiazka, NumbersByKeysAndClicks) {
    Dodaj(3);
    K(0).rok_wyd = 1999;
    K(1).rok_wyd = 2050;
    K(2).cena = 0;
    K(1).cena = 5;
    Otworz();
    Odblokuj();
    // Delete, then 2, 0, 5, 1: the last digit would pass 2050.
    Kursor(KK_ROK_WYDANIA, 0);
    Klawisz(Siatka(), Qt::Key_Delete);
    EXPECT_EQ(K(0).rok_wyd, 0);
    std::vector<int> lata;
    // Each digit is appended to the year: 2, 20, 205. A further 1 would make 2051, past the limit
    // of 2050, so that key is dropped and 205 stays.
    for (const char* c : {"2", "0", "5", "1"}) {
        Znak(c);
        lata.push_back(K(0).rok_wyd);
    }
    EXPECT_EQ(lata, (std::vector<int>{2, 20, 205, 205}));
    EXPECT_TRUE(Ogolne->Zmieniony);
    // The left button on 2050 changes nothing.
    Kursor(KK_ROK_WYDANIA, 1);
    // A left click steps a number up, and 2051 is out of range, so the value stays at its limit.
    Klik(KK_ROK_WYDANIA, 1);
    EXPECT_EQ(K(1).rok_wyd, 2050);

    // A right click on a price of 5 takes 1 and keeps the pop-up menu shut,
    // also for a right click elsewhere, until the next edit event.
    Kursor(KK_CENA, 1);
    Klik(KK_CENA, 1, Qt::RightButton);
    EXPECT_DOUBLE_EQ(K(1).cena, 4);
    EXPECT_FALSE(lista->PopupMenu1AutoPopup);
    Klik(KK_CENA, 2, Qt::RightButton);
    EXPECT_FALSE(lista->PopupMenu1AutoPopup);
    Kursor(KK_CENA, 2);
    // Stepping down stops at 0; a price never turns negative by clicking.
    Klik(KK_CENA, 2, Qt::RightButton);  // a price of 0 stays
    EXPECT_DOUBLE_EQ(K(2).cena, 0);
    Kursor(KK_TYTUL, 2);
    // A title has nothing to step, so here the right button is free to open the menu again.
    Klik(KK_TYTUL, 2, Qt::RightButton);
    EXPECT_TRUE(lista->PopupMenu1AutoPopup);
}

TEST_F(Ksiazka, FreeInventoryNumbersAndSteps) {
    Dodaj(6);
    K(3).num_inw = "3";
    K(4).num_inw = "5";
    K(5).num_inw = "15";
    // The search for a free number starts above this value: 3 is taken by record 3, 4 is free, 5
    // is taken by record 4, then 6 and 7 are free. The three selected rows get 4, 6 and 7, and 7
    // is remembered as the last used.
    lista->OstatniNumerInwentarzowy = 2;
    Otworz();
    Odblokuj();
    // Three selected rows with an empty number: the next free ones above the last used.
    Kursor(KK_NUMER_INW, 0, 2);
    Klik(KK_NUMER_INW, 0);
    EXPECT_EQ((std::vector<std::string>{K(0).num_inw, K(1).num_inw, K(2).num_inw}),
              (std::vector<std::string>{"4", "6", "7"}));
    EXPECT_EQ(lista->OstatniNumerInwentarzowy, 7);
    EXPECT_TRUE(Ogolne->Zmieniony);
    // A click on 15 adds the step for every selected row and becomes the last number.
    Kursor(KK_NUMER_INW, 5);
    // Set by hand because Kursor puts the cursor on the top row of a selection. Grid rows 5 and 6
    // are records 4 and 5, with the cursor on the lower one.
    Siatka()->SetSelection({KK_NUMER_INW + 1, 5, KK_NUMER_INW + 1, 6});
    Klik(KK_NUMER_INW, 5);
    EXPECT_EQ(K(5).num_inw, "16");
    // The new value comes from the cursor row, 15 + 1 = 16, and goes into both rows; record 4 does
    // not step from its own 5 to 6.
    EXPECT_EQ(K(4).num_inw, "16");
    EXPECT_EQ(lista->OstatniNumerInwentarzowy, 16);
    // Numbers as texts: typed like a text.
    Opcje->NumeryJakLiczby = 0;
    Kursor(KK_NUMER_INW, 5);
    // The letter is appended to "16". The number is kept as text in either mode; the option
    // decides how keys and clicks treat it.
    Znak("a");
    EXPECT_EQ(K(5).num_inw, "16a");
}

TEST_F(Ksiazka, WritingOffByReasonDocumentAndLossNumber) {
    Dodaj(3);
    Otworz();
    Odblokuj();
    const double dzis = plat::Dzisiaj();
    // The picker: the first entry offered is chosen, Enter accepts.
    Kursor(KK_POWOD_KASACJI, 0);
    // The picker is modal, so the click that opens it returns only after it closes. The first
    // action therefore runs inside the dialog and the second one makes the click.
    WDialogu(wybor_, [&] {
        EXPECT_EQ(wybor_->windowTitle(), QString::fromUtf8("Wybierz jeden powód kasacji"));
        wybor_->Button1Click();
        // Keys go to the child that has the focus, or to the dialog itself when no child has it.
        Klawisz(wybor_->focusWidget() ? wybor_->focusWidget() : wybor_, Qt::Key_Return);
    }, [&] {
        Klik(KK_POWOD_KASACJI, 0);
        return 0;
    });
    const unsigned short powod = K(0).pow_kas;
    EXPECT_TRUE(PowodyKasacji->Poprawny(powod));
    // Giving a reason is enough to write the holding off: today's date is filled in along with it.
    EXPECT_EQ(K(0).data_kas, dzis);
    EXPECT_EQ(Kolor(KK_TYTUL, 0), RozjasnionyKolor(Opcje->Kolory[TOpcje::KOLOR_ZLIKWIDOWANEJ]));  // the cursor row
    // Delete on the empty loss number still writes the holding off.
    Kursor(KK_NUMER_UBYTKU, 1);
    Klawisz(Siatka(), Qt::Key_Delete);
    // The text was empty before and after the key, so the date checked next comes from the key
    // press, not from a changed value.
    EXPECT_EQ(K(1).num_ubyt, "");
    EXPECT_EQ(K(1).data_kas, dzis);
    // Typing a document does too; an existing date stays.
    K(2).data_kas = 100;
    Kursor(KK_DOWOD_KASACJI, 2);
    Znak("k");
    EXPECT_EQ(K(2).dow_kas, "k");
    EXPECT_EQ(K(2).data_kas, 100);
    // A cancelled picker changes nothing; the right button opens the editor.
    Kursor(KK_POWOD_KASACJI, 0);
    WDialogu(wybor_, [&] {
        wybor_->Button2Click();
        Klawisz(wybor_->focusWidget() ? wybor_->focusWidget() : wybor_, Qt::Key_Escape);
    }, [&] {
        Klik(KK_POWOD_KASACJI, 0);
        return 0;
    });
    EXPECT_EQ(K(0).pow_kas, powod);
    // Noted while the editor is open, as it is closed again before the click returns.
    bool edytor = false;
    EXPECT_TRUE(WModalnym([&] { Klik(KK_POWOD_KASACJI, 0, Qt::RightButton); }, [&] {
        edytor = edytor_->isVisible();
        edytor_->close();
    }));
    EXPECT_TRUE(edytor);
    EXPECT_EQ(K(0).pow_kas, powod);
}

TEST_F(Ksiazka, YesNoAndLists) {
    Dodaj(2);
    Otworz();
    Odblokuj();
    struct Krok {
        const char* klawisz;  // nullptr: a left click
        uint8_t wynik;
    };
    // Both rows are selected and the cursor is on row 0; each step below must write the same value
    // into the two of them.
    Kursor(KK_DENOMINACJA, 0, 1);
    // A click flips the value, 0 to 1 and back. T or t sets 1 and n sets 0 whatever was there
    // before, and x is ignored, so the 1 set by T survives it.
    for (const Krok& k : {Krok{nullptr, 1}, Krok{nullptr, 0}, Krok{"T", 1}, Krok{"x", 1}, Krok{"n", 0}, Krok{"t", 1}}) {
        if (k.klawisz) Znak(k.klawisz);
        else Klik(KK_DENOMINACJA, 0);
        EXPECT_EQ(K(0).denom, k.wynik) << (k.klawisz ? k.klawisz : "click");
        EXPECT_EQ(K(1).denom, k.wynik);
    }
    // "~" on a list of types clears it in every selected row without a window.
    K(0).rodz.Dodaj(2);
    K(1).rodz.Dodaj(1);
    // The test adds no dictionary entries; the name comes from the ones UtworzDane(true) supplies.
    EXPECT_EQ(Tekst(KK_RODZAJ, 0), "Czasopismo");
    Kursor(KK_RODZAJ, 0, 1);
    Klawisz(Siatka(), Qt::Key_Delete);
    EXPECT_TRUE(K(0).rodz.empty());
    EXPECT_TRUE(K(1).rodz.empty());
    EXPECT_FALSE(wybor_->isVisible());
}

TEST_F(Ksiazka, DatesAreWrittenOnlyByTheKeysAndClicksThatChangeThem) {
    Dodaj(3);
    // Three different dates, one of them empty, so that a value copied from the cursor row is easy
    // to tell from a step made in each row.
    K(0).data_wpis = 45000;
    K(1).data_wpis = 45010;
    K(2).data_wpis = 0;
    Otworz();
    Odblokuj();
    // Any other key leaves every selected date as it was.
    Kursor(KK_DATA_WPISU, 0, 2);
    Znak("x");
    EXPECT_EQ((std::vector<double>{K(0).data_wpis, K(1).data_wpis, K(2).data_wpis}),
              (std::vector<double>{45000, 45010, 0}));
    // An ignored key must not mark the data as changed either.
    EXPECT_FALSE(Ogolne->Zmieniony);
    Znak("+");  // the cursor row's date plus one, into every selected row
    EXPECT_EQ((std::vector<double>{K(0).data_wpis, K(1).data_wpis, K(2).data_wpis}),
              (std::vector<double>{45001, 45001, 45001}));
    // Thirds of the cell: year, month, day; the right button goes back.
    Kursor(KK_DATA_WPISU, 0);
    const int szer = Siatka()->GetSzerIo(KK_DATA_WPISU);
    // Expected dates are built from this one by plain arithmetic on its parts, so the start day
    // may be neither the first of a month nor in December; otherwise a step would carry into the
    // next part.
    const plat::Data a = plat::DataDnia(45001);
    // Two pixels from the left edge lies in the first third and steps the year. Further down, szer
    // - 2 falls in the last third, the day, and szer / 2 in the middle one, the month.
    Klik(KK_DATA_WPISU, 0, Qt::LeftButton, 2);
    plat::Data b = plat::DataDnia(K(0).data_wpis);
    EXPECT_EQ((std::vector<int>{b.rok, b.miesiac, b.dzien}), (std::vector<int>{a.rok + 1, a.miesiac, a.dzien}));
    Klik(KK_DATA_WPISU, 0, Qt::RightButton, szer - 2);
    b = plat::DataDnia(K(0).data_wpis);
    EXPECT_EQ((std::vector<int>{b.rok, b.miesiac, b.dzien}), (std::vector<int>{a.rok + 1, a.miesiac, a.dzien - 1}));
    Klik(KK_DATA_WPISU, 0, Qt::LeftButton, szer / 2);
    b = plat::DataDnia(K(0).data_wpis);
    EXPECT_EQ(b.miesiac, a.miesiac + 1);

    // A left click on an empty date puts today in and steps nothing.
    K(2).data_kas = 0;
    Kursor(KK_DATA_KASACJI, 2);
    // The click falls in the year's third, yet the result is plain today: filling an empty date
    // uses the click up.
    Klik(KK_DATA_KASACJI, 2, Qt::LeftButton, 2);
    EXPECT_EQ(K(2).data_kas, plat::Dzisiaj());
    EXPECT_FALSE(lista->PomijajKlikDaty);
    // After "d" on an empty date, the next press on a date cell only clears the flag.
    K(1).data_kas = 0;
    Kursor(KK_DATA_KASACJI, 1);
    Znak("d");
    // A date filled in by a key raises the flag, while the one filled in by the mouse above left
    // it down. It swallows a single press, which would otherwise step the new date.
    EXPECT_TRUE(lista->PomijajKlikDaty);
    Klik(KK_DATA_KASACJI, 1, Qt::LeftButton, 2);
    EXPECT_EQ(K(1).data_kas, plat::Dzisiaj());
    EXPECT_FALSE(lista->PomijajKlikDaty);

    // A column of width 0 steps nothing.
    lista->CellEdi1MyszWOczkuAkcja(Siatka(), KK_DATA_KASACJI, 1, 0, 0, 1);
    Siatka()->SetSzerIo(KK_DATA_KASACJI, 0);
    // Taken after the first call, so whatever that call did to the date does not matter; only the
    // call at width 0 is compared.
    const double przed = K(1).data_kas;
    lista->CellEdi1MyszWOczkuAkcja(Siatka(), KK_DATA_KASACJI, 1, 0, 0, 1);
    EXPECT_EQ(K(1).data_kas, przed);
}

TEST_F(Ksiazka, LockedListChangesNothingButOpensTheLoanHistory) {
    Dodaj(2);
    K(0).tyt = "a";
    Otworz();
    int historia = -1;
    // Stands in for the loan history window and notes which holding it was asked for.
    Wypozyczalnia::PokazHistorieKsiazki = [&](int32_t b) { historia = b; };
    Kursor(KK_TYTUL, 0);
    Znak("x");
    Klawisz(Siatka(), Qt::Key_Delete);
    // A paste is one more way to write into cells, so the lock has to stop it just as it stops
    // typing.
    QGuiApplication::clipboard()->setText("zmiana");
    Klawisz(Siatka(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(lista->MikroEdytowalne());
    EXPECT_FALSE(lista->UstawTekstZaznaczonych("y"));
    EXPECT_EQ(K(0).tyt, "a");
    EXPECT_FALSE(Ogolne->Zmieniony);
    // The loan count is not an edit: a key there opens the history even while the list is locked,
    // and passes on record 1, the cursor row.
    Kursor(KK_IL_WYP, 1);
    Znak("x");
    EXPECT_EQ(historia, 1);
}

// Pastes a table that mixes good and bad cells, saves the data, loads it into an empty set and
// checks the records there, so the paste and the file format are tested together.
TEST_F(Ksiazka, APasteFillsTheCellsSetsTheFlagAndSurvivesTheDataFile) {
    Dodaj(3);
    // A volume set beforehand shows that the unreadable "abc" pasted over it leaves the old value.
    K(1).tom = 9;
    Kolumny({KK_TYTUL, KK_WYDAWNICTWO, KK_ROK_WYDANIA, KK_CENA, KK_UWAGI, KK_TOM, KK_DENOMINACJA});
    Otworz();
    Odblokuj();
    Kursor(0, 0);
    // LF only, a quoted cell with a line break, Polish letters, a fourth row to drop.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(
        "Pan Tadeusz\tZnak\t1834\t12,50\t\"dwie\nlinie\"\t3\tTak\n"
        "Żółta łódź\tzNAK\t123\t1 234,5\tzwykłe\tabc\ttak\n"
        "Trzeci\t\tabcd\tx\t\t40000\t\n"
        "Czwarty\n"));
    // Starting at the cursor, text columns go across the seven visible grid columns and lines go
    // down the rows.
    Klawisz(Siatka(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Ogolne->Zmieniony);
    ASSERT_EQ(Ksiazki->size(), 3u);  // pasting never adds holdings

    // mkdtemp replaces the X letters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char wzor[] = "/tmp/velmora-ksiazka-XXXXXX";
    ASSERT_NE(::mkdtemp(wzor), nullptr);
    const std::string plik = std::string(wzor) + "/dane.skv";
    ASSERT_TRUE(ZapiszPlikDanych(plik, false));
    // The list goes before the data it shows. The pointer is cleared at once because a failed
    // assertion below leaves the test early, and TearDown would delete the window a second time.
    delete lista;
    lista = nullptr;
    UsunDane();
    // From here on the records can come only from the file, not from what the paste left in
    // memory.
    UtworzDane(true);
    ASSERT_TRUE(WczytajPlikDanych(plik));
    std::filesystem::remove_all(wzor);
    ffvrelksiazka = lista = new Tffvrelksiazka;

    ASSERT_EQ(Ksiazki->size(), 3u);
    // Looked up again after loading. Rows 0 and 1 must both point to this entry, which shows that
    // "zNAK" found "Znak" without regard to case.
    const unsigned short znak = Wydawnictwa->Znajdz("Znak");
    // Has to hold before the next line uses the number as an index.
    ASSERT_NE(znak, kBrakWpisu);
    EXPECT_EQ((*Wydawnictwa)[znak].Kolor, 0xFFFF00u);  // the grid's cell colour
    struct Oczekiwana {
        std::string tyt;
        unsigned short wyd;
        uint16_t rok;
        double cena;
        std::string uwagi;
        int16_t tom;
        uint8_t denom;
    };
    // In row 1 the three-digit year gives 0, "1 234,5" is read with its space and comma as 1234.5,
    // and "tak" counts as no although "Tak" in row 0 counts as yes. In row 2 neither "abcd" nor
    // "x" is a number, and 40000 does not fit the 16-bit volume, whose largest value is 32767, so
    // all three end as 0.
    const Oczekiwana oczekiwane[] = {
        {"Pan Tadeusz", znak, 1834, 12.5, "dwie\r\nlinie", 3, 1},  // the grid keeps a line break as CR LF
        {P("Żółta łódź"), znak, 0, 1234.5, P("zwykłe"), 9, 0},
        {"Trzeci", kBrakWpisu, 0, 0, "", 0, 0},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Oczekiwana& o = oczekiwane[i];
        EXPECT_EQ(K(i).tyt, o.tyt);
        EXPECT_EQ(K(i).wyd, o.wyd);
        EXPECT_EQ(K(i).rok_wyd, o.rok);
        EXPECT_DOUBLE_EQ(K(i).cena, o.cena);
        EXPECT_EQ(K(i).uwagi, o.uwagi);
        EXPECT_EQ(K(i).tom, o.tom);
        EXPECT_EQ(K(i).denom, o.denom);
    }
}

// A quote inside a title or one left unpaired at the start of a cell stays
// in its own cell: the rows after it are pasted row by row.
TEST_F(Ksiazka, AStrayQuoteInAPasteSwallowsNoRow) {
    Dodaj(3);
    Kolumny({KK_TYTUL, KK_WYDAWNICTWO});
    Otworz();
    Odblokuj();
    Kursor(0, 0);
    // The size before the paste; the example data may already hold some publishers.
    const size_t slownik = Wydawnictwa->size();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(
        "Płyta 12\" winyl\tZnak\r\n"
        "\"Lalka\tNowa Era\r\n"
        "Trzeci\tZnak\r\n"));
    Klawisz(Siatka(), Qt::Key_V, Qt::ControlModifier);
    // The quotes themselves are dropped, inside a title as well as at the start of a cell. What
    // matters is that the tabs and line ends after them still separate cells and rows.
    const char* tytuly[] = {"Płyta 12 winyl", "Lalka", "Trzeci"};
    const char* wydawnictwa[] = {"Znak", "Nowa Era", "Znak"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(K(i).tyt, P(tytuly[i]));
        // Stops the test before a number that is no entry is used as an index on the next line.
        ASSERT_LT(K(i).wyd, Wydawnictwa->size());
        EXPECT_EQ((*Wydawnictwa)[K(i).wyd].Tekst, P(wydawnictwa[i]));
    }
    // The paste names two publishers, so the dictionary may grow by two at most. A cell that ran
    // on across a tab or a line end could leave an odd extra entry.
    EXPECT_LE(Wydawnictwa->size(), slownik + 2);
}

TEST_F(Ksiazka, APasteThatChangesNothingLeavesTheFlag) {
    Dodaj(1);
    Kolumny({KK_TYTUL});
    Otworz();
    Odblokuj();
    Kursor(0, 0);
    // The cell already reads "t0", so the paste writes an equal value; comparing old with new is
    // what keeps the flag down.
    QGuiApplication::clipboard()->setText("t0");
    Klawisz(Siatka(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(Ogolne->Zmieniony);
}

TEST_F(Ksiazka, RowColourAndCellTextWindowSetTheFlagOnlyForARealChange) {
    Dodaj(2);
    K(0).data_wpis = 45000;
    Opcje->TrybKolorow = TOpcje::KOLORY_REKORDU;
    Otworz();
    Odblokuj();
    EXPECT_TRUE(lista->Shape2->isVisible());
    Kursor(KK_TYTUL, 0, 1);
    uint32_t pokazany = 0;
    // Replaces the colour dialog: the argument arrives with the colour to start from, is
    // overwritten with the choice, and true means accepted.
    plat::UstawWyborKoloru([&](QColor& k) {
        pokazany = plat::ZQKoloru(k);
        k = plat::QKolor(0x123456);
        return true;
    });
    QTest::mouseClick(lista->Shape2, Qt::LeftButton);
    // The test never set a colour, so this is the one a new holding carries, and the dialog opens
    // on it.
    EXPECT_EQ(pokazany, 0xC0C0C0u);
    EXPECT_EQ(K(0).kolor, 0x123456u);
    EXPECT_EQ(K(1).kolor, 0x123456u);
    EXPECT_TRUE(Ogolne->Zmieniony);
    // Reset so that the next check shows the effect of the second choice alone.
    Ogolne->Zmieniony = false;
    QTest::mouseClick(lista->Shape2, Qt::LeftButton);  // the same colour again
    EXPECT_FALSE(Ogolne->Zmieniony);

    // The cell-text window: a new title for both rows; a cleared date gives the date back.
    Kursor(KK_TYTUL, 0, 1);
    // Pokaz loads the cursor cell into the window and Oddaj writes the text back into the selected
    // rows.
    mikro_->Pokaz(lista);
    mikro_->Memo1->setPlainText("nowy");
    mikro_->Oddaj();
    EXPECT_EQ(K(0).tyt, "nowy");
    EXPECT_EQ(K(1).tyt, "nowy");
    EXPECT_TRUE(Ogolne->Zmieniony);
    Ogolne->Zmieniony = false;
    Kursor(KK_DATA_WPISU, 0);
    mikro_->Pokaz(lista);
    EXPECT_TRUE(mikro_->Memo1->isEnabled());
    mikro_->Memo1->setPlainText("");
    mikro_->Oddaj();
    EXPECT_EQ(K(0).data_wpis, 45000);
    // The refused empty text is replaced in the window as well, so it shows the date the record
    // still has.
    EXPECT_EQ(mikro_->Memo1->toPlainText().toStdString(), plat::TekstDaty(45000));
    EXPECT_FALSE(Ogolne->Zmieniony);
    // Keys: Backspace and letters cannot be typed into a date.
    char z = 8;
    // The character is passed by reference and set to 0 when refused. 8 is Backspace; the hyphen,
    // a part of written dates, passes unchanged.
    lista->FiltrujZnak(z);
    EXPECT_EQ(z, 0);
    z = '-';
    lista->FiltrujZnak(z);
    EXPECT_EQ(z, '-');
    // A dictionary cell is read-only there.
    Kursor(KK_AUTOR, 0);
    EXPECT_FALSE(lista->MikroEdytowalne());
}

TEST_F(Ksiazka, DuplicateViews) {
    Dodaj(5);
    K(0).num_inw = "12a";
    K(1).num_inw = "12b";
    K(2).num_inw = "12A";
    K(3).num_inw = "7";
    K(4).num_inw = "8";
    // Records 0, 2 and 4 share a loss number, but only 0 and 2 also share an inventory number;
    // record 4 tells the two views apart.
    for (size_t i : {0, 2, 4}) K(i).num_ubyt = "1";
    Otworz();
    // "12a" and "12A" are equal ignoring case although "12b" has the same number.
    lista->Pokazdublowanenumeryinwentarzowe1->trigger();
    EXPECT_EQ(lista->windowTitle(), QString::fromUtf8("Pozycje o zdublowanych numerach inwentarzowych"));
    EXPECT_EQ(lista->Wiersze, (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(lista->FiltrUstawiony());
    // The loss numbers are compared among the rows shown.
    lista->Pokazdublowanenumeryubytkw1->trigger();
    EXPECT_EQ(lista->windowTitle(), QString::fromUtf8("Pozycje o zdublowanych numerach inwentarzowych i ubytków"));
    EXPECT_EQ(lista->Wiersze, (std::vector<int32_t>{0, 2}));
    // Record 4 was not listed when the marks were made, so it gets none although its loss number
    // equals that of 0 and 2.
    EXPECT_EQ(lista->DublowaneUbytki[4], 0);
    // The same action switches its view off again. The loss marks are not worked out anew, so
    // record 4 stays unlisted even without the first view.
    lista->Pokazdublowanenumeryinwentarzowe1->trigger();
    EXPECT_EQ(lista->windowTitle(), QString::fromUtf8("Pozycje o zdublowanych numerach ubytków"));
    EXPECT_EQ(lista->Wiersze, (std::vector<int32_t>{0, 2}));
    // Deleting a holding takes its position out of the marks.
    ASSERT_TRUE(lista->UsunRekord(1));
    EXPECT_EQ(lista->DublowaneUbytki.size(), 4u);
    lista->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(lista->Wiersze, (std::vector<int32_t>{0, 1}));
    lista->Pokazdublowanenumeryubytkw1->trigger();
    EXPECT_EQ(lista->windowTitle(), QString::fromUtf8("Książki"));
    EXPECT_FALSE(lista->FiltrUstawiony());
    EXPECT_EQ(lista->IleWierszy(), 4);

    // With the inventory column hidden the view hides no row; the caption changes.
    Kolumny({KK_TYTUL});
    lista->Pokazdublowanenumeryinwentarzowe1->trigger();
    // A view filters through its column, so with that column hidden all four remaining rows stay
    // listed.
    EXPECT_EQ(lista->IleWierszy(), 4);
    EXPECT_EQ(lista->windowTitle(), QString::fromUtf8("Pozycje o zdublowanych numerach inwentarzowych"));
}

TEST_F(Ksiazka, AddManyCopiesTheCurrentHoldingWithoutItsLoans) {
    Dodaj(1);
    Czytelnicy->Dodaj(-1);
    (*Czytelnicy)[0].wypozyczenia.emplace_back(0, 45000, 0, 0);
    // Loans are entered on the reader's side; this call derives each holding's own loan list from
    // them, and the check below relies on it.
    Ksiazki->OdbudujWszystkieWypozyczenia();
    ASSERT_EQ(K(0).wypozyczenia.size(), 1u);
    Otworz();
    Odblokuj();
    Kursor(0, 0);
    WDialogu(ile_, [&] {
        // Two copies next to the one existing holding make three; the checkbox asks for copies of
        // the current one.
        ile_->Edit1->setText("2");
        ile_->CheckBox1->setChecked(true);
        ile_->Button1->click();
    }, [&] {
        lista->Dodajwiele1->trigger();
        return 0;
    });
    ASSERT_EQ(Ksiazki->size(), 3u);
    EXPECT_EQ(K(1).tyt, "t0");
    // The loan concerns the original alone. The copies must start without it, or one loan would be
    // counted for three holdings.
    EXPECT_TRUE(K(1).wypozyczenia.empty());
    EXPECT_TRUE(K(2).wypozyczenia.empty());
    EXPECT_EQ(Tekst(KK_IL_WYP, 1), "0");
}

TEST_F(Ksiazka, LabelsOfTheVisibleHoldingsInDisplayOrder) {
    Dodaj(3);
    K(0).num_inw = "20";
    K(2).num_inw = "10";
    // The label button and its caption are shown only while the scanner option is on, as the end
    // of the test confirms.
    Opcje->Skaner = 1;
    // Sorting by number puts t2 with 10 before t0 with 20, so labels in record order would fail
    // the comparison.
    lista->KolumnaSortu = KK_NUMER_INW;
    Otworz();
    EXPECT_TRUE(lista->SpeedButton8->isVisible());
    EXPECT_TRUE(lista->Label2->isVisible());
    QString tytul;
    TListaEtykiet etykiety;
    // Takes the place of printing and keeps the title and the labels for the checks.
    DrukujEtykiety = [&](const QString& t, const TListaEtykiet& e) {
        tytul = t;
        etykiety = e;
    };
    lista->SpeedButton8->click();
    EXPECT_EQ(tytul, QString::fromUtf8("Wydruk etykiet widocznych zasobów"));
    // Each label pairs the title with the number behind a "$", the form a scanned code has.
    // Holding t1 has no number and gets no label.
    EXPECT_EQ(etykiety, (TListaEtykiet{{"t2", "$10"}, {"t0", "$20"}}));
    Opcje->Skaner = 0;
    lista->Odswiez(TOdswiez::Wszystko);
    EXPECT_FALSE(lista->SpeedButton8->isVisible());
}

TEST_F(Ksiazka, AScannedCodeMovesTheCursorAndNeverReachesTheCells) {
    // Puts the scanner's key handler in front of the windows, where it can take keys before the
    // grid sees them.
    plat::UstawPrzechwytKlawiszy(KlawiszSkanera);
    Dodaj(3);
    K(2).num_inw = "15";
    Otworz();
    Odblokuj();
    lista->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lista));
    // The order of the two passes matters: the first leaves the title "t0" untouched, and the
    // second then types "$15" after it.
    for (const bool skaner : {true, false}) {
        Opcje->Skaner = skaner;
        Kursor(KK_TYTUL, 0);
        // A scan arrives as ordinary keys: "$", the digits, then Enter. With the scanner on, that
        // moves the cursor to row 2, the holding numbered 15.
        for (char z : std::string("$15\r")) QTest::keyClick(Siatka(), z);
        EXPECT_EQ(Siatka()->GetKury(), skaner ? 2 : 0);
        EXPECT_EQ(K(0).tyt, skaner ? "t0" : "t0$15");  // with the switch off the keys are typed
    }
    plat::UstawPrzechwytKlawiszy(nullptr);
}

TEST_F(Ksiazka, ARightClickOpensThePopUpMenuUnlessItSteppedAValue) {
    Dodaj(1);
    K(0).cena = 3;
    Otworz();
    Odblokuj();
    // Right-clicks column x and returns whether the menu opened, hiding it again so the next call
    // starts with it closed.
    auto prawy = [&](int x) {
        Kursor(x, 0);
        Klik(x, 0, Qt::RightButton);
        const QRect r = Siatka()->CellRect(x + 1, 1);
        // A simulated mouse click brings no context menu event, which normally comes from the
        // window system, so the test sends one itself after the click.
        QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), Siatka()->viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(Siatka()->viewport(), &e);
        const bool otwarte = lista->PopupMenu1->isVisible();
        lista->PopupMenu1->hide();
        return otwarte;
    };
    EXPECT_TRUE(prawy(KK_TYTUL));
    EXPECT_FALSE(prawy(KK_CENA));
    // The click that kept the menu shut did its other job: 3 - 1 = 2.
    EXPECT_DOUBLE_EQ(K(0).cena, 2);
    // Gathers the captions in a lambda called on the spot, so the finished list can be const. A
    // tab divides an item's text from its shortcut.
    const QStringList pozycje = [&] {
        QStringList l;
        for (QAction* a : lista->PopupMenu1->actions()) l << a->text();
        return l;
    }();
    EXPECT_EQ(pozycje.join("|"), QString::fromUtf8("&Dodaj książkę\tInsert|Dodaj wiele|&Usuń książkę|Wyszukaj\tCtrl+F|"
                                                   "&Karta książki|Zapisz\tCtrl+S|&Drukuj|&Zamknij"));
}

TEST_F(Ksiazka, F2ShowsAndHidesTheCellTextWindow) {
    Dodaj(1);
    Otworz();
    Klawisz(Siatka(), Qt::Key_F2);
    EXPECT_TRUE(mikro_->isVisible());
    EXPECT_EQ(mikro_->Memo1->toPlainText(), "t0");
    Klawisz(Siatka(), Qt::Key_F2);
    EXPECT_FALSE(mikro_->isVisible());
    Klawisz(Siatka(), Qt::Key_F2);
    // The cell text window was left open by the third F2, and closing the list has to take it
    // along.
    lista->close();
    EXPECT_FALSE(mikro_->isVisible());
}

}  // namespace

namespace {

// The whole program: the main window's menu item and toolbar button open the list.
class KsiazkaWProgramie : public ::testing::Test {
protected:
    // Points the home and settings folders at a new temporary folder before the windows are made,
    // so files the program looks for under them are not the user's own.
    void SetUp() override {
        char wzor[] = "/tmp/velmora-ksiazka-prog-XXXXXX";
        // A failed assertion here ends SetUp before any window is made.
        ASSERT_NE(::mkdtemp(wzor), nullptr);
        dom_ = wzor;
        std::filesystem::create_directories(dom_ + "/Documents");
        ::setenv("HOME", dom_.c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dom_ + "/stan").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dom_ + "/konfig").c_str(), 1);
        UtworzOknaProgramu();
        ffvrelmain->PokazujInfo = false;
        ffvrelmain->show();
    }
    void TearDown() override {
        // The windows go first, as they may still use files in the folder removed next.
        UsunOknaProgramu();
        std::filesystem::remove_all(dom_);
    }
    std::string dom_;
};

TEST_F(KsiazkaWProgramie, TheMenuItemAndTheToolbarButtonOpenTheList) {
    ASSERT_NE(ffvrelksiazka, nullptr);
    Ksiazki->Dodaj(-1);
    auto* pozycja = ffvrelmain->findChild<QAction*>("Ksiazki1");
    // The toolbar entry is looked up as an action, not as a button widget, so the test triggers it
    // just like the menu item.
    auto* przycisk = ffvrelmain->findChild<QAction*>("SpeedButtonKsiazki");
    ASSERT_NE(pozycja, nullptr);
    ASSERT_NE(przycisk, nullptr);
    EXPECT_EQ(przycisk->toolTip(), QString::fromUtf8("Książki"));
    pozycja->trigger();
    EXPECT_TRUE(ffvrelksiazka->isVisible());
    EXPECT_EQ(ffvrelksiazka->IleWierszy(), 1);
    // The list is closed in between, so that its second appearance can only come from the toolbar
    // entry.
    ffvrelksiazka->close();
    EXPECT_FALSE(ffvrelksiazka->isVisible());
    przycisk->trigger();
    EXPECT_TRUE(ffvrelksiazka->isVisible());
    // F1 asks for the list's own help page.
    int kontekst = 0;
    // The hook catches the topic number in place of opening help, and is removed before the local
    // it captures goes out of scope.
    plat::UstawPokazPomocy([&](int k) { kontekst = k; });
    Klawisz(ffvrelksiazka->CellEdi1, Qt::Key_F1);
    plat::UstawPokazPomocy(nullptr);
    EXPECT_EQ(kontekst, Tffvrelksiazka::kKontekstPomocy);
}

}  // namespace
