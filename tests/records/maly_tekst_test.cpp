#include "maly_tekst.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bytes.h"
#include "slowniki.h"
#include "strumien.h"

namespace {

// The lengths around the edge between the text in place and on the heap,
// and the longest short string of the data file.
const size_t kDlugosci[] = {0, 1, TMalyTekst::kWSobie - 1, TMalyTekst::kWSobie, TMalyTekst::kWSobie + 1, 40, 255};

// Bytes that differ from one length to another, with the high half of the
// code page among them.
std::string Wzor(size_t n, char ziarno) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(0x41 + (static_cast<size_t>(ziarno) + i * 7) % 0xBE);
    return s;
}

bool WSobie(const TMalyTekst& t) {
    const char* p = t.data();
    const char* o = reinterpret_cast<const char*>(&t);
    return p >= o && p < o + sizeof t;
}

void Sprawdz(const TMalyTekst& t, const std::string& oczekiwany) {
    ASSERT_EQ(t.size(), oczekiwany.size());
    EXPECT_EQ(t.empty(), oczekiwany.empty());
    EXPECT_EQ(std::string_view(t), oczekiwany);
    EXPECT_EQ(std::string(t), oczekiwany);
    EXPECT_EQ(t.c_str()[t.size()], '\0');
    EXPECT_EQ(WSobie(t), oczekiwany.size() <= TMalyTekst::kWSobie);
    EXPECT_TRUE(t == oczekiwany);
    EXPECT_TRUE(t == TMalyTekst(oczekiwany));
    EXPECT_FALSE(t == oczekiwany + "x");
}

TEST(MalyTekst, KeepsEveryLengthWithItsTerminator) {
    Sprawdz(TMalyTekst(), "");
    for (size_t n : kDlugosci) {
        SCOPED_TRACE(n);
        const std::string s = Wzor(n, 1);
        Sprawdz(TMalyTekst(s), s);
        TMalyTekst z;
        z = s.c_str();
        Sprawdz(z, s);
        z = std::string_view();  // an empty view with no address
        Sprawdz(z, "");
    }
}

TEST(MalyTekst, CopiesMovesAndAssignmentsBetweenAnyTwoForms) {
    for (size_t a : kDlugosci)
        for (size_t b : kDlugosci) {
            SCOPED_TRACE(std::to_string(a) + " <- " + std::to_string(b));
            const std::string sa = Wzor(a, 3), sb = Wzor(b, 5);
            const TMalyTekst zrodlo(sb);

            TMalyTekst kopia(sa);
            kopia = zrodlo;
            Sprawdz(kopia, sb);
            Sprawdz(zrodlo, sb);

            TMalyTekst przeniesiony(sa), dawca(sb);
            przeniesiony = std::move(dawca);
            Sprawdz(przeniesiony, sb);
            Sprawdz(dawca, "");  // NOLINT(bugprone-use-after-move): a moved-from text is empty
            dawca = sa;          // and usable again
            Sprawdz(dawca, sa);

            TMalyTekst widok(sa);
            widok = std::string_view(sb);
            Sprawdz(widok, sb);

            TMalyTekst tekst(sa);
            tekst = sb;
            Sprawdz(tekst, sb);
        }
    for (size_t n : kDlugosci) {
        TMalyTekst a(Wzor(n, 7));
        const TMalyTekst kopia(a);
        const TMalyTekst przeniesiony(std::move(a));
        Sprawdz(kopia, Wzor(n, 7));
        Sprawdz(przeniesiony, Wzor(n, 7));
        Sprawdz(a, "");  // NOLINT(bugprone-use-after-move)
    }
}

TEST(MalyTekst, AssignedFromItselfOrAPartOfItself) {
    for (size_t n : kDlugosci) {
        SCOPED_TRACE(n);
        const std::string s = Wzor(n, 9);
        TMalyTekst t(s);
        TMalyTekst& ten = t;
        t = ten;
        Sprawdz(t, s);
        t = std::move(ten);
        Sprawdz(t, s);
        t = std::string_view(t);
        Sprawdz(t, s);
        // the tail, then the head: the bytes overlap where they move
        t = std::string_view(t).substr(n / 3);
        Sprawdz(t, s.substr(n / 3));
        t = std::string_view(t).substr(0, t.size() / 2);
        Sprawdz(t, s.substr(n / 3, (n - n / 3) / 2));
    }
    // a longer text into the block of a longer one before it, and back in place
    TMalyTekst t(Wzor(255, 2));
    t = Wzor(40, 4);
    Sprawdz(t, Wzor(40, 4));
    t = Wzor(255, 6);
    Sprawdz(t, Wzor(255, 6));
    t = "";
    Sprawdz(t, "");
}

TEST(MalyTekst, DictionaryEntriesAroundTheEdgeGoBackByteForByte) {
    const size_t dlugosci[] = {0, TMalyTekst::kWSobie, TMalyTekst::kWSobie + 1, 255, 300};
    TStrItemy s;
    for (size_t n : dlugosci) ASSERT_TRUE(s.Dopisz(Wzor(n, 11), kKolorWpisu));
    s.ZmienTekst(0, Wzor(256, 13));
    plat::PisarzBajtow w;
    s.Zapisz(w);

    std::string oczekiwany("\x05\0\0\0", 4);
    const std::string teksty[] = {Wzor(255, 13), Wzor(23, 11), Wzor(24, 11), Wzor(255, 11), Wzor(255, 11)};
    for (const std::string& t : teksty) oczekiwany += static_cast<char>(t.size()) + t + "\xC0\xC0\xC0" + '\0';
    EXPECT_EQ(w.Dane(), oczekiwany);

    TStrItemy t;
    plat::CzytnikBajtow r(w.Dane());
    t.Wczytaj(r);
    ASSERT_EQ(t.size(), std::size(teksty));
    for (size_t i = 0; i < t.size(); ++i) Sprawdz(t[i].Tekst, teksty[i]);
    EXPECT_EQ(t.Znajdz(Wzor(24, 11)), 2);
}

}  // namespace
