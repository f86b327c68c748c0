// Writes the frozen data files of pliki_wzorcowe.h with the test encoder:
//   pliki_wzorcowe_zapis FOLDER
// Run once when a layout letter is added; the files are kept in
// tests/fixtures/dane/ and never rewritten to make a test pass.
#include <cstdio>
#include <string>

#include "cp1250.h"
#include "files.h"
#include "koder.h"
#include "kolumny.h"
#include "pliki_wzorcowe.h"

namespace {

// One holding with every field set.
TKsiazka WzorcowaKsiazka() {
    TKsiazka k;
    k.tyt = plat::Utf8DoCp1250("Pan Tadeusz");
    k.seria_wyd = 32000;
    k.aut = 0;
    k.rodz = Odwolania({1, 0});
    k.wyd = 32000;
    k.rok_wyd = 1834;
    k.tom = 2;
    k.sygn = "M-1";
    k.num_inw = "17";
    k.isbn = "83-1";
    k.klucz = Odwolania({0, 1});
    k.ukd = "821";
    k.opis = "epopeja";
    k.cena = 12.5;
    k.wart = 0.1;
    k.denom = 1;
    k.odpow = 32000;
    k.dow_nab = "F/7";
    k.form_nab = 32000;
    k.data_wpis = 40000;
    k.num_ubyt = "U3";
    k.dow_kas = "K1";
    k.pow_kas = 32000;
    k.data_kas = 41000;
    k.uwagi = plat::Utf8DoCp1250("zniszczona okładka");
    k.kolor = 0x112233;
    return k;
}

// One reader with one loan of that holding, still out.
TCzytelnik WzorcowyCzytelnik() {
    TCzytelnik c;
    c.nazw = "Nowak";
    c.imie = plat::Utf8DoCp1250("Łucja");
    c.num_kart = 7;
    c.plac = Odwolania({0, 1});
    c.poziom = 32000;
    c.oddz = 32000;
    c.typ = Odwolania({1});
    c.adres = "Polna 1";
    c.opis = "";
    c.data_zap = 44000;
    c.data_wyp = 0;
    c.uwagi = "";
    c.kolor = 0x445566;
    c.wypozyczenia = {TWypCzy(0, 45000, 0, 45020)};
    return c;
}

// Options that differ from the defaults in a field of each letter.
TOpcje WzorcoweOpcje() {
    TOpcje o;
    TOpcja& tytul = o.Ksiazki[KK_TYTUL];
    tytul.Naglowek = "Nazwa";
    tytul.Klucz = "nazwa";
    tytul.Pozycja = 3;
    tytul.Kolor = 0x00FF00;
    o.OkresWypozyczenia = 21;
    o.NumeryJakLiczby = 0;
    o.KolorujBledy = 1;
    o.Kolory[0] = 0x0000FF;
    o.Skaner = 1;
    o.TrybKolorow = TOpcje::KOLORY_KOLUMNY;
    o.FtpSerwer = "ftp.szkola.pl";
    o.FtpUzytkownik = "bib";
    o.RezerwaLiczby[0] = 5;
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "użycie: pliki_wzorcowe_zapis FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    for (char litera : kLiteryWzorcow) {
        const std::string plik = KodujPlik(litera, {WzorcowaKsiazka()}, {WzorcowyCzytelnik()}, {"Mickiewicz"}, WzorcoweOpcje());
        if (!plat::ZapiszPlikAtomowo(folder + PlikWzorcowy(litera), plik)) {
            std::fprintf(stderr, "nie można zapisać %s\n", PlikWzorcowy(litera).c_str());
            return 1;
        }
    }
    return 0;
}
