// The readers list "Czytelnicy": every reader of the library in a grid whose
// columns are the visible columns of the readers column table. The
// librarian types, clicks and pastes into the cells (the change goes to
// every selected row), filters the columns, opens a reader's loan card,
// reminds the selected readers of their overdue books and prints card
// labels. It opens locked ("Bez zmian"). Its cell filler gives the text and
// colour of a reader's attribute for every list that shows readers (the
// reader search, the loan history, the exports). One window for the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "filtr.h"
#include "fvreluniwer.h"
#include "limity.h"

class QAction;
class QCheckBox;
class TCzytelnik;
class QMenu;
class QMenuBar;

class Tffvrelczytelnik : public Tffvreluniwer {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 120;

    explicit Tffvrelczytelnik(QWidget* rodzic = nullptr);
    ~Tffvrelczytelnik() override;

    // Text of sub-cell 0 and colour for attribute k (0 to 13) of reader r;
    // uses no state of the window. Nothing for a reader that does not exist.
    static void WypelnijOczko(int k, int32_t r, TTekstOczka& oczko);

    // Refreshes, shows the window and focuses the grid.
    void Pokaz();
    bool FiltrUstawiony() const;
    // Fills the reminder list with the overdue loans of the selected readers
    // and opens the reminder window; its result.
    bool PonaglijZaznaczonych();
    // The labels of the display rows: the reader's names and the code "%"
    // with the card number, for readers with a card number.
    std::vector<std::pair<std::string, std::string>> Etykiety() const;
    bool Zablokowany() const;

    // --- Operations of the universal form.
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    void PrzedOdswiezeniem() override;
    void PoOdswiezeniu() override;
    bool DodajRekord(int32_t wzor) override;
    // Copies of a reader with a card number get new numbers of their own.
    int DodajRekordy(int32_t wzor, int ile) override;
    bool UsunRekord(int32_t r) override;
    bool Filtruj() override;
    bool PokazKarte(int32_t r) override;
    bool Ponaglij(int32_t r) override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;
    bool MikroEdytowalne() override;
    void TekstBiezacejKomorki(std::string& tekst) override;
    void FiltrujZnak(char& Key) override;
    bool UstawTekstZaznaczonych(const std::string& tekst) override;
    TRekordy RekordyWierszy() const override { return TRekordy::Czytelnicy; }

    // --- Handlers.
    void CheckBox1Click();
    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, uint16_t& Key, int Button);
    void CellEdi1MyszWOczkuAkcja(TCellEdi* Sender, int x, int y, int xm, int ym, int Button);
    void CellEdi1ClipboardToOczko(TCellEdi* Sender, int x, int y, std::string& tekst, Celledi::TSchowekStrumien*);
    void Shape2MouseDown() override;
    void SpeedButton8Click();
    void Mikrookienkoedycyjne1Click();
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;

    // Fields.
    bool PomijajKlikDaty = false;
    std::vector<std::string> TekstyFiltrow;
    std::vector<TFiltrParser> ParseryFiltrow;

    // Controls.
    QCheckBox* CheckBox1 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QFrame* Shape3 = nullptr;
    QLabel* Label2 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Dodaj1 = nullptr;
    QAction* DodajWiele1 = nullptr;
    QAction* Usun1 = nullptr;
    QAction* PopupDodaj = nullptr;
    QAction* PopupDodajWiele = nullptr;
    QAction* PopupUsun = nullptr;
    // The search items, off while the paste-import window is open.
    QAction* Wyszukaj1 = nullptr;
    QAction* PopupWyszukaj = nullptr;
    QAction* Mikrookienko1 = nullptr;

protected:
    // Closing hides the cell-text window too.
    void closeEvent(QCloseEvent* e) override;

private:
    // The reader of display row y, -1 when none.
    int32_t CzytelnikWiersza(int y) const;
    // The display rows of the grid's selection, top to bottom.
    std::vector<int> ZaznaczoneWiersze() const;
    // Writes into the readers of these rows (column x repainted), binds the
    // cell-text window again and marks the data when a reader changed.
    void ZapiszWZaznaczonych(int x, const std::vector<int>& wiersze, const std::function<void(TCzytelnik&)>& zapis);
    void UstawDodawanie(bool mozna);
    void PokazMenu(const QPoint& gdzie);
    bool menuAuto_ = true;
    TZgloszeniePelnegoSlownika pelnySlownik_{this};
};

extern Tffvrelczytelnik* ffvrelczytelnik;
