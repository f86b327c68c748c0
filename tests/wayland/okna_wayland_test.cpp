// The library program and the recovery tool in a Wayland session that has
// an X server (XWayland): they run on the X server, so their windows are X
// windows, framed and placed by the X window manager. Run as a Wayland
// client all the same (a platform the user chose, or no X server to reach),
// the library program cannot learn where its windows stand: a save keeps
// the places it read and writes the sizes. A read and a save with no window
// changed give every rectangle back.
#include <array>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "dane.h"
#include "fvrelczytelnik.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "lada.h"
#include "plik_danych.h"
#include "polecenia.h"
#include "program_w_sesji.h"
#include "ramki.h"
#include "stany_okien.h"

namespace {

constexpr int kOkien = TStanyOkien::kOkien;
using TProstokaty = std::array<TProstokat, kOkien>;
// The windows the tests show: blocks 0 to 2, the main window and the
// holdings and readers lists.
constexpr int kPokazanych = 3;

// Every window a rectangle of its own; the main window at the top-left
// corner of the desktop, the holdings list elsewhere on it and the readers
// list off it.
TProstokaty Prostokaty() {
    TProstokaty p;
    for (int k = 0; k < kOkien; ++k) {
        const int32_t lewo = 40 + 9 * k, gora = 30 + 5 * k;
        p[static_cast<size_t>(k)] = TProstokat{lewo, gora, lewo + 451 + 3 * k, gora + 333 + 2 * k};
    }
    p[0] = {0, 0, 700, 400};
    p[1] = {100, 50, 860, 510};
    p[2] = {5000, 120, 5640, 560};
    return p;
}

// The platform the test program runs on: the one the user chose for this
// run, else the one the programs choose in the session (the X server).
std::string OczekiwanaPlatforma() {
    return qgetenv("QT_QPA_PLATFORM") == "wayland" ? "wayland" : "xcb";
}

class OknaWSesji : public Lada {
protected:
    // A data file written by a run of the program that has no windows,
    // remembered as the file to open at start.
    void SetUp() override {
        Lada::SetUp();
        plik_ = dom_ + "dane.skv";
        const TStanyOkien projekt = StanyProjektu();
        UtworzDane(true);
        Opcje->UstalKolejnoscKolumn();
        Zasoby(2, 2);
        for (int k = 0; k < kOkien; ++k) {
            StanyOkien->Okno(k).siatki = projekt.Okno(k).siatki;
            StanyOkien->Okno(k).prostokat = kProstokaty[static_cast<size_t>(k)];
        }
        ASSERT_TRUE(ZapiszPlikDanych(plik_, false));
        UsunDane();
        ASSERT_TRUE(ZapiszKonfiguracje(dom_ + "Documents/vrel2025.cfg", plik_, true));
        UtworzOknaProgramu();
        UtworzOknaObiegu();
    }

    // The program starts with the file; the holdings and readers lists are
    // opened through their commands.
    void Uruchom() {
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), OczekiwanaPlatforma());
        ffvrelmain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ffvrelmain));
        ASSERT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, plik_);
        ASSERT_TRUE(Wykonaj(ffvrelmain, "Ksiazki1"));
        ASSERT_TRUE(Wykonaj(ffvrelmain, "Czytelnicy1"));
        for (QWidget* okno : {static_cast<QWidget*>(ffvrelmain), static_cast<QWidget*>(ffvrelksiazka),
                              static_cast<QWidget*>(ffvrelczytelnik)}) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
            // A window of the session's X server.
            if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
                EXPECT_TRUE(QTest::qWaitFor([okno] { return !RamkaWSerwerze(okno).isEmpty(); }));
            }
        }
    }
    // The save command of the main window; the rectangles it wrote.
    TProstokaty Zapisz() {
        EXPECT_TRUE(Wykonaj(ffvrelmain, "Zapisz1"));
        EXPECT_FALSE(Ogolne->Zmieniony);
        TProstokaty p;
        for (int k = 0; k < kOkien; ++k) p[static_cast<size_t>(k)] = StanyOkien->Okno(k).prostokat.value_or(TProstokat{});
        return p;
    }

    const TProstokaty kProstokaty = Prostokaty();
    std::string plik_;
};

// On the X server the windows shown are checked for their frames by the
// tests of window managers: weston's reports no frame extents, and Qt may
// learn a frame from the window's parent only after the window's first
// exposure.
TEST_F(OknaWSesji, AReadAndASaveGiveEveryRectangleBack) {
    ASSERT_NO_FATAL_FAILURE(Uruchom());
    const TProstokaty zapisane = Zapisz();
    const bool naX = QGuiApplication::platformName() == QStringLiteral("xcb");
    for (int k = naX ? kPokazanych : 0; k < kOkien; ++k)
        EXPECT_EQ(zapisane[static_cast<size_t>(k)], kProstokaty[static_cast<size_t>(k)]) << TStanyOkien::NazwaOkna(k);
}

// A Wayland client learns no place of its windows: a place it asked for
// (the compositor does not follow) is no place the window has. The size
// it gives applies and is saved, with the frame.
using KlientWayland = OknaWSesji;
TEST_F(KlientWayland, ASaveKeepsThePlacesAsReadAndWritesTheSizes) {
    ASSERT_NO_FATAL_FAILURE(Uruchom());
    ffvrelksiazka->setGeometry(300, 200, 700, 420);
    ASSERT_TRUE(QTest::qWaitFor([] { return ffvrelksiazka->size() == QSize(700, 420); }));
    const QMargins ramka = ffvrelksiazka->windowHandle()->frameMargins();
    const TProstokaty zapisane = Zapisz();
    EXPECT_EQ(zapisane[1], (TProstokat{100, 50, 100 + 700 + ramka.left() + ramka.right(),
                                       50 + 420 + ramka.top() + ramka.bottom()}));
    for (int k = 0; k < kOkien; ++k)
        if (k != 1) {
            EXPECT_EQ(zapisane[static_cast<size_t>(k)], kProstokaty[static_cast<size_t>(k)])
                << TStanyOkien::NazwaOkna(k);
        }
}

// The programs as the user starts them, with no platform chosen: each shows
// its window on the X server, and ends when it is closed there.
using Programy = OknaWSesji;
TEST_F(Programy, TheLibraryProgramAndTheRecoveryToolRunOnTheXServer) {
    for (const char* nazwa : {"_vrel_", "Odzyskiwacz"}) {
        SCOPED_TRACE(nazwa);
        TProgramWSesji program(std::string(VELMORA_PROGRAMY) + nazwa, dom_);
        const std::vector<xcb_window_t> okna = program.CzekajNaOkna();
        EXPECT_EQ(okna.size(), 1u);
        if (okna.size() == 1) {
            EXPECT_EQ(program.Zamknij(okna[0]), 0);
        }
    }
}

// Where the session has no X server to reach, or the user chose Wayland, a
// program runs as a Wayland client all the same.
TEST_F(Programy, WithoutAnXServerOrByTheUsersChoiceAProgramRunsAsAWaylandClient) {
    const struct {
        const char* przypadek;
        std::vector<std::string> zmiany;
    } kPrzypadki[] = {
        {"no DISPLAY", {"DISPLAY"}},
        {"no X server on DISPLAY", {"DISPLAY=:65000"}},
        {"Wayland chosen", {"QT_QPA_PLATFORM=wayland"}},
    };
    for (const auto& p : kPrzypadki) {
        SCOPED_TRACE(p.przypadek);
        TProgramWSesji program(std::string(VELMORA_PROGRAMY) + "Odzyskiwacz", dom_, p.zmiany);
        EXPECT_TRUE(program.CzekajNaKlientaWayland());
    }
}

}  // namespace
