/*
 * Fits the universal grid list to the book holdings: overrides supply the cell contents, visible
 * columns, row filter, adding and deleting, and the class adds menus, a change lock and views of
 * duplicated numbers. PasujeDoFiltru hides a record by its duplicate marks or by the column texts
 * that the filter dialog leaves in TekstyFiltrow. The marks are kept by record position, so
 * ZmianaRekordow must move them when books are deleted. The "Bez zmian" box and the filter state
 * together decide whether adding is enabled, and both CheckBox1Click and PoOdswiezeniu apply that
 * rule.
 */
#include "fvrelksiazka.h"

#include <algorithm>
#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include "etykiety.h"
#include "fvrelfiltr.h"
#include "fvrelimport.h"
#include "fvrelmain.h"
#include "fvrelmikrookienko.h"
#include "komorki_ksiazki.h"
#include "limity.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "okna.h"
#include "opcje.h"
#include "pomoc.h"
#include "slowniki.h"
#include "qtekst.h"
#include "wypozyczalnia.h"

Tffvrelksiazka* ffvrelksiazka = nullptr;

namespace {

constexpr uint32_t kKolorBlokady = 0xB09FF4;
constexpr uint32_t kCzerwony = 0x0000FF;

const char* const kTytulKsiazki = "Książki";
const char* const kTytulOba = "Pozycje o zdublowanych numerach inwentarzowych i ubytków";
const char* const kTytulInwentarzowe = "Pozycje o zdublowanych numerach inwentarzowych";
const char* const kTytulUbytki = "Pozycje o zdublowanych numerach ubytków";

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The marks of the holdings that are left, at their new positions.
void PrzenumerujZnaki(TUCharWektor& znaki, const TZmianaRekordow& z) {
    // After an addition the marks stay as they are. A new record past their end simply has none,
    // which Oznaczona reads as not marked.
    if (!z.Dotyczy(TRekordy::Ksiazki) || z.Rodzaj() == TZmianaRekordow::TRodzaj::Dodane) return;
    TUCharWektor reszta;
    // Keeps the marks of the surviving records in their old order: marks 1, 0, 1, 1 with record 1
    // deleted become 1, 1, 1. This relies on a deletion leaving the order of the other records
    // unchanged.
    for (size_t i = 0; i < znaki.size(); ++i)
        if (z.NowaPozycja(TRekordy::Ksiazki, static_cast<int32_t>(i)) >= 0) reszta.Dodaj(znaki[i]);
    znaki = std::move(reszta);
}

// A position outside the vector counts as unmarked, so an empty vector marks nothing.
bool Oznaczona(const TUCharWektor& znaki, int32_t r) {
    return r >= 0 && static_cast<size_t>(r) < znaki.size() && znaki[static_cast<size_t>(r)] != 0;
}

}  // namespace

Tffvrelksiazka::Tffvrelksiazka(QWidget* rodzic) : Tffvreluniwer(rodzic) {
    setObjectName("ffvrelksiazka");
    setWindowTitle(Q(kTytulKsiazki));
    plat::UstawKolor(*this, QPalette::Window, plat::QKolor(0xACAEFB));
    setAutoFillBackground(true);
    RodzajListy = LISTA_KSIAZKI;
    PrefiksSkanu = '$';
    PowiazStan(1);

    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton3->setObjectName("SpeedButton3");
    SpeedButton4->setObjectName("SpeedButton4");
    SpeedButton5->setObjectName("SpeedButton5");
    SpeedButton6->setObjectName("SpeedButton6");
    SpeedButton7->setObjectName("SpeedButton7");
    SpeedButton6->setToolTip(Q("Pokaż kartę książki"));
    SpeedButton7->hide();
    Panel1->setAutoFillBackground(true);

    // The panel's row: the lock, the row-colour square (28 x 28), the labels
    // button and the scanner indicator beside the decoration at its end.
    auto* wiersz = qobject_cast<QHBoxLayout*>(Panel1->parentWidget()->layout());
    CheckBox1 = new QCheckBox(Q("Bez zmian"), Panel1->parentWidget());
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setStyleSheet("color: #800000;");
    // Ticked before the signal is connected, so this does not reach CheckBox1Click; the
    // constructor calls that method itself once the menus exist.
    CheckBox1->setChecked(true);
    CheckBox1->setFocusPolicy(Qt::NoFocus);
    SpeedButton8 = plat::PlaskiPrzycisk(Panel1->parentWidget(), style()->standardIcon(QStyle::SP_FileDialogListView),
                                        Q("Drukuj kody kreskowe dla widocznych zasobów"), "SpeedButton8");
    SpeedButton8->setFixedSize(28, 28);
    Shape2->setObjectName("Shape2");
    Shape2->setFixedSize(28, 28);
    Label2 = new QLabel(Q("Skaner aktywny"), Panel1->parentWidget());
    Label2->setObjectName("Label2");
    if (wiersz) {
        // Both widgets go in at the same index, so CheckBox1, inserted second, ends up before
        // SpeedButton8. Panel1 moves two places, say from 5 to 7, which is why its index is looked
        // up again below.
        const int panel = wiersz->indexOf(Panel1);
        wiersz->insertWidget(panel, SpeedButton8);
        wiersz->insertWidget(panel, CheckBox1);
        // The first of the three squares at the end shows the scanner's state.
        if (QLayoutItem* p = wiersz->itemAt(wiersz->indexOf(Panel1) + 1)) Shape3 = p->widget();
        // Inserted only after Shape3 has been picked up, because the label takes the place
        // directly behind the panel.
        wiersz->insertWidget(wiersz->indexOf(Panel1) + 1, Label2);
    }

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int poz, TTekstOczka& o) { CellEdi1TopInfo(s, poz, o); };
    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, uint16_t& k, int b) { CellEdi1AkcjaEdit(s, x, y, k, b); };
    CellEdi1->OnMyszWOczkuAkcja = [this](TCellEdi* s, int x, int y, int xm, int ym, int b) {
        CellEdi1MyszWOczkuAkcja(s, x, y, xm, ym, b);
    };
    CellEdi1->OnClipboardToOczko = [this](TCellEdi* s, int x, int y, std::string& t, Celledi::TSchowekStrumien* st) {
        // The count of refusals is taken before the paste and handed over after it, so refusals
        // caused by this paste can be told from earlier ones.
        const size_t odmowy = OdmowyPelnychSlownikow();
        CellEdi1ClipboardToOczko(s, x, y, t, st);
        pelnySlownik_.PoEdycji(odmowy);
    };
    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int x, int y) { CellEdi1ZmianaKomorki(s, x, y); };
    // With this policy Qt only emits the signal, and the handler decides: PopupMenu1AutoPopup can
    // keep the menu from opening.
    CellEdi1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CellEdi1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (PopupMenu1AutoPopup) PopupMenu1->popup(CellEdi1->mapToGlobal(p));
    });

    // Must come before CheckBox1Click and the registration with the import window, since both use
    // actions created here.
    ZbudujMenu();
    connect(CheckBox1, &QCheckBox::toggled, this, &Tffvrelksiazka::CheckBox1Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tffvrelksiazka::SpeedButton8Click);
    CheckBox1Click();
    resize(760, 460);
    // Registers only if the import window exists by now. The two search actions are passed along
    // so that they are disabled together with the list's search button.
    if (ffvrelimport) ffvrelimport->Pilnuj(this, {Wyszukajksiazke1, Wyszukaj2});
}

Tffvrelksiazka::~Tffvrelksiazka() {
    if (ffvrelksiazka == this) ffvrelksiazka = nullptr;
}

void Tffvrelksiazka::ZbudujMenu() {
    // Shortcuts are shown in the menus and handled as keys of the form, so
    // a key press never reaches both.
    auto akcja = [this](QMenu* menu, const char* nazwa, const char* tytul, const char* skrot, auto cel) {
        QString t = Q(tytul);
        // Qt shows the text after a tab in the menu's shortcut column without registering a
        // shortcut for it.
        if (skrot) t += '\t' + QString::fromLatin1(skrot);
        QAction* a = menu->addAction(t);
        a->setObjectName(nazwa);
        connect(a, &QAction::triggered, this, cel);
        return a;
    };
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    layout()->setMenuBar(MainMenu1);
    QMenu* pliki = MainMenu1->addMenu(Q("&Pliki"));
    akcja(pliki, "Zapiszwszystko1", "&Zapisz wszystko", "Ctrl+S", &Tffvrelksiazka::Zapiszwszystko1Click);
    akcja(pliki, "Drukuj1", "&Drukuj", nullptr, &Tffvreluniwer::SpeedButton4Click);
    akcja(pliki, "Zamknij1", "&Zamknij", nullptr, &Tffvreluniwer::SpeedButton5Click);
    QMenu* edycja = MainMenu1->addMenu(Q("&Edycja"));
    Dodajksiazke1 = akcja(edycja, "Dodajksiazke1", "&Dodaj książkę", "Insert", &Tffvreluniwer::SpeedButton1Click);
    Dodajwiele1 = akcja(edycja, "Dodajwiele1", "Dodaj wiele", nullptr, &Tffvreluniwer::dodaj_wiele);
    Usunksiazke1 = akcja(edycja, "Usunksiazke1", "&Usuń książkę", nullptr, &Tffvreluniwer::SpeedButton2Click);
    Wyszukajksiazke1 = akcja(edycja, "Wyszukajksiazke1", "&Wyszukaj książkę", "Ctrl+F", &Tffvreluniwer::SpeedButton3Click);
    Pokazdublowanenumeryinwentarzowe1 = akcja(edycja, "Pokazdublowanenumeryinwentarzowe1",
                                              "Pokaż zdublowane numery inwentarzowe", nullptr,
                                              &Tffvrelksiazka::Pokazdublowanenumeryinwentarzowe1Click);
    // A checkable action changes its tick before triggered is emitted, so the handler already sees
    // the new state in isChecked().
    Pokazdublowanenumeryinwentarzowe1->setCheckable(true);
    Pokazdublowanenumeryubytkw1 = akcja(edycja, "Pokazdublowanenumeryubytkw1", "Pokaż zdublowane numery ubytków",
                                        nullptr, &Tffvrelksiazka::Pokazdublowanenumeryubytkw1Click);
    Pokazdublowanenumeryubytkw1->setCheckable(true);
    Mikrookienkoedycyjne1 = akcja(edycja, "Mikrookienkoedycyjne1", "Mikrookienko edycyjne", "F2",
                                  &Tffvrelksiazka::Mikrookienkoedycyjne1Click);
    QAction* karta = MainMenu1->addAction(Q("&Karta wypożyczeń"));
    karta->setObjectName("Kartawypozyczen1");
    connect(karta, &QAction::triggered, this, &Tffvreluniwer::SpeedButton6Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Dodajksiazke2 = akcja(PopupMenu1, "Dodajksiazke2", "&Dodaj książkę", "Insert", &Tffvreluniwer::SpeedButton1Click);
    Dodajwiele2 = akcja(PopupMenu1, "Dodajwiele2", "Dodaj wiele", nullptr, &Tffvreluniwer::dodaj_wiele);
    Usunksiazke2 = akcja(PopupMenu1, "Usunksiazke2", "&Usuń książkę", nullptr, &Tffvreluniwer::SpeedButton2Click);
    Wyszukaj2 = akcja(PopupMenu1, "Wyszukaj2", "Wyszukaj", "Ctrl+F", &Tffvreluniwer::SpeedButton3Click);
    akcja(PopupMenu1, "Kartaksiazki2", "&Karta książki", nullptr, &Tffvreluniwer::SpeedButton6Click);
    akcja(PopupMenu1, "Zapisz2", "Zapisz", "Ctrl+S", &Tffvrelksiazka::Zapiszwszystko1Click);
    akcja(PopupMenu1, "Drukuj2", "&Drukuj", nullptr, &Tffvreluniwer::SpeedButton4Click);
    akcja(PopupMenu1, "Zamknij2", "&Zamknij", nullptr, &Tffvreluniwer::SpeedButton5Click);
}

void Tffvrelksiazka::WypelnijOczko(int k, int32_t b, TTekstOczka& oczko) {
    // A position without a record leaves the cell exactly as it was passed in.
    if (!Ksiazki || b < 0 || static_cast<size_t>(b) >= Ksiazki->size()) return;
    std::string tekst;
    // Starts from the cell's present colour, which therefore stays unless OpisKomorkiKsiazki
    // changes it.
    uint32_t kolor = oczko.Podoczko.kolor;
    OpisKomorkiKsiazki(k, (*Ksiazki)[static_cast<size_t>(b)], tekst, kolor);
    oczko.UstawTekst(0, tekst);
    oczko.UstawKolor(kolor);
}

void Tffvrelksiazka::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    // Grid cells outside the list's rows and columns are blanked, since they have no record to
    // describe.
    if (!KomorkaWListach(x, y)) {
        OczkoPuste(oczko, 0);
        return;
    }
    WypelnijOczko(KolumnaId(x), Rekord(y), oczko);
    // Must follow WypelnijOczko, which sets the colour that is lightened here for the cursor row.
    if (y == CellEdi1->GetKury()) oczko.UstawKolor(RozjasnionyKolor(oczko.Podoczko.kolor));
}

void Tffvrelksiazka::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    // A header past the list's columns stays empty.
    const int32_t k = KolumnaId(poz);
    if (k < 0 || k >= KOLUMN_KSIAZKI || !Opcje) return;
    const TOpcja& kolumna = Opcje->Ksiazki[static_cast<size_t>(k)];
    oczko.UstawTekst(0, DwuwierszowyNaglowek(kolumna.Naglowek));
    oczko.UstawKolor(kolumna.Kolor);
}

void Tffvrelksiazka::Pokaz() {
    Odswiez(TOdswiez::Wszystko);
    if (!isVisible()) show();
    raise();
    activateWindow();
    CellEdi1->setFocus();
}

// A duplicates view counts by its vector being non-empty, not by a mark being set: a vector of
// zeros is still an active filter. That is why PrzelaczDuplikaty empties the vector when the view
// is switched off.
bool Tffvrelksiazka::FiltrUstawiony() const {
    return std::any_of(TekstyFiltrow.begin(), TekstyFiltrow.end(), [](const std::string& t) { return !t.empty(); }) ||
           !DublowaneInwentarzowe.empty() || !DublowaneUbytki.empty();
}

bool Tffvrelksiazka::BezZmian() const { return CheckBox1->isChecked(); }

void Tffvrelksiazka::UstawDodawanie(bool wlaczone) {
    SpeedButton1->setEnabled(wlaczone);
    for (QAction* a : {Dodajksiazke1, Dodajwiele1, Dodajksiazke2, Dodajwiele2}) a->setEnabled(wlaczone);
}

void Tffvrelksiazka::UstawPanel(uint32_t kolor) {
    // Remembered because PoOdswiezeniu gives Shape1 the same colour when no filter is active.
    kolorPanelu_ = kolor;
    plat::UstawKolor(*Panel1, QPalette::Window, plat::QKolor(kolor));
    Panel1->update();
}

void Tffvrelksiazka::CheckBox1Click() {
    // While locked, adding and deleting are both off. Unlocking always brings deleting back, but
    // adding only when no filter is set.
    if (BezZmian()) {
        UstawDodawanie(false);
        SpeedButton2->setEnabled(false);
        Usunksiazke1->setEnabled(false);
        Usunksiazke2->setEnabled(false);
        UstawPanel(kKolorBlokady);
    } else {
        UstawDodawanie(!FiltrUstawiony());
        SpeedButton2->setEnabled(true);
        Usunksiazke1->setEnabled(true);
        Usunksiazke2->setEnabled(true);
        UstawPanel(plat::ZQKoloru(palette().color(QPalette::Button)));
    }
}

void Tffvrelksiazka::PrzedOdswiezeniem() {
    Shape2->setVisible(Opcje && Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU);
    SpeedButton8->setVisible(Opcje && Opcje->Skaner);
}

void Tffvrelksiazka::PoOdswiezeniu() {
    if (ffvrelmikrookienko) ffvrelmikrookienko->Pokaz(this);
    Panel1->setText(QString::number(IleWierszy()) + ' ');
    const uint32_t shape1 = FiltrUstawiony() ? kCzerwony : kolorPanelu_;
    // Three cases: with a filter, adding is off whatever the lock says; without one and unlocked,
    // it is on; without one but locked, nothing is touched here and the state set by
    // CheckBox1Click stands.
    if (FiltrUstawiony()) {
        UstawDodawanie(false);
        SpeedButton1->setToolTip(Q("Filtr jest aktywny - dodawanie książek zabronione ..."));
    } else if (!BezZmian()) {
        UstawDodawanie(true);
        SpeedButton1->setToolTip(Q("Dodaj"));
    }
    Shape1->setStyleSheet(QString("background-color: %1; border: 1px solid %2;")
                              .arg(plat::QKolor(shape1).name(), palette().color(QPalette::Button).name()));
    const bool skaner = Opcje && Opcje->Skaner;
    if (Shape3) Shape3->setFixedWidth(skaner ? 120 : 20);
    Label2->setVisible(skaner);
}

bool Tffvrelksiazka::DodajRekord(int32_t wzor) {
    // If the collection is missing or refuses the record, nothing is announced, so other windows
    // hear only of additions that took place.
    if (!Ksiazki || !Ksiazki->Dodaj(wzor)) return false;
    OglosZmianeRekordow(TZmianaRekordow::Dodanie(TRekordy::Ksiazki, this));
    return true;
}

bool Tffvrelksiazka::UsunRekord(int32_t r) {
    if (!Ksiazki || r < 0) return false;
    // The result carries the deleted books and tests false when nothing was deleted. It is moved
    // into the announcement, so it must not be used afterwards.
    TUsunieteKsiazki usuniete = Ksiazki->Usun(static_cast<size_t>(r));
    if (!usuniete) return false;
    OglosZmianeRekordow(TZmianaRekordow::UsuniecieKsiazek(std::move(usuniete), this));
    return true;
}

// Both mark vectors have to follow the new positions, because PasujeDoFiltru looks them up by
// record number; left alone, they would mark the wrong books after a deletion.
void Tffvrelksiazka::ZmianaRekordow(const TZmianaRekordow& z) {
    Tffvreluniwer::ZmianaRekordow(z);
    PrzenumerujZnaki(DublowaneInwentarzowe, z);
    PrzenumerujZnaki(DublowaneUbytki, z);
}

bool Tffvrelksiazka::Filtruj() {
    // Without a filter dialog the answer is false, the same as when the user cancels.
    return ffvrelfiltr && ffvrelfiltr->Pokaz(LISTA_KSIAZKI, TekstyFiltrow, ParseryFiltrow, *this, true);
}

bool Tffvrelksiazka::PokazKarte(int32_t r) {
    if (!Ksiazki || r < 0 || static_cast<size_t>(r) >= Ksiazki->size()) return false;
    if (Wypozyczalnia::PokazHistorieKsiazki) Wypozyczalnia::PokazHistorieKsiazki(r);
    return true;
}

bool Tffvrelksiazka::KolumnaWidoczna(int i, int32_t& id) {
    // id is written only when the column exists, so the caller may use it only after true.
    if (!Opcje || i >= Opcje->LiczbaKolumn(TAB_KSIAZKI)) return false;
    id = Opcje->Kolumna(TAB_KSIAZKI, i);
    return true;
}

// The two results differ: false means there is no such record, while true with ukryty set means
// the record exists but is filtered out. The first column that rejects it ends the search.
bool Tffvrelksiazka::PasujeDoFiltru(int r, bool& ukryty) {
    ukryty = false;
    if (!Ksiazki || r < 0 || static_cast<size_t>(r) >= Ksiazki->size()) return false;
    const TKsiazka& b = (*Ksiazki)[static_cast<size_t>(r)];
    const bool inwentarzowe = Pokazdublowanenumeryinwentarzowe1->isChecked();
    const bool ubytki = Pokazdublowanenumeryubytkw1->isChecked();
    if (parsery_.size() != kFiltrow) parsery_.resize(kFiltrow);
    // The texts and parsers have kFiltrow entries, so visible columns beyond that number take no
    // part in filtering.
    const int n = std::min(Opcje->LiczbaKolumn(TAB_KSIAZKI), kFiltrow);
    for (int i = 0; i < n; ++i) {
        const int k = Opcje->Kolumna(TAB_KSIAZKI, i);
        // The duplicate test is made at the number's own column, so it takes effect only while
        // that column is among the ones walked here. With both views on and both columns shown, a
        // book needs both marks to stay visible.
        if ((inwentarzowe && k == KK_NUMER_INW && !Oznaczona(DublowaneInwentarzowe, r)) ||
            (ubytki && k == KK_NUMER_UBYTKU && !Oznaczona(DublowaneUbytki, r))) {
            ukryty = true;
            return true;
        }
        const std::string& filtr = TekstyFiltrow[static_cast<size_t>(i)];
        // Skipped only after the duplicate test, which applies to a column even when its filter
        // box is empty.
        if (filtr.empty()) continue;
        // The parsed text is kept while the text stays the same.
        auto& [zrodlo, parser] = parsery_[static_cast<size_t>(i)];
        // The source text is stored beside its parser, so a filter is parsed once and not again
        // for each of thousands of records; a changed text shows up as a mismatch.
        if (zrodlo != filtr) {
            zrodlo = filtr;
            parser = TFiltrParser(filtr);
        }
        const bool pasuje = PasujeKolumna(TekstKomorkiKsiazki(k, b), filtr, parser);
        if (!pasuje) {
            ukryty = true;
            return true;
        }
    }
    return true;
}

void Tffvrelksiazka::UstawTytulDuplikatow() {
    const bool inw = Pokazdublowanenumeryinwentarzowe1->isChecked();
    const bool ub = Pokazdublowanenumeryubytkw1->isChecked();
    setWindowTitle(Q(inw && ub ? kTytulOba : inw ? kTytulInwentarzowe : ub ? kTytulUbytki : kTytulKsiazki));
}

void Tffvrelksiazka::PrzelaczDuplikaty(QAction* akcja, int k, TUCharWektor& znaki) {
    // Emptied first, so switching the view off leaves no marks, and switching it on does not
    // append to old ones.
    znaki.Wyczysc();
    if (akcja->isChecked() && Ksiazki) {
        // The search is given Wiersze as it stands before the refresh below. The marks must be
        // complete by then, as the refreshed rows are filtered by them.
        const std::vector<uint8_t> z = ZdublowaneNumery(*Ksiazki, Wiersze, k);
        for (uint8_t b : z) znaki.Dodaj(b);
    }
    UstawTytulDuplikatow();
    Odswiez(TOdswiez::Wszystko);
}

void Tffvrelksiazka::Pokazdublowanenumeryinwentarzowe1Click() {
    PrzelaczDuplikaty(Pokazdublowanenumeryinwentarzowe1, KK_NUMER_INW, DublowaneInwentarzowe);
}

void Tffvrelksiazka::Pokazdublowanenumeryubytkw1Click() {
    PrzelaczDuplikaty(Pokazdublowanenumeryubytkw1, KK_NUMER_UBYTKU, DublowaneUbytki);
}

void Tffvrelksiazka::Mikrookienkoedycyjne1Click() {
    if (!ffvrelmikrookienko) return;
    if (ffvrelmikrookienko->isVisible()) {
        ffvrelmikrookienko->hide();
    } else {
        // Filled before it is shown, so it never appears with the contents of an earlier cell.
        ffvrelmikrookienko->Pokaz(this);
        ffvrelmikrookienko->show();
    }
}

void Tffvrelksiazka::SpeedButton8Click() {
    TListaEtykiet etykiety;
    // Walks the rows of the list, not the collection, so books hidden by a filter get no label.
    for (int y = 0; y < IleWierszy(); ++y) DodajEtykieteKsiazki(etykiety, Ksiazka(y));
    if (DrukujEtykiety) DrukujEtykiety(Q("Wydruk etykiet widocznych zasobów"), etykiety);
}

void Tffvrelksiazka::Zapiszwszystko1Click() {
    if (ffvrelmain) ffvrelmain->Zapisz1Click();
}

void Tffvrelksiazka::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    // F2 and F1 are taken before the base class sees them and zeroed to mark them as used; other
    // keys go on to the base list.
    if (Key == plat::VK_F2) {
        Key = 0;
        Mikrookienkoedycyjne1Click();
        return;
    }
    if (Key == plat::VK_F1) {
        Key = 0;
        plat::PokazPomoc(kKontekstPomocy);
        return;
    }
    Tffvreluniwer::KeyDown(Key, Shift);
}

void Tffvrelksiazka::CellEdi1ZmianaKomorki(TCellEdi*, int, int oldy) {
    if (ffvrelmikrookienko) ffvrelmikrookienko->Pokaz(this);
    const int y = CellEdi1->GetKury();
    // A move within the row changes only the column, so the small edit window above is all that
    // needs updating.
    if (y == oldy) return;
    if (y >= 0 && y < IleWierszy())
        Shape2->setStyleSheet(QString("background-color: %1; border: 1px solid #EC7600;")
                                  .arg(plat::QKolor(Ksiazka(y).kolor).name()));
    // CellEdi1Oczko lightens the cursor row, so the new row has to gain that colour and the old
    // one has to lose it.
    CellEdi1->OdswiezRow(y);
    CellEdi1->OdswiezRow(oldy);
}

void Tffvrelksiazka::closeEvent(QCloseEvent* e) {
    // The small edit window belongs to the cell chosen here and would otherwise stay on screen
    // after the list has closed.
    if (ffvrelmikrookienko && ffvrelmikrookienko->isVisible()) ffvrelmikrookienko->hide();
    Tffvreluniwer::closeEvent(e);
}

// Checks nothing: Ksiazki must exist and y must be a row from 0 to IleWierszy() - 1. y is a row of
// the list, which Rekord turns into a position in the collection.
TKsiazka& Tffvrelksiazka::Ksiazka(int y) { return (*Ksiazki)[static_cast<size_t>(Rekord(y))]; }
