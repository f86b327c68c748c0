#include "fvrelczytelnik.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include "cale_napisy.h"
#include "czytelnicy.h"
#include "days.h"
#include "dialogi.h"
#include "fvrelile.h"
#include "fvrelksiazka.h"
#include "fvrelmain.h"
#include "fvrelszukajczyt.h"
#include "kolumny.h"
#include "kolumny_listy.h"
#include "ksiazki.h"
#include "modalne.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "polecenia.h"
#include "qtekst.h"
#include "slowniki.h"
#include "wypozyczalnia.h"

namespace {

using Celledi::TTekstOczka;

// The main program's windows in a home folder of the test's own, with
// readers "Nowak0", "Nowak1", ... (first name "Jan", card numbers 1, 2, ...).
class Czytelnicy_ : public ::testing::Test {
protected:
    void SetUp() override {
        char wzor[] = "/tmp/velmora-czyt-XXXXXX";
        ASSERT_NE(::mkdtemp(wzor), nullptr);
        dom_ = std::string(wzor) + "/";
        ::setenv("HOME", dom_.c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dom_ + "stan").c_str(), 1);
        UtworzOknaProgramu();
        lista_ = ffvrelczytelnik;
        for (int i = 0; i < 5; ++i) {
            Czytelnicy->Dodaj(-1);
            TCzytelnik& c = (*Czytelnicy)[static_cast<size_t>(i)];
            c.nazw = "Nowak" + std::to_string(i);
            c.imie = "Jan";
            c.num_kart = i + 1;
        }
        Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO, KC_IMIE, KC_NUMER_KARTY, KC_ODDZIAL, KC_DATA_ZAPISANIA, KC_IL_ZALEGLOSCI});
        Ogolne->Zmieniony = false;
    }
    void TearDown() override {
        Wypozyczalnia::PokazUpomnienia = nullptr;
        Wypozyczalnia::PokazKarteCzytelnika = nullptr;
        plat::UsunOdpowiedzi();
        UsunOknaProgramu();
        std::filesystem::remove_all(dom_);
    }
    // Shown in record order, unlocked.
    void Otworz(bool odblokuj = true) {
        lista_->RodzajListy = LISTA_BRAK;
        lista_->Pokaz();
        if (odblokuj) KliknijPrzelacznik(lista_->CheckBox1);
    }
    static void Znak(QWidget* w, int klawisz, const QString& tekst, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        Klawisz(w, klawisz, mod, tekst);
    }
    void Klik(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(lista_->CellEdi1->viewport(), b, {}, lista_->CellEdi1->CellRect(x + 1, y + 1).center());
    }
    // Rows y0 to y1 of display column x selected, the cursor on (x, y0).
    void Zaznacz(int x, int y0, int y1) {
        lista_->CellEdi1->SetKurx(x);
        lista_->CellEdi1->SetKury(y0);
        lista_->CellEdi1->SetSelection({x + 1, y0 + 1, x + 1, y1 + 1});
    }
    TCzytelnik& C(size_t r) { return (*Czytelnicy)[r]; }
    std::string Tekst(int k, int32_t r, bool* bledny = nullptr) {
        TTekstOczka o(0x123456, 0, 0);
        Tffvrelczytelnik::WypelnijOczko(k, r, o);
        if (bledny) *bledny = o.Podoczko.kolor == Opcje->Kolory[TOpcje::KOLOR_BLEDU];
        return o.DajTekst(0);
    }

    std::string dom_;
    Tffvrelczytelnik* lista_ = nullptr;
};

TEST_F(Czytelnicy_, CellTextsAndErrorMarks) {
    Opcje->KolorujBledy = 1;
    TCzytelnik& c = C(0);
    c.num_kart = 0;
    Poziomy->Dopisz("pierwszy", kKolorWpisu);
    c.poziom = static_cast<unsigned short>(Poziomy->size() - 1);
    c.oddz = static_cast<unsigned short>(Oddzialy->size());  // one past the end
    c.data_zap = plat::DzienDaty(2024, 9, 1);
    c.adres = "";
    c.wypozyczenia.emplace_back(0, plat::Dzisiaj() - 100, 0, 0);
    c.wypozyczenia.emplace_back(0, plat::Dzisiaj() - 1, 0, 0);
    struct Przypadek {
        int k;
        std::string tekst;
        bool bledny;
    } przypadki[] = {
        {KC_NAZWISKO, "Nowak0", false}, {KC_NUMER_KARTY, "", true}, {KC_POZIOM, "pierwszy", false},
        {KC_ODDZIAL, "", true},         {KC_ADRES, "", true},       {KC_OPIS, "", false},
        {KC_DATA_ZAPISANIA, "2024-09-01", false}, {KC_DATA_WYPISANIA, "", false}, {KC_PLACOWKA, "", true},
        {KC_IL_WYP, "2", false},        {KC_IL_ZALEGLOSCI, "1", false},
    };
    for (const auto& p : przypadki) {
        bool bledny = false;
        EXPECT_EQ(Tekst(p.k, 0, &bledny), p.tekst) << p.k;
        EXPECT_EQ(bledny, p.bledny) << p.k;
    }
    // no loans: empty counts, not "0"
    EXPECT_EQ(Tekst(KC_IL_WYP, 1) + Tekst(KC_IL_ZALEGLOSCI, 1), "");
    EXPECT_EQ(Tekst(KC_NAZWISKO, 9), "");  // no such reader
}

// The card number by click, key, paste and the cell-text window: an empty
// number clicked with three readers selected gives each its own new number;
// a number that does not fit 32 bits is no number.
TEST_F(Czytelnicy_, CardNumbers) {
    Otworz();
    C(3).num_kart = 40;
    C(0).num_kart = C(1).num_kart = C(2).num_kart = 0;
    Zaznacz(2, 0, 2);
    Klik(2, 0);
    EXPECT_EQ(C(0).num_kart, 41);
    EXPECT_EQ(C(1).num_kart, 42);
    EXPECT_EQ(C(2).num_kart, 43);
    EXPECT_TRUE(Ogolne->Zmieniony);

    struct Wklejka {
        std::string tekst;
        int32_t wynik;
    } wklejki[] = {{"abc", 43}, {"4294967297", 43}, {"2147483648", 43}, {"12x", 43}, {" 77 ", 77}, {"", 77}};
    for (const auto& w : wklejki) {
        std::string t = w.tekst;
        lista_->CellEdi1ClipboardToOczko(lista_->CellEdi1, 2, 2, t, nullptr);
        EXPECT_EQ(C(2).num_kart, w.wynik) << w.tekst;
    }
    struct Okienko {
        std::string tekst;
        int32_t wynik;
    } okienka[] = {{"99999999999", 77}, {"12abc", 12}, {"abc", 0}};
    lista_->CellEdi1->SetKury(2);
    lista_->CellEdi1->SetSelection({3, 3, 3, 3});
    for (const auto& w : okienka) {
        EXPECT_TRUE(lista_->UstawTekstZaznaczonych(w.tekst));
        EXPECT_EQ(C(2).num_kart, w.wynik) << w.tekst;
    }
    // The cell-text window marks the data only when a reader changed.
    Ogolne->Zmieniony = false;
    EXPECT_TRUE(lista_->UstawTekstZaznaczonych("0"));
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_TRUE(lista_->UstawTekstZaznaczonych("5"));
    EXPECT_TRUE(Ogolne->Zmieniony);
    // Keys: Delete clears the number of every selected reader.
    Zaznacz(2, 0, 1);
    Znak(lista_->CellEdi1, Qt::Key_Delete, QString());
    EXPECT_EQ(C(0).num_kart, 0);
    EXPECT_EQ(C(1).num_kart, 0);
    EXPECT_EQ(C(2).num_kart, 5);  // not selected
}

// A click on an empty card number when the numbers above the highest do not
// reach every selected reader gives none of them a number and marks nothing.
TEST_F(Czytelnicy_, AClickGivesNoCardNumberWhenNoneIsLeftForTheSelection) {
    constexpr int32_t M = std::numeric_limits<int32_t>::max();
    struct Przypadek {
        int32_t najwyzszy;
        int zaznaczonych;
        std::vector<int32_t> numery;
    } przypadki[] = {{M, 1, {0}}, {M - 1, 2, {0, 0}}, {M - 2, 2, {M - 1, M}}, {M - 1, 1, {M}}};
    Otworz();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.najwyzszy);
        C(4).num_kart = p.najwyzszy;
        C(0).num_kart = C(1).num_kart = 0;
        Ogolne->Zmieniony = false;
        Zaznacz(2, 0, p.zaznaczonych - 1);
        Klik(2, 0);
        for (size_t r = 0; r < p.numery.size(); ++r) EXPECT_EQ(C(r).num_kart, p.numery[r]) << r;
        EXPECT_EQ(Ogolne->Zmieniony, p.numery[0] != 0);
    }
}

// The holdings and readers lists show at most 50000 rows: at that limit
// Insert and "Dodaj wiele" add nothing and tell the librarian that the list
// is full; "Dodaj wiele" asked for more than the rows left adds what fits
// and tells it too, asked for exactly the rows left it adds them all and
// says nothing.
TEST_F(Czytelnicy_, AFullListRefusesAnAddAndSaysSo) {
    std::vector<std::string> komunikaty;
    ZbierajKomunikaty(komunikaty);
    const std::vector<std::string> pelna{"Lista jest pełna: mieści najwyżej 50000 pozycji."};
    struct Lista {
        Tffvreluniwer* okno;
        QCheckBox* blokada;
        const char* dodajWiele;
        std::function<size_t()> ile;
        std::function<void()> dodaj, usun, pokaz;
    };
    const Lista listy[] = {
        {ffvrelksiazka, ffvrelksiazka->CheckBox1, "Dodajwiele1", [] { return Ksiazki->size(); },
         [] { Ksiazki->Dodaj(-1); }, [] { EXPECT_TRUE(Ksiazki->Usun(Ksiazki->size() - 1)); }, [] { ffvrelksiazka->Pokaz(); }},
        {ffvrelczytelnik, ffvrelczytelnik->CheckBox1, "DodajWiele1", [] { return Czytelnicy->size(); },
         [] { Czytelnicy->Dodaj(-1); }, [] { Czytelnicy->Usun(Czytelnicy->size() - 1); },
         [] { ffvrelczytelnik->Pokaz(); }},
    };
    for (const Lista& l : listy) {
        SCOPED_TRACE(l.dodajWiele);
        while (l.ile() < 50000) l.dodaj();
        l.pokaz();
        if (l.blokada->isChecked()) KliknijPrzelacznik(l.blokada);
        ASSERT_FALSE(l.blokada->isChecked());
        ASSERT_EQ(l.okno->IleWierszy(), 50000);
        komunikaty.clear();
        Klawisz(l.okno->CellEdi1, Qt::Key_Insert);
        EXPECT_EQ(l.ile(), 50000u);
        EXPECT_EQ(l.okno->IleWierszy(), 50000);
        EXPECT_EQ(komunikaty, pelna);
        // A full list asks for no count.
        komunikaty.clear();
        ASSERT_TRUE(Wykonaj(l.okno, l.dodajWiele));
        EXPECT_EQ(l.ile(), 50000u);
        EXPECT_EQ(komunikaty, pelna);
        // Two rows left, two or five asked for.
        for (const auto& [ile, oczekiwane] : {std::pair{"2", std::vector<std::string>{}}, std::pair{"5", pelna}}) {
            SCOPED_TRACE(ile);
            l.usun();
            l.usun();
            l.pokaz();
            komunikaty.clear();
            EXPECT_TRUE(WModalnym([&] { Wykonaj(l.okno, l.dodajWiele); }, [&] {
                ffvrelile->Edit1->setText(QString::fromLatin1(ile));
                ffvrelile->CheckBox1->setChecked(false);
                ffvrelile->Button1->click();
            }));
            EXPECT_EQ(l.ile(), 50000u);
            EXPECT_EQ(l.okno->IleWierszy(), 50000);
            EXPECT_EQ(komunikaty, oczekiwane);
        }
        l.okno->close();
    }
}

// "Dodaj wiele" with "Wypełnij jak bieżący": each copy of a reader with a
// card number takes a number of its own above the highest, so a scanned
// card finds its one reader; a copy of a reader without a number has none,
// and so has a copy for which no number is left.
TEST_F(Czytelnicy_, AddManyGivesEachCopyItsOwnCardNumber) {
    constexpr int32_t M = std::numeric_limits<int32_t>::max();
    struct Przypadek {
        int32_t wzor;
        int32_t najwyzszy;
        std::vector<int32_t> numery;
    } przypadki[] = {{3, 5, {6, 7, 8}}, {0, 5, {0, 0, 0}}, {3, M - 1, {M, 0, 0}}};
    Otworz();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wzor);
        SCOPED_TRACE(p.najwyzszy);
        C(1).num_kart = p.wzor;
        C(4).num_kart = p.najwyzszy;
        lista_->Pokaz();
        Zaznacz(0, 1, 1);
        const size_t przed = Czytelnicy->size();
        EXPECT_TRUE(WModalnym([&] { Wykonaj(lista_, "DodajWiele1"); }, [&] {
            ffvrelile->Edit1->setText(QStringLiteral("3"));
            ffvrelile->CheckBox1->setChecked(true);
            ffvrelile->Button1->click();
        }));
        ASSERT_EQ(Czytelnicy->size(), przed + 3);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(C(przed + i).nazw, "Nowak1");
            EXPECT_EQ(C(przed + i).num_kart, p.numery[i]) << i;
        }
        EXPECT_EQ(C(1).num_kart, p.wzor);
    }
    Opcje->Skaner = 1;
    lista_->Pokaz();
    for (QChar z : QStringLiteral("%7\r")) Znak(lista_->CellEdi1, z == '\r' ? int(Qt::Key_Return) : int(z.unicode()), QString(z));
    EXPECT_EQ(lista_->Rekord(lista_->CellEdi1->GetKury()), 6);
}

// A spreadsheet block pasted into the list, saved and read back; pasting
// what is already there does not mark the data.
TEST_F(Czytelnicy_, APastedBlockIsSavedAndReadBack) {
    Otworz();
    Zaznacz(0, 1, 1);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(
        "Kowalska\tAnna\t7\t3a\t2024-09-01\nŻak\tŁucja\t8\t3a\tnie data\n"));
    Znak(lista_->CellEdi1, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(C(1).nazw, "Kowalska");
    EXPECT_EQ(C(2).imie, plat::ZQTekstu(QString::fromUtf8("Łucja")));
    EXPECT_EQ(C(1).num_kart, 7);
    EXPECT_EQ(C(2).num_kart, 8);
    ASSERT_TRUE(Oddzialy->Poprawny(C(1).oddz));
    EXPECT_EQ((*Oddzialy)[C(1).oddz].Tekst, "3a");
    EXPECT_EQ(C(2).oddz, C(1).oddz);
    EXPECT_EQ(C(1).data_zap, plat::DzienDaty(2024, 9, 1));
    EXPECT_EQ(C(2).data_zap, 0);
    EXPECT_TRUE(Ogolne->Zmieniony);

    const std::string plik = dom_ + "czytelnicy.skv";
    ASSERT_TRUE(ZapiszPlikDanych(plik, false));
    const std::vector<TCzytelnik> przed(Czytelnicy->begin(), Czytelnicy->end());
    Czytelnicy->Usun(1);
    ASSERT_TRUE(WczytajPlikDanych(plik));
    ASSERT_EQ(Czytelnicy->size(), przed.size());
    for (size_t r = 0; r < przed.size(); ++r) {
        EXPECT_EQ(C(r).nazw, przed[r].nazw);
        EXPECT_EQ(C(r).imie, przed[r].imie);
        EXPECT_EQ(C(r).num_kart, przed[r].num_kart);
        EXPECT_EQ(C(r).oddz, przed[r].oddz);
        EXPECT_EQ(C(r).data_zap, przed[r].data_zap);
    }

    Otworz(false);
    if (lista_->Zablokowany()) KliknijPrzelacznik(lista_->CheckBox1);
    Ogolne->Zmieniony = false;
    Zaznacz(0, 1, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("Kowalska\tAnna"));
    Znak(lista_->CellEdi1, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_FALSE(Ogolne->Zmieniony);
}

// A level or class pasted into a full dictionary cannot be added: the
// reader keeps the value it had. A text the full dictionary holds is still
// found, and an empty one still clears.
TEST_F(Czytelnicy_, APasteIntoAFullDictionaryKeepsTheValue) {
    Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO, KC_POZIOM, KC_ODDZIAL});
    struct Przypadek {
        int x;
        TStrItemy* slownik;
        unsigned short TCzytelnik::*pole;
    } przypadki[] = {{1, Poziomy, &TCzytelnik::poziom}, {2, Oddzialy, &TCzytelnik::oddz}};
    Otworz();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.x);
        for (size_t i = p.slownik->size(); i < kMaksWpisow; ++i) p.slownik->Dopisz("w" + std::to_string(i), kKolorWpisu);
        ASSERT_EQ(p.slownik->size(), kMaksWpisow);
        const unsigned short byl = static_cast<unsigned short>(kMaksWpisow - 1);
        C(1).*p.pole = C(2).*p.pole = byl;
        const struct {
            const char* tekst;
            unsigned short wynik;
        } wklejki[] = {{"Nowy\nInny", byl}, {"w7\n", 7}, {" \n", kBrakWpisu}};
        for (const auto& w : wklejki) {
            SCOPED_TRACE(w.tekst);
            Zaznacz(p.x, 1, 1);
            QGuiApplication::clipboard()->setText(QString::fromUtf8(w.tekst));
            Znak(lista_->CellEdi1, Qt::Key_V, QString(), Qt::ControlModifier);
            EXPECT_EQ(C(1).*p.pole, w.wynik);
            EXPECT_EQ(C(2).*p.pole, byl);
        }
        EXPECT_EQ(p.slownik->size(), kMaksWpisow);
    }
}

TEST_F(Czytelnicy_, TheLockKeepsTheCellsButTheOverdueCountStillReminds) {
    C(1).wypozyczenia.emplace_back(0, plat::Dzisiaj() - 100, 0, 0);
    int upomnien = -1;
    Wypozyczalnia::PokazUpomnienia = [&] {
        upomnien = static_cast<int>(Upomnienia->size());
        return false;
    };
    Otworz(false);
    EXPECT_TRUE(lista_->Zablokowany());
    EXPECT_FALSE(lista_->SpeedButton1->isEnabled());
    Zaznacz(0, 1, 1);
    Znak(lista_->CellEdi1, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(C(1).nazw, "Nowak1");
    std::string t = "Inny";
    lista_->CellEdi1ClipboardToOczko(lista_->CellEdi1, 0, 1, t, nullptr);
    EXPECT_EQ(C(1).nazw, "Nowak1");
    EXPECT_FALSE(lista_->UstawTekstZaznaczonych("Inny"));
    Zaznacz(5, 0, 2);
    Klik(5, 0);
    EXPECT_EQ(upomnien, 1);
    EXPECT_FALSE(Ogolne->Zmieniony);
    KliknijPrzelacznik(lista_->CheckBox1);
    EXPECT_TRUE(lista_->SpeedButton1->isEnabled());
}

// A date key writes every selected reader; a key that changes no date
// writes nothing (the cursor row's date is not copied).
TEST_F(Czytelnicy_, DateKeysWriteTheSelectionOnlyWhenTheyChangeADate) {
    for (size_t r = 0; r < 3; ++r) C(r).data_zap = plat::DzienDaty(2020, 1, static_cast<int>(r) + 1);
    Otworz();
    Zaznacz(4, 0, 2);
    Znak(lista_->CellEdi1, Qt::Key_Q, QStringLiteral("q"));
    EXPECT_EQ(C(2).data_zap, plat::DzienDaty(2020, 1, 3));
    EXPECT_FALSE(Ogolne->Zmieniony);
    Znak(lista_->CellEdi1, Qt::Key_Plus, QStringLiteral("+"));
    for (size_t r = 0; r < 3; ++r) EXPECT_EQ(C(r).data_zap, plat::DzienDaty(2020, 1, 2)) << r;
    EXPECT_TRUE(Ogolne->Zmieniony);
}

TEST_F(Czytelnicy_, ARowColourMarksTheDataOnlyWhenItChanged) {
    Opcje->TrybKolorow = TOpcje::KOLORY_REKORDU;
    Otworz();
    Zaznacz(0, 0, 1);
    QColor wybrany = plat::QKolor(C(0).kolor);
    plat::UstawWyborKoloru([&](QColor& k) {
        k = wybrany;
        return true;
    });
    QTest::mouseClick(lista_->Shape2, Qt::LeftButton);
    EXPECT_FALSE(Ogolne->Zmieniony);
    wybrany = QColor(10, 20, 30);
    QTest::mouseClick(lista_->Shape2, Qt::LeftButton);
    EXPECT_EQ(C(1).kolor, plat::ZQKoloru(wybrany));
    EXPECT_TRUE(Ogolne->Zmieniony);
}

TEST_F(Czytelnicy_, LabelsCarryTheNamesAndTheCardCode) {
    C(1).num_kart = 17;
    C(1).imie = "Ola";
    C(2).num_kart = 0;
    Otworz(false);
    const auto etykiety = lista_->Etykiety();
    ASSERT_EQ(etykiety.size(), 4u);
    EXPECT_EQ(etykiety[1], (std::pair<std::string, std::string>{"Ola Nowak1", "%17"}));
}

TEST_F(Czytelnicy_, AScannedCardMovesTheCursorWhileTheScannerIsOn) {
    Opcje->Skaner = 1;
    Otworz(false);
    for (QChar z : QStringLiteral("%4\r")) Znak(lista_->CellEdi1, z == '\r' ? int(Qt::Key_Return) : int(z.unicode()), QString(z));
    EXPECT_EQ(lista_->CellEdi1->GetKury(), 3);
    EXPECT_EQ(Ogolne->RodzajKodu, 1);
}

// While the scanner is on, the readers' list and the reader search show
// their indicator's caption whole, at any font resolution.
TEST_F(Czytelnicy_, TheScannerIndicatorShowsItsWholeCaption) {
    Opcje->Skaner = 1;
    Otworz(false);
    EXPECT_EQ(cale::Obciete(lista_, false).join(QLatin1Char('\n')).toStdString(), "");
    Wyzwol(ffvrelmain, "Wypoyczenia1");
    ASSERT_TRUE(ffvrelszukajczyt->isVisible());
    EXPECT_EQ(cale::Obciete(ffvrelszukajczyt, false).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(Czytelnicy_, HeaderCellsBeyondTheColumnsAreEmpty) {
    Otworz(false);
    TTekstOczka o;
    lista_->CellEdi1TopInfo(lista_->CellEdi1, 40, o);
    EXPECT_EQ(o.DajTekst(0), "");
}

// The reader search: typing narrows the current column, moving to another
// column drops the filter, Enter opens the card; a "%" is typed into the
// filter while the scanner is off and starts a capture while it is on.
TEST_F(Czytelnicy_, TheReaderSearchFiltersByTypingAndOpensTheCard) {
    Kolumny(TAB_SZUKAJ_CZYTELNIKA, {KC_NAZWISKO, KC_IMIE, KC_NUMER_KARTY});
    C(2).nazw = "Kowal";
    int32_t karta = -1;
    Wypozyczalnia::PokazKarteCzytelnika = [&](int32_t r) { karta = r; };
    auto* s = ffvrelszukajczyt;
    Wyzwol(ffvrelmain, "Wypoyczenia1");
    ASSERT_TRUE(s->isVisible());
    ASSERT_EQ(s->IleWierszy(), 5);
    for (char z : std::string("kow")) Znak(s->CellEdi1, Qt::Key_A + (z - 'a'), QString(QLatin1Char(z)));
    EXPECT_EQ(s->IleWierszy(), 1);
    EXPECT_EQ(s->Label1->text(), QStringLiteral("Filtr: kow"));
    Znak(s->CellEdi1, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(karta, 2);
    Znak(s->CellEdi1, Qt::Key_Right, QString());
    EXPECT_EQ(s->IleWierszy(), 5);
    EXPECT_FALSE(s->FiltrUstawiony());

    for (char z : std::string("%jjjjjjjjjjj")) Znak(s->CellEdi1, z, QString(QLatin1Char(z)));
    EXPECT_EQ(s->TekstyFiltrow[1], "%jjjjjjjjj");  // ten characters at most
    Znak(s->CellEdi1, Qt::Key_Left, QString());
    Opcje->Skaner = 1;
    karta = -1;
    for (char z : std::string("%5\r")) Znak(s->CellEdi1, z == '\r' ? int(Qt::Key_Return) : int(z), QString(QLatin1Char(z)));
    EXPECT_EQ(karta, 4);
    EXPECT_FALSE(s->FiltrUstawiony());
}

}  // namespace
