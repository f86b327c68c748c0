// The lending desk's test bench: the library program's windows with the
// circulation windows on top, in a home folder of the test's own, with a
// small library of holdings "t0", "t1", ... (inventory numbers 100, 101,
// ...) and readers "Nowak0", "Nowak1", ... (card numbers 1, 2, ...).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "celledi.h"
#include "czytelnicy.h"
#include "days.h"
#include "dialogi.h"
#include "folder_testowy.h"
#include "fopcje.h"
#include "fvrelmain.h"
#include "fvrelnowyrok.h"
#include "fvreluniwerwizard.h"
#include "ksiazki.h"
#include "kolumny.h"
#include "kolumny_listy.h"
#include "modalne.h"
#include "obieg.h"
#include "ogolne.h"
#include "opcje.h"
#include "qtekst.h"
#include "stany_okien.h"

class Lada : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TFolderTestowy>("lada");
        dom_ = folder_->Sciezka();
        std::filesystem::create_directories(dom_ + "Documents");
        ::setenv("HOME", dom_.c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dom_ + "stan").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dom_ + "konfig").c_str(), 1);
        UtworzOknaProgramu();
        UtworzOknaObiegu();
        Opcje->UstalKolejnoscKolumn();
        dzis_ = plat::Dzisiaj();
    }
    void TearDown() override {
        plat::UsunOdpowiedzi();
        UsunOknaObiegu();
        UsunOknaProgramu();
        folder_.reset();
    }

    // The window states the windows make by their design; the windows then
    // go, so that a data file made next is written as by a run of the
    // program that has no windows.
    static TStanyOkien StanyProjektu() {
        ZbierzStanyOkien();
        TStanyOkien projekt = *StanyOkien;
        UsunOknaObiegu();
        UsunOknaProgramu();
        return projekt;
    }

    void Zasoby(int ksiazek, int czytelnikow) {
        for (int i = 0; i < ksiazek; ++i) {
            Ksiazki->Dodaj(-1);
            TKsiazka& k = (*Ksiazki)[Ksiazki->size() - 1];
            k.tyt = "t" + std::to_string(i);
            k.num_inw = std::to_string(100 + i);
        }
        for (int i = 0; i < czytelnikow; ++i) {
            Czytelnicy->Dodaj(-1);
            TCzytelnik& c = (*Czytelnicy)[Czytelnicy->size() - 1];
            c.nazw = "Nowak" + std::to_string(i);
            c.imie = "Jan";
            c.num_kart = i + 1;
        }
        Ogolne->Zmieniony = false;
    }
    // A loan of holding b by reader r, the mirrors rebuilt.
    void Wypozycz(size_t r, int32_t b, double od, double zwrot = 0, double upomnienie = 0) {
        (*Czytelnicy)[r].wypozyczenia.emplace_back(b, od, zwrot, upomnienie);
        Ksiazki->OdbudujWszystkieWypozyczenia();
    }
    static double D(int r, int m, int d) { return static_cast<double>(plat::DzienDaty(r, m, d)); }
    // A key with its text, through the application (the key layer sees it).
    static void Znak(QWidget* w, int klawisz, const QString& tekst, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent p(QEvent::KeyPress, klawisz, mod, tekst);
        QApplication::sendEvent(w, &p);
        QKeyEvent z(QEvent::KeyRelease, klawisz, mod, tekst);
        QApplication::sendEvent(w, &z);
    }
    // Typed text, one key per character (ASCII).
    static void Pisz(QWidget* w, const std::string& tekst) {
        for (char c : tekst) {
            int klawisz = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c;
            if (c == '\r') klawisz = Qt::Key_Return;
            Znak(w, klawisz, QString(QLatin1Char(c)));
        }
    }

    // Types tekst into the first column of record r's row in the list
    // (the readers or holdings list), shown and unlocked first.
    template <typename TLista>
    static void PiszWLiscie(TLista* lista, int32_t r, const std::string& tekst) {
        lista->Pokaz();
        if (lista->CheckBox1->isChecked()) KliknijPrzelacznik(lista->CheckBox1);
        int y = 0;
        while (y < lista->IleWierszy() && lista->Rekord(y) != r) ++y;
        ASSERT_LT(y, lista->IleWierszy());
        lista->CellEdi1->SetKurx(0);
        lista->CellEdi1->SetKury(y);
        Pisz(lista->CellEdi1, tekst);
    }
    // "Kontrola danych" by Ctrl+K in the main window, its summary box
    // answered with Enter.
    static void KontrolaDanychKlawiszem() {
        ffvrelmain->show();
        ffvrelmain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ffvrelmain));
        EXPECT_TRUE(WModalnym([] { QTest::keyClick(ffvrelmain, Qt::Key_K, Qt::ControlModifier); }, [] {
            auto* pudelko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(pudelko, nullptr);
            EXPECT_EQ(pudelko->windowTitle(), QStringLiteral("Kontrola danych"));
            Znak(pudelko, Qt::Key_Return, QStringLiteral("\r"));
        }));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // A wizard from the main menu, stepped by its own buttons through step 3
    // and closed; the saves of steps 1 and 2 go to new files in folder. A
    // window that step 3 opens is served by wKroku3.
    static void KreatorDoKroku3(const char* menu, Tffvreluniwerwizard* kreator, const std::string& folder,
                                const std::function<void()>& wKroku3 = {}) {
        plat::UstawWyborPliku([folder, n = 0](plat::TWyborPliku& w) mutable {
            w.nazwa = plat::QSciezka(folder + "rok" + std::to_string(n++) + ".skv");
            return true;
        });
        EXPECT_TRUE(WModalnym([menu] { Wyzwol(ffvrelmain, menu); }, [&] {
            for (QPushButton* krok : {kreator->Button[0], kreator->Button[1]}) QTest::mouseClick(krok, Qt::LeftButton);
            if (wKroku3) WPetli(wKroku3);
            QTest::mouseClick(kreator->Button[2], Qt::LeftButton);
            EXPECT_TRUE(kreator->KrokZrobiony(3));
            QTest::mouseClick(kreator->SpeedButton1, Qt::LeftButton);
        }));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // "Nowy rok szkolny (czytelniczy)" through step 3: the ended loans removed.
    static void NowyRokDoKroku3(const std::string& folder) {
        KreatorDoKroku3("Zainicjujnowyrokszkolny1", ffvrelnowyrok, folder);
    }
    // "Wygląd tabeli" of grid s, opened by a click on its corner cell;
    // akcja runs in it, Esc closes it.
    static void Wyglad(Celledi::TCellEdi* s, const std::function<void()>& akcja) {
        EXPECT_TRUE(WModalnym([s] { QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, s->CellRect(0, 0).center()); },
                              [&] {
                                  EXPECT_EQ(QApplication::activeModalWidget(), ffopcje);
                                  akcja();
                                  Klawisz(ffopcje->UpDown1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
                              }));
        EXPECT_FALSE(ffopcje->isVisible());
    }

    std::unique_ptr<TFolderTestowy> folder_;
    std::string dom_;
    double dzis_ = 0;
};

