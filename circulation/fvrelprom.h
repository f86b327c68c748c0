// The class promotion window: every class of the classes dictionary with its
// current name and the name it takes for the new school year. Readers refer
// to their class by position, so renaming a class moves all its pupils at
// once. The names and colours are edited on a working copy that goes back
// into the dictionary when the window closes; "Koniec" can first delete the
// readers who have left the library.
#pragma once

#include <memory>

#include <QDialog>

#include "celledi.h"
#include "klawisze.h"
#include "stany_okien.h"

class QCheckBox;
class QToolButton;
namespace Kolor {
class TKolor;
}
class TStrItemy;

using Celledi::TCellEdi;
using Celledi::TTekstOczka;

class Tffvrelprom : public QDialog, public plat::OdbiorcaKlawiszy, public TOknoZeStanem {
    Q_OBJECT
public:
    explicit Tffvrelprom(QWidget* owner = nullptr);
    ~Tffvrelprom() override;

    // Shows the classes modally and takes the new names and colours into
    // the dictionary when the window closes.
    void Wykonaj();

    // The window's block in the data file: rectangle and grid layout.
    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko);
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, uint16_t& Key, int Button);
    void Kolor1Akcja(uint32_t kolor);
    void CellEdi1LeftTopAkcja();
    void SpeedButton1Click();  // print
    void SpeedButton2Click();  // "Koniec"
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;  // F1: help
    void KeyPress(char&) override {}

    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    Kolor::TKolor* Kolor1;
    QCheckBox* CheckBox1;
    TCellEdi* CellEdi1;

private:
    // The rows of the selection that hold a class.
    template <typename F>
    void ZaznaczoneKlasy(F zrob);

    std::unique_ptr<TStrItemy> kopia_;
};

extern Tffvrelprom* ffvrelprom;
