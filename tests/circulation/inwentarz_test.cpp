// The registers' computations, revaluation, loss removal, the protocol and
// the year-end operations on a small library.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

#include <gtest/gtest.h>

#include "biblioteka.h"
#include "cp1250.h"
#include "files.h"
#include "inwentarz.h"
#include "plik_danych.h"
#include "stany_okien.h"
#include "zmiany_rekordow.h"

namespace {

namespace fs = std::filesystem;

// The data and the protocol hold CP1250 text, while the literals in this file are UTF-8.
std::string Pl(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

// The process number in the name keeps test programs running at the same time out of each other's
// files.
std::string TymczasowyPlik(const std::string& nazwa) {
    return (fs::temp_directory_path() / ("inwentarz_" + std::to_string(::getpid()) + "_" + nazwa)).string();
}

// The text of an RTF file as unrtf reads it, with the characters it writes as
// numeric references turned back into UTF-8.
std::string TekstUnrtf(const std::string& rtf) {
    const std::string folder = TymczasowyPlik("unrtf");
    fs::create_directories(folder);
    {
        std::ifstream we("/usr/share/unrtf/text.conf");
        std::ofstream wy(folder + "/text.conf");
        // A copy of unrtf's own text rules with one added at the end: a character without a text
        // form is written as a numeric reference, which the loop below can turn back.
        wy << we.rdbuf() << "unisymbol_print\n\t&#%;\n";
    }
    const std::string wejscie = folder + "/p.rtf", wyjscie = folder + "/p.txt";
    plat::ZapiszPlikAtomowo(wejscie, rtf);
    // The -P option makes unrtf read its rules from this folder, so the copy above is used.
    const int rc = std::system(("unrtf -P '" + folder + "' --text '" + wejscie + "' > '" + wyjscie + "' 2>/dev/null").c_str());
    std::string tekst;
    plat::CzytajCalyPlik(wyjscie, tekst);
    fs::remove_all(folder);
    // Returned as text, so that the searches in the calling test fail and print the cause.
    if (rc != 0) return "unrtf failed";
    std::string wynik;
    static const std::regex kOdwolanie("&#([0-9]+);");
    std::sregex_iterator it(tekst.begin(), tekst.end(), kOdwolanie), koniec;
    // End of the part already copied. Text between two references is taken over as it stands, and
    // the rest follows after the loop.
    size_t od = 0;
    for (; it != koniec; ++it) {
        wynik.append(tekst, od, static_cast<size_t>(it->position()) - od);
        // The number is a Unicode code: &#321; becomes Ł. It passes through CP1250 to UTF-8, so
        // the result can be compared with the literals of the tests.
        std::u16string z(1, static_cast<char16_t>(std::stoi((*it)[1].str())));
        wynik += plat::Cp1250DoUtf8(plat::Utf16DoCp1250(z));
        od = static_cast<size_t>(it->position() + it->length());
    }
    wynik.append(tekst, od, std::string::npos);
    return wynik;
}

}  // namespace

// A fixed set of five holdings in which present, lent and written-off ones are mixed, so that
// every mode has something to list and something to leave out.
class Inwentarz : public Biblioteka {
protected:
    // Holdings: 0 present 10 zł, 1 written off by number, 2 present and lent,
    // 3 written off by date 2020-05-10, 4 written off 2023-01-15.
    void Wypelnij() {
        Dodaj(5, 2);
        const double wart[] = {10, 20, 5.5, 40, 80};
        for (size_t i = 0; i < 5; ++i) {
            TKsiazka& b = (*Ksiazki)[i];
            b.cena = wart[i];
            b.wart = wart[i];
            b.tyt = "T" + std::to_string(i);
            b.num_inw = std::to_string(100 + i);
            // Entry dates run from 2020-01-01 to 2020-01-05, one per holding, so a date range of
            // one day picks exactly one holding.
            b.data_wpis = D(2020, 1, 1) + static_cast<double>(i);
        }
        (*Ksiazki)[1].num_ubyt = "5";
        (*Ksiazki)[3].data_kas = D(2020, 5, 10);
        (*Ksiazki)[4].data_kas = D(2023, 1, 15);
        // Arguments are reader, holding, loan date and return date. Without a return date the loan
        // is open, here that of holding 2; the other three were returned.
        Wypozycz(0, 2, D(2024, 3, 1));
        Wypozycz(0, 3, D(2019, 3, 1), D(2019, 3, 20));
        Wypozycz(1, 4, D(2019, 3, 1), D(2019, 3, 20));
        Wypozycz(1, 0, D(2019, 3, 1), D(2019, 3, 20));
        // Brings the holdings' side of the loans in line with the readers' side, on which the loan
        // totals and the deletions rely.
        Ksiazki->OdbudujWszystkieWypozyczenia();
        Ogolne->Zmieniony = false;
    }
    // Positions that belong to a mode, in rising order, found by asking NalezyDoTrybu about each
    // holding.
    std::vector<int32_t> Lista(int32_t tryb, const TKryteriaInwentarza& k = {}) {
        std::vector<int32_t> w;
        for (size_t i = 0; i < Ksiazki->size(); ++i)
            if (NalezyDoTrybu(tryb, (*Ksiazki)[i], k)) w.push_back(static_cast<int32_t>(i));
        return w;
    }
    // The data as it comes back from a saved file.
    void ZapiszIWczytaj() {
        TStanyOkien stany;
        // Saving and loading run with this pointer set to a local object. It is cleared at the end
        // because the object ends with the function.
        StanyOkien = &stany;
        const std::string plik = TymczasowyPlik("dane.skv");
        ASSERT_TRUE(ZapiszPlikDanych(plik, false));
        ASSERT_TRUE(WczytajPlikDanych(plik));
        fs::remove(plik);
        StanyOkien = nullptr;
    }
};

TEST_F(Inwentarz, EachModeListsItsHoldings) {
    Wypelnij();
    TKryteriaInwentarza k;
    // Present means neither a loss number nor a write-off date. Holding 1 has only the number, 3
    // and 4 only the date, and all three count as losses.
    EXPECT_EQ(Lista(TRYB_KSIEGA), (std::vector<int32_t>{0, 2}));  // lent holding 2 is listed
    EXPECT_EQ(Lista(TRYB_UBYTKI), (std::vector<int32_t>{1, 3, 4}));

    struct Przypadek {
        int32_t tryb;
        bool wgWartosci;
        double od, do_;
        std::vector<int32_t> lista;
    };
    const Przypadek przypadki[] = {
        {TRYB_PRZESZACOWANIE, true, 5.5, 10, {0, 2}},   // both ends included
        {TRYB_PRZESZACOWANIE, true, 6, 100, {0}},
        {TRYB_PRZESZACOWANIE, false, D(2020, 1, 3), D(2020, 1, 3), {2}},
        {TRYB_PRZESZACOWANIE, false, D(2020, 1, 1), D(2020, 1, 2), {0}},  // 1 is written off
        {TRYB_USUWANIE_UBYTKOW, false, D(2020, 1, 1), D(2022, 12, 31), {3}},
        {TRYB_USUWANIE_UBYTKOW, false, D(2020, 5, 10), D(2023, 1, 15), {3, 4}},
        {TRYB_USUWANIE_UBYTKOW, false, 0, D(2019, 1, 1), {1}},  // no write-off date counts as 0
    };
    for (const Przypadek& p : przypadki) {
        k.WedlugWartosci = p.wgWartosci;
        // Both ranges get the same limits. WedlugWartosci decides whether revaluation reads them
        // as amounts or as entry dates; loss removal goes by the write-off date.
        k.WartoscOd = k.DataOd = p.od;
        k.WartoscDo = k.DataDo = p.do_;
        EXPECT_EQ(Lista(p.tryb, k), p.lista) << p.tryb << " " << p.od;
    }
}

TEST_F(Inwentarz, TotalsCountPreDenominationMoneyAtOneTenThousandth) {
    Wypelnij();
    auto s = SumyInwentarza({0, 2});
    EXPECT_DOUBLE_EQ(s[KK_CENA], 15.5);
    EXPECT_DOUBLE_EQ(s[KK_WARTOSC], 15.5);
    // One past loan of holding 0 and one open loan of holding 2: returned loans count as well. The
    // title column has no sum and stays 0.
    EXPECT_DOUBLE_EQ(s[KK_IL_WYP], 2);
    EXPECT_DOUBLE_EQ(s[KK_TYTUL], 0);
    (*Ksiazki)[0].denom = 1;
    (*Ksiazki)[0].cena = 100000;
    s = SumyInwentarza({0, 2});
    // Holding 0 is now priced in old money, and 100000 / 10000 = 10 gives the same sum as before.
    EXPECT_DOUBLE_EQ(s[KK_CENA], 15.5);
    // The value range compares the stored value.
    TKryteriaInwentarza k;
    // The value 10 still lies between 9 and 11 although the holding is marked as old money.
    // Converted first, it would be 0,001 and drop out.
    k.WedlugWartosci = true;
    k.WartoscOd = 9;
    k.WartoscDo = 11;
    EXPECT_EQ(Lista(TRYB_PRZESZACOWANIE, k), (std::vector<int32_t>{0}));
}

TEST_F(Inwentarz, RevaluationChangesExactlyTheListedValues) {
    Wypelnij();
    (*Ksiazki)[2].wart = 20;
    // Only position 2 is listed: 20 plus 10 percent is 22, and the other four values have to come
    // back from the file unchanged.
    ASSERT_TRUE(Przeszacuj({2}, 10));
    EXPECT_TRUE(Ogolne->Zmieniony);
    ZapiszIWczytaj();
    const double po[] = {10, 20, 22, 40, 80};
    for (size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ((*Ksiazki)[i].wart, po[i]) << i;

    // 10 * 1,33333 = 13,3333, which is stored rounded to two decimals as 13,33.
    ASSERT_TRUE(Przeszacuj({0, 2}, 33.333));
    EXPECT_DOUBLE_EQ((*Ksiazki)[0].wart, 13.33);
    // Minus 100 percent is the lowest accepted change and brings every listed value to zero.
    ASSERT_TRUE(Przeszacuj({0, 2}, -100));
    EXPECT_EQ((*Ksiazki)[0].wart, 0);
    // Negative zero equals zero in the check above, so its sign needs a check of its own.
    EXPECT_FALSE(std::signbit((*Ksiazki)[0].wart));
    EXPECT_EQ((*Ksiazki)[2].wart, 0);
}

TEST_F(Inwentarz, RevaluationRefusesAPercentageBelowMinusHundred) {
    Wypelnij();
    // The first value is just past the accepted limit of -100. NaN is listed because every
    // comparison with it is false, so a plain test for "below -100" would let it through.
    for (double p : {-100.01, -1000.0, std::nan("")}) {
        EXPECT_FALSE(Przeszacuj({0, 2}, p)) << p;
        EXPECT_DOUBLE_EQ((*Ksiazki)[0].wart, 10);
        // A refusal changes neither the values nor the changed mark.
        EXPECT_FALSE(Ogolne->Zmieniony);
    }
}

TEST_F(Inwentarz, LossRemovalDeletesExactlyTheListedHoldingsAndTheirLoans) {
    Wypelnij();
    // The same deletions one by one, from the highest position, as the result to match.
    auto Stan = [this] {
        std::vector<std::string> tytuly;
        for (const TKsiazka& b : *Ksiazki) tytuly.push_back(b.tyt);
        std::vector<TWypozyczenia> wypozyczenia;
        for (const TCzytelnik& c : *Czytelnicy) wypozyczenia.push_back(c.wypozyczenia);
        return std::make_pair(tytuly, wypozyczenia);
    };
    // Holdings and readers are both copied, because a deletion changes the loans of the readers
    // too.
    const TKsiazki kopiaK = *Ksiazki;
    const TCzytelnicy kopiaC = *Czytelnicy;
    // From the top down, since each deletion moves the later holdings: with 1 deleted first, 3 and
    // 4 would have become 2 and 3.
    for (size_t p : {4u, 3u, 1u}) ASSERT_TRUE(Ksiazki->Usun(p));
    const auto oczekiwany = Stan();
    *Ksiazki = kopiaK;
    *Czytelnicy = kopiaC;
    Ogolne->Zmieniony = false;
    // The same positions in mixed order, as the result must not depend on how the list is sorted.
    ASSERT_TRUE(UsunUbytki({3, 1, 4}));
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(Stan(), oczekiwany);
    ZapiszIWczytaj();
    ASSERT_EQ(Ksiazki->size(), 2u);
    EXPECT_EQ((*Ksiazki)[0].tyt, "T0");
    EXPECT_EQ((*Ksiazki)[1].tyt, "T2");
    // Reader 0 keeps the loan of T2 (now position 1); reader 1 keeps T0 only.
    ASSERT_EQ((*Czytelnicy)[0].wypozyczenia.size(), 1u);
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[0].ksiazka, 1);
    ASSERT_EQ((*Czytelnicy)[1].wypozyczenia.size(), 1u);
    EXPECT_EQ((*Czytelnicy)[1].wypozyczenia[0].ksiazka, 0);
    EXPECT_FALSE(UsunUbytki({}));
    // Two holdings are left, so 7 and -1 lie outside and there is nothing to delete. This is
    // refused just as an empty list is.
    EXPECT_FALSE(UsunUbytki({7, -1}));
}

TEST(Protokol, RtfTextsAreEscapedInTheCodePage) {
    EXPECT_EQ(TekstRtf("a\\b{c}"), "a\\\\b\\{c\\}");
    // Letters beyond ASCII become the hexadecimal code of their CP1250 byte, Ł as a3, ó as f3 and
    // ź as 9f; the plain d stays.
    EXPECT_EQ(TekstRtf(Pl("Łódź")), "\\'a3\\'f3d\\'9f");
    // Carriage return, line feed and tab each become one space, hence two spaces after a. The
    // control character 1 is dropped.
    EXPECT_EQ(TekstRtf("a\r\nb\tc\x01"), "a  b c");
    EXPECT_EQ(TekstOgolny(15.5), "15,5");
    EXPECT_EQ(TekstOgolny(3), "3");
    // The sum is slightly more than 0,3 in binary; the text shows the rounded form, with a decimal
    // comma.
    EXPECT_EQ(TekstOgolny(0.1 + 0.2), "0,3");
    EXPECT_EQ(TekstOgolny(1234567.25), "1234567,25");
}

TEST(Protokol, TheDataTextHasOneParagraphPerRow) {
    TDaneProtokolu d;
    d.Wierszy = 2;
    d.Kolumn = 2;
    // Rows and columns are asked for from 0, while the numbers printed before the rows start at 1.
    d.Komorka = [](int r, int c) { return c == 0 ? "Tytul" + std::to_string(r) : std::to_string(10 + r); };
    // A comma and a space follow each cell, also the last one, and each row ends with the RTF
    // paragraph mark.
    EXPECT_EQ(WypelnijProtokol("[$DANE$]", d), "[1. Tytul0, 10, \\par 2. Tytul1, 11, \\par ]");
    d.Data = "2024-06-20";
    d.Cena = 15.5;
    d.Wartosc = 7;
    d.Wypozyczen = 3;
    // The date field stands at both ends of the template, so every occurrence has to be filled in
    // and not just the first.
    EXPECT_EQ(WypelnijProtokol("$DATA$|$IL_DANYCH$|$CENA_RAZEM$|$WARTOSC_RAZEM$|$IL_WYPOZYCZ_RAZEM$|$DATA$", d),
              "2024-06-20|2|15,5|7|3|2024-06-20");
}

TEST(Protokol, TheShippedTemplateGivesAReadableProtocol) {
    std::string wzorzec;
    // The template is read from the resources, so this test also fails when a field in that file
    // and the code no longer agree.
    ASSERT_TRUE(plat::CzytajCalyPlik(std::string(VELMORA_ZASOBY_DIR) + "/" + kWzorzecProtokolu, wzorzec));
    TDaneProtokolu d;
    d.Data = "2024-06-20";
    d.Wierszy = 2;
    d.Kolumn = 2;
    d.Cena = 15.5;
    d.Wartosc = 15.5;
    d.Wypozyczen = 4;
    d.Komorka = [](int r, int c) {
        if (c == 1) return std::to_string(100 + r);
        // Polish letters, braces and a backslash in one title: unescaped, the braces and the
        // backslash would be read as RTF syntax and the title would not come back whole.
        return r == 0 ? Pl("Zażółć gęślą jaźń {tom} \\1") : Pl("Łąka");
    };
    const std::string tekst = TekstUnrtf(WypelnijProtokol(wzorzec, d));
    EXPECT_NE(tekst.find("PROTOKÓŁ UBYTKÓW"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("1. Zażółć gęślą jaźń {tom} \\1, 100, "), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("2. Łąka, 101, "), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("2024-06-20"), std::string::npos);
    EXPECT_NE(tekst.find("15,5"), std::string::npos);
    // No test value contains a dollar sign, so one left in the text would be a field that was not
    // filled in.
    EXPECT_EQ(tekst.find('$'), std::string::npos) << tekst;
}

class RokSzkolny : public Biblioteka {};

TEST_F(RokSzkolny, EndedLoansGoAndOpenOnesStayInEveryMirror) {
    Dodaj(3, 2);
    Wypozycz(0, 0, D(2023, 10, 1), D(2023, 10, 20));  // ended: removed
    Wypozycz(0, 1, D(2023, 10, 1));                   // open: stays
    Wypozycz(0, 2, 0, 0);                             // no loan date: removed
    Wypozycz(1, 2, D(2024, 5, 1), D(2024, 5, 1));      // returned the same day: removed
    Wypozycz(1, 0, D(2024, 5, 2));                    // open: stays
    Ksiazki->OdbudujWszystkieWypozyczenia();
    Ogolne->Zmieniony = false;
    std::vector<TZmianaRekordow> ogloszenia;
    // Collects the change notices sent during the removal. The listener refers to the local vector
    // and is taken off right after the call.
    const int sluchacz = SluchajZmianRekordow([&](const TZmianaRekordow& z) { ogloszenia.push_back(z); });
    UsunZakonczoneWypozyczenia();
    PrzestanSluchacZmianRekordow(sluchacz);
    EXPECT_TRUE(Ogolne->Zmieniony);
    // One notice tells where every loan of every reader went.
    ASSERT_EQ(ogloszenia.size(), 1u);
    std::vector<int32_t> nowe;
    // Asks with the positions from before the removal: three loans of reader 0 and two of reader
    // 1.
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t i = 0; i < (r == 0 ? 3 : 2); ++i) nowe.push_back(ogloszenia[0].NowaPozycjaWypozyczenia(r, i));
    // A removed loan maps to -1. Each reader's open loan was at position 1 and moves to 0 once the
    // one before it is gone.
    EXPECT_EQ(nowe, (std::vector<int32_t>{-1, 0, -1, -1, 0}));
    ASSERT_EQ((*Czytelnicy)[0].wypozyczenia.size(), 1u);
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[0].ksiazka, 1);
    ASSERT_EQ((*Czytelnicy)[1].wypozyczenia.size(), 1u);
    EXPECT_EQ((*Czytelnicy)[1].wypozyczenia[0].ksiazka, 0);
    // The holdings' lists are checked too: holding 0 had one ended and one open loan and keeps
    // only that of reader 1.
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia.size(), 1u);
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia[0].czytelnik, 1);
    EXPECT_EQ((*Ksiazki)[1].wypozyczenia.size(), 1u);
    EXPECT_TRUE((*Ksiazki)[2].wypozyczenia.empty());
}

// A leaver is a reader whose leaving date is later than the enrolment date. Reader 2 has both on
// the same day and shows the limit.
TEST_F(RokSzkolny, LeaversAreDeletedWithTheirLoans) {
    Dodaj(2, 4);
    (*Czytelnicy)[0].data_zap = D(2020, 9, 1);
    (*Czytelnicy)[0].data_wyp = D(2024, 6, 20);  // left: deleted
    (*Czytelnicy)[1].data_zap = D(2020, 9, 1);
    (*Czytelnicy)[1].data_wyp = 0;               // no leaving date: kept
    (*Czytelnicy)[2].data_zap = D(2021, 9, 1);
    (*Czytelnicy)[2].data_wyp = D(2021, 9, 1);   // not after enrolment: kept
    (*Czytelnicy)[3].data_zap = D(2019, 9, 1);
    (*Czytelnicy)[3].data_wyp = D(2023, 6, 1);   // left: deleted
    (*Czytelnicy)[1].nazw = "zostaje1";
    (*Czytelnicy)[2].nazw = "zostaje2";
    // One loan belongs to a reader who is deleted and one to a reader who stays, so both the
    // removal and the renumbering can be seen.
    Wypozycz(0, 0, D(2024, 1, 1));
    Wypozycz(2, 1, D(2024, 1, 1));
    Ksiazki->OdbudujWszystkieWypozyczenia();
    UsunWypisanychCzytelnikow();
    ASSERT_EQ(Czytelnicy->size(), 2u);
    EXPECT_EQ((*Czytelnicy)[0].nazw, "zostaje1");
    EXPECT_EQ((*Czytelnicy)[1].nazw, "zostaje2");
    EXPECT_TRUE((*Ksiazki)[0].wypozyczenia.empty());
    ASSERT_EQ((*Ksiazki)[1].wypozyczenia.size(), 1u);
    // The remaining loan was that of reader 2. With reader 0 deleted this reader moves to position
    // 1, and the holding's list has to follow.
    EXPECT_EQ((*Ksiazki)[1].wypozyczenia[0].czytelnik, 1);
}
