// The viewer's book list: one row for each holding of the catalogue that is
// not written off, in the columns the librarian published, with the full
// text of the current cell in a box above the grid. Readers sort it by a
// click on a column header, search it column by column in the filter dialog
// and print it. It is the universal grid form in its read-only variant.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filtr.h"
#include "fvreluniwer.h"
#include "kolumny.h"

class QPlainTextEdit;
class TKsiazka;
class TPrzycisk;

// The filter texts of the book list, one for each display column (code page 1250).
using TTekstyFiltru = std::array<std::string, KOLUMN_KSIAZKI>;

class Tffkatksiazka : public Tffvreluniwer {
    Q_OBJECT
public:
    explicit Tffkatksiazka(QWidget* rodzic = nullptr);
    ~Tffkatksiazka() override;

    // Refreshes the list (rebuilt, sorted, resized), shows it and gives the
    // grid the focus.
    void Pokaz();
    // Some filter text is set.
    bool FiltrUstawiony() const;
    // After a new catalogue was read: every filter text is cleared, and a
    // list on the screen shows the new data at once.
    void NowyKatalog();

    // The cell of column k (a column of the book column set) for holding b:
    // its colour by the options' table-colour mode (a lent holding in the
    // lent colour) and its text.
    static void WypelnijOczko(int k, const TKsiazka& b, TTekstOczka& oczko);
    // The text alone.
    static std::string TekstKomorki(int k, const TKsiazka& b);

    // The universal form's operations.
    void CellEdi1Oczko(TCellEdi* Sender, int x, int y, TTekstOczka& oczko) override;
    void PoOdswiezeniu() override;
    bool Filtruj() override;
    bool KolumnaWidoczna(int i, int32_t& id) override;
    bool PasujeDoFiltru(int i, bool& ukryty) override;
    void TekstBiezacejKomorki(std::string& tekst) override;

    void CellEdi1TopInfo(TCellEdi* Sender, int x, TTekstOczka& oczko);
    void CellEdi1ZmianaKomorki(TCellEdi* Sender, int staryX, int staryY);

    TTekstyFiltru Filtry;

    QWidget* PanelKsiazek;
    TPrzycisk* Przycisk1;  // "Filtr"
    TPrzycisk* Przycisk2;  // "Wydruk"
    TPrzycisk* Przycisk3;  // "Koniec"
    QPlainTextEdit* Memo1;

private:
    // The filters of one rebuild: each set text with its column, parsed once.
    struct TFiltrKolumny {
        int kolumna;
        std::string tekst;
        TFiltrParser zapytanie;
    };
    void PrzygotujFiltry();

    std::vector<TFiltrKolumny> filtry_;
    bool zapytania_ = false;
    int tryb_ = SzukajOdPoczatku;
};

extern Tffkatksiazka* ffkatksiazka;
