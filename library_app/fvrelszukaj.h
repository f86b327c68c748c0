// The common part of the two lists of the lending desk, the reader search
// and the book picker: columns from the window's own column table, a filter
// text per display column typed straight into the grid (only the current
// column's filter is in force; moving to another column drops it), the
// scanner indicator, and a confirm action on Enter or a click.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "filtr.h"
#include "fvreluniwer.h"

class Tffvrelszukaj : public Tffvreluniwer {
    Q_OBJECT
public:
    // The cell of attribute k of record r.
    using TWypelniacz = void (*)(int k, int32_t r, TTekstOczka& oczko);

    Tffvrelszukaj(int kodTabeli, int filtrow, TWypelniacz wypelniacz, QWidget* rodzic = nullptr);

    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    void PoOdswiezeniu() override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;

    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, uint16_t& Key, int Button);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);

    // Any filter text is set.
    bool FiltrUstawiony() const;
    // Empties every filter text; true when one was set.
    bool WyczyscFiltry();

    std::vector<std::string> TekstyFiltrow;
    std::vector<TFiltrParser> ParseryFiltrow;

    QLabel* Label1 = nullptr;
    QFrame* Shape3 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    // Enter or a click on a row: what the list does with record r.
    virtual void Potwierdz(int32_t r) = 0;
    // The number of records and the own colour of record r.
    virtual size_t LiczbaRekordow() const = 0;
    virtual uint32_t KolorRekordu(int32_t r) const = 0;
    // The help context F1 opens.
    virtual int Kontekst() const = 0;
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;

    const int kodTabeli_;
    const TWypelniacz wypelniacz_;
};
