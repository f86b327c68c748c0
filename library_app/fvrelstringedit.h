// The dictionary editor: one of the twelve dictionaries at a time, one row
// per entry with its text and its use count in the holdings or readers.
// The librarian renames entries (typing into the text column or through
// the cell-text window, F2), colours them (the square on the toolbar, in
// the record-colour mode), deletes them (every reference of the holdings
// or readers follows the renumbering), filters and prints the list, and
// exchanges the dictionary with a *.slo file. Entries are not added here.
// The main menu's "Dane uzupełniające" and the lists' dictionary columns
// open it with Edytuj.
#pragma once

#include <array>
#include <functional>
#include <string>

#include <QPointer>

#include "filtr.h"
#include "fvreluniwer.h"
#include "slowniki.h"

class QEventLoop;

class Tffvrelstringedit : public Tffvreluniwer {
    Q_OBJECT
public:
    explicit Tffvrelstringedit(QWidget* rodzic = nullptr);
    ~Tffvrelstringedit() override;

    // Opens the editor modally on dictionary id (11 to 18, 27 to 30); the
    // filter texts stay from the last opening.
    void Edytuj(int id);

    // The caption and the exchange file's stem of a dictionary; empty for
    // any other number.
    static const char* Tytul(int id);
    static const char* RdzenEksportu(int id);

    // --- The universal grid form's operations.
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    void PrzedOdswiezeniem() override;
    void PoOdswiezeniu() override;
    bool UsunRekord(int32_t rekord) override;
    bool Filtruj() override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;
    bool MikroEdytowalne() override;
    void TekstBiezacejKomorki(std::string& tekst) override;
    void FiltrujZnak(char&) override {}
    // Gives the cursor's entry the text; true when it changed (the
    // cell-text window then sets the modified flag).
    bool UstawTekstZaznaczonych(const std::string& tekst) override;
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    // New data bring dictionaries of their own: the editor takes its
    // dictionary's successor and drops the rows of the old one.
    void ZmianaRekordow(const TZmianaRekordow& zmiana) override;

    // The cell of column id (0 text, 1 use count) for entry i.
    void WypelnijOczko(int32_t kolumna, int32_t wpis, TTekstOczka& oczko) const;

    // --- Its own handlers (public for the tests).
    void CellEdi1AkcjaEdit(int x, int y, uint16_t& Key);
    void CellEdi1ZmianaKomorki();
    void Shape2MouseDown() override;
    void SpeedButton8Click();  // export
    void SpeedButton9Click();  // import

    std::array<std::string, 2> Teksty;
    std::array<TFiltrParser, 2> Zapytania;
    std::string Rdzen;
    int IdSlownika = SlAutorzy;
    TStrItemy* Slownik = nullptr;

    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton9 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The entry at the cursor, -1 when the cursor lies outside the data.
    int32_t WpisKursora() const;
    void Zwiaz();
    // Closes the cell-text window and gives it back to the program.
    void OddajOkienko();

    QPointer<QEventLoop> petla_;
};

extern Tffvrelstringedit* ffvrelstringedit;
