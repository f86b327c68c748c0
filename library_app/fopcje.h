// The appearance dialog of one grid: header and cell sizes, fixed columns
// and rows, alignment, the three fonts, six colours and the gradient depth.
// Every change goes to the grid at once; there is no cancel. The caller
// learns whether anything changed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QDialog>
#include <QSpinBox>

#include "celledi.h"
#include "klawisze.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TDialogCzcionki;
class TRadioGroup;

// An edit box with arrows whose value reaches the program only through the
// arrows (a click, the Up and Down keys, the wheel): OnClick fires after each
// step. A value typed into the box is taken by the next step.
class TStrzalki : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    void stepBy(int kroki) override;
    std::function<void(TStrzalki* Sender)> OnClick;
};

// A square filled with one colour; a mouse press on it is reported.
class TKsztalt : public QWidget {
    Q_OBJECT
public:
    explicit TKsztalt(QWidget* owner = nullptr);
    uint32_t Kolor() const { return kolor_; }  // 0x00BBGGRR or a system colour
    void SetKolor(uint32_t kolor);
    std::function<void(TKsztalt* Sender)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    uint32_t kolor_ = 0xFFFFFF;
};

// What the options dialog offers for one grid, combined with |. NaKomorke:
// the cell width and height scale every column and row from their sizes at
// opening (in percent) instead of setting the default sizes. KolumnyStale,
// WierszeStale: the fixed columns (rows) may be changed, when the grid has
// at least two data columns (rows). JustPion: the vertical alignment may be
// changed. TEdycjaOpcji::Zwykle offers none of these.
enum class TEdycjaOpcji : unsigned {
    Zwykle = 0,
    NaKomorke = 1,
    KolumnyStale = 2,
    WierszeStale = 4,
    JustPion = 8,
};
constexpr TEdycjaOpcji operator|(TEdycjaOpcji a, TEdycjaOpcji b) {
    return static_cast<TEdycjaOpcji>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// Whether the set holds every flag of the other.
constexpr bool Zawiera(TEdycjaOpcji zestaw, TEdycjaOpcji flagi) {
    return (static_cast<unsigned>(zestaw) & static_cast<unsigned>(flagi)) == static_cast<unsigned>(flagi);
}

class Tffopcje : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 70;

    explicit Tffopcje(QWidget* owner = nullptr);
    ~Tffopcje() override;

    // Shows the dialog for the grid, modally, with what the flags allow.
    // True when the grid looks different afterwards (a control changed and
    // set back is no change).
    bool Edytuj(Celledi::TCellEdi* siatka, TEdycjaOpcji co);

    QLabel* Label1;
    TStrzalki* UpDown1;  // header column width
    QLabel* Label2;
    TStrzalki* UpDown2;  // header row height
    QLabel* Label3;
    TStrzalki* UpDown3;  // cell width (or percent)
    QLabel* Label4;
    TStrzalki* UpDown4;  // cell height (or percent)
    QLabel* Label12;
    TStrzalki* UpDown5;  // fixed columns
    QLabel* Label13;
    TStrzalki* UpDown6;  // fixed rows
    TRadioGroup* RadioGroup1;  // horizontal alignment
    TRadioGroup* RadioGroup2;  // vertical alignment
    QPushButton* Button2;      // "Czcionka tabeli"
    QPushButton* Button1;      // "Czcionka nagłówka"
    QCheckBox* CheckBox2;      // header font as the table's
    QPushButton* Button3;      // "Czcionka kursora"
    QCheckBox* CheckBox3;      // cursor font as the table's
    TDialogCzcionki* FontDialog1;  // header
    TDialogCzcionki* FontDialog2;  // table
    TDialogCzcionki* FontDialog3;  // cursor
    TKsztalt* Shape1;  // headers
    TKsztalt* Shape2;  // header under the mouse
    TKsztalt* Shape3;  // cells
    TKsztalt* Shape4;  // cursor
    TKsztalt* Shape5;  // selection
    TKsztalt* Shape6;  // dragged columns and rows
    QLabel* Label10;
    TStrzalki* UpDown7;  // gradient depth
    QPushButton* Button4;  // "Zamknij"

    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void UpDownClick(TStrzalki* Sender);
    void RadioGroupClick(TRadioGroup* Sender);
    void Button2Click();
    void Button1Click();
    void Button3Click();
    void CheckBoxClick(QCheckBox* Sender);
    void ShapeMouseDown(TKsztalt* Sender);
    // Marks a change that is not made while the dialog fills its controls.
    bool Zmiana();

    Celledi::TCellEdi* siatka_ = nullptr;
    bool zmieniono_ = false;
    bool laduje_ = false;
    bool naKomorke_ = false;
    std::vector<Celledi::TCellEdi::TSzerokoscIo> szerokosci_;  // per-cell mode: sizes at opening
    std::vector<int> wysokosci_;
};

extern Tffopcje* ffopcje;
