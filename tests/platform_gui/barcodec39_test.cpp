#include "barcodec39.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Feeds keys as a listening window does; returns the keys that reached the
// window and the codes that ended.
struct Okno {
    std::string przeszlo;
    std::vector<std::string> kody;
    void Klawisz(char k) {
        int limit = SkanerStart(k, "$%", 10);
        if (SkanerZnak(limit, k)) kody.push_back(std::string(1, SkanerPrefiks) + SkanerKod);
        if (k != 0) przeszlo += k;
    }
    void Klawisze(const std::string& t) {
        for (char k : t) Klawisz(k);
    }
};

class Skaner : public ::testing::Test {
protected:
    void SetUp() override {
        SkanerAktywny = false;
        SkanerPoCR = false;
    }
};

TEST_F(Skaner, CodesAreCollectedAndSwallowed) {
    struct Przypadek { std::string klawisze, kody, przeszlo; };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"$123\r", "$123", ""},
             {"$\r", "$", ""},
             {"%12\n", "%12", ""},
             {"ab$1\rcd", "$1", "abcd"},
             {"$1234567890\r", "$1234567890", ""},           // ten characters fit
             {"$1234567890 *\r", "$1234567890", ""},         // other keys past the tenth are dropped
             // A code longer than ten characters is swallowed up to its end
             // and delivers nothing; the next code is read again.
             {"$12345678901\rab", "", "ab"},
             {"%" + std::string(100, '7') + "$%\n$12\r", "$12", ""},
             {"$1234567890X", "", ""},
             {"$1 2*\xB9\b\x1b" "3\r", "$123", ""},          // blank, *, a Polish letter, Backspace, Escape dropped
             {"$1$%2\r", "$12", ""},                         // prefixes inside a code are dropped
             {"A-b/+.9", "", "A-b/+.9"},                     // idle: everything passes
             // The LF of a CR LF ending belongs to the code; another LF does not.
             {"$1\r\nab", "$1", "ab"},
             {"$1\n\nab", "$1", "\nab"},
             {"$1\ra\n", "$1", "a\n"},
             {"\n$1\r\n%2\r\n\n", "$1%2", "\n\n"},
         }) {
        SkanerAktywny = false;
        SkanerPoCR = false;
        Okno o;
        o.Klawisze(p.klawisze);
        std::string kody;
        for (const std::string& k : o.kody) kody += k;
        EXPECT_EQ(kody, p.kody) << p.klawisze;
        EXPECT_EQ(o.przeszlo, p.przeszlo) << p.klawisze;
    }
}

TEST_F(Skaner, TheStateIsSharedBetweenWindowsAndKeptAfterTheCode) {
    Okno a, b;
    a.Klawisze("%7");
    b.Klawisze("8\r");
    ASSERT_EQ(b.kody.size(), 1u);
    EXPECT_EQ(b.kody[0], "%78");
    EXPECT_EQ(SkanerPrefiks, '%');
    EXPECT_EQ(SkanerKod, "78");
    EXPECT_FALSE(SkanerAktywny);
    char k = 'x';
    EXPECT_FALSE(SkanerZnak(10, k));
    EXPECT_EQ(k, 'x');
}

}  // namespace
