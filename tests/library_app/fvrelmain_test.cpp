#include "fvrelmain.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "blad.h"
#include "czytelnicy.h"
#include "dialogi.h"
#include "files.h"
#include "folder_testowy.h"
#include "fvrelczytelnik.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "fvrelmikrookienko.h"
#include "fvrelopcje.h"
#include "fvrelstringedit.h"
#include "fvreluniwer.h"
#include "kolumny.h"
#include "kolumny_listy.h"
#include "ksiazki.h"
#include "modalne.h"
#include "ogolne.h"
#include "opcje.h"
#include "plik_danych.h"
#include "polecenia.h"
#include "pomoc.h"
#include "qdundo.h"
#include "qtekst.h"
#include "slowniki.h"

using Celledi::TCellEdi;

namespace fs = std::filesystem;

namespace {

// Each test gets a home folder of its own with a documents folder, so the
// configuration file and the silent copies land there.
class Glowne : public ::testing::Test {
protected:
    void SetUp() override {
        dom_ = tymczasowy_.Sciezka();
        fs::create_directories(dom_ + "Documents");
        ::setenv("HOME", dom_.c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dom_ + "stan").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dom_ + "konfig").c_str(), 1);
    }
    void TearDown() override {
        UsunOknaProgramu();
        plat::UsunOdpowiedzi();
        UstawZglaszanieBledu(nullptr);
    }
    void Uruchom() {
        UtworzOknaProgramu();
        UstawZglaszanieBledu([this](int k) { bledy_.push_back(k); });
        ffvrelmain->PokazujInfo = false;
        // The file dialogs choose wybor_; an empty choice cancels them.
        plat::UstawWyborPliku([this](plat::TWyborPliku& w) {
            dialogi_.push_back(w.tytul);
            if (wybor_.empty()) return false;
            w.nazwa = plat::QSciezka(wybor_);
            return true;
        });
        plat::UstawOdpowiedzKomunikatu([this](const plat::TKomunikat&) {
            ++pytan_;
            return odpowiedz_;
        });
        ffvrelmain->show();
        ffvrelmain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ffvrelmain));
    }
    std::string Konfiguracja() const { return dom_ + "Documents/vrel2025.cfg"; }
    size_t Kopie() const {
        const std::string folder = dom_ + "stan/velmora";
        if (!fs::exists(folder)) return 0;
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    // The silent copy written last (the ring here holds fewer than ten, so
    // the highest name is the newest).
    std::string NajnowszaKopia() const {
        std::string najnowsza;
        for (const auto& w : fs::directory_iterator(dom_ + "stan/velmora")) najnowsza = std::max(najnowsza, w.path().string());
        return najnowsza;
    }
    // A data file with one holding, written by a program of its own.
    std::string ZrobPlik(const std::string& nazwa) {
        Uruchom();
        Ksiazki->Dodaj(-1);
        (*Ksiazki)[0].tyt = "Lalka";
        StanyOkien->Okno(1).prostokat = TProstokat{1, 2, 3, 4};
        EXPECT_TRUE(ZapiszPlikDanych(dom_ + nazwa, false));
        UsunOknaProgramu();
        return dom_ + nazwa;
    }

    // The data file cut in half: a file that fails to read.
    std::string ZrobUszkodzonyPlik(const std::string& nazwa) {
        const std::string plik = ZrobPlik(nazwa);
        std::string dane;
        EXPECT_TRUE(plat::CzytajCalyPlik(plik, dane));
        EXPECT_TRUE(plat::ZapiszPlikAtomowo(plik, dane.substr(0, dane.size() / 2)));
        return plik;
    }
    std::string Zawartosc(const std::string& plik) const {
        std::string dane;
        plat::CzytajCalyPlik(plik, dane);
        return dane;
    }

    TFolderTestowy tymczasowy_{"main"};
    std::string dom_, wybor_;
    QStringList dialogi_;
    std::vector<int> bledy_;
    int pytan_ = 0;
    QMessageBox::StandardButton odpowiedz_ = QMessageBox::Cancel;
};

TEST_F(Glowne, FirstStartWithoutConfigurationAndClosing) {
    Uruchom();
    EXPECT_EQ(ffvrelmain->windowTitle(), QString::fromUtf8("Skarvik 2025"));
    EXPECT_EQ(Rodzaje->size(), 3u);
    EXPECT_EQ(TypyCzytelnikow->size(), 3u);
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_TRUE(ffvrelmain->TekstPaska().isEmpty());
    EXPECT_TRUE(fqdundo->Wlaczony());
    EXPECT_TRUE(ffvrelmain->close());
    EXPECT_EQ(pytan_, 0);  // nothing changed: no question
    EXPECT_TRUE(plat::PlikIstnieje(Konfiguracja()));
    EXPECT_EQ(Kopie(), 1u);
}

TEST_F(Glowne, StartLoadsTheRememberedFileAndRefusesADamagedOne) {
    const std::string plik = ZrobPlik("biblioteka.skv");
    ASSERT_TRUE(ZapiszKonfiguracje(Konfiguracja(), plik, true));
    Uruchom();
    ASSERT_EQ(Ksiazki->size(), 1u);
    EXPECT_EQ((*Ksiazki)[0].tyt, "Lalka");
    EXPECT_EQ(ffvrelmain->TekstPaska(), QString::fromStdString(plik));
    EXPECT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, plik);
    EXPECT_FALSE(Ogolne->Zmieniony);
    UsunOknaProgramu();

    std::string dane;
    ASSERT_TRUE(plat::CzytajCalyPlik(plik, dane));
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(plik, dane.substr(0, dane.size() / 2)));
    bledy_.clear();
    UtworzOknaProgramu();
    UstawZglaszanieBledu([this](int k) { bledy_.push_back(k); });
    ffvrelmain->show();
    EXPECT_EQ(bledy_, (std::vector<int>{1}));
    EXPECT_TRUE(Ksiazki->empty());
    EXPECT_EQ(Rodzaje->size(), 3u);
    EXPECT_TRUE(ffvrelmain->TekstPaska().isEmpty());
}

TEST_F(Glowne, ADamagedFileChosenAtStartNeverBecomesTheSaveTarget) {
    const std::string zly = ZrobUszkodzonyPlik("zly.skv");
    const std::string przed = Zawartosc(zly);
    ASSERT_TRUE(ZapiszKonfiguracje(Konfiguracja(), "", false));  // no remembered file: the open dialog
    wybor_ = zly;
    Uruchom();
    EXPECT_EQ(dialogi_.join("|").toStdString(), "Odczyt danych biblioteki");
    EXPECT_EQ(bledy_, (std::vector<int>{1}));
    EXPECT_TRUE(ffvrelmain->TekstPaska().isEmpty());
    EXPECT_TRUE(ffvrellosa->SaveDialog1.nazwaPliku.empty());
    EXPECT_TRUE(Ksiazki->empty());
    EXPECT_EQ(Rodzaje->size(), 3u);

    // the next save asks for a name (here cancelled) instead of overwriting the damaged file
    Ksiazki->Dodaj(-1);
    wybor_.clear();
    QTest::keyClick(ffvrelmain, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogi_.last().toStdString(), "Zapis danych biblioteki");
    EXPECT_TRUE(Zawartosc(zly) == przed) << "the damaged file was overwritten";

    // with a current file, a failed Ctrl+O keeps the file, the status bar and the data
    wybor_ = dom_ + "dobry.skv";
    ASSERT_TRUE(ffvrellosa->ZapiszJako());
    wybor_ = zly;
    QTest::keyClick(ffvrelmain, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(bledy_, (std::vector<int>{1, 1}));
    EXPECT_EQ(ffvrelmain->TekstPaska().toStdString(), dom_ + "dobry.skv");
    EXPECT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, dom_ + "dobry.skv");
    EXPECT_EQ(Ksiazki->size(), 1u);
}

// Every command of the program's windows is reached by its name.
TEST_F(Glowne, EveryCommandOfTheWindowsHasAName) {
    Uruchom();
    EXPECT_EQ(PoleceniaBezNazwy().join(QStringLiteral("\n")).toStdString(), "");
}

TEST_F(Glowne, SaveQuestionForNewAndClose) {
    Uruchom();
    ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "b.skv";
    Ksiazki->Dodaj(-1);
    ASSERT_TRUE(Ogolne->Zmieniony);

    odpowiedz_ = QMessageBox::Cancel;
    Wykonaj(ffvrelmain, "Nowykasujwszystko1");
    EXPECT_EQ(Ksiazki->size(), 1u);
    EXPECT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, dom_ + "b.skv");
    EXPECT_FALSE(ffvrelmain->close());  // Cancel keeps the program open
    EXPECT_TRUE(ffvrelmain->isVisible());

    odpowiedz_ = QMessageBox::No;
    Wykonaj(ffvrelmain, "Nowykasujwszystko1");
    EXPECT_TRUE(Ksiazki->empty());
    EXPECT_EQ(FormyNabycia->size(), 3u);
    EXPECT_TRUE(ffvrellosa->SaveDialog1.nazwaPliku.empty());
    EXPECT_TRUE(Ogolne->Zmieniony);  // the seeds count as a change
    EXPECT_FALSE(plat::PlikIstnieje(dom_ + "b.skv"));

    // Yes saves first, then closes; closing always leaves one silent copy
    ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "b.skv";
    odpowiedz_ = QMessageBox::Yes;
    const int przed = pytan_;
    EXPECT_TRUE(ffvrelmain->close());
    EXPECT_EQ(pytan_, przed + 1);
    EXPECT_TRUE(plat::PlikIstnieje(dom_ + "b.skv"));
    EXPECT_EQ(Kopie(), 2u);  // the save's copy and the closing copy
}

TEST_F(Glowne, YesWithoutASaveStopsNewAndOpenButNotClosing) {
    const std::string inny = ZrobPlik("inny.skv");
    Uruchom();
    odpowiedz_ = QMessageBox::Yes;
    const struct {
        const char* opis;
        const char* polecenie;  // the menu command
        const char* plik;  // the current data file; "" runs the save-as dialog, here cancelled
        std::vector<int> bledy;
    } przypadki[] = {
        {"new, the write fails", "Nowykasujwszystko1", "brak/b.skv", {2}},
        {"new, save-as cancelled", "Nowykasujwszystko1", "", {}},
        {"open, the write fails", "Odczytaj1", "brak/b.skv", {2}},
        {"open, save-as cancelled", "Odczytaj1", "", {}},
    };
    Czytelnicy->Dodaj(-1);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string plik = *p.plik ? dom_ + p.plik : std::string();
        ffvrellosa->SaveDialog1.nazwaPliku = plik;
        ffvrelmain->UstawPasek(plik);
        bledy_.clear();
        dialogi_.clear();
        wybor_.clear();
        Wykonaj(ffvrelmain, p.polecenie);
        EXPECT_EQ(bledy_, p.bledy);
        // only the save dialog was shown: the command stopped before reading or emptying anything
        EXPECT_EQ(dialogi_.join("|").toStdString(), *p.plik ? "" : "Zapis danych biblioteki");
        EXPECT_EQ(Czytelnicy->size(), 1u);
        EXPECT_TRUE(Ksiazki->empty());
        EXPECT_TRUE(Ogolne->Zmieniony);
        EXPECT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, plik);
        EXPECT_EQ(ffvrelmain->TekstPaska().toStdString(), plik);
    }
    EXPECT_EQ(Kopie(), 0u);

    // a save that works lets the command go on
    ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "b.skv";
    wybor_ = inny;
    Wykonaj(ffvrelmain, "Odczytaj1");
    EXPECT_EQ(Ksiazki->size(), 1u);
    EXPECT_TRUE(Czytelnicy->empty());
    EXPECT_TRUE(plat::PlikIstnieje(dom_ + "b.skv"));

    // closing goes on after a failed save: its silent copy holds the data
    Czytelnicy->Dodaj(-1);
    ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "brak/b.skv";
    bledy_.clear();
    const size_t kopie = Kopie();
    EXPECT_TRUE(ffvrelmain->close());
    EXPECT_EQ(bledy_, (std::vector<int>{2}));
    EXPECT_EQ(Kopie(), kopie + 1);
}

TEST_F(Glowne, OpeningAnotherFileAsksTheSaveQuestionFirst) {
    const std::string plik = ZrobPlik("inny.skv");
    Uruchom();
    plat::UstawWyborPliku([&](plat::TWyborPliku& w) {
        w.nazwa = plat::QSciezka(plik);
        return true;
    });
    Czytelnicy->Dodaj(-1);
    odpowiedz_ = QMessageBox::Cancel;
    Wykonaj(ffvrelmain, "Odczytaj1");
    EXPECT_EQ(pytan_, 1);
    EXPECT_TRUE(Ksiazki->empty());  // nothing read
    EXPECT_EQ(Czytelnicy->size(), 1u);
    odpowiedz_ = QMessageBox::No;
    Wykonaj(ffvrelmain, "Odczytaj1");
    ASSERT_EQ(Ksiazki->size(), 1u);
    EXPECT_TRUE(Czytelnicy->empty());
    EXPECT_EQ(ffvrelmain->TekstPaska(), QString::fromStdString(plik));
    Wykonaj(ffvrelmain, "Odczytaj1");  // nothing changed since: no question
    EXPECT_EQ(pytan_, 2);
}

TEST_F(Glowne, CtrlSWritesTheFileAndOneCopy) {
    Uruchom();
    ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "c.skv";
    Ksiazki->Dodaj(-1);
    QTest::keyClick(ffvrelmain, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(plat::PlikIstnieje(dom_ + "c.skv"));
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(ffvrelmain->TekstPaska(), QString::fromStdString(dom_ + "c.skv"));
    EXPECT_EQ(Kopie(), 1u);
    // a failed save: the error is reported, no copy follows
    ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "brak/c.skv";
    Wykonaj(ffvrelmain, "Zapisz1");
    EXPECT_EQ(bledy_, (std::vector<int>{2}));
    EXPECT_EQ(Kopie(), 1u);
}

TEST_F(Glowne, TheCopyAfterASaveHoldsTheSavedBytes) {
    Uruchom();
    ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "c.skv";
    wybor_ = dom_ + "d.skv";
    const struct {
        const char* polecenie;
        const char* plik;
    } przypadki[] = {{"Zapisz1", "c.skv"}, {"Zapiszpodnownazw1", "d.skv"}, {"Zapisz1", "d.skv"}};
    size_t kopie = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.polecenie);
        Ksiazki->Dodaj(-1);  // every save holds something the one before did not
        Wykonaj(ffvrelmain, p.polecenie);
        EXPECT_EQ(Kopie(), ++kopie);
        const std::string zapisany = Zawartosc(dom_ + p.plik);
        ASSERT_FALSE(zapisany.empty());
        EXPECT_TRUE(Zawartosc(NajnowszaKopia()) == zapisany);  // compared whole: no dump of the bytes
        EXPECT_EQ(fs::status(NajnowszaKopia()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
    // an edit left unsaved: the closing copy holds it, not the bytes saved last
    Ksiazki->Dodaj(-1);
    odpowiedz_ = QMessageBox::No;
    EXPECT_TRUE(ffvrelmain->close());
    EXPECT_EQ(Kopie(), kopie + 1);
    const std::string ostatnia = Zawartosc(NajnowszaKopia());
    EXPECT_FALSE(ostatnia == Zawartosc(dom_ + "d.skv"));
    EXPECT_TRUE(ostatnia == ZapiszDane(false));
}

TEST_F(Glowne, F1OpensTheMainWindowsHelpTopic) {
    Uruchom();
    std::vector<int> tematy;
    plat::UstawPokazPomocy([&](int k) { tematy.push_back(k); });
    QTest::keyClick(ffvrelmain, Qt::Key_F1);
    plat::UstawPokazPomocy(nullptr);
    EXPECT_EQ(tematy, std::vector<int>{1});
}

// A list of holdings by inventory number that acts on scanned holdings.
class TListaInwentarza : public Tffvreluniwer {
public:
    TListaInwentarza() { PrefiksSkanu = '$'; }
    bool KolumnaWidoczna(int i, int32_t& id) override {
        id = 0;
        return i == 0;
    }
    bool PasujeDoFiltru(int i, bool& ukryty) override {
        ukryty = false;
        return static_cast<size_t>(i) < Ksiazki->size();
    }
};

// From the start the scanner's capture stands in front of every window.
TEST_F(Glowne, TheStartInstallsTheScanner) {
    Uruchom();
    for (const char* numer : {"K1", "K2", "K3"}) {
        Ksiazki->Dodaj(-1);
        (*Ksiazki)[Ksiazki->size() - 1].num_inw = numer;
    }
    Opcje->Skaner = 1;
    TListaInwentarza lista;
    int doSiatki = 0;
    lista.CellEdi1->OnAkcja = [&](TCellEdi*, int, int, uint16_t&, int, plat::TShiftState) { ++doSiatki; };
    lista.Odswiez(TOdswiez::Wszystko);
    lista.show();
    lista.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    for (char z : std::string("$k2\r")) QTest::keyClick(lista.CellEdi1, z);
    EXPECT_EQ(lista.CellEdi1->GetKury(), 1);
    EXPECT_EQ(doSiatki, 0);
}

TEST_F(Glowne, TheWindowRectangleIsStoredAndPulledOntoTheDesktop) {
    Uruchom();
    // The rectangle is the whole window: a window's position is its frame's.
    ffvrelmain->resize(500, 300);
    ffvrelmain->move(30, 40);
    const QRect ramka = ffvrelmain->frameGeometry();
    ASSERT_EQ(ramka.topLeft(), QPoint(30, 40));
    TStanOkna stan;
    ffvrelmain->OddajStan(stan);
    EXPECT_EQ(stan.prostokat, (TProstokat{30, 40, 30 + ramka.width(), 40 + ramka.height()}));
    const QRect pulpit = ffvrelmain->screen()->virtualGeometry();
    stan.prostokat = TProstokat{pulpit.right() + 5, 40, pulpit.right() + 505, 340};
    ffvrelmain->WezStan(stan);
    EXPECT_EQ(ffvrelmain->frameGeometry(), QRect(0, 40, 500, 300));
}

// An accepted options dialog closes the open lists (they show the new
// columns when opened again); a cancelled one leaves them.
TEST_F(Glowne, AcceptedOptionsCloseTheOtherWindows) {
    Uruchom();
    for (const char* przycisk : {"Button2", "Button1"}) {
        SCOPED_TRACE(przycisk);
        Wykonaj(ffvrelmain, "Ksiazki1");
        ASSERT_TRUE(ffvrelksiazka->isVisible());
        Ogolne->Zmieniony = false;
        WDialogu(ffvrelopcje, [&] { Wykonaj(ffvrelopcje, przycisk); }, [] { return Wykonaj(ffvrelmain, "PasekOpcje"); });
        const bool przyjete = std::string(przycisk) == "Button1";
        EXPECT_EQ(ffvrelksiazka->isVisible(), !przyjete);
        EXPECT_EQ(Ogolne->Zmieniony, przyjete);
        EXPECT_TRUE(ffvrelmain->isVisible());
    }
}

// The options' switch "W bazach danych pokazuj kolor sytuacji błędnych",
// clicked in the dialog, decides whether the lists paint a missing value
// (an empty title, an empty first name) in the error colour.
TEST_F(Glowne, TheErrorColourSwitchMarksMissingValuesInTheLists) {
    Uruchom();
    for (int i = 0; i < 2; ++i) {
        Ksiazki->Dodaj(-1);
        Czytelnicy->Dodaj(-1);
    }
    const struct {
        const char* menu;
        Tffvreluniwer* lista;
        int32_t kolumna;
    } listy[] = {{"Ksiazki1", ffvrelksiazka, KK_TYTUL}, {"Czytelnicy1", ffvrelczytelnik, KC_IMIE}};
    for (const bool wlaczony : {true, false}) {
        SCOPED_TRACE(wlaczony);
        WDialogu(
            ffvrelopcje,
            [&] {
                if (ffvrelopcje->CheckBox2->isChecked() != wlaczony) KliknijPrzelacznik(ffvrelopcje->CheckBox2);
                Wykonaj(ffvrelopcje, "Button1");
            },
            [] { return Wykonaj(ffvrelmain, "PasekOpcje"); });
        for (const auto& l : listy) {
            SCOPED_TRACE(l.menu);
            Wykonaj(ffvrelmain, l.menu);
            ASSERT_TRUE(l.lista->isVisible());
            int x = 0;
            while (x < l.lista->IleKolumn() && l.lista->KolumnaId(x) != l.kolumna) ++x;
            ASSERT_LT(x, l.lista->IleKolumn());
            // the second row, away from the cursor's brightening
            Celledi::TTekstOczka o;
            l.lista->CellEdi1->OnOczko(l.lista->CellEdi1, x, 1, o);
            EXPECT_EQ(o.DajTekst(0), "");
            EXPECT_EQ(o.Podoczko.kolor == Opcje->Kolory[TOpcje::KOLOR_BLEDU], wlaczony);
        }
    }
}

// The program's event loop running zamknij; what the loop returned, or -1
// when nothing ended it within a second.
int PetlaProgramu(const std::function<void()>& zamknij) {
    QTimer::singleShot(0, qApp, zamknij);
    QTimer bezpiecznik;
    bezpiecznik.setSingleShot(true);
    QObject::connect(&bezpiecznik, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    bezpiecznik.start(1000);
    return QApplication::exec();
}

// Closing the main window ends the program, whichever way it is closed:
// after the save question every other window closes and the event loop
// ends; with Yes the edits of an open list are saved, also one still in the
// cell-text window; with Cancel everything stays open.
TEST_F(Glowne, ClosingTheMainWindowEndsTheProgram) {
    const struct {
        const char* opis;
        std::function<void()> zamknij;
    } sposoby[] = {
        {"Koniec in the menu", [] { Wykonaj(ffvrelmain, "Koniec1"); }},
        {"Koniec on the toolbar", [] { Wykonaj(ffvrelmain, "PasekKoniec"); }},
        {"the close box (and Alt+F4, which the window manager turns into it)",
         [] { ffvrelmain->windowHandle()->close(); }},
    };
    for (const auto& sposob : sposoby) {
        for (const QMessageBox::StandardButton odpowiedz : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes}) {
            SCOPED_TRACE(std::string(sposob.opis) + (odpowiedz == QMessageBox::Cancel ? ", Cancel"
                                                     : odpowiedz == QMessageBox::No   ? ", No"
                                                                                      : ", Yes"));
            Uruchom();
            const std::string plik = dom_ + "k.skv";
            ffvrellosa->SaveDialog1.nazwaPliku = plik;
            for (const char* nazwisko : {"A", "B"}) {
                Czytelnicy->Dodaj(-1);
                (*Czytelnicy)[Czytelnicy->size() - 1].nazw = nazwisko;
            }
            Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO});
            Ogolne->Zmieniony = false;
            // a key typed into the readers list, then text typed into the cell-text window
            Wykonaj(ffvrelmain, "Czytelnicy1");
            KliknijPrzelacznik(ffvrelczytelnik->CheckBox1);
            Klawisz(ffvrelczytelnik->CellEdi1, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            ASSERT_EQ((*Czytelnicy)[0].nazw, "Ax");
            ffvrelczytelnik->CellEdi1->SetKury(1);
            Klawisz(ffvrelczytelnik->CellEdi1, Qt::Key_F2);
            ASSERT_TRUE(ffvrelmikrookienko->isVisible());
            ffvrelmikrookienko->Memo1->moveCursor(QTextCursor::End);
            Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
            odpowiedz_ = odpowiedz;
            pytan_ = 0;

            if (odpowiedz == QMessageBox::Cancel) {
                sposob.zamknij();
                EXPECT_EQ(pytan_, 1);
                EXPECT_TRUE(ffvrelmain->isVisible());
                EXPECT_TRUE(ffvrelczytelnik->isVisible());
                EXPECT_TRUE(ffvrelmikrookienko->isVisible());
                EXPECT_TRUE(Ogolne->Zmieniony);
            } else {
                EXPECT_EQ(PetlaProgramu(sposob.zamknij), 0) << "the program did not end";
                EXPECT_EQ(pytan_, 1);
                for (QWidget* w : QApplication::topLevelWidgets())
                    EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " stayed open";
                EXPECT_EQ(plat::PlikIstnieje(plik), odpowiedz == QMessageBox::Yes);
                if (odpowiedz == QMessageBox::Yes) {
                    UsunOknaProgramu();
                    UtworzOknaProgramu();
                    ASSERT_TRUE(WczytajPlikDanych(plik));
                    ASSERT_EQ(Czytelnicy->size(), 2u);
                    EXPECT_EQ((*Czytelnicy)[0].nazw, "Ax");
                    EXPECT_EQ((*Czytelnicy)[1].nazw, "By");
                }
            }
            UsunOknaProgramu();
            fs::remove(plik);
        }
    }
}

// A text longer than the data file keeps for its field is cut where it is
// entered, on its code-page bytes: the list shows what is saved and read back.
TEST_F(Glowne, AnOverLongTextIsCutWhereItIsEntered) {
    Uruchom();
    Ksiazki->Dodaj(-1);
    Czytelnicy->Dodaj(-1);
    Wydawnictwa->Dopisz("Stary", kKolorWpisu);
    Kolumny(TAB_KSIAZKI, {KK_TYTUL, KK_WYDAWNICTWO, KK_UWAGI, KK_OPIS});
    Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO, KC_OPIS});
    Wykonaj(ffvrelmain, "Ksiazki1");
    KliknijPrzelacznik(ffvrelksiazka->CheckBox1);
    Wykonaj(ffvrelmain, "Czytelnicy1");
    KliknijPrzelacznik(ffvrelczytelnik->CheckBox1);

    const QString wzor = QString::fromUtf8("Żółta łódź ");
    auto dlugi = [&](int znakow) { return wzor.repeated(znakow / 11 + 1).left(znakow); };
    // What a list shows in a cell after text entered there.
    auto wklej = [](Tffvreluniwer* lista, int x, const QString& tekst) {
        lista->CellEdi1->UstawKursor(x, 0);
        QGuiApplication::clipboard()->setText(tekst + "\r\n");
        Klawisz(lista->CellEdi1, Qt::Key_V, Qt::ControlModifier);
        std::string pokazany;
        lista->TekstBiezacejKomorki(pokazany);
        return pokazany;
    };
    // Text pasted into the cell-text window, which takes it when it loses the focus.
    auto wOkienku = [](TCellEdi* siatka, int x, const QString& tekst) {
        siatka->UstawKursor(x, 0);
        Klawisz(siatka, Qt::Key_F2);
        EXPECT_TRUE(ffvrelmikrookienko->isVisible());
        ffvrelmikrookienko->Memo1->selectAll();
        QGuiApplication::clipboard()->setText(tekst);
        Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_V, Qt::ControlModifier);
        QEvent dezaktywacja(QEvent::WindowDeactivate);
        QApplication::sendEvent(ffvrelmikrookienko, &dezaktywacja);
        const std::string pokazany = plat::ZQTekstu(ffvrelmikrookienko->Memo1->toPlainText());
        Klawisz(ffvrelmikrookienko->Memo1, Qt::Key_F2);
        return pokazany;
    };
    // Keys typed into a cell that holds all but one byte of what its field keeps.
    auto pisz = [](Tffvreluniwer* lista, int x, auto& pole, const QString& tekst) {
        pole = plat::ZQTekstu(tekst.left(254));
        lista->CellEdi1->UstawKursor(x, 0);
        for (int i = 254; i < tekst.size(); ++i) Klawisz(lista->CellEdi1, 0, Qt::NoModifier, tekst.mid(i, 1));
        std::string pokazany;
        lista->TekstBiezacejKomorki(pokazany);
        return pokazany;
    };
    auto wEdytorze = [&](const char* polecenie, const std::function<std::string()>& akcja) {
        std::string pokazany;
        EXPECT_TRUE(WModalnym([&] { Wykonaj(ffvrelmain, polecenie); }, [&] {
            pokazany = akcja();
            Klawisz(ffvrelstringedit->CellEdi1, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        }));
        return pokazany;
    };
    const std::string slo = dom_ + "autorzy.slo";
    const struct {
        const char* droga;
        int znakow;
        size_t zostaje;
        std::function<std::string(const QString&)> wprowadz;
        std::function<std::string()> pole;
    } drogi[] = {
        {"paste: title", 10000, 255, [&](const QString& t) { return wklej(ffvrelksiazka, 0, t); },
         [] { return (*Ksiazki)[0].tyt; }},
        {"paste: publisher", 300, 255, [&](const QString& t) { return wklej(ffvrelksiazka, 1, t); },
         [] { return Wydawnictwa->TekstLubPytajnik((*Ksiazki)[0].wyd); }},
        {"cell-text window: notes", 400, 255,
         [&](const QString& t) { return wOkienku(ffvrelksiazka->CellEdi1, 2, t); },
         [] { return (*Ksiazki)[0].uwagi; }},
        {"cell-text window: description, a long text", 400, 400,
         [&](const QString& t) { return wOkienku(ffvrelksiazka->CellEdi1, 3, t); },
         [] { return (*Ksiazki)[0].opis; }},
        {"typing: notes", 257, 255, [&](const QString& t) { return pisz(ffvrelksiazka, 2, (*Ksiazki)[0].uwagi, t); },
         [] { return (*Ksiazki)[0].uwagi; }},
        {"paste: reader's surname", 300, 255, [&](const QString& t) { return wklej(ffvrelczytelnik, 0, t); },
         [] { return (*Czytelnicy)[0].nazw; }},
        {"cell-text window: reader's description", 400, 255,
         [&](const QString& t) { return wOkienku(ffvrelczytelnik->CellEdi1, 1, t); },
         [] { return (*Czytelnicy)[0].opis; }},
        {"typing: reader's description", 257, 255,
         [&](const QString& t) { return pisz(ffvrelczytelnik, 1, (*Czytelnicy)[0].opis, t); },
         [] { return (*Czytelnicy)[0].opis; }},
        {"dictionary editor: cell-text window", 300, 255,
         [&](const QString& t) {
             return wEdytorze("Wydawcy2", [&] {
                 return wOkienku(ffvrelstringedit->CellEdi1, 0, t);  // "Stary" sorts first
             });
         },
         [] { return (*Wydawnictwa)[0].Tekst; }},
        {"dictionary editor: import", 300, 255,
         [&](const QString& t) {
             EXPECT_TRUE(plat::ZapiszPlikAtomowo(slo, "Prus\r" + plat::ZQTekstu(t) + "\r"));
             wybor_ = slo;
             return wEdytorze("Autorzy2", [&] {
                 ffvrelstringedit->SpeedButton9->click();
                 return Autorzy->empty() ? std::string() : (*Autorzy)[Autorzy->size() - 1].Tekst;
             });
         },
         [] { return Autorzy->empty() ? std::string() : (*Autorzy)[Autorzy->size() - 1].Tekst; }},
    };
    std::vector<std::string> oczekiwane;
    for (const auto& d : drogi) {
        SCOPED_TRACE(d.droga);
        const QString tekst = dlugi(d.znakow);
        oczekiwane.push_back(plat::ZQTekstu(tekst).substr(0, d.zostaje));
        EXPECT_EQ(d.wprowadz(tekst), oczekiwane.back());
        EXPECT_EQ(d.pole(), oczekiwane.back());
    }

    const std::string plik = dom_ + "dlugie.skv";
    ffvrellosa->SaveDialog1.nazwaPliku = plik;
    Wykonaj(ffvrelmain, "Zapisz1");
    UsunOknaProgramu();
    UtworzOknaProgramu();
    ASSERT_TRUE(WczytajPlikDanych(plik));
    for (size_t i = 0; i < std::size(drogi); ++i) EXPECT_EQ(drogi[i].pole(), oczekiwane[i]) << drogi[i].droga;
}

TEST_F(Glowne, DataCheckShowsItsSummary) {
    Uruchom();
    QString podsumowanie;
    plat::UstawOdpowiedzKomunikatu([&](const plat::TKomunikat& k) {
        podsumowanie = k.tekst;
        return QMessageBox::Ok;
    });
    Czytelnicy->Dodaj(-1);
    (*Czytelnicy)[0].wypozyczenia.emplace_back(5, 45000, 0, 0);  // a holding that does not exist
    QTest::keyClick(ffvrelmain, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(podsumowanie.startsWith(QString::fromUtf8("Liczba wypożyczeń książek: 0\n... w tym pustych: 0\n"
                                                          "Liczba wypożyczeń czytelników: 1\n... w tym pustych: 1\n")))
        << podsumowanie.toStdString();
    EXPECT_TRUE((*Czytelnicy)[0].wypozyczenia.empty());
}

}  // namespace
