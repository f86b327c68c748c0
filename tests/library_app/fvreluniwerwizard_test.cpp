#include "fvreluniwerwizard.h"

#include <filesystem>
#include <memory>
#include <vector>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "blad.h"
#include "dane.h"
#include "dialogi.h"
#include "fvrellosa.h"
#include "klawisze.h"
#include "modalne.h"
#include "pomoc.h"
#include "qtekst.h"

namespace fs = std::filesystem;

namespace {

// A wizard whose steps only record that they ran.
class TKreatorTestowy : public Tffvreluniwerwizard {
public:
    explicit TKreatorTestowy(bool ukryjCzwarty = false) {
        UstawKrok(3, QStringLiteral("Krok trzeci"), QStringLiteral("Tekst trzeci"), QStringLiteral("Wykonaj"));
        if (ukryjCzwarty) UkryjCzwartyKrok();
    }
    void Pomoc(int kontekst) { KontekstPomocy = kontekst; }
    std::vector<int> wykonane;
    bool wyniki[5] = {true, true, true, true, true};

protected:
    bool Krok1() override { return Zapisz(1); }
    bool Krok2() override { return Zapisz(2); }
    bool Krok3() override { return Zapisz(3); }
    bool Krok4() override { return Zapisz(4); }
    bool Krok5() override { return Zapisz(5); }

private:
    bool Zapisz(int n) {
        wykonane.push_back(n);
        return wyniki[n - 1];
    }
};

// The boxes that are lime, as a text of five "x" or ".".
std::string Stan(const Tffvreluniwerwizard& k) {
    std::string s;
    for (int n = 1; n <= 5; ++n) {
        const bool limonka = k.GroupBox[n - 1]->palette().color(QPalette::Window) == plat::QKolor(0x00FF00);
        EXPECT_EQ(limonka, k.KrokZrobiony(n));
        s += limonka ? 'x' : '.';
    }
    return s;
}

void Klik(Tffvreluniwerwizard& k, int n) { QTest::mouseClick(k.Button[n - 1], Qt::LeftButton); }

TEST(Fvreluniwerwizard, AStepRunsOnlyAfterAllBeforeIt) {
    TKreatorTestowy k;
    // step 3 before step 2 is done: it does not run and its box stays undone
    Klik(k, 1);
    Klik(k, 3);
    EXPECT_EQ(k.wykonane, std::vector<int>{1});
    EXPECT_EQ(Stan(k), "x....");

    for (int n = 2; n <= 5; ++n) Klik(k, n);
    EXPECT_EQ(k.wykonane, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Stan(k), "xxxxx");

    // step 1 again undoes every later step
    Klik(k, 1);
    EXPECT_EQ(Stan(k), "x....");
    Klik(k, 5);
    EXPECT_EQ(k.wykonane.back(), 1);

    // a step that fails leaves its box and the later ones undone
    Klik(k, 2);
    Klik(k, 3);
    k.wyniki[2] = false;
    Klik(k, 3);
    EXPECT_EQ(Stan(k), "xx...");
    Klik(k, 4);
    EXPECT_EQ(k.wykonane.back(), 3);
}

TEST(Fvreluniwerwizard, AHiddenFourthStepIsDoneWithTheThird) {
    TKreatorTestowy ukryty(true);
    for (int n : {1, 2, 3, 5}) Klik(ukryty, n);
    EXPECT_EQ(ukryty.wykonane, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_TRUE(ukryty.KrokZrobiony(5));
    EXPECT_TRUE(ukryty.GroupBox[3]->isHidden());

    // shown, the fourth step must be done first
    TKreatorTestowy widoczny;
    for (int n : {1, 2, 3, 5}) Klik(widoczny, n);
    EXPECT_EQ(widoczny.wykonane, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(widoczny.KrokZrobiony(5));
}

// The base steps save through the load/save form: steps 1 and 5 under the
// current name, step 2 under the name the save-as dialog gives.
TEST(Fvreluniwerwizard, BaseStepsSaveAndShowingStartsAnew) {
    QTemporaryDir folder;
    UtworzDane(true);
    std::vector<int> bledy;
    UstawZglaszanieBledu([&](int k) { bledy.push_back(k); });
    auto losa = std::make_unique<Tffvrellosa>();
    ffvrellosa = losa.get();
    const std::string pierwszy = plat::ZQSciezki(folder.filePath("pierwszy.skv"));
    const std::string nowy = plat::ZQSciezki(folder.filePath("nowy.skv"));
    losa->SaveDialog1.nazwaPliku = pierwszy;
    std::vector<std::string> zapisy;
    plat::UstawWyborPliku([&](plat::TWyborPliku& w) {
        zapisy.push_back("jako");
        w.nazwa = plat::QSciezka(nowy);
        return true;
    });
    Tffvreluniwerwizard k;
    EXPECT_EQ(k.windowTitle(), QStringLiteral("wizard"));
    EXPECT_EQ(k.size(), QSize(462, 414));
    EXPECT_EQ(k.GroupBox[0]->title(), QStringLiteral("Zapisanie dotychczasowych danych"));
    EXPECT_EQ(k.Tekst[1]->text(), QStringLiteral("Utwórz nowy plik, w którym za chwilę pojawią się zmiany."));
    EXPECT_EQ(k.Button[1]->text(), QStringLiteral("Nowy plik ..."));
    EXPECT_EQ(k.GroupBox[4]->title(), QStringLiteral("Ostateczne zapisanie zmian"));
    EXPECT_EQ(k.Numer[2]->text(), QStringLiteral("3."));
    for (int n = 1; n <= 5; ++n) {
        if (n == 2) {
            EXPECT_TRUE(fs::exists(pierwszy));
            EXPECT_FALSE(fs::exists(nowy));
        }
        if (n == 5) fs::remove(nowy);
        Klik(k, n);
    }
    EXPECT_TRUE(bledy.empty());
    EXPECT_EQ(zapisy, (std::vector<std::string>{"jako"}));
    EXPECT_TRUE(fs::exists(nowy));  // step 5 wrote under the new name
    EXPECT_EQ(losa->SaveDialog1.nazwaPliku, nowy);
    EXPECT_EQ(Stan(k), "xxxxx");
    // a save that fails leaves its step undone
    losa->SaveDialog1.nazwaPliku = plat::ZQSciezki(folder.filePath("brak/folderu.skv"));
    Klik(k, 5);
    EXPECT_EQ(Stan(k), "xxxx.");
    EXPECT_EQ(bledy, std::vector<int>{2});

    // showing starts with every step undone; "Koniec" closes
    EXPECT_TRUE(WModalnym([&] { k.Pokaz(); }, [&] {
        EXPECT_EQ(Stan(k), ".....");
        EXPECT_EQ(k.SpeedButton1->toolTip(), QStringLiteral("Koniec"));
        QTest::mouseClick(k.SpeedButton1, Qt::LeftButton);
        EXPECT_FALSE(k.isVisible());
    }));

    // without a way to save the saving steps fail
    losa.reset();
    Klik(k, 1);
    EXPECT_EQ(Stan(k), ".....");
    plat::UsunOdpowiedzi();
    UstawZglaszanieBledu(nullptr);
    UsunDane();
}

TEST(Fvreluniwerwizard, TheRectangleGoesThroughTheWindowStateStore) {
    Tffvreluniwerwizard k;
    k.move(30, 40);
    const QRect g = k.geometry();
    TStanOkna stan;
    k.OddajStan(stan);
    EXPECT_EQ(stan.prostokat, (TProstokat{30, 40, 30 + g.width(), 40 + g.height()}));
    Tffvreluniwerwizard drugi;
    drugi.WezStan(stan);
    EXPECT_EQ(drugi.geometry(), g);
}

// F1 on the wizard or on any of its buttons asks for the wizard's help
// topic exactly once, through the key layer: a capture in front of the
// windows that takes the key leaves the help alone, and a wizard without a
// topic asks for none.
TEST(Fvreluniwerwizard, F1AsksForTheHelpTopicOnceThroughTheKeyLayer) {
    std::vector<int> tematy;
    plat::UstawPokazPomocy([&](int k) { tematy.push_back(k); });
    TKreatorTestowy kreator, bezTematu;
    kreator.Pomoc(230);
    for (QWidget* w : {static_cast<QWidget*>(&kreator), static_cast<QWidget*>(kreator.Button[0]),
                       static_cast<QWidget*>(kreator.Button[4])})
        QTest::keyClick(w, Qt::Key_F1);
    EXPECT_EQ(tematy, (std::vector<int>{230, 230, 230}));

    QTest::keyClick(bezTematu.Button[0], Qt::Key_F1);
    plat::UstawPrzechwytKlawiszy([](QWidget*, const plat::TKlawisz&) { return true; });
    QTest::keyClick(kreator.Button[0], Qt::Key_F1);
    plat::UstawPrzechwytKlawiszy(nullptr);
    plat::UstawPokazPomocy(nullptr);
    EXPECT_EQ(tematy.size(), 3u);
}

}  // namespace
