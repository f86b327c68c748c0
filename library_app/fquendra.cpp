#include "fquendra.h"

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
    l->setGeometry(12, y, 224, 18);
    return l;
}

}  // namespace

Tffquendra::Tffquendra(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Velmora 2025"));
    setFixedSize(248, 110);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    plat::UstawKolor(*this, QPalette::Window, Qt::black);
    setAutoFillBackground(true);
    for (int i = 0; i < 4; ++i) Linia[i] = Wiersz(new QLabel(this), 6 + 19 * i, false);
    // A click on the link line opens the suite's pages.
    Link = Wiersz(new plat::TKlikanyNapis({}, this, [this] { plat::OtworzAdres(Adres(indeks_, plat::FolderProgramu())); }),
                  84, true);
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
