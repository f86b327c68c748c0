// Entry of the test programs that run on a real X display: the display and
// its window manager (--menedzer=openbox or fluxbox) come up first, then one
// QApplication on it (the xcb platform) for all tests. Listing the tests
// starts neither.
#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>

#include <gtest/gtest.h>

#include "ekran_x11.h"
#include "kroje.h"
#include "ramki.h"

namespace {
std::string menedzer = "openbox";
}

const std::string& MenedzerOkien() { return menedzer; }

int main(int argc, char** argv) {
    bool lista = false;
    int n = 1;
    for (int i = 1; i < argc; ++i) {
        lista = lista || std::strcmp(argv[i], "--gtest_list_tests") == 0;
        if (std::strncmp(argv[i], "--menedzer=", 11) == 0)
            menedzer = argv[i] + 11;
        else
            argv[n++] = argv[i];
    }
    argc = n;
    ::testing::InitGoogleTest(&argc, argv);
    if (lista) return RUN_ALL_TESTS();
    TEkranX11 ekran(menedzer);
    if (!ekran.Dziala()) {
        std::fprintf(stderr, "no X display: %s\n", ekran.Blad().c_str());
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The display has no session bus: none is looked for on it or launched.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    int wynik = 0;
    {
        QApplication app(argc, argv);
        plat::UstawKroje();
        wynik = RUN_ALL_TESTS();
    }
    return wynik;
}
