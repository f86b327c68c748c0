/*
 * Exercises a list form and the cell-text window beside it against the shared records in Ksiazki.
 * A test usually adds records, picks sorted or record order through RodzajListy, then calls
 * Odswiez(), which fills Wiersze with the record number behind each row. Buttons, keys or direct
 * handler calls follow, and the checks compare rows, records and the grid's size. The forms share
 * state through globals such as Ksiazki, Ogolne, Opcje and ffvrelpytanie, so the data must exist
 * before the forms and outlive them. Subclasses replace the form's virtual hooks with ones that
 * filter, count or remember their calls.
 */
#include "fvreluniwer.h"

#include <filesystem>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "barcodec39.h"
#include "dane.h"
#include "files.h"
#include "folder_testowy.h"
#include "fvrelile.h"
#include "fvrellosa.h"
#include "fvrelmikrookienko.h"
#include "fvrelpytanie.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "modalne.h"
#include "ogolne.h"
#include "opcje.h"
#include "polecenia.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

namespace {

// A list of holdings: columns title, series, author; rows hidden by a test's filter.
class TListaKsiazek : public Tffvreluniwer {
public:
    // With this kind the rows are sorted by KolumnaSortu; tests that need plain record order set
    // RodzajListy to -1 before Odswiez().
    TListaKsiazek() { RodzajListy = LISTA_KSIAZKI; }
    // Columns 0 to 2 are visible under their own index, which is why the grid reports Ilx() == 3.
    bool KolumnaWidoczna(int i, int32_t& id) override {
        if (i >= 3) return false;
        id = i;
        return true;
    }
    // The two results differ in meaning: false says there is no record i, while ukryty says the
    // record exists but is hidden. A filter returns true for records to show, and an unset one
    // hides nothing.
    bool PasujeDoFiltru(int i, bool& ukryty) override {
        if (static_cast<size_t>(i) >= Ksiazki->size()) return false;
        ukryty = filtr && !filtr(i);
        return true;
    }
    bool DodajRekord(int32_t wzor) override { return Ksiazki->Dodaj(wzor); }
    bool UsunRekord(int32_t r) override { return static_cast<bool>(Ksiazki->Usun(static_cast<size_t>(r))); }
    // Remembers which record was asked for instead of opening a window.
    bool PokazKarte(int32_t r) override {
        karta = r;
        return false;
    }
    bool Ponaglij(int32_t r) override {
        ponaglenie = r;
        return false;
    }
    // The grid keeps one row even when no record is listed, so y can be 0 while IleWierszy() is 0.
    // The bounds check must come before Rekord(y), which turns a row into a record number.
    void CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& o) override {
        if (y < 0 || y >= IleWierszy() || x != 0) return;
        o.UstawTekst(0, (*Ksiazki)[static_cast<size_t>(Rekord(y))].tyt);
    }

    std::function<bool(int)> filtr;
    // -5 is neither a record number nor the usual -1, so a hook that was not called can be told
    // from one called with record 0.
    int32_t karta = -5, ponaglenie = -5;
};

// Gives a test fresh data, the two question forms the list reaches through globals, and a list
// that is not yet shown or filled.
class Uniwer : public ::testing::Test {
protected:
    void SetUp() override {
        UtworzDane(false);
        ffvrelile = ile_ = new Tffvrelile;
        ffvrelpytanie = pytanie_ = new Tffvrelpytanie;
        lista_ = new TListaKsiazek;
    }
    // Deletes in the reverse of SetUp's order, so the list goes while the helper forms and the
    // records still exist.
    void TearDown() override {
        delete lista_;
        delete pytanie_;
        delete ile_;
        UsunDane();
    }
    // Titles follow the record's index: three records in empty data become "t0", "t1" and "t2", so
    // sorting a few of them by title keeps record order.
    void Ksiazki_(int n) {
        for (int i = 0; i < n; ++i) {
            Ksiazki->Dodaj(-1);
            (*Ksiazki)[Ksiazki->size() - 1].tyt = "t" + std::to_string(Ksiazki->size() - 1);
        }
    }
    std::vector<int32_t> Wiersze() const { return lista_->Wiersze; }

    Tffvrelile* ile_ = nullptr;
    Tffvrelpytanie* pytanie_ = nullptr;
    TListaKsiazek* lista_ = nullptr;
};

// The list's row count and the grid's height differ here: no rows are listed, yet the grid holds
// one.
TEST_F(Uniwer, AListWithEveryRecordHiddenShowsOneEmptyRow) {
    Ksiazki_(3);
    lista_->filtr = [](int) { return false; };
    lista_->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(lista_->IleWierszy(), 0);
    EXPECT_EQ(lista_->CellEdi1->Ily(), 1);
    EXPECT_EQ(lista_->CellEdi1->Ilx(), 3);
    Wykonaj(lista_, "SpeedButton6");
    Wykonaj(lista_, "SpeedButton7");
    // The buttons still reach their hooks on the empty row, and they pass record 0; an unmade call
    // would have left -5.
    EXPECT_EQ(lista_->karta, 0);
    EXPECT_EQ(lista_->ponaglenie, 0);
}

TEST_F(Uniwer, HeaderClicksSortAndTurnTheDirection) {
    Ksiazki_(3);
    (*Ksiazki)[0].tyt = "b";
    (*Ksiazki)[1].tyt = "c";
    (*Ksiazki)[2].tyt = "a";
    lista_->Odswiez(TOdswiez::Wszystko);
    // Titles are b, c, a for records 0, 1, 2, so ascending order is a, b, c, that is records 2, 0,
    // 1. Descending gives 1, 0, 2.
    EXPECT_EQ(Wiersze(), (std::vector<int32_t>{2, 0, 1}));
    lista_->CellEdi1TopInfoAkcja(lista_->CellEdi1, 0, 1, 0);  // the sort column again: descending
    EXPECT_EQ(Wiersze(), (std::vector<int32_t>{1, 0, 2}));
    lista_->CellEdi1TopInfoAkcja(lista_->CellEdi1, 0, 1, 0);
    EXPECT_EQ(Wiersze(), (std::vector<int32_t>{2, 0, 1}));
    // Each guard alone: a right click, a locked list.
    lista_->CellEdi1TopInfoAkcja(lista_->CellEdi1, 0, 2, 0);
    // The two right clicks fail differently if the guard is lost: the one on column 0 would turn
    // Malejaco, this one on column 1 would move KolumnaSortu.
    lista_->CellEdi1TopInfoAkcja(lista_->CellEdi1, 1, 2, 0);
    EXPECT_FALSE(lista_->Malejaco);
    EXPECT_EQ(lista_->KolumnaSortu, 0);
    // The same pair with the left button, so the lock alone has to stop both the turn and the
    // change of column.
    lista_->Zablokowana = true;
    lista_->CellEdi1TopInfoAkcja(lista_->CellEdi1, 0, 1, 0);
    EXPECT_FALSE(lista_->Malejaco);
    lista_->CellEdi1TopInfoAkcja(lista_->CellEdi1, 1, 1, 0);
    EXPECT_EQ(lista_->KolumnaSortu, 0);
    EXPECT_EQ(Wiersze(), (std::vector<int32_t>{2, 0, 1}));
    lista_->Zablokowana = false;
    // Set to true first, because with false a direction that was reset could not be told from one
    // that was kept.
    lista_->Malejaco = true;
    lista_->CellEdi1TopInfoAkcja(lista_->CellEdi1, 1, 1, 0);  // another column keeps the direction
    EXPECT_EQ(lista_->KolumnaSortu, 1);
    EXPECT_TRUE(lista_->Malejaco);

    lista_->RodzajListy = -1;  // record order whatever the clicks
    lista_->CellEdi1TopInfoAkcja(lista_->CellEdi1, 0, 1, 0);
    lista_->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(Wiersze(), (std::vector<int32_t>{0, 1, 2}));
}

// Records 0 to 9 exist and the cursor is on row 4. The new records 10, 11 and 12 go to the end of
// Ksiazki, but in the list they end up as if each were put at row 5 in turn, pushing the previous
// one down: rows 5, 6, 7 hold 12, 11, 10.
TEST_F(Uniwer, AddManyInsertsBelowTheCursorInReverseOrder) {
    Ksiazki_(10);
    lista_->RodzajListy = -1;
    lista_->Odswiez(TOdswiez::Wszystko);
    lista_->CellEdi1->SetKury(4);
    ile_->Edit1->setText("3");
    ile_->CheckBox1->setChecked(false);
    // The click must be queued before dodaj_wiele(), because the rows are checked as soon as that
    // call returns; the timer therefore has to fire while the call waits on the form.
    QTimer::singleShot(0, [this] { ile_->Button1->click(); });
    lista_->dodaj_wiele();
    ASSERT_EQ(lista_->IleWierszy(), 13);
    EXPECT_EQ(lista_->Rekord(5), 12);
    EXPECT_EQ(lista_->Rekord(6), 11);
    EXPECT_EQ(lista_->Rekord(7), 10);
    EXPECT_EQ(lista_->CellEdi1->Ily(), 13);

    // a text that is not a number adds nothing and shows "0" next time
    ile_->Edit1->setText("abc");
    QTimer::singleShot(0, [this] { ile_->Button1->click(); });
    lista_->dodaj_wiele();
    EXPECT_EQ(lista_->IleWierszy(), 13);
    EXPECT_EQ(ile_->Edit1->text(), "0");
}

// Deleting record 5 moves records 7 and 9 down to 6 and 8, and Wiersze must follow. Building the
// rows anew through the filter would give {5, 7} instead, so the expected {6, 8} shows that the
// existing rows are renumbered in place.
TEST_F(Uniwer, DeletingRenumbersTheRowsBehind) {
    Ksiazki_(10);
    lista_->RodzajListy = -1;
    lista_->filtr = [](int i) { return i == 5 || i == 7 || i == 9; };
    lista_->Odswiez(TOdswiez::Wszystko);
    // The order is set by hand so that record 7 stands before the cursor's row and 9 after it.
    // Renumbering has to go by record number, not by position in the list.
    lista_->Wiersze = {7, 5, 9};
    lista_->CellEdi1->SetKury(1);
    // The button waits for an answer in ffvrelpytanie, so Enter is sent from the second function
    // while that window is open.
    EXPECT_TRUE(WModalnym([this] { Wykonaj(lista_, "SpeedButton2"); },
                          [] { QTest::keyClick(ffvrelpytanie, Qt::Key_Return); }));
    EXPECT_EQ(Wiersze(), (std::vector<int32_t>{6, 8}));
    EXPECT_EQ(Ksiazki->size(), 9u);
}

TEST_F(Uniwer, OnlyTheFirst50000RecordsAreListed) {
    // One record over the limit, so a list without the cut would show 50001 rows.
    for (int i = 0; i < 50001; ++i) Ksiazki->Dodaj(-1);
    lista_->RodzajListy = -1;
    lista_->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(lista_->IleWierszy(), 50000);
    EXPECT_EQ(lista_->CellEdi1->Ily(), 50000);
}

// The code matches without regard to case, "ab12" against "AB12", and the result is a row number.
// Titles t0 to t2 keep record order, so record 1 is on row 1.
TEST_F(Uniwer, ScannedCodeFindsItsRow) {
    Ksiazki_(3);
    (*Ksiazki)[1].num_inw = "AB12";
    lista_->Odswiez(TOdswiez::Wszystko);
    Ogolne->RodzajKodu = 0;
    Ogolne->Kod = "ab12";
    EXPECT_EQ(lista_->ZnajdzKod(), 1);
    // Kod still holds a matching text, so the kind of code alone makes the search give -1.
    Ogolne->RodzajKodu = -1;
    EXPECT_EQ(lista_->ZnajdzKod(), -1);
}

// A keyboard scanner typing into a shown list, through the key layer with
// the scanner's capture installed as the program installs it.
class SkanerListy : public Uniwer {
protected:
    void SetUp() override {
        Uniwer::SetUp();
        plat::UstawPrzechwytKlawiszy(KlawiszSkanera);
        // A global that outlives a test, so it is cleared before the first key.
        SkanerAktywny = false;
        Ksiazki_(3);
        (*Ksiazki)[2].num_inw = "AB-12";
        lista_->PrefiksSkanu = '$';
        lista_->Odswiez(TOdswiez::Wszystko);
        // The two handlers are the leak detectors: one counts key presses reaching the grid, the
        // other collects the characters typed into it.
        lista_->CellEdi1->OnAkcja = [this](TCellEdi*, int, int, uint16_t&, int, plat::TShiftState) { ++klawiszy_; };
        lista_->CellEdi1->OnAkcjaEdit = [this](TCellEdi*, int, int, uint16_t& k, int) {
            znaki_ += static_cast<char>(k);
        };
        lista_->show();
        lista_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(lista_));
        lista_->CellEdi1->setFocus();
    }
    void TearDown() override {
        // The capture is global. It is removed before the list is deleted, and later tests must
        // not run with it.
        plat::UstawPrzechwytKlawiszy(nullptr);
        Uniwer::TearDown();
    }
    // Each character as a key press; LF as Ctrl+J, "^" a press of Shift.
    void Pisz(const std::string& t) {
        for (char z : t) {
            if (z == '\n')
                Klawisz(lista_->CellEdi1, Qt::Key_J, Qt::ControlModifier, "\n");
            else if (z == '^')
                Klawisz(lista_->CellEdi1, Qt::Key_Shift, Qt::ShiftModifier);
            else
                QTest::keyClick(lista_->CellEdi1, z);
        }
    }
    int klawiszy_ = 0;
    std::string znaki_;
};

// The cursor starts on row 0 and the matching record is on row 2, so row 2 means found and row 0
// means not moved. A code that finds nothing must still be kept from the grid, whatever its
// length. The case with "^" has a bare Shift press inside the code, which must not break it, and a
// line feed in place of the carriage return.
TEST_F(SkanerListy, ACodeReachesNoControlAndTheListFindsIt) {
    struct Przypadek {
        std::string klawisze;
        bool przelacznik;
        int wiersz;          // the cursor's row afterwards
        std::string siatka;  // the characters that reached the grid
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"$ab-12\r", true, 2, ""},
             {"$^AB-12\n", true, 2, ""},
             {"%7\r", true, 0, ""},                            // a reader's code: not for this list
             {"$AB-12345678\r", true, 0, ""},                  // eleven characters
             {"$" + std::string(100, 'A') + "\r", true, 0, ""},  // a hundred
             {"$AB-12\r", false, 0, "$AB-12\r"},              // the switch off: typed into the grid
         }) {
        lista_->CellEdi1->SetKury(0);
        Opcje->Skaner = p.przelacznik;
        klawiszy_ = 0;
        znaki_.clear();
        Pisz(p.klawisze);
        EXPECT_EQ(lista_->CellEdi1->GetKury(), p.wiersz) << p.klawisze;
        EXPECT_EQ(znaki_, p.siatka) << p.klawisze;
        // Holds in both directions: a captured code causes no key press in the grid, and with the
        // switch off the presses must arrive.
        EXPECT_EQ(klawiszy_ == 0, p.siatka.empty()) << p.klawisze;  // nor any key down
        // The end of the code has to switch the capture off, or the next case would start in the
        // middle of a scan.
        EXPECT_FALSE(SkanerAktywny) << p.klawisze;
    }
}

// Keys are sent to the grid, which has the focus, yet the form acts on them. Insert follows the
// state of SpeedButton1: the count goes from 2 to 3, then stays at 3 once the button is disabled.
TEST_F(Uniwer, KeysOfTheForm) {
    Ksiazki_(2);
    lista_->Odswiez(TOdswiez::Wszystko);
    lista_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista_));
    lista_->activateWindow();
    lista_->CellEdi1->setFocus();
    QTest::keyClick(lista_->CellEdi1, Qt::Key_Insert);
    EXPECT_EQ(Ksiazki->size(), 3u);
    lista_->SpeedButton1->setEnabled(false);
    QTest::keyClick(lista_->CellEdi1, Qt::Key_Insert);
    EXPECT_EQ(Ksiazki->size(), 3u);
    QTest::keyClick(lista_->CellEdi1, Qt::Key_Escape);
    EXPECT_FALSE(lista_->isVisible());
}

TEST_F(Uniwer, CopyTakesTheCellText) {
    Ksiazki_(2);
    lista_->RodzajListy = -1;
    lista_->Odswiez(TOdswiez::Wszystko);
    // Every row ends with CR LF, the last one included.
    EXPECT_EQ(lista_->CellEdi1->oczka_to_txt(false, 0, 0, 1, 2), "t0\r\nt1\r\n");
}

// A list whose current cell's text the cell-text window edits.
class TListaZTekstem : public TListaKsiazek {
public:
    bool MikroEdytowalne() override { return edytowalna; }
    void TekstBiezacejKomorki(std::string& t) override { t = tekst; }
    // Setting the character to 0 is how a list swallows it.
    void FiltrujZnak(char& z) override {
        if (z == '#') z = 0;
    }
    bool UstawTekstZaznaczonych(const std::string& t) override {
        ++zapisow;
        // The added "!" makes the stored text differ from the typed one, so a window that reads
        // the list again can be told from one that keeps its own text.
        tekst = t + "!";
        return true;
    }
    bool edytowalna = true;
    std::string tekst = "pierwszy";
    int zapisow = 0;
};

// The text is offered when the user goes back to the list, that is when
// the cell-text window loses activation.
TEST_F(Uniwer, CellTextWindowOffersOnlyAnEditedText) {
    // Declared before the window, so the window is destroyed first, while the list it was given
    // still exists.
    TListaZTekstem lista;
    Tffvrelmikrookienko okno;
    auto aktywuj = [](QWidget* w) {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    };
    lista.show();
    okno.Pokaz(&lista);
    EXPECT_EQ(okno.Memo1->toPlainText(), "pierwszy");
    EXPECT_TRUE(okno.Memo1->isEnabled());
    Ogolne->Zmieniony = false;
    okno.show();
    ASSERT_TRUE(aktywuj(&okno));
    ASSERT_TRUE(aktywuj(&lista));  // not edited: nothing offered
    EXPECT_EQ(lista.zapisow, 0);

    ASSERT_TRUE(aktywuj(&okno));
    okno.Memo1->setFocus();
    okno.Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(okno.Memo1, "x#y");  // the list's filter swallows "#"
    EXPECT_EQ(okno.Memo1->toPlainText(), "pierwszyxy");
    // Typing alone stores nothing; the single write comes with the change of activation below.
    EXPECT_EQ(lista.zapisow, 0);
    ASSERT_TRUE(aktywuj(&lista));
    EXPECT_EQ(lista.zapisow, 1);
    EXPECT_EQ(lista.tekst, "pierwszyxy!");
    EXPECT_EQ(okno.Memo1->toPlainText(), "pierwszyxy!");  // as the list left it
    EXPECT_FALSE(Ogolne->Zmieniony);  // the list marks a change of its records, not the window

    lista.edytowalna = false;
    okno.Pokaz(&lista);
    EXPECT_FALSE(okno.Memo1->isEnabled());
    // The key goes to the window itself, because the memo is disabled at this point.
    QTest::keyClick(&okno, Qt::Key_F2);
    EXPECT_FALSE(okno.isVisible());
}

// The same buttons add, delete and call the two hooks in the tests above; with TylkoOdczyt the
// count stays at 2 and both markers stay at -5.
TEST_F(Uniwer, TheViewersVariantChangesNothing) {
    Ksiazki_(2);
    lista_->TylkoOdczyt = true;
    lista_->Odswiez(TOdswiez::Wszystko);
    Wykonaj(lista_, "SpeedButton1");
    Wykonaj(lista_, "SpeedButton2");
    Wykonaj(lista_, "SpeedButton6");
    Wykonaj(lista_, "SpeedButton7");
    EXPECT_EQ(Ksiazki->size(), 2u);
    EXPECT_EQ(lista_->karta, -5);
    EXPECT_EQ(lista_->ponaglenie, -5);
}

TEST_F(Uniwer, CtrlSSavesThroughTheDataModuleExceptInTheViewersVariant) {
    const TFolderTestowy tymczasowy("uniwer");
    const std::string& folder = tymczasowy.Sciezka();
    {
        // The list saves through Tffvreluniwer::ZapiszDane, which is set only while this object
        // lives; hence the inner block and the check after it.
        Tffvrellosa losa;
        losa.SaveDialog1.nazwaPliku = folder + "a.skv";
        QTest::keyClick(lista_, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(plat::PlikIstnieje(folder + "a.skv"));
        lista_->TylkoOdczyt = true;
        // A second name is needed, since a.skv already exists and could not show whether the
        // second key press saved.
        losa.SaveDialog1.nazwaPliku = folder + "b.skv";
        QTest::keyClick(lista_, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(plat::PlikIstnieje(folder + "b.skv"));
    }
    EXPECT_FALSE(Tffvreluniwer::ZapiszDane);  // gone with the data module
}

// The arrow points down while ascending and up while descending; it is red
// while the list is locked.
TEST_F(Uniwer, SortArrowShowsTheDirectionInBlackOrRedWhenLocked) {
    Ksiazki_(2);
    lista_->resize(400, 200);
    lista_->Odswiez(TOdswiez::Wszystko);
    lista_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista_));
    // Column 0's heading in either order: the pixels that differ are the
    // mark's. Near its left end the downward arrow fills only its top row,
    // the upward one only its bottom row.
    auto naglowek = [&](bool malejaco, bool zablokowana) {
        lista_->Malejaco = malejaco;
        lista_->Zablokowana = zablokowana;
        // The grid counts its headings as row and column 0, so cell (1, 0) is the heading of data
        // column 0. Setting the two fields is enough, as the grab paints the grid anew.
        return lista_->CellEdi1->viewport()->grab().toImage().copy(lista_->CellEdi1->CellRect(1, 0));
    };
    for (const bool zablokowana : {false, true}) {
        // Both pictures share the lock state, so they differ by direction alone and the colour
        // does not widen the rectangle found below.
        const QImage wDol = naglowek(false, zablokowana);
        const QImage wGore = naglowek(true, zablokowana);
        QRect znak;
        for (int y = 0; y < wDol.height(); ++y)
            for (int x = 0; x < wDol.width(); ++x)
                if (wDol.pixel(x, y) != wGore.pixel(x, y)) znak |= QRect(x, y, 1, 1);
        ASSERT_FALSE(znak.isEmpty()) << zablokowana;
        const QPoint gora(znak.left() + 1, znak.top()), dol(znak.left() + 1, znak.bottom());
        const QColor strzalka = zablokowana ? QColor(255, 0, 0) : QColor(0, 0, 0);
        EXPECT_EQ(wDol.pixelColor(gora), strzalka) << zablokowana;
        EXPECT_NE(wDol.pixelColor(dol), strzalka) << zablokowana;
        EXPECT_EQ(wGore.pixelColor(dol), strzalka) << zablokowana;
        EXPECT_NE(wGore.pixelColor(gora), strzalka) << zablokowana;
    }
}

// A layout carries the letter of its stored form, and -1 means it has to be written anew.
// OddajStan() keeps the 'R' while the grid still has the layout that WezStan() gave it; narrowing
// the column from 123 to 50 drops the letter.
TEST_F(Uniwer, WindowStateGoesThroughTheStoreKeepingAnUnchangedLayoutsLetter) {
    lista_->PowiazStan(1);
    TStanOkna stan;
    stan.siatki.resize(1);
    lista_->OddajStan(stan);
    ASSERT_TRUE(stan.siatki[0].has_value());
    EXPECT_EQ(stan.siatki[0]->litera, -1);
    stan.siatki[0]->litera = 'R';
    // Index 0 belongs to the left heading, so ColWidths[1] is the width that GetSzerIo(0) returns.
    stan.siatki[0]->uklad.ColWidths[1] = 123;
    lista_->WezStan(stan);
    EXPECT_EQ(lista_->CellEdi1->GetSzerIo(0), 123);
    lista_->OddajStan(stan);
    EXPECT_EQ(stan.siatki[0]->litera, 'R');  // the same layout came back
    lista_->CellEdi1->SetSzerIo(0, 50);
    lista_->OddajStan(stan);
    EXPECT_EQ(stan.siatki[0]->litera, -1);
    EXPECT_EQ(stan.siatki[0]->uklad.ColWidths[1], 50);
}

}  // namespace

