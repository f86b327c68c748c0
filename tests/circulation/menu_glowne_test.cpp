// The main window's menu and toolbar against the table of the program's
// commands, and every command triggered on a small library with the
// circulation windows in place.
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTimer>
#include <QToolBar>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "dialogi.h"
#include "files.h"
#include "folders.h"
#include "fvrelhist.h"
#include "fvrelinwent.h"
#include "fvrellosa.h"
#include "fvrelmain.h"
#include "fvrelstringedit.h"
#include "fvrelzestawienie.h"
#include "kolumny.h"
#include "lada.h"
#include "opcje.h"
#include "polecenia.h"
#include "pomoc.h"
#include "slowniki.h"

namespace {

// One line of the menu: its depth (0 the menu bar), caption ("-" for a
// separator), shortcut, object name and what triggering it shows or does
// (empty for a submenu), matched against what the trigger left behind. A
// window opened with a parameter carries it in brackets: a dictionary's id,
// the inventory's mode, a summary's kind and averaged flag, a chart's title.
struct TPozycja {
    int poziom;
    const char* tytul;
    const char* skrot;
    const char* nazwa;
    // One or more notes in the spelling Uruchom collects, parted by single spaces. The text has to
    // be an unbroken piece of the record, so where an entry holds two notes, the program must make
    // them one right after the other.
    const char* skutek;
};

// Order counts, separators included, since the whole table is compared with the walked menu.
// Wypoyczenia1 and Opcje1 sit on the menu bar itself with an effect of their own, so they are
// triggered like any command.
const TPozycja kMenu[] = {
    {0, "&Pliki", "", "Pliki1", ""},
    {1, "&Nowy (kasuj wszystko!)", "", "Nowykasujwszystko1", "komunikat:Skarvik 2025"},
    {1, "-", "", "", ""},
    {1, "&Odczytaj", "Ctrl+O", "Odczytaj1", "plik:Odczyt danych biblioteki"},
    {1, "&Zapisz wszystko", "Ctrl+S", "Zapisz1", "zapisany:zapis.skv"},
    {1, "Z&apisz pod nową nazwą", "", "Zapiszpodnownazw1", "plik:Zapis danych biblioteki zapisany:zapis.skv"},
    {1, "-", "", "", ""},
    {1, "Udostępnij dla programu Katalog", "", "UdostpnijdlaprogramuKatalog1", "Tffvrelkatalog"},
    {1, "Udostępnij w Internecie", "", "PublikujksigozbirwInternecie1", "Tffvrelinternet"},
    {1, "-", "", "", ""},
    {1, "Importuj dane z Excela", "", "ImportujdanezExcela1", "Tffvrelimport"},
    {1, "Eksportuj bazę książek do formatu XML", "", "EksportujbazksiekdoformatuXML1", "zapisany:ksiazki.xml"},
    {1, "Eksportuj bazę czytelników do formatu XML", "", "EksportujbazczytelnikwdoformatuXML1", "zapisany:czytelnicy.xml"},
    {1, "-", "", "", ""},
    {1, "&Drukarka ...", "", "Wydruki1", "drukarka"},
    {1, "-", "", "", ""},
    {1, "&Koniec", "", "Koniec1", "zamkniete:Tffvrelmain"},
    {0, "&Dane", "", "Dane1", ""},
    {1, "&Książki, czasopisma, inne zasoby", "", "Ksiazki1", "Tffvrelksiazka"},
    {1, "&Czytelnicy i wypożyczenia", "", "Czytelnicy1", "Tffvrelczytelnik"},
    {1, "-", "", "", ""},
    {1, "Dane uzupełniające", "", "Daneuzupeniajce1", ""},
    {2, "&Autorzy", "", "Autorzy2", "Tffvrelstringedit(11)"},
    {2, "&Wydawcy", "", "Wydawcy2", "Tffvrelstringedit(12)"},
    {2, "&Serie wydawnicze", "", "Seriewydawnicze2", "Tffvrelstringedit(13)"},
    {2, "&Rodzaje wydawnictw", "", "Rodzajewydawnictw2", "Tffvrelstringedit(14)"},
    {2, "&Klucze własne", "", "Kluczewasne1", "Tffvrelstringedit(15)"},
    {2, "Osoby &materialnie odpowiedzialne", "", "Osobymaterialnieodpowiedzialne1", "Tffvrelstringedit(16)"},
    {2, "&Formy nabycia", "", "Formynabycia1", "Tffvrelstringedit(17)"},
    {2, "Powody kasacji", "", "Powodykasacji1", "Tffvrelstringedit(18)"},
    {2, "-", "", "", ""},
    {2, "&Placówki", "", "Placwki2", "Tffvrelstringedit(27)"},
    {2, "Po&ziomy nauczania", "", "Poziomynauczania2", "Tffvrelstringedit(28)"},
    {2, "&Oddziały uczniowskie", "", "Oddziayuczniowskie2", "Tffvrelstringedit(29)"},
    {2, "&Rodzaje czytelników", "", "Rodzajeczytelnikw2", "Tffvrelstringedit(30)"},
    {1, "-", "", "", ""},
    {1, "Zainicjuj nowy rok ...", "", "Zainicjujnowyrokszkolny1", "Tffvrelnowyrok"},
    {1, "&Usuń ubytki starsze niż ...", "", "Usuubytkistarszeni1", "Tffvrelubytkiusuwanie"},
    {1, "&Przeszacuj (zdewaluuj) wartość książek ...", "", "Przeszacowaniewartociksiek1", "Tffvrelprzeszacowanie"},
    {1, "-", "", "", ""},
    {1, "Kontrola danych", "Ctrl+K", "Kontroladanych1", "komunikat:Kontrola danych"},
    {0, "&Wypożyczenia", "", "Wypoyczenia1", "Tffvrelszukajczyt"},
    {0, "&Informacje", "", "Informacje1", ""},
    {1, "&Raport ogólny", "", "Raportoglny1", "Tffvrelraportogolny"},
    {1, "&Stan Ewidencji Księgozbioru", "", "StanEwidencjiKsigozbioru1", "Tffvrelraportinwent"},
    {1, "Wsteczny Stan Ewidencji", "", "WstecznyStanEwidencji1", "Tffvrelraportwsteczny"},
    {1, "-", "", "", ""},
    {1, "Ruch w &bibliotece", "", "Ruchwbibliotece1", "Tffvrelraportruch"},
    {1, "-", "", "", ""},
    {1, "&Księga Inwentarzowa", "", "KsigaInwentarzowa1", "Tffvrelinwent(7)"},
    {1, "Rejestr &ubytków", "", "Rejestrubytkw1", "Tffvrelinwent(8)"},
    {1, "-", "", "", ""},
    {1, "&Zestawienia tematyczne nt. czytelników", "", "Zestawieniatematycznentczytelnikw1", ""},
    {2, "Czytelnictwo w &oddziale", "", "Czytelnictwowoddziale1", "Tffvrelczytwoddziale"},
    {2, "&Czytelnictwo w oddziałach", "", "Czytelnictwowoddziaach1", "Tffvrelzestawienie(25,0)"},
    {2, "Średnie czytelnictwo w oddziałach", "", "rednieczytelnictwowoddziaach1", "Tffvrelzestawienie(25,1)"},
    {2, "Czytelnictwo w placówkach", "", "Czytelnictwowplacwkachzespoyszk1", "Tffvrelzestawienie(24,0)"},
    {2, "&Typy czytelników", "", "Rodzajeczytelnikw1", "Tffvrelzestawienie(26,0)"},
    {1, "&Zestawienia tematyczne nt. książek", "", "Zestawieniatematycznentksiek1", ""},
    {2, "&Rodzaje zasobów w bibliotece", "", "Rodzajezasobwwbibliotece1", "Tffvrelzestawienie(20,0)"},
    {2, "&Obciążenia osób odpowiedzialnych", "", "Obcieniaosbodpowiedzialnych1", "Tffvrelzestawienie(21,0)"},
    {2, "&Wydawnictwa", "", "Wydawnictwa1", "Tffvrelzestawienie(19,0)"},
    {2, "&Efektywność różnych form pozyskiwania książek", "", "Efektywnornychformpozyskiwaniaksiek1", "Tffvrelzestawienie(22,0)"},
    {2, "&Przyczyny kasacji książek", "", "Przyczynykasacjiksiek1", "Tffvrelzestawienie(23,0)"},
    {1, "&Wykresy", "", "Wykresy1", ""},
    {2, "Czytelnictwo w oddziałach", "", "Czytelnictwowoddziaach2", "Tffvrelhist(Czytelnictwo w oddziałach)"},
    {2, "Histogram aktywności czytelników", "", "Histogramaktywnociczytelnikw1", "Tffvrelhist(Aktywność czytelników)"},
    {2, "Histogram popularności książek", "", "Histogrampopularnociksiek1", "Tffvrelhist(Liczba wypożyczeń książek)"},
    {2, "Przetrzymywanie książek", "", "Przetrzymywanieksiek1", "Tffvrelhist(Struktura przetrzymywania książek)"},
    {2, "Ile lat na półkach?", "", "IleLatNaPolkach1", "Tffvrelhist(Wiek książek)"},
    {2, "Wartość książek", "", "Wartoksiek1", "Tffvrelhist(Wartość książek)"},
    {0, "&Opcje", "", "Opcje1", "Tffvrelopcje"},
    {0, "Po&moc", "", "Pomoc1", ""},
    {1, "&Info", "", "Info1", "Tffintro"},
    {1, "-", "", "", ""},
    {1, "&Velmora - pomoc", "", "Jakszuka1", "pomoc:1"},
    {1, "-", "", "", ""},
    {1, "&Quendra", "", "Quendra1", "Tffquendra"},
};

// The built menu and the table both pass through here, so they are compared as text and a mismatch
// prints readably. The entry with Ctrl+O becomes "1 &Odczytaj [Ctrl+O] Odczytaj1".
std::string Linia(int poziom, const QString& tytul, const QString& skrot, const QString& nazwa) {
    return std::to_string(poziom) + " " + tytul.toStdString() + " [" + skrot.toStdString() + "] " +
           nazwa.toStdString();
}

// The built menu, one line per action, submenus walked in place.
void Przejdz(const QList<QAction*>& akcje, int poziom, std::vector<std::string>& linie) {
    for (QAction* a : akcje) {
        if (a->isSeparator()) {
            linie.push_back(Linia(poziom, "-", "", ""));
            continue;
        }
        // The table has one name per entry, while a submenu has two objects, the QMenu and the
        // action that opens it. This check ties their names together, so the single name can stand
        // for both.
        if (a->menu()) {
            EXPECT_EQ(a->menu()->objectName(), a->objectName()) << a->text().toStdString();
        }
        linie.push_back(Linia(poziom, a->text(), a->shortcut().toString(), a->objectName()));
        if (a->menu()) Przejdz(a->menu()->actions(), poziom + 1, linie);
    }
}

// The toolbar, left to right: hint, name and the menu command it runs.
const char* const kPasek[][3] = {
    {"Zapisz", "PasekZapisz", "Zapisz1"},
    {"Książki", "SpeedButtonKsiazki", "Ksiazki1"},
    {"Czytelnicy", "PasekCzytelnicy", "Czytelnicy1"},
    {"Wypożyczalnia", "PasekWypozyczalnia", "Wypoyczenia1"},
    {"Opcje", "PasekOpcje", "Opcje1"},
    {"Koniec", "PasekKoniec", "Koniec1"},
};

// The two exports write into the program folder.
const char* const kEksporty[] = {"ksiazki.xml", "czytelnicy.xml"};

// Notes from the callbacks, the modal closer and the final sweep all end up in skutki_. A test
// calls Odpowiadaj once, then runs each command through Uruchom and hands the returned record to
// Sprawdz.
class MenuGlowne : public Lada {
protected:
    void TearDown() override {
        zamykacz_.stop();
        for (const char* plik : kEksporty) std::filesystem::remove(plat::FolderProgramu() + plik);
        plat::UsunOdpowiedzi();
        plat::UstawPokazPomocy(nullptr);
        if (ffvrellosa) ffvrellosa->UstawNiePokazujInfo(false);
        Lada::TearDown();
    }
    // Runs the command and tells what it showed or did: the windows that
    // came up (modal ones are closed at once), message boxes, file, printer
    // and help requests, the exports written and the main window closed.
    std::string Uruchom(const std::function<void()>& polecenie) {
        // Windows already up before the command are remembered, so only those it brings up are
        // credited to it.
        std::set<QWidget*> widoczne;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) widoczne.insert(w);
        skutki_.clear();
        EXPECT_NO_THROW(polecenie());
        QApplication::processEvents();
        // Finds the windows still open once the command has returned. A modal one was noted and
        // closed by the timer while the command ran, so it is no longer visible here.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !widoczne.count(w)) Zapisz(w);
        // Exports go to the program folder and saves to dom_, but each name is looked for in both.
        // A file is deleted once noted; left behind, it would be credited to the next command too.
        for (const std::string& folder : {plat::FolderProgramu(), dom_})
            for (const char* plik : {kEksporty[0], kEksporty[1], "zapis.skv"}) {
                if (!plat::PlikIstnieje(folder + plik)) continue;
                skutki_ += std::string("zapisany:") + plik + " ";
                std::filesystem::remove(folder + plik);
            }
        if (!ffvrelmain->isVisible()) skutki_ += "zamkniete:Tffvrelmain ";
        // A window left open would count as visible before the next command and would not be noted
        // for it.
        ZamknijOkna();
        return skutki_;
    }
    // qobject_cast yields null for a window of another class, so at most one branch sets the
    // parameter, and a window outside these four classes is noted by class name alone. A summary
    // of kind 25 with the averaged flag set gives "Tffvrelzestawienie(25,1) ". The parameter tells
    // apart the entries that open the same class.
    void Zapisz(QWidget* w) {
        std::string parametr;
        if (auto* z = qobject_cast<Tffvrelzestawienie*>(w))
            parametr = std::to_string(z->Dane.Rodzaj()) + "," + std::to_string(z->Dane.Usrednione());
        else if (auto* i = qobject_cast<Tffvrelinwent*>(w))
            parametr = std::to_string(i->Tryb);
        else if (auto* s = qobject_cast<Tffvrelstringedit*>(w))
            parametr = std::to_string(s->IdSlownika);
        else if (qobject_cast<Tffvrelhist*>(w))
            parametr = w->windowTitle().trimmed().toStdString();
        skutki_ += w->metaObject()->className() + (parametr.empty() ? "" : "(" + parametr + ")") + " ";
    }
    // Has to be called before the first command: it installs the answers to the program's requests
    // and starts the timer that closes modal windows.
    void Odpowiadaj() {
        // Each box gets No. The end of the command test relies on this: after No,
        // Nowykasujwszystko1 is still expected to empty the holdings.
        plat::UstawOdpowiedzKomunikatu([this](const plat::TKomunikat& k) {
            skutki_ += "komunikat:" + k.tytul.toStdString() + " ";
            return QMessageBox::No;
        });
        // A request to open is noted and refused, so no file is named for reading. A request to
        // save gets a name inside dom_, one of the two folders where Uruchom looks for zapis.skv.
        plat::UstawWyborPliku([this](plat::TWyborPliku& w) {
            skutki_ += "plik:" + w.tytul.toStdString() + " ";
            if (!w.zapis) return false;
            w.nazwa = QString::fromStdString(dom_ + "zapis.skv");
            return true;
        });
        plat::UstawWyborDrukarki([this](QPrinter&) {
            skutki_ += "drukarka ";
            return false;
        });
        plat::UstawWyborKoloru([](QColor&) { return false; });
        plat::UstawPokazPomocy([this](int k) { skutki_ += "pomoc:" + std::to_string(k) + " "; });
        // Modal windows are noted and closed as soon as they run.
        QObject::connect(&zamykacz_, &QTimer::timeout, [this] {
            // A modal window runs its own event loop inside the command, and the timer fires in
            // that loop. Closing the window here is what lets the command return. With one modal
            // window over another, the top one goes first and the other at a later tick.
            if (QWidget* w = QApplication::activeModalWidget()) {
                Zapisz(w);
                w->close();
            }
        });
        zamykacz_.start(5);
    }

    // What a command did must hold what it is expected to do.
    static void Sprawdz(const std::string& skutki, const std::string& oczekiwany) {
        // A substring test, so a command may do more than its entry says. An empty expectation
        // would match any record, which is why entries without an effect are skipped before this
        // is reached.
        EXPECT_NE(skutki.find(oczekiwany), std::string::npos) << "did: " << skutki << " expected: " << oczekiwany;
    }

    std::string skutki_;
    QTimer zamykacz_;
};

// The steps share one library and one main window, so their order counts: the structure is checked
// first, then the menu commands, then the toolbar, and the two commands that end the data or the
// program come last.
TEST_F(MenuGlowne, EveryCommandAsInTheTableDoesItsWork) {
    Zasoby(3, 2);
    Wypozycz(0, 1, D(2024, 3, 1));
    Oddzialy->ZnajdzLubDodaj("1a");
    Ogolne->Parametry.FolderProgramu = VELMORA_ZASOBY;  // where the information page is
    ffvrelmain->PokazujInfo = false;
    ffvrellosa->UstawNiePokazujInfo(true);  // "&Info" shows the page all the same
    ffvrelmain->show();

    std::vector<std::string> zbudowane, oczekiwane;
    Przejdz(ffvrelmain->menuBar()->actions(), 0, zbudowane);
    for (const TPozycja& p : kMenu)
        oczekiwane.push_back(Linia(p.poziom, QString::fromUtf8(p.tytul), p.skrot, p.nazwa));
    EXPECT_EQ(zbudowane, oczekiwane);
    auto* pasek = ffvrelmain->findChild<QToolBar*>("ToolBar1");
    ASSERT_NE(pasek, nullptr);
    ASSERT_EQ(pasek->actions().size(), std::size(kPasek));
    for (size_t i = 0; i < std::size(kPasek); ++i) {
        EXPECT_EQ(pasek->actions()[static_cast<int>(i)]->toolTip(), QString::fromUtf8(kPasek[i][0]));
        EXPECT_EQ(pasek->actions()[static_cast<int>(i)]->objectName(), QString::fromLatin1(kPasek[i][1]));
    }

    // Every command but the two that end the data or the program, in menu order.
    Odpowiadaj();
    // An unknown name gives "?", so a misspelt command in kPasek fails the check; an empty string
    // would pass it.
    auto skutek = [](const char* nazwa) {
        for (const TPozycja& p : kMenu)
            if (std::string(p.nazwa) == nazwa) return std::string(p.skutek);
        return std::string("?");
    };
    for (const TPozycja& p : kMenu) {
        const std::string nazwa = p.nazwa;
        if (!*p.skutek || nazwa == "Nowykasujwszystko1" || nazwa == "Koniec1") continue;
        SCOPED_TRACE(nazwa);
        Sprawdz(Uruchom([&] { Wykonaj(ffvrelmain, p.nazwa); }), p.skutek);
    }
    // The toolbar runs the same commands.
    for (const auto& [podpowiedz, przycisk, polecenie] : kPasek) {
        if (std::string(polecenie) == "Koniec1") continue;
        SCOPED_TRACE(przycisk);
        // The spy watches the menu's action while the toolbar's is run. A count of exactly one
        // shows that the button goes through the menu command, and does so once, rather than
        // reaching the same result by a path of its own.
        QSignalSpy menu(ffvrelmain->findChild<QAction*>(polecenie), &QAction::triggered);
        Sprawdz(Uruchom([&] { Wykonaj(ffvrelmain, przycisk); }), skutek(polecenie));
        EXPECT_EQ(menu.count(), 1);
    }

    Ogolne->Zmieniony = true;
    Sprawdz(Uruchom([&] { Wykonaj(ffvrelmain, "Nowykasujwszystko1"); }), skutek("Nowykasujwszystko1"));
    EXPECT_TRUE(Ksiazki->empty());
    // Comes last because it closes the main window, and Uruchom reports a hidden main window as
    // closed whatever the command. It runs the toolbar button and is checked against the menu
    // entry's effect.
    Sprawdz(Uruchom([&] { Wykonaj(ffvrelmain, "PasekKoniec"); }), skutek("Koniec1"));
}

// The exports are valid documents whatever keys the column tables carry: a
// key that another element of the document names gives way to the column's
// built-in key, and that to a numbered one when it is taken too.
TEST_F(MenuGlowne, XmlExportsAreValidWhateverTheColumnKeys) {
    Zasoby(3, 2);
    Wypozycz(0, 1, D(2024, 3, 1));
    // Each case starts again from this copy; without it, a key set in one case would still be
    // there in the next.
    const TOpcje wzor = *Opcje;
    struct TKlucz {
        bool ksiazki;
        int kolumna;
        const char* klucz;
    };
    // In the case with the keys aut, kto_ma and aut2, the title keeps aut and the series aut2. The
    // author's kto_ma is named by another element, its built-in aut is held by the title and aut2
    // by the series, so it becomes aut3. With only the title set to aut, the author already has
    // that key and the title goes back to tyt. The lists run title, series, author.
    const struct {
        std::vector<TKlucz> klucze;
        const char* poczatek;  // how the record's element list begins
    } przypadki[] = {
        {{{true, KK_TYTUL, "kto_ma"}}, "<!ELEMENT ksi (tyt?, seria_wyd?, aut?, "},
        {{{true, KK_AUTOR, "indeks"}}, "<!ELEMENT ksi (tyt?, seria_wyd?, aut?, "},
        {{{true, KK_TYTUL, "ksiazki"}, {true, KK_SERIA, "ksi"}}, "<!ELEMENT ksi (tyt?, seria_wyd?, aut?, "},
        {{{true, KK_TYTUL, "aut"}}, "<!ELEMENT ksi (tyt?, seria_wyd?, aut?, "},
        {{{true, KK_TYTUL, "nazwa"}, {true, KK_SERIA, "nazwa"}}, "<!ELEMENT ksi (nazwa?, seria_wyd?, aut?, "},
        {{{true, KK_TYTUL, "aut"}, {true, KK_AUTOR, "indeks"}}, "<!ELEMENT ksi (aut?, seria_wyd?, aut2?, "},
        {{{true, KK_TYTUL, "aut"}, {true, KK_AUTOR, "kto_ma"}, {true, KK_SERIA, "aut2"}},
         "<!ELEMENT ksi (aut?, aut2?, aut3?, "},
        {{{false, KC_NAZWISKO, "co_ma"}, {false, KC_IMIE, "indeks"}}, "<!ELEMENT czyt (nazw?, imie?, num_kart?, "},
        {{{false, KC_NAZWISKO, "czytelnicy"}, {false, KC_IMIE, "czyt"}}, "<!ELEMENT czyt (nazw?, imie?, num_kart?, "},
        {{{false, KC_NAZWISKO, "imie"}}, "<!ELEMENT czyt (nazw?, imie?, num_kart?, "},
    };
    for (const auto& p : przypadki) {
        *Opcje = wzor;
        // Ends up as the flag of the last key and selects both the export command and its file, so
        // the keys of one case must all belong to one table.
        bool ksiazki = true;
        for (const TKlucz& k : p.klucze) {
            ksiazki = k.ksiazki;
            const auto i = static_cast<size_t>(k.kolumna);
            (k.ksiazki ? Opcje->Ksiazki[i] : Opcje->Czytelnicy[i]).Klucz = k.klucz;
        }
        SCOPED_TRACE(p.poczatek);
        const std::string plik = plat::FolderProgramu() + kEksporty[ksiazki ? 0 : 1];
        // With any old file gone, reading it back proves that this run wrote it.
        std::filesystem::remove(plik);
        Wykonaj(ffvrelmain, ksiazki ? "EksportujbazksiekdoformatuXML1" : "EksportujbazczytelnikwdoformatuXML1");
        std::string dane;
        ASSERT_TRUE(plat::CzytajCalyPlik(plik, dane));
        EXPECT_NE(dane.find(p.poczatek), std::string::npos) << dane.substr(0, 600);
        // xmllint has to be on the path: execute returns its exit code, or a negative number when
        // it cannot be started or crashes, so a missing tool fails the test as well. With --valid
        // the document is checked against its DTD, where declaring one element twice is an error,
        // so clashes beyond the beginning searched for above are caught too.
        EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"),
                                    {QStringLiteral("--noout"), QStringLiteral("--valid"), QString::fromStdString(plik)}),
                  0);
    }
}

}  // namespace
