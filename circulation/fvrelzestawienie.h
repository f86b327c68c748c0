// The thematic summaries: one modal list of every entry of a dictionary with
// its count and two sums (prices and values of holdings, or loans and books
// in reading of readers in a range of days), a totals row, column filters,
// sorting by a header click, printing and a copy for a spreadsheet. The
// figures are TZestawienie's; this window shows them.
#pragma once

#include "fvreluniwer.h"
#include "fvrelzestawienie_dane.h"

class QDateEdit;
class QEventLoop;
class QLabel;

class Tffvrelzestawienie : public Tffvreluniwer {
    Q_OBJECT
public:
    explicit Tffvrelzestawienie(QWidget* rodzic = nullptr);
    ~Tffvrelzestawienie() override;

    // Shows summary kind 19 to 26 modally; a kind outside shows nothing.
    // 1 when the window was shown and closed, 0 when nothing was shown.
    int Pokaz(int rodzaj, bool usrednione);

    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    // The rows are filtered in the match mode of the column filter dialog.
    void PrzedOdswiezeniem() override;
    void PoOdswiezeniu() override;
    bool Filtruj() override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;
    bool FiltrAktywny() const { return Dane.FiltrAktywny(); }
    // F1 shows the summary's help; the list's keys otherwise.
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;

    void CellEdi1TopInfo(TCellEdi* Sender, int x, TTekstOczka& oczko);
    void CellEdi1TopInfoAkcja(TCellEdi* Sender, int poz, int Button, plat::TShiftState Shift);
    // Copies the summary for a spreadsheet.
    void SpeedButton8Click();
    // Either date changed: the statistics again for the new range.
    void DateTimePicker1Change();
    // The text the copy puts on the clipboard (code page 1250).
    std::string TekstSchowka() const;

    TZestawienie Dane;
    // Whole days of the two pickers at the last refresh.
    double DzienOd = 0, DzienDo = 0;

    QLabel* Label1 = nullptr;  // "Od: "
    QDateEdit* DateTimePicker1 = nullptr;
    QLabel* Label2 = nullptr;  // "Do:"
    QDateEdit* DateTimePicker2 = nullptr;
    QToolButton* SpeedButton8 = nullptr;  // copy for a spreadsheet

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QEventLoop* petla_ = nullptr;
};

extern Tffvrelzestawienie* ffvrelzestawienie;

// A date picker of a range set to today; it never goes below the first day
// after day 0, which means "no date" in the data.
QDateEdit* NowyPickerDnia(QWidget* rodzic, const char* nazwa);
// The whole day of a date picker as a day number.
double DzienPickera(const QDateEdit* picker);
