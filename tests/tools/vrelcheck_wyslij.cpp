// vrelcheck wyslij PLIK FOLDER   "Wyślij do Internetu" of the web-site dialog:
// the six files of the site are sent from FOLDER to the FTP server of PLIK's
// publishing settings (server, user, folder, passive mode) with the password
// taken from the environment variable VELMORA_FTP_HASLO; the log lines are
// printed. Exit 0 when every file was sent; else 1 after "blad N" (N the
// error of the data file's read) or the log with its error line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "dialogi.h"
#include "fvrelinternet.h"
#include "opcje.h"
#include "qdftp.h"
#include "kroje.h"
#include "qtekst.h"
#include "vrelcheck_dane.h"

int VrelcheckWyslij(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "użycie: vrelcheck wyslij PLIK FOLDER\n");
        return 2;
    }
    std::string folder = argv[3];
    if (folder.back() != '/') folder += '/';
    // A tool of the tests needs no screen, and nobody answers the error box.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    plat::UstawKroje();
    plat::UstawOdpowiedzKomunikatu([](const plat::TKomunikat&) { return QMessageBox::Ok; });
    int wynik = 1;
    if (TDaneSprawdzenia dane; dane.Wczytaj(argv[2])) {
        const char* haslo = std::getenv("VELMORA_FTP_HASLO");
        Tfqdftp ftp;
        fqdftp = &ftp;
        QPlainTextEdit log;
        QProgressBar postep;
        const TSerwerStrony serwer{plat::QTekst(Opcje->FtpSerwer), plat::QTekst(Opcje->FtpUzytkownik),
                                   QString::fromUtf8(haslo ? haslo : ""), Opcje->Pasywny != 0,
                                   plat::QTekst(Opcje->FtpFolder)};
        if (WyslijStrone(folder, Opcje->NazwaStrony, serwer, &log, &postep)) wynik = 0;
        std::printf("%s\n", log.toPlainText().toStdString().c_str());
        fqdftp = nullptr;
    }
    plat::UsunOdpowiedzi();
    return wynik;
}
