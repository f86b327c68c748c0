// Qt's own texts (standard buttons and dialogs) in Polish, loaded at start by
// every program of the suite.
#pragma once

class QCoreApplication;

namespace plat {

// Installs Qt's Polish translation (qtbase_pl.qm from Qt's translations
// folder) into the application; false when the file is missing or cannot be
// read, and the texts stay English.
bool ZaladujTlumaczenieQt(QCoreApplication& aplikacja);

}  // namespace plat
