// The catalogue viewer's error window: a red strip with the message of one
// of the viewer's six numbered errors and a button that closes it; any key
// or a click on the window closes it too. It is created once at start and
// reused by every error; creating it makes it the reporter of EQuendraError.
#pragma once

#include <QDialog>
#include <QString>

#include "klawisze.h"

class QLabel;
class QToolButton;

class Tffkaterr : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffkaterr(QWidget* owner = nullptr);
    ~Tffkaterr() override;

    // Shows the message of that code. Unless the window is showing already,
    // it is shown modally and this returns when the user has closed it;
    // otherwise only the text changes.
    void Pokaz(int kod);

    QLabel* tekst;
    QToolButton* SpeedButton1;  // "Zamknij"

    // Key preview: any key but a modifier closes.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

protected:
    void showEvent(QShowEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

extern Tffkaterr* ffkaterr;

// The viewer's message of a code, with its leading blank (codes 0 to 5;
// any other code gives the message of code 5).
QString KomunikatBleduKatalogu(int kod);
