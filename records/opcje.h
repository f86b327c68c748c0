// The options of the library program and of the catalogue viewer: the
// thirteen column tables, the visible columns derived from them and the
// program-wide settings, with their stream form in the data file and the
// catalogue file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "bytes.h"
#include "kolumny.h"
#include "wektor.h"

class TOpcje {
public:
    // Places of the six used colours in Kolory (the other six are kept and
    // written but not used).
    enum : int {
        KOLOR_WYPOZYCZONEJ = 0,
        KOLOR_ZLIKWIDOWANEJ = 1,
        KOLOR_EDYCJI = 2,
        KOLOR_ODCZYTU = 3,
        KOLOR_SUMY = 4,
        KOLOR_BLEDU = 5,
    };
    // Table-colour modes.
    enum : int32_t { KOLORY_SIATKI = 0, KOLORY_REKORDU = 1, KOLORY_KOLUMNY = 2 };
    // Encodings of the published XML files.
    enum : uint8_t { KODOWANIE_ISO_8859_2 = 0, KODOWANIE_UTF8 = 1, KODOWANIE_WINDOWS_1250 = 2 };

    // The default tables and settings; the visible-column lists stay empty
    // until UstalKolejnoscKolumn.
    TOpcje();

    // Rebuilds the visible-column lists from the positions.
    void UstalKolejnoscKolumn();
    // Number of visible columns of the table with that code; 0 for a code
    // that names no column table.
    int LiczbaKolumn(int kod) const;
    // The column index at place n of that table's visible columns; throws
    // std::out_of_range for an invalid code or place.
    int Kolumna(int kod, int n) const;
    // The column table with that code; empty for a code that names none.
    std::span<TOpcja> Tabela(int kod);
    std::span<const TOpcja> Tabela(int kod) const;

    // Reads the options section in the layout of the given version letter
    // into this object; every field the layout lacks keeps its value. Then
    // rebuilds the visible columns. A short stream throws plat::BladOdczytu,
    // leaving what was read so far and the visible columns as they were.
    void Wczytaj(plat::CzytnikBajtow& s, char wersja);
    // The same in the layout of the data file being read (the general state).
    void Wczytaj(plat::CzytnikBajtow& s);
    // Writes the whole section in the newest layout. The FTP password is
    // always written empty; in catalogue mode the FTP server and user name too.
    void Zapisz(plat::PisarzBajtow& s, bool katalog) const;

    bool operator==(const TOpcje&) const = default;

    // The thirteen column tables, in the order of the stream.
    std::array<TOpcja, KOLUMN_KSIAZKI> Ksiazki;                   // code 0
    std::array<TOpcja, KOLUMN_CZYTELNIKA> Czytelnicy;             // code 1
    std::array<TOpcja, KOLUMN_KSIAZKI> SzukajKsiazki;             // code 3
    std::array<TOpcja, KOLUMN_CZYTELNIKA> SzukajCzytelnika;       // code 2
    std::array<TOpcja, KOLUMN_WYP_KSIAZKI> WypKsiazki;            // code 5
    std::array<TOpcja, KOLUMN_WYP_CZYTELNIKA> WypCzytelnika;      // code 4
    std::array<TOpcja, KOLUMN_UPOMNIENIA> Upomnienia;             // code 6
    std::array<TOpcja, KOLUMN_KSIAZKI> Inwentarz;                 // code 7
    std::array<TOpcja, KOLUMN_KSIAZKI> Ubytki;                    // code 8
    std::array<TOpcja, KOLUMN_SLOWNIKA> Slownik;                  // dictionary editor
    std::array<TOpcja, KOLUMN_ZESTAWIENIA> Zestawienie;           // summaries
    std::array<TOpcja, KOLUMN_KSIAZKI> KatalogKsiazki;            // code 31
    std::array<TOpcja, KOLUMN_CZYTELNIKA> KatalogCzytelnicy;      // code 32

    // Days after which a loan is overdue.
    int32_t OkresWypozyczenia = 14;
    // Inventory and loss numbers compare as integers.
    uint8_t NumeryJakLiczby = 1;
    // Empty or invalid values get the error colour.
    uint8_t KolorujBledy = 0;
    // Colours 1 to 12 (0x00BBGGRR); see the KOLOR_ places above.
    std::array<uint32_t, 12> Kolory{0xC8C8FA, 0x9696FA, 0xDCFADC, 0xDCDCFA, 0xB4B4B4, 0x7878FA,
                                    0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    // A barcode scanner is attached.
    uint8_t Skaner = 0;
    // Filters accept the joining words.
    uint8_t ZlozonePytania = 0;
    uint16_t Rezerwa = 0;
    // 0 the grid's own colours, 1 each record's colour, 2 the column's colour.
    int32_t TrybKolorow = KOLORY_SIATKI;
    // Internet publishing.
    std::string FtpSerwer;
    std::string FtpUzytkownik;
    // Typed by the user or read from an older file; never written to a file.
    std::string FtpHaslo;
    std::string Ogloszenie;
    std::string NazwaStrony = "index.html";
    uint8_t Kodowanie = KODOWANIE_UTF8;
    uint8_t Szablon = 0;
    uint8_t Pasywny = 1;
    std::string FtpFolder;
    std::string RezerwaTekst;
    std::array<int32_t, 10> RezerwaLiczby{};

private:
    // Fills the thirteen tables with their default definitions.
    void UstawDomyslneKolumny();
    // Index of the visible-column list of a code; -1 for none.
    static int MiejsceKodu(int kod);

    // The visible columns of the codes 0, 1, 3, 2, 5, 4, 6, 7, 8, 31, 32.
    std::array<TIntWektor, 11> Widoczne;
};

// The program-wide options, created by the main window before any other data.
extern TOpcje* Opcje;
