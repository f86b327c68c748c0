#include "fvrelstringedit.h"

#include <filesystem>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "czcionki.h"
#include "dane.h"
#include "dialogi.h"
#include "files.h"
#include "fvrelfiltr.h"
#include "fvrellosa.h"
#include "fvrelmikrookienko.h"
#include "fvrelpytanie.h"
#include "ksiazki.h"
#include "miniedi.h"
#include "modalne.h"
#include "ogolne.h"
#include "opcje.h"
#include "qtekst.h"

using Celledi::TTekstOczka;

namespace {

std::string C(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

TWektor<unsigned short> L(std::initializer_list<unsigned short> v) {
    TWektor<unsigned short> w;
    for (unsigned short e : v) w.Dodaj(e);
    return w;
}

class Edytor : public ::testing::Test {
protected:
    void SetUp() override {
        UtworzDane(false);
        Opcje->UstalKolejnoscKolumn();
        MiniEdi = new TMiniEdi;
        ffvrelfiltr = filtr_ = new Tffvrelfiltr;
        ffvrelpytanie = pytanie_ = new Tffvrelpytanie;
        ffvrellosa = losa_ = new Tffvrellosa;
        ffvrelmikrookienko = okienko_ = new Tffvrelmikrookienko;
        ffvrelstringedit = edytor = new Tffvrelstringedit;
        for (const char* t : {"Mrozek", "Adam", "Żeromski", "Bruno", "Orzeszkowa"}) Autorzy->Dopisz(C(t), kKolorWpisu);
        const unsigned short autorzy[] = {2, 2, 0, 4, kBrakWpisu};
        for (unsigned short a : autorzy) {
            Ksiazki->Dodaj(-1);
            (*Ksiazki)[Ksiazki->size() - 1].aut = a;
        }
        Ogolne->Zmieniony = false;
    }
    void TearDown() override {
        plat::UsunOdpowiedzi();
        delete edytor;
        delete okienko_;
        delete losa_;
        delete pytanie_;
        delete filtr_;
        delete MiniEdi;
        MiniEdi = nullptr;
        UsunDane();
        plat::UsunOdpowiedzi();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    // Opens the editor on a dictionary and runs akcja inside it; the editor
    // is closed afterwards.
    void Edytuj(int id, const std::function<void()>& akcja) {
        EXPECT_TRUE(WModalnym([&] { edytor->Edytuj(id); }, [&] {
            akcja();
            if (edytor->isVisible()) Klawisz(edytor->CellEdi1, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        }));
        EXPECT_FALSE(edytor->isVisible());
    }
    std::string Komorka(int x, int y) {
        TTekstOczka o;
        edytor->CellEdi1Oczko(edytor->CellEdi1, x, y, o);
        return o.DajTekst(0);
    }
    std::string Folder() {
        if (folder_.empty()) {
            char wzor[] = "/tmp/velmora-slo-XXXXXX";
            folder_ = ::mkdtemp(wzor);
        }
        return folder_ + "/";
    }
    // The file dialogs of the load/save form answer with this file.
    void Plik(const std::string& nazwa) {
        plat::UstawWyborPliku([nazwa](plat::TWyborPliku& w) {
            w.nazwa = plat::QSciezka(nazwa);
            return true;
        });
    }

    Tffvrelstringedit* edytor = nullptr;
    Tffvrelfiltr* filtr_ = nullptr;
    Tffvrelpytanie* pytanie_ = nullptr;
    Tffvrellosa* losa_ = nullptr;
    Tffvrelmikrookienko* okienko_ = nullptr;
    std::string folder_;
};

TEST_F(Edytor, ShowsEachEntryWithItsUseCountSortedByText) {
    Edytuj(SlAutorzy, [&] {
        EXPECT_EQ(edytor->windowTitle(), " Autorzy");
        EXPECT_EQ(edytor->Rdzen, "autorzy");
        EXPECT_EQ(edytor->Panel1->text(), "5 ");
        EXPECT_FALSE(edytor->SpeedButton1->isVisible());
        EXPECT_TRUE(edytor->SpeedButton8->isVisible());
        const std::pair<const char*, const char*> wiersze[] = {
            {"Adam", "0"}, {"Bruno", "0"}, {"Mrozek", "1"}, {"Orzeszkowa", "1"}, {"Żeromski", "2"}};
        for (int y = 0; y < 5; ++y) {
            EXPECT_EQ(Komorka(0, y), C(wiersze[y].first)) << y;
            EXPECT_EQ(Komorka(1, y), wiersze[y].second) << y;
        }
        EXPECT_EQ(Komorka(0, 5), ".....");
        TTekstOczka naglowek;
        edytor->CellEdi1->OnTopInfo(edytor->CellEdi1, 1, naglowek);
        EXPECT_EQ(naglowek.DajTekst(0), Opcje->Slownik[1].Naglowek);
        edytor->CellEdi1->OnTopInfo(edytor->CellEdi1, 2, naglowek);
        EXPECT_EQ(naglowek.DajTekst(0), "");
    });
    Edytuj(SlKlucze, [&] {
        EXPECT_EQ(edytor->windowTitle(), QString::fromUtf8(" Słowa kluczowe"));
        EXPECT_EQ(edytor->Panel1->text(), "0 ");
        EXPECT_EQ(edytor->CellEdi1->Ily(), 1);
        EXPECT_EQ(Komorka(0, 0), ".....");
        edytor->SpeedButton5->click();
    });
}

// The editor opens with both headings whole and in view, each column wide
// enough for its heading and the sort mark beside it, whatever the font.
TEST_F(Edytor, OpensWithBothHeadingsWholeInView) {
    Edytuj(SlAutorzy, [&] {
        Celledi::TCellEdi* s = edytor->CellEdi1;
        const QFontMetrics fm(Celledi::QCzcionka(s->FontInfo()));
        for (int x = 0; x < 2; ++x) {
            TTekstOczka naglowek;
            s->OnTopInfo(s, x, naglowek);
            const QRect komorka = s->CellRect(x + 1, 0);
            EXPECT_TRUE(s->viewport()->rect().contains(komorka)) << x;
            EXPECT_GE(komorka.width(), fm.horizontalAdvance(plat::QTekst(naglowek.DajTekst(0))) + 2 * kSzerZnakuSortu)
                << x;
        }
    });
}

// A style that stands the scroll bars beside the grid's frame, a few pixels
// apart from it, as some desktops' styles do.
class TStylPaskowObokRamki : public QProxyStyle {
public:
    TStylPaskowObokRamki() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        return h == SH_ScrollView_FrameOnlyAroundContents ? 1 : QProxyStyle::styleHint(h, o, w, r);
    }
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        return m == PM_ScrollView_ScrollBarSpacing ? 3 : QProxyStyle::pixelMetric(m, o, w);
    }
};

// A dictionary longer than the view: both columns show beside the vertical
// scroll bar, with no horizontal one, from the opening on, and their widths
// are the window's design, not widths the librarian chose. So too in a
// style whose scroll bars stand apart from the frame.
TEST_F(Edytor, ALongDictionaryOpensWithBothColumnsBesideTheScrollBar) {
    for (int i = 0; i < 200; ++i) Autorzy->Dopisz("Autor " + std::to_string(i), kKolorWpisu);
    const QString styl = QApplication::style()->name();
    for (bool obokRamki : {false, true}) {
        if (obokRamki) {
            // The window sizes itself for the style when it is made.
            QApplication::setStyle(new TStylPaskowObokRamki);
            delete edytor;
            ffvrelstringedit = edytor = new Tffvrelstringedit;
        }
        Edytuj(SlAutorzy, [&] {
            Celledi::TCellEdi* s = edytor->CellEdi1;
            QScrollBar* poziomy = s->horizontalScrollBar();
            EXPECT_EQ(poziomy->maximum(), poziomy->minimum()) << "at the opening, beside the frame: " << obokRamki;
            ASSERT_TRUE(QTest::qWaitFor([s] { return s->verticalScrollBar()->isVisible(); }));
            QCoreApplication::processEvents();
            EXPECT_FALSE(poziomy->isVisible()) << obokRamki;
            EXPECT_EQ(poziomy->maximum(), poziomy->minimum()) << obokRamki;
            EXPECT_LE(s->CalyRozmiar().width() - 2 * s->frameWidth(), s->viewport()->width()) << obokRamki;
            for (int x = 0; x < 2; ++x) EXPECT_FALSE(s->DajSzerokoscIo(x).wybrana) << x;
        });
    }
    QApplication::setStyle(QStyleFactory::create(styl));
}

// Typed keys rename the entry of the text column and set the modified flag;
// a key on the count column changes nothing.
TEST_F(Edytor, TypingRenamesTheEntryOfTheTextColumnOnly) {
    Edytuj(SlAutorzy, [&] {
        edytor->CellEdi1->setFocus();
        edytor->CellEdi1->UstawKursor(1, 0);
        Klawisz(edytor->CellEdi1, Qt::Key_X, Qt::NoModifier, "x");
        EXPECT_FALSE(Ogolne->Zmieniony);
        edytor->CellEdi1->UstawKursor(0, 0);
        Klawisz(edytor->CellEdi1, 0, Qt::NoModifier, QString::fromUtf8("ś"));
        EXPECT_EQ((*Autorzy)[1].Tekst, C("Adamś"));
        EXPECT_TRUE(Ogolne->Zmieniony);
        Klawisz(edytor->CellEdi1, Qt::Key_Backspace);
        EXPECT_EQ((*Autorzy)[1].Tekst, "Adam");
        EXPECT_EQ(Autorzy->Znajdz("ADAM"), 1);
        // Insert and Ctrl+F do nothing here
        Klawisz(edytor->CellEdi1, Qt::Key_Insert);
        EXPECT_EQ(Autorzy->size(), 5u);
    });
}

// The cell-text window stores its text into the cursor's entry and sets
// the modified flag only when the text really changed.
TEST_F(Edytor, CellTextWindowSetsTheFlagOnlyForARealChange) {
    Edytuj(SlAutorzy, [&] {
        edytor->CellEdi1->UstawKursor(0, 1);  // Bruno
        Klawisz(edytor->CellEdi1, Qt::Key_F2);
        EXPECT_TRUE(okienko_->isVisible());
        EXPECT_EQ(okienko_->Memo1->toPlainText(), "Bruno");
        EXPECT_TRUE(okienko_->Memo1->isEnabled());
        okienko_->Memo1->setPlainText("Bruno");  // edited back to the same text
        okienko_->Oddaj();
        EXPECT_FALSE(Ogolne->Zmieniony);
        okienko_->Memo1->setPlainText("Bruno Schulz");
        okienko_->Oddaj();
        EXPECT_EQ((*Autorzy)[3].Tekst, "Bruno Schulz");
        EXPECT_TRUE(Ogolne->Zmieniony);
        edytor->CellEdi1->UstawKursor(1, 1);
        EXPECT_FALSE(edytor->MikroEdytowalne());
        Klawisz(edytor->CellEdi1, Qt::Key_F2);
        EXPECT_FALSE(okienko_->isVisible());
    });
    EXPECT_EQ(okienko_->parentWidget(), nullptr);  // given back to the program
}

// Deleting an entry renumbers the holdings' references and the rows.
TEST_F(Edytor, DeleteRenumbersTheReferencesAndTheRows) {
    Edytuj(SlAutorzy, [&] {
        edytor->CellEdi1->UstawKursor(0, 2);  // Mrozek, entry 0
        WPetli([&] { Klawisz(ffvrelpytanie, Qt::Key_Return); });
        edytor->SpeedButton2->click();
        EXPECT_EQ(Autorzy->size(), 4u);
        EXPECT_EQ(edytor->Panel1->text(), "4 ");
        EXPECT_EQ(Komorka(0, 2), "Orzeszkowa");
        const unsigned short potem[] = {1, 1, kBrakWpisu, 3, kBrakWpisu};
        for (size_t i = 0; i < std::size(potem); ++i) EXPECT_EQ((*Ksiazki)[i].aut, potem[i]) << i;
        EXPECT_TRUE(Ogolne->Zmieniony);
    });
    // Keywords: a list holding the deleted entry twice loses both.
    Klucze->Dopisz("a", kKolorWpisu);
    Klucze->Dopisz("b", kKolorWpisu);
    Klucze->Dopisz("c", kKolorWpisu);
    (*Ksiazki)[0].klucz = L({1, 2, 1, 0});
    Edytuj(SlKlucze, [&] {
        edytor->CellEdi1->UstawKursor(0, 1);  // "b"
        WPetli([&] { Klawisz(ffvrelpytanie, Qt::Key_Return); });
        edytor->SpeedButton2Click();
        EXPECT_EQ((*Ksiazki)[0].klucz, L({1, 0}));
    });
}

// Colours of the selected rows; choosing the colour they already have is no change.
TEST_F(Edytor, ColourOfTheSelectedRows) {
    Opcje->TrybKolorow = TOpcje::KOLORY_REKORDU;
    plat::UstawWyborKoloru([](QColor& k) {
        k = plat::QKolor(0x123456);
        return true;
    });
    Edytuj(SlAutorzy, [&] {
        EXPECT_TRUE(edytor->Shape2->isVisible());
        edytor->CellEdi1->UstawKursor(0, 0);
        edytor->CellEdi1->SetSelection({1, 1, 2, 2});  // Adam and Bruno
        QTest::mouseClick(edytor->Shape2, Qt::LeftButton);
        EXPECT_EQ((*Autorzy)[1].Kolor, 0x123456u);
        EXPECT_EQ((*Autorzy)[3].Kolor, 0x123456u);
        EXPECT_EQ((*Autorzy)[0].Kolor, kKolorWpisu);
        EXPECT_TRUE(Ogolne->Zmieniony);
        Ogolne->Zmieniony = false;
        QTest::mouseClick(edytor->Shape2, Qt::LeftButton);
        EXPECT_FALSE(Ogolne->Zmieniony);
        TTekstOczka o;
        edytor->CellEdi1Oczko(edytor->CellEdi1, 0, 0, o);
        EXPECT_EQ(o.Podoczko.kolor, 0x123456u);
    });
    Opcje->TrybKolorow = TOpcje::KOLORY_SIATKI;
    Edytuj(SlAutorzy, [&] { EXPECT_FALSE(edytor->Shape2->isVisible()); });
}

TEST_F(Edytor, FilterThroughTheColumnFilterDialog) {
    Edytuj(SlAutorzy, [&] {
        WDialogu(filtr_, [&] {
            EXPECT_EQ(filtr_->windowTitle(), QString::fromUtf8("Filtr autorów"));
            ASSERT_EQ(filtr_->Pola.size(), 2u);
            filtr_->Pola[0]->setText("rz");
            filtr_->Button1->click();
            return;
        }, [&] {
            edytor->SpeedButton3->click();
            return 0;
        });
        EXPECT_EQ(edytor->Panel1->text(), "1 ");  // Orzeszkowa
        EXPECT_TRUE(edytor->Shape1->styleSheet().contains("#ff0000"));
    });
    EXPECT_EQ(edytor->Teksty[0], "rz");  // kept for the next opening
}

// Export writes the texts each ended by CR in the data's code page; the
// import of that file gives the same entries, and a file with LF line ends
// imports too.
TEST_F(Edytor, SloFilesRoundTripByteForByte) {
    const std::string plik = Folder() + "autorzy.slo";
    Plik(plik);
    Edytuj(SlAutorzy, [&] { edytor->SpeedButton8->click(); });
    std::string bajty;
    ASSERT_TRUE(plat::CzytajCalyPlik(plik, bajty));
    EXPECT_EQ(bajty, C("Mrozek\rAdam\rŻeromski\rBruno\rOrzeszkowa\r"));

    Edytuj(SlWydawnictwa, [&] {
        EXPECT_EQ(edytor->Rdzen, "wydawnictwa");
        edytor->SpeedButton9->click();
        EXPECT_EQ(edytor->Panel1->text(), "5 ");
        EXPECT_TRUE(Ogolne->Zmieniony);
        const std::string kopia = Folder() + "kopia.slo";
        Plik(kopia);
        edytor->SpeedButton8->click();
        std::string drugie;
        ASSERT_TRUE(plat::CzytajCalyPlik(kopia, drugie));
        EXPECT_EQ(drugie, bajty);
    });

    const std::string lf = Folder() + "lf.slo";
    ASSERT_TRUE(plat::ZapiszPlikAtomowo(lf, C("Adam\nNowak\nŁoś\n")));
    Plik(lf);
    (*Ksiazki)[4].aut = 6;  // "Łoś" once it is there
    Edytuj(SlAutorzy, [&] {
        edytor->SpeedButton9->click();
        ASSERT_EQ(Autorzy->size(), 7u);
        EXPECT_EQ((*Autorzy)[5].Tekst, "Nowak");
        EXPECT_EQ((*Autorzy)[6].Tekst, C("Łoś"));
        EXPECT_EQ((*Autorzy)[6].Liczba, 1);  // use counts recomputed
    });
}

}  // namespace
