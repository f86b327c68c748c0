/*
 * Fills in steps 3 and 4 of the wizard it derives from: the constructor supplies their texts, and
 * Krok3 and Krok4 do the work. Step 3 removes the ended loans, step 4 hands over to the promotion
 * window.
 */
#include "fvrelnowyrok.h"

#include "cursor.h"
#include "fvrelprom.h"
#include "inwentarz.h"

Tffvrelnowyrok* ffvrelnowyrok = nullptr;

Tffvrelnowyrok::Tffvrelnowyrok(QWidget* owner) : Tffvreluniwerwizard(owner) {
    setObjectName(QStringLiteral("ffvrelnowyrok"));
    setWindowTitle(QString::fromUtf8("Nowy rok szkolny (czytelniczy)"));
    UstawKrok(3, QString::fromUtf8("Usunięcie danych o ubiegłorocznych wypożyczeniach"),
              QString::fromUtf8("Usuń dane o ubiegłorocznych wypożyczeniach. Dane te będą nadal dostępne, ale znajdą "
                                "się w innym pliku (ubiegłorocznym). Wypożyczenia NIE ZAKOŃCZONE zwrotem pozostają."),
              QString::fromUtf8("Usuń dane"));
    UstawKrok(4, QString::fromUtf8("Promocja uczniów"),
              QString::fromUtf8("Usuń czytelników wypisanych z biblioteki. Przesuń czytelników do wyższych oddziałów "
                                "(niepromowanych należy \"cofnąć\" ręcznie w Bazie Danych Czytelników, korygując ich "
                                "oddziały)."),
              QString::fromUtf8("Promuj ..."));
    KontekstPomocy = 210;
    PowiazOkno(11, this);
}

Tffvrelnowyrok::~Tffvrelnowyrok() {
    // Undoes the link made under number 11 in the constructor, so that no pointer to a destroyed
    // window stays there.
    PowiazOkno(11, nullptr);
    if (ffvrelnowyrok == this) ffvrelnowyrok = nullptr;
}

bool Tffvrelnowyrok::Krok3() {
    KlepsydrKursor klepsydra;
    UsunZakonczoneWypozyczenia();
    return true;
}

// Blocks until the promotion window closes. Wykonaj gives no result, so the step returns true
// whatever was done there, and also when that window does not exist.
bool Tffvrelnowyrok::Krok4() {
    if (ffvrelprom) ffvrelprom->Wykonaj();
    return true;
}
