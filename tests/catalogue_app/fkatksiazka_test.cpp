/*
 * Tests the viewer's book list and its filter dialog on a small catalogue written for each test.
 * Otworz builds and saves the catalogue, starts the viewer and opens the list into lista_, so each
 * test calls it first. Cells are read through the list's own cell handler, which gives both text
 * and colour. Filters are set either directly in Filtry, followed by Odswiez, or by typing in the
 * dialog that Filtruj opens; the tests then compare the rows, the caption and the button's colour.
 */
#include "fkatksiazka.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "fkatfiltr.h"
#include "katlosa.h"
#include "katalog_testowy.h"
#include "ksiazki.h"
#include "modalne.h"
#include "opcje.h"
#include "polecenia.h"
#include "polskie_litery.h"
#include "przegladarka.h"
#include "przycisk.h"
#include "qtekst.h"

using Celledi::TTekstOczka;

namespace {

// The viewer started on the test catalogue, its book list open.
class ListaKsiazek : public Przegladarka {
protected:
    // zmien runs while the catalogue is being built, before it is saved, so the viewer reads the
    // changed records and column settings from the file.
    void Otworz(const std::function<void()>& zmien = {}) {
        Zapisz(Program() + "katalog.kat", ZrobKatalog(zmien));
        Uruchom();
        ASSERT_TRUE(bledy_.empty());
        Wykonaj(ffkatmain, "Przycisk1");
        lista_ = ffkatksiazka;
        ASSERT_TRUE(lista_->isVisible());
    }
    // The text of display column x in every row, top down (UTF-8).
    std::vector<std::string> Kolumna(int x) const {
        std::vector<std::string> w;
        for (int y = 0; y < lista_->IleWierszy(); ++y) w.push_back(plat::Cp1250DoUtf8(Oczko(x, y).DajTekst(0)));
        return w;
    }
    // Calls the handler directly with display coordinates, so a cell can be checked without being
    // painted or scrolled into view.
    TTekstOczka Oczko(int x, int y) const {
        TTekstOczka o;
        lista_->CellEdi1Oczko(lista_->CellEdi1, x, y, o);
        return o;
    }
    static void Wpisz(QWidget* w, const QString& tekst) {
        // Qt names a letter key by its upper-case code, while the text carries the letter itself:
        // "r" goes out as key 0x52 with the text "r".
        for (QChar c : tekst) Klawisz(w, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }

    Tffkatksiazka* lista_ = nullptr;
};

using Tytuly = std::vector<std::string>;

TEST_F(ListaKsiazek, WrittenOffHoldingsAreNeverListedAndTheCaptionCountsBoth) {
    Otworz();
    EXPECT_EQ(lista_->windowTitle(), QString::fromUtf8(" Katalog książek. Wszystkie: 5, widoczne: 3"));
    EXPECT_EQ(lista_->IleKolumn(), 3);
    EXPECT_EQ(Kolumna(0), (Tytuly{"Krzyżacy", "Lalka", "Przedwiośnie"}));
    EXPECT_EQ(Kolumna(1), (Tytuly{"Sienkiewicz Henryk", "Prus Bolesław", "Żeromski Stefan"}));

    // Not even a filter that names them, in any column, brings them back.
    ffkatfiltr->CheckBox1->setChecked(true);
    for (const char* tekst : {"Popio", "Quo"}) {
        // Setting a filter changes nothing by itself; the rows follow at the Odswiez call.
        lista_->Filtry[0] = Cp(tekst);
        lista_->Odswiez(TOdswiez::Wszystko);
        EXPECT_EQ(lista_->IleWierszy(), 0) << tekst;
    }
    // Left in place, "Quo" would go on filtering the titles while the author filter is being
    // tested.
    lista_->Filtry[0].clear();
    lista_->Filtry[1] = Cp("Sienkiewicz");
    lista_->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(Kolumna(0), Tytuly{"Krzyżacy"});
    // The first number still counts the two holdings written off, and only the second follows the
    // filter.
    EXPECT_EQ(lista_->windowTitle(), QString::fromUtf8(" Katalog książek. Wszystkie: 5, widoczne: 1"));
    // An empty list still shows one empty row.
    lista_->Filtry[1] = Cp("Nikt");
    lista_->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(lista_->CellEdi1->Ily(), 1);
    // The grid's single row has no holding behind it here, so the handler must answer with an
    // empty text for a row beyond the list.
    EXPECT_EQ(Oczko(0, 0).DajTekst(0), "");
}

TEST_F(ListaKsiazek, FiltersByColumnAnywhereAndWithOr) {
    Otworz();
    // Without gdziekolwiek a text must stand at the beginning: "mski" finds nothing, but "MSKI"
    // with it is found inside "Żeromski", whatever the letter case. The word "lub" joins two
    // alternatives only with zapytania on; with it off the whole phrase is looked for as it
    // stands, and no author begins so.
    const struct {
        int kolumna;
        const char* tekst;
        bool gdziekolwiek;
        bool zapytania;
        Tytuly tytuly;
    } przypadki[] = {
        {1, "Żero", false, false, {"Przedwiośnie"}},
        {1, "mski", false, false, {}},
        {1, "MSKI", true, false, {"Przedwiośnie"}},
        {1, "Żeromski lub Sienkiewicz", false, true, {"Krzyżacy", "Przedwiośnie"}},
        {1, "Żeromski lub Sienkiewicz", false, false, {}},
        {0, "lalka", false, false, {"Lalka"}},
        {2, "5", false, false, {"Krzyżacy"}},
        {2, "", false, false, {"Krzyżacy", "Lalka", "Przedwiośnie"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        // The cases filter different columns, so the text of the case before must not stay behind
        // in its column.
        lista_->Filtry.fill(std::string());
        lista_->Filtry[static_cast<size_t>(p.kolumna)] = Cp(p.tekst);
        ffkatfiltr->CheckBox1->setChecked(p.gdziekolwiek);
        Opcje->ZlozonePytania = p.zapytania;
        lista_->Odswiez(TOdswiez::Wszystko);
        EXPECT_EQ(Kolumna(0), p.tytuly);
    }
}

TEST_F(ListaKsiazek, CellsColoursAndTheCurrentCellsText) {
    Otworz();
    // "Przedwiośnie" is lent: the lent colour in every mode.
    for (int tryb : {TOpcje::KOLORY_SIATKI, TOpcje::KOLORY_REKORDU, TOpcje::KOLORY_KOLUMNY}) {
        Opcje->TrybKolorow = tryb;
        EXPECT_EQ(Oczko(0, 2).Podoczko.kolor, Opcje->Kolory[TOpcje::KOLOR_WYPOZYCZONEJ]);
    }
    Opcje->TrybKolorow = TOpcje::KOLORY_KOLUMNY;
    // Row 0 is used for the other two modes because it is not lent; on a lent row the lent colour
    // would hide the colour of the column or the record.
    EXPECT_EQ(Oczko(1, 0).Podoczko.kolor, Opcje->KatalogKsiazki[KK_AUTOR].Kolor);
    Opcje->TrybKolorow = TOpcje::KOLORY_REKORDU;
    // A row number is not a record position: "Krzyżacy" is shown in row 0 but is record 4.
    EXPECT_EQ(Oczko(1, 0).Podoczko.kolor, (*Ksiazki)[4].kolor);

    lista_->CellEdi1->UstawKursor(1, 2);
    EXPECT_EQ(lista_->Memo1->toPlainText(), QString::fromUtf8("Żeromski Stefan"));
}

// Every column of the book list published, in column order: "Lalka" with
// every attribute set (a returned loan, pre-denomination amounts, a loss
// number and a write-off date that do not write it off) and a holding with
// none, its references absent or beyond their dictionaries.
TEST_F(ListaKsiazek, EveryColumnShowsItsAttributeOfAHolding) {
    const double wpis = plat::Dzisiaj() - 400;
    Otworz([wpis] {
        // Gives each column the position of its constant plus one, so all are shown in the order
        // of the constants and Oczko can take a KK_ value as its display column.
        for (size_t k = 0; k < KOLUMN_KSIAZKI; ++k) Opcje->KatalogKsiazki[k].Pozycja = static_cast<int8_t>(k + 1);
        TKsiazka& b = (*Ksiazki)[0];
        b.seria_wyd = Serie->ZnajdzLubDodaj(Cp("Żółta seria"));
        b.rodz.Dodaj(Rodzaje->ZnajdzLubDodaj(Cp("Powieść")));
        b.rodz.Dodaj(Rodzaje->ZnajdzLubDodaj(Cp("Epika")));
        b.wyd = Wydawnictwa->ZnajdzLubDodaj(Cp("Gebethner i Wolff"));
        b.rok_wyd = 1890;
        b.tom = 2;
        b.sygn = "P-12";
        b.isbn = "83-01-00000-1";
        b.klucz.Dodaj(Klucze->ZnajdzLubDodaj(Cp("Warszawa")));
        b.ukd = "821.162.1";
        b.opis = Cp("wydanie pierwsze");
        b.cena = 12.5;
        b.wart = 234.5;
        b.denom = 1;
        b.odpow = Odpowiedzialni->ZnajdzLubDodaj(Cp("Nowakowa"));
        b.dow_nab = "F/7";
        b.form_nab = FormyNabycia->ZnajdzLubDodaj(Cp("Zakup"));
        b.data_wpis = wpis;
        // If this number or the date of -1 below counted as a write-off, "Lalka" would drop out of
        // the list and its row could not be found.
        b.num_ubyt = "(0)";
        b.dow_kas = "DK/1";
        b.pow_kas = PowodyKasacji->ZnajdzLubDodaj(Cp("Zniszczenie"));
        b.data_kas = -1;
        b.uwagi = Cp("półka 3");
        Ksiazki->Dodaj(-1);
        TKsiazka& pusta = (*Ksiazki)[Ksiazki->size() - 1];
        pusta.tyt = "Pusta";
        pusta.data_wpis = 0;
        pusta.rok_wyd = 0;
        // The first index past the dictionary, read after "Żółta seria" was looked up or added for
        // "Lalka"; read earlier, it could have come to mean that series.
        pusta.seria_wyd = static_cast<unsigned short>(Serie->size());
        pusta.wyd = static_cast<unsigned short>(Wydawnictwa->size());
    });
    ASSERT_EQ(lista_->IleKolumn(), KOLUMN_KSIAZKI);
    const std::string data = plat::Cp1250DoUtf8(TekstDatySystemu(wpis));
    // Amounts get a decimal comma and two places, so 12.5 becomes "12,50", and a denom of 1 reads
    // "Tak". For the bare holding a zero entry date and a zero loan count are left blank, but a
    // zero year is shown as "0".
    const struct {
        int k;
        std::string lalka, pusta;
    } przypadki[] = {
        {KK_TYTUL, "Lalka", "Pusta"},
        {KK_SERIA, "Żółta seria", ""},
        {KK_AUTOR, "Prus Bolesław", ""},
        {KK_RODZAJ, "Powieść, Epika", ""},
        {KK_WYDAWNICTWO, "Gebethner i Wolff", ""},
        {KK_ROK_WYDANIA, "1890", "0"},
        {KK_TOM, "2", ""},
        {KK_SYGNATURA, "P-12", ""},
        {KK_NUMER_INW, "1", ""},
        {KK_ISBN, "83-01-00000-1", ""},
        {KK_KLUCZE, "Warszawa", ""},
        {KK_UKD, "821.162.1", ""},
        {KK_OPIS, "wydanie pierwsze", ""},
        {KK_CENA, "12,50", ""},
        {KK_WARTOSC, "234,50", ""},
        {KK_DENOMINACJA, "Tak", ""},
        {KK_ODPOWIADA, "Nowakowa", ""},
        {KK_DOWOD_NABYCIA, "F/7", ""},
        {KK_FORMA_NABYCIA, "Zakup", ""},
        {KK_DATA_WPISU, data, ""},
        {KK_NUMER_UBYTKU, "(0)", ""},
        {KK_DOWOD_KASACJI, "DK/1", ""},
        {KK_POWOD_KASACJI, "Zniszczenie", ""},
        {KK_DATA_KASACJI, "", ""},
        {KK_IL_WYP, "1", ""},
        {KK_UWAGI, "półka 3", ""},
    };
    ASSERT_EQ(std::size(przypadki), static_cast<size_t>(KOLUMN_KSIAZKI));
    const Tytuly tytuly = Kolumna(0);
    const auto wiersz = [&](const char* tytul) {
        // A title that is not there gives the number of rows, one past the last valid row, and the
        // ASSERT_LT below then stops the test before a cell is read.
        return static_cast<int>(std::find(tytuly.begin(), tytuly.end(), tytul) - tytuly.begin());
    };
    const int lalka = wiersz("Lalka"), pusta = wiersz("Pusta");
    ASSERT_LT(std::max(lalka, pusta), lista_->IleWierszy());
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.k);
        EXPECT_EQ(plat::Cp1250DoUtf8(Oczko(p.k, lalka).DajTekst(0)), p.lalka);
        EXPECT_EQ(plat::Cp1250DoUtf8(Oczko(p.k, pusta).DajTekst(0)), p.pusta);
    }
}

TEST_F(ListaKsiazek, TheFilterDialogAppliesClearsAndShowsItsCaptionsAsPlainText) {
    Otworz([] { Opcje->KatalogKsiazki[KK_TYTUL].Naglowek = "<b>Tytul</b>"; });
    // The button's colour with no filter set, kept to see it change while a filter is in force and
    // come back after clearing.
    const uint32_t zwykly = lista_->Przycisk1->KolorTla1();
    // WDialogu hands back the result of Filtruj: true when the dialog was accepted, false when it
    // was left with Esc.
    const bool zatwierdzony = WDialogu(
        ffkatfiltr,
        [this, zwykly] {
            // One row for each of the three columns the list shows; Wiersze[1] therefore belongs
            // to the author column and to Filtry[1].
            ASSERT_EQ(ffkatfiltr->Wiersze.size(), 3u);
            QLabel* tytul = ffkatfiltr->Wiersze[0].etykieta;
            EXPECT_EQ(tytul->textFormat(), Qt::PlainText);
            EXPECT_EQ(tytul->text(), QStringLiteral("<b>Tytul</b>"));
            EXPECT_EQ(ffkatfiltr->Label1->text(), QStringLiteral("5 / 3"));
            QLineEdit* autor = ffkatfiltr->Wiersze[1].pole;
            autor->setFocus();
            Wpisz(autor, QString::fromUtf8("Żero"));
            Wykonaj(ffkatfiltr, "Przycisk4");  // "Zastosuj": the list behind follows at once
            EXPECT_EQ(lista_->IleWierszy(), 1);
            EXPECT_EQ(ffkatfiltr->Label1->text(), QStringLiteral("5 / 1"));
            EXPECT_NE(lista_->Przycisk1->KolorTla1(), zwykly);
            Wykonaj(ffkatfiltr, "Przycisk3");  // "Czyść"
            EXPECT_TRUE(autor->text().isEmpty());
            EXPECT_EQ(lista_->IleWierszy(), 3);
            EXPECT_EQ(lista_->Przycisk1->KolorTla1(), zwykly);
            Wpisz(autor, QStringLiteral("Prus"));
            Klawisz(autor, Qt::Key_Return);  // Enter is "OK"
        },
        [] { return ffkatksiazka->Filtruj(); });
    EXPECT_TRUE(zatwierdzony);
    EXPECT_EQ(lista_->Filtry[1], "Prus");
    lista_->Odswiez(TOdswiez::Wszystko);
    EXPECT_EQ(Kolumna(0), Tytuly{"Lalka"});
    // The rows exist only while the dialog is open, so a pointer such as autor must not be used
    // after it closes.
    EXPECT_TRUE(ffkatfiltr->Wiersze.empty());

    // "Anuluj" after "Zastosuj" keeps what was applied, not what was typed after it.
    const bool anulowany = !WDialogu(
        ffkatfiltr,
        [] {
            QLineEdit* tytul = ffkatfiltr->Wiersze[0].pole;
            Wpisz(tytul, QStringLiteral("La"));
            Wykonaj(ffkatfiltr, "Przycisk4");
            // The box now reads "Lax", but "La" was the text applied, and that is what Filtry[0]
            // must hold after Esc.
            Wpisz(tytul, QStringLiteral("x"));
            Klawisz(tytul, Qt::Key_Escape);
        },
        [] { return ffkatksiazka->Filtruj(); });
    EXPECT_TRUE(anulowany);
    EXPECT_EQ(lista_->Filtry[0], "La");
}

// The viewer's windows that take keys, with the Polish letters typed with
// AltGr: in the list they run no command (Ctrl+F and the like) and change
// nothing; in the filter dialog they reach the edit box.
TEST_F(ListaKsiazek, APolishLetterTypedWithAltGrRunsNoCommand) {
    Otworz();
    const std::vector<TLiteraAltGr> litery = LiteryAltGr();
    for (const TLiteraAltGr& z : litery) {
        bool dialog = false;
        // Queued before the key is sent: a modal dialog opened by the key would keep Klawisz from
        // returning, and this check notes the dialog and closes it so that the loop can go on.
        WPetli([&] {
            dialog = QApplication::activeModalWidget() != nullptr;
            if (dialog) QApplication::activeModalWidget()->close();
        });
        Klawisz(lista_->CellEdi1, z.klawisz, z.mod, z.tekst);
        // Lets the queued check run when no dialog appeared, before the flag is read and goes out
        // of scope.
        QApplication::processEvents();
        EXPECT_FALSE(dialog) << z.tekst.toStdString() << " " << z.mod.toInt();
        EXPECT_EQ(lista_->IleWierszy(), 3);
    }
    WDialogu(
        ffkatfiltr,
        [&] {
            QLineEdit* tytul = ffkatfiltr->Wiersze[0].pole;
            QString oczekiwany;
            // The same keys must now arrive as text: the box has to collect the letters in order,
            // and none of them may close the dialog.
            for (const TLiteraAltGr& z : litery) {
                Klawisz(tytul, z.klawisz, z.mod, z.tekst);
                oczekiwany += z.tekst;
            }
            EXPECT_EQ(tytul->text(), oczekiwany);
            EXPECT_TRUE(ffkatfiltr->isVisible());
            Klawisz(tytul, Qt::Key_Escape);
        },
        [] { return ffkatksiazka->Filtruj(); });
}

}  // namespace
