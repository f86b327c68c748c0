// vrelcheck xml PLIK ksiazki WYNIK    writes the holdings export of PLIK to WYNIK
// vrelcheck xml PLIK czytelnicy WYNIK  writes the readers export of PLIK to WYNIK
// Exit 0 when written; else "blad N" and exit 1 (N the error the program
// shows: the read's, or 2 for a document that could not be written).
#include <cstdio>
#include <string>

#include "dane.h"
#include "eksportxml.h"
#include "vrelcheck_dane.h"

int VrelcheckXml(int argc, char** argv) {
    const std::string co = argc == 5 ? argv[3] : "";
    if (co != "ksiazki" && co != "czytelnicy") {
        std::fprintf(stderr, "użycie: vrelcheck xml PLIK ksiazki|czytelnicy WYNIK\n");
        return 2;
    }
    TDaneSprawdzenia dane;
    if (!dane.Wczytaj(argv[2])) return 1;
    const bool zapisany = co == "ksiazki" ? EksportujKsiazkiXml(argv[4]) : EksportujCzytelnikowXml(argv[4]);
    if (zapisany) return 0;
    std::printf("blad 2\n");
    return 1;
}
