#include "tlumaczenie.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace plat {

bool ZaladujTlumaczenieQt(QCoreApplication& aplikacja) {
    // Owned by the application, so it lives as long as the texts are used.
    auto* tlumacz = new QTranslator(&aplikacja);
    if (!tlumacz->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete tlumacz;
        return false;
    }
    return QCoreApplication::installTranslator(tlumacz);
}

}  // namespace plat
