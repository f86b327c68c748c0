/*
 * Supplies the version letter from Ogolne at each call, nothing cached.
 */
#include "wersja.h"

#include "ogolne.h"

char WersjaCzytanegoPliku() { return Ogolne ? Ogolne->Wersja : 'g'; }
