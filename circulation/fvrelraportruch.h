// The movement in the library ("Ruch w bibliotece"): loans, returns and
// reminders dated within a range of days, and the numbers of readers
// concerned; moving either date computes again at once.
#pragma once

#include <initializer_list>

#include "fvrelraport.h"

class QDateEdit;
class QLabel;

class Tffvrelraportruch : public TRaportWierszy {
    Q_OBJECT
public:
    explicit Tffvrelraportruch(QWidget* owner = nullptr);
    ~Tffvrelraportruch() override;
    void Pokaz();
    void Oblicz();
    void DateTimePicker1Change();
    std::string TekstWiersza(int w) const override;

    double DzienOd = 0, DzienDo = 0;
    QLabel* Label1 = nullptr;  // "Od: "
    QDateEdit* DateTimePicker1 = nullptr;
    QLabel* Label2 = nullptr;  // "Do:"
    QDateEdit* DateTimePicker2 = nullptr;
};

extern Tffvrelraportruch* ffvrelraportruch;

// Places the controls of a report's title panel in a row from x = 64, each
// as wide as its text needs, a date picker at least 110 (the panel then asks
// for the width of the row and its caption).
void UlozPanelRaportu(std::initializer_list<QWidget*> kontrolki);
