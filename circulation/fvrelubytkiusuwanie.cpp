/*
 * Guides the user through deleting old losses: the constructor sets the texts and registers the
 * window under number 13, and the third step opens the inventory window in the matching mode.
 */
#include "fvrelubytkiusuwanie.h"

#include "fvrelinwent.h"
#include "kreatory.h"

Tffvrelubytkiusuwanie* ffvrelubytkiusuwanie = nullptr;

Tffvrelubytkiusuwanie::Tffvrelubytkiusuwanie(QWidget* owner) : Tffvreluniwerwizard(owner) {
    setObjectName(QStringLiteral("ffvrelubytkiusuwanie"));
    setWindowTitle(QString::fromUtf8("Usuwanie starych ubytków"));
    UstawKrok(3, QString::fromUtf8("Usuwanie ubytków"),
              QString::fromUtf8("Podaj wiek ubytków, które mają zostać trwale usunięte z bazy danych. Informacja o "
                                "wypożyczeniach tych ubytków zostanie wyzerowana. Ślad po nich zaginie."),
              QString::fromUtf8("Usuń ubytki ..."));
    UkryjCzwartyKrok();
    PrzesunOstatniKrok(*this);
    KontekstPomocy = 420;
    PowiazOkno(13, this);
}

Tffvrelubytkiusuwanie::~Tffvrelubytkiusuwanie() {
    // Released before the object goes away, so the binding does not keep a dangling pointer.
    PowiazOkno(13, nullptr);
    if (ffvrelubytkiusuwanie == this) ffvrelubytkiusuwanie = nullptr;
}

// Returns true whether or not the inventory window exists, so this step does not hold up the
// wizard.
bool Tffvrelubytkiusuwanie::Krok3() {
    if (ffvrelinwent) ffvrelinwent->Pokaz(TRYB_USUWANIE_UBYTKOW);
    return true;
}
