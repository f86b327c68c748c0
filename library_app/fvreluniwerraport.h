// The base of the report windows: a title panel with a print and a close
// button over one grid whose header column holds the row titles. A report
// fills its cells by overriding CellEdi1Oczko and adds the row titles
// (CellEdi1->OnLeftInfo); printing, copying, the appearance dialog and the
// window's state are the base's. A report binds itself to its block of the
// window-state store (PowiazOkno).
#pragma once

#include <QWidget>

#include "celledi.h"
#include "klawisze.h"
#include "stany_okien.h"

class QToolButton;
class TPanelBazowy;

class Tffvreluniwerraport : public QWidget, public plat::OdbiorcaKlawiszy, public TOknoZeStanem {
    Q_OBJECT
public:
    // The grid's types as the report's handlers take them.
    using TCellEdi = Celledi::TCellEdi;
    using TTekstOczka = Celledi::TTekstOczka;

    explicit Tffvreluniwerraport(QWidget* owner = nullptr);
    ~Tffvreluniwerraport() override;

    // The content of a report cell; nothing in the base.
    virtual void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& Ato);

    // The window's state: its rectangle and its grid's layout (written in the
    // newest format with the letter of the file being written).
    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    TPanelBazowy* Panel1;       // the report's title, set by the report
    QToolButton* SpeedButton1;  // "Drukuj"
    QToolButton* SpeedButton2;  // "Koniec"
    TCellEdi* CellEdi1;

    void SpeedButton1Click();
    void SpeedButton2Click();

    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;
};
