#include "fvrelile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "dane.h"
#include "dialogi.h"
#include "fvreluniwer.h"
#include "ksiazki.h"
#include "modalne.h"

namespace {

class TLista : public Tffvreluniwer {
public:
    bool KolumnaWidoczna(int i, int32_t& id) override {
        id = i;
        return i < 1;
    }
    bool PasujeDoFiltru(int i, bool& ukryty) override {
        ukryty = false;
        return static_cast<size_t>(i) < Ksiazki->size();
    }
    bool DodajRekord(int32_t wzor) override { return Ksiazki->Dodaj(wzor); }
};

// A count larger than the room left below the list's 50000 rows adds what
// fits; the librarian is told that the list is full.
TEST(DodajWiele, TheCountIsCappedAtTheRoomLeftInTheList) {
    UtworzDane(false);
    for (int i = 0; i < 49998; ++i) Ksiazki->Dodaj(-1);
    auto* ile = ffvrelile = new Tffvrelile;
    int komunikaty = 0;
    plat::UstawOdpowiedzKomunikatu([&](const plat::TKomunikat&) {
        ++komunikaty;
        return QMessageBox::Ok;
    });
    {
        TLista lista;
        lista.Odswiez(TOdswiez::Wszystko);
        ile->Edit1->setText("5");
        ile->CheckBox1->setChecked(false);
        QTimer::singleShot(0, [ile] { ile->Button1->click(); });
        lista.dodaj_wiele();
        EXPECT_EQ(lista.IleWierszy(), 50000);
        EXPECT_EQ(Ksiazki->size(), 50000u);
        EXPECT_EQ(lista.CellEdi1->Ily(), 50000);
        EXPECT_EQ(komunikaty, 1);
        lista.dodaj_wiele();  // a full list takes none and asks for no count
        EXPECT_EQ(Ksiazki->size(), 50000u);
        EXPECT_EQ(komunikaty, 2);
    }
    plat::UsunOdpowiedzi();
    delete ile;
    UsunDane();
}

}  // namespace
