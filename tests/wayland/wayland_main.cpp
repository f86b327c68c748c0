// Entry of the test programs that run in a Wayland session: the compositor
// and its X server come up first, then one QApplication for all tests, on
// the window system the programs choose in the session (or the one that
// QT_QPA_PLATFORM names). Listing the tests starts nothing.
#include <cstdio>
#include <cstring>

#include <QApplication>

#include <gtest/gtest.h>

#include "sesja.h"
#include "sesja_wayland.h"

int main(int argc, char** argv) {
    bool lista = false;
    for (int i = 1; i < argc; ++i) lista = lista || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    if (lista) return RUN_ALL_TESTS();
    TSesjaWayland sesja;
    if (!sesja.Dziala()) {
        std::fprintf(stderr, "no Wayland session: %s\n", sesja.Blad().c_str());
        return 1;
    }
    // The session has no session bus: none is looked for or launched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    plat::WybierzPlatformeOkien();
    int wynik = 0;
    {
        QApplication app(argc, argv);
        wynik = RUN_ALL_TESTS();
    }
    return wynik;
}
