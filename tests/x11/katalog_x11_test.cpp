// The viewer's windows on a real X display with a window manager: the
// rectangles of its configuration file place the windows' frames, and the
// file written when the program ends gives every rectangle back as read
// when no window moved, the windows shown and those never opened, session
// after session.
#include <string>

#include <QGuiApplication>

#include "fkatksiazka.h"
#include "fkatmain.h"
#include "katalog_testowy.h"
#include "katplik.h"
#include "polecenia.h"
#include "przegladarka.h"
#include "ramki.h"

namespace {

using OknaPrzegladarki = Przegladarka;

TEST_F(OknaPrzegladarki, TheFramesStandWhereTheConfigurationPutsThemAndGoBackAsRead) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Zapisz(Program() + "katalog.kat", ZrobKatalog());
    TKonfiguracjaKatalogu k;
    k.adres = "http://szkola.example/katalog.kat";
    k.glowne.prostokat = TProstokat{0, 0, 600, 330};
    k.ksiazki.prostokat = TProstokat{100, 50, 900, 550};
    // Never opened: the reader's window off the desktop, the filter's one
    // very small.
    k.czytelnik.prostokat = TProstokat{5000, 100, 5400, 400};
    k.filtr.prostokat = TProstokat{30, 40, 80, 90};
    ASSERT_TRUE(ZapiszKonfiguracjeKatalogu(Dokumenty() + "Kat2025.cfg", k, 'g'));

    // Three sessions in a row: start, open the book list, quit.
    for (int sesja = 1; sesja <= 3; ++sesja) {
        SCOPED_TRACE("session " + std::to_string(sesja));
        Uruchom();
        ASSERT_TRUE(bledy_.empty());
        {
            SCOPED_TRACE("main window");  // of fixed size
            CzekajNaRamke(ffkatmain, QRect(0, 0, 600, 330), TPorownaj::Polozenie);
        }
        ASSERT_TRUE(Wykonaj(ffkatmain, "Przycisk1"));
        {
            SCOPED_TRACE("book list");
            CzekajNaRamke(ffkatksiazka, QRect(100, 50, 800, 500));
        }
        EXPECT_TRUE(ffkatmain->close());

        TKonfiguracjaKatalogu zapisana;
        ASSERT_TRUE(CzytajKonfiguracjeKatalogu(Dokumenty() + "Kat2025.cfg", zapisana));
        EXPECT_EQ(zapisana.glowne.prostokat, k.glowne.prostokat);
        EXPECT_EQ(zapisana.ksiazki.prostokat, k.ksiazki.prostokat);
        EXPECT_EQ(zapisana.czytelnik.prostokat, k.czytelnik.prostokat);
        EXPECT_EQ(zapisana.filtr.prostokat, k.filtr.prostokat);
        UsunOknaKatalogu();
    }
}

}  // namespace
