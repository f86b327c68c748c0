/*
 * Checks that the library's data survives being written and read, and that damaged input or a
 * failed save leaves it as it was. The records, dictionaries, options and window states live in
 * global objects which the fixture creates for each test; ZapiszDane and CzytajDane move them to
 * and from a byte string, and ZapiszPlikDanych and WczytajPlikDanych do the same with files on
 * disk. The first byte of a file is a letter naming its layout: saving writes 'g', while reading
 * also takes older letters. Most tests compare whole byte strings from two saves, which covers the
 * stored fields without naming each one. The remaining tests cover the configuration file and the
 * dictionary exchange files.
 */
#include "plik_danych.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "blad.h"
#include "cp1250.h"
#include "czytelnicy.h"
#include "dane.h"
#include "files.h"
#include "folder_testowy.h"
#include "maly_dysk.h"
#include "koder.h"
#include "ogolne.h"
#include "opcje.h"
#include "stany_okien.h"

namespace fs = std::filesystem;

namespace {

TWektor<unsigned short> L(std::initializer_list<unsigned short> v) {
    TWektor<unsigned short> w;
    for (auto x : v) w.Dodaj(x);
    return w;
}

// Gives each test fresh global data, a temporary folder and a record of reported error codes. The
// codes pile up in bledy_ in the order they are reported, so a test that loops over bad files has
// to clear it before each one.
class PlikDanych : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the data is created, so an error reported during creation is recorded
        // too.
        UstawZglaszanieBledu([this](int k) { bledy_.push_back(k); });
        UtworzDane(true);
        folder_ = tymczasowy_.Sciezka();
    }
    void TearDown() override {
        UsunDane();
        // The handler captures this, so it must be removed before the fixture is destroyed. It
        // goes after UsunDane, while bledy_ can still take a late report.
        UstawZglaszanieBledu(nullptr);
    }

    // A small library with every attribute set.
    void Wypelnij() {
        // Records refer to dictionary entries by index, so the entries come first: aut = 0 below
        // is this author, and klucz = {0, 1} the two keywords.
        Autorzy->ZnajdzLubDodaj(plat::Utf8DoCp1250("Mickiewicz"));
        Klucze->ZnajdzLubDodaj("epopeja");
        Klucze->ZnajdzLubDodaj("szlachta");
        Oddzialy->ZnajdzLubDodaj("3a");
        for (int i = 0; i < 2; ++i) Ksiazki->Dodaj(-1);
        TKsiazka& k = (*Ksiazki)[0];
        k.tyt = plat::Utf8DoCp1250("Pan Tadeusz");
        k.aut = 0; k.rodz = L({0, 1}); k.klucz = L({0, 1}); k.rok_wyd = 1834; k.tom = 2; k.num_inw = "17";
        k.opis = "opis"; k.cena = 12.5; k.wart = 30; k.denom = 1; k.num_ubyt = "3"; k.dow_kas = "K1";
        k.data_wpis = 40000; k.data_kas = 41000; k.uwagi = "u"; k.kolor = 0x112233;
        for (int i = 0; i < 2; ++i) Czytelnicy->Dodaj(-1);
        TCzytelnik& c = (*Czytelnicy)[1];
        c.nazw = "Nowak"; c.imie = "Ola"; c.num_kart = 7; c.plac = L({}); c.oddz = 0; c.typ = L({0});
        // The first argument of a loan is the index of the holding, so reader 1 has borrowed
        // holdings 0 and 1.
        c.data_zap = 44000; c.wypozyczenia = {TWypCzy(0, 45000, 0, 45020), TWypCzy(1, 45001, 45003, 0)};
        // The loans were put straight into the reader's list. Each holding keeps its own mirror of
        // them, which stays out of date until this call.
        Ksiazki->OdbudujWszystkieWypozyczenia();
        Opcje->OkresWypozyczenia = 21;
        Opcje->FtpSerwer = "ftp.szkola.pl";
        Opcje->FtpUzytkownik = "bib";
        // Set so that the tests can show the password does not come back from a file.
        Opcje->FtpHaslo = "tajne";
        StanyOkien->Okno(0).prostokat = TProstokat{10, 20, 810, 620};
        TStanSiatki siatka;
        siatka.uklad.ColWidths = {10, 20, 30};
        siatka.uklad.RowHeights = {14, 15};
        siatka.litera = 'g';
        StanyOkien->Okno(1).siatki[0] = siatka;
    }

    // Saves with a copy on a disk of that size holding the file saved before.
    void ZapiszZPelnymDyskiem(unsigned megabajty, unsigned opisy);

    TFolderTestowy tymczasowy_{"dane"};
    // File names are appended directly, so this path has to end with a separator.
    std::string folder_;
    std::vector<int> bledy_;
};

// Saves, starts from new data, reads and saves again. Equal bytes show that reading lost nothing
// the file holds; what is never written cannot show up this way and needs its own check.
TEST_F(PlikDanych, WriteThenReadGivesTheSameFile) {
    Wypelnij();
    const std::string pierwszy = ZapiszDane(false);
    ASSERT_EQ(pierwszy[0], 'g');
    UtworzDane(true);
    // Set beforehand so that the check after reading proves a successful read clears it.
    Ogolne->Zmieniony = true;
    CzytajDane(pierwszy);
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(Ogolne->Wersja, 'g');
    EXPECT_EQ(ZapiszDane(false), pierwszy);
    ASSERT_EQ(Ksiazki->size(), 2u);
    EXPECT_EQ((*Ksiazki)[0].tyt, plat::Utf8DoCp1250("Pan Tadeusz"));
    ASSERT_EQ((*Ksiazki)[0].wypozyczenia.size(), 1u);  // the mirror is rebuilt
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia[0].czytelnik, 1);
    EXPECT_EQ(Opcje->OkresWypozyczenia, 21);
    EXPECT_TRUE(Opcje->FtpHaslo.empty());  // never written
    EXPECT_EQ(StanyOkien->Okno(0).prostokat, (TProstokat{10, 20, 810, 620}));
    EXPECT_TRUE(bledy_.empty());
}

TEST_F(PlikDanych, OlderLettersReadToTheirLastByte) {
    TKsiazka k;
    k.tyt = "Lalka";
    k.aut = 0;
    k.rodz = L({1});
    k.cena = 2.5;
    k.num_ubyt = "";  // a field every layout holds as empty
    TCzytelnik c;
    c.nazw = "Kowal";
    c.typ = L({0});
    c.wypozyczenia = {TWypCzy(0, 45000, 0, 0)};
    // The same holding is written twice and mostly the second is checked: its fields come out
    // right only if the reader took exactly the right number of bytes for the first in that
    // letter's layout.
    for (char w : {'<', 'A', 'B', 'H', 'I', 'R', 'S', 'T', 'b', 'g'}) {
        const std::string plik = KodujPlik(w, {k, k}, {c}, {"Prus"});
        UtworzDane(true);
        ASSERT_NO_THROW(CzytajDane(plik)) << w;
        EXPECT_EQ(Ogolne->Wersja, w);
        ASSERT_EQ(Ksiazki->size(), 2u) << w;
        EXPECT_EQ((*Ksiazki)[1].tyt, "Lalka");
        EXPECT_EQ((*Ksiazki)[1].rodz, L({1}));
        EXPECT_DOUBLE_EQ((*Ksiazki)[1].cena, 2.5);
        EXPECT_EQ((*Ksiazki)[0].wypozyczenia.size(), 1u);
        EXPECT_EQ((*Autorzy)[0].Tekst, "Prus");
        // Whether window 21 has a rectangle depends on the letter, while the grid widths 40 and 50
        // are expected for all of them.
        EXPECT_EQ(StanyOkien->Okno(21).prostokat.has_value(), Od(w, 'b')) << w;
        EXPECT_EQ(StanyOkien->Okno(1).siatki[0]->uklad.ColWidths, (std::vector<int32_t>{40, 50})) << w;
        // one byte less no longer reads: the whole file was used
        UtworzDane(true);
        EXPECT_THROW(CzytajDane(std::string_view(plik).substr(0, plik.size() - 1)), plat::BladOdczytu) << w;
    }
}

// Wersja keeps the letter that was read, but saving does not use it and writes the newest layout.
// Reading the new file and saving once more gives the same bytes, so the conversion is complete
// after one save.
TEST_F(PlikDanych, AFileReadAsAIsSavedAsG) {
    TKsiazka k;
    k.tyt = "Lalka";
    const std::string stary = KodujPlik('A', {k}, {}, {});
    CzytajDane(stary);
    const std::string nowy = ZapiszDane(false);
    EXPECT_EQ(nowy[0], 'g');
    UtworzDane(true);
    CzytajDane(nowy);
    EXPECT_EQ(Ogolne->Wersja, 'g');
    EXPECT_EQ((*Ksiazki)[0].tyt, "Lalka");
    EXPECT_EQ(ZapiszDane(false), nowy);
}

TEST_F(PlikDanych, WrongLettersAndDamagedFilesChangeNothing) {
    Wypelnij();
    Ogolne->Zmieniony = true;
    // No file below carries this letter, so finding it unchanged at the end shows that no failed
    // read stored its own.
    Ogolne->Wersja = 'R';
    const std::string przed = ZapiszDane(false);
    TKsiazka k;
    std::string dobry = KodujPlik('g', {k, k, k}, {}, {"x"});
    // 'h' comes right after the newest letter and ';' right before '<', the oldest one read above.
    // A wrong letter is reported as error 3, followed by the general error 1.
    for (char litera : {'h', ';', '\0'}) {
        std::string zly = dobry;
        zly[0] = litera;
        const std::string nazwa = folder_ + "zly.skv";
        ASSERT_TRUE(plat::ZapiszPlikAtomowo(nazwa, zly));
        bledy_.clear();
        EXPECT_FALSE(WczytajPlikDanych(nazwa));
        EXPECT_EQ(bledy_, (std::vector<int>{3, 1})) << litera;
    }
    // cut inside the readers section, at every offset, with huge counts: error 1, nothing changed
    std::vector<std::string> zle;
    // Cuts at 0, 7, 14 and so on. Offset 0 is an empty file, which has no letter to refuse and so
    // gives error 1 alone.
    for (size_t n = 0; n < dobry.size(); n += 7) zle.push_back(dobry.substr(0, n));
    std::string ogromna = dobry;
    // The four bytes after the letter are a little-endian count, which becomes 0x7FFFFFFF, or
    // 2147483647. The read has to fail on it in the ordinary way, with error 1.
    ogromna.replace(1, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    zle.push_back(ogromna);
    for (const std::string& z : zle) {
        const std::string nazwa = folder_ + "ciety.skv";
        ASSERT_TRUE(plat::ZapiszPlikAtomowo(nazwa, z));
        bledy_.clear();
        EXPECT_FALSE(WczytajPlikDanych(nazwa));
        EXPECT_EQ(bledy_, (std::vector<int>{1}));
    }
    EXPECT_FALSE(WczytajPlikDanych(folder_ + "brak.skv"));
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(Ogolne->Wersja, 'R');
    EXPECT_EQ(ZapiszDane(false), przed);
}

TEST_F(PlikDanych, AFileCutAtAnyOffsetIsRefusedAndChangesNothing) {
    Wypelnij();
    const std::string plik = ZapiszDane(false);
    Ogolne->Zmieniony = true;
    const std::string przed = ZapiszDane(false);
    size_t odrzucone = 0;
    for (size_t n = 0; n < plik.size(); ++n) {
        try {
            CzytajDane(std::string_view(plik).substr(0, n));
        } catch (const plat::BladOdczytu&) {
            ++odrzucone;
        }
    }
    // Equality means that each prefix, from the empty one to the one lacking only the last byte,
    // threw BladOdczytu. A prefix that was accepted would leave the count short, and any other
    // exception would end the test.
    EXPECT_EQ(odrzucone, plik.size());
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(ZapiszDane(false), przed);
}

TEST_F(PlikDanych, CatalogueFileWithholdsWhatIsNotPublished) {
    Wypelnij();
    Opcje->KatalogKsiazki[KK_KLUCZE].Pozycja = 0;
    // loss numbers are withheld, yet the viewer must still see what is written off:
    // holding 0 by its loss number and date, 2 by its loss number alone, 3 not at all
    ASSERT_EQ(Opcje->KatalogKsiazki[KK_NUMER_UBYTKU].Pozycja, 0);
    // The withheld numbers turn into "1", "", "1", "". A holding that is written off keeps the
    // mark "1" in place of its real number, and "0" counts as no number. The date of removal is
    // hidden by default as well, so this mark is what tells the viewer.
    const char* const ubytki[] = {"3", "", "12", "0"};
    for (int i = 0; i < 2; ++i) Ksiazki->Dodaj(-1);
    for (size_t i = 0; i < 4; ++i) (*Ksiazki)[i].num_ubyt = ubytki[i];
    ASSERT_EQ((*Ksiazki)[2].data_kas, 0);
    Ogolne->Zmieniony = true;
    const std::string nazwa = folder_ + kPlikKatalogu;
    ASSERT_TRUE(ZapiszPlikDanych(nazwa, true));
    // Unlike an ordinary save, writing the catalogue leaves the flag set, since the data file
    // itself has not been saved.
    EXPECT_TRUE(Ogolne->Zmieniony);
    std::string dane;
    ASSERT_TRUE(plat::CzytajCalyPlik(nazwa, dane));

    const size_t kluczy = Klucze->size();
    // Without keywords to withhold, the empty dictionary checked below would prove nothing.
    ASSERT_GT(kluczy, 0u);
    UtworzDane(false);
    CzytajDane(dane, true);
    EXPECT_TRUE(Klucze->empty());
    EXPECT_EQ(Autorzy->size(), 1u);
    EXPECT_TRUE((*Ksiazki)[0].klucz.empty());
    EXPECT_EQ((*Ksiazki)[0].rodz, L({0, 1}));
    const char* const wUbytkach[] = {"1", "", "1", ""};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ((*Ksiazki)[i].num_ubyt, wUbytkach[i]) << i;
    EXPECT_TRUE((*Ksiazki)[2].Skasowana());
    EXPECT_FALSE((*Ksiazki)[3].Skasowana());
    EXPECT_TRUE(Opcje->FtpSerwer.empty());
    EXPECT_TRUE(Opcje->FtpUzytkownik.empty());
    EXPECT_TRUE(Opcje->FtpHaslo.empty());
    // the viewer takes only the newest letter, and a catalogue file has no window states
    std::string stary = dane;
    // 'f' is older than 'g'. An ordinary read accepts older letters, but with the second argument
    // true the same read throws.
    stary[0] = 'f';
    EXPECT_THROW(CzytajDane(stary, true), EQuendraError);
    EXPECT_THROW(CzytajDane(dane, false), plat::BladOdczytu);
}

TEST_F(PlikDanych, SavingIsAtomicAndReportsFailures) {
    Wypelnij();
    const std::string nazwa = folder_ + "dane.skv";
    ASSERT_TRUE(ZapiszPlikDanych(nazwa, false, 0600));
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(fs::status(nazwa).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    std::string przed;
    ASSERT_TRUE(plat::CzytajCalyPlik(nazwa, przed));
    Ogolne->Zmieniony = true;
    // The folder does not exist, so the save fails with error 2. The flag has to stay set, or the
    // unsaved changes would pass for saved ones.
    EXPECT_FALSE(ZapiszPlikDanych(folder_ + "brak/dane.skv", false));
    EXPECT_EQ(bledy_, (std::vector<int>{2}));
    EXPECT_TRUE(Ogolne->Zmieniony);
    std::string po;
    ASSERT_TRUE(plat::CzytajCalyPlik(nazwa, po));
    EXPECT_EQ(po, przed);
}

// A library of several megabytes in both large sections, saved with a copy:
// the file and the copy take the bytes piece by piece as they are encoded,
// and every byte arrives once and in order. A failed save takes the copy
// along; a copy that cannot be written leaves the save good.
TEST_F(PlikDanych, ALargeFileAndItsCopyHoldEveryByteInOrder) {
    Wypelnij();
    // The two texts take 2621440 and 2621457 bytes, 5242897 together, so the loans added next must
    // supply the rest of the 10 MB asserted below. Each text has its own letter and length, which
    // makes swapped pieces visible.
    for (int i = 0; i < 2; ++i) {
        Ksiazki->Dodaj(-1);
        (*Ksiazki)[Ksiazki->size() - 1].opis = std::string((size_t{5} << 19) + 17 * i, static_cast<char>('a' + i));
    }
    // Adds 200 readers with 1000 loans each. The index w % 4 stays within the four holdings that
    // exist by now, two from Wypelnij and two added above.
    for (int r = 0; r < 200; ++r) {
        Czytelnicy->Dodaj(-1);
        for (int w = 0; w < 1000; ++w)
            (*Czytelnicy)[Czytelnicy->size() - 1].wypozyczenia.emplace_back(w % 4, 45000 + r, 45000 + w, 0);
    }
    const std::string nazwa = folder_ + "dane.skv", kopie = folder_ + "kopie/";
    ASSERT_TRUE(plat::UtworzFolder(kopie));
    plat::PisarzBajtow bajty;
    plat::PlikAtomowy kopia;
    // The copy is written under a provisional name and gets its final one from Zatwierdz, only
    // after the save has succeeded.
    ASSERT_TRUE(kopia.Otworz(kopie + "wstepna", 0600));
    ASSERT_TRUE(ZapiszPlikDanych(nazwa, false, 0666, bajty, &kopia));
    ASSERT_TRUE(kopia.Zatwierdz(kopie + "ma0.skv"));
    const std::string dane = ZapiszDane(false);
    ASSERT_GT(dane.size(), size_t{10} << 20);
    std::string plik, wKopii;
    ASSERT_TRUE(plat::CzytajCalyPlik(nazwa, plik));
    ASSERT_TRUE(plat::CzytajCalyPlik(kopie + "ma0.skv", wKopii));
    EXPECT_TRUE(plik == dane);  // compared whole: no dump of the bytes
    EXPECT_TRUE(wKopii == dane);
    EXPECT_TRUE(bajty.Dane() == dane);

    ASSERT_TRUE(kopia.Otworz(kopie + "wstepna", 0600));
    EXPECT_FALSE(ZapiszPlikDanych(folder_ + "brak/dane.skv", false, 0666, bajty, &kopia));
    // The failed save has closed the copy itself, so the caller has nothing left to commit.
    EXPECT_FALSE(kopia.Otwarty());
    EXPECT_EQ(bledy_, (std::vector<int>{2}));
    plat::PlikAtomowy nieOtwarta;
    EXPECT_TRUE(ZapiszPlikDanych(nazwa, false, 0666, bajty, &nieOtwarta));
    // Only ma0.skv remains: the copy dropped by the failed save left no provisional file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(kopie), fs::directory_iterator()), 1);
}

// On a disk with room for the file but not for the copy written along with
// it, the copy gives way and is dropped, whether the room ran out in the
// file's pieces or in the copy's: the save is good.
TEST_F(PlikDanych, ACopyWrittenAlongGivesWayToTheSaveOnADiskShortOfRoom) {
    // Each holding has 3 MB of text, and the old file stays until the new one is complete. 19 MB
    // takes two files of about 9 MB but not a third; 8 MB takes two of about 3 MB but not a third.
    const struct {
        unsigned dysk, opisy;  // megabytes of the disk; holdings with 3 MB of text
    } przypadki[] = {{19, 3}, {8, 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dysk);
        // Wypelnij adds to whatever is there and counts on its records having the first indices,
        // so the second round needs new data.
        UtworzDane(true);
        ZapiszZPelnymDyskiem(p.dysk, p.opisy);
    }
}

void PlikDanych::ZapiszZPelnymDyskiem(unsigned megabajty, unsigned opisy) {
    // Declared first and so destroyed last, after kopia has let go of its file on this disk.
    const TMalyDysk dysk(megabajty);
    // The skip returns from this function only; the loop in the test goes on to its next case.
    if (!dysk.Dostepny()) GTEST_SKIP() << "no right to mount a small disk";
    Wypelnij();
    for (unsigned i = 0; i < opisy; ++i) {
        Ksiazki->Dodaj(-1);
        (*Ksiazki)[Ksiazki->size() - 1].opis = std::string(size_t{3} << 20, 'o');
    }
    const std::string nazwa = dysk.Sciezka() + "dane.skv", kopie = dysk.Sciezka() + "kopie/";
    ASSERT_TRUE(ZapiszPlikDanych(nazwa, false));
    ASSERT_TRUE(plat::UtworzFolder(kopie));
    (*Ksiazki)[0].tyt = "Lalka";
    plat::PisarzBajtow bajty;
    plat::PlikAtomowy kopia;
    ASSERT_TRUE(kopia.Otworz(kopie + "wstepna", 0600));
    EXPECT_TRUE(ZapiszPlikDanych(nazwa, false, 0666, bajty, &kopia));
    EXPECT_FALSE(kopia.Otwarty());
    // Losing the copy is not reported as an error, since the save itself succeeded.
    EXPECT_TRUE(bledy_.empty());
    std::string plik;
    ASSERT_TRUE(plat::CzytajCalyPlik(nazwa, plik));
    // The title changed between the two saves, so equal bytes show that the new content has
    // replaced the old file.
    EXPECT_TRUE(plik == ZapiszDane(false));  // compared whole: no dump of the bytes
    EXPECT_EQ(std::distance(fs::directory_iterator(kopie), fs::directory_iterator()), 0);
    // The two entries are dane.skv and the folder kopie; a leftover temporary file would make a
    // third.
    EXPECT_EQ(std::distance(fs::directory_iterator(dysk.Sciezka()), fs::directory_iterator()), 2);
}

TEST_F(PlikDanych, ConfigurationFile) {
    const std::string nazwa = folder_ + "vrel2025.cfg";
    std::string plik = "bez zmian";
    bool nieInfo = false;
    EXPECT_FALSE(CzytajKonfiguracje(nazwa, plik, nieInfo));  // missing
    ASSERT_TRUE(ZapiszKonfiguracje(nazwa, "/dom/ola/biblioteka.skv", true));
    ASSERT_TRUE(CzytajKonfiguracje(nazwa, plik, nieInfo));
    EXPECT_EQ(plik, "/dom/ola/biblioteka.skv");
    EXPECT_TRUE(nieInfo);
    std::string dane;
    ASSERT_TRUE(plat::CzytajCalyPlik(nazwa, dane));
    // The letter, a four-byte little-endian length, the path and one byte for the switch. The path
    // has 23 characters, which is 0x17, so the total is 1 + 4 + 23 + 1 = 29. The length is passed
    // explicitly because the text contains zero bytes.
    EXPECT_EQ(dane, std::string("g\x17\0\0\0/dom/ola/biblioteka.skv\x01", 29));

    // ending after the name leaves the switch; "g" alone fails silently; "f" reports error 3
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(nazwa, dane.substr(0, dane.size() - 1)));
    // Reset because a file without the last byte leaves the caller's value alone, and the true
    // from the first read would otherwise remain.
    nieInfo = false;
    EXPECT_TRUE(CzytajKonfiguracje(nazwa, plik, nieInfo));
    EXPECT_FALSE(nieInfo);
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(nazwa, "g"));
    EXPECT_FALSE(CzytajKonfiguracje(nazwa, plik, nieInfo));
    EXPECT_TRUE(bledy_.empty());
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(nazwa, "f"));
    EXPECT_FALSE(CzytajKonfiguracje(nazwa, plik, nieInfo));
    EXPECT_EQ(bledy_, (std::vector<int>{3}));
    EXPECT_EQ(NazwaKonfiguracji(), Ogolne->Parametry.FolderDokumentow + "vrel2025.cfg");
}

TEST_F(PlikDanych, DictionaryExchangeFiles) {
    const std::string nazwa = folder_ + "formy_nabycia.slo";
    ASSERT_TRUE(EksportujSlownik(nazwa, *FormyNabycia));
    std::string dane;
    ASSERT_TRUE(plat::CzytajCalyPlik(nazwa, dane));
    // Each entry is followed by a carriage return, the last one included, and the text is in code
    // page 1250.
    EXPECT_EQ(dane, plat::Utf8DoCp1250("Zakup\rPrzejęcie bezpłatne\rDar\r"));

    // a text ends at CR, LF or CR LF; the last one counts without a line end
    const struct {
        const char* plik;
        std::vector<std::string> nowe;
    } przypadki[] = {
        {"Dar\rZakup\r  Wymiana \r\r", {"Wymiana"}},
        {"Dar\nWymiana\nOstatni", {"Wymiana", "Ostatni"}},
        {"Dar\r\n  Wymiana \r\n\r\nOstatni\r\n", {"Wymiana", "Ostatni"}},
        {"Wymiana\n\rZakup\r\nOstatni", {"Wymiana", "Ostatni"}},
        {"", {}},
    };
    // Each case imports into its own copy of this dictionary, so texts added by one case are not
    // duplicates in the next.
    const TStrItemy zasiany = *FormyNabycia;
    for (const auto& p : przypadki) {
        TStrItemy slownik = zasiany;
        ASSERT_TRUE(plat::ZapiszPlikAtomowo(nazwa, p.plik));
        ASSERT_TRUE(ImportujSlownik(nazwa, slownik));
        std::vector<std::string> nowe;
        // Imported texts are appended, so those past the original size are the new ones. In the
        // first case "Dar" and "Zakup" are already present, "  Wymiana " is trimmed and the empty
        // text is skipped, which leaves only "Wymiana".
        for (size_t i = zasiany.size(); i < slownik.size(); ++i) nowe.push_back(slownik[i].Tekst);
        EXPECT_EQ(nowe, p.nowe) << p.plik;
    }
    EXPECT_FALSE(ImportujSlownik(folder_ + "brak.slo", *FormyNabycia));
    EXPECT_STREQ(PlikSlownika(SlPowodyKasacji), "formy_kasacji");
    EXPECT_STREQ(PlikSlownika(SlTypyCzytelnikow), "rodzaje_czyt");
}

}  // namespace
