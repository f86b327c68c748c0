// Where the window manager puts the windows whose rectangles a data file
// keeps: each rectangle is the whole window, frame included, so the frame
// stands at the stored left and top (pulled onto the desktop) and has the
// stored size, at the program's start and after a read through the menu
// alike; a save writes the frames' bounds, and with no window moved it gives
// every rectangle back as read, shown or not. Run on a real X display with a
// window manager (x11_main.cpp): the frames are the window system's own.
#include <array>
#include <string>

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTest>

#include "dane.h"
#include "fvrelczytelnik.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "fvrelszukajczyt.h"
#include "lada.h"
#include "modalne.h"
#include "plik_danych.h"
#include "polecenia.h"
#include "ramki.h"
#include "stany_okien.h"

namespace {

constexpr int kOkien = TStanyOkien::kOkien;
using TProstokaty = std::array<TProstokat, kOkien>;

// A window the test opens: its block in the data file, the command of the
// main window that opens it (none for the main window itself), the window,
// and its frame on the desktop of the test display (1280 x 1024) as the
// first and the second file put it (see kPierwszy and kDrugi below: an edge
// off the desktop moves the window to 0 on that axis).
struct TOknoProby {
    int blok;
    const char* polecenie;
    QWidget* (*okno)();
    QRect wPierwszym, wDrugim;
};
const TOknoProby kOkna[] = {
    {0, nullptr, [] { return static_cast<QWidget*>(ffvrelmain); }, {0, 0, 700, 400}, {200, 300, 700, 400}},
    {1, "Ksiazki1", [] { return static_cast<QWidget*>(ffvrelksiazka); }, {100, 50, 760, 460}, {0, 0, 860, 510}},
    {2, "Czytelnicy1", [] { return static_cast<QWidget*>(ffvrelczytelnik); }, {0, 0, 640, 420}, {100, 50, 640, 420}},
    {7, "Wypoyczenia1", [] { return static_cast<QWidget*>(ffvrelszukajczyt); }, {0, 120, 640, 440}, {0, 0, 640, 440}},
};

// The rectangles of a file: those of the windows above given, every other
// window one of its own (no window of fixed size has it, and the last one
// reaches past the desktop).
TProstokaty Prostokaty(std::initializer_list<std::pair<int, TProstokat>> dane, int przesuniecie) {
    TProstokaty p;
    for (int k = 0; k < kOkien; ++k) {
        const int32_t lewo = 40 + 9 * k + przesuniecie, gora = 30 + 5 * k;
        const int32_t prawo = k + 1 == kOkien ? 100000 : lewo + 451 + 3 * k;
        p[static_cast<size_t>(k)] = TProstokat{lewo, gora, prawo, gora + 333 + 2 * k};
    }
    for (const auto& [k, r] : dane) p[static_cast<size_t>(k)] = r;
    return p;
}

class OknaNaEkranie : public Lada {
protected:
    // Two data files, written by a run of the program that has no windows:
    // the first one remembered as the file to open at start, each window's
    // grids as the windows make them.
    void SetUp() override {
        Lada::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        pierwszy_ = dom_ + "pierwszy.skv";
        drugi_ = dom_ + "drugi.skv";
        ZbierzStanyOkien();
        const TStanyOkien projekt = *StanyOkien;
        UsunOknaObiegu();
        UsunOknaProgramu();
        ZrobPlik(pierwszy_, projekt);
        ZrobPlik(drugi_, projekt);
        ASSERT_TRUE(ZapiszKonfiguracje(dom_ + "Documents/vrel2025.cfg", pierwszy_, true));
        UtworzOknaProgramu();
        UtworzOknaObiegu();
    }
    void ZrobPlik(const std::string& nazwa, const TStanyOkien& projekt) {
        UtworzDane(true);
        Opcje->UstalKolejnoscKolumn();
        Zasoby(2, 2);
        const TProstokaty& p = nazwa == pierwszy_ ? kPierwszy : kDrugi;
        for (int k = 0; k < kOkien; ++k) {
            StanyOkien->Okno(k).siatki = projekt.Okno(k).siatki;
            StanyOkien->Okno(k).prostokat = p[static_cast<size_t>(k)];
        }
        ASSERT_TRUE(ZapiszPlikDanych(nazwa, false));
        UsunDane();
    }

    // The program starts: its main window shows and reads the remembered file.
    void Uruchom() {
        ffvrelmain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ffvrelmain));
        ASSERT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, pierwszy_);
    }
    // The open command of the main window, the file chosen in its dialog.
    void Odczytaj(const std::string& nazwa) {
        WPetli([nazwa] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            d->selectFile(QString::fromStdString(nazwa));
            static_cast<QDialog*>(d)->accept();  // as the dialog's Open button does
        });
        Bezpiecznik bezpiecznik;
        ASSERT_TRUE(Wykonaj(ffvrelmain, "Odczytaj1"));
        ASSERT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, nazwa);
    }
    // Each window of the table opened through its command: its frame stands
    // where the file's rectangle puts it.
    void SprawdzRamki(QRect TOknoProby::*ramka, const char* kiedy) {
        for (const TOknoProby& o : kOkna) {
            if (o.polecenie) {
                ASSERT_TRUE(Wykonaj(ffvrelmain, o.polecenie)) << o.polecenie;
            }
            SCOPED_TRACE(std::string(kiedy) + ": " + TStanyOkien::NazwaOkna(o.blok));
            CzekajNaRamke(o.okno(), o.*ramka);
        }
    }
    // The program ends through its main window's close box (nothing is
    // left to save) and starts again, its windows made anew.
    void Zakoncz() {
        EXPECT_TRUE(ffvrelmain->close());
        UsunOknaObiegu();
        UsunOknaProgramu();
        UtworzOknaProgramu();
        UtworzOknaObiegu();
    }
    // The save command of the main window; the rectangles it wrote.
    TProstokaty Zapisz() {
        EXPECT_TRUE(Wykonaj(ffvrelmain, "Zapisz1"));
        EXPECT_FALSE(Ogolne->Zmieniony);
        TProstokaty p;
        for (int k = 0; k < kOkien; ++k) {
            EXPECT_TRUE(StanyOkien->Okno(k).prostokat.has_value()) << TStanyOkien::NazwaOkna(k);
            p[static_cast<size_t>(k)] = StanyOkien->Okno(k).prostokat.value_or(TProstokat{});
        }
        return p;
    }

    // Two files that put the windows of the table at the top-left corner of
    // the desktop, elsewhere on it, and off it.
    const TProstokaty kPierwszy = Prostokaty(
        {
            {0, {0, 0, 700, 400}},
            {1, {100, 50, 860, 510}},
            {2, {0, 0, 640, 420}},
            {7, {5000, 120, 5640, 560}},
        },
        0);
    const TProstokaty kDrugi = Prostokaty(
        {
            {0, {200, 300, 900, 700}},
            {1, {0, 0, 860, 510}},
            {2, {100, 50, 740, 470}},
            {7, {-40, -30, 600, 410}},
        },
        3);
    std::string pierwszy_, drugi_;
};

// At start and after Ctrl+O each frame stands at its stored place, of its
// stored size; a save then gives every rectangle back as read, those of the
// windows shown and of those never opened.
TEST_F(OknaNaEkranie, TheFramesStandWhereTheRectanglesPutThemAtStartAndAfterARead) {
    Uruchom();
    SprawdzRamki(&TOknoProby::wPierwszym, "at start");
    Odczytaj(drugi_);
    SprawdzRamki(&TOknoProby::wDrugim, "after Ctrl+O");
    const TProstokaty zapisane = Zapisz();
    for (int k = 0; k < kOkien; ++k)
        EXPECT_EQ(zapisane[static_cast<size_t>(k)], kDrugi[static_cast<size_t>(k)]) << TStanyOkien::NazwaOkna(k);
}

// Three sessions in a row (start with the file, open a list, save, quit)
// leave every rectangle as it was.
TEST_F(OknaNaEkranie, ThreeSessionsInARowLeaveEveryRectangleAsItWas) {
    for (int sesja = 1; sesja <= 3; ++sesja) {
        SCOPED_TRACE("session " + std::to_string(sesja));
        Uruchom();
        CzekajNaRamke(ffvrelmain, QRect(0, 0, 700, 400));
        ASSERT_TRUE(Wykonaj(ffvrelmain, "Ksiazki1"));
        CzekajNaRamke(ffvrelksiazka, QRect(100, 50, 760, 460));
        const TProstokaty zapisane = Zapisz();
        for (int k = 0; k < kOkien; ++k)
            EXPECT_EQ(zapisane[static_cast<size_t>(k)], kPierwszy[static_cast<size_t>(k)]) << TStanyOkien::NazwaOkna(k);
        Zakoncz();
    }
}

// A window the librarian moved and resized through the window manager is
// saved with its frame's bounds; the others keep their rectangles.
TEST_F(OknaNaEkranie, ASaveWritesTheFrameOfAWindowMovedAndResizedThroughTheWindowManager) {
    // The inside of 500 x 350 in the frame of each window manager: openbox's
    // is 1, 20, 1 and 5 pixels wide, fluxbox's 1, 20, 1 and 4.
    const QRect ramka = MenedzerOkien() == "fluxbox" ? QRect(300, 200, 502, 374) : QRect(300, 200, 502, 375);
    Uruchom();
    ASSERT_TRUE(Wykonaj(ffvrelmain, "Ksiazki1"));
    CzekajNaRamke(ffvrelksiazka, QRect(100, 50, 760, 460));
    PrzesunPrzezMenedzera(ffvrelksiazka, QPoint(300, 200), QSize(500, 350));
    CzekajNaRamke(ffvrelksiazka, ramka);
    const TProstokaty zapisane = Zapisz();
    EXPECT_EQ(zapisane[1], (TProstokat{300, 200, 300 + ramka.width(), 200 + ramka.height()}));
    for (int k = 0; k < kOkien; ++k) {
        if (k == 1) continue;
        EXPECT_EQ(zapisane[static_cast<size_t>(k)], kPierwszy[static_cast<size_t>(k)]) << TStanyOkien::NazwaOkna(k);
    }
}

}  // namespace
