/*
 * Turns a filter text into a list of words, each carrying the connector that stood before it, and
 * tests cell texts against that list. The constructor does the parsing once; PasujeDoZapytania
 * then splits a cell at commas, asks PasujeSlowo about its parts and folds the answers from left
 * to right. Neither connector binds tighter than the other, so the order of the words decides the
 * result.
 */
#include "filtr.h"

#include "cp1250.h"
#include "days.h"

namespace {

using plat::Przytnij;

constexpr size_t kMaksCzesci = 19;

}  // namespace

TFiltrParser::TFiltrParser(std::string_view tekst) {
    const size_t L = tekst.size();
    char biezacy = 'i';
    size_t poczatek = 0;  // 0-based start of the current word
    auto odetnij = [&](size_t koniec, char nastepny) {
        std::string_view kawalek = Przytnij(tekst.substr(poczatek, koniec - poczatek));
        // An empty piece also leaves biezacy alone, so the first stored word keeps 'i' even when
        // the text opens with a connector.
        if (!kawalek.empty()) {
            Dodaj(TSpojnikSlowo{biezacy, std::string(kawalek)});
            biezacy = nastepny;
        }
    };
    // p is 0-based here; a connector must leave at least one character after it.
    for (size_t p = 0; p < L;) {
        // The strict p + 3 < L keeps p below L after the jump, so the last character is still
        // visited and the final word gets cut.
        if (p + 3 < L && tekst.compare(p, 3, " i ") == 0) {
            odetnij(p, 'i');
            poczatek = p + 2;
            p += 3;
        } else if (p + 5 < L && tekst.compare(p, 5, " lub ") == 0) {
            odetnij(p, 'l');
            poczatek = p + 4;
            p += 5;
        } else {
            if (p == L - 1) odetnij(L, biezacy);
            ++p;
        }
    }
}

bool PasujeSlowo(std::string_view komorka, std::string_view slowo, int tryb) {
    slowo = Przytnij(slowo);
    const size_t a = slowo.size();
    const size_t b = komorka.size();
    if (a == 0) return true;
    // The one character of slack is for the sign: "<2024-01-05" has 11 characters, the cell it is
    // compared with 10.
    if (b + 1 < a) return false;
    if (slowo[0] == '<' || slowo[0] == '>') {
        double dzienKomorki, dzienSlowa;
        if (!plat::CzytajDate(komorka, dzienKomorki) || !plat::CzytajDate(slowo.substr(1), dzienSlowa)) return false;
        return slowo[0] == '<' ? dzienKomorki < dzienSlowa : dzienKomorki > dzienSlowa;
    }
    const std::string k = plat::WielkieLitery(komorka);
    const std::string s = plat::WielkieLitery(slowo);
    const size_t poz = k.find(s);
    switch (tryb) {
        case SzukajGdziekolwiek: return poz != std::string::npos;
        case SzukajOdPoczatku: return poz == 0;
        case SzukajDokladnie: return poz == 0 && a == b;
        default: return true;
    }
}

bool PasujeDoZapytania(std::string_view komorka, const TFiltrParser& filtr, int tryb) {
    if (filtr.empty()) return true;
    std::string_view czesci[kMaksCzesci];
    size_t ile = 0;
    size_t start = 0;
    while (ile < kMaksCzesci && start <= komorka.size()) {
        size_t przecinek = komorka.find(',', start);
        std::string_view czesc =
            Przytnij(komorka.substr(start, przecinek == std::string_view::npos ? std::string_view::npos : przecinek - start));
        if (!czesc.empty()) czesci[ile++] = czesc;
        if (przecinek == std::string_view::npos) break;
        start = przecinek + 1;
    }
    bool wynik = true;
    for (const TSpojnikSlowo& s : filtr) {
        bool zachodzi = false;
        for (size_t i = 0; i < ile && !zachodzi; ++i) zachodzi = PasujeSlowo(czesci[i], s.Slowo, tryb);
        // For the cell "a" the filter "a lub b i c" gives true, true, then false. Starting from
        // true works because the first word is joined by 'i'.
        wynik = s.Spojnik == 'l' ? (wynik || zachodzi) : (wynik && zachodzi);
    }
    return wynik;
}
