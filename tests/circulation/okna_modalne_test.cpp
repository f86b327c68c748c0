// A modal dialog opened from a list stands on that list and gives the front
// back to it when it closes (the main window must not come up over it).

#include <functional>

#include <QCheckBox>

#include "fdruk.h"
#include "fopcje.h"
#include "fvrelczytelnik.h"
#include "fvrelfiltr.h"
#include "fvrelile.h"
#include "fvrelksiazka.h"
#include "fvrelszukajksi.h"
#include "fvrelwypozczyt.h"
#include "lada.h"
#include "modalne.h"

namespace {

struct TDialogListy {
    // Also the suffix of the test's name, so it holds letters and digits only and differs in every
    // entry.
    const char* nazwa;
    std::function<Tffvreluniwer*()> otworz;  // shows the list
    const char* polecenie;  // none: a click on the grid's corner
    std::function<QWidget*()> dialog;
};

void PrintTo(const TDialogListy& d, std::ostream* os) { *os << d.nazwa; }

Tffvreluniwer* Otwarta(Tffvreluniwer* lista, QCheckBox* blokada = nullptr) {
    // Only the two AddMany cases pass a checkbox; it has to be cleared before their command is
    // run.
    if (blokada && blokada->isChecked()) KliknijPrzelacznik(blokada);
    return lista;
}

class Modalne : public Lada, public ::testing::WithParamInterface<TDialogListy> {
protected:
    void SetUp() override {
        Lada::SetUp();
        Zasoby(3, 3);
    }
};

TEST_P(Modalne, TheDialogStandsOnTheListAndTheListIsInFrontAfterwards) {
    ffvrelmain->show();
    Tffvreluniwer* lista = GetParam().otworz();
    lista->raise();
    lista->activateWindow();
    QApplication::processEvents();
    // If the list were not in front at the start, finding it there at the end would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), lista);

    // Read before the command runs: the dialog object already exists, and the one that comes up
    // must be this same object.
    QWidget* dialog = GetParam().dialog();
    // The first function opens the dialog, the second runs while it is up. The second has to close
    // it, or the opening command would not return.
    EXPECT_TRUE(WModalnym(
        [&] {
            if (GetParam().polecenie)
                Wyzwol(lista, GetParam().polecenie);
            else
                QTest::mouseClick(lista->CellEdi1->viewport(), Qt::LeftButton, {},
                                  lista->CellEdi1->CellRect(0, 0).center());
        },
        [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        // Having the list as its parent is what keeps the dialog above the list.
        EXPECT_EQ(dialog->parentWidget(), lista);
        dialog->close();
    }));
    // The change of active window arrives as an event, so it has to be processed before it is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), lista);
    EXPECT_FALSE(dialog->isVisible());
}

// The table is built at static initialisation, before Lada::SetUp has run. The lambdas put off
// reading the window pointers until the test calls them.
const TDialogListy kDialogi[] = {
    {"HoldingsFilter", [] { ffvrelksiazka->Pokaz(); return Otwarta(ffvrelksiazka); }, "SpeedButton3",
     [] { return static_cast<QWidget*>(ffvrelfiltr); }},
    {"HoldingsAddMany", [] { ffvrelksiazka->Pokaz(); return Otwarta(ffvrelksiazka, ffvrelksiazka->CheckBox1); },
     "Dodajwiele1", [] { return static_cast<QWidget*>(ffvrelile); }},
    {"HoldingsPrint", [] { ffvrelksiazka->Pokaz(); return Otwarta(ffvrelksiazka); }, "SpeedButton4",
     [] { return static_cast<QWidget*>(ffdruk); }},
    {"HoldingsAppearance", [] { ffvrelksiazka->Pokaz(); return Otwarta(ffvrelksiazka); }, nullptr,
     [] { return static_cast<QWidget*>(ffopcje); }},
    {"ReadersFilter", [] { ffvrelczytelnik->Pokaz(); return Otwarta(ffvrelczytelnik); }, "Szukaj",
     [] { return static_cast<QWidget*>(ffvrelfiltr); }},
    {"ReadersAddMany", [] { ffvrelczytelnik->Pokaz(); return Otwarta(ffvrelczytelnik, ffvrelczytelnik->CheckBox1); },
     "DodajWiele1", [] { return static_cast<QWidget*>(ffvrelile); }},
    {"CardBookPicker", [] { ffvrelwypozczyt->Pokaz(0); return Otwarta(ffvrelwypozczyt); }, "Button1",
     [] { return static_cast<QWidget*>(ffvrelszukajksi); }},
};

INSTANTIATE_TEST_SUITE_P(Dialogi, Modalne, ::testing::ValuesIn(kDialogi),
                         [](const ::testing::TestParamInfo<TDialogListy>& i) { return std::string(i.param.nazwa); });

}  // namespace
