// The options section in the data file: the newest layout byte for byte,
// and every older layout through a small encoder of its own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "ogolne.h"
#include "opcje.h"
#include "koder.h"

namespace {


// Gives the column tables numbers so that tests can loop over them. The tables differ in length,
// hence the span; it refers to the table inside o, so writes go through to it and o must outlive
// it. Any number above 11 gives the last table, so a new table needs its own case and a higher
// kTabel.
std::span<TOpcja> Tabele(TOpcje& o, int t) {
    switch (t) {
        case 0: return o.Ksiazki;
        case 1: return o.Czytelnicy;
        case 2: return o.SzukajKsiazki;
        case 3: return o.SzukajCzytelnika;
        case 4: return o.WypKsiazki;
        case 5: return o.WypCzytelnika;
        case 6: return o.Upomnienia;
        case 7: return o.Inwentarz;
        case 8: return o.Ubytki;
        case 9: return o.Slownik;
        case 10: return o.Zestawienie;
        case 11: return o.KatalogKsiazki;
        default: return o.KatalogCzytelnicy;
    }
}
constexpr int kTabel = 13;
// The tables made of book columns, in the numbering of Tabele. Their columns 15, 20 and 21 are
// missing from the oldest layouts, which the other tables do not share.
bool KsiazkowaZSzesciu(int t) { return t == 0 || t == 2 || t == 5 || t == 7 || t == 8 || t == 11; }
// The two catalogue tables, which are in the file from "A" on.
bool Katalogowa(int t) { return t == 11 || t == 12; }
// The reminders table is never stored.
constexpr int kUpomnienia = 6;

// Options with a value of their own in every field, none equal to a default.
TOpcje Znaczone() {
    TOpcje o;
    for (int t = 0; t < kTabel; ++t) {
        std::span<TOpcja> tab = Tabele(o, t);
        for (size_t i = 0; i < tab.size(); ++i) {
            TOpcja& k = tab[i];
            const std::string znak = std::to_string(t) + "_" + std::to_string(i);
            k.Naglowek = "N" + znak;
            k.Klucz = "K" + znak;
            // Falls as the index rises, so the columns show in reverse table order and a read that
            // ignored positions would be noticed. It also stays above 0, which keeps each column
            // visible: column 25 still gets 15.
            k.Pozycja = static_cast<int8_t>(40 - i);
            k.Wielowartosciowa = static_cast<uint8_t>(2 + t);
            // Table and index together make the colour unique, for example 0x100000 + 203 for
            // column 3 of table 2, so a record read into the wrong place shows up.
            k.Kolor = 0x100000u + static_cast<uint32_t>(t * 100 + i);
        }
    }
    o.OkresWypozyczenia = 30;
    o.NumeryJakLiczby = 0;
    o.KolorujBledy = 1;
    for (size_t i = 0; i < o.Kolory.size(); ++i) o.Kolory[i] = 0x010101u * static_cast<uint32_t>(i + 1);
    o.Skaner = 1;
    o.ZlozonePytania = 1;
    o.Rezerwa = 0x1234;
    o.TrybKolorow = 2;
    o.FtpSerwer = "ftp.szkola.pl";
    o.FtpUzytkownik = "biblioteka";
    o.FtpHaslo = "tajne";
    // More than 255 bytes, so a one-byte length could not hold it; the announcement has a length
    // of four bytes.
    o.Ogloszenie = std::string(300, 'o') + plat::Utf8DoCp1250("ąę");
    o.NazwaStrony = "strona.htm";
    o.Kodowanie = 2;
    o.Szablon = 3;
    o.Pasywny = 0;
    o.FtpFolder = "www";
    o.RezerwaTekst = "r";
    for (size_t i = 0; i < o.RezerwaLiczby.size(); ++i) o.RezerwaLiczby[i] = static_cast<int32_t>(i) - 5;
    return o;
}

std::string Zapisane(const TOpcje& o, bool katalog = false) {
    plat::PisarzBajtow w;
    o.Zapisz(w, katalog);
    return w.Zabierz();
}

TEST(OptionsStream, FreshObjectRoundTripsByteForByte) {
    const TOpcje swieze;
    const std::string dane = Zapisane(swieze);

    // The first record: the title column of the books table.
    const std::string tytul = plat::Utf8DoCp1250("Tytuł");
    // A column record in order: caption and key, each after a length byte, then one byte of
    // position, one of the multi-value flag and four of colour with the lowest byte first, so C8
    // FA FA 00 is 0xFAFAC8. The explicit lengths are needed because a literal taken without one
    // would end at its first zero byte.
    const std::string poczatek = std::string("\x05", 1) + tytul + "\x03tyt" + std::string("\x01\x00", 2) +
                                 std::string("\xC8\xFA\xFA\x00", 4);
    EXPECT_EQ(dane.substr(0, poczatek.size()), poczatek);
    // The tail: page name, encoding, template, passive, two empty texts, ten zero numbers.
    const std::string koniec = "\x0Aindex.html" + std::string("\x01\x00\x01\x00\x00", 5) + std::string(40, '\0');
    // Without this check a result that is too short would make the unsigned subtraction below wrap
    // around.
    ASSERT_GE(dane.size(), koniec.size());
    EXPECT_EQ(dane.substr(dane.size() - koniec.size()), koniec);
    // It is exactly what the encoder of the tests makes for "g".
    EXPECT_EQ(dane, KoderOpcji('g').Koduj(swieze));

    // Read into options that differ everywhere, they become the fresh ones.
    TOpcje odczytane = Znaczone();
    plat::CzytnikBajtow r(dane);
    odczytane.Wczytaj(r, 'g');
    EXPECT_TRUE(r.Koniec());
    // Writing the object again must give the same bytes, which shows that no old value survived in
    // a stored field.
    EXPECT_EQ(Zapisane(odczytane), dane);
    TOpcje oczekiwane = swieze;
    // The reminders table is not part of the section: it keeps its columns.
    oczekiwane.Upomnienia = Znaczone().Upomnienia;
    // Wczytaj rebuilds the list of visible columns at its end, so the expected object has to do
    // the same before the two are compared.
    oczekiwane.UstalKolejnoscKolumn();
    EXPECT_EQ(odczytane, oczekiwane);
}

TEST(OptionsStream, EveryFieldRoundTripsExceptThePassword) {
    TOpcje zrodlo = Znaczone();
    const std::string dane = Zapisane(zrodlo);
    TOpcje odczytane;
    // Set beforehand so that the empty password after the read shows that the field was
    // overwritten, and not just left at its default.
    odczytane.FtpHaslo = "wpisane";
    plat::CzytnikBajtow r(dane);
    odczytane.Wczytaj(r, 'g');
    EXPECT_TRUE(r.Koniec());
    EXPECT_EQ(odczytane.FtpHaslo, "");
    // The expected object is adjusted for the two things the section does not carry: the password,
    // which comes back empty, and the reminders table, which keeps the defaults of the object read
    // into.
    zrodlo.FtpHaslo.clear();
    zrodlo.Upomnienia = TOpcje().Upomnienia;
    zrodlo.UstalKolejnoscKolumn();
    EXPECT_EQ(odczytane, zrodlo);
    EXPECT_EQ(Zapisane(odczytane), dane);
}

TEST(OptionsStream, PasswordAndCatalogueMode) {
    TOpcje o;
    o.FtpSerwer = "ftp.szkola.pl";
    o.FtpUzytkownik = "biblioteka";
    o.FtpHaslo = "tajne";
    // The ordinary mode leaves out just the password; the catalogue mode leaves out the server and
    // the user name as well. Both can be read with the same layout, as the fields stay in place
    // and are empty.
    for (bool katalog : {false, true}) {
        const std::string dane = Zapisane(o, katalog);
        EXPECT_EQ(dane.find("tajne"), std::string::npos);
        TOpcje odczytane;
        plat::CzytnikBajtow r(dane);
        odczytane.Wczytaj(r, 'g');
        EXPECT_EQ(odczytane.FtpHaslo, "");
        EXPECT_EQ(odczytane.FtpSerwer, katalog ? "" : "ftp.szkola.pl");
        EXPECT_EQ(odczytane.FtpUzytkownik, katalog ? "" : "biblioteka");
    }
    // Writing leaves the password typed in this run in memory.
    EXPECT_EQ(o.FtpHaslo, "tajne");

    // A password that an older file still carries is kept for this run.
    TOpcje stare = Znaczone();
    // The "W" layout made by the encoder carries the password. Reading takes it into memory, but
    // writing the same object again must leave it out.
    const std::string dane = KoderOpcji('W').Koduj(stare);
    TOpcje odczytane;
    plat::CzytnikBajtow r(dane);
    odczytane.Wczytaj(r, 'W');
    EXPECT_EQ(odczytane.FtpHaslo, "tajne");
    EXPECT_EQ(Zapisane(odczytane).find("tajne"), std::string::npos);
}

// What a file of each version letter holds; everything else keeps the
// value it had before the read.
struct Krok {
    char litera;
    bool naglowek, klucz, pozycja, flaga, kolor;  // fields of a column record
    bool kol15, kol20i21, katalog;                // groups of columns
    bool numery, bledy, przelaczniki, tryb, kolory, ftp, rezerwa;
};

// The letters are ordered by character code, so "[" comes after "Z" and "g" after both, and "<"
// lies before "A". Once a group appears in a row, the rows below keep it. A new layout needs a row
// here and a matching branch in the encoder.
const std::vector<Krok> kKroki = {
    // l    capt   key    pos    flag   colour 15     20,21  cat    num    err    sw     mode   cols   ftp    res
    {'<', false, false, false, false, false, false, false, false, false, false, false, false, false, false, false},
    {'A', false, false, true, false, false, true, false, true, true, false, true, false, false, false, false},
    {'B', false, false, true, false, false, true, true, true, true, false, true, true, false, false, false},
    {'D', false, false, true, false, false, true, true, true, true, true, true, true, false, false, false},
    {'G', false, false, true, false, false, true, true, true, true, true, true, true, false, false, false},
    {'H', false, false, true, false, true, true, true, true, true, true, true, true, true, false, false},
    {'S', true, false, true, true, true, true, true, true, true, true, true, true, true, false, false},
    {'W', true, false, true, true, true, true, true, true, true, true, true, true, true, true, false},
    {'Z', true, false, true, true, true, true, true, true, true, true, true, true, true, true, true},
    {'[', true, true, true, true, true, true, true, true, true, true, true, true, true, true, true},
    {'g', true, true, true, true, true, true, true, true, true, true, true, true, true, true, true},
};

TEST(OptionsStream, OlderLayoutsReadWhatTheyHoldAndKeepTheRest) {
    TOpcje plik = Znaczone();
    for (const Krok& k : kKroki) {
        SCOPED_TRACE(std::string("letter ") + k.litera);
        // The extra "#" stands for whatever follows the section in a file. Reading one byte too
        // many would swallow it, and reading too few would leave more than one byte, so the check
        // for exactly one byte left catches both.
        const std::string dane = KoderOpcji(k.litera).Koduj(plik) + "#";
        // Keeps the state before the read; each field the layout lacks is compared with it.
        TOpcje przed;
        TOpcje o = przed;
        plat::CzytnikBajtow r(dane);
        o.Wczytaj(r, k.litera);
        EXPECT_EQ(r.Zostalo(), 1u) << "the section must end where the layout ends";

        for (int t = 0; t < kTabel; ++t) {
            const std::span<TOpcja> nowa = Tabele(o, t), zpliku = Tabele(plik, t), stara = Tabele(przed, t);
            for (size_t i = 0; i < nowa.size(); ++i) {
                SCOPED_TRACE("table " + std::to_string(t) + " column " + std::to_string(i));
                const bool brak = t == kUpomnienia || (Katalogowa(t) && !k.katalog) ||
                                  (KsiazkowaZSzesciu(t) && ((i == 15 && !k.kol15) || ((i == 20 || i == 21) && !k.kol20i21)));
                if (brak) {
                    // A column that the file lacks must be unchanged as a whole, position
                    // included, which is why the full record is compared here and not field by
                    // field.
                    EXPECT_EQ(nowa[i], stara[i]);
                    continue;
                }
                EXPECT_EQ(nowa[i].Naglowek, k.naglowek ? zpliku[i].Naglowek : stara[i].Naglowek);
                EXPECT_EQ(nowa[i].Klucz, k.klucz ? zpliku[i].Klucz : stara[i].Klucz);
                // Before "A" a visible column gets position 1.
                EXPECT_EQ(nowa[i].Pozycja, k.pozycja ? zpliku[i].Pozycja : 1);
                EXPECT_EQ(nowa[i].Wielowartosciowa, k.flaga ? zpliku[i].Wielowartosciowa : stara[i].Wielowartosciowa);
                EXPECT_EQ(nowa[i].Kolor, k.kolor ? zpliku[i].Kolor : stara[i].Kolor);
            }
        }
        EXPECT_EQ(o.OkresWypozyczenia, plik.OkresWypozyczenia);
        EXPECT_EQ(o.NumeryJakLiczby, k.numery ? plik.NumeryJakLiczby : przed.NumeryJakLiczby);
        EXPECT_EQ(o.KolorujBledy, k.bledy ? plik.KolorujBledy : przed.KolorujBledy);
        EXPECT_EQ(o.Skaner, k.przelaczniki ? plik.Skaner : przed.Skaner);
        EXPECT_EQ(o.ZlozonePytania, k.przelaczniki ? plik.ZlozonePytania : przed.ZlozonePytania);
        EXPECT_EQ(o.Rezerwa, k.przelaczniki ? plik.Rezerwa : przed.Rezerwa);
        EXPECT_EQ(o.TrybKolorow, k.tryb ? plik.TrybKolorow : przed.TrybKolorow);
        // Files before "H" end with twelve white colours.
        for (size_t i = 0; i < o.Kolory.size(); ++i) EXPECT_EQ(o.Kolory[i], k.kolory ? plik.Kolory[i] : 0xFFFFFFu);
        // Pointers let one loop compare these texts without copying them; all seven come in
        // together with "W".
        for (auto [nowe, zpliku, stare] : {std::tuple(&o.FtpSerwer, &plik.FtpSerwer, &przed.FtpSerwer),
                                           std::tuple(&o.FtpUzytkownik, &plik.FtpUzytkownik, &przed.FtpUzytkownik),
                                           std::tuple(&o.FtpHaslo, &plik.FtpHaslo, &przed.FtpHaslo),
                                           std::tuple(&o.Ogloszenie, &plik.Ogloszenie, &przed.Ogloszenie),
                                           std::tuple(&o.NazwaStrony, &plik.NazwaStrony, &przed.NazwaStrony),
                                           std::tuple(&o.FtpFolder, &plik.FtpFolder, &przed.FtpFolder),
                                           std::tuple(&o.RezerwaTekst, &plik.RezerwaTekst, &przed.RezerwaTekst)})
            EXPECT_EQ(*nowe, k.ftp ? *zpliku : *stare);
        EXPECT_EQ(o.Kodowanie, k.ftp ? plik.Kodowanie : przed.Kodowanie);
        EXPECT_EQ(o.Szablon, k.ftp ? plik.Szablon : przed.Szablon);
        EXPECT_EQ(o.Pasywny, k.ftp ? plik.Pasywny : przed.Pasywny);
        EXPECT_EQ(o.RezerwaLiczby, k.rezerwa ? plik.RezerwaLiczby : przed.RezerwaLiczby);

        // The visible columns were rebuilt from what was read.
        // Column 15 is hidden by default; the others are all shown in the file or by default.
        EXPECT_EQ(o.LiczbaKolumn(TAB_KSIAZKI), k.kol15 ? 26 : 25);
        if (!k.pozycja) {
            // Only the visibility survives: the columns show in table order.
            for (int n = 0; n < o.LiczbaKolumn(TAB_CZYTELNICY); ++n) EXPECT_EQ(o.Kolumna(TAB_CZYTELNICY, n), n);
        } else {
            // The marked positions fall with the index.
            EXPECT_EQ(o.Kolumna(TAB_CZYTELNICY, 0), KOLUMN_CZYTELNIKA - 1);
        }
    }
}

TEST(OptionsStream, ColumnPositionByte) {
    struct Przypadek { char litera; uint8_t bajt; int pozycja; };
    // Before "A" the byte says only whether the column is visible, so 7 and 0x80 both give 1; "@"
    // is the last character before "A". From "A" on it is a signed position, so 0x80 gives -128
    // and 0xFF gives -1.
    for (const Przypadek& p : std::vector<Przypadek>{
             {'<', 0, 0}, {'<', 7, 1}, {'@', 0x80, 1}, {'A', 7, 7}, {'A', 0x80, -128}, {'g', 0xFF, -1}}) {
        TOpcja k;
        // A start value that no case expects, so an unread position would be noticed.
        k.Pozycja = 9;
        std::string dane(1, static_cast<char>(p.bajt));
        // A full record of the newest layout: two empty texts of one length byte each, the
        // position, then one byte of flag and four of colour, 8 bytes in all.
        if (p.litera == 'g') dane = std::string(2, '\0') + dane + std::string(5, '\0');
        plat::CzytnikBajtow r(dane);
        k.Wczytaj(r, p.litera);
        EXPECT_TRUE(r.Koniec());
        EXPECT_EQ(k.Pozycja, p.pozycja) << p.litera << " " << int(p.bajt);
    }
}

TEST(OptionsStream, TableColourModeOutOfRange) {
    struct Przypadek { char litera; int32_t zapisany; int32_t odczytany; };
    // From "H" on, a mode outside 0 to 2 is read as 0. Earlier layouts hand the stored number over
    // unchanged, so 7 in a "B" file stays 7.
    for (const Przypadek& p : std::vector<Przypadek>{
             {'H', 7, 0}, {'g', -1, 0}, {'g', 3, 0}, {'g', 2, 2}, {'B', 7, 7}, {'G', 1, 1}}) {
        TOpcje plik;
        plik.TrybKolorow = p.zapisany;
        const std::string dane = KoderOpcji(p.litera).Koduj(plik);
        TOpcje o;
        plat::CzytnikBajtow r(dane);
        o.Wczytaj(r, p.litera);
        EXPECT_EQ(o.TrybKolorow, p.odczytany) << p.litera << " " << p.zapisany;
    }
}

TEST(OptionsStream, AShortStreamThrowsAndLeavesTheVisibleColumns) {
    const std::string dane = Zapisane(Znaczone());
    TOpcje wzor;
    // Builds the list of visible columns first, so that there is something to preserve when a read
    // fails.
    wzor.UstalKolejnoscKolumn();
    // Tries each possible cut, from an empty stream to one byte short. Even when the column
    // records were already read, the visible list must still be the default one, 21 book columns
    // with the title first, because it is rebuilt only after a complete read.
    for (size_t n = 0; n < dane.size(); ++n) {
        TOpcje o = wzor;
        plat::CzytnikBajtow r(std::string_view(dane).substr(0, n));
        ASSERT_THROW(o.Wczytaj(r, 'g'), plat::BladOdczytu) << n;
        ASSERT_EQ(o.LiczbaKolumn(TAB_KSIAZKI), 21) << n;
        ASSERT_EQ(o.Kolumna(TAB_KSIAZKI, 0), KK_TYTUL) << n;
    }
    // An announcement longer than the stream is an error, not an allocation.
    {
        TOpcje plik;
        plik.Ogloszenie = "abcd";
        std::string stare = KoderOpcji('W').Koduj(plik);
        // Finds the announcement by its length of four bytes and its text, so the test does not
        // depend on how long the fields before it are.
        const size_t dlugosc = stare.find(std::string("\x04\0\0\0abcd", 8));
        ASSERT_NE(dlugosc, std::string::npos);
        // Claims 2147483647 bytes where four follow.
        stare.replace(dlugosc, 4, std::string("\xFF\xFF\xFF\x7F", 4));
        TOpcje o;
        plat::CzytnikBajtow r(stare);
        EXPECT_THROW(o.Wczytaj(r, 'W'), plat::BladOdczytu);
    }
    // What was read before the error stays.
    TOpcje o;
    // The missing byte belongs to the last of the ten reserve numbers at the end of the section,
    // so the columns and the FTP folder were read before the error. A failed read is therefore not
    // undone, unlike that of the holdings.
    plat::CzytnikBajtow r(std::string_view(dane).substr(0, dane.size() - 1));
    EXPECT_THROW(o.Wczytaj(r, 'g'), plat::BladOdczytu);
    EXPECT_EQ(o.Ksiazki[0].Naglowek, "N0_0");
    EXPECT_EQ(o.FtpFolder, "www");
}

TEST(OptionsStream, ReadsInTheLayoutOfTheFileBeingRead) {
    TOgolne ogolne(TParametryUruchomieniowe(std::vector<std::string>{}));
    ogolne.Wersja = 'D';
    // The global pointer is put back after the read, because the local object ends with this test
    // and later tests would otherwise follow a dangling pointer.
    TOgolne* poprzednie = Ogolne;
    Ogolne = &ogolne;
    const std::string dane = KoderOpcji('D').Koduj(Znaczone());
    TOpcje o;
    plat::CzytnikBajtow r(dane);
    // Without a letter, Wczytaj takes the layout from Ogolne->Wersja, here "D".
    o.Wczytaj(r);
    Ogolne = poprzednie;
    EXPECT_TRUE(r.Koniec());
    // The two checks pin the layout from both sides: "D" already stores KolorujBledy, so the
    // marked 1 arrives, but captions are stored only from "S" on, so the default one stays.
    EXPECT_EQ(o.KolorujBledy, 1);
    EXPECT_EQ(o.Ksiazki[0].Naglowek, plat::Utf8DoCp1250("Tytuł"));
}

}  // namespace
