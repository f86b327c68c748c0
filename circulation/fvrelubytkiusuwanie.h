// Removal of old losses: save, save under a new name, then the inventory
// window in loss-removal mode, and the final save as the fourth step.
#pragma once

#include "fvreluniwerwizard.h"

class Tffvrelubytkiusuwanie : public Tffvreluniwerwizard {
    Q_OBJECT
public:
    explicit Tffvrelubytkiusuwanie(QWidget* owner = nullptr);
    ~Tffvrelubytkiusuwanie() override;

protected:
    bool Krok3() override;
};

extern Tffvrelubytkiusuwanie* ffvrelubytkiusuwanie;
