#include "fkatczytelnik.h"

#include <QLabel>
#include <QLineEdit>

#include "czytelnicy.h"
#include "days.h"
#include "katalog_testowy.h"
#include "katlosa.h"
#include "modalne.h"
#include "polecenia.h"
#include "przegladarka.h"
#include "qtekst.h"

namespace {

class OMnie : public Przegladarka {
protected:
    void Otworz(const std::function<void()>& zmien = {}) {
        Zapisz(Program() + "katalog.kat", ZrobKatalog(zmien));
        Uruchom();
        ASSERT_TRUE(bledy_.empty());
        okno_ = ffkatczytelnik;
    }
    // Opens the dialog and runs akcja inside it; the dialog is closed with Esc.
    void WOknie(const std::function<void()>& akcja) {
        WDialogu(
            okno_,
            [&] {
                akcja();
                Klawisz(okno_->Wiersze.at(0).pole, Qt::Key_Escape);
            },
            [] {
                Wykonaj(ffkatmain, "Przycisk2");
                return 0;
            });
    }
    QString Pole(size_t i) const { return okno_->Wiersze.at(i).pole->text(); }
    void Wpisz(size_t i, const char* tekst) { okno_->Wiersze.at(i).pole->setText(QString::fromUtf8(tekst)); }

    Tffkatczytelnik* okno_ = nullptr;
};

TEST_F(OMnie, OneMatchingReaderFillsEveryRowSeveralFillNothing) {
    Otworz();
    const QString dzis = plat::QTekst(TekstDatySystemu(plat::Dzisiaj()));
    const struct {
        const char* nazwisko;
        const char* imie;
        const char* karta;
        int ile;
        QStringList wiersze;  // all six rows after the search
    } przypadki[] = {
        {"Kowal", "", "", 2, {"Kowal", "", "", "", "", ""}},
        {"Kowal", "anna", "", 1, {"Kowalska", "Anna", "2", dzis, "0", "0"}},
        {"owalski", "", "", 1, {"Kowalski", "Jan", "1", dzis, "2", "1"}},
        {"", "Jan", "3", 1, {"Nowak", "Jan", "3", "-", "0", "0"}},
        {"Kowalska", "Jan", "", 0, {"Kowalska", "Jan", "", "", "", ""}},
    };
    WOknie([&] {
        ASSERT_EQ(okno_->Wiersze.size(), 6u);
        EXPECT_EQ(okno_->Label1->text(), QStringLiteral("3 / 0"));
        for (const auto& p : przypadki) {
            SCOPED_TRACE(p.nazwisko + std::string("/") + p.imie);
            for (size_t i = 0; i < 6; ++i) Wpisz(i, "");
            Wpisz(0, p.nazwisko);
            Wpisz(1, p.imie);
            Wpisz(2, p.karta);
            Klawisz(okno_->Wiersze[0].pole, Qt::Key_Return);  // Enter is "Szukaj"
            EXPECT_EQ(okno_->Label1->text(), QStringLiteral("3 / %1").arg(p.ile));
            for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Pole(i), p.wiersze[static_cast<qsizetype>(i)]) << i;
        }
    });
    // The texts stay for the next opening.
    WOknie([&] { EXPECT_EQ(Pole(0), QStringLiteral("Kowalska")); });
    EXPECT_EQ(okno_->Teksty[0], "Kowalska");
}

TEST_F(OMnie, ClearingWithOneReaderFillsItInAtOnceAndNoReaderCountsZero) {
    Otworz([] {
        Czytelnicy->Usun(2);
        Czytelnicy->Usun(1);
    });
    WOknie([&] {
        Wpisz(0, "Nikt");
        Wykonaj(okno_, "Przycisk1");
        EXPECT_EQ(okno_->Label1->text(), QStringLiteral("1 / 0"));
        EXPECT_EQ(Pole(0), QStringLiteral("Nikt"));
        Wykonaj(okno_, "Przycisk3");  // "Czyść": every empty text matches the one reader
        EXPECT_EQ(okno_->Label1->text(), QStringLiteral("1 / 1"));
        EXPECT_EQ(Pole(0), QStringLiteral("Kowalski"));
    });
    UsunOknaKatalogu();
    Zapisz(Program() + "katalog.kat", ZrobKatalog([] {
               while (!Czytelnicy->empty()) Czytelnicy->Usun(0);
           }));
    Uruchom();
    okno_ = ffkatczytelnik;
    WOknie([&] {
        Wykonaj(okno_, "Przycisk1");
        EXPECT_EQ(okno_->Label1->text(), QStringLiteral("0 / 0"));
    });
}

}  // namespace
