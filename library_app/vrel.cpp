// The library program "Skarvik 2025".
#include <exception>

#include "aplikacja.h"
#include "folders.h"
#include "fvrelmain.h"
#include "obieg.h"
#include "oknopomocy.h"
#include "parametry.h"
#include "tlumaczenie.h"

int main(int argc, char** argv) {
    plat::WybierzPlatformeOkien();
    TAplikacja aplikacja(argc, argv);
    plat::ZaladujTlumaczenieQt(aplikacja);
    plat::UstawArgumentyProgramu(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8("Velmora 2025"));
    plat::WlaczPomocHtml(plat::FolderProgramu() + "pomoc/");
    try {
        // The main program's windows, then circulation's on top: destroyed
        // in the reverse order when they go out of scope.
        TOknaProgramu okna;
        TOknaObiegu obieg;
        ffvrelmain->show();
        aplikacja.exec();
    } catch (...) {
        plat::PokazWyjatek(std::current_exception());
    }
    return 0;
}
