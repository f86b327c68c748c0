/*
 * Edits the program options on one general page and a page for each column table. Wykonaj drives
 * the round trip: Wypelnij copies Opcje into the controls, exec shows the dialog, and Zapisz
 * copies the controls back unless cancelled_ was set. Clicks on positions and colours change the
 * controls alone, so cancelling needs no undo. The column pages are built in the constructor from
 * the tables in Opcje, which must therefore exist before this window. Two options, numbers as
 * numbers and the scanner, are checked while saving and can end up off although their boxes were
 * ticked.
 */
#include "fvrelopcje.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "blad.h"
#include "cp1250.h"
#include "dialogi.h"
#include "fopcje.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "okna.h"
#include "opcje.h"
#include "pomoc.h"
#include "qtekst.h"
#include "radiogroup.h"
#include "zakladki.h"

Tffvrelopcje* ffvrelopcje = nullptr;

namespace {

constexpr int kSzerokoscStron = 772;
constexpr int kWysokoscStron = 505;
constexpr int kNajwiekszaPozycja = 99;

// The column pages: caption and column-table code, in page order.
struct TOpisStrony {
    const char* tytul;
    int kod;
};
// The index here is also the index into Strony, so the order of the rows sets the order of the
// tabs. A row too many does not compile, but a missing one would leave a null caption and code 0
// at the end.
constexpr TOpisStrony kStrony[Tffvrelopcje::LiczbaStronKolumn] = {
    {"Książka w Bazie Danych", TAB_KSIAZKI},
    {"Czytelnik w Bazie Danych", TAB_CZYTELNICY},
    {"Szukam książki", TAB_SZUKAJ_KSIAZKI},
    {"Szukam czytelnika", TAB_SZUKAJ_CZYTELNIKA},
    {"Karta książki", TAB_WYP_KSIAZKI},
    {"Karta czytelnika", TAB_WYP_CZYTELNIKA},
    {"Upomnienie", TAB_UPOMNIENIA},
    {"Księga Inwentarzowa", TAB_INWENTARZ},
    {"Księga Ubytków", TAB_UBYTKI},
    {"Książka w Katalogu", TAB_KATALOG_KSIAZKI},
    {"Czytelnik w Katalogu", TAB_KATALOG_CZYTELNICY},
};

const char* const kOpisKolejnosci =
    "Ustal kolejność prezentowania atrybutów w zestawieniu (wartość zero - niewidoczny). Ukryj ich jak najwięcej, "
    "pozostawiając tylko te, które mają dla Ciebie znaczenie.";

// The whole text as a 32-bit integer: an optional sign and decimal digits.
bool CalaLiczba32(std::string_view tekst, int32_t& wynik) {
    // std::from_chars takes a minus but not a plus, so the plus is removed by hand. "+-5" has to
    // be refused here, or the remaining "-5" would be read as a number.
    if (!tekst.empty() && tekst.front() == '+') {
        tekst.remove_prefix(1);
        if (!tekst.empty() && tekst.front() == '-') return false;
    }
    int32_t v = 0;
    const char* koniec = tekst.data() + tekst.size();
    const auto [p, blad] = std::from_chars(tekst.data(), koniec, v);
    // The second test demands that the whole text was used: "12a" stops at "a" and fails. Empty
    // text and 2147483648, one above the range, fail through the error code. On failure wynik
    // keeps its old value.
    if (blad != std::errc() || p != koniec) return false;
    wynik = v;
    return true;
}

bool CalaLiczba32(const QString& tekst, int32_t& wynik) { return CalaLiczba32(tekst.toStdString(), wynik); }

// A label that shows its text as it is, never as rich text.
QLabel* Napis(const QString& tekst, QWidget* rodzic, bool zawijany = false) {
    auto* l = new QLabel(rodzic);
    l->setTextFormat(Qt::PlainText);
    l->setText(tekst);
    l->setWordWrap(zawijany);
    return l;
}

// Called after each change of a position, so the background tells hidden columns (zero or less)
// from visible ones.
void PokolorujPozycje(TPozycjaKolumny& e, int pozycja) {
    plat::UstawKolor(e, QPalette::Base,
                     plat::QKolor(pozycja <= 0 ? Tffvrelopcje::KolorUkrytej : Tffvrelopcje::KolorWidocznej));
}

// Switches the numbers-as-numbers option on: every non-empty inventory and
// loss number (blanks around it removed) must be a whole 32-bit integer;
// then they are all replaced by their trimmed forms. At the first one that
// is not, the option goes off, error 5 is reported and no number changes.
void WlaczNumeryJakLiczby() {
    // The first pass only checks, so a bad number in the last book cannot leave the earlier ones
    // already trimmed. Blank numbers are skipped: a book without a loss number does not block the
    // option.
    for (size_t i = 0; i < Ksiazki->size(); ++i) {
        const TKsiazka& k = (*Ksiazki)[i];
        for (const TMalyTekst* numer : {&k.num_inw, &k.num_ubyt}) {
            const std::string_view t = plat::Przytnij(*numer);
            int32_t v = 0;
            if (!t.empty() && !CalaLiczba32(t, v)) {
                Opcje->NumeryJakLiczby = 0;
                EQuendraError blad(5);
                return;
            }
        }
    }
    // Reached only when every number passed. Just the surrounding blanks go: " 012 " becomes
    // "012", not "12".
    for (size_t i = 0; i < Ksiazki->size(); ++i) {
        TKsiazka& k = (*Ksiazki)[i];
        for (TMalyTekst* numer : {&k.num_inw, &k.num_ubyt}) *numer = plat::Przytnij(*numer);
    }
    Opcje->NumeryJakLiczby = 1;
}

}  // namespace

TPozycjaKolumny::TPozycjaKolumny(QWidget* owner) : QLineEdit(owner) {
    // The position is changed by mouse clicks and not by typing, so the text stays a number set by
    // this program.
    setReadOnly(true);
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    // The right button changes the position; it never opens a menu here.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// The base class handles the press first, then the owner's callback, if one is set, learns which
// button it was.
void TPozycjaKolumny::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (OnMouseDown) OnMouseDown(this, e->button());
}

// Qt sends the second of two quick presses as a double click. Treating it as a press makes fast
// clicking count one step for each click.
void TPozycjaKolumny::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

Tffvrelopcje::Tffvrelopcje(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Opcje"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    auto* uklad = new QVBoxLayout(this);
    PageControl1 = new plat::TZakladkiWielowierszowe(this);
    PageControl1->addTab(ZbudujOgolne(), QString::fromUtf8("Ogólne"));
    for (int s = 0; s < LiczbaStronKolumn; ++s) {
        // The code must be set before the page is built, because ZbudujStroneKolumn looks up its
        // table by it.
        Strony[static_cast<size_t>(s)].kod = kStrony[s].kod;
        PageControl1->addTab(ZbudujStroneKolumn(Strony[static_cast<size_t>(s)]), QString::fromUtf8(kStrony[s].tytul));
    }
    // The pages with their tabs 772 by 505 pixels, or as wide as the widest
    // page needs and as high as the tabs and the highest page then need.
    ensurePolished();
    // The size for an empty page is what the tabs and frame take by themselves. If that were 12
    // pixels wide, 772 - 12 = 760 would be left for the pages.
    const QSize ramka = PageControl1->RozmiarDlaStron(QSize(0, 0));
    int szerokosc = kSzerokoscStron - ramka.width();
    for (int s = 0; s < PageControl1->count(); ++s)
        szerokosc = std::max(szerokosc, PageControl1->widget(s)->minimumSizeHint().width());
    int wysokosc = 0;
    for (int s = 0; s < PageControl1->count(); ++s) {
        const QWidget* strona = PageControl1->widget(s);
        // The general page has wrapped labels, so its height depends on the width settled above.
        // The column pages have no layout and report the minimum height that ZbudujStroneKolumn
        // gave them.
        wysokosc = std::max(wysokosc, strona->hasHeightForWidth() ? strona->heightForWidth(szerokosc)
                                                                   : strona->minimumHeight());
    }
    const QSize strony = PageControl1->RozmiarDlaStron(QSize(szerokosc, wysokosc));
    // The height has a floor of 505, while the width already starts from 772 and can only have
    // grown.
    PageControl1->setFixedSize(strony.width(), std::max(kWysokoscStron, strony.height()));
    uklad->addWidget(PageControl1);

    auto* przyciski = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button2 = new QPushButton(QStringLiteral("Anuluj"), this);
    // Enter and Esc are the dialog's keys (KeyDown), not the buttons' defaults.
    for (QPushButton* b : {Button1, Button2}) b->setAutoDefault(false);
    przyciski->addStretch();
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    uklad->addLayout(przyciski);
    plat::Nazwij({{Button1, "Button1"}, {Button2, "Button2"}});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Comes last, when the layout holds the pages and the buttons and its size hint is complete.
    setFixedSize(sizeHint());
}

Tffvrelopcje::~Tffvrelopcje() {
    if (ffvrelopcje == this) ffvrelopcje = nullptr;
}

// Builds the general page and stores its controls in the members that Wypelnij and Zapisz use. The
// initial "14" is a placeholder: Wypelnij overwrites it before the dialog is shown by Wykonaj.
QWidget* Tffvrelopcje::ZbudujOgolne() {
    auto* strona = new QWidget;
    auto* uklad = new QHBoxLayout(strona);
    auto* lewa = new QVBoxLayout;
    auto* prawa = new QVBoxLayout;
    uklad->addLayout(lewa, 1);
    uklad->addSpacing(20);
    uklad->addLayout(prawa, 1);
    auto naglowek = [strona](const char* tekst) {
        QLabel* l = Napis(QString::fromUtf8(tekst), strona);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };

    auto* okres = new QHBoxLayout;
    okres->addWidget(Napis(QString::fromUtf8("Po ilu dniach upominać?"), strona));
    Edit1 = new QLineEdit(QStringLiteral("14"), strona);
    Edit1->setFixedWidth(60);
    okres->addWidget(Edit1);
    okres->addStretch();
    lewa->addLayout(okres);
    CheckBox1 = new QCheckBox(
        QString::fromUtf8("Numer inwentarzowy i kasacji traktuj jak liczbę (1, 2, 12, ...), nie tekst"), strona);
    lewa->addWidget(CheckBox1);
    lewa->addWidget(Napis(QString::fromUtf8("Numery powinny być traktowane jak liczby. Co prawda nie da się wprowadzić "
                                            "oznaczeń w rodzaju \"A/123\", \"123-N\", itd, ale będą dostępne "
                                            "mechanizmy kontroli kolejności numerów."),
                          strona, true));
    lewa->addSpacing(10);

    lewa->addWidget(naglowek("Kolory tabel:"));
    // The order must match Opcje->Kolory, because Wypelnij and Zapisz pair Shape[i] with Kolory[i]
    // by index alone. A reordered caption would describe another colour.
    const char* const kKolory[6] = {
        "Kolor książki wypożyczonej",
        "Kolor książki zlikwidowanej (zubytkowanej)",
        "Dana mozliwa do edycji",
        "Dana tylko do odczytu",
        "Suma danych (zwieńczenia Ksiąg Inwentarzowych, Rejestrów Ubytku, ...)",
        "Sytuacja błędna (brak danej, dana niewłaściwa, ...)",
    };
    auto* kolory = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        auto* k = new TKsztalt(strona);
        k->setFixedSize(17, 17);
        k->setCursor(Qt::PointingHandCursor);
        // Object names count from 1 and the array from 0: Shape[0] is named "Shape1".
        k->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        k->OnMouseDown = [this](TKsztalt* s) { Shape1MouseDown(s); };
        Shape[static_cast<size_t>(i)] = k;
        kolory->addWidget(k, i, 0);
        kolory->addWidget(Napis(QString::fromUtf8(kKolory[i]), strona), i, 1);
    }
    kolory->setColumnStretch(1, 1);
    lewa->addLayout(kolory);
    CheckBox2 = new QCheckBox(QString::fromUtf8("W bazach danych pokazuj kolor sytuacji błędnych"), strona);
    lewa->addWidget(CheckBox2);
    RadioGroup1 = new TRadioGroup(strona);
    RadioGroup1->setTitle(QString::fromUtf8("Kolor wnętrza tabel"));
    // The index of the choice is the value saved in TrybKolorow, 0 to 2, so reordering the items
    // would change the meaning of saved options.
    RadioGroup1->SetItems({QString::fromUtf8("Pozostaw kolor domyślny, definiowany w opcjach tabeli"),
                           QString::fromUtf8("Kolor wiersza weź z danej (książki, czytelnika, ...)"),
                           QString::fromUtf8("Kolor kolumny weź z rodzaju danej (Tytuł, Autor, ...)")});
    lewa->addWidget(RadioGroup1);
    lewa->addStretch();

    prawa->addWidget(naglowek("Skaner kodu paskowego:"));
    CheckBox3 = new QCheckBox(QString::fromUtf8("Mam skaner w systemie \"Code 39\""), strona);
    prawa->addWidget(CheckBox3);
    prawa->addWidget(Napis(QString::fromUtf8("Uwaga: skaner wykorzystuje cechy zasobu \"Tytuł\" i \"Numer "
                                             "Inwentarzowy\" oraz cechy czytelnika \"Imię\", \"Nazwisko\" i \"Numer "
                                             "karty\". Cechy te muszą być widoczne w zestawieniach."),
                           strona, true));
    prawa->addSpacing(10);
    prawa->addWidget(naglowek("Zapytania złożone"));
    CheckBox4 = new QCheckBox(QString::fromUtf8("Będę stosować złożone pytania."), strona);
    prawa->addWidget(CheckBox4);
    prawa->addWidget(Napis(QString::fromUtf8("Zapytanie złożone umożliwia stosowanie spójników \"i\" / \"lub\" "
                                             "podczas filtrowania, np. \"Encyklopedia lub czasopismo i CD\". Przy "
                                             "wielkiej ilości zasobów może spowolnić filtrowanie zbiorów."),
                           strona, true));
    prawa->addStretch();

    Edit1->setObjectName(QStringLiteral("Edit1"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    return strona;
}

// Fills pozycje and kolory in step, one element for each table row, so index i means the same
// column in the page and in the table. Captions are read once, here; Wypelnij later refreshes only
// positions and colours.
QWidget* Tffvrelopcje::ZbudujStroneKolumn(TStronaKolumn& strona) {
    auto* w = new QWidget;
    const std::span<const TOpcja> tabela = std::as_const(*Opcje).Tabela(strona.kod);
    const int n = static_cast<int>(tabela.size());
    // The captions 14 pixels high and the rows 15 apart, or as high as the
    // captions need and a pixel more apart.
    std::vector<QLabel*> podpisy;
    // The captions come from the data file: shown as they are.
    for (const TOpcja& kolumna : tabela) podpisy.push_back(Napis(plat::QTekst(kolumna.Naglowek), w));
    const int wysokosc = plat::RozmiarNapisow(podpisy, QSize(0, 14)).height();
    // Captions 14 pixels high give a step of 15 and put row 2 at 15 * 2 + 18 = 48; captions 18
    // high give a step of 19 and put it at 56.
    const int krok = std::max(15, wysokosc + 1);
    for (int i = 0; i < n; ++i) {
        const int gora = krok * i + 18;
        auto* e = new TPozycjaKolumny(w);
        e->setGeometry(30, gora, 20, 12);
        e->OnMouseDown = [this](TPozycjaKolumny* s, Qt::MouseButton b) { LabeledEdit1MouseDown(s, b); };
        e->EditLabel = podpisy[static_cast<size_t>(i)];
        // The caption starts 10 pixels right of the 20-pixel field, at 60, and one pixel higher.
        e->EditLabel->setGeometry(30 + 20 + 10, gora - 1, 220, wysokosc);
        auto* k = new TKsztalt(w);
        k->setGeometry(300, gora, 12, 12);
        k->setFixedSize(12, 12);
        k->OnMouseDown = [this](TKsztalt* s) { Shape1MouseDown(s); };
        strona.pozycje.push_back(e);
        strona.kolory.push_back(k);
    }
    // The children are placed by hand, so no layout reports a size; the constructor relies on this
    // height to make the dialog tall enough for the longest table.
    w->setMinimumHeight(krok * n + 18);
    QLabel* opis = Napis(QString::fromUtf8(kOpisKolejnosci), w, true);
    // The text stands right of the colour squares, which end at 300 + 12 = 312.
    opis->setGeometry(340, 18, kSzerokoscStron - 360, 80);
    return w;
}

// Runs before every showing, which also wipes out whatever a cancelled session left in the
// controls.
void Tffvrelopcje::Wypelnij() {
    for (TStronaKolumn& strona : Strony) {
        const std::span<const TOpcja> tabela = std::as_const(*Opcje).Tabela(strona.kod);
        // Bounded by both sizes, because the controls were created for the table as it was when
        // the window was built.
        for (size_t i = 0; i < strona.pozycje.size() && i < tabela.size(); ++i) {
            strona.pozycje[i]->setText(QString::number(tabela[i].Pozycja));
            PokolorujPozycje(*strona.pozycje[i], tabela[i].Pozycja);
            strona.kolory[i]->SetKolor(tabela[i].Kolor);
        }
    }
    Edit1->setText(QString::number(Opcje->OkresWypozyczenia));
    CheckBox1->setChecked(Opcje->NumeryJakLiczby != 0);
    CheckBox2->setChecked(Opcje->KolorujBledy != 0);
    CheckBox3->setChecked(Opcje->Skaner != 0);
    CheckBox4->setChecked(Opcje->ZlozonePytania != 0);
    // A mode outside the three choices (older files are not range-checked)
    // shows as the first choice.
    const int32_t tryb = Opcje->TrybKolorow;
    // A stored 7 shows as choice 0, and accepting the dialog then saves 0 in its place.
    RadioGroup1->SetItemIndex(tryb >= 0 && tryb < RadioGroup1->ItemCount() ? tryb : 0);
    for (size_t i = 0; i < Shape.size(); ++i) Shape[i]->SetKolor(Opcje->Kolory[i]);
}

// Copies the controls into Opcje. The column pages go first because the scanner check further down
// reads positions from Opcje, and the column order is settled at the end, when the new positions
// are in. The data are marked as modified even if the user accepted without changing a value.
void Tffvrelopcje::Zapisz() {
    for (TStronaKolumn& strona : Strony) {
        const std::span<TOpcja> tabela = Opcje->Tabela(strona.kod);
        for (size_t i = 0; i < strona.pozycje.size() && i < tabela.size(); ++i) {
            int32_t pozycja = 0;
            // Clicks do not raise a position above 99, so it fits the 8-bit field. Text that is
            // not a whole number leaves the old position.
            if (CalaLiczba32(strona.pozycje[i]->text(), pozycja)) tabela[i].Pozycja = static_cast<int8_t>(pozycja);
            tabela[i].Kolor = strona.kolory[i]->Kolor();
        }
    }
    int32_t okres = 0;
    // Text such as "14 dni" fails to convert and the previous period stays, with no message.
    if (CalaLiczba32(Edit1->text(), okres)) Opcje->OkresWypozyczenia = okres;

    // A ticked box is only a request: the helper sets the option to 1 or 0 itself, depending on
    // the numbers found in the books.
    if (CheckBox1->isChecked())
        WlaczNumeryJakLiczby();
    else
        Opcje->NumeryJakLiczby = 0;

    Opcje->KolorujBledy = CheckBox2->isChecked() ? 1 : 0;
    // With nothing selected the index is negative and is stored as 0, the first choice.
    Opcje->TrybKolorow = std::max(RadioGroup1->ItemIndex(), 0);
    for (size_t i = 0; i < Shape.size(); ++i) Opcje->Kolory[i] = Shape[i]->Kolor();

    if (CheckBox3->isChecked()) {
        // The scanner option needs the inventory number visible both in the book list and in the
        // book search, and the card number visible in the reader list. Position 0 in one of them
        // is enough to refuse it.
        const bool widoczne = Opcje->Ksiazki[KK_NUMER_INW].Pozycja >= 1 &&
                              Opcje->Czytelnicy[KC_NUMER_KARTY].Pozycja >= 1 &&
                              Opcje->SzukajKsiazki[KK_NUMER_INW].Pozycja >= 1;
        Opcje->Skaner = widoczne ? 1 : 0;
        // The option is already 0 when error 6 is raised, and the remaining options are still
        // saved.
        if (!widoczne) EQuendraError blad(6);
    } else {
        Opcje->Skaner = 0;
    }
    Opcje->ZlozonePytania = CheckBox4->isChecked() ? 1 : 0;
    Opcje->UstalKolejnoscKolumn();
    Ogolne->Zmieniony = true;
}

bool Tffvrelopcje::Wykonaj() {
    // The window is reused, so a cancel from the previous run must not carry over.
    cancelled_ = false;
    Wypelnij();
    // Closing through the window's close box leaves cancelled_ false: it counts as OK.
    exec();
    // On cancel Opcje has not been touched, so returning is enough.
    if (cancelled_) return false;
    Zapisz();
    return true;
}

// Left adds one up to 99 and right takes one off down to 0: 98 goes to 99 and stays there, 1 goes
// to 0 and the field takes the hidden colour. Other buttons rewrite the same value. Text that does
// not convert counts as 0.
void Tffvrelopcje::LabeledEdit1MouseDown(TPozycjaKolumny* Sender, Qt::MouseButton Button) {
    int32_t p = 0;
    CalaLiczba32(Sender->text(), p);
    if (Button == Qt::LeftButton && p < kNajwiekszaPozycja)
        ++p;
    else if (Button == Qt::RightButton && p > 0)
        --p;
    Sender->setText(QString::number(p));
    PokolorujPozycje(*Sender, p);
}

// Serves the squares of the general page and of the column pages alike. The new colour is kept in
// the square until Zapisz reads it, and a dismissed colour dialog leaves the old one.
void Tffvrelopcje::Shape1MouseDown(TKsztalt* Sender) {
    QColor kolor = plat::QKolor(Sender->Kolor());
    if (plat::WybierzKolor(this, kolor)) Sender->SetKolor(plat::ZQKoloru(kolor));
}

void Tffvrelopcje::Button1Click() {
    cancelled_ = false;
    close();
}

void Tffvrelopcje::Button2Click() {
    // Set before close, because Wykonaj reads the flag as soon as exec returns.
    cancelled_ = true;
    close();
}

void Tffvrelopcje::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Repeated at each showing, so a position the user dragged the dialog to is not kept.
    plat::WysrodkujNaEkranie(*this);
}

void Tffvrelopcje::KeyDown(uint16_t& Key, plat::TShiftState) {
    switch (Key) {
        case plat::VK_RETURN:
            Key = 0;
            Button1Click();
            break;
        // Esc has to be taken here: the dialog's own handling would close it with cancelled_ still
        // false, which Wykonaj counts as OK. Zeroing Key marks the keystroke as used.
        case plat::VK_ESCAPE:
            Key = 0;
            Button2Click();
            break;
        case plat::VK_F1:
            Key = 0;
            plat::PokazPomoc(KontekstPomocy);
            break;
        default:
            break;
    }
}

// Typed characters are left unchanged, so they reach the focused control, such as the period
// field.
void Tffvrelopcje::KeyPress(char&) {}
