// The inventory state today ("Stan Ewidencji Księgozbioru"): the number and
// value of all holdings, of the written-off ones and of the others.
#pragma once

#include "fvrelraport.h"

class Tffvrelraportinwent : public TRaportWierszy {
    Q_OBJECT
public:
    explicit Tffvrelraportinwent(QWidget* owner = nullptr);
    ~Tffvrelraportinwent() override;
    // Computes and shows the window when hidden.
    void Pokaz();
    void Oblicz();
    std::string TekstWiersza(int w) const override;
};

extern Tffvrelraportinwent* ffvrelraportinwent;
