// The reader search "Wyszukiwanie czytelnika" of the lending desk: the
// readers narrowed by typing into any column or found by scanning a card
// ("%" code while the scanner switch is on); Enter, a click or the scan
// opens the reader's loan card. Not modal; one window for the whole run.
#pragma once

#include "fvrelszukaj.h"

class Tffvrelszukajczyt : public Tffvrelszukaj {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 350;

    explicit Tffvrelszukajczyt(QWidget* rodzic = nullptr);
    ~Tffvrelszukajczyt() override;

    // Refreshes, shows the window and focuses the grid.
    void Pokaz();

    bool Filtruj() override;
    void KodZeSkanera(char prefiks, const std::string& kod) override;
    TRekordy RekordyWierszy() const override { return TRekordy::Czytelnicy; }

protected:
    void Potwierdz(int32_t r) override;
    size_t LiczbaRekordow() const override;
    uint32_t KolorRekordu(int32_t r) const override;
    int Kontekst() const override { return KontekstPomocy; }
};

extern Tffvrelszukajczyt* ffvrelszukajczyt;
