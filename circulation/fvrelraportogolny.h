// The general report ("Statystyka ogólna"): 22 rows of holdings,
// dictionary and reader statistics as of its computation.
#pragma once

#include "fvrelraport.h"

class Tffvrelraportogolny : public TRaportWierszy {
    Q_OBJECT
public:
    explicit Tffvrelraportogolny(QWidget* owner = nullptr);
    ~Tffvrelraportogolny() override;
    void Pokaz();
    void Oblicz();
    std::string TekstWiersza(int w) const override;
};

extern Tffvrelraportogolny* ffvrelraportogolny;
