/*
 * Downloads from local test servers and checks both the outcome and the bytes that arrive. The
 * fixture's Pobierz opens a fresh output file, passes it to the downloader, then reads it back
 * into tresc_, while opis_ receives the error text. The tests cover whole and failed transfers,
 * permitted address schemes, the size limit, time limits and a certificate that cannot be
 * verified.
 */
#include "pobieranie.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "folder_testowy.h"
#include "serwer_testowy.h"

namespace fs = std::filesystem;

namespace {

class Pobieranie : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = tymczasowy_.Sciezka();
        std::ofstream(folder_ + "plik.bin", std::ios::binary) << std::string(100, 'x');
    }

    // Downloads into a fresh file; the file's contents go to tresc.
    bool Pobierz(const std::string& adres, const plat::net::TLimityPobierania& limity = {}) {
        const std::string nazwa = folder_ + "wynik.bin";
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> plik(std::fopen(nazwa.c_str(), "wb"), std::fclose);
        const bool dobrze = plat::net::Pobierz(adres, plik.get(), &opis_, limity);
        // Closing the file writes out what stdio still buffers; read back before this, tresc_
        // could be short.
        plik.reset();
        std::ifstream f(nazwa, std::ios::binary);
        tresc_.assign(std::istreambuf_iterator<char>(f), {});
        return dobrze;
    }

    TFolderTestowy tymczasowy_{"net"};
    std::string folder_;
    std::string tresc_;
    std::string opis_;
};

TEST_F(Pobieranie, AWholeFileArrivesAndEverythingElseFails) {
    TSerwerTestowy serwer({folder_});
    ASSERT_NE(serwer.Port(), 0);
    EXPECT_TRUE(Pobierz(serwer.Adres("/pliki/plik.bin"))) << opis_;
    EXPECT_EQ(tresc_, std::string(100, 'x'));
    EXPECT_TRUE(Pobierz(serwer.Adres("/do/" + serwer.Adres("/pliki/plik.bin")))) << opis_;

    const char* zle[] = {"/brak.bin", "/ciety/plik.bin", "/pusty", "/do/file:///etc/hostname"};
    for (const char* sciezka : zle) {
        SCOPED_TRACE(sciezka);
        EXPECT_FALSE(Pobierz(serwer.Adres(sciezka)));
        // opis_ is shared by all the calls in a test, so a text from an earlier failure would also
        // satisfy this check.
        EXPECT_FALSE(opis_.empty());
    }
}

TEST_F(Pobieranie, OnlyWebAndFtpAddressesAreTaken) {
    EXPECT_TRUE(plat::net::DozwolonyAdres("HTTP://a/b"));
    EXPECT_TRUE(plat::net::DozwolonyAdres("https://a"));
    EXPECT_TRUE(plat::net::DozwolonyAdres("ftp://a/katalog.kat"));
    const char* zle[] = {"file:///etc/hostname", "gopher://127.0.0.1/", "dict://127.0.0.1/", "127.0.0.1/katalog.kat",
                         "http://", "", " http://a"};
    for (const char* adres : zle) {
        SCOPED_TRACE(adres);
        EXPECT_FALSE(plat::net::DozwolonyAdres(adres));
        // The same addresses go through a real download too, which shows that the refusal does not
        // depend on the caller asking DozwolonyAdres first.
        EXPECT_FALSE(Pobierz(adres));
    }
}

TEST_F(Pobieranie, ABodyAboveTheLimitIsRefused) {
    TSerwerTestowy serwer({folder_});
    plat::net::TLimityPobierania limity;
    // The served file has 100 bytes: a limit of 99 refuses it and a limit of 100 lets it through,
    // so the limit itself is still allowed.
    limity.najwiecejBajtow = 99;
    EXPECT_FALSE(Pobierz(serwer.Adres("/pliki/plik.bin"), limity));
    limity.najwiecejBajtow = 100;
    EXPECT_TRUE(Pobierz(serwer.Adres("/pliki/plik.bin"), limity)) << opis_;
}

TEST_F(Pobieranie, AStalledTransferAndAConnectionNeverTakenEndInTime) {
    plat::net::TLimityPobierania limity;
    limity.sekundNaPolaczenie = 1;
    limity.sekundZastoju = 1;
    // Expects the download to fail and returns the time it took, so that each case below needs
    // only an upper bound.
    auto trwa = [&](const std::string& adres) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Pobierz(adres, limity));
        return std::chrono::steady_clock::now() - start;
    };
    TSerwerTestowy serwer({folder_});
    EXPECT_LT(trwa(serwer.Adres("/cisza")), std::chrono::seconds(10));
    TSerwerTestowy pelny({"--pelny"});
    ASSERT_NE(pelny.Port(), 0);
    EXPECT_LT(trwa(pelny.Adres("/pliki/plik.bin")), std::chrono::seconds(10));
}

TEST_F(Pobieranie, APeerWhoseCertificateCannotBeVerifiedIsRefused) {
    const std::string klucz = folder_ + "klucz.pem", certyfikat = folder_ + "cert.pem";
    const std::string polecenie = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                                  klucz + " -out " + certyfikat + " 2>/dev/null";
    ASSERT_EQ(std::system(polecenie.c_str()), 0);
    TSerwerTestowy serwer({folder_, "--tls", certyfikat, klucz});
    ASSERT_NE(serwer.Port(), 0);
    EXPECT_FALSE(Pobierz(serwer.Adres("/pliki/plik.bin", "https")));
    // The text must name the certificate; otherwise a server that merely failed to answer would
    // pass for a refused one.
    EXPECT_NE(opis_.find("certificate"), std::string::npos) << opis_;
}

}  // namespace
