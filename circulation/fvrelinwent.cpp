/*
 * Runs one book list window whose behaviour hangs on Tryb: it picks the column table, decides
 * whether the criteria cells hold dates or values, and says what Button2 does. UstawTryb sets the
 * mode, clears the column filters and asks for a refresh. PasujeDoFiltru then answers, for one
 * book, whether it is hidden, and PoOdswiezeniu sums the rows left and sizes the grid.
 * CellEdi1Oczko draws from the same rows and sums, and the protocol takes its cell texts from it.
 * The criteria cells write straight into Kryteria, which the list takes into account at the next
 * refresh.
 */
#include "fvrelinwent.h"

#include <algorithm>

#include <QBoxLayout>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "blad.h"
#include "cp1250.h"
#include "cursor.h"
#include "days.h"
#include "files.h"
#include "fvrelfiltr.h"
#include "fvrelksiazka.h"
#include "ksiazki.h"
#include "liczby.h"
#include "miniedi.h"
#include "okna.h"
#include "ogolne.h"
#include "opcje.h"
#include "pomoc.h"
#include "powloka.h"
#include "qtekst.h"
#include "radiogroup.h"

Tffvrelinwent* ffvrelinwent = nullptr;

namespace {

// Each colour channel raised by 30, at most 255: the cursor row.
uint32_t Rozjasnij(uint32_t kolor) {
    uint32_t wynik = 0;
    // The cap comes before the shift, so a bright channel cannot carry into its neighbour: 0xF0 is
    // 240, plus 30 gives 270, cut to 255, while 0x10 becomes 0x2E. Bits above the third byte are
    // dropped.
    for (int s = 0; s < 24; s += 8) wynik |= std::min<uint32_t>(((kolor >> s) & 0xFF) + 30, 255) << s;
    return wynik;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst, const char* podpowiedz) {
    auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
    b->setObjectName(QString::fromUtf8(nazwa));
    if (podpowiedz) b->setToolTip(QString::fromUtf8(podpowiedz));
    return b;
}

}  // namespace

Tffvrelinwent::Tffvrelinwent(QWidget* rodzic) : Tffvreluniwer(rodzic) {
    setObjectName(QStringLiteral("ffvrelinwent"));
    PrefiksSkanu = '$';
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton6, SpeedButton7}) b->hide();
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    // Both ends start at today, so the date cells hold a real date from the first opening and not
    // the zero that CellEdi2Oczko treats as unfilled.
    Kryteria.DataOd = Kryteria.DataDo = plat::Dzisiaj();

    // The scanner indicator beside the title.
    auto* tytul = static_cast<QBoxLayout*>(Panel1->parentWidget()->layout());
    // The label lives inside this frame and ends at 4 + 116 = 120 pixels. At a width of 20 the
    // frame is only a small mark; PoOdswiezeniu widens it to 120 when the label is to show, so the
    // two numbers must change together.
    Shape3 = new QFrame(Panel1->parentWidget());
    Shape3->setFixedSize(20, 28);
    Label2 = new QLabel(QString::fromUtf8("Skaner aktywny"), Shape3);
    Label2->setGeometry(4, 0, 116, 28);
    Label2->hide();
    tytul->insertWidget(tytul->indexOf(Panel1), Shape3);

    // The criteria of revaluation and loss removal, and the protocol.
    auto* pasek = new QWidget(this);
    auto* wiersz = new QHBoxLayout(pasek);
    wiersz->setContentsMargins(4, 2, 4, 2);
    RadioGroup1 = new TRadioGroup(pasek);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(QString::fromUtf8("Przeszacuj wartość według"));
    RadioGroup1->SetItems({QString::fromUtf8("Wieku"), QString::fromUtf8("Wartości")});
    RadioGroup1->SetColumns(2);
    RadioGroup1->SetItemIndex(0);
    // Attached after the first item is chosen, so that choice cannot reach RadioGroup1Click while
    // CellEdi2, which the handler repaints, is still null.
    RadioGroup1->OnClick = [this](QObject*) { RadioGroup1Click(); };
    CellEdi2 = new TCellEdi(pasek);
    CellEdi2->setObjectName(QStringLiteral("CellEdi2"));
    CellEdi2->SetOptions(Celledi::goFixedVertLine | Celledi::goFixedHorzLine | Celledi::goVertLine |
                         Celledi::goHorzLine);
    CellEdi2->SetIly(1);
    CellEdi2->SetSzerInfo(110);
    CellEdi2->SetWysIoDomyslna(-1, 22);
    CellEdi2->SetDefaultSzerIo(90);
    CellEdi2->SetDefaultWysIo(24);
    CellEdi2->OnLeftInfo = [this](TCellEdi* s, int p, TTekstOczka& o) { CellEdi2LeftInfo(s, p, o); };
    CellEdi2->OnTopInfo = [this](TCellEdi* s, int p, TTekstOczka& o) { CellEdi2TopInfo(s, p, o); };
    CellEdi2->OnOczko = [this](TCellEdi* s, int x, int y, TTekstOczka& o) { CellEdi2Oczko(s, x, y, o); };
    CellEdi2->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, uint16_t& k, int b) { CellEdi2AkcjaEdit(s, x, y, k, b); };
    CellEdi2->OnMyszWOczkuAkcja = [this](TCellEdi* s, int x, int y, int xm, int ym, int b) {
        CellEdi2MyszWOczkuAkcja(s, x, y, xm, ym, b);
    };
    Button1 = Przycisk(pasek, "Button1", "Odśwież", "Zastosuj kryteria do tabeli głównej");
    Button2 = Przycisk(pasek, "Button2", "Przeszacuj", "Przelicz nowe wartości książek");
    Button3 = Przycisk(pasek, "Button3", "Protokół", nullptr);
    Label1 = new QLabel(QString::fromUtf8("Przed sporządzeniem protokołu zadbaj, by tabela zawierała tylko te pozycje "
                                          "i tylko te atrybuty, które powinny znaleźć się na wydruku!"),
                        pasek);
    Label1->setWordWrap(true);
    connect(Button1, &QPushButton::clicked, this, &Tffvrelinwent::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tffvrelinwent::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tffvrelinwent::Button3Click);
    wiersz->addWidget(RadioGroup1);
    wiersz->addWidget(CellEdi2);
    wiersz->addWidget(Button1);
    wiersz->addWidget(Button2);
    wiersz->addWidget(Label1, 1);
    wiersz->addWidget(Button3);
    // The criteria bar goes in at position 1 of the layout built by the base class. The cast is
    // unchecked, so that layout must stay a box layout, as must the one around Panel1.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, pasek);

    CellEdi1->OnTopInfo = [this](TCellEdi* s, int p, TTekstOczka& o) { CellEdi1TopInfo(s, p, o); };
    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int x, int y) { CellEdi1ZmianaKomorki(s, x, y); };
    resize(900, 560);
    plat::TrzymajNajmniejszyRozmiar(*this);
    PowiazStan(15);
}

Tffvrelinwent::~Tffvrelinwent() {
    if (ffvrelinwent == this) ffvrelinwent = nullptr;
}

int Tffvrelinwent::Tabela() const {
    return Tryb == TRYB_UBYTKI || Tryb == TRYB_USUWANIE_UBYTKOW ? TAB_UBYTKI : TAB_INWENTARZ;
}

// Loss removal works by dates whatever the radio group says. If "Wartości" was chosen for
// revaluation, WedlugWartosci is still true in the removal mode, and the test of Tryb is what
// keeps the cells on dates.
bool Tffvrelinwent::Daty() const { return Tryb == TRYB_USUWANIE_UBYTKOW || !Kryteria.WedlugWartosci; }

// Blocks in a local event loop until hideEvent ends it. A call made while the window is already
// open only switches the mode and returns at once, as a second loop would overwrite petla_ and
// leave the first with nobody to end it. The result is always 0.
int Tffvrelinwent::Pokaz(int32_t tryb) {
    UstawTryb(tryb);
    if (petla_) return 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    CellEdi1->setFocus();
    QEventLoop petla;
    petla_ = &petla;
    petla.exec();
    // petla_ points at a local variable, so it is cleared before that goes out of scope; a later
    // hideEvent then finds null and does nothing.
    petla_ = nullptr;
    return 0;
}

// Tryb is stored first because the refresh at the end and the cell handlers read it. The criteria
// and filters are settled before Odswiez for the same reason. A number outside the first three
// cases gets the caption of loss removal.
void Tffvrelinwent::UstawTryb(int32_t tryb) {
    Tryb = tryb;
    const bool rejestr = tryb == TRYB_UBYTKI;
    const bool kryteria = tryb == TRYB_PRZESZACOWANIE || tryb == TRYB_USUWANIE_UBYTKOW;
    switch (tryb) {
        case TRYB_KSIEGA: setWindowTitle(QString::fromUtf8("Księga Inwentarzowa")); KontekstPomocy = 410; break;
        case TRYB_UBYTKI: setWindowTitle(QString::fromUtf8("Rejestr Ubytków")); KontekstPomocy = 420; break;
        case TRYB_PRZESZACOWANIE: setWindowTitle(QString::fromUtf8("Przeszacowanie mienia")); break;
        default: setWindowTitle(QString::fromUtf8("Usuwanie ubytków o wyznaczonej dacie kasacji")); break;
    }
    RodzajListy = tryb;
    Label1->setVisible(rejestr);
    Button3->setVisible(rejestr);
    Button1->setVisible(kryteria);
    Button2->setVisible(kryteria);
    Button2->setText(QString::fromUtf8(tryb == TRYB_PRZESZACOWANIE ? "Przeszacuj" : "Usuń ubytki"));
    RadioGroup1->setVisible(tryb == TRYB_PRZESZACOWANIE);
    CellEdi2->setVisible(kryteria);
    // Only revaluation has the third column, the percentage. The column count is set before
    // CalyRozmiar is asked, since the fixed size has to fit the new number of columns.
    CellEdi2->SetIlx(tryb == TRYB_PRZESZACOWANIE ? 3 : 2);
    CellEdi2->setFixedSize(CellEdi2->CalyRozmiar());
    CellEdi2->OdswiezAll();
    Kryteria.WedlugWartosci = RadioGroup1->ItemIndex() == 1;
    // Filters are kept by column position, not by column id. After a change of mode the same
    // position may hold another column, so an old filter text would be matched against the wrong
    // data.
    Filtry.fill(std::string());
    Parsery.fill(TFiltrParser());
    Odswiez(TOdswiez::Wszystko);
}

void Tffvrelinwent::hideEvent(QHideEvent* e) {
    Tffvreluniwer::hideEvent(e);
    // Ends the wait in Pokaz however the window came to be hidden. Outside Pokaz, petla_ is null
    // and there is nothing to end.
    if (petla_) petla_->quit();
}

bool Tffvrelinwent::FiltrAktywny() const {
    return std::any_of(Filtry.begin(), Filtry.end(), [](const std::string& t) { return !t.empty(); });
}

// Turns a position among the mode's columns into a column id. When the position is out of range it
// returns false and leaves id as it was.
bool Tffvrelinwent::KolumnaWidoczna(int i, int32_t& id) {
    if (i < 0 || i >= Opcje->LiczbaKolumn(Tabela())) return false;
    id = Opcje->Kolumna(Tabela(), i);
    return true;
}

bool Tffvrelinwent::Filtruj() {
    return ffvrelfiltr && ffvrelfiltr->Pokaz(Tabela(), Filtry, Parsery, *this, true);
}

// Two answers: the result says whether book i exists, and ukryty, set only when it does, says
// whether the list leaves it out. A book must pass each non-empty column filter and then belong to
// the mode; the first filter that fails settles it. Filters are matched against the text
// WypelnijOczko puts in the cell, so a change of how a column is written also changes what its
// filter finds.
bool Tffvrelinwent::PasujeDoFiltru(int i, bool& ukryty) {
    if (!Ksiazki || i < 0 || static_cast<size_t>(i) >= Ksiazki->size()) return false;
    const auto b = static_cast<size_t>(i);
    ukryty = false;
    for (size_t k = 0; k < Kolumny.size() && k < Filtry.size(); ++k) {
        if (Filtry[k].empty()) continue;
        TTekstOczka oczko;
        Tffvrelksiazka::WypelnijOczko(Kolumny[k], i, oczko);
        if (!PasujeKolumna(oczko.DajTekst(0), Filtry[k], Parsery[k])) {
            ukryty = true;
            return true;
        }
    }
    ukryty = !NalezyDoTrybu(Tryb, (*Ksiazki)[b], Kryteria);
    return true;
}

void Tffvrelinwent::PoOdswiezeniu() {
    Sumy = SumyInwentarza(Wiersze);
    // The extra row carries the totals. With 12 books the grid has 13 rows and row 12 is the sum;
    // an empty list still has its totals row.
    CellEdi1->SetIly(IleWierszy() + 1);
    Panel1->setText(QString::number(IleWierszy()) + QLatin1Char(' '));
    Shape1->setStyleSheet(FiltrAktywny() ? QStringLiteral("background-color: #ff0000;") : QString());
    const bool skaner = Opcje->Skaner && (Tryb == TRYB_KSIEGA || Tryb == TRYB_UBYTKI);
    Shape3->setFixedWidth(skaner ? 120 : 20);
    Label2->setVisible(skaner);
}

void Tffvrelinwent::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    const int32_t k = KolumnaId(poz);
    if (k < 0 || k >= KOLUMN_KSIAZKI) return;
    const TOpcja& kolumna = Opcje->Tabela(Tabela())[static_cast<size_t>(k)];
    oczko.UstawTekst(0, DwuwierszowyNaglowek(kolumna.Naglowek));
    oczko.UstawKolor(kolumna.Kolor);
}

// Rows below IleWierszy are books and whatever follows is the totals row, so Rekord is asked only
// for a real row. x is a position on the screen, while k is the column id that indexes Sumy and
// the column table; mixing them up goes unnoticed until the user rearranges the columns.
void Tffvrelinwent::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    if (x < 0 || x >= IleKolumn()) {
        OczkoPuste(oczko, 0);
        return;
    }
    const int32_t k = KolumnaId(x);
    if (y >= IleWierszy()) {
        oczko.UstawKolor(Opcje->Kolory[TOpcje::KOLOR_SUMY]);
        // The first visible column gives up its own sum to the caption, whichever column stands
        // there.
        oczko.UstawTekst(0, x == 0 ? std::string("R A Z E M") : TPisanaLiczba(Sumy[static_cast<size_t>(k)]).TekstRzeczywisty(2));
    } else {
        const int32_t b = Rekord(y);
        Tffvrelksiazka::WypelnijOczko(k, b, oczko);
        if (Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU)
            oczko.UstawKolor((*Ksiazki)[static_cast<size_t>(b)].kolor);
        else if (Opcje->TrybKolorow == TOpcje::KOLORY_KOLUMNY)
            oczko.UstawKolor(Opcje->Tabela(Tabela())[static_cast<size_t>(k)].Kolor);
    }
    // Done last, because it lightens the colour chosen above; any colour set later would wipe out
    // the cursor row's highlight.
    if (y == CellEdi1->GetKury()) oczko.UstawKolor(Rozjasnij(oczko.Podoczko.kolor));
}

// The coordinates passed in are those of the cell just left. The highlight covers a whole row, so
// a move within one row needs no repaint, while a change of row repaints both the new row and the
// old one.
void Tffvrelinwent::CellEdi1ZmianaKomorki(TCellEdi*, int, int oldy) {
    if (CellEdi1->GetKury() == oldy) return;
    CellEdi1->OdswiezRow(CellEdi1->GetKury());
    CellEdi1->OdswiezRow(oldy);
}

void Tffvrelinwent::CellEdi2LeftInfo(TCellEdi*, int, TTekstOczka& oczko) {
    oczko.UstawTekst(0, plat::Utf8DoCp1250(Daty() ? "Wiek książek" : "Wartość książek"));
}

void Tffvrelinwent::CellEdi2TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    static const char* const kNaglowki[] = {"Od", "Do", "O ile [%]"};
    if (poz >= 0 && poz < 3) oczko.UstawTekst(0, kNaglowki[poz]);
}

// Returns a reference into Kryteria, so an editor given it changes the criteria directly. Callers
// check x first, as anything other than 0 and 2 counts as the upper limit: in loss removal x = 1
// gives DataDo, in revaluation by value it gives WartoscDo.
double& Tffvrelinwent::Parametr(int x) {
    if (x == 2) return Kryteria.Procent;
    if (Daty()) return x == 0 ? Kryteria.DataOd : Kryteria.DataDo;
    return x == 0 ? Kryteria.WartoscOd : Kryteria.WartoscDo;
}

void Tffvrelinwent::CellEdi2Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    if (y != 0 || x < 0 || x >= (Tryb == TRYB_PRZESZACOWANIE ? 3 : 2)) return;
    const double v = Parametr(x);
    // Zero counts as not filled in, for dates, values and the percentage alike, and is not written
    // out as a number or date.
    if (v == 0) OczkoBledne(oczko, 0);
    else if (x < 2 && Daty()) oczko.UstawTekst(0, plat::TekstDaty(v));
    else oczko.UstawTekst(0, TPisanaLiczba(v).TekstRzeczywisty(2));
}

void Tffvrelinwent::CellEdi2AkcjaEdit(TCellEdi*, int x, int y, uint16_t& Key, int Button) {
    if (y != 0 || x < 0 || x >= (Tryb == TRYB_PRZESZACOWANIE ? 3 : 2)) return;
    double& v = Parametr(x);
    if (x == 2) {
        // Below -100 % a value would turn negative.
        MiniEdi->Liczba(v, Key, Button, 10, kNajmniejszyProcent, 1000, 2, CellEdi2, x, y);
    } else if (Daty()) {
        // The mouse handler passes a third of the cell from 0 to 2 here; -1 lies outside them, as
        // this path has no pointer position.
        EdytujDate(v, Key, Button, -1);
    } else {
        MiniEdi->Liczba(v, Key, Button, 1, 0, 10000, 2, CellEdi2, x, y);
    }
    CellEdi2->OdswiezCell(x, y);
}

void Tffvrelinwent::CellEdi2MyszWOczkuAkcja(TCellEdi*, int x, int y, int xm, int, int Button) {
    if (y != 0 || x < 0 || x >= 2 || !Daty()) return;
    // A column of no width has no third to press.
    const int szerokosc = CellEdi2->GetSzerIo(x);
    if (szerokosc <= 0) return;
    uint16_t klawisz = 0;
    // Finds which third of the date was pressed. In a cell 90 wide, xm = 45 gives 135 / 90 = 1,
    // the middle one; 0 to 29 give 0 and 60 to 89 give 2. Multiplying before dividing matters,
    // since xm / szerokosc alone would be 0 throughout the cell.
    EdytujDate(Parametr(x), klawisz, Button, xm * 3 / szerokosc);
    CellEdi2->OdswiezCell(x, y);
}

// Only the criteria cells change at once; the book list waits for Button1. Dates and values have
// separate fields, so switching back and forth loses neither pair of limits.
void Tffvrelinwent::RadioGroup1Click() {
    Kryteria.WedlugWartosci = RadioGroup1->ItemIndex() == 1;
    CellEdi2->OdswiezAll();
}

void Tffvrelinwent::Button1Click() { Odswiez(TOdswiez::Wszystko); }

// Works on the rows the list holds now. Limits edited since the last refresh do not alter which
// books are affected until the list is refreshed, but the percentage is read at the moment of
// pressing. The refresh afterwards rebuilds a list whose books have just been changed or removed.
void Tffvrelinwent::Button2Click() {
    KlepsydrKursor klepsydra;
    if (Tryb == TRYB_PRZESZACOWANIE) Przeszacuj(Wiersze, Kryteria.Procent);
    else if (Tryb == TRYB_USUWANIE_UBYTKOW) UsunUbytki(Wiersze);
    else return;
    Odswiez(TOdswiez::Wszystko);
}

void Tffvrelinwent::Button3Click() {
    if (Tryb != TRYB_UBYTKI) return;
    std::string wzorzec;
    if (!CzytajWzorzecProtokolu(wzorzec)) {
        EQuendraError(1);
        return;
    }
    TDaneProtokolu d;
    d.Data = plat::TekstDaty(plat::Dzisiaj());
    d.Wierszy = IleWierszy();
    d.Kolumn = IleKolumn();
    d.Cena = Sumy[KK_CENA];
    d.Wartosc = Sumy[KK_WARTOSC];
    d.Wypozyczen = Sumy[KK_IL_WYP];
    // The protocol asks by row and column, the grid by column and row, hence the swapped
    // arguments. Texts come from the screen's own cell handler, so the printout follows the
    // visible columns, their order and the filters.
    d.Komorka = [this](int r, int c) {
        TTekstOczka oczko;
        CellEdi1Oczko(CellEdi1, c, r, oczko);
        return oczko.DajTekst(0);
    };
    const std::string plik = plat::ZQSciezki(QDir::current().absoluteFilePath(QString::fromUtf8(kProtokol)));
    // The protocol is opened only once it has been written; a failed write reports error 2 and
    // stops, and a template that cannot be read has already stopped with error 1.
    if (!plat::ZapiszPlikAtomowo(plik, WypelnijProtokol(wzorzec, d))) {
        EQuendraError(2);
        return;
    }
    plat::OtworzAdres(plat::QSciezka(plik));
}

void Tffvrelinwent::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    if (Key == plat::VK_F1) {
        // Clearing Key marks F1 as used up, even when there is no help topic to show. Other keys
        // go on to the base window.
        Key = 0;
        if (KontekstPomocy) plat::PokazPomoc(KontekstPomocy);
        return;
    }
    Tffvreluniwer::KeyDown(Key, Shift);
}
