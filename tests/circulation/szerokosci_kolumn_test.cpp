// Column widths of the summaries, the loan card and the holding's history
// as a librarian meets them: opened through the menu with long school
// names, publishers, titles and dates, every heading and every text in view
// is whole, as far as the window has room, with no border dragged. A width
// the librarian dragged stays through a rebuild of the rows, a reopening,
// a save and a read; a layout stored in a data file shows as stored, and a
// stored design width still fits the texts and goes back to the file as it
// was read. "Wygląd tabeli" and the options change widths at run time
// without a fitted width reaching the file, and the least size of a report
// and of the picker follows the sizes chosen there. The suite runs at the
// default font resolution and again at 120 dots per inch.
#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

#include "cale_napisy_siatki.h"
#include "celledi.h"
#include "cp1250.h"
#include "czcionki.h"
#include "dane.h"
#include "dialogczcionki.h"
#include "fopcje.h"
#include "fvrelczytelnik.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "fvrelmultilist.h"
#include "fvrelopcje.h"
#include "fvrelraportogolny.h"
#include "fvrelwypozczyt.h"
#include "fvrelwypozksi.h"
#include "fvrelzestawienie.h"
#include "lada.h"
#include "plik_danych.h"
#include "polecenia.h"
#include "slowniki.h"
#include "stany_okien.h"

namespace {

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

// The blocks of the window states of the three windows.
constexpr int kKarta = 5;
constexpr int kHistoria = 6;
constexpr int kZestawienie = 16;

std::string C(const char* utf8) { return plat::Utf8DoCp1250(utf8); }

// The width of a text as the grid draws it in one of its fonts: its widest
// line, the pixel kept free on either side included.
int Szerokosc(const TCellEdi* s, const uklad::TOpisCzcionki& czcionka, const std::string& tekst) {
    const QFontMetrics miary(Celledi::QCzcionka(czcionka), s->viewport());
    int w = 0;
    for (const QString& linia : TCellEdi::TekstDoRysowania(tekst).split(QLatin1Char('\n')))
        w = std::max(w, miary.horizontalAdvance(QString(linia).remove(QLatin1Char('&'))));
    return w + 2;
}

// What is cut in the grid: each heading, and each text of the rows in view,
// wider than its column, as "column: text". The grid's columns must stay
// within its visible width; a text may be cut only when they fill it (the
// window has no more room).
std::vector<std::string> Uciete(const TCellEdi* s) {
    std::vector<std::string> uciete;
    // Where the last column ends: every column with its line.
    EXPECT_LE(s->CalyRozmiar().width() - 2 * s->frameWidth(), s->viewport()->width())
        << "the columns reach past the window";
    for (int x = 0; x < s->Ilx(); ++x) {
        const int szer = s->GetSzerIo(x);
        auto sprawdz = [&](const uklad::TOpisCzcionki& czcionka, const std::string& tekst) {
            if (Szerokosc(s, czcionka, tekst) > szer)
                uciete.push_back(std::to_string(x) + ": " + plat::Cp1250DoUtf8(tekst));
        };
        TTekstOczka naglowek;
        s->OnTopInfo(const_cast<TCellEdi*>(s), x, naglowek);
        sprawdz(s->FontInfo(), naglowek.DajTekst(0));
        for (int y = 0; y < s->Ily() && !s->CellRect(x + 1, y + 1).isNull(); ++y) {
            TTekstOczka oczko;
            s->OnOczko(const_cast<TCellEdi*>(s), x, y, oczko);
            sprawdz(s->Font(), oczko.DajTekst(0));
            sprawdz(s->FontKursor(), oczko.DajTekst(0));
        }
    }
    if (!uciete.empty() && cale::KolumnyWypelniajaWidok(s)) uciete.clear();
    return uciete;
}

std::string Lista(const std::vector<std::string>& teksty) {
    std::string t;
    for (const std::string& s : teksty) t += "\n  " + s;
    return t;
}

// A mouse drag of the right edge of data column x's heading by dx pixels.
void PrzeciagnijKrawedz(TCellEdi* s, int x, int dx) {
    const QRect naglowek = s->CellRect(x + 1, 0);
    ASSERT_FALSE(naglowek.isNull()) << "column " << x << " not in view";
    const QPoint krawedz(naglowek.right() + 1, naglowek.center().y());
    auto mysz = [s](QEvent::Type typ, QPoint p, Qt::MouseButton przycisk, Qt::MouseButtons wcisniete) {
        QMouseEvent e(typ, p, s->viewport()->mapToGlobal(p), przycisk, wcisniete, Qt::NoModifier);
        QApplication::sendEvent(s->viewport(), &e);
    };
    mysz(QEvent::MouseButtonPress, krawedz, Qt::LeftButton, Qt::LeftButton);
    mysz(QEvent::MouseMove, krawedz + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    mysz(QEvent::MouseButtonRelease, krawedz + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
}

std::vector<int> Szerokosci(const TCellEdi* s) {
    std::vector<int> w;
    for (int x = 0; x < s->Ilx(); ++x) w.push_back(s->GetSzerIo(x));
    return w;
}

// The summaries of the menu: command, kind.
struct TZestawienieMenu {
    const char* polecenie;
    int rodzaj;
};
const TZestawienieMenu kZestawienia[] = {
    {"Wydawnictwa1", 19},
    {"Rodzajezasobwwbibliotece1", 20},
    {"Obcieniaosbodpowiedzialnych1", 21},
    {"Efektywnornychformpozyskiwaniaksiek1", 22},
    {"Przyczynykasacjiksiek1", 23},
    {"Czytelnictwowplacwkachzespoyszk1", 24},
    {"Czytelnictwowoddziaach1", 25},
    {"rednieczytelnictwowoddziaach1", 25},
    {"Rodzajeczytelnikw1", 26},
};

class SzerokosciKolumn : public Lada {
protected:
    void SetUp() override {
        Lada::SetUp();
        Biblioteka();
    }

    // Two holdings with a long title, author and publisher, lent to a
    // reader with a long name and school, and returned on 2023-10-25; every
    // dictionary of a summary with a long entry besides a short one. The
    // card shows title, author and the three dates, the history name,
    // forename and the two dates.
    void Biblioteka() {
        Zasoby(2, 2);
        const char* dlugie[][2] = {
            {"Wydawnictwo Szkolne i Pedagogiczne w Warszawie", "PWN"},
            {"Podręczniki i zeszyty ćwiczeń do języków obcych", "Album"},
            {"Pracownia przyrody, techniki i informatyki szkoły", "Ja"},
            {"Dar komitetu rodzicielskiego i samorządu uczniów", "Zakup"},
            {"Zniszczenie przez czytelnika w czasie lekcji", "Zgubiona"},
            {"Liceum Ogólnokształcące nr 2 im. Marii Konopnickiej", "SP 1"},
            {"Klasa sportowa 3b z rozszerzoną matematyką i fizyką", "1a"},
            {"Nauczyciele emerytowani i stażyści oraz pracownicy", "Uczeń"},
        };
        TStrItemy* slowniki[] = {Wydawnictwa, Rodzaje, Odpowiedzialni, FormyNabycia,
                                 PowodyKasacji, Placowki, Oddzialy, TypyCzytelnikow};
        for (size_t i = 0; i < std::size(slowniki); ++i)
            for (const char* t : dlugie[i]) slowniki[i]->ZnajdzLubDodaj(C(t));
        for (TKsiazka& k : *Ksiazki) {
            k.tyt = C("Pan Tadeusz, czyli ostatni zajazd");
            k.aut = Autorzy->ZnajdzLubDodaj(C("Adam Mickiewicz"));
            k.wyd = Wydawnictwa->ZnajdzLubDodaj(C("Wydawnictwo Szkolne i Pedagogiczne w Warszawie"));
        }
        for (TCzytelnik& c : *Czytelnicy) {
            c.nazw = C("Brzęczyszczykiewicz-Wielkopolska");
            c.imie = C("Grzegorz");
            c.oddz = Oddzialy->ZnajdzLubDodaj(C("Klasa sportowa 3b z rozszerzoną matematyką i fizyką"));
            c.plac.Dodaj(Placowki->ZnajdzLubDodaj(C("Liceum Ogólnokształcące nr 2 im. Marii Konopnickiej")));
        }
        Wypozycz(0, 0, D(2023, 9, 25), D(2023, 10, 25));
        Wypozycz(0, 1, D(2023, 9, 26));
        Wypozycz(1, 0, D(2023, 10, 26), D(2023, 11, 25), D(2023, 11, 20));
        Kolumny(TAB_WYP_CZYTELNIKA, {KK_TYTUL, KK_AUTOR, KK_DATA_WYP, KK_DATA_ZWROTU, KK_DATA_UPO});
        Kolumny(TAB_WYP_KSIAZKI, {KC_NAZWISKO, KC_IMIE, KC_DATA_WYP, KC_DATA_ZWROTU});
        Ogolne->Zmieniony = false;
    }

    // Summary of the menu command; the check runs inside its modal loop with
    // the window shown, then the window closes.
    static void WZestawieniu(const char* polecenie, const std::function<void(Tffvrelzestawienie*)>& akcja) {
        Tffvrelzestawienie* z = ffvrelzestawienie;
        EXPECT_TRUE(WModalnym([&] { Wykonaj(ffvrelmain, polecenie); }, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), z) << polecenie;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(z)) << polecenie;
            akcja(z);
            z->close();
        })) << polecenie;
    }
    // The window that the command of a list opens for the record on row y
    // of the list, the list opened from the main menu.
    template <typename TOkno>
    static TOkno* ZListy(const char* menu, Tffvreluniwer* lista, int y, const char* polecenie, TOkno* okno) {
        Wykonaj(ffvrelmain, menu);
        lista->CellEdi1->SetKury(y);
        Wykonaj(lista, polecenie);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(okno));
        return okno;
    }
    // The card of reader r and the history of holding b.
    static Tffvrelwypozczyt* Karta(int r) { return ZListy("Czytelnicy1", ffvrelczytelnik, r, "Karta", ffvrelwypozczyt); }
    static Tffvrelwypozksi* Historia(int b) { return ZListy("Ksiazki1", ffvrelksiazka, b, "SpeedButton6", ffvrelwypozksi); }

    // A data file of this library whose window states give the summary, the
    // card and the history the layouts of their design, with the column
    // widths given (the header column first); each window's own rectangle.
    void ZrobPlik(const std::string& nazwa, const std::vector<int>& zestawienie, const std::vector<int>& karta,
                  const std::vector<int>& historia) {
        const TStanyOkien projekt = StanyProjektu();
        UtworzDane(true);
        Opcje->UstalKolejnoscKolumn();
        Biblioteka();
        const struct {
            int k;
            const std::vector<int>& szerokosci;
        } bloki[] = {{kZestawienie, zestawienie}, {kKarta, karta}, {kHistoria, historia}};
        for (const auto& b : bloki) {
            TStanOkna& stan = StanyOkien->Okno(b.k);
            stan.prostokat = TProstokat{40 + b.k, 30 + b.k, 40 + b.k + 640, 30 + b.k + 420};
            uklad::TUkladSiatki u = projekt.Okno(b.k).siatki[0]->uklad;
            u.ColWidths = b.szerokosci;
            stan.siatki[0] = TStanSiatki{u, -1};
        }
        ASSERT_TRUE(ZapiszPlikDanych(nazwa, false));
        UsunDane();
        UtworzOknaProgramu();
        UtworzOknaObiegu();
        Ogolne->Zmieniony = false;
    }
    // The layout of the design of block k's grid, as a window never opened
    // gives it to the store.
    static std::vector<int> Projekt(int k) {
        ZbierzStanyOkien();
        return StanyOkien->Okno(k).siatki[0]->uklad.ColWidths;
    }
    // The open command of the main window, the file chosen in its dialog.
    static void Odczytaj(const std::string& nazwa) {
        WPetli([&nazwa] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "no file dialog";
                return;
            }
            d->selectFile(QString::fromStdString(nazwa));
            static_cast<QDialog*>(d)->accept();
        });
        Bezpiecznik bezpiecznik;
        ASSERT_TRUE(Wykonaj(ffvrelmain, "Odczytaj1"));
        ASSERT_EQ(ffvrellosa->SaveDialog1.nazwaPliku, nazwa);
    }
    // A data file whose summary, card and history have the layouts of
    // their design (the history's four columns it shows), made and read
    // through the menu; the card's widths.
    std::vector<int> OdczytajProjekt(const std::string& plik) {
        const std::vector<int> karta = Projekt(kKarta);
        std::vector<int> historia = Projekt(kHistoria);
        historia.resize(5);
        ZrobPlik(plik, Projekt(kZestawienie), karta, historia);
        Odczytaj(plik);
        return karta;
    }
    // The column widths of block k as the file holds them.
    static std::vector<int> WPliku(int k) { return StanyOkien->Okno(k).siatki[0]->uklad.ColWidths; }

    // n clicks on a spinner's arrow (negative: down).
    static void Strzalka(QSpinBox* s, int n) {
        for (int i = 0; i < std::abs(n); ++i) Klawisz(s, n > 0 ? Qt::Key_Up : Qt::Key_Down);
    }

    // Reader 1's card grows to 81 loans: 80 of a short title, returned, the
    // last of holding 1, whose title is long.
    static constexpr const char* kDlugiTytul =
        "Zakład Narodowy im. Ossolińskich - Wydawnictwo Polskiej Akademii Nauk, tom drugi";
    void DlugaKarta() {
        Ksiazki->Dodaj(-1);
        const auto krotka = static_cast<int32_t>(Ksiazki->size() - 1);
        (*Ksiazki)[static_cast<size_t>(krotka)].tyt = "Lalka";
        (*Ksiazki)[1].tyt = C(kDlugiTytul);
        auto& wypozyczenia = (*Czytelnicy)[1].wypozyczenia;
        for (int i = 0; i < 80; ++i) wypozyczenia.emplace_back(krotka, D(2024, 1, 1) + i, D(2024, 1, 2) + i, 0);
        wypozyczenia.emplace_back(1, D(2024, 6, 1), 0, 0);
        Ksiazki->OdbudujWszystkieWypozyczenia();
        Ogolne->Zmieniony = false;
    }
    // Whether the long title shows on a row in view.
    static bool DlugiWWidoku(const TCellEdi* s) {
        for (int y = 0; y < s->Ily(); ++y) {
            if (s->CellRect(1, y + 1).isNull()) continue;
            TTekstOczka oczko;
            s->OnOczko(const_cast<TCellEdi*>(s), 0, y, oczko);
            if (oczko.DajTekst(0) == C(kDlugiTytul)) return true;
        }
        return false;
    }
};

// Every summary of the menu opens with its headings and the texts in view
// whole: long publishers, school names and classes, and "Liczba uczniów".
TEST_F(SzerokosciKolumn, EverySummaryOpensWithWholeHeadingsAndTexts) {
    for (const TZestawienieMenu& z : kZestawienia)
        WZestawieniu(z.polecenie, [&](Tffvrelzestawienie* okno) {
            EXPECT_EQ(okno->Dane.Rodzaj(), z.rodzaj) << z.polecenie;
            const std::vector<std::string> uciete = Uciete(okno->CellEdi1);
            EXPECT_TRUE(uciete.empty()) << z.polecenie << " cuts" << Lista(uciete);
        });
}

// The card and the history open with the dates, titles, authors and names
// whole, and so do they for another reader and another holding.
TEST_F(SzerokosciKolumn, TheLoanCardAndTheHistoryOpenWithWholeHeadingsAndTexts) {
    for (int r : {0, 1}) {
        const std::vector<std::string> uciete = Uciete(Karta(r)->CellEdi1);
        EXPECT_TRUE(uciete.empty()) << "the card of reader " << r << " cuts" << Lista(uciete);
    }
    for (int b : {0, 1}) {
        const std::vector<std::string> uciete = Uciete(Historia(b)->CellEdi1);
        EXPECT_TRUE(uciete.empty()) << "the history of holding " << b << " cuts" << Lista(uciete);
    }
}

// A width dragged with the mouse stays as dragged while the other columns
// keep fitting their texts: after the rows are rebuilt (another range of
// days, another reader), after the window is opened again, and after a save
// and a read of the file.
TEST_F(SzerokosciKolumn, AWidthTheLibrarianDraggedStaysAndTheOthersStillFit) {
    const std::string plik = dom_ + "biblioteka.skv";
    OdczytajProjekt(plik);

    int liczba = 0;  // the dragged width of the summary's column "Liczba uczniów"
    WZestawieniu("Czytelnictwowplacwkachzespoyszk1", [&](Tffvrelzestawienie* okno) {
        TCellEdi* s = okno->CellEdi1;
        liczba = s->GetSzerIo(1) - 40;
        PrzeciagnijKrawedz(s, 1, -40);
        EXPECT_EQ(s->GetSzerIo(1), liczba);
        okno->DateTimePicker1->setDate(QDate(2023, 1, 1));  // the rows again, for another range
        EXPECT_EQ(s->GetSzerIo(1), liczba);
        std::vector<std::string> uciete = Uciete(s);
        std::erase_if(uciete, [](const std::string& t) { return t.starts_with("1: "); });
        EXPECT_TRUE(uciete.empty()) << "cuts" << Lista(uciete);
    });
    WZestawieniu("Czytelnictwowoddziaach1", [&](Tffvrelzestawienie* okno) {
        EXPECT_EQ(okno->CellEdi1->GetSzerIo(1), liczba);
        std::vector<std::string> uciete = Uciete(okno->CellEdi1);
        std::erase_if(uciete, [](const std::string& t) { return t.starts_with("1: "); });
        EXPECT_TRUE(uciete.empty()) << "cuts" << Lista(uciete);
    });

    Tffvrelwypozczyt* karta = Karta(0);
    const int zwrot = karta->CellEdi1->GetSzerIo(3) + 30;  // "Data zwrotu", widened
    PrzeciagnijKrawedz(karta->CellEdi1, 3, 30);
    EXPECT_EQ(karta->CellEdi1->GetSzerIo(3), zwrot);
    karta = Karta(1);
    EXPECT_EQ(karta->CellEdi1->GetSzerIo(3), zwrot);
    EXPECT_TRUE(Uciete(karta->CellEdi1).empty()) << Lista(Uciete(karta->CellEdi1));
    karta->close();

    ASSERT_TRUE(Wykonaj(ffvrelmain, "Zapisz1"));
    Odczytaj(plik);
    EXPECT_EQ(WPliku(kZestawienie)[2], liczba);
    EXPECT_EQ(WPliku(kKarta)[4], zwrot);
    WZestawieniu("Czytelnictwowplacwkachzespoyszk1",
                 [&](Tffvrelzestawienie* okno) { EXPECT_EQ(okno->CellEdi1->GetSzerIo(1), liczba); });
    karta = Karta(0);
    EXPECT_EQ(karta->CellEdi1->GetSzerIo(3), zwrot);
    EXPECT_TRUE(Uciete(karta->CellEdi1).empty()) << Lista(Uciete(karta->CellEdi1));
}

// A file's own widths show as stored, though they cut the texts. Widths
// that are the design's, as a save writes them for a window never opened,
// fit the texts, and a save gives them back to the file as they were read.
TEST_F(SzerokosciKolumn, AStoredLayoutShowsAsStoredAndStoredDesignWidthsFit) {
    const std::string wlasne = dom_ + "wlasne.skv", projekt = dom_ + "projekt.skv";
    const std::vector<int> zestawienie{20, 90, 45, 50, 55}, karta{20, 60, 61, 62, 63, 64}, historia{20, 70, 71, 72, 73};
    // The history's grid is designed with five columns; it shows four.
    std::vector<int> pz = Projekt(kZestawienie), pk = Projekt(kKarta), ph = Projekt(kHistoria);
    ph.resize(historia.size());
    ZrobPlik(wlasne, zestawienie, karta, historia);
    ZrobPlik(projekt, pz, pk, ph);

    Odczytaj(wlasne);
    WZestawieniu("Czytelnictwowplacwkachzespoyszk1", [&](Tffvrelzestawienie* okno) {
        EXPECT_EQ(Szerokosci(okno->CellEdi1), std::vector<int>(zestawienie.begin() + 1, zestawienie.end()));
    });
    EXPECT_EQ(Szerokosci(Karta(0)->CellEdi1), std::vector<int>(karta.begin() + 1, karta.end()));
    EXPECT_EQ(Szerokosci(Historia(0)->CellEdi1), std::vector<int>(historia.begin() + 1, historia.end()));
    ffvrelwypozczyt->close();
    ffvrelwypozksi->close();

    Odczytaj(projekt);
    WZestawieniu("Czytelnictwowplacwkachzespoyszk1", [&](Tffvrelzestawienie* okno) {
        EXPECT_TRUE(Uciete(okno->CellEdi1).empty()) << Lista(Uciete(okno->CellEdi1));
    });
    EXPECT_TRUE(Uciete(Karta(0)->CellEdi1).empty()) << Lista(Uciete(ffvrelwypozczyt->CellEdi1));
    EXPECT_TRUE(Uciete(Historia(0)->CellEdi1).empty()) << Lista(Uciete(ffvrelwypozksi->CellEdi1));
    ASSERT_TRUE(Wykonaj(ffvrelmain, "Zapisz1"));
    Odczytaj(projekt);
    EXPECT_EQ(WPliku(kZestawienie), pz);
    EXPECT_EQ(WPliku(kKarta), pk);
    EXPECT_EQ(WPliku(kHistoria), ph);
}

// "Wygląd tabeli" scales the widths of the card: a default column's design
// width, the column staying default and fitted; a dragged width, staying
// chosen. Back at 100 the card is exactly as it was at the opening, the
// file is not marked modified and a save writes the design widths; the
// columns go on fitting another reader's texts.
TEST_F(SzerokosciKolumn, TheLayoutDialogScalesDesignAndChosenWidthsAndGivesThemBackAt100) {
    const std::string plik = dom_ + "biblioteka.skv";
    const std::vector<int> projekt = OdczytajProjekt(plik);
    TCellEdi* s = Karta(0)->CellEdi1;
    const std::vector<int> otwarta = Szerokosci(s);
    ASSERT_NE(std::vector<int>(projekt.begin() + 1, projekt.end()), otwarta) << "no column was fitted";
    Wyglad(s, [&] {
        Strzalka(ffopcje->UpDown3, 1);
        Strzalka(ffopcje->UpDown3, -1);
        EXPECT_EQ(Szerokosci(s), otwarta);
    });
    EXPECT_EQ(Szerokosci(s), otwarta);
    EXPECT_FALSE(Ogolne->Zmieniony) << "a look set back marks the file modified";
    EXPECT_EQ(s->DajUklad().ColWidths, projekt);

    PrzeciagnijKrawedz(s, 3, 30);  // "Data zwrotu", chosen
    const int zwrot = s->GetSzerIo(3);
    const std::vector<int> przeciagnieta = Szerokosci(s);
    Wyglad(s, [&] {
        Strzalka(ffopcje->UpDown3, 10);  // 110 %
        EXPECT_EQ(s->GetSzerIo(3), static_cast<int>(1.1 * zwrot));
        std::vector<int> uklad = s->DajUklad().ColWidths;
        for (size_t i = 1; i < projekt.size(); ++i)
            EXPECT_EQ(uklad[i], i == 4 ? static_cast<int>(1.1 * zwrot) : static_cast<int>(1.1 * projekt[i])) << i;
        std::vector<std::string> uciete = Uciete(s);
        EXPECT_TRUE(uciete.empty()) << "cuts at 110 %" << Lista(uciete);
        Strzalka(ffopcje->UpDown3, -10);
        EXPECT_EQ(Szerokosci(s), przeciagnieta);
    });
    EXPECT_EQ(s->GetSzerIo(3), zwrot);
    ASSERT_TRUE(Wykonaj(ffvrelmain, "Zapisz1"));
    std::vector<int> zapisana = projekt;
    zapisana[4] = zwrot;
    EXPECT_EQ(WPliku(kKarta), zapisana);

    Tffvrelwypozczyt* karta = Karta(1);
    EXPECT_EQ(karta->CellEdi1->GetSzerIo(3), zwrot);
    EXPECT_TRUE(Uciete(karta->CellEdi1).empty()) << Lista(Uciete(karta->CellEdi1));
}

// A column the options add to the card while its columns fit their texts
// takes the design width of the column it follows, not that column's
// fitted width: a save writes no fitted width.
TEST_F(SzerokosciKolumn, AColumnAddedByTheOptionsTakesADesignWidthNotAFittedOne) {
    const std::string plik = dom_ + "biblioteka.skv";
    const std::vector<int> projekt = OdczytajProjekt(plik);
    Kolumny(TAB_WYP_CZYTELNIKA, {KK_DATA_WYP, KK_AUTOR, KK_TYTUL});  // the long title last
    TCellEdi* s = Karta(0)->CellEdi1;
    ASSERT_EQ(s->Ilx(), 3);
    ASSERT_GT(s->GetSzerIo(2), projekt[3]) << "the last column was not fitted";

    EXPECT_TRUE(WModalnym([] { Wyzwol(ffvrelmain, "Opcje1"); }, [] {
        Tffvrelopcje* o = ffvrelopcje;
        o->PageControl1->setCurrentIndex(5);  // "Karta czytelnika"
        TPozycjaKolumny* zwrot = o->Strony[5].pozycje[KK_DATA_ZWROTU];
        for (int i = 0; i < 4; ++i) QTest::mouseClick(zwrot, Qt::LeftButton);
        Wyzwol(o, "Button1");
    }));
    s = Karta(0)->CellEdi1;
    ASSERT_EQ(s->Ilx(), 4);
    EXPECT_FALSE(s->DajSzerokoscIo(3).wybrana);
    EXPECT_TRUE(Uciete(s).empty()) << Lista(Uciete(s));
    ffvrelwypozczyt->close();
    ASSERT_TRUE(Wykonaj(ffvrelmain, "Zapisz1"));
    Odczytaj(plik);
    EXPECT_EQ(WPliku(kKarta), std::vector<int>(projekt.begin(), projekt.begin() + 5));
}

// "Szerokość oczek" of a dialog that sets the default width (not per
// cell) gives it to every column: a column whose border was dragged is a
// default column again and fits its texts, as the others do.
TEST_F(SzerokosciKolumn, TheDefaultWidthOfTheLayoutDialogMakesADraggedColumnFitAgain) {
    QWidget okno;
    okno.resize(700, 200);
    auto* s = new TCellEdi(&okno);
    s->setGeometry(okno.rect());
    s->SetIlx(3);
    s->SetIly(2);
    s->SetDefaultSzerIo(60);
    const std::string dlugi = C(kDlugiTytul);
    s->OnTopInfo = [](TCellEdi*, int x, TTekstOczka& o) { o.UstawTekst(0, "K" + std::to_string(x)); };
    s->OnOczko = [&dlugi](TCellEdi*, int x, int, TTekstOczka& o) { o.UstawTekst(0, x == 1 ? dlugi : "a"); };
    s->OnLeftTopAkcja = [s](TCellEdi*, int, plat::TShiftState) { ffopcje->Edytuj(s, TEdycjaOpcji::Zwykle); };
    s->SetDopasowanie(true);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    ASSERT_TRUE(Uciete(s).empty()) << Lista(Uciete(s));

    PrzeciagnijKrawedz(s, 1, 50 - s->GetSzerIo(1));
    ASSERT_TRUE(s->DajSzerokoscIo(1).wybrana);
    ASSERT_FALSE(Uciete(s).empty()) << "the dragged column still holds its text";
    Wyglad(s, [&] {
        Strzalka(ffopcje->UpDown3, 1);
        Strzalka(ffopcje->UpDown3, -1);
    });
    EXPECT_EQ(s->DefaultSzerIo(), 60);
    EXPECT_FALSE(s->DajSzerokoscIo(1).wybrana);
    EXPECT_TRUE(Uciete(s).empty()) << Lista(Uciete(s));
    EXPECT_EQ(s->DajUklad().ColWidths, std::vector<int>({50, 60, 60, 60}));
}

// Bigger cells chosen in "Wygląd tabeli" of a report and of the dictionary
// picker make the window's least size grow with them: at its least size
// the window still shows every column of the grid whole, and a data row.
TEST_F(SzerokosciKolumn, TheLeastSizeOfAReportAndOfThePickerFollowsTheLayoutDialog) {
    TWektor<unsigned short> wybrane;
    uint16_t klawisz = 0;
    const struct {
        const char* okno;
        QWidget* w;
        TCellEdi* s;
        std::function<void(const std::function<void()>&)> otworz;
    } okna[] = {
        {"report", ffvrelraportogolny, ffvrelraportogolny->CellEdi1,
         [](const std::function<void()>& otwarte) {
             ASSERT_TRUE(Wykonaj(ffvrelmain, "Raportoglny1"));
             otwarte();
             ffvrelraportogolny->close();
         }},
        {"picker", ffvrelmultilist, ffvrelmultilist->CellEdi2,
         [&](const std::function<void()>& otwarte) {
             EXPECT_TRUE(WModalnym([&] { ffvrelmultilist->WybierzWiele(*Wydawnictwa, wybrane, klawisz, "Wydawca"); },
                                   [&] {
                                       otwarte();
                                       ffvrelmultilist->close();
                                   }));
         }},
    };
    for (const auto& o : okna)
        o.otworz([&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(o.w)) << o.okno;
            const QSize przed = o.w->minimumSize();
            Wyglad(o.s, [&] {
                Strzalka(ffopcje->UpDown3, 150);
                Strzalka(ffopcje->UpDown4, 60);
            });
            o.w->resize(1, 1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return o.w->size() == o.w->minimumSize(); })) << o.okno;
            QApplication::processEvents();  // the layout places the grid
            EXPECT_GT(o.w->minimumWidth(), przed.width()) << o.okno;
            EXPECT_GT(o.w->minimumHeight(), przed.height()) << o.okno;
            EXPECT_LE(o.s->CalyRozmiar().width() - 2 * o.s->frameWidth(), o.s->viewport()->width()) << o.okno;
            EXPECT_GE(o.s->VisibleRowCount(), 1) << o.okno;
        });
}

// A longer text scrolled into view widens its column, by a key, the wheel
// or the scroll bar; scrolling back never narrows it.
TEST_F(SzerokosciKolumn, ATextScrolledIntoViewWidensItsColumnAndScrollingBackKeepsIt) {
    DlugaKarta();
    const struct {
        const char* jak;
        std::function<void(TCellEdi*)> przewin;
    } sposoby[] = {
        {"Ctrl+End", [](TCellEdi* s) { Klawisz(s, Qt::Key_End, Qt::ControlModifier); }},
        {"the wheel",
         [](TCellEdi* s) {
             for (int i = 0; i < 100 && !DlugiWWidoku(s); ++i) {
                 const QPointF p = s->viewport()->rect().center();
                 QWheelEvent e(p, s->viewport()->mapToGlobal(p), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
                 QApplication::sendEvent(s->viewport(), &e);
             }
         }},
        {"the scroll bar",
         [](TCellEdi* s) { s->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum); }},
    };
    for (const auto& sposob : sposoby) {
        Tffvrelwypozczyt* karta = Karta(1);
        TCellEdi* s = karta->CellEdi1;
        ASSERT_FALSE(DlugiWWidoku(s));
        const int przed = s->GetSzerIo(0);
        sposob.przewin(s);
        ASSERT_TRUE(DlugiWWidoku(s)) << sposob.jak;
        EXPECT_GT(s->GetSzerIo(0), przed) << sposob.jak;
        const std::vector<std::string> uciete = Uciete(s);
        EXPECT_TRUE(uciete.empty()) << sposob.jak << " cuts" << Lista(uciete);
        const std::vector<int> szerokosci = Szerokosci(s);
        Klawisz(s, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_FALSE(DlugiWWidoku(s)) << sposob.jak;
        EXPECT_EQ(Szerokosci(s), szerokosci) << sposob.jak << ": scrolling back narrowed a column";
        karta->close();
    }
}

// A bold cursor font, a bigger table font or a bigger heading font chosen
// in "Wygląd tabeli" fits the columns again: every heading and every text
// in view is whole, the cursor's row too.
TEST_F(SzerokosciKolumn, AFontChosenInTheLayoutDialogFitsTheColumnsAgain) {
    const struct {
        const char* czcionka;
        QPushButton* Tffopcje::*przycisk;
        TDialogCzcionki* Tffopcje::*dialog;
        int rozmiar;
        bool pogrubiona;
    } czcionki[] = {
        {"Czcionka kursora", &Tffopcje::Button3, &Tffopcje::FontDialog3, 0, true},
        {"Czcionka tabeli", &Tffopcje::Button2, &Tffopcje::FontDialog2, 9, false},
        {"Czcionka nagłówka", &Tffopcje::Button1, &Tffopcje::FontDialog1, 12, true},
    };
    Tffvrelwypozczyt* karta = Karta(0);
    karta->resize(1200, karta->height());  // room for the bigger texts
    TCellEdi* s = karta->CellEdi1;
    ASSERT_TRUE(QTest::qWaitFor([s] { return s->viewport()->width() > 1000; }));
    for (const auto& c : czcionki) {
        Wyglad(s, [&] {
            WPetli([&] {
                TDialogCzcionki* d = ffopcje->*c.dialog;
                EXPECT_EQ(QApplication::activeModalWidget(), d);
                if (c.rozmiar) d->Rozmiar->setValue(c.rozmiar);
                d->Pogrubienie->setChecked(c.pogrubiona);
                QTest::mouseClick(d->PrzyciskOK, Qt::LeftButton);
            });
            QTest::mouseClick(ffopcje->*c.przycisk, Qt::LeftButton);
        });
        EXPECT_EQ((ffopcje->*c.dialog)->Font().Pogrubiona, c.pogrubiona) << c.czcionka;
        EXPECT_FALSE(cale::KolumnyWypelniajaWidok(s)) << c.czcionka << ": the columns fill the view, nothing is checked";
        const std::vector<std::string> uciete = Uciete(s);
        EXPECT_TRUE(uciete.empty()) << c.czcionka << " cuts" << Lista(uciete);
    }
}

// Opening a summary, the card or the history fits the columns and the rows'
// heights once, the first opening and the next: as many cells and headings
// are asked for outside painting as one fitting of each asks for.
TEST_F(SzerokosciKolumn, OpeningASummaryTheCardOrTheHistoryFitsOnce) {
    const struct {
        const char* okno;
        TCellEdi* s;
        std::function<void(const std::function<void()>&)> otworz;
    } okna[] = {
        {"summary", ffvrelzestawienie->CellEdi1,
         [](const std::function<void()>& otwarte) {
             WZestawieniu("Czytelnictwowoddziaach1", [&](Tffvrelzestawienie*) { otwarte(); });
         }},
        {"card", ffvrelwypozczyt->CellEdi1,
         [](const std::function<void()>& otwarte) {
             Karta(0);
             otwarte();
             ffvrelwypozczyt->close();
         }},
        {"history", ffvrelwypozksi->CellEdi1,
         [](const std::function<void()>& otwarte) {
             Historia(0);
             otwarte();
             ffvrelwypozksi->close();
         }},
    };
    for (const auto& o : okna)
        for (int otwarcie = 1; otwarcie <= 2; ++otwarcie) {
            int pytania = 0;
            int naglowki = 0;
            TCellEdi* s = o.s;
            const Celledi::TOczkoEvent oczko = s->OnOczko;
            const Celledi::TInfoEvent naglowek = s->OnTopInfo;
            s->OnOczko = [&](TCellEdi* g, int x, int y, TTekstOczka& t) {
                if (!g->Canvas()) ++pytania;
                oczko(g, x, y, t);
            };
            s->OnTopInfo = [&](TCellEdi* g, int x, TTekstOczka& t) {
                if (!g->Canvas()) ++naglowki;
                naglowek(g, x, t);
            };
            o.otworz([&] {
                const int przyOtwarciu = pytania;
                const int naglowkiPrzyOtwarciu = naglowki;
                pytania = naglowki = 0;
                s->DopasujSzerokosci();
                s->DopasujWysokosci();
                EXPECT_GT(pytania, 0) << o.okno;
                EXPECT_EQ(przyOtwarciu, pytania) << o.okno << ", opening " << otwarcie;
                EXPECT_EQ(naglowkiPrzyOtwarciu, naglowki) << o.okno << ", opening " << otwarcie << ": headings";
            });
            s->OnOczko = oczko;
            s->OnTopInfo = naglowek;
        }
}

}  // namespace
