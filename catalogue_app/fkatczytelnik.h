// The reader dialog "Informacje o czytelniku": a reader types some of their
// details, one edit box for each published reader column, and presses
// "Szukaj"; when exactly one reader of the catalogue matches every text
// typed (anywhere in the field, letter case aside), all of that reader's
// published fields are filled in, the numbers of loans and of overdue loans
// among them. The counters show the readers and the matches.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QDialog>

#include "katokna.h"
#include "klawisze.h"
#include "kolumny.h"

class QLabel;
class TCzytelnik;
class TPrzycisk;

class Tffkatczytelnik : public QDialog, public plat::OdbiorcaKlawiszy {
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

    void KeyDown(uint16_t& Key, plat::TShiftState Shift) override;
    void KeyPress(char& Key) override;

    int32_t Znaleziony = -1;
    int32_t Wierszy = 0;
    std::array<std::string, KOLUMN_CZYTELNIKA> Teksty;

    TPrzycisk* Przycisk1;
    TPrzycisk* Przycisk2;
    TPrzycisk* Przycisk3;
    QLabel* Label1;
    std::vector<TWierszPola> Wiersze;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The reader column shown in row i.
    int KolumnaWiersza(int i) const;
};

extern Tffkatczytelnik* ffkatczytelnik;
