/*
 * Supplies the universal grid form with the catalogue's holdings. PasujeDoFiltru decides during a
 * rebuild which records are hidden; CellEdi1Oczko then fills a cell by going from grid position to
 * record and column id, and on to WypelnijOczko. Filtry is kept by display position and edited by
 * the filter dialog, while PrzygotujFiltry turns it into filtry_, which holds column ids.
 * TekstKomorki gives the text for both drawing and filtering, so a filter matches what the reader
 * sees.
 */
#include "fkatksiazka.h"

#include <algorithm>

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>

#include "fkatfiltr.h"
#include "katlosa.h"
#include "ksiazki.h"
#include "liczby.h"
#include "okna.h"
#include "opcje.h"
#include "przycisk.h"
#include "qtekst.h"
#include "slowniki.h"

Tffkatksiazka* ffkatksiazka = nullptr;

namespace {

constexpr uint32_t kBordowy = 0x000080;

// A null dictionary or a reference it does not accept gives an empty cell; Poprawny is asked
// before the entry is indexed.
std::string Wpis(const TStrItemy* slownik, unsigned short ref) {
    return slownik && slownik->Poprawny(ref) ? (*slownik)[ref].Tekst : std::string();
}

std::string Lista(const TStrItemy* slownik, const TWektor<unsigned short>& lista) {
    return slownik && !lista.empty() ? OpisListy(*slownik, lista) : std::string();
}

// Zero and negative amounts count as not given and leave the cell blank.
std::string Kwota(double v) { return v > 0 ? TPisanaLiczba(v).TekstRzeczywisty(2) : std::string(); }

std::string Data(double d) { return d > 0 ? TekstDatySystemu(d) : std::string(); }

uklad::TOpisCzcionki Verdana(uint32_t kolor) {
    uklad::TOpisCzcionki f;
    f.Nazwa = "Verdana";
    f.Rozmiar = 8;
    f.Kolor = kolor;
    return f;
}

TPrzycisk* Przycisk(QWidget* panel, const char* napis) {
    auto* p = new TPrzycisk(panel);
    p->SetNapis(napis);
    p->setFixedSize(80, 30);
    return p;
}

}  // namespace

// CellEdi1, SpeedButton1 and the layout come from the base form and are already built when this
// body runs; it rearranges and configures them.
Tffkatksiazka::Tffkatksiazka(QWidget* rodzic) : Tffvreluniwer(rodzic) {
    setWindowTitle(QString::fromUtf8("Katalog książek"));
    RodzajListy = LISTA_KSIAZKI;
    TylkoOdczyt = true;

    // The form's own toolbar gives way to the list's three buttons and the
    // box with the current cell's text.
    SpeedButton1->parentWidget()->hide();
    PanelKsiazek = new QWidget(this);
    PanelKsiazek->setFixedHeight(45);
    auto* wiersz = new QHBoxLayout(PanelKsiazek);
    wiersz->setContentsMargins(6, 4, 6, 4);
    Przycisk1 = Przycisk(PanelKsiazek, "Filtr");
    Przycisk2 = Przycisk(PanelKsiazek, "Wydruk");
    Przycisk3 = Przycisk(PanelKsiazek, "Koniec");
    plat::Nazwij({{Przycisk1, "Przycisk1"}, {Przycisk2, "Przycisk2"}, {Przycisk3, "Przycisk3"}});
    Memo1 = new QPlainTextEdit(PanelKsiazek);
    Memo1->setReadOnly(true);
    Memo1->setFont(QFont(QStringLiteral("Verdana"), 8));
    plat::UstawKolor(*Memo1, QPalette::Text, plat::QKolor(kBordowy));
    for (QWidget* w : std::initializer_list<QWidget*>{Przycisk1, Przycisk2, Przycisk3}) wiersz->addWidget(w);
    // Only the box has a stretch, so it takes the width that the three fixed 80 pixel buttons
    // leave.
    wiersz->addWidget(Memo1, 1);
    // The cast requires the base form's layout to be a QBoxLayout. Position 0 puts the panel ahead
    // of everything else in it.
    static_cast<QBoxLayout*>(layout())->insertWidget(0, PanelKsiazek);

    CellEdi1->SetFont(Verdana(0));
    CellEdi1->SetFontInfo(Verdana(0));
    CellEdi1->SetFontKursor(Verdana(0xFFFFFF));
    CellEdi1->SetDefaultSzerIo(150);
    CellEdi1->SetDefaultWysIo(18);
    CellEdi1->OnTopInfo = [this](TCellEdi* s, int x, TTekstOczka& o) { CellEdi1TopInfo(s, x, o); };
    CellEdi1->OnZmianaKomorki = [this](TCellEdi* s, int x, int y) { CellEdi1ZmianaKomorki(s, x, y); };

    // The click handlers are inherited, so a change to them in the base form reaches these buttons
    // too.
    Przycisk1->OnClick = [this](QObject*) { SpeedButton3Click(); };
    Przycisk2->OnClick = [this](QObject*) { SpeedButton4Click(); };
    Przycisk3->OnClick = [this](QObject*) { SpeedButton5Click(); };
    resize(800, 500);
}

Tffkatksiazka::~Tffkatksiazka() {
    if (ffkatksiazka == this) ffkatksiazka = nullptr;
}

void Tffkatksiazka::Pokaz() {
    // The refresh is needed even after NowyKatalog, which does not rebuild a hidden list.
    Odswiez(TOdswiez::Wszystko);
    if (!isVisible()) show();
    raise();
    activateWindow();
    CellEdi1->setFocus();
}

bool Tffkatksiazka::FiltrUstawiony() const {
    return std::any_of(Filtry.begin(), Filtry.end(), [](const std::string& t) { return !t.empty(); });
}

void Tffkatksiazka::NowyKatalog() {
    Filtry.fill(std::string());
    // A hidden list is left alone here, as Pokaz rebuilds it in full before showing it.
    if (isVisible()) Odswiez(TOdswiez::Wszystko);
}

// Missing values give an empty text: a volume below 1, no loans, an invalid dictionary entry. The
// year is written whatever its value, so 0 gives "0". An unknown k gives an empty text too.
std::string Tffkatksiazka::TekstKomorki(int k, const TKsiazka& b) {
    switch (k) {
        case KK_TYTUL: return std::string(b.tyt);
        case KK_SERIA: return Wpis(Serie, b.seria_wyd);
        case KK_AUTOR: return Wpis(Autorzy, b.aut);
        case KK_RODZAJ: return Lista(Rodzaje, b.rodz);
        case KK_WYDAWNICTWO: return Wpis(Wydawnictwa, b.wyd);
        case KK_ROK_WYDANIA: return std::to_string(b.rok_wyd);
        case KK_TOM: return b.tom >= 1 ? std::to_string(b.tom) : std::string();
        case KK_SYGNATURA: return std::string(b.sygn);
        case KK_NUMER_INW: return std::string(b.num_inw);
        case KK_ISBN: return std::string(b.isbn);
        case KK_KLUCZE: return Lista(Klucze, b.klucz);
        case KK_UKD: return std::string(b.ukd);
        case KK_OPIS: return std::string(b.opis);
        // As stored: the pre-denomination amounts are not converted here.
        case KK_CENA: return Kwota(b.cena);
        case KK_WARTOSC: return Kwota(b.wart);
        case KK_DENOMINACJA: return b.denom ? "Tak" : "";
        case KK_ODPOWIADA: return Wpis(Odpowiedzialni, b.odpow);
        case KK_DOWOD_NABYCIA: return std::string(b.dow_nab);
        case KK_FORMA_NABYCIA: return Wpis(FormyNabycia, b.form_nab);
        case KK_DATA_WPISU: return Data(b.data_wpis);
        case KK_NUMER_UBYTKU: return std::string(b.num_ubyt);
        case KK_DOWOD_KASACJI: return std::string(b.dow_kas);
        case KK_POWOD_KASACJI: return Wpis(PowodyKasacji, b.pow_kas);
        case KK_DATA_KASACJI: return Data(b.data_kas);
        case KK_IL_WYP: return b.wypozyczenia.empty() ? std::string() : std::to_string(b.wypozyczenia.size());
        case KK_UWAGI: return std::string(b.uwagi);
        default: return std::string();
    }
}

void Tffkatksiazka::WypelnijOczko(int k, const TKsiazka& b, TTekstOczka& oczko) {
    if (Opcje->TrybKolorow == TOpcje::KOLORY_REKORDU) oczko.UstawKolor(b.kolor);
    else if (Opcje->TrybKolorow == TOpcje::KOLORY_KOLUMNY && k >= 0 && k < KOLUMN_KSIAZKI)
        oczko.UstawKolor(Opcje->KatalogKsiazki[static_cast<size_t>(k)].Kolor);
    oczko.UstawTekst(0, TekstKomorki(k, b));
    // This comes last so that the lent colour wins over the record or column colour set above.
    if (!b.Obecna()) oczko.UstawKolor(Opcje->Kolory[TOpcje::KOLOR_WYPOZYCZONEJ]);
}

void Tffkatksiazka::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    // A position outside the table leaves oczko as it came, which also covers an empty list.
    if (x < 0 || x >= IleKolumn() || y < 0 || y >= IleWierszy()) return;
    const int32_t r = Rekord(y);
    // Row y is first turned into a record number, which is checked against the present size of
    // Ksiazki, since that may have changed after the rows were built.
    if (r >= 0 && static_cast<size_t>(r) < Ksiazki->size()) WypelnijOczko(KolumnaId(x), (*Ksiazki)[static_cast<size_t>(r)], oczko);
}

void Tffkatksiazka::CellEdi1TopInfo(TCellEdi*, int x, TTekstOczka& oczko) {
    const int32_t k = KolumnaId(x);
    // The id indexes KatalogKsiazki next, so one outside the book column set gets no header.
    if (k < 0 || k >= KOLUMN_KSIAZKI) return;
    const TOpcja& kolumna = Opcje->KatalogKsiazki[static_cast<size_t>(k)];
    oczko.UstawTekst(0, DwuwierszowyNaglowek(kolumna.Naglowek));
    oczko.UstawKolor(kolumna.Kolor);
}

void Tffkatksiazka::CellEdi1ZmianaKomorki(TCellEdi*, int, int) {
    std::string pusty;
    TekstBiezacejKomorki(pusty);
}

// Fills a scratch TTekstOczka through CellEdi1Oczko, so the box shows the very text of the grid's
// cell. The result goes to Memo1 alone, and the caller's tekst comes back empty; callers here pass
// a throwaway string.
void Tffkatksiazka::TekstBiezacejKomorki(std::string& tekst) {
    tekst.clear();
    const int x = CellEdi1->GetKurx(), y = CellEdi1->GetKury();
    TTekstOczka oczko;
    CellEdi1Oczko(CellEdi1, x, y, oczko);
    Memo1->setPlainText(plat::QTekst(oczko.DajTekst(0)));
}

void Tffkatksiazka::PoOdswiezeniu() {
    // The current cell may stand for another record now, so the box is refreshed along with the
    // counts.
    std::string pusty;
    TekstBiezacejKomorki(pusty);
    setWindowTitle(QString::fromUtf8(" Katalog książek. Wszystkie: %1, widoczne: %2")
                       .arg(Ksiazki->size())
                       .arg(IleWierszy()));
    // The colours of the filter button tell a list with a filter set from an unfiltered one.
    const bool filtr = FiltrUstawiony();
    Przycisk1->SetKolorTla1(filtr ? 0x80FFFF : 0xEFC6A0);
    Przycisk1->SetKolorTla2(filtr ? 0xD9FFFF : 0xF1DBDA);
}

// Passes Filtry itself and not a copy, so the dialog's changes are in place for the rebuilds it
// starts while still open. Without a dialog the answer is false.
bool Tffkatksiazka::Filtruj() { return ffkatfiltr && ffkatfiltr->Pokaz(Filtry, true); }

// Translates display position i into a column id. The id is written only when the result is true.
bool Tffkatksiazka::KolumnaWidoczna(int i, int32_t& id) {
    if (i < 0 || i >= Opcje->LiczbaKolumn(TAB_KATALOG_KSIAZKI)) return false;
    id = Opcje->Kolumna(TAB_KATALOG_KSIAZKI, i);
    return true;
}

void Tffkatksiazka::PrzygotujFiltry() {
    filtry_.clear();
    zapytania_ = Opcje->ZlozonePytania != 0;
    // Without a filter window the texts match from the start of a cell: "mski" then misses
    // "Żeromski", which SzukajGdziekolwiek would find.
    tryb_ = ffkatfiltr && ffkatfiltr->Gdziekolwiek() ? SzukajGdziekolwiek : SzukajOdPoczatku;
    const int n = std::min(Opcje->LiczbaKolumn(TAB_KATALOG_KSIAZKI), KOLUMN_KSIAZKI);
    for (int j = 0; j < n; ++j) {
        const std::string& tekst = Filtry[static_cast<size_t>(j)];
        // An empty text lets every cell through.
        if (tekst.empty()) continue;
        // The display position is resolved to a column id once, so PasujeDoFiltru need not do it
        // for each record. The query is parsed only when compound queries are on; otherwise an
        // empty parser fills the field and the plain text is compared.
        filtry_.push_back({Opcje->Kolumna(TAB_KATALOG_KSIAZKI, j), tekst, zapytania_ ? TFiltrParser(tekst) : TFiltrParser()});
    }
}

// Gives two answers: false means that there is no record i, while an existing record gives true
// and ukryty says whether to leave it out.
bool Tffkatksiazka::PasujeDoFiltru(int i, bool& ukryty) {
    if (i < 0 || static_cast<size_t>(i) >= Ksiazki->size()) return false;
    // The filters are read once per rebuild, which always starts here.
    if (i == 0) PrzygotujFiltry();
    const TKsiazka& b = (*Ksiazki)[static_cast<size_t>(i)];
    // A written-off holding is never listed.
    ukryty = !b.Obecna(true);
    // The filters are joined by "and": the first that fails hides the record and ends the loop. A
    // written-off holding enters with ukryty set and skips the tests.
    for (size_t j = 0; j < filtry_.size() && !ukryty; ++j) {
        const TFiltrKolumny& f = filtry_[j];
        const std::string tekst = TekstKomorki(f.kolumna, b);
        ukryty = zapytania_ ? !PasujeDoZapytania(tekst, f.zapytanie, tryb_) : !PasujeSlowo(tekst, f.tekst, tryb_);
    }
    return true;
}
