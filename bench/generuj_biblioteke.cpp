// generuj_biblioteke PLIK.skv [WIERSZE.sql]: writes the generated library at
// the limits as a data file and, when asked, the same rows as an SQL script
// (holdings, readers, loans, dictionary entries; texts in UTF-8), so that
// other tools can be timed on the same data (see porownaj_zapis.sh).
#include <cstdio>
#include <iterator>
#include <string>

#include "cp1250.h"
#include "generator.h"
#include "plik_danych.h"

namespace {

// Makes a quoted SQL literal in UTF-8, doubling each apostrophe: d'Artagnan becomes 'd''Artagnan',
// and an empty text becomes ''. Going byte by byte is enough, as no byte of a longer UTF-8
// character equals an apostrophe.
std::string Sql(std::string_view cp1250) {
    std::string s = "'";
    for (char z : plat::Cp1250DoUtf8(cp1250)) {
        if (z == '\'') s += '\'';
        s += z;
    }
    return s + "'";
}

// Positions 3, 17 and 5 become the one text '3,17,5', and an empty list becomes ''. Digits and
// commas need no escaping.
std::string Lista(const TWektor<unsigned short>& l) {
    std::string s;
    for (unsigned short v : l) s += (s.empty() ? "" : ",") + std::to_string(v);
    return "'" + s + "'";
}

bool PiszSql(const std::string& nazwa) {
    std::FILE* f = std::fopen(nazwa.c_str(), "w");
    if (!f) return false;
    // The INSERTs below name no columns, so their values must keep the order of these tables.
    // BEGIN and the closing COMMIT put all rows in one transaction, which spares a database a
    // commit per row.
    std::fputs("BEGIN;\n"
               "CREATE TABLE ksiazki(id INTEGER PRIMARY KEY, tyt TEXT, seria INT, aut INT, rodz TEXT, wyd INT, rok INT,"
               " tom INT, sygn TEXT, num_inw TEXT, isbn TEXT, klucz TEXT, ukd TEXT, opis TEXT, cena REAL, wart REAL,"
               " denom INT, odpow INT, dow_nab TEXT, form_nab INT, data_wpis REAL, num_ubyt TEXT, dow_kas TEXT,"
               " pow_kas INT, data_kas REAL, uwagi TEXT, kolor INT);\n"
               "CREATE TABLE czytelnicy(id INTEGER PRIMARY KEY, nazw TEXT, imie TEXT, num_kart INT, plac TEXT,"
               " poziom INT, oddz INT, typ TEXT, adres TEXT, opis TEXT, data_zap REAL, data_wyp REAL, uwagi TEXT,"
               " kolor INT);\n"
               "CREATE TABLE wypozyczenia(czytelnik INT, ksiazka INT, data_wyp REAL, data_zwr REAL, data_upo REAL);\n"
               "CREATE TABLE slowniki(slownik INT, poz INT, tekst TEXT, kolor INT);\n",
               f);
    for (size_t i = 0; i < Ksiazki->size(); ++i) {
        const TKsiazka& k = (*Ksiazki)[i];
        // Seventeen significant digits let a double be read back exactly, so 0.1 is written as
        // 0.10000000000000001. The temporary strings behind c_str() live until the call ends.
        std::fprintf(f,
                     "INSERT INTO ksiazki VALUES(%zu,%s,%u,%u,%s,%u,%u,%d,%s,%s,%s,%s,%s,%s,%.17g,%.17g,%u,%u,%s,%u,"
                     "%.17g,%s,%s,%u,%.17g,%s,%u);\n",
                     i, Sql(k.tyt).c_str(), k.seria_wyd, k.aut, Lista(k.rodz).c_str(), k.wyd, k.rok_wyd, k.tom,
                     Sql(k.sygn).c_str(), Sql(k.num_inw).c_str(), Sql(k.isbn).c_str(), Lista(k.klucz).c_str(),
                     Sql(k.ukd).c_str(), Sql(k.opis).c_str(), k.cena, k.wart, k.denom, k.odpow, Sql(k.dow_nab).c_str(),
                     k.form_nab, k.data_wpis, Sql(k.num_ubyt).c_str(), Sql(k.dow_kas).c_str(), k.pow_kas, k.data_kas,
                     Sql(k.uwagi).c_str(), k.kolor);
    }
    for (size_t i = 0; i < Czytelnicy->size(); ++i) {
        const TCzytelnik& c = (*Czytelnicy)[i];
        std::fprintf(f, "INSERT INTO czytelnicy VALUES(%zu,%s,%s,%d,%s,%u,%u,%s,%s,%s,%.17g,%.17g,%s,%u);\n", i,
                     Sql(c.nazw).c_str(), Sql(c.imie).c_str(), c.num_kart, Lista(c.plac).c_str(), c.poziom, c.oddz,
                     Lista(c.typ).c_str(), Sql(c.adres).c_str(), Sql(c.opis).c_str(), c.data_zap, c.data_wyp,
                     Sql(c.uwagi).c_str(), c.kolor);
        // The reader's and the holding's positions serve as keys here, matching the id columns of
        // their tables. The casts give fprintf the double that %g requires.
        for (const TWypCzy& w : c.wypozyczenia)
            std::fprintf(f, "INSERT INTO wypozyczenia VALUES(%zu,%d,%.17g,%.17g,%.17g);\n", i, w.ksiazka,
                         static_cast<double>(w.data_wypozyczenia), static_cast<double>(w.data_zwrotu),
                         static_cast<double>(w.data_upomnienia));
    }
    // The slownik column holds the place in kSlowniki, not the dictionary's id; poz is the entry's
    // position, the number that holdings and readers store.
    for (size_t s = 0; s < std::size(kSlowniki); ++s) {
        const TStrItemy& slownik = *Slownik(kSlowniki[s].id);
        for (size_t i = 0; i < slownik.size(); ++i)
            std::fprintf(f, "INSERT INTO slowniki VALUES(%zu,%zu,%s,%u);\n", s, i, Sql(slownik[i].Tekst).c_str(),
                         slownik[i].Kolor);
    }
    std::fputs("COMMIT;\n", f);
    return std::fclose(f) == 0;
}

}  // namespace

// Exits with 2 on a wrong number of arguments and with 1 when a step reports failure. The data
// file goes first, so if it fails no SQL is written.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "użycie: generuj_biblioteke PLIK.skv [WIERSZE.sql]\n");
        return 2;
    }
    // Has to stay alive until both outputs are done: PiszSql takes only a file name and reads the
    // rows through the program-wide pointers that this object sets and clears.
    TGenerowanaBiblioteka biblioteka;
    if (!ZapiszPlikDanych(argv[1], false)) return 1;
    if (argc == 3 && !PiszSql(argv[2])) return 1;
    return 0;
}
