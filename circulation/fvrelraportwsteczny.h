// The retrospective inventory state ("Wsteczny stan ewidencji"): the
// inventory figures as of a chosen day, with the numbers of holdings whose
// entry or write-off date is unknown. It computes again only on "Odśwież".
#pragma once

#include "fvrelraport.h"

class QDateEdit;
class QLabel;
class QToolButton;

class Tffvrelraportwsteczny : public TRaportWierszy {
    Q_OBJECT
public:
    explicit Tffvrelraportwsteczny(QWidget* owner = nullptr);
    ~Tffvrelraportwsteczny() override;
    void Pokaz();
    void Oblicz();
    void SpeedButton3Click();  // "Odśwież"
    std::string TekstWiersza(int w) const override;

    QLabel* Label1 = nullptr;  // "Stan ewidencji na dzień:"
    QDateEdit* DateTimePicker1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLabel* Label2 = nullptr;  // holdings without an entry date
    QLabel* Label3 = nullptr;  // holdings without a write-off date
};

extern Tffvrelraportwsteczny* ffvrelraportwsteczny;
