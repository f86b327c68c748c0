// The font dialog of the grid appearance dialog: face, size (6 to 20 points),
// bold, italic, underline, strike-out and colour, with an Apply button that
// hands the font over while the dialog stays open.
#pragma once

#include <cstdint>
#include <functional>

#include <QDialog>

#include "ukladsiatki.h"

class QCheckBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TDialogCzcionki : public QDialog {
    Q_OBJECT
public:
    static constexpr int NajmniejszyRozmiar = 6;
    static constexpr int NajwiekszyRozmiar = 20;

    explicit TDialogCzcionki(QWidget* owner = nullptr);

    // The font the dialog holds: the one it was given, or the last one
    // confirmed or applied. Fields the dialog does not show (the character
    // set) are kept; so is a system colour until another colour is chosen.
    const uklad::TOpisCzcionki& Font() const { return font_; }
    void SetFont(const uklad::TOpisCzcionki& font);
    // The font as the controls show it now.
    uklad::TOpisCzcionki Wybrana() const;

    // Shows the dialog modally from Font(); true when confirmed, and Font()
    // is then the chosen font.
    bool Execute();

    // The Apply button: Font() takes the shown font, then this is called.
    std::function<void(TDialogCzcionki* Sender)> OnApply;
    QFontComboBox* Kroj;
    QSpinBox* Rozmiar;
    QCheckBox* Pogrubienie;
    QCheckBox* Kursywa;
    QCheckBox* Podkreslenie;
    QCheckBox* Przekreslenie;
    QPushButton* Kolor;
    QLabel* Probka;
    QPushButton* PrzyciskOK;
    QPushButton* PrzyciskAnuluj;
    QPushButton* PrzyciskZastosuj;

private:
    void Pokaz(const uklad::TOpisCzcionki& font);
    void PokazProbke();
    void KolorClick();

    uklad::TOpisCzcionki font_;
    uint32_t kolor_ = 0;  // the colour shown
};
