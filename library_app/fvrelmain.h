// The main window of the library program: it owns the program-wide data,
// opens the data file at start, asks to save and shuts down, and carries the
// main menu and toolbar.
#pragma once

#include <memory>

#include <QMainWindow>

#include "stany_okien.h"

class QLabel;
class QMenu;
class Tffdruk;
class Tffintro;
class Tffopcje;
class Tffquendra;
class Tffvrelczytelnik;
class Tffvrelerr;
class Tffvrelfiltr;
class Tffvrelile;
class Tffvrelimport;
class Tffvrelksiazka;
class Tffvrellosa;
class Tffvrelmikrookienko;
class Tffvrelmultilist;
class Tffvrelopcje;
class Tffvrelpytanie;
class Tffvrelstringedit;
class Tffvrelszukajczyt;
class Tffvrelszukajksi;
class Tfqdundo;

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
    // "&Opcje": the options dialog; an accepted dialog closes the other windows.
    void Opcje1Click();
    void UdostpnijdlaprogramuKatalog1Click();
    void PublikujksigozbirwInternecie1Click();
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
    bool konczy_ = false;  // the close was accepted: the program is ending
    QLabel* pasek_ = nullptr;
};

extern Tffvrelmain* ffvrelmain;

// Closes every visible window of the program except the main window.
void ZamknijOkna();

// The one owner of the program's windows (and of the load/save form and the
// backup ring that live as long as they do). Creating it creates them in the
// start-up order, the main window first, sets the program-wide pointers
// (ffvrelmain, ffvrelerr, ...) and installs the hooks between them; nothing
// else sets those pointers. Destroying it clears the hooks and destroys the
// windows in the reverse order, by construction: the members stand in the
// creation order. Windows on top of these (circulation's, which this library
// does not know) are owned by the entry point after this owner, so they go
// first (see vrel.cpp). A new window of the program becomes a member here,
// in its place in the order.
class TOknaProgramu {
public:
    TOknaProgramu();
    ~TOknaProgramu();
    TOknaProgramu(const TOknaProgramu&) = delete;
    TOknaProgramu& operator=(const TOknaProgramu&) = delete;

private:
    struct THaki {  // the hooks the owner installs first and clears last
        THaki();
        ~THaki();
    } haki_;
    std::unique_ptr<Tffvrelmain> vrelmain_;
    std::unique_ptr<Tffvrelerr> vrelerr_;
    std::unique_ptr<Tffvrelile> vrelile_;
    std::unique_ptr<Tffvrelpytanie> vrelpytanie_;
    std::unique_ptr<Tffquendra> quendra_;
    std::unique_ptr<Tffdruk> druk_;
    std::unique_ptr<Tffintro> intro_;
    std::unique_ptr<Tffopcje> opcje_;
    std::unique_ptr<Tffvrelmikrookienko> vrelmikrookienko_;
    // The dictionary windows: the picker, the column filter, the editor and
    // the paste-import window; then the holdings list.
    std::unique_ptr<Tffvrelmultilist> vrelmultilist_;
    std::unique_ptr<Tffvrelfiltr> vrelfiltr_;
    std::unique_ptr<Tffvrelstringedit> vrelstringedit_;
    std::unique_ptr<Tffvrelimport> vrelimport_;
    std::unique_ptr<Tffvrelksiazka> vrelksiazka_;
    std::unique_ptr<Tfqdundo> qdundo_;
    std::unique_ptr<Tffvrellosa> vrellosa_;
    // The readers list, the reader search and the book picker.
    std::unique_ptr<Tffvrelczytelnik> vrelczytelnik_;
    // The options dialog builds its rows from the column tables.
    std::unique_ptr<Tffvrelopcje> vrelopcje_;
    std::unique_ptr<Tffvrelszukajczyt> vrelszukajczyt_;
    std::unique_ptr<Tffvrelszukajksi> vrelszukajksi_;
};

// The program's windows for the tests: one owner created and destroyed again.
void UtworzOknaProgramu();
void UsunOknaProgramu();
