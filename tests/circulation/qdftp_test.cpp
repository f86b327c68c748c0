/*
 * Uploads six generated files through Tfqdftp to a local TSerwerFtp and compares what the server
 * received, the log, the progress bar and the error boxes with what the caller should see. The
 * fixture owns the files, the widgets and the uploader, while each case makes its own server, so
 * nothing left by an earlier upload can satisfy a later check. The tests cover the choice of the
 * target folder, failures at different stages, the window's state during an upload, and a proxy
 * set in the environment, which must get no connection.
 */
#include "qdftp.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "dialogi.h"
#include "folder_testowy.h"
#include "serwer_ftp.h"

namespace {

std::string Czytaj(const std::string& sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A proxy on 127.0.0.1 that counts the connections made to it and closes each.
class TPosrednik {
public:
    TPosrednik() {
        gniazdo_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t dlugosc = sizeof adres;
        // The port in adres is 0, so the system picks a free one and getsockname reports it. On a
        // failure port_ stays 0 and no thread starts; the test asserts on the port, and the
        // destructor allows for a thread that was not started.
        if (::bind(gniazdo_, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0 || ::listen(gniazdo_, 8) != 0 ||
            ::getsockname(gniazdo_, reinterpret_cast<sockaddr*>(&adres), &dlugosc) != 0)
            return;
        port_ = ntohs(adres.sin_port);
        watek_ = std::thread([this] {
            while (!koniec_) {
                pollfd p{gniazdo_, POLLIN, 0};
                // Waits at most 20 ms at a time, so the loop soon sees koniec_. Blocked in accept4
                // with nobody connecting, the thread could not be joined.
                if (::poll(&p, 1, 20) <= 0) continue;
                const int polaczenie = ::accept4(gniazdo_, nullptr, nullptr, SOCK_CLOEXEC);
                if (polaczenie < 0) continue;
                ++polaczen_;
                ::close(polaczenie);
            }
        });
    }
    ~TPosrednik() {
        // The thread has to end before the socket is closed, since it goes on polling that
        // descriptor until then.
        koniec_ = true;
        if (watek_.joinable()) watek_.join();
        ::close(gniazdo_);
    }
    int Port() const { return port_; }
    int Polaczen() const { return polaczen_; }

private:
    int gniazdo_ = -1;
    int port_ = 0;
    std::atomic<bool> koniec_{false};
    std::atomic<int> polaczen_{0};
    std::thread watek_;
};

// Sets environment variables for its lifetime and removes them afterwards.
class TZmienneSrodowiska {
public:
    TZmienneSrodowiska(const std::vector<std::string>& nazwy, const std::string& wartosc) : nazwy_(nazwy) {
        for (const std::string& n : nazwy_) ::setenv(n.c_str(), wartosc.c_str(), 1);
    }
    // Runs on every way out of the test's scope, an early return from an ASSERT included, so later
    // tests in the process do not inherit the proxy.
    ~TZmienneSrodowiska() {
        for (const std::string& n : nazwy_) ::unsetenv(n.c_str());
    }

private:
    std::vector<std::string> nazwy_;
};

// A caller's window: the log, the progress bar and a button.
class Qdftp : public ::testing::Test {
protected:
    void SetUp() override {
        auto* uklad = new QVBoxLayout(&okno_);
        uklad->addWidget(log_ = new QPlainTextEdit);
        uklad->addWidget(postep_ = new QProgressBar);
        uklad->addWidget(przycisk_ = new QPushButton("Wyślij"));
        okno_.show();
        plat::UstawOdpowiedzKomunikatu([this](const plat::TKomunikat& k) {
            bledy_ << k.tekst;
            return QMessageBox::Ok;
        });
        // File i has 1000 * (i + 1) bytes and starts at byte value i, rising by 7 modulo 256:
        // plik1.bin has 2000 bytes beginning 1, 8, 15. Sizes and contents all differ, so swapped
        // or cut files are noticed, and the bytes cover the whole range, line ends and zeros
        // included.
        for (int i = 0; i < 6; ++i) {
            const std::string nazwa = "plik" + std::to_string(i) + ".bin";
            std::string tresc(1000 * (i + 1), '\0');
            for (size_t j = 0; j < tresc.size(); ++j) tresc[j] = static_cast<char>((j * 7 + i) % 256);
            std::ofstream(lokalne_.Sciezka() + nazwa, std::ios::binary) << tresc;
            lokalne << QString::fromStdString(lokalne_.Sciezka() + nazwa);
            zdalne << QString::fromStdString(nazwa);
        }
    }
    void TearDown() override { plat::UsunOdpowiedzi(); }

    bool Wyslij(const TSerwerFtp& serwer, const QString& folder, const QString& haslo = TSerwerFtp::kHaslo) {
        return ftp_.Wyslij(static_cast<int>(lokalne.size()), lokalne, zdalne, QString::fromStdString(serwer.Adres()),
                           TSerwerFtp::kUzytkownik, haslo, true, folder, log_, postep_);
    }
    QStringList Log() const { return log_->toPlainText().split('\n'); }
    // The log of an upload that sent every file.
    QStringList PelnyLog() const {
        QStringList linie{"Łączenie", "Połączono"};
        for (int i = 0; i < lokalne.size(); ++i) linie << lokalne[i] + " -> " + zdalne[i];
        return linie << "Koniec wysyłania" << "Rozłączono";
    }
    std::vector<std::string> Stor(const TSerwerFtp& serwer) const {
        std::vector<std::string> stor;
        for (const std::string& l : serwer.Polecenia())
            if (l.rfind("STOR ", 0) == 0) stor.push_back(l.substr(5));
        return stor;
    }

    TFolderTestowy lokalne_{"qdftp"};
    QStringList lokalne, zdalne;
    QWidget okno_;
    QPlainTextEdit* log_;
    QProgressBar* postep_;
    QPushButton* przycisk_;
    QStringList bledy_;
    Tfqdftp ftp_;
};

TEST_F(Qdftp, TheFilesArriveInOrderWhereTheFolderRuleSays) {
    struct Przypadek {
        const char* folder;
        const char* gdzie;  // under the login folder
        bool istnieje;      // the folder is on the server before
    };
    // A one-letter folder such as "a" counts as no folder, and the files land in the login folder.
    // "ab" is used, and it must work both when the upload has to create it and when it is already
    // there.
    const Przypadek przypadki[] = {{"", "", false}, {"a", "", false}, {"ab", "ab/", false}, {"ab", "ab/", true}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.folder) + (p.istnieje ? " (exists)" : ""));
        TSerwerFtp serwer;
        if (p.istnieje) std::filesystem::create_directory(serwer.Folder() + p.folder);
        // PelnyLog begins with the connecting line, so the comparison below also shows that an
        // upload clears old text.
        log_->setPlainText("z poprzedniego wysyłania");
        EXPECT_TRUE(Wyslij(serwer, p.folder));
        EXPECT_EQ(Log(), PelnyLog());
        EXPECT_TRUE(bledy_.isEmpty()) << bledy_.join('\n').toStdString();
        std::vector<std::string> kolejnosc;
        for (int i = 0; i < lokalne.size(); ++i) {
            EXPECT_EQ(Czytaj(serwer.Folder() + p.gdzie + zdalne[i].toStdString()), Czytaj(lokalne[i].toStdString()));
            kolejnosc.push_back(zdalne[i].toStdString());
        }
        EXPECT_EQ(Stor(serwer), kolejnosc);
        EXPECT_EQ(postep_->value(), postep_->maximum());
        // The bar counts bytes of the current file, not of the whole upload: the last file has
        // 1000 * 6 = 6000 bytes, while all six together have 21000.
        EXPECT_EQ(postep_->maximum(), 6000);
        EXPECT_TRUE(serwer.WszystkieRozlaczone());
    }
}

TEST_F(Qdftp, AFailureEndsWithAnErrorLineAndTheErrorBoxNeverWithTheEnd) {
    enum Rodzaj { ZleHaslo, BrakPliku, SerwerZatrzymany, FolderNieDoWejscia, PlikOdrzucony };
    struct Przypadek {
        Rodzaj rodzaj;
        const char* opis;
        int wyslanych;  // files logged as sent before the failure
    };
    const Przypadek przypadki[] = {{ZleHaslo, "wrong password", 0},
                                   {BrakPliku, "a local file missing", 0},
                                   {SerwerZatrzymany, "the server stopped", 0},
                                   {FolderNieDoWejscia, "the folder is a file", 0},
                                   {PlikOdrzucony, "the server refuses the fourth file", 3}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TSerwerFtp serwer;
        bledy_.clear();
        QStringList lok = lokalne, zdal = zdalne;
        QString haslo = TSerwerFtp::kHaslo, folder;
        switch (p.rodzaj) {
            case ZleHaslo: haslo = "zle-Haslo-9"; break;
            // The fifth file is missing, yet no file may be sent and the server must get no
            // command: the local files have to be checked before connecting, not as their turn
            // comes.
            case BrakPliku: std::filesystem::remove(lokalne[4].toStdString()); break;
            case SerwerZatrzymany: serwer.Zatrzymaj(); break;
            case FolderNieDoWejscia:
                folder = "ab";
                std::ofstream(serwer.Folder() + "ab") << "plik";
                break;
            // A directory already has the fourth file's name, so the server cannot store a file
            // there, and the upload stops after three.
            case PlikOdrzucony: std::filesystem::create_directory(serwer.Folder() + zdalne[3].toStdString()); break;
        }
        EXPECT_FALSE(Wyslij(serwer, folder, haslo));
        const QStringList log = Log();
        EXPECT_FALSE(log.contains("Koniec wysyłania"));
        EXPECT_EQ(bledy_.size(), 1);
        int wyslanych = 0;
        for (const QString& l : log) wyslanych += l.contains(" -> ");
        EXPECT_EQ(wyslanych, p.wyslanych);
        EXPECT_TRUE(serwer.WszystkieRozlaczone());
        // A refused STOR still reaches the server, so PlikOdrzucony gives 3 + 1 = 4 commands; the
        // other cases fail before the first one.
        EXPECT_EQ(Stor(serwer).size(), static_cast<size_t>(p.wyslanych + (p.rodzaj == PlikOdrzucony)));
        for (const QString& l : log) EXPECT_FALSE(l.contains("zle-Haslo-9") || l.contains(TSerwerFtp::kHaslo));
        switch (p.rodzaj) {
            case BrakPliku:
                // Nothing was sent; the log names the file.
                EXPECT_TRUE(log.contains("Brak pliku " + lokalne[4])) << log.join('\n').toStdString();
                EXPECT_TRUE(serwer.Polecenia().empty());
                // The later cases need all the local files; without this one they would stop at
                // the missing file instead of at their own failure.
                std::ofstream(lokalne[4].toStdString()) << "znowu";
                break;
            case ZleHaslo:
            case SerwerZatrzymany:
                EXPECT_EQ(log.mid(0, 1), QStringList{"Łączenie"});
                EXPECT_TRUE(log.back().startsWith("Błąd: ")) << log.join('\n').toStdString();
                break;
            case FolderNieDoWejscia:
            case PlikOdrzucony:
                // Here the login succeeded, so the error is followed by the disconnection line. In
                // the two cases above, the error itself is the last line.
                EXPECT_EQ(log.mid(0, 2), (QStringList{"Łączenie", "Połączono"}));
                EXPECT_TRUE(log[log.size() - 2].startsWith("Błąd: ")) << log.join('\n').toStdString();
                EXPECT_EQ(log.back(), "Rozłączono");
                break;
        }
    }
}

TEST_F(Qdftp, TheWindowRepaintsWithItsButtonsDisabledWhileTheUploadRuns) {
    std::ofstream(lokalne[0].toStdString(), std::ios::binary) << std::string(8 << 20, 'x');
    TSerwerFtp serwer;
    // Starts as true, so the check for a disabled button cannot pass unless the timer's function
    // has run.
    bool wTrakcie = false, wlaczonyWTrakcie = true;
    // The test runs no event loop of its own between this line and the check, so the function can
    // fire only if Wyslij processes events while it works.
    QTimer::singleShot(0, [&] {
        wTrakcie = true;
        wlaczonyWTrakcie = przycisk_->isEnabled();
    });
    EXPECT_TRUE(Wyslij(serwer, ""));
    EXPECT_TRUE(wTrakcie) << "no event was processed during the upload";
    EXPECT_FALSE(wlaczonyWTrakcie);
    EXPECT_TRUE(przycisk_->isEnabled());
}

TEST_F(Qdftp, AProxyInTheEnvironmentIsNotUsed) {
    TPosrednik posrednik;
    ASSERT_NE(posrednik.Port(), 0);
    const std::string adres = "http://127.0.0.1:" + std::to_string(posrednik.Port());
    TZmienneSrodowiska wylaczenia({"no_proxy", "NO_PROXY"}, "");
    TZmienneSrodowiska zmienne({"ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY", "http_proxy", "HTTPS_PROXY"},
                               adres);
    for (const bool pasywny : {true, false}) {
        SCOPED_TRACE(pasywny ? "passive" : "active");
        TSerwerFtp serwer;
        log_->clear();
        EXPECT_TRUE(ftp_.Wyslij(static_cast<int>(lokalne.size()), lokalne, zdalne,
                                QString::fromStdString(serwer.Adres()), TSerwerFtp::kUzytkownik, TSerwerFtp::kHaslo,
                                pasywny, "ab", log_, postep_));
        EXPECT_EQ(Log(), PelnyLog());
        for (int i = 0; i < lokalne.size(); ++i)
            EXPECT_TRUE(Czytaj(serwer.Folder() + "ab/" + zdalne[i].toStdString()) == Czytaj(lokalne[i].toStdString()))
                << zdalne[i].toStdString();
        EXPECT_TRUE(bledy_.isEmpty()) << bledy_.join('\n').toStdString();
    }
    // Together with the files having arrived in both modes, zero connections show that the uploads
    // went straight to the server.
    EXPECT_EQ(posrednik.Polaczen(), 0);
}

}  // namespace
