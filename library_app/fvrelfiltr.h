// The column filter dialog of every list built on the universal grid form.
// For the list that opens it, it shows one caption and one edit box per
// visible column of the list, the number of records ("Wszystkich:") and of
// rows the list shows ("Widocznych:"), and the match mode "Jak szukać?"
// that every list's row filter reads ("Gdziekolwiek", "Od początku",
// "Dokładnie"). "Zastosuj", "Czyść", a change of the match mode or a click
// on the dialog's free surface or a caption apply the texts to the list at
// once (they stay applied even when the dialog is then cancelled); "OK",
// Enter and the close box accept, "Anuluj" and Esc cancel.
//
// How a list uses it:
//   - keep one text and one TFiltrParser per display-column position;
//   - its Filtruj override returns
//       ffvrelfiltr->Pokaz(kind, texts, parsers, *this, true);
//   - its row filter asks PasujeKolumna(cell text, texts[i], parsers[i])
//     for every display column i (the mode and the compound-queries switch
//     are read there);
//   - its header cells take NaglowekKolumnyListy(kind, KolumnaId(x)).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QDialog>

#include "filtr.h"
#include "klawisze.h"
#include "stany_okien.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;
class Tffvreluniwer;

class Tffvrelfiltr : public QDialog, public plat::OdbiorcaKlawiszy, public TOknoZeStanem {
    Q_OBJECT
public:
    explicit Tffvrelfiltr(QWidget* rodzic = nullptr);
    ~Tffvrelfiltr() override;

    // Runs the dialog modally for list lista of listing kind rodzaj (0 to 3,
    // 7 to 30). teksty and zapytania hold one entry per display-column
    // position of the list; row i edits entry i. There is one row per
    // visible column of the kind, never more than the list's own columns
    // or the entries given. odswiezaj: applying also sorts and resizes the
    // list. True when accepted; the texts typed are then taken.
    bool Pokaz(int rodzaj, std::span<std::string> teksty, std::span<TFiltrParser> zapytania, Tffvreluniwer& lista,
               bool odswiezaj);

    // The match mode chosen in "Jak szukać?": SzukajGdziekolwiek,
    // SzukajOdPoczatku or SzukajDokladnie.
    int Tryb() const;

    // The dialog's block in the data file: its rectangle.
    void OddajStan(TStanOkna& stan) override;
    void WezStan(const TStanOkna& stan) override;

    // --- Behind the controls (public for the tests).
    void Button1Click();  // "OK"
    void Button2Click();  // "Anuluj"
    void Button3Click();  // "Czyść"
    void Button4Click();  // "Zastosuj"
    void PokazStan();
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    bool Anulowano = false;
    int LiczbaPol = 0;
    int LiczbaRekordow = 0;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    // The rows of the current Pokaz.
    std::vector<QLabel*> Etykiety;
    std::vector<QLineEdit*> Pola;

protected:
    void reject() override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    void CzytajPola();
    void UsunWiersze();

    std::span<std::string> teksty_;
    std::span<TFiltrParser> zapytania_;
    Tffvreluniwer* lista_ = nullptr;
    bool odswiezaj_ = true;
};

extern Tffvrelfiltr* ffvrelfiltr;

// The match mode of the filter dialog (SzukajGdziekolwiek without one).
int TrybSzukania();

// One column's filter against one cell text, in the match mode of the
// filter dialog: with the options' compound queries switched on the cell
// must satisfy the parsed filter (its comma-separated parts), else the
// whole text must match as one word. An empty text accepts every cell.
bool PasujeKolumna(std::string_view komorka, std::string_view tekst, const TFiltrParser& zapytanie);

// The caption of column id of the column table that a list of that kind
// shows; empty for an id outside the table (a list whose columns are all
// hidden still shows one header cell).
std::string NaglowekKolumnyListy(int rodzaj, int32_t id);
// The colour of that column definition; 0xC0C0C0 outside the table.
uint32_t KolorKolumnyListy(int rodzaj, int32_t id);
