// The loan history of one holding (" Karta książki"): one row per entry of
// the holding's loan mirror, the reader's attributes and the loan's three
// dates in the columns of the history's column table. Read-only; it prints
// and closes. One window for the whole run, opened again for any holding.
#pragma once

#include <cstdint>

#include "fvreluniwer.h"

class Tffvrelwypozksi : public Tffvreluniwer {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 340;

    explicit Tffvrelwypozksi(QWidget* rodzic = nullptr);
    ~Tffvrelwypozksi() override;

    // Shows the history of holding b; nothing for a position outside the holdings.
    void Pokaz(int32_t b);

    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;
    // The history follows its holding to a new position and rebuilds its
    // rows; it closes when its holding is gone.
    void ZmianaRekordow(const TZmianaRekordow& zmiana) override;
    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;

    // The holding shown; -1 before the first opening.
    int32_t Ksiazka = -1;

protected:
    // Activation also redraws the holding's title.
    bool event(QEvent* e) override;

private:
    // Whether the holding shown still exists.
    bool KsiazkaPoprawna() const;
    // The title and the rows of holding b, which exists.
    void UstawKsiazke(int32_t b);
    // The title panel: the holding's title.
    void UstawTytul();
    void TekstKomorki(int32_t id, size_t wpis, TTekstOczka& oczko);
};

extern Tffvrelwypozksi* ffvrelwypozksi;
