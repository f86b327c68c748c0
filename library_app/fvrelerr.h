// The error window of the library program: a red strip with the message of
// a numbered error (EQuendraError), a button that closes it and one that asks
// for the error's help topic. It is created once at start and reused by every
// error; creating it makes it the reporter of EQuendraError.
#pragma once

#include <QDialog>

#include "klawisze.h"

class QLabel;
class QToolButton;

class Tffvrelerr : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffvrelerr(QWidget* owner = nullptr);
    ~Tffvrelerr() override;

    // Shows the error of that code: its message and its help context. Unless
    // the window is showing already, it is shown modally and this returns
    // when the user has closed it; otherwise only the text and help context
    // change.
    void Pokaz(int kod);

    // The help context of the shown message.
    int KontekstPomocy() const { return kontekstPomocy_; }

    QLabel* tekst;
    QToolButton* SpeedButton1;  // "Zamknij"
    QToolButton* SpeedButton2;  // "Skomentuj"

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Writes the message smaller when the screen's font makes it wider than
    // the window.
    void DopasujTekst();
    void FormClick(QObject* Sender);
    void FormKeyPress(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);

    // Key preview: F1 asks for the help topic, any key that types closes.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    int kontekstPomocy_ = 0;
    bool wcisniety_ = false;  // a left press began on the window
};

extern Tffvrelerr* ffvrelerr;
