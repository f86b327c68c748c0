/*
 * Checks the byte forms in which records are stored, and the text helpers beside them. Each stream
 * test writes through plat::PisarzBajtow, compares the raw bytes, then reads them through
 * plat::CzytnikBajtow, whose position moves on with every read. Targets start with other contents,
 * so a read that forgets to replace them shows up. Input that ends too early must raise
 * plat::BladOdczytu or, for a window position, return false.
 */
#include "strumien.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "folder_testowy.h"
#include "wektor.h"

namespace {

// Takes integers so that zero bytes and values such as 0xFF can stand anywhere; a plain literal
// would be cut at its first zero.
std::string Bajty(std::initializer_list<int> b) {
    std::string s;
    for (int x : b) s += static_cast<char>(x);
    return s;
}

TEST(ShortString, WrittenBytes) {
    struct Przypadek { std::string tekst; std::string bajty; };
    const std::string dlugi(300, 'x');
    // The length byte holds at most 255, so 300 letters are cut to 255 behind 0xFF. A text of
    // exactly "0" is written as empty, while "00" and " 0" go out unchanged.
    for (const Przypadek& p : std::vector<Przypadek>{
             {"", Bajty({0})},
             {"abc", Bajty({3, 'a', 'b', 'c'})},
             {dlugi, "\xFF" + dlugi.substr(0, 255)},
             {"0", Bajty({0})},
             {"00", Bajty({2, '0', '0'})},
             {" 0", Bajty({2, ' ', '0'})},
         }) {
        plat::PisarzBajtow w;
        PiszKrotkiTekst(w, p.tekst);
        EXPECT_EQ(w.Dane(), p.bajty) << p.tekst;
    }
}

TEST(ShortString, ReadBack) {
    struct Przypadek { std::string bajty; std::string tekst; };
    for (const Przypadek& p : std::vector<Przypadek>{
             {Bajty({0}), ""},
             {Bajty({3, 'a', 'b', 'c'}), "abc"},
             {Bajty({3, 'a', 0, 'c'}), "a"},  // a zero byte ends the text
         }) {
        plat::CzytnikBajtow r(p.bajty);
        std::string t = "stary";
        CzytajKrotkiTekst(r, t);
        EXPECT_EQ(t, p.tekst);
        // All the bytes counted by the length are consumed even when a zero cut the text short;
        // otherwise the next field would start in the wrong place.
        EXPECT_TRUE(r.Koniec());
    }
    // The length promises five bytes and two follow.
    const std::string krotkiBajty = Bajty({5, 'a', 'b'});
    plat::CzytnikBajtow krotki(krotkiBajty);
    std::string t;
    EXPECT_THROW(CzytajKrotkiTekst(krotki, t), plat::BladOdczytu);
}

TEST(LongString, WrittenAndRead) {
    plat::PisarzBajtow w;
    PiszDlugiTekst(w, "");
    PiszDlugiTekst(w, "abc");
    // The length is four bytes, lowest first, so "abc" starts with 3, 0, 0, 0 and an empty text is
    // four zeros alone.
    EXPECT_EQ(w.Dane(), Bajty({0, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'}));
    plat::CzytnikBajtow r(w.Dane());
    std::string a = "x", b;
    CzytajDlugiTekst(r, a);
    CzytajDlugiTekst(r, b);
    EXPECT_EQ(a, "");
    EXPECT_EQ(b, "abc");

    // a negative length reads as empty and nothing more
    const std::string ujemnaBajty = Bajty({0xFF, 0xFF, 0xFF, 0xFF, 'z'});
    // Four 0xFF bytes are -1 as a signed length; 'z' must stay unread.
    plat::CzytnikBajtow ujemna(ujemnaBajty);
    CzytajDlugiTekst(ujemna, a);
    EXPECT_EQ(a, "");
    EXPECT_EQ(ujemna.Zostalo(), 1u);
    // a length beyond the bytes left is an error, with no huge allocation
    const std::string zaDlugiBajty = Bajty({0xFF, 0xFF, 0xFF, 0x7F, 'z'});
    // 0xFF, 0xFF, 0xFF, 0x7F is 2147483647, with a single byte behind it.
    plat::CzytnikBajtow zaDlugi(zaDlugiBajty);
    EXPECT_THROW(CzytajDlugiTekst(zaDlugi, a), plat::BladOdczytu);
    const std::string zZeremBajty = Bajty({3, 0, 0, 0, 'a', 0, 'c'});
    plat::CzytnikBajtow zZerem(zZeremBajty);
    CzytajDlugiTekst(zZerem, a);
    EXPECT_EQ(a, "a");
}

TEST(IndexList, StreamForm) {
    TWektor<unsigned short> w;
    w.Dodaj(5);
    w.Dodaj(32000);
    plat::PisarzBajtow p;
    w.Zapisz(p);
    TWektor<unsigned short>().Zapisz(p);
    // A four-byte count, then two bytes an entry, low byte first: 32000 is 0x7D00, hence 0, 0x7D.
    // The last four zeros are the empty list.
    EXPECT_EQ(p.Dane(), Bajty({2, 0, 0, 0, 5, 0, 0, 0x7D, 0, 0, 0, 0}));
    plat::CzytnikBajtow r(p.Dane());
    TWektor<unsigned short> a, b;
    b.Dodaj(9);
    a.Wczytaj(r);
    b.Wczytaj(r);
    EXPECT_EQ(a, w);
    EXPECT_TRUE(b.empty());

    // a count that the bytes left cannot hold fails before anything is allocated,
    // and the list keeps what it had
    const std::string zlyBajty = Bajty({0xFF, 0xFF, 0xFF, 0xFF, 1, 0});
    plat::CzytnikBajtow zly(zlyBajty);
    EXPECT_THROW(a.Wczytaj(zly), plat::BladOdczytu);
    EXPECT_EQ(a, w);
}

// A left edge of 1911 on a desktop 1920 wide goes back to 0, while 1910 stays. Negative edges also
// go to 0. The size is kept: -5 to 795 becomes 0 to 800.
TEST(WindowRectangle, AppliedOnTheDesktop) {
    const TProstokat pulpit{0, 0, 1920, 1080};
    struct Przypadek { TProstokat zapisany, wynik; };
    for (const Przypadek& p : std::vector<Przypadek>{
             {{100, 50, 900, 650}, {100, 50, 900, 650}},
             {{1911, 50, 2711, 650}, {0, 50, 800, 650}},
             {{1910, 50, 2710, 650}, {1910, 50, 2710, 650}},
             {{-5, -5, 795, 595}, {0, 0, 800, 600}},
             {{100, 1071, 900, 1671}, {100, 0, 900, 600}},
         }) {
        plat::PisarzBajtow w;
        ZapiszPolozenie(w, p.zapisany);
        ASSERT_EQ(w.Rozmiar(), 16u);
        plat::CzytnikBajtow r(w.Dane());
        TProstokat okno{1, 2, 3, 4};
        EXPECT_TRUE(WczytajPolozenie(r, okno, pulpit));
        EXPECT_EQ(okno, p.wynik) << p.zapisany.lewo << "," << p.zapisany.gora;
    }
}

TEST(WindowRectangle, ShortStreamChangesNothingAndSkipReads16Bytes) {
    const std::string dane(15, '\x01');
    plat::CzytnikBajtow r(dane);
    TProstokat okno{1, 2, 3, 4};
    EXPECT_FALSE(WczytajPolozenie(r, okno, TProstokat{0, 0, 1920, 1080}));
    EXPECT_EQ(okno, (TProstokat{1, 2, 3, 4}));
    // Fifteen bytes are one short of a rectangle, so skipping throws where reading only returned
    // false.
    EXPECT_THROW(PominPolozenie(r), plat::BladOdczytu);

    const std::string pelne(20, '\x01');
    plat::CzytnikBajtow r2(pelne);
    PominPolozenie(r2);
    EXPECT_EQ(r2.Zostalo(), 4u);
}

TEST(TextFiles, WholeFileUpToTheFirstZero) {
    const TFolderTestowy folder("txt");
    const std::string plik = folder.Sciezka() + "protokol.rtf";
    // The explicit length 16 keeps the zero and the six letters after it in the string: 9 + 1 + 6.
    ASSERT_TRUE(ZapiszPlikTekst(plik, std::string("{\\rtf1 a}\0reszta", 16)));
    std::string t;
    ASSERT_TRUE(WczytajPlikTekst(plik, t));
    EXPECT_EQ(t, "{\\rtf1 a}");
    EXPECT_FALSE(WczytajPlikTekst(folder.Sciezka() + "brak.rtf", t));
    // The subfolder does not exist and writing does not create it.
    EXPECT_FALSE(ZapiszPlikTekst(folder.Sciezka() + "brak/x.rtf", "x"));
}

// Characters up to the blank, zero included, go from both ends only; inner blanks and 0xA0 stay.
TEST(Trim, ControlCharactersAndBlanks) {
    struct Przypadek { std::string przed, po; };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"  kot \t\r\n", "kot"}, {"", ""}, {" \x01\x1F ", ""}, {"a b", "a b"},
             {std::string("\0x\0", 3), "x"}, {"\xA0x", "\xA0x"}}) {
        std::string t = p.przed;
        PrzytnijTekst(t);
        EXPECT_EQ(t, p.po);
    }
}

}  // namespace
