// Revaluation of holdings: save, save under a new name, then the inventory
// window in revaluation mode, and the final save as the fourth step.
#pragma once

#include "fvreluniwerwizard.h"

class Tffvrelprzeszacowanie : public Tffvreluniwerwizard {
    Q_OBJECT
public:
    explicit Tffvrelprzeszacowanie(QWidget* owner = nullptr);
    ~Tffvrelprzeszacowanie() override;

protected:
    bool Krok3() override;
};

extern Tffvrelprzeszacowanie* ffvrelprzeszacowanie;
