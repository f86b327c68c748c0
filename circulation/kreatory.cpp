/*
 * Closes a wizard's gap at step four; Numer counts from zero, PrzesunKrok from one.
 */
#include "kreatory.h"

#include <QLabel>

#include "fvreluniwerwizard.h"

void PrzesunOstatniKrok(Tffvreluniwerwizard& kreator) {
    kreator.Numer[3]->show();
    kreator.Numer[4]->hide();
    kreator.PrzesunKrok(5, 4);
}

