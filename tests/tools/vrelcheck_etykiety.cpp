// vrelcheck etykiety PLIK ksiazki|czytelnicy WYNIK.pdf: the label sheets of
// every holding with an inventory number (or every reader whose card number
// is above 0), in position order, printed to WYNIK.pdf by the label-sheet
// dialog with its default settings. Exit 0 on success; on failure "blad N"
// (the program's error code) and exit 1; a wrong command line exits 2.
#include <cstdio>
#include <string>

#include <QApplication>
#include <QPrinter>

#include "czytelnicy.h"
#include "etykiety.h"
#include "fskandruk.h"
#include "ksiazki.h"
#include "kroje.h"
#include "qtekst.h"
#include "vrelcheck_dane.h"

int VrelcheckEtykiety(int argc, char** argv) {
    const std::string rodzaj = argc == 5 ? argv[3] : "";
    const bool ksiazki = rodzaj == "ksiazki";
    if (!ksiazki && rodzaj != "czytelnicy") {
        std::fprintf(stderr, "użycie: vrelcheck etykiety PLIK ksiazki|czytelnicy WYNIK.pdf\n");
        return 2;
    }

    // A tool of the tests needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    plat::UstawKroje();
    TDaneSprawdzenia dane(false);
    if (!dane.Wczytaj(argv[2])) return 1;
    TListaEtykiet etykiety;
    if (ksiazki) {
        for (const TKsiazka& k : *Ksiazki) DodajEtykieteKsiazki(etykiety, k);
    } else {
        for (const TCzytelnik& c : *Czytelnicy) DodajEtykieteCzytelnika(etykiety, c);
    }
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(plat::QSciezka(argv[4]));
    Tffskandruk dialog;
    dialog.UstawDrukarke(&drukarka);
    dialog.Przygotuj(QString::fromUtf8(ksiazki ? kTytulEtykietZasobow : kTytulEtykietCzytelnikow), etykiety);
    dialog.Button1Click();
    if (dialog.Wydrukowano()) return 0;
    std::printf("blad %d\n", dane.Blad());
    return 1;
}
