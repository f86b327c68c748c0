// Reads the frozen data files of tests/fixtures/dane/ (pliki_wzorcowe.h),
// one per layout letter, and checks what each holds.
#include "pliki_wzorcowe.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "blad.h"
#include "cp1250.h"
#include "czytelnicy.h"
#include "dane.h"
#include "files.h"
#include "kolumny.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "slowniki.h"
#include "stany_okien.h"

namespace {

// What the file of one letter holds: the grid layout generation of its
// window blocks and the groups of fields it carries.
struct TWzorzec {
    char litera;
    int siatki;      // 2002, 2004 or 2005
    bool odA;        // column positions, the denomination, numbers as numbers, the scanner
    bool odB;        // the write-off number and document, the colour mode
    bool odD;        // the error colouring switch
    bool odH;        // the colours, column colours, the inventory report window
    bool odS;        // lists of references, 16-bit volume, captions, the movement report window
    bool odV;        // prices as doubles
    bool odW;        // the FTP settings
    bool odZ;        // the reserve numbers
    bool klucze;     // column keys ("[")
    bool okno21;     // the readers-in-a-class window ("b")
};

// "T" drops two obsolete blocks; its file differs from "S" only in bytes.
constexpr TWzorzec kWzorce[] = {
    //  siatki  A      B      D      H      S      V      W      Z      [      b
    {'<', 2002, false, false, false, false, false, false, false, false, false, false},
    {'A', 2002, true,  false, false, false, false, false, false, false, false, false},
    {'B', 2002, true,  true,  false, false, false, false, false, false, false, false},
    {'D', 2002, true,  true,  true,  false, false, false, false, false, false, false},
    {'E', 2004, true,  true,  true,  false, false, false, false, false, false, false},
    {'H', 2004, true,  true,  true,  true,  false, false, false, false, false, false},
    {'I', 2005, true,  true,  true,  true,  false, false, false, false, false, false},
    {'S', 2005, true,  true,  true,  true,  true,  false, false, false, false, false},
    {'T', 2005, true,  true,  true,  true,  true,  false, false, false, false, false},
    {'V', 2005, true,  true,  true,  true,  true,  true,  false, false, false, false},
    {'W', 2005, true,  true,  true,  true,  true,  true,  true,  false, false, false},
    {'Z', 2005, true,  true,  true,  true,  true,  true,  true,  true,  false, false},
    {'[', 2005, true,  true,  true,  true,  true,  true,  true,  true,  true,  false},
    {'b', 2005, true,  true,  true,  true,  true,  true,  true,  true,  true,  true},
    {'g', 2005, true,  true,  true,  true,  true,  true,  true,  true,  true,  true},
};

std::string Wzorzec(char litera) {
    std::string dane;
    EXPECT_TRUE(plat::CzytajCalyPlik(VELMORA_FIXTURES "dane/" + PlikWzorcowy(litera), dane)) << litera;
    return dane;
}

class PlikiWzorcowe : public ::testing::Test {
protected:
    void SetUp() override {
        UstawZglaszanieBledu([this](int k) { bledy_.push_back(k); });
        UtworzDane(true);
    }
    void TearDown() override {
        UsunDane();
        UstawZglaszanieBledu(nullptr);
    }

    std::vector<int> bledy_;
};

TEST_F(PlikiWzorcowe, TheTableHoldsEveryLetterOfTheFiles) {
    ASSERT_EQ(std::size(kWzorce), kLiteryWzorcow.size());
    for (size_t i = 0; i < kLiteryWzorcow.size(); ++i) EXPECT_EQ(kWzorce[i].litera, kLiteryWzorcow[i]);
    EXPECT_EQ(kLiteryWzorcow.front(), kNajstarszaWersja);
    EXPECT_EQ(kLiteryWzorcow.back(), kBiezacaWersja);
}

TEST_F(PlikiWzorcowe, EachLetterReadsToWhatItsFileHolds) {
    for (const TWzorzec& w : kWzorce) {
        SCOPED_TRACE(std::string("litera ") + w.litera);
        const std::string plik = Wzorzec(w.litera);
        ASSERT_FALSE(plik.empty());
        ASSERT_EQ(plik[0], w.litera);
        UtworzDane(true);
        const TOpcje przed = *Opcje;
        ASSERT_NO_THROW(CzytajDane(plik));
        EXPECT_EQ(Ogolne->Wersja, w.litera);

        ASSERT_EQ(Ksiazki->size(), 1u);
        const TKsiazka& k = (*Ksiazki)[0];
        EXPECT_EQ(k.tyt, "Pan Tadeusz");
        EXPECT_EQ(k.aut, 0);
        EXPECT_EQ(k.rodz, w.odS ? Odwolania({1, 0}) : Odwolania({1}));
        EXPECT_EQ(k.klucz, w.odS ? Odwolania({0, 1}) : Odwolania({0}));
        EXPECT_EQ(k.rok_wyd, 1834);
        EXPECT_EQ(k.tom, 2);
        EXPECT_EQ(k.sygn, "M-1");
        EXPECT_EQ(k.num_inw, "17");
        EXPECT_EQ(k.isbn, "83-1");
        EXPECT_EQ(k.ukd, "821");
        EXPECT_EQ(k.opis, "epopeja");
        EXPECT_EQ(k.cena, 12.5);
        EXPECT_EQ(k.wart, w.odV ? 0.1 : static_cast<double>(0.1f));
        EXPECT_EQ(k.denom, w.odA ? 1 : TKsiazka().denom);
        EXPECT_EQ(k.dow_nab, "F/7");
        EXPECT_EQ(k.data_wpis, 40000);
        EXPECT_EQ(k.num_ubyt, w.odB ? "U3" : "");
        EXPECT_EQ(k.dow_kas, w.odB ? "K1" : "");
        EXPECT_EQ(k.data_kas, 41000);
        EXPECT_EQ(k.uwagi, plat::Utf8DoCp1250("zniszczona okładka"));
        EXPECT_EQ(k.kolor, 0x112233u);
        ASSERT_EQ(k.wypozyczenia.size(), 1u);  // the mirror of the reader's loan
        EXPECT_EQ(k.wypozyczenia[0].czytelnik, 0);

        ASSERT_EQ(Czytelnicy->size(), 1u);
        const TCzytelnik& c = (*Czytelnicy)[0];
        EXPECT_EQ(c.nazw, "Nowak");
        EXPECT_EQ(c.imie, plat::Utf8DoCp1250("Łucja"));
        EXPECT_EQ(c.num_kart, 7);
        EXPECT_EQ(c.plac, w.odS ? Odwolania({0, 1}) : Odwolania({0}));
        EXPECT_EQ(c.typ, Odwolania({1}));
        EXPECT_EQ(c.adres, "Polna 1");
        EXPECT_EQ(c.data_zap, 44000);
        EXPECT_EQ(c.kolor, 0x445566u);
        EXPECT_EQ(c.wypozyczenia, (TWypozyczenia{TWypCzy(0, 45000, 0, 45020)}));

        ASSERT_EQ(Autorzy->size(), 1u);
        EXPECT_EQ((*Autorzy)[0].Tekst, "Mickiewicz");

        const TOpcja& tytul = Opcje->Ksiazki[KK_TYTUL];
        const TOpcja& tytulPrzed = przed.Ksiazki[KK_TYTUL];
        EXPECT_EQ(tytul.Naglowek, w.odS ? "Nazwa" : tytulPrzed.Naglowek);
        EXPECT_EQ(tytul.Klucz, w.klucze ? "nazwa" : tytulPrzed.Klucz);
        EXPECT_EQ(tytul.Pozycja, w.odA ? 3 : 1);  // before "A" the byte only said "shown"
        EXPECT_EQ(tytul.Kolor, w.odH ? 0x00FF00u : tytulPrzed.Kolor);
        EXPECT_EQ(Opcje->OkresWypozyczenia, 21);
        EXPECT_EQ(Opcje->NumeryJakLiczby, w.odA ? 0 : przed.NumeryJakLiczby);
        EXPECT_EQ(Opcje->KolorujBledy, w.odD ? 1 : przed.KolorujBledy);
        EXPECT_EQ(Opcje->Kolory[0], w.odH ? 0x0000FFu : 0xFFFFFFu);  // older colours meant something else
        EXPECT_EQ(Opcje->Kolory[1], w.odH ? przed.Kolory[1] : 0xFFFFFFu);
        EXPECT_EQ(Opcje->Skaner, w.odA ? 1 : przed.Skaner);
        EXPECT_EQ(Opcje->TrybKolorow, w.odB ? TOpcje::KOLORY_KOLUMNY : przed.TrybKolorow);
        EXPECT_EQ(Opcje->FtpSerwer, w.odW ? "ftp.szkola.pl" : przed.FtpSerwer);
        EXPECT_EQ(Opcje->FtpUzytkownik, w.odW ? "bib" : przed.FtpUzytkownik);
        EXPECT_EQ(Opcje->RezerwaLiczby[0], w.odZ ? 5 : przed.RezerwaLiczby[0]);

        EXPECT_EQ(StanyOkien->Okno(0).prostokat, (TProstokat{0, 0, 400, 300}));
        EXPECT_EQ(StanyOkien->Okno(20).prostokat, (TProstokat{20, 20, 420, 320}));
        EXPECT_EQ(StanyOkien->Okno(18).prostokat.has_value(), w.odH);
        EXPECT_EQ(StanyOkien->Okno(19).prostokat.has_value(), w.odS);
        EXPECT_EQ(StanyOkien->Okno(21).prostokat.has_value(), w.okno21);
        EXPECT_EQ(StanyOkien->Okno(4).siatki[1].has_value(), w.odS);
        const std::optional<TStanSiatki>& siatka = StanyOkien->Okno(1).siatki[0];
        ASSERT_TRUE(siatka.has_value());
        EXPECT_EQ(siatka->uklad.ColWidths, (std::vector<int32_t>{40, 50}));
        EXPECT_EQ(siatka->uklad.RowHeights, (std::vector<int32_t>{20, 18}));
        EXPECT_EQ(siatka->litera, w.siatki == 2005 ? w.litera : -1);
        ASSERT_TRUE(StanyOkien->Okno(17).siatki[0].has_value());  // always the newest layout
        EXPECT_EQ(StanyOkien->Okno(17).siatki[0]->litera, w.litera);
        EXPECT_TRUE(bledy_.empty());

        // The file was read to its last byte: one byte less no longer reads.
        UtworzDane(true);
        EXPECT_THROW(CzytajDane(std::string_view(plik).substr(0, plik.size() - 1)), plat::BladOdczytu);
    }
}

TEST_F(PlikiWzorcowe, TheNewestFileIsWrittenBackByteForByte) {
    const std::string plik = Wzorzec(kBiezacaWersja);
    CzytajDane(plik);
    EXPECT_EQ(ZapiszDane(false), plik);
}

}  // namespace

namespace {

// The program reads a data file through a window; values and texts that
// straddle two windows read as they do from the whole file in memory.
TEST_F(PlikiWzorcowe, EveryLetterReadsTheSameThroughAFileWindowOfAnySize) {
    for (const TWzorzec& w : kWzorce) {
        SCOPED_TRACE(w.litera);
        const std::string nazwa = VELMORA_FIXTURES "dane/" + PlikWzorcowy(w.litera);
        CzytajDane(Wzorzec(w.litera));
        const std::string zPamieci = ZapiszDane(false);
        for (size_t okno : {size_t{1}, size_t{3}, size_t{7}, size_t{64}}) {
            UsunDane();
            UtworzDane(true);
            const auto plik = plat::CzytnikPliku::Otworz(nazwa, okno);
            ASSERT_TRUE(plik);
            CzytajDane(*plik);
            EXPECT_EQ(ZapiszDane(false), zPamieci) << okno;
        }
        UsunDane();
        UtworzDane(true);
    }
}

}  // namespace
