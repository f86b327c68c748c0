// The reminder window "Przypominanie o konieczności zwrotu książki": the
// program's reminder list, just filled by its caller with overdue loans,
// one row per entry (the reader's names and class, the holding's title and
// author, the loan date). The librarian strikes the entries that should not
// be reminded, then records the reminders (today's date on every listed
// loan) and prints the list as the reminder form. Modal; one window for the
// whole run.
#pragma once

#include <cstdint>

#include "fvreluniwer.h"

class Tffvrelupomn : public Tffvreluniwer {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 320;

    explicit Tffvrelupomn(QWidget* rodzic = nullptr);
    ~Tffvrelupomn() override;

    // Shows the list modally; true when the reminders were recorded.
    bool Pokaz();

    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    // Strikes entry i from the list; the loan is not changed.
    bool UsunRekord(int32_t i) override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;
    // Entries name readers and loans by position: a change that removes or
    // renumbers them empties the list and closes the window.
    void ZmianaRekordow(const TZmianaRekordow& zmiana) override;
    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    // Records the reminders, then prints the form "Formularz upominania".
    void SpeedButton4Click();
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;

    bool Zapisano = false;

private:
    void TekstKomorki(int32_t id, size_t wpis, TTekstOczka& oczko);
};

extern Tffvrelupomn* ffvrelupomn;
