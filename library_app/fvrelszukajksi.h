// The book picker of the lending desk: a modal list of the holdings in the
// columns of the book-search table, narrowed by typing into any column;
// a "$" scan moves the cursor to the holding (the scanner capture is always
// on here), and Enter, a click or the choose button picks the holding at
// the cursor. Only a holding on the shelf may be picked when the caller
// asks so; such a refusal leaves the picker open.
#pragma once

#include "fvrelszukaj.h"

class Tffvrelszukajksi : public Tffvrelszukaj {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 360;

    explicit Tffvrelszukajksi(QWidget* rodzic = nullptr);
    ~Tffvrelszukajksi() override;

    // The picking for reader r: the position of the chosen holding, or -1
    // (cancelled, nothing chosen, or a reader that does not exist; then the
    // picker is not shown).
    int32_t Wybierz(int32_t r, bool tylkoObecne);

    bool Filtruj() override;
    bool SluchaSkanera() const override { return true; }
    TRekordy RekordyWierszy() const override { return TRekordy::Ksiazki; }
    void KeyPress(char& Key) override;

    void SpeedButton5Click();  // choose the holding at the cursor
    void SpeedButton6Click();  // its loan history

    bool Anulowano = false;
    bool TylkoObecne = false;
    int32_t Wybrana = -1;

protected:
    void Potwierdz(int32_t b) override;
    size_t LiczbaRekordow() const override;
    uint32_t KolorRekordu(int32_t b) const override;
    int Kontekst() const override { return KontekstPomocy; }

private:
    // Holding b may be picked now.
    bool MoznaWybrac(int32_t b) const;
};

extern Tffvrelszukajksi* ffvrelszukajksi;
