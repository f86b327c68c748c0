#include "eksportxml.h"

#include <functional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "czytelnicy.h"
#include "fvrelczytelnik.h"
#include "komorki_ksiazki.h"
#include "ksiazki.h"
#include "opcje.h"
#include "toxml.h"

namespace {

// The element names: the keys of the column table, then the extra names.
// Every name is used once in a document: a key that is no XML name, or that
// equals a fixed name (an extra, the root or the record) or another column's
// key, gives way to the column's built-in key, and that to the built-in key
// with a number when it is taken too. Columns that keep their built-in key
// hold it before any other column's key can take it.
std::vector<std::string> Nazwy(std::span<const TOpcja> tabela, std::span<const TOpcja> wbudowane,
                               std::initializer_list<const char*> dalsze, const char* korzen, const char* rekord) {
    std::set<std::string> zajete(dalsze.begin(), dalsze.end());
    zajete.insert(korzen);
    zajete.insert(rekord);
    std::vector<std::string> nazwy(tabela.size());
    auto klucz = [&](size_t k) { return PoprawnaNazwaXml(tabela[k].Klucz) ? tabela[k].Klucz : wbudowane[k].Klucz; };
    for (size_t k = 0; k < tabela.size(); ++k)
        if (klucz(k) == wbudowane[k].Klucz && zajete.insert(klucz(k)).second) nazwy[k] = klucz(k);
    for (size_t k = 0; k < tabela.size(); ++k) {
        if (!nazwy[k].empty()) continue;
        std::string n = klucz(k);
        if (zajete.count(n)) n = wbudowane[k].Klucz;
        for (int i = 2; zajete.count(n); ++i) n = wbudowane[k].Klucz + std::to_string(i);
        zajete.insert(n);
        nazwy[k] = n;
    }
    for (const char* n : dalsze) nazwy.emplace_back(n);
    return nazwy;
}

const TOpcje& Wbudowane() {
    static const TOpcje opcje;
    return opcje;
}

// One row per record: the attributes, then what the record holds (element
// trzymaNazwa), then its position (element "indeks").
bool Eksportuj(const std::string& plik, size_t ileRekordow, std::span<const TOpcja> tabela,
               std::span<const TOpcja> wbudowane, const char* trzymaNazwa, const char* korzen, const char* rekord,
               std::string_view (*wypelniacz)(int k, int32_t r, std::string& bufor),
               const std::function<std::string(size_t)>& trzyma) {
    const int atrybutow = static_cast<int>(tabela.size());
    const std::vector<std::string> nazwy = Nazwy(tabela, wbudowane, {trzymaNazwa, "indeks"}, korzen, rekord);
    TToXml xml;
    if (!xml.Otworz(plik, static_cast<int32_t>(ileRekordow), nazwy, korzen, rekord, XML_WINDOWS_1250)) return false;
    int32_t w = 0, p = 0;
    // One buffer for the texts that are made, reused from cell to cell;
    // stored texts go to the document as they are.
    std::string bufor;
    while (xml.Nastepny(w, p)) {
        const auto r = static_cast<size_t>(w);
        if (p < atrybutow) {
            xml.Pole(wypelniacz(p, w, bufor));
        } else {
            bufor = p == atrybutow ? trzyma(r) : std::to_string(w);
            xml.Pole(std::string_view(bufor));
        }
    }
    return xml.Zapisany();
}

}  // namespace

bool EksportujKsiazkiXml(const std::string& plik) {
    return Eksportuj(plik, Ksiazki->size(), Opcje->Ksiazki, Wbudowane().Ksiazki, "kto_ma", "ksiazki", "ksi",
                     [](int k, int32_t b, std::string& bufor) -> std::string_view {
                         TKsiazka& ksiazka = (*Ksiazki)[static_cast<size_t>(b)];
                         if (const std::string* pole = PoleTekstuKsiazki(ksiazka, k)) return *pole;
                         TekstKomorkiKsiazki(k, ksiazka, bufor);
                         return bufor;
                     },
                     [](size_t b) { return std::to_string((*Ksiazki)[b].Czytelnik()); });
}

bool EksportujCzytelnikowXml(const std::string& plik) {
    return Eksportuj(plik, Czytelnicy->size(), Opcje->Czytelnicy, Wbudowane().Czytelnicy, "co_ma", "czytelnicy",
                     "czyt",
                     [](int k, int32_t r, std::string& bufor) -> std::string_view {
                         Celledi::TTekstOczka oczko;
                         Tffvrelczytelnik::WypelnijOczko(k, r, oczko);
                         bufor = oczko.DajTekst(0);
                         return bufor;
                     },
                     [](size_t r) { return (*Czytelnicy)[r].WypozyczoneTekst(); });
}
