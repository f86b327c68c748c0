/*
 * Checks the readers and writers of three generations of the grid layout block: 2002, 2004 and
 * 2005. Most tests start from the shared example layout, write it to bytes, sometimes damage them,
 * and read them into another layout. Comparing whole layouts shows both what a reader took in and
 * what it left alone. A refused block must throw and leave the target layout untouched, while an
 * empty stream given to the 2005 reader is no error.
 */
#include "ukladsiatki.h"

#include <gtest/gtest.h>

#include "uklad_przyklad.h"

namespace {

using uklad::TUkladSiatki;

std::string Zapisz2005(const TUkladSiatki& u, char litera) {
    plat::PisarzBajtow s;
    uklad::zapisz2005(s, u, litera);
    return s.Zabierz();
}

// Comparing with the handwritten bytes catches a mistake made alike in writer and reader, which a
// round trip alone would miss.
TEST(UkladSiatki, Block2005OfTheExampleIsByteExactAndReadsBack) {
    const TUkladSiatki u = PrzykladowyUklad();
    const std::string b = Zapisz2005(u, 'I');
    ASSERT_EQ(b.size(), 156u);
    EXPECT_EQ(b, PrzykladowyBlok());

    TUkladSiatki w;
    plat::CzytnikBajtow c(b);
    ASSERT_TRUE(uklad::odczytaj2005(c, w));
    EXPECT_TRUE(c.Koniec());
    EXPECT_EQ(w, u);
}

TEST(UkladSiatki, ReaderAtTheEndOfTheStreamChangesNothing) {
    // Starts from the example, not the defaults, so that a reader resetting the layout would be
    // noticed.
    TUkladSiatki u = PrzykladowyUklad();
    plat::CzytnikBajtow c("");
    EXPECT_FALSE(uklad::odczytaj2005(c, u));
    EXPECT_EQ(u, PrzykladowyUklad());
}

// Every block cut short is a read error and leaves the layout as it was.
TEST(UkladSiatki, ShortBlocksOfEveryGenerationAreReadErrors) {
    const TUkladSiatki u = PrzykladowyUklad();
    plat::PisarzBajtow p2005, p2004, p2002;
    uklad::zapisz2005(p2005, u, 'K');
    uklad::zapisz2004(p2004, u);
    uklad::zapisz2002(p2002, u);
    struct Przypadek {
        std::string blok;
        void (*czytaj)(plat::CzytnikBajtow&, TUkladSiatki&);
    };
    // The 2005 reader returns a bool, so a lambda drops its result to fit the common pointer type.
    const Przypadek przypadki[] = {
        {std::string(p2005.Dane()), [](plat::CzytnikBajtow& c, TUkladSiatki& w) { uklad::odczytaj2005(c, w); }},
        {std::string(p2004.Dane()), uklad::odczytaj2004},
        {std::string(p2002.Dane()), uklad::odczytaj2002},
    };
    for (const Przypadek& p : przypadki) {
        // Starts at 1 because an empty stream makes the 2005 reader return false instead of
        // throwing, and stops one byte short of the whole block, which would read.
        for (size_t n = 1; n < p.blok.size(); ++n) {
            TUkladSiatki w;
            const TUkladSiatki przed = w;
            plat::CzytnikBajtow c(std::string_view(p.blok).substr(0, n));
            EXPECT_THROW(p.czytaj(c, w), plat::BladOdczytu) << "length " << n;
            EXPECT_EQ(w, przed);
        }
    }
}

TEST(UkladSiatki, OlderGenerationsKeepWhatTheyDoNotHold) {
    const TUkladSiatki zrodlo = PrzykladowyUklad();

    plat::PisarzBajtow p2004;
    uklad::zapisz2004(p2004, zrodlo);
    // The 4 and the 8 are the drag colour and the two fixed counts, which this generation does not
    // hold; the sum is 144 bytes.
    EXPECT_EQ(p2004.Rozmiar(), 156u - 1 - 4 - 8 + 1);
    TUkladSiatki w;
    // These three values differ from the source's, so finding them after the read proves that the
    // reader did not touch them.
    w.TurboMyszDragKolor = 0x123456;
    w.FixedCols = 0;
    w.FixedRows = 0;
    plat::CzytnikBajtow c4(p2004.Dane());
    uklad::odczytaj2004(c4, w);
    EXPECT_TRUE(c4.Koniec());
    TUkladSiatki oczekiwany = zrodlo;
    oczekiwany.TurboMyszDragKolor = 0x123456;
    oczekiwany.FixedCols = 0;
    oczekiwany.FixedRows = 0;
    EXPECT_EQ(w, oczekiwany);

    plat::PisarzBajtow p2002;
    uklad::zapisz2002(p2002, zrodlo);
    // In order: the font with its 6-byte name, five 4-byte values, then a count with four widths
    // and a count with three heights, 78 bytes in all.
    EXPECT_EQ(p2002.Rozmiar(), 4u + 6 + 4 + 4 + 4 + 5 * 4 + 4 + 16 + 4 + 12);
    TUkladSiatki d;  // defaults everywhere
    // The 2002 font record has no character set. The 7 differs from the example's 238, so it shows
    // that the old value is kept.
    d.Font.ZestawZnakow = 7;
    plat::CzytnikBajtow c2(p2002.Dane());
    uklad::odczytaj2002(c2, d);
    EXPECT_TRUE(c2.Koniec());
    // Starts from the defaults and takes over only what the 2002 block carries; the character set
    // is put back after the whole font is copied.
    TUkladSiatki oczekiwany2;
    oczekiwany2.Font = zrodlo.Font;
    oczekiwany2.Font.ZestawZnakow = 7;
    oczekiwany2.DefaultSzerIo = zrodlo.DefaultSzerIo;
    oczekiwany2.DefaultWysIo = zrodlo.DefaultWysIo;
    oczekiwany2.InfoKolor = zrodlo.InfoKolor;
    oczekiwany2.OczkoKolor = zrodlo.OczkoKolor;
    oczekiwany2.DefaultJust = zrodlo.DefaultJust;
    oczekiwany2.ColWidths = zrodlo.ColWidths;
    oczekiwany2.RowHeights = zrodlo.RowHeights;
    EXPECT_EQ(d, oczekiwany2);
}

// The older blocks keep the grid's fixed counts: one that leaves no column or
// no row outside them is refused, as the newest block would be once saved.
TEST(UkladSiatki, OlderBlocksLeaveAColumnAndARowOutsideTheFixedOnes) {
    for (auto zapisz : {uklad::zapisz2004, uklad::zapisz2002}) {
        auto czytaj = zapisz == uklad::zapisz2004 ? uklad::odczytaj2004 : uklad::odczytaj2002;
        // One round cuts the columns to a single one, the other the rows, so each check is met on
        // its own.
        for (bool kolumna : {true, false}) {
            TUkladSiatki jedna = PrzykladowyUklad();
            (kolumna ? jedna.ColWidths : jedna.RowHeights) = {40};
            plat::PisarzBajtow p;
            zapisz(p, jedna);
            // The fixed counts come from this default layout, not from the block, and they leave
            // nothing of a single column or row.
            TUkladSiatki w;
            const TUkladSiatki przed = w;
            plat::CzytnikBajtow c(p.Dane());
            EXPECT_THROW(czytaj(c, w), plat::BladOdczytu) << kolumna;
            EXPECT_EQ(w, przed);
            // without fixed ones the block reads
            w.FixedCols = w.FixedRows = 0;
            plat::CzytnikBajtow c2(p.Dane());
            EXPECT_NO_THROW(czytaj(c2, w));
            EXPECT_EQ(w.ColWidths, jedna.ColWidths);
        }
    }
}

// A block whose counts, fixed counts or name lengths are out of bounds is a
// read error, whatever follows.
TEST(UkladSiatki, CountsAndNamesAreCheckedAgainstTheLimits) {
    // Offsets in the example block.
    constexpr size_t NazwaFontu = 1;
    // Sums the fields before it: the letter, three fonts of 23 bytes, four numbers, a flag, six
    // numbers and another flag, which gives 112.
    constexpr size_t StaleKolumny = 1 + 69 + 16 + 1 + 24 + 1;
    // Past the two fixed counts, at 120.
    constexpr size_t LiczbaKolumn = StaleKolumny + 8;
    // Past the column count and the example's four widths, at 140.
    constexpr size_t LiczbaWierszy = LiczbaKolumn + 4 + 16;
    struct Przypadek {
        size_t gdzie;
        int32_t wartosc;
        bool dobrze;
    };
    // With 4 columns, 3 fixed ones still leave one and 4 leave none; with 3 rows the border lies
    // between 2 and 3. A column count of 5 takes the row count as a width and the first height,
    // 28, as the row count, so the bytes run out.
    const Przypadek przypadki[] = {
        {NazwaFontu, -1, false},   {NazwaFontu, 1000000, false}, {LiczbaKolumn, 0, false},
        {LiczbaKolumn, -4, false}, {LiczbaKolumn, 50003, false}, {LiczbaKolumn, 50002, false},  // too few bytes
        {LiczbaKolumn, 5, false},  {LiczbaWierszy, 4, false},    {LiczbaWierszy, 0, false},
        {StaleKolumny, 4, false},  {StaleKolumny, -1, false},    {StaleKolumny, 3, true},
        {StaleKolumny + 4, 3, false}, {StaleKolumny + 4, 2, true},
    };
    for (const Przypadek& p : przypadki) {
        std::string b = PrzykladowyBlok();
        // Overwrites four bytes in place, low byte first, so the block keeps its length: -1
        // becomes four bytes of 0xFF.
        for (int i = 0; i < 4; ++i) b[p.gdzie + static_cast<size_t>(i)] = static_cast<char>((p.wartosc >> (8 * i)) & 0xFF);
        TUkladSiatki w;
        const TUkladSiatki przed = w;
        plat::CzytnikBajtow c(b);
        if (p.dobrze) {
            EXPECT_TRUE(uklad::odczytaj2005(c, w)) << p.gdzie;
        } else {
            EXPECT_THROW(uklad::odczytaj2005(c, w), plat::BladOdczytu) << p.gdzie << " " << p.wartosc;
            EXPECT_EQ(w, przed);
        }
    }
}

TEST(UkladSiatki, FaceNamesUpTo99BytesAnd31In2002) {
    // 99 is the longest name accepted here; 31 and 32 lie on either side of the 2002 limit, which
    // must not apply to this block.
    for (const size_t n : {0u, 31u, 32u, 99u}) {
        TUkladSiatki u = PrzykladowyUklad();
        u.FontKursor.Nazwa = std::string(n, 'x');
        TUkladSiatki w;
        const std::string b = Zapisz2005(u, 'I');
        plat::CzytnikBajtow c(b);
        ASSERT_TRUE(uklad::odczytaj2005(c, w));
        EXPECT_EQ(w.FontKursor.Nazwa, u.FontKursor.Nazwa);
    }
    // A name of 100 bytes is refused by the reader and never written.
    plat::PisarzBajtow p;
    p.I32(100);
    p.Bajty(std::string(100, 'x'));
    // Fills the rest of the record, 4 + 4 + 4 + 1 bytes, so that the refusal comes from the name's
    // length and not from missing data.
    p.Bajty(std::string(13, '\0'));
    uklad::TOpisCzcionki f;
    plat::CzytnikBajtow c(p.Dane());
    EXPECT_THROW(uklad::odczytaj_font(c, f), plat::BladOdczytu);
    TUkladSiatki u;
    // The writer cuts this name to 99 bytes and writes the cut length, so the block stays
    // readable.
    u.Font.Nazwa = std::string(150, 'y');
    plat::PisarzBajtow w;
    uklad::zapisz2005(w, u, 'I');
    plat::CzytnikBajtow cw(w.Dane());
    ASSERT_TRUE(uklad::odczytaj2005(cw, u));
    EXPECT_EQ(u.Font.Nazwa, std::string(99, 'y'));

    // The 2002 reader keeps names in a smaller buffer.
    u.Font.Nazwa = std::string(31, 'z');
    plat::PisarzBajtow p2;
    uklad::zapisz2002(p2, u);
    std::string b = p2.Zabierz();
    TUkladSiatki d;
    plat::CzytnikBajtow c31(b);
    uklad::odczytaj2002(c31, d);
    EXPECT_EQ(d.Font.Nazwa, u.Font.Nazwa);
    // Raises the name's length from 31 to 32 in its low byte and inserts one more letter after the
    // 4-byte length. The fields behind it stay aligned, leaving the length as the only reason to
    // refuse.
    b[0] = 32;
    b.insert(4, "z");
    plat::CzytnikBajtow c32(b);
    EXPECT_THROW(uklad::odczytaj2002(c32, d), plat::BladOdczytu);
}

TEST(UkladSiatki, FontRecordReadsAnyStyleByteAsSetAndStopsTheNameAtZero) {
    plat::PisarzBajtow p;
    p.I32(5);
    // The explicit length keeps the zero inside the text. The reader must consume all five bytes
    // though the name ends at "Ar", or the size after it would be read from the wrong place.
    p.Bajty(std::string("Ar\0ia", 5));
    p.I32(-11);
    // Four style bytes in the order bold, italic, underlined, struck out; 7 and 255 must count as
    // set just like 1.
    p.U8(7);
    p.U8(0);
    p.U8(255);
    p.U8(1);
    p.U32(0x80000005);
    p.U8(238);
    uklad::TOpisCzcionki f;
    plat::CzytnikBajtow c(p.Dane());
    uklad::odczytaj_font(c, f);
    EXPECT_TRUE(c.Koniec());
    EXPECT_EQ(f.Nazwa, "Ar");
    EXPECT_EQ(f.Rozmiar, -11);
    EXPECT_TRUE(f.Pogrubiona);
    EXPECT_FALSE(f.Kursywa);
    EXPECT_TRUE(f.Podkreslona);
    EXPECT_TRUE(f.Przekreslona);
    EXPECT_EQ(f.Kolor, 0x80000005u);
    EXPECT_EQ(f.ZestawZnakow, 238);
}

TEST(UkladSiatki, VersionLetterChoosesTheGeneration) {
    // The letters sit on the borders between generations, D to E and H to I, with a zero byte at
    // the low end and a lowercase letter past Z.
    const std::pair<char, int> przypadki[] = {{0, 2002},   {'A', 2002}, {'D', 2002}, {'E', 2004},
                                              {'H', 2004}, {'I', 2005}, {'Z', 2005}, {'a', 2005}};
    for (auto [litera, generacja] : przypadki) EXPECT_EQ(uklad::GeneracjaUkladu(litera), generacja) << litera;

    const TUkladSiatki u = PrzykladowyUklad();
    plat::PisarzBajtow p;
    uklad::zapisz2004(p, u);
    TUkladSiatki w;
    plat::CzytnikBajtow c(p.Dane());
    // The letter is passed apart from the block. 'F' must pick the 2004 reader, and reaching the
    // end of the bytes confirms that the right layout was assumed.
    uklad::odczytajUklad(c, w, 'F');
    EXPECT_TRUE(c.Koniec());
    EXPECT_EQ(w.ColWidths, u.ColWidths);
}

}  // namespace
