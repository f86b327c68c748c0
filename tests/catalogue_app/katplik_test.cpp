/*
 * Tests reading, checking and downloading the catalogue file, and the viewer's configuration file,
 * without any window. The fixture gives each test a temporary folder, the bytes of a good
 * catalogue, empty program-wide data and a recorder of error codes. Most tests load the good
 * catalogue first, then offer damaged input and verify that the loaded data or the file on disk
 * did not change. ZrobKatalog() frees the program-wide data, so a test that builds another
 * catalogue must call UtworzDane() again before it reads.
 */
#include "katplik.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "blad.h"
#include "dane.h"
#include "files.h"
#include "folder_testowy.h"
#include "katalog_testowy.h"
#include "ogolne.h"
#include "serwer_testowy.h"

namespace fs = std::filesystem;

namespace {

class PlikKatalogu : public ::testing::Test {
protected:
    // ZrobKatalog() makes and frees the program-wide data itself, so it has to come before
    // UtworzDane(); in the other order the test would start with no data at all.
    void SetUp() override {
        folder_ = tymczasowy_.Sciezka();
        katalog_ = ZrobKatalog();
        UtworzDane(false);
        UstawZglaszanieBledu([this](int kod) { bledy_.push_back(kod); });
    }
    // The recorder holds a pointer to this fixture, so it is removed before the fixture goes away.
    void TearDown() override {
        UstawZglaszanieBledu(nullptr);
        UsunDane();
    }
    void Zapisz(const std::string& nazwa, const std::string& dane) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file when the next call reads it.
        std::ofstream(folder_ + nazwa, std::ios::binary) << dane;
    }
    std::string Czytaj(const std::string& nazwa) {
        std::string dane;
        plat::CzytajCalyPlik(folder_ + nazwa, dane);
        return dane;
    }
    // The damaged files every reader must refuse, by what the viewer reports.
    struct TZlyPlik {
        const char* nazwa;
        std::string dane;
        // The codes in the order they are reported; the comparison is for the whole list, so an
        // extra code fails too.
        std::vector<int> bledy;
    };
    // Made from katalog_, so SetUp() must have run. Only the first file has a wrong version letter
    // and reports two codes. The garbage starts with the right letter, which gets it past the
    // version check and lets it fail in the contents.
    std::vector<TZlyPlik> ZlePliki() const {
        return {{"inna wersja", "h" + katalog_.substr(1), {KB_WERSJA, KB_BRAK_PLIKU}},
                {"ucięty", katalog_.substr(0, katalog_.size() / 2), {KB_BRAK_PLIKU}},
                {"śmieci", "g" + std::string(katalog_.size(), '\xff'), {KB_BRAK_PLIKU}},
                {"pusty", std::string(), {KB_BRAK_PLIKU}}};
    }

    TFolderTestowy tymczasowy_{"kat"};
    // File names are appended directly, so the path has to end with a separator.
    std::string folder_;
    std::string katalog_;
    // Grows through the whole test; clear it before a step whose codes are compared on their own.
    std::vector<int> bledy_;
};

TEST_F(PlikKatalogu, ReadingIsAllOrNothing) {
    // The file has not been written yet: a missing catalogue gives the same code as a damaged one.
    EXPECT_FALSE(WczytajKatalog(folder_ + "katalog.kat"));
    EXPECT_EQ(bledy_, std::vector<int>{KB_BRAK_PLIKU});
    bledy_.clear();

    Zapisz("katalog.kat", katalog_);
    ASSERT_TRUE(WczytajKatalog(folder_ + "katalog.kat"));
    EXPECT_TRUE(bledy_.empty());
    EXPECT_EQ(Ksiazki->size(), kKsiazekKatalogu);
    EXPECT_EQ(Czytelnicy->size(), 3u);
    EXPECT_EQ(Opcje->LiczbaKolumn(TAB_KATALOG_KSIAZKI), 3);

    // The good catalogue is not loaded again between the rounds, so each refused file must leave
    // the books and the options intact for the next.
    for (const TZlyPlik& zly : ZlePliki()) {
        SCOPED_TRACE(zly.nazwa);
        bledy_.clear();
        Zapisz("katalog.kat", zly.dane);
        EXPECT_FALSE(WczytajKatalog(folder_ + "katalog.kat"));
        EXPECT_EQ(bledy_, zly.bledy);
        EXPECT_EQ(Ksiazki->size(), kKsiazekKatalogu);
        EXPECT_EQ((*Ksiazki)[0].tyt, "Lalka");
        EXPECT_EQ(Opcje->LiczbaKolumn(TAB_KATALOG_KSIAZKI), 3);
    }
}

// A catalogue of several megabytes is read piece by piece: values that
// straddle the pieces read whole, and a byte after the options is still
// found at the very end.
TEST_F(PlikKatalogu, ACatalogueLargerThanTheReadingWindowReadsWhole) {
    // Titles of at least 241 bytes make 12000 books take over 2.8 million bytes.
    constexpr size_t kDodanych = 12000;
    const std::string duzy = ZrobKatalog([] {
        for (size_t i = 0; i < kDodanych; ++i) {
            Ksiazki->Dodaj(-1);
            TKsiazka& k = (*Ksiazki)[Ksiazki->size() - 1];
            // The number and the changing letter make neighbouring titles differ, and the number's
            // length, 1 to 5 digits, shifts the records against the edges of the pieces. The last
            // title is "11999" and 240 times "n", as 11999 % 26 is 13.
            k.tyt = std::to_string(i) + std::string(240, 'a' + static_cast<char>(i % 26));
            // A half is exact in a double, so the price can be compared without a tolerance.
            k.cena = 0.5 + static_cast<double>(i);
        }
    });
    // Guards the test itself: in a smaller file no value might cross from one piece to the next.
    ASSERT_GT(duzy.size(), 2 * plat::CzytnikPliku::kOkno);
    UtworzDane(false);

    Zapisz("katalog.kat", duzy);
    ASSERT_TRUE(WczytajKatalog(folder_ + "katalog.kat"));
    EXPECT_TRUE(bledy_.empty());
    ASSERT_EQ(Ksiazki->size(), kKsiazekKatalogu + kDodanych);
    const TKsiazka& ostatnia = (*Ksiazki)[Ksiazki->size() - 1];
    EXPECT_EQ(ostatnia.tyt, std::to_string(kDodanych - 1) + std::string(240, 'a' + (kDodanych - 1) % 26));
    EXPECT_EQ(ostatnia.cena, 0.5 + static_cast<double>(kDodanych - 1));
    EXPECT_EQ(Opcje->LiczbaKolumn(TAB_KATALOG_KSIAZKI), 3);

    // The small catalogue is loaded first, so that finding five books after the refusal shows that
    // nothing of the large one was kept.
    Zapisz("katalog.kat", katalog_);
    ASSERT_TRUE(WczytajKatalog(folder_ + "katalog.kat"));
    Zapisz("katalog.kat", duzy + '\0');
    EXPECT_FALSE(WczytajKatalog(folder_ + "katalog.kat"));
    EXPECT_EQ(bledy_, std::vector<int>{KB_BRAK_PLIKU});
    EXPECT_EQ(Ksiazki->size(), kKsiazekKatalogu);
}

TEST_F(PlikKatalogu, CheckingAFileLeavesTheDataAndReportsNothing) {
    Zapisz("katalog.kat", katalog_);
    ASSERT_TRUE(WczytajKatalog(folder_ + "katalog.kat"));
    // A copy, not a pointer: the next statement frees the options it is taken from.
    const TOpcje opcje = *Opcje;
    const std::string wiekszy = ZrobKatalog([] {
        Ksiazki->Dodaj(-1);
        // The checked catalogue differs from the loaded one in its options as well as its books,
        // so either of them leaking into the data would show.
        Opcje->KatalogKsiazki[KK_ISBN].Pozycja = 9;
    });
    UtworzDane(false);
    ASSERT_TRUE(WczytajKatalog(folder_ + "katalog.kat"));
    // Raised by hand, because a check that loaded data and reset the flag would otherwise pass
    // unnoticed.
    Ogolne->Zmieniony = true;

    EXPECT_TRUE(SprawdzKatalog(wiekszy));
    // The same files that make WczytajKatalog() report errors are refused here in silence.
    for (const TZlyPlik& zly : ZlePliki()) EXPECT_FALSE(SprawdzKatalog(zly.dane)) << zly.nazwa;
    EXPECT_TRUE(bledy_.empty());
    EXPECT_EQ(Ksiazki->size(), kKsiazekKatalogu);
    // The second book is the one out on loan; its loan entry has to survive the check too.
    EXPECT_EQ((*Ksiazki)[1].wypozyczenia.size(), 1u);
    EXPECT_EQ(Autorzy->size(), 3u);
    EXPECT_TRUE(*Opcje == opcje);
    EXPECT_TRUE(Ogolne->Zmieniony);
}

TEST_F(PlikKatalogu, ADownloadReplacesTheFileOnlyWithAWholeCatalogue) {
    Zapisz("katalog.kat", katalog_);
    ASSERT_TRUE(WczytajKatalog(folder_ + "katalog.kat"));
    fs::create_directory(folder_ + "serwer");
    const std::string nowy = ZrobKatalog([] { Ksiazki->Dodaj(-1); });
    UtworzDane(false);
    ASSERT_TRUE(WczytajKatalog(folder_ + "katalog.kat"));
    Zapisz("serwer/nowy.kat", nowy);
    // These three are answers of the server that no file written here stands behind under that
    // path; the damaged files join them below.
    std::vector<std::string> sciezki{"/brak.kat", "/ciety/nowy.kat", "/pusty"};
    for (const TZlyPlik& zly : ZlePliki()) {
        // The list already holds three paths, so the files are named zly3 to zly6, each name used
        // once.
        const std::string plik = "zly" + std::to_string(sciezki.size());
        Zapisz("serwer/" + plik, zly.dane);
        sciezki.push_back("/pliki/" + plik);
    }
    TSerwerTestowy serwer({folder_ + "serwer"});
    ASSERT_NE(serwer.Port(), 0);

    for (const std::string& sciezka : sciezki) {
        SCOPED_TRACE(sciezka);
        std::string opis;
        EXPECT_FALSE(PobierzKatalog(serwer.Adres(sciezka), folder_, &opis));
        EXPECT_FALSE(opis.empty());
        EXPECT_EQ(Czytaj("katalog.kat"), katalog_);
        EXPECT_EQ(Ksiazki->size(), kKsiazekKatalogu);
    }
    EXPECT_TRUE(bledy_.empty());
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);

    std::string opis;
    ASSERT_TRUE(PobierzKatalog(serwer.Adres("/pliki/nowy.kat"), folder_, &opis)) << opis;
    EXPECT_EQ(Czytaj("katalog.kat"), nowy);
    EXPECT_EQ(Ksiazki->size(), kKsiazekKatalogu);  // the reading is the viewer's next step
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(PlikKatalogu, ConfigurationRoundTripCutsTheAddressTo255Bytes) {
    TKonfiguracjaKatalogu k;
    k.niePokazujInfo = true;
    // The part before the letters has 26 bytes, so the address is 326 bytes long and 229 of the
    // 300 letters remain after the cut.
    k.adres = "http://biblioteka.example/" + std::string(300, 'a');
    k.glowne.prostokat = TProstokat{1, 2, 3, 4};
    k.ksiazki.prostokat = TProstokat{5, 6, 7, 8};
    k.ksiazki.siatki[0] = TStanSiatki{};
    k.ksiazki.siatki[0]->uklad.ColWidths = {20, 150, 151, 152};
    k.czytelnik.prostokat = TProstokat{9, 10, 11, 12};
    k.filtr.prostokat = TProstokat{13, 14, 15, 16};
    const std::string nazwa = NazwaKonfiguracjiKatalogu(folder_);
    EXPECT_EQ(nazwa, folder_ + "Kat2025.cfg");
    ASSERT_TRUE(ZapiszKonfiguracjeKatalogu(nazwa, k, 'g'));

    TKonfiguracjaKatalogu w;
    ASSERT_TRUE(CzytajKonfiguracjeKatalogu(nazwa, w));
    EXPECT_TRUE(w.niePokazujInfo);
    EXPECT_EQ(w.adres, k.adres.substr(0, 255));
    EXPECT_EQ(w.glowne.prostokat, k.glowne.prostokat);
    EXPECT_EQ(w.ksiazki.prostokat, k.ksiazki.prostokat);
    // Stops the test if the grid's state was not read, since the next line dereferences it.
    ASSERT_TRUE(w.ksiazki.siatki[0].has_value());
    EXPECT_EQ(w.ksiazki.siatki[0]->uklad, k.ksiazki.siatki[0]->uklad);
    EXPECT_EQ(w.czytelnik.prostokat, k.czytelnik.prostokat);
    EXPECT_EQ(w.filtr.prostokat, k.filtr.prostokat);
    EXPECT_TRUE(bledy_.empty());

    // A cut file is refused whole; another letter is reported.
    const std::string dane = Czytaj("Kat2025.cfg");
    // Tries every shorter length, from an empty file to one byte missing, so a cut inside any
    // field is covered.
    for (size_t n = 0; n < dane.size(); ++n) {
        Zapisz("Kat2025.cfg", dane.substr(0, n));
        TKonfiguracjaKatalogu c;
        // A marker: a reader that filled the structure before finding the cut would overwrite it.
        c.adres = "bez zmian";
        EXPECT_FALSE(CzytajKonfiguracjeKatalogu(nazwa, c)) << n;
        EXPECT_EQ(c.adres, "bez zmian");
    }
    // Unlike a cut catalogue, a cut configuration is refused without any error code.
    EXPECT_TRUE(bledy_.empty());
    Zapisz("Kat2025.cfg", "f" + dane.substr(1));
    EXPECT_FALSE(CzytajKonfiguracjeKatalogu(nazwa, w));
    // One code only; the catalogue's reader adds KB_BRAK_PLIKU in the same case.
    EXPECT_EQ(bledy_, std::vector<int>{KB_WERSJA});
}

}  // namespace
