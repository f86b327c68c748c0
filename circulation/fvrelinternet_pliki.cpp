/*
 * Builds the six files of the web site and decides which page names, templates and encodings are
 * acceptable. UtworzPlikiStrony checks the page name, copies four files from the template folder,
 * then writes two XML documents from the shared Ksiazki list; a failed step is logged and the
 * others still run. Both documents drive TToXml in the same order: Otworz, then one Pole for each
 * successful Nastepny, and Zapisany for the result.
 */
#include "fvrelinternet_pliki.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "cp1250.h"
#include "days.h"
#include "files.h"
#include "fvrelksiazka.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "opcje.h"
#include "toxml.h"

namespace {

// The index is the stored template number, so the order must not change. A name too few would
// still compile and leave a null pointer at the end of the array.
constexpr std::array<const char*, kSzablonow> kNazwySzablonow{"burgund", "eko", "sahara", "stal", "mono"};

// Published files can be read by the web server and replaced by the user.
constexpr unsigned kTrybPliku = 0644;

// Replaces cel by a copy of zrodlo. The old target goes first, so that a
// failed copy never leaves a stale file to be sent.
bool Kopiuj(const std::string& zrodlo, const std::string& cel) {
    // The source is read only after this deletion, so zrodlo and cel must be different files. The
    // result is ignored because there may be no old target.
    std::remove(cel.c_str());
    std::string dane;
    return plat::CzytajCalyPlik(zrodlo, dane) && plat::ZapiszPlikAtomowo(cel, dane, kTrybPliku);
}

}  // namespace

int SzablonStrony(int szablon) { return szablon >= 0 && szablon < kSzablonow ? szablon : 0; }

// A range test: it relies on the accepted XML_ constants being consecutive, from ISO-8859-2 to
// Windows-1250.
int KodowanieStrony(int kodowanie) { return kodowanie >= XML_ISO_8859_2 && kodowanie <= XML_WINDOWS_1250 ? kodowanie : XML_WINDOWS_1250; }

std::string ArkuszSzablonu(int szablon) { return std::string(kNazwySzablonow[SzablonStrony(szablon)]) + ".css"; }

std::string PodgladSzablonu(int szablon) { return std::string(kNazwySzablonow[SzablonStrony(szablon)]) + ".bmp"; }

bool PoprawnaNazwaStrony(const std::string& nazwa) {
    // The backslash is refused as well because it separates folders on Windows.
    if (!plat::ZwyklaNazwaPliku(nazwa) || nazwa.find('\\') != std::string::npos) return false;
    // A web server may not tell upper from lower case: "VREL.CSS" would be
    // overwritten by the style sheet sent after the page.
    std::string male = nazwa;
    // Lowers ASCII letters only, so "Info.XML" becomes "info.xml" and is refused. Bytes from 0x80
    // up are national letters of code page 1250; they stay as they are and cannot match the five
    // ASCII names.
    std::transform(male.begin(), male.end(), male.begin(),
                   [](unsigned char z) { return z < 0x80 ? static_cast<char>(std::tolower(z)) : static_cast<char>(z); });
    for (const char* inna : {kPlikArkusza, kPlikSkryptu, kPlikIkony, kPlikInfoXml, kPlikDaneXml})
        if (male == inna) return false;
    return true;
}

std::string BladNazwyStrony(const std::string& nazwa) {
    return "Błąd: niedozwolona nazwa pliku html \"" + plat::Cp1250DoUtf8(nazwa) +
           "\" (podaj samą nazwę pliku, np. index.html, inną niż vrel.css, vrel.js, vrel.ico, info.xml i dane.xml).";
}

// The page name is converted just as in UtworzPlikiStrony, so the upload looks for the very name
// under which the page was made.
std::vector<std::string> PlikiDoWyslania(const std::string& nazwaStrony) {
    return {plat::Cp1250DoUtf8(nazwaStrony), kPlikSkryptu, kPlikArkusza, kPlikIkony, kPlikDaneXml, kPlikInfoXml};
}

TUstawieniaStrony UstawieniaZOpcji() {
    return {Opcje->NazwaStrony, Opcje->Ogloszenie, Opcje->Kodowanie, Opcje->Szablon};
}

bool ZapiszInfoXml(const std::string& plik, const std::string& ogloszenie, int kodowanie) {
    int32_t obecnych = 0;
    for (const TKsiazka& k : *Ksiazki) obecnych += k.Obecna() ? 1 : 0;
    // The order must match the field names given to Otworz, because p picks the value by position.
    // With three books, one of them not present, "il" is 3 and "il_dost" is 2.
    const std::array<std::string, 4> wartosci{ogloszenie, plat::TekstDaty(plat::Dzisiaj()),
                                              std::to_string(Ksiazki->size()), std::to_string(obecnych)};
    TToXml xml;
    if (!xml.Otworz(plik, 1, {"oglosz", "data", "il", "il_dost"}, "info", "", KodowanieStrony(kodowanie)))
        return false;
    int32_t w = 0, p = 0;
    while (xml.Nastepny(w, p)) {
        std::string tekst = wartosci[static_cast<size_t>(p)];
        xml.Pole(tekst);
    }
    return xml.Zapisany();
}

bool ZapiszDaneXml(const std::string& plik, int kodowanie) {
    TToXml xml;
    if (!xml.Otworz(plik, static_cast<int32_t>(Ksiazki->size()), {"aut", "tyt", "ok"}, "dane", "r",
                    KodowanieStrony(kodowanie)))
        return false;
    int32_t w = 0, p = 0;
    while (xml.Nastepny(w, p)) {
        std::string tekst;
        if (p == 2) {
            tekst = (*Ksiazki)[static_cast<size_t>(w)].Obecna() ? "tak" : "nie";
        } else {
            Celledi::TTekstOczka oczko;
            // Here w is a grid row and for "ok" an index into Ksiazki, so both must mean the same
            // book, or a title would get another book's availability.
            Tffvrelksiazka::WypelnijOczko(p == 0 ? KK_AUTOR : KK_TYTUL, w, oczko);
            tekst = oczko.DajTekst(0);
        }
        xml.Pole(tekst);
    }
    return xml.Zapisany();
}

bool UtworzPlikiStrony(const std::string& zrodlo, const std::string& cel, const TUstawieniaStrony& ustawienia,
                       std::vector<std::string>& log) {
    if (!PoprawnaNazwaStrony(ustawienia.nazwaStrony)) {
        log.push_back(BladNazwyStrony(ustawienia.nazwaStrony));
        return false;
    }
    bool wszystko = true;
    // Source name on the left, target name on the right. With template 2 and the page
    // "index.html", "vrel.html" is copied as "index.html" and "sahara.css" as "vrel.css"; the
    // script and icon keep their names.
    const struct {
        std::string zrodlo, cel;
    } kopie[] = {{kPlikStronyWzorzec, plat::Cp1250DoUtf8(ustawienia.nazwaStrony)},
                 {ArkuszSzablonu(ustawienia.szablon), kPlikArkusza},
                 {kPlikSkryptu, kPlikSkryptu},
                 {kPlikIkony, kPlikIkony}};
    for (const auto& k : kopie) {
        if (Kopiuj(zrodlo + k.zrodlo, cel + k.cel)) {
            log.push_back("Skopiowano " + cel + k.cel);
        } else {
            log.push_back("Błąd: nie udało się skopiować " + zrodlo + k.zrodlo + " jako " + cel + k.cel);
            wszystko = false;
        }
    }
    const int kodowanie = KodowanieStrony(ustawienia.kodowanie);
    const std::string info = cel + kPlikInfoXml, dane = cel + kPlikDaneXml;
    // An older document is deleted first, so a failed write leaves no outdated one to be sent.
    std::remove(info.c_str());
    const bool infoZapisany = ZapiszInfoXml(info, ustawienia.ogloszenie, kodowanie);
    std::remove(dane.c_str());
    const bool daneZapisane = ZapiszDaneXml(dane, kodowanie);
    for (const auto& [plik, zapisany] : {std::pair{&info, infoZapisany}, std::pair{&dane, daneZapisane}}) {
        log.push_back((zapisany ? "Utworzono " : "Błąd: nie udało się utworzyć ") + *plik);
        wszystko = wszystko && zapisany;
    }
    // The closing line appears only when all four copies and both documents succeeded.
    if (wszystko) log.emplace_back("Pliki zostały skompletowane do wysyłki.");
    return wszystko;
}
