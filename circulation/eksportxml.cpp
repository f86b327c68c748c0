#include "eksportxml.h"

#include <functional>
#include <span>
#include <vector>

#include "czytelnicy.h"
#include "fvrelczytelnik.h"
#include "fvrelksiazka.h"
#include "ksiazki.h"
#include "opcje.h"
#include "toxml.h"

namespace {

// The element names: the keys of the column table, each replaced by the
// built-in key when it is no XML name, then the extra names.
std::vector<std::string> Nazwy(std::span<const TOpcja> tabela, std::span<const TOpcja> wbudowane,
                               std::initializer_list<const char*> dalsze) {
    std::vector<std::string> nazwy;
    for (size_t k = 0; k < tabela.size(); ++k)
        nazwy.push_back(PoprawnaNazwaXml(tabela[k].Klucz) ? tabela[k].Klucz : wbudowane[k].Klucz);
    for (const char* n : dalsze) nazwy.emplace_back(n);
    return nazwy;
}

const TOpcje& Wbudowane() {
    static const TOpcje opcje;
    return opcje;
}

// One row per record: the attributes, then what the record holds, then its
// position.
bool Eksportuj(const std::string& plik, size_t ileRekordow, const std::vector<std::string>& nazwy,
               const char* korzen, const char* rekord, int atrybutow,
               void (*wypelniacz)(int k, int32_t r, Celledi::TTekstOczka& oczko),
               const std::function<std::string(size_t)>& trzyma) {
    TToXml xml;
    if (!xml.Otworz(plik, static_cast<int32_t>(ileRekordow), nazwy, korzen, rekord, XML_WINDOWS_1250)) return false;
    int32_t w = 0, p = 0;
    while (xml.Nastepny(w, p)) {
        const auto r = static_cast<size_t>(w);
        std::string tekst;
        if (p < atrybutow) {
            Celledi::TTekstOczka oczko;
            wypelniacz(p, w, oczko);
            tekst = oczko.DajTekst(0);
        } else {
            tekst = p == atrybutow ? trzyma(r) : std::to_string(w);
        }
        xml.Pole(tekst);
    }
    return xml.Zapisany();
}

}  // namespace

bool EksportujKsiazkiXml(const std::string& plik) {
    return Eksportuj(plik, Ksiazki->size(), Nazwy(Opcje->Ksiazki, Wbudowane().Ksiazki, {"kto_ma", "indeks"}),
                     "ksiazki", "ksi", KOLUMN_KSIAZKI, &Tffvrelksiazka::WypelnijOczko,
                     [](size_t b) { return std::to_string((*Ksiazki)[b].Czytelnik()); });
}

bool EksportujCzytelnikowXml(const std::string& plik) {
    return Eksportuj(plik, Czytelnicy->size(),
                     Nazwy(Opcje->Czytelnicy, Wbudowane().Czytelnicy, {"co_ma", "indeks"}), "czytelnicy", "czyt",
                     KOLUMN_CZYTELNIKA, &Tffvrelczytelnik::WypelnijOczko,
                     [](size_t r) { return (*Czytelnicy)[r].WypozyczoneTekst(); });
}
