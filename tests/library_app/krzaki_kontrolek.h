// The texts of the suite's own controls for KrzakiWOknach: a painted
// button's caption and a grid's column and row headers, as their owners
// give them (code page 1250, shown through the one conversion table).
#pragma once

#include <algorithm>

#include "celledi.h"
#include "krzaki.h"
#include "przycisk.h"
#include "qtekst.h"

inline void NapisyKontrolek(QWidget* w, const TZglosNapis& zglos) {
    if (auto* p = dynamic_cast<TPrzycisk*>(w)) zglos(QStringLiteral("painted button"), plat::QTekst(p->Napis()));
    auto* siatka = qobject_cast<Celledi::TCellEdi*>(w);
    if (!siatka) return;
    if (siatka->OnTopInfo)
        for (int x = 0; x < siatka->Ilx(); ++x) {
            Celledi::TTekstOczka o;
            siatka->OnTopInfo(siatka, x, o);
            zglos(QStringLiteral("grid header"), plat::QTekst(o.DajTekst(0)));
        }
    // Row headers: the first rows tell how a grid writes them.
    if (siatka->OnLeftInfo)
        for (int y = 0; y < std::min(siatka->Ily(), 50); ++y) {
            Celledi::TTekstOczka o;
            siatka->OnLeftInfo(siatka, y, o);
            zglos(QStringLiteral("grid row header"), plat::QTekst(o.DajTekst(0)));
        }
}
