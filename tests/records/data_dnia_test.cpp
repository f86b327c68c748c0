/*
 * Checks that the dates of a loan keep every tested double bit for bit, down to the sign of zero
 * and the payload of a NaN, while they are held, mirrored and written; only reading from a stream
 * turns values that are not finite into 0. Comparisons go through the bits, except in the equality
 * test, which follows the values. The last test counts the slots of the table that TDataDnia keeps
 * for exceptional values, one for each bit pattern, while eight threads store into it.
 */
#include "data_dnia.h"

#include <bit>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "biblioteka.h"

namespace {

using DataDnia = Biblioteka;

// Plain == would not do here: it takes 0 and -0 as equal and a NaN as unequal to itself.
uint64_t Bity(double d) { return std::bit_cast<uint64_t>(d); }

// The bytes of a loan in a stream: the holding, then the three dates.
std::string BajtyWypozyczenia(int32_t b, double wyp, double zwr, double upo) {
    plat::PisarzBajtow s;
    s.I32(b);
    s.F64(wyp);
    s.F64(zwr);
    s.F64(upo);
    return std::string(s.Dane());
}

TEST_F(DataDnia, EveryDoubleComesBackBitForBitThroughLoanMirrorAndStream) {
    const double kInf = std::numeric_limits<double>::infinity();
    const double najmniejszy = TDataDnia::kNajmniejszyDzien, najwiekszy = TDataDnia::kNajwiekszyDzien;
    const struct {
        double d;
        bool wPliku;  // a value that is not finite reads from a file as 0
    } kPrzypadki[] = {
        {0.0, true},
        {-0.0, true},
        {1.0, true},
        {-1.0, true},
        {45000.0, true},
        {45000.5, true},
        {45000.0 + 1.0 / 86400, true},
        {najmniejszy, true},
        {najmniejszy - 1, true},
        {najmniejszy + 0.5, true},
        {najwiekszy, true},
        {najwiekszy + 1, true},
        {najwiekszy - 0.5, true},
        {-2147483648.0, true},
        {1e300, true},
        {-1e300, true},
        {std::numeric_limits<double>::denorm_min(), true},
        {-std::numeric_limits<double>::denorm_min(), true},
        {-kInf, false},
        {kInf, false},
        {std::bit_cast<double>(uint64_t{0x7FF80000DEADBEEF}), false},
        {std::bit_cast<double>(uint64_t{0xFFF0000000000001}), false},
    };
    // Eight holdings, because the loans below refer to indexes 6 and 7 and the mirrors need both
    // to exist.
    Dodaj(8, 1);
    for (const auto& p : kPrzypadki) {
        SCOPED_TRACE(::testing::Message() << std::hex << Bity(p.d));
        // each date in each of the three places, the other two whole days
        const TWypCzy w(7, p.d, 45001, p.d);
        const TWypCzy v(6, 45002, p.d, 0);
        EXPECT_EQ(Bity(w.data_wypozyczenia), Bity(p.d));
        EXPECT_EQ(Bity(v.data_zwrotu), Bity(p.d));
        EXPECT_EQ(Bity(w.data_upomnienia), Bity(p.d));

        TCzytelnik c;
        c.wypozyczenia = {w, v};
        plat::PisarzBajtow s;
        c.Zapisz(s);
        const std::string loans = BajtyWypozyczenia(7, p.d, 45001, p.d) + BajtyWypozyczenia(6, 45002, p.d, 0);
        ASSERT_GE(s.Dane().size(), loans.size());
        // The loans come last in a reader's record, so the tail of the stream must be exactly
        // their 2 * 28 bytes. This holds for infinities and NaNs too, as writing does not alter
        // them.
        EXPECT_EQ(s.Dane().substr(s.Dane().size() - loans.size()), loans);

        // the holdings' mirrors copy the dates as they are
        (*Czytelnicy)[0] = c;
        Ksiazki->OdbudujWszystkieWypozyczenia();
        ASSERT_EQ((*Ksiazki)[7].wypozyczenia.size(), 1u);
        EXPECT_EQ(Bity((*Ksiazki)[7].wypozyczenia[0].data_wypozyczenia), Bity(p.d));
        EXPECT_EQ(Bity((*Ksiazki)[6].wypozyczenia[0].data_zwrotu), Bity(p.d));

        plat::CzytnikBajtow r(s.Dane());
        TCzytelnik b;
        b.Wczytaj(r);
        ASSERT_EQ(b.wypozyczenia.size(), 2u);
        const double odczytana = p.wPliku ? p.d : 0.0;
        EXPECT_EQ(Bity(b.wypozyczenia[0].data_wypozyczenia), Bity(odczytana));
        EXPECT_EQ(Bity(b.wypozyczenia[0].data_upomnienia), Bity(odczytana));
        EXPECT_EQ(Bity(b.wypozyczenia[1].data_zwrotu), Bity(odczytana));
        EXPECT_EQ(b.wypozyczenia[1].ksiazka, 6);
        plat::PisarzBajtow s2;
        b.Zapisz(s2);
        // For a value that is not finite the second writing holds 0 where the first held the
        // value, so the bytes cannot agree.
        if (p.wPliku) {
            EXPECT_EQ(s2.Dane(), s.Dane());
        }
    }
}

TEST_F(DataDnia, EqualityIsThatOfTheValues) {
    // An edit that changes nothing leaves the record equal; 0 and -0 are one value.
    const double nan = std::bit_cast<double>(uint64_t{0x7FF8000000000123});
    const struct {
        double a, b;
        bool rowne;
    } kPrzypadki[] = {
        {45000, 45000, true},      {45000, 45000.5, false},  {45000.5, 45000.5, true}, {0.0, -0.0, true},
        {-0.0, -0.0, true},        {1e300, 1e300, true},     {1e300, -1e300, false},   {nan, nan, false},
        {nan, 0, false},           {2147483648.0, 2147483647.0, false},
    };
    for (const auto& p : kPrzypadki) {
        SCOPED_TRACE(::testing::Message() << p.a << " " << p.b);
        // The date under test is the first one of a reader's loan and the last one of a mirror
        // entry, so both types and both ends are covered.
        EXPECT_EQ(TWypCzy(1, p.a, 0, 0) == TWypCzy(1, p.b, 0, 0), p.rowne);
        EXPECT_EQ(TWypKsi(1, 0, 0, p.a) == TWypKsi(1, 0, 0, p.b), p.rowne);
    }
    TWypCzy w(1, 2147483647.0, 45000.5, 0);
    // Steps just past the largest 32-bit integer, where the sum must not wrap; the next line goes
    // the other way, from half a day to the whole day 45001.
    w.data_wypozyczenia += 1;
    w.data_zwrotu += 0.5;
    EXPECT_EQ(Bity(w.data_wypozyczenia), Bity(2147483648.0));
    EXPECT_EQ(Bity(w.data_zwrotu), Bity(45001.0));
}

TEST(DataDniaTablica, EqualBitsShareOneSlotAcrossThreads) {
    // Values that no other test stores: eight threads store the same 20000
    // times of day, each twice, between -0.0 and a NaN already there.
    const size_t przed = TDataDnia::LiczbaWyjatkowych();
    TDataDnia zero(-0.0), nan(std::bit_cast<double>(uint64_t{0x7FF00000000ABCDE}));
    const size_t poZerze = TDataDnia::LiczbaWyjatkowych();
    // At most two new slots, not exactly two: an earlier test in the same process may have stored
    // these patterns already.
    EXPECT_LE(poZerze - przed, 2u);
    constexpr int kWartosci = 20000;
    // The fractions are multiples of 1/131072, which a double holds exactly at this size, so the
    // 20000 values are all distinct and none is a whole day.
    auto wartosc = [](int i) { return 987654.0 + (i + 0.25) / 32768; };
    std::vector<std::thread> watki;
    // Sized before the threads start, so their references stay valid; each thread fills its own
    // vector and they share only the table.
    std::vector<std::vector<TDataDnia>> daty(8);
    for (auto& d : daty)
        watki.emplace_back([&d, &wartosc] {
            for (int powtorka = 0; powtorka < 2; ++powtorka)
                for (int i = 0; i < kWartosci; ++i) {
                    d.emplace_back(wartosc(i));
                    // Overwriting a date and storing the value again must find the existing slot
                    // and not add another.
                    d.back() = -0.0;
                    d.back() = wartosc(i);
                }
        });
    for (auto& t : watki) t.join();
    // Each value is stored 8 * 2 * 2 = 32 times but may add one slot only.
    EXPECT_EQ(TDataDnia::LiczbaWyjatkowych(), poZerze + kWartosci);
    // The second pass repeats the first, hence the index modulo 20000.
    for (const auto& d : daty)
        for (size_t i = 0; i < d.size(); ++i) ASSERT_EQ(Bity(d[i]), Bity(wartosc(static_cast<int>(i % kWartosci))));
    EXPECT_EQ(Bity(zero), Bity(-0.0));
    EXPECT_EQ(Bity(nan), uint64_t{0x7FF00000000ABCDE});
    EXPECT_EQ(TDataDnia::LiczbaWyjatkowych(), poZerze + kWartosci);
}

}  // namespace
