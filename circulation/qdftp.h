// Tfqdftp: the upload of files to the school's FTP server, shared by the two
// publishing dialogs (the web site and the catalogue file). It connects and
// logs in, makes and enters the server folder, sends each file in binary and
// always closes the connection at the end, writing what happens into the
// calling dialog's log and its progress bar.
//
// An upload sends nothing unless every file to send exists. Any failure
// (connect, login, entering the folder, a transfer) ends it with an error
// line in the log and an error box; a file is logged as sent only after the
// server confirmed it. While it runs the dialog keeps repainting, and the
// buttons of the log's window are disabled.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include "ftp.h"

class QPlainTextEdit;
class QProgressBar;

class Tfqdftp : public QObject {
    Q_OBJECT
public:
    Tfqdftp();
    ~Tfqdftp() override;

    // Sends the first ile local files under the remote names given beside
    // them (a local name of three characters or fewer is skipped). serwer is
    // "host" or "host:port"; a folder of two or more characters is made
    // (a refusal is ignored) and entered, a shorter one means the login
    // folder. True only when every file was sent.
    bool Wyslij(int ile, const QStringList& lokalne, const QStringList& zdalne, const QString& serwer,
                const QString& uzytkownik, const QString& haslo, bool pasywny, const QString& folder,
                QPlainTextEdit* log, QProgressBar* postep);

    // The time-outs of the connection (the tests shorten them).
    plat::net::TLimityFtp Limity;

private:
    void Dodaj(const QString& linia);
    // The error line, the connection closed, then the error box; false.
    bool Porazka(const QString& opis, plat::net::TKlientFtp* klient = nullptr);
    void Postep(uint64_t wyslano, uint64_t calosc);

    bool wynik_ = false;
    QString lokalny_;
    QString zdalny_;
    QPlainTextEdit* log_ = nullptr;
    QProgressBar* postep_ = nullptr;
    int przesuniecie_ = 0;  // the progress bar counts bytes >> this, to fit an int
    QElapsedTimer odswiezono_;
};

extern Tfqdftp* fqdftp;
