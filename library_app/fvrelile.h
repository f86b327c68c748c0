// "Dodaj rekordy": how many records the add-many command of a list adds and
// whether they copy the current record.
#pragma once

#include <QDialog>

#include "klawisze.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class Tffvrelile : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffvrelile(QWidget* rodzic = nullptr);
    ~Tffvrelile() override;

    // Shows the dialog; the number to add (0 for none or a text that is not
    // a number), and whether the new records copy the current one.
    int IleDodac(bool& kopia);

    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    bool Anulowano = false;

    // Key preview: Enter adds, Esc cancels.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;
};

extern Tffvrelile* ffvrelile;
