// The inventory window: one modal list of holdings in four modes - the
// inventory book (what is not written off), the losses register (what is,
// with the losses protocol), revaluation of the holdings whose entry date or
// value lies in a range, and removal of the losses written off within a range
// of dates. Each mode shows a totals row under the holdings. Revaluation and
// loss removal are the third step of their year-end wizards.
#pragma once

#include <array>
#include <string>

#include "filtr.h"
#include "fvreluniwer.h"
#include "inwentarz.h"

class QEventLoop;
class QLabel;
class QPushButton;
class TRadioGroup;

class Tffvrelinwent : public Tffvreluniwer {
    Q_OBJECT
public:
    explicit Tffvrelinwent(QWidget* rodzic = nullptr);
    ~Tffvrelinwent() override;

    // Sets the mode (7 to 10), clears the column filters, refreshes and shows
    // the window modally; returns when it closes.
    int Pokaz(int32_t tryb);
    // What the opening does before the window shows: the mode's caption,
    // help topic and controls, no column filter, a full refresh.
    void UstawTryb(int32_t tryb);
    bool FiltrAktywny() const;

    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    void PoOdswiezeniu() override;
    bool Filtruj() override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;
    TRekordy RekordyWierszy() const override { return TRekordy::Ksiazki; }

    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int oldx, int oldy);
    void CellEdi2LeftInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void CellEdi2TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void CellEdi2Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko);
    void CellEdi2AkcjaEdit(TCellEdi* Sender, int x, int y, uint16_t& Key, int Button);
    void CellEdi2MyszWOczkuAkcja(TCellEdi* Sender, int x, int y, int xm, int ym, int Button);
    void RadioGroup1Click();
    void Button1Click();  // "Odśwież"
    void Button2Click();  // "Przeszacuj" / "Usuń ubytki"
    void Button3Click();  // "Protokół"
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;

    // Fields.
    std::array<std::string, KOLUMN_KSIAZKI> Filtry;
    std::array<TFiltrParser, KOLUMN_KSIAZKI> Parsery;
    std::array<double, KOLUMN_KSIAZKI> Sumy{};
    int32_t Tryb = 0;
    TKryteriaInwentarza Kryteria;
    // The help topic: the book's or the register's; the wizards' modes keep
    // the last one.
    int KontekstPomocy = 410;

    // Controls.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Shape3 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TCellEdi* CellEdi2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    // The column table of the mode: 7 for the book and revaluation, 8 for
    // the register and loss removal.
    int Tabela() const;
    bool Daty() const;
    double& Parametr(int x);

    QEventLoop* petla_ = nullptr;
};

extern Tffvrelinwent* ffvrelinwent;
