/*
 * Runs the readers' window: a grid with a reader in each row and an attribute in each column, with
 * menus, a filter and editing in place. WypelnijOczko turns one attribute into a cell and serves
 * the display, the filter and the small edit window alike. Edits arrive from keys and mouse, from
 * the clipboard and from the small edit window; they respect the "Bez zmian" lock, write into the
 * shared Czytelnicy table and call OznaczZmiane only when a value came out different. Grid rows
 * are not record numbers: Rekord translates them, and CzytelnikWiersza adds the range checks.
 */
#include "fvrelczytelnik.h"

#include <charconv>
#include <limits>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include "cp1250.h"
#include "czytelnicy.h"
#include "dialogi.h"
#include "etykiety.h"
#include "fvrelfiltr.h"
#include "fvrelimport.h"
#include "fvrelmikrookienko.h"
#include "fvrelmultilist.h"
#include "fvrelstringedit.h"
#include "ksiazki.h"
#include "miniedi.h"
#include "ogolne.h"
#include "okna.h"
#include "qtekst.h"
#include "wypozyczenia.h"
#include "days.h"
#include "kolumny.h"
#include "limity.h"
#include "opcje.h"
#include "slowniki.h"
#include "strumien.h"
#include "wypozyczalnia.h"

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

using Wypozyczalnia::OznaczBlad;

namespace {

// An empty text is marked as an error only in a field that must be filled; elsewhere the cell
// simply stays blank.
void Tekst(TTekstOczka& oczko, std::string_view t, bool znaczPuste) {
    oczko.UstawTekst(0, t);
    if (znaczPuste && t.empty()) OznaczBlad(oczko);
}

// Zero leaves the cell blank, so readers with loans or arrears stand out.
void Liczba(TTekstOczka& oczko, int n) {
    if (n > 0) oczko.UstawTekst(0, std::to_string(n));
}

// A missing dictionary and a reference it does not know both give a marked cell; the check has to
// come before the entry is read.
void Wpis(TTekstOczka& oczko, const TStrItemy* slownik, unsigned short ref) {
    if (slownik && slownik->Poprawny(ref)) oczko.UstawTekst(0, (*slownik)[ref].Tekst);
    else OznaczBlad(oczko);
}

void Lista(TTekstOczka& oczko, const TStrItemy* slownik, const TWektor<unsigned short>& lista) {
    if (slownik && !lista.empty()) oczko.UstawTekst(0, OpisListy(*slownik, lista));
    else OznaczBlad(oczko);
}

}  // namespace

// Handed to the filter as a plain function, so it must not lean on the state of a window. With no
// table or a record outside it the cell stays as it came.
void Tffvrelczytelnik::WypelnijOczko(int k, int32_t r, TTekstOczka& oczko) {
    if (!Czytelnicy || r < 0 || static_cast<size_t>(r) >= Czytelnicy->size()) return;
    const TCzytelnik& c = (*Czytelnicy)[static_cast<size_t>(r)];
    // In the other colour modes the cell keeps the colour it came with.
    if (Opcje && Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU) oczko.UstawKolor(c.kolor);
    else if (Opcje && Opcje->TrybKolorow == TOpcje::KOLORY_KOLUMNY)
        oczko.UstawKolor(Wypozyczalnia::KolorKolumny(TAB_CZYTELNICY, k, oczko.Podoczko.kolor));
    switch (k) {
        case KC_NAZWISKO: Tekst(oczko, c.nazw, true); break;
        case KC_IMIE: Tekst(oczko, c.imie, true); break;
        case KC_ADRES: Tekst(oczko, c.adres, true); break;
        case KC_OPIS: Tekst(oczko, c.opis, false); break;
        case KC_UWAGI: Tekst(oczko, c.uwagi, false); break;
        case KC_NUMER_KARTY:
            // Zero or less means that the reader has no card number.
            if (c.num_kart > 0) oczko.UstawTekst(0, std::to_string(c.num_kart));
            else OznaczBlad(oczko);
            break;
        case KC_PLACOWKA: Lista(oczko, Placowki, c.plac); break;
        case KC_TYP: Lista(oczko, TypyCzytelnikow, c.typ); break;
        case KC_POZIOM: Wpis(oczko, Poziomy, c.poziom); break;
        case KC_ODDZIAL: Wpis(oczko, Oddzialy, c.oddz); break;
        case KC_DATA_ZAPISANIA:
            // A date of 0 means none. Every reader should have a registration date, so a missing
            // one is marked, while a missing leaving date is the normal case and stays blank.
            if (c.data_zap != 0) oczko.UstawTekst(0, plat::TekstDaty(c.data_zap));
            else OznaczBlad(oczko);
            break;
        case KC_DATA_WYPISANIA:
            if (c.data_wyp != 0) oczko.UstawTekst(0, plat::TekstDaty(c.data_wyp));
            break;
        case KC_IL_WYP: Liczba(oczko, c.LiczbaWypozyczen()); break;
        case KC_IL_ZALEGLOSCI: Liczba(oczko, c.LiczbaZaleglosci()); break;
        default: break;
    }
}

Tffvrelczytelnik* ffvrelczytelnik = nullptr;

namespace {

constexpr uint32_t kKolorBlokady = 0xB09FF4;

// A whole number that fits a card number; false for anything else.
bool NumerKarty(std::string_view tekst, int32_t& numer) {
    while (!tekst.empty() && (tekst.front() == ' ' || tekst.front() == '\t')) tekst.remove_prefix(1);
    while (!tekst.empty() && (tekst.back() == ' ' || tekst.back() == '\t' || tekst.back() == '\r')) tekst.remove_suffix(1);
    // std::from_chars accepts a minus but no plus, so the plus is taken off by hand.
    if (!tekst.empty() && tekst.front() == '+') tekst.remove_prefix(1);
    if (tekst.empty()) return false;
    // The whole text must be used up: " 123 " gives 123, while "12a" and the too large
    // "3000000000" are refused. On refusal numer may still have been written, as with the 12 of
    // "12a", so callers must look at the result first.
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), numer);
    return blad == std::errc() && koniec == tekst.data() + tekst.size();
}

// Gives a reference into the record, so assigning to it changes the reader. Any column that is not
// listed ends at uwagi; ask KolumnaTekstu first.
TMalyTekst& PoleTekstu(TCzytelnik& c, int k) {
    switch (k) {
        case KC_NAZWISKO: return c.nazw;
        case KC_IMIE: return c.imie;
        case KC_ADRES: return c.adres;
        case KC_OPIS: return c.opis;
        default: return c.uwagi;
    }
}

bool KolumnaTekstu(int k) {
    return k == KC_NAZWISKO || k == KC_IMIE || k == KC_ADRES || k == KC_OPIS || k == KC_UWAGI;
}

// Any column other than KC_DATA_ZAPISANIA gives the leaving date, so call it for the two date
// columns only.
double& PoleDaty(TCzytelnik& c, int k) { return k == KC_DATA_ZAPISANIA ? c.data_zap : c.data_wyp; }

const char* TytulWyboru(int k) {
    switch (k) {
        case KC_PLACOWKA: return "Wybierz jedną lub więcej placówek";
        case KC_POZIOM: return "Wybierz jeden poziom";
        case KC_ODDZIAL: return "Wybierz jeden oddział";
        default: return "Wybierz jeden lub więcej rodzajów czytelnika";
    }
}

// Reader types are the answer for every column not listed, so call it only for the four columns
// that have a dictionary.
int SlownikKolumny(int k) {
    switch (k) {
        case KC_PLACOWKA: return SlPlacowki;
        case KC_POZIOM: return SlPoziomy;
        case KC_ODDZIAL: return SlOddzialy;
        default: return SlTypyCzytelnikow;
    }
}

// Makes no check of its own: r must come from CzytelnikWiersza or have passed an equal test.
TCzytelnik& Czyt(int32_t r) { return (*Czytelnicy)[static_cast<size_t>(r)]; }

}  // namespace

Tffvrelczytelnik::Tffvrelczytelnik(QWidget* rodzic)
    : Tffvreluniwer(rodzic), TekstyFiltrow(KOLUMN_CZYTELNIKA), ParseryFiltrow(KOLUMN_CZYTELNIKA) {
    setObjectName(QStringLiteral("ffvrelczytelnik"));
    setWindowTitle(QStringLiteral("Czytelnicy"));
    RodzajListy = LISTA_CZYTELNICY;
    PrefiksSkanu = '%';
    SpeedButton1->setObjectName(QStringLiteral("Dodaj"));
    SpeedButton2->setObjectName(QStringLiteral("Usun"));
    SpeedButton3->setObjectName(QStringLiteral("Szukaj"));
    SpeedButton4->setObjectName(QStringLiteral("Drukuj"));
    SpeedButton5->setObjectName(QStringLiteral("Koniec"));
    SpeedButton6->setObjectName(QStringLiteral("Karta"));
    SpeedButton7->setObjectName(QStringLiteral("Ponaglij"));
    SpeedButton6->setToolTip(QString::fromUtf8("Pokaż kartę czytelnika"));
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);

    QWidget* pasek = SpeedButton1->parentWidget();
    auto* wiersz = qobject_cast<QBoxLayout*>(pasek->layout());
    SpeedButton8 = plat::PlaskiPrzycisk(pasek, {}, QString::fromUtf8("Drukuj kody kreskowe dla widocznych czytelników"),
                                        "Etykiety");
    SpeedButton8->setFixedSize(28, 28);
    SpeedButton8->setText(QStringLiteral("|||"));
    CheckBox1 = new QCheckBox(QStringLiteral("Bez zmian"), pasek);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // The window opens locked, so editing has to be allowed first.
    CheckBox1->setChecked(true);
    // Without keyboard focus the box cannot take the keys away from the grid when it is clicked.
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    CheckBox1->setStyleSheet(QStringLiteral("color: #800000;"));
    Shape3 = new QFrame(pasek);
    Shape3->setFixedSize(20, 20);
    Shape3->setFrameShape(QFrame::Box);
    Label2 = new QLabel(QString::fromUtf8("Skaner aktywny"), Shape3);
    Label2->move(4, 2);
    // Each insertion shifts the places after it, so the index is looked up again every time;
    // Shape3 thus ends up between CheckBox1 and Panel1.
    if (wiersz) {
        wiersz->insertWidget(wiersz->indexOf(Shape2), SpeedButton8);
        wiersz->insertWidget(wiersz->indexOf(Panel1), CheckBox1);
        wiersz->insertWidget(wiersz->indexOf(Panel1), Shape3);
    }
    connect(CheckBox1, &QCheckBox::clicked, this, &Tffvrelczytelnik::CheckBox1Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tffvrelczytelnik::SpeedButton8Click);

    // Menus.
    MainMenu1 = new QMenuBar(this);
    layout()->setMenuBar(MainMenu1);
    // akcja may be a lambda or a method of the window. The action is returned so that the entries
    // switched by the lock or the filter can be kept.
    auto pozycja = [this](QMenu* menu, const char* napis, const char* nazwa, auto akcja) {
        QAction* a = menu->addAction(QString::fromUtf8(napis));
        a->setObjectName(QString::fromUtf8(nazwa));
        connect(a, &QAction::triggered, this, akcja);
        return a;
    };
    auto zapisz = [] {
        if (Tffvreluniwer::ZapiszDane) Tffvreluniwer::ZapiszDane();
    };
    QMenu* pliki = MainMenu1->addMenu(QString::fromUtf8("&Pliki"));
    pozycja(pliki, "&Zapisz wszystko\tCtrl+S", "Zapiszwszystko1", zapisz);
    pozycja(pliki, "&Drukuj", "Drukuj1", &Tffvrelczytelnik::SpeedButton4Click);
    pozycja(pliki, "&Zamknij", "Zamknij1", &Tffvrelczytelnik::SpeedButton5Click);
    QMenu* edycja = MainMenu1->addMenu(QString::fromUtf8("&Edycja"));
    Dodaj1 = pozycja(edycja, "&Dodaj czytelnika\tInsert", "Dodaj1", &Tffvrelczytelnik::SpeedButton1Click);
    DodajWiele1 = pozycja(edycja, "Dodaj wiele", "DodajWiele1", &Tffvrelczytelnik::dodaj_wiele);
    Usun1 = pozycja(edycja, "&Usuń czytelnika", "Usun1", &Tffvrelczytelnik::SpeedButton2Click);
    Wyszukaj1 = pozycja(edycja, "&Wyszukaj czytelnika\tCtrl+F", "Wyszukaj1", &Tffvrelczytelnik::SpeedButton3Click);
    Mikrookienko1 = pozycja(edycja, "Mikrookienko edycyjne\tF2", "Mikrookienkoedycyjne1",
                            &Tffvrelczytelnik::Mikrookienkoedycyjne1Click);
    QAction* wypozycz = MainMenu1->addAction(QString::fromUtf8("&Wypożycz"));
    wypozycz->setObjectName(QStringLiteral("Wypozycz1"));
    connect(wypozycz, &QAction::triggered, this, &Tffvrelczytelnik::SpeedButton6Click);
    QAction* ponaglij = MainMenu1->addAction(QString::fromUtf8("&Ponaglij"));
    ponaglij->setObjectName(QStringLiteral("Ponaglij1"));
    connect(ponaglij, &QAction::triggered, this, &Tffvrelczytelnik::SpeedButton7Click);

    PopupMenu1 = new QMenu(this);
    PopupDodaj = pozycja(PopupMenu1, "&Dodaj czytelnika\tInsert", "PopupDodaj", &Tffvrelczytelnik::SpeedButton1Click);
    PopupDodajWiele = pozycja(PopupMenu1, "Dodaj wiele", "PopupDodajWiele", &Tffvrelczytelnik::dodaj_wiele);
    PopupUsun = pozycja(PopupMenu1, "&Usuń czytelnika", "PopupUsun", &Tffvrelczytelnik::SpeedButton2Click);
    PopupWyszukaj = pozycja(PopupMenu1, "Wyszukaj\tCtrl+F", "PopupWyszukaj", &Tffvrelczytelnik::SpeedButton3Click);
    pozycja(PopupMenu1, "&Karta czytelnika", "PopupKarta", &Tffvrelczytelnik::SpeedButton6Click);
    pozycja(PopupMenu1, "&Ponaglij czytelników", "PopupPonaglij", &Tffvrelczytelnik::SpeedButton7Click);
    pozycja(PopupMenu1, "Zapisz\tCtrl+S", "PopupZapisz", zapisz);
    pozycja(PopupMenu1, "&Drukuj", "PopupDrukuj", &Tffvrelczytelnik::SpeedButton4Click);
    pozycja(PopupMenu1, "&Zamknij", "PopupZamknij", &Tffvrelczytelnik::SpeedButton5Click);
    // Sends the request to PokazMenu, which can hold the menu back when the right button has its
    // own meaning in the cell.
    CellEdi1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CellEdi1, &QWidget::customContextMenuRequested, this, &Tffvrelczytelnik::PokazMenu);
    for (QAction* a : {Dodaj1, DodajWiele1, Usun1, PopupDodaj, PopupDodajWiele, PopupUsun}) a->setEnabled(false);

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int poz, TTekstOczka& o) { CellEdi1TopInfo(s, poz, o); };
    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int ox, int oy) { CellEdi1ZmianaKomorki(s, ox, oy); };
    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, uint16_t& k, int b) { CellEdi1AkcjaEdit(s, x, y, k, b); };
    CellEdi1->OnMyszWOczkuAkcja = [this](TCellEdi* s, int x, int y, int xm, int ym, int b) {
        CellEdi1MyszWOczkuAkcja(s, x, y, xm, ym, b);
    };
    CellEdi1->OnClipboardToOczko = [this](TCellEdi* s, int x, int y, std::string& t, Celledi::TSchowekStrumien* st) {
        // The count of refusals is taken before the paste and handed over after it, so the entries
        // refused for this one cell can be told from earlier ones.
        const size_t odmowy = OdmowyPelnychSlownikow();
        CellEdi1ClipboardToOczko(s, x, y, t, st);
        pelnySlownik_.PoEdycji(odmowy);
    };
    // setChecked sends no clicked signal, so the locked state is applied here by hand, once the
    // buttons, the menu entries and the panel exist.
    CheckBox1Click();
    PowiazStan(2);
    if (ffvrelimport) ffvrelimport->Pilnuj(this, {Wyszukaj1, PopupWyszukaj});
}

Tffvrelczytelnik::~Tffvrelczytelnik() {
    if (ffvrelczytelnik == this) ffvrelczytelnik = nullptr;
}

bool Tffvrelczytelnik::Zablokowany() const { return CheckBox1->isChecked(); }

// Record shown in row y, or -1 when the row lies outside the list or its record outside the table.
// A result of 0 or more is what makes a call of Czyt valid.
int32_t Tffvrelczytelnik::CzytelnikWiersza(int y) const {
    if (y < 0 || y >= IleWierszy() || !Czytelnicy) return -1;
    const int32_t r = Rekord(y);
    return r >= 0 && static_cast<size_t>(r) < Czytelnicy->size() ? r : -1;
}

// Gives rows, not records, so that callers can repaint them. Rows without a reader are left out,
// which lets callers use Czyt(Rekord(w)) with no further test. The result holds only until the
// list is rebuilt.
std::vector<int> Tffvrelczytelnik::ZaznaczoneWiersze() const {
    std::vector<int> wiersze;
    CellEdi1->ini_sel_iterator(2);
    int x = 0, y = 0;
    while (CellEdi1->sel_iterator(x, y))
        if (CzytelnikWiersza(y) >= 0) wiersze.push_back(y);
    return wiersze;
}

void Tffvrelczytelnik::Pokaz() {
    // Refreshed before showing, so the window does not come up with old rows. When it is already
    // open, only the refresh and the focus remain.
    Odswiez(TOdswiez::Wszystko);
    if (!isVisible()) show();
    CellEdi1->setFocus();
}

bool Tffvrelczytelnik::FiltrUstawiony() const {
    for (const std::string& t : TekstyFiltrow)
        if (!t.empty()) return true;
    return false;
}

// Keeps the button and the four menu entries in step. Deleting is not among them, because a filter
// does not forbid it.
void Tffvrelczytelnik::UstawDodawanie(bool mozna) {
    SpeedButton1->setEnabled(mozna);
    for (QAction* a : {Dodaj1, DodajWiele1, PopupDodaj, PopupDodajWiele}) a->setEnabled(mozna);
}

void Tffvrelczytelnik::CheckBox1Click() {
    const bool blokada = Zablokowany();
    // Adding needs the lock off and no filter; deleting, below, needs only the lock off.
    UstawDodawanie(!blokada && !FiltrUstawiony());
    SpeedButton2->setEnabled(!blokada);
    Usun1->setEnabled(!blokada);
    PopupUsun->setEnabled(!blokada);
    const QColor tlo = blokada ? plat::QKolor(kKolorBlokady) : palette().color(QPalette::Button);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    // PoOdswiezeniu reads this colour back from the palette to colour Shape1.
    p.setColor(QPalette::Window, tlo);
    Panel1->setPalette(p);
}

void Tffvrelczytelnik::PrzedOdswiezeniem() {
    Shape2->setVisible(Opcje && Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU);
    SpeedButton8->setVisible(Opcje && Opcje->Skaner);
}

void Tffvrelczytelnik::PoOdswiezeniu() {
    // A refresh can put another reader under the cursor, so the small edit window has to load its
    // text again.
    if (ffvrelmikrookienko) ffvrelmikrookienko->Pokaz(this);
    Panel1->setText(QString::number(IleWierszy()) + QLatin1Char(' '));
    const bool filtr = FiltrUstawiony();
    if (filtr) {
        UstawDodawanie(false);
        SpeedButton1->setToolTip(QString::fromUtf8("Filtr jest aktywny - dodawanie czytelników zabronione ..."));
    } else if (!Zablokowany()) {
        UstawDodawanie(true);
        SpeedButton1->setToolTip(QStringLiteral("Dodaj"));
    }
    // Red shows that a filter is set; otherwise the mark takes the panel's colour and cannot be
    // told from it.
    const QString kolor = filtr ? QStringLiteral("#ff0000") : Panel1->palette().color(QPalette::Window).name();
    Shape1->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %1;").arg(kolor));
    PokazSkaner(*Shape3, *Label2, Opcje && Opcje->Skaner);
}

bool Tffvrelczytelnik::DodajRekord(int32_t wzor) {
    if (!Czytelnicy || !Czytelnicy->Dodaj(wzor)) return false;
    // Announced only after the table has taken the record, so whoever listens finds it there.
    OglosZmianeRekordow(TZmianaRekordow::Dodanie(TRekordy::Czytelnicy, this));
    return true;
}

int Tffvrelczytelnik::DodajRekordy(int32_t wzor, int ile) {
    // The size before adding marks the first copy: with 50 readers and 3 copies, records 50 to 52
    // get new numbers below.
    const size_t pierwszy = Czytelnicy ? Czytelnicy->size() : 0;
    const int dodane = Tffvreluniwer::DodajRekordy(wzor, ile);
    // Copies of a reader without a card number need no numbering and are left as they are.
    if (dodane > 0 && CzytelnikIstnieje(wzor) && Czyt(wzor).num_kart > 0) {
        // A card number names one reader: the copies take the numbers above
        // the highest, and a copy for which none is left has no number.
        int64_t n = Czytelnicy->NowyNumerKarty();
        for (size_t r = pierwszy; r < Czytelnicy->size(); ++r) {
            // n has 64 bits, so it can step past the largest card number: after 2147483647 is
            // given out it becomes 2147483648, wolny turns false and the remaining copies get 0.
            const bool wolny = n > 0 && n <= std::numeric_limits<int32_t>::max();
            (*Czytelnicy)[r].num_kart = wolny ? static_cast<int32_t>(n++) : 0;
        }
    }
    return dodane;
}

bool Tffvrelczytelnik::UsunRekord(int32_t r) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The announcement
    // below carries the index the reader had before it was removed.
    if (!Czytelnicy || r < 0 || !Czytelnicy->Usun(static_cast<size_t>(r))) return false;
    OglosZmianeRekordow(TZmianaRekordow::UsuniecieCzytelnikow({static_cast<size_t>(r)}, this));
    return true;
}

bool Tffvrelczytelnik::Filtruj() {
    return ffvrelfiltr && ffvrelfiltr->Pokaz(LISTA_CZYTELNICY, TekstyFiltrow, ParseryFiltrow, *this, true);
}

bool Tffvrelczytelnik::PokazKarte(int32_t r) {
    // The result tells whether the reader exists; with no card window hooked in it is still true.
    if (!CzytelnikIstnieje(r)) return false;
    if (Wypozyczalnia::PokazKarteCzytelnika) Wypozyczalnia::PokazKarteCzytelnika(r);
    return true;
}

bool Tffvrelczytelnik::Ponaglij(int32_t r) { return CzytelnikIstnieje(r) && PonaglijZaznaczonych(); }

bool Tffvrelczytelnik::PonaglijZaznaczonych() {
    std::vector<int32_t> czytelnicy;
    // Rows are turned into records here, because reminders are made for readers and know nothing
    // of the grid.
    for (int y : ZaznaczoneWiersze()) czytelnicy.push_back(Rekord(y));
    UtworzUpomnienia(czytelnicy);
    return Wypozyczalnia::PokazUpomnienia && Wypozyczalnia::PokazUpomnienia();
}

bool Tffvrelczytelnik::KolumnaWidoczna(int i, int32_t& id) { return Wypozyczalnia::KolumnaTabeli(TAB_CZYTELNICY, i, id); }

// Two answers: the return value tells whether record i exists, ukryty whether the filter hides it.
bool Tffvrelczytelnik::PasujeDoFiltru(int i, bool& ukryty) {
    ukryty = false;
    if (!Czytelnicy || i < 0 || static_cast<size_t>(i) >= Czytelnicy->size()) return false;
    // The readers' filter is one word, whatever the compound-queries switch says.
    ukryty = !Wypozyczalnia::PasujeDoFiltrow(*this, i, TekstyFiltrow, &WypelnijOczko, false);
    return true;
}

void Tffvrelczytelnik::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    Wypozyczalnia::NaglowekKolumny(TAB_CZYTELNICY, KolumnaId(poz), oczko);
}

void Tffvrelczytelnik::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    if (x < 0 || y < 0 || x >= IleKolumn() || y >= IleWierszy()) {
        OczkoPuste(oczko, 0);
        return;
    }
    WypelnijOczko(KolumnaId(x), Rekord(y), oczko);
    // Comes after WypelnijOczko, since the brighter shade is made from the colour that it has set.
    if (y == CellEdi1->GetKury()) oczko.UstawKolor(Wypozyczalnia::Rozjasniony(oczko.Podoczko.kolor));
}

void Tffvrelczytelnik::CellEdi1ZmianaKomorki(TCellEdi*, int, int oldy) {
    if (ffvrelmikrookienko) ffvrelmikrookienko->Pokaz(this);
    const int y = CellEdi1->GetKury();
    // A move within the row changes only the small edit window; the colour mark and the row
    // shading depend on the row alone.
    if (y == oldy) return;
    if (const int32_t r = CzytelnikWiersza(y); r >= 0)
        Shape2->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #EC7600;")
                                  .arg(plat::QKolor(Czyt(r).kolor).name()));
    // CellEdi1Oczko brightens the cursor's row, so both rows need painting: the new one gains the
    // shade and the old one loses it. A negative oldy names no row.
    CellEdi1->OdswiezRow(y);
    if (oldy >= 0) CellEdi1->OdswiezRow(oldy);
}

// Edits the value of the reader in row y once and writes the result to all selected readers.
// Button is 1 or 2 for the mouse buttons; keys come in Key.
void Tffvrelczytelnik::CellEdi1AkcjaEdit(TCellEdi*, int x, int y, uint16_t& Key, int Button) {
    const int32_t r = CzytelnikWiersza(y);
    if (x < 0 || x >= IleKolumn() || r < 0) return;
    const int k = KolumnaId(x);
    // Set before the lock is tested, so that a right click in a locked window opens the menu again
    // after an earlier click had held it back.
    menuAuto_ = true;
    // The two count columns are not edited; they open the card or the reminders, which the lock
    // does not forbid.
    if (Zablokowany() && k != KC_IL_WYP && k != KC_IL_ZALEGLOSCI) return;
    // In these columns the right button does something in the cell itself, so PokazMenu must not
    // open the menu on top of it.
    if (Button == 2 && (k == KC_NUMER_KARTY || k == KC_DATA_ZAPISANIA || k == KC_DATA_WYPISANIA || k == KC_IL_WYP))
        menuAuto_ = false;
    TCzytelnik& c = Czyt(r);
    // Taken before any editor opens, so the result goes to the rows that were selected when the
    // edit began.
    const std::vector<int> wiersze = ZaznaczoneWiersze();
    auto kazdy = [&](auto zapis) { ZapiszWZaznaczonych(x, wiersze, zapis); };
    if (KolumnaTekstu(k)) {
        std::string t(PoleTekstu(c, k));
        // The long texts stop where the data file stops keeping them.
        const int maks = k == KC_OPIS || k == KC_UWAGI ? static_cast<int>(kNajdluzszyKrotkiTekst) : 100;
        // t is a copy, so an edit that does not end with true leaves every reader untouched.
        if (MiniEdi && MiniEdi->Tekst(t, Key, maks, k == KC_UWAGI))
            kazdy([&](TCzytelnik& z) { PoleTekstu(z, k) = t; });
        return;
    }
    switch (k) {
        case KC_NUMER_KARTY: {
            if (Button == 1 && c.num_kart <= 0) {
                // Each selected reader gets a number of its own, one above the
                // other; when the numbers left do not reach them all, none does.
                int64_t n = Czytelnicy->NowyNumerKarty();
                // With n = 2147483646 two readers still fit, since the last number is 2147483647;
                // a third would need 2147483648, and then nobody gets one.
                if (n <= 0 || n + static_cast<int64_t>(wiersze.size()) - 1 > std::numeric_limits<int32_t>::max()) return;
                // Writing and counting happen in one step, so this function has to run exactly
                // once for each reader.
                kazdy([&](TCzytelnik& z) { z.num_kart = static_cast<int32_t>(n++); });
                return;
            }
            double v = c.num_kart;
            // The tilde takes the card number away from all selected readers. The editor is told
            // to forget its state, as the value changes without it.
            if (Key == '~') {
                Key = 0;
                if (MiniEdi) MiniEdi->Zapomnij();
                kazdy([](TCzytelnik& z) { z.num_kart = 0; });
            } else if (MiniEdi && MiniEdi->Liczba(v, Key, Button, 1, 0, 100000, 0, CellEdi1, k, r)) {
                kazdy([&](TCzytelnik& z) { z.num_kart = static_cast<int32_t>(v); });
            }
            return;
        }
        case KC_PLACOWKA:
        case KC_TYP: {
            // The right button opens the dictionary itself; other input chooses from it for the
            // reader.
            if (Button == 2) {
                if (ffvrelstringedit) ffvrelstringedit->Edytuj(SlownikKolumny(k));
                return;
            }
            // The chooser works on a copy, and the readers get the list only when it returns true.
            TWektor<unsigned short> lista = k == KC_PLACOWKA ? c.plac : c.typ;
            TStrItemy* slownik = Slownik(SlownikKolumny(k));
            if (ffvrelmultilist && slownik &&
                ffvrelmultilist->WybierzWiele(*slownik, lista, Key, QString::fromUtf8(TytulWyboru(k))))
                kazdy([&](TCzytelnik& z) { (k == KC_PLACOWKA ? z.plac : z.typ) = lista; });
            return;
        }
        case KC_POZIOM:
        case KC_ODDZIAL: {
            if (Button == 2) {
                if (ffvrelstringedit) ffvrelstringedit->Edytuj(SlownikKolumny(k));
                return;
            }
            unsigned short ref = k == KC_POZIOM ? c.poziom : c.oddz;
            TStrItemy* slownik = Slownik(SlownikKolumny(k));
            if (ffvrelmultilist && slownik &&
                ffvrelmultilist->WybierzJeden(*slownik, ref, Key, QString::fromUtf8(TytulWyboru(k))))
                kazdy([&](TCzytelnik& z) { (k == KC_POZIOM ? z.poziom : z.oddz) = ref; });
            return;
        }
        case KC_DATA_ZAPISANIA:
        case KC_DATA_WYPISANIA: {
            const double przed = PoleDaty(c, k);
            // Decided from the key, the button and the old date as they came, before EdytujDate
            // works on them.
            const bool zmienia = Wypozyczalnia::ZmieniaDate(Key, Button, przed);
            double d = przed;
            int przycisk = Button;
            if (!EdytujDate(d, Key, przycisk, -1) || !zmienia) return;
            // Makes CellEdi1MyszWOczkuAkcja let its next call pass, so the click that filled an
            // empty date does not change the new date as well.
            if (przed == 0 && d != 0) PomijajKlikDaty = true;
            kazdy([&](TCzytelnik& z) { PoleDaty(z, k) = d; });
            return;
        }
        case KC_IL_WYP:
            Key = 0;
            if (Wypozyczalnia::PokazKarteCzytelnika) Wypozyczalnia::PokazKarteCzytelnika(r);
            return;
        case KC_IL_ZALEGLOSCI:
            Key = 0;
            // Works on the whole selection, not just on the reader that was clicked.
            PonaglijZaznaczonych();
            return;
        default: return;
    }
}

void Tffvrelczytelnik::CellEdi1MyszWOczkuAkcja(TCellEdi*, int x, int y, int xm, int, int Button) {
    const int32_t r = CzytelnikWiersza(y);
    if (Zablokowany() || x < 0 || x >= IleKolumn() || r < 0) return;
    // The flag covers one call only and is cleared here, so the next click counts again.
    if (PomijajKlikDaty) {
        PomijajKlikDaty = false;
        return;
    }
    const int k = KolumnaId(x);
    const int szerokosc = CellEdi1->GetSzerIo(x);
    // The test for a positive width also guards the division below.
    if ((k != KC_DATA_ZAPISANIA && k != KC_DATA_WYPISANIA) || szerokosc <= 0 || (Button != 1 && Button != 2)) return;
    double d = PoleDaty(Czyt(r), k);
    TKodKlawisza klawisz = 0;
    int przycisk = Button;
    // Whole-number division tells which third of the cell was hit: in a cell 90 wide, xm 10 gives
    // 0, 45 gives 1 and 80 gives 2. CellEdi1AkcjaEdit passes -1, since it knows no position.
    if (!EdytujDate(d, klawisz, przycisk, xm * 3 / szerokosc)) return;
    ZapiszWZaznaczonych(x, ZaznaczoneWiersze(), [&](TCzytelnik& z) { PoleDaty(z, k) = d; });
}

// Runs zapis on the reader of each given row and repaints the cell. The rows must come from
// ZaznaczoneWiersze, because Czyt does not check them.
void Tffvrelczytelnik::ZapiszWZaznaczonych(int x, const std::vector<int>& wiersze,
                                           const std::function<void(TCzytelnik&)>& zapis) {
    // Only a reader that came out different marks the data: the same value
    // chosen or typed again is no change.
    bool zmiana = false;
    for (int w : wiersze) {
        TCzytelnik& c = Czyt(Rekord(w));
        // One difference is enough to mark the data, so once it is found the other readers are
        // written without comparing.
        if (zmiana) zapis(c);
        else zmiana = ZmieniaAtrybuty(c, zapis);
        CellEdi1->OdswiezCell(x, w);
    }
    if (ffvrelmikrookienko) ffvrelmikrookienko->Pokaz(this);
    if (zmiana) OznaczZmiane();
}

// Writes to the one reader in row y, not to the selection.
void Tffvrelczytelnik::CellEdi1ClipboardToOczko(TCellEdi*, int x, int y, std::string& tekst, Celledi::TSchowekStrumien*) {
    const int32_t r = CzytelnikWiersza(y);
    if (Zablokowany() || x < 0 || x >= IleKolumn() || r < 0) return;
    const int k = KolumnaId(x);
    TCzytelnik& c = Czyt(r);
    bool zmiana = false;
    // Compares before assigning, so pasting the same value does not mark the data as changed.
    auto ustaw = [&zmiana](auto& pole, const auto& wartosc) {
        if (pole == wartosc) return;
        pole = wartosc;
        zmiana = true;
    };
    if (KolumnaTekstu(k)) {
        ustaw(PoleTekstu(c, k), KrotkiTekst(tekst));
    } else if (k == KC_NUMER_KARTY) {
        int32_t n = 0;
        // Text that is not a number leaves the card number as it was.
        if (NumerKarty(tekst, n)) ustaw(c.num_kart, n);
    } else if (k == KC_PLACOWKA || k == KC_TYP) {
        if (TStrItemy* s = Slownik(SlownikKolumny(k))) ustaw(k == KC_PLACOWKA ? c.plac : c.typ, ParsujListe(*s, tekst));
    } else if (k == KC_POZIOM || k == KC_ODDZIAL) {
        if (TStrItemy* s = Slownik(SlownikKolumny(k))) {
            // A text not found is added as a new entry in the grid's cell colour. kBrakWpisu can
            // mean a refused entry or a blank text; only the blank one may clear the reader's
            // reference, which the test below tells apart.
            const unsigned short ref = s->ZnajdzLubDodaj(tekst, CellEdi1->OczkoKolor());
            // A full dictionary takes no new entry: the reader keeps its value.
            if (ref != kBrakWpisu || plat::Przytnij(tekst).empty()) ustaw(k == KC_POZIOM ? c.poziom : c.oddz, ref);
        }
    } else if (k == KC_DATA_ZAPISANIA || k == KC_DATA_WYPISANIA) {
        double d = 0;
        // Text that cannot be read as a date clears the field, unlike a bad card number, which is
        // ignored.
        if (!plat::CzytajDate(tekst, d)) d = 0;
        ustaw(PoleDaty(c, k), d);
    }
    if (zmiana) OznaczZmiane();
}

void Tffvrelczytelnik::Shape2MouseDown() {
    // A colour of its own matters for a reader only in the record colour mode, so in other modes
    // the click does nothing.
    if (!Opcje || Opcje->TrybKolorow != TOpcje::KOLORY_REKORDU || Zablokowany()) return;
    const int32_t r = CzytelnikWiersza(CellEdi1->GetKury());
    if (r >= 0) {
        // The choice starts from the colour of the reader under the cursor, but the result goes to
        // all selected ones.
        uint32_t kolor = Czyt(r).kolor;
        QColor q = plat::QKolor(kolor);
        if (plat::WybierzKolor(this, q)) {
            kolor = plat::ZQKoloru(q);
            bool zmiana = false;
            for (int w : ZaznaczoneWiersze()) {
                uint32_t& k = Czyt(Rekord(w)).kolor;
                // The old colour is compared before the next line overwrites it.
                zmiana = zmiana || k != kolor;
                k = kolor;
                // The whole row is painted, because in this mode the record's colour fills all its
                // cells.
                CellEdi1->OdswiezRow(w);
            }
            if (zmiana) OznaczZmiane();
        }
    }
    CellEdi1->setFocus();
}

// Names the same columns that UstawTekstZaznaczonych can write; a column added to one has to be
// added to the other.
bool Tffvrelczytelnik::MikroEdytowalne() {
    if (Zablokowany() || CzytelnikWiersza(CellEdi1->GetKury()) < 0) return false;
    const int k = KolumnaId(CellEdi1->GetKurx());
    return KolumnaTekstu(k) || k == KC_NUMER_KARTY || k == KC_DATA_ZAPISANIA || k == KC_DATA_WYPISANIA;
}

void Tffvrelczytelnik::TekstBiezacejKomorki(std::string& tekst) {
    tekst.clear();
    const int32_t r = CzytelnikWiersza(CellEdi1->GetKury());
    const int x = CellEdi1->GetKurx();
    if (r < 0 || x < 0 || x >= IleKolumn()) return;
    TTekstOczka oczko;
    // Built by the same function as the grid cell, so the small edit window starts with the text
    // the grid shows.
    WypelnijOczko(KolumnaId(x), r, oczko);
    tekst = oczko.DajTekst(0);
}

// Setting Key to 0 drops the character. A card number takes digits only, a date digits and the
// minus; other columns take every character.
void Tffvrelczytelnik::FiltrujZnak(char& Key) {
    const int x = CellEdi1->GetKurx();
    if (x < 0 || x >= IleKolumn()) return;
    const int k = KolumnaId(x);
    const bool cyfra = Key >= '0' && Key <= '9';
    if (k == KC_NUMER_KARTY && !cyfra) Key = 0;
    if ((k == KC_DATA_ZAPISANIA || k == KC_DATA_WYPISANIA) && !cyfra && Key != '-') Key = 0;
}

// False means that the cell cannot be written: locked, no reader, or a column of another kind.
// True means that the column was handled, even when the text was no usable number or date and
// nothing changed.
bool Tffvrelczytelnik::UstawTekstZaznaczonych(const std::string& tekst) {
    const int x = CellEdi1->GetKurx();
    if (Zablokowany() || x < 0 || x >= IleKolumn() || CzytelnikWiersza(CellEdi1->GetKury()) < 0) return false;
    const int k = KolumnaId(x);
    bool zmiana = false;
    auto kazdy = [&](auto zapis) {
        for (int w : ZaznaczoneWiersze()) {
            // zapis stands to the left of || so that it runs for every row. The other way round,
            // the first change would short-circuit the rest and leave those readers unwritten.
            zmiana = zapis(Czyt(Rekord(w))) || zmiana;
            CellEdi1->OdswiezCell(x, w);
        }
        if (zmiana) OznaczZmiane();
        return true;
    };
    if (KolumnaTekstu(k)) {
        return kazdy([&](TCzytelnik& c) {
            TMalyTekst& pole = PoleTekstu(c, k);
            const std::string_view nowy = KrotkiTekst(tekst);
            const bool inny = pole != nowy;
            pole = nowy;
            return inny;
        });
    }
    if (k == KC_NUMER_KARTY) {
        const int64_t n = WiodacaLiczba(tekst);
        // A number past the card numbers' range is no number: nothing changes.
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return true;
        return kazdy([&](TCzytelnik& c) {
            const bool inny = c.num_kart != n;
            c.num_kart = static_cast<int32_t>(n);
            return inny;
        });
    }
    if (k == KC_DATA_ZAPISANIA || k == KC_DATA_WYPISANIA) {
        double d = 0;
        // An unreadable date leaves the readers as they are, whereas pasting one clears the field.
        if (!plat::CzytajDate(tekst, d)) return true;
        return kazdy([&](TCzytelnik& c) {
            const bool inny = PoleDaty(c, k) != d;
            PoleDaty(c, k) = d;
            return inny;
        });
    }
    return false;
}

std::vector<std::pair<std::string, std::string>> Tffvrelczytelnik::Etykiety() const {
    TListaEtykiet etykiety;
    // Goes through all rows in the list in the order shown, so a filter limits the labels but the
    // selection does not.
    for (int y = 0; y < IleWierszy(); ++y)
        if (const int32_t r = CzytelnikWiersza(y); r >= 0) DodajEtykieteCzytelnika(etykiety, Czyt(r));
    return etykiety;
}

void Tffvrelczytelnik::SpeedButton8Click() {
    if (DrukujEtykiety) DrukujEtykiety(QString::fromUtf8("Wydruk etykiet widocznych czytelników"), Etykiety());
}

void Tffvrelczytelnik::Mikrookienkoedycyjne1Click() {
    if (!ffvrelmikrookienko) return;
    if (ffvrelmikrookienko->isVisible()) {
        ffvrelmikrookienko->hide();
    } else {
        // Filled before it is shown, so it does not appear with the text of an earlier cell.
        ffvrelmikrookienko->Pokaz(this);
        ffvrelmikrookienko->show();
    }
}

void Tffvrelczytelnik::closeEvent(QCloseEvent* e) {
    // The small edit window is a window of its own and would otherwise stay open with no list
    // behind it.
    if (ffvrelmikrookienko && ffvrelmikrookienko->isVisible()) ffvrelmikrookienko->hide();
    Tffvreluniwer::closeEvent(e);
}

void Tffvrelczytelnik::PokazMenu(const QPoint& gdzie) {
    // menuAuto_ is set by CellEdi1AkcjaEdit, so it reflects the column last acted on.
    if (menuAuto_) PopupMenu1->popup(CellEdi1->mapToGlobal(gdzie));
}

void Tffvrelczytelnik::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    // Help comes first, then F2; what neither takes goes to the base class. F2 is zeroed and ends
    // here, so it is not handled a second time there.
    if (Wypozyczalnia::KlawiszPomocy(Key, KontekstPomocy)) return;
    if (Key == 113) {  // F2
        Mikrookienkoedycyjne1Click();
        Key = 0;
        return;
    }
    Tffvreluniwer::KeyDown(Key, Shift);
}
