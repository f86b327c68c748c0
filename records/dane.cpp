/*
 * Creates and frees the program-wide objects, freeing them in the reverse of the order of
 * creation.
 */
#include "dane.h"

#include "czytelnicy.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "opcje.h"
#include "slowniki.h"
#include "stany_okien.h"
#include "zmiany_rekordow.h"

// Overwrites the pointers without freeing what they held, so existing collections must go through
// UsunZbiory first.
void UtworzZbiory(bool zasiej) {
    Ksiazki = new TKsiazki;
    Czytelnicy = new TCzytelnicy;
    Upomnienia = new TUpomnienia;
    UtworzSlowniki(zasiej);
    OglosZmianeRekordow(TZmianaRekordow::NoweDane());
}

void UsunZbiory() {
    UsunSlowniki();
    delete Upomnienia;
    Upomnienia = nullptr;
    delete Czytelnicy;
    Czytelnicy = nullptr;
    delete Ksiazki;
    Ksiazki = nullptr;
}

void UtworzDane(bool zasiej) {
    // Frees any earlier set, so a repeated call starts afresh.
    UsunDane();
    Opcje = new TOpcje;
    Ogolne = new TOgolne;
    UtworzZbiory(zasiej);
    StanyOkien = new TStanyOkien;
}

void UsunDane() {
    delete StanyOkien;
    StanyOkien = nullptr;
    UsunZbiory();
    delete Ogolne;
    Ogolne = nullptr;
    delete Opcje;
    Opcje = nullptr;
}
