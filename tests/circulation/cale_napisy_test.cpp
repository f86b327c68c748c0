// Every fixed text of the library program's windows is shown whole: each
// window and each wizard step is opened as a user opens it (the main menu,
// the windows' own commands, the wizards' step buttons) and checked at the
// size it opens with and at the smallest size it can be given. A label or a
// button must hold its text, a word-wrapped label the lines its width needs,
// a group box its title, a grid's header cell its heading, and a grid of
// fixed size (a small grid of criteria, not a list) all of its cells.
//
// Left out, as they show data rather than the program's own texts: the
// main window's status bar (the data file's path), the contents of lists
// and other scroll areas, and the row headers of the lists (record numbers
// and names).
#include <functional>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>

#include "celledi.h"
#include "czcionki.h"
#include "dialogi.h"
#include "fvrelczytelnik.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "fvreluniwer.h"
#include "fvreluniwerraport.h"
#include "fvreluniwerwizard.h"
#include "lada.h"
#include "panelbazowy.h"
#include "polecenia.h"
#include "qtekst.h"
#include "slowniki.h"

namespace {

QString Nazwa(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) +
           (w->objectName().isEmpty() ? QString() : QLatin1Char('/') + w->objectName());
}

// The control is part of what a window shows as data, or scrolls inside an
// area made to scroll: not a fixed text of the window.
bool Dane(const QWidget* w, const QWidget* okno) {
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget()) {
        if (qobject_cast<const QStatusBar*>(p)) return true;
        if (auto* obszar = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (obszar->viewport() == p) return true;
    }
    return false;
}

// The part of w that its ancestors in the window leave visible is all of it.
bool CalyWidoczny(const QWidget* w, const QWidget* okno) {
    QRect r(w->mapTo(okno, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect rp(p == okno ? QPoint(0, 0) : p->mapTo(okno, QPoint(0, 0)), p->size());
        if (!rp.contains(r)) return false;
        if (p == okno) break;
    }
    return true;
}

// The headings of a grid's header row (and, where a grid names its rows
// itself, of its header column) that do not fit their cells, and the cells
// of a grid of fixed size that it cannot show.
void SprawdzSiatke(Celledi::TCellEdi* s, bool naglowkiWierszy, bool komorki, QStringList& obciete) {
    const QFontMetrics fm(Celledi::QCzcionka(s->FontInfo()));
    const QFontMetrics fmKomorek(Celledi::QCzcionka(s->Font()));
    auto miesci = [&](const QFontMetrics& m, const Celledi::TTekstOczka& o, int c, int r, const QString& co) {
        const QString t = Celledi::TCellEdi::TekstDoRysowania(o.DajTekst(0));
        if (t.trimmed().isEmpty()) return;
        // As the grid draws it: centred and bottom texts on one line.
        const int flagi = Qt::TextShowMnemonic | (o.Podoczko.JustVert ? Qt::TextSingleLine : 0);
        const QSize tekst = m.boundingRect(QRect(0, 0, 10000, 10000), flagi, t).size();
        const QSize miejsce(s->ColWidths(c) - 2, s->RowHeights(r) - 2);
        if (tekst.width() > miejsce.width() || tekst.height() > miejsce.height())
            obciete << Nazwa(s) + QLatin1Char(' ') + co + QStringLiteral(" \"") + t + QStringLiteral("\" needs ") +
                           QString::number(tekst.width()) + QLatin1Char('x') + QString::number(tekst.height()) +
                           QStringLiteral(", has ") + QString::number(miejsce.width()) + QLatin1Char('x') +
                           QString::number(miejsce.height());
    };
    auto sprawdz = [&](Celledi::TInfoEvent& zdarzenie, int ile, bool kolumny) {
        if (!zdarzenie) return;
        for (int i = 0; i < ile; ++i) {
            Celledi::TTekstOczka o;
            zdarzenie(s, i, o);
            miesci(fm, o, kolumny ? i + 1 : 0, kolumny ? 0 : i + 1, QStringLiteral("heading"));
        }
    };
    sprawdz(s->OnTopInfo, s->Ilx(), true);
    if (naglowkiWierszy) sprawdz(s->OnLeftInfo, s->Ily(), false);
    // A report's cells are its own texts and its figures.
    if (komorki && s->OnOczko)
        for (int y = 0; y < s->Ily(); ++y)
            for (int x = 0; x < s->Ilx(); ++x) {
                Celledi::TTekstOczka o;
                s->OnOczko(s, x, y, o);
                miesci(fmKomorek, o, x + 1, y + 1, QStringLiteral("cell"));
            }
    // A grid of fixed size is sized for its cells: all of them show.
    const bool stalaSzerokosc = s->minimumWidth() == s->maximumWidth();
    const bool stalaWysokosc = s->minimumHeight() == s->maximumHeight();
    if ((stalaSzerokosc && s->horizontalScrollBar()->isVisible()) ||
        (stalaWysokosc && s->verticalScrollBar()->isVisible()) ||
        (stalaSzerokosc && s->VisibleColCount() < s->ColCount() - s->FixedCols()) ||
        (stalaWysokosc && s->VisibleRowCount() < s->RowCount() - s->FixedRows()))
        obciete << Nazwa(s) + QStringLiteral(" of fixed size does not show all its cells");
}

// Every fixed text of the window that is not shown whole, as
// "control "text" needs WxH, has WxH".
QStringList Obciete(QWidget* okno) {
    QStringList obciete;
    auto zglos = [&](const QWidget* w, const QString& tekst, QSize potrzeba) {
        obciete << Nazwa(w) + QStringLiteral(" \"") + tekst + QStringLiteral("\" needs ") +
                       QString::number(potrzeba.width()) + QLatin1Char('x') + QString::number(potrzeba.height()) +
                       QStringLiteral(", has ") + QString::number(w->width()) + QLatin1Char('x') +
                       QString::number(w->height());
    };
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->window() != okno || !w->isVisible() || Dane(w, okno)) continue;
        if (auto* s = qobject_cast<Celledi::TCellEdi*>(w)) {
            // A list's row headers are its records.
            auto* lista = dynamic_cast<Tffvreluniwer*>(okno);
            SprawdzSiatke(s, !lista || s != lista->CellEdi1, dynamic_cast<Tffvreluniwerraport*>(okno), obciete);
            continue;
        }
        if (auto* panel = qobject_cast<TPanelBazowy*>(w)) {
            // A panel's caption, written beside its controls.
            const QRect napis = panel->ObszarNapisu();
            bool caly = napis.isEmpty() || panel->contentsRect().contains(napis);
            for (const QWidget* k : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (k->isVisible() && k->geometry().intersects(napis)) caly = false;
            if (!caly || !CalyWidoczny(panel, okno))
                zglos(panel, plat::QTekst(panel->Caption()), napis.size());
            continue;
        }
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            QStyleOptionGroupBox opcja;
            opcja.initFrom(g);
            opcja.text = g->title();
            opcja.lineWidth = 1;
            opcja.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (g->isCheckable()) opcja.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect napis = g->style()->subControlRect(QStyle::CC_GroupBox, &opcja, QStyle::SC_GroupBoxLabel, g);
            if (napis.left() < 0 || napis.right() >= g->width() || !CalyWidoczny(g, okno))
                zglos(g, g->title(), QSize(napis.right() + 1, napis.bottom() + 1));
            continue;
        }
        auto* etykieta = qobject_cast<QLabel*>(w);
        auto* przycisk = qobject_cast<QAbstractButton*>(w);
        const QString tekst = etykieta ? etykieta->text() : przycisk ? przycisk->text() : QString();
        if (tekst.trimmed().isEmpty()) continue;
        QSize potrzeba;
        if (etykieta && etykieta->wordWrap()) {
            potrzeba = QSize(w->width(), etykieta->heightForWidth(w->width()));
        } else if (etykieta) {
            potrzeba = w->sizeHint();
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            potrzeba = QSize(w->sizeHint().width(), w->fontMetrics().height());
        } else {
            // A push or tool button's own size hint keeps to the style's
            // least width; its text needs its advance, its icon and a margin.
            const QSize ikona = przycisk->icon().isNull() ? QSize() : przycisk->iconSize();
            potrzeba = QSize(w->fontMetrics().horizontalAdvance(QString(tekst).remove(QLatin1Char('&'))) +
                                 (ikona.isValid() ? ikona.width() + 4 : 0) + 8,
                             w->fontMetrics().height());
        }
        if (w->width() < potrzeba.width() || w->height() < potrzeba.height() || !CalyWidoczny(w, okno))
            zglos(w, tekst, potrzeba);
    }
    return obciete;
}

class CaleNapisy : public Lada {
protected:
    void SetUp() override {
        Lada::SetUp();
        Zasoby(3, 3);
        Wypozycz(0, 1, D(2024, 3, 1));
        Oddzialy->ZnajdzLubDodaj("1a");
        Ogolne->Parametry.FolderProgramu = VELMORA_ZASOBY;  // where the information page is
        ffvrelmain->PokazujInfo = false;
        ffvrellosa->UstawNiePokazujInfo(true);
        ffvrellosa->SaveDialog1.nazwaPliku = dom_ + "stary.skv";
        plat::UstawOdpowiedzKomunikatu([](const plat::TKomunikat&) { return QMessageBox::No; });
        ZapisujDo(dom_ + "nowy.skv");
        plat::UstawWyborDrukarki([](QPrinter&) { return false; });
        plat::UstawWyborKoloru([](QColor&) { return false; });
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

    // The window's fixed texts at the size it has and at its smallest size.
    void Sprawdz(QWidget* okno, const QString& droga) {
        const QString tytul = droga + QStringLiteral(" [") + Nazwa(okno) + QStringLiteral(" \"") +
                              okno->windowTitle() + QStringLiteral("\"]");
        if (!sprawdzone_.insert(tytul).second) return;
        klasy_.insert(okno->metaObject()->className());
        QApplication::processEvents();
        for (const QString& o : Obciete(okno))
            obciete_ << tytul + QStringLiteral(" at ") + Rozmiar(okno) + QStringLiteral(": ") + o;
        const QSize rozmiar = okno->size();
        okno->resize(1, 1);  // held at the window's minimum size
        QApplication::processEvents();
        for (const QString& o : Obciete(okno))
            obciete_ << tytul + QStringLiteral(" smallest ") + Rozmiar(okno) + QStringLiteral(": ") + o;
        okno->resize(rozmiar);
        QApplication::processEvents();
    }
    static QString Rozmiar(const QWidget* w) {
        return QString::number(w->width()) + QLatin1Char('x') + QString::number(w->height());
    }

    // Runs polecenie. A modal window it opens is checked in its loop, then
    // wOknie runs in it and it is closed; a window it shows without a loop
    // is checked afterwards and wOknie runs in it.
    void Otworz(const QString& droga, const std::function<void()>& polecenie,
                const std::function<void(QWidget*)>& wOknie = {}) {
        std::set<QWidget*> widoczne;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) widoczne.insert(w);
        QWidget* przed = QApplication::activeModalWidget();
        QTimer czekaj;
        QObject::connect(&czekaj, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == przed) return;  // not yet in the new window's loop
            czekaj.stop();
            widoczne.insert(m);
            Sprawdz(m, droga);
            if (wOknie) wOknie(m);
            m->close();
        });
        czekaj.start(0);
        polecenie();
        czekaj.stop();
        QApplication::processEvents();
        QList<QWidget*> nowe;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !widoczne.count(w) && !qobject_cast<QMenu*>(w)) nowe << w;
        for (QWidget* w : nowe) {
            Sprawdz(w, droga);
            if (wOknie) wOknie(w);
        }
    }
    // The main window's command by name; the windows it opens, walked by wOknie.
    void Menu(const char* nazwa, const std::function<void(QWidget*)>& wOknie = {}) {
        Otworz(QString::fromLatin1(nazwa), [&] { Wykonaj(ffvrelmain, nazwa); }, wOknie);
        ZamknijOkna();
        QApplication::processEvents();
    }
    // A command of an open window.
    void W(QWidget* okno, const char* nazwa, const std::function<void(QWidget*)>& wOknie = {}) {
        Otworz(Nazwa(okno) + QStringLiteral(" > ") + QString::fromLatin1(nazwa), [&] { Wykonaj(okno, nazwa); },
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

    std::set<QString> sprawdzone_;
    std::set<std::string> klasy_;  // of the windows checked
    QStringList obciete_;
};

TEST_F(CaleNapisy, EveryTextOfEveryWindowAndWizardStepIsWhole) {
    // The main window and everything its menu opens.
    Sprawdz(ffvrelmain, QStringLiteral("start"));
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
        Otworz(QStringLiteral("Ksiazki1 > grid corner"), [&] {
            QTest::mouseClick(siatka->viewport(), Qt::LeftButton, {}, siatka->CellRect(0, 0).center());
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
    for (const char* klasa :
         {"Tffvrelmain", "Tffvrelkatalog", "Tffvrelinternet", "Tffvrelimport", "Tffvrelstringedit",
          "Tffvrelraportogolny", "Tffvrelraportinwent", "Tffvrelraportwsteczny", "Tffvrelraportruch", "Tffvrelinwent",
          "Tffvrelczytwoddziale", "Tffvrelzestawienie", "Tffvrelhist", "Tffvrelopcje", "Tffintro", "Tffquendra",
          "Tffvrelerr", "Tffvrelksiazka", "Tffvrelfiltr", "Tffvrelile", "Tffdruk", "Tffvrelwypozksi", "Tffskandruk",
          "Tffvrelpytanie", "Tffvrelmikrookienko", "Tffopcje", "Tffvrelmultilist", "Tffvrelczytelnik", "Tffvrelupomn",
          "Tffvrelwypozczyt", "Tffvrelszukajksi", "Tffvrelszukajczyt", "Tffvrelnowyrok", "Tffvrelprom",
          "Tffvrelubytkiusuwanie", "Tffvrelprzeszacowanie"})
        EXPECT_TRUE(klasy_.count(klasa)) << klasa << " was not reached";
    if (!obciete_.isEmpty())
        ADD_FAILURE() << "texts not shown whole:\n" << obciete_.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
