#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>

#include "dialogi.h"
#include "fdruk.h"
#include "fvrelczytelnik.h"
#include "fvrelpytanie.h"
#include "fvrelupomn.h"
#include "fvrelwypozczyt.h"
#include "lada.h"
#include "modalne.h"

namespace {

class Upomnienia_ : public Lada {
protected:
    void SetUp() override {
        Lada::SetUp();
        Zasoby(4, 3);
        Kolumny(TAB_UPOMNIENIA, {0, 1, 3, 5});
        drukarka_.setOutputFormat(QPrinter::PdfFormat);
        drukarka_.setPageSize(QPageSize(QPageSize::A4));
        drukarka_.setOutputFileName(Plik());
        ffdruk->UstawDrukarke(&drukarka_);
        plat::UstawWyborDrukarki([](QPrinter&) { return false; });
        plat::UstawWyborPliku([](plat::TWyborPliku&) { return false; });
        przetrzymana_ = dzis_ - Opcje->OkresWypozyczenia - 1;
    }
    void TearDown() override {
        ffdruk->UstawDrukarke(nullptr);
        plat::UsunOdpowiedzi();
        Lada::TearDown();
    }
    QString Plik() const { return QString::fromStdString(dom_ + "upomnienia.pdf"); }
    TWypozyczenia& Loans(size_t r) { return (*Czytelnicy)[r].wypozyczenia; }
    // "Upomnienie" on reader r's card, with akcja run in the reminder window.
    bool Upomnij(size_t r, const std::function<void()>& akcja) {
        ffvrelwypozczyt->Pokaz(static_cast<int32_t>(r));
        return WModalnym([&] { Wyzwol(ffvrelwypozczyt, "Button3"); }, akcja);
    }
    // "Odnotuj", with the print dialog printing at once.
    void Odnotuj() {
        WPetli([] { Klawisz(ffdruk->Edit1, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); });
        Wyzwol(ffvrelupomn, "Odnotuj");
    }

    QPrinter drukarka_;
    double przetrzymana_ = 0;
};

TEST_F(Upomnienia_, AReaderWithoutLoansIsNotReminded) {
    EXPECT_FALSE(Upomnij(0, [] {}));
    EXPECT_FALSE(ffvrelupomn->isVisible());
}

// Every overdue loan of the reader is listed, not only the cursor row's;
// closing without recording changes no date.
TEST_F(Upomnienia_, ClosingWithoutRecordingChangesNothing) {
    Wypozycz(1, 0, przetrzymana_);
    Wypozycz(1, 1, dzis_);
    Wypozycz(1, 2, przetrzymana_ - 3);
    EXPECT_TRUE(Upomnij(1, [] {
        EXPECT_EQ(ffvrelupomn->IleWierszy(), 2);
        Wyzwol(ffvrelupomn, "Zamknij");
    }));
    EXPECT_FALSE(ffvrelupomn->Zapisano);
    for (const TWypCzy& w : Loans(1)) EXPECT_EQ(w.data_upomnienia, 0);
    EXPECT_FALSE(Ogolne->Zmieniony);
}

// A struck entry (after the question) keeps its loan's earlier reminder
// date and is not printed; the others are recorded with today's date,
// their holdings' histories follow, the card counts them as reminded, and
// the printed form holds the title and one row per remaining entry.
TEST_F(Upomnienia_, RecordingDatesTheListedLoansAndPrintsTheForm) {
    Wypozycz(1, 0, przetrzymana_);
    Wypozycz(1, 1, przetrzymana_ - 1, 0, przetrzymana_ + 1);
    Wypozycz(1, 2, przetrzymana_ - 2);
    EXPECT_TRUE(Upomnij(1, [&] {
        ASSERT_EQ(ffvrelupomn->IleWierszy(), 3);
        // the sort is the reminder comparator's; find the row of holding 1
        int y = 0;
        while (y < 3 && (*::Upomnienia)[static_cast<size_t>(ffvrelupomn->Rekord(y))].wypozyczenie != 1) ++y;
        ffvrelupomn->CellEdi1->SetKury(y);
        EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelupomn, "NieDrukuj"); },
                              [] { Klawisz(ffvrelpytanie, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }));
        EXPECT_EQ(ffvrelupomn->IleWierszy(), 2);
        Odnotuj();
        EXPECT_TRUE(ffvrelupomn->isVisible());  // it stays open until closed
        Wyzwol(ffvrelupomn, "Zamknij");
    }));
    EXPECT_EQ(Loans(1)[0].data_upomnienia, dzis_);
    EXPECT_EQ(Loans(1)[1].data_upomnienia, przetrzymana_ + 1);
    EXPECT_EQ(Loans(1)[2].data_upomnienia, dzis_);
    EXPECT_EQ((*Ksiazki)[2].wypozyczenia[0].data_upomnienia, dzis_);
    EXPECT_TRUE(Ogolne->Zmieniony);
    EXPECT_EQ(ffvrelwypozczyt->Wartosci[3]->text(), QStringLiteral("3"));

    const std::string tekst = Uruchom("pdftotext", {"-layout", Plik(), "-"});
    EXPECT_NE(tekst.find("Formularz upominania"), std::string::npos) << tekst;
    int wierszy = 0;
    for (size_t p = tekst.find("Nowak1"); p != std::string::npos; p = tekst.find("Nowak1", p + 1)) ++wierszy;
    EXPECT_EQ(wierszy, 2) << tekst;
    EXPECT_NE(tekst.find("t0"), std::string::npos);
    EXPECT_NE(tekst.find("t2"), std::string::npos);
    EXPECT_EQ(tekst.find("t1"), std::string::npos);
}

// No overdue loan: the list is empty; recording records nothing but
// still answers true; with nothing changed the data is not marked.
TEST_F(Upomnienia_, AnEmptyListStillRecords) {
    Wypozycz(0, 0, dzis_);
    Ogolne->Zmieniony = false;
    EXPECT_TRUE(Upomnij(0, [&] {
        EXPECT_EQ(ffvrelupomn->IleWierszy(), 0);
        Odnotuj();
        Wyzwol(ffvrelupomn, "Zamknij");
    }));
    EXPECT_TRUE(ffvrelupomn->Zapisano);
    EXPECT_FALSE(Ogolne->Zmieniony);
    EXPECT_EQ(Loans(0)[0].data_upomnienia, 0);
}

// The readers list renames the reader and reminds it of its overdue book
// while the card stands open behind; activated again, the card shows the
// new name in its caption and counts the reminder.
TEST_F(Upomnienia_, TheCardShowsWhatTheReadersListChangedOnceActivated) {
    Kolumny(TAB_CZYTELNICY, {KC_NAZWISKO});
    Wypozycz(1, 0, przetrzymana_);
    Wypozycz(1, 1, dzis_);
    auto* karta = ffvrelwypozczyt;
    karta->Pokaz(1);
    EXPECT_EQ(karta->windowTitle(), QStringLiteral("Jan Nowak1"));
    EXPECT_EQ(karta->Wartosci[3]->text(), QStringLiteral("0"));

    PiszWLiscie(ffvrelczytelnik, 1, "x");
    ASSERT_EQ(std::string_view((*Czytelnicy)[1].nazw), "Nowak1x");
    EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelczytelnik, "Ponaglij"); }, [this] {
        EXPECT_EQ(ffvrelupomn->IleWierszy(), 1);
        Odnotuj();
        Wyzwol(ffvrelupomn, "Zamknij");
    }));
    ASSERT_EQ(Loans(1)[0].data_upomnienia, dzis_);

    karta->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(karta));
    EXPECT_EQ(karta->windowTitle(), QStringLiteral("Jan Nowak1x"));
    EXPECT_EQ(karta->Wartosci[3]->text(), QStringLiteral("1"));
    EXPECT_EQ(karta->Wartosci[2]->text(), QStringLiteral("1"));
}

}  // namespace
