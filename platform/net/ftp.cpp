/*
 * Drives an FTP session through libcurl as a chain of blocking steps on one easy handle. Polacz
 * sets the lasting options and logs in; the folder and upload methods then set an address and
 * their own options, run them through Wykonaj, and undo what must not reach the next step. The
 * multi handle keeps the connection open in between, while the current folder is remembered here
 * as address text. A failed step leaves its message in blad_ through Porazka.
 */
#include "ftp.h"

#include <array>
#include <cstdio>

#include <curl/curl.h>

namespace plat::net {

namespace {

// The local static makes the global initialisation run once, however many clients connect and from
// whichever threads.
void PrzygotujCurl() {
    static const CURLcode wynik = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)wynik;
}

// A line break inside a name would end the FTP command and start another. Reading the bytes as
// unsigned lets UTF-8 letters pass; as negative values they would count as below 0x20.
bool ZnakSterujacy(std::string_view tekst) {
    for (unsigned char c : tekst)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

// The path in an address: every character but "/" escaped.
std::string Sciezka(CURL* h, std::string_view tekst) {
    // "a b/c#" becomes "a%20b/c%23"; a bare "#" would cut the address short as a fragment.
    std::string wynik;
    size_t poczatek = 0;
    while (true) {
        const size_t koniec = tekst.find('/', poczatek);
        // After the last slash koniec is npos, and substr clips the oversized length to the rest
        // of the text.
        const std::string_view czesc = tekst.substr(poczatek, koniec - poczatek);
        if (char* e = curl_easy_escape(h, czesc.data(), static_cast<int>(czesc.size()))) {
            wynik += e;
            curl_free(e);
        }
        if (koniec == std::string_view::npos) return wynik;
        wynik += '/';
        poczatek = koniec + 1;
    }
}

size_t Czytaj(char* bufor, size_t rozmiar, size_t n, void* uzytkownik) {
    auto* plik = static_cast<std::FILE*>(uzytkownik);
    const size_t przeczytane = std::fread(bufor, 1, rozmiar * n, plik);
    // A plain 0 means end of file to libcurl, so a read error has to be told apart from it.
    if (przeczytane == 0 && std::ferror(plik)) return CURL_READFUNC_ABORT;
    return przeczytane;
}

// The pointer leads to the client's own Postep member, so a callback assigned after Polacz is used
// too. An empty one is skipped because calling it would throw; returning 0 lets the transfer go
// on.
int Postep(void* uzytkownik, curl_off_t, curl_off_t, curl_off_t calosc, curl_off_t wyslano) {
    auto* postep = static_cast<TKlientFtp::TPostep*>(uzytkownik);
    if (*postep) (*postep)(static_cast<uint64_t>(wyslano), static_cast<uint64_t>(calosc));
    return 0;
}

}  // namespace

// "[::1]:2121" gives the host "[::1]", brackets kept for the address, and the port 2121. The host
// and port are written only on success.
bool RozbierzSerwer(std::string_view tekst, std::string& host, int& port) {
    std::string_view h = tekst, p;
    if (!tekst.empty() && tekst.front() == '[') {
        const size_t zamkniecie = tekst.find(']');
        if (zamkniecie == std::string_view::npos) return false;
        h = tekst.substr(0, zamkniecie + 1);
        const std::string_view reszta = tekst.substr(zamkniecie + 1);
        if (!reszta.empty()) {
            if (reszta.front() != ':') return false;
            p = reszta.substr(1);
            if (p.empty()) return false;
        }
    } else if (const size_t dwukropek = tekst.find(':');
               dwukropek != std::string_view::npos && tekst.find(':', dwukropek + 1) == std::string_view::npos) {
        h = tekst.substr(0, dwukropek);
        p = tekst.substr(dwukropek + 1);
        // Refused here because further down an empty p means that no port was given, and "host:"
        // would pass as port 21.
        if (p.empty()) return false;
    }
    if (h.empty() || h == "[]" || ZnakSterujacy(h)) return false;
    // Polacz pastes the host into an address, where these characters would shift its parts: what
    // stands before an "@", say, would be read as a login.
    for (char c : h)
        if (c == ' ' || c == '/' || c == '\\' || c == '@' || c == '?' || c == '#' || c == '%') return false;
    int numer = 21;
    if (!p.empty()) {
        // Five digits keep numer at 99999 or less, so it cannot overflow before the range check.
        if (p.size() > 5) return false;
        numer = 0;
        for (char c : p) {
            if (c < '0' || c > '9') return false;
            numer = numer * 10 + (c - '0');
        }
        if (numer < 1 || numer > 65535) return false;
    }
    host.assign(h);
    port = numer;
    return true;
}

// Between public calls h and m are either both set or both null, and Polaczony relies on that.
struct TKlientFtp::TStan {
    CURL* h = nullptr;
    CURLM* m = nullptr;  // holds the open connection between the steps
    std::string adres;   // "ftp://host:port/"
    std::string folder;  // the current folder as a path of the address, "" or ending in "/"
    // libcurl writes here through a pointer set in Polacz, so the buffer must outlive the handle.
    std::array<char, CURL_ERROR_SIZE> blad{};
};

TKlientFtp::TKlientFtp() : s_(std::make_unique<TStan>()) {}

TKlientFtp::~TKlientFtp() { Rozlacz(); }

bool TKlientFtp::Polaczony() const { return s_->h != nullptr; }

bool TKlientFtp::Porazka(const std::string& opis) {
    blad_ = opis;
    return false;
}

// Runs the step prepared on the handle; the message says what failed. The
// loop looks at the sockets at least every 20 ms: libcurl may not wait on a
// data connection still being opened, and a plain wait could then sleep a
// whole second per file.
bool TKlientFtp::Wykonaj(const std::string& opis) {
    // Cleared so that a failure without details of its own does not show the message of an earlier
    // step.
    s_->blad[0] = '\0';
    CURLcode wynik = CURLE_OK;
    if (curl_multi_add_handle(s_->m, s_->h) != CURLM_OK) return Porazka(opis + ": brak pamięci");
    for (bool koniec = false; !koniec;) {
        int trwa = 0;
        if (curl_multi_perform(s_->m, &trwa) != CURLM_OK) {
            wynik = CURLE_OUT_OF_MEMORY;
            break;
        }
        int zostalo = 0;
        while (CURLMsg* w = curl_multi_info_read(s_->m, &zostalo))
            if (w->msg == CURLMSG_DONE) {
                // The result is copied now because the message is no longer valid once the handle
                // is removed.
                wynik = w->data.result;
                koniec = true;
            }
        if (!koniec) curl_multi_poll(s_->m, nullptr, 0, 20, nullptr);
    }
    // Done on the error path too: a handle still attached could not be added for the next step.
    // The open connection stays with the multi handle.
    curl_multi_remove_handle(s_->m, s_->h);
    if (wynik == CURLE_OK) return true;
    return Porazka(opis + ": " + (s_->blad[0] ? s_->blad.data() : curl_easy_strerror(wynik)));
}

bool TKlientFtp::Polacz(const std::string& serwer, const std::string& uzytkownik, const std::string& haslo,
                        bool pasywny, const TLimityFtp& limity) {
    // Any earlier connection is dropped first, even if the new server name is then refused.
    Rozlacz();
    std::string host;
    int port = 21;
    if (!RozbierzSerwer(serwer, host, port)) return Porazka("nieprawidłowa nazwa serwera");
    PrzygotujCurl();
    CURL* h = curl_easy_init();
    s_->m = curl_multi_init();
    s_->h = h;
    // Only one of the two may have been made; Rozlacz frees whichever exists.
    if (!h || !s_->m) {
        Rozlacz();
        return Porazka("brak pamięci");
    }
    s_->adres = "ftp://" + host + ":" + std::to_string(port) + "/";
    s_->folder.clear();

    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    // Straight to the server: a proxy from the environment would get the login
    // and password and lose the TLS, the folder and the active mode.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    // Given as options, the name and password need no escaping, whatever characters they hold.
    curl_easy_setopt(h, CURLOPT_USERNAME, uzytkownik.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, haslo.c_str());
    // Explicit TLS when the server offers it, and then only with a verified peer.
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // A null pointer selects passive mode, "-" active mode with the address libcurl picks by
    // default.
    curl_easy_setopt(h, CURLOPT_FTPPORT, pasywny ? nullptr : "-");
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limity.sekundNaPolaczenie);
    // This option counts in milliseconds: 20 seconds become 20000.
    curl_easy_setopt(h, CURLOPT_ACCEPTTIMEOUT_MS, limity.sekundNaPolaczenie * 1000);
    // Limits the wait for an answer to a command; the low-speed pair below covers data that stops
    // moving.
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, limity.sekundZastoju);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limity.sekundZastoju);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, s_->blad.data());
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    // The qualified name is needed because inside the class Postep means the member, whose address
    // goes to the next option.
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, plat::net::Postep);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &Postep);
    curl_easy_setopt(h, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024);

    // Logging in without a transfer: the connection stays for the next steps.
    curl_easy_setopt(h, CURLOPT_URL, s_->adres.c_str());
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    if (!Wykonaj("nie udało się połączyć z serwerem lub zalogować")) {
        const std::string blad = blad_;
        // Puts h back to null; otherwise Polaczony would report a failed login as a connection.
        Rozlacz();
        return Porazka(blad);
    }
    return true;
}

// The name goes into the command as it is, unescaped, since it is not part of an address. The new
// folder is not entered; that takes a call of ZmienFolder.
bool TKlientFtp::UtworzFolder(const std::string& folder) {
    if (!s_->h) return Porazka("brak połączenia");
    if (folder.empty() || ZnakSterujacy(folder)) return Porazka("nieprawidłowa nazwa folderu");
    // The command follows the entry into the current folder.
    curl_slist* polecenia = curl_slist_append(nullptr, ("MKD " + folder).c_str());
    const std::string adres = s_->adres + s_->folder;
    curl_easy_setopt(s_->h, CURLOPT_URL, adres.c_str());
    curl_easy_setopt(s_->h, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(s_->h, CURLOPT_POSTQUOTE, polecenia);
    const bool dobrze = Wykonaj("nie udało się utworzyć folderu " + folder);
    // libcurl keeps only the pointer to the list, so it is withdrawn before the list is freed; the
    // next step would otherwise send MKD again from freed memory.
    curl_easy_setopt(s_->h, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(polecenia);
    return dobrze;
}

bool TKlientFtp::ZmienFolder(const std::string& folder) {
    if (!s_->h) return Porazka("brak połączenia");
    if (folder.empty() || ZnakSterujacy(folder)) return Porazka("nieprawidłowa nazwa folderu");
    std::string_view f = folder;
    while (f.size() > 1 && f.back() == '/') f.remove_suffix(1);
    // From the login folder, "a b/" gives "a%20b/", and "c" after it gives "a%20b/c/". The closing
    // slash marks the last part as a folder and lets Wyslij append a file name directly.
    const std::string nowy = s_->folder + (f == "/" ? std::string("/") : Sciezka(s_->h, f) + "/");
    const std::string adres = s_->adres + nowy;
    curl_easy_setopt(s_->h, CURLOPT_URL, adres.c_str());
    curl_easy_setopt(s_->h, CURLOPT_NOBODY, 1L);
    if (!Wykonaj("nie udało się wejść do folderu " + folder)) return false;
    // Recorded only after the server let us in, so a refused folder does not spoil the addresses
    // of later steps.
    s_->folder = nowy;
    return true;
}

bool TKlientFtp::Wyslij(const std::string& lokalny, const std::string& zdalny) {
    if (!s_->h) return Porazka("brak połączenia");
    if (zdalny.empty() || ZnakSterujacy(zdalny)) return Porazka("nieprawidłowa nazwa pliku na serwerze");
    // The file closes itself on every return below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> plik(std::fopen(lokalny.c_str(), "rb"), std::fclose);
    if (!plik) return Porazka("nie można otworzyć pliku " + lokalny);
    if (std::fseek(plik.get(), 0, SEEK_END) != 0) return Porazka("nie można odczytać pliku " + lokalny);
    const long long rozmiar = ftello(plik.get());
    // The size was taken at the end of the file, so reading has to go back to the first byte.
    if (rozmiar < 0 || std::fseek(plik.get(), 0, SEEK_SET) != 0) return Porazka("nie można odczytać pliku " + lokalny);

    const std::string adres = s_->adres + s_->folder + Sciezka(s_->h, zdalny);
    curl_easy_setopt(s_->h, CURLOPT_URL, adres.c_str());
    // The login and folder steps leave NOBODY on, which would suppress the transfer.
    curl_easy_setopt(s_->h, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(s_->h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(s_->h, CURLOPT_READFUNCTION, Czytaj);
    curl_easy_setopt(s_->h, CURLOPT_READDATA, plik.get());
    curl_easy_setopt(s_->h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(rozmiar));
    const bool dobrze = Wykonaj("nie udało się wysłać pliku " + lokalny);
    // The handle is reused: a later folder step must not be an upload, nor keep a pointer to the
    // file that closes on return.
    curl_easy_setopt(s_->h, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(s_->h, CURLOPT_READDATA, nullptr);
    return dobrze;
}

void TKlientFtp::Rozlacz() {
    // Sends QUIT on the open connection and closes it.
    if (s_->m) curl_multi_cleanup(s_->m);
    if (s_->h) curl_easy_cleanup(s_->h);
    // Null handles make a second call, such as the destructor's, do nothing. blad_ is left alone,
    // so the reason of a failure can still be read.
    s_->m = nullptr;
    s_->h = nullptr;
    s_->folder.clear();
}

}  // namespace plat::net
