/*
 * Builds and runs a window with a toolbar over a grid, for derived forms that supply columns, rows
 * and cells. Kolumny and Wiersze map grid positions to column ids and record numbers, and the grid
 * fetches what it shows through them. Odswiez is the hub: it rebuilds, sorts and resizes according
 * to its flags, with a hook before and after. Adding and deleting edit Wiersze directly and set
 * DoPrzebudowy, while changes made elsewhere arrive through ZmianaRekordow. Scanner keys enter by
 * KlawiszSkanera and end in KodZeSkanera of the listening list.
 */
#include "fvreluniwer.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "barcodec39.h"
#include "cp1250.h"
#include "cursor.h"
#include "czcionki.h"
#include "czytelnicy.h"
#include "fdruk.h"
#include "fopcje.h"
#include "fvrelile.h"
#include "fvrelpytanie.h"
#include "prostokatokna.h"
#include "ksiazki.h"
#include "liczby.h"
#include "limity.h"
#include "ogolne.h"
#include "opcje.h"
#include "okna.h"
#include "qtekst.h"
#include "sortowanie.h"

namespace {

// A square that runs wcisniety on a press of any mouse button.
class TKlikanyKwadrat : public QFrame {
    Q_OBJECT
public:
    TKlikanyKwadrat(QWidget* rodzic, std::function<void()> wcisniety) : QFrame(rodzic), wcisniety_(std::move(wcisniety)) {}

protected:
    void mousePressEvent(QMouseEvent*) override { wcisniety_(); }

private:
    std::function<void()> wcisniety_;
};

QFrame* Kwadrat(QFrame* f, int bok, uint32_t wypelnienie, uint32_t obrys) {
    f->setFixedSize(bok, bok);
    f->setStyleSheet(QString("background-color: %1; border: 1px solid %2;")
                         .arg(plat::QKolor(wypelnienie).name(), plat::QKolor(obrys).name()));
    return f;
}

uklad::TOpisCzcionki Arial(uint32_t kolor) {
    uklad::TOpisCzcionki f;
    f.Nazwa = "Arial";
    f.Rozmiar = 8;  // 11 pixels at 96 dots per inch
    f.Kolor = kolor;
    return f;
}

}  // namespace

Tffvreluniwer::Tffvreluniwer(QWidget* rodzic) : QWidget(rodzic, Qt::Window) {
    setWindowTitle(QString::fromUtf8("Forma uniwersalna"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    auto* panel = new QFrame(this);
    panel->setFixedHeight(40);
    auto* wiersz = new QHBoxLayout(panel);
    wiersz->setContentsMargins(4, 4, 4, 4);
    wiersz->setSpacing(2);
    SpeedButton1 = PrzyciskPaska(panel, QStyle::SP_FileDialogNewFolder, "Dodaj", "SpeedButton1");
    SpeedButton2 = PrzyciskPaska(panel, QStyle::SP_TrashIcon, "Skasuj", "SpeedButton2");
    SpeedButton3 = PrzyciskPaska(panel, QStyle::SP_FileDialogContentsView, "Szukaj, filtruj, ukryj, ...", "SpeedButton3");
    Shape1 = new QFrame(panel);
    Shape1->setFixedSize(28, 28);
    Shape1->setStyleSheet(QString("border: 1px solid %1;").arg(palette().color(QPalette::Button).name()));
    SpeedButton6 = PrzyciskPaska(panel, QStyle::SP_ArrowForward, "Wypożycz", "SpeedButton6");
    SpeedButton7 = PrzyciskPaska(panel, QStyle::SP_MessageBoxWarning, "Upomnij o zwrot", "SpeedButton7");
    SpeedButton4 = PrzyciskPaska(panel, QStyle::SP_FileDialogDetailedView, "Drukuj", "SpeedButton4");
    SpeedButton5 = PrzyciskPaska(panel, QStyle::SP_DialogCloseButton, "Koniec", "SpeedButton5");
    // Shape2MouseDown is called at the press and not now, so the override of a derived form is
    // reached although the base constructor sets this up.
    Shape2 = Kwadrat(new TKlikanyKwadrat(panel, [this] { Shape2MouseDown(); }), 20, 0xFFD5AA, 0xEC7600);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, SpeedButton3, Shape1, SpeedButton6,
                                                      SpeedButton7, SpeedButton4, SpeedButton5, Shape2})
        wiersz->addWidget(w);
    Panel1 = new QLabel(panel);
    Panel1->setTextFormat(Qt::PlainText);  // it may show a title from the data
    Panel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Panel1->setStyleSheet("color: #800000; font-weight: bold; font-size: 13px;");
    wiersz->addWidget(Panel1, 1);
    wiersz->addWidget(Kwadrat(new QFrame(panel), 20, 0xFFD5AA, 0xEC7600));
    wiersz->addWidget(Kwadrat(new QFrame(panel), 20, 0xB3B3FF, 0x0000CC));
    wiersz->addWidget(Kwadrat(new QFrame(panel), 20, 0xAEFFAE, 0x00BB00));

    CellEdi1 = new TCellEdi(this);
    CellEdi1->SetOptions(Celledi::goFixedVertLine | Celledi::goFixedHorzLine | Celledi::goVertLine |
                         Celledi::goHorzLine | Celledi::goRangeSelect | Celledi::goRowSizing | Celledi::goColSizing);
    CellEdi1->SetOczkoKolor(0xFFFF00);  // aqua
    CellEdi1->SetFont(Arial(0));
    CellEdi1->SetFontInfo(Arial(0));
    CellEdi1->SetFontKursor(Arial(0xFFFFFF));
    CellEdi1->SetIly(1);
    CellEdi1->SetSzerInfo(20);
    CellEdi1->SetWysIoDomyslna(-1, 28);
    // 80 pixels at 96 dots per inch, wider as the fonts' resolution is
    // larger, so that the headings keep their room.
    CellEdi1->SetDefaultSzerIo(80 * CellEdi1->logicalDpiX() / 96);
    CellEdi1->SetDefaultWysIo(28);
    // CellEdi1Oczko is virtual, so the cells come from the derived form although the handler is
    // set here.
    CellEdi1->OnOczko = [this](TCellEdi* s, int x, int y, TTekstOczka& o) { CellEdi1Oczko(s, x, y, o); };
    CellEdi1->OnGrafOczko = [this](TCellEdi* s, int x, int y, int x0, int y0) { CellEdi1GrafOczko(s, x, y, x0, y0); };
    CellEdi1->OnOczkoToClipboard = [this](TCellEdi* s, int x, int y, std::string& t, Celledi::TSchowekStrumien* st) {
        CellEdi1OczkoToClipboard(s, x, y, t, st);
    };
    CellEdi1->OnLeftTopAkcja = [this](TCellEdi* s, int b, plat::TShiftState sh) { CellEdi1LeftTopAkcja(s, b, sh); };
    CellEdi1->OnTopInfoAkcja = [this](TCellEdi* s, int poz, int b, plat::TShiftState sh) {
        CellEdi1TopInfoAkcja(s, poz, b, sh);
    };

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(panel);
    uklad->addWidget(CellEdi1, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tffvreluniwer::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tffvreluniwer::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tffvreluniwer::SpeedButton3Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tffvreluniwer::SpeedButton6Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &Tffvreluniwer::SpeedButton7Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tffvreluniwer::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tffvreluniwer::SpeedButton5Click);
    resize(640, 420);
    // The lambda holds this window's pointer, so the registration must end with the window;
    // sluchacz_ is what the destructor needs to end it.
    sluchacz_ = SluchajZmianRekordow([this](const TZmianaRekordow& z) { ZmianaRekordow(z); });
}

Tffvreluniwer::~Tffvreluniwer() {
    PrzestanSluchacZmianRekordow(sluchacz_);
    // A negative stan_ means that PowiazStan was not called and there is no link to undo.
    if (stan_ >= 0) PowiazOkno(stan_, nullptr);
}

void Tffvreluniwer::CellEdi1Oczko(TCellEdi*, int, int, TTekstOczka&) {}

bool Tffvreluniwer::DodajRekord(int32_t) { return true; }

// Stops at the first refusal and returns how many records really exist now: with ile 5 and the
// third refused the answer is 2. The caller adds rows by this answer, not by the number asked for.
int Tffvreluniwer::DodajRekordy(int32_t wzor, int ile) {
    int dodane = 0;
    while (dodane < ile && DodajRekord(wzor)) ++dodane;
    return dodane;
}
// The defaults here answer true, which tells the button handlers to go on and update or refresh
// the list.
bool Tffvreluniwer::UsunRekord(int32_t) { return true; }
bool Tffvreluniwer::Filtruj() { return true; }
bool Tffvreluniwer::PokazKarte(int32_t) { return true; }
bool Tffvreluniwer::Ponaglij(int32_t) { return true; }

// Returning false for record 0 already ends the loop of ZbudujListy, so a form without an override
// has no rows.
bool Tffvreluniwer::PasujeDoFiltru(int, bool& ukryty) {
    ukryty = true;
    return false;
}

void Tffvreluniwer::ZmianaRekordow(const TZmianaRekordow& z) {
    const TRekordy rekordy = RekordyWierszy();
    // A change this window made itself is already entered in Wiersze by its button handlers;
    // applying it twice would shift the record numbers twice. Cells may still show data of other
    // records, hence the repaint.
    if (z.Zrodlo() == this || !z.Dotyczy(rekordy)) {
        CellEdi1->OdswiezAll();
        return;
    }
    switch (z.Rodzaj()) {
        // The rows stay as they are for now. The flag makes the next click on a heading rebuild
        // the list before it sorts.
        case TZmianaRekordow::TRodzaj::Dodane: DoPrzebudowy = true; return;
        case TZmianaRekordow::TRodzaj::Nowe: PrzebudujNoweDane(); return;
        case TZmianaRekordow::TRodzaj::Usuniete: {
            std::vector<int32_t> wiersze;
            wiersze.reserve(Wiersze.size());
            // Keeps the order on the screen and needs no new sorting. If rows 4, 1, 3 get the new
            // positions 3, -1, 2, the list becomes 3, 2.
            for (int32_t r : Wiersze)
                if (const int32_t n = z.NowaPozycja(rekordy, r); n >= 0) wiersze.push_back(n);
            Wiersze = std::move(wiersze);
            Odswiez(TOdswiez::Rozmiar);
            return;
        }
    }
}

// Keeps a window that shows one record on that record after a renumbering. A visible window is
// moved by ustaw, and pozycja is not written here. A hidden one only gets the new number and drops
// its lists. When the record is gone, pozycja becomes -1 and the window closes.
void Tffvreluniwer::PodazajZa(int32_t& pozycja, int32_t nowa, bool istnieje, const std::function<void(int32_t)>& ustaw) {
    if (istnieje && isVisible()) {
        ustaw(nowa);
        return;
    }
    pozycja = istnieje ? nowa : -1;
    PorzucListy();
    if (!istnieje) close();
}

// The order of the steps matters. Building puts the rows back in record order, so sorting must
// follow it, and the grid gets its size only when the number of rows is final. PrzedOdswiezeniem
// runs before the new lists exist, PoOdswiezeniu after.
void Tffvreluniwer::Odswiez(TOdswiez co) {
    const bool rozmiar = Zawiera(co, TOdswiez::Rozmiar);
    PrzedOdswiezeniem();
    if (Zawiera(co, TOdswiez::Przebuduj)) {
        ZbudujListy();
        DoPrzebudowy = false;
    }
    if (Zawiera(co, TOdswiez::Sortuj)) Sortuj();
    if (rozmiar) UstawRozmiar();
    PoOdswiezeniu();
    if (rozmiar) {
        // Rows, their order or their texts changed: the widths that nobody
        // chose follow them (a grid that fits them).
        CellEdi1->DopasujSzerokosci();
        CellEdi1->OdswiezAll();
    }
}

// Without the scanner the frame is a 20 by 20 square. With it the frame grows to the label plus
// its offset on both sides: a label at 4, 2 that needs 130 by 15 gives 138 by 20, as 2 * 2 + 15 =
// 19 is below the minimum.
void Tffvreluniwer::PokazSkaner(QFrame& ramka, QLabel& napis, bool skaner) {
    const QSize potrzeba = napis.sizeHint();
    napis.resize(potrzeba);
    ramka.setFixedSize(skaner ? std::max(120, 2 * napis.x() + potrzeba.width()) : 20,
                       skaner ? std::max(20, 2 * napis.y() + potrzeba.height()) : 20);
    napis.setVisible(skaner);
}

bool Tffvreluniwer::event(QEvent* e) {
    const bool wynik = QWidget::event(e);
    // Other windows may have changed what the cells show (dictionary texts,
    // loans, colours) without a word to this list; the grid asks for its
    // visible cells anew, so the cost does not grow with the rows.
    if (e->type() == QEvent::WindowActivate) CellEdi1->OdswiezAll();
    return wynik;
}

// Asks the derived form for columns and then for records, counting up from 0 until it answers
// false. A record marked ukryty is skipped without ending the loop, so a filter must set ukryty
// and still return true.
void Tffvreluniwer::ZbudujListy() {
    KlepsydrKursor klepsydra;
    Kolumny.clear();
    int32_t id = 0;
    for (int i = 0; KolumnaWidoczna(i, id); ++i) Kolumny.push_back(id);
    kolumnyZbudowane_ = true;
    Wiersze.clear();
    // The limit counts the records looked at, including the hidden ones, not the rows kept.
    for (int i = 0; i < kNajwiecejWierszy; ++i) {
        bool ukryty = false;
        if (!PasujeDoFiltru(i, ukryty)) break;
        if (!ukryty) Wiersze.push_back(i);
    }
}

void Tffvreluniwer::Sortuj() {
    // RodzajListy -1 stands for a list that is not sorted; its rows keep the order they have.
    if (RodzajListy == -1 || !Ogolne) return;
    // SortujWiersze gets only the rows, so the kind of list, the column and the direction travel
    // through the shared Ogolne and must be set right before each call.
    Ogolne->RodzajListy = RodzajListy;
    Ogolne->KolumnaSortowania = KolumnaSortu;
    Ogolne->Malejaco = Malejaco;
    SortujWiersze(Wiersze);
}

void Tffvreluniwer::UstawRozmiar() {
    // Columns that were never built leave the grid's columns, and with them
    // the widths of its layout, as they are.
    if (kolumnyZbudowane_) CellEdi1->SetIlx(std::max(1, IleKolumn()));
    // The grid keeps one row even when the list is empty. The cursor can therefore stand on a row
    // without a record, which is why the handlers compare it with IleWierszy before they call
    // Rekord.
    CellEdi1->SetIly(std::max(1, IleWierszy()));
}

void Tffvreluniwer::PrzebudujNoweDane() {
    if (isVisible()) {
        // The old record numbers mean nothing in the new data, and PrzedOdswiezeniem runs before
        // the rebuild; it must not find them.
        Wiersze.clear();
        DoPrzebudowy = true;
        Odswiez(TOdswiez::Wszystko);
    } else {
        PorzucListy();
    }
}

// Used for hidden windows, so that no old record number outlives the data. The flag is cleared
// before UstawRozmiar, which then leaves the grid's columns and their widths alone.
void Tffvreluniwer::PorzucListy() {
    Kolumny.clear();
    Wiersze.clear();
    DoPrzebudowy = true;
    kolumnyZbudowane_ = false;
    UstawRozmiar();
}

// Gives the new row the number of rows so far as its record. This fits a record appended at the
// end while every record has a row: with 5 rows and p 2, record 5 goes to row 2 and the rows below
// move down. A p outside the list is clamped to its ends.
void Tffvreluniwer::WstawWiersz(int p) {
    const int n = IleWierszy();
    Wiersze.insert(Wiersze.begin() + std::clamp(p, 0, n), n);
    DoPrzebudowy = true;
}

void Tffvreluniwer::UsunWiersz(int y) {
    if (y < 0 || y >= IleWierszy()) return;
    const int32_t r = Wiersze[static_cast<size_t>(y)];
    // Records after the deleted one have moved down by one. Deleting row 1 of 2, 0, 3 removes
    // record 0 and leaves 1, 2.
    for (int32_t& w : Wiersze)
        if (w > r) --w;
    Wiersze.erase(Wiersze.begin() + y);
    DoPrzebudowy = true;
}

int Tffvreluniwer::WierszKursora() const { return CellEdi1->GetKury(); }

// Searches the rows in display order, so a record hidden by the filter is not found. -1 means no
// hit or an unknown kind of code.
int32_t Tffvreluniwer::ZnajdzKod() {
    if (!Ogolne || (Ogolne->RodzajKodu != 0 && Ogolne->RodzajKodu != 1)) return -1;
    for (int y = 0; y < IleWierszy(); ++y)
        if (PasujeDoSkanu(Rekord(y))) return y;
    return -1;
}

// Kind 0 compares inventory numbers with both sides in capitals. Kind 1 compares the card number
// as plain decimal text, so card 12 matches "12" but not "012".
bool Tffvreluniwer::PasujeDoSkanu(int32_t r) const {
    if (r < 0) return false;
    const std::string kod = plat::WielkieLitery(Ogolne->Kod);
    if (Ogolne->RodzajKodu == 0)
        return Ksiazki && static_cast<size_t>(r) < Ksiazki->size() &&
               plat::WielkieLitery((*Ksiazki)[static_cast<size_t>(r)].num_inw) == kod;
    if (Ogolne->RodzajKodu == 1)
        return Czytelnicy && static_cast<size_t>(r) < Czytelnicy->size() &&
               std::to_string((*Czytelnicy)[static_cast<size_t>(r)].num_kart) == kod;
    return false;
}

// A form that leaves PrefiksSkanu at 0 does not listen, whatever the option says.
bool Tffvreluniwer::SluchaSkanera() const { return PrefiksSkanu != 0 && Opcje && Opcje->Skaner; }

void Tffvreluniwer::KodZeSkanera(char prefiks, const std::string& kod) {
    if (prefiks != PrefiksSkanu || !Ogolne) return;
    Ogolne->RodzajKodu = prefiks == '$' ? 0 : 1;
    Ogolne->Kod = kod;
    if (const int y = ZnajdzKod(); y >= 0) CellEdi1->SetKury(y);
}

// Returns true when the key belongs to the scanner and the window must not see it. Codes pass
// character by character through SkanerStart and SkanerZnak, and a finished one goes to the list
// if it listens.
bool KlawiszSkanera(QWidget* okno, const plat::TKlawisz& klawisz) {
    auto* lista = dynamic_cast<Tffvreluniwer*>(okno);
    const bool slucha = lista && lista->SluchaSkanera();
    // While a scanner is attached, a code that reaches a window that does
    // not listen is swallowed whole: its characters are command keys there.
    if (!slucha && !(Opcje && Opcje->Skaner)) return false;
    // A key without characters cannot be part of a code, but Shift and Ctrl pressed during a scan
    // are swallowed with it.
    if (klawisz.Znaki.empty())
        return SkanerAktywny && (klawisz.Kod == plat::VK_SHIFT || klawisz.Kod == plat::VK_CONTROL);
    bool wziety = false;
    for (char z : klawisz.Znaki) {
        const int limit = SkanerStart(z, "$%", 10);
        // SkanerZnak stands first in the condition so that it runs for a window that does not
        // listen too; otherwise the code would not be followed to its end.
        if (SkanerZnak(limit, z) && slucha) lista->KodZeSkanera(SkanerPrefiks, SkanerKod);
        // A character set to 0 has been taken by the scanner. One taken character is enough to
        // claim the whole key.
        wziety = wziety || z == 0;
    }
    return wziety;
}

void Tffvreluniwer::SpeedButton1Click() {
    // The limit is tested before DodajRekord, so that no record is created for which the list has
    // no room.
    if (!TylkoOdczyt && IleWierszy() >= kNajwiecejWierszy) {
        ZglosPelnaListe(this);
    } else if (!TylkoOdczyt && DodajRekord(-1)) {
        WstawWiersz(WierszKursora() + 1);
        Odswiez(TOdswiez::Rozmiar);
    }
    CellEdi1->setFocus();
}

void Tffvreluniwer::dodaj_wiele() {
    if (!TylkoOdczyt && ffvrelile) {
        // No more than the rows left below the list's limit; a full list asks for no count.
        const int miejsce = kNajwiecejWierszy - IleWierszy();
        bool kopia = false;
        const int chciane = miejsce > 0 ? ffvrelile->IleDodac(kopia) : 0;
        // With room for 3 rows and 10 wanted, 3 are added and the full list is still reported
        // below.
        const int ile = std::min(chciane, miejsce);
        if (ile > 0) {
            const int kursor = WierszKursora();
            // -1 asks for empty records, as in SpeedButton1Click; a copy needs a real row under
            // the cursor.
            const int32_t wzor = kopia && kursor >= 0 && kursor < IleWierszy() ? Rekord(kursor) : -1;
            // Each row goes in at the same place, right under the old cursor, and so pushes the
            // earlier ones down: with 5 rows before, new records 5, 6, 7 appear as 7, 6, 5.
            for (int i = DodajRekordy(wzor, ile); i > 0; --i) WstawWiersz(kursor + 1);
            Odswiez(TOdswiez::Rozmiar);
        }
        if (miejsce <= 0 || chciane > miejsce) ZglosPelnaListe(this);
    }
    CellEdi1->setFocus();
}

void Tffvreluniwer::SpeedButton2Click() {
    if (!TylkoOdczyt && ffvrelpytanie && ffvrelpytanie->Zapytaj(QString::fromUtf8("Rzeczywiście usunąć?"))) {
        const int y = WierszKursora();
        // The record goes first, and a refusal leaves the row in place. The rows are corrected
        // here because ZmianaRekordow only repaints for a change that comes from this window.
        if (y >= 0 && y < IleWierszy() && UsunRekord(Rekord(y))) {
            UsunWiersz(y);
            Odswiez(TOdswiez::Rozmiar);
        }
    }
    CellEdi1->setFocus();
}

void Tffvreluniwer::SpeedButton3Click() {
    if (Filtruj()) Odswiez(TOdswiez::Wszystko);
}

void Tffvreluniwer::SpeedButton6Click() {
    if (TylkoOdczyt) return;
    const int y = WierszKursora();
    // Without a row at the cursor record 0 is passed, so an override must also cope with 0 when
    // there are no records.
    if (PokazKarte(y >= 0 && y < IleWierszy() ? Rekord(y) : 0)) Odswiez(TOdswiez::Wszystko);
}

void Tffvreluniwer::SpeedButton7Click() {
    if (TylkoOdczyt) return;
    const int y = WierszKursora();
    if (Ponaglij(y >= 0 && y < IleWierszy() ? Rekord(y) : 0)) Odswiez(TOdswiez::Wszystko);
}

void Tffvreluniwer::SpeedButton4Click() {
    if (ffdruk) ffdruk->Drukuj(CellEdi1, QString::fromUtf8("Quendra"));
    CellEdi1->setFocus();
}

void Tffvreluniwer::SpeedButton5Click() { close(); }

// Key is set to 0 once a shortcut has been handled, and a shortcut whose button is hidden or
// disabled leaves it as it was. Ctrl+S is the exception: it is used up even in a read-only list,
// where nothing is saved. Insert with Shift is not touched.
void Tffvreluniwer::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    const bool ctrl = plat::CtrlBezAlt(Shift);
    if (Key == plat::VK_INSERT && !(Shift & plat::ssShift)) {
        if (SpeedButton1->isVisible() && SpeedButton1->isEnabled()) {
            SpeedButton1Click();
            Key = 0;
        }
    } else if (ctrl && Key == 'F') {
        if (SpeedButton3->isVisible() && SpeedButton3->isEnabled()) {
            SpeedButton3Click();
            Key = 0;
        }
    } else if (ctrl && Key == 'S') {
        if (!TylkoOdczyt && ZapiszDane) ZapiszDane();
        Key = 0;
    }
}

void Tffvreluniwer::KeyPress(char& Key) {
    if (Key == 27) {
        Key = 0;
        close();
    }
}

void Tffvreluniwer::CellEdi1OczkoToClipboard(TCellEdi* Sender, int x, int y, std::string& tekst,
                                             Celledi::TSchowekStrumien*) {
    // The text comes from the same method that fills the cell for display, so both follow one
    // rule; only part 0 is copied.
    TTekstOczka oczko;
    CellEdi1Oczko(Sender, x, y, oczko);
    tekst = oczko.DajTekst(0);
}

void Tffvreluniwer::CellEdi1LeftTopAkcja(TCellEdi*, int, plat::TShiftState) {
    if (ffopcje && ffopcje->Edytuj(CellEdi1, TEdycjaOpcji::NaKomorke | TEdycjaOpcji::KolumnyStale)) OznaczZmiane();
}

namespace {

// The sort mark's box in a heading cell: beside a line of the heading's
// text on the right, else on the left, else under or over the text; only a
// cell without room for both puts it over the end of the text.
QRect MiejsceZnakuSortu(const QRect& komorka, const std::vector<QRect>& linie) {
    constexpr int kSzer = kSzerZnakuSortu;
    constexpr int kWys = kWysZnakuSortu;
    const QRect wnetrze = komorka.adjusted(2, 2, -2, -2);
    QRect tekst;
    for (const QRect& l : linie) tekst |= l;
    // A place counts as free when it lies wholly inside the cell and stays clear of all text
    // lines, with a gap around the mark.
    auto wolne = [&](const QRect& z) {
        if (!wnetrze.contains(z)) return false;
        const QRect zOdstepem = z.adjusted(-kOdstepZnakuSortu, -1, kOdstepZnakuSortu, 1);
        return std::none_of(linie.begin(), linie.end(), [&](const QRect& l) { return zOdstepem.intersects(l); });
    };
    // Centres the mark on a line but keeps it inside the cell. With an inner area from 2 to 25 and
    // a mark 6 high, its top may run from 2 to 20. The inner max keeps the upper bound from
    // falling below the lower one in a very low cell, which std::clamp does not allow.
    auto wPionie = [&](int srodek) {
        return std::clamp(srodek - kWys / 2, wnetrze.top(), std::max(wnetrze.top(), wnetrze.bottom() - kWys + 1));
    };
    const int podX = std::clamp((tekst.isEmpty() ? wnetrze.center().x() : tekst.center().x()) - kSzer / 2,
                                wnetrze.left(), std::max(wnetrze.left(), wnetrze.right() - kSzer + 1));
    // The order of this list is the order of preference, as the first free place wins. A heading
    // of two lines gives six candidates: right and left of each line, then bottom and top.
    std::vector<QRect> miejsca;
    for (const QRect& l : linie) {
        miejsca.emplace_back(wnetrze.right() - kSzer + 1, wPionie(l.center().y()), kSzer, kWys);
        miejsca.emplace_back(wnetrze.left(), wPionie(l.center().y()), kSzer, kWys);
    }
    miejsca.emplace_back(podX, wnetrze.bottom() - kWys + 1, kSzer, kWys);
    miejsca.emplace_back(podX, wnetrze.top(), kSzer, kWys);
    for (const QRect& z : miejsca)
        if (wolne(z)) return z;
    return QRect(wnetrze.right() - kSzer + 1, wnetrze.bottom() - kWys + 1, kSzer, kWys);
}

}  // namespace

void Tffvreluniwer::CellEdi1GrafOczko(TCellEdi*, int x, int y, int x0, int y0) {
    // Row -1 is the heading and column -1 the corner. Only the heading of the sort column gets a
    // mark.
    if (y != -1 || x == -1 || KolumnaId(x) != KolumnaSortu) return;
    QPainter* p = CellEdi1->Canvas();
    if (!p) return;
    // The heading as the grid has just drawn it.
    Celledi::TTekstOczka naglowek(CellEdi1->InfoKolor(), CellEdi1->DefaultJust(), CellEdi1->DefaultJustVert());
    // The heading is asked for again because the place of the mark depends on where its text lines
    // fall.
    if (CellEdi1->OnTopInfo) CellEdi1->OnTopInfo(CellEdi1, x, naglowek);
    const QRect komorka(x0, y0, CellEdi1->GetSzerIo(x), CellEdi1->WysInfo());
    const QRect z = MiejsceZnakuSortu(
        komorka, Celledi::TCellEdi::LinieTekstu(naglowek.Podoczko, Celledi::QCzcionka(CellEdi1->FontInfo()), komorka));
    const int cx = z.left() + z.width() / 2;
    QPolygon trojkat;
    // The triangle points down for ascending order and up for descending.
    if (!Malejaco) trojkat << z.topLeft() << z.topRight() << QPoint(cx, z.bottom());
    else trojkat << z.bottomLeft() << z.bottomRight() << QPoint(cx, z.top());
    const QColor kolor = Zablokowana ? QColor(255, 0, 0) : QColor(0, 0, 0);
    p->save();
    p->setPen(kolor);
    p->setBrush(kolor);
    p->drawPolygon(trojkat);
    p->restore();
}

void Tffvreluniwer::CellEdi1TopInfoAkcja(TCellEdi*, int poz, int Button, plat::TShiftState) {
    // While Zablokowana is set the order cannot be changed by a click; the mark is then drawn in
    // red.
    if (Zablokowana || Button != 1) return;
    const int32_t id = KolumnaId(poz);
    // A second click on the same column turns the order round. Another column takes over the
    // present direction.
    if (id == KolumnaSortu) Malejaco = !Malejaco;
    else KolumnaSortu = id;
    // The rebuild is added only when rows were inserted, deleted or announced since the last one;
    // otherwise sorting the present rows is enough.
    Odswiez(OdswiezJesli(DoPrzebudowy, TOdswiez::Przebuduj) | TOdswiez::Sortuj | TOdswiez::Rozmiar);
}

// Ties the window to place k of the saved window states. The number is kept because the destructor
// needs it to take the link away.
void Tffvreluniwer::PowiazStan(int k) {
    stan_ = k;
    PowiazOkno(k, this);
}

void Tffvreluniwer::OddajStan(TStanOkna& stan) {
    OddajProstokat(*this, stan);
    OddajSiatke(*CellEdi1, stan);
}

// The counterpart of OddajStan: what is written there, the window's rectangle and the grid's
// layout, must be read back here.
void Tffvreluniwer::WezStan(const TStanOkna& stan) {
    WezProstokat(*this, stan);
    WezSiatke(*CellEdi1, stan);
}

QToolButton* PrzyciskPaska(QWidget* rodzic, QStyle::StandardPixmap ikona, const char* podpowiedz, const char* nazwa) {
    QToolButton* b =
        plat::PlaskiPrzycisk(rodzic, rodzic->style()->standardIcon(ikona), QString::fromUtf8(podpowiedz), nazwa);
    b->setFixedSize(28, 28);
    return b;
}

void OczkoPuste(Celledi::TTekstOczka& oczko, int i) { oczko.UstawTekst(i, "....."); }

// Sets the colour as well, unlike OczkoPuste, so a colour given to the cell before does not stay.
void OczkoBledne(Celledi::TTekstOczka& oczko, int i) {
    oczko.UstawTekst(i, "???");
    oczko.UstawKolor(0xFFFFFF);
}

void TekstRzeczywisty(Celledi::TTekstOczka& oczko, int i, double wartosc, int n) {
    oczko.UstawTekst(i, TPisanaLiczba(wartosc).TekstRzeczywisty(n));
}

#include "fvreluniwer.moc"
