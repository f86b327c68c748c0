// The lending desk as a librarian works it, through the real main window:
// open a data file, open the reader search, scan a card, lend two books
// (one picked by typing, one scanned), take one back, remind the reader of
// an overdue book, save, and read the file back.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSize>
#include <QPrinter>

#include "dialogi.h"
#include "fdruk.h"
#include "fvrelszukajczyt.h"
#include "fvrelszukajksi.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "lada.h"
#include "modalne.h"
#include "plik_danych.h"

namespace {

QAction* Polecenie(const QString& tytul) {
    for (QAction* a : ffvrelmain->menuBar()->findChildren<QAction*>())
        if (a->text() == tytul) return a;
    return nullptr;
}

TEST_F(Lada, ALibrarianLendsTakesBackRemindsAndSaves) {
    // The library: four holdings, three readers, reader 1 (card 2) keeps
    // holding 3 long past its time; a scanner is attached.
    Zasoby(4, 3);
    Opcje->Skaner = 1;
    Kolumny(TAB_SZUKAJ_CZYTELNIKA, {KC_NAZWISKO, KC_IMIE, KC_NUMER_KARTY});
    Kolumny(TAB_SZUKAJ_KSIAZKI, {KK_TYTUL, KK_NUMER_INW});
    Kolumny(TAB_WYP_CZYTELNIKA, {KK_TYTUL, KK_DATA_WYP, KK_DATA_ZWROTU, KK_DATA_UPO});
    Kolumny(TAB_UPOMNIENIA, {0, 1, 3, 5});
    const double dawno = dzis_ - 40;
    Wypozycz(1, 3, dawno);
    const std::string plik = dom_ + "biblioteka.skv";
    ASSERT_TRUE(ZapiszPlikDanych(plik, false));
    Czytelnicy->Usun(2);
    Ogolne->Zmieniony = false;

    QPrinter drukarka;
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setOutputFileName(QString::fromStdString(dom_ + "upomnienie.pdf"));
    ffdruk->UstawDrukarke(&drukarka);
    plat::UstawWyborDrukarki([](QPrinter&) { return false; });
    plat::UstawWyborPliku([&](plat::TWyborPliku& w) {
        w.nazwa = QString::fromStdString(plik);
        return true;
    });

    // Open the data file.
    QAction* odczytaj = Polecenie(QStringLiteral("&Odczytaj"));
    ASSERT_NE(odczytaj, nullptr);
    odczytaj->trigger();
    ASSERT_EQ(Czytelnicy->size(), 3u);

    // The reader search, a scanned card: the reader's loan card opens.
    Wyzwol(ffvrelmain, "Wypoyczenia1");
    auto* szukaj = ffvrelszukajczyt;
    ASSERT_TRUE(szukaj->isVisible());
    Pisz(szukaj->CellEdi1, "%2\r");
    EXPECT_FALSE(szukaj->FiltrUstawiony());  // no key of the scan reached a cell
    auto* karta = ffvrelwypozczyt;
    ASSERT_TRUE(karta->isVisible());
    ASSERT_EQ(karta->Czytelnik, 1);
    EXPECT_EQ(karta->IleWierszy(), 1);

    // Two books: one picked by typing its title, one scanned.
    EXPECT_TRUE(WModalnym([&] { Wyzwol(karta, "Button1"); }, [] {
        Pisz(ffvrelszukajksi->CellEdi1, "t0\r");
    }));
    EXPECT_TRUE(WModalnym([&] { Wyzwol(karta, "Button1"); }, [] {
        Pisz(ffvrelszukajksi->CellEdi1, "$101\r");
        EXPECT_FALSE(ffvrelszukajksi->FiltrUstawiony());
        Pisz(ffvrelszukajksi->CellEdi1, "\r");
    }));
    const auto& loans = (*Czytelnicy)[1].wypozyczenia;
    ASSERT_EQ(loans.size(), 3u);
    EXPECT_EQ(loans[1].ksiazka, 0);
    EXPECT_EQ(loans[2].ksiazka, 1);
    EXPECT_EQ(karta->IleWierszy(), 3);

    // The first of them comes back the same day.
    for (int y = 0; y < karta->IleWierszy(); ++y)
        if (karta->Rekord(y) == 1) karta->CellEdi1->SetKury(y);
    Wyzwol(karta, "Button2");
    EXPECT_EQ(loans[1].data_zwrotu, dzis_);

    // The overdue book: the reminder is recorded and its form printed.
    EXPECT_TRUE(WModalnym([&] { Wyzwol(karta, "Button3"); }, [] {
        EXPECT_EQ(ffvrelupomn->IleWierszy(), 1);
        WPetli([] { Klawisz(ffdruk->Edit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); });
        Wyzwol(ffvrelupomn, "Odnotuj");
        Wyzwol(ffvrelupomn, "Zamknij");
    }));
    EXPECT_EQ(loans[0].data_upomnienia, dzis_);
    EXPECT_EQ(karta->Wartosci[3]->text(), QStringLiteral("1"));

    // Ctrl+S on the card saves the data file.
    ASSERT_TRUE(Ogolne->Zmieniony);
    Znak(karta->CellEdi1, Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
    EXPECT_FALSE(Ogolne->Zmieniony);

    // Read back: the same loans, mirrors and reminder dates.
    std::vector<TWypozyczenia> wypozyczenia;
    for (const TCzytelnik& c : *Czytelnicy) wypozyczenia.push_back(c.wypozyczenia);
    std::vector<TLustro> lustra;
    for (const TKsiazka& k : *Ksiazki) lustra.push_back(k.wypozyczenia);
    for (TCzytelnik& c : *Czytelnicy) c.wypozyczenia.clear();
    ASSERT_TRUE(WczytajPlikDanych(plik));
    for (size_t r = 0; r < Czytelnicy->size(); ++r) EXPECT_EQ((*Czytelnicy)[r].wypozyczenia, wypozyczenia[r]) << r;
    for (size_t b = 0; b < Ksiazki->size(); ++b) EXPECT_EQ((*Ksiazki)[b].wypozyczenia, lustra[b]) << b;
    const TWypozyczenia oczekiwane{{3, dawno, 0, dzis_}, {0, dzis_, dzis_, 0}, {1, dzis_, 0, 0}};
    EXPECT_EQ((*Czytelnicy)[1].wypozyczenia, oczekiwane);
    EXPECT_EQ((*Ksiazki)[3].wypozyczenia, (TLustro{{1, dawno, 0, dzis_}}));
    EXPECT_TRUE((*Ksiazki)[0].Obecna());
    EXPECT_FALSE((*Ksiazki)[1].Obecna());

    ffdruk->UstawDrukarke(nullptr);
    plat::UsunOdpowiedzi();
}

}  // namespace
