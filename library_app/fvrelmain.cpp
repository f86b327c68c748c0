/*
 * Builds the main window with its menus and toolbar, creates the program's windows, and steers the
 * data through first load, save, replacement and close. Menu actions run the Click handlers, which
 * reach other windows through global pointers and the commands of other modules through hooks,
 * both looked up at the moment of the click. Commands that replace the data first pass
 * ZapytajOZapis and then close the other windows. The save commands hold a
 * Tffvrellosa::TKopiaZapisu across the save and the silent copy after it. The main window has to
 * be created before the windows that take it as a constructor argument.
 */
#include "fvrelmain.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include "cursor.h"
#include "dane.h"
#include "dialogi.h"
#include "drukarka.h"
#include "fdruk.h"
#include "fintro.h"
#include "fopcje.h"
#include "fquendra.h"
#include "fvrelczytelnik.h"
#include "fvrelerr.h"
#include "fvrelfiltr.h"
#include "fvrelimport.h"
#include "fvrelile.h"
#include "fvrelksiazka.h"
#include "fvrellosa.h"
#include "fvrelmikrookienko.h"
#include "fvrelmultilist.h"
#include "fvrelopcje.h"
#include "fvrelstringedit.h"
#include "fvrelpytanie.h"
#include "fvrelszukajczyt.h"
#include "fvrelszukajksi.h"
#include "fvreluniwer.h"
#include "klawisze.h"
#include "kontrola.h"
#include "miniedi.h"
#include "okna.h"
#include "pomoc.h"
#include "ogolne.h"
#include "opcje.h"
#include "prostokatokna.h"
#include "publikacja.h"
#include "qdundo.h"
#include "qtekst.h"
#include "raporty.h"
#include "rejestry.h"
#include "slowniki.h"
#include "wypozyczalnia.h"

Tffvrelmain* ffvrelmain = nullptr;

namespace {

const char* const kWersja = "2025";
// This is both the size of the chart table and the limit of the loop that reads it, so a new chart
// needs a new row and a higher count together.
constexpr int kLiczbaWykresowMenu = 6;

// The main window's background: three overlapping squares.
class TTlo : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int bok = std::min(width(), height()) / 3;
        // The group is two sides wide and four thirds of a side high, and these offsets centre it.
        // In an area of 520 by 300 the side is 100, so x is 160 and y is 84; the squares start at
        // 160, 210 and 260, and the last one ends at 360.
        const int x = width() / 2 - bok, y = height() / 2 - bok * 2 / 3;
        const struct { uint32_t wypelnienie, obrys; int dx, dy; } kwadraty[] = {
            {0xB3B3FF, 0x0000CC, 0, 0}, {0xAEFFAE, 0x00BB00, bok / 2, bok / 3}, {0xFFD5AA, 0xEC7600, bok, 0}};
        // The order of the table is the order of painting, so each later square covers part of
        // those before it.
        for (const auto& k : kwadraty) {
            p.setPen(QPen(plat::QKolor(k.obrys), 2));
            p.setBrush(plat::QKolor(k.wypelnienie));
            p.drawRect(x + k.dx, y + k.dy, bok, bok);
        }
    }
};

// "&Informacje": the report windows, the summaries and the charts, reached
// through the hooks that circulation installs.
void DodajMenuInformacji(QMenuBar* pasek) {
    // A null menu places the new one directly on the menu bar. The name goes to the menu and to
    // its action alike, so a search by object name finds either of them.
    auto podmenu = [pasek](QMenu* w, const char* tytul, const char* nazwa) {
        QMenu* m = w ? w->addMenu(QString::fromUtf8(tytul)) : pasek->addMenu(QString::fromUtf8(tytul));
        m->setObjectName(nazwa);
        m->menuAction()->setObjectName(nazwa);
        return m;
    };
    auto pozycja = [](QMenu* m, const char* tytul, const char* nazwa, std::function<void()> akcja) {
        QAction* a = m->addAction(QString::fromUtf8(tytul));
        a->setObjectName(nazwa);
        // The action is also the context object of the connection, so the stored function goes
        // away together with the action.
        QObject::connect(a, &QAction::triggered, a, [akcja = std::move(akcja)] { akcja(); });
    };
    // The hook is held by reference and read only at the click. A hook installed after the menu
    // was built therefore still works, but the hook variable has to outlive the menu.
    auto hak = [](const std::function<void()>& h) { return [&h] { rejestry::Uruchom(h); }; };
    // Both values are copied into the action, and the shared hook is tested at each click, so an
    // entry does nothing while no hook is installed. Two entries may share a number and differ
    // only in the averaging flag, as the two for number 25 do.
    auto zestawienie = [](int rodzaj, bool usrednione) {
        return [rodzaj, usrednione] {
            if (raporty::PokazZestawienie) raporty::PokazZestawienie(rodzaj, usrednione);
        };
    };
    auto wykres = [](int n) {
        return [n] {
            if (raporty::PokazWykres) raporty::PokazWykres(n);
        };
    };
    QMenu* info = podmenu(nullptr, "&Informacje", "Informacje1");
    pozycja(info, "&Raport ogólny", "Raportoglny1", hak(raporty::PokazRaportOgolny));
    pozycja(info, "&Stan Ewidencji Księgozbioru", "StanEwidencjiKsigozbioru1", hak(raporty::PokazRaportInwentarza));
    pozycja(info, "Wsteczny Stan Ewidencji", "WstecznyStanEwidencji1", hak(raporty::PokazRaportWsteczny));
    info->addSeparator();
    pozycja(info, "Ruch w &bibliotece", "Ruchwbibliotece1", hak(raporty::PokazRaportRuchu));
    info->addSeparator();
    pozycja(info, "&Księga Inwentarzowa", "KsigaInwentarzowa1", hak(rejestry::KsiegaInwentarzowa));
    pozycja(info, "Rejestr &ubytków", "Rejestrubytkw1", hak(rejestry::RejestrUbytkow));
    info->addSeparator();
    QMenu* czytelnicy = podmenu(info, "&Zestawienia tematyczne nt. czytelników", "Zestawieniatematycznentczytelnikw1");
    pozycja(czytelnicy, "Czytelnictwo w &oddziale", "Czytelnictwowoddziale1", hak(raporty::PokazCzytelnictwoWOddziale));
    pozycja(czytelnicy, "&Czytelnictwo w oddziałach", "Czytelnictwowoddziaach1", zestawienie(25, false));
    pozycja(czytelnicy, "Średnie czytelnictwo w oddziałach", "rednieczytelnictwowoddziaach1", zestawienie(25, true));
    pozycja(czytelnicy, "Czytelnictwo w placówkach", "Czytelnictwowplacwkachzespoyszk1", zestawienie(24, false));
    pozycja(czytelnicy, "&Typy czytelników", "Rodzajeczytelnikw1", zestawienie(26, false));
    QMenu* ksiazki = podmenu(info, "&Zestawienia tematyczne nt. książek", "Zestawieniatematycznentksiek1");
    pozycja(ksiazki, "&Rodzaje zasobów w bibliotece", "Rodzajezasobwwbibliotece1", zestawienie(20, false));
    pozycja(ksiazki, "&Obciążenia osób odpowiedzialnych", "Obcieniaosbodpowiedzialnych1", zestawienie(21, false));
    pozycja(ksiazki, "&Wydawnictwa", "Wydawnictwa1", zestawienie(19, false));
    pozycja(ksiazki, "&Efektywność różnych form pozyskiwania książek", "Efektywnornychformpozyskiwaniaksiek1",
            zestawienie(22, false));
    pozycja(ksiazki, "&Przyczyny kasacji książek", "Przyczynykasacjiksiek1", zestawienie(23, false));
    QMenu* wykresy = podmenu(info, "&Wykresy", "Wykresy1");
    const char* const kWykresy[kLiczbaWykresowMenu][2] = {
        {"Czytelnictwo w oddziałach", "Czytelnictwowoddziaach2"},
        {"Histogram aktywności czytelników", "Histogramaktywnociczytelnikw1"},
        {"Histogram popularności książek", "Histogrampopularnociksiek1"},
        {"Przetrzymywanie książek", "Przetrzymywanieksiek1"},
        {"Ile lat na półkach?", "IleLatNaPolkach1"},
        {"Wartość książek", "Wartoksiek1"},
    };
    // Charts count from 1 and table rows from 0. For n = 3 the row is 2, the popularity histogram,
    // and the click calls PokazWykres(3). Reordering the rows would therefore attach titles to
    // other charts.
    for (int n = 1; n <= kLiczbaWykresowMenu; ++n) pozycja(wykresy, kWykresy[n - 1][0], kWykresy[n - 1][1], wykres(n));
}

}  // namespace

Tffvrelmain::Tffvrelmain() {
    ::UtworzDane(true);
    // MiniEdi exists before the window is bound to number 0 and before the menus are built. The
    // destructor takes the binding back first and deletes MiniEdi only after the data has gone.
    MiniEdi = new TMiniEdi;
    PowiazOkno(0, this);

    setWindowTitle(QString::fromUtf8("Skarvik ") + kWersja);
    resize(520, 300);
    pasek_ = new QLabel(this);
    statusBar()->addWidget(pasek_, 1);
    ZbudujMenu();
    // F1: the main window's help topic, the one the help menu opens.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &Tffvrelmain::Jakszuka1Click);
    setCentralWidget(new TTlo(this));
}

Tffvrelmain::~Tffvrelmain() {
    // The binding is cleared while the object is still whole, so number 0 does not stay tied to a
    // window that is being destroyed.
    PowiazOkno(0, nullptr);
    ::UsunDane();
    delete MiniEdi;
    MiniEdi = nullptr;
    // The global pointer is cleared only if it still points to this window; one that already names
    // another window stays.
    if (ffvrelmain == this) ffvrelmain = nullptr;
}

void Tffvrelmain::ZbudujMenu() {
    // Each command's action is named after its handler (Odczytaj1 runs Odczytaj1Click).
    QMenu* pliki = menuBar()->addMenu(QString::fromUtf8("&Pliki"));
    // The default shortcut is an empty key sequence, which means none. The action is returned
    // because the toolbar below triggers some of these actions again. A handler may return a
    // value, as Zapisz1Click does; the signal connection ignores it.
    auto dodaj = [this](QMenu* menu, const char* nazwa, const char* tytul, auto akcja, const QKeySequence& skrot = {}) {
        QAction* a = menu->addAction(QString::fromUtf8(tytul));
        plat::Nazwij({{a, nazwa}});
        a->setShortcut(skrot);
        connect(a, &QAction::triggered, this, akcja);
        return a;
    };
    dodaj(pliki, "Nowykasujwszystko1", "&Nowy (kasuj wszystko!)", &Tffvrelmain::Nowykasujwszystko1Click);
    pliki->addSeparator();
    dodaj(pliki, "Odczytaj1", "&Odczytaj", &Tffvrelmain::Odczytaj1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* zapisz = dodaj(pliki, "Zapisz1", "&Zapisz wszystko", &Tffvrelmain::Zapisz1Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    dodaj(pliki, "Zapiszpodnownazw1", "Z&apisz pod nową nazwą", &Tffvrelmain::Zapiszpodnownazw1Click);
    pliki->addSeparator();
    // The two publishing dialogs belong to circulation (hooks).
    dodaj(pliki, "UdostpnijdlaprogramuKatalog1", "Udostępnij dla programu Katalog",
          &Tffvrelmain::UdostpnijdlaprogramuKatalog1Click);
    dodaj(pliki, "PublikujksigozbirwInternecie1", "Udostępnij w Internecie",
          &Tffvrelmain::PublikujksigozbirwInternecie1Click);
    pliki->addSeparator();
    // Exports of the whole data; circulation writes them.
    auto hak = [this](QMenu* menu, const char* tytul, const char* nazwa, const std::function<void()>& hak) {
        QAction* a = menu->addAction(QString::fromUtf8(tytul));
        a->setObjectName(QString::fromUtf8(nazwa));
        // The lambda keeps the address of the hook, not a copy of the function in it. A copy taken
        // now would stay empty if the hook were installed later.
        connect(a, &QAction::triggered, this, [h = &hak] { rejestry::Uruchom(*h); });
        return a;
    };
    // The paste-import window stays open beside the lists.
    QAction* import = pliki->addAction(QString::fromUtf8("Importuj dane z Excela"));
    import->setObjectName(QStringLiteral("ImportujdanezExcela1"));
    // The window pointer is read at the click, since the import window is created after this menu.
    // Calling raise after show also brings forward a window that is already open behind others.
    connect(import, &QAction::triggered, this, [] {
        if (!ffvrelimport) return;
        ffvrelimport->show();
        ffvrelimport->raise();
    });
    hak(pliki, "Eksportuj bazę książek do formatu XML", "EksportujbazksiekdoformatuXML1", rejestry::EksportKsiazek);
    hak(pliki, "Eksportuj bazę czytelników do formatu XML", "EksportujbazczytelnikwdoformatuXML1",
        rejestry::EksportCzytelnikow);
    pliki->addSeparator();
    dodaj(pliki, "Wydruki1", "&Drukarka ...", &Tffvrelmain::Wydruki1Click);
    pliki->addSeparator();
    QAction* koniec = dodaj(pliki, "Koniec1", "&Koniec", &Tffvrelmain::Koniec1Click);

    QMenu* dane = menuBar()->addMenu(QString::fromUtf8("&Dane"));
    QAction* ksiazki = dodaj(dane, "Ksiazki1", "&Książki, czasopisma, inne zasoby", &Tffvrelmain::Ksiazki1Click);
    QAction* czytelnicy = dodaj(dane, "Czytelnicy1", "&Czytelnicy i wypożyczenia", &Tffvrelmain::Czytelnicy1Click);
    dane->addSeparator();
    DodajSlowniki(dane);
    dane->addSeparator();
    // The year-end wizards.
    hak(dane, "Zainicjuj nowy rok ...", "Zainicjujnowyrokszkolny1", rejestry::NowyRok);
    hak(dane, "&Usuń ubytki starsze niż ...", "Usuubytkistarszeni1", rejestry::UsuwanieUbytkow);
    hak(dane, "&Przeszacuj (zdewaluuj) wartość książek ...", "Przeszacowaniewartociksiek1", rejestry::Przeszacowanie);
    dane->addSeparator();
    dodaj(dane, "Kontroladanych1", "Kontrola danych", &Tffvrelmain::Kontroladanych1Click, QKeySequence(Qt::CTRL | Qt::Key_K));

    QAction* wypozyczenia = menuBar()->addAction(QString::fromUtf8("&Wypożyczenia"));
    wypozyczenia->setObjectName(QStringLiteral("Wypoyczenia1"));
    connect(wypozyczenia, &QAction::triggered, this, &Tffvrelmain::Wypoyczenia1Click);

    DodajMenuInformacji(menuBar());

    QAction* opcje = menuBar()->addAction(QString::fromUtf8("&Opcje"));
    opcje->setObjectName(QStringLiteral("Opcje1"));
    connect(opcje, &QAction::triggered, this, &Tffvrelmain::Opcje1Click);

    QMenu* pomoc = menuBar()->addMenu(QString::fromUtf8("Po&moc"));
    dodaj(pomoc, "Info1", "&Info", &Tffvrelmain::Info1Click);
    pomoc->addSeparator();
    dodaj(pomoc, "Jakszuka1", "&Velmora - pomoc", &Tffvrelmain::Jakszuka1Click);
    pomoc->addSeparator();
    dodaj(pomoc, "Quendra1", "&Quendra", &Tffvrelmain::Quendra1Click);

    QToolBar* pasek = addToolBar(QString());
    pasek->setMovable(false);
    pasek->setIconSize(QSize(35, 35));
    QAction* z = pasek->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QString());
    z->setToolTip(QString::fromUtf8("Zapisz"));
    // The toolbar buttons trigger the menu's actions instead of calling the handlers, so a command
    // runs the same way from both places and a change of its connection is made once.
    connect(z, &QAction::triggered, zapisz, &QAction::trigger);
    QAction* kp = pasek->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QString());
    kp->setObjectName("SpeedButtonKsiazki");
    kp->setToolTip(QString::fromUtf8("Książki"));
    connect(kp, &QAction::triggered, ksiazki, &QAction::trigger);
    QAction* c = pasek->addAction(style()->standardIcon(QStyle::SP_FileDialogListView), QString());
    c->setToolTip(QString::fromUtf8("Czytelnicy"));
    c->setObjectName(QStringLiteral("PasekCzytelnicy"));
    connect(c, &QAction::triggered, czytelnicy, &QAction::trigger);
    QAction* w = pasek->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    w->setToolTip(QString::fromUtf8("Wypożyczalnia"));
    w->setObjectName(QStringLiteral("PasekWypozyczalnia"));
    connect(w, &QAction::triggered, wypozyczenia, &QAction::trigger);
    QAction* o = pasek->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString());
    o->setToolTip(QString::fromUtf8("Opcje"));
    o->setObjectName(QStringLiteral("PasekOpcje"));
    connect(o, &QAction::triggered, opcje, &QAction::trigger);
    QAction* k = pasek->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QString());
    k->setToolTip(QString::fromUtf8("Koniec"));
    connect(k, &QAction::triggered, koniec, &QAction::trigger);
    // A submenu is reached by one name, its menu's and its action's alike.
    plat::Nazwij({{pliki, "Pliki1"}, {pliki->menuAction(), "Pliki1"}, {dane, "Dane1"}, {dane->menuAction(), "Dane1"},
                  {pomoc, "Pomoc1"}, {pomoc->menuAction(), "Pomoc1"}, {pasek, "ToolBar1"}, {z, "PasekZapisz"},
                  {k, "PasekKoniec"}});
}

// One table describes the whole submenu. A row with a null title becomes a separator, which here
// parts the dictionaries about books from those about readers and their school units.
void Tffvrelmain::DodajSlowniki(QMenu* dane) {
    QMenu* slowniki = dane->addMenu(QString::fromUtf8("Dane uzupełniające"));
    slowniki->setObjectName(QStringLiteral("Daneuzupeniajce1"));
    slowniki->menuAction()->setObjectName(QStringLiteral("Daneuzupeniajce1"));
    const struct {
        const char* tytul;
        const char* nazwa;
        int id;
    } pozycje[] = {
        {"&Autorzy", "Autorzy2", SlAutorzy},
        {"&Wydawcy", "Wydawcy2", SlWydawnictwa},
        {"&Serie wydawnicze", "Seriewydawnicze2", SlSerie},
        {"&Rodzaje wydawnictw", "Rodzajewydawnictw2", SlRodzaje},
        {"&Klucze własne", "Kluczewasne1", SlKlucze},
        {"Osoby &materialnie odpowiedzialne", "Osobymaterialnieodpowiedzialne1", SlOdpowiedzialni},
        {"&Formy nabycia", "Formynabycia1", SlFormyNabycia},
        {"Powody kasacji", "Powodykasacji1", SlPowodyKasacji},
        {nullptr, nullptr, 0},
        {"&Placówki", "Placwki2", SlPlacowki},
        {"Po&ziomy nauczania", "Poziomynauczania2", SlPoziomy},
        {"&Oddziały uczniowskie", "Oddziayuczniowskie2", SlOddzialy},
        {"&Rodzaje czytelników", "Rodzajeczytelnikw2", SlTypyCzytelnikow},
    };
    for (const auto& p : pozycje) {
        if (!p.tytul) {
            slowniki->addSeparator();
            continue;
        }
        QAction* a = slowniki->addAction(QString::fromUtf8(p.tytul));
        a->setObjectName(QString::fromLatin1(p.nazwa));
        // The identifier is copied into the lambda, because the table is local and is gone by the
        // time the user clicks.
        connect(a, &QAction::triggered, this, [id = p.id] {
            if (ffvrelstringedit) ffvrelstringedit->Edytuj(id);
        });
    }
}

// This pair lets the "new" command replace the data sets while the window and MiniEdi live on; the
// constructor and destructor call the global functions of the same names instead.
void Tffvrelmain::UtworzDane() { UtworzZbiory(true); }

void Tffvrelmain::UsunDane() { UsunZbiory(); }

void Tffvrelmain::UstawPasek(const std::string& sciezka) { pasek_->setText(plat::QSciezka(sciezka)); }

QString Tffvrelmain::TekstPaska() const { return pasek_->text(); }

void Tffvrelmain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // A window that was closed and is shown again must ask about unsaved changes at its next
    // close, so the ending state is taken back at every show.
    konczy_ = false;
    if (!pokazane_) {
        // The flag is set before the call because the first load can open a file dialog, which
        // runs its own event loop. A further show event arriving meanwhile must not start the load
        // again.
        pokazane_ = true;
        PierwszePokazanie();
    }
}

void Tffvrelmain::PierwszePokazanie() {
    // Only a file that was read becomes the current one; after a failed read
    // (or a cancelled choice) the status bar and the save name stay empty.
    if (ffvrellosa && ffvrellosa->WczytajStart() && ffvrellosa->WczytajPlik(ffvrellosa->OpenDialog1.nazwaPliku)) {
        UstawPasek(ffvrellosa->OpenDialog1.nazwaPliku);
        // From here on a plain save writes to the file that was read. Without this line the name
        // would stay empty and the first save would open the save-as dialog.
        ffvrellosa->SaveDialog1.nazwaPliku = ffvrellosa->OpenDialog1.nazwaPliku;
    }
    Opcje->UstalKolejnoscKolumn();
    setWindowTitle(QString::fromUtf8("Skarvik ") + kWersja);
    // Start-up work is not the user's edit. The flag is cleared after the load and the column
    // setup, so that closing the program straight away raises no question about saving.
    Ogolne->Zmieniony = false;
    // The form passed last is the ring's target. PrzygotujKopie compares Cel() with itself and
    // prepares a copy during a save only if they match.
    if (fqdundo && ffvrellosa) fqdundo->Ustaw(1, 10, Ogolne->Parametry.FolderTymczasowy, "", "skv", true, ffvrellosa);
}

// True means that the caller may go on. That is the case when nothing has changed, after No, and
// after Yes with a save that worked. Cancel gives false. When Yes leads to a failed save, or to a
// save-as dialog that is cancelled, the argument decides: with Przerwij the result is false and
// the caller leaves the data alone.
bool Tffvrelmain::ZapytajOZapis(TGdyZapisZawiedzie gdyZawiedzie) {
    // Text typed into the cell-text window goes into the data before the question.
    if (ffvrelmikrookienko) ffvrelmikrookienko->Oddaj();
    if (!Ogolne->Zmieniony) return true;
    const QMessageBox::StandardButton odpowiedz =
        plat::Komunikat(this, {plat::TKomunikat::TRodzaj::Ostrzezenie, QString::fromUtf8("Skarvik ") + kWersja,
                               QString::fromUtf8("Zapisać zmiany na dysku?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    if (odpowiedz == QMessageBox::Yes) return Zapisz1Click() || gdyZawiedzie == TGdyZapisZawiedzie::IdzDalej;
    return odpowiedz == QMessageBox::No;
}

void Tffvrelmain::closeEvent(QCloseEvent* e) {
    // Once the program is ending, a second close (the application's own on
    // quitting) asks nothing again.
    if (konczy_) {
        e->accept();
        return;
    }
    if (!ZapytajOZapis(TGdyZapisZawiedzie::IdzDalej)) {
        e->ignore();
        return;
    }
    // The program ends with its main window: no other window stays open
    // where an edit could go unsaved.
    konczy_ = true;
    ZamknijOkna();
    // This comes after the question, because answering Yes can lead through the save-as dialog and
    // change the name that the configuration file is given.
    if (ffvrellosa) ffvrellosa->ZapiszStart();
    // The guard inside Zapisz1Click has already ended, so this copy is encoded from the data as it
    // stands after the other windows have closed.
    if (fqdundo) fqdundo->CichyZapis();
    e->accept();
    // The event loop ends (any window that stayed open included); without a
    // running loop there is nothing to end, and exit() would instead stop
    // the next loop that starts.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void Tffvrelmain::Nowykasujwszystko1Click() {
    if (!ZapytajOZapis(TGdyZapisZawiedzie::Przerwij)) return;
    // The windows close before the data sets are removed, so that no open list is left showing
    // records that are gone.
    ZamknijOkna();
    UsunDane();
    UtworzDane();
    if (ffvrellosa) {
        ffvrellosa->OpenDialog1.nazwaPliku.clear();
        // With an empty save name the next save asks for a file. Keeping the old name would let
        // the new, empty library overwrite the file that held the previous one.
        ffvrellosa->SaveDialog1.nazwaPliku.clear();
    }
    UstawPasek(std::string());
}

void Tffvrelmain::Odczytaj1Click() {
    // Unsaved work is never dropped without the question.
    if (!ZapytajOZapis(TGdyZapisZawiedzie::Przerwij)) return;
    ZamknijOkna();
    // The status bar needs no update here: after a successful read Odczytaj reports the path
    // through PokazSciezke. After a cancelled or failed one the save name stays as it was.
    if (ffvrellosa) ffvrellosa->Odczytaj();
}

bool Tffvrelmain::Zapisz1Click() {
    // The guard must be created before the save and live until the return, so that CichyZapis
    // below still finds the kept bytes. In a narrower block the same data would be encoded a
    // second time.
    const Tffvrellosa::TKopiaZapisu kopia(ffvrellosa);
    if (!ffvrellosa || !ffvrellosa->ZapiszPlik(ffvrellosa->SaveDialog1.nazwaPliku, false)) return false;
    // The name is read again after the save, since an empty one has by now been replaced by the
    // user's choice in the save-as dialog.
    UstawPasek(ffvrellosa->SaveDialog1.nazwaPliku);
    if (fqdundo) fqdundo->CichyZapis();
    return true;
}

void Tffvrelmain::Zapiszpodnownazw1Click() {
    const Tffvrellosa::TKopiaZapisu kopia(ffvrellosa);
    // The order of the tests matters: the silent copy is requested only after a save that worked,
    // so a cancelled dialog does not move the ring on.
    if (ffvrellosa && ffvrellosa->ZapiszJako() && fqdundo) fqdundo->CichyZapis();
}

// Leaving through close() runs closeEvent, so the question, the configuration file and the last
// silent copy are not bypassed.
void Tffvrelmain::Koniec1Click() { close(); }

void Tffvrelmain::Ksiazki1Click() {
    if (ffvrelksiazka) ffvrelksiazka->Pokaz();
}

void Tffvrelmain::Czytelnicy1Click() {
    if (ffvrelczytelnik) ffvrelczytelnik->Pokaz();
}

void Tffvrelmain::Wypoyczenia1Click() {
    if (ffvrelszukajczyt) ffvrelszukajczyt->Pokaz();
}

void Tffvrelmain::Wydruki1Click() {
    plat::UstawieniaDrukarki(this, plat::DrukarkaProgramu(), QString::fromUtf8("Drukarka"));
}

void Tffvrelmain::Opcje1Click() {
    if (ffvrelopcje && ffvrelopcje->Wykonaj()) ZamknijOkna();
}

void Tffvrelmain::UdostpnijdlaprogramuKatalog1Click() { rejestry::Uruchom(publikacja::PokazKatalog); }

void Tffvrelmain::PublikujksigozbirwInternecie1Click() { rejestry::Uruchom(publikacja::PokazInternet); }

void Tffvrelmain::Info1Click() {
    if (ffvrellosa) ffvrellosa->PokazInfo(true, false);
}

void Tffvrelmain::Jakszuka1Click() { plat::PokazPomoc(1); }

void Tffvrelmain::Quendra1Click() {
    if (ffquendra) ffquendra->Pokaz(0);
}

// Activations before the first show are ignored. The page is requested through a zero timer, so it
// opens only after this event has been handled, and with the window as context the call lapses if
// the window is destroyed first. The event itself still goes on to the base class.
bool Tffvrelmain::event(QEvent* e) {
    // Every activation asks for the information page; the info window shows
    // it at most once per run, and not while it is switched off.
    if (e->type() == QEvent::WindowActivate && pokazane_ && ffvrellosa && PokazujInfo)
        QTimer::singleShot(0, this, [] {
            // The pointer is tested a second time because the form may have been deleted between
            // the activation and this delayed call.
            if (ffvrellosa) ffvrellosa->PokazInfo(false, true);
        });
    return QMainWindow::event(e);
}

void Tffvrelmain::Kontroladanych1Click() {
    QString tekst;
    {
        // The inner block ends the life of klepsydra before the message box opens, so the wait
        // cursor covers the check alone and not the time the user spends reading.
        KlepsydrKursor klepsydra;
        tekst = QString::fromUtf8(KontrolaDanych().Tekst());
    }
    plat::Komunikat(this, {plat::TKomunikat::TRodzaj::Informacja, QString::fromUtf8("Kontrola danych"), tekst});
}

void Tffvrelmain::OddajStan(TStanOkna& stan) { OddajProstokat(*this, stan); }

void Tffvrelmain::WezStan(const TStanOkna& stan) { WezProstokat(*this, stan); }

// The main window is left out, so closeEvent can call this without closing itself again. Hidden
// windows are skipped and receive no close event. The result of close() is not looked at: a window
// that refuses stays open, and the callers carry on.
void ZamknijOkna() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != ffvrelmain && w->isVisible() && w->isWindow()) w->close();
}

namespace {

// The owner behind UtworzOknaProgramu.
std::unique_ptr<TOknaProgramu>& OknaTestow() {
    // The windows live in a static pointer, so they stay until UsunOknaProgramu resets it. That
    // call has to come before the QApplication object ends, because Qt widgets may not outlive it.
    static std::unique_ptr<TOknaProgramu> okna;
    return okna;
}

}  // namespace

// The scanner's key handler is tied to the life of this object: the constructor installs it, and
// the destructor puts null in its place.
TOknaProgramu::THaki::THaki() { plat::UstawPrzechwytKlawiszy(KlawiszSkanera); }

TOknaProgramu::THaki::~THaki() { plat::UstawPrzechwytKlawiszy(nullptr); }

// Members are initialised in the order of their declaration in the class, not in the order of this
// list. vrelmain_ has to be declared before the windows that receive ffvrelmain, or they would be
// given a null pointer.
TOknaProgramu::TOknaProgramu()
    : vrelmain_(plat::UtworzOkno(ffvrelmain, std::make_unique<Tffvrelmain>())),
      vrelerr_(plat::UtworzOkno(ffvrelerr, std::make_unique<Tffvrelerr>())),
      vrelile_(plat::UtworzOkno(ffvrelile, std::make_unique<Tffvrelile>(ffvrelmain))),
      vrelpytanie_(plat::UtworzOkno(ffvrelpytanie, std::make_unique<Tffvrelpytanie>())),
      quendra_(plat::UtworzOkno(ffquendra, std::make_unique<Tffquendra>())),
      druk_(plat::UtworzOkno(ffdruk, std::make_unique<Tffdruk>())),
      intro_(plat::UtworzOkno(ffintro, std::make_unique<Tffintro>())),
      opcje_(plat::UtworzOkno(ffopcje, std::make_unique<Tffopcje>())),
      vrelmikrookienko_(plat::UtworzOkno(ffvrelmikrookienko, std::make_unique<Tffvrelmikrookienko>())),
      vrelmultilist_(plat::UtworzOkno(ffvrelmultilist, std::make_unique<Tffvrelmultilist>(ffvrelmain))),
      vrelfiltr_(plat::UtworzOkno(ffvrelfiltr, std::make_unique<Tffvrelfiltr>(ffvrelmain))),
      vrelstringedit_(plat::UtworzOkno(ffvrelstringedit, std::make_unique<Tffvrelstringedit>())),
      vrelimport_(plat::UtworzOkno(ffvrelimport, std::make_unique<Tffvrelimport>())),
      vrelksiazka_(plat::UtworzOkno(ffvrelksiazka, std::make_unique<Tffvrelksiazka>())),
      qdundo_(plat::UtworzOkno(fqdundo, std::make_unique<Tfqdundo>())),
      vrellosa_(plat::UtworzOkno(ffvrellosa, std::make_unique<Tffvrellosa>())),
      vrelczytelnik_(plat::UtworzOkno(ffvrelczytelnik, std::make_unique<Tffvrelczytelnik>())),
      vrelopcje_(plat::UtworzOkno(ffvrelopcje, std::make_unique<Tffvrelopcje>())),
      vrelszukajczyt_(plat::UtworzOkno(ffvrelszukajczyt, std::make_unique<Tffvrelszukajczyt>())),
      vrelszukajksi_(plat::UtworzOkno(ffvrelszukajksi, std::make_unique<Tffvrelszukajksi>())) {
    // The links between the two windows are made here because both exist only now. Rodzic is a
    // QPointer and turns null by itself when the main window goes; the callback tests ffvrelmain
    // at each call for the same reason.
    vrellosa_->Rodzic = vrelmain_.get();
    vrellosa_->PokazSciezke = [](const std::string& s) {
        if (ffvrelmain) ffvrelmain->UstawPasek(s);
    };
}

// The members go in the reverse order; each window clears its own pointer.
TOknaProgramu::~TOknaProgramu() { fqdundo = nullptr; }

// The new set is built before the assignment releases an old one, and both would use the same
// global pointers. An existing set therefore has to be removed with UsunOknaProgramu first.
void UtworzOknaProgramu() { OknaTestow() = std::make_unique<TOknaProgramu>(); }

// Resetting an empty pointer does nothing, so this may be called when no windows were created.
void UsunOknaProgramu() { OknaTestow().reset(); }

#include "fvrelmain.moc"
