#include "kreatory.h"

#include <QGroupBox>
#include <QLabel>

#include "fvreluniwerwizard.h"

void PrzesunOstatniKrok(Tffvreluniwerwizard& kreator) {
    kreator.Numer[3]->show();
    kreator.Numer[4]->hide();
    kreator.GroupBox[4]->setGeometry(kreator.GroupBox[3]->geometry());
    kreator.setFixedHeight(kreator.GroupBox[3]->geometry().bottom() + 12);
}

