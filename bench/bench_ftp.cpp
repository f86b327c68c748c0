// The upload of a 50 MB file to an FTP server on this machine (the tests'
// pyftpdlib server), as the publishing dialogs send it (the log, the progress
// bar and the repainting included), against the command-line client
// `curl -T` sending the same file to the same server. Both report MB/s; the
// goal is that the dialogs' upload is limited by the loopback and the
// server, not by the client, so the two rates should be close. Beside them,
// the six small files of the web site in one upload: a wait per file (for a
// data connection, say) shows here.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QPlainTextEdit>
#include <QProgressBar>

#include <benchmark/benchmark.h>

#include "folder_testowy.h"
#include "qdftp.h"
#include "serwer_ftp.h"

namespace {

constexpr int64_t kRozmiar = 50ll << 20;

// The server and the 50 MB file, made once for both benchmarks.
struct TStanowisko {
    TStanowisko() {
        std::string blok(1 << 20, '\0');
        for (size_t i = 0; i < blok.size(); ++i) blok[i] = static_cast<char>((i * 131) >> 3);
        std::ofstream f(plik, std::ios::binary);
        for (int i = 0; i < kRozmiar >> 20; ++i) f << blok;
    }
    TSerwerFtp serwer;
    TFolderTestowy lokalny{"bench-ftp"};
    std::string plik = lokalny.Sciezka() + "duzy.bin";
};

TStanowisko& Stanowisko() {
    static TStanowisko s;
    return s;
}

void Predkosc(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * kRozmiar);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(state.iterations() * kRozmiar) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void BM_WyslijTfqdftp(benchmark::State& state) {
    TStanowisko& s = Stanowisko();
    if (s.serwer.Port() == 0) {
        state.SkipWithError("the FTP server did not start");
        return;
    }
    Tfqdftp ftp;
    QPlainTextEdit log;
    QProgressBar postep;
    for (auto _ : state) {
        const bool dobrze = ftp.Wyslij(1, {QString::fromStdString(s.plik)}, {"duzy.bin"},
                                       QString::fromStdString(s.serwer.Adres()), TSerwerFtp::kUzytkownik,
                                       TSerwerFtp::kHaslo, true, QString(), &log, &postep);
        if (!dobrze || std::filesystem::file_size(s.serwer.Folder() + "duzy.bin") != kRozmiar) {
            state.SkipWithError("the upload failed");
            return;
        }
    }
    Predkosc(state);
}
BENCHMARK(BM_WyslijTfqdftp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_SzescMalychPlikow(benchmark::State& state) {
    TStanowisko& s = Stanowisko();
    QStringList lokalne, zdalne;
    for (int i = 0; i < 6; ++i) {
        const std::string nazwa = "maly" + std::to_string(i) + ".txt";
        std::ofstream(s.lokalny.Sciezka() + nazwa) << std::string(2000 * (i + 1), 'a' + i);
        lokalne << QString::fromStdString(s.lokalny.Sciezka() + nazwa);
        zdalne << QString::fromStdString(nazwa);
    }
    Tfqdftp ftp;
    QPlainTextEdit log;
    QProgressBar postep;
    for (auto _ : state) {
        if (!ftp.Wyslij(6, lokalne, zdalne, QString::fromStdString(s.serwer.Adres()), TSerwerFtp::kUzytkownik,
                        TSerwerFtp::kHaslo, true, QString(), &log, &postep)) {
            state.SkipWithError("the upload failed");
            return;
        }
    }
}
BENCHMARK(BM_SzescMalychPlikow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_WyslijCurlT(benchmark::State& state) {
    TStanowisko& s = Stanowisko();
    const std::string polecenie = "curl -sS -T '" + s.plik + "' -u " + TSerwerFtp::kUzytkownik + ":" +
                                  TSerwerFtp::kHaslo + " ftp://" + s.serwer.Adres() + "/curl.bin";
    for (auto _ : state) {
        if (std::system(polecenie.c_str()) != 0) {
            state.SkipWithError("curl -T failed");
            return;
        }
    }
    Predkosc(state);
}
BENCHMARK(BM_WyslijCurlT)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
