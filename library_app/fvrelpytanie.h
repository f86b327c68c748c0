// The yes/no question box: a borderless box with the question, "Tak" and
// "Nie", and a switch "Więcej nie pytaj ..." that, once ticked, answers every
// later question "yes" without showing it, until the program ends.
#pragma once

#include <QDialog>

#include "klawisze.h"

class QCheckBox;
class QLabel;
class TPrzycisk;

class Tffvrelpytanie : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffvrelpytanie(QWidget* owner = nullptr);
    ~Tffvrelpytanie() override;

    // Asks the question modally and returns the answer: "Tak" or Enter give
    // true; "Nie", Esc or closing the box any other way give false. While
    // "Więcej nie pytaj ..." is ticked the box is not shown and the answer
    // is true.
    bool Zapytaj(const QString& pytanie);

    bool NiePytaj() const { return niePytaj_; }

    QLabel* Label1;
    TPrzycisk* Tak;
    TPrzycisk* Nie;
    QCheckBox* CheckBox1;

    void reject() override;

    // Key preview: Enter answers yes, Esc no.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Odpowiedz(bool odpowiedz);

    bool odpowiedz_ = true;
    bool niePytaj_ = false;
};

extern Tffvrelpytanie* ffvrelpytanie;
