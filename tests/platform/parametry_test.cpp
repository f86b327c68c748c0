/*
 * Checks how the start-up parameters derive their folders and data file from the environment and
 * the command line, and how hourglass guards put the previous cursor back. The folder tests change
 * HOME or the XDG variables first and then build a new TParametryUruchomieniowe, because the
 * folders are worked out when the object is made. The program arguments and the cursor handlers
 * belong to the whole process, so the tests that set them also reset them before they end.
 */
#include "parametry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "cursor.h"
#include "files.h"
#include "folder_testowy.h"
#include "folders.h"

namespace fs = std::filesystem;

namespace {

// Runs each test with a home folder of its own and no XDG variables.
class Folders : public ::testing::Test {
protected:
    // Keeps the old value of each variable, or nullopt for one that was not set, so that TearDown
    // can tell an unset variable from an empty one.
    void SetUp() override {
        dom_ = tymczasowy_.Folder();
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_DATA_DIRS"}) {
            const char* s = std::getenv(v);
            // The text is copied into a string before unsetenv, since the pointer from getenv need
            // not stay valid once the environment changes.
            zapisane_.emplace_back(v, s ? std::optional<std::string>(s) : std::nullopt);
            ::unsetenv(v);
        }
        ::setenv("HOME", dom_.c_str(), 1);
    }
    void TearDown() override {
        for (auto& [nazwa, wartosc] : zapisane_) {
            if (wartosc) ::setenv(nazwa.c_str(), wartosc->c_str(), 1);
            else ::unsetenv(nazwa.c_str());
        }
        fs::remove_all(dom_);
    }
    TFolderTestowy tymczasowy_{"home"};
    // Home folder without a slash at its end: the tests append paths that begin with one.
    std::string dom_;
    std::vector<std::pair<std::string, std::optional<std::string>>> zapisane_;
};

TEST_F(Folders, ProgramFolderIsTheExecutablesFolder) {
    TParametryUruchomieniowe p;
    // The link is resolved first, and the slash is added because parent_path drops it.
    EXPECT_EQ(p.FolderProgramu, fs::canonical("/proc/self/exe").parent_path().string() + "/");
    EXPECT_FALSE(p.PlikPodany);
}

// The same home gives two answers: the program folder while Documents is missing, and Documents
// for an object built after it was created.
TEST_F(Folders, DocumentsFallBackToTheProgramFolder) {
    TParametryUruchomieniowe bez;
    EXPECT_EQ(bez.FolderDokumentow, bez.FolderProgramu);
    fs::create_directory(dom_ + "/Documents");
    TParametryUruchomieniowe z;
    EXPECT_EQ(z.FolderDokumentow, dom_ + "/Documents/");
}

TEST_F(Folders, DocumentsFromUserDirs) {
    fs::create_directories(dom_ + "/.config");
    fs::create_directories(dom_ + "/Dokumenty");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the parameters read it.
    std::ofstream(dom_ + "/.config/user-dirs.dirs") << "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n";
    TParametryUruchomieniowe p;
    EXPECT_EQ(p.FolderDokumentow, dom_ + "/Dokumenty/");
}

TEST_F(Folders, TemporaryFolderIsPrivateStateFolder) {
    TParametryUruchomieniowe p;
    EXPECT_EQ(p.FolderTymczasowy, dom_ + "/.local/state/velmora/");
    EXPECT_FALSE(plat::FolderIstnieje(p.FolderTymczasowy));  // made only when a copy is written
    ::setenv("XDG_STATE_HOME", (dom_ + "/stan").c_str(), 1);
    EXPECT_EQ(TParametryUruchomieniowe().FolderTymczasowy, dom_ + "/stan/velmora/");
    ::setenv("XDG_STATE_HOME", "wzgledny", 1);  // not absolute: ignored
    EXPECT_EQ(TParametryUruchomieniowe().FolderTymczasowy, dom_ + "/.local/state/velmora/");
    ::setenv("XDG_STATE_HOME", ("/" + std::string(1000, 'x')).c_str(), 1);
    // An absolute path of 1001 characters is not used either, but here the program folder takes
    // its place, not the default below HOME as for the relative path.
    TParametryUruchomieniowe dlugi;
    EXPECT_EQ(dlugi.FolderTymczasowy, dlugi.FolderProgramu);
}

TEST_F(Folders, EveryFolderEndsWithASlash) {
    TParametryUruchomieniowe p;
    for (const std::string* f : {&p.FolderProgramu, &p.FolderDokumentow, &p.FolderWspolnychDokumentow,
                                 &p.FolderDanychLokalnych, &p.FolderWspolnychDanych, &p.FolderProgramow,
                                 &p.FolderTymczasowy}) {
        ASSERT_FALSE(f->empty());
        EXPECT_EQ(f->back(), '/') << *f;
    }
}

// Arguments with an equals sign are not taken as the file. A relative name is joined to the
// program folder, while a path starting with a slash or a drive letter stays as given.
TEST(CommandLine, DataFileArguments) {
    const std::string prog = plat::FolderProgramu();
    struct Przypadek {
        std::vector<std::string> argumenty;
        bool podany;
        std::string plik;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {{}, false, ""},
             {{"a=1", "dane.skv"}, true, prog + "dane.skv"},
             {{"a=1"}, false, ""},
             {{"C:\\dane\\x.skv", "y.skv"}, true, prog + "y.skv"},  // the last file argument counts
             {{"y.skv", "C:\\dane\\x.skv"}, true, "C:\\dane\\x.skv"},
             {{"/home/ola/biblioteka.skv"}, true, "/home/ola/biblioteka.skv"},
             {{"x"}, true, prog + "x"},
             {{"podkatalog/b.skv", "z=wartosc"}, true, prog + "podkatalog/b.skv"},
         }) {
        TParametryUruchomieniowe par(p.argumenty);
        EXPECT_EQ(par.PlikPodany, p.podany);
        EXPECT_EQ(par.Plik, p.plik);
        // The remembered file is opened only when no file was named; the file to remember at the
        // end is the current one in both cases.
        EXPECT_EQ(par.PlikStartowy("/zapamietany.skv"), p.podany ? p.plik : "/zapamietany.skv");
        EXPECT_EQ(par.PlikKoncowy("/obecny.skv"), "/obecny.skv");
    }
}

TEST(CommandLine, ProgramArgumentsAreRecorded) {
    char a0[] = "_vrel_", a1[] = "b=2", a2[] = "plik.skv";
    char* argv[] = {a0, a1, a2, nullptr};
    plat::UstawArgumentyProgramu(3, argv);
    EXPECT_EQ(plat::ArgumentyProgramu(), (std::vector<std::string>{"b=2", "plik.skv"}));
    // A count of 1 leaves only the program's own name, so later tests find no arguments.
    plat::UstawArgumentyProgramu(1, argv);
}

TEST(HourglassCursor, NestedGuardsRestoreInReverseOrder) {
    std::vector<int> ustawiane;
    int biezacy = 7;  // some other cursor showing before
    // Both handlers refer to locals of this test, so they must be removed before it returns.
    plat::UstawObslugeKursora([&] { return biezacy; }, [&](int k) { biezacy = k; ustawiane.push_back(k); });
    {
        KlepsydrKursor pierwszy;
        EXPECT_EQ(biezacy, plat::KursorKlepsydra);
        {
            KlepsydrKursor drugi;
            EXPECT_EQ(biezacy, plat::KursorKlepsydra);
        }
        EXPECT_EQ(biezacy, plat::KursorKlepsydra);
    }
    EXPECT_EQ(biezacy, 7);
    // The first guard saves 7 and sets 1, the second saves 1 and sets 1; on leaving, the second
    // puts back 1 and the first 7.
    EXPECT_EQ(ustawiane, (std::vector<int>{1, 1, 1, 7}));
    try {
        KlepsydrKursor k;
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(biezacy, 7);
    plat::UstawObslugeKursora(nullptr, nullptr);
}

}  // namespace
