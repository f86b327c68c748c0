/*
 * Runs the FTP client against local test servers and compares what reaches the server's folder and
 * command log with what was sent. The fixture makes the local files, one with all byte values and
 * one empty; a typical test connects through Polacz, uploads, disconnects and then reads files and
 * commands back. Other servers never take the connection, stop reading, or offer TLS with a
 * self-signed certificate, which covers refusals and time limits. The last test needs no server
 * and only parses the text of a server address.
 */
#include "ftp.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "folder_testowy.h"
#include "serwer_ftp.h"
#include "serwer_testowy.h"

namespace {

using plat::net::TKlientFtp;

std::string Czytaj(const std::string& sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool Jest(const std::vector<std::string>& linie, const std::string& poczatek) {
    // With position 0, rfind can match only at the start of the line, so this is a prefix test.
    return std::any_of(linie.begin(), linie.end(), [&](const std::string& l) { return l.rfind(poczatek, 0) == 0; });
}

class Ftp : public ::testing::Test {
protected:
    void SetUp() override {
        std::string wszystkie;
        // 256 values repeated 40 times make 10240 bytes, the total that the progress check
        // expects.
        for (int i = 0; i < 256 * 40; ++i) wszystkie += static_cast<char>(i % 256);  // CR, LF, NUL, 8-bit
        Zapisz("binarny.bin", wszystkie);
        Zapisz("pusty.txt", "");
    }
    void Zapisz(const std::string& nazwa, const std::string& tresc) {
        std::ofstream(lokalne_.Sciezka() + nazwa, std::ios::binary) << tresc;
    }
    std::string Lokalny(const std::string& nazwa) const { return lokalne_.Sciezka() + nazwa; }
    bool Polacz(TKlientFtp& klient, const TSerwerFtp& serwer, bool pasywny = true,
                const std::string& haslo = TSerwerFtp::kHaslo) {
        return klient.Polacz(serwer.Adres(), TSerwerFtp::kUzytkownik, haslo, pasywny);
    }

    TFolderTestowy lokalne_{"ftp-lokalne"};
};

TEST_F(Ftp, FilesArriveByteIdenticalInPassiveAndActiveMode) {
    struct Tryb {
        bool pasywny;
        const char* polecenie;  // what the server must have been asked for the data connection
    };
    for (const Tryb tryb : {Tryb{true, "EPSV"}, Tryb{false, "EPRT"}}) {
        SCOPED_TRACE(tryb.polecenie);
        TSerwerFtp serwer;
        ASSERT_NE(serwer.Port(), 0);
        TKlientFtp klient;
        uint64_t najwiecej = 0;
        klient.Postep = [&](uint64_t wyslano, uint64_t calosc) {
            EXPECT_LE(wyslano, calosc);
            najwiecej = std::max(najwiecej, wyslano);
        };
        ASSERT_TRUE(Polacz(klient, serwer, tryb.pasywny)) << klient.Blad();
        EXPECT_TRUE(klient.Wyslij(Lokalny("binarny.bin"), "binarny.bin")) << klient.Blad();
        EXPECT_TRUE(klient.Wyslij(Lokalny("pusty.txt"), "zażółć gęślą.txt")) << klient.Blad();
        // Sent again, a file replaces the one of that name.
        Zapisz("pusty.txt", "nowy");
        EXPECT_TRUE(klient.Wyslij(Lokalny("pusty.txt"), "zażółć gęślą.txt")) << klient.Blad();
        // Disconnecting comes before the checks below, which expect QUIT in the log and no
        // connection left open.
        klient.Rozlacz();

        EXPECT_EQ(Czytaj(serwer.Folder() + "binarny.bin"), Czytaj(Lokalny("binarny.bin")));
        EXPECT_EQ(Czytaj(serwer.Folder() + "zażółć gęślą.txt"), "nowy");
        // The maximum runs over three uploads of 10240, 0 and 4 bytes, so only a progress report
        // for the whole big file can reach this value.
        EXPECT_EQ(najwiecej, 256u * 40);
        const auto polecenia = serwer.Polecenia();
        EXPECT_TRUE(Jest(polecenia, tryb.polecenie));
        EXPECT_TRUE(Jest(polecenia, "TYPE I"));
        EXPECT_TRUE(serwer.WszystkieRozlaczone());
        EXPECT_TRUE(Jest(polecenia, "QUIT"));
    }
}

TEST_F(Ftp, AFolderIsMadeAndEnteredAndARefusedChangeKeepsTheCurrentOne) {
    TSerwerFtp serwer;
    TKlientFtp klient;
    ASSERT_TRUE(Polacz(klient, serwer)) << klient.Blad();
    EXPECT_TRUE(klient.UtworzFolder("ab")) << klient.Blad();
    EXPECT_FALSE(klient.UtworzFolder("ab"));  // exists
    EXPECT_FALSE(klient.Blad().empty());
    EXPECT_TRUE(klient.ZmienFolder("ab")) << klient.Blad();
    // The refused change must leave the session in "ab": the next folder is made by a relative
    // name, and the path "ab/c d/" checked at the end shows where it landed.
    EXPECT_FALSE(klient.ZmienFolder("nie ma"));
    EXPECT_TRUE(klient.UtworzFolder("c d")) << klient.Blad();
    EXPECT_TRUE(klient.Wyslij(Lokalny("binarny.bin"), "w-ab.bin")) << klient.Blad();
    EXPECT_TRUE(klient.ZmienFolder("c d/")) << klient.Blad();
    EXPECT_TRUE(klient.Wyslij(Lokalny("binarny.bin"), "w-cd.bin")) << klient.Blad();
    // A name that would smuggle in a second command is refused before it is sent.
    EXPECT_FALSE(klient.UtworzFolder("x\r\nDELE w-cd.bin"));
    klient.Rozlacz();

    EXPECT_EQ(Czytaj(serwer.Folder() + "ab/w-ab.bin"), Czytaj(Lokalny("binarny.bin")));
    EXPECT_EQ(Czytaj(serwer.Folder() + "ab/c d/w-cd.bin"), Czytaj(Lokalny("binarny.bin")));
    EXPECT_FALSE(Jest(serwer.Polecenia(), "DELE"));
}

TEST_F(Ftp, FailuresAreReportedWithoutThePasswordAndLeaveNoConnection) {
    TSerwerFtp serwer;
    {
        TKlientFtp klient;
        EXPECT_FALSE(Polacz(klient, serwer, true, "zle-Haslo-9"));
        EXPECT_FALSE(klient.Polaczony());
        EXPECT_NE(klient.Blad().find("zalogować"), std::string::npos) << klient.Blad();
        EXPECT_EQ(klient.Blad().find("zle-Haslo-9"), std::string::npos);
    }
    {
        // This client is never told to disconnect, so the check after the block that no connection
        // remains relies on its destructor.
        TKlientFtp klient;
        ASSERT_TRUE(Polacz(klient, serwer)) << klient.Blad();
        EXPECT_FALSE(klient.Wyslij(Lokalny("brak.bin"), "brak.bin"));
        EXPECT_NE(klient.Blad().find(Lokalny("brak.bin")), std::string::npos) << klient.Blad();
    }
    EXPECT_TRUE(serwer.WszystkieRozlaczone());
    // A missing local file must not leave even an empty file of that name on the server.
    EXPECT_FALSE(std::filesystem::exists(serwer.Folder() + "brak.bin"));
    // The second client logged in with the right password, so this holds for the test server's own
    // log as well: it must not record the password in clear.
    for (const std::string& l : serwer.Polecenia()) EXPECT_EQ(l.find(TSerwerFtp::kHaslo), std::string::npos);

    // The address is taken while the server runs, so that the last attempt goes to the place it
    // has just left.
    const std::string adres = serwer.Adres();
    serwer.Zatrzymaj();
    TKlientFtp klient;
    EXPECT_FALSE(klient.Polacz(adres, TSerwerFtp::kUzytkownik, TSerwerFtp::kHaslo, true));
    EXPECT_FALSE(klient.Blad().empty());
}

TEST_F(Ftp, AConnectionNeverTakenAndAStalledTransferEndInTime) {
    plat::net::TLimityFtp limity;
    // Both limits are 1 s while the checks allow 10 s: enough slack for a slow machine, yet a
    // client that ignored its limits would be noticed.
    limity.sekundNaPolaczenie = 1;
    limity.sekundZastoju = 1;
    TSerwerTestowy pelny({"--pelny"});
    ASSERT_NE(pelny.Port(), 0);
    TKlientFtp klient;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(klient.Polacz("127.0.0.1:" + std::to_string(pelny.Port()), "u", "p", true, limity));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    // The server stops reading once the data arrive: more than the socket
    // buffers hold stays unsent.
    Zapisz("duzy.bin", std::string(32 << 20, 'x'));
    TSerwerFtp zastoj({"--zastoj"});
    ASSERT_TRUE(klient.Polacz(zastoj.Adres(), TSerwerFtp::kUzytkownik, TSerwerFtp::kHaslo, true, limity))
        << klient.Blad();
    start = std::chrono::steady_clock::now();
    EXPECT_FALSE(klient.Wyslij(Lokalny("duzy.bin"), "duzy.bin"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    klient.Rozlacz();
}

TEST_F(Ftp, AServerOfferingTlsWithAnUnverifiableCertificateIsRefused) {
    const std::string klucz = lokalne_.Sciezka() + "klucz.pem", certyfikat = lokalne_.Sciezka() + "cert.pem";
    const std::string polecenie = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                                  klucz + " -out " + certyfikat + " 2>/dev/null";
    // Needs the openssl program on the path; without it the shell returns a non-zero status and
    // the test stops here. The certificate is signed by its own key, so no authority vouches for
    // it.
    ASSERT_EQ(std::system(polecenie.c_str()), 0);
    TSerwerFtp serwer({"--tls", certyfikat, klucz});
    ASSERT_NE(serwer.Port(), 0);
    TKlientFtp klient;
    EXPECT_FALSE(Polacz(klient, serwer));
    EXPECT_FALSE(klient.Blad().empty());
    const auto polecenia = serwer.Polecenia();
    // The log shows how far the client got: it asked for TLS, then gave up before sending a user
    // name or password.
    EXPECT_TRUE(Jest(polecenia, "AUTH TLS"));
    EXPECT_FALSE(Jest(polecenia, "USER")) << "the login went to an unverified peer";
    EXPECT_FALSE(Jest(polecenia, "PASS"));
}

TEST(FtpSerwer, TheServerBoxTakesHostOrHostAndPort) {
    struct Przypadek {
        const char* tekst;
        bool dobry;
        const char* host;
        int port;
    };
    // Without a port the result is 21, and a given port must lie in 1 to 65535. Several colons
    // without brackets are read as a bare IPv6 host, so "::1" is not split into host and port.
    const Przypadek przypadki[] = {
        {"ftp.szkola.pl", true, "ftp.szkola.pl", 21},
        {"127.0.0.1:2121", true, "127.0.0.1", 2121},
        {"[::1]:990", true, "[::1]", 990},
        {"[::1]", true, "[::1]", 21},
        {"::1", true, "::1", 21},
        {"", false, "", 0},
        {":21", false, "", 0},
        {"host:", false, "", 0},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:21a", false, "", 0},
        {"uzytkownik@host", false, "", 0},
        {"host/folder", false, "", 0},
        {"ho st", false, "", 0},
        {"host\r\n", false, "", 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        // Neither start value occurs among the expected results, so a call that returns true
        // without setting both outputs fails. After a refusal the outputs are not checked.
        std::string host = "?";
        int port = -1;
        EXPECT_EQ(plat::net::RozbierzSerwer(p.tekst, host, port), p.dobry);
        if (p.dobry) {
            EXPECT_EQ(host, p.host);
            EXPECT_EQ(port, p.port);
        }
    }
}

}  // namespace
