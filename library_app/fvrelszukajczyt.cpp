/*
 * Binds the common search list to the readers. The base constructor gets the reader column table
 * and the cell filler, and the overrides answer from Czytelnicy, which may be null and then counts
 * as an empty list. Enter, a click and a found card code all end in Potwierdz.
 */
#include "fvrelszukajczyt.h"

#include "czytelnicy.h"
#include "fvrelczytelnik.h"
#include "fvrelfiltr.h"
#include "kolumny.h"
#include "ogolne.h"
#include "wypozyczalnia.h"

Tffvrelszukajczyt* ffvrelszukajczyt = nullptr;

Tffvrelszukajczyt::Tffvrelszukajczyt(QWidget* rodzic)
    : Tffvrelszukaj(TAB_SZUKAJ_CZYTELNIKA, KOLUMN_CZYTELNIKA, &Tffvrelczytelnik::WypelnijOczko, rodzic) {
    setObjectName(QStringLiteral("ffvrelszukajczyt"));
    setWindowTitle(QString::fromUtf8("Wyszukiwanie czytelnika"));
    RodzajListy = LISTA_SZUKAJ_CZYTELNIKA;
    PrefiksSkanu = '%';
    PowiazStan(7);
}

Tffvrelszukajczyt::~Tffvrelszukajczyt() {
    if (ffvrelszukajczyt == this) ffvrelszukajczyt = nullptr;
}

void Tffvrelszukajczyt::Pokaz() {
    Odswiez(TOdswiez::Wszystko);
    if (!isVisible()) show();
    CellEdi1->setFocus();
}

size_t Tffvrelszukajczyt::LiczbaRekordow() const { return Czytelnicy ? Czytelnicy->size() : 0; }

// Has no range check of its own: the cell handler compares r with LiczbaRekordow before it calls
// this.
uint32_t Tffvrelszukajczyt::KolorRekordu(int32_t r) const { return (*Czytelnicy)[static_cast<size_t>(r)].kolor; }

void Tffvrelszukajczyt::Potwierdz(int32_t r) {
    if (Wypozyczalnia::PokazKarteCzytelnika) Wypozyczalnia::PokazKarteCzytelnika(r);
}

bool Tffvrelszukajczyt::Filtruj() {
    return ffvrelfiltr && ffvrelfiltr->Pokaz(LISTA_SZUKAJ_CZYTELNIKA, TekstyFiltrow, ParseryFiltrow, *this, true);
}

// Goes further than the base version, which only moves the cursor: the found row is confirmed at
// once.
void Tffvrelszukajczyt::KodZeSkanera(char prefiks, const std::string& kod) {
    if (prefiks != '%' || !Ogolne) return;
    Ogolne->RodzajKodu = 1;
    Ogolne->Kod = kod;
    const int32_t y = ZnajdzKod();
    if (y < 0) return;
    CellEdi1->SetKury(y);
    Potwierdz(Rekord(y));
}
