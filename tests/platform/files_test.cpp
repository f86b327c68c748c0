#include "files.h"

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "folder_testowy.h"
#include "maly_dysk.h"

namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
protected:
    size_t LiczbaPlikow() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }
    TFolderTestowy tymczasowy_{"files"};
    const std::string folder_ = tymczasowy_.Sciezka();
};

TEST_F(Files, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const std::string plik = folder_ + "dane.skv";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, std::string("pierwsza\0x", 10)));
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "druga"));
    std::string dane = "stare";
    ASSERT_TRUE(plat::CzytajCalyPlik(plik, dane));
    EXPECT_EQ(dane, "druga");
    EXPECT_EQ(LiczbaPlikow(), 1u);
}

TEST_F(Files, LargeFileWrittenInPartsKeepsEveryByteInOrder) {
    // Parts of odd sizes, the largest of several writes to the disk, so that
    // no write ends on a round offset.
    std::string dane(size_t{19} << 20, '\0');
    for (size_t i = 0; i < dane.size(); ++i) dane[i] = static_cast<char>((i * 7919) >> 5);
    const size_t czesci[] = {3, (size_t{9} << 20) + 5, dane.size() - 3 - (size_t{9} << 20) - 5};
    const std::string plik = folder_ + "duzy";
    plat::PlikAtomowy zapis;
    ASSERT_TRUE(zapis.Otworz(plik));
    size_t od = 0;
    for (size_t n : czesci) {
        ASSERT_TRUE(zapis.Pisz(std::string_view(dane).substr(od, n)));
        od += n;
    }
    ASSERT_TRUE(zapis.Zatwierdz());
    std::string wczytane;
    ASSERT_TRUE(plat::CzytajCalyPlik(plik, wczytane));
    EXPECT_TRUE(wczytane == dane);  // compared whole: no dump of the bytes
}

TEST_F(Files, FailedWriteKeepsThePreviousFile) {
    const std::string plik = folder_ + "dane.skv";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "dobre"));
    // a folder that does not exist, and a target that is a folder
    EXPECT_FALSE(plat::ZapiszPlikAtomowo(folder_ + "brak/dane.skv", "x"));
    fs::create_directory(folder_ + "katalog");
    EXPECT_FALSE(plat::ZapiszPlikAtomowo(folder_ + "katalog", "x"));
    std::string dane;
    ASSERT_TRUE(plat::CzytajCalyPlik(plik, dane));
    EXPECT_EQ(dane, "dobre");
    EXPECT_EQ(LiczbaPlikow(), 2u);  // the file and the folder, no temporary left over
}

TEST_F(Files, NewFileModeIsHonoured) {
    const std::string plik = folder_ + "kopia";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "x", 0600));
    struct stat st {};
    ASSERT_EQ(::stat(plik.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// How many of this process's open files are the replaced contents of plik.
size_t ZatrzymaneZastapione(const std::string& plik) {
    size_t n = 0;
    for (const auto& wpis : fs::directory_iterator("/proc/self/fd")) {
        std::error_code blad;
        if (fs::read_symlink(wpis.path(), blad) == plik + " (deleted)") ++n;
    }
    return n;
}

TEST_F(Files, AReplacedFileKeepsItsSpaceUntilTheLastDeferralEnds) {
    const std::string plik = folder_ + "dane.skv", drugi = folder_ + "ma0.skv";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "pierwsza"));
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "druga"));
    EXPECT_EQ(ZatrzymaneZastapione(plik), 0u);  // no deferral: given back at the rename
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(drugi, "kopia"));
    {
        const plat::TOdroczoneZwalnianie zewnetrzne;
        {
            const plat::TOdroczoneZwalnianie wewnetrzne;
            ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "trzecia"));
            ASSERT_TRUE(plat::ZapiszPlikAtomowo(drugi, "nowa kopia", 0600));
            ASSERT_TRUE(plat::ZapiszPlikAtomowo(folder_ + "nowy", "nic nie zastapil"));
        }
        ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, "czwarta"));
        EXPECT_EQ(ZatrzymaneZastapione(plik), 2u);
        EXPECT_EQ(ZatrzymaneZastapione(drugi), 1u);
        std::string dane;
        ASSERT_TRUE(plat::CzytajCalyPlik(plik, dane));
        EXPECT_EQ(dane, "czwarta");
    }
    // given back by a thread of its own: wait for it
    for (int i = 0; i < 500 && ZatrzymaneZastapione(plik) + ZatrzymaneZastapione(drugi) > 0; ++i) ::usleep(10000);
    EXPECT_EQ(ZatrzymaneZastapione(plik), 0u);
    EXPECT_EQ(ZatrzymaneZastapione(drugi), 0u);
    EXPECT_EQ(LiczbaPlikow(), 3u);
}

// On a disk short of room the space of a replaced file goes back at once
// even while a deferral lives: the writes that follow may need it.
TEST_F(Files, ADiskShortOfRoomGetsTheReplacedSpaceBackAtOnce) {
    const TMalyDysk dysk(8);
    if (!dysk.Dostepny()) GTEST_SKIP() << "no right to mount a small disk";
    const std::string plik = dysk.Sciezka() + "dane.skv", kopia = dysk.Sciezka() + "ma0.skv";
    const std::string dane(size_t{3} << 20, 'd');
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, dane));
    const plat::TOdroczoneZwalnianie zwalnianie;
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, dane));
    EXPECT_EQ(ZatrzymaneZastapione(plik), 0u);
    EXPECT_TRUE(plat::ZapiszPlikAtomowo(kopia, dane, 0600));
}

// A file opened under one name and committed under another of the same
// folder; a name in another folder is refused and leaves nothing behind.
TEST_F(Files, AFileCommitsUnderAnotherNameOfItsFolderOnly) {
    fs::create_directory(folder_ + "kopie");
    {
        plat::PlikAtomowy kopia;
        ASSERT_TRUE(kopia.Otworz(folder_ + "kopie/wstepna", 0600));
        ASSERT_TRUE(kopia.Pisz("dane"));
        ASSERT_TRUE(kopia.Zatwierdz(folder_ + "kopie/ma3.skv"));
        std::string zapisane;
        ASSERT_TRUE(plat::CzytajCalyPlik(folder_ + "kopie/ma3.skv", zapisane));
        EXPECT_EQ(zapisane, "dane");
        EXPECT_EQ(fs::status(folder_ + "kopie/ma3.skv").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    {
        plat::PlikAtomowy kopia;
        ASSERT_TRUE(kopia.Otworz(folder_ + "kopie/wstepna", 0600));
        ASSERT_TRUE(kopia.Pisz("inne"));
        EXPECT_FALSE(kopia.Zatwierdz(folder_ + "ma3.skv"));
        EXPECT_FALSE(kopia.Otwarty());
    }
    EXPECT_EQ(LiczbaPlikow(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ + "kopie"), fs::directory_iterator()), 1);
}

TEST_F(Files, ReadingAMissingFileOrAFolderFailsAndLeavesTheText) {
    std::string dane = "bez zmian";
    EXPECT_FALSE(plat::CzytajCalyPlik(folder_ + "brak", dane));
    EXPECT_FALSE(plat::CzytajCalyPlik(folder_, dane));
    EXPECT_EQ(dane, "bez zmian");
}

TEST_F(Files, CreatesPrivateFolders) {
    const std::string nowy = folder_ + "a/b/velmora/";
    ASSERT_TRUE(plat::UtworzFolder(nowy, 0700));
    struct stat st {};
    ASSERT_EQ(::stat(nowy.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(plat::UtworzFolder(nowy));
}

TEST(FileNames, PartsAndPlainNames) {
    EXPECT_EQ(plat::FolderSciezki("/a/b/c.skv"), "/a/b/");
    EXPECT_EQ(plat::NazwaPliku("/a/b/c.skv"), "c.skv");
    EXPECT_EQ(plat::FolderSciezki("c.skv"), "");
    for (const char* dobra : {"strona.html", "a b.slo", ".ukryty"}) EXPECT_TRUE(plat::ZwyklaNazwaPliku(dobra)) << dobra;
    for (const char* zla : {"", ".", "..", "../x", "a/b", "/etc/passwd"}) EXPECT_FALSE(plat::ZwyklaNazwaPliku(zla)) << zla;
    EXPECT_FALSE(plat::ZwyklaNazwaPliku(std::string("a\0b", 3)));
}

}  // namespace

namespace {

// A file read through windows smaller than its values: every value that
// straddles two windows reads whole, a piece larger than the window comes in
// one piece, and the end is where the file ends.
TEST_F(Files, AFileReadThroughASmallWindowReadsAsTheSameBytesInMemory) {
    plat::PisarzBajtow w;
    w.U8(0xAB);
    w.U16(0x1234);
    w.U32(0xDEADBEEF);
    w.F64(2.5);
    w.Bajty("0123456789abcdef");
    w.I32(-7);
    const std::string plik = folder_ + "okna.bin";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, w.Dane()));
    for (size_t okno : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{64}}) {
        SCOPED_TRACE(okno);
        const auto r = plat::CzytnikPliku::Otworz(plik, okno);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Zostalo(), w.Rozmiar());
        EXPECT_EQ(r->PodejrzyjU8(), 0xAB);
        EXPECT_EQ(r->U8(), 0xAB);
        EXPECT_EQ(r->U16(), 0x1234);
        EXPECT_EQ(r->U32(), 0xDEADBEEFu);
        EXPECT_EQ(r->F64(), 2.5);
        EXPECT_EQ(r->Pozycja(), 15u);
        EXPECT_EQ(r->Bajty(16), "0123456789abcdef");
        EXPECT_THROW(r->WymagajElementow(2, 4), plat::BladOdczytu);
        EXPECT_FALSE(r->Koniec());
        EXPECT_THROW(r->U64(), plat::BladOdczytu);  // past the end: nothing is taken
        EXPECT_EQ(r->I32(), -7);
        EXPECT_TRUE(r->Koniec());
        EXPECT_THROW(r->U8(), plat::BladOdczytu);
    }
}

TEST_F(Files, AFileThatShrinksWhileItIsReadIsAReadError) {
    const std::string plik = folder_ + "krotszy.bin";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, std::string(100, 'x')));
    const auto r = plat::CzytnikPliku::Otworz(plik, 10);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Bajty(10), std::string(10, 'x'));
    ASSERT_EQ(::truncate(plik.c_str(), 50), 0);
    EXPECT_EQ(r->Zostalo(), 90u);
    EXPECT_THROW(r->Bajty(90), plat::BladOdczytu);
}

TEST_F(Files, OnlyAPlainFileOpensForReading) {
    EXPECT_FALSE(plat::CzytnikPliku::Otworz(folder_ + "brak.bin"));
    EXPECT_FALSE(plat::CzytnikPliku::Otworz(folder_));
}

}  // namespace
