// Windows that keep record positions, against the operations that remove,
// add or replace records in another window: after each operation every
// window is either closed or shows, and acts on, the record it named.
// The modal windows (book picker, reminder list, inventory book, promotion)
// cannot be open while another window runs an operation: each has been
// used once before it, keeps the rows it showed, and is opened again after
// it. The operations started from inside them (loss removal in the
// inventory window, the leavers of the promotion) are rows of their own.

#include <functional>
#include <set>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include "dialogi.h"
#include "fdruk.h"
#include "fvrelczytelnik.h"
#include "fvrelile.h"
#include "fvrelinwent.h"
#include "fvrelksiazka.h"
#include "fvrelprom.h"
#include "fvrelpytanie.h"
#include "fvrelszukajczyt.h"
#include "fvrelszukajksi.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "inwentarz.h"
#include "lada.h"
#include "modalne.h"
#include "plik_danych.h"
#include "qtekst.h"
#include "slowniki.h"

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
        dom = dom_;
        Zasoby(7, 4);
        Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO, KC_IL_WYP});
        Kolumny(TAB_KSIAZKI, {KK_TYTUL});
        Kolumny(TAB_SZUKAJ_CZYTELNIKA, {KC_NAZWISKO});
        Kolumny(TAB_SZUKAJ_KSIAZKI, {KK_TYTUL, KK_NUMER_INW});
        Kolumny(TAB_WYP_CZYTELNIKA, {KK_TYTUL, KK_DATA_WYP});
        Kolumny(TAB_WYP_KSIAZKI, {KC_NAZWISKO, KC_DATA_WYP});
        Kolumny(TAB_UBYTKI, {KK_TYTUL});
        Kolumny(TAB_INWENTARZ, {KK_TYTUL, KK_NUMER_INW});
        Kolumny(TAB_UPOMNIENIA, {0, 1, 3, 5});
        // Holding 0 is a loss written off in 2022; reader 0 has left.
        (*Ksiazki)[0].num_ubyt = "1";
        (*Ksiazki)[0].data_kas = D(2022, 1, 10);
        (*Czytelnicy)[0].data_zap = D(2020, 9, 1);
        (*Czytelnicy)[0].data_wyp = D(2024, 6, 1);
        // Everyone is in class 1a but Nowak2, in 1b.
        Oddzialy->Dopisz("1a", kKolorWpisu);
        Oddzialy->Dopisz("1b", kKolorWpisu);
        for (TCzytelnik& c : *Czytelnicy) c.oddz = Oddzialy->Znajdz(c.nazw == "Nowak2" ? "1b" : "1a");
        Wypozycz(2, 2, dzis_ - 5);
        Wypozycz(3, 2, D(2024, 1, 5), D(2024, 1, 20));
        Wypozycz(1, 1, dzis_ - 5);
        Wypozycz(2, 4, dzis_ - Opcje->OkresWypozyczenia - 1);  // overdue
        Wypozycz(1, 6, dzis_ - Opcje->OkresWypozyczenia - 3);  // overdue
        // Another data file: the same library without reader 0 and holding 0.
        {
            const std::string dane = ZapiszDane(false);
            Czytelnicy->Usun(0);
            ASSERT_TRUE(Ksiazki->Usun(0));
            ASSERT_TRUE(ZapiszPlikDanych(dom_ + "inny.skv", false));
            CzytajDane(dane);
        }
        Ogolne->Zmieniony = false;

        drukarka_.setOutputFormat(QPrinter::PdfFormat);
        drukarka_.setPageSize(QPageSize(QPageSize::A4));
        drukarka_.setOutputFileName(QString::fromStdString(dom_ + "upomnienia.pdf"));
        ffdruk->UstawDrukarke(&drukarka_);
        plat::UstawWyborDrukarki([](QPrinter&) { return false; });

        ffvrelczytelnik->Pokaz();
        ffvrelksiazka->Pokaz();
        ffvrelszukajczyt->Pokaz();
        ffvrelwypozksi->Pokaz(2);
        ffvrelwypozczyt->Pokaz(2);
        for (QCheckBox* blokada : {ffvrelczytelnik->CheckBox1, ffvrelksiazka->CheckBox1})
            if (blokada->isChecked()) KliknijPrzelacznik(blokada);
        // The modal windows have been used once and keep the rows they showed.
        EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelwypozczyt, "Button1"); },
                              [] { Znak(ffvrelszukajksi->CellEdi1, Qt::Key_Escape, QStringLiteral("\x1b")); }));
        EXPECT_TRUE(WModalnym([] { Ponaglij(); }, [] { Wyzwol(ffvrelupomn, "Zamknij"); }));
        EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelmain, "KsigaInwentarzowa1"); }, [] { ffvrelinwent->close(); }));
        ASSERT_GT(ffvrelszukajksi->IleWierszy(), 0);
        ASSERT_EQ(ffvrelupomn->IleWierszy(), 2);
        ASSERT_GT(ffvrelinwent->IleWierszy(), 0);
        ASSERT_FALSE(Ogolne->Zmieniony);
    }
    void TearDown() override {
        ffdruk->UstawDrukarke(nullptr);
        plat::UsunOdpowiedzi();
        Lada::TearDown();
    }

    QPrinter drukarka_;

public:
    using Lada::KontrolaDanychKlawiszem;
    using Lada::NowyRokDoKroku3;
    using Lada::Pisz;
    static inline std::string dom;

    static int32_t Czytelnik(const std::string& nazwisko) {
        for (size_t r = 0; r < Czytelnicy->size(); ++r)
            if ((*Czytelnicy)[r].nazw == nazwisko) return static_cast<int32_t>(r);
        return -1;
    }
    static int32_t Ksiazka(const std::string& tytul) {
        for (size_t b = 0; b < Ksiazki->size(); ++b)
            if ((*Ksiazki)[b].tyt == tytul) return static_cast<int32_t>(b);
        return -1;
    }
    // The row of record r in the list, -1 when there is none.
    static int Wiersz(Tffvreluniwer* lista, int32_t r) {
        for (int y = 0; y < lista->IleWierszy(); ++y)
            if (lista->Rekord(y) == r) return y;
        return -1;
    }
    // The list's cursor on the row of record r.
    static void Kursor(Tffvreluniwer* lista, int32_t r) {
        const int y = Wiersz(lista, r);
        if (y < 0) ADD_FAILURE() << "no row of record " << r;
        else lista->CellEdi1->SetKury(y);
    }
    // The list's delete command on record r, the question answered yes.
    static void Usun(Tffvreluniwer* lista, const char* polecenie, int32_t r) {
        Kursor(lista, r);
        EXPECT_TRUE(WModalnym([&] { Wyzwol(lista, polecenie); },
                              [] { Znak(ffvrelpytanie, Qt::Key_Return, QStringLiteral("\r")); }));
    }
    // Nowak2 returned t1 before it borrowed t2: its card lists t1 first,
    // and the card's cursor is on t2, the loan after it.
    static void ZwroconaPrzedKursoremKarty() {
        const int32_t nowak2 = Czytelnik("Nowak2");
        TWypozyczenia& wyp = (*Czytelnicy)[static_cast<size_t>(nowak2)].wypozyczenia;
        wyp.insert(wyp.begin(), TWypCzy(Ksiazka("t1"), plat::Dzisiaj() - 30, plat::Dzisiaj() - 20, 0));
        Ksiazki->OdbudujWszystkieWypozyczenia();
        ffvrelwypozczyt->Pokaz(nowak2);
        Kursor(ffvrelwypozczyt, 1);
        ASSERT_EQ(TytulPodKursoremKarty(), "t2");
    }
    // The title of the loan under the card's cursor.
    static std::string TytulPodKursoremKarty() {
        return Tekst(ffvrelwypozczyt, 0, ffvrelwypozczyt->CellEdi1->GetKury());
    }
    // The list's "Dodaj wiele": three records.
    static void DodajWiele(Tffvreluniwer* lista, const char* polecenie) {
        EXPECT_TRUE(WModalnym([&] { Wyzwol(lista, polecenie); }, [] {
            ffvrelile->Edit1->setText(QStringLiteral("3"));
            ffvrelile->Button1->click();
        }));
    }
    // "Ponaglij" on every row of the readers list.
    static void Ponaglij() {
        auto* lista = ffvrelczytelnik;
        lista->CellEdi1->SetKury(0);
        lista->CellEdi1->SetSelection({1, 1, 1, lista->IleWierszy()});
        Wyzwol(lista, "Ponaglij");
    }
    // Every file dialog answered with a file of the test's folder: nazwa,
    // or new names one after another when nazwa is empty.
    static void OdpowiedzPliku(const std::string& nazwa) {
        plat::UstawWyborPliku([nazwa, n = 0](plat::TWyborPliku& w) mutable {
            w.nazwa = plat::QSciezka(dom + (nazwa.empty() ? "plik" + std::to_string(n++) + ".skv" : nazwa));
            return true;
        });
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
    // The text the window shows in cell (x, y) of its grid.
    template <typename TOkno>
    static std::string Tekst(TOkno* okno, int x, int y) {
        TTekstOczka o;
        okno->CellEdi1Oczko(okno->CellEdi1, x, y, o);
        return o.DajTekst(0);
    }
    // What the open list paints in column x of record r's row when it is
    // activated again (the cursor stays off that row, which is painted lighter).
    static TTekstOczka Namalowane(Tffvreluniwer* lista, int x, int32_t r) {
        SCOPED_TRACE(lista->objectName().toStdString());
        TTekstOczka wynik;
        const int y = Wiersz(lista, r);
        EXPECT_GE(y, 0);
        lista->CellEdi1->SetKury(y == 0 ? 1 : 0);
        QApplication::processEvents();  // what was painted before
        bool namalowana = false;
        const auto oczko = lista->CellEdi1->OnOczko;
        lista->CellEdi1->OnOczko = [&](TCellEdi* s, int cx, int cy, TTekstOczka& o) {
            oczko(s, cx, cy, o);
            if (cx == x && cy == y) {
                wynik = o;
                namalowana = true;
            }
        };
        lista->activateWindow();
        QApplication::processEvents();  // the activation
        QApplication::processEvents();  // the paint it asks for
        lista->CellEdi1->OnOczko = oczko;
        EXPECT_TRUE(namalowana);
        return wynik;
    }
};

// The loan card of Nowak2, if it stayed: it shows that reader and its
// "Wypożyczenie" books holding 103 (t3, scanned in the picker) to Nowak2
// and to no one else; the open holdings and readers lists paint the loan
// once they are activated.
void KartaCzytelnika() {
    auto* karta = ffvrelwypozczyt;
    const int32_t nowak2 = PozycjeRekordow::Czytelnik("Nowak2");
    EXPECT_EQ(karta->Czytelnik, nowak2);
    EXPECT_EQ(karta->windowTitle(), QStringLiteral("Jan Nowak2"));
    const size_t przed = (*Czytelnicy)[static_cast<size_t>(karta->Czytelnik)].wypozyczenia.size();
    EXPECT_EQ(static_cast<size_t>(karta->IleWierszy()), przed);
    EXPECT_TRUE(WModalnym([&] { Wyzwol(karta, "Button1"); }, [] { PozycjeRekordow::Pisz(ffvrelszukajksi->CellEdi1, "$103\r\r"); }));
    for (size_t r = 0; r < Czytelnicy->size(); ++r) {
        const auto& w = (*Czytelnicy)[r].wypozyczenia;
        const bool ma = !w.empty() && KsiazkaIstnieje(w.back().ksiazka) &&
                        (*Ksiazki)[static_cast<size_t>(w.back().ksiazka)].num_inw == "103";
        EXPECT_EQ(ma, static_cast<int32_t>(r) == nowak2) << std::string_view((*Czytelnicy)[r].nazw);
    }
    EXPECT_EQ(static_cast<size_t>(karta->IleWierszy()), przed + 1);

    const TTekstOczka ksiazka = PozycjeRekordow::Namalowane(ffvrelksiazka, 0, PozycjeRekordow::Ksiazka("t3"));
    EXPECT_EQ(ksiazka.Podoczko.kolor, Opcje->Kolory[TOpcje::KOLOR_WYPOZYCZONEJ]);
    const TTekstOczka czytelnik = PozycjeRekordow::Namalowane(ffvrelczytelnik, 1, nowak2);
    EXPECT_EQ(czytelnik.DajTekst(0), std::to_string((*Czytelnicy)[static_cast<size_t>(nowak2)].LiczbaWypozyczen()));
}

// The book picker, run by "Wypożyczenie" on the card (the card of the
// first reader when Nowak2's card closed): a row for every holding, once;
// the row typed for (t5) shows that holding's history and lends it.
void WyborKsiazki() {
    auto* karta = ffvrelwypozczyt;
    if (!karta->isVisible()) {
        if (Czytelnicy->empty()) return;  // no reader: no card, no picker
        karta->Pokaz(0);
    }
    const auto r = static_cast<size_t>(karta->Czytelnik);
    EXPECT_TRUE(WModalnym([&] { Wyzwol(karta, "Button1"); }, [] {
        auto* p = ffvrelszukajksi;
        PozycjeRekordow::SprawdzListe(p, Ksiazki->size());
        EXPECT_EQ(static_cast<size_t>(p->IleWierszy()), Ksiazki->size());
        PozycjeRekordow::Pisz(p->CellEdi1, "t5");
        EXPECT_EQ(p->IleWierszy(), 1);
        EXPECT_EQ(PozycjeRekordow::Tekst(p, 1, 0), "105");
        Wyzwol(p, "Info");  // that holding's history
        EXPECT_EQ(ffvrelwypozksi->Ksiazka, PozycjeRekordow::Ksiazka("t5"));
        EXPECT_EQ(ffvrelwypozksi->Panel1->text(), QStringLiteral("t5"));
        PozycjeRekordow::Pisz(p->CellEdi1, "\r");
    }));
    const auto& w = (*Czytelnicy)[r].wypozyczenia;
    ASSERT_FALSE(w.empty());
    ASSERT_TRUE(KsiazkaIstnieje(w.back().ksiazka));
    EXPECT_EQ((*Ksiazki)[static_cast<size_t>(w.back().ksiazka)].num_inw, "105");
}

// The reminder list, run by "Ponaglij" on every row of the open readers
// list (by "Upomnienie" on Nowak2's card when the list has closed): it lists
// the overdue loans of those readers (Nowak1's t6 and Nowak2's t4), and
// recording the reminders dates these loans and no other.
void Upomnienie() {
    auto* lista = ffvrelczytelnik;
    const bool zListy = lista->isVisible();
    std::multiset<std::pair<std::string, std::string>> zalegle;
    for (const auto& [nazwisko, tytul] : {std::pair<std::string, std::string>{"Nowak1", "t6"}, {"Nowak2", "t4"}})
        if (PozycjeRekordow::Czytelnik(nazwisko) >= 0 && PozycjeRekordow::Ksiazka(tytul) >= 0 &&
            (zListy || nazwisko == "Nowak2"))
            zalegle.insert({nazwisko, tytul});
    const std::function<void()> ponaglij = [&] {
        if (zListy) {
            PozycjeRekordow::Ponaglij();
            return;
        }
        auto* karta = ffvrelwypozczyt;
        karta->Pokaz(PozycjeRekordow::Czytelnik("Nowak2"));
        karta->CellEdi1->SetKury(0);
        Wyzwol(karta, "Button3");
    };
    if (zalegle.empty()) return;  // nothing overdue is left
    EXPECT_TRUE(WModalnym(ponaglij, [&] {
        auto* u = ffvrelupomn;
        std::multiset<std::pair<std::string, std::string>> wiersze;
        for (int y = 0; y < u->IleWierszy(); ++y)
            wiersze.insert({PozycjeRekordow::Tekst(u, 1, y), PozycjeRekordow::Tekst(u, 2, y)});
        EXPECT_EQ(wiersze, zalegle);
        WPetli([] { Klawisz(ffdruk->Edit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); });
        Wyzwol(u, "Odnotuj");
        Wyzwol(u, "Zamknij");
    }));
    for (const TCzytelnik& c : *Czytelnicy)
        for (const TWypCzy& w : c.wypozyczenia) {
            const std::string tytul(KsiazkaIstnieje(w.ksiazka) ? std::string_view((*Ksiazki)[static_cast<size_t>(w.ksiazka)].tyt) : "");
            EXPECT_EQ(w.data_upomnienia > 0, zalegle.count({c.nazw, tytul}) > 0) << std::string_view(c.nazw) << " " << tytul;
        }
}

// The inventory book from the main menu: a row for every holding not
// written off, once; a scanned "$104" puts the cursor on t4.
void KsiegaInwentarzowa() {
    Opcje->Skaner = 1;
    EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelmain, "KsigaInwentarzowa1"); }, [] {
        auto* i = ffvrelinwent;
        PozycjeRekordow::SprawdzListe(i, Ksiazki->size());
        int wKsiedze = 0;
        for (const TKsiazka& b : *Ksiazki) wKsiedze += b.Obecna(true) ? 1 : 0;
        EXPECT_EQ(i->IleWierszy(), wKsiedze);
        if (PozycjeRekordow::Ksiazka("t4") >= 0) {
            PozycjeRekordow::Pisz(i->CellEdi1, "$104\r");
            const int y = i->CellEdi1->GetKury();
            EXPECT_EQ(i->Rekord(y), PozycjeRekordow::Ksiazka("t4"));
            EXPECT_EQ(PozycjeRekordow::Tekst(i, 0, y), "t4");
        }
        i->close();
    }));
    Opcje->Skaner = 0;
}

// The promotion window: the row of Nowak2's class (1b) renamed to 2b moves
// Nowak2, and only Nowak2, to 2b.
void Promocja() {
    const int32_t nowak2 = PozycjeRekordow::Czytelnik("Nowak2");
    if (nowak2 < 0) return;  // no Nowak2, no class of Nowak2
    const int y = (*Czytelnicy)[static_cast<size_t>(nowak2)].oddz;
    auto klasa = [](const TCzytelnik& c) { return Oddzialy->Poprawny(c.oddz) ? (*Oddzialy)[c.oddz].Tekst : std::string(); };
    std::vector<std::string> przed;
    for (const TCzytelnik& c : *Czytelnicy) przed.push_back(klasa(c));
    EXPECT_TRUE(WModalnym([] { ffvrelprom->Wykonaj(); }, [y] {
        TCellEdi* s = ffvrelprom->CellEdi1;
        EXPECT_EQ(PozycjeRekordow::Tekst(ffvrelprom, 0, y), "1b");
        s->setFocus();
        s->SetKurx(1);
        s->SetKury(y);
        s->SetSelection({2, y + 1, 2, y + 1});
        Klawisz(s, 0, Qt::NoModifier, QStringLiteral("~"));
        for (const char* z : {"2", "b"}) Klawisz(s, 0, Qt::NoModifier, QString::fromLatin1(z));
        ffvrelprom->close();
    }));
    for (size_t r = 0; r < Czytelnicy->size(); ++r)
        EXPECT_EQ(klasa((*Czytelnicy)[r]), static_cast<int32_t>(r) == nowak2 ? "2b" : przed[r])
            << std::string_view((*Czytelnicy)[r].nazw);
}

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
        Znak(ffvrelksiazka->CellEdi1, Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ((*Ksiazki)[b].tyt, przed);
    }

    ASSERT_EQ(historia->isVisible(), GetParam().historiaZostaje);
    if (historia->isVisible()) {
        ASSERT_TRUE(KsiazkaIstnieje(historia->Ksiazka));
        const TKsiazka& b = (*Ksiazki)[static_cast<size_t>(historia->Ksiazka)];
        EXPECT_EQ(std::string_view(b.tyt).substr(0, 2), "t2");
        EXPECT_EQ(historia->Panel1->text().left(2), QStringLiteral("t2"));
        EXPECT_EQ(static_cast<size_t>(historia->IleWierszy()), b.wypozyczenia.size());
    }

    ASSERT_EQ(karta->isVisible(), GetParam().kartaZostaje);
    if (karta->isVisible()) {
        SCOPED_TRACE("card");
        KartaCzytelnika();
    }
    {
        SCOPED_TRACE("book picker");
        WyborKsiazki();
    }
    {
        SCOPED_TRACE("reminder list");
        Upomnienie();
    }
    {
        SCOPED_TRACE("inventory");
        KsiegaInwentarzowa();
    }
    {
        SCOPED_TRACE("promotion");
        Promocja();
    }
}

const TOperacja kOperacje[] = {
    {"DeletingAnEarlierReader", [] { PozycjeRekordow::Usun(ffvrelczytelnik, "Usun1", 0); }, true, true},
    {"DeletingTheCardsReader", [] { PozycjeRekordow::Usun(ffvrelczytelnik, "Usun1", 2); }, false, true},
    {"AddingAReader", [] { Wyzwol(ffvrelczytelnik, "Dodaj1"); }, true, true},
    {"AddingManyReaders", [] { PozycjeRekordow::DodajWiele(ffvrelczytelnik, "DodajWiele1"); }, true, true},
    {"AddingManyHoldings", [] { PozycjeRekordow::DodajWiele(ffvrelksiazka, "Dodajwiele1"); }, true, true},
    {"DeletingAnEarlierHolding", [] { PozycjeRekordow::Usun(ffvrelksiazka, "Usunksiazke1", 1); }, true, true},
    {"DeletingAHoldingBeforeTheCardsCursor",
     [] {
         PozycjeRekordow::ZwroconaPrzedKursoremKarty();
         PozycjeRekordow::Usun(ffvrelksiazka, "Usunksiazke1", PozycjeRekordow::Ksiazka("t1"));
         EXPECT_EQ((*Czytelnicy)[static_cast<size_t>(PozycjeRekordow::Czytelnik("Nowak2"))].wypozyczenia.size(), 2u);
         EXPECT_EQ(PozycjeRekordow::TytulPodKursoremKarty(), "t2");
     },
     true, true},
    {"DeletingTheHistorysHolding", [] { PozycjeRekordow::Usun(ffvrelksiazka, "Usunksiazke1", 2); }, true, false},
    {"LossRemoval",
     [] {
         ffvrelinwent->Kryteria.DataOd = static_cast<double>(plat::DzienDaty(2022, 1, 1));
         ffvrelinwent->Kryteria.DataDo = static_cast<double>(plat::DzienDaty(2022, 12, 31));
         EXPECT_TRUE(WModalnym([] { ffvrelinwent->Pokaz(TRYB_USUWANIE_UBYTKOW); }, [] {
             QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton);
             // The window shows what is left in the range: nothing.
             EXPECT_EQ(ffvrelinwent->IleWierszy(), 0);
             ffvrelinwent->close();
         }));
         EXPECT_EQ(Ksiazki->size(), 6u);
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
    {"OldLoansOfTheNewYear",
     [] {
         PozycjeRekordow::NowyRokDoKroku3(PozycjeRekordow::dom);
         EXPECT_TRUE((*Czytelnicy)[3].wypozyczenia.empty());
     },
     true, true},
    {"OldLoansBeforeTheCardsCursor",
     [] {
         PozycjeRekordow::ZwroconaPrzedKursoremKarty();
         PozycjeRekordow::NowyRokDoKroku3(PozycjeRekordow::dom);
         EXPECT_EQ((*Czytelnicy)[static_cast<size_t>(PozycjeRekordow::Czytelnik("Nowak2"))].wypozyczenia.size(), 2u);
         EXPECT_EQ(PozycjeRekordow::TytulPodKursoremKarty(), "t2");
     },
     true, true},
    {"DataCheck",
     [] {
         // As a damaged file leaves them, seen on the card and the history:
         // Nowak2's first loan names a holding that does not exist, and an
         // entry of t2's mirror a reader that does not exist.
         const int32_t nowak2 = PozycjeRekordow::Czytelnik("Nowak2");
         TWypozyczenia& wyp = (*Czytelnicy)[static_cast<size_t>(nowak2)].wypozyczenia;
         wyp.insert(wyp.begin(), TWypCzy(99, plat::Dzisiaj() - 2, 0, 0));
         (*Ksiazki)[2].wypozyczenia.emplace_back(99, plat::Dzisiaj() - 2, 0, 0);
         ffvrelwypozczyt->Pokaz(nowak2);
         ffvrelwypozksi->Pokaz(2);
         const int32_t t2 = PozycjeRekordow::Ksiazka("t2");
         int y = 0;
         while (y < ffvrelwypozczyt->IleWierszy() && wyp[static_cast<size_t>(ffvrelwypozczyt->Rekord(y))].ksiazka != t2) ++y;
         ASSERT_LT(y, ffvrelwypozczyt->IleWierszy());
         ffvrelwypozczyt->CellEdi1->SetKury(y);

         PozycjeRekordow::KontrolaDanychKlawiszem();
         EXPECT_EQ(wyp.size(), 2u);
         EXPECT_EQ(PozycjeRekordow::Tekst(ffvrelwypozczyt, 0, ffvrelwypozczyt->CellEdi1->GetKury()), "t2");
     },
     true, true},
    {"NewData", [] { Wyzwol(ffvrelmain, "Nowykasujwszystko1"); }, false, false},
    {"ReadingAnotherFile",
     [] {
         PozycjeRekordow::OdpowiedzPliku("inny.skv");
         Wyzwol(ffvrelmain, "Odczytaj1");
         EXPECT_EQ(PozycjeRekordow::Czytelnik("Nowak2"), 1);
     },
     false, false},
};

INSTANTIATE_TEST_SUITE_P(Operacje, PozycjeRekordow, ::testing::ValuesIn(kOperacje),
                         [](const ::testing::TestParamInfo<TOperacja>& i) { return std::string(i.param.nazwa); });

}  // namespace
