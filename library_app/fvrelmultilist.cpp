/*
 * Runs the dictionary picker as a modal dialog over wybor_, which holds both lists while the grids
 * only draw them through callbacks. WybierzWiele and WybierzJeden load wybor_, let Otworz run the
 * dialog, and copy the choice back unless Anulowano was set. Changes to the choice or the typed
 * line end in Odswiez, which recomputes the lists for the typed text and then resizes and repaints
 * the grids. Programmatic changes of the typed line are fenced by laduje_, so their callers
 * refresh once themselves.
 */
#include "fvrelmultilist.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "cp1250.h"
#include "fopcje.h"
#include "limity.h"
#include "okna.h"
#include "pomoc.h"
#include "prostokatokna.h"
#include "qtekst.h"

Tffvrelmultilist* ffvrelmultilist = nullptr;

namespace {

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

constexpr int kBlokStanu = 4;
constexpr int kKontekstPomocy = 150;
constexpr int kNajmniejszaSzerokosc = 450;

// One character of the code page.
QString Znak(char z) { return plat::QTekst(std::string(1, z)); }

// A letter of the code page (Polish ones included) or an ASCII digit.
bool LiteraLubCyfra(char z) {
    // Digits are accepted first because isLetter is false for them.
    if (z >= '0' && z <= '9') return true;
    const QString t = Znak(z);
    return t.size() == 1 && t.at(0).isLetter();
}

TCellEdi* Siatka(QWidget* rodzic, const char* nazwa, const char* naglowek) {
    auto* s = new TCellEdi(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->SetSzerInfo(30);
    s->SetDefaultSzerIo(150);
    s->SetIlx(1);
    s->WysInfoNaLinie();
    s->SetIly(1);
    s->SetKolumnyWMinimum(true);
    // Converted once and captured by value, since the callback outlives this function and its
    // argument.
    const std::string tytul = plat::Utf8DoCp1250(naglowek);
    s->OnTopInfo = [tytul](TCellEdi*, int, TTekstOczka& o) {
        o.UstawTekst(0, tytul);
        o.Podoczko.Just = o.Podoczko.JustVert = 1;
    };
    return s;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* napis, const char* podpowiedz) {
    auto* b = new QPushButton(QString::fromUtf8(napis), rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    // An auto-default button in a QDialog would react to Enter, which KeyDown handles for the
    // whole window.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

Tffvrelmultilist::Tffvrelmultilist(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("ffvrelmultilist"));
    setWindowTitle(QString::fromUtf8("Uzupełnianie zasobów"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(28);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1 = new QLabel(QString::fromUtf8("Nie ma w słowniku"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet("color: red; font-weight: bold;");
    Label1->hide();
    Button4 = Przycisk(this, "Button4", "Dodaj", "Dodaj do wybranych");
    Button3 = Przycisk(this, "Button3", "Dodaj", "Dodaj do niewybranych");
    SpeedButton1 = plat::PlaskiPrzycisk(this, style()->standardIcon(QStyle::SP_DialogCloseButton),
                                        QString::fromUtf8("Zamknij"), "SpeedButton1");
    CellEdi1 = Siatka(this, "CellEdi1", "Wybrane");
    // Rows can be dragged in the chosen grid only; OnPrzeniesionoRow below passes the two row
    // numbers to wybor_.
    CellEdi1->SetOptions(CellEdi1->Options() | Celledi::goRowMoving);
    CellEdi2 = Siatka(this, "CellEdi2", "Niewybrane");
    Button1 = Przycisk(this, "Button1", "<<", "Dołącz do wybranych");
    Button2 = Przycisk(this, "Button2", ">>", "Wyklucz z wybranych");

    auto* gora = new QHBoxLayout;
    gora->addWidget(Memo1, 1);
    gora->addWidget(SpeedButton1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Label1, 1);
    przyciski->addWidget(Button4);
    przyciski->addWidget(Button3);
    auto* srodek = new QVBoxLayout;
    srodek->addStretch(1);
    srodek->addWidget(Button1);
    srodek->addWidget(Button2);
    srodek->addStretch(1);
    auto* listy = new QHBoxLayout;
    listy->addWidget(CellEdi1, 1);
    listy->addLayout(srodek);
    listy->addWidget(CellEdi2, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addLayout(przyciski);
    uklad->addLayout(listy, 1);
    resize(434, 466);

    CellEdi1->OnOczko = [this](TCellEdi*, int, int y, TTekstOczka& o) {
        o.UstawTekst(0, wybor_.TekstWybranego(y));
        o.UstawKolor(wybor_.KolorWybranego(y));
    };
    CellEdi2->OnOczko = [this](TCellEdi*, int, int y, TTekstOczka& o) {
        o.UstawTekst(0, wybor_.TekstNiewybranego(y));
        o.UstawKolor(wybor_.KolorNiewybranego(y));
    };
    // A click in one grid runs the button that moves the entry to the other: the chosen grid
    // excludes, the other one includes.
    CellEdi1->OnMyszWOczkuAkcja = [this](TCellEdi*, int, int, int, int, int przycisk) {
        if (przycisk == 1) Button2Click();
    };
    CellEdi2->OnMyszWOczkuAkcja = [this](TCellEdi*, int, int, int, int, int przycisk) {
        if (przycisk == 1) Button1Click();
    };
    CellEdi1->OnPrzeniesionoRow = [this](TCellEdi*, int f, int g) {
        if (wybor_.Zamien(f, g)) Odswiez();
    };
    // The lambda captures the grid pointer by value, so each grid opens the options for itself;
    // ffopcje is tested at the click because it may not exist then.
    for (TCellEdi* s : {CellEdi1, CellEdi2})
        s->OnLeftTopAkcja = [s](TCellEdi*, int, plat::TShiftState) {
            if (ffopcje) ffopcje->Edytuj(s, TEdycjaOpcji::Zwykle);
        };

    // Typing refreshes at once, while text set by UstawWpisany does not, so its callers can finish
    // their own steps first.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!laduje_) Odswiez();
    });
    connect(Button1, &QPushButton::clicked, this, &Tffvrelmultilist::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tffvrelmultilist::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tffvrelmultilist::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tffvrelmultilist::Button4Click);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { accept(); });
    PowiazOkno(kBlokStanu, this);
}

Tffvrelmultilist::~Tffvrelmultilist() {
    // Passing null under the same block number withdraws the pointer registered by the constructor
    // before this object is gone.
    PowiazOkno(kBlokStanu, nullptr);
    if (ffvrelmultilist == this) ffvrelmultilist = nullptr;
}

// The pick works inside wybor_, and lista is written only after the cancel test, so a cancelled
// pick leaves it untouched. An accepted pick may also yield an empty list.
bool Tffvrelmultilist::WybierzWiele(TStrItemy& slownik, TWektor<unsigned short>& lista, uint16_t& key,
                                    const QString& tytul) {
    wybor_.Zacznij(&slownik, lista, true);
    setWindowTitle(tytul);
    Otworz(key);
    if (Anulowano) return false;
    lista = wybor_.Wybrane();
    return true;
}

bool Tffvrelmultilist::WybierzJeden(TStrItemy& slownik, unsigned short& indeks, uint16_t& key, const QString& tytul) {
    TWektor<unsigned short> jeden;
    // No entry becomes an empty list here and is turned back below: 32000 gives no chosen rows,
    // and no chosen rows give 32000.
    if (indeks != kBrakWpisu) jeden.Dodaj(indeks);
    wybor_.Zacznij(&slownik, jeden, false);
    setWindowTitle(tytul);
    Otworz(key);
    if (Anulowano) return false;
    indeks = wybor_.Wybrane().empty() ? kBrakWpisu : wybor_.Wybrane()[0];
    return true;
}

// Sets Anulowano afresh on every start, because the same window object serves one pick after
// another. With "~" it returns without exec and with Anulowano still false, so the callers store
// the cleared choice as an accepted one.
void Tffvrelmultilist::Otworz(uint16_t& key) {
    Anulowano = false;
    if (key == '~') {
        key = 0;
        wybor_.Wyczysc();
        return;
    }
    // The key is a character of the code page (a letter typed on a cell).
    const char z = static_cast<char>(key);
    // The range test guards the cast: a key of 321 would be cut to 65 and pass for the letter "A".
    // For an empty starting text the cursor position 1 is clamped to 0.
    UstawWpisany(key < 256 && LiteraLubCyfra(z) ? Znak(z) : QString(), 1);
    key = 0;
    Odswiez();
    CellEdi1->UstawKursor(0, 0);
    CellEdi2->UstawKursor(0, 0);
    plat::TNadOknem nad(*this);
    exec();
}

void Tffvrelmultilist::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Memo1->setFocus();
}

// Replaces the typed line without triggering the refresh in textChanged. The cursor is clamped to
// the text, so a caller may pass a position past the end.
void Tffvrelmultilist::UstawWpisany(const QString& tekst, int kursor) {
    laduje_ = true;
    Memo1->setPlainText(tekst);
    QTextCursor c = Memo1->textCursor();
    c.setPosition(std::clamp(kursor, 0, static_cast<int>(tekst.size())));
    Memo1->setTextCursor(c);
    laduje_ = false;
}

std::string Tffvrelmultilist::Wpisany() const { return plat::ZQTekstu(Memo1->toPlainText()); }

// The model is recomputed first because the row counts, the label and the buttons are all read
// from it. Each grid keeps at least one row, so an empty list still shows one blank line.
void Tffvrelmultilist::Odswiez() {
    wybor_.Odswiez(Wpisany());
    CellEdi1->SetIly(std::max<int>(1, static_cast<int>(wybor_.Wybrane().size())));
    CellEdi1->OdswiezAll();
    CellEdi2->SetIly(std::max<int>(1, static_cast<int>(wybor_.Niewybrane().size())));
    Label1->setVisible(wybor_.BrakWSlowniku());
    Button3->setEnabled(wybor_.BrakWSlowniku());
    Button4->setEnabled(wybor_.MoznaDodacDoWybranych());
    CellEdi2->OdswiezAll();
}

// Moves the cursor to the new row when several entries are chosen; in single-choice mode, or with
// one entry, it stays where it is.
void Tffvrelmultilist::WstawDoWybranych(int wiersz) {
    if (wybor_.Wiele() && wybor_.Wybrane().size() > 1) CellEdi1->SetKury(wiersz);
}

// Moving entries between the two lists changes no data: the list that
// opened the picker writes the choice (and marks a real change); an entry
// added to the dictionary marks the data where it is appended.
void Tffvrelmultilist::Button1Click() {
    // Both cursor rows are passed: the entry to take and the place in the chosen list. A negative
    // result means there is no new row to show.
    const int wiersz = wybor_.Dolacz(CellEdi2->GetKury(), CellEdi1->GetKury());
    if (wiersz >= 0) {
        // The rows must be there before the cursor can stand on the new one.
        CellEdi1->SetIly(std::max<int>(1, static_cast<int>(wybor_.Wybrane().size())));
        WstawDoWybranych(wiersz);
        Odswiez();
    }
    CellEdi1->setFocus();
}

void Tffvrelmultilist::Button2Click() {
    // The grid shows one row even for an empty list, so a click can arrive with nothing to
    // exclude.
    if (!wybor_.Wybrane().empty()) {
        wybor_.Wyklucz(CellEdi1->GetKury());
        Odswiez();
    }
    CellEdi1->setFocus();
}

void Tffvrelmultilist::Button3Click() {
    // The count of refusals is compared before and after, to tell a full dictionary, which the
    // user is told about, from other refusals, which pass silently.
    const size_t odmowy = OdmowyPelnychSlownikow();
    if (wybor_.DodajDoSlownika() < kBrakWpisu) Odswiez();
    else if (OdmowyPelnychSlownikow() != odmowy) ZglosPelnySlownik(this);
}

void Tffvrelmultilist::Button4Click() {
    const size_t przed = wybor_.Wybrane().size();
    int wiersz = -1;
    const size_t odmowy = OdmowyPelnychSlownikow();
    if (!wybor_.DodajDoWybranych(CellEdi1->GetKury(), wiersz)) {
        if (OdmowyPelnychSlownikow() != odmowy) ZglosPelnySlownik(this);
        return;
    }
    // In multiple-choice mode the cursor moves only if the list grew. In single-choice mode the
    // test is skipped, as the count alone need not show a replaced entry.
    if (wybor_.Wybrane().size() > przed || !wybor_.Wiele()) {
        CellEdi1->SetIly(std::max<int>(1, static_cast<int>(wybor_.Wybrane().size())));
        WstawDoWybranych(wiersz);
    }
    Odswiez();
}

void Tffvrelmultilist::reject() {
    // Esc and the close box come here; only Esc cancels.
    accept();
}

void Tffvrelmultilist::KeyDown(uint16_t& Key, plat::TShiftState) {
    switch (Key) {
        // Delete takes the "~" path of KeyPress, which empties the typed line and leaves the
        // chosen entries alone. KeyPress zeroes its own character, so Key must be zeroed here.
        case plat::VK_DELETE: {
            Key = 0;
            char z = '~';
            KeyPress(z);
            break;
        }
        case plat::VK_RETURN:
            Key = 0;
            // The dialog accepts whether or not the typed text could be added, so Enter on an
            // empty line simply confirms the choice.
            Button4Click();
            accept();
            break;
        case plat::VK_ESCAPE:
            Key = 0;
            Anulowano = true;
            // The base version is called on purpose: the override above would accept the dialog.
            QDialog::reject();
            break;
        case plat::VK_F1:
            Key = 0;
            plat::PokazPomoc(kKontekstPomocy);
            break;
        default: break;
    }
}

void Tffvrelmultilist::KeyPress(char& Key) {
    if (Key == '~') {
        Key = 0;
        UstawWpisany(QString(), 0);
        Odswiez();
        return;
    }
    // With the focus in the typed line the editor inserts the character itself. Otherwise it goes
    // in at the line's cursor: "x" at position 2 of "abc" gives "abxc" with the cursor at 3.
    if (LiteraLubCyfra(Key) && !Memo1->hasFocus()) {
        const QString tekst = Memo1->toPlainText();
        const int p = std::clamp(Memo1->textCursor().position(), 0, static_cast<int>(tekst.size()));
        UstawWpisany(tekst.left(p) + Znak(Key) + tekst.mid(p), p + 1);
        Key = 0;
        Odswiez();
    }
}

void Tffvrelmultilist::OddajStan(TStanOkna& stan) {
    OddajProstokat(*this, stan);
    TCellEdi* siatki[2] = {CellEdi1, CellEdi2};
    // Goes no further than the shorter of the stored list and the two grids.
    for (size_t g = 0; g < stan.siatki.size() && g < 2; ++g) {
        uklad::TUkladSiatki u = siatki[g]->DajUklad();
        // An equal layout is left alone, which keeps the second value stored beside it; a missing
        // or different one is replaced whole, with -1 there.
        if (!stan.siatki[g] || !(stan.siatki[g]->uklad == u)) stan.siatki[g] = TStanSiatki{std::move(u), -1};
    }
}

void Tffvrelmultilist::WezStan(const TStanOkna& stan) {
    WezProstokat(*this, stan);
    // A stored width below 450 is raised to 450 with the height kept; this also covers the 434 set
    // in the constructor.
    if (width() < kNajmniejszaSzerokosc) resize(kNajmniejszaSzerokosc, height());
    TCellEdi* siatki[2] = {CellEdi1, CellEdi2};
    for (size_t g = 0; g < stan.siatki.size() && g < 2; ++g)
        if (stan.siatki[g]) siatki[g]->UstawUklad(stan.siatki[g]->uklad);
}
