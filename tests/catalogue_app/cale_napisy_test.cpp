// Every fixed text of the viewer's windows is shown whole (see
// cale_napisy.h and cale_napisy_siatki.h): each window is opened as a user
// opens it, the buttons of the main window, of the book list and of the
// grid's appearance dialog, and checked at the size it opens with and at its
// smallest size. The windows it must reach are all those the viewer has
// after its start.
#include <filesystem>
#include <set>
#include <string>

#include <QApplication>
#include <QTest>

#include "blad.h"
#include "cale_napisy.h"
#include "cale_napisy_siatki.h"
#include "dialogi.h"
#include "fintro.h"
#include "fkatksiazka.h"
#include "fkatmain.h"
#include "katalog_testowy.h"
#include "kroje.h"
#include "ogolne.h"
#include "opcje.h"
#include "polecenia.h"
#include "przegladarka.h"

namespace {

class CaleNapisyKatalogu : public Przegladarka {
protected:
    void SetUp() override {
        Przegladarka::SetUp();
        std::filesystem::copy_file(std::string(VELMORA_ZASOBY) + "kat.rtf", Program() + "kat.rtf");
        plat::UstawOdpowiedzKomunikatu([](const plat::TKomunikat&) { return QMessageBox::Ok; });
        plat::UstawWyborDrukarki([](QPrinter&) { return false; });
        obchod_.PoOtwarciu = cale::SprawdzZnakiSortu;
    }
    // The viewer's windows, started as the program starts them: its own
    // error window tells what the start finds wrong.
    void Start(const QString& droga) {
        UtworzOknaKatalogu();
        Ogolne->Parametry.FolderProgramu = Program();
        Ogolne->Parametry.FolderDokumentow = Dokumenty();
        ffkatmain->PokazujInfo = false;
        if (okna_.empty()) okna_ = cale::TObchod::OknaProgramu();
        obchod_.Otworz(droga, [] { ffkatmain->show(); });
        obchod_.Sprawdz(ffkatmain, droga);
    }
    void W(QWidget* okno, const char* nazwa, const std::function<void(QWidget*)>& wOknie = {}) {
        obchod_.Otworz(cale::Nazwa(okno) + QStringLiteral(" > ") + QString::fromLatin1(nazwa),
                       [&] { Wykonaj(okno, nazwa); }, wOknie);
    }

    void Obejdz();

    std::set<std::string> okna_;
    cale::TObchod obchod_{cale::SprawdzWlasne};
};

void CaleNapisyKatalogu::Obejdz() {
    // Without a catalogue: the error window, and the main window's texts.
    Start(QStringLiteral("start without a catalogue"));
    UsunOknaKatalogu();

    // With the catalogue: the book list and its dialogs, the reader dialog,
    // the information page.
    Zapisz(Program() + "katalog.kat", ZrobKatalog([] { Opcje->ZlozonePytania = 1; }));
    Start(QStringLiteral("start"));
    W(ffkatmain, "Przycisk1", [&](QWidget* lista) {
        for (const char* polecenie : {"Przycisk1", "Przycisk2"}) W(lista, polecenie);
        Celledi::TCellEdi* siatka = ffkatksiazka->CellEdi1;
        // The grid's appearance dialog and its three font dialogs.
        obchod_.Otworz(
            QStringLiteral("book list > grid corner"),
            [&] { QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->CellRect(0, 0).center()); },
            [&](QWidget* wyglad) {
                for (const char* czcionka : {"Button1", "Button2", "Button3"}) W(wyglad, czcionka);
            });
        lista->close();
    });
    W(ffkatmain, "Przycisk2");
    W(ffkatmain, "Przycisk4");

    obchod_.OczekujKlas(okna_);
    obchod_.Zglos();
}

TEST_F(CaleNapisyKatalogu, EveryTextOfEveryWindowIsWhole) { Obejdz(); }

// A face of taller lines chosen for the book list, as its appearance
// dialog chooses it: its heading and rows grow to hold its lines.
class CaleNapisyKataloguWysokaCzcionka : public CaleNapisyKatalogu {
protected:
    void SetUp() override {
        CaleNapisyKatalogu::SetUp();
        cale::WysokiKrojSiatek(obchod_);
    }
};

TEST_F(CaleNapisyKataloguWysokaCzcionka, EveryTextOfEveryWindowIsWhole) { Obejdz(); }


// With a window face of taller lines the help texts of "Pokaż niektóre
// książki ..." hold all their lines, each under the one before.
class FiltrWysokiKrojOkna : public CaleNapisyKatalogu {
protected:
    void TearDown() override {
        CaleNapisyKatalogu::TearDown();
        plat::UstawKroje();
    }
};

TEST_F(FiltrWysokiKrojOkna, TheHelpTextsHoldAllTheirLines) {
    ASSERT_FALSE(cale::WysokiKroj().isEmpty()) << VELMORA_WYSOKI_KROJ;
    QApplication::setFont(QFont(cale::WysokiKroj(), plat::RozmiarKrojuOkna));
    Zapisz(Program() + "katalog.kat", ZrobKatalog([] { Opcje->ZlozonePytania = 1; }));
    Start(QStringLiteral("start"));
    int pomocy = 0;
    W(ffkatmain, "Przycisk1", [&](QWidget* lista) {
        W(lista, "Przycisk1", [&](QWidget* filtr) {
            int dol = 0;
            for (QLabel* l : filtr->findChildren<QLabel*>()) {
                if (!l->wordWrap() || !l->isVisible()) continue;
                ++pomocy;
                EXPECT_GE(l->y(), dol) << l->text().toStdString();
                dol = l->y() + l->height();
            }
        });
        lista->close();
    });
    EXPECT_EQ(pomocy, 3);
    for (const QString& w : obchod_.Wyniki())
        if (w.contains(QStringLiteral("Tffkatfiltr"))) ADD_FAILURE() << w.toStdString();
}

}  // namespace
