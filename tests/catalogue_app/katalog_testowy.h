// A small catalogue for the viewer's tests, written by the records' own
// catalogue writer. Holdings: "Lalka" (Prus), "Przedwiośnie" (Żeromski, lent
// and overdue), "Popioły" (Żeromski, written off by its date), "Quo vadis"
// (Sienkiewicz, written off by its loss number) and "Krzyżacy" (Sienkiewicz).
// Readers: Kowalski Jan (card 1, two loans, one of them overdue), Kowalska
// Anna (card 2) and Nowak Jan (card 3, no enrolment date). Published book
// columns: title, author, inventory number; reader columns: surname, first
// name, card number, enrolment date, loans, overdue loans.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "cp1250.h"
#include "czytelnicy.h"
#include "dane.h"
#include "days.h"
#include "ksiazki.h"
#include "opcje.h"
#include "plik_danych.h"
#include "slowniki.h"

// Holdings in the catalogue, and how many of them are on the list.
constexpr size_t kKsiazekKatalogu = 5;
constexpr size_t kWidocznychKatalogu = 3;

inline std::string Cp(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

inline void PublikujTylko(std::span<TOpcja> tabela, std::initializer_list<int> kolumny) {
    for (TOpcja& k : tabela) k.Pozycja = 0;
    int8_t pozycja = 1;
    for (int k : kolumny) tabela[static_cast<size_t>(k)].Pozycja = pozycja++;
}

// The catalogue file's bytes; zmien may change the data before they are
// written. The program-wide data are made for this and freed afterwards.
inline std::string ZrobKatalog(const std::function<void()>& zmien = {}) {
    UtworzDane(false);
    PublikujTylko(Opcje->KatalogKsiazki, {KK_TYTUL, KK_AUTOR, KK_NUMER_INW});
    PublikujTylko(Opcje->KatalogCzytelnicy,
                  {KC_NAZWISKO, KC_IMIE, KC_NUMER_KARTY, KC_DATA_ZAPISANIA, KC_IL_WYP, KC_IL_ZALEGLOSCI});
    const unsigned short prus = Autorzy->ZnajdzLubDodaj(Cp("Prus Bolesław"));
    const unsigned short zeromski = Autorzy->ZnajdzLubDodaj(Cp("Żeromski Stefan"));
    const unsigned short sienkiewicz = Autorzy->ZnajdzLubDodaj(Cp("Sienkiewicz Henryk"));
    const struct {
        const char* tytul;
        unsigned short autor;
    } ksiazki[] = {{"Lalka", prus}, {"Przedwiośnie", zeromski}, {"Popioły", zeromski},
                   {"Quo vadis", sienkiewicz}, {"Krzyżacy", sienkiewicz}};
    for (const auto& k : ksiazki) {
        Ksiazki->Dodaj(-1);
        TKsiazka& b = (*Ksiazki)[Ksiazki->size() - 1];
        b.tyt = Cp(k.tytul);
        b.aut = k.autor;
        b.num_inw = std::to_string(Ksiazki->size());
    }
    (*Ksiazki)[2].data_kas = plat::Dzisiaj() - 10;
    (*Ksiazki)[3].num_ubyt = "5";

    const struct {
        const char* nazwisko;
        const char* imie;
    } czytelnicy[] = {{"Kowalski", "Jan"}, {"Kowalska", "Anna"}, {"Nowak", "Jan"}};
    for (const auto& c : czytelnicy) {
        Czytelnicy->Dodaj(-1);
        TCzytelnik& r = (*Czytelnicy)[Czytelnicy->size() - 1];
        r.nazw = Cp(c.nazwisko);
        r.imie = Cp(c.imie);
        r.num_kart = static_cast<int32_t>(Czytelnicy->size());
    }
    (*Czytelnicy)[2].data_zap = 0;
    const double dzis = plat::Dzisiaj();
    (*Czytelnicy)[0].wypozyczenia = {TWypCzy(0, dzis - 100, dzis - 90, 0), TWypCzy(1, dzis - 60, 0, 0)};
    Ksiazki->OdbudujWszystkieWypozyczenia();
    if (zmien) zmien();
    std::string dane = ZapiszDane(true);
    UsunDane();
    return dane;
}
