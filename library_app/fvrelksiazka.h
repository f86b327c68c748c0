// "Książki": the list of every holding of the library, the window in which
// holdings are entered, corrected, pasted from a spreadsheet, filtered,
// written off and labelled. It shows the visible columns of the options'
// holdings table, opens locked ("Bez zmian"), filters by one text per
// display column, can show only the holdings whose inventory or loss number
// is duplicated, and changes a cell by one key or click for every selected
// row (the rules are in fvrelksiazka_edycja.cpp). What the cells show comes
// from records/komorki_ksiazki.h, so every list of holdings shows the same.
//
// It opens the dictionary picker and editor and the column filter dialog
// directly; the loan history (wypozyczalnia.h) and the label-sheet dialog
// (etykiety.h) belong to circulation and are reached through their hooks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "filtr.h"
#include "fvreluniwer.h"
#include "limity.h"
#include "wektor.h"

class QAction;
class QCheckBox;
class QMenu;
class QMenuBar;
class TKsiazka;
class TStrItemy;

class Tffvrelksiazka : public Tffvreluniwer {
    Q_OBJECT
public:
    static constexpr int kKontekstPomocy = 110;
    static constexpr int kFiltrow = 26;

    explicit Tffvrelksiazka(QWidget* rodzic = nullptr);
    ~Tffvrelksiazka() override;

    // The text and colour of attribute k of holding b in any list.
    static void WypelnijOczko(int k, int32_t b, TTekstOczka& oczko);

    // Full refresh, show, focus the grid.
    void Pokaz();
    // A filter text is set, or a duplicates view is on.
    bool FiltrUstawiony() const;
    // "Bez zmian" is ticked: no cell changes.
    bool BezZmian() const;

    // --- Slots of the universal grid form.
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    void PrzedOdswiezeniem() override;
    void PoOdswiezeniu() override;
    bool DodajRekord(int32_t wzor) override;
    bool UsunRekord(int32_t r) override;
    bool Filtruj() override;
    bool PokazKarte(int32_t r) override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int r, bool& ukryty) override;
    bool MikroEdytowalne() override;
    void TekstBiezacejKomorki(std::string& tekst) override;
    void FiltrujZnak(char& Key) override;
    bool UstawTekstZaznaczonych(const std::string& tekst) override;
    TRekordy RekordyWierszy() const override { return TRekordy::Ksiazki; }
    // Also keeps the marks of duplicated numbers with their holdings.
    void ZmianaRekordow(const TZmianaRekordow& zmiana) override;

    // --- The grid's events.
    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, uint16_t& Key, int Button);
    void CellEdi1MyszWOczkuAkcja(TCellEdi* Sender, int x, int y, int xm, int ym, int Button);
    void CellEdi1ClipboardToOczko(TCellEdi* Sender, int x, int y, std::string& tekst, Celledi::TSchowekStrumien*);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);

    // --- Commands.
    void CheckBox1Click();
    void Shape2MouseDown() override;
    void Pokazdublowanenumeryinwentarzowe1Click();
    void Pokazdublowanenumeryubytkw1Click();
    void Mikrookienkoedycyjne1Click();
    void SpeedButton8Click();
    void Zapiszwszystko1Click();
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;

    // Fields.
    bool PomijajKlikDaty = false;
    std::array<std::string, kFiltrow> TekstyFiltrow;
    std::array<TFiltrParser, kFiltrow> ParseryFiltrow;
    int32_t OstatniNumerInwentarzowy = 0;
    int32_t OstatniNumerUbytku = 0;
    TUCharWektor DublowaneInwentarzowe;
    TUCharWektor DublowaneUbytki;

    // Controls and menus.
    QCheckBox* CheckBox1 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QWidget* Shape3 = nullptr;
    QLabel* Label2 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Dodajksiazke1 = nullptr;
    QAction* Dodajwiele1 = nullptr;
    QAction* Usunksiazke1 = nullptr;
    QAction* Wyszukajksiazke1 = nullptr;
    QAction* Wyszukaj2 = nullptr;
    QAction* Pokazdublowanenumeryinwentarzowe1 = nullptr;
    QAction* Pokazdublowanenumeryubytkw1 = nullptr;
    QAction* Mikrookienkoedycyjne1 = nullptr;
    QAction* Dodajksiazke2 = nullptr;
    QAction* Dodajwiele2 = nullptr;
    QAction* Usunksiazke2 = nullptr;
    // Whether a right click on the grid opens PopupMenu1 (an edit that steps
    // a value with the right button switches it off until the next edit).
    bool PopupMenu1AutoPopup = true;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ZbudujMenu();
    void UstawDodawanie(bool wlaczone);
    void UstawPanel(uint32_t kolor);
    void UstawTytulDuplikatow();
    void PrzelaczDuplikaty(QAction* akcja, int k, TUCharWektor& znaki);
    bool KomorkaWListach(int x, int y) const { return x >= 0 && x < IleKolumn() && y >= 0 && y < IleWierszy(); }
    TKsiazka& Ksiazka(int y);
    // The selected display rows (rows past the list skipped), in the
    // selection iterator's order.
    std::vector<int> ZaznaczoneWiersze();
    // Repaints a written row: the whole row for attributes that can change
    // its state colour, else its cell in the selection's left column.
    void OdswiezWiersz(int k, int y);
    // Edit rules.
    bool EdytujNumer(int k, int y, uint16_t& Key, int Button);
    void EdytujSlownikowa(int k, int y, uint16_t& Key, int Button);
    void EdytujDateKomorki(int k, int y, uint16_t& Key, int Button, int trzecia);
    void ZapiszWZaznaczonych(int k, const std::function<void(TKsiazka&)>& zapis);
    void DataKasacjiDzis(TKsiazka& b, int k);

    std::vector<std::pair<std::string, TFiltrParser>> parsery_;
    uint32_t kolorPanelu_ = 0;
    TZgloszeniePelnegoSlownika pelnySlownik_{this};
};

extern Tffvrelksiazka* ffvrelksiazka;
