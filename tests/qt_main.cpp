// Entry of the test programs that need Qt: one QApplication for all tests.
//
// Whatever the program writes for itself stays in one private folder that
// goes when the program ends: its home and XDG folders (the suite's
// documents and state folders where a test names none of its own, caches),
// Qt's user settings (the file dialogs keep their history there) and the
// temporary folder in which the tests make theirs. Qt reads the settings'
// place once per process, so it is fixed here, before any test moves
// XDG_CONFIG_HOME into a folder that it removes again. A file left in the
// temporary folder after the tests is one a test left behind, or wrote
// after its folder was removed: the program then fails.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include <QApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include "folder_testowy.h"
#include "kroje.h"

namespace {

void Ustaw(const char* zmienna, const std::string& wartosc) { qputenv(zmienna, QByteArray::fromStdString(wartosc)); }

void ZamknijWFolderze(const std::string& f) {
    namespace fs = std::filesystem;
    fs::create_directories(f + "dom");
    fs::create_directories(f + "tmp");
    Ustaw("HOME", f + "dom");
    Ustaw("XDG_CONFIG_HOME", f + "konfig");
    Ustaw("XDG_CACHE_HOME", f + "cache");
    Ustaw("XDG_DATA_HOME", f + "dane");
    Ustaw("XDG_STATE_HOME", f + "stan");
    Ustaw("TMPDIR", f + "tmp");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        fs::create_directory(f + "run");
        fs::permissions(f + "run", fs::perms::owner_all);
        Ustaw("XDG_RUNTIME_DIR", f + "run");
    }
    const QString konfig = QString::fromStdString(f + "konfig");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, konfig);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, konfig);
}

// What is left in folder, reported; true when nothing is.
bool NicNiePozostalo(const std::string& folder) {
    bool pusto = true;
    std::error_code blad;
    for (const auto& p : std::filesystem::recursive_directory_iterator(folder, blad)) {
        if (pusto) std::cerr << "Files that the tests left behind:\n";
        pusto = false;
        std::cerr << "  " << p.path().string() << '\n';
    }
    return pusto;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so that it goes after the objects that Qt keeps to the end of
    // the process, which may still write their settings then.
    static const TFolderTestowy wlasny("qt");
    ZamknijWFolderze(wlasny.Sciezka());
    QApplication app(argc, argv);
    plat::UstawKroje();
    ::testing::InitGoogleTest(&argc, argv);
    const int wynik = RUN_ALL_TESTS();
    return NicNiePozostalo(wlasny.Sciezka() + "tmp") ? wynik : 1;
}
