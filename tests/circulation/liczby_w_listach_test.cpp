// A number typed into a cell of the holdings or readers list belongs to the
// record that cell shows. Digits typed one after another extend it; once
// another record has come under the cursor (loss removal or the promotion's
// leavers in another window, a deletion in the list itself, a click on a
// column header, a filter, the options' columns) or the cell's value has
// changed by other means (a paste), the next digit starts from what the
// cell shows, and the record typed into before keeps what it got.

#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "dialogi.h"
#include "fvrelczytelnik.h"
#include "fvrelfiltr.h"
#include "fvrelinwent.h"
#include "fvrelksiazka.h"
#include "fvrelmain.h"
#include "fvrelopcje.h"
#include "fvrelprom.h"
#include "fvrelpytanie.h"
#include "inwentarz.h"
#include "lada.h"
#include "liczby.h"
#include "modalne.h"
#include "zakladki.h"

namespace {

struct TPrzypadek {
    const char* nazwa;
    bool ksiazki;  // the holdings list, else the readers list
    int kolumna;   // the attribute typed into
    // What happens between the two digits; nullptr: nothing.
    std::function<void(Tffvreluniwer*)> miedzy;
    // The numbers of that attribute afterwards, in record order.
    std::vector<double> liczby;
};

void PrintTo(const TPrzypadek& p, std::ostream* os) { *os << p.nazwa; }

// The number a cell of that attribute holds.
double Liczba(bool ksiazki, int kolumna, int32_t r) {
    const auto i = static_cast<size_t>(r);
    if (!ksiazki) return (*Czytelnicy)[i].num_kart;
    const TKsiazka& b = (*Ksiazki)[i];
    switch (kolumna) {
        case KK_CENA: return b.cena;
        case KK_NUMER_INW: return static_cast<double>(WiodacaLiczba(b.num_inw));
        default: return static_cast<double>(WiodacaLiczba(b.num_ubyt));
    }
}

class Liczby : public Lada {
protected:
    void SetUp() override {
        Lada::SetUp();
        // Five holdings and five readers whose numbers are 10, 20, ... 50.
        // Holding 0 (titled so that it sorts first and a filter on "t"
        // hides it) is a loss written off in 2022; reader 0 has left.
        Zasoby(5, 5);
        Opcje->NumeryJakLiczby = 1;
        // Each list shows its sort column first (title, surname), then the numbers.
        Kolumny(TAB_KSIAZKI, {KK_TYTUL, KK_CENA, KK_WARTOSC, KK_NUMER_INW, KK_NUMER_UBYTKU});
        Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO, KC_NUMER_KARTY});
        for (int i = 0; i < 5; ++i) {
            TKsiazka& b = (*Ksiazki)[static_cast<size_t>(i)];
            b.cena = 10 * (i + 1);
            b.num_inw = b.num_ubyt = std::to_string(10 * (i + 1));
            (*Czytelnicy)[static_cast<size_t>(i)].num_kart = 10 * (i + 1);
        }
        (*Ksiazki)[0].tyt = "a0";
        (*Ksiazki)[0].data_kas = D(2022, 1, 10);
        (*Czytelnicy)[0].data_zap = D(2020, 9, 1);
        (*Czytelnicy)[0].data_wyp = D(2024, 6, 1);
        Ogolne->Zmieniony = false;
        ffvrelksiazka->Pokaz();
        ffvrelczytelnik->Pokaz();
        for (QCheckBox* blokada : {ffvrelczytelnik->CheckBox1, ffvrelksiazka->CheckBox1})
            if (blokada->isChecked()) KliknijPrzelacznik(blokada);
    }

public:
    // The grid's cursor on cell (x, y), where a user would have put it.
    static void Kursor(Tffvreluniwer* lista, int x, int y) {
        lista->CellEdi1->SetKurx(x);
        lista->CellEdi1->SetKury(y);
    }
    // The list's delete command on its first row, the question answered yes.
    static void UsunPierwszy(Tffvreluniwer* lista, const char* polecenie) {
        Kursor(lista, 0, 0);
        EXPECT_TRUE(WModalnym([&] { Wyzwol(lista, polecenie); },
                              [] { Znak(ffvrelpytanie, Qt::Key_Return, QStringLiteral("\r")); }));
    }
    // "7" pasted into the current cell (the fourth row's price) by Ctrl+V.
    static void Wklej(Tffvreluniwer* lista) {
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        Znak(lista->CellEdi1, Qt::Key_V, QString(), Qt::ControlModifier);
        EXPECT_EQ((*Ksiazki)[3].cena, 7);
    }
    // A click on the header of the list's first column: the sort column,
    // so the order turns round.
    static void KliknijNaglowek(Tffvreluniwer* lista) {
        auto* s = lista->CellEdi1;
        QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->CellRect(1, 0).center());
    }
};

class LiczbaWKomorce : public Liczby, public ::testing::WithParamInterface<TPrzypadek> {};

TEST_P(LiczbaWKomorce, TheNextDigitExtendsTheNumberTheCellShowsNow) {
    const TPrzypadek& p = GetParam();
    Tffvreluniwer* lista = p.ksiazki ? static_cast<Tffvreluniwer*>(ffvrelksiazka) : ffvrelczytelnik;
    ASSERT_EQ(lista->Wiersze, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    int x = 0;
    while (x < lista->IleKolumn() && lista->KolumnaId(x) != p.kolumna) ++x;
    ASSERT_LT(x, lista->IleKolumn());

    // "1" on the fourth row, then "2" on the fourth row.
    Kursor(lista, x, 3);
    Pisz(lista->CellEdi1, "1");
    ASSERT_EQ(Liczba(p.ksiazki, p.kolumna, 3), 401);
    if (p.miedzy) p.miedzy(lista);
    Kursor(lista, x, 3);
    Pisz(lista->CellEdi1, "2");

    std::vector<double> liczby;
    const size_t n = p.ksiazki ? Ksiazki->size() : Czytelnicy->size();
    for (size_t r = 0; r < n; ++r) liczby.push_back(Liczba(p.ksiazki, p.kolumna, static_cast<int32_t>(r)));
    EXPECT_EQ(liczby, p.liczby);
}

void UsuniecieUbytkow(Tffvreluniwer*) {
    ffvrelinwent->Kryteria.DataOd = static_cast<double>(plat::DzienDaty(2022, 1, 1));
    ffvrelinwent->Kryteria.DataDo = static_cast<double>(plat::DzienDaty(2022, 12, 31));
    EXPECT_TRUE(WModalnym([] { ffvrelinwent->Pokaz(TRYB_USUWANIE_UBYTKOW); }, [] {
        QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton);
        ffvrelinwent->close();
    }));
    EXPECT_EQ(Ksiazki->size(), 4u);
}

void WypisaniWPromocji(Tffvreluniwer*) {
    EXPECT_TRUE(WModalnym([] { ffvrelprom->Wykonaj(); }, [] {
        KliknijPrzelacznik(ffvrelprom->CheckBox1);
        QTest::mouseClick(ffvrelprom->SpeedButton2, Qt::LeftButton);
    }));
    EXPECT_EQ(Czytelnicy->size(), 4u);
}

// The column filter dialog with "t" for the title: the holding "a0" goes.
void Filtr(Tffvreluniwer* lista) {
    EXPECT_TRUE(WModalnym([lista] { Wyzwol(lista, "SpeedButton3"); }, [] {
        ASSERT_FALSE(ffvrelfiltr->Pola.empty());
        QLineEdit* tytul = ffvrelfiltr->Pola[0];
        tytul->setFocus();
        QTest::keyClick(tytul, Qt::Key_T, Qt::NoModifier);
        QTest::mouseClick(ffvrelfiltr->Button1, Qt::LeftButton);
    }));
}

// The options hide the price column, which closes the lists; in the list
// opened again the price's place shows the value (0), and a digit typed
// there starts the value's own number.
TEST_F(Liczby, ADigitInAColumnThatNowShowsAnotherAttributeStartsItsNumber) {
    Tffvrelksiazka* lista = ffvrelksiazka;
    Kursor(lista, 1, 3);
    ASSERT_EQ(lista->KolumnaId(1), KK_CENA);
    Pisz(lista->CellEdi1, "1");
    ASSERT_EQ((*Ksiazki)[3].cena, 401);

    EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelmain, "Opcje1"); }, [] {
        Tffvrelopcje* o = ffvrelopcje;
        o->PageControl1->setCurrentIndex(1);  // the holdings' columns
        TPozycjaKolumny* cena = o->Strony[0].pozycje[KK_CENA];
        for (int i = 0; i < 2; ++i) QTest::mouseClick(cena, Qt::RightButton);
        Wyzwol(o, "Button1");
    }));
    ASSERT_FALSE(lista->isVisible());
    lista->Pokaz();
    if (lista->CheckBox1->isChecked()) KliknijPrzelacznik(lista->CheckBox1);
    ASSERT_EQ(lista->KolumnaId(1), KK_WARTOSC);

    Kursor(lista, 1, 3);
    Pisz(lista->CellEdi1, "2");
    EXPECT_EQ((*Ksiazki)[3].wart, 2);
    EXPECT_EQ((*Ksiazki)[3].cena, 401);
}

// Loss removal and the promotion's leavers take record 0, the deletion in
// the list takes the first row (record 0), the filter hides record 0: the
// fourth row then shows record 4 (50). The header click turns the order
// round: the fourth row shows record 1 (20). A paste leaves the record
// where it was but gives it another price.
const TPrzypadek kPrzypadki[] = {
    {"PriceTypedOn", true, KK_CENA, nullptr, {10, 20, 30, 4012, 50}},
    {"PriceAfterAPaste", true, KK_CENA, LiczbaWKomorce::Wklej, {10, 20, 30, 72, 50}},
    {"PriceAfterLossRemoval", true, KK_CENA, UsuniecieUbytkow, {20, 30, 401, 502}},
    {"PriceAfterAHeaderClick", true, KK_CENA, LiczbaWKomorce::KliknijNaglowek, {10, 202, 30, 401, 50}},
    {"PriceAfterAFilter", true, KK_CENA, Filtr, {10, 20, 30, 401, 502}},
    {"PriceAfterADeletionInTheList", true, KK_CENA,
     [](Tffvreluniwer* l) { LiczbaWKomorce::UsunPierwszy(l, "Usunksiazke1"); }, {20, 30, 401, 502}},
    {"InventoryNumberAfterLossRemoval", true, KK_NUMER_INW, UsuniecieUbytkow, {20, 30, 401, 502}},
    {"InventoryNumberAfterAHeaderClick", true, KK_NUMER_INW, LiczbaWKomorce::KliknijNaglowek, {10, 202, 30, 401, 50}},
    {"LossNumberAfterLossRemoval", true, KK_NUMER_UBYTKU, UsuniecieUbytkow, {20, 30, 401, 502}},
    {"LossNumberAfterAHeaderClick", true, KK_NUMER_UBYTKU, LiczbaWKomorce::KliknijNaglowek, {10, 202, 30, 401, 50}},
    {"CardNumberTypedOn", false, KC_NUMER_KARTY, nullptr, {10, 20, 30, 4012, 50}},
    {"CardNumberAfterThePromotionsLeavers", false, KC_NUMER_KARTY, WypisaniWPromocji, {20, 30, 401, 502}},
    {"CardNumberAfterAHeaderClick", false, KC_NUMER_KARTY, LiczbaWKomorce::KliknijNaglowek, {10, 202, 30, 401, 50}},
    {"CardNumberAfterADeletionInTheList", false, KC_NUMER_KARTY,
     [](Tffvreluniwer* l) { LiczbaWKomorce::UsunPierwszy(l, "Usun1"); }, {20, 30, 401, 502}},
};

// Backspace takes back the last character typed, also after a decimal
// point: on a price of 10, "," "5" Backspace "7" gives 10,7.
TEST_F(Liczby, BackspaceTakesBackTheLastDigitTyped) {
    Tffvrelksiazka* lista = ffvrelksiazka;
    ASSERT_EQ(lista->KolumnaId(1), KK_CENA);
    ASSERT_EQ(lista->Rekord(0), 0);
    ASSERT_EQ((*Ksiazki)[0].cena, 10);
    Kursor(lista, 1, 0);
    Pisz(lista->CellEdi1, ",5");
    EXPECT_EQ((*Ksiazki)[0].cena, 10.5);
    Znak(lista->CellEdi1, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ((*Ksiazki)[0].cena, 10);
    Pisz(lista->CellEdi1, "7");
    EXPECT_EQ((*Ksiazki)[0].cena, 10.7);
}

// A decimal point typed on one record never carries over to another record
// of the same price: with prices 10, 40, 30, 40, 40 a "," on the fourth row
// keeps its 40, and a "5" there after the rows moved gives 405, not 40.5.
struct TPrzestawienie {
    const char* nazwa;
    std::function<void(Tffvreluniwer*)> jak;
    std::vector<double> ceny;  // afterwards, in record order
};

void PrintTo(const TPrzestawienie& p, std::ostream* os) { *os << p.nazwa; }

class PrzecinekWKomorce : public Liczby, public ::testing::WithParamInterface<TPrzestawienie> {};

TEST_P(PrzecinekWKomorce, StaysWithItsRecordEvenWhereTheNextShowsTheSamePrice) {
    for (size_t r = 0; r < 5; ++r) (*Ksiazki)[r].cena = r == 0 ? 10 : r == 2 ? 30 : 40;
    Tffvrelksiazka* lista = ffvrelksiazka;
    ASSERT_EQ(lista->KolumnaId(1), KK_CENA);
    Kursor(lista, 1, 3);
    Pisz(lista->CellEdi1, ",");
    ASSERT_EQ((*Ksiazki)[3].cena, 40);
    GetParam().jak(lista);
    Kursor(lista, 1, 3);
    Pisz(lista->CellEdi1, "5");
    std::vector<double> ceny;
    for (const TKsiazka& b : *Ksiazki) ceny.push_back(b.cena);
    EXPECT_EQ(ceny, GetParam().ceny);
}

const TPrzestawienie kPrzestawienia[] = {
    {"LossRemoval", UsuniecieUbytkow, {40, 30, 40, 405}},
    {"HeaderClick", LiczbaWKomorce::KliknijNaglowek, {10, 405, 30, 40, 40}},
};

INSTANTIATE_TEST_SUITE_P(Przestawienia, PrzecinekWKomorce, ::testing::ValuesIn(kPrzestawienia),
                         [](const ::testing::TestParamInfo<TPrzestawienie>& i) { return std::string(i.param.nazwa); });

INSTANTIATE_TEST_SUITE_P(Przypadki, LiczbaWKomorce, ::testing::ValuesIn(kPrzypadki),
                         [](const ::testing::TestParamInfo<TPrzypadek>& i) { return std::string(i.param.nazwa); });

}  // namespace
