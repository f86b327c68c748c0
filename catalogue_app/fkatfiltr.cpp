/*
 * Edits the filter texts of the book list in place. Pokaz borrows the caller's array through
 * teksty_ for as long as exec runs; applying or clearing writes into that array and has
 * ffkatksiazka rebuild its rows. The list passes its own Filtry as the array, so the texts must be
 * written there before OdswiezListe runs. anulowany_ records how the dialog ended and decides
 * whether the boxes are read one last time.
 */
#include "fkatfiltr.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>

#include "ksiazki.h"
#include "okna.h"
#include "opcje.h"
#include "przycisk.h"
#include "qtekst.h"

Tffkatfiltr* ffkatfiltr = nullptr;

namespace {

constexpr int kWysokoscPrzycisku = 30;
constexpr uint32_t kPole = 0xFFFF00;
constexpr TMiejsceWierszy kMiejsce{10, 140, 166, 118};

TPrzycisk* Przycisk(QWidget* okno, const char* napis, int x) {
    return PrzyciskDialogu(okno, napis, QRect(x, 50, 66, kWysokoscPrzycisku));
}

// A help text beside the rows from y down: h high, or as high as its lines
// need in the window's font.
TEtykieta* Pomoc(QWidget* okno, const char* tekst, int y, int h) {
    auto* l = new TEtykieta(okno);
    l->setText(QString::fromUtf8(tekst));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(300, y, 300, h);
    // The label grows when h is too small for the wrapped text, which is why the next one is
    // placed by Pod and not at a fixed y.
    plat::WydluzDoLinii(*l);
    return l;
}

// The place of the help text under l.
int Pod(const QWidget* l) { return l->y() + l->height() + 2; }

}  // namespace

Tffkatfiltr::Tffkatfiltr(QWidget* owner) : TDialogWierszy(owner) {
    setWindowTitle(QString::fromUtf8("Pokaż niektóre książki ..."));
    resize(620, 200);

    Label1 = new QLabel(this);
    Label1->setGeometry(10, 10, 274, 20);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Wyszukuj gdziekolwiek"), this);
    CheckBox1->setGeometry(300, 10, 300, 22);
    Label2 = Pomoc(this,
                   "W wybrane pole wpisz tekst i kliknij w przycisk \"Zastosuj\". Na przykład - jeśli szukasz "
                   "książek Żeromskiego, w pole \"Autor\" wpisz \"Żeromski\" albo nawet \"Żero\".",
                   36, 62);
    Label3 = Pomoc(this,
                   "Jeśli dodatkowo zaznaczysz \"Wyszukuj gdziekolwiek\", wystarczy że wpiszesz dowolny fragment "
                   "- np. \"mski\".",
                   Pod(Label2), 46);
    Label4 = Pomoc(this, "Teksty mogą zawierać spójnik \"lub\" - np. \"Żeromski lub Sienkiewicz\".", Pod(Label3), 32);

    Przycisk1 = Przycisk(this, "OK", 10);
    Przycisk3 = Przycisk(this, "Czyść", 80);
    Przycisk4 = Przycisk(this, "Zastosuj", 150);
    Przycisk2 = Przycisk(this, "Anuluj", 220);
    // Side by side, each 66 pixels wide or as wide as the longest caption
    // needs in the buttons' font.
    const std::initializer_list<TPrzycisk*> przyciski{Przycisk1, Przycisk3, Przycisk4, Przycisk2};
    // One width serves all four buttons, so it is settled before the first is placed. At 66 they
    // stand at 10, 80, 150 and 220; a width of 86 would give 10, 100, 190 and 280.
    int szerokosc = 66;
    for (TPrzycisk* p : przyciski)
        szerokosc = std::max(szerokosc, p->fontMetrics().horizontalAdvance(plat::QTekst(p->Napis())) + 4);
    int x = 10;
    for (TPrzycisk* p : przyciski) {
        p->setGeometry(x, p->y(), szerokosc, p->height());
        x += szerokosc + 4;
    }
    plat::Nazwij({{Przycisk1, "Przycisk1"}, {Przycisk3, "Przycisk3"}, {Przycisk4, "Przycisk4"}, {Przycisk2, "Przycisk2"}});
    Przycisk1->OnClick = [this](QObject*) { Przycisk1Click(); };
    Przycisk2->OnClick = [this](QObject*) { Przycisk2Click(); };
    Przycisk3->OnClick = [this](QObject*) { Przycisk3Click(); };
    Przycisk4->OnClick = [this](QObject*) { Przycisk4Click(); };
    // Ticking the box applies the filter at once. The clicked signal comes from a user's click and
    // not from setChecked.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Przycisk4Click(); });
    for (TEtykieta* l : {Label2, Label3, Label4}) l->OnClick = [this] { Przycisk4Click(); };
}

Tffkatfiltr::~Tffkatfiltr() {
    if (ffkatfiltr == this) ffkatfiltr = nullptr;
}

bool Tffkatfiltr::Pokaz(TTekstyFiltru& teksty, bool odswiez) {
    // Reset on entry, because an earlier run may have ended with a cancel.
    anulowany_ = false;
    teksty_ = &teksty;
    odswiez_ = odswiez;
    ksiazek_ = Ksiazki->size();
    // The caller's array has KOLUMN_KSIAZKI entries, so no more rows than that are built.
    const int wierszy = std::min(Opcje->LiczbaKolumn(TAB_KATALOG_KSIAZKI), KOLUMN_KSIAZKI);
    for (int i = 0; i < wierszy; ++i) {
        const TOpcja& kolumna = Opcje->KatalogKsiazki[static_cast<size_t>(Opcje->Kolumna(TAB_KATALOG_KSIAZKI, i))];
        Wiersze.push_back(ZbudujWiersz(this, 42 + 22 * i, kMiejsce, kolumna.Naglowek, kPole, [this] { Przycisk4Click(); }));
    }
    const int gora = 50 + 22 * wierszy;
    for (TPrzycisk* p : {Przycisk1, Przycisk3, Przycisk4, Przycisk2}) p->move(p->x(), gora);
    // 10 rows put the buttons at 270 and make the window 350 high. 3 rows would give only 196, so
    // the minimum of 200 applies and leaves room for the help texts.
    resize(width(), std::max(200, gora + kWysokoscPrzycisku + 50));
    // The hint about "lub" is shown only while compound queries are on, the same option
    // PrzygotujFiltry tests before it parses.
    Label4->setVisible(Opcje->ZlozonePytania != 0);
    UstawNajmniejszy();
    // These colours differ from the pair in Przycisk4Click, so the background also tells whether
    // the texts have been applied since the dialog opened.
    UstawTlo(Gdziekolwiek() ? 0xC8C8FA : 0xFAC8C8);

    WypelnijPola();
    PokazLiczniki();
    exec();
    // After a cancel the boxes are ignored, but whatever was applied or cleared earlier is already
    // in the caller's array and stays. The reading must come before UsunWiersze.
    if (!anulowany_) CzytajPola();
    UsunWiersze(Wiersze);
    // The array belongs to the caller. With the pointer null, WypelnijPola and CzytajPola do
    // nothing between openings.
    teksty_ = nullptr;
    return !anulowany_;
}

void Tffkatfiltr::WypelnijPola() {
    if (teksty_) WypelnijWiersze(Wiersze, *teksty_);
}

void Tffkatfiltr::CzytajPola() {
    if (teksty_) CzytajWiersze(Wiersze, *teksty_);
}

void Tffkatfiltr::PokazLiczniki() {
    const int wierszy = ffkatksiazka ? ffkatksiazka->IleWierszy() : 0;
    Label1->setText(QStringLiteral("%1 / %2").arg(ksiazek_).arg(wierszy));
    // 20 pixels high, or as high as its line needs.
    Label1->resize(Label1->width(), std::max(20, Label1->sizeHint().height()));
}

bool Tffkatfiltr::Gdziekolwiek() const { return CheckBox1->isChecked(); }

void Tffkatfiltr::UstawTlo(uint32_t kolor) { plat::UstawKolor(*this, QPalette::Window, plat::QKolor(kolor)); }

void Tffkatfiltr::OdswiezListe() {
    // The rebuild is always asked for; sorting and resizing join it only when the caller of Pokaz
    // wanted them.
    if (ffkatksiazka) ffkatksiazka->Odswiez(TOdswiez::Przebuduj | OdswiezJesli(odswiez_, TOdswiez::Sortuj | TOdswiez::Rozmiar));
    PokazLiczniki();
}

void Tffkatfiltr::Przycisk1Click() {
    // The list is not refreshed here: Pokaz reads the boxes after exec returns, and its true
    // result tells the caller that texts were taken.
    anulowany_ = false;
    accept();
}

void Tffkatfiltr::Przycisk2Click() {
    anulowany_ = true;
    // The base version is named outright because this class's own reject leads back here, and
    // calling it would recurse without end.
    QDialog::reject();
}

void Tffkatfiltr::reject() { Przycisk2Click(); }

void Tffkatfiltr::Przycisk3Click() {
    // Cleared in the caller's array at once, so a later cancel does not bring the texts back.
    if (teksty_) teksty_->fill(std::string());
    WypelnijPola();
    OdswiezListe();
}

void Tffkatfiltr::Przycisk4Click() {
    UstawTlo(Gdziekolwiek() ? 0xC8FAFA : 0xFAFAC8);
    CzytajPola();
    OdswiezListe();
}
