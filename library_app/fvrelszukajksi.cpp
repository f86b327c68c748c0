/*
 * Runs one modal choice of a holding and returns its position. Wybierz resets the state, shows the
 * window and reads the result from Wybrana and Anulowano once the window has closed. Potwierdz is
 * the one place that sets a choice, so Enter, a click, the button and a filter with a single hit
 * obey the same test.
 */
#include "fvrelszukajksi.h"

#include <QLabel>
#include <QToolButton>

#include "czytelnicy.h"
#include "fvrelfiltr.h"
#include "fvrelksiazka.h"
#include "kolumny.h"
#include "ksiazki.h"
#include "qtekst.h"
#include "wypozyczalnia.h"

Tffvrelszukajksi* ffvrelszukajksi = nullptr;

Tffvrelszukajksi::Tffvrelszukajksi(QWidget* rodzic)
    : Tffvrelszukaj(TAB_SZUKAJ_KSIAZKI, KOLUMN_KSIAZKI, &Tffvrelksiazka::WypelnijOczko, rodzic) {
    setObjectName(QStringLiteral("ffvrelszukajksi"));
    setWindowTitle(QString::fromUtf8(" Wyszukiwanie książki"));
    RodzajListy = LISTA_SZUKAJ_KSIAZKI;
    PrefiksSkanu = '$';
    SpeedButton6->show();
    SpeedButton6->setToolTip(QString::fromUtf8("Info o książce"));
    SpeedButton6->setObjectName(QStringLiteral("Info"));
    // The base constructor has already connected both buttons to its own slots. If those
    // connections stayed, one click would run two slots.
    disconnect(SpeedButton5, nullptr, this, nullptr);
    disconnect(SpeedButton6, nullptr, this, nullptr);
    connect(SpeedButton5, &QToolButton::clicked, this, &Tffvrelszukajksi::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tffvrelszukajksi::SpeedButton6Click);
    PowiazStan(8);
}

Tffvrelszukajksi::~Tffvrelszukajksi() {
    if (ffvrelszukajksi == this) ffvrelszukajksi = nullptr;
}

int32_t Tffvrelszukajksi::Wybierz(int32_t r, bool tylkoObecne) {
    if (!Czytelnicy || r < 0 || static_cast<size_t>(r) >= Czytelnicy->size()) return -1;
    // The window is reused between choices, so the last result must be wiped before it is shown;
    // otherwise closing it could return the previous holding.
    Anulowano = false;
    TylkoObecne = tylkoObecne;
    Wybrana = -1;
    const TCzytelnik& c = (*Czytelnicy)[static_cast<size_t>(r)];
    // The caption is written here in UTF-8, the reader's names are data in code page 1250.
    setWindowTitle(QString::fromUtf8(" Wyszukiwanie książki dla: ") + plat::QTekst(std::string(c.imie) + " " + std::string(c.nazw)));
    WyczyscFiltry();
    Label1->setText(QStringLiteral("Filtr: "));
    Odswiez(TOdswiez::Wszystko);
    CellEdi1->setFocus();
    Wypozyczalnia::PokazModalnie(*this);
    // Closing the window by its frame sets neither field, and Wybrana is then still -1.
    return Anulowano || Wybrana == -1 ? -1 : Wybrana;
}

size_t Tffvrelszukajksi::LiczbaRekordow() const { return Ksiazki ? Ksiazki->size() : 0; }

uint32_t Tffvrelszukajksi::KolorRekordu(int32_t b) const { return (*Ksiazki)[static_cast<size_t>(b)].kolor; }

bool Tffvrelszukajksi::MoznaWybrac(int32_t b) const {
    if (!Ksiazki || b < 0 || static_cast<size_t>(b) >= Ksiazki->size()) return false;
    return !TylkoObecne || (*Ksiazki)[static_cast<size_t>(b)].Obecna();
}

void Tffvrelszukajksi::Potwierdz(int32_t b) {
    if (!MoznaWybrac(b)) return;
    Wybrana = b;
    close();
}

void Tffvrelszukajksi::SpeedButton5Click() {
    // A holding that may not be picked is refused as Enter refuses it: the
    // picker stays open for another choice.
    const int y = CellEdi1->GetKury();
    if (y >= 0 && y < IleWierszy()) Potwierdz(Rekord(y));
}

void Tffvrelszukajksi::SpeedButton6Click() {
    const int y = CellEdi1->GetKury();
    if (y >= 0 && y < IleWierszy() && Wypozyczalnia::PokazHistorieKsiazki) Wypozyczalnia::PokazHistorieKsiazki(Rekord(y));
}

// Returns false on both paths, because the refresh is done here and SpeedButton3Click would
// otherwise do it again. A single remaining row is picked at once, if it may be picked; a filter
// that was not accepted cancels the whole choice.
bool Tffvrelszukajksi::Filtruj() {
    if (ffvrelfiltr && ffvrelfiltr->Pokaz(LISTA_SZUKAJ_KSIAZKI, TekstyFiltrow, ParseryFiltrow, *this, true)) {
        Odswiez(TOdswiez::Wszystko);
        if (IleWierszy() == 1) {
            CellEdi1->SetKury(0);
            SpeedButton5Click();
        }
    } else {
        Anulowano = true;
        close();
    }
    return false;
}

// Escape must also set Anulowano, which the base version does not know.
void Tffvrelszukajksi::KeyPress(char& Key) {
    if (Key == 27) {
        Key = 0;
        Anulowano = true;
        close();
    }
}
