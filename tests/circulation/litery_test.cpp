// Polish letters typed with AltGr in every window of the library program
// that takes keys: the letter reaches the text it is typed into (or is
// ignored where nothing is edited), no command runs, no file is written and
// the modified flag is set only where the letter edited the data.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "fvrelczytelnik.h"
#include "fvrelfiltr.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "fvrelmikrookienko.h"
#include "fvrelmultilist.h"
#include "fvrelopcje.h"
#include "fvrelstringedit.h"
#include "fvrelszukajczyt.h"
#include "fvrelszukajksi.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "fvrelinwent.h"
#include "dialogi.h"
#include "inwentarz.h"
#include "lada.h"
#include "polskie_litery.h"
#include "qtekst.h"
#include "slowniki.h"

namespace {

class Litery_ : public Lada {
protected:
    void SetUp() override {
        Lada::SetUp();
        Zasoby(3, 2);
        Autorzy->Dopisz("Mrozek", kKolorWpisu);
        Wypozycz(0, 0, dzis_ - 60);
        Wypozycz(0, 1, dzis_ - 50);
        Kolumny(TAB_KSIAZKI, {KK_TYTUL});
        Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO});
        Kolumny(TAB_SZUKAJ_CZYTELNIKA, {KC_NAZWISKO});
        Kolumny(TAB_SZUKAJ_KSIAZKI, {KK_TYTUL});
        Kolumny(TAB_WYP_CZYTELNIKA, {KK_TYTUL, KK_DATA_WYP, KK_DATA_ZWROTU});
        Kolumny(TAB_WYP_KSIAZKI, {KC_NAZWISKO, KC_DATA_WYP});
        Kolumny(TAB_UPOMNIENIA, {0, 1, 3, 5});
        Opcje->Skaner = 1;
        // A save would write this file; a save-as would ask.
        ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "dane.skv";
        plat::UstawWyborPliku([this](plat::TWyborPliku&) {
            ++pytanODPlik_;
            return false;
        });
        Ogolne->Zmieniony = false;
    }
    void TearDown() override {
        plat::UstawWyborPliku(nullptr);
        Lada::TearDown();
    }
    int pytanODPlik_ = 0;
};

// Keys to the widget of a grid window, its cursor on cell (x, y) of the
// visible columns.
QWidget* Komorka(Tffvreluniwer* okno, int x, int y) {
    okno->CellEdi1->UstawKursor(x, y);
    return okno->CellEdi1;
}

TEST_F(Litery_, APolishLetterTypedWithAltGrRunsNoCommandInAnyWindow) {
    auto* ksiazki = ffvrelksiazka;
    auto* czytelnicy = ffvrelczytelnik;
    auto* karta = ffvrelwypozczyt;
    using Pisanie = std::function<void()>;
    struct Okno {
        const char* nazwa;
        // Opens the window, calls pisz while it is open and closes it.
        std::function<void(const Pisanie& pisz)> otworz;
        std::function<QWidget*()> cel;
        // The text the letters are typed into; none where nothing is edited.
        std::function<QString()> tekst;
        bool edycja;  // the letters edit the data (the flag may be set)
        // Where Backspace takes a letter back out; the target when none.
        std::function<QWidget*()> wymaz = nullptr;
    };
    auto zwykle = [](QWidget* okno, std::function<void()> pokaz) {
        return [okno, pokaz](const Pisanie& pisz) {
            pokaz();
            pisz();
            okno->close();
        };
    };
    auto modalne = [](std::function<void()> pokaz) {
        return [pokaz](const Pisanie& pisz) {
            EXPECT_TRUE(WModalnym(pokaz, [&] {
                pisz();
                // Escape leaves a dialog without taking what was typed.
                if (QWidget* w = QApplication::activeModalWidget())
                    Znak(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape, QStringLiteral("\x1b"));
                if (QWidget* w = QApplication::activeModalWidget()) w->close();
            }));
        };
    };
    auto odblokowane = [](Tffvreluniwer* lista, std::function<void()> pokaz) {
        return [lista, pokaz] {
            pokaz();
            auto* bezZmian = lista->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
            if (bezZmian->isChecked()) KliknijPrzelacznik(bezZmian);
            ASSERT_FALSE(bezZmian->isChecked());
        };
    };
    const auto wybor = modalne([] {
        unsigned short indeks = 0;
        uint16_t klawisz = 0;
        ffvrelmultilist->WybierzJeden(*Autorzy, indeks, klawisz, QStringLiteral("Autor"));
    });
    const Okno okna[] = {
        {"holdings", zwykle(ksiazki, odblokowane(ksiazki, [=] { ksiazki->Pokaz(); })),
         [=] { return Komorka(ksiazki, 0, 2); }, [=] { return plat::QTekst((*Ksiazki)[static_cast<size_t>(ksiazki->Rekord(2))].tyt); }, true},
        {"readers", zwykle(czytelnicy, odblokowane(czytelnicy, [=] { czytelnicy->Pokaz(); })),
         [=] { return Komorka(czytelnicy, 0, 1); }, [=] { return plat::QTekst((*Czytelnicy)[static_cast<size_t>(czytelnicy->Rekord(1))].nazw); }, true},
        {"cell-text window",
         zwykle(ffvrelmikrookienko, [=] {
             odblokowane(ksiazki, [=] { ksiazki->Pokaz(); })();
             Znak(Komorka(ksiazki, 0, 2), Qt::Key_F2, QString());
             ASSERT_TRUE(ffvrelmikrookienko->isVisible());
             Znak(ffvrelmikrookienko->Memo1, Qt::Key_End, QString(), Qt::ControlModifier);
         }),
         [] { return ffvrelmikrookienko->Memo1; }, [] { return ffvrelmikrookienko->Memo1->toPlainText(); }, true},
        {"dictionary editor", modalne([] { ffvrelstringedit->Edytuj(SlAutorzy); }),
         [] { return Komorka(ffvrelstringedit, 0, 0); }, [] { return plat::QTekst((*Autorzy)[0].Tekst); }, true},
        {"dictionary picker", wybor,
         [] { return ffvrelmultilist->Memo1; }, [] { return ffvrelmultilist->Memo1->toPlainText(); }, false},
        // Typed on a list of the picker, a letter still goes into its line:
        // ">>" drops the one chosen entry and leaves the focus on the grid.
        {"dictionary picker, a list focused", wybor,
         [] {
             if (!ffvrelmultilist->CellEdi1->hasFocus())
                 QTest::mouseClick(ffvrelmultilist->Button2, Qt::LeftButton);
             return ffvrelmultilist->CellEdi1;
         },
         [] { return ffvrelmultilist->Memo1->toPlainText(); }, false, [] { return ffvrelmultilist->Memo1; }},
        {"column filter dialog", modalne([=] {
             ksiazki->Pokaz();
             Znak(ksiazki->CellEdi1, Qt::Key_F, QString(), Qt::ControlModifier);
         }),
         [] { return ffvrelfiltr->Pola.at(0); }, [] { return ffvrelfiltr->Pola.at(0)->text(); }, false},
        {"reader search", zwykle(ffvrelszukajczyt, [] { ffvrelszukajczyt->Pokaz(); }),
         [] { return Komorka(ffvrelszukajczyt, 0, 0); }, [] { return plat::QTekst(ffvrelszukajczyt->TekstyFiltrow.at(0)); }, false},
        {"book picker", modalne([] { ffvrelszukajksi->Wybierz(1, true); }),
         [] { return Komorka(ffvrelszukajksi, 0, 0); }, [] { return plat::QTekst(ffvrelszukajksi->TekstyFiltrow.at(0)); }, false},
        // The cursor on the return dates of both loans, which date keys change.
        {"loan card", zwykle(karta, [=] {
             karta->Pokaz(0);
             karta->CellEdi1->UstawKursor(2, 0);
             karta->CellEdi1->SetSelection({3, 1, 3, 2});
         }),
         [=] { return karta->CellEdi1; }, nullptr, false},
        {"loan history", zwykle(ffvrelwypozksi, [] { ffvrelwypozksi->Pokaz(0); }),
         [] { return Komorka(ffvrelwypozksi, 1, 0); }, nullptr, false},
        {"reminder list", modalne([] { ffvrelupomn->Pokaz(); }), [] { return ffvrelupomn->CellEdi1; }, nullptr,
         false},
        {"inventory", modalne([] { ffvrelinwent->Pokaz(TRYB_KSIEGA); }), [] { return ffvrelinwent->CellEdi1; },
         nullptr, false},
        {"options", modalne([] { ffvrelopcje->Wykonaj(); }), [] { return ffvrelopcje->Edit1; }, nullptr, false},
    };
    const std::vector<TLiteraAltGr> litery = LiteryAltGr();
    for (const Okno& o : okna) {
        SCOPED_TRACE(o.nazwa);
        Ogolne->Zmieniony = false;
        o.otworz([&] {
            for (const TLiteraAltGr& z : litery) {
                QWidget* cel = o.cel();
                ASSERT_TRUE(cel && cel->isVisible());
                const QString przed = o.tekst ? o.tekst() : QString();
                Znak(cel, z.klawisz, z.tekst, z.mod);
                if (!o.tekst) continue;
                EXPECT_EQ(o.tekst(), przed + z.tekst) << z.tekst.toStdString() << " " << z.mod.toInt();
                Znak(o.wymaz ? o.wymaz() : cel, Qt::Key_Backspace, QStringLiteral("\b"));
                EXPECT_EQ(o.tekst(), przed);
            }
        });
        EXPECT_FALSE(std::filesystem::exists(dom_ + "dane.skv"));
        EXPECT_EQ(pytanODPlik_, 0);
        EXPECT_TRUE(o.edycja || !Ogolne->Zmieniony);
    }
    // No date of the loan card moved.
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[0].data_zwrotu, 0);
    EXPECT_EQ((*Czytelnicy)[0].wypozyczenia[1].data_zwrotu, 0);
}

// A letter typed on a dictionary cell of a list opens the picker with that
// letter in its typed line, a Polish one as any other.
TEST_F(Litery_, ALetterTypedOnADictionaryCellStartsThePickersLine) {
    Kolumny(TAB_KSIAZKI, {KK_AUTOR});
    ffvrelksiazka->Pokaz();
    if (ffvrelksiazka->CheckBox1->isChecked()) KliknijPrzelacznik(ffvrelksiazka->CheckBox1);
    std::vector<TLiteraAltGr> litery = LiteryAltGr();
    litery.insert(litery.begin(), {Qt::Key_X, Qt::NoModifier, QStringLiteral("x")});
    for (const TLiteraAltGr& z : litery) {
        SCOPED_TRACE(z.tekst.toStdString() + " " + std::to_string(z.mod.toInt()));
        QString linia;
        EXPECT_TRUE(WModalnym([&] { Znak(Komorka(ffvrelksiazka, 0, 0), z.klawisz, z.tekst, z.mod); }, [&] {
            linia = ffvrelmultilist->Memo1->toPlainText();
            Znak(ffvrelmultilist->Memo1, Qt::Key_Escape, QStringLiteral("\x1b"));
        }));
        EXPECT_FALSE(ffvrelmultilist->isVisible());
        EXPECT_EQ(linia, z.tekst);
    }
    EXPECT_FALSE(Ogolne->Zmieniony);
    ffvrelksiazka->close();
}

}  // namespace
