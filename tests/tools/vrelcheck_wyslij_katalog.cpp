// vrelcheck wyslij-katalog PLIK: writes the catalogue file of PLIK and sends
// it as the catalogue-file dialog does (active mode, the login folder, the
// name katalog.kat), to the FTP server and as the user that PLIK's options
// name, with the password taken from the environment variable
// VELMORA_FTP_HASLO. The catalogue file is written into a private temporary
// folder, removed at the end. Prints the upload's log lines; exit 0 only when
// everything succeeded; else "blad N" (the program's error code) for a data
// file that cannot be read or a catalogue that cannot be written, or the log
// with its error line, and exit 1. A wrong command line exits 2.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "dialogi.h"
#include "opcje.h"
#include "plik_danych.h"
#include "qdftp.h"
#include "kroje.h"
#include "qtekst.h"
#include "vrelcheck_dane.h"

namespace {

// Writes the catalogue file of the data read into a private folder and
// sends it as the dialog does; the exit code.
int ZapiszIWyslij(const TDaneSprawdzenia& dane) {
    std::string folder = (std::filesystem::temp_directory_path() / "velmora-katalog-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        std::printf("blad 2\n");
        return 1;
    }
    int wynik = 1;
    const std::string plik = folder + "/" + kPlikKatalogu;
    if (!ZapiszPlikDanych(plik, true)) {
        std::printf("blad %d\n", dane.Blad() < 0 ? 2 : dane.Blad());
    } else {
        const char* haslo = std::getenv("VELMORA_FTP_HASLO");
        QPlainTextEdit log;
        QProgressBar postep;
        Tfqdftp ftp;
        const bool wyslany = ftp.Wyslij(1, {plat::QSciezka(plik)}, {QString::fromLatin1(kPlikKatalogu)},
                                        plat::QTekst(Opcje->FtpSerwer), plat::QTekst(Opcje->FtpUzytkownik),
                                        QString::fromUtf8(haslo ? haslo : ""), false, QString(), &log, &postep);
        std::printf("%s\n", log.toPlainText().toUtf8().constData());
        wynik = wyslany ? 0 : 1;
    }
    std::error_code e;
    std::filesystem::remove_all(folder, e);
    return wynik;
}

}  // namespace

int VrelcheckWyslijKatalog(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "użycie: vrelcheck wyslij-katalog PLIK (hasło w VELMORA_FTP_HASLO)\n");
        return 2;
    }
    // A tool of the tests needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    plat::UstawKroje();
    // The error box goes to the error output.
    plat::UstawOdpowiedzKomunikatu([](const plat::TKomunikat& k) {
        std::fprintf(stderr, "%s\n", k.tekst.toUtf8().constData());
        return QMessageBox::Ok;
    });
    int wynik = 1;
    if (TDaneSprawdzenia dane; dane.Wczytaj(argv[2])) wynik = ZapiszIWyslij(dane);
    plat::UsunOdpowiedzi();
    return wynik;
}
