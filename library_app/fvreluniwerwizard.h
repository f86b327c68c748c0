// The base of the five-step year-end wizards: five numbered steps, each a
// group box with a text and a button. A step runs only when every step before
// it is done (its box lime); running a step again undoes every later one.
// Steps 1 and 5 save the data under the current name, step 2 saves it under a
// new name; the wizards put their own work into steps 3 and 4.
#pragma once

#include <QDialog>

#include "klawisze.h"
#include "stany_okien.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

class Tffvreluniwerwizard : public QDialog, public TOknoZeStanem, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffvreluniwerwizard(QWidget* owner = nullptr);

    // Every step undone; shows the wizard modally.
    void Pokaz();

    // The window's block in the data file: its rectangle.
    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    // The button of step n (1 to 5) was pressed: the step runs when every
    // earlier step is done; its box shows whether it succeeded; every later
    // box is undone.
    void WykonajKrok(int n);
    // Step n's box is lime.
    bool KrokZrobiony(int n) const;
    // Puts step krok's box into row wiersz (1 to 5), beside that row's
    // number; the window takes the height its steps then need.
    void PrzesunKrok(int krok, int wiersz);

    QWidget* Panel1;
    QToolButton* SpeedButton1;  // "Koniec"
    QLabel* Numer[5];
    QGroupBox* GroupBox[5];
    QLabel* Tekst[5];
    QPushButton* Button[5];

protected:
    // The base steps save through the load/save form: the data file under
    // its current name (steps 1 and 5), under a new name chosen by the user
    // (step 2). Each returns whether the file was written; with no load/save
    // form the step fails.
    virtual bool Krok1();
    virtual bool Krok2();
    virtual bool Krok3();
    virtual bool Krok4();
    virtual bool Krok5();

    // The texts of a step (the wizards set those of steps 3 and 4).
    void UstawKrok(int n, const QString& tytul, const QString& tekst, const QString& przycisk);
    // Hides step 4; it then counts as done whenever step 3 is.
    void UkryjCzwartyKrok();

    // The wizard's help topic: F1 anywhere in the window opens it (0: none).
    int KontekstPomocy = 0;

private:
    // Key preview: F1 asks for the help topic.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    // Sizes the window to its steps' texts (see the constructor).
    void DopasujRozmiar();
    void UstawZrobiony(int n, bool zrobiony);
    bool Gotowy(int n) const;

    bool zrobione_[5] = {};
    bool czwartyUkryty_ = false;
    QGridLayout* kroki_ = nullptr;
};
