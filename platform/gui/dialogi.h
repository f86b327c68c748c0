// The modal questions the windows put to the user: a message box, a file
// dialog, a colour dialog and the printer's setup dialog.
//
// Contract: a window never opens QMessageBox, QFileDialog, QColorDialog or
// QPrintDialog itself; it asks through the four calls below. Each call runs
// the standard Qt dialog modally over its parent, unless an answer for that
// kind of question is installed (Ustaw...): then the installed function
// answers in place of the user, sees what was asked and no dialog opens.
// The tests install the answers (and remove them with UsunOdpowiedzi); the
// programs install none.
#pragma once

#include <functional>

#include <QColor>
#include <QMessageBox>
#include <QString>

class QPrinter;
class QWidget;

namespace plat {

// A message box: its icon, title, text and buttons.
struct TKomunikat {
    enum class TRodzaj { Informacja, Ostrzezenie, Pytanie, Blad };
    TRodzaj rodzaj = TRodzaj::Informacja;
    QString tytul;
    QString tekst;
    QMessageBox::StandardButtons przyciski = QMessageBox::Ok;
};

// Shows the message box over rodzic; the button pressed (the box's escape
// button when it was closed).
QMessageBox::StandardButton Komunikat(QWidget* rodzic, const TKomunikat& komunikat);

// A file dialog's settings; nazwa is the name proposed and, after a choice,
// the full path chosen.
struct TWyborPliku {
    QString tytul;
    QString filtr;         // "Opis (*.roz);;Wszystkie pliki (*)"
    QString rozszerzenie;  // added to a name typed without one; no full stop
    QString folder;        // where it opens; empty: the folder of nazwa
    QString nazwa;
    bool zapis = false;    // a save dialog (any name) or an open dialog (an existing file)
};

// Runs the file dialog over rodzic; true when a file was chosen (its path in
// wybor.nazwa), false when cancelled (wybor unchanged).
bool WybierzPlik(QWidget* rodzic, TWyborPliku& wybor);

// Runs the colour dialog over rodzic starting at kolor; true when a colour
// was chosen (it is then in kolor).
bool WybierzKolor(QWidget* rodzic, QColor& kolor);

// Runs the printer's setup dialog (tytul: its title; empty: Qt's own) for
// drukarka; true when confirmed (drukarka then holds the choice).
bool UstawieniaDrukarki(QWidget* rodzic, QPrinter& drukarka, const QString& tytul = {});

// The answers in place of the user, one kind each (nullptr: the real dialog again).
void UstawOdpowiedzKomunikatu(std::function<QMessageBox::StandardButton(const TKomunikat&)> odpowiedz);
void UstawWyborPliku(std::function<bool(TWyborPliku&)> wybor);
void UstawWyborKoloru(std::function<bool(QColor&)> wybor);
void UstawWyborDrukarki(std::function<bool(QPrinter&)> wybor);
// Every kind back to the real dialogs.
void UsunOdpowiedzi();

}  // namespace plat
