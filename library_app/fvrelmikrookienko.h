// The cell-text window: the whole text of a list's current cell, editable
// when the list allows it; what the user typed goes back into the selected
// cells when the window is left.
#pragma once

#include <QPointer>
#include <QWidget>

#include "klawisze.h"

class QPlainTextEdit;
class Tffvreluniwer;

class Tffvrelmikrookienko : public QWidget, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    explicit Tffvrelmikrookienko(QWidget* rodzic = nullptr);
    ~Tffvrelmikrookienko() override;

    // Binds the window to a list window and loads the current cell's text.
    void Pokaz(Tffvreluniwer* lista);
    // Offers the text to the list when it was edited since it was loaded.
    void Oddaj();

    QPlainTextEdit* Memo1 = nullptr;

    // Key preview: F2 closes; a character typed into the memo goes through
    // the list's FiltrujZnak first (0: swallowed; another character: typed
    // instead). Characters typed with Ctrl are left alone.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

protected:
    bool event(QEvent* e) override;

private:
    QPointer<Tffvreluniwer> lista_;  // a list window it only uses
    bool laduje_ = false;
    bool edytowany_ = false;
    bool zCtrl_ = false;  // the key being typed is held with Ctrl (not AltGr)
};

extern Tffvrelmikrookienko* ffvrelmikrookienko;
