// vrelcheck zestawienie PLIK RODZAJ: the clipboard text of summary RODZAJ
//   (19 to 26, not averaged, every loan counted), in UTF-8.
// vrelcheck wykres PLIK N: the clipboard text of the N-th chart of the
//   charts menu (1 to 6), in UTF-8; nothing when the chart has no bars.
// Both read PLIK as the library program does; "blad N" and exit 1 when the
// file cannot be read.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cp1250.h"
#include "dane.h"
#include "days.h"
#include "fvrelhist_dane.h"
#include "fvrelzestawienie_dane.h"
#include "vrelcheck_dane.h"

namespace {

int Liczba(const char* tekst, int od, int do_) {
    char* koniec = nullptr;
    const long v = std::strtol(tekst, &koniec, 10);
    return koniec && *koniec == 0 && v >= od && v <= do_ ? static_cast<int>(v) : -1;
}

// The text the summary window copies after it opened on the file's data.
std::string TekstZestawienia(int rodzaj) {
    TZestawienie z;
    z.Ustaw(rodzaj, false);
    z.ZapiszNaglowki();
    z.Licz(0, 0);
    const std::vector<int32_t> wiersze = z.Wiersze(0, false);
    z.Sumuj(wiersze);
    return z.TekstSchowka(z.Tytul(), wiersze);
}

// The text the chart window copies; the window opens only for bars.
std::string TekstWykresu(int n) {
    const TDaneWykresu d = DaneWykresu(n, plat::Dzisiaj());
    if (d.wartosci.empty()) return std::string();
    return TekstSchowkaWykresu(d.tytul + " ", d.etykiety, d.wartosci);
}

}  // namespace

int VrelcheckZestawienie(int argc, char** argv) {
    const std::string polecenie = argv[1];
    const bool wykres = polecenie == "wykres";
    const int n = argc == 4 ? (wykres ? Liczba(argv[3], 1, kLiczbaWykresow) : Liczba(argv[3], 19, 26)) : -1;
    if (n < 0) {
        std::fprintf(stderr, "użycie: vrelcheck zestawienie PLIK RODZAJ(19-26) | wykres PLIK N(1-6)\n");
        return 2;
    }
    TDaneSprawdzenia dane;
    if (!dane.Wczytaj(argv[2])) return 1;
    const std::string tekst = wykres ? TekstWykresu(n) : TekstZestawienia(n);
    std::fputs(plat::Cp1250DoUtf8(tekst).c_str(), stdout);
    return 0;
}
