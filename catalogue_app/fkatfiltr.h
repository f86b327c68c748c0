// The book list's filter dialog "Pokaż niektóre książki ...": one edit box
// for each published column, in display order, built when the dialog opens.
// "Zastosuj" and "Czyść" act at once on the list behind the dialog, whose
// counters the dialog shows; "OK" keeps the texts typed, "Anuluj" leaves the
// texts as last applied. "Wyszukuj gdziekolwiek" lets a text match anywhere
// in a cell instead of at its start.
#pragma once

#include "fkatksiazka.h"
#include "katokna.h"

class QCheckBox;
class QLabel;

class Tffkatfiltr : public TDialogWierszy {
    Q_OBJECT
public:
    explicit Tffkatfiltr(QWidget* owner = nullptr);
    ~Tffkatfiltr() override;

    // Shows the dialog modally over the caller's texts; refreshing the list
    // behind it also sorts and resizes it when odswiez is set. True when it
    // was closed with "OK" (the texts typed are then taken).
    bool Pokaz(TTekstyFiltru& teksty, bool odswiez);
    void WypelnijPola();
    void CzytajPola();
    // Label1: the number of holdings " / " the rows of the book list.
    void PokazLiczniki();
    // "Wyszukuj gdziekolwiek" is ticked.
    bool Gdziekolwiek() const;

    void Przycisk1Click();  // "OK"
    void Przycisk2Click();  // "Anuluj"
    void Przycisk3Click();  // "Czyść"
    void Przycisk4Click();  // "Zastosuj"

    void reject() override;

    TPrzycisk* Przycisk1;
    TPrzycisk* Przycisk2;
    TPrzycisk* Przycisk3;
    TPrzycisk* Przycisk4;
    QLabel* Label1;
    QCheckBox* CheckBox1;
    TEtykieta* Label2;
    TEtykieta* Label3;
    TEtykieta* Label4;

protected:
    void Enter() override { Przycisk1Click(); }
    void Escape() override { Przycisk2Click(); }
    void Klik() override { Przycisk4Click(); }

private:
    void UstawTlo(uint32_t kolor);
    void OdswiezListe();

    bool anulowany_ = false;
    bool odswiez_ = true;
    size_t ksiazek_ = 0;
    TTekstyFiltru* teksty_ = nullptr;
};

extern Tffkatfiltr* ffkatfiltr;
