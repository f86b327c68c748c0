#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "cp1250.h"
#include "dialogi.h"
#include "fdruk.h"
#include "fvrelpytanie.h"
#include "fvrelinwent.h"
#include "fvrelksiazka.h"
#include "fvrelszukajksi.h"
#include "fvrelubytkiusuwanie.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "krzaki_kontrolek.h"
#include "lada.h"
#include "modalne.h"
#include "opcje.h"
#include "qtekst.h"

using Celledi::TTekstOczka;

namespace {

class Karta : public Lada {
protected:
    void SetUp() override {
        Lada::SetUp();
        Zasoby(4, 3);
        Kolumny(TAB_WYP_CZYTELNIKA, {KK_TYTUL, KK_DATA_WYP, KK_DATA_ZWROTU, KK_DATA_UPO});
        Kolumny(TAB_SZUKAJ_KSIAZKI, {KK_TYTUL, KK_NUMER_INW});
        Kolumny(TAB_WYP_KSIAZKI, {KC_NAZWISKO, KC_DATA_WYP, KC_DATA_ZWROTU});
        Kolumny(TAB_UPOMNIENIA, {0, 1, 3, 5});
        karta_ = ffvrelwypozczyt;
    }
    std::string Tekst(Tffvreluniwer* okno, int x, int y) {
        TTekstOczka o;
        okno->CellEdi1Oczko(okno->CellEdi1, x, y, o);
        return o.DajTekst(0);
    }
    TWypozyczenia& Loans(size_t r) { return (*Czytelnicy)[r].wypozyczenia; }
    // The book picker run from the card's "Wypożyczenie", answered inside.
    void Wypozycz(const std::function<void(Tffvrelszukajksi*)>& akcja) {
        EXPECT_TRUE(WModalnym([&] { Wyzwol(karta_, "Button1"); }, [&] { akcja(ffvrelszukajksi); }));
    }
    using Lada::Wypozycz;
    QString Licznik(int i) const { return karta_->Wartosci[i]->text(); }

    Tffvrelwypozczyt* karta_ = nullptr;
};

TEST_F(Karta, TheCaptionNamesTheCardNumberOnlyWhileTheReadersTableShowsIt) {
    (*Czytelnicy)[1].num_kart = 17;
    Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO});
    karta_->Pokaz(1);
    EXPECT_EQ(karta_->windowTitle(), QStringLiteral("Jan Nowak1"));
    Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO, KC_NUMER_KARTY});
    karta_->Pokaz(1);
    EXPECT_EQ(karta_->windowTitle(), QStringLiteral("Jan Nowak1 (karta nr 17)"));
    EXPECT_TRUE(karta_->isVisible());
    EXPECT_EQ(Ogolne->BiezacyCzytelnik, 1);
    karta_->Pokaz(3);  // no such reader: nothing changes
    EXPECT_EQ(karta_->Czytelnik, 1);
}

// A book picked by typing into its title column and a book picked by a
// "$" scan are lent; a lent book is refused by Enter and the picker stays
// open until Escape, which lends nothing.
TEST_F(Karta, LendingPicksABookOnTheShelfByTypingOrScanning) {
    Wypozycz(0, 3, dzis_ - 1);  // holding 3 is out with reader 0
    karta_->Pokaz(1);
    Wypozycz([&](Tffvrelszukajksi* p) {
        EXPECT_TRUE(p->windowTitle().contains(QStringLiteral("Jan Nowak1")));
        Pisz(p->CellEdi1, "t2");
        EXPECT_EQ(p->IleWierszy(), 1);
        Pisz(p->CellEdi1, "\r");
    });
    ASSERT_EQ(Loans(1).size(), 1u);
    EXPECT_EQ(Loans(1)[0].ksiazka, 2);
    EXPECT_EQ(Loans(1)[0].data_wypozyczenia, dzis_);
    ASSERT_EQ((*Ksiazki)[2].wypozyczenia.size(), 1u);
    EXPECT_EQ((*Ksiazki)[2].wypozyczenia[0].czytelnik, 1);
    EXPECT_EQ(karta_->IleWierszy(), 1);
    EXPECT_EQ(Licznik(0), QStringLiteral("1"));
    EXPECT_TRUE(Ogolne->Zmieniony);

    Opcje->Skaner = 0;  // the picker listens to the scanner whatever the switch says
    Wypozycz([&](Tffvrelszukajksi* p) {
        EXPECT_EQ(p->IleWierszy(), 4);  // the filter of the last picking is gone
        Pisz(p->CellEdi1, "$101\r");
        EXPECT_EQ(p->Rekord(p->CellEdi1->GetKury()), 1);
        EXPECT_EQ(p->IleWierszy(), 4);  // no key of the code reached a cell
        Pisz(p->CellEdi1, "\r");
    });
    ASSERT_EQ(Loans(1).size(), 2u);
    EXPECT_EQ(Loans(1)[1].ksiazka, 1);
    EXPECT_EQ(karta_->IleWierszy(), 2);

    Wypozycz([&](Tffvrelszukajksi* p) {
        Pisz(p->CellEdi1, "$103\r");
        Pisz(p->CellEdi1, "\r");  // lent out: refused
        EXPECT_TRUE(p->isVisible());
        Wyzwol(p, "Koniec");  // the choose button refuses it too
        EXPECT_TRUE(p->isVisible());
        Wyzwol(p, "Info");  // its history, standing on the picker
        EXPECT_TRUE(ffvrelwypozksi->isVisible());
        EXPECT_EQ(ffvrelwypozksi->Ksiazka, 3);
        EXPECT_EQ(ffvrelwypozksi->parentWidget(), p);
        Znak(p->CellEdi1, Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    EXPECT_EQ(Loans(1).size(), 2u);
}

// The picker's caption names the reader with the Polish letters of the
// name, and no window shows mangled Polish while the picker is open.
TEST_F(Karta, ThePickersCaptionNamesTheReaderInPolish) {
    (*Czytelnicy)[1].imie = plat::Utf8DoCp1250("Łucja");
    (*Czytelnicy)[1].nazw = plat::Utf8DoCp1250("Żółć-Ślęzak");
    karta_->Pokaz(1);
    Wypozycz([&](Tffvrelszukajksi* p) {
        EXPECT_EQ(p->windowTitle().toStdString(), " Wyszukiwanie książki dla: Łucja Żółć-Ślęzak");
        EXPECT_EQ(KrzakiWOknach(NapisyKontrolek).join(QLatin1Char('\n')).toStdString(), "");
        Znak(p->CellEdi1, Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    EXPECT_TRUE(Loans(1).empty());
}

TEST_F(Karta, APickerForAReaderThatDoesNotExistIsNotShown) {
    bool pokazany = false;
    WPetli([&] { pokazany = QApplication::activeModalWidget() != nullptr; });
    EXPECT_EQ(ffvrelszukajksi->Wybierz(7, true), -1);
    QApplication::processEvents();
    EXPECT_FALSE(pokazany);
    EXPECT_FALSE(ffvrelszukajksi->isVisible());
}

TEST_F(Karta, AReturnReplacesTheReturnDateOfTheCursorRowOnly) {
    Wypozycz(0, 0, dzis_ - 30, dzis_ - 20);
    Wypozycz(0, 1, dzis_ - 30);
    karta_->Pokaz(0);
    karta_->CellEdi1->SetSelection({1, 1, 4, 2});
    karta_->CellEdi1->SetKury(0);
    Wyzwol(karta_, "Button2");
    EXPECT_EQ(Loans(0)[0].data_zwrotu, dzis_);
    EXPECT_EQ(Loans(0)[1].data_zwrotu, 0);
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia[0].data_zwrotu, dzis_);
    EXPECT_EQ(Licznik(1), QStringLiteral("1"));
}

// A return on the card shows in the open holdings list once the list is
// activated again: its cell is painted in its own colour, not the lent one.
TEST_F(Karta, AnOpenHoldingsListPaintsAReturnWhenActivated) {
    Wypozycz(0, 1, dzis_ - 30);
    ffvrelksiazka->Pokaz();
    int y = 0;
    while (y < ffvrelksiazka->IleWierszy() && ffvrelksiazka->Rekord(y) != 1) ++y;
    ASSERT_LT(y, ffvrelksiazka->IleWierszy());
    ffvrelksiazka->CellEdi1->SetKury(y == 0 ? 1 : 0);  // the cursor row is painted lighter
    std::vector<uint32_t> kolory;
    const auto oczko = ffvrelksiazka->CellEdi1->OnOczko;
    ffvrelksiazka->CellEdi1->OnOczko = [&](Celledi::TCellEdi* s, int cx, int cy, TTekstOczka& o) {
        oczko(s, cx, cy, o);
        if (cx == 0 && cy == y) kolory.push_back(o.Podoczko.kolor);
    };
    const uint32_t wypozyczona = Opcje->Kolory[TOpcje::KOLOR_WYPOZYCZONEJ];
    auto aktywuj = [&] {
        kolory.clear();
        ffvrelksiazka->activateWindow();
        QApplication::processEvents();  // the activation
        QApplication::processEvents();  // the paint it asks for
        EXPECT_TRUE(ffvrelksiazka->isActiveWindow());
    };
    aktywuj();
    ASSERT_FALSE(kolory.empty());
    EXPECT_EQ(kolory.back(), wypozyczona);
    karta_->Pokaz(0);
    karta_->activateWindow();
    QApplication::processEvents();
    karta_->CellEdi1->SetKury(0);
    Wyzwol(karta_, "Button2");
    ASSERT_EQ(Loans(0)[0].data_zwrotu, dzis_);
    QApplication::processEvents();
    aktywuj();
    ASSERT_FALSE(kolory.empty());
    EXPECT_NE(kolory.back(), wypozyczona);
    ffvrelksiazka->CellEdi1->OnOczko = oczko;
}

// A date key changes every selected loan (and their holdings' histories);
// a key that changes no date writes nothing, so the cursor row's date is
// never copied onto the other selected loans.
TEST_F(Karta, ADateKeyWritesTheSelectionOnlyWhenItChangesTheDate) {
    Wypozycz(0, 0, dzis_ - 30, dzis_ - 3);
    Wypozycz(0, 1, dzis_ - 30);
    Wypozycz(0, 2, dzis_ - 30, dzis_ - 9);
    karta_->Pokaz(0);
    karta_->CellEdi1->SetKurx(2);
    karta_->CellEdi1->SetKury(0);
    karta_->CellEdi1->SetSelection({3, 1, 3, 3});
    Ogolne->Zmieniony = false;
    Pisz(karta_->CellEdi1, "x");
    EXPECT_EQ(Loans(0)[1].data_zwrotu, 0);
    EXPECT_EQ(Loans(0)[2].data_zwrotu, dzis_ - 9);
    EXPECT_FALSE(Ogolne->Zmieniony);

    Pisz(karta_->CellEdi1, "d");
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Loans(0)[i].data_zwrotu, dzis_) << i;
    for (size_t b = 0; b < 3; ++b) EXPECT_EQ((*Ksiazki)[b].wypozyczenia[0].data_zwrotu, dzis_) << b;
    EXPECT_TRUE(Ogolne->Zmieniony);
}

// The card does not listen to the scanner: while the switch is on, a whole
// code reaching it is swallowed, however the scanner ends it, and the next
// scan and the next hand-typed key are read as usual. Its characters are
// date keys there ("-", "+", "d", digits).
TEST_F(Karta, AScannedCodeNeverEditsTheCard) {
    struct Koniec {
        const char* nazwa;
        std::vector<std::pair<int, const char*>> klawisze;
        Qt::KeyboardModifiers mod;
    };
    // X's Linefeed key reaches Qt as the key of the character LF.
    const Koniec konce[] = {
        {"CR", {{Qt::Key_Return, "\r"}}, Qt::NoModifier},
        {"keypad Enter", {{Qt::Key_Enter, "\r"}}, Qt::KeypadModifier},
        {"LF", {{0x0A, "\n"}}, Qt::NoModifier},
        {"CR LF", {{Qt::Key_Return, "\r"}, {0x0A, "\n"}}, Qt::NoModifier},
    };
    Opcje->Skaner = 1;
    Wypozycz(0, 0, dzis_ - 30);
    Wypozycz(0, 1, dzis_ - 30);
    for (const Koniec& k : konce) {
        SCOPED_TRACE(k.nazwa);
        for (size_t i = 0; i < 2; ++i) Loans(0)[i].data_zwrotu = dzis_ - 5;
        Ksiazki->OdbudujWszystkieWypozyczenia();
        Ogolne->Zmieniony = false;
        karta_->Pokaz(0);
        karta_->CellEdi1->UstawKursor(2, 0);
        karta_->CellEdi1->SetSelection({3, 1, 3, 2});
        for (const char* kod : {"$123-45", "%1+d"}) {
            Pisz(karta_->CellEdi1, kod);
            for (const auto& [klawisz, tekst] : k.klawisze)
                Znak(karta_->CellEdi1, klawisz, QString::fromLatin1(tekst), k.mod);
        }
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Loans(0)[i].data_zwrotu, dzis_ - 5) << i;
        EXPECT_FALSE(Ogolne->Zmieniony);
        // The codes are over: a date key typed by hand acts.
        Pisz(karta_->CellEdi1, "d");
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Loans(0)[i].data_zwrotu, dzis_) << i;
        karta_->close();
    }
}

// A left press on an empty date sets today and steps nothing; the next
// press on the date steps the third that was pressed.
TEST_F(Karta, ALeftPressOnAnEmptyDateSetsTodayAndTheNextPressSteps) {
    Wypozycz(0, 0, dzis_ - 30);
    karta_->Pokaz(0);
    karta_->CellEdi1->SetKurx(2);
    karta_->CellEdi1->SetKury(0);
    const QRect komorka = karta_->CellEdi1->CellRect(3, 1);
    const QPoint dzien(komorka.right() - 2, komorka.center().y());
    QTest::mouseClick(karta_->CellEdi1->viewport(), Qt::LeftButton, {}, dzien);
    EXPECT_EQ(Loans(0)[0].data_zwrotu, dzis_);
    QTest::mouseClick(karta_->CellEdi1->viewport(), Qt::LeftButton, {}, dzien);
    EXPECT_EQ(Loans(0)[0].data_zwrotu, dzis_ + 1);
    QTest::mouseClick(karta_->CellEdi1->viewport(), Qt::RightButton, {}, dzien);
    EXPECT_EQ(Loans(0)[0].data_zwrotu, dzis_);
    EXPECT_FALSE(karta_->MenuOtwierane());  // the right press on a date opens no menu
    karta_->CellEdi1->SetKurx(0);
    QTest::mouseClick(karta_->CellEdi1->viewport(), Qt::RightButton, {}, karta_->CellEdi1->CellRect(1, 1).center());
    EXPECT_TRUE(karta_->MenuOtwierane());
}

TEST_F(Karta, APasteThatIsNoDateChangesNothing) {
    Wypozycz(0, 0, dzis_ - 30, dzis_ - 3);
    karta_->Pokaz(0);
    Ogolne->Zmieniony = false;
    for (std::string t : {"2024-13-01", "", "abc"}) {
        karta_->CellEdi1ClipboardToOczko(karta_->CellEdi1, 2, 0, t, nullptr);
        EXPECT_EQ(Loans(0)[0].data_zwrotu, dzis_ - 3) << t;
    }
    EXPECT_FALSE(Ogolne->Zmieniony);
    std::string data = "2024-02-29";
    karta_->CellEdi1ClipboardToOczko(karta_->CellEdi1, 2, 0, data, nullptr);
    EXPECT_EQ(Loans(0)[0].data_zwrotu, D(2024, 2, 29));
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia[0].data_zwrotu, Loans(0)[0].data_zwrotu);
    // neither a holding's attribute nor the same date again changes anything
    Ogolne->Zmieniony = false;
    std::string tytul = "inny";
    karta_->CellEdi1ClipboardToOczko(karta_->CellEdi1, 0, 0, tytul, nullptr);
    EXPECT_EQ((*Ksiazki)[0].tyt, "t0");
    karta_->CellEdi1ClipboardToOczko(karta_->CellEdi1, 2, 0, data, nullptr);
    EXPECT_FALSE(Ogolne->Zmieniony);
}

TEST_F(Karta, TheOverdueCounterTurnsPurpleWhileALoanIsOverdue) {
    Wypozycz(0, 0, dzis_ - Opcje->OkresWypozyczenia - 1);
    karta_->Pokaz(0);
    EXPECT_EQ(Licznik(2), QStringLiteral("1"));
    EXPECT_TRUE(karta_->Wartosci[2]->styleSheet().contains(QStringLiteral("#800080")));
    EXPECT_TRUE(karta_->Etykiety[2]->styleSheet().contains(QStringLiteral("#800080")));
    Wyzwol(karta_, "Button2");
    EXPECT_EQ(Licznik(2), QStringLiteral("0"));
    EXPECT_TRUE(karta_->Wartosci[2]->styleSheet().contains(QStringLiteral("#000080")));
}

// A loan of a holding outside the collection: an empty row; return and
// removal refuse it and no mirror changes.
TEST_F(Karta, ALoanOfAnInvalidHoldingIsShownEmptyAndRefused) {
    Wypozycz(0, 9, dzis_ - 3);
    Wypozycz(0, 0, dzis_ - 3);
    karta_->Pokaz(0);
    EXPECT_EQ(Tekst(karta_, 0, 0), "");
    EXPECT_EQ(Tekst(karta_, 1, 0), "");
    EXPECT_EQ(Tekst(karta_, 0, 1), "t0");
    const auto lustro = (*Ksiazki)[0].wypozyczenia;
    Ogolne->Zmieniony = false;
    karta_->CellEdi1->SetKury(0);
    Wyzwol(karta_, "Button2");
    EXPECT_TRUE(WModalnym([&] { Wyzwol(karta_, "Usun"); }, [] { Znak(ffvrelpytanie, Qt::Key_Return, QStringLiteral("\r")); }));
    EXPECT_EQ(Loans(0).size(), 2u);
    EXPECT_EQ(Loans(0)[0].data_zwrotu, 0);
    EXPECT_EQ((*Ksiazki)[0].wypozyczenia, lustro);
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(karta_->IleWierszy(), 2);
}

// "Kontrola danych" removes the loan of a holding that does not exist
// while the card is open with its cursor on t1: the card drops that row and
// counts anew, the cursor stays on t1, and "Zwrot" returns t1, not t2.
TEST_F(Karta, TheDataCheckLeavesTheCursorOnItsLoan) {
    Wypozycz(0, 9, dzis_ - 3);
    Wypozycz(0, 1, dzis_ - 3);
    Wypozycz(0, 2, dzis_ - 3);
    karta_->Pokaz(0);
    ASSERT_EQ(karta_->IleWierszy(), 3);
    EXPECT_EQ(Licznik(0), QStringLiteral("3"));
    int y = 0;
    while (y < 3 && karta_->Rekord(y) != 1) ++y;
    ASSERT_LT(y, 3);
    karta_->CellEdi1->SetKury(y);
    ASSERT_EQ(Tekst(karta_, 0, y), "t1");

    KontrolaDanychKlawiszem();
    ASSERT_EQ(Loans(0).size(), 2u);
    EXPECT_EQ(karta_->IleWierszy(), 2);
    EXPECT_EQ(Licznik(0), QStringLiteral("2"));
    EXPECT_EQ(Licznik(1), QStringLiteral("2"));
    EXPECT_EQ(Tekst(karta_, 0, karta_->CellEdi1->GetKury()), "t1");

    Wyzwol(karta_, "Button2");
    EXPECT_EQ(Loans(0)[0].ksiazka, 1);
    EXPECT_EQ(Loans(0)[0].data_zwrotu, dzis_);
    EXPECT_EQ(Loans(0)[1].ksiazka, 2);
    EXPECT_EQ(Loans(0)[1].data_zwrotu, 0);
    EXPECT_EQ(Licznik(0), QStringLiteral("2"));
    EXPECT_EQ(Licznik(1), QStringLiteral("1"));
}

// Another window's operation removes loans of the card's reader while the
// card is open, its cursor on a later loan: step 3 of the new school year
// (the ended loans), "Usuń książkę" in the holdings list (that holding's
// loans), loss removal (the loans of the holding written off today), the
// data check (loans of a holding that does not exist). The card lists the
// loans by title, or by loan date after a click on that header, so that a
// row is not the loan's position. The cursor stays on its loan, and "Zwrot"
// returns that loan and nothing else. When the cursor's own loan goes, the
// cursor goes to the loan that followed it in the card's order.
struct TUsuniecieWypozyczen {
    enum TOperacja { NowyRok, UsuniecieKsiazki, UsuniecieUbytkow, KontrolaDanych };
    struct TWyp {
        int32_t ksiazka;
        int dniTemu;  // the loan date
        bool zwrocona;
    };
    const char* nazwa;
    TOperacja operacja;
    std::vector<TWyp> wypozyczenia;    // of reader 0; holding 3 is titled "a3", holding 4 "t4"
    bool wedlugDaty;                   // the card sorted by the loan date
    std::vector<std::string> wiersze;  // the titles the card lists before
    std::string kursor;                // the title the cursor is on
    std::string potem = kursor;        // ... and the title it is on after
    size_t usunietych = 1;
};

void PrintTo(const TUsuniecieWypozyczen& u, std::ostream* os) { *os << u.nazwa; }

class KartaPoUsunieciu : public Karta, public ::testing::WithParamInterface<TUsuniecieWypozyczen> {};

TEST_P(KartaPoUsunieciu, TheCursorStaysOnItsLoanAndZwrotReturnsIt) {
    const TUsuniecieWypozyczen& u = GetParam();
    (*Ksiazki)[3].tyt = "a3";
    if (u.operacja == TUsuniecieWypozyczen::UsuniecieUbytkow) (*Ksiazki)[3].data_kas = dzis_;  // written off today
    ASSERT_TRUE(Ksiazki->Dodaj(-1));
    (*Ksiazki)[4].tyt = "t4";
    for (const auto& w : u.wypozyczenia) Wypozycz(0, w.ksiazka, dzis_ - w.dniTemu, w.zwrocona ? dzis_ - 1 : 0);
    karta_->Pokaz(0);
    Celledi::TCellEdi* siatka = karta_->CellEdi1;
    if (u.wedlugDaty) QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->CellRect(2, 0).center());
    std::vector<std::string> wiersze;
    for (int y = 0; y < karta_->IleWierszy(); ++y) wiersze.push_back(Tekst(karta_, 0, y));
    ASSERT_EQ(wiersze, u.wiersze);
    const int y = static_cast<int>(std::find(wiersze.begin(), wiersze.end(), u.kursor) - wiersze.begin());
    QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->CellRect(1, y + 1).center());
    ASSERT_EQ(siatka->GetKury(), y);

    switch (u.operacja) {
        case TUsuniecieWypozyczen::NowyRok: NowyRokDoKroku3(dom_); break;
        case TUsuniecieWypozyczen::UsuniecieKsiazki: {
            auto* lista = ffvrelksiazka;
            lista->Pokaz();
            if (lista->CheckBox1->isChecked()) KliknijPrzelacznik(lista->CheckBox1);
            int wiersz = 0;
            while (wiersz < lista->IleWierszy() && lista->Rekord(wiersz) != 3) ++wiersz;
            ASSERT_LT(wiersz, lista->IleWierszy());
            lista->CellEdi1->SetKury(wiersz);
            EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelksiazka, "Usunksiazke1"); },
                                  [] { Znak(ffvrelpytanie, Qt::Key_Return, QStringLiteral("\r")); }));
            ASSERT_EQ(Ksiazki->size(), 4u);
            break;
        }
        case TUsuniecieWypozyczen::UsuniecieUbytkow:
            // The losses written off today, the range the window opens with.
            KreatorDoKroku3("Usuubytkistarszeni1", ffvrelubytkiusuwanie, dom_, [] {
                EXPECT_EQ(ffvrelinwent->Tryb, TRYB_USUWANIE_UBYTKOW);
                EXPECT_EQ(ffvrelinwent->IleWierszy(), 1);
                QTest::mouseClick(ffvrelinwent->Button2, Qt::LeftButton);
                Klawisz(ffvrelinwent->CellEdi1, Qt::Key_Escape);
            });
            ASSERT_EQ(Ksiazki->size(), 4u);
            break;
        case TUsuniecieWypozyczen::KontrolaDanych: KontrolaDanychKlawiszem(); break;
    }
    ASSERT_EQ(Loans(0).size(), u.wypozyczenia.size() - u.usunietych);
    ASSERT_TRUE(karta_->isVisible());
    EXPECT_EQ(Tekst(karta_, 0, siatka->GetKury()), u.potem);

    const TWypozyczenia przed = Loans(0);
    Wyzwol(karta_, "Button2");
    int zwrocone = 0;
    for (size_t i = 0; i < przed.size(); ++i) {
        const std::string tytul((*Ksiazki)[static_cast<size_t>(przed[i].ksiazka)].tyt);
        const bool kursora = tytul == u.potem;
        zwrocone += kursora ? 1 : 0;
        EXPECT_EQ(Loans(0)[i].data_zwrotu, kursora ? dzis_ : static_cast<double>(przed[i].data_zwrotu)) << tytul;
    }
    EXPECT_EQ(zwrocone, 1);
}

// Loans as (holding, days ago, returned); 9 is no holding.
const TUsuniecieWypozyczen kUsuniecia[] = {
    {"NewYear", TUsuniecieWypozyczen::NowyRok, {{0, 20, true}, {1, 5, false}, {2, 3, false}}, false,
     {"t0", "t1", "t2"}, "t1"},
    {"NewYearByLoanDate", TUsuniecieWypozyczen::NowyRok, {{2, 2, false}, {0, 20, true}, {3, 4, false}, {1, 6, false}},
     true, {"t0", "t1", "a3", "t2"}, "t1"},
    {"DeletingAHolding", TUsuniecieWypozyczen::UsuniecieKsiazki, {{3, 5, false}, {1, 4, false}, {2, 3, false}}, false,
     {"a3", "t1", "t2"}, "t1"},
    {"LossRemoval", TUsuniecieWypozyczen::UsuniecieUbytkow, {{3, 5, false}, {1, 4, false}, {2, 3, false}}, false,
     {"a3", "t1", "t2"}, "t1"},
    // The cursor's loan goes with the loan above it: the cursor goes to the
    // loan that followed its own on the card, not to the one now on its row
    // nor to the next of the reader's loans.
    {"NewYearTheCursorsLoanGoesWithTheOneAbove", TUsuniecieWypozyczen::NowyRok,
     {{4, 5, false}, {2, 10, false}, {0, 20, true}, {3, 8, false}, {1, 15, true}}, true,
     {"t0", "t1", "t2", "a3", "t4"}, "t1", "t2", 2},
    {"DeletingAHoldingByLoanDate", TUsuniecieWypozyczen::UsuniecieKsiazki,
     {{1, 3, false}, {3, 9, false}, {0, 1, false}, {2, 6, false}}, true, {"a3", "t2", "t1", "t0"}, "t2"},
    {"DataCheckByLoanDate", TUsuniecieWypozyczen::KontrolaDanych,
     {{1, 1, false}, {9, 9, false}, {3, 5, false}, {2, 7, false}}, true, {"", "t2", "a3", "t1"}, "t2"},
};

INSTANTIATE_TEST_SUITE_P(Usuniecia, KartaPoUsunieciu, ::testing::ValuesIn(kUsuniecia),
                         [](const ::testing::TestParamInfo<TUsuniecieWypozyczen>& i) { return std::string(i.param.nazwa); });

// Readers removed while the card is open: the card shows nothing of them
// and its commands touch nothing.
TEST_F(Karta, AnOpenCardReadsNothingPastTheReaders) {
    Wypozycz(2, 0, dzis_ - 3);
    karta_->Pokaz(2);
    ASSERT_EQ(karta_->IleWierszy(), 1);
    Czytelnicy->Usun(2);
    EXPECT_EQ(Tekst(karta_, 0, 0), "");
    Wyzwol(karta_, "Button2");
    Pisz(karta_->CellEdi1, "d");
    karta_->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(karta_->IleWierszy(), 0);
    EXPECT_EQ(Licznik(0), QStringLiteral("0"));
}

TEST_F(Karta, HeaderCellsBeyondTheColumnsAreEmpty) {
    karta_->Pokaz(0);
    TTekstOczka o;
    karta_->CellEdi1TopInfo(karta_->CellEdi1, 0, o);
    EXPECT_EQ(o.DajTekst(0), DwuwierszowyNaglowek(Opcje->WypCzytelnika[KK_TYTUL].Naglowek));
    TTekstOczka karta, historia, upomnienia;
    karta_->CellEdi1TopInfo(karta_->CellEdi1, 9, karta);
    ffvrelwypozksi->CellEdi1TopInfo(ffvrelwypozksi->CellEdi1, 9, historia);
    ffvrelupomn->CellEdi1TopInfo(ffvrelupomn->CellEdi1, 9, upomnienia);
    EXPECT_EQ(karta.DajTekst(0) + historia.DajTekst(0) + upomnienia.DajTekst(0), "");
}

TEST_F(Karta, TheHistoryListsTheMirrorAndReadsNothingPastTheHoldings) {
    Wypozycz(1, 2, D(2024, 3, 1), D(2024, 3, 9));
    Wypozycz(0, 2, D(2024, 4, 1));
    auto* h = ffvrelwypozksi;
    h->Pokaz(2);
    EXPECT_EQ(h->windowTitle(), QString::fromUtf8(" Karta książki"));
    EXPECT_EQ(h->Panel1->text(), QStringLiteral("t2"));
    ASSERT_EQ(h->IleWierszy(), 2);
    std::set<std::string> wiersze;
    for (int y = 0; y < 2; ++y) wiersze.insert(Tekst(h, 0, y) + "|" + Tekst(h, 1, y) + "|" + Tekst(h, 2, y));
    EXPECT_EQ(wiersze, (std::set<std::string>{"Nowak1|2024-03-01|2024-03-09", "Nowak0|2024-04-01|"}));
    h->Pokaz(4);  // no such holding: it stays on holding 2
    EXPECT_EQ(h->Ksiazka, 2);
    ASSERT_TRUE(Ksiazki->Usun(3));
    ASSERT_TRUE(Ksiazki->Usun(2));
    EXPECT_EQ(Tekst(h, 0, 0), "");
    h->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(h->IleWierszy(), 0);
}

// The holdings list renames the holding while its history stands open
// behind; activated again, the history's title panel shows the new title.
TEST_F(Karta, TheHistoryShowsARenamedHoldingOnceActivated) {
    Kolumny(TAB_KSIAZKI, {KK_TYTUL});
    Wypozycz(1, 2, dzis_ - 3);
    auto* h = ffvrelwypozksi;
    h->Pokaz(2);
    EXPECT_EQ(h->Panel1->text(), QStringLiteral("t2"));

    PiszWLiscie(ffvrelksiazka, 2, "x");
    ASSERT_EQ(std::string_view((*Ksiazki)[2].tyt), "t2x");

    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    EXPECT_EQ(h->Panel1->text(), QStringLiteral("t2x"));
    EXPECT_EQ(Tekst(h, 0, 0), "Nowak1");
}

TEST_F(Karta, AHoldingsTitleIsShownAsPlainText) {
    (*Ksiazki)[1].tyt = "<img src=x>";
    ffvrelwypozksi->Pokaz(1);
    EXPECT_EQ(ffvrelwypozksi->Panel1->textFormat(), Qt::PlainText);
    EXPECT_EQ(ffvrelwypozksi->Panel1->text(), QStringLiteral("<img src=x>"));
}

// A reader with 50000 loans can borrow no more: "Wypożyczenie" opens no
// book picker and tells the librarian that the card's list is full.
TEST_F(Karta, AReaderAtTheLimitOfLoansIsToldAndPicksNoBook) {
    for (int i = 0; i < 50000; ++i) Loans(0).emplace_back(0, dzis_ - 10, dzis_ - 5, 0);
    Ksiazki->OdbudujWszystkieWypozyczenia();
    std::vector<std::string> komunikaty;
    ZbierajKomunikaty(komunikaty);
    karta_->Pokaz(0);
    ASSERT_EQ(karta_->IleWierszy(), 50000);
    EXPECT_FALSE(WModalnym([&] { Wyzwol(karta_, "Button1"); }, [] { ffvrelszukajksi->close(); }));
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Lista jest pełna: mieści najwyżej 50000 pozycji."});
    EXPECT_EQ(Loans(0).size(), 50000u);
    plat::UsunOdpowiedzi();
}

}  // namespace
