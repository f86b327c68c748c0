/*
 * Lists one reader's loans in a grid from which books are lent, returned and reminded about and
 * loan dates are edited. Czytelnik holds the reader's position and each grid row a loan's position
 * within that reader, so handlers turn a row into a loan through Rekord and look it up again
 * instead of keeping pointers. Czytelnik must be set before the rows are rebuilt, since the
 * filter, caption and counters read it. Adding or removing a loan ends with a notice to the other
 * windows; their notices arrive in ZmianaRekordow, which renumbers the reader and the cursor's
 * loan.
 */
#include "fvrelwypozczyt.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "czytelnicy.h"
#include "days.h"
#include "fdruk.h"
#include "fvrelksiazka.h"
#include "fvrelmain.h"
#include "fvrelszukajksi.h"
#include "fvrelupomn.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "miniedi.h"
#include "ogolne.h"
#include "opcje.h"
#include "qtekst.h"
#include "wypozyczalnia.h"

Tffvrelwypozczyt* ffvrelwypozczyt = nullptr;

namespace {

// Colours of the overdue counter: kFiolet while at least one loan is overdue, kGranat when there
// is none.
constexpr uint32_t kFiolet = 0x800080;
constexpr uint32_t kGranat = 0x800000;

// The button refuses the focus, so a click leaves the keyboard with the grid and its keys go on
// working.
QPushButton* Przycisk(QWidget* rodzic, const char* napis, const char* podpowiedz, const char* nazwa) {
    auto* b = new QPushButton(QString::fromUtf8(napis), rodzic);
    b->setToolTip(QString::fromUtf8(podpowiedz));
    b->setObjectName(QString::fromUtf8(nazwa));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void Koloruj(QLabel* l, uint32_t kolor) { l->setStyleSheet(QStringLiteral("color: %1;").arg(plat::QKolor(kolor).name())); }

// Where the loan under the cursor (row y of the card's rows, loans of
// reader r) is after the change: its own new position; when it is gone, that
// of the nearest loan that stays after it in the card's order, else before
// it; -1 when none stays.
int32_t WypozyczenieKursora(const TZmianaRekordow& z, int32_t r, const std::vector<int32_t>& wiersze, int y) {
    const int n = static_cast<int>(wiersze.size());
    if (y < 0 || y >= n) return -1;
    auto nowa = [&](int w) { return z.NowaPozycjaWypozyczenia(r, wiersze[static_cast<size_t>(w)]); };
    // Example: with rows {4, 0, 2}, the cursor on row 1 and loan 0 removed, row 1 gives -1, so row
    // 2 is tried and loan 2 answers 1, its position after the shift. The backward loop runs only
    // when nothing from the cursor down has stayed.
    int32_t p = nowa(y);
    for (int w = y + 1; p < 0 && w < n; ++w) p = nowa(w);
    for (int w = y - 1; p < 0 && w >= 0; --w) p = nowa(w);
    return p;
}

}  // namespace

Tffvrelwypozczyt::Tffvrelwypozczyt(QWidget* rodzic) : Tffvreluniwer(rodzic) {
    setObjectName(QStringLiteral("ffvrelwypozczyt"));
    setWindowTitle(QString::fromUtf8("Karta czytelnika"));
    RodzajListy = LISTA_WYP_CZYTELNIKA;
    for (QToolButton* b : {SpeedButton1, SpeedButton3, SpeedButton6, SpeedButton7}) b->hide();
    SpeedButton2->setToolTip(QString::fromUtf8("Niezalecane: usuń adnotację o wypożyczeniu ..."));
    SpeedButton2->setObjectName(QStringLiteral("Usun"));
    SpeedButton4->setObjectName(QStringLiteral("Drukuj"));
    SpeedButton5->setObjectName(QStringLiteral("Zamknij"));
    SpeedButton5->setToolTip(QString::fromUtf8("&Zamknij"));
    // Drops what the base form connected to this button; without it one click could run that
    // handler as well as the card's own printing.
    disconnect(SpeedButton4, nullptr, this, nullptr);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tffvrelwypozczyt::SpeedButton4Click);

    // The title panel: the three commands and the four counters.
    auto* panel = new QWidget(this);
    auto* wiersz = new QHBoxLayout(panel);
    wiersz->setContentsMargins(4, 2, 4, 2);
    Button1 = Przycisk(panel, "Wypożyczenie", "Wyszukaj i wypożycz książkę", "Button1");
    Button2 = Przycisk(panel, "Zwrot", "Odnotuj oddanie książki", "Button2");
    Button3 = Przycisk(panel, "Upomnienie", "Upomnij o przetrzymywaną książkę", "Button3");
    for (QPushButton* b : {Button1, Button2, Button3}) wiersz->addWidget(b);
    auto* liczniki = new QGridLayout;
    const char* podpisy[4] = {"Liczba wypożyczeń:", "Aktualnie ma książek:", "Liczba zaległości:", "Liczba upomnień:"};
    for (int i = 0; i < 4; ++i) {
        Etykiety[i] = new QLabel(QString::fromUtf8(podpisy[i]), panel);
        Wartosci[i] = new QLabel(QStringLiteral("0"), panel);
        Wartosci[i]->setObjectName(QStringLiteral("Licznik%1").arg(i));
        // Two rows, filled column by column: counter 1 is in row 1 with its label in column 0 and
        // its value in column 1, counter 2 in row 0 with columns 2 and 3.
        liczniki->addWidget(Etykiety[i], i % 2, (i / 2) * 2);
        liczniki->addWidget(Wartosci[i], i % 2, (i / 2) * 2 + 1);
    }
    wiersz->addLayout(liczniki, 1);
    // Relies on the base form's layout being a QBoxLayout, as the cast is unchecked; index 1 puts
    // the panel second from the top of that layout.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, panel);
    connect(Button1, &QPushButton::clicked, this, &Tffvrelwypozczyt::SpeedButton1Click);
    connect(Button2, &QPushButton::clicked, this, &Tffvrelwypozczyt::OdnotujZwrotClick);
    connect(Button3, &QPushButton::clicked, this, &Tffvrelwypozczyt::SpeedButton7Click);

    // The pop-up menu. Insert reaches "Wypożycz" through the key handler.
    PopupMenu1 = new QMenu(this);
    // Text after the tab in a caption is only displayed beside the command. The keys themselves,
    // Insert and Ctrl+S, are caught in KeyDown, so a new shortcut has to be added there too.
    auto pozycja = [this](const char* napis, const char* nazwa, auto akcja) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(napis));
        a->setObjectName(QString::fromUtf8(nazwa));
        connect(a, &QAction::triggered, this, akcja);
        return a;
    };
    PopupWypoz = pozycja("&Wypożycz książkę\tInsert", "PopupWypoz", &Tffvrelwypozczyt::SpeedButton1Click);
    PopupZwrot = pozycja("&Odnotuj zwrot książki", "PopupZwrot", &Tffvrelwypozczyt::OdnotujZwrotClick);
    PopupPonaglij = pozycja("&Ponaglij o zwrot", "PopupPonaglij", &Tffvrelwypozczyt::SpeedButton7Click);
    PopupUsun = pozycja("&Usuń adnotację o wypożyczeniu", "PopupUsun", &Tffvrelwypozczyt::SpeedButton2Click);
    PopupMenu1->addSeparator();
    PopupZapisz = pozycja("Zapisz\tCtrl+S", "PopupZapisz", &Tffvrelwypozczyt::PopupZapiszClick);
    PopupDrukuj = pozycja("&Drukuj", "PopupDrukuj", &Tffvrelwypozczyt::SpeedButton4Click);
    PopupZamknij = pozycja("&Zamknij", "PopupZamknij", &Tffvrelwypozczyt::SpeedButton5Click);
    // With this policy the grid only sends a signal, which leaves PokazMenu free to refuse the
    // menu after a right press that edited a date.
    CellEdi1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CellEdi1, &QWidget::customContextMenuRequested, this, &Tffvrelwypozczyt::PokazMenu);

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int poz, TTekstOczka& o) { CellEdi1TopInfo(s, poz, o); };
    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, uint16_t& k, int b) { CellEdi1AkcjaEdit(s, x, y, k, b); };
    CellEdi1->OnMyszWOczkuAkcja = [this](TCellEdi* s, int x, int y, int xm, int ym, int b) {
        CellEdi1MyszWOczkuAkcja(s, x, y, xm, ym, b);
    };
    CellEdi1->OnClipboardToOczko = [this](TCellEdi* s, int x, int y, std::string& t, Celledi::TSchowekStrumien* st) {
        CellEdi1ClipboardToOczko(s, x, y, t, st);
    };
    // Dates, titles and authors wider than the default width: the widths
    // nobody chose fit them.
    CellEdi1->SetDopasowanie(true);
    PowiazStan(5);
}

Tffvrelwypozczyt::~Tffvrelwypozczyt() {
    // Cleared only when it points to this window, so destroying another instance does not disturb
    // the registered one.
    if (ffvrelwypozczyt == this) ffvrelwypozczyt = nullptr;
}

bool Tffvrelwypozczyt::CzytelnikPoprawny() const { return CzytelnikIstnieje(Czytelnik); }

// The result is meant for immediate use: it is found by position, and adding or removing a loan
// can change what stands there.
TWypCzy* Tffvrelwypozczyt::WypozyczenieWiersza(int y) {
    if (y < 0 || y >= IleWierszy()) return nullptr;
    return WypozyczenieCzytelnika(Czytelnik, static_cast<size_t>(Rekord(y)));
}

// An already visible card is simply switched to the new reader, without being shown again.
void Tffvrelwypozczyt::Pokaz(int32_t r) {
    if (!CzytelnikIstnieje(r)) return;
    UstawCzytelnika(r);
    if (!isVisible()) show();
    CellEdi1->setFocus();
}

void Tffvrelwypozczyt::UstawCzytelnika(int32_t r) {
    // Set first, because the caption, PasujeDoFiltru and the counters all work from this field.
    Czytelnik = r;
    Ogolne->BiezacyCzytelnik = r;
    UstawTytul();
    Odswiez(TOdswiez::Wszystko);
}

// When the reader no longer exists the old caption stays. With the card number column shown, card
// 17 adds "(karta nr 17)" after the names.
void Tffvrelwypozczyt::UstawTytul() {
    if (!CzytelnikPoprawny()) return;
    const TCzytelnik& c = (*Czytelnicy)[static_cast<size_t>(Czytelnik)];
    std::string tytul(c.imie);
    tytul += ' ';
    tytul += c.nazw;
    if (Opcje->Czytelnicy[KC_NUMER_KARTY].Pozycja > 0) tytul += " (karta nr " + std::to_string(c.num_kart) + ")";
    setWindowTitle(plat::QTekst(tytul));
}

void Tffvrelwypozczyt::ZmianaRekordow(const TZmianaRekordow& z) {
    // Skips the notices this card sent itself from DodajRekord and UsunRekord, and all additions,
    // for which no position is looked up.
    if (z.Zrodlo() == this || z.Rodzaj() == TZmianaRekordow::TRodzaj::Dodane) return;
    // The cursor follows its loan to where the notice says it went (every
    // removal names the loans it removed), by the loan's position, never
    // by its row; when the loan is gone, to the loan that followed it in
    // the card's order, or the one before it when none followed.
    const int32_t wypozyczenie = WypozyczenieKursora(z, Czytelnik, Wiersze, CellEdi1->GetKury());
    // Both new positions are worked out before PodazajZa, because the notice is asked in the old
    // numbering and the callback replaces Czytelnik and Wiersze with the new one.
    const int32_t r = z.NowaPozycja(TRekordy::Czytelnicy, Czytelnik);
    PodazajZa(Czytelnik, r, CzytelnikIstnieje(r), [this, wypozyczenie](int32_t c) {
        UstawCzytelnika(c);
        // Wiersze has just been rebuilt, so the loan is searched for under its new position; if it
        // is not listed, the cursor is not moved here.
        const auto wiersz = std::find(Wiersze.begin(), Wiersze.end(), wypozyczenie);
        if (wypozyczenie >= 0 && wiersz != Wiersze.end()) CellEdi1->SetKury(static_cast<int>(wiersz - Wiersze.begin()));
    });
}

bool Tffvrelwypozczyt::event(QEvent* e) {
    // Other windows change the reader's name and card number, and the
    // reminder dates of its loans, without a notice.
    if (e->type() == QEvent::WindowActivate) {
        UstawTytul();
        // Recounts only the counters; the rows are not rebuilt on activation.
        PoOdswiezeniu();
    }
    return Tffvreluniwer::event(e);
}

bool Tffvrelwypozczyt::KolumnaWidoczna(int i, int32_t& id) {
    return Wypozyczalnia::KolumnaTabeli(TAB_WYP_CZYTELNIKA, i, id);
}

// No filter hides loans here: the answer is just whether loan i exists. A reader with three loans
// accepts 0, 1 and 2, and a negative i becomes a huge size_t and is refused.
bool Tffvrelwypozczyt::PasujeDoFiltru(int i, bool& ukryty) {
    ukryty = false;
    return CzytelnikPoprawny() && static_cast<size_t>(i) < (*Czytelnicy)[static_cast<size_t>(Czytelnik)].wypozyczenia.size();
}

// Counts afresh from the reader's loans, so it can be called after any change without a rebuild of
// the rows. A reader who is gone gives four zeros.
void Tffvrelwypozczyt::PoOdswiezeniu() {
    int n[4] = {0, 0, 0, 0};
    if (CzytelnikPoprawny()) {
        const TCzytelnik& c = (*Czytelnicy)[static_cast<size_t>(Czytelnik)];
        n[0] = c.LiczbaWypozyczen();
        n[1] = c.LiczbaWypozyczonych();
        n[2] = c.LiczbaZaleglosci();
        n[3] = c.LiczbaUpomnien();
    }
    for (int i = 0; i < 4; ++i) Wartosci[i]->setText(QString::number(n[i]));
    const uint32_t kolor = n[2] > 0 ? kFiolet : kGranat;
    Koloruj(Etykiety[2], kolor);
    Koloruj(Wartosci[2], kolor);
}

// Whether the chosen holding can be lent is left to WypozyczKsiazke; the other windows are told
// only after it has succeeded.
bool Tffvrelwypozczyt::DodajRekord(int32_t) {
    if (!CzytelnikPoprawny() || !ffvrelszukajksi) return false;
    const int32_t b = ffvrelszukajksi->Wybierz(Czytelnik, true);
    if (!WypozyczKsiazke(Czytelnik, b)) return false;
    OglosZmianeRekordow(TZmianaRekordow::Dodanie(TRekordy::Wypozyczenia, this));
    return true;
}

bool Tffvrelwypozczyt::UsunRekord(int32_t wypozyczenie) {
    // The sign is tested before the cast, which would turn -1 into a huge position.
    if (wypozyczenie < 0 || !UsunNotkeWypozyczenia(Czytelnik, static_cast<size_t>(wypozyczenie))) return false;
    // The notice names the loan by its position before the removal, the numbering other windows
    // still hold. After loan 2 is removed, their loan 3 becomes loan 2.
    OglosZmianeRekordow(TZmianaRekordow::UsuniecieWypozyczen(
        {{static_cast<uint32_t>(Czytelnik), static_cast<uint32_t>(wypozyczenie)}}, this));
    return true;
}

// The loan only has to exist: the reminder list is built for the whole reader, not for this one
// loan. It has to be filled before the modal window shows it, and the result is true only when the
// reminders were recorded there.
bool Tffvrelwypozczyt::Ponaglij(int32_t wypozyczenie) {
    if (!CzytelnikPoprawny() || wypozyczenie < 0 ||
        static_cast<size_t>(wypozyczenie) >= (*Czytelnicy)[static_cast<size_t>(Czytelnik)].wypozyczenia.size())
        return false;
    UtworzUpomnienia({Czytelnik});
    return ffvrelupomn && ffvrelupomn->Pokaz();
}

void Tffvrelwypozczyt::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    Wypozyczalnia::NaglowekKolumny(TAB_WYP_CZYTELNIKA, KolumnaId(poz), oczko);
}

void Tffvrelwypozczyt::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    if (x < 0 || y < 0 || x >= IleKolumn() || y >= IleWierszy()) {
        OczkoPuste(oczko, 0);
        return;
    }
    TekstKomorki(KolumnaId(x), static_cast<size_t>(Rekord(y)), oczko);
}

void Tffvrelwypozczyt::TekstKomorki(int32_t id, size_t wypozyczenie, TTekstOczka& oczko) {
    // The card may be older than a change of the readers or holdings:
    // nothing is read past the end of the collections.
    const TWypCzy* w = WypozyczenieCzytelnika(Czytelnik, wypozyczenie);
    if (!w || !KsiazkaIstnieje(w->ksiazka)) return;
    TDataWypozyczenia ktora;
    if (KolumnaDaty(id, ktora)) {
        const double d = DataWypozyczenia(*w, ktora);
        // A date of 0 means not set, for instance a book not yet returned, and puts no text in the
        // cell.
        if (d > 0) oczko.UstawTekst(0, plat::TekstDaty(d));
    } else {
        Tffvrelksiazka::WypelnijOczko(id, w->ksiazka, oczko);
    }
    // The colour is chosen after the text, so it applies alike to date cells and to the holding's
    // attributes. The index into Ksiazki is valid because the holding was checked above.
    switch (Opcje->TrybKolorow) {
        case TOpcje::KOLORY_REKORDU: oczko.UstawKolor((*Ksiazki)[static_cast<size_t>(w->ksiazka)].kolor); break;
        case TOpcje::KOLORY_KOLUMNY:
            oczko.UstawKolor(Wypozyczalnia::KolorKolumny(TAB_WYP_CZYTELNIKA, id, CellEdi1->OczkoKolor()));
            break;
        default: oczko.UstawKolor(CellEdi1->OczkoKolor()); break;
    }
}

// On false ktora is left unset, so callers must test the result before they read it.
bool Tffvrelwypozczyt::KolumnaDaty(int32_t id, TDataWypozyczenia& ktora) {
    switch (id) {
        case KK_DATA_WYP: ktora = TDataWypozyczenia::Wypozyczenie; return true;
        case KK_DATA_ZWROTU: ktora = TDataWypozyczenia::Zwrot; return true;
        case KK_DATA_UPO: ktora = TDataWypozyczenia::Upomnienie; return true;
        default: return false;
    }
}

// The rows come from the grid's selection, not from the row that was clicked. They are gathered
// first, so that all the loans are changed in one call and only then repainted, in column x alone.
void Tffvrelwypozczyt::ZapiszDateZaznaczonych(int x, TDataWypozyczenia ktora, double dzien) {
    std::vector<size_t> wypozyczenia;
    std::vector<int> wiersze;
    CellEdi1->ini_sel_iterator(2);
    int sx = 0, sy = 0;
    while (CellEdi1->sel_iterator(sx, sy)) {
        if (sy < 0 || sy >= IleWierszy()) continue;
        wypozyczenia.push_back(static_cast<size_t>(Rekord(sy)));
        wiersze.push_back(sy);
    }
    UstawDateWypozyczen(Czytelnik, wypozyczenia, ktora, dzien);
    for (int y : wiersze) CellEdi1->OdswiezCell(x, y);
}

void Tffvrelwypozczyt::CellEdi1AkcjaEdit(TCellEdi*, int x, int y, uint16_t& Key, int Button) {
    if (x < 0 || y < 0 || x >= IleKolumn() || y >= IleWierszy()) return;
    // The menu is allowed by default and refused only for a right press in a date column, where
    // that button edits the date.
    menuAuto_ = true;
    TDataWypozyczenia ktora;
    if (!KolumnaDaty(KolumnaId(x), ktora)) return;
    if (Button == 2) menuAuto_ = false;
    TWypCzy* w = WypozyczenieWiersza(y);
    if (!w) return;
    const double przed = DataWypozyczenia(*w, ktora);
    // Asked before EdytujDate, which takes the key, the button and the date by reference and may
    // alter them.
    const bool zmienia = Wypozyczalnia::ZmieniaDate(Key, Button, przed);
    double d = przed;
    int przycisk = Button;
    // The -1 stands where the mouse handler passes the third of the cell that was hit; here no
    // third is known.
    if (!EdytujDate(d, Key, przycisk, -1) || !zmienia) return;
    // Compared in whole days. When an empty date has just been filled, the next mouse action is
    // swallowed once by CellEdi1MyszWOczkuAkcja instead of changing the new date.
    if (static_cast<int64_t>(przed) == 0 && static_cast<int64_t>(d) != 0) MyszDozwolona = false;
    ZapiszDateZaznaczonych(x, ktora, d);
}

void Tffvrelwypozczyt::CellEdi1MyszWOczkuAkcja(TCellEdi*, int x, int y, int xm, int, int Button) {
    if (x < 0 || y < 0 || x >= IleKolumn() || y >= IleWierszy()) return;
    // The block lasts for one action only: this one is dropped and the following one works again.
    if (!MyszDozwolona) {
        MyszDozwolona = true;
        return;
    }
    TDataWypozyczenia ktora;
    if (!KolumnaDaty(KolumnaId(x), ktora) || (Button != 1 && Button != 2)) return;
    const int szerokosc = CellEdi1->GetSzerIo(x);
    TWypCzy* w = WypozyczenieWiersza(y);
    // A zero width must stop here, as the width is the divisor below.
    if (!w || szerokosc <= 0) return;
    double d = DataWypozyczenia(*w, ktora);
    TKodKlawisza klawisz = 0;
    int przycisk = Button;
    // Finds the third of the cell that was hit, 0 to 2: in a cell 90 wide, xm 40 gives 120 / 90 =
    // 1, the middle one. The changed date then goes to every selected row, as with the keyboard.
    if (EdytujDate(d, klawisz, przycisk, xm * 3 / szerokosc)) ZapiszDateZaznaczonych(x, ktora, d);
}

void Tffvrelwypozczyt::CellEdi1ClipboardToOczko(TCellEdi*, int x, int y, std::string& tekst, Celledi::TSchowekStrumien*) {
    if (x < 0 || y < 0 || x >= IleKolumn() || y >= IleWierszy()) return;
    TWypCzy* w = WypozyczenieWiersza(y);
    if (!w) return;
    TDataWypozyczenia ktora;
    double d = 0;
    // Text that is not a date, or the date already there, changes nothing, so such a paste does
    // not mark the data as changed.
    if (!KolumnaDaty(KolumnaId(x), ktora) || !plat::CzytajDate(tekst, d) || DataWypozyczenia(*w, ktora) == d) return;
    UstawDateWypozyczenia(*w, ktora, d);
    // The holding keeps its own copy of the loan's dates, which its history window shows; without
    // the rebuild that copy would keep the old date.
    OdbudujLustra({w->ksiazka});
    OznaczZmiane();
}

// Works on the cursor's row alone, whatever is selected. A return changes a date but not the
// number of rows, so repainting the row and recounting is enough.
void Tffvrelwypozczyt::OdnotujZwrotClick() {
    const int y = CellEdi1->GetKury();
    if (y < 0 || y >= IleWierszy()) return;
    if (OdnotujZwrot(Czytelnik, static_cast<size_t>(Rekord(y)), plat::Dzisiaj())) {
        CellEdi1->OdswiezRow(y);
        PoOdswiezeniu();
    }
}

void Tffvrelwypozczyt::PopupZapiszClick() {
    if (ffvrelmain) ffvrelmain->Zapisz1Click();
}

void Tffvrelwypozczyt::SpeedButton4Click() {
    if (ffdruk) ffdruk->Drukuj(CellEdi1, windowTitle());
    CellEdi1->setFocus();
}

void Tffvrelwypozczyt::PokazMenu(const QPoint& gdzie) {
    // menuAuto_ was set by the last press handled in CellEdi1AkcjaEdit, so that handler has to run
    // before the menu request.
    if (menuAuto_) PopupMenu1->popup(CellEdi1->mapToGlobal(gdzie));
}

void Tffvrelwypozczyt::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    if (Wypozyczalnia::KlawiszPomocy(Key, KontekstPomocy)) return;
    // Shift+Insert and Ctrl+Insert, the usual paste and copy keys, are let through to the base
    // form. Setting Key to 0 marks the key as used.
    if (Key == plat::VK_INSERT && !(Shift & (plat::ssShift | plat::ssCtrl))) {
        Key = 0;
        SpeedButton1Click();
        return;
    }
    // Alt is excluded because AltGr arrives as Ctrl+Alt on Windows, and AltGr+S types a Polish
    // letter.
    if (Key == 'S' && plat::CtrlBezAlt(Shift)) {
        Key = 0;
        PopupZapiszClick();
        return;
    }
    Tffvreluniwer::KeyDown(Key, Shift);
}
