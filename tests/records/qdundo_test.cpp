#include "qdundo.h"

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "days.h"
#include "files.h"
#include "folder_testowy.h"

namespace fs = std::filesystem;

namespace {

// Writes "zapis N" for its N-th call, as the data-file writer would: atomically, mode 0600.
// A call listed in bledne fails, by returning false or, when rzuca, by throwing.
class TCelTestowy : public Tfqdundointerface {
public:
    bool WczytajMigawke(const std::string&) override { return false; }
    bool ZapiszMigawke(const std::string& nazwa) override {
        ++wywolania;
        nazwy.push_back(nazwa);
        if (bledne.count(wywolania)) {
            if (rzuca) throw std::runtime_error("zapis");
            return false;
        }
        return plat::ZapiszPlikAtomowo(nazwa, "zapis " + std::to_string(wywolania), TrybKopii);
    }
    int wywolania = 0;
    std::vector<std::string> nazwy;
    std::set<int> bledne;
    bool rzuca = false;
};

const double kListopad = static_cast<double>(plat::DzienDaty(2024, 11, 20));
const double kLipiec = static_cast<double>(plat::DzienDaty(2025, 7, 3));
const double kMarzec = static_cast<double>(plat::DzienDaty(2025, 3, 31));

class Qdundo : public ::testing::Test {
protected:
    void SetUp() override {
        staraMaska_ = ::umask(022);
        baza_ = tymczasowy_.Sciezka();
        // The ring's folder does not exist yet, nor does its parent.
        folder_ = baza_ + "state/velmora/";
    }
    void TearDown() override {
        ::umask(staraMaska_);
    }
    void Ustaw(double dzien, int interwal = 1) { ring_.Ustaw(interwal, 10, folder_, "", "skv", true, &cel_, dzien); }
    // Name -> contents of every file in the ring's folder.
    std::map<std::string, std::string> Pliki() const {
        std::map<std::string, std::string> wynik;
        if (!fs::exists(folder_)) return wynik;
        for (const auto& w : fs::directory_iterator(folder_)) {
            std::string dane;
            plat::CzytajCalyPlik(w.path().string(), dane);
            wynik[w.path().filename().string()] = dane;
        }
        return wynik;
    }
    static unsigned Tryb(const std::string& sciezka) {
        struct stat st {};
        return ::stat(sciezka.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0u;
    }

    mode_t staraMaska_ = 0;
    TFolderTestowy tymczasowy_{"qdundo"};
    std::string baza_;
    std::string folder_;
    TCelTestowy cel_;
    Tfqdundo ring_;
};

TEST_F(Qdundo, ElevenSavesInNovemberKeepTenCopiesDroppingTheFirst) {
    Ustaw(kListopad);
    // a copy of another month stays untouched
    ASSERT_TRUE(plat::UtworzFolder(folder_));
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(folder_ + "ma0.skv", "marzec"));
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(ring_.CichyZapis());
    std::map<std::string, std::string> oczekiwane{{"ma0.skv", "marzec"}};
    for (int i = 0; i < 10; ++i) oczekiwane["li" + std::to_string(i) + ".skv"] = "zapis " + std::to_string(i + 2);
    EXPECT_EQ(Pliki(), oczekiwane);
    EXPECT_EQ(ring_.ZapisaneKopie(), 10);
    EXPECT_EQ(cel_.nazwy.back(), folder_ + "li9.skv");

    // A new run over the full ring drops its oldest copy first.
    Ustaw(kListopad);
    EXPECT_EQ(ring_.ZapisaneKopie(), 10);
    EXPECT_TRUE(ring_.CichyZapis());
    EXPECT_EQ(Pliki()["li0.skv"], "zapis 3");
    EXPECT_EQ(Pliki()["li9.skv"], "zapis 12");
}

TEST_F(Qdundo, ARunGoesOnWithTheCopiesOfEarlierRuns) {
    for (int run = 0; run < 2; ++run) {
        Ustaw(kListopad);
        EXPECT_EQ(ring_.ZapisaneKopie(), 3 * run);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(ring_.CichyZapis());
    }
    std::map<std::string, std::string> oczekiwane;
    for (int i = 0; i < 6; ++i) oczekiwane["li" + std::to_string(i) + ".skv"] = "zapis " + std::to_string(i + 1);
    EXPECT_EQ(Pliki(), oczekiwane);
}

// A copy that failed in an earlier run leaves a gap; the next run goes on
// after the highest copy, never over the newest ones.
TEST_F(Qdundo, ANewRunGoesOnAfterTheHighestCopyPastAnyGap) {
    const struct {
        std::vector<int> stare;    // copies left by the earlier run, copy i holding "stara i"
        int zapisane;              // the copies written the new run starts with
        std::vector<int> potem;    // after one copy: what copy 0, 1, ... hold; -1 none, 10 the new copy
    } przypadki[] = {
        {{0, 1, 3}, 4, {0, 1, -1, 3, 10, -1, -1, -1, -1, -1}},
        {{1, 2}, 3, {-1, 1, 2, 10, -1, -1, -1, -1, -1, -1}},
        {{9}, 10, {-1, -1, -1, -1, -1, -1, -1, -1, 9, 10}},
        // a full ring with a gap drops only its oldest copy
        {{0, 1, 2, 3, 5, 6, 7, 8, 9}, 10, {1, 2, 3, -1, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::PrintToString(p.stare));
        fs::remove_all(folder_);
        ASSERT_TRUE(plat::UtworzFolder(folder_));
        for (int i : p.stare)
            ASSERT_TRUE(plat::ZapiszPlikAtomowo(folder_ + "li" + std::to_string(i) + ".skv", "stara " + std::to_string(i)));
        cel_ = TCelTestowy();
        Ustaw(kListopad);
        EXPECT_EQ(ring_.ZapisaneKopie(), p.zapisane);
        EXPECT_TRUE(ring_.CichyZapis());
        std::map<std::string, std::string> oczekiwane;
        for (int i = 0; i < 10; ++i) {
            const int z = p.potem[static_cast<size_t>(i)];
            if (z >= 0) oczekiwane["li" + std::to_string(i) + ".skv"] = z == 10 ? "zapis 1" : "stara " + std::to_string(z);
        }
        EXPECT_EQ(Pliki(), oczekiwane);
    }
}

TEST_F(Qdundo, CopiesArePrivateInAFolderMadePrivate) {
    Ustaw(kListopad);
    ASSERT_TRUE(ring_.CichyZapis());
    EXPECT_EQ(Tryb(baza_ + "state"), 0700u);
    EXPECT_EQ(Tryb(folder_), 0700u);
    EXPECT_EQ(Tryb(folder_ + "li0.skv"), 0600u);
    // a copy moved down the ring keeps its mode
    for (int i = 0; i < 10; ++i) ring_.CichyZapis();
    EXPECT_EQ(Tryb(folder_ + "li0.skv"), 0600u);
    EXPECT_EQ(Tryb(folder_ + "li9.skv"), 0600u);
}

TEST_F(Qdundo, NamesCarryTheMonthOfTheStartDate) {
    const struct {
        int miesiac;
        const char* kod;
    } miesiace[] = {{1, "st"}, {2, "lu"}, {3, "ma"},  {4, "kw"},  {5, "mj"},  {6, "cz"},
                    {7, "li"}, {8, "si"}, {9, "wr"}, {10, "pa"}, {11, "li"}, {12, "gr"}};
    for (const auto& m : miesiace) {
        ring_.Ustaw(1, 10, "/x/", "", "skv", true, &cel_, static_cast<double>(plat::DzienDaty(2025, m.miesiac, 28)));
        EXPECT_EQ(ring_.NazwaKopii(3), std::string("/x/") + m.kod + "3.skv") << m.miesiac;
    }
    // July and November write the same names.
    Ustaw(kLipiec);
    const std::string lipiec = ring_.NazwaKopii(7);
    Ustaw(kListopad);
    EXPECT_EQ(ring_.NazwaKopii(7), lipiec);
    EXPECT_EQ(lipiec, folder_ + "li7.skv");

    ring_.Ustaw(1, 10, "/x/", "q", "tbk", true, &cel_, kMarzec);
    EXPECT_EQ(ring_.NazwaKopii(3), "/x/qma3.tbk");
    ring_.Ustaw(1, 10, "/x/", "q", "tbk", false, &cel_, kMarzec);
    EXPECT_EQ(ring_.NazwaKopii(12), "/x/q12.tbk");
    // without a date given, today's month
    ring_.Ustaw(1, 10, "/x/", "", "skv", true, &cel_);
    EXPECT_EQ(ring_.KodMiesiacaKopii(), Tfqdundo::KodMiesiaca(plat::DataDnia(plat::Dzisiaj()).miesiac));
}

TEST_F(Qdundo, AFailedCopyCountsAsWrittenAndTheRingCarriesOn) {
    for (bool rzuca : {false, true}) {
        SCOPED_TRACE(rzuca ? "throws" : "returns false");
        fs::remove_all(folder_);
        cel_ = TCelTestowy();
        cel_.rzuca = rzuca;
        cel_.bledne = {3};
        Ustaw(kListopad);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(ring_.CichyZapis(), i != 3) << i;
        EXPECT_EQ(Pliki(), (std::map<std::string, std::string>{
                               {"li0.skv", "zapis 1"}, {"li1.skv", "zapis 2"}, {"li3.skv", "zapis 4"}}));
        for (int i = 5; i <= 11; ++i) EXPECT_TRUE(ring_.CichyZapis()) << i;
        // save 11 dropped save 1 and moved the others down past the gap
        std::map<std::string, std::string> oczekiwane;
        const int zawartosc[] = {2, 0, 4, 5, 6, 7, 8, 9, 10, 11};
        for (int i = 0; i < 10; ++i)
            if (zawartosc[i]) oczekiwane["li" + std::to_string(i) + ".skv"] = "zapis " + std::to_string(zawartosc[i]);
        EXPECT_EQ(Pliki(), oczekiwane);
        EXPECT_EQ(cel_.wywolania, 11);
    }
}

TEST_F(Qdundo, AnIntervalCountsRequestsBetweenCopies) {
    Ustaw(kListopad, 3);
    std::vector<bool> wyniki;
    std::vector<int> wywolania;
    for (int i = 0; i < 7; ++i) {
        wyniki.push_back(ring_.CichyZapis());
        wywolania.push_back(cel_.wywolania);
    }
    EXPECT_EQ(wyniki, std::vector<bool>(7, true));
    EXPECT_EQ(wywolania, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(Pliki(), (std::map<std::string, std::string>{{"li0.skv", "zapis 1"}, {"li1.skv", "zapis 2"}}));
}

TEST_F(Qdundo, NothingHappensBeforeUstaw) {
    EXPECT_FALSE(ring_.Wlaczony());
    EXPECT_FALSE(ring_.CichyZapis());
    EXPECT_EQ(ring_.ZapisaneKopie(), 0);
    EXPECT_EQ(ring_.LicznikInterwalu(), 1);
    Ustaw(kListopad);
    EXPECT_TRUE(ring_.Wlaczony());
    EXPECT_TRUE(ring_.CichyZapis());
    EXPECT_EQ(cel_.wywolania, 1);
}

}  // namespace
