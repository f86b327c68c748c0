// The reader's loan card, the lending desk: one row per loan of one reader,
// the holding's attributes and the loan's three dates in the columns of the
// card's column table. From here a book is lent (through the book picker),
// a return recorded, a loan's dates edited, a loan note removed, the reader
// reminded of overdue books, the card printed and the data file saved. The
// title panel counts the reader's loans, open loans, overdue loans and
// reminded loans. One window for the whole run, opened again for any reader.
#pragma once

#include <cstdint>
#include <vector>

#include "fvreluniwer.h"
#include "wypozyczenia.h"

class QAction;
class QMenu;
class QPushButton;

class Tffvrelwypozczyt : public Tffvreluniwer {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 310;

    explicit Tffvrelwypozczyt(QWidget* rodzic = nullptr);
    ~Tffvrelwypozczyt() override;

    // Shows the card of reader r; nothing for a position outside the readers.
    void Pokaz(int32_t r);

    // --- Operations of the universal form.
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    void PoOdswiezeniu() override;
    // Lends the holding the book picker returns; the argument is ignored.
    bool DodajRekord(int32_t wzor) override;
    bool UsunRekord(int32_t wypozyczenie) override;
    bool Ponaglij(int32_t wypozyczenie) override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;
    // The card follows its reader to a new position and rebuilds its rows,
    // the cursor on the loan it was on; it closes when its reader is gone.
    void ZmianaRekordow(const TZmianaRekordow& zmiana) override;

    // --- Handlers.
    void CellEdi1TopInfo(TCellEdi* Sender, int poz, TTekstOczka& oczko);
    void CellEdi1AkcjaEdit(TCellEdi* Sender, int x, int y, uint16_t& Key, int Button);
    void CellEdi1MyszWOczkuAkcja(TCellEdi* Sender, int x, int y, int xm, int ym, int Button);
    void CellEdi1ClipboardToOczko(TCellEdi* Sender, int x, int y, std::string& tekst, Celledi::TSchowekStrumien*);
    void OdnotujZwrotClick();
    void PopupZapiszClick();
    void SpeedButton4Click();
    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;

    // Whether a right press opens the pop-up menu now.
    bool MenuOtwierane() const { return menuAuto_; }

    // Fields.
    bool MyszDozwolona = true;
    int32_t Czytelnik = -1;

    // Controls.
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Etykiety[4] = {};
    QLabel* Wartosci[4] = {};
    QMenu* PopupMenu1 = nullptr;
    QAction* PopupWypoz = nullptr;
    QAction* PopupZwrot = nullptr;
    QAction* PopupPonaglij = nullptr;
    QAction* PopupUsun = nullptr;
    QAction* PopupZapisz = nullptr;
    QAction* PopupDrukuj = nullptr;
    QAction* PopupZamknij = nullptr;

protected:
    // Activation also redraws the caption and the counters.
    bool event(QEvent* e) override;

private:
    bool CzytelnikPoprawny() const;
    // The caption and the rows of reader r, who exists.
    void UstawCzytelnika(int32_t r);
    // The caption: the reader's names and, while the readers table shows
    // card numbers, the card number.
    void UstawTytul();
    // The loan of display row y, nullptr when it no longer exists.
    TWypCzy* WypozyczenieWiersza(int y);
    // The date a column id names; false for the holding's attributes.
    static bool KolumnaDaty(int32_t id, TDataWypozyczenia& ktora);
    // Writes the date to the same date of every selected display row's loan
    // and repaints those cells.
    void ZapiszDateZaznaczonych(int x, TDataWypozyczenia ktora, double dzien);
    void TekstKomorki(int32_t id, size_t wypozyczenie, TTekstOczka& oczko);
    void PokazMenu(const QPoint& gdzie);

    bool menuAuto_ = true;
};

extern Tffvrelwypozczyt* ffvrelwypozczyt;
