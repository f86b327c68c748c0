// The cell-text window: the whole text of a list's current cell, editable
// when the list allows it; what the user typed goes back into the selected
// cells when the window is left.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class Tffvreluniwer;

class Tffvrelmikrookienko : public QWidget {
    Q_OBJECT
public:
    explicit Tffvrelmikrookienko(QWidget* rodzic = nullptr);
    ~Tffvrelmikrookienko() override;

    // Binds the window to a list window and loads the current cell's text.
    void Pokaz(Tffvreluniwer* lista);
    // Offers the text to the list when it was edited since it was loaded.
    void Oddaj();

    QPlainTextEdit* Memo1 = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    Tffvreluniwer* lista_ = nullptr;
    bool laduje_ = false;
    bool edytowany_ = false;
};

extern Tffvrelmikrookienko* ffvrelmikrookienko;
