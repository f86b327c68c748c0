// The windows of the summaries, the class statistics, the reports and the
// charts on a small library: what they show, copy and print, their keys,
// and the main menu's items that open them.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QTextDocument>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "cp1250.h"
#include "cale_napisy.h"
#include "czcionki.h"
#include "drukarka.h"
#include "fdruk.h"
#include "fvrelczytwoddziale.h"
#include "fvrelfiltr.h"
#include "fvrelhist.h"
#include "fvrelmain.h"
#include "fvrelprom.h"
#include "fvrelraportinwent.h"
#include "fvrelraportogolny.h"
#include "fvrelraportruch.h"
#include "fvrelraportwsteczny.h"
#include "fvrelzestawienie.h"
#include "modalne.h"
#include "obieg.h"
#include "panelbazowy.h"
#include "pomoc.h"
#include "qtekst.h"
#include "raporty_biblioteka.h"

namespace {

// The text of a grid cell as the window fills it.
std::string Komorka(Celledi::TCellEdi* siatka, int x, int y) {
    Celledi::TTekstOczka o;
    if (siatka->OnOczko) siatka->OnOczko(siatka, x, y, o);
    return plat::Cp1250DoUtf8(o.DajTekst(0));
}

// The number of blue pixels (the bars) in a widget's image.
int NiebieskiePiksele(QWidget* w) {
    const QImage obraz = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) n += obraz.pixelColor(x, y) == QColor(0, 0, 255);
    return n;
}

template <typename T>
T* Dziecko(QWidget* w, const char* nazwa) {
    T* d = w->findChild<T*>(nazwa);
    EXPECT_NE(d, nullptr) << nazwa;
    return d;
}

void Kliknij(QWidget* w, const char* nazwa) {
    auto* b = Dziecko<QToolButton>(w, nazwa);
    ASSERT_TRUE(b->isVisible()) << nazwa;
    QTest::mouseClick(b, Qt::LeftButton);
}

class OknaRaportow : public MalaBiblioteka {
protected:
    std::string Schowek() const { return plat::ZQTekstu(QGuiApplication::clipboard()->text()); }
};

TEST_F(OknaRaportow, TheSummaryShowsItsRowsTotalsAndCopiesForASpreadsheet) {
    Tffvrelzestawienie okno;
    int wynik = -1;
    EXPECT_TRUE(WModalnym([&] { wynik = okno.Pokaz(19, false); }, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &okno);
        EXPECT_EQ(okno.windowTitle(), QString(" Wydawnictwa"));
        EXPECT_EQ(okno.Panel1->text(), QString("3 "));
        EXPECT_EQ(okno.CellEdi1->Ily(), 4);
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 1), "Alfa");
        EXPECT_EQ(Komorka(okno.CellEdi1, 1, 3), "5,00");
        EXPECT_FALSE(okno.DateTimePicker1->isVisible());
        Kliknij(&okno, "SpeedButton8");
        EXPECT_EQ(Schowek(), U(" Wydawnictwa\t\rWydawnictwo\tLiczba\tCena\tWartość\t\r???\t0\t\t\t\r"
                               "Alfa\t3\t16,25\t26,00\t\rBeta\t2\t12,50\t5,00\t\r"
                               "R A Z E M\t5,00\t28,75\t31,00\t\r"));
        Klawisz(okno.CellEdi1, Qt::Key_Escape);
    }));
    EXPECT_EQ(wynik, 1);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(OknaRaportow, MovingAPickerOfAReadingSummaryRecomputesAtOnce) {
    Tffvrelzestawienie okno;
    EXPECT_TRUE(WModalnym([&] { okno.Pokaz(25, true); }, [&] {
        EXPECT_EQ(okno.windowTitle(), QString::fromUtf8(" Czytelnictwo w oddziałach - dane uśrednione"));
        EXPECT_TRUE(okno.DateTimePicker1->isVisible());
        // Today's range: no loans.
        EXPECT_EQ(Komorka(okno.CellEdi1, 2, 0), "");
        okno.DateTimePicker2->setDate(QDate(2024, 1, 31));  // "to" before "from": nothing
        EXPECT_EQ(Komorka(okno.CellEdi1, 2, 0), "");
        okno.DateTimePicker1->setDate(QDate(2024, 1, 1));
        EXPECT_EQ(Komorka(okno.CellEdi1, 2, 0), "1,00");  // 3 loans of 3 pupils in January
        EXPECT_EQ(Komorka(okno.CellEdi1, 3, 3), "0");     // totals: the whole part of 2 / 4
        okno.close();
    }));
}

TEST_F(OknaRaportow, TheSummaryFiltersThroughTheListsFilterDialogAndSortsByAHeaderClick) {
    Tffvrelzestawienie okno;
    Tffvrelfiltr filtr;
    ffvrelfiltr = &filtr;
    EXPECT_TRUE(WModalnym([&] { okno.Pokaz(19, false); }, [&] {
        // A click on the "Liczba" header sorts by the count, a second one reverses.
        okno.CellEdi1->OnTopInfoAkcja(okno.CellEdi1, 1, 1, 0);
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 0), "???");
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 1), "Beta");
        okno.CellEdi1->OnTopInfoAkcja(okno.CellEdi1, 1, 1, 0);
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 0), "Alfa");
        // The price and value headers sort by the sums the summary counted
        // (still descending, then a second click reverses).
        const struct {
            int kolumna;
            const char* wiersze[3];
        } klikniecia[] = {{2, {"Alfa", "Beta", "???"}}, {3, {"Alfa", "Beta", "???"}}, {3, {"???", "Beta", "Alfa"}}};
        for (const auto& k : klikniecia) {
            okno.CellEdi1->OnTopInfoAkcja(okno.CellEdi1, k.kolumna, 1, 0);
            for (int y = 0; y < 3; ++y) EXPECT_EQ(Komorka(okno.CellEdi1, 0, y), k.wiersze[y]) << k.kolumna << " " << y;
        }
        // Ctrl+F: the lists' filter dialog with one row per column, "a" typed for the first.
        EXPECT_TRUE(WModalnym([&] { Klawisz(okno.CellEdi1, Qt::Key_F, Qt::ControlModifier); }, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &filtr);
            ASSERT_EQ(filtr.Pola.size(), 4u);
            EXPECT_EQ(filtr.Etykiety[0]->text(), QString("Wydawnictwo"));
            filtr.Pola[0]->setText("a");
            filtr.Button1Click();
        }));
        EXPECT_TRUE(okno.FiltrAktywny());
        EXPECT_EQ(okno.Panel1->text(), QString("2 "));
        EXPECT_EQ(Komorka(okno.CellEdi1, 1, 2), "5,00");  // the totals of the two rows left
        okno.close();
    }));
    // Every opening clears the filters.
    EXPECT_TRUE(WModalnym([&] { okno.Pokaz(19, false); }, [&] {
        EXPECT_FALSE(okno.FiltrAktywny());
        EXPECT_EQ(okno.Panel1->text(), QString("3 "));
        okno.close();
    }));
    ffvrelfiltr = nullptr;
}

TEST_F(OknaRaportow, ASummaryKindOutsideTheSummariesShowsNothing) {
    Tffvrelzestawienie okno;
    for (int rodzaj : {18, 27, 0}) {
        EXPECT_EQ(okno.Pokaz(rodzaj, false), 0);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(okno.windowTitle(), QString("Zestawienie"));
    }
}

TEST_F(OknaRaportow, TheClassStatisticsListTheReadersOfTheChosenClass) {
    Tffvrelczytwoddziale okno;
    Tffdruk druk;
    ffdruk = &druk;
    // "Drukuj": the print dialog with the chosen class as its title, or nothing.
    const auto drukuj = [&](const char* tytul) {
        return WModalnym([&] { Kliknij(&okno, "SpeedButton1"); }, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &druk);
            EXPECT_EQ(druk.Edit1->text(), QString::fromUtf8(tytul));
            druk.close();
        });
    };
    EXPECT_TRUE(WModalnym([&] { okno.Pokaz(); }, [&] {
        EXPECT_EQ(okno.ComboBox1->count(), 3);
        EXPECT_EQ(okno.CellEdi1->Ily(), 1);
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 0), "-----");
        EXPECT_FALSE(drukuj(""));  // no class: nothing to print
        okno.DateTimePicker1->setDate(QDate(2024, 1, 15));
        okno.DateTimePicker2->setDate(QDate(2024, 12, 31));
        okno.ComboBox1->setCurrentIndex(0);
        EXPECT_EQ(okno.CellEdi1->Ily(), 3);
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 0), "Kowalski");
        EXPECT_EQ(Komorka(okno.CellEdi1, 1, 0), "2");
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 2), plat::Cp1250DoUtf8(U("Zając")));
        okno.ComboBox1->setCurrentIndex(2);  // no readers: one empty row
        EXPECT_EQ(okno.CellEdi1->Ily(), 1);
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 0), "");
        okno.ComboBox1->setCurrentIndex(1);
        EXPECT_TRUE(drukuj("2b"));
        Klawisz(okno.CellEdi1, Qt::Key_Escape);
    }));
    ffdruk = nullptr;
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(okno.Oddzial, 1);
    // A dictionary that shrank: the choice is dropped; each opening starts without one.
    Nazwij(SlOddzialy, {});
    EXPECT_TRUE(WModalnym([&] { okno.Pokaz(); }, [&] {
        EXPECT_EQ(okno.Oddzial, -1);
        EXPECT_EQ(Komorka(okno.CellEdi1, 0, 0), "-----");
        okno.close();
    }));
}

TEST_F(OknaRaportow, TheReportsShowTheirRowsWithCaptionsAndColours) {
    Tffvrelraportinwent inwent;
    inwent.Pokaz();
    EXPECT_TRUE(inwent.isVisible());
    EXPECT_EQ(inwent.CellEdi1->Ily(), 6);
    EXPECT_EQ(Komorka(inwent.CellEdi1, 0, 1), "31,00 zł");
    Celledi::TTekstOczka o;
    inwent.CellEdi1->OnLeftInfo(inwent.CellEdi1, 4, o);
    EXPECT_EQ(plat::Cp1250DoUtf8(o.DajTekst(0)), "Faktyczna liczba woluminów w Księdze Inwentarzowej ");
    EXPECT_EQ(o.Podoczko.kolor, 0xD2FAD2u);
    EXPECT_EQ(plat::Cp1250DoUtf8(inwent.Panel1->Caption()).rfind("Stan Ewidencji Księgozbioru na dzień ", 0), 0u);

    Tffvrelraportogolny ogolny;
    ogolny.Pokaz();
    EXPECT_EQ(ogolny.windowTitle(), QString::fromUtf8("Statystyka ogólna"));
    EXPECT_EQ(ogolny.CellEdi1->Ily(), 22);
    EXPECT_EQ(Komorka(ogolny.CellEdi1, 0, 0), "5");
    EXPECT_EQ(Komorka(ogolny.CellEdi1, 0, 14), "4");

    Tffvrelraportruch ruch;
    ruch.Pokaz();
    EXPECT_EQ(Komorka(ruch.CellEdi1, 0, 0), "0");
    ruch.DateTimePicker1->setDate(QDate(2024, 1, 1));  // moving a date recomputes at once
    EXPECT_EQ(Komorka(ruch.CellEdi1, 0, 0), "5");
    EXPECT_EQ(Komorka(ruch.CellEdi1, 0, 3), "3");
    EXPECT_EQ(plat::Cp1250DoUtf8(ruch.Panel1->Caption()).rfind("Raport od dnia 2024-01-01 do ", 0), 0u);

    Tffvrelraportwsteczny wsteczny;
    wsteczny.Pokaz();
    EXPECT_EQ(Komorka(wsteczny.CellEdi1, 0, 4), "4");  // the holding written off in May is out
    wsteczny.DateTimePicker1->setDate(QDate(2000, 1, 1));  // the date alone recomputes nothing
    EXPECT_EQ(Komorka(wsteczny.CellEdi1, 0, 4), "4");
    Kliknij(&wsteczny, "SpeedButton3");
    EXPECT_EQ(Komorka(wsteczny.CellEdi1, 0, 4), "0");  // every holding entered after that day
    EXPECT_EQ(Komorka(wsteczny.CellEdi1, 0, 2), "5");
    EXPECT_EQ(wsteczny.Label2->text(), QString::fromUtf8("Nieokreślonych dat nabycia: 0"));
    EXPECT_EQ(wsteczny.Label3->text(), QString::fromUtf8("Nieokreślonych dat kasacji: 1"));
}

// Day 0 (1899-12-30) means "no date" in the data: no picker reaches it, so
// no range takes in the loans without a return or a reminder.
TEST_F(OknaRaportow, NoDatePickerReachesTheEmptyDay) {
    const QDate pierwszy(1899, 12, 31);
    auto ustaw = [&](QDateEdit* p, QDate d) {
        p->setDate(d);
        EXPECT_EQ(p->date().toString(Qt::ISODate), pierwszy.toString(Qt::ISODate)) << p->objectName().toStdString();
    };
    auto wiersze = [](Tffvrelraportruch& r) {
        std::vector<std::string> w;
        for (int y = 0; y < 6; ++y) w.push_back(Komorka(r.CellEdi1, 0, y));
        return w;
    };
    Tffvrelraportruch ruch;
    ruch.Pokaz();
    ustaw(ruch.DateTimePicker1, QDate(1899, 12, 27));
    ruch.DateTimePicker2->setDate(QDate(2024, 12, 31));
    // 5 loans, 2 of them returned, none reminded; 3 readers, 2 returning.
    EXPECT_EQ(wiersze(ruch), (std::vector<std::string>{"5", "2", "0", "3", "2", "0"}));
    ustaw(ruch.DateTimePicker2, QDate(1899, 12, 30));
    EXPECT_EQ(wiersze(ruch), (std::vector<std::string>(6, "0")));

    Tffvrelraportwsteczny wsteczny;
    wsteczny.Pokaz();
    ustaw(wsteczny.DateTimePicker1, QDate(1800, 1, 1));

    Tffvrelzestawienie zestawienie;
    EXPECT_TRUE(WModalnym([&] { zestawienie.Pokaz(25, false); }, [&] {
        ustaw(zestawienie.DateTimePicker1, QDate(1899, 12, 27));
        ustaw(zestawienie.DateTimePicker2, QDate(1899, 12, 30));
        EXPECT_EQ(Komorka(zestawienie.CellEdi1, 2, 0), "0");  // class 1a: no loan on that day
        zestawienie.DateTimePicker2->setDate(QDate(2024, 12, 31));
        EXPECT_EQ(Komorka(zestawienie.CellEdi1, 2, 0), "5");
        zestawienie.close();
    }));

    Tffvrelczytwoddziale klasa;
    EXPECT_TRUE(WModalnym([&] { klasa.Pokaz(); }, [&] {
        ustaw(klasa.DateTimePicker1, QDate(1899, 12, 27));
        ustaw(klasa.DateTimePicker2, QDate(1899, 12, 30));
        klasa.close();
    }));
}

// Each window gives its rectangle (and the layout of its grid) to its own
// block of the data file's window states and takes them back from it; the
// retrospective report has none.
TEST_F(OknaRaportow, EachWindowKeepsItsStateInItsBlockOfTheDataFile) {
    TStanyOkien stany;
    StanyOkien = &stany;
    {
        Tffvrelzestawienie zestawienie;
        Tffvrelraportogolny ogolny;
        Tffvrelraportinwent inwent;
        Tffvrelraportruch ruch;
        Tffvrelraportwsteczny wsteczny;
        Tffvrelhist hist;
        Tffvrelczytwoddziale klasa;
        Tffvrelprom promocja;
        const struct {
            QWidget* okno;
            int blok;
            Celledi::TCellEdi* siatka;
        } okna[] = {{&zestawienie, 16, zestawienie.CellEdi1}, {&ogolny, 17, ogolny.CellEdi1},
                    {&inwent, 18, inwent.CellEdi1},           {&ruch, 19, ruch.CellEdi1},
                    {&hist, 20, nullptr},                     {&klasa, 21, klasa.CellEdi1},
                    {&promocja, 12, promocja.CellEdi1}};
        const int n = static_cast<int>(std::size(okna));
        for (int i = 0; i < n; ++i) {
            okna[i].okno->setGeometry(50, 60, 300 + i, 240);
            if (okna[i].siatka) okna[i].siatka->SetSzerIo(0, 110 + i);
        }
        wsteczny.setGeometry(50, 60, 400, 240);
        ZbierzStanyOkien();
        for (int i = 0; i < n; ++i) {
            const TStanOkna& s = stany.Okno(okna[i].blok);
            ASSERT_TRUE(s.prostokat.has_value()) << okna[i].blok;
            // A window is never narrower than its least width.
            EXPECT_EQ(s.prostokat->Szerokosc(), std::max(300 + i, okna[i].okno->minimumWidth())) << okna[i].blok;
            EXPECT_EQ(!s.siatki.empty() && s.siatki[0].has_value(), okna[i].siatka != nullptr) << okna[i].blok;
        }
        for (int k = 0; k < TStanyOkien::kOkien; ++k) {
            const std::optional<TProstokat>& p = stany.Okno(k).prostokat;
            EXPECT_TRUE(!p || p->Szerokosc() != 400) << k;
        }
        // A state read from a file goes back to its window, the grid's layout too.
        for (int i = 0; i < n; ++i) {
            stany.Okno(okna[i].blok).prostokat = TProstokat{10, 20, 10 + 333 + i, 20 + 222};
            if (okna[i].siatka) okna[i].siatka->SetSzerIo(0, 50);
        }
        RozdajStanyOkien();
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(okna[i].okno->size(), QSize(333 + i, 222).expandedTo(okna[i].okno->minimumSize())) << okna[i].blok;
            if (okna[i].siatka) {
                EXPECT_EQ(okna[i].siatka->GetSzerIo(0), 110 + i) << okna[i].blok;
            }
        }
    }
    StanyOkien = nullptr;
}

class Histogram : public MalaBiblioteka {
protected:
    void Pokaz(std::vector<double> wartosci, std::vector<std::string> etykiety, int podzialek,
               const std::function<void()>& akcja) {
        const std::vector<std::string> osi{"Min", " ", "Max"};
        EXPECT_TRUE(WModalnym(
            [&] {
                okno.Pokaz("T", static_cast<int>(wartosci.size()), wartosci.data(), static_cast<int>(etykiety.size()),
                           etykiety.data(), podzialek, osi.data(), true);
            },
            [&] {
                akcja();
                okno.close();
            }));
    }
    Tffvrelhist okno;
};

TEST_F(Histogram, DrawsBarsCopiesAndKeepsItsSmallestSize) {
    Pokaz({1, 2.5}, {"a", "b"}, 2, [&] {
        EXPECT_EQ(okno.windowTitle(), QString("T "));
        EXPECT_GT(NiebieskiePiksele(okno.PaintBox1), 0);
        Kliknij(&okno, "SpeedButton3");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("T \t\ra\t1\t\rb\t2,5\t\r"));
        okno.resize(120, 90);
        EXPECT_GE(okno.width(), 200);
        EXPECT_GE(okno.height(), 200);
    });
    // No bars: no window.
    EXPECT_EQ(okno.Pokaz("T", 0, nullptr, 0, nullptr, 2, nullptr, true), 0);
    EXPECT_FALSE(okno.isVisible());
}

// At the smallest size the hint's lines take more than the window's least
// height at a larger font resolution: the window grows to show them whole.
TEST_F(Histogram, TheHintIsWholeAtTheSmallestSize) {
    Pokaz({1, 2.5}, {"a", "b"}, 2, [&] {
        okno.resize(1, 1);
        QApplication::processEvents();
        EXPECT_EQ(cale::Obciete(&okno, true).join(QLatin1Char('\n')).toStdString(), "");
    });
}

TEST_F(Histogram, NothingIsDrawnWithoutLabelsOrDivisionsOrWithMoreLabelsThanBars) {
    const struct {
        std::vector<std::string> etykiety;
        int podzialek;
    } przypadki[] = {{{}, 2}, {{"a", "b"}, 0}, {{"a", "b", "c"}, 2}};
    for (const auto& p : przypadki)
        Pokaz({1, 2.5}, p.etykiety, p.podzialek, [&] { EXPECT_EQ(NiebieskiePiksele(okno.PaintBox1), 0); });
}

TEST(Wykres, AGridStepThatIsNoPositiveNumberDrawsNoLines) {
    QImage obraz(100, 100, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    TWykres w(0, 0, 100, 100, 0.5, 0.5, 1, 1, &p);
    for (double krok : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        w.SiatkaCala(0, 0, krok, krok, 0x000000);
    p.end();
    QImage biale(obraz.size(), obraz.format());
    biale.fill(Qt::white);
    EXPECT_TRUE(obraz == biale);
}

// A chart drawn the plain way: every grid line, every bar and every text
// with a call of its own, as the window drew them before it gathered them.
void RysujWprost(QPainter& p, int W, int H, const TDaneWykresu& d) {
    const int n = static_cast<int>(d.wartosci.size()), etykiet = static_cast<int>(d.etykiety.size());
    double minY = 0, maxY = 0;
    ZakresWartosci(d.wartosci, minY, maxY);
    const TSkala s(30, 10, W - 40, H - 30, n / 2.0, (minY + maxY) / 2, n, maxY - minY);
    const QPen pen = p.pen();
    p.setPen(QColor(0x80, 0x80, 0x80));
    for (double x : PozycjeLinii(0, 0, n, static_cast<double>(n) / etykiet))
        p.drawLine(s.X(x), s.Y(minY), s.X(x), s.Y(maxY));
    for (double y : PozycjeLinii(minY, minY, maxY, (maxY - minY) / d.podzialek))
        p.drawLine(s.X(0), s.Y(y), s.X(n), s.Y(y));
    for (int i = 0; i < n; ++i) {
        p.setPen(QColor(0, 0, 255));
        p.setBrush(QColor(0, 0, 255));
        const int x = s.X(i + 0.5);
        p.drawRect(QRect(QPoint(x - 5, s.Y(d.wartosci[i])), QPoint(x + 5, s.Y(minY))).normalized());
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QFontMetrics m = p.fontMetrics();
    auto pisz = [&](int lewy, int gorny, const QString& t) { p.drawText(lewy, gorny + m.ascent(), t); };
    for (int i = 0; i < etykiet; ++i) {
        const int c = s.X(static_cast<double>(n) * (i + 0.5) / etykiet);
        const QString e = plat::QTekst(d.etykiety[i]);
        pisz(c - m.horizontalAdvance(e) / 2, H - 15, e);
        if (d.etykietyWartosci && d.wartosci[i] > 0) {
            const QString t = plat::QTekst(TekstWartosci(d.wartosci[i]));
            pisz(c - m.horizontalAdvance(t) / 2, std::max(s.Y(d.wartosci[i]) - 10, 20), t);
        }
    }
    for (int k = 0; k <= d.podzialek; ++k)
        pisz(5, s.Y((maxY - minY) * k / d.podzialek + minY) - 5, plat::QTekst(d.etykietyOsi[k]));
}

// However the window gathers its drawing, a repaint gives the picture of
// drawing each line, bar and text in turn: with few bars and with many bars
// to one pixel column, in two fonts one after the other, and repainted;
// labels that end in a soft hyphen among them.
TEST(Wykres, ARepaintGivesThePictureOfDrawingEachPartInTurn) {
    auto dane = [](int n, bool wartosci) {
        TDaneWykresu d;
        d.tytul = "T";
        for (int i = 0; i < n; ++i) {
            d.wartosci.push_back(i % 7 == 3 ? 0 : (i * 37) % 101 - 10 + (i % 3) * 0.25);
            d.etykiety.push_back(plat::Utf8DoCp1250(i % 2 ? "Zając " + std::to_string(i) : "ćma" + std::to_string(i)));
            // A soft hyphen (0xAD) ends some labels: it shows no hyphen.
            if (i % 5 == 2) d.etykiety.back() += '\xAD';
        }
        d.etykietyWartosci = wartosci;
        return d;
    };
    const struct {
        TDaneWykresu d;
        int W, H;
    } przypadki[] = {{dane(3, true), 419, 222}, {dane(40, true), 300, 200}, {dane(5000, true), 800, 500},
                     {dane(5000, false), 640, 300}};
    const int rozmiary[] = {11, 15};
    for (const auto& c : przypadki) {
        Tffvrelhist okno;
        ASSERT_TRUE(okno.UstawDane(c.d));
        for (int proba = 0; proba < 3; ++proba) {
            QFont f(QStringLiteral("MS Sans Serif"));
            f.setPixelSize(rozmiary[proba % 2]);
            QImage okna(c.W, c.H, QImage::Format_RGB32), wprost(c.W, c.H, QImage::Format_RGB32);
            for (QImage* obraz : {&okna, &wprost}) {
                obraz->fill(Qt::lightGray);
                QPainter p(obraz);
                p.setFont(f);
                if (obraz == &okna) okno.Rysuj(p, c.W, c.H);
                else RysujWprost(p, c.W, c.H, c.d);
            }
            EXPECT_TRUE(okna == wprost) << c.d.wartosci.size() << " bars, font " << f.pixelSize();
        }
    }
}

// Labels crowded on one another give the picture of drawing their texts on
// any painter: another pen over a black background, a black pen over
// transparent pixels, a painter moved up from a black strip, a large font.
TEST(Wykres, CrowdedLabelsGiveThePictureOfTheirTextsOnAnyPainter) {
    TDaneWykresu d;
    d.tytul = "T";
    for (int i = 0; i < 1500; ++i) {
        d.wartosci.push_back((i * 37) % 101 + 1);
        d.etykiety.push_back(plat::Utf8DoCp1250(i % 3 ? "Wąż MW " + std::to_string(i) : "ćma" + std::to_string(i)));
    }
    const struct {
        QImage::Format format;
        QColor tlo, pioro;
        QPoint przesuniecie;
        int rozmiar;
    } przypadki[] = {
        {QImage::Format_RGB32, Qt::black, Qt::white, {}, 11},
        {QImage::Format_RGB32, Qt::white, Qt::red, {}, 11},
        {QImage::Format_ARGB32_Premultiplied, Qt::transparent, Qt::black, {}, 11},
        {QImage::Format_RGB32, Qt::lightGray, Qt::black, {1, -40}, 11},
        {QImage::Format_RGB32, Qt::lightGray, Qt::black, {}, 70},
    };
    constexpr int W = 300, H = 160;
    Tffvrelhist okno;
    ASSERT_TRUE(okno.UstawDane(d));
    for (const auto& c : przypadki) {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(c.rozmiar);
        QImage okna(W, H, c.format), wprost(W, H, c.format);
        for (QImage* obraz : {&okna, &wprost}) {
            obraz->fill(c.tlo);
            QPainter p(obraz);
            // Black where the labels of an unmoved painter would be.
            if (!c.przesuniecie.isNull()) p.fillRect(0, H - 20, W, 20, Qt::black);
            p.setFont(f);
            p.setPen(c.pioro);
            p.translate(c.przesuniecie);
            if (obraz == &okna) okno.Rysuj(p, W, H);
            else RysujWprost(p, W, H, d);
        }
        EXPECT_TRUE(okna == wprost) << c.format << " " << c.pioro.name().toStdString() << " font " << c.rozmiar;
    }
}

// Where two pictures of one chart first differ, which label is drawn there
// and with which faces: the faces that Qt takes for characters the font
// lacks depend on the machine. The pictures of the first few differences
// are written beside the test program, named after nazwa.
std::string OpisRoznicy(const QImage& okna, const QImage& wprost, const TDaneWykresu& d, const QFont& font,
                        const QString& nazwa) {
    int x = -1, y = -1;
    for (int r = 0; r < okna.height() && x < 0; ++r)
        for (int k = 0; k < okna.width(); ++k)
            if (okna.pixel(k, r) != wprost.pixel(k, r)) {
                x = k;
                y = r;
                break;
            }
    if (x < 0) return "the pictures are equal";
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/wykres_rozne/");
    static int zapisanych = 0;
    const bool zapis = zapisanych++ < 4;
    if (zapis) {
        QDir().mkpath(folder);
        okna.save(folder + nazwa + QStringLiteral("_okna.png"));
        wprost.save(folder + nazwa + QStringLiteral("_wprost.png"));
    }
    // The labels lie side by side over the chart's width (30 to W - 10).
    const int n = static_cast<int>(d.etykiety.size());
    const int i = std::clamp((x - 30) * n / std::max(1, okna.width() - 40), 0, n - 1);
    QString tekst;
    for (const QChar c : plat::QTekst(d.etykiety[static_cast<size_t>(i)]))
        tekst += c.isPrint() && c != QChar::SoftHyphen ? QString(c)
                                                       : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    QTextLayout uklad(plat::QTekst(d.etykiety[static_cast<size_t>(i)]), font, const_cast<QImage*>(&okna));
    uklad.beginLayout();
    uklad.createLine();
    uklad.endLayout();
    QString kroje;
    for (const QGlyphRun& r : uklad.glyphRuns())
        kroje += QStringLiteral(" %1 %2 (%3 glyphs);").arg(r.rawFont().familyName(), r.rawFont().styleName()).arg(r.glyphIndexes().size());
    const QFontInfo info(font);
    return QStringLiteral("first differing pixel (%1, %2): %3 in the window's picture, %4 drawn text by text\n"
                          "label %5 of the chart: \"%6\"\nfont %7 %8 %9 px; the label's glyphs:%10\npictures: %11")
        .arg(x)
        .arg(y)
        .arg(QColor(okna.pixel(x, y)).name(), QColor(wprost.pixel(x, y)).name())
        .arg(i)
        .arg(tekst, info.family(), info.styleName())
        .arg(info.pixelSize())
        .arg(kroje, zapis ? folder + nazwa + QStringLiteral("_{okna,wprost}.png") : QStringLiteral("not written"))
        .toStdString();
}

// The labels twelve to a chart, each chart drawn by the window and text by
// text in each font with the pen, give the same pictures; the pictures of
// a difference are named after nazwa.
void PorownajEtykiety(const std::vector<std::string>& etykiety, const std::vector<QFont>& fonty, const QColor& pioro,
                      const QString& nazwa) {
    constexpr size_t naWykres = 12;
    constexpr int W = 12 * 400, H = 60;
    Tffvrelhist okno;
    for (size_t od = 0; od < etykiety.size(); od += naWykres) {
        TDaneWykresu d;
        d.tytul = "T";
        d.etykiety.assign(etykiety.begin() + static_cast<std::ptrdiff_t>(od),
                          etykiety.begin() + static_cast<std::ptrdiff_t>(std::min(od + naWykres, etykiety.size())));
        d.wartosci.assign(d.etykiety.size(), 1);
        d.etykietyWartosci = false;
        ASSERT_TRUE(okno.UstawDane(d));
        for (const QFont& font : fonty) {
            QImage okna(W, H, QImage::Format_RGB32), wprost(W, H, QImage::Format_RGB32);
            for (QImage* obraz : {&okna, &wprost}) {
                obraz->fill(Qt::white);
                QPainter p(obraz);
                p.setFont(font);
                p.setPen(pioro);
                if (obraz == &okna) okno.Rysuj(p, W, H);
                else RysujWprost(p, W, H, d);
            }
            EXPECT_TRUE(okna == wprost) << OpisRoznicy(okna, wprost, d, font,
                                                       QStringLiteral("%1_%2_%3").arg(nazwa).arg(od).arg(font.pixelSize()));
        }
    }
}

// Labels of every pair of characters of the code page, in the window's font
// at two sizes, give the picture of drawing their texts:
// kerned pairs, letters the shaper joins ("fi"), Polish letters, spaces
// leading, trailing and doubled, a soft hyphen.
TEST(Wykres, LabelsOfEveryPairOfCharactersAreDrawnAsTheirTexts) {
    std::vector<std::string> etykiety{plat::Utf8DoCp1250("  Żółć  gęślą  jaźń "), "offline fiord flak", "Tea\xAD",
                                      "AVATAR To Ty? WAW", "1 000,25"};
    for (int a = 0x20; a < 0x100; ++a) {
        std::string s;
        for (int b = 0x20; b < 0x100; ++b) s += {static_cast<char>(a), static_cast<char>(b)};
        for (size_t i = 0; i + 1 < s.size(); i += 47) etykiety.push_back(s.substr(i, 48));
    }
    std::vector<QFont> fonty;
    for (int rozmiar : {11, 15}) {
        fonty.emplace_back(QStringLiteral("MS Sans Serif"));
        fonty.back().setPixelSize(rozmiar);
    }
    PorownajEtykiety(etykiety, fonty, Qt::black, QStringLiteral("pary"));
}

// A face of this machine that has the letters but lacks some printable
// characters of the code page, which Qt then takes from another face, and
// the bytes of those characters; none when there is no such face.
std::optional<std::pair<QFont, std::string>> KrojZLukami() {
    for (const QString& rodzina : QFontDatabase::families())
        for (const QString& styl : QFontDatabase::styles(rodzina)) {
            const QFont kroj = QFontDatabase::font(rodzina, styl, 11);
            const QFontInfo info(kroj);
            const QRawFont surowy = QRawFont::fromFont(kroj);
            if (info.family() != rodzina || info.styleName() != styl || !surowy.isValid()) continue;
            bool litery = true;
            for (char16_t c = u'A'; c <= u'Z'; ++c) litery = litery && surowy.supportsCharacter(QChar(c));
            std::string braki;
            for (int b = 0x20; b < 0x100; ++b) {
                const QChar c(plat::ZnakCp1250(static_cast<unsigned char>(b)));
                if (!c.isPrint() || c == QChar::SoftHyphen || surowy.supportsCharacter(c)) continue;
                // Drawn in another face.
                QTextLayout uklad(c, kroj);
                uklad.beginLayout();
                const QTextLine linia = uklad.createLine();
                uklad.endLayout();
                const QList<QGlyphRun> przebiegi = linia.glyphRuns();
                if (przebiegi.size() == 1 && przebiegi[0].rawFont().familyName() != surowy.familyName())
                    braki += static_cast<char>(b);
            }
            if (litery && !braki.empty()) return std::pair{kroj, braki};
        }
    return std::nullopt;
}

// Labels whose characters come from two faces give the picture of drawing
// their texts: glyphs squeezed onto their neighbours, in a coloured pen,
// over which the order of drawing shows.
TEST(Wykres, LabelsOfCharactersFromTwoFacesAreDrawnAsTheirTexts) {
    const auto kroj = KrojZLukami();
    if (!kroj) GTEST_SKIP() << "no face of this machine lacks a character of the code page";
    std::vector<std::string> etykiety;
    for (const char brak : kroj->second) {
        std::string s;
        for (int b = 0x20; b < 0x100; ++b) s += {static_cast<char>(b), brak};
        for (size_t i = 0; i + 1 < s.size(); i += 47) etykiety.push_back(s.substr(i, 48));
    }
    QFont font = kroj->first;
    font.setPixelSize(15);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -3);
    PorownajEtykiety(etykiety, {font}, Qt::red, QStringLiteral("kroje"));
}

// The drawing area keeps its picture between repaints and draws a new one
// for new data, another font or another size.
TEST(Wykres, TheDrawingAreaShowsTheChartOfItsDataFontAndSize) {
    Tffvrelhist okno;
    QWidget* pole = okno.PaintBox1;
    auto pokazane = [&] {
        QImage o(pole->size(), QImage::Format_RGB32);
        o.fill(Qt::lightGray);
        pole->render(&o);
        return o;
    };
    auto rysowane = [&] {
        QImage o(pole->size(), QImage::Format_RGB32);
        o.fill(pole->palette().color(pole->backgroundRole()));
        QPainter p(&o);
        p.setFont(pole->font());
        okno.Rysuj(p, pole->width(), pole->height());
        return o;
    };
    auto dane = [](std::vector<double> w) {
        TDaneWykresu d;
        d.tytul = "T";
        for (size_t i = 0; i < w.size(); ++i) d.etykiety.push_back("e" + std::to_string(i));
        d.wartosci = std::move(w);
        d.podzialek = 2;
        d.etykietyOsi = {"Min", " ", "Max"};
        d.etykietyWartosci = true;
        return d;
    };
    // The window's layout gives the area its size.
    auto wymiary = [&](int w, int h) {
        okno.resize(w, h);
        okno.layout()->setGeometry(QRect(0, 0, w, h));
    };
    wymiary(300, 200);
    ASSERT_TRUE(okno.UstawDane(dane({3, 5, 9})));
    const QImage pierwszy = pokazane();
    EXPECT_TRUE(pierwszy == rysowane());
    EXPECT_TRUE(pokazane() == pierwszy);
    ASSERT_TRUE(okno.UstawDane(dane({9, 1, 4, 7})));
    EXPECT_FALSE(pokazane() == pierwszy);
    EXPECT_TRUE(pokazane() == rysowane());
    QFont f = pole->font();
    f.setPixelSize(17);
    pole->setFont(f);
    EXPECT_TRUE(pokazane() == rysowane()) << "font";
    const QSize przed = pole->size();
    wymiary(410, 260);
    ASSERT_NE(pole->size(), przed);
    EXPECT_TRUE(pokazane() == rysowane()) << "size";
}

TEST_F(Histogram, APrintedChartHoldsItsTitleLabelsAndAxisLabels) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("wykres.pdf");
    QPrinter& drukarka = plat::DrukarkaProgramu();
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(pdf);
    Pokaz({3, 5, 9}, {"pierwszy", "drugi", "trzeci"}, 2, [&] { Kliknij(&okno, "SpeedButton1"); });
    ASSERT_TRUE(QFile::exists(pdf));
    const std::string tekst = Uruchom("pdftotext", {pdf, "-"});
    for (const char* slowo : {"T", "pierwszy", "drugi", "trzeci", "Min", "Max", "5", "9"})
        EXPECT_NE(tekst.find(slowo), std::string::npos) << slowo << "\n" << tekst;
    EXPECT_TRUE(okno.SpeedButton1->isVisibleTo(&okno));
    EXPECT_TRUE(okno.Panel1->text().isEmpty());
}

// Each row caption of the four row reports fits its column on one line of
// the headings' font, inside the heading's margins: also where the font
// takes more pixels (the case runs again at 120 dots per inch).
TEST_F(OknaRaportow, EachRowCaptionFitsItsColumn) {
    Tffvrelraportinwent inwent;
    Tffvrelraportogolny ogolny;
    Tffvrelraportruch ruch;
    Tffvrelraportwsteczny wsteczny;
    for (TRaportWierszy* okno : std::initializer_list<TRaportWierszy*>{&inwent, &ogolny, &ruch, &wsteczny}) {
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        Celledi::TCellEdi* s = okno->CellEdi1;
        const QFontMetrics m(Celledi::QCzcionka(s->FontInfo()));
        for (int y = 0; y < s->Ily(); ++y) {
            Celledi::TTekstOczka o;
            s->OnLeftInfo(s, y, o);
            const QString t = Celledi::TCellEdi::TekstDoRysowania(o.DajTekst(0));
            EXPECT_LE(m.boundingRect(QRect(0, 0, 10000, 1000), Celledi::TCellEdi::FlagiTekstu(o.Podoczko), t).width(),
                      s->ColWidths(0) - 2)
                << okno->windowTitle().toStdString() << ": " << t.toStdString();
        }
        okno->close();
    }
}

// F1 in each window asks for its help context, and each has a page of its
// own that names the window.
TEST_F(OknaRaportow, EveryWindowHasAHelpPageThatNamesIt) {
    std::map<int, QString> konteksty;
    QString pytajace;
    plat::UstawPokazPomocy([&](int k) { konteksty.emplace(k, pytajace); });
    Tffvrelraportinwent inwent;
    Tffvrelraportogolny ogolny;
    Tffvrelraportruch ruch;
    Tffvrelraportwsteczny wsteczny;
    for (QWidget* okno : std::initializer_list<QWidget*>{&inwent, &ogolny, &ruch, &wsteczny}) {
        okno->show();
        pytajace = okno->windowTitle();
        QTest::keyClick(okno, Qt::Key_F1);
        okno->close();
    }
    Tffvrelczytwoddziale klasa;
    EXPECT_TRUE(WModalnym([&] { klasa.Pokaz(); }, [&] {
        pytajace = klasa.windowTitle();
        QTest::keyClick(&klasa, Qt::Key_F1);
        klasa.close();
    }));
    Tffvrelzestawienie zestawienie;
    for (int rodzaj : {19, 26})
        EXPECT_TRUE(WModalnym([&] { zestawienie.Pokaz(rodzaj, false); }, [&] {
            pytajace = zestawienie.windowTitle().trimmed();
            QTest::keyClick(&zestawienie, Qt::Key_F1);
            zestawienie.close();
        }));
    Tffvrelhist hist;
    const double wartosci[1] = {1};
    const std::string etykiety[1] = {"a"}, osi[3] = {"Min", " ", "Max"};
    EXPECT_TRUE(WModalnym([&] { hist.Pokaz("Histogram", 1, wartosci, 1, etykiety, 2, osi, true); }, [&] {
        pytajace = hist.windowTitle().trimmed();
        QTest::keyClick(&hist, Qt::Key_F1);
        hist.close();
    }));
    plat::UstawPokazPomocy(nullptr);
    EXPECT_EQ(konteksty.size(), 6u);
    for (const auto& [kontekst, okno] : konteksty) {
        QFile plik(QString(VELMORA_ZASOBY) + "pomoc/" + QString::number(kontekst) + ".html");
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << kontekst;
        QTextDocument d;
        d.setHtml(QString::fromUtf8(plik.readAll()));
        EXPECT_TRUE(d.toPlainText().contains(okno)) << kontekst << " " << okno.toStdString();
    }
}

// The main menu reaches the windows through the hooks circulation installs.
class MenuRaportow : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("HOME", dom_.path().toUtf8().constData(), 1);
        ::setenv("XDG_STATE_HOME", (dom_.path() + "/stan").toUtf8().constData(), 1);
        ::setenv("XDG_CONFIG_HOME", (dom_.path() + "/konfig").toUtf8().constData(), 1);
        UtworzOknaProgramu();
        UtworzOknaObiegu();
        ffvrelmain->PokazujInfo = false;
    }
    void TearDown() override {
        UsunOknaObiegu();
        UsunOknaProgramu();
    }
    static QAction* akcja(const char* nazwa) {
        QAction* a = ffvrelmain->findChild<QAction*>(nazwa);
        EXPECT_NE(a, nullptr) << nazwa;
        return a;
    }

    QTemporaryDir dom_;
};

TEST_F(MenuRaportow, TheInformationMenuOpensTheReportsSummariesAndCharts) {
    for (const char* nazwa : {"Raportoglny1", "StanEwidencjiKsigozbioru1", "WstecznyStanEwidencji1", "Ruchwbibliotece1"})
        if (QAction* a = akcja(nazwa)) a->trigger();
    EXPECT_TRUE(ffvrelraportogolny->isVisible());
    EXPECT_TRUE(ffvrelraportinwent->isVisible());
    EXPECT_TRUE(ffvrelraportwsteczny->isVisible());
    EXPECT_TRUE(ffvrelraportruch->isVisible());
    const struct {
        const char* nazwa;
        QWidget* okno;
        QString tytul;
    } modalne[] = {
        {"Czytelnictwowoddziale1", ffvrelczytwoddziale, QString::fromUtf8("Czytelnictwo w oddziale")},
        {"rednieczytelnictwowoddziaach1", ffvrelzestawienie,
         QString::fromUtf8(" Czytelnictwo w oddziałach - dane uśrednione")},
        {"Przyczynykasacjiksiek1", ffvrelzestawienie, QString::fromUtf8(" Powody kasacji")},
        {"Przetrzymywanieksiek1", ffvrelhist, QString::fromUtf8("Struktura przetrzymywania książek ")},
        {"Wartoksiek1", ffvrelhist, QString::fromUtf8("Wartość książek ")},
    };
    for (const auto& m : modalne) {
        QAction* a = akcja(m.nazwa);
        if (!a) continue;
        EXPECT_TRUE(WModalnym([&] { a->trigger(); }, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), m.okno) << m.nazwa;
            EXPECT_EQ(m.okno->windowTitle(), m.tytul);
            m.okno->close();
        })) << m.nazwa;
    }
}

// Opened again, the class box shows the class last chosen, but no class is
// chosen and the grid lists nobody.
TEST_F(MenuRaportow, TheClassBoxKeepsItsTextButNotTheClassBetweenOpenings) {
    Nazwij(SlOddzialy, {"1a", "2b"});
    Tffvrelczytwoddziale& okno = *ffvrelczytwoddziale;
    QAction* a = akcja("Czytelnictwowoddziale1");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(WModalnym([&] { a->trigger(); }, [&] {
        EXPECT_EQ(okno.ComboBox1->placeholderText().toStdString(), "Oddział");
        okno.ComboBox1->setFocus();
        QTest::keyClick(okno.ComboBox1, Qt::Key_Down);
        QTest::keyClick(okno.ComboBox1, Qt::Key_Down);
        EXPECT_EQ(okno.ComboBox1->currentText(), QString("2b"));
        EXPECT_EQ(okno.Oddzial, 1);
        Klawisz(okno.CellEdi1, Qt::Key_Escape);
    }));
    for (int otwarcie = 0; otwarcie < 2; ++otwarcie)
        EXPECT_TRUE(WModalnym([&] { a->trigger(); }, [&] {
            EXPECT_EQ(okno.ComboBox1->currentIndex(), -1);
            EXPECT_EQ(okno.ComboBox1->placeholderText().toStdString(), "2b") << otwarcie;
            EXPECT_EQ(okno.Oddzial, -1);
            EXPECT_EQ(Komorka(okno.CellEdi1, 0, 0), "-----");
            Klawisz(okno.CellEdi1, Qt::Key_Escape);
        }));
}

}  // namespace
