// Windows that keep record positions, against the operations that remove,
// add or replace records in another window: after each operation every
// window is either closed or shows, and acts on, the record it named.

#include <functional>
#include <set>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "fvrelczytelnik.h"
#include "fvrelinwent.h"
#include "fvrelksiazka.h"
#include "fvrelprom.h"
#include "fvrelpytanie.h"
#include "fvrelszukajczyt.h"
#include "fvrelszukajksi.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "inwentarz.h"
#include "lada.h"
#include "modalne.h"

namespace {

struct TOperacja {
    const char* nazwa;
    std::function<void()> wykonaj;
    bool kartaZostaje;     // the card of Nowak2 stays open
    bool historiaZostaje;  // the history of t2 stays open
};

void PrintTo(const TOperacja& o, std::ostream* os) { *os << o.nazwa; }

class PozycjeRekordow : public Lada, public ::testing::WithParamInterface<TOperacja> {
protected:
    void SetUp() override {
        Lada::SetUp();
        Zasoby(5, 4);
        Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO});
        Kolumny(TAB_KSIAZKI, {KK_TYTUL});
        Kolumny(TAB_SZUKAJ_CZYTELNIKA, {KC_NAZWISKO});
        Kolumny(TAB_SZUKAJ_KSIAZKI, {KK_TYTUL, KK_NUMER_INW});
        Kolumny(TAB_WYP_CZYTELNIKA, {KK_TYTUL, KK_DATA_WYP});
        Kolumny(TAB_WYP_KSIAZKI, {KC_NAZWISKO, KC_DATA_WYP});
        Kolumny(TAB_UBYTKI, {KK_TYTUL});
        // Holding 0 is a loss written off in 2022; reader 0 has left.
        (*Ksiazki)[0].num_ubyt = "1";
        (*Ksiazki)[0].data_kas = D(2022, 1, 10);
        (*Czytelnicy)[0].data_zap = D(2020, 9, 1);
        (*Czytelnicy)[0].data_wyp = D(2024, 6, 1);
        Wypozycz(2, 2, dzis_ - 5);
        Wypozycz(3, 2, D(2024, 1, 5), D(2024, 1, 20));
        Wypozycz(1, 1, dzis_ - 5);
        Ogolne->Zmieniony = false;

        ffvrelczytelnik->Pokaz();
        ffvrelksiazka->Pokaz();
        ffvrelszukajczyt->Pokaz();
        ffvrelwypozksi->Pokaz(2);
        ffvrelwypozczyt->Pokaz(2);
        for (QCheckBox* blokada : {ffvrelczytelnik->CheckBox1, ffvrelksiazka->CheckBox1})
            if (blokada->isChecked()) KliknijPrzelacznik(blokada);
    }

public:
    static int32_t Czytelnik(const std::string& nazwisko) {
        for (size_t r = 0; r < Czytelnicy->size(); ++r)
            if ((*Czytelnicy)[r].nazw == nazwisko) return static_cast<int32_t>(r);
        return -1;
    }
    // The list's cursor on the row of record r.
    static void Kursor(Tffvreluniwer* lista, int32_t r) {
        for (int y = 0; y < lista->IleWierszy(); ++y)
            if (lista->Rekord(y) == r) {
                lista->CellEdi1->SetKury(y);
                return;
            }
        ADD_FAILURE() << "no row of record " << r;
    }
    // The list's delete command on record r, the question answered yes.
    static void Usun(Tffvreluniwer* lista, const char* polecenie, int32_t r) {
        Kursor(lista, r);
        EXPECT_TRUE(WModalnym([&] { Wyzwol(lista, polecenie); },
                              [] { Znak(ffvrelpytanie, Qt::Key_Return, QStringLiteral("\r")); }));
    }
    // A list whose rows are positions in a collection of n records: each
    // row names a record that exists, once.
    static void SprawdzListe(Tffvreluniwer* lista, size_t n) {
        SCOPED_TRACE(lista->objectName().toStdString());
        std::set<int32_t> rekordy;
        for (int y = 0; y < lista->IleWierszy(); ++y) {
            const int32_t r = lista->Rekord(y);
            EXPECT_TRUE(r >= 0 && static_cast<size_t>(r) < n) << r;
            rekordy.insert(r);
        }
        EXPECT_EQ(rekordy.size(), static_cast<size_t>(lista->IleWierszy()));
    }
};

TEST_P(PozycjeRekordow, EveryWindowClosesOrActsOnTheRecordItNamed) {
    GetParam().wykonaj();
    auto* karta = ffvrelwypozczyt;
    auto* historia = ffvrelwypozksi;

    SprawdzListe(ffvrelczytelnik, Czytelnicy->size());
    SprawdzListe(ffvrelszukajczyt, Czytelnicy->size());
    SprawdzListe(ffvrelksiazka, Ksiazki->size());

    // A key typed into the last row of the holdings list edits that holding.
    if (ffvrelksiazka->isVisible() && ffvrelksiazka->IleWierszy() > 0) {
        const int y = ffvrelksiazka->IleWierszy() - 1;
        ffvrelksiazka->CellEdi1->SetKurx(0);
        ffvrelksiazka->CellEdi1->SetKury(y);
        const auto b = static_cast<size_t>(ffvrelksiazka->Rekord(y));
        ASSERT_LT(b, Ksiazki->size());
        const std::string przed = (*Ksiazki)[b].tyt;
        Pisz(ffvrelksiazka->CellEdi1, "x");
        EXPECT_EQ((*Ksiazki)[b].tyt, przed + "x");
    }

    ASSERT_EQ(historia->isVisible(), GetParam().historiaZostaje);
    if (historia->isVisible()) {
        ASSERT_TRUE(KsiazkaIstnieje(historia->Ksiazka));
        const TKsiazka& b = (*Ksiazki)[static_cast<size_t>(historia->Ksiazka)];
        EXPECT_EQ(b.tyt.substr(0, 2), "t2");
        EXPECT_EQ(historia->Panel1->text().left(2), QStringLiteral("t2"));
        EXPECT_EQ(static_cast<size_t>(historia->IleWierszy()), b.wypozyczenia.size());
    }

    ASSERT_EQ(karta->isVisible(), GetParam().kartaZostaje);
    if (karta->isVisible()) {
        EXPECT_EQ(karta->Czytelnik, Czytelnik("Nowak2"));
        EXPECT_EQ(karta->windowTitle(), QStringLiteral("Jan Nowak2"));
        const size_t przed = (*Czytelnicy)[static_cast<size_t>(karta->Czytelnik)].wypozyczenia.size();
        EXPECT_EQ(static_cast<size_t>(karta->IleWierszy()), przed);
        // "Wypożyczenie": holding 103 (t3) is booked to Nowak2 and to no one else.
        EXPECT_TRUE(WModalnym([&] { Wyzwol(karta, "Button1"); }, [] { Pisz(ffvrelszukajksi->CellEdi1, "$103\r\r"); }));
        for (size_t r = 0; r < Czytelnicy->size(); ++r) {
            const auto& w = (*Czytelnicy)[r].wypozyczenia;
            const bool ma = !w.empty() && KsiazkaIstnieje(w.back().ksiazka) &&
                            (*Ksiazki)[static_cast<size_t>(w.back().ksiazka)].num_inw == "103";
            EXPECT_EQ(ma, static_cast<int32_t>(r) == Czytelnik("Nowak2")) << (*Czytelnicy)[r].nazw;
        }
        EXPECT_EQ(static_cast<size_t>(karta->IleWierszy()), przed + 1);
    }
}

const TOperacja kOperacje[] = {
    {"DeletingAnEarlierReader", [] { PozycjeRekordow::Usun(ffvrelczytelnik, "Usun1", 0); }, true, true},
    {"DeletingTheCardsReader", [] { PozycjeRekordow::Usun(ffvrelczytelnik, "Usun1", 2); }, false, true},
    {"AddingAReader", [] { Wyzwol(ffvrelczytelnik, "Dodaj1"); }, true, true},
    {"DeletingAnEarlierHolding", [] { PozycjeRekordow::Usun(ffvrelksiazka, "Usunksiazke1", 1); }, true, true},
    {"DeletingTheHistorysHolding", [] { PozycjeRekordow::Usun(ffvrelksiazka, "Usunksiazke1", 2); }, true, false},
    {"LossRemoval",
     [] {
         ffvrelinwent->Kryteria.DataOd = static_cast<double>(plat::DzienDaty(2022, 1, 1));
         ffvrelinwent->Kryteria.DataDo = static_cast<double>(plat::DzienDaty(2022, 12, 31));
         EXPECT_TRUE(WModalnym([] { ffvrelinwent->Pokaz(TRYB_USUWANIE_UBYTKOW); }, [] {
             QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton);
             ffvrelinwent->close();
         }));
         EXPECT_EQ(Ksiazki->size(), 4u);
     },
     true, true},
    {"LeaversOfThePromotion",
     [] {
         EXPECT_TRUE(WModalnym([] { ffvrelprom->Wykonaj(); }, [] {
             ffvrelprom->CheckBox1->setChecked(true);
             QTest::mouseClick(ffvrelprom->SpeedButton2, Qt::LeftButton);
         }));
         EXPECT_EQ(Czytelnicy->size(), 3u);
     },
     true, true},
    {"NewData", [] { Wyzwol(ffvrelmain, "Nowykasujwszystko1"); }, false, false},
};

INSTANTIATE_TEST_SUITE_P(Operacje, PozycjeRekordow, ::testing::ValuesIn(kOperacje),
                         [](const ::testing::TestParamInfo<TOperacja>& i) { return std::string(i.param.nazwa); });

}  // namespace
