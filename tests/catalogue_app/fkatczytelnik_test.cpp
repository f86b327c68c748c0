/*
 * Drives the viewer's reader dialog through its own widgets and reads the answers back from its
 * rows and count label. Otworz writes a test catalogue, starts the viewer on it and takes the
 * dialog into okno_, so it has to run before WOknie, which opens the dialog from the main window
 * and runs the checks while it is shown. After a search the rows hold the found reader when
 * exactly one matches, and the typed texts otherwise.
 */
#include "fkatczytelnik.h"

#include <iterator>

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
                // An ASSERT that fails inside akcja leaves akcja alone, so the Esc is still sent
                // and the open dialog does not hold up the run.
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
    // The order of the cases matters: "Kowalska" with "Jan" fits nobody, since no reader has both,
    // so Znaleziony is still 2 from the Nowak case before it. "Kowal" fits Kowalski and Kowalska,
    // hence 2 matches and rows left as typed, while "owalski" is found inside one name.
    const struct {
        const char* nazwisko;
        const char* imie;
        const char* karta;
        int ile;
        int znaleziony;       // the first match; a search that finds none keeps the last
        QStringList wiersze;  // all six rows after the search
    } przypadki[] = {
        {"Kowal", "", "", 2, 0, {"Kowal", "", "", "", "", ""}},
        {"Kowal", "anna", "", 1, 1, {"Kowalska", "Anna", "2", dzis, "0", "0"}},
        {"owalski", "", "", 1, 0, {"Kowalski", "Jan", "1", dzis, "2", "1"}},
        {"", "Jan", "3", 1, 2, {"Nowak", "Jan", "3", "-", "0", "0"}},
        {"Kowalska", "Jan", "", 0, 2, {"Kowalska", "Jan", "", "", "", ""}},
    };
    WOknie([&] {
        ASSERT_EQ(okno_->Wiersze.size(), 6u);
        EXPECT_EQ(okno_->Label1->text(), QStringLiteral("3 / 0"));
        for (const auto& p : przypadki) {
            SCOPED_TRACE(p.nazwisko + std::string("/") + p.imie);
            // A single match has written that reader's fields into the rows; they are emptied so
            // that the next search starts from its own texts.
            for (size_t i = 0; i < 6; ++i) Wpisz(i, "");
            Wpisz(0, p.nazwisko);
            Wpisz(1, p.imie);
            Wpisz(2, p.karta);
            Klawisz(okno_->Wiersze[0].pole, Qt::Key_Return);  // Enter is "Szukaj"
            EXPECT_EQ(okno_->Label1->text(), QStringLiteral("3 / %1").arg(p.ile));
            EXPECT_EQ(okno_->Znaleziony, p.znaleziony);
            for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Pole(i), p.wiersze[static_cast<qsizetype>(i)]) << i;
        }
    });
    // The texts stay for the next opening.
    WOknie([&] { EXPECT_EQ(Pole(0), QStringLiteral("Kowalska")); });
    EXPECT_EQ(okno_->Teksty[0], "Kowalska");
}

// Every reader field published, in column order: Kowalski with every
// attribute set and Nowak with none, his references absent or beyond their
// dictionaries.
TEST_F(OMnie, EveryFieldOfTheFoundReader) {
    // Two different days, so that the date columns cannot pass with their values swapped.
    const double zapisany = plat::Dzisiaj() - 400, wypisany = plat::Dzisiaj() - 10;
    Otworz([=] {
        // Positions 1 to 14 in the order of the constants put field k in row k, which is why Pole
        // is later asked with p.k.
        for (size_t k = 0; k < 14; ++k) Opcje->KatalogCzytelnicy[k].Pozycja = static_cast<int8_t>(k + 1);
        TCzytelnik& r = (*Czytelnicy)[0];
        r.plac.Dodaj(Placowki->ZnajdzLubDodaj(Cp("Szkoła Podstawowa")));
        r.plac.Dodaj(Placowki->ZnajdzLubDodaj(Cp("Gimnazjum")));
        r.poziom = Poziomy->ZnajdzLubDodaj(Cp("II"));
        r.oddz = Oddzialy->ZnajdzLubDodaj(Cp("2b"));
        r.typ.Dodaj(TypyCzytelnikow->ZnajdzLubDodaj(Cp("Uczeń")));
        r.adres = Cp("ul. Źródlana 5");
        r.opis = Cp("harcerz");
        r.data_zap = zapisany;
        r.data_wyp = wypisany;
        r.uwagi = Cp("lubi przygody");
        TCzytelnik& n = (*Czytelnicy)[2];
        n.num_kart = -1;
        // The size is the first index past the dictionary. It is read after "II" was looked up or
        // added above; read before that, it could have become the index of "II".
        n.poziom = static_cast<unsigned short>(Poziomy->size());
    });
    const QString zap = plat::QTekst(TekstDatySystemu(zapisany)), wyp = plat::QTekst(TekstDatySystemu(wypisany));
    // What Nowak lacks shows in three ways: "-" for references, dates and the card number, an
    // empty text for the address, description and remarks, and "0" for the two counts.
    const struct {
        int k;
        QString kowalski, nowak;
    } przypadki[] = {
        {KC_NAZWISKO, "Kowalski", "Nowak"},
        {KC_IMIE, "Jan", "Jan"},
        {KC_NUMER_KARTY, "1", "-"},
        {KC_PLACOWKA, QString::fromUtf8("Szkoła Podstawowa, Gimnazjum"), "-"},
        {KC_POZIOM, "II", "-"},
        {KC_ODDZIAL, "2b", "-"},
        {KC_TYP, QString::fromUtf8("Uczeń"), "-"},
        {KC_ADRES, QString::fromUtf8("ul. Źródlana 5"), ""},
        {KC_OPIS, "harcerz", ""},
        {KC_DATA_ZAPISANIA, zap, "-"},
        {KC_DATA_WYPISANIA, wyp, "-"},
        {KC_IL_WYP, "2", "0"},
        {KC_IL_ZALEGLOSCI, "1", "0"},
        {KC_UWAGI, "lubi przygody", ""},
    };
    WOknie([&] {
        ASSERT_EQ(okno_->Wiersze.size(), std::size(przypadki));
        for (const char* nazwisko : {"Kowalski", "Nowak"}) {
            SCOPED_TRACE(nazwisko);
            for (size_t i = 0; i < std::size(przypadki); ++i) Wpisz(i, "");
            Wpisz(0, nazwisko);
            Klawisz(okno_->Wiersze[0].pole, Qt::Key_Return);
            // The fields are compared only after exactly one match, since otherwise the rows would
            // still hold the search text.
            ASSERT_EQ(okno_->Label1->text(), QStringLiteral("3 / 1"));
            for (const auto& p : przypadki)
                EXPECT_EQ(Pole(static_cast<size_t>(p.k)), *nazwisko == 'K' ? p.kowalski : p.nowak) << p.k;
        }
    });
}

TEST_F(OMnie, ClearingWithOneReaderFillsItInAtOnceAndNoReaderCountsZero) {
    Otworz([] {
        // The higher position goes first: after removing 1, Nowak would move down to 1 and
        // position 2 would be past the end.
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
    // okno_ still points to the dialog of the first start, so it is taken anew from the global
    // after the second one.
    okno_ = ffkatczytelnik;
    WOknie([&] {
        Wykonaj(okno_, "Przycisk1");
        EXPECT_EQ(okno_->Label1->text(), QStringLiteral("0 / 0"));
    });
}

}  // namespace
