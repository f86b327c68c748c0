/*
 * Shows one contact record in a small black window of fixed size. The constructor creates the
 * labels and fills them from record 0; Pokaz fills them again for the index asked for and runs the
 * modal loop. A click on the link opens the address belonging to the index filled in last, which
 * indeks_ keeps.
 */
#include "fquendra.h"

#include <algorithm>

#include <QLabel>

#include "folders.h"
#include "kontakt.h"
#include "okna.h"
#include "powloka.h"

Tffquendra* ffquendra = nullptr;

namespace {

QLabel* Wiersz(QLabel* l, int y, bool podkreslony) {
    plat::UstawKolor(*l, QPalette::WindowText, QColor(0, 255, 255));
    QFont f = l->font();
    f.setUnderline(podkreslony);
    l->setFont(f);
    l->move(12, y);
    return l;
}

}  // namespace

Tffquendra::Tffquendra(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Velmora 2025"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    plat::UstawKolor(*this, QPalette::Window, Qt::black);
    setAutoFillBackground(true);
    for (int i = 0; i < 4; ++i) Linia[i] = Wiersz(new QLabel(this), 6 + 19 * i, false);
    // A click on the link line opens the suite's pages.
    Link = Wiersz(new plat::TKlikanyNapis({}, this, [this] { plat::OtworzAdres(Adres(indeks_, plat::FolderProgramu())); }),
                  84, true);
    // Must follow the creation of Link, because Wypelnij writes to all five labels. It also gives
    // the window a proper size before the first Pokaz.
    Wypelnij(0);
}

Tffquendra::~Tffquendra() {
    if (ffquendra == this) ffquendra = nullptr;
}

void Tffquendra::Wypelnij(int indeks) {
    indeks_ = indeks;
    const TKontakt& k = Kontakt(indeks);
    for (int i = 0; i < 4; ++i) Linia[i]->setText(k.linie[i]);
    Link->setText(k.napisLinku);
    // The lines 224 pixels wide and 18 high, or as wide and as high as the
    // longest needs, the window round them.
    const QLabel* const napisy[] = {Linia[0], Linia[1], Linia[2], Linia[3], Link};
    const QSize rozmiar = plat::RozmiarNapisow(napisy, QSize(224, 18));
    const int szerokosc = rozmiar.width(), wysokosc = rozmiar.height();
    // At least 19 pixels from line to line, and never less than the height plus one: 18 gives 19,
    // 24 gives 25.
    const int krok = std::max(19, wysokosc + 1);
    for (int i = 0; i < 4; ++i) Linia[i]->setGeometry(12, 6 + krok * i, szerokosc, wysokosc);
    Link->setGeometry(12, 8 + krok * 4, szerokosc, wysokosc);
    // bottom() is the last pixel row inside the label, hence the + 1 before the margin of 8. With
    // labels of 224 by 18 the link starts at 84, its bottom is 101, and the window is 248 by 110.
    setFixedSize(std::max(248, szerokosc + 24), std::max(110, Link->geometry().bottom() + 1 + 8));
}

void Tffquendra::Pokaz(int indeks) {
    Wypelnij(indeks);
    exec();
}

void Tffquendra::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    plat::WysrodkujNaEkranie(*this);
}

void Tffquendra::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key != plat::VK_ESCAPE) return;
    Key = 0;
    reject();
}

void Tffquendra::KeyPress(char&) {}
