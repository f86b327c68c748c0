// What the four report windows share on top of the report base: rows of
// captions with their colours and one value each, the caption and value of
// a row on the same background, and F1 for the window's help context.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "fvrelraport_dane.h"
#include "fvreluniwerraport.h"

class TRaportWierszy : public Tffvreluniwerraport {
    Q_OBJECT
public:
    TRaportWierszy(std::span<const TWierszRaportu> wiersze, int pomoc, QWidget* owner = nullptr);

    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato) override;
    void CellEdi1LeftInfo(TCellEdi* Sender, int y, TTekstOczka& Ato);
    // The text of the value of row w.
    virtual std::string TekstWiersza(int w) const = 0;
    // Binds the window to its block of the window states.
    void PowiazStan(int k);
    // Shows the window when it is hidden.
    void PokazUkryte();
    // F1 shows the window's help; the base's keys otherwise.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    // The values as the computation left them.
    std::vector<double> Wartosci;

protected:
    std::span<const TWierszRaportu> wiersze_;
    int stan_ = -1;
    int pomoc_;

public:
    ~TRaportWierszy() override;
};
