// Downloading one file from a web or FTP address into an open file, with
// libcurl. Only http, https and ftp addresses are taken (redirects too);
// TLS peers are verified; a connection that cannot be made in time, a
// transfer that stalls and a body above a size limit all end the download.
// A body counts only when it arrived whole: an HTTP status of 400 or more,
// a body shorter than announced and an empty body are failures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace plat::net {

struct TLimityPobierania {
    long sekundNaPolaczenie = 20;             // to connect (and finish the TLS handshake)
    long sekundZastoju = 30;                  // under one byte a second for this long ends the transfer
    uint64_t najwiecejBajtow = 100ull << 20;  // the largest body taken
};

// True for an address that names its scheme as http, https or ftp (letter
// case aside) and has something after it.
bool DozwolonyAdres(std::string_view adres);

// Downloads the address (UTF-8) and writes the body to the open file, from
// where it stands, flushing it at the end. True only when the whole body
// arrived and was written; otherwise opis (when given) says why, and the
// file may hold part of the body.
bool Pobierz(const std::string& adres, std::FILE* plik, std::string* opis = nullptr,
             const TLimityPobierania& limity = {});

}  // namespace plat::net
