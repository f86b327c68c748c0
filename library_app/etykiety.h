// Label sheets with barcodes, as the holdings list and the readers list
// print them. A label is a name line and a code: "$" and the inventory
// number for a holding, "%" and the card number for a reader, the codes the
// scanner capture recognises. Both texts are code page 1250.
//
// The label-sheet dialog belongs to circulation, which the main program does
// not link: a list collects the labels of the rows it shows and calls
// DrukujEtykiety, which circulation sets at start-up (UtworzOknaObiegu) and
// clears when its windows go. While it is empty, a list prints no labels.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "czytelnicy.h"
#include "ksiazki.h"

// One label: (name, code).
using TEtykieta = std::pair<std::string, std::string>;
// The labels in the order they are printed: row by row, page by page.
using TListaEtykiet = std::vector<TEtykieta>;

// The dialog's captions for the labels of the holdings list and of the
// readers list (UTF-8).
inline constexpr const char* kTytulEtykietZasobow = "Wydruk etykiet widocznych zasobów";
inline constexpr const char* kTytulEtykietCzytelnikow = "Wydruk etykiet widocznych czytelników";

// Opens the label-sheet dialog modally with that caption and the labels; the
// list is read while the dialog is shown. Set by circulation.
inline std::function<void(const QString& tytul, const TListaEtykiet& etykiety)> DrukujEtykiety;

// The label of a holding: its title and "$" with its inventory number.
// False (nothing added) for a holding with no inventory number.
inline bool DodajEtykieteKsiazki(TListaEtykiet& etykiety, const TKsiazka& k) {
    if (k.num_inw.empty()) return false;
    std::string numer("$");
    numer += k.num_inw;
    etykiety.emplace_back(std::string(k.tyt), std::move(numer));
    return true;
}

// The label of a reader: first name, a blank, surname, and "%" with the card
// number. False (nothing added) for a reader whose card number is not above 0.
inline bool DodajEtykieteCzytelnika(TListaEtykiet& etykiety, const TCzytelnik& c) {
    if (c.num_kart <= 0) return false;
    std::string nazwa(c.imie);
    nazwa += ' ';
    nazwa += c.nazw;
    etykiety.emplace_back(std::move(nazwa), "%" + std::to_string(c.num_kart));
    return true;
}
