// Column definitions: which attribute a list shows as a column, with its
// caption, key, display position and colour; the codes of the column
// tables, the column ids of holdings, readers and loans, and the listing
// kinds by which a list names what it shows.
#pragma once

#include <cstdint>
#include <string>

#include "bytes.h"

// One column definition.
class TOpcja {
public:
    TOpcja() = default;
    TOpcja(std::string naglowek, std::string klucz, int8_t pozycja, uint8_t wielowartosciowa, uint32_t kolor);

    // Reads one column definition record in the layout of the given version
    // letter; a field the layout lacks keeps its value.
    void Wczytaj(plat::CzytnikBajtow& s, char wersja);
    // The same in the layout of the data file being read (the letter kept in
    // the general state).
    void Wczytaj(plat::CzytnikBajtow& s);
    // Writes caption, key, position, flag and colour.
    void Zapisz(plat::PisarzBajtow& s) const;

    bool Widoczna() const { return Pozycja > 0; }
    bool operator==(const TOpcja&) const = default;

    // Caption in headers, filter dialogs and the options dialog (code page 1250).
    std::string Naglowek;
    // Short identifier, also the element name of the XML exports.
    std::string Klucz;
    // Display position: shown when greater than 0, in increasing order;
    // in the catalogue tables 0 also withholds the attribute from the file.
    int8_t Pozycja = 0;
    // 1 for an attribute holding a list of dictionary references.
    uint8_t Wielowartosciowa = 0;
    // Colour of the column's cells (0x00BBGGRR) in table-colour mode 2.
    uint32_t Kolor = 0xC0C0C0;
};

// The caption for a two-line header cell: the first blank that is not the
// last character becomes a carriage return.
std::string DwuwierszowyNaglowek(const std::string& naglowek);

// Codes of the column tables (the argument of TOpcje::LiczbaKolumn and
// TOpcje::Kolumna).
enum KodTabeli : int {
    TAB_KSIAZKI = 0,
    TAB_CZYTELNICY = 1,
    TAB_SZUKAJ_CZYTELNIKA = 2,
    TAB_SZUKAJ_KSIAZKI = 3,
    TAB_WYP_CZYTELNIKA = 4,  // loans of one reader
    TAB_WYP_KSIAZKI = 5,     // loans of one holding
    TAB_UPOMNIENIA = 6,
    TAB_INWENTARZ = 7,
    TAB_UBYTKI = 8,
    TAB_KATALOG_KSIAZKI = 31,
    TAB_KATALOG_CZYTELNICY = 32,
};

// Numbers of columns of the tables.
inline constexpr int KOLUMN_KSIAZKI = 26;
inline constexpr int KOLUMN_CZYTELNIKA = 14;
inline constexpr int KOLUMN_WYP_KSIAZKI = 17;
inline constexpr int KOLUMN_WYP_CZYTELNIKA = 29;
inline constexpr int KOLUMN_UPOMNIENIA = 6;
inline constexpr int KOLUMN_SLOWNIKA = 2;
inline constexpr int KOLUMN_ZESTAWIENIA = 4;

// Column ids of the book tables: the holding's attributes in record order,
// its computed loan count (24), and in the loans of a reader the three
// dates of the loan.
enum KolumnaKsiazki : int {
    KK_TYTUL = 0,
    KK_SERIA = 1,
    KK_AUTOR = 2,
    KK_RODZAJ = 3,
    KK_WYDAWNICTWO = 4,
    KK_ROK_WYDANIA = 5,
    KK_TOM = 6,
    KK_SYGNATURA = 7,
    KK_NUMER_INW = 8,
    KK_ISBN = 9,
    KK_KLUCZE = 10,
    KK_UKD = 11,
    KK_OPIS = 12,
    KK_CENA = 13,
    KK_WARTOSC = 14,
    KK_DENOMINACJA = 15,
    KK_ODPOWIADA = 16,
    KK_DOWOD_NABYCIA = 17,
    KK_FORMA_NABYCIA = 18,
    KK_DATA_WPISU = 19,
    KK_NUMER_UBYTKU = 20,
    KK_DOWOD_KASACJI = 21,
    KK_POWOD_KASACJI = 22,
    KK_DATA_KASACJI = 23,
    KK_IL_WYP = 24,
    KK_UWAGI = 25,
    KK_DATA_WYP = 26,
    KK_DATA_ZWROTU = 27,
    KK_DATA_UPO = 28,
};

// Column ids of the reader tables: the reader's attributes in record order,
// the computed loan and overdue counts (11, 12), and in the loans of a
// holding the three dates of the loan.
enum KolumnaCzytelnika : int {
    KC_NAZWISKO = 0,
    KC_IMIE = 1,
    KC_NUMER_KARTY = 2,
    KC_PLACOWKA = 3,
    KC_POZIOM = 4,
    KC_ODDZIAL = 5,
    KC_TYP = 6,
    KC_ADRES = 7,
    KC_OPIS = 8,
    KC_DATA_ZAPISANIA = 9,
    KC_DATA_WYPISANIA = 10,
    KC_IL_WYP = 11,
    KC_IL_ZALEGLOSCI = 12,
    KC_UWAGI = 13,
    KC_DATA_WYP = 14,
    KC_DATA_ZWROTU = 15,
    KC_DATA_UPO = 16,
};

// Listing kinds: what a list window shows, published in the general state
// before it sorts and read by the filter dialog and the row comparator.
enum RodzajListy : int {
    LISTA_BRAK = -1,
    LISTA_KSIAZKI = 0,
    LISTA_CZYTELNICY = 1,
    LISTA_SZUKAJ_CZYTELNIKA = 2,
    LISTA_SZUKAJ_KSIAZKI = 3,
    LISTA_WYP_CZYTELNIKA = 4,
    LISTA_WYP_KSIAZKI = 5,
    LISTA_UPOMNIENIA = 6,
    LISTA_INWENTARZ = 7,
    LISTA_UBYTKI = 8,
    LISTA_PRZESZACOWANIE = 9,
    LISTA_USUWANIE_UBYTKOW = 10,
    // Dictionary editor on the dictionary of that identifier: 11 to 18 and 27 to 30.
    LISTA_SLOWNIK_OD = 11,
    LISTA_SLOWNIK_DO = 18,
    // Summaries with the statistics of one dictionary.
    LISTA_ZEST_WYDAWNICTWA = 19,
    LISTA_ZEST_RODZAJE = 20,
    LISTA_ZEST_ODPOWIEDZIALNI = 21,
    LISTA_ZEST_FORMY_NABYCIA = 22,
    LISTA_ZEST_POWODY_KASACJI = 23,
    LISTA_ZEST_PLACOWKI = 24,
    LISTA_ZEST_ODDZIALY = 25,
    LISTA_ZEST_TYPY_CZYTELNIKOW = 26,
    LISTA_SLOWNIK2_OD = 27,
    LISTA_SLOWNIK2_DO = 30,
};

bool JestListaSlownika(int rodzaj);
bool JestZestawieniem(int rodzaj);
// The column table whose columns a listing of that kind shows (the
// revaluation shows the inventory book's, the removal of losses the losses
// register's); -1 for the dictionary and summary kinds, whose tables have
// no code, and for anything else.
int KodTabeliListy(int rodzaj);
