#include "fvrelfiltr.h"

#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "cale_napisy.h"
#include "cp1250.h"
#include "dane.h"
#include "fvreluniwer.h"
#include "ksiazki.h"
#include "czytelnicy.h"
#include "kolumny.h"
#include "modalne.h"
#include "ogolne.h"
#include "opcje.h"
#include "qtekst.h"
#include "radiogroup.h"

namespace {

std::string C(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

// A holdings list as the program's lists filter: the visible columns of the
// books table, each display column i filtered by text i.
class TListaKsiazek : public Tffvreluniwer {
public:
    TListaKsiazek() { RodzajListy = LISTA_KSIAZKI; }
    bool KolumnaWidoczna(int i, int32_t& id) override {
        if (i >= std::min(najwiecej, Opcje->LiczbaKolumn(TAB_KSIAZKI))) return false;
        id = Opcje->Kolumna(TAB_KSIAZKI, i);
        return true;
    }
    static std::string Tekst(size_t r, int32_t id) {
        const TKsiazka& k = (*Ksiazki)[r];
        return id == KK_TYTUL ? k.tyt : id == KK_NUMER_INW ? k.num_inw : std::string();
    }
    bool PasujeDoFiltru(int i, bool& ukryty) override {
        if (static_cast<size_t>(i) >= Ksiazki->size()) return false;
        ukryty = false;
        for (int x = 0; x < IleKolumn() && !ukryty; ++x)
            ukryty = !PasujeKolumna(Tekst(static_cast<size_t>(i), KolumnaId(x)), teksty[static_cast<size_t>(x)],
                                    zapytania[static_cast<size_t>(x)]);
        return true;
    }
    bool Filtruj() override { return ffvrelfiltr->Pokaz(LISTA_KSIAZKI, teksty, zapytania, *this, true); }
    std::vector<std::string> Tytuly() const {
        std::vector<std::string> v;
        for (int32_t r : Wiersze) v.push_back((*Ksiazki)[static_cast<size_t>(r)].tyt);
        return v;
    }

    int najwiecej = 99;
    std::array<std::string, KOLUMN_KSIAZKI> teksty;
    std::array<TFiltrParser, KOLUMN_KSIAZKI> zapytania;
};

class Filtr : public ::testing::Test {
protected:
    void SetUp() override {
        UtworzDane(false);
        Opcje->UstalKolejnoscKolumn();
        const std::pair<const char*, const char*> ksiazki[] = {
            {"Pan Tadeusz", "10"}, {"Lalka", "11"}, {"Panny z Wilka", "20"}, {"Pan", "22"}, {"Zapany", "12"}};
        for (const auto& [tytul, numer] : ksiazki) {
            Ksiazki->Dodaj(-1);
            (*Ksiazki)[Ksiazki->size() - 1].tyt = tytul;
            (*Ksiazki)[Ksiazki->size() - 1].num_inw = numer;
        }
        ffvrelfiltr = dialog = new Tffvrelfiltr;
        lista = new TListaKsiazek;
        lista->RodzajListy = -1;  // rows in record order
        lista->Odswiez(TOdswiez::Wszystko);
        tytul_ = Pozycja(KK_TYTUL);
        numer_ = Pozycja(KK_NUMER_INW);
    }
    void TearDown() override {
        delete lista;
        delete dialog;
        UsunDane();
    }
    static int Pozycja(int id) {
        for (int i = 0; i < Opcje->LiczbaKolumn(TAB_KSIAZKI); ++i)
            if (Opcje->Kolumna(TAB_KSIAZKI, i) == id) return i;
        return -1;
    }
    // Runs the filter command of the list with the action inside the dialog.
    void Filtruj(const std::function<void()>& akcja) {
        WDialogu(dialog, akcja, [&] {
            lista->SpeedButton3Click();
            return 0;
        });
    }
    QWidget* Fokus() const { return dialog->focusWidget() ? dialog->focusWidget() : dialog; }
    // Types a text into edit box i as a user would, one key at a time.
    void Wpisz(int i, const char* utf8) {
        QLineEdit* p = dialog->Pola[static_cast<size_t>(i)];
        p->setFocus();
        p->selectAll();
        Klawisz(p, Qt::Key_Backspace);
        for (QChar z : QString::fromUtf8(utf8)) Klawisz(p, 0, Qt::NoModifier, QString(z));
    }

    Tffvrelfiltr* dialog = nullptr;
    TListaKsiazek* lista = nullptr;
    int tytul_ = -1, numer_ = -1;
};

// Every text of the dialog is whole, its rows' captions among them; the
// case runs again at 120 dots per inch.
TEST_F(Filtr, EveryTextOfTheDialogIsWhole) {
    Filtruj([&] {
        EXPECT_EQ(cale::Obciete(dialog, false).join(QLatin1Char('\n')).toStdString(), "");
        Klawisz(Fokus(), Qt::Key_Escape);
    });
}

TEST_F(Filtr, TextsInTwoColumnsFilterTheListAndClearingRestoresIt) {
    ASSERT_GE(tytul_, 0);
    ASSERT_GE(numer_, 0);
    Filtruj([&] {
        EXPECT_EQ(dialog->windowTitle(), "Filtr książek");
        ASSERT_EQ(dialog->LiczbaPol, Opcje->LiczbaKolumn(TAB_KSIAZKI));
        EXPECT_EQ(plat::ZQTekstu(dialog->Etykiety[static_cast<size_t>(tytul_)]->text()), Opcje->Ksiazki[KK_TYTUL].Naglowek);
        EXPECT_EQ(dialog->Label3->text(), "Wszystkich: 5");
        EXPECT_EQ(dialog->Label4->text(), "Widocznych: 5");
        Wpisz(tytul_, "pan");
        Wpisz(numer_, "1");
        dialog->Button4->click();
        EXPECT_EQ(lista->Tytuly(), (std::vector<std::string>{"Pan Tadeusz", "Zapany"}));
        EXPECT_EQ(dialog->Label4->text(), "Widocznych: 2");
        dialog->Button3->click();
        EXPECT_EQ(lista->IleWierszy(), 5);
        EXPECT_EQ(dialog->Label4->text(), "Widocznych: 5");
        EXPECT_EQ(dialog->Pola[static_cast<size_t>(tytul_)]->text(), "");
        Wpisz(tytul_, "lalka");
        QTest::mouseClick(dialog->Label3, Qt::LeftButton);  // a click on a caption applies
        EXPECT_EQ(lista->Tytuly(), (std::vector<std::string>{"Lalka"}));
        Klawisz(Fokus(), Qt::Key_Return);
    });
    EXPECT_EQ(lista->teksty[static_cast<size_t>(tytul_)], "lalka");
    EXPECT_EQ(lista->zapytania[static_cast<size_t>(tytul_)].size(), 1u);
    EXPECT_EQ(lista->Tytuly(), (std::vector<std::string>{"Lalka"}));
}

// Applied texts stay when the dialog is then cancelled; texts typed and not
// applied do not. The close box accepts.
TEST_F(Filtr, CancelKeepsWhatWasAppliedOnly) {
    Filtruj([&] {
        Wpisz(tytul_, "pan");
        dialog->Button4->click();
        Wpisz(tytul_, "lalka");
        Klawisz(Fokus(), Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog->Anulowano);
    EXPECT_EQ(lista->teksty[static_cast<size_t>(tytul_)], "pan");
    EXPECT_EQ(lista->IleWierszy(), 4);
    Filtruj([&] {
        EXPECT_EQ(dialog->Pola[static_cast<size_t>(tytul_)]->text(), "pan");
        Wpisz(tytul_, "ż");
        dialog->close();
    });
    EXPECT_FALSE(dialog->Anulowano);
    // typed text in the data's code page
    EXPECT_EQ(lista->teksty[static_cast<size_t>(tytul_)], C("ż"));
    EXPECT_EQ(lista->IleWierszy(), 0);
}

TEST_F(Filtr, TheThreeMatchModes) {
    struct Przypadek {
        int tryb;
        const char* tekst;
        std::vector<std::string> tytuly;
        uint32_t tlo;
    };
    const Przypadek przypadki[] = {
        {SzukajGdziekolwiek, "pan", {"Pan Tadeusz", "Panny z Wilka", "Pan", "Zapany"}, 0xC8C8FA},
        {SzukajOdPoczatku, "pan", {"Pan Tadeusz", "Panny z Wilka", "Pan"}, 0},
        {SzukajDokladnie, "pan", {"Pan"}, 0xC8FAC8},
        {SzukajDokladnie, "PAN TADEUSZ", {"Pan Tadeusz"}, 0xC8FAC8},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        SCOPED_TRACE(p.tryb);
        Filtruj([&] {
            Wpisz(tytul_, p.tekst);
            dialog->Button4->click();
            // choosing a mode applies at once
            QTest::mouseClick(dialog->RadioGroup1->Przycisk(p.tryb), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(lista->Tytuly(), p.tytuly);
            EXPECT_EQ(TrybSzukania(), p.tryb);
            const QColor tlo = dialog->palette().color(QPalette::Window);
            EXPECT_EQ(tlo, p.tlo ? plat::QKolor(p.tlo) : dialog->palette().color(QPalette::Button));
            dialog->Button1->click();
        });
    }
}

// "Jak szukać?" shows its three choices whole inside its frame, and each is
// chosen by a click on its middle and by the arrow keys; every choice
// filters the list at once.
TEST_F(Filtr, MatchModeChoicesAreShownAndChosenByMouseAndKeys) {
    Filtruj([&] {
        TRadioGroup* grupa = dialog->RadioGroup1;
        EXPECT_EQ(grupa->title(), QString::fromUtf8("Jak szukać?"));
        EXPECT_EQ(grupa->Items(), (QStringList{"Gdziekolwiek", QString::fromUtf8("Od początku"), QString::fromUtf8("Dokładnie")}));
        const QRect wnetrze = grupa->contentsRect();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            QRadioButton* b = grupa->Przycisk(i);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(wnetrze.contains(b->geometry())) << b->geometry().y() << "+" << b->height();
            EXPECT_GE(b->height(), b->sizeHint().height());
            EXPECT_GE(b->width(), b->sizeHint().width());
            EXPECT_TRUE(dialog->rect().contains(QRect(b->mapTo(dialog, QPoint(0, 0)), b->size())));
        }
        Wpisz(tytul_, "pan");
        dialog->Button4->click();
        const std::vector<std::string> tytuly[] = {{"Pan Tadeusz", "Panny z Wilka", "Pan", "Zapany"},
                                                   {"Pan Tadeusz", "Panny z Wilka", "Pan"},
                                                   {"Pan"}};
        for (int tryb : {SzukajDokladnie, SzukajOdPoczatku, SzukajGdziekolwiek}) {
            QRadioButton* b = grupa->Przycisk(tryb);
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            EXPECT_EQ(TrybSzukania(), tryb);
            EXPECT_EQ(lista->Tytuly(), tytuly[tryb]);
        }
        // Keys: the arrows walk the choices from the focused one.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        grupa->Przycisk(SzukajGdziekolwiek)->setFocus();
        const std::pair<int, int> klawisze[] = {
            {Qt::Key_Right, SzukajOdPoczatku}, {Qt::Key_Right, SzukajDokladnie}, {Qt::Key_Left, SzukajOdPoczatku}};
        for (const auto& [klawisz, tryb] : klawisze) {
            Klawisz(Fokus(), klawisz);
            EXPECT_EQ(TrybSzukania(), tryb);
            EXPECT_EQ(lista->Tytuly(), tytuly[tryb]);
        }
        dialog->Button1->click();
    });
    EXPECT_EQ(lista->IleWierszy(), 3);
}

// Every column of the list hidden: no row, the buttons below the match
// mode, and the dialog works; a list with fewer columns than the table
// shows gets no more rows than it has.
TEST_F(Filtr, RowsNeverExceedTheListsColumns) {
    for (int najwiecej : {0, 2}) {
        SCOPED_TRACE(najwiecej);
        lista->najwiecej = najwiecej;
        lista->Odswiez(TOdswiez::Wszystko);
        Filtruj([&] {
            EXPECT_EQ(dialog->LiczbaPol, najwiecej);
            EXPECT_EQ(dialog->Pola.size(), static_cast<size_t>(najwiecej));
            EXPECT_GT(dialog->Button1->y(), dialog->RadioGroup1->geometry().bottom());
            EXPECT_LE(dialog->Button1->geometry().bottom(), dialog->height());
            dialog->Button3->click();
            EXPECT_EQ(dialog->Label4->text(), "Widocznych: 5");
            dialog->Button1->click();
        });
    }
    EXPECT_EQ(NaglowekKolumnyListy(LISTA_KSIAZKI, -1), "");
    EXPECT_EQ(NaglowekKolumnyListy(LISTA_KSIAZKI, KOLUMN_KSIAZKI), "");
    EXPECT_EQ(NaglowekKolumnyListy(LISTA_SLOWNIK_OD, 1), Opcje->Slownik[1].Naglowek);
}

// With the scanner switched on, a scanned code typed into the dialog is
// swallowed, its Enter too; other keys still reach the edit boxes.
TEST_F(Filtr, AScannedCodeHasNoEffect) {
    Opcje->Skaner = 1;
    Filtruj([&] {
        Wpisz(tytul_, "$123");
        Klawisz(Fokus(), Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Pola[static_cast<size_t>(tytul_)]->text(), "");
        Wpisz(tytul_, "pan");
        Klawisz(Fokus(), Qt::Key_Return, Qt::NoModifier, "\r");
    });
    EXPECT_EQ(lista->teksty[static_cast<size_t>(tytul_)], "pan");
}

// The readers list's filter: its rows are the visible reader columns in
// their order, with the readers table's captions.
TEST_F(Filtr, ReadersRowsFollowTheVisibleColumns) {
    class TListaCzytelnikow : public Tffvreluniwer {
    public:
        bool KolumnaWidoczna(int i, int32_t& id) override {
            if (i >= Opcje->LiczbaKolumn(TAB_CZYTELNICY)) return false;
            id = Opcje->Kolumna(TAB_CZYTELNICY, i);
            return true;
        }
        bool PasujeDoFiltru(int i, bool& ukryty) override {
            ukryty = false;
            return static_cast<size_t>(i) < Czytelnicy->size();
        }
    } czytelnicy;
    for (int i = 0; i < 3; ++i) Czytelnicy->Dodaj(-1);
    czytelnicy.Odswiez(TOdswiez::Wszystko);
    std::array<std::string, KOLUMN_CZYTELNIKA> teksty;
    std::array<TFiltrParser, KOLUMN_CZYTELNIKA> zapytania;
    WDialogu(dialog, [&] {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Filtr czytelników"));
        ASSERT_EQ(dialog->LiczbaPol, Opcje->LiczbaKolumn(TAB_CZYTELNICY));
        for (int i = 0; i < dialog->LiczbaPol; ++i)
            EXPECT_EQ(plat::ZQTekstu(dialog->Etykiety[static_cast<size_t>(i)]->text()),
                      Opcje->Czytelnicy[static_cast<size_t>(Opcje->Kolumna(TAB_CZYTELNICY, i))].Naglowek);
        EXPECT_EQ(dialog->Label3->text(), "Wszystkich: 3");
        dialog->Button2->click();
    }, [&] { return dialog->Pokaz(LISTA_CZYTELNICY, teksty, zapytania, czytelnicy, true); });
}

}  // namespace
