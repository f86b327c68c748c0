// The reader dialog "Informacje o czytelniku": a reader types some of their
// details, one edit box for each published reader column, and presses
// "Szukaj"; when exactly one reader of the catalogue matches every text
// typed (anywhere in the field, letter case aside), all of that reader's
// published fields are filled in, the numbers of loans and of overdue loans
// among them. The counters show the readers and the matches.
#pragma once

#include <array>
#include <string>

#include "katokna.h"
#include "kolumny.h"

class QLabel;
class TCzytelnik;

class Tffkatczytelnik : public TDialogWierszy {
    Q_OBJECT
public:
    explicit Tffkatczytelnik(QWidget* owner = nullptr);
    ~Tffkatczytelnik() override;

    // Builds the rows, shows the dialog modally, keeps the texts of the edit
    // boxes and frees the rows.
    void Pokaz();
    // The number of readers matching every text; the first of them becomes
    // the found reader (none found leaves it as it was).
    int Szukaj();
    bool Pasuje(const TCzytelnik& r) const;
    // For exactly one match every row shows the found reader's field; in
    // any case Label1 := the number of readers " / " ile.
    void PokazWynik(int ile);
    void WypelnijPola();
    void CzytajPola();
    // After a new catalogue was read: the texts are cleared.
    void NowyKatalog();

    // The text of reader column k ("-" for a missing value).
    static std::string TekstPola(int k, const TCzytelnik& r);

    void Przycisk1Click();  // "Szukaj"
    void Przycisk2Click();  // "Zamknij"
    void Przycisk3Click();  // "Czyść"

    int32_t Znaleziony = -1;
    int32_t Wierszy = 0;
    std::array<std::string, KOLUMN_CZYTELNIKA> Teksty;

    TPrzycisk* Przycisk1;
    TPrzycisk* Przycisk2;
    TPrzycisk* Przycisk3;
    QLabel* Label1;

protected:
    void Enter() override { Przycisk1Click(); }
    void Escape() override { Przycisk2Click(); }
    void Klik() override { Przycisk1Click(); }

private:
    // The reader column shown in row i.
    int KolumnaWiersza(int i) const;
};

extern Tffkatczytelnik* ffkatczytelnik;
