// The options dialog "Opcje": the general settings of the program (loan
// period, numbering, table colours, scanner, compound queries) on the page
// "Ogólne", and on eleven further pages the display position and colour of
// every column of the eleven coded column tables. Each page row is built once,
// when the dialog is created, from the table's captions; every run reloads
// the controls from the options, and only an accepted run stores them (and
// marks the data as modified).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QDialog>
#include <QLineEdit>

#include "klawisze.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TKsztalt;
class TRadioGroup;

// The display position of one column: a read-only edit with the column's
// caption to its right. Every mouse press on it is reported with its button,
// the second press of a quick pair (which arrives as a double click) too.
class TPozycjaKolumny : public QLineEdit {
    Q_OBJECT
public:
    explicit TPozycjaKolumny(QWidget* owner);
    QLabel* EditLabel = nullptr;
    std::function<void(TPozycjaKolumny* Sender, Qt::MouseButton Button)> OnMouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class Tffvrelopcje : public QDialog, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 500;
    // Colours of a position edit: a hidden column, a shown one.
    static constexpr uint32_t KolorUkrytej = 0x9797FF;
    static constexpr uint32_t KolorWidocznej = 0xFFFF93;

    explicit Tffvrelopcje(QWidget* owner = nullptr);
    ~Tffvrelopcje() override;

    // Runs the dialog modally; true when accepted (the options are then
    // stored and the data marked as modified), false when cancelled.
    bool Wykonaj();

    // One column page: the code of its column table and, for each column of
    // the table, its position edit and its colour square.
    struct TStronaKolumn {
        int kod = 0;
        std::vector<TPozycjaKolumny*> pozycje;
        std::vector<TKsztalt*> kolory;
    };
    static constexpr int LiczbaStronKolumn = 11;

    QTabWidget* PageControl1;
    std::array<TStronaKolumn, LiczbaStronKolumn> Strony;
    // The page "Ogólne".
    QLineEdit* Edit1;        // loan period
    QCheckBox* CheckBox1;    // numbers as numbers
    QCheckBox* CheckBox2;    // error colouring
    QCheckBox* CheckBox3;    // scanner
    QCheckBox* CheckBox4;    // compound queries
    TRadioGroup* RadioGroup1;  // table-colour mode
    std::array<TKsztalt*, 6> Shape;  // Shape1 to Shape6: colours 1 to 6
    QPushButton* Button1;  // "OK"
    QPushButton* Button2;  // "Anuluj"

    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* ZbudujOgolne();
    QWidget* ZbudujStroneKolumn(TStronaKolumn& strona);
    // Fills every control from the options.
    void Wypelnij();
    // Stores every control into the options.
    void Zapisz();
    void LabeledEdit1MouseDown(TPozycjaKolumny* Sender, Qt::MouseButton Button);
    void Shape1MouseDown(TKsztalt* Sender);
    void Button1Click();
    void Button2Click();

    bool cancelled_ = false;
};

extern Tffvrelopcje* ffvrelopcje;
