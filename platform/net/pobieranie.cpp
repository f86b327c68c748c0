/*
 * Fetches one address into an open file with a single blocking libcurl transfer. Pobierz checks
 * the scheme, sets up a handle for this one use and lets libcurl pass the body piece by piece to
 * Zapisz, which writes it and keeps count in a TZapis. Afterwards that record tells an oversized
 * or empty body from other failures.
 */
#include "pobieranie.h"

#include <array>
#include <cctype>

#include <curl/curl.h>

namespace plat::net {

namespace {

// The schemes taken, also as targets of a redirect.
constexpr const char* kProtokoly = "http,https,ftp";

void PrzygotujCurl() {
    static const CURLcode wynik = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)wynik;
}

struct TZapis {
    std::FILE* plik;
    uint64_t limit;
    uint64_t zapisano = 0;
    bool zaDuzo = false;
};

// A count other than n makes libcurl stop the transfer with an error.
size_t Zapisz(char* dane, size_t, size_t n, void* uzytkownik) {
    auto* z = static_cast<TZapis*>(uzytkownik);
    // Comparing with the room left cannot overflow, as zapisano never exceeds limit. With a limit
    // of 100 and 90 written, a piece of 20 is refused whole.
    if (n > z->limit - z->zapisano) {
        z->zaDuzo = true;
        return 0;
    }
    const size_t zapisane = std::fwrite(dane, 1, n, z->plik);
    z->zapisano += zapisane;
    return zapisane;
}

bool Porazka(std::string* opis, const std::string& tekst) {
    if (opis) *opis = tekst;
    return false;
}

}  // namespace

bool DozwolonyAdres(std::string_view adres) {
    for (std::string_view schemat : {"http://", "https://", "ftp://"}) {
        if (adres.size() <= schemat.size()) continue;
        bool zgodny = true;
        for (size_t i = 0; i < schemat.size() && zgodny; ++i)
            zgodny = std::tolower(static_cast<unsigned char>(adres[i])) == schemat[i];
        if (zgodny) return true;
    }
    return false;
}

bool Pobierz(const std::string& adres, std::FILE* plik, std::string* opis, const TLimityPobierania& limity) {
    if (!DozwolonyAdres(adres)) return Porazka(opis, "adres inny niż http, https lub ftp");
    PrzygotujCurl();
    CURL* h = curl_easy_init();
    if (!h) return Porazka(opis, "brak pamięci");

    std::array<char, CURL_ERROR_SIZE> blad{};
    TZapis zapis{plik, limity.najwiecejBajtow};
    curl_easy_setopt(h, CURLOPT_URL, adres.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, kProtokoly);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, kProtokoly);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    // Without this the server's error page would be saved as if it were the file.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limity.sekundNaPolaczenie);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limity.sekundZastoju);
    // Stops a body whose announced size is too large before it is sent; one with no announced size
    // is caught by the count in Zapisz.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limity.najwiecejBajtow));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Katalog/2025");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, blad.data());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Zapisz);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &zapis);
    const CURLcode wynik = curl_easy_perform(h);
    curl_easy_cleanup(h);

    // Asked first, because libcurl itself would report only a write error here.
    if (zapis.zaDuzo) return Porazka(opis, "plik większy niż dozwolony");
    if (wynik != CURLE_OK) return Porazka(opis, blad[0] ? blad.data() : curl_easy_strerror(wynik));
    if (zapis.zapisano == 0) return Porazka(opis, "pusta odpowiedź");
    // fwrite may only have filled the buffer, so a full disk can first show at the flush.
    if (std::fflush(plik) != 0 || std::ferror(plik)) return Porazka(opis, "błąd zapisu pliku");
    return true;
}

}  // namespace plat::net
