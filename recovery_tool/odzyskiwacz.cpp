// The recovery tool: one window listing the silent copies of the data files.
#include <exception>

#include "aplikacja.h"
#include "fodzyskiwacz.h"
#include "tlumaczenie.h"

int main(int argc, char** argv) {
    plat::WybierzPlatformeOkien();
    TAplikacja aplikacja(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Odzyskiwacz"));
    plat::ZaladujTlumaczenieQt(aplikacja);
    try {
        TForm1 okno;
        Form1 = &okno;
        okno.show();
        const int wynik = TAplikacja::exec();
        Form1 = nullptr;
        return wynik;
    } catch (...) {
        Form1 = nullptr;
        plat::PokazWyjatek(std::current_exception());
    }
    return 0;
}
