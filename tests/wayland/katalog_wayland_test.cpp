// The viewer in a Wayland session that has an X server (XWayland): it runs
// on the X server, its main window is an X window, and the configuration it
// writes when it ends gives every rectangle back as read. Run as a Wayland
// client all the same (a platform the user chose), it cannot learn where
// its windows stand: the configuration keeps the places it read and takes
// the sizes.
#include <filesystem>
#include <string>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "fkatksiazka.h"
#include "fkatmain.h"
#include "katalog_testowy.h"
#include "katplik.h"
#include "polecenia.h"
#include "program_w_sesji.h"
#include "przegladarka.h"
#include "ramki.h"

namespace {

class PrzegladarkaWSesji : public Przegladarka {
protected:
    // The catalogue in the program folder and a configuration that puts the
    // main window at the top-left corner of the desktop, the book list
    // elsewhere on it, the reader's window (never opened) off it and the
    // filter's one (never opened) very small; no information page.
    void SetUp() override {
        Przegladarka::SetUp();
        Zapisz(Program() + "katalog.kat", ZrobKatalog());
        k_.niePokazujInfo = true;
        k_.adres = "http://szkola.example/katalog.kat";
        k_.glowne.prostokat = TProstokat{0, 0, 600, 330};
        k_.ksiazki.prostokat = TProstokat{100, 50, 900, 550};
        k_.czytelnik.prostokat = TProstokat{5000, 100, 5400, 400};
        k_.filtr.prostokat = TProstokat{30, 40, 80, 90};
        ASSERT_TRUE(ZapiszKonfiguracjeKatalogu(Konfiguracja(), k_, 'g'));
    }
    std::string Konfiguracja() const { return Dokumenty() + "Kat2025.cfg"; }
    TKonfiguracjaKatalogu Zapisana() const {
        TKonfiguracjaKatalogu k;
        EXPECT_TRUE(CzytajKonfiguracjeKatalogu(Konfiguracja(), k));
        return k;
    }

    TKonfiguracjaKatalogu k_;
};

// The viewer as the user starts it, with no platform chosen: its main window
// shows on the X server, and closed there it ends and writes the rectangles
// of its windows never shown back as read.
using Programy = PrzegladarkaWSesji;
TEST_F(Programy, TheViewerRunsOnTheXServerAndGivesItsRectanglesBack) {
    // The program folder is the executable's: the viewer runs from there.
    std::error_code blad;
    std::filesystem::create_hard_link(std::string(VELMORA_PROGRAMY) + "Katalog", Program() + "Katalog", blad);
    if (blad) {
        ASSERT_TRUE(std::filesystem::copy_file(std::string(VELMORA_PROGRAMY) + "Katalog", Program() + "Katalog"));
    }
    TProgramWSesji program(Program() + "Katalog", dom_);
    const std::vector<xcb_window_t> okna = program.CzekajNaOkna();
    ASSERT_EQ(okna.size(), 1u);
    EXPECT_EQ(program.Zamknij(okna[0]), 0);
    // The windows never shown give their rectangles back as read; where the
    // shown one's frame stands is the window manager's matter (weston's own
    // places a window where it likes), which the frame tests check under
    // openbox and fluxbox.
    const TKonfiguracjaKatalogu zapisana = Zapisana();
    EXPECT_EQ(zapisana.ksiazki.prostokat, k_.ksiazki.prostokat);
    EXPECT_EQ(zapisana.czytelnik.prostokat, k_.czytelnik.prostokat);
    EXPECT_EQ(zapisana.filtr.prostokat, k_.filtr.prostokat);
}

// As a Wayland client: the book list given another place (which the
// compositor does not follow) and another size keeps its place as read and
// is written with its size and frame; the other windows give their
// rectangles back.
using KlientWayland = PrzegladarkaWSesji;
TEST_F(KlientWayland, TheViewerKeepsThePlacesAsReadAndWritesTheSizes) {
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
    ASSERT_NO_FATAL_FAILURE(Uruchom());
    ASSERT_TRUE(bledy_.empty());
    ASSERT_TRUE(Wykonaj(ffkatmain, "Przycisk1"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ffkatksiazka));
    ffkatksiazka->setGeometry(300, 200, 700, 420);
    ASSERT_TRUE(QTest::qWaitFor([] { return ffkatksiazka->size() == QSize(700, 420); }));
    const QMargins ramka = ffkatksiazka->windowHandle()->frameMargins();
    EXPECT_TRUE(ffkatmain->close());

    const TKonfiguracjaKatalogu zapisana = Zapisana();
    EXPECT_EQ(zapisana.glowne.prostokat, k_.glowne.prostokat);
    EXPECT_EQ(zapisana.ksiazki.prostokat, (TProstokat{100, 50, 100 + 700 + ramka.left() + ramka.right(),
                                                       50 + 420 + ramka.top() + ramka.bottom()}));
    EXPECT_EQ(zapisana.czytelnik.prostokat, k_.czytelnik.prostokat);
    EXPECT_EQ(zapisana.filtr.prostokat, k_.filtr.prostokat);
}

}  // namespace
