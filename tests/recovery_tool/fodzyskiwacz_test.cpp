#include "fodzyskiwacz.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "cale_napisy.h"
#include "dane.h"
#include "folder_testowy.h"
#include "krzaki.h"
#include "plik_danych.h"
#include "qdundo.h"
#include "qtekst.h"
#include "radiogroup.h"

namespace fs = std::filesystem;

// Readable failures for the memo's lines.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}'; }

namespace {

const QString kStopka = QStringLiteral("Pliki znajdują się w katalogu:");
const QString kBrak = QStringLiteral("W katalogu śmieciowym nie ma plików z cichego zapisu.");

enum Program { Tobrak, Skarvik, Mostrel, Durvin };

// Each test gets a state folder of its own; the copies live in its velmora/.
class Odzyskiwacz : public ::testing::Test {
protected:
    void SetUp() override {
        stan_ = tymczasowy_.Folder();
        folder_ = stan_ + "/velmora/";
        if (const char* s = std::getenv("XDG_STATE_HOME")) zapisany_ = s;
        ::setenv("XDG_STATE_HOME", stan_.c_str(), 1);
    }
    void TearDown() override {
        if (zapisany_) ::setenv("XDG_STATE_HOME", zapisany_->c_str(), 1);
        else ::unsetenv("XDG_STATE_HOME");
    }

    // A file of the given size, last written at the given local time.
    void Plik(const std::string& nazwa, std::uintmax_t rozmiar = 10, int rok = 2025, int miesiac = 3, int dzien = 7,
              int godzina = 14, int minuta = 5) {
        fs::create_directories(folder_);
        std::ofstream(folder_ + nazwa, std::ios::binary).close();
        fs::resize_file(folder_ + nazwa, rozmiar);
        UstawCzas(folder_ + nazwa, rok, miesiac, dzien, godzina, minuta);
    }

    static void UstawCzas(const std::string& sciezka, int rok, int miesiac, int dzien, int godzina, int minuta) {
        std::tm t{};
        t.tm_year = rok - 1900;
        t.tm_mon = miesiac - 1;
        t.tm_mday = dzien;
        t.tm_hour = godzina;
        t.tm_min = minuta;
        t.tm_isdst = -1;
        const std::time_t czas = std::mktime(&t);
        const timespec czasy[2] = {{czas, 0}, {czas, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, sciezka.c_str(), czasy, 0), 0);
    }

    // The form as the program shows it at start.
    void Pokaz() {
        okno_.emplace();
        okno_->show();
    }

    void Wybierz(Program p) {
        // on the round mark: only the mark and the text take clicks
        QRadioButton* b = okno_->RadioGroup1->Przycisk(p);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        EXPECT_EQ(okno_->RadioGroup1->ItemIndex(), p);
    }

    QStringList Linie() const { return okno_->Memo1->toPlainText().split(QLatin1Char('\n')); }

    // The lines of the copies, sorted (the folder's own order is not fixed),
    // after checking the three closing lines.
    QStringList Kopie() const {
        QStringList l = Linie();
        if (l.size() < 4) {
            ADD_FAILURE() << l.join(QLatin1Char('|')).toStdString();
            return {};
        }
        EXPECT_EQ(l.mid(l.size() - 3), QStringList({QString(), kStopka, plat::QSciezka(folder_)}));
        l = l.mid(0, l.size() - 3);
        l.sort();
        return l;
    }

    TFolderTestowy tymczasowy_{"odzysk"};
    std::string stan_;
    std::string folder_;
    std::optional<std::string> zapisany_;
    std::optional<TForm1> okno_;
};

TEST_F(Odzyskiwacz, WindowAsDesigned) {
    Pokaz();
    EXPECT_EQ(okno_->windowTitle(), QStringLiteral("Odzyskiwanie plików z katalogu śmieciowego."));
    EXPECT_EQ(okno_->size(), QSize(710, 318));
    EXPECT_EQ(okno_->RadioGroup1->title(), QStringLiteral("Jaki program?"));
    EXPECT_EQ(okno_->RadioGroup1->Items(), QStringList({"Tobrak", "Skarvik", "Mostrel", "Durvin"}));
    EXPECT_EQ(okno_->RadioGroup1->Columns(), 4);
    EXPECT_EQ(okno_->RadioGroup1->ItemIndex(), Tobrak);
    EXPECT_EQ(okno_->Panel1->height(), 64);
    EXPECT_EQ(okno_->Memo1->geometry().top(), 64);
    EXPECT_EQ(okno_->Memo1->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x80));
}

TEST_F(Odzyskiwacz, NoTextOfTheWindowIsMangledPolish) {
    Plik("ma0.tbk", 77);
    Pokaz();
    EXPECT_EQ(KrzakiWOknach().join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(Odzyskiwacz, SkarvikListsTheCopiesAndNamesTheFolder) {
    for (const char* n : {"ma0.skv", "ma1.skv", "ma2.skv"}) Plik(n, 1234);
    Plik("ma0.tbk", 77);
    Pokaz();
    // At start the first program is chosen and listed at once.
    EXPECT_EQ(Kopie(), QStringList({"ma0.tbk,   77,   2025-03-07, 14:05"}));
    Wybierz(Skarvik);
    EXPECT_EQ(Kopie(), QStringList({"ma0.skv,   1234,   2025-03-07, 14:05", "ma1.skv,   1234,   2025-03-07, 14:05",
                                    "ma2.skv,   1234,   2025-03-07, 14:05"}));
}

// The library program's silent copies, written by its backup ring, are what
// the tool lists under "Skarvik".
TEST_F(Odzyskiwacz, ListsTheCopiesOfThreeSavesOfTheLibraryProgram) {
    struct TCel : Tfqdundointerface {
        bool WczytajMigawke(const std::string&) override { return false; }
        bool ZapiszMigawke(const std::string& nazwa) override { return ZapiszPlikDanych(nazwa, false, TrybKopii); }
    } cel;
    UtworzDane(true);
    Tfqdundo ring;
    ring.Ustaw(1, 10, folder_, "", "skv", true, &cel, 45000);  // a day in March 2023
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ring.CichyZapis());
    const auto rozmiar = fs::file_size(folder_ + "ma0.skv");
    UsunDane();
    Pokaz();
    Wybierz(Skarvik);
    const QStringList kopie = Kopie();
    ASSERT_EQ(kopie.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(kopie[i].startsWith(QString("ma%1.skv,   %2,   ").arg(i).arg(rozmiar))) << kopie[i].toStdString();
}

TEST_F(Odzyskiwacz, LineOfOneFile) {
    struct Przypadek {
        const char* nazwa;
        std::uintmax_t rozmiar;
        int rok, miesiac, dzien, godzina, minuta;
        const char* linia;
    };
    const Przypadek przypadki[] = {
        {"ma0.skv", 1234, 2025, 3, 7, 14, 5, "ma0.skv,   1234,   2025-03-07, 14:05"},
        {"li9.skv", 0, 2024, 11, 30, 9, 0, "li9.skv,   0,   2024-11-30, 9:00"},
        {"gr3.skv", 999, 2025, 12, 31, 23, 59, "gr3.skv,   999,   2025-12-31, 23:59"},
        // Sizes beyond 4 GiB (a sparse file).
        {"duzy.skv", 5368709120ull, 2025, 1, 1, 0, 10, "duzy.skv,   5368709120,   2025-01-01, 0:10"},
        {"źródło.skv", 1, 2025, 6, 15, 12, 30, "źródło.skv,   1,   2025-06-15, 12:30"},
    };
    Pokaz();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        fs::remove_all(folder_);
        Plik(p.nazwa, p.rozmiar, p.rok, p.miesiac, p.dzien, p.godzina, p.minuta);
        Wybierz(Skarvik);
        EXPECT_EQ(Kopie(), QStringList({QString::fromUtf8(p.linia)}));
    }
}

TEST_F(Odzyskiwacz, NothingToListGivesOneLine) {
    // missing folder, empty folder, only other programs' files and near misses
    Pokaz();
    Wybierz(Skarvik);
    EXPECT_EQ(Linie(), QStringList({kBrak}));
    EXPECT_FALSE(fs::exists(folder_));  // the tool creates nothing

    fs::create_directories(folder_);
    Wybierz(Skarvik);
    EXPECT_EQ(Linie(), QStringList({kBrak}));

    for (const char* n : {"ma0.tbk", "ma0.mst", "ma0.drv", "skv", "ma0.skv.bak", "ma0.skvx", "ma0_skv", "ma0.sk"})
        Plik(n);
    Wybierz(Skarvik);
    EXPECT_EQ(Linie(), QStringList({kBrak}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 8);
}

TEST_F(Odzyskiwacz, AnyNameWithTheExtensionIsListed) {
    Plik("notatki.skv", 5);
    Plik("MA0.SKV", 6);
    Plik(".skv", 7);
    Plik("ma1.tbk", 8);
    fs::create_directory(folder_ + "stare.skv");  // a folder: listed with size 0
    UstawCzas(folder_ + "stare.skv", 2024, 9, 1, 8, 30);
    Pokaz();
    Wybierz(Skarvik);
    EXPECT_EQ(Kopie(), QStringList({".skv,   7,   2025-03-07, 14:05", "MA0.SKV,   6,   2025-03-07, 14:05",
                                    "notatki.skv,   5,   2025-03-07, 14:05",
                                    "stare.skv,   0,   2024-09-01, 8:30"}));
}

TEST_F(Odzyskiwacz, EveryChoiceListsAgain) {
    Plik("ma0.skv", 1);
    Plik("ma0.drv", 2);
    Pokaz();
    Wybierz(Skarvik);
    EXPECT_EQ(Kopie(), QStringList({"ma0.skv,   1,   2025-03-07, 14:05"}));
    Wybierz(Mostrel);
    EXPECT_EQ(Linie(), QStringList({kBrak}));
    Wybierz(Durvin);
    EXPECT_EQ(Kopie(), QStringList({"ma0.drv,   2,   2025-03-07, 14:05"}));
    // Choosing the same program again reads the folder again.
    Plik("ma1.drv", 3);
    Wybierz(Durvin);
    EXPECT_EQ(Kopie(), QStringList({"ma0.drv,   2,   2025-03-07, 14:05", "ma1.drv,   3,   2025-03-07, 14:05"}));
    // Showing the window again lists again too.
    fs::remove(folder_ + "ma0.drv");
    okno_->hide();
    okno_->show();
    EXPECT_EQ(Kopie(), QStringList({"ma1.drv,   3,   2025-03-07, 14:05"}));
}

// Every fixed text of the tool's window is shown whole (see cale_napisy.h),
// at its opening size and its smallest, with each program chosen; the tool
// has no other window.
TEST_F(Odzyskiwacz, EveryTextOfTheWindowIsWhole) {
    Plik("ma0.skv");
    Pokaz();
    cale::TObchod obchod;
    for (Program p : {Tobrak, Skarvik, Mostrel, Durvin}) {
        Wybierz(p);
        obchod.Sprawdz(&*okno_, okno_->RadioGroup1->Items()[p]);
    }
    obchod.OczekujKlas(cale::TObchod::OknaProgramu());
    obchod.Zglos();
}

}  // namespace
