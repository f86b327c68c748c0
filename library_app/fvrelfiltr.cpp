/*
 * Keeps one dialog whose fixed controls are made in the constructor, while the caption and
 * edit-box rows are built by Pokaz for the list that opens it and deleted before Pokaz returns. In
 * between, teksty_, zapytania_ and lista_ refer to the caller's own data, and CzytajPola writes
 * the typed texts and their parsed forms straight into it. While the dialog is open, Button4Click
 * carries the texts to the list: it stores them, has the list rebuilt and then refreshes the
 * counts. Row filters come back through PasujeKolumna, which takes the match mode from the global
 * ffvrelfiltr.
 */
#include "fvrelfiltr.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "barcodec39.h"
#include "czytelnicy.h"
#include "fvreluniwer.h"
#include "ksiazki.h"
#include "okna.h"
#include "opcje.h"
#include "pomoc.h"
#include "prostokatokna.h"
#include "qtekst.h"
#include "radiogroup.h"
#include "slowniki.h"
#include "statystyka.h"

Tffvrelfiltr* ffvrelfiltr = nullptr;

namespace {

constexpr int kBlokStanu = 10;
constexpr int kKontekstPomocy = 370;
constexpr int kGoraRadia = 34;
constexpr int kWysokoscRadia = 27;
constexpr int kWiersz = 16;
constexpr int kWysokoscPrzycisku = 25;
constexpr int kSzerokosc = 300;
constexpr uint32_t kKolorPola = 0xB3FFFF;

// The column table of a listing kind: the options' table of its code, the
// dictionary list or the summaries.
std::span<const TOpcja> TabelaListy(int rodzaj) {
    // Without options the span is empty, so a caption lookup yields an empty string and a colour
    // lookup its grey fallback.
    if (!Opcje) return {};
    if (JestListaSlownika(rodzaj)) return Opcje->Slownik;
    if (JestZestawieniem(rodzaj)) return Opcje->Zestawienie;
    return std::as_const(*Opcje).Tabela(KodTabeliListy(rodzaj));
}

// Dictionary and summary lists show their whole table; other kinds show as many columns as the
// options count for their table code. A negative code or missing options gives 0, which leaves the
// dialog without rows.
int WidoczneKolumny(int rodzaj) {
    if (JestListaSlownika(rodzaj) || JestZestawieniem(rodzaj)) return static_cast<int>(TabelaListy(rodzaj).size());
    const int kod = KodTabeliListy(rodzaj);
    return kod >= 0 && Opcje ? Opcje->LiczbaKolumn(kod) : 0;
}

// Counts the records of the store behind the list, not the rows of the kind: the inventory and
// losses listings, for example, both report the size of Ksiazki. A store that does not exist
// counts as 0.
int LiczbaRekordowListy(int rodzaj) {
    switch (rodzaj) {
        case LISTA_CZYTELNICY:
        case LISTA_SZUKAJ_CZYTELNIKA: return Czytelnicy ? static_cast<int>(Czytelnicy->size()) : 0;
        case LISTA_KSIAZKI:
        case LISTA_SZUKAJ_KSIAZKI:
        case LISTA_INWENTARZ:
        case LISTA_UBYTKI:
        case LISTA_PRZESZACOWANIE:
        case LISTA_USUWANIE_UBYTKOW: return Ksiazki ? static_cast<int>(Ksiazki->size()) : 0;
        default: {
            const TStrItemy* s = Slownik(SlownikStatystyki(rodzaj));
            return s ? static_cast<int>(s->size()) : 0;
        }
    }
}

const char* TytulFiltru(int rodzaj) {
    // The dictionary decides first. Only a kind with none of the dictionaries named here reaches
    // the last line, where the two reader kinds get the readers' title and the rest the books'
    // title.
    switch (SlownikStatystyki(rodzaj)) {
        case SlAutorzy: return "Filtr autorów";
        case SlWydawnictwa: return "Filtr wydawców";
        case SlSerie: return "Filtr serii wydawniczych";
        case SlRodzaje: return "Filtr rodzajów książek";
        case SlKlucze: return "Filtr kluczy własnych";
        case SlOdpowiedzialni: return "Filtr osób odpowiedzialnych";
        case SlFormyNabycia: return "Filtr form nabycia";
        case SlPowodyKasacji: return "Filtr powodów kasacji";
        case SlPlacowki: return "Filtr placówek";
        case SlPoziomy: return "Filtr poziomów nauczania";
        case SlOddzialy: return "Filtr oddziałów";
        case SlTypyCzytelnikow: return "Filtr rodzajów czytelników";
        default: break;
    }
    return rodzaj == LISTA_CZYTELNICY || rodzaj == LISTA_SZUKAJ_CZYTELNIKA ? "Filtr czytelników" : "Filtr książek";
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const char* styl) {
    auto* l = new QLabel(rodzic);
    l->setObjectName(QString::fromLatin1(nazwa));
    // Plain text keeps a caption that contains markup characters from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QString::fromLatin1(styl));
    return l;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* napis, const char* podpowiedz, int x) {
    auto* b = new QPushButton(QString::fromUtf8(napis), rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setToolTip(QString::fromUtf8(podpowiedz));
    // Push buttons in a QDialog are auto-default, so Enter could press one of them by itself; here
    // Enter is left to KeyPress.
    b->setAutoDefault(false);
    // Only a starting place: the constructor sets the final x and width, and Pokaz moves the
    // button below the rows.
    b->setGeometry(x, 0, 66, kWysokoscPrzycisku);
    return b;
}

QFont Arial(int punkty) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(punkty);
    return f;
}

}  // namespace

Tffvrelfiltr::Tffvrelfiltr(QWidget* rodzic) : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("ffvrelfiltr"));
    setWindowTitle(QString::fromUtf8("Pokaż wiersze zaczynające się:"));
    setAutoFillBackground(true);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    Label3 = Etykieta(this, "Label3", "color: navy; font-weight: bold; font-size: 11px;");
    Label3->setText(QString::fromUtf8("Wszystkich: ???"));
    Label3->setGeometry(10, 4, 140, 14);
    Label4 = Etykieta(this, "Label4", "color: maroon; font-weight: bold; font-size: 11px;");
    Label4->setText(QString::fromUtf8("Widocznych: ???"));
    Label4->setGeometry(150, 4, 140, 14);
    Label1 = Etykieta(this, "Label1", "font-family: Arial; font-size: 9px;");
    Label1->setGeometry(10, 19, 280, 13);
    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(QString::fromUtf8("Jak szukać?"));
    RadioGroup1->SetColumns(3);
    RadioGroup1->SetItems({QString::fromUtf8("Gdziekolwiek"), QString::fromUtf8("Od początku"), QString::fromUtf8("Dokładnie")});
    RadioGroup1->SetItemIndex(SzukajGdziekolwiek);
    // The three choices stand in one line under the caption, each whole.
    RadioGroup1->layout()->setContentsMargins(6, 0, 6, 2);
    RadioGroup1->layout()->setSpacing(4);
    const QSize radio = RadioGroup1->minimumSizeHint();
    // Takes the larger of the planned size and what the captions need. Pokaz derives the first
    // row's position and the dialog's width from this rectangle.
    RadioGroup1->setGeometry(10, kGoraRadia, std::max(kSzerokosc - 20, radio.width()),
                             std::max(kWysokoscRadia, radio.height()));
    // Assigned after the initial choice is set, so that setting it cannot run Button4Click during
    // construction.
    RadioGroup1->OnClick = [this](QObject*) { Button4Click(); };

    Button1 = Przycisk(this, "Button1", "OK", "Zamknij i zastosuj filtry", 10);
    Button2 = Przycisk(this, "Button2", "Anuluj", "Zamknij filtry, ale nie akceptuj", 80);
    Button3 = Przycisk(this, "Button3", "Czyść", "Wyczyść wszystkie pola filtra", 150);
    Button4 = Przycisk(this, "Button4", "Zastosuj", "Przelicz, odśwież tabelę pod spodem...", 220);
    // Side by side, each 66 pixels wide or as wide as the longest caption needs.
    const std::initializer_list<QPushButton*> przyciski{Button1, Button2, Button3, Button4};
    int szerokosc = 66;
    // The widest caption decides for the whole row. If it needs 70 pixels, each button becomes 78
    // wide and they stand at 10, 92, 174 and 256; with the minimum of 66 they stand at 10, 80, 150
    // and 220.
    for (QPushButton* b : przyciski) szerokosc = std::max(szerokosc, b->fontMetrics().horizontalAdvance(b->text()) + 8);
    int x = 10;
    for (QPushButton* b : przyciski) {
        b->setGeometry(x, b->y(), szerokosc, b->height());
        x += szerokosc + 4;
    }
    connect(Button1, &QPushButton::clicked, this, &Tffvrelfiltr::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tffvrelfiltr::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tffvrelfiltr::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tffvrelfiltr::Button4Click);
    for (QLabel* l : {Label1, Label3, Label4}) l->installEventFilter(this);
    PowiazOkno(kBlokStanu, this);
}

Tffvrelfiltr::~Tffvrelfiltr() {
    PowiazOkno(kBlokStanu, nullptr);
    // Another instance may be the registered one, so the global is cleared only when it points
    // here. TrybSzukania then falls back to SzukajGdziekolwiek.
    if (ffvrelfiltr == this) ffvrelfiltr = nullptr;
}

bool Tffvrelfiltr::Pokaz(int rodzaj, std::span<std::string> teksty, std::span<TFiltrParser> zapytania,
                         Tffvreluniwer& lista, bool odswiezaj) {
    // The close box leaves this flag alone, so a cancel in an earlier call would otherwise make
    // this one count as cancelled too.
    Anulowano = false;
    teksty_ = teksty;
    zapytania_ = zapytania;
    lista_ = &lista;
    odswiezaj_ = odswiezaj;
    LiczbaRekordow = LiczbaRekordowListy(rodzaj);
    // Every column of a list may be hidden: then there is no row at all.
    LiczbaPol = std::min({WidoczneKolumny(rodzaj), lista.IleKolumn(), static_cast<int>(teksty.size()),
                          static_cast<int>(zapytania.size())});
    // With 7 visible columns, 9 columns in the list and 5 texts there are 5 rows, so row i is a
    // valid index in both spans. The lower bound keeps a negative count out of the layout sums.
    LiczbaPol = std::max(LiczbaPol, 0);
    setWindowTitle(QString::fromUtf8(TytulFiltru(rodzaj)));

    // QRect::bottom() is the last pixel inside the rectangle, hence the + 1 before the gap of 10.
    // A group 27 high at 34 ends at 60, so the rows start at 71.
    const int y0 = RadioGroup1->geometry().bottom() + 1 + 10;
    for (int i = 0; i < LiczbaPol; ++i) {
        QLabel* l = Etykieta(this, "", "");
        l->setObjectName(QStringLiteral("Etykieta%1").arg(i));
        l->setFont(Arial(8));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The texts are indexed by display position, the caption table by column id; KolumnaId
        // translates between the two.
        l->setText(plat::QTekst(NaglowekKolumnyListy(rodzaj, lista.KolumnaId(i))));
        l->installEventFilter(this);
        auto* p = new QLineEdit(this);
        p->setObjectName(QStringLiteral("Pole%1").arg(i));
        p->setFrame(false);
        p->setFont(Arial(8));
        p->setTextMargins(0, 0, 0, 0);
        plat::UstawKolor(*p, QPalette::Base, plat::QKolor(kKolorPola));
        p->setText(plat::QTekst(teksty[static_cast<size_t>(i)]));
        Etykiety.push_back(l);
        Pola.push_back(p);
    }
    // The captions 120 pixels wide and the rows 15 high, or as wide and as
    // high as the captions need; the boxes stand beside the widest.
    const QSize rozmiar = plat::RozmiarNapisow(Etykiety, QSize(120, 15));
    const int szerokosc = rozmiar.width(), wysokosc = rozmiar.height();
    // One pixel separates the rows: captions 15 high give a step of 16, captions 18 high a step of
    // 19. With captions 120 wide the boxes start at 150.
    const int wiersz = std::max(kWiersz, wysokosc + 1), xPola = 20 + szerokosc + 10;
    for (size_t i = 0; i < Etykiety.size(); ++i) {
        const int y = y0 + wiersz * static_cast<int>(i);
        Etykiety[i]->setGeometry(20, y, szerokosc, wysokosc);
        Pola[i]->setGeometry(xPola, y, 130, wysokosc);
        Etykiety[i]->show();
        Pola[i]->show();
    }
    // The buttons stand below the last row (below the match mode when there is none).
    const int gora = y0 + wiersz * LiczbaPol + 4;
    // Only y changes, because the number of rows differs from list to list while the x positions
    // from the constructor stay valid.
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->move(b->x(), gora);
    setFixedSize(std::max({kSzerokosc, RadioGroup1->geometry().right() + 1 + 10, xPola + 130 + 20,
                           Button4->geometry().right() + 1 + 10}),
                 gora + kWysokoscPrzycisku + 30);
    if (!Pola.empty()) Pola.front()->setFocus();

    PokazStan();
    {
        plat::TNadOknem nad(*this, &lista);
        exec();
    }
    // Reads the boxes once more, so text typed after the last "Zastosuj" is taken as well. This
    // must come before UsunWiersze, which deletes the boxes.
    if (!Anulowano) CzytajPola();
    UsunWiersze();
    // The dialog outlives the call, so it drops its references to the caller's data. A null lista_
    // also keeps later clicks from applying anything.
    lista_ = nullptr;
    teksty_ = {};
    zapytania_ = {};
    return !Anulowano;
}

// Deleting a child widget also takes it off its parent, so the dialog's destructor does not delete
// it again. The vectors are emptied because their pointers are dead afterwards.
void Tffvrelfiltr::UsunWiersze() {
    for (QLabel* l : Etykiety) delete l;
    for (QLineEdit* p : Pola) delete p;
    Etykiety.clear();
    Pola.clear();
}

// The item index is itself the mode value, so the order of the captions in the constructor must
// follow the Szukaj constants. No choice (-1) counts as the first item.
int Tffvrelfiltr::Tryb() const { return std::max(0, RadioGroup1->ItemIndex()); }

void Tffvrelfiltr::PokazStan() {
    const bool zlozone = Opcje && Opcje->ZlozonePytania;
    Label1->setText(QString::fromUtf8(zlozone ? "Możesz zadawać pytania złożone" : "Nie możesz zadawać pytań złożonych (Opcje/Ogólne)"));
    Label1->setStyleSheet(QString::fromLatin1("font-family: Arial; font-size: 9px; color: %1;").arg(zlozone ? "navy" : "maroon"));
    Label3->setText(QString::fromUtf8("Wszystkich: %1").arg(LiczbaRekordow));
    // Read from the list as it stands now, so after a change this must run when the list has
    // already been refreshed.
    Label4->setText(QString::fromUtf8("Widocznych: %1").arg(lista_ ? lista_->IleWierszy() : 0));
    const QColor tlo = Tryb() == SzukajGdziekolwiek ? plat::QKolor(0xC8C8FA)
                       : Tryb() == SzukajDokladnie  ? plat::QKolor(0xC8FAC8)
                                                    : palette().color(QPalette::Button);
    plat::UstawKolor(*this, QPalette::Window, tlo);
}

// Text and parser are replaced together, since PasujeKolumna uses one or the other depending on
// the options. The three bounds keep the loop inside the rows and both spans.
void Tffvrelfiltr::CzytajPola() {
    for (size_t i = 0; i < Pola.size() && i < teksty_.size() && i < zapytania_.size(); ++i) {
        teksty_[i] = plat::ZQTekstu(Pola[i]->text());
        zapytania_[i] = TFiltrParser(teksty_[i]);
    }
}

void Tffvrelfiltr::Button1Click() {
    Anulowano = false;
    accept();
}

void Tffvrelfiltr::Button2Click() {
    // Pokaz looks at this flag and not at the result of exec(), so it has to be set before the
    // dialog closes.
    Anulowano = true;
    QDialog::reject();
}

// The close box: the dialog counts as accepted.
void Tffvrelfiltr::reject() { QDialog::reject(); }

void Tffvrelfiltr::Button3Click() {
    for (QLineEdit* p : Pola) p->clear();
    Button4Click();
}

void Tffvrelfiltr::Button4Click() {
    // The texts must be stored before the refresh, because the list's row filter reads them while
    // the rows are rebuilt. The rebuild is unconditional; sorting and resizing follow only if the
    // caller of Pokaz asked for them.
    CzytajPola();
    if (lista_) lista_->Odswiez(TOdswiez::Przebuduj | OdswiezJesli(odswiezaj_, TOdswiez::Sortuj | TOdswiez::Rozmiar));
    PokazStan();
}

void Tffvrelfiltr::mouseReleaseEvent(QMouseEvent* e) {
    QDialog::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && lista_) Button4Click();
}

bool Tffvrelfiltr::eventFilter(QObject* obiekt, QEvent* e) {
    // A click on one of the captions applies, as a click on the free surface.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        lista_ && qobject_cast<QLabel*>(obiekt)) {
        Button4Click();
        // Ends the event here; passed on, the same release could reach mouseReleaseEvent and apply
        // the filter a second time.
        return true;
    }
    return QDialog::eventFilter(obiekt, e);
}

void Tffvrelfiltr::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key == plat::VK_F1) {
        Key = 0;
        plat::PokazPomoc(kKontekstPomocy);
    }
}

void Tffvrelfiltr::KeyPress(char& Key) {
    // A scanned code is swallowed here.
    if (Opcje && Opcje->Skaner) {
        // Comes before the Enter and Esc tests, which look at what this step leaves in Key.
        const int limit = SkanerStart(Key, "$%", 10);
        SkanerZnak(limit, Key);
    }
    if (Key == '\r') {
        Key = 0;
        Button1Click();
    } else if (Key == 27) {
        Key = 0;
        Button2Click();
    }
}

void Tffvrelfiltr::OddajStan(TStanOkna& stan) { OddajProstokat(*this, stan); }

void Tffvrelfiltr::WezStan(const TStanOkna& stan) { WezProstokat(*this, stan); }

int TrybSzukania() { return ffvrelfiltr ? ffvrelfiltr->Tryb() : SzukajGdziekolwiek; }

bool PasujeKolumna(std::string_view komorka, std::string_view tekst, const TFiltrParser& zapytanie) {
    if (tekst.empty()) return true;
    // For the text "ab,cd" the parsed form holds two parts; with compound queries off, the cell is
    // compared with "ab,cd" as one word and the parser is ignored.
    if (Opcje && Opcje->ZlozonePytania) return PasujeDoZapytania(komorka, zapytanie, TrybSzukania());
    return PasujeSlowo(komorka, tekst, TrybSzukania());
}

std::string NaglowekKolumnyListy(int rodzaj, int32_t id) {
    const std::span<const TOpcja> t = TabelaListy(rodzaj);
    return id >= 0 && static_cast<size_t>(id) < t.size() ? t[static_cast<size_t>(id)].Naglowek : std::string();
}

uint32_t KolorKolumnyListy(int rodzaj, int32_t id) {
    const std::span<const TOpcja> t = TabelaListy(rodzaj);
    return id >= 0 && static_cast<size_t>(id) < t.size() ? t[static_cast<size_t>(id)].Kolor : 0xC0C0C0;
}
