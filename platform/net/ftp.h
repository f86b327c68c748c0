// Sending files to an FTP server with libcurl: one connection that logs in,
// makes and enters a folder and stores files in binary, then says goodbye.
//
// Security: the server is asked for explicit TLS (AUTH TLS) and, when it
// agrees, its certificate must verify or the connection is refused; a server
// that offers no TLS is spoken to in plain FTP. The password goes to libcurl
// as an option, never inside an address, and no message of this layer holds
// it. A connection that cannot be made in time and a transfer (or an answer)
// that stalls end the step with an error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat::net {

struct TLimityFtp {
    long sekundNaPolaczenie = 20;  // to connect, log in, and for the server to connect back in active mode
    long sekundZastoju = 30;       // under one byte a second, or no answer, for this long ends the step
};

// The server box's text, "host" or "host:port" ("[v6]:port" for an IPv6
// address; the port defaults to 21). False for an empty or malformed host
// or a port outside 1 to 65535.
bool RozbierzSerwer(std::string_view tekst, std::string& host, int& port);

class TKlientFtp {
public:
    // Called while a step runs, at least about once a second: the bytes of
    // the file sent so far and its size (both 0 outside a file transfer).
    using TPostep = std::function<void(uint64_t wyslano, uint64_t calosc)>;

    TKlientFtp();
    ~TKlientFtp();  // Rozlacz
    TKlientFtp(const TKlientFtp&) = delete;
    TKlientFtp& operator=(const TKlientFtp&) = delete;

    // Connects and logs in (texts in UTF-8). Passive: the client opens the
    // data connections; active: the server connects back to the address of
    // the control connection. The login folder becomes the current folder.
    bool Polacz(const std::string& serwer, const std::string& uzytkownik, const std::string& haslo, bool pasywny,
                const TLimityFtp& limity = {});
    bool Polaczony() const;
    // Asks the server to make the folder (MKD) inside the current folder;
    // false when it refused (for one that exists, say).
    bool UtworzFolder(const std::string& folder);
    // Enters the folder (CWD) relative to the current folder; false when
    // the server refused, and the current folder stays.
    bool ZmienFolder(const std::string& folder);
    // Stores the local file (binary, replacing one of that name) in the
    // current folder under the remote name. True only when the server
    // confirmed the whole file.
    bool Wyslij(const std::string& lokalny, const std::string& zdalny);
    // Says goodbye and closes the connection; harmless when not connected.
    void Rozlacz();

    // What went wrong in the last failed step.
    const std::string& Blad() const { return blad_; }

    TPostep Postep;

private:
    struct TStan;
    bool Wykonaj(const std::string& opis);
    bool Porazka(const std::string& opis);

    std::unique_ptr<TStan> s_;
    std::string blad_;
};

}  // namespace plat::net
