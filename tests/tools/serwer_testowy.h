// The tests' own servers, Python scripts run with /usr/bin/python3: the HTTP
// server serwer_http.py (and the FTP server of serwer_ftp.h). Each listens on
// 127.0.0.1 on a free port that it reports as its first line, and is stopped
// by its process id when the object goes.
#pragma once

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pierwsza_linia.h"

extern char** environ;

class TSerwerTestowy {
public:
#ifdef VELMORA_SERWER_HTTP
    // The HTTP server; the script's arguments after its name: the served folder and options.
    explicit TSerwerTestowy(const std::vector<std::string>& argumenty)
        : TSerwerTestowy(VELMORA_SERWER_HTTP, argumenty) {}
#endif
    // The server script skrypt with those arguments.
    TSerwerTestowy(const char* skrypt, const std::vector<std::string>& argumenty) {
        std::vector<std::string> a{"/usr/bin/python3", skrypt};
        a.insert(a.end(), argumenty.begin(), argumenty.end());
        std::vector<char*> argv;
        for (std::string& s : a) argv.push_back(s.data());
        argv.push_back(nullptr);
        int rura[2];
        if (::pipe2(rura, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        posix_spawn_file_actions_adddup2(&akcje, rura[1], 1);
        if (posix_spawn(&pid_, argv[0], &akcje, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&akcje);
        ::close(rura[1]);
        // The first line is the port; wait for it at most 10 seconds (none
        // comes when the server did not start: the pipe is then closed).
        const std::string linia = PierwszaLinia(rura[0], 10000);
        port_ = linia.empty() ? 0 : std::stoi(linia);
    }
    ~TSerwerTestowy() { Zatrzymaj(); }
    // Stops the server now (the port then takes no connection).
    void Zatrzymaj() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int stan = 0;
        ::waitpid(pid_, &stan, 0);
        pid_ = -1;
    }
    TSerwerTestowy(const TSerwerTestowy&) = delete;
    TSerwerTestowy& operator=(const TSerwerTestowy&) = delete;

    // 0 when the server did not start.
    int Port() const { return port_; }
    std::string Adres(const std::string& sciezka, const char* schemat = "http") const {
        return std::string(schemat) + "://127.0.0.1:" + std::to_string(port_) + sciezka;
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};
