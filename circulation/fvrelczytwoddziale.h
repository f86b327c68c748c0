// Reading in one class: a modal window that lists every reader of the class
// picked in its combo box with the loans, books in reading and overdue
// loans dated within a range of days; it prints its grid and keeps its
// rectangle and grid layout in the data file.
#pragma once

#include <vector>

#include <QDialog>

#include "celledi.h"
#include "fvrelczytwoddziale_dane.h"
#include "klawisze.h"
#include "stany_okien.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QToolButton;

class Tffvrelczytwoddziale : public QDialog, public plat::OdbiorcaKlawiszy, public TOknoZeStanem {
    Q_OBJECT
public:
    explicit Tffvrelczytwoddziale(QWidget* rodzic = nullptr);
    ~Tffvrelczytwoddziale() override;

    // Fills the classes, computes and shows the window modally.
    int Pokaz();
    void WypelnijOddzialy();
    void Przelicz();

    void ComboBox1Change();
    void CellEdi1TopInfo(Celledi::TCellEdi* Sender, int x, Celledi::TTekstOczka& oczko);
    void CellEdi1Oczko(Celledi::TCellEdi* Sender, int x, int y, Celledi::TTekstOczka& oczko);
    void CellEdi1LeftTopAkcja(Celledi::TCellEdi* Sender, int Button, plat::TShiftState Shift);
    void SpeedButton1Click();  // print
    void SpeedButton2Click();  // close
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char&) override {}

    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    // The chosen class (its position in the classes dictionary), -1 none.
    int Oddzial = -1;
    // The readers of the class with their counts, in reader order.
    std::vector<TCzytelnikOddzialu> Wiersze;

    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    Celledi::TCellEdi* CellEdi1 = nullptr;
};

extern Tffvrelczytwoddziale* ffvrelczytwoddziale;
