// Every fixed text of the library program's windows is shown whole: each
// window and each wizard step is opened as a user opens it (the main menu,
// the windows' own commands, the wizards' step buttons) and checked at the
// size it opens with and at the smallest size it can be given, on every
// page of its page controls (see cale_napisy.h and cale_napisy_siatki.h for
// what is checked). The windows it must reach are all those the program
// has after its start.
//
// Left out, as they show data rather than the program's own texts: the
// main window's status bar (the data file's path), the contents of scroll
// areas and of the lists whose columns the librarian lays out, and the row
// headers of the lists (record numbers and names). A second walk runs with
// a wider sans-serif face standing in for the grids' fonts, as on a desktop
// whose fonts the default widths were not made for, and a third with a face
// of taller lines chosen for the grids.
#include <functional>
#include <set>
#include <string>

#include <QApplication>
#include <QTest>

#include "cale_napisy.h"
#include "cale_napisy_siatki.h"
#include "celledi.h"
#include "cp1250.h"
#include "dialogi.h"
#include "fvrelczytelnik.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "fvreluniwerwizard.h"
#include "kroje.h"
#include "lada.h"
#include "polecenia.h"
#include "slowniki.h"

namespace {

class CaleNapisy : public Lada {
protected:
    void SetUp() override {
        Lada::SetUp();
        okna_ = cale::TObchod::OknaProgramu();
        Zasoby(3, 3);
        Wypozycz(0, 1, D(2024, 3, 1));
        // Texts as a school library has them: a returned loan's dates, a
        // school's and a publisher's full names.
        Wypozycz(0, 2, D(2023, 10, 2), D(2023, 10, 24));
        Oddzialy->ZnajdzLubDodaj("1a");
        (*Czytelnicy)[0].plac.Dodaj(Placowki->ZnajdzLubDodaj(plat::Utf8DoCp1250("Liceum Ogólnokształcące nr 1")));
        (*Ksiazki)[0].wyd = Wydawnictwa->ZnajdzLubDodaj(plat::Utf8DoCp1250("Wydawnictwo Szkolne i Pedagogiczne"));
        Ogolne->Zmieniony = false;
        Ogolne->Parametry.FolderProgramu = VELMORA_ZASOBY;  // where the information page is
        ffvrelmain->PokazujInfo = false;
        ffvrellosa->UstawNiePokazujInfo(true);
        ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "stary.skv";
        plat::UstawOdpowiedzKomunikatu([](const plat::TKomunikat&) { return QMessageBox::No; });
        ZapisujDo(dom_ + "nowy.skv");
        plat::UstawWyborDrukarki([](QPrinter&) { return false; });
        plat::UstawWyborKoloru([](QColor&) { return false; });
        obchod_.PoOtwarciu = cale::SprawdzZnakiSortu;
        ffvrelmain->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        plat::UsunOdpowiedzi();
        Lada::TearDown();
    }

    // A save dialog answers with that file; an open dialog is cancelled.
    static void ZapisujDo(const std::string& plik) {
        plat::UstawWyborPliku([plik](plat::TWyborPliku& w) {
            w.nazwa = QString::fromStdString(plik);
            return w.zapis;
        });
    }

    void Otworz(const QString& droga, const std::function<void()>& polecenie,
                const std::function<void(QWidget*)>& wOknie = {}) {
        obchod_.Otworz(droga, polecenie, wOknie);
    }
    // The main window's command by name; the windows it opens, walked by wOknie.
    void Menu(const char* nazwa, const std::function<void(QWidget*)>& wOknie = {}) {
        Otworz(QString::fromLatin1(nazwa), [&] { Wykonaj(ffvrelmain, nazwa); }, wOknie);
        ZamknijOkna();
        QApplication::processEvents();
    }
    // A command of an open window.
    void W(QWidget* okno, const char* nazwa, const std::function<void(QWidget*)>& wOknie = {}) {
        Otworz(cale::Nazwa(okno) + QStringLiteral(" > ") + QString::fromLatin1(nazwa), [&] { Wykonaj(okno, nazwa); },
               wOknie);
    }
    // A wizard's steps, each through its own button.
    void Kroki(QWidget* okno) {
        auto* kreator = qobject_cast<Tffvreluniwerwizard*>(okno);
        ASSERT_NE(kreator, nullptr);
        for (int n = 1; n <= 5; ++n) {
            if (!kreator->Button[n - 1]->isVisibleTo(kreator)) continue;
            const std::string przycisk = "Button" + std::to_string(n);
            W(kreator, przycisk.c_str());
            EXPECT_TRUE(kreator->KrokZrobiony(n)) << n;
        }
    }

    void Obejdz();

    std::set<std::string> okna_;  // the classes of the program's windows
    cale::TObchod obchod_{cale::SprawdzWlasne};
};

// The walk through every window and wizard step.
void CaleNapisy::Obejdz() {
    // The main window and everything its menu opens.
    obchod_.Sprawdz(ffvrelmain, QStringLiteral("start"));
    for (const char* nazwa :
         {"UdostpnijdlaprogramuKatalog1", "PublikujksigozbirwInternecie1", "ImportujdanezExcela1", "Autorzy2",
          "Wydawcy2", "Seriewydawnicze2", "Rodzajewydawnictw2", "Kluczewasne1", "Osobymaterialnieodpowiedzialne1",
          "Formynabycia1", "Powodykasacji1", "Placwki2", "Poziomynauczania2", "Oddziayuczniowskie2",
          "Rodzajeczytelnikw2", "Raportoglny1", "StanEwidencjiKsigozbioru1", "WstecznyStanEwidencji1",
          "Ruchwbibliotece1", "KsigaInwentarzowa1", "Rejestrubytkw1", "Czytelnictwowoddziale1",
          "Czytelnictwowoddziaach1", "rednieczytelnictwowoddziaach1", "Czytelnictwowplacwkachzespoyszk1",
          "Rodzajeczytelnikw1", "Rodzajezasobwwbibliotece1", "Obcieniaosbodpowiedzialnych1", "Wydawnictwa1",
          "Efektywnornychformpozyskiwaniaksiek1", "Przyczynykasacjiksiek1", "Czytelnictwowoddziaach2",
          "Histogramaktywnociczytelnikw1", "Histogrampopularnociksiek1", "Przetrzymywanieksiek1", "IleLatNaPolkach1",
          "Wartoksiek1", "Opcje1", "Info1", "Quendra1"})
        Menu(nazwa);
    // The error window: a save into a folder that is not there.
    ZapisujDo(dom_ + "brak/nowy.skv");
    Menu("Zapiszpodnownazw1");
    ZapisujDo(dom_ + "nowy.skv");
    // The lists and the dialogs they open.
    Opcje->Skaner = true;  // the lists' label buttons
    Menu("Ksiazki1", [&](QWidget* lista) {
        if (ffvrelksiazka->CheckBox1->isChecked()) KliknijPrzelacznik(ffvrelksiazka->CheckBox1);
        for (const char* polecenie :
             {"SpeedButton3", "Dodajwiele1", "SpeedButton4", "SpeedButton6", "SpeedButton8", "Usunksiazke1",
              "Mikrookienkoedycyjne1"})
            W(lista, polecenie);
        Celledi::TCellEdi* siatka = ffvrelksiazka->CellEdi1;
        // The grid's appearance dialog and its three font dialogs.
        Otworz(
            QStringLiteral("Ksiazki1 > grid corner"),
            [&] { QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->CellRect(0, 0).center()); },
            [&](QWidget* wyglad) {
                for (const char* czcionka : {"Button1", "Button2", "Button3"}) W(wyglad, czcionka);
            });
        // The dictionary picker of a click on an author's cell.
        for (int x = 0; x < siatka->Ilx(); ++x) {
            Celledi::TTekstOczka o;
            siatka->OnTopInfo(siatka, x, o);
            if (o.DajTekst(0) != "Autor") continue;
            siatka->UstawKursor(x, 0);
            Otworz(QStringLiteral("Ksiazki1 > author cell"), [&] {
                QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->CellRect(x + 1, 1).center());
            });
        }
    });
    Menu("Czytelnicy1", [&](QWidget* lista) {
        if (ffvrelczytelnik->CheckBox1->isChecked()) KliknijPrzelacznik(ffvrelczytelnik->CheckBox1);
        for (const char* polecenie : {"Szukaj", "DodajWiele1", "Drukuj", "Etykiety", "Ponaglij"})
            W(lista, polecenie);
        // The loan card, and the book picker and the reminders it opens.
        W(lista, "Karta", [&](QWidget* karta) {
            for (const char* polecenie : {"Button1", "Button3", "Drukuj"}) W(karta, polecenie);
        });
    });
    Menu("Wypoyczenia1");
    // The year-end wizards, step by step.
    for (const char* kreator : {"Zainicjujnowyrokszkolny1", "Usuubytkistarszeni1", "Przeszacowaniewartociksiek1"})
        Menu(kreator, [&](QWidget* okno) { Kroki(okno); });

    // Every window of the program was reached.
    obchod_.OczekujKlas(okna_);
    obchod_.Zglos();
}

TEST_F(CaleNapisy, EveryTextOfEveryWindowAndWizardStepIsWhole) { Obejdz(); }

// A desktop whose sans-serif face stands in for the grids' fonts is wider
// than the faces the default widths were made for: the texts stay whole.
class CaleNapisySzerszaCzcionka : public CaleNapisy {
protected:
    void SetUp() override {
        for (const char* kroj : {"Arial", "Verdana", "Tahoma"}) {
            QFont::removeSubstitutions(QString::fromLatin1(kroj));
            QFont::insertSubstitution(QString::fromLatin1(kroj), QStringLiteral("DejaVu Sans"));
        }
        CaleNapisy::SetUp();
    }
    void TearDown() override {
        CaleNapisy::TearDown();
        plat::UstawKroje();
    }
};

TEST_F(CaleNapisySzerszaCzcionka, EveryTextOfEveryWindowAndWizardStepIsWhole) { Obejdz(); }

// A face of taller lines chosen for every grid, as the librarian chooses
// it in "Wygląd": the rows grow to hold its lines.
class CaleNapisyWysokaCzcionka : public CaleNapisy {
protected:
    void SetUp() override {
        CaleNapisy::SetUp();
        cale::WysokiKrojSiatek(obchod_);
    }
};

TEST_F(CaleNapisyWysokaCzcionka, EveryTextOfEveryWindowAndWizardStepIsWhole) { Obejdz(); }

}  // namespace
