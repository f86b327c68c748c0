/*
 * Edits one of twelve dictionaries in a two-column grid of text and number. Edytuj selects the
 * dictionary, refreshes the list and blocks in a local event loop until closeEvent ends it. Grid
 * rows are not entry indexes: Rekord(y) translates a row to an entry of Slownik, and the result is
 * checked against the size before use. Changes to an entry's text or colour are written to Slownik
 * first, then redrawn, and then reported through OznaczZmiane. A separate shared window,
 * ffvrelmikrookienko, is bound to the current cell and has to be released before this window goes
 * away.
 */
#include "fvrelstringedit.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include "cp1250.h"
#include "czcionki.h"
#include "dialogi.h"
#include "fvrelfiltr.h"
#include "fvrellosa.h"
#include "fvrelmikrookienko.h"
#include "limity.h"
#include "miniedi.h"
#include "ogolne.h"
#include "opcje.h"
#include "pomoc.h"
#include "qtekst.h"
#include "statystyka.h"
#include "strumien.h"
#include "usuwanie_wpisu.h"

Tffvrelstringedit* ffvrelstringedit = nullptr;

namespace {

constexpr int kBlokStanu = 3;
constexpr int kKontekstPomocy = 140;
constexpr int kNajdluzszyTekst = 100;

// Ties a dictionary id to its window title and to the name stem handed to export and import.
struct TOpisEdytora {
    int id;
    const char* tytul;
    const char* rdzen;
};

const TOpisEdytora kEdytory[] = {
    {SlAutorzy, " Autorzy", "autorzy"},
    {SlWydawnictwa, " Wydawnictwa", "wydawnictwa"},
    {SlSerie, " Serie wydawnicze", "serie"},
    {SlRodzaje, " Typy książek, czasopism, inne wydawnictwa", "rodzaje_wyd"},
    {SlKlucze, " Słowa kluczowe", "klucze"},
    {SlOdpowiedzialni, " Osoby odpowiedzialne", "odpowiedzialni"},
    {SlFormyNabycia, " Formy nabycia", "formy_nabycia"},
    {SlPowodyKasacji, " Powody kasacji", "formy_kasacji"},
    {SlPlacowki, " Nazwy placówek w zespole szkół", "placowki"},
    {SlPoziomy, " Poziomy nauczania", "poziomy"},
    {SlOddzialy, " Nazwy oddziałów uczniowskich", "oddzialy"},
    {SlTypyCzytelnikow, " Rodzaje czytelników", "rodzaje_czyt"},
};

// Returns a pointer into the static table, so it stays valid; null means an id with no editor,
// which Edytuj refuses and the two lookups by id turn into "".
const TOpisEdytora* Opis(int id) {
    for (const TOpisEdytora& o : kEdytory)
        if (o.id == id) return &o;
    return nullptr;
}

// While Opcje is null this gives false, so entry colours are neither shown nor editable.
bool TrybKolorowRekordu() { return Opcje && Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU; }

}  // namespace

Tffvrelstringedit::Tffvrelstringedit(QWidget* rodzic) : Tffvreluniwer(rodzic) {
    setObjectName(QStringLiteral("ffvrelstringedit"));
    setWindowTitle(QString::fromUtf8(" Dane uzupełniające"));
    RodzajListy = IdSlownika;
    Slownik = ::Slownik(IdSlownika);

    // Export and import stand beside the delete button.
    auto* pasek = static_cast<QHBoxLayout*>(SpeedButton2->parentWidget()->layout());
    SpeedButton8 = PrzyciskPaska(SpeedButton2->parentWidget(), QStyle::SP_DialogSaveButton, "Eksportuj dane", "SpeedButton8");
    SpeedButton9 = PrzyciskPaska(SpeedButton2->parentWidget(), QStyle::SP_DialogOpenButton, "Importuj dane", "SpeedButton9");
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    SpeedButton9->setObjectName(QStringLiteral("SpeedButton9"));
    // Both buttons go in at the same index, so the later one pushes the earlier to the right. With
    // the delete button at 3, po is 4: SpeedButton9 lands at 4, then SpeedButton8 takes 4 and
    // moves it to 5.
    const int po = pasek->indexOf(SpeedButton2) + 1;
    pasek->insertWidget(po, SpeedButton9);
    pasek->insertWidget(po, SpeedButton8);
    connect(SpeedButton8, &QToolButton::clicked, this, &Tffvrelstringedit::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &Tffvrelstringedit::SpeedButton9Click);
    for (QToolButton* b : {SpeedButton1, SpeedButton6, SpeedButton7}) b->hide();
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape1->setObjectName(QStringLiteral("Shape1"));

    CellEdi1->SetSzerInfo(40);
    CellEdi1->SetWysIoDomyslna(-1, 28);
    CellEdi1->SetDefaultWysIo(14);
    CellEdi1->SetIlx(2);
    // IdSlownika is read each time a heading is drawn, so the headings follow the dictionary
    // chosen by Edytuj without being set again.
    CellEdi1->OnTopInfo = [this](TCellEdi*, int x, TTekstOczka& o) {
        o.UstawTekst(0, NaglowekKolumnyListy(IdSlownika, KolumnaId(x)));
        o.UstawKolor(KolorKolumnyListy(IdSlownika, KolumnaId(x)));
        o.Podoczko.Just = o.Podoczko.JustVert = 1;
    };
    // Each column opens wide enough for its centred heading with the sort
    // mark on either side of it.
    const QFontMetrics naglowki(Celledi::QCzcionka(CellEdi1->FontInfo()));
    // These are minimum widths: the second column stays at 100 unless its heading plus
    // kMiejsceZnakuSortu needs more.
    const int szerokosci[KOLUMN_SLOWNIKA] = {500, 100};
    for (int x = 0; x < KOLUMN_SLOWNIKA; ++x) {
        const QString naglowek = plat::QTekst(NaglowekKolumnyListy(IdSlownika, x));
        CellEdi1->SetSzerIoDomyslna(x,
                                    std::max(szerokosci[x], naglowki.horizontalAdvance(naglowek) + kMiejsceZnakuSortu));
    }
    // The window opens wide enough to show them both beside the scroll bar.
    resize(std::max(width(), CellEdi1->SzerokoscZKolumnami()), height());
    CellEdi1->OnAkcjaEdit = [this](TCellEdi*, int x, int y, uint16_t& k, int) { CellEdi1AkcjaEdit(x, y, k); };
    CellEdi1->OnZmianaKomorki = [this](TCellEdi*, int, int) { CellEdi1ZmianaKomorki(); };
    PowiazStan(kBlokStanu);
}

Tffvrelstringedit::~Tffvrelstringedit() {
    // Has to run in the destructor body: Qt deletes child widgets along with their parent, and the
    // shared window may be a child of this one.
    OddajOkienko();
    if (ffvrelstringedit == this) ffvrelstringedit = nullptr;
}

const char* Tffvrelstringedit::Tytul(int id) {
    const TOpisEdytora* o = Opis(id);
    return o ? o->tytul : "";
}

const char* Tffvrelstringedit::RdzenEksportu(int id) {
    const TOpisEdytora* o = Opis(id);
    return o ? o->rdzen : "";
}

void Tffvrelstringedit::Edytuj(int id) {
    // Checked before any field changes, so an unknown id or absent dictionary leaves the editor as
    // it was and opens nothing.
    if (!Opis(id) || !::Slownik(id)) return;
    IdSlownika = id;
    RodzajListy = id;
    Slownik = ::Slownik(id);
    setWindowTitle(QString::fromUtf8(Tytul(id)));
    Rdzen = RdzenEksportu(id);
    // Runs before the refresh, so that filtering and drawing work on the entries as the count
    // leaves them.
    LiczStatystyke(id, 0, 0);
    Odswiez(TOdswiez::Wszystko);
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop petla;
    // Set before exec() because closeEvent ends the loop through this pointer. It is cleared
    // afterwards since the loop is a local object, and a close outside Edytuj must find null.
    petla_ = &petla;
    petla.exec();
    petla_ = nullptr;
}

void Tffvrelstringedit::closeEvent(QCloseEvent* e) {
    OddajOkienko();
    Tffvreluniwer::closeEvent(e);
    if (petla_) petla_->quit();
}

// The column id is the index itself: 0 is the text, 1 the number. Past the last column id is left
// untouched.
bool Tffvrelstringedit::KolumnaWidoczna(int i, int32_t& id) {
    if (i >= KOLUMN_SLOWNIKA) return false;
    id = i;
    return true;
}

// Takes a column id and an entry index, not grid coordinates, and does no range checks; callers
// must have validated both.
void Tffvrelstringedit::WypelnijOczko(int32_t kolumna, int32_t wpis, TTekstOczka& oczko) const {
    const TStrItem& w = (*Slownik)[static_cast<size_t>(wpis)];
    if (TrybKolorowRekordu()) oczko.UstawKolor(w.Kolor);
    oczko.UstawTekst(0, kolumna == 0 ? w.Tekst : std::to_string(w.Liczba));
}

void Tffvrelstringedit::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    // The order matters: y is checked before Rekord(y) is called. A negative record turns into a
    // huge size_t and fails the size test, so it too gets the empty cell.
    if (x >= 0 && x < IleKolumn() && y >= 0 && y < IleWierszy() && Slownik &&
        static_cast<size_t>(Rekord(y)) < Slownik->size())
        WypelnijOczko(KolumnaId(x), Rekord(y), oczko);
    else
        OczkoPuste(oczko, 0);
}

// Repeated on every refresh, so the colour square appears or disappears according to the current
// colour mode.
void Tffvrelstringedit::PrzedOdswiezeniem() { Shape2->setVisible(TrybKolorowRekordu()); }

void Tffvrelstringedit::PoOdswiezeniu() {
    // After a refresh the cursor row may stand for a different entry, so the small window is bound
    // again.
    Zwiaz();
    Panel1->setText(QString::number(IleWierszy()) + QLatin1Char(' '));
    // Either filter text is enough to light Shape1; with both empty it takes the background colour
    // of the panel's parent.
    const bool filtr = !Teksty[0].empty() || !Teksty[1].empty();
    const QColor kolor = filtr ? plat::QKolor(0x0000FF) : Panel1->parentWidget()->palette().color(QPalette::Window);
    Shape1->setStyleSheet(QString("background-color: %1; border: 1px solid %2;")
                              .arg(kolor.name(), palette().color(QPalette::Button).name()));
}

bool Tffvrelstringedit::UsunRekord(int32_t rekord) {
    // The sign test comes first because -1 cast to size_t would become a very large index.
    return rekord >= 0 && UsunWpisSlownika(IdSlownika, static_cast<size_t>(rekord));
}

bool Tffvrelstringedit::Filtruj() {
    return ffvrelfiltr && ffvrelfiltr->Pokaz(IdSlownika, Teksty, Zapytania, *this, true);
}

// The result says whether entry i exists, while ukryty carries the filter's verdict and is not set
// when the result is false. An entry must pass both filters to stay visible. The number is matched
// as text, so 12 is compared as "12".
bool Tffvrelstringedit::PasujeDoFiltru(int i, bool& ukryty) {
    if (!Slownik || static_cast<size_t>(i) >= Slownik->size()) return false;
    ukryty = false;
    const TStrItem& w = (*Slownik)[static_cast<size_t>(i)];
    if (!Teksty[0].empty()) ukryty = !PasujeKolumna(w.Tekst, Teksty[0], Zapytania[0]);
    if (!ukryty && !Teksty[1].empty()) ukryty = !PasujeKolumna(std::to_string(w.Liczba), Teksty[1], Zapytania[1]);
    return true;
}

// Gives the index of the entry under the cursor, or -1 when the cursor is off the rows, there is
// no dictionary, or the record is out of range. A result of 0 or more therefore also guarantees
// that Slownik is not null.
int32_t Tffvrelstringedit::WpisKursora() const {
    const int y = CellEdi1->GetKury();
    if (y < 0 || y >= IleWierszy() || !Slownik) return -1;
    const int32_t r = Rekord(y);
    return static_cast<size_t>(r) < Slownik->size() ? r : -1;
}

bool Tffvrelstringedit::MikroEdytowalne() { return WpisKursora() >= 0 && KolumnaId(CellEdi1->GetKurx()) == 0; }

void Tffvrelstringedit::TekstBiezacejKomorki(std::string& tekst) {
    // Cleared first, so each early return leaves the caller with an empty text.
    tekst.clear();
    const int32_t w = WpisKursora();
    const int x = CellEdi1->GetKurx();
    if (w < 0 || x < 0 || x >= IleKolumn()) return;
    TTekstOczka o;
    WypelnijOczko(KolumnaId(x), w, o);
    tekst = o.DajTekst(0);
}

// Changes just the entry under the cursor, not the whole selection. The stored text is compared
// with KrotkiTekst(tekst), so input that comes to the same text returns false and marks no change.
bool Tffvrelstringedit::UstawTekstZaznaczonych(const std::string& tekst) {
    const int32_t w = WpisKursora();
    if (w < 0 || KolumnaId(CellEdi1->GetKurx()) != 0 || (*Slownik)[static_cast<size_t>(w)].Tekst == KrotkiTekst(tekst))
        return false;
    Slownik->ZmienTekst(static_cast<size_t>(w), tekst);
    CellEdi1->OdswiezCell(CellEdi1->GetKurx(), CellEdi1->GetKury());
    OznaczZmiane();
    return true;
}

// Closes the shared window and detaches it if this editor is its parent, so it can outlive the
// editor. The flags are passed along because setParent without them would reset the window flags.
void Tffvrelstringedit::OddajOkienko() {
    Tffvrelmikrookienko* m = ffvrelmikrookienko;
    if (!m) return;
    if (m->isVisible()) m->close();
    if (m->parentWidget() == this) m->setParent(nullptr, m->windowFlags());
}

void Tffvrelstringedit::Zwiaz() {
    if (ffvrelmikrookienko) ffvrelmikrookienko->Pokaz(this);
}

void Tffvrelstringedit::CellEdi1AkcjaEdit(int x, int y, uint16_t& Key) {
    if (x < 0 || x >= IleKolumn() || y < 0 || y >= IleWierszy() || KolumnaId(x) != 0 || !MiniEdi) return;
    const auto w = static_cast<size_t>(Rekord(y));
    if (w >= Slownik->size()) return;
    std::string tekst = (*Slownik)[w].Tekst;
    // Works on a copy limited by kNajdluzszyTekst; when false comes back the entry keeps its text
    // and nothing is marked.
    if (!MiniEdi->Tekst(tekst, Key, kNajdluzszyTekst, false)) return;
    Slownik->ZmienTekst(w, tekst);
    CellEdi1->OdswiezCell(x, y);
    Zwiaz();
    OznaczZmiane();
}

void Tffvrelstringedit::CellEdi1ZmianaKomorki() {
    Zwiaz();
    // With no entry under the cursor the square keeps its last colour.
    if (const int32_t w = WpisKursora(); w >= 0)
        Shape2->setStyleSheet(QString("background-color: %1; border: 1px solid %2;")
                                  .arg(plat::QKolor((*Slownik)[static_cast<size_t>(w)].Kolor).name(),
                                       plat::QKolor(0xEC7600).name()));
}

void Tffvrelstringedit::Shape2MouseDown() {
    const int32_t w = WpisKursora();
    if (TrybKolorowRekordu() && w >= 0) {
        QColor wybrany = plat::QKolor((*Slownik)[static_cast<size_t>(w)].Kolor);
        if (plat::WybierzKolor(this, wybrany)) {
            const uint32_t kolor = plat::ZQKoloru(wybrany);
            bool zmiana = false;
            int x = 0, y = 0;
            CellEdi1->ini_sel_iterator(2);
            while (CellEdi1->sel_iterator(x, y)) {
                if (y < 0 || y >= IleWierszy() || static_cast<size_t>(Rekord(y)) >= Slownik->size()) continue;
                TStrItem& wpis = (*Slownik)[static_cast<size_t>(Rekord(y))];
                // A row that the iterator returns twice is handled once, since the second time its
                // colour already matches. Picking the colour the entries already have leaves
                // zmiana false, so the data is not marked.
                if (wpis.Kolor == kolor) continue;
                wpis.Kolor = kolor;
                zmiana = true;
                CellEdi1->OdswiezRow(y);
            }
            if (zmiana) OznaczZmiane();
            // Repaints the square, which would otherwise still show the old colour of the current
            // entry.
            CellEdi1ZmianaKomorki();
        }
    }
    // Focus returns to the grid on every path, including a cancelled choice.
    CellEdi1->setFocus();
}

void Tffvrelstringedit::SpeedButton8Click() {
    if (ffvrellosa && Slownik) ffvrellosa->EksportujSlownik(Rdzen, *Slownik);
}

void Tffvrelstringedit::SpeedButton9Click() {
    if (!ffvrellosa || !Slownik) return;
    // An entry the import appends marks the data; texts already there add nothing.
    const size_t odmowy = OdmowyPelnychSlownikow();
    ffvrellosa->ImportujSlownik(Rdzen, *Slownik);
    LiczStatystyke(IdSlownika, 0, 0);
    Odswiez(TOdswiez::Wszystko);
    // Compares the refusal counter with its value before the import: 4 before and 6 after brings
    // the message, 4 and 4 does not. It comes after the refresh, so the grid already shows what
    // was added.
    if (OdmowyPelnychSlownikow() != odmowy) ZglosPelnySlownik(this);
}

void Tffvrelstringedit::ZmianaRekordow(const TZmianaRekordow& z) {
    // New data may have replaced the dictionary, so the pointer is fetched again before anything
    // uses it. A hidden editor skips the count because Edytuj does it on opening. Other kinds of
    // change go to the base class.
    if (z.Rodzaj() == TZmianaRekordow::TRodzaj::Nowe) {
        Slownik = ::Slownik(IdSlownika);
        if (isVisible()) LiczStatystyke(IdSlownika, 0, 0);
        PrzebudujNoweDane();
        return;
    }
    Tffvreluniwer::ZmianaRekordow(z);
}

void Tffvrelstringedit::KeyDown(uint16_t& Key, plat::TShiftState) {
    // In place of the form's keys: Insert, Ctrl+F and Ctrl+S do nothing here.
    if (Key == plat::VK_F1) {
        Key = 0;
        plat::PokazPomoc(kKontekstPomocy);
    } else if (Key == 113) {  // F2
        // The key is cleared even when there is no small window to toggle.
        Key = 0;
        if (!ffvrelmikrookienko) return;
        if (ffvrelmikrookienko->isVisible()) {
            ffvrelmikrookienko->close();
        } else {
            // The editor is modal: the window beside it must belong to it to take keys.
            if (ffvrelmikrookienko->parentWidget() != this)
                ffvrelmikrookienko->setParent(this, ffvrelmikrookienko->windowFlags());
            // Bound to the current cell before it is shown. The show() that follows is also needed
            // because Qt hides a widget when its parent changes.
            ffvrelmikrookienko->Pokaz(this);
            ffvrelmikrookienko->show();
        }
    }
}
