// The new school year: save the old year, save under a new name, remove the
// ended loans (open ones stay) and promote the classes in the promotion window.
#pragma once

#include "fvreluniwerwizard.h"

class Tffvrelnowyrok : public Tffvreluniwerwizard {
    Q_OBJECT
public:
    explicit Tffvrelnowyrok(QWidget* owner = nullptr);
    ~Tffvrelnowyrok() override;

protected:
    bool Krok3() override;
    bool Krok4() override;
};

extern Tffvrelnowyrok* ffvrelnowyrok;
