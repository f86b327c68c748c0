// The tests' FTP server (serwer_ftp.py, pyftpdlib) with one user whose login
// folder is a fresh folder of its own; every command it received can be read
// back (the password's never), with a line for each connection opened and
// closed. Define VELMORA_SERWER_FTP as the script's path.
#pragma once

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "folder_testowy.h"
#include "serwer_testowy.h"

class TSerwerFtp {
public:
    static constexpr const char* kUzytkownik = "bibliotekarka";
    static constexpr const char* kHaslo = "tajne-Haslo-7";

    // dodatkowe: options after the required arguments ("--tls", CERT, KEY).
    explicit TSerwerFtp(const std::vector<std::string>& dodatkowe = {})
        : serwer_(VELMORA_SERWER_FTP, Argumenty(dodatkowe)) {}

    int Port() const { return serwer_.Port(); }
    // The server box's text: "127.0.0.1:port".
    std::string Adres() const { return "127.0.0.1:" + std::to_string(Port()); }
    // The user's login folder, ending in "/".
    const std::string& Folder() const { return folder_.Sciezka(); }
    void Zatrzymaj() { serwer_.Zatrzymaj(); }

    // The diary's lines so far.
    std::vector<std::string> Polecenia() const {
        std::vector<std::string> linie;
        std::ifstream f(dziennik_.Sciezka() + "dziennik.txt");
        for (std::string linia; std::getline(f, linia);) linie.push_back(linia);
        return linie;
    }
    // True when every connection opened has been closed; waits for the
    // server to see the close at most 5 seconds.
    bool WszystkieRozlaczone() const {
        for (int i = 0; i < 100; ++i) {
            int otwarte = 0;
            for (const std::string& l : Polecenia()) otwarte += l == "POLACZENIE" ? 1 : l == "ROZLACZENIE" ? -1 : 0;
            if (otwarte == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    std::vector<std::string> Argumenty(const std::vector<std::string>& dodatkowe) const {
        std::vector<std::string> a{folder_.Folder(), kUzytkownik, kHaslo, dziennik_.Sciezka() + "dziennik.txt"};
        a.insert(a.end(), dodatkowe.begin(), dodatkowe.end());
        return a;
    }

    TFolderTestowy folder_{"ftp"};
    TFolderTestowy dziennik_{"ftp-dziennik"};
    TSerwerTestowy serwer_;
};
