// A small library for the tests of the summaries, reports and charts:
// named dictionary entries, five holdings and four readers with loans, in
// the program-wide instances.
#pragma once

#include <initializer_list>
#include <string>

#include "biblioteka.h"
#include "cp1250.h"

// Replaces the entries of a dictionary by the texts (UTF-8).
inline void Nazwij(int id, std::initializer_list<const char*> teksty) {
    TStrItemy& s = *Slownik(id);
    // Emptying first leaves exactly the given texts, so an empty list clears the dictionary. A
    // text's position is the index that holdings and readers store.
    s = TStrItemy();
    for (const char* t : teksty) s.Dopisz(plat::Utf8DoCp1250(t), kKolorWpisu);
}

// The tests spell out counts and sums of this data, so changing one holding, reader or loan can
// shift several expected values.
class MalaBiblioteka : public Biblioteka {
protected:
    void SetUp() override {
        Biblioteka::SetUp();
        Nazwij(SlWydawnictwa, {"Alfa", "Beta", ""});
        Nazwij(SlRodzaje, {"Czasopismo", "Książka"});
        Nazwij(SlOdpowiedzialni, {"Nowak"});
        Nazwij(SlFormyNabycia, {"Dar", "Zakup"});
        Nazwij(SlPowodyKasacji, {"Zniszczenie"});
        Nazwij(SlPlacowki, {"LO", "SP"});
        Nazwij(SlOddzialy, {"1a", "2b", "3c"});
        Nazwij(SlTypyCzytelnikow, {"nauczyciel", "uczeń"});
        Dodaj(5, 4);
        // 32000 lies past the end of each dictionary named above.
        Ksiazka(0, 0, L({1}), 0, 1, 32000, 10, 20);
        Ksiazka(1, 0, L({1}), 0, 0, 32000, 5, 5);
        Ksiazka(2, 0, L({0, 1}), 32000, 1, 0, 1.25, 1);
        // With denom at 1 the sums take 100000 and 50000 as 10 and 5, so Beta totals 10 + 2.5 =
        // 12,50 and 5,00.
        Ksiazka(3, 1, L({}), 0, 1, 32000, 100000, 50000);
        (*Ksiazki)[3].denom = 1;
        // Holding 4 gets a write-off date, holding 2 only a number, which the retrospective report
        // counts as one undetermined date.
        Ksiazka(4, 1, L({1}), 0, 32000, 0, 2.5, 0);
        (*Ksiazki)[2].num_ubyt = "1";
        (*Ksiazki)[4].data_kas = D(2024, 5, 5);

        Czytelnik(0, "Kowalski", L({1}), 0, L({1}));
        // Class 0 has three loans in January 2024 and three readers, hence the average of 1,00.
        Wypozycz(0, 0, D(2024, 1, 10));
        Wypozycz(0, 1, D(2024, 1, 20), D(2024, 1, 25));
        Wypozycz(0, 3, D(2024, 3, 1));
        Czytelnik(1, "Nowak", L({1}), 0, L({1}));
        Wypozycz(1, 1, D(2024, 2, 1), D(2024, 2, 3));
        Czytelnik(2, "Wiśniewski", L({0}), 1, L({0}));
        Czytelnik(3, "Zając", L({0, 1}), 0, L({1}));
        Wypozycz(3, 2, D(2024, 1, 15));
        // Runs after the last loan so that the rebuild covers them all.
        Ksiazki->OdbudujWszystkieWypozyczenia();
        Ogolne->Zmieniony = false;
    }

    static std::string U(const std::string& utf8) { return plat::Utf8DoCp1250(utf8); }

    // Fills an existing slot; denom, num_ubyt and data_kas are left as they were.
    void Ksiazka(size_t i, unsigned short wyd, TWektor<unsigned short> rodz, unsigned short odpow,
                 unsigned short forma, unsigned short powod, double cena, double wart) {
        TKsiazka& k = (*Ksiazki)[i];
        k.wyd = wyd;
        k.rodz = rodz;
        k.odpow = odpow;
        k.form_nab = forma;
        k.pow_kas = powod;
        k.cena = cena;
        k.wart = wart;
    }
    void Czytelnik(size_t i, const char* nazwisko, TWektor<unsigned short> plac, unsigned short oddz,
                   TWektor<unsigned short> typ) {
        TCzytelnik& c = (*Czytelnicy)[i];
        c.nazw = U(nazwisko);
        c.plac = plac;
        c.oddz = oddz;
        c.typ = typ;
    }
};
