/*
 * Lets the user rename and recolour classes on a working copy. Wykonaj copies Oddzialy into
 * kopia_, runs the dialog and writes the differences back; meanwhile the grid shows the old name
 * from Oddzialy on the left and the new one from kopia_ on the right. Edits of names and colours
 * go through ZaznaczoneKlasy, so they reach all the selected classes at once.
 */
#include "fvrelprom.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "cp1250.h"
#include "fdruk.h"
#include "fopcje.h"
#include "inwentarz.h"
#include "kolor.h"
#include "klawisze.h"
#include "miniedi.h"
#include "ogolne.h"
#include "okna.h"
#include "opcje.h"
#include "pomoc.h"
#include "prostokatokna.h"
#include "slowniki.h"

Tffvrelprom* ffvrelprom = nullptr;

namespace {

QToolButton* Przycisk(QWidget* rodzic, const char* nazwa, QStyle::StandardPixmap ikona, const char* podpowiedz) {
    QToolButton* b =
        plat::PlaskiPrzycisk(rodzic, rodzic->style()->standardIcon(ikona), QString::fromUtf8(podpowiedz), nazwa);
    b->setFixedSize(33, 33);
    return b;
}

}  // namespace

Tffvrelprom::Tffvrelprom(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ffvrelprom"));
    setWindowTitle(QString::fromUtf8("Promocja końcoworoczna"));

    auto* panel = new QWidget(this);
    auto* gora = new QHBoxLayout(panel);
    gora->setContentsMargins(6, 2, 6, 2);
    auto* tytul = new QLabel(QString::fromUtf8("Zmień nazwy oddziałów... "), panel);
    QFont f = tytul->font();
    f.setBold(true);
    f.setPixelSize(14);
    tytul->setFont(f);
    SpeedButton1 = Przycisk(panel, "SpeedButton1", QStyle::SP_FileDialogDetailedView, "Drukuj");
    SpeedButton2 = Przycisk(panel, "SpeedButton2", QStyle::SP_DialogCloseButton, "Koniec");
    Kolor1 = new Kolor::TKolor(panel);
    Kolor1->setObjectName(QStringLiteral("Kolor1"));
    Kolor1->setFixedSize(120, 28);
    Kolor1->OnAkcja = [this](QObject*, uint32_t kolor) { Kolor1Akcja(kolor); };
    CheckBox1 = new QCheckBox(QString::fromUtf8("Automatycznie usuń czytelników o określonej dacie wypisania z biblioteki"),
                              panel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    gora->addWidget(tytul);
    gora->addWidget(Kolor1);
    gora->addWidget(CheckBox1, 1);
    gora->addWidget(SpeedButton1);
    gora->addWidget(SpeedButton2);

    CellEdi1 = new TCellEdi(this);
    CellEdi1->setObjectName(QStringLiteral("CellEdi1"));
    CellEdi1->SetOptions(Celledi::goFixedVertLine | Celledi::goFixedHorzLine | Celledi::goVertLine |
                         Celledi::goHorzLine | Celledi::goRangeSelect | Celledi::goColSizing);
    CellEdi1->SetIlx(2);
    CellEdi1->SetIly(1);
    CellEdi1->SetSzerInfo(20);
    CellEdi1->SetWysIoDomyslna(-1, 36);
    CellEdi1->SetDefaultSzerIo(200);
    // At its least size the grid still shows a class beside its heading,
    // however high a row grows for its font.
    CellEdi1->SetKolumnyWMinimum(true);
    CellEdi1->OnTopInfo = [this](TCellEdi* s, int p, TTekstOczka& o) { CellEdi1TopInfo(s, p, o); };
    CellEdi1->OnOczko = [this](TCellEdi* s, int x, int y, TTekstOczka& o) { CellEdi1Oczko(s, x, y, o); };
    CellEdi1->OnAkcjaEdit = [this](TCellEdi* s, int x, int y, uint16_t& k, int b) { CellEdi1AkcjaEdit(s, x, y, k, b); };
    CellEdi1->OnLeftTopAkcja = [this](TCellEdi*, int, plat::TShiftState) { CellEdi1LeftTopAkcja(); };

    auto* uwaga = new QLabel(QString::fromUtf8("Uwaga:  zmiany w Poziomach Nauczania (o ile Państwo odnotowują poziom "
                                               "nauczania w tabeli Czytelnicy) powinny być dokonane w tabeli Dane / "
                                               "Dane Uzupełniające / Poziomy Nauczania."),
                             this);
    uwaga->setWordWrap(true);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 4);
    uklad->addWidget(panel);
    uklad->addWidget(CellEdi1, 1);
    uklad->addWidget(uwaga);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tffvrelprom::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tffvrelprom::SpeedButton2Click);
    resize(620, 460);
    plat::TrzymajNajmniejszyRozmiar(*this);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    PowiazOkno(12, this);
}

// F1 opens the same help topic, 210, as the new school year wizard; other keys are left untouched.
void Tffvrelprom::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key != plat::VK_F1) return;
    Key = 0;
    plat::PokazPomoc(210);
}

Tffvrelprom::~Tffvrelprom() {
    PowiazOkno(12, nullptr);
    if (ffvrelprom == this) ffvrelprom = nullptr;
}

void Tffvrelprom::Wykonaj() {
    // A copy is needed because promotion shifts names along: when 1a becomes 2a and 2a becomes 3a,
    // the left column must go on showing what each class was called before.
    kopia_ = std::make_unique<TStrItemy>(*Oddzialy);
    // An empty list still gets one row; the cell handlers check the row against the lists, so it
    // stays blank and cannot be edited.
    CellEdi1->SetIly(std::max<int>(1, static_cast<int>(kopia_->size())));
    CellEdi1->OdswiezAll();
    exec();
    // Runs however the dialog was closed, as the result of exec is not consulted. Classes are
    // matched by position, so the order of Oddzialy must not change while the dialog is open; the
    // double bound only guards against lists of different length.
    for (size_t i = 0; i < kopia_->size() && i < Oddzialy->size(); ++i) {
        // ZmienTekst is called just for names that differ, while the colour is simply copied each
        // time.
        if ((*Oddzialy)[i].Tekst != (*kopia_)[i].Tekst) Oddzialy->ZmienTekst(i, (*kopia_)[i].Tekst);
        (*Oddzialy)[i].Kolor = (*kopia_)[i].Kolor;
    }
    // kopia_ exists only while Wykonaj runs. The handlers test it before use, since the grid may
    // be painted at other times.
    kopia_.reset();
}

void Tffvrelprom::CellEdi1TopInfo(TCellEdi*, int poz, TTekstOczka& oczko) {
    if (poz == 0) oczko.UstawTekst(0, "Dotychczasowa\rnazwa");
    else if (poz == 1) oczko.UstawTekst(0, plat::Utf8DoCp1250("Nazwa\rpo promocji"));
}

void Tffvrelprom::CellEdi1Oczko(TCellEdi*, int x, int y, TTekstOczka& oczko) {
    if (y < 0 || static_cast<size_t>(y) >= Oddzialy->size()) return;
    const auto i = static_cast<size_t>(y);
    if (x == 0) {
        oczko.UstawTekst(0, (*Oddzialy)[i].Tekst);
        oczko.UstawKolor(Opcje->Kolory[TOpcje::KOLOR_ODCZYTU]);
    } else if (x == 1 && kopia_ && i < kopia_->size()) {
        oczko.UstawTekst(0, (*kopia_)[i].Tekst);
        oczko.UstawKolor((*kopia_)[i].Kolor);
    }
}

// Calls zrob with the row of each selected cell and repaints that row. The row must exist in both
// lists, which also keeps out the blank row of an empty grid, so callers may index kopia_ without
// checking again.
template <typename F>
void Tffvrelprom::ZaznaczoneKlasy(F zrob) {
    CellEdi1->ini_sel_iterator(2);
    int x = 0, y = 0;
    while (CellEdi1->sel_iterator(x, y))
        if (y >= 0 && kopia_ && static_cast<size_t>(y) < kopia_->size() && static_cast<size_t>(y) < Oddzialy->size()) {
            zrob(static_cast<size_t>(y));
            CellEdi1->OdswiezRow(y);
        }
}

// Only the new name can be edited. Typing goes into a separate string, so an unchanged text can be
// told apart and leaves the data unmarked. A changed one is given to the whole selection: with
// three rows selected, typing "2a" names all three "2a".
void Tffvrelprom::CellEdi1AkcjaEdit(TCellEdi*, int x, int y, uint16_t& Key, int) {
    if (x != 1 || y < 0 || !kopia_ || static_cast<size_t>(y) >= kopia_->size()) return;
    std::string tekst = (*kopia_)[static_cast<size_t>(y)].Tekst;
    const std::string przed = tekst;
    MiniEdi->Tekst(tekst, Key, 100, false);
    if (tekst == przed) return;
    ZaznaczoneKlasy([&](size_t r) { kopia_->ZmienTekst(r, tekst); });
    OznaczZmiane();
}

void Tffvrelprom::Kolor1Akcja(uint32_t kolor) {
    // A colour the selected classes already have changes nothing.
    bool zmiana = false;
    ZaznaczoneKlasy([&](size_t r) {
        // The old colour has to be compared before the next line overwrites it. Once one class
        // differs, zmiana stays true for the rest of the selection.
        zmiana = zmiana || (*kopia_)[r].Kolor != kolor;
        (*kopia_)[r].Kolor = kolor;
    });
    if (zmiana) OznaczZmiane();
    CellEdi1->setFocus();
}

void Tffvrelprom::CellEdi1LeftTopAkcja() {
    // The grid's layout is kept in the data file: a change is a change of the data.
    if (ffopcje && ffopcje->Edytuj(CellEdi1, TEdycjaOpcji::Zwykle)) OznaczZmiane();
}

void Tffvrelprom::SpeedButton1Click() {
    if (ffdruk) ffdruk->Drukuj(CellEdi1, QString::fromUtf8("Promocja oddziałów"));
    CellEdi1->setFocus();
}

void Tffvrelprom::SpeedButton2Click() {
    // The removal runs before accept, hence before Wykonaj writes the new names back: readers are
    // removed while Oddzialy still holds the old ones.
    if (CheckBox1->isChecked()) UsunWypisanychCzytelnikow();
    accept();
}

void Tffvrelprom::OddajStan(TStanOkna& stan) {
    OddajProstokat(*this, stan);
    OddajSiatke(*CellEdi1, stan);
}

// Takes back what OddajStan gave, the window's rectangle first and then the grid; a part added to
// one of the two belongs in the other as well.
void Tffvrelprom::WezStan(const TStanOkna& stan) {
    WezProstokat(*this, stan);
    WezSiatke(*CellEdi1, stan);
}
