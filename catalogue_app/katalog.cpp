// The catalogue viewer "Katalog 2025".
#include <exception>

#include "aplikacja.h"
#include "fkatmain.h"
#include "tlumaczenie.h"

int main(int argc, char** argv) {
    plat::WybierzPlatformeOkien();
    TAplikacja aplikacja(argc, argv);
    plat::ZaladujTlumaczenieQt(aplikacja);
    QApplication::setApplicationName(QStringLiteral("Katalog 2025"));
    try {
        // The viewer's windows, destroyed in the reverse order when they go out of scope.
        TOknaKatalogu okna;
        ffkatmain->show();
        aplikacja.exec();
    } catch (...) {
        plat::PokazWyjatek(std::current_exception());
    }
    return 0;
}
