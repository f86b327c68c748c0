// The dictionary picker "Uzupełnianie zasobów": the chosen entries of a
// dictionary ("Wybrane") on the left, the entries not chosen ("Niewybrane")
// on the right, and a typed line above them that narrows the right-hand list
// to the entries beginning with it and can add itself to the dictionary.
// The holdings and readers lists open it to edit a dictionary-valued cell:
// WybierzWiele for a list of entries, WybierzJeden for one entry or none.
//
// Keys: Enter adds the typed text to the chosen entries (when it may) and
// accepts; Esc cancels; Delete or "~" (also as the starting key) clears; a
// letter (Polish ones too) or digit typed anywhere goes into the typed
// line. "<<" and a left click on the current not-chosen cell choose an
// entry, ">>" and a left click on the current chosen cell drop one;
// dragging a chosen row by its header onto another exchanges the two.
//
// Entries added to the dictionary during a pick stay there (with the
// modified flag) even when the pick is cancelled.
#pragma once

#include <string>

#include <QDialog>

#include "celledi.h"
#include "klawisze.h"
#include "stany_okien.h"
#include "wybor_slownika.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class Tffvrelmultilist : public QDialog, public plat::OdbiorcaKlawiszy, public TOknoZeStanem {
    Q_OBJECT
public:
    explicit Tffvrelmultilist(QWidget* rodzic = nullptr);
    ~Tffvrelmultilist() override;

    // A list of entries: the pick starts from lista and, when accepted,
    // leaves the chosen entries there. key: the keystroke that started the
    // cell edit ("~" clears without showing the window, a letter or digit
    // starts the typed line); consumed (set to 0). True when accepted; on false lista is as it was.
    bool WybierzWiele(TStrItemy& slownik, TWektor<unsigned short>& lista, uint16_t& key, const QString& tytul);
    // One entry or none (32000): the same for a single reference. The index
    // is meaningful only when the result is true.
    bool WybierzJeden(TStrItemy& slownik, unsigned short& indeks, uint16_t& key, const QString& tytul);

    // The picker's block in the data file: its rectangle and both grids.
    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    // --- Behind the controls (public for the tests).
    void Odswiez();
    void Button1Click();  // "<<"
    void Button2Click();  // ">>"
    void Button3Click();  // "Dodaj" to the dictionary only
    void Button4Click();  // "Dodaj" to the chosen entries
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;
    // The typed text as the data keep it (code page 1250).
    std::string Wpisany() const;
    const TWyborSlownika& Wybor() const { return wybor_; }
    bool Anulowano = false;

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    Celledi::TCellEdi* CellEdi1 = nullptr;
    Celledi::TCellEdi* CellEdi2 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void Otworz(uint16_t& key);
    void WstawDoWybranych(int wiersz);
    void UstawWpisany(const QString& tekst, int kursor);

    TWyborSlownika wybor_;
    bool laduje_ = false;
};

extern Tffvrelmultilist* ffvrelmultilist;
