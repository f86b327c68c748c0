// vrelcheck: reads and writes data files the way the library program does,
// for tests and benchmarks.
//   vrelcheck info FILE          one line describing the file, or "blad <code>"
//   vrelcheck zapisz FILE OUT    reads FILE and saves it as OUT
//   vrelcheck katalog FILE OUT   reads FILE and writes its catalogue file to OUT
//   vrelcheck pobierz ADRES FOLDER  downloads the catalogue into FOLDER/katalog.kat
//                                   and reads it, as the catalogue viewer does
//   vrelcheck etykiety PLIK ksiazki|czytelnicy WYNIK.pdf  prints the label sheets
//   vrelcheck xml PLIK ksiazki|czytelnicy WYNIK  the menu's XML export of PLIK
//   vrelcheck wyslij-katalog PLIK   writes and sends the catalogue file (see its file)
//   vrelcheck publikuj PLIK FOLDER  the six files of the web site into FOLDER
//   vrelcheck wyslij PLIK FOLDER    sends them (password: $VELMORA_FTP_HASLO)
//   vrelcheck zestawienie FILE KIND / wykres FILE N   see vrelcheck_zestawienie.cpp
#include <cstdio>
#include <string>

#include "blad.h"
#include "czytelnicy.h"
#include "dane.h"
#include "katplik.h"
#include "ogolne.h"
#include "plik_danych.h"
#include "slowniki.h"

// Each subcommand of its own file: its arguments as main has them; it prints
// its own usage and returns 2 for a wrong command line.
int VrelcheckEtykiety(int argc, char** argv);
int VrelcheckXml(int argc, char** argv);
int VrelcheckWyslijKatalog(int argc, char** argv);  // vrelcheck_wyslij_katalog.cpp
int VrelcheckPublikuj(int argc, char** argv);
int VrelcheckWyslij(int argc, char** argv);

namespace {

int ostatniBlad = -1;

// Every subcommand, for a command line without one or with a wrong one.
int Uzycie() {
    std::fprintf(stderr,
                 "użycie: vrelcheck info PLIK | zapisz PLIK WYNIK | katalog PLIK WYNIK | pobierz ADRES FOLDER\n"
                 "        vrelcheck etykiety PLIK ksiazki|czytelnicy WYNIK.pdf\n"
                 "        vrelcheck xml PLIK ksiazki|czytelnicy WYNIK\n"
                 "        vrelcheck zestawienie PLIK RODZAJ(19-26) | wykres PLIK N(1-6)\n"
                 "        vrelcheck wyslij-katalog PLIK (hasło w VELMORA_FTP_HASLO)\n"
                 "        vrelcheck publikuj PLIK FOLDER\n"
                 "        vrelcheck wyslij PLIK FOLDER (hasło w VELMORA_FTP_HASLO)\n");
    return 2;
}

// The viewer's download and reading; prints the line the viewer shows.
int Pobierz(const std::string& adres, std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::string opis;
    const bool dobrze = PobierzKatalog(adres, folder, &opis) && WczytajKatalog(folder + kPlikKatalogu);
    std::printf("%s%s\n", dobrze ? "Odczytano " : "Błąd odczytu pliku ", adres.c_str());
    if (!opis.empty()) std::fprintf(stderr, "%s\n", opis.c_str());
    return dobrze ? 0 : 1;
}

int Blad() {
    std::printf("blad %d\n", ostatniBlad);
    return 1;
}

}  // namespace

int VrelcheckZestawienie(int argc, char** argv);  // vrelcheck_zestawienie.cpp

int main(int argc, char** argv) {
    if (argc < 3) return Uzycie();
    const std::string polecenie = argv[1];
    if (polecenie == "etykiety") return VrelcheckEtykiety(argc, argv);
    if (polecenie == "xml") return VrelcheckXml(argc, argv);
    if (polecenie == "wyslij-katalog") return VrelcheckWyslijKatalog(argc, argv);
    if (polecenie == "publikuj") return VrelcheckPublikuj(argc, argv);
    if (polecenie == "wyslij") return VrelcheckWyslij(argc, argv);
    if (polecenie == "zestawienie" || polecenie == "wykres") return VrelcheckZestawienie(argc, argv);
    if (polecenie == "pobierz") {
        if (argc != 4) return Uzycie();
        UstawZglaszanieBledu([](int kod) { ostatniBlad = kod; });
        UtworzDane(false);
        const int wynik = Pobierz(argv[2], argv[3]);
        UsunDane();
        return wynik;
    }
    const bool zapis = polecenie == "zapisz" || polecenie == "katalog";
    if ((polecenie != "info" && !zapis) || (zapis && argc != 4) || (!zapis && argc != 3)) return Uzycie();

    UstawZglaszanieBledu([](int kod) { ostatniBlad = kod; });
    UtworzDane(true);
    int wynik = 0;
    if (!WczytajPlikDanych(argv[2])) {
        wynik = Blad();
    } else if (polecenie == "info") {
        size_t wypozyczen = 0;
        for (const TCzytelnik& c : *Czytelnicy) wypozyczen += c.wypozyczenia.size();
        std::string slowniki;
        for (const TOpisSlownika& o : kSlowniki)
            slowniki += (slowniki.empty() ? "" : ",") + std::to_string(Slownik(o.id)->size());
        std::printf("wersja=%c ksiazki=%zu czytelnicy=%zu wypozyczenia=%zu slowniki=%s\n", Ogolne->Wersja,
                    Ksiazki->size(), Czytelnicy->size(), wypozyczen, slowniki.c_str());
    } else if (!ZapiszPlikDanych(argv[3], polecenie == "katalog")) {
        wynik = Blad();
    }
    UsunDane();
    return wynik;
}
