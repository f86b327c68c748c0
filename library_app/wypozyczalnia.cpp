/*
 * Gives list windows their column ids, captions and colours out of the shared Opcje, tests rows
 * against typed filters, and runs a window modally. KolumnaTabeli turns a display position into a
 * column id, which NaglowekKolumny and KolorKolumny use as an index into the option table. These
 * three check Opcje first, so a call while it is null falls back instead of failing.
 */
#include "wypozyczalnia.h"

#include <algorithm>
#include <span>

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

#include "filtr.h"
#include "fvrelfiltr.h"
#include "okna.h"
#include "fvreluniwer.h"
#include "klawisze.h"
#include "pomoc.h"
#include "kolumny.h"
#include "opcje.h"

namespace Wypozyczalnia {


}  // namespace Wypozyczalnia

namespace Wypozyczalnia {

bool KolumnaTabeli(int kod, int i, int32_t& id) {
    if (!Opcje || i < 0 || i >= Opcje->LiczbaKolumn(kod)) return false;
    id = Opcje->Kolumna(kod, i);
    return true;
}

void NaglowekKolumny(int kod, int32_t id, Celledi::TTekstOczka& oczko) {
    if (!Opcje) return;
    const std::span<const TOpcja> tabela = Opcje->Tabela(kod);
    // An id outside the table leaves oczko as the caller passed it.
    if (id < 0 || static_cast<size_t>(id) >= tabela.size()) return;
    oczko.UstawTekst(0, DwuwierszowyNaglowek(tabela[static_cast<size_t>(id)].Naglowek));
    oczko.UstawKolor(tabela[static_cast<size_t>(id)].Kolor);
}

uint32_t KolorKolumny(int kod, int32_t id, uint32_t inny) {
    if (!Opcje) return inny;
    const std::span<const TOpcja> tabela = Opcje->Tabela(kod);
    return id >= 0 && static_cast<size_t>(id) < tabela.size() ? tabela[static_cast<size_t>(id)].Kolor : inny;
}

uint32_t Rozjasniony(uint32_t kolor) {
    uint32_t wynik = 0;
    for (int bajt = 0; bajt < 3; ++bajt) {
        // The cap keeps a byte from carrying into its neighbour: in 0x0000F0 the low byte gives
        // 240 + 30 = 270, held at 255, and the two zero bytes become 30, so the result is
        // 0x1E1EFF. The top byte comes out as 0.
        const uint32_t v = std::min<uint32_t>(((kolor >> (8 * bajt)) & 0xFF) + 30, 255);
        wynik |= v << (8 * bajt);
    }
    return wynik;
}

void OznaczBlad(Celledi::TTekstOczka& oczko) {
    if (Opcje && Opcje->KolorujBledy) oczko.UstawKolor(Opcje->Kolory[TOpcje::KOLOR_BLEDU]);
}

}  // namespace Wypozyczalnia

namespace Wypozyczalnia {

namespace {

// Ends a local loop when the watched window is hidden.
class TKoniecPetli : public QObject {
    Q_OBJECT
public:
    TKoniecPetli(QWidget& okno, QEventLoop& petla) : okno_(okno), petla_(petla) { okno.installEventFilter(this); }
    ~TKoniecPetli() override { okno_.removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &okno_ && e->type() == QEvent::Hide) petla_.quit();
        // False lets the window handle the event itself as well.
        return false;
    }

private:
    QWidget& okno_;
    QEventLoop& petla_;
};

}  // namespace

void PokazModalnie(QWidget& okno) {
    okno.setWindowModality(Qt::ApplicationModal);
    plat::TNadOknem nad(okno);
    QEventLoop petla;
    // Declared after petla, so the filter is removed before the loop it refers to is destroyed.
    TKoniecPetli koniec(okno, petla);
    okno.show();
    okno.raise();
    okno.activateWindow();
    // If the window was hidden again during the calls above, quit has already been called on a
    // loop not yet running and has no effect; exec would then wait for another Hide.
    if (okno.isVisible()) petla.exec();
    okno.setWindowModality(Qt::NonModal);
}

}  // namespace Wypozyczalnia

namespace Wypozyczalnia {

bool ZmieniaDate(uint16_t klawisz, int przycisk, double przed) {
    return klawisz == 'd' || klawisz == 'D' || klawisz == '~' || klawisz == '+' || klawisz == '-' ||
           (klawisz == 0 && przycisk == 1 && przed == 0);
}

}  // namespace Wypozyczalnia

namespace Wypozyczalnia {

bool PasujeDoFiltrow(const Tffvreluniwer& lista, int32_t r, const std::vector<std::string>& teksty,
                     void (*wypelniacz)(int k, int32_t r, Celledi::TTekstOczka& oczko), bool zlozone) {
    const int tryb = ::TrybSzukania();
    const int n = std::min(lista.IleKolumn(), static_cast<int>(teksty.size()));
    for (int j = 0; j < n; ++j) {
        const std::string& filtr = teksty[static_cast<size_t>(j)];
        if (filtr.empty()) continue;  // an empty filter lets every text through
        Celledi::TTekstOczka oczko;
        wypelniacz(lista.KolumnaId(j), r, oczko);
        const std::string tekst = oczko.DajTekst(0);
        // Columns combine as AND: the first mismatch rejects the row.
        if (!(zlozone ? PasujeDoZapytania(tekst, TFiltrParser(filtr), tryb) : PasujeSlowo(tekst, filtr, tryb))) return false;
    }
    return true;
}

bool KlawiszPomocy(uint16_t& klawisz, int kontekst) {
    if (klawisz != plat::VK_F1) return false;
    plat::PokazPomoc(kontekst);
    klawisz = 0;
    return true;
}

}  // namespace Wypozyczalnia

#include "wypozyczalnia.moc"
