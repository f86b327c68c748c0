#include "slowniki.h"

#include <malloc.h>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "kolumny.h"
#include "ogolne.h"
#include "sortowanie.h"
#include "sterta_sanitizera.h"

namespace {

std::string C(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

class Slowniki : public ::testing::Test {
protected:
    void SetUp() override {
        ogolne_ = std::make_unique<TOgolne>(TParametryUruchomieniowe());
        Ogolne = ogolne_.get();
        UtworzSlowniki(true);
    }
    void TearDown() override {
        UsunSlowniki();
        Ogolne = nullptr;
    }
    std::unique_ptr<TOgolne> ogolne_;
};

TEST_F(Slowniki, SeedsAndFileOrder) {
    EXPECT_TRUE(Ogolne->Zmieniony);  // the seeds set the flag
    ASSERT_EQ(Rodzaje->size(), 3u);
    EXPECT_EQ((*Rodzaje)[0].Tekst, C("Książka"));
    EXPECT_EQ((*FormyNabycia)[1].Tekst, C("Przejęcie bezpłatne"));
    EXPECT_EQ((*PowodyKasacji)[2].Tekst, C("Nieaktualne"));
    EXPECT_EQ((*TypyCzytelnikow)[0].Tekst, C("Uczeń"));
    EXPECT_EQ((*TypyCzytelnikow)[0].Kolor, kKolorWpisu);
    EXPECT_TRUE(Autorzy->empty());
    std::vector<int> kolejnosc;
    for (const auto& o : kSlowniki) kolejnosc.push_back(o.id);
    EXPECT_EQ(kolejnosc, (std::vector<int>{13, 11, 12, 16, 14, 15, 17, 18, 27, 29, 28, 30}));
    EXPECT_EQ(Slownik(SlKlucze), Klucze);
    EXPECT_EQ(Slownik(19), nullptr);

    UtworzSlowniki(false);  // the viewer's dictionaries are not seeded
    EXPECT_TRUE(Rodzaje->empty());
}

TEST_F(Slowniki, FindOrAdd) {
    bool dodany = true;
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj("  Dar \t", kKolorWpisu, dodany), 2);
    EXPECT_FALSE(dodany);
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj("dAR", kKolorWpisu, dodany), 2);
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj(C("PRZEJĘCIE BEZPŁATNE")), 1);
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj("   ", kKolorWpisu, dodany), kBrakWpisu);
    EXPECT_FALSE(dodany);
    EXPECT_EQ(FormyNabycia->size(), 3u);

    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj("  Wymiana ", 0x123, dodany), 3);
    EXPECT_TRUE(dodany);
    EXPECT_EQ((*FormyNabycia)[3].Tekst, "Wymiana");  // stored trimmed
    EXPECT_EQ((*FormyNabycia)[3].Kolor, 0x123u);

    // a text beginning with "<" is found like any other text
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj("<2024-01-01", kKolorWpisu, dodany), 4);
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj("<2024-01-01", kKolorWpisu, dodany), 4);
    EXPECT_FALSE(dodany);

    EXPECT_EQ(Autorzy->Znajdz(""), kBrakWpisu);
    EXPECT_EQ(FormyNabycia->Znajdz("Da"), kBrakWpisu);

    // Texts around the file's 255 bytes: one that is 255 once trimmed is kept
    // whole; a longer one is cut, and what the cut leaves trimmed again.
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj("  " + std::string(255, 'c') + " ", kKolorWpisu, dodany), 5);
    EXPECT_EQ((*FormyNabycia)[5].Tekst, std::string(255, 'c'));
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj(std::string(254, 'a') + "  b", kKolorWpisu, dodany), 6);
    EXPECT_EQ((*FormyNabycia)[6].Tekst, std::string(254, 'a'));
    EXPECT_EQ(FormyNabycia->ZnajdzLubDodaj(std::string(254, 'a'), kKolorWpisu, dodany), 6);
    EXPECT_FALSE(dodany);
}

TEST_F(Slowniki, FindKeepsStepWithRenameDeleteAndDirectEdits) {
    TStrItemy s;
    for (const char* t : {"a", "b", "c", "B"}) s.Dopisz(t, kKolorWpisu);
    EXPECT_EQ(s.Znajdz("b"), 1);  // the lowest position
    s.ZmienTekst(1, "x");
    EXPECT_EQ(s.Znajdz("b"), 3);
    EXPECT_EQ(s.Znajdz("X"), 1);
    Ogolne->Zmieniony = false;
    EXPECT_TRUE(s.Usun(0));
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(s[0].Tekst, "x");
    EXPECT_EQ(s[1].Tekst, "c");
    EXPECT_EQ(s.Znajdz("c"), 1);
    EXPECT_EQ(s.Znajdz("a"), kBrakWpisu);
    s[1].Tekst = "d";
    EXPECT_EQ(s.Znajdz("c"), kBrakWpisu);
    EXPECT_EQ(s.Znajdz("D"), 1);
    EXPECT_FALSE(s.Usun(3));
}

TEST_F(Slowniki, LimitOf31999Entries) {
    TStrItemy s;
    for (size_t i = 0; i < kMaksWpisow - 1; ++i) ASSERT_TRUE(s.Dopisz("w" + std::to_string(i), kKolorWpisu));
    EXPECT_TRUE(s.Dopisz("ostatni", kKolorWpisu));
    EXPECT_FALSE(s.Dopisz("nadmiar", kKolorWpisu));
    EXPECT_EQ(s.size(), kMaksWpisow);
    bool dodany = true;
    EXPECT_EQ(s.ZnajdzLubDodaj("nowy", kKolorWpisu, dodany), kBrakWpisu);
    EXPECT_FALSE(dodany);
    EXPECT_EQ(s.ZnajdzLubDodaj("W5", kKolorWpisu, dodany), 5);
    EXPECT_EQ(s.ZnajdzLubDodaj("ostatni"), 31998);
}

TEST_F(Slowniki, ListTextAndParsing) {
    TWektor<unsigned short> l;
    for (unsigned short r : {0, 32000, 5}) l.Dodaj(r);
    EXPECT_EQ(OpisListy(*Rodzaje, l), C("Książka, ?, ?"));
    EXPECT_EQ(OpisListy(*Rodzaje, TWektor<unsigned short>()), "");

    TWektor<unsigned short> p = ParsujListe(*Rodzaje, C("książka, , Album"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 3);
    EXPECT_EQ((*Rodzaje)[3].Tekst, "Album");
    EXPECT_TRUE(ParsujListe(*Rodzaje, "").empty());
    TWektor<unsigned short> dwa = ParsujListe(*Rodzaje, "Mapa,Mapa ,");
    ASSERT_EQ(dwa.size(), 2u);
    EXPECT_EQ(dwa[0], 4);
    EXPECT_EQ(dwa[1], 4);
    EXPECT_EQ(Rodzaje->size(), 5u);
}

TEST_F(Slowniki, StreamForm) {
    TStrItemy s;
    s.Dopisz("abc", 0x00FF00);
    s.Dopisz("0", kKolorWpisu);
    plat::PisarzBajtow w;
    s.Zapisz(w);
    EXPECT_EQ(w.Dane(), std::string("\x02\0\0\0\x03" "abc\0\xFF\0\0\0\xC0\xC0\xC0\0", 17));
    plat::PisarzBajtow wstrzymany;
    s.Zapisz(wstrzymany, true);
    EXPECT_EQ(wstrzymany.Dane(), std::string(4, '\0'));

    // reading keeps the statistics of positions it overwrites; "0" comes back empty
    TStrItemy t;
    for (const char* x : {"p", "q", "r"}) t.Dopisz(x, 1);
    t[0].Liczba = 7;
    plat::CzytnikBajtow r(w.Dane());
    t.Wczytaj(r);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Tekst, "abc");
    EXPECT_EQ(t[0].Kolor, 0x00FF00u);
    EXPECT_EQ(t[0].Liczba, 7);
    EXPECT_EQ(t[1].Tekst, "");
    EXPECT_EQ(t.Znajdz("ABC"), 0);

    plat::CzytnikBajtow zero(wstrzymany.Dane());
    t.Wczytaj(zero);
    EXPECT_TRUE(t.empty());
}

TEST_F(Slowniki, ShortTextsTakeNoBlockOfTheirOwnInTheEntriesOrTheIndex) {
    if (kStertaSanitizera) GTEST_SKIP() << "the sanitizer keeps the heap to itself";
    // 1000 entries of 20 bytes, read from their section, then searched.
    TStrItemy s;
    for (int i = 0; i < 1000; ++i) s.Dopisz("Wpis slownika " + std::to_string(100000 + i), kKolorWpisu);
    plat::PisarzBajtow w;
    s.Zapisz(w);
    TStrItemy t;
    plat::CzytnikBajtow r(w.Dane());
    size_t przed = mallinfo2().uordblks;
    t.Wczytaj(r);
    EXPECT_LE(mallinfo2().uordblks - przed, 1000 * 48 + 256);
    przed = mallinfo2().uordblks;
    EXPECT_EQ(t.Znajdz("wpis slownika 100999"), 999);
    // a node of the index (64 bytes from malloc) and its share of the buckets
    EXPECT_LE(mallinfo2().uordblks - przed, 1000 * (64 + 16));
}

TEST_F(Slowniki, BadSectionsAreReadErrors) {
    TStrItemy t;
    t.Dopisz("zostaje", 1);
    for (const std::string& zle : {std::string("\x00\x7D\0\0", 4),          // 32000 entries
                                   std::string("\xFF\xFF\xFF\xFF", 4),      // a huge count
                                   std::string("\x02\0\0\0\x01" "a\0\0\0\0", 10)}) {  // cut short
        plat::CzytnikBajtow r(zle);
        EXPECT_THROW(t.Wczytaj(r), plat::BladOdczytu);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].Tekst, "zostaje");
    }
}

TEST_F(Slowniki, OrderBySortColumn) {
    TStrItemy s;
    s.Dopisz(C("Łódź"), kKolorWpisu);
    s.Dopisz("Mama", kKolorWpisu);
    for (int i = 0; i < 5; ++i) s.Policz(0, i == 0 ? 1 : 0, 4);
    for (int i = 0; i < 2; ++i) s.Policz(1, 1.5, 0.5);
    const struct {
        int kolumna;
        bool pierwszyPrzed;  // entry 0 before entry 1
    } przypadki[] = {{0, true}, {1, false}, {2, true}, {3, false}};
    for (const auto& p : przypadki) {
        Ogolne->KolumnaSortowania = p.kolumna;
        EXPECT_EQ(s.Mniejszy(0, 1), p.pierwszyPrzed) << "kolumna " << p.kolumna;
        EXPECT_EQ(s.Mniejszy(1, 0), !p.pierwszyPrzed) << "kolumna " << p.kolumna;
    }
    Ogolne->KolumnaSortowania = 2;
    s.ZerujStatystyke(false);  // the sums stay as counted
    EXPECT_TRUE(s.Mniejszy(0, 1));
    s.ZerujStatystyke(true);  // zeroed: neither comes first
    EXPECT_FALSE(s.Mniejszy(0, 1));
    EXPECT_FALSE(s.Mniejszy(1, 0));
}

// The sums are kept beside the entries: each entry operation keeps them with
// their entries, and positions without counted sums read 0.
TEST_F(Slowniki, SumsFollowTheirEntries) {
    TStrItemy s;
    for (const char* t : {"a", "b", "c", "d"}) s.Dopisz(t, kKolorWpisu);
    auto sumy = [&] {
        std::vector<std::pair<double, double>> v;
        for (size_t i = 0; i <= s.size(); ++i) v.emplace_back(s.SumaCen(i), s.SumaWartosci(i));
        return v;
    };
    using V = std::vector<std::pair<double, double>>;
    EXPECT_EQ(sumy(), V(5, {0, 0}));  // none counted yet

    s.Policz(1, 2, 0);
    s.Policz(1, 0, 20);  // a value without a price
    s.Policz(3, 4, 40);
    s.Policz(3, 0.5, 0);
    s.Policz(0);  // a count alone adds nothing
    EXPECT_EQ(sumy(), (V{{0, 0}, {2, 20}, {0, 0}, {4.5, 40}, {0, 0}}));
    EXPECT_EQ(s[3].Liczba, 2);

    ASSERT_TRUE(s.Usun(0));
    EXPECT_EQ(sumy(), (V{{2, 20}, {0, 0}, {4.5, 40}, {0, 0}}));
    ASSERT_TRUE(s.Dopisz("e", kKolorWpisu));  // appended without sums
    s.Policz(3, 1, 1);
    EXPECT_EQ(sumy(), (V{{2, 20}, {0, 0}, {4.5, 40}, {1, 1}, {0, 0}}));
    ASSERT_TRUE(s.Usun(3));
    EXPECT_EQ(sumy(), (V{{2, 20}, {0, 0}, {4.5, 40}, {0, 0}}));

    // Reading keeps the sums of the positions it overwrites, like the counts.
    TStrItemy dwa;
    dwa.Dopisz("x", 1);
    dwa.Dopisz("y", 1);
    plat::PisarzBajtow w;
    dwa.Zapisz(w);
    plat::CzytnikBajtow r(w.Dane());
    s.Wczytaj(r);
    EXPECT_EQ(sumy(), (V{{2, 20}, {0, 0}, {0, 0}}));
    ASSERT_TRUE(s.Dopisz("z", kKolorWpisu));  // the dropped third position comes back empty
    EXPECT_EQ(sumy(), (V{{2, 20}, {0, 0}, {0, 0}, {0, 0}}));

    // A copy and a swap carry the sums; resetting with sums zeroes them,
    // without sums leaves them as they are.
    TStrItemy kopia = s;
    TStrItemy inny;
    std::swap(inny, kopia);
    EXPECT_DOUBLE_EQ(inny.SumaWartosci(0), 20);
    EXPECT_EQ(kopia.SumaCen(0), 0);
    s.ZerujStatystyke(true);
    EXPECT_EQ(sumy(), V(4, {0, 0}));
    EXPECT_EQ(s[0].Liczba, 0);
    inny.ZerujStatystyke(false);
    EXPECT_DOUBLE_EQ(inny.SumaWartosci(0), 20);
    EXPECT_EQ(inny[0].Liczba, 0);
    inny.Policz(2, 3, 0);
    EXPECT_DOUBLE_EQ(inny.SumaCen(2), 3);
}

// A summary sorted by a sum column: ascending, descending, after a reset
// without sums (which leaves them), and once the sums were zeroed, when every
// key is 0 and the rows keep their order.
TEST_F(Slowniki, SummaryRowsSortBySums) {
    TStrItemy& s = *Wydawnictwa;
    for (const char* t : {"a", "b", "c", "d", "e"}) s.Dopisz(t, kKolorWpisu);
    s.ZerujStatystyke(true);
    const double ceny[] = {3, 1, 3, 0, 2}, wartosci[] = {5, 5, 1, 0, 9};
    for (size_t i = 0; i < 5; ++i) s.Policz(i, ceny[i], wartosci[i]);
    const struct {
        int kolumna;
        bool malejaco;
        int zerowanie;  // before sorting: 0 none, 1 a reset without sums, 2 with sums
        std::vector<int> wiersze;
    } przypadki[] = {
        {2, false, 0, {3, 1, 4, 0, 2}},
        {2, true, 0, {0, 2, 4, 1, 3}},  // equal sums keep their order both ways
        {3, false, 0, {3, 2, 0, 1, 4}},
        {3, true, 0, {4, 0, 1, 2, 3}},
        {2, false, 1, {3, 1, 4, 0, 2}},
        {3, true, 1, {4, 0, 1, 2, 3}},
        {2, false, 2, {0, 1, 2, 3, 4}},
        {3, true, 2, {0, 1, 2, 3, 4}},
    };
    for (const auto& p : przypadki) {
        if (p.zerowanie) s.ZerujStatystyke(p.zerowanie == 2);
        Ogolne->RodzajListy = LISTA_ZEST_WYDAWNICTWA;
        Ogolne->KolumnaSortowania = p.kolumna;
        Ogolne->Malejaco = p.malejaco;
        std::vector<int> w = {0, 1, 2, 3, 4};
        SortujWiersze(w);
        EXPECT_EQ(w, p.wiersze) << "kolumna " << p.kolumna << (p.malejaco ? " malejąco" : "") << " zerowanie " << p.zerowanie;
    }
}

}  // namespace
