// The grid layouts of a data file's window states as a librarian meets them:
// a file with its own widths for every grid is opened through the menu and
// saved again, with no window opened and after each list was opened; every
// layout goes back as it was read, and each list shows every column at its
// stored width, the widths a user changed alone differing.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QMouseEvent>

#include "blad.h"
#include "dane.h"
#include "fvrelczytelnik.h"
#include "fvrelczytwoddziale.h"
#include "fvrelinwent.h"
#include "fvrelksiazka.h"
#include "fvrelmultilist.h"
#include "fvrellosa.h"
#include "fvrelpytanie.h"
#include "fvrelraportinwent.h"
#include "fvrelraportogolny.h"
#include "fvrelraportruch.h"
#include "fvrelstringedit.h"
#include "fvrelszukajczyt.h"
#include "fvrelszukajksi.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "fvrelzestawienie.h"
#include "lada.h"
#include "modalne.h"
#include "plik_danych.h"
#include "polecenia.h"
#include "stany_okien.h"

namespace {

using Celledi::TCellEdi;
using uklad::TUkladSiatki;

// The column table whose visible columns a list window of the window-state
// list shows; -1 for a window whose grid has the columns of its design.
int TabelaOkna(int k) {
    switch (k) {
        case 1: return TAB_KSIAZKI;
        case 2: return TAB_CZYTELNICY;
        case 5: return TAB_WYP_CZYTELNIKA;
        case 6: return TAB_WYP_KSIAZKI;
        case 7: return TAB_SZUKAJ_CZYTELNIKA;
        case 8: return TAB_SZUKAJ_KSIAZKI;
        case 9: return TAB_UPOMNIENIA;
        case 15: return TAB_INWENTARZ;
        default: return -1;
    }
}

// A data file made for the tests and the layouts of its window states.
struct TPlik {
    std::string nazwa;
    std::array<std::vector<TUkladSiatki>, TStanyOkien::kOkien> uklady;  // of each window, one per grid
    std::array<TProstokat, TStanyOkien::kOkien> prostokaty;            // of each window
};

class UkladyOkien : public Lada {
protected:
    // Two files, each with four holdings, one reader who keeps holding 0
    // long past its time, and for every grid of the 22 window states a
    // layout of its own, made from the window's design: a width for each
    // column it will show, no two alike, two fixed columns in the lists,
    // four rows of their own heights. The holdings list of the second file
    // shows three columns. They are written by a run of the program that has
    // no windows, which then starts again.
    void SetUp() override {
        Lada::SetUp();
        const TStanyOkien projekt = StanyProjektu();
        ZrobPlik(pierwszy_, dom_ + "biblioteka.skv", projekt, 0);
        ZrobPlik(drugi_, dom_ + "druga.skv", projekt, 3);
        UtworzOknaProgramu();
        UtworzOknaObiegu();
        Ogolne->Zmieniony = false;  // the seeded dictionaries of a new start: nothing to save before the open
        UstawZglaszanieBledu([this](int kod) { bledy_.push_back(kod); });
    }
    void TearDown() override {
        UstawZglaszanieBledu(nullptr);
        Lada::TearDown();
    }
    void ZrobPlik(TPlik& plik, const std::string& nazwa, const TStanyOkien& projekt, int przesuniecie) {
        plik.nazwa = nazwa;
        UtworzDane(true);
        Opcje->UstalKolejnoscKolumn();
        if (przesuniecie) Kolumny(TAB_KSIAZKI, {KK_TYTUL, KK_AUTOR, KK_NUMER_INW});
        Kolumny(TAB_SZUKAJ_CZYTELNIKA, {KC_NAZWISKO, KC_IMIE, KC_NUMER_KARTY});
        Kolumny(TAB_SZUKAJ_KSIAZKI, {KK_TYTUL, KK_NUMER_INW, KK_AUTOR});
        Kolumny(TAB_WYP_CZYTELNIKA, {KK_TYTUL, KK_DATA_WYP, KK_DATA_ZWROTU, KK_DATA_UPO});
        Kolumny(TAB_WYP_KSIAZKI, {KC_NAZWISKO, KC_DATA_WYP, KC_DATA_ZWROTU});
        Zasoby(4, 1);
        Lada::Wypozycz(0, 0, dzis_ - 40);
        for (int k = 0; k < TStanyOkien::kOkien; ++k) {
            const TStanOkna& wzor = projekt.Okno(k);
            TStanOkna& stan = StanyOkien->Okno(k);
            // A rectangle of its own, of a size no window of fixed size has
            // (and wide enough for the dictionary picker, which widens a
            // narrower one), the last one reaching past any desktop.
            const int32_t lewo = 40 + 9 * k + przesuniecie, gora = 30 + 5 * k;
            const int32_t prawo = k + 1 == TStanyOkien::kOkien ? 100000 : lewo + 451 + 3 * k;
            stan.prostokat = TProstokat{lewo, gora, prawo, gora + 333 + 2 * k};
            plik.prostokaty[static_cast<size_t>(k)] = *stan.prostokat;
            for (size_t g = 0; g < wzor.siatki.size(); ++g) {
                ASSERT_TRUE(wzor.siatki[g].has_value()) << TStanyOkien::NazwaOkna(k);
                TUkladSiatki u = wzor.siatki[g]->uklad;
                const int tabela = TabelaOkna(k);
                const int kolumn = tabela >= 0 ? Opcje->LiczbaKolumn(tabela) : static_cast<int>(u.ColWidths.size()) - 1;
                ASSERT_GE(kolumn, 1) << TStanyOkien::NazwaOkna(k);
                u.ColWidths.clear();
                for (int i = 0; i <= kolumn; ++i)
                    u.ColWidths.push_back(30 + 7 * i + 2 * k + static_cast<int>(g) + przesuniecie);
                u.RowHeights = {21 + k + przesuniecie, 17 + static_cast<int>(g), 19, 23};
                u.FixedRows = 1;
                if (tabela >= 0 && kolumn >= 2) u.FixedCols = 2;
                stan.siatki[g] = TStanSiatki{u, -1};
                plik.uklady[static_cast<size_t>(k)].push_back(u);
            }
        }
        ASSERT_TRUE(ZapiszPlikDanych(plik.nazwa, false));
        UsunDane();
    }

    // The open command of the main window, the file chosen in its dialog.
    void Odczytaj(TPlik& plik) {
        biezacy_ = &plik;
        WPetli([&plik] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            d->selectFile(QString::fromStdString(plik.nazwa));
            static_cast<QDialog*>(d)->accept();  // as the dialog's Open button does
        });
        Bezpiecznik bezpiecznik;
        ASSERT_TRUE(Wykonaj(ffvrelmain, "Odczytaj1"));
        ASSERT_EQ(Ksiazki->size(), 4u);
        ASSERT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, plik.nazwa);
    }
    // The save command of the main window (Ctrl+S), then the file read again
    // through the open command: the store holds its blocks as read.
    void ZapiszIOdczytaj() {
        ASSERT_TRUE(Wykonaj(ffvrelmain, "Zapisz1"));
        EXPECT_FALSE(Ogolne->Zmieniony);
        Odczytaj(*biezacy_);
    }
    // Every grid layout of the file as the one made: the fonts, colours,
    // fixed counts and every column width, and the heights of the header and
    // the fixed rows (the count of data rows follows the data).
    void PorownajZPlikiem(const char* kiedy) {
        EXPECT_TRUE(bledy_.empty()) << kiedy;
        for (int k = 0; k < TStanyOkien::kOkien; ++k) {
            const TStanOkna& stan = StanyOkien->Okno(k);
            const std::vector<TUkladSiatki>& wzory = biezacy_->uklady[static_cast<size_t>(k)];
            ASSERT_EQ(stan.siatki.size(), wzory.size());
            for (size_t g = 0; g < wzory.size(); ++g) {
                const std::string gdzie = std::string(kiedy) + ": " + TStanyOkien::NazwaOkna(k) + " grid " + std::to_string(g);
                ASSERT_TRUE(stan.siatki[g].has_value()) << gdzie;
                TUkladSiatki jest = stan.siatki[g]->uklad, wzor = wzory[g];
                EXPECT_EQ(jest.ColWidths, wzor.ColWidths) << gdzie;
                EXPECT_EQ(jest.FixedCols, wzor.FixedCols) << gdzie;
                ASSERT_EQ(jest.FixedRows, wzor.FixedRows) << gdzie;
                const auto stale = static_cast<size_t>(wzor.FixedRows);
                ASSERT_GT(jest.RowHeights.size(), stale) << gdzie;
                EXPECT_TRUE(std::equal(wzor.RowHeights.begin(), wzor.RowHeights.begin() + wzor.FixedRows,
                                       jest.RowHeights.begin()))
                    << gdzie;
                // The rest: fonts, colours, alignment, default sizes.
                jest.ColWidths = wzor.ColWidths;
                jest.FixedCols = wzor.FixedCols;
                jest.RowHeights = wzor.RowHeights;
                EXPECT_TRUE(jest == wzor) << gdzie;
            }
        }
    }
    // The grid shows the columns of grid g of block k, each at its stored width.
    void SprawdzKolumny(const TCellEdi* siatka, int k, size_t g = 0) {
        const TUkladSiatki& wzor = biezacy_->uklady[static_cast<size_t>(k)][g];
        const char* okno = TStanyOkien::NazwaOkna(k);
        ASSERT_EQ(siatka->Ilx() + 1, static_cast<int>(wzor.ColWidths.size())) << okno;
        for (int x = 0; x < siatka->Ilx(); ++x)
            EXPECT_EQ(siatka->GetSzerIo(x), wzor.ColWidths[static_cast<size_t>(x) + 1]) << okno << " column " << x;
        EXPECT_EQ(siatka->FixedCols(), wzor.FixedCols) << okno;
    }
    // A command that opens a modal window with a grid; the check runs inside
    // it, then it closes.
    void WModalnymOknie(QWidget* okno, const char* polecenie, QWidget* modalne, const TCellEdi* siatka, int k) {
        EXPECT_TRUE(WModalnym([&] { Wykonaj(okno, polecenie); }, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), modalne) << polecenie;
            SprawdzKolumny(siatka, k);
            modalne->close();
        })) << polecenie;
    }
    void WModalnejLiscie(QWidget* okno, const char* polecenie, Tffvreluniwer* lista, int k) {
        WModalnymOknie(okno, polecenie, lista, lista->CellEdi1, k);
    }

    TPlik pierwszy_, drugi_;
    TPlik* biezacy_ = nullptr;  // the file read last
    std::vector<int> bledy_;
};

// A window that was not moved or resized since the file was read gives its
// rectangle back as read, though its fixed size or the desktop made it take
// another.
TEST_F(UkladyOkien, ReadAndSaveKeepTheRectanglesOfTheWindows) {
    Odczytaj(pierwszy_);
    ZapiszIOdczytaj();
    for (int k = 0; k < TStanyOkien::kOkien; ++k) {
        ASSERT_TRUE(StanyOkien->Okno(k).prostokat.has_value()) << TStanyOkien::NazwaOkna(k);
        EXPECT_EQ(*StanyOkien->Okno(k).prostokat, pierwszy_.prostokaty[static_cast<size_t>(k)])
            << TStanyOkien::NazwaOkna(k);
    }
}

// Opening the file and saving it, with no list opened, and again after every
// list was opened once: the layouts go back as they were read, and each list
// opened shows the widths of the file.
TEST_F(UkladyOkien, ReadAndSaveKeepEveryGridLayoutAndTheListsShowIt) {
    Odczytaj(pierwszy_);
    ZapiszIOdczytaj();
    PorownajZPlikiem("saved with no list opened");

    Wykonaj(ffvrelmain, "Ksiazki1");
    ASSERT_TRUE(ffvrelksiazka->isVisible());
    SprawdzKolumny(ffvrelksiazka->CellEdi1, 1);
    // A letter typed into an author cell: the dictionary picker and its two grids.
    KliknijPrzelacznik(ffvrelksiazka->CheckBox1);  // "Bez zmian" off
    for (int x = 0; x < ffvrelksiazka->IleKolumn(); ++x)
        if (ffvrelksiazka->KolumnaId(x) == KK_AUTOR) ffvrelksiazka->CellEdi1->UstawKursor(x, 0);
    EXPECT_TRUE(WModalnym([] { Klawisz(ffvrelksiazka->CellEdi1, Qt::Key_M, Qt::NoModifier, "m"); }, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), ffvrelmultilist);
        SprawdzKolumny(ffvrelmultilist->CellEdi1, 4, 0);
        SprawdzKolumny(ffvrelmultilist->CellEdi2, 4, 1);
        ffvrelmultilist->close();
    }));
    KliknijPrzelacznik(ffvrelksiazka->CheckBox1);
    ffvrelksiazka->CellEdi1->UstawKursor(0, 0);
    Wykonaj(ffvrelksiazka, "SpeedButton6");  // the history of the holding on the cursor, holding 0
    ASSERT_TRUE(ffvrelwypozksi->isVisible());
    SprawdzKolumny(ffvrelwypozksi->CellEdi1, 6);

    Wykonaj(ffvrelmain, "Czytelnicy1");
    ASSERT_TRUE(ffvrelczytelnik->isVisible());
    SprawdzKolumny(ffvrelczytelnik->CellEdi1, 2);
    Wykonaj(ffvrelczytelnik, "Karta");
    ASSERT_TRUE(ffvrelwypozczyt->isVisible());
    SprawdzKolumny(ffvrelwypozczyt->CellEdi1, 5);
    WModalnejLiscie(ffvrelwypozczyt, "Button1", ffvrelszukajksi, 8);
    WModalnejLiscie(ffvrelwypozczyt, "Button3", ffvrelupomn, 9);

    Wykonaj(ffvrelmain, "Wypoyczenia1");
    ASSERT_TRUE(ffvrelszukajczyt->isVisible());
    SprawdzKolumny(ffvrelszukajczyt->CellEdi1, 7);

    WModalnejLiscie(ffvrelmain, "KsigaInwentarzowa1", ffvrelinwent, 15);
    WModalnejLiscie(ffvrelmain, "Autorzy2", ffvrelstringedit, 3);
    WModalnejLiscie(ffvrelmain, "Czytelnictwowoddziaach1", ffvrelzestawienie, 16);
    // The reports and the class reading, whose grids have the columns of their design.
    Wykonaj(ffvrelmain, "Raportoglny1");
    SprawdzKolumny(ffvrelraportogolny->CellEdi1, 17);
    Wykonaj(ffvrelmain, "StanEwidencjiKsigozbioru1");
    SprawdzKolumny(ffvrelraportinwent->CellEdi1, 18);
    Wykonaj(ffvrelmain, "Ruchwbibliotece1");
    SprawdzKolumny(ffvrelraportruch->CellEdi1, 19);
    WModalnymOknie(ffvrelmain, "Czytelnictwowoddziale1", ffvrelczytwoddziale, ffvrelczytwoddziale->CellEdi1, 21);

    ZapiszIOdczytaj();
    PorownajZPlikiem("saved after every list was opened");
}

// A column the user widens in the holdings list is the one width the save
// changes; the other lists, never opened, keep theirs, also after a reader
// deleted in the readers list renumbers the rows of the reader search.
TEST_F(UkladyOkien, AWidthTheUserChangesIsTheOnlyChangeTheSaveWrites) {
    Odczytaj(pierwszy_);
    Wykonaj(ffvrelmain, "Ksiazki1");
    TCellEdi* siatka = ffvrelksiazka->CellEdi1;
    int tytul = -1;
    for (int x = 0; x < ffvrelksiazka->IleKolumn(); ++x)
        if (ffvrelksiazka->KolumnaId(x) == KK_TYTUL) tytul = x;
    ASSERT_GE(tytul, 0);
    const QRect naglowek = siatka->CellRect(tytul + 1, 0);
    ASSERT_FALSE(naglowek.isNull());
    const QPoint krawedz(naglowek.right() + 1, naglowek.center().y());
    auto mysz = [siatka](QEvent::Type typ, QPoint p, Qt::MouseButton przycisk, Qt::MouseButtons wcisniete) {
        QMouseEvent e(typ, p, siatka->viewport()->mapToGlobal(p), przycisk, wcisniete, Qt::NoModifier);
        QApplication::sendEvent(siatka->viewport(), &e);
    };
    mysz(QEvent::MouseButtonPress, krawedz, Qt::LeftButton, Qt::LeftButton);
    mysz(QEvent::MouseMove, krawedz + QPoint(35, 0), Qt::NoButton, Qt::LeftButton);
    mysz(QEvent::MouseButtonRelease, krawedz + QPoint(35, 0), Qt::LeftButton, Qt::NoButton);
    TUkladSiatki& ksiazki = pierwszy_.uklady[1][0];
    ksiazki.ColWidths[static_cast<size_t>(tytul) + 1] += 35;
    SprawdzKolumny(siatka, 1);

    Wykonaj(ffvrelmain, "Czytelnicy1");
    KliknijPrzelacznik(ffvrelczytelnik->CheckBox1);  // "Bez zmian" off
    EXPECT_TRUE(WModalnym([&] { Wykonaj(ffvrelczytelnik, "Usun"); },
                          [] { Znak(ffvrelpytanie, Qt::Key_Return, QStringLiteral("\r")); }));
    ASSERT_TRUE(Czytelnicy->empty());
    Znak(siatka, Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);  // Ctrl+S in the list
    EXPECT_FALSE(Ogolne->Zmieniony);
    ffvrelksiazka->close();
    ffvrelczytelnik->close();

    Odczytaj(pierwszy_);
    PorownajZPlikiem("saved after a width was changed");
    Wykonaj(ffvrelmain, "Ksiazki1");
    SprawdzKolumny(ffvrelksiazka->CellEdi1, 1);
}

// A list opened for one file and closed takes the columns of the next file
// read: saved before it is opened again, it gives back that file's layout,
// and opened, it shows that file's columns at their widths.
TEST_F(UkladyOkien, AListOpenedBeforeTakesTheLayoutOfTheNextFile) {
    Odczytaj(pierwszy_);
    Wykonaj(ffvrelmain, "Ksiazki1");
    SprawdzKolumny(ffvrelksiazka->CellEdi1, 1);
    Wykonaj(ffvrelksiazka, "SpeedButton5");
    ASSERT_FALSE(ffvrelksiazka->isVisible());

    Odczytaj(drugi_);
    ZapiszIOdczytaj();
    PorownajZPlikiem("the second file saved");
    Wykonaj(ffvrelmain, "Ksiazki1");
    EXPECT_EQ(ffvrelksiazka->IleKolumn(), 3);
    SprawdzKolumny(ffvrelksiazka->CellEdi1, 1);
}

}  // namespace
