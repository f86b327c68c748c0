// The main window of the library program: it owns the program-wide data,
// opens the data file at start, asks to save and shuts down, and carries the
// main menu and toolbar.
#pragma once

#include <QMainWindow>

#include "stany_okien.h"

class QLabel;
class QMenu;

class Tffvrelmain : public QMainWindow, public TOknoZeStanem {
    Q_OBJECT
public:
    // Creates the options, the general state and the seeded data set.
    Tffvrelmain();
    // Frees the data set, the general state and the options.
    ~Tffvrelmain() override;

    // The holdings, readers, reminder list and dictionaries, seeded.
    void UtworzDane();
    void UsunDane();
    // What the save question does when the user said Yes and no save
    // happened (the write failed or the save-as dialog was cancelled):
    // closing goes on (its silent copy keeps the data), replacing the data stops.
    enum class TGdyZapisZawiedzie { IdzDalej, Przerwij };
    // The save question; true when the caller may go on.
    bool ZapytajOZapis(TGdyZapisZawiedzie gdyZawiedzie);

    void Nowykasujwszystko1Click();
    void Odczytaj1Click();
    // "Zapisz wszystko"; true when the data file was written.
    bool Zapisz1Click();
    void Zapiszpodnownazw1Click();
    void Koniec1Click();
    void Ksiazki1Click();
    void Czytelnicy1Click();
    void Wypoyczenia1Click();
    void Wydruki1Click();
    void Kontroladanych1Click();
    void Info1Click();
    void Jakszuka1Click();
    void Quendra1Click();

    // The main window's block of the data file: its rectangle.
    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    // The status bar: the current data file.
    QString TekstPaska() const;
    void UstawPasek(const std::string& sciezka);
    // Whether activations ask for the information page (tests switch it off).
    bool PokazujInfo = true;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void PierwszePokazanie();
    void ZbudujMenu();
    // The submenu "Dane uzupełniające": the editor of each dictionary.
    void DodajSlowniki(QMenu* dane);

    bool pokazane_ = false;
    QLabel* pasek_ = nullptr;
};

extern Tffvrelmain* ffvrelmain;

// Closes every visible window of the program except the main window.
void ZamknijOkna();
// Creates the program's windows in their order (the main window first) and
// frees them again.
void UtworzOknaProgramu();
void UsunOknaProgramu();
