/*
 * Checks the control of loans and dictionary references: a loan sits with its reader, and each
 * holding keeps a mirror of the loans that name it. The reader's side is the source, so a repair
 * rebuilds mirrors from loans, and a loan itself is removed only when it names a holding outside
 * the collection. Tests damage the shared collections through Lustro and Wyp, run a single check
 * or the whole KontrolaDanych, then compare counts, messages, mirrors and Ogolne->Zmieniony. The
 * collections live on between the cases of a test, so a loop calls SetUp again where it needs the
 * starting library.
 */
#include "kontrola.h"

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "biblioteka.h"
#include "zmiany_rekordow.h"

namespace {

// Three holdings, three readers; reader 0 lent holding 1 twice, reader 2
// lent holdings 1 and 2. The mirrors match the loans.
class Kontrola : public Biblioteka {
protected:
    // The loops in the tests call this again for a fresh library, so it has to bring back the
    // starting records and a cleared Ogolne->Zmieniony.
    void SetUp() override {
        Biblioteka::SetUp();
        Dodaj(3, 3);
        // This loan has both a return and a reminder date, so the cases that set one of them to 0
        // in its mirror entry really change something.
        Wypozycz(0, 1, D(2024, 3, 1), D(2024, 3, 10), D(2024, 3, 9));
        Wypozycz(0, 1, D(2024, 4, 1));
        Wypozycz(2, 1, D(2024, 5, 1));
        Wypozycz(2, 2, D(2024, 5, 2));
        // Wypozycz writes only the reader's loan, so the mirrors are built here. Mirror 1 then
        // holds two entries of reader 0 and one of reader 2, mirror 2 one entry, and mirror 0
        // none.
        Ksiazki->OdbudujWszystkieWypozyczenia();
    }
};

TLustro& Lustro(size_t b) { return (*Ksiazki)[b].wypozyczenia; }
TWypozyczenia& Wyp(size_t r) { return (*Czytelnicy)[r].wypozyczenia; }
// The mirror of holding b as a rebuild makes it.
TLustro Odbudowane(size_t b) {
    // The rebuild overwrites the mirror in place, so the current one is set aside and put back.
    // The caller gets the expected mirror and the damaged library stays as it was.
    TLustro zapas = Lustro(b);
    Ksiazki->OdbudujWypozyczenia(b);
    TLustro wynik = Lustro(b);
    Lustro(b) = zapas;
    return wynik;
}

TEST_F(Kontrola, AsymmetricLoansAreCountedAndMirrorsRebuilt) {
    struct Przypadek {
        const char* opis;
        std::function<void()> psuj;
        size_t ksiazka;
        int bezNaprawy;  // SprawdzWypozyczeniaKsiazki without repair
        int zNaprawa;    // ... with repair: the first entry without a twin, then the rebuilt list
        size_t czytelnik;
        int czytelnika;  // SprawdzWypozyczeniaCzytelnika of that reader
    };
    // A holding's check goes through its mirror entries and a reader's check through his loans, so
    // each finds what the other misses: a cleared mirror gives 0 for the holding and 1 for the
    // reader, an extra entry the reverse. With two bad entries the count is 2 without repair but 1
    // with it, as the rebuild at the first one mends the second.
    const Przypadek przypadki[] = {
        {"consistent", [] {}, 1, 0, 0, 0, 0},
        {"reminder dates are not compared", [] { Lustro(1)[0].data_upomnienia = 0; }, 1, 0, 0, 0, 0},
        {"loan date one day off", [] { Lustro(1)[1].data_wypozyczenia += 1; }, 1, 1, 1, 0, 1},
        {"return date differs", [] { Lustro(1)[0].data_zwrotu = 0; }, 1, 1, 1, 0, 1},
        {"entry names another reader", [] { Lustro(2)[0].czytelnik = 1; }, 2, 1, 1, 2, 1},
        {"entry of a reader outside the collection", [] { Lustro(2)[0].czytelnik = 3; }, 2, 1, 1, 2, 1},
        {"two entries without a twin", [] { Lustro(1)[0].data_wypozyczenia = Lustro(1)[2].data_wypozyczenia = 1; },
         1, 2, 1, 2, 1},
        {"mirror lacks a loan", [] { Lustro(2).clear(); }, 2, 0, 0, 2, 1},
        {"mirror entry without a loan", [] { Lustro(0).emplace_back(1, 45000, 0, 0); }, 0, 1, 1, 1, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        p.psuj();
        const auto lustra = std::vector{Lustro(0), Lustro(1), Lustro(2)};
        const auto wyp = std::vector{Wyp(0), Wyp(1), Wyp(2)};

        // Without repair nothing changes.
        EXPECT_EQ(SprawdzWypozyczeniaKsiazki(p.ksiazka, false), p.bezNaprawy);
        EXPECT_EQ(SprawdzWypozyczeniaCzytelnika(p.czytelnik, false), p.czytelnika);
        EXPECT_EQ((std::vector{Lustro(0), Lustro(1), Lustro(2)}), lustra);
        EXPECT_FALSE(Ogolne->Zmieniony);

        // The holding's repair rebuilds its own mirror only.
        const auto odbudowane = Odbudowane(p.ksiazka);
        EXPECT_EQ(SprawdzWypozyczeniaKsiazki(p.ksiazka, true), p.zNaprawa);
        // A count of 0 must leave the mirror alone, even where a rebuild would differ: the cleared
        // mirror of holding 2 stays empty here.
        EXPECT_EQ(Lustro(p.ksiazka), p.zNaprawa ? odbudowane : lustra[p.ksiazka]);
        for (size_t b = 0; b < 3; ++b)
            if (b != p.ksiazka) {
                EXPECT_EQ(Lustro(b), lustra[b]) << b;
            }
        EXPECT_EQ(Ogolne->Zmieniony, p.zNaprawa > 0);

        // The reader's repair rebuilds the holdings' mirrors, never the loans.
        SetUp();
        p.psuj();
        EXPECT_EQ(SprawdzWypozyczeniaCzytelnika(p.czytelnik, true), p.czytelnika);
        EXPECT_EQ((std::vector{Wyp(0), Wyp(1), Wyp(2)}), wyp);
        if (p.czytelnika == 0) {
            EXPECT_EQ((std::vector{Lustro(0), Lustro(1), Lustro(2)}), lustra);
        } else {
            // Only mirrors of holdings this reader has lent are looked at, for the repair starts
            // from his loans. The casts need positions of 0 or more, which all loans in these
            // cases have.
            for (const TWypCzy& w : Wyp(p.czytelnik))
                EXPECT_EQ(Lustro(static_cast<size_t>(w.ksiazka)), Odbudowane(static_cast<size_t>(w.ksiazka)));
        }
        EXPECT_EQ(Ogolne->Zmieniony, p.czytelnika > 0);
    }
}

TEST_F(Kontrola, HoldingDictionaryReferences) {
    // Five entries in each dictionary of the holdings.
    for (int id : {SlSerie, SlAutorzy, SlRodzaje, SlWydawnictwa, SlKlucze, SlOdpowiedzialni, SlFormyNabycia, SlPowodyKasacji})
        Wypelnij(id, 5);
    struct Przypadek {
        std::function<void(TKsiazka&)> psuj;
        std::function<bool(const TKsiazka&)> naprawiona;
        const char* komunikat;  // nullptr: nothing to repair
    };
    // With five entries, 0 to 4 are good and 5 is the first bad position. The value 32000 means no
    // entry: a single reference may hold it and gets it on repair, but in a list it is bad and is
    // taken out. Good parts keep their order and repeats, as {4, 0, 4} shows.
    const Przypadek przypadki[] = {
        {[](TKsiazka& k) { k.seria_wyd = 5; }, [](const TKsiazka& k) { return k.seria_wyd == 32000; },
         "Zła seria wydawnicza - naprawiono"},
        {[](TKsiazka& k) { k.aut = 5; }, [](const TKsiazka& k) { return k.aut == 32000; }, "Zły autor - naprawiono"},
        {[](TKsiazka& k) { k.aut = 4; }, [](const TKsiazka& k) { return k.aut == 4; }, nullptr},
        {[](TKsiazka& k) { k.aut = 32000; }, [](const TKsiazka& k) { return k.aut == 32000; }, nullptr},
        {[](TKsiazka& k) { k.aut = 31999; }, [](const TKsiazka& k) { return k.aut == 32000; }, "Zły autor - naprawiono"},
        {[](TKsiazka& k) { k.rodz = L({5, 0, 7}); }, [](const TKsiazka& k) { return k.rodz == L({0}); },
         "Zły typ książki - naprawiono"},
        {[](TKsiazka& k) { k.wyd = 6; }, [](const TKsiazka& k) { return k.wyd == 32000; }, "Złe wydawnictwo - naprawiono"},
        {[](TKsiazka& k) { k.klucz = L({1, 32000, 9}); }, [](const TKsiazka& k) { return k.klucz == L({1}); },
         "Zły klucz - naprawiono"},
        {[](TKsiazka& k) { k.klucz = L({32000}); }, [](const TKsiazka& k) { return k.klucz.empty(); },
         "Zły klucz - naprawiono"},
        {[](TKsiazka& k) { k.klucz = L({4, 0, 4}); }, [](const TKsiazka& k) { return k.klucz == L({4, 0, 4}); }, nullptr},
        {[](TKsiazka& k) { k.odpow = 65535; }, [](const TKsiazka& k) { return k.odpow == 32000; },
         "Zły odpowiadający materialnie - naprawiono"},
        {[](TKsiazka& k) { k.form_nab = 5; }, [](const TKsiazka& k) { return k.form_nab == 32000; },
         "Zła forma nabycia - naprawiono"},
        {[](TKsiazka& k) { k.pow_kas = 5; }, [](const TKsiazka& k) { return k.pow_kas == 32000; },
         "Zły powód kasacji - naprawiono"},
    };
    for (const Przypadek& p : przypadki) {
        // The same holding serves all cases without a reset. Each case leaves it repaired, so the
        // next one adds the only bad reference.
        p.psuj((*Ksiazki)[1]);
        Ogolne->Zmieniony = false;
        std::string komunikat;
        EXPECT_EQ(SprawdzSlownikiKsiazek(komunikat), p.komunikat == nullptr) << komunikat;
        EXPECT_EQ(komunikat, p.komunikat ? p.komunikat : "");
        EXPECT_TRUE(p.naprawiona((*Ksiazki)[1])) << komunikat;
        EXPECT_EQ(Ogolne->Zmieniony, p.komunikat != nullptr) << komunikat;
    }
    // The last repair's message survives, in the order of the attributes.
    (*Ksiazki)[0].pow_kas = 9;
    (*Ksiazki)[0].seria_wyd = 9;
    (*Ksiazki)[2].aut = 9;
    std::string komunikat;
    // Holdings are taken one by one and their attributes in order within each. Holding 0 gives the
    // series and then the write-off reason, holding 2 the author, so the author's message is the
    // last one written.
    EXPECT_FALSE(SprawdzSlownikiKsiazek(komunikat));
    EXPECT_EQ(komunikat, "Zły autor - naprawiono");
    EXPECT_TRUE(SprawdzSlownikiKsiazek(komunikat));
    EXPECT_EQ(komunikat, "Zły autor - naprawiono");  // left alone when nothing is repaired
    (*Ksiazki)[2].aut = 1;
    (*Ksiazki)[2].seria_wyd = 9;
    (*Ksiazki)[2].pow_kas = 9;
    // Within a single holding the reason comes after the series, so now its message remains.
    EXPECT_FALSE(SprawdzSlownikiKsiazek(komunikat));
    EXPECT_EQ(komunikat, "Zły powód kasacji - naprawiono");
}

TEST_F(Kontrola, ReaderDictionaryReferences) {
    for (int id : {SlPlacowki, SlPoziomy, SlOddzialy, SlTypyCzytelnikow})
        Wypelnij(id, 3);
    struct Przypadek {
        std::function<void(TCzytelnik&)> psuj;
        std::function<bool(const TCzytelnik&)> naprawiony;
        const char* komunikat;
    };
    // Three entries make 2 the last good position. The list {2, 3, 32000, 1} loses 3 and 32000 and
    // keeps 2 before 1, while a single 32000 in oddz stays.
    const Przypadek przypadki[] = {
        {[](TCzytelnik& c) { c.plac = L({2, 3, 32000, 1}); }, [](const TCzytelnik& c) { return c.plac == L({2, 1}); },
         "Zła placówka - naprawiono"},
        {[](TCzytelnik& c) { c.poziom = 3; }, [](const TCzytelnik& c) { return c.poziom == 32000; },
         "Zły poziom nauki - naprawiono"},
        {[](TCzytelnik& c) { c.poziom = 2; }, [](const TCzytelnik& c) { return c.poziom == 2; }, nullptr},
        {[](TCzytelnik& c) { c.typ = L({0, 40000}); }, [](const TCzytelnik& c) { return c.typ == L({0}); },
         "Zły typ czytelnika - naprawiono"},
        {[](TCzytelnik& c) { c.oddz = 3; }, [](const TCzytelnik& c) { return c.oddz == 32000; }, "Zły oddział - naprawiono"},
        {[](TCzytelnik& c) { c.oddz = 32000; }, [](const TCzytelnik& c) { return c.oddz == 32000; }, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        p.psuj((*Czytelnicy)[2]);
        Ogolne->Zmieniony = false;
        std::string komunikat;
        EXPECT_EQ(SprawdzSlownikiCzytelnikow(komunikat), p.komunikat == nullptr) << komunikat;
        EXPECT_EQ(komunikat, p.komunikat ? p.komunikat : "");
        EXPECT_TRUE(p.naprawiony((*Czytelnicy)[2])) << komunikat;
        EXPECT_EQ(Ogolne->Zmieniony, p.komunikat != nullptr) << komunikat;
    }
    (*Czytelnicy)[0].oddz = 7;
    (*Czytelnicy)[1].plac = L({7});
    std::string komunikat;
    EXPECT_FALSE(SprawdzSlownikiCzytelnikow(komunikat));
    EXPECT_EQ(komunikat, "Zła placówka - naprawiono");
}

TEST_F(Kontrola, CleanDataChangeNothing) {
    const auto lustra = std::vector{Lustro(0), Lustro(1), Lustro(2)};
    const TWynikKontroli w = KontrolaDanych();
    EXPECT_EQ(w.wypozyczenKsiazek, 4);
    EXPECT_EQ(w.wypozyczenCzytelnikow, 4);
    EXPECT_FALSE(w.Naprawiono());
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ((std::vector{Lustro(0), Lustro(1), Lustro(2)}), lustra);
    // The last two lines are the messages for holdings and readers. Both are empty here, which
    // leaves just the line break between them.
    EXPECT_EQ(w.Tekst(),
              "Liczba wypożyczeń książek: 4\n"
              "... w tym pustych: 0\n"
              "Liczba wypożyczeń czytelników: 4\n"
              "... w tym pustych: 0\n"
              "----------------------------\n"
              "Liczba niesymetrycznych wypożyczeń książek: 0\n"
              "Liczba niesymetrycznych wypożyczeń czytelników: 0\n"
              "----------------------------\n"
              "\n");
}

TEST_F(Kontrola, WholeCheckRemovesRepairsAndReports) {
    // Entries and loans that point outside the collections.
    Lustro(0).emplace_back(3, 45000, 0, 0);
    Lustro(0).emplace_back(-1, 45000, 0, 0);
    Wypozycz(1, 3, D(2024, 6, 1));
    Wypozycz(1, -1, D(2024, 6, 2));
    Wypozycz(1, 0, D(2024, 6, 3));   // its mirror entry is missing
    Lustro(2)[0].data_zwrotu = 1;    // no twin
    (*Ksiazki)[1].klucz = L({3});
    (*Czytelnicy)[0].oddz = 0;
    Ogolne->Zmieniony = false;

    const TWynikKontroli w = KontrolaDanych();
    // The totals include what is removed: 4 + 2 mirror entries and 4 + 3 loans.
    EXPECT_EQ(w.wypozyczenKsiazek, 6);
    EXPECT_EQ(w.pustychKsiazek, 2);
    EXPECT_EQ(w.wypozyczenCzytelnikow, 7);
    EXPECT_EQ(w.pustychCzytelnikow, 2);
    EXPECT_EQ(w.niesymetrycznychKsiazek, 1);
    // Only the loan of holding 0 by reader 1 is counted. The changed entry of holding 2 has no
    // effect on this count, because the holdings are repaired first and its mirror is right again
    // when the readers' turn comes.
    EXPECT_EQ(w.niesymetrycznychCzytelnikow, 1);
    EXPECT_TRUE(w.Naprawiono());
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(Wyp(1), (TWypozyczenia{TWypCzy(0, D(2024, 6, 3), 0, 0)}));
    for (size_t b = 0; b < 3; ++b) EXPECT_EQ(Lustro(b), Odbudowane(b)) << b;
    EXPECT_TRUE((*Ksiazki)[1].klucz.empty());
    EXPECT_EQ((*Czytelnicy)[0].oddz, 32000);
    EXPECT_EQ(w.Tekst(),
              "Liczba wypożyczeń książek: 6\n"
              "... w tym pustych: 2\n"
              "Liczba wypożyczeń czytelników: 7\n"
              "... w tym pustych: 2\n"
              "----------------------------\n"
              "Liczba niesymetrycznych wypożyczeń książek: 1\n"
              "Liczba niesymetrycznych wypożyczeń czytelników: 1\n"
              "----------------------------\n"
              "Zły klucz - naprawiono\n"
              "Zły oddział - naprawiono");

    // Removing alone is a repair too.
    Lustro(2).emplace_back(7, 45000, 0, 0);
    Ogolne->Zmieniony = false;
    // The library is consistent after the first check, so the added entry is the only thing wrong.
    // It is removed before the lists are compared and so counts as empty, not as asymmetric.
    const TWynikKontroli w2 = KontrolaDanych();
    EXPECT_EQ(w2.pustychKsiazek, 1);
    EXPECT_EQ(w2.niesymetrycznychKsiazek + w2.niesymetrycznychCzytelnikow, 0);
    EXPECT_TRUE(w2.slownikiKsiazek.empty());
    EXPECT_TRUE(Ogolne->Zmieniony);
}

TEST_F(Kontrola, DatesAreComparedAsNumbers) {
    // A return date of -0 in the mirror equals the reader's 0, for few loans
    // of a holding and for many, in another order too.
    for (int ile : {3, 100}) {
        SetUp();
        for (int i = 0; i < ile; ++i) Wypozycz(1, 0, 45000 + i);
        Ksiazki->OdbudujWszystkieWypozyczenia();
        // -0.0 equals 0 as a number but differs from it in its bits, so matching by the raw bytes
        // would count every one of these entries.
        for (TWypKsi& e : Lustro(0)) e.data_zwrotu = -0.0;
        std::reverse(Lustro(0).begin(), Lustro(0).end());
        const TWynikKontroli w = KontrolaDanych();
        EXPECT_EQ(w.niesymetrycznychKsiazek + w.niesymetrycznychCzytelnikow, 0) << ile;
        EXPECT_FALSE(Ogolne->Zmieniony) << ile;
    }
}

TEST_F(Kontrola, WholeCheckCountsAsTheChecksOneByOne) {
    // Random libraries with scrambled mirrors: the whole check gives the
    // counts and the mirrors that the checks give called holding by holding
    // and reader by reader with repair.
    std::mt19937 los(7);
    for (int proba = 0; proba < 24; ++proba) {
        SetUp();
        // The fixture's 3 and 3 become 15 holdings and 11 readers, the limits used in the draws
        // and removals below.
        Dodaj(12, 8);
        // Some libraries lend each holding a hundred times and more.
        const int wypozyczen = proba % 4 == 3 ? 1500 : 80;
        for (int i = 0; i < wypozyczen; ++i)
            Wypozycz(los() % 11, static_cast<int32_t>(los() % 15), 45000 + los() % 5, los() % 2 ? 0 : 45010, 0);
        Ksiazki->OdbudujWszystkieWypozyczenia();
        for (TKsiazka& k : *Ksiazki)
            for (size_t i = 0; i < k.wypozyczenia.size(); ++i) switch (los() % 12) {
                    case 0: k.wypozyczenia[i].data_wypozyczenia += 1; break;
                    case 1: k.wypozyczenia[i].czytelnik = static_cast<int32_t>(los() % 11); break;
                    // The next entry moves into place i and is passed over by ++i; the loop reads
                    // the size anew each time, so it stays within the list.
                    case 2: k.wypozyczenia.erase(k.wypozyczenia.begin() + static_cast<std::ptrdiff_t>(i)); break;
                    case 3: std::swap(k.wypozyczenia[i], k.wypozyczenia[los() % k.wypozyczenia.size()]); break;
                    // A 0 becomes -0 and still matches, while 45010 becomes -45010 and does not.
                    case 4: k.wypozyczenia[i].data_zwrotu = -k.wypozyczenia[i].data_zwrotu; break;  // -0 is 0
                    default: break;
                }
        // Both ways must start from the same scrambled library, so it is kept here and put back
        // before KontrolaDanych runs.
        const TKsiazki ksiazki = *Ksiazki;
        const TCzytelnicy czytelnicy = *Czytelnicy;

        // One by one, after the same removal of positions outside the collections.
        for (TKsiazka& k : *Ksiazki) std::erase_if(k.wypozyczenia, [](const TWypKsi& e) { return e.czytelnik >= 11; });
        for (TCzytelnik& c : *Czytelnicy) std::erase_if(c.wypozyczenia, [](const TWypCzy& x) { return x.ksiazka >= 15; });
        int n5 = 0, n6 = 0;
        // All holdings come before the readers, as in the whole check. The order changes the
        // counts: a mirror rebuilt here no longer shows the readers a missing loan.
        for (size_t b = 0; b < Ksiazki->size(); ++b) n5 += SprawdzWypozyczeniaKsiazki(b, true);
        for (size_t r = 0; r < Czytelnicy->size(); ++r) n6 += SprawdzWypozyczeniaCzytelnika(r, true);
        std::vector<TLustro> lustra;
        for (const TKsiazka& k : *Ksiazki) lustra.push_back(k.wypozyczenia);

        *Ksiazki = ksiazki;
        *Czytelnicy = czytelnicy;
        const TWynikKontroli w = KontrolaDanych();
        EXPECT_EQ(w.niesymetrycznychKsiazek, n5) << proba;
        EXPECT_EQ(w.niesymetrycznychCzytelnikow, n6) << proba;
        for (size_t b = 0; b < Ksiazki->size(); ++b) EXPECT_EQ(Lustro(b), lustra[b]) << proba << " " << b;
    }
}

// The windows keep loans by position: the check tells them, once, where
// every loan went when it changed any loan or mirror, and says nothing when
// it changed none. Every repair marks the data modified, so that it is not
// lost at closing.
TEST_F(Kontrola, TheCheckTellsWhereEveryLoanWent) {
    struct Przypadek {
        const char* opis;
        std::function<void()> psuj;
        bool naprawiona;
        bool ogloszona;
        std::vector<std::vector<int32_t>> pozycje;  // by reader, the new position of each loan
    };
    // Readers 0 and 2 have two loans each and reader 1 none; a repair of mirrors moves none of
    // them, yet it is announced.
    const std::vector<std::vector<int32_t>> bezZmian = {{0, 1}, {}, {0, 1}};
    const Przypadek przypadki[] = {
        {"clean data", [] {}, false, false, {}},
        {"a dictionary reference only", [] { (*Czytelnicy)[0].oddz = 0; }, true, false, {}},
        {"a mirror entry of a reader outside", [] { Lustro(2).emplace_back(3, 45000, 0, 0); }, true, true, bezZmian},
        {"a mirror without its twin", [] { Lustro(2)[0].data_zwrotu = 1; }, true, true, bezZmian},
        {"a mirror lacking one loan", [] { Lustro(1).pop_back(); }, true, true, bezZmian},
        {"loans of holdings outside",
         [this] {
             // Holdings 3, -1 and 7 do not exist. Loans 0 and 2 of reader 1 go, marked -1, and his
             // loans 1 and 3 move up to 0 and 1; the third loan of reader 2 goes as well.
             Wypozycz(1, 3, D(2024, 6, 1));
             Wypozycz(1, 0, D(2024, 6, 2));
             Wypozycz(1, -1, D(2024, 6, 3));
             Wypozycz(1, 2, D(2024, 6, 4));
             Wypozycz(2, 7, D(2024, 6, 5));
             // Makes the mirrors agree with the new loans, so that the removal of loans is the
             // only change left for the check to make.
             Ksiazki->OdbudujWszystkieWypozyczenia();
         },
         true, true, {{0, 1}, {-1, 0, -1, 1}, {0, 1, -1}}},
    };
    std::vector<TZmianaRekordow> ogloszenia;
    // The listener holds a reference to ogloszenia, so it may be called only while this vector
    // exists.
    const int sluchacz = SluchajZmianRekordow([&](const TZmianaRekordow& z) { ogloszenia.push_back(z); });
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        p.psuj();
        // Counted before the check, because new positions are asked for by the old ones, including
        // loans that are about to be removed.
        std::vector<size_t> ile;
        for (const TCzytelnik& c : *Czytelnicy) ile.push_back(c.wypozyczenia.size());
        ogloszenia.clear();
        Ogolne->Zmieniony = false;
        KontrolaDanych();
        EXPECT_EQ(Ogolne->Zmieniony, p.naprawiona);
        ASSERT_EQ(ogloszenia.size(), p.ogloszona ? 1u : 0u);
        if (!p.ogloszona) continue;
        const TZmianaRekordow& z = ogloszenia[0];
        EXPECT_TRUE(z.Dotyczy(TRekordy::Wypozyczenia));
        EXPECT_FALSE(z.Dotyczy(TRekordy::Ksiazki | TRekordy::Czytelnicy));
        ASSERT_EQ(p.pozycje.size(), ile.size());
        for (size_t r = 0; r < ile.size(); ++r) {
            std::vector<int32_t> nowe;
            for (size_t i = 0; i < ile[r]; ++i)
                nowe.push_back(z.NowaPozycjaWypozyczenia(static_cast<int32_t>(r), static_cast<int32_t>(i)));
            EXPECT_EQ(nowe, p.pozycje[r]) << r;
        }
    }
    PrzestanSluchacZmianRekordow(sluchacz);
}

}  // namespace
