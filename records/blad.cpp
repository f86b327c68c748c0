/*
 * Holds the one program-wide reporter, which the constructor of an error calls with its code, and
 * turns codes into messages converted from UTF-8 to code page 1250.
 */
#include "blad.h"

#include "cp1250.h"

namespace {

TZglaszanieBledu& Zglaszanie() {
    static TZglaszanieBledu z;
    return z;
}

}  // namespace

EQuendraError::EQuendraError(int kod) : kod_(kod) {
    // Calling an empty std::function would throw, hence the test. The reporter runs during
    // construction, so it has finished before the object can be thrown.
    if (Zglaszanie()) Zglaszanie()(kod);
}

std::string KomunikatBledu(int kod) {
    const char* tekst = nullptr;
    switch (kod) {
        case 0: tekst = " Za mało pamięci w komputerze"; break;
        case 1: tekst = " Odczyt danych z archiwum nie powiódł się"; break;
        case 2: tekst = " Zapis danych do archiwum nie powiódł się"; break;
        case 3: tekst = " Niewłaściwa wersja pliku z danymi"; break;
        case 5: tekst = " Numery Inwentarzowe/Ubytków zawierają znaki inne niż cyfry"; break;
        case 6: tekst = " Skaner wymaga Numeru Inwentarzowego i Numeru Karty"; break;
        case 7: tekst = " Zbyt dużo danych ..."; break;
        case 8: tekst = " Wydruk nie powiódł się"; break;
        case 10: tekst = " Nieznany błąd"; break;
        // Codes 4 and 9 have no text and end here too.
        default: return std::string();
    }
    return plat::Utf8DoCp1250(tekst);
}

int KontekstPomocyBledu(int kod) { return 1000 + 10 * kod; }

void UstawZglaszanieBledu(TZglaszanieBledu zglaszanie) { Zglaszanie() = std::move(zglaszanie); }
