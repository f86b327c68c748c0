// The contact box: four lines about the suite in aqua on black and an
// underlined link line that opens the suite's help pages.
#pragma once

#include <QDialog>

#include "klawisze.h"

class QLabel;

class Tffquendra : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffquendra(QWidget* owner = nullptr);
    ~Tffquendra() override;

    // Fills the lines from the contact record of that index and shows the
    // box modally.
    void Pokaz(int indeks);

    QLabel* Linia[4];
    QLabel* Link;

    // Key preview: Esc closes.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Wypelnij(int indeks);

    int indeks_ = 0;
};

extern Tffquendra* ffquendra;
