// vrelcheck xml PLIK ksiazki WYNIK    writes the holdings export of PLIK to WYNIK
// vrelcheck xml PLIK czytelnicy WYNIK  writes the readers export of PLIK to WYNIK
// Exit 0 when written; else "blad N" and exit 1 (N the error the program
// shows: the read's, or 2 for a document that could not be written).
#include <cstdio>
#include <string>

#include "blad.h"
#include "dane.h"
#include "eksportxml.h"
#include "plik_danych.h"

int VrelcheckXml(int argc, char** argv) {
    const std::string co = argc == 5 ? argv[3] : "";
    if (co != "ksiazki" && co != "czytelnicy") {
        std::fprintf(stderr, "użycie: vrelcheck xml PLIK ksiazki|czytelnicy WYNIK\n");
        return 2;
    }
    int blad = -1;
    UstawZglaszanieBledu([&blad](int kod) { blad = kod; });
    UtworzDane(true);
    int wynik = 0;
    if (!WczytajPlikDanych(argv[2])) {
        wynik = 1;
    } else {
        const bool zapisany = co == "ksiazki" ? EksportujKsiazkiXml(argv[4]) : EksportujCzytelnikowXml(argv[4]);
        if (!zapisany) {
            blad = 2;
            wynik = 1;
        }
    }
    if (wynik) std::printf("blad %d\n", blad);
    UsunDane();
    UstawZglaszanieBledu(nullptr);
    return wynik;
}
