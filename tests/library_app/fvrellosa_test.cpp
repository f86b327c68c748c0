/*
 * Exercises the form's file operations (open, save, start-up configuration, catalogue, dictionary
 * import and export) against real files in a temporary folder. The fixture builds fresh global
 * data for each test and replaces the file dialog, the error reporter and the status bar with
 * callbacks that record what they receive. A test puts the dialog's answer in wybor_, calls losa_,
 * then checks the globals, the disk and the records.
 */
#include "fvrellosa.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "blad.h"
#include "dane.h"
#include "dialogi.h"
#include "files.h"
#include "folder_testowy.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "plik_danych.h"
#include "qtekst.h"

namespace fs = std::filesystem;

namespace {

class Losa : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = tymczasowy_.Sciezka();
        // Must come first, since the folder parameters below are written through the global
        // Ogolne.
        UtworzDane(true);
        Ogolne->Parametry.FolderProgramu = folder_;
        Ogolne->Parametry.FolderDokumentow = folder_;
        UstawZglaszanieBledu([this](int k) { bledy_.push_back(k); });
        plat::UstawWyborPliku([this](plat::TWyborPliku& w) {
            dialogi_.push_back(w.tytul.toStdString() + (w.zapis ? " zapis" : " odczyt"));
            // An empty wybor_ plays the user cancelling. The title is recorded before this, so
            // cancelled dialogs show up in dialogi_ too.
            if (wybor_.empty()) return false;
            w.nazwa = plat::QSciezka(wybor_);
            return true;
        });
        losa_.PokazSciezke = [this](const std::string& s) { pasek_ = s; };
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they are removed before it is destroyed.
        plat::UsunOdpowiedzi();
        UstawZglaszanieBledu(nullptr);
        UsunDane();
    }

    TFolderTestowy tymczasowy_{"losa"};
    Tffvrellosa losa_;
    // pasek_ starts with a marker text, which tells "never called" apart from "called with an
    // empty path".
    std::string folder_, wybor_, pasek_ = "bez zmian";
    std::vector<std::string> dialogi_;
    std::vector<int> bledy_;
};

TEST_F(Losa, OpenAndSaveAsThroughTheDialogs) {
    Ksiazki->Dodaj(-1);
    (*Ksiazki)[0].tyt = "Lalka";
    // save-as cancelled: nothing written, still modified, no name
    EXPECT_FALSE(losa_.ZapiszPlik("", false));
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(pasek_, "bez zmian");
    EXPECT_EQ(dialogi_, (std::vector<std::string>{"Zapis danych biblioteki zapis"}));

    wybor_ = folder_ + "biblioteka.skv";
    ASSERT_TRUE(losa_.ZapiszJako());
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(losa_.SaveDialog1.nazwaPliku, wybor_);
    EXPECT_EQ(pasek_, wybor_);
    EXPECT_TRUE(plat::PlikIstnieje(wybor_));

    // Rebuilding the data empties Ksiazki, so the title checked later can only have come from the
    // file. The program folder is set again because it is kept in the global data.
    UtworzDane(true);
    Ogolne->Parametry.FolderProgramu = folder_;
    pasek_.clear();
    wybor_.clear();
    EXPECT_FALSE(losa_.Odczytaj());  // cancelled
    EXPECT_TRUE(Ksiazki->empty());
    wybor_ = folder_ + "biblioteka.skv";
    ASSERT_TRUE(losa_.Odczytaj());
    ASSERT_EQ(Ksiazki->size(), 1u);
    EXPECT_EQ((*Ksiazki)[0].tyt, "Lalka");
    EXPECT_EQ(pasek_, wybor_);
    EXPECT_EQ(losa_.SaveDialog1.nazwaPliku, wybor_);

    // a failed read keeps the names and the status bar
    wybor_ = folder_ + "brak.skv";
    pasek_ = "stary";
    EXPECT_FALSE(losa_.Odczytaj());
    EXPECT_EQ(pasek_, "stary");
    EXPECT_EQ(losa_.SaveDialog1.nazwaPliku, folder_ + "biblioteka.skv");
    // The list covers the whole test: the missing file reported code 1 once, and neither cancelled
    // dialog reported anything.
    EXPECT_EQ(bledy_, (std::vector<int>{1}));
}

TEST_F(Losa, ReadingWithoutANameReportsWhatTheOpenDialogLedTo) {
    ASSERT_TRUE(ZapiszPlikDanych(folder_ + "dobry.skv", false));
    // This file exists but has unacceptable content, while brak.skv below is never created, so two
    // different failures are covered.
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(folder_ + "zly.skv", "g\x05"));
    const struct {
        const char* wybor;  // "" cancels the dialog
        bool wynik;
    } przypadki[] = {{"", false}, {"zly.skv", false}, {"brak.skv", false}, {"dobry.skv", true}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wybor);
        // Joining the folder with "" would give a non-empty path, and the callback would no longer
        // cancel.
        wybor_ = *p.wybor ? folder_ + p.wybor : std::string();
        dialogi_.clear();
        EXPECT_EQ(losa_.WczytajPlik(""), p.wynik);
        // Exactly one dialog per case: a failed read does not ask again.
        EXPECT_EQ(dialogi_, (std::vector<std::string>{"Odczyt danych biblioteki odczyt"}));
    }
}

TEST_F(Losa, ConfigurationRemembersTheFileAndTheSwitch) {
    EXPECT_FALSE(losa_.WczytajStart());  // no configuration file yet
    losa_.SaveDialog1.nazwaPliku = "/dom/ola/b.skv";
    losa_.UstawNiePokazujInfo(true);
    ASSERT_TRUE(losa_.ZapiszStart());
    EXPECT_TRUE(plat::PlikIstnieje(folder_ + "vrel2025.cfg"));
    // Flipped back so that the true expected below must come from the configuration file.
    losa_.UstawNiePokazujInfo(false);
    ASSERT_TRUE(losa_.WczytajStart());
    // The name was saved from SaveDialog1 but is restored into OpenDialog1.
    EXPECT_EQ(losa_.OpenDialog1.nazwaPliku, "/dom/ola/b.skv");
    EXPECT_TRUE(losa_.NiePokazujInfo());
    // a file named on the command line takes the remembered one's place
    Ogolne->Parametry.PlikPodany = true;
    Ogolne->Parametry.Plik = "/inny.skv";
    ASSERT_TRUE(losa_.WczytajStart());
    EXPECT_EQ(losa_.OpenDialog1.nazwaPliku, "/inny.skv");
}

TEST_F(Losa, CatalogueCopiesAndDictionaryFiles) {
    ASSERT_TRUE(losa_.ZapiszKatalog());
    EXPECT_TRUE(plat::PlikIstnieje(folder_ + "katalog.kat"));
    // Pins the lower-case spelling; this check needs a case-sensitive file system.
    EXPECT_FALSE(plat::PlikIstnieje(folder_ + "Katalog.kat"));

    ASSERT_TRUE(losa_.ZapiszMigawke(folder_ + "ma0.skv"));
    // Only the owner may read and write the copy; any group or other permission bit fails the
    // comparison.
    EXPECT_EQ(fs::status(folder_ + "ma0.skv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // export: the dialog proposes the stem in the program folder; cancelling writes nothing
    EXPECT_TRUE(losa_.EksportujSlownik("formy_nabycia", *FormyNabycia));
    // wybor_ is still empty, so the export was cancelled yet returned true, unlike a cancelled
    // ZapiszPlik or Odczytaj.
    EXPECT_EQ(losa_.SaveDialog2.nazwaPliku, "formy_nabycia.slo");
    EXPECT_EQ(losa_.SaveDialog2.folder, folder_);
    wybor_ = folder_ + "formy.slo";
    ASSERT_TRUE(losa_.EksportujSlownik("formy_nabycia", *FormyNabycia));
    const size_t przed = Autorzy->size();
    // wybor_ still names formy.slo, so the exported entries are added to a different dictionary,
    // and Autorzy grows by three rather than being replaced.
    ASSERT_TRUE(losa_.ImportujSlownik("autorzy", *Autorzy));
    EXPECT_EQ(Autorzy->size(), przed + 3);
    EXPECT_EQ(dialogi_.back(), "Importuj dane słownikowe odczyt");
}

}  // namespace
