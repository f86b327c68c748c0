/*
 * Operates the table appearance dialog on a live grid and reads the resulting sizes, alignments,
 * colours and fonts back from that grid. Edytuj opens the dialog with a set of flags, runs the
 * test's action inside it and returns whether the grid ended up different. The action has to close
 * the dialog itself. Changes go straight to grid_, so they carry over from one Edytuj call to the
 * next within a test. Font dialogs open as a second modal window, and their steps are handed to
 * WPetli before the click that opens them.
 */
#include "fopcje.h"

#include <cmath>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "celledi.h"
#include "dialogczcionki.h"
#include "dialogi.h"
#include "modalne.h"
#include "pomoc.h"
#include "qtekst.h"
#include "radiogroup.h"

using Celledi::TCellEdi;

namespace {

class Fopcje : public ::testing::Test {
protected:
    void SetUp() override {
        dialog_ = std::make_unique<Tffopcje>();
        // Stands in for the colour dialog: it records the colour the dialog was opened with, then
        // picks nowyKolor_ or cancels.
        plat::UstawWyborKoloru([this](QColor& k) {
            kolory_.push_back(plat::ZQKoloru(k));
            // Zero means cancel, so black cannot be picked in these tests.
            if (!nowyKolor_) return false;
            k = plat::QKolor(nowyKolor_);
            return true;
        });
        grid_.SetIlx(5);
        grid_.SetIly(4);
        // The sizes all differ, and several do not scale to whole pixels, so a mixed-up column or
        // a wrong rounding shows in the results.
        const int szer[] = {37, 50, 73, 100, 121};
        for (int i = 0; i < 5; ++i) grid_.SetSzerIo(i, szer[i]);
        const int wys[] = {13, 14, 17, 29};
        for (int i = 0; i < 4; ++i) grid_.SetWysIo(i, wys[i]);
    }
    // The colour answer captures this fixture, so it must not outlive the test.
    void TearDown() override { plat::UsunOdpowiedzi(); }

    bool Edytuj(TEdycjaOpcji co, const std::function<void()>& akcja) {
        return WDialogu(dialog_.get(), akcja,
                        [&] { return dialog_->Edytuj(&grid_, co); });
    }
    // n clicks on a spinner's arrow (negative: down).
    static void Strzalka(QSpinBox* s, int n) {
        // Each step is a key press of its own, so the dialog handles every value in between (101,
        // 102 and so on), not just the last one.
        for (int i = 0; i < std::abs(n); ++i) Klawisz(s, n > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    std::vector<int> Szerokosci() const {
        std::vector<int> w;
        for (int i = 0; i < grid_.Ilx(); ++i) w.push_back(grid_.GetSzerIo(i));
        return w;
    }
    std::vector<int> Wysokosci() const {
        std::vector<int> w;
        for (int i = 0; i < grid_.Ily(); ++i) w.push_back(grid_.GetWysIo(i));
        return w;
    }
    // Escape is sent to a spin box, not to the dialog, so closing also depends on the key getting
    // past the child widget.
    void Zamknij() { Klawisz(dialog_->UpDown1, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); }

    TCellEdi grid_;
    std::unique_ptr<Tffopcje> dialog_;
    std::vector<uint32_t> kolory_;
    uint32_t nowyKolor_ = 0;
};

// Per-cell mode: the percent scales every column and row from its size at
// opening, so 100 -> 110 -> 100 gives every size back exactly, and the grid
// looking as before counts as no change.
TEST_F(Fopcje, PerCellScalingGoesBackToTheOpeningSizes) {
    const std::vector<int> szer = Szerokosci();
    const std::vector<int> wys = Wysokosci();
    const bool zmiana = Edytuj(TEdycjaOpcji::NaKomorke | TEdycjaOpcji::KolumnyStale, [&] {
        EXPECT_EQ(dialog_->UpDown3->value(), 100);
        EXPECT_EQ(dialog_->UpDown4->value(), 100);
        Strzalka(dialog_->UpDown3, 10);
        Strzalka(dialog_->UpDown4, 10);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(grid_.GetSzerIo(i), static_cast<int>(std::trunc((10 * 0.01 + 1) * szer[static_cast<size_t>(i)])));
        // Sizes are truncated, not rounded: 37 * 1.1 = 40.7 gives 40, 121 * 1.1 = 133.1 gives 133,
        // and the row of 29 gives 31 from 31.9.
        EXPECT_EQ(grid_.GetSzerIo(0), 40);
        EXPECT_EQ(grid_.GetSzerIo(4), 133);
        EXPECT_EQ(grid_.GetWysIo(3), 31);
        // Going back works only if each step starts from the opening sizes. Scaling the current
        // ones would lose pixels: 40 / 1.1 = 36.4 would leave 36 where 37 was.
        Strzalka(dialog_->UpDown3, -10);
        Strzalka(dialog_->UpDown4, -10);
        EXPECT_EQ(Szerokosci(), szer);
        EXPECT_EQ(Wysokosci(), wys);
        // Per-cell scaling touches the columns' own widths and leaves the default width alone.
        EXPECT_EQ(grid_.DefaultSzerIo(), 100);
        Zamknij();
    });
    EXPECT_FALSE(zmiana);
}

// Closing without a change answers false, by each way of closing.
TEST_F(Fopcje, UnchangedReturnsFalse) {
    const uklad::TUkladSiatki przed = grid_.DajUklad();
    const std::function<void()> zamkniecia[] = {
        [&] { Zamknij(); },
        [&] { Klawisz(dialog_->UpDown3, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); },
        [&] { QTest::mouseClick(dialog_->Button4, Qt::LeftButton); },
    };
    // The grid is the same at every opening, so each way of closing is tried both in per-cell mode
    // and in the ordinary one.
    for (const auto& zamknij : zamkniecia) {
        EXPECT_FALSE(Edytuj(TEdycjaOpcji::NaKomorke | TEdycjaOpcji::KolumnyStale, zamknij));
        EXPECT_FALSE(Edytuj(TEdycjaOpcji::Zwykle, zamknij));
    }
    // A value typed into a box goes nowhere until an arrow takes it.
    EXPECT_FALSE(Edytuj(TEdycjaOpcji::Zwykle, [&] {
        dialog_->UpDown1->findChild<QLineEdit*>()->setText(QStringLiteral("120"));
        Zamknij();
    }));
    // Comparing the whole layout also shows that the typed 120 left no trace.
    EXPECT_EQ(grid_.DajUklad(), przed);
    EXPECT_TRUE(Edytuj(TEdycjaOpcji::Zwykle, [&] {
        dialog_->UpDown1->findChild<QLineEdit*>()->setText(QStringLiteral("120"));
        Strzalka(dialog_->UpDown1, 1);
        Zamknij();
    }));
    // The arrow takes the typed 120 first and then adds one. The value outlives Escape, which
    // closes the dialog without undoing anything.
    EXPECT_EQ(grid_.SzerInfo(), 121);
}

// The universal form's flags: fixed columns editable, fixed rows and the
// vertical alignment not; fixed columns only with two data columns or more.
TEST_F(Fopcje, FlagsEnableWhatTheCallerAllows) {
    Edytuj(TEdycjaOpcji::NaKomorke | TEdycjaOpcji::KolumnyStale, [&] {
        EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Wygląd tabeli"));
        EXPECT_TRUE(dialog_->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowCloseButtonHint);
        std::vector<int> tematy;
        plat::UstawPokazPomocy([&](int k) { tematy.push_back(k); });
        Klawisz(dialog_->UpDown1, Qt::Key_F1);
        // The handler refers to the local tematy, so it is removed before that vector goes out of
        // scope.
        plat::UstawPokazPomocy(nullptr);
        EXPECT_EQ(tematy, std::vector<int>{70});
        EXPECT_TRUE(dialog_->isVisible());
        EXPECT_TRUE(dialog_->UpDown5->isEnabled());
        EXPECT_TRUE(dialog_->Label12->isEnabled());
        // The limit follows the grid, which has five data columns.
        EXPECT_EQ(dialog_->UpDown5->maximum(), 5);
        EXPECT_FALSE(dialog_->UpDown6->isEnabled());
        EXPECT_FALSE(dialog_->Label13->isEnabled());
        EXPECT_FALSE(dialog_->RadioGroup2->isEnabled());
        EXPECT_TRUE(dialog_->RadioGroup1->isEnabled());
        Strzalka(dialog_->UpDown5, 2);
        EXPECT_EQ(grid_.FixedCols(), 3);
        Zamknij();
    });
    Edytuj(TEdycjaOpcji::WierszeStale | TEdycjaOpcji::JustPion, [&] {
        EXPECT_FALSE(dialog_->UpDown5->isEnabled());
        EXPECT_TRUE(dialog_->UpDown6->isEnabled());
        EXPECT_TRUE(dialog_->RadioGroup2->isEnabled());
        // Without NaKomorke this box holds the default width in pixels, not a percentage.
        EXPECT_EQ(dialog_->UpDown3->value(), grid_.DefaultSzerIo());
        Zamknij();
    });
    // With a single column and a single row there is nothing to hold fixed, so both spinners stay
    // disabled although the flags allow them.
    grid_.SetIlx(1);
    grid_.SetIly(1);
    Edytuj(TEdycjaOpcji::NaKomorke | TEdycjaOpcji::KolumnyStale | TEdycjaOpcji::WierszeStale | TEdycjaOpcji::JustPion, [&] {
        EXPECT_FALSE(dialog_->UpDown5->isEnabled());
        EXPECT_FALSE(dialog_->Label12->isEnabled());
        EXPECT_FALSE(dialog_->UpDown6->isEnabled());
        Zamknij();
    });
}

// Default sizes, header sizes, alignment, gradient and colours go to the
// grid at once.
TEST_F(Fopcje, ChangesReachTheGridAtOnce) {
    grid_.SetDefaultJust(7);
    nowyKolor_ = 0x123456;
    const bool zmiana = Edytuj(TEdycjaOpcji::JustPion, [&] {
        // The grid's alignment value is not simply the button index: 7 selects button 2, while
        // clicking button 1 below stores 1.
        EXPECT_EQ(dialog_->RadioGroup1->ItemIndex(), 2);
        Strzalka(dialog_->UpDown3, 1);
        EXPECT_EQ(grid_.DefaultSzerIo(), 101);
        // Column 0 had its own width of 37. Setting the default width replaces such individual
        // widths as well.
        EXPECT_EQ(grid_.GetSzerIo(0), 101);
        Strzalka(dialog_->UpDown2, -2);
        EXPECT_EQ(grid_.WysInfo(), 12);
        dialog_->RadioGroup1->Przycisk(1)->click();
        EXPECT_EQ(grid_.DefaultJust(), 1);
        dialog_->RadioGroup2->Przycisk(2)->click();
        EXPECT_EQ(grid_.DefaultJustVert(), 2);
        Strzalka(dialog_->UpDown7, -40);
        EXPECT_EQ(grid_.EkstraKolorZmiana(), 0);
        QTest::mousePress(dialog_->Shape3, Qt::LeftButton);
        // The colour dialog starts from the panel's present colour. This is checked before the
        // next panel is pressed, which adds a second entry.
        EXPECT_EQ(kolory_, std::vector<uint32_t>{0xFFD0D0});
        EXPECT_EQ(grid_.OczkoKolor(), 0x123456u);
        EXPECT_EQ(dialog_->Shape3->Kolor(), 0x123456u);
        QTest::mousePress(dialog_->Shape6, Qt::LeftButton);
        EXPECT_EQ(grid_.TurboMyszDragKolor(), 0x123456u);
        Zamknij();
    });
    // The dialog was closed with Escape, yet the answer is true, because the changes had already
    // reached the grid.
    EXPECT_TRUE(zmiana);
    // A colour dialog that is cancelled changes nothing.
    nowyKolor_ = 0;
    EXPECT_FALSE(Edytuj(TEdycjaOpcji::Zwykle, [&] {
        QTest::mousePress(dialog_->Shape1, Qt::LeftButton);
        Zamknij();
    }));
    EXPECT_EQ(grid_.InfoKolor(), 0xFFB0B0u);
}

// A new table font with both "Jak tabeli" boxes ticked changes all three
// fonts; Apply sets the table font alone; ticking a box copies the table
// font as its dialog last had it.
TEST_F(Fopcje, TableFontAndTheJakTabeliBoxes) {
    // Kept to show later that the cursor font really changed, and to give the second half a font
    // different from the table's.
    const uklad::TOpisCzcionki kursor = grid_.FontKursor();
    uklad::TOpisCzcionki nowa;
    const bool zmiana = Edytuj(TEdycjaOpcji::Zwykle, [&] {
        EXPECT_TRUE(dialog_->CheckBox2->isChecked());
        EXPECT_TRUE(dialog_->CheckBox3->isChecked());
        // Queued before the click on Button2, because that click does not return until the font
        // dialog has closed.
        WPetli([&] {
            TDialogCzcionki* d = dialog_->FontDialog2;
            // Makes sure the steps act on the font dialog and not on the options dialog beneath
            // it.
            EXPECT_EQ(QApplication::activeModalWidget(), d);
            EXPECT_EQ(d->Rozmiar->minimum(), 6);
            EXPECT_EQ(d->Rozmiar->maximum(), 20);
            d->Rozmiar->setValue(14);
            d->Pogrubienie->setChecked(true);
            d->Podkreslenie->setChecked(true);
            QTest::mouseClick(d->PrzyciskOK, Qt::LeftButton);
        });
        QTest::mouseClick(dialog_->Button2, Qt::LeftButton);
        nowa = grid_.Font();
        Zamknij();
    });
    EXPECT_TRUE(zmiana);
    EXPECT_EQ(nowa.Rozmiar, 14);
    EXPECT_TRUE(nowa.Pogrubiona);
    EXPECT_TRUE(nowa.Podkreslona);
    EXPECT_FALSE(nowa.Kursywa);
    EXPECT_EQ(grid_.FontInfo(), nowa);
    EXPECT_EQ(grid_.FontKursor(), nowa);
    // Guards the check above, which would prove nothing if the cursor font had matched from the
    // start.
    EXPECT_NE(kursor, nowa);

    // Boxes unticked: Apply and OK set the table font only.
    grid_.SetFontInfo(kursor);
    grid_.SetFontKursor(kursor);
    Edytuj(TEdycjaOpcji::Zwykle, [&] {
        // Both boxes are ticked again at this opening even though the fonts now differ, so one
        // click each unticks them. Unticking must leave the fonts as they are.
        QTest::mouseClick(dialog_->CheckBox2, Qt::LeftButton);
        QTest::mouseClick(dialog_->CheckBox3, Qt::LeftButton);
        EXPECT_EQ(grid_.FontInfo(), kursor);
        WPetli([&] {
            TDialogCzcionki* d = dialog_->FontDialog2;
            d->Rozmiar->setValue(9);
            QTest::mouseClick(d->PrzyciskZastosuj, Qt::LeftButton);
            EXPECT_EQ(grid_.Font().Rozmiar, 9);
            // Changed after Apply and then cancelled: Cancel drops only this, so the grid keeps
            // size 9 without italics.
            d->Kursywa->setChecked(true);
            QTest::mouseClick(d->PrzyciskAnuluj, Qt::LeftButton);
        });
        QTest::mouseClick(dialog_->Button2, Qt::LeftButton);
        EXPECT_FALSE(grid_.Font().Kursywa);
        EXPECT_EQ(grid_.FontInfo(), kursor);
        EXPECT_EQ(grid_.FontKursor(), kursor);
        // Ticking copies the applied table font.
        QTest::mouseClick(dialog_->CheckBox2, Qt::LeftButton);
        // Only the header font follows, since the box for the cursor font is still unticked.
        EXPECT_EQ(grid_.FontInfo().Rozmiar, 9);
        EXPECT_EQ(grid_.FontKursor(), kursor);
        Zamknij();
    });
}

// The header font dialog keeps what it does not show: a face this system
// lacks, the character set, a system colour until a colour is chosen.
TEST_F(Fopcje, FontDialogKeepsWhatItDoesNotShow) {
    uklad::TOpisCzcionki f;
    f.Nazwa = "Arial Narrow Stara";
    f.Rozmiar = 8;
    f.Kolor = 0x80000008;
    f.ZestawZnakow = 238;
    grid_.SetFontInfo(f);
    nowyKolor_ = 0x0000FF;
    Edytuj(TEdycjaOpcji::Zwykle, [&] {
        WPetli([&] {
            TDialogCzcionki* d = dialog_->FontDialog1;
            // Strikeout is the only change applied here, so the colour must come through Apply
            // untouched until the colour button is used.
            d->Przekreslenie->setChecked(true);
            QTest::mouseClick(d->PrzyciskZastosuj, Qt::LeftButton);
            EXPECT_TRUE(grid_.FontInfo().Przekreslona);
            EXPECT_EQ(grid_.FontInfo().Kolor, 0x80000008u);
            QTest::mouseClick(d->Kolor, Qt::LeftButton);
            QTest::mouseClick(d->PrzyciskOK, Qt::LeftButton);
        });
        QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
        Zamknij();
    });
    uklad::TOpisCzcionki oczekiwana = f;
    oczekiwana.Przekreslona = true;
    oczekiwana.Kolor = 0x0000FF;
    // Compares the whole description, so losing the face name or the character set would fail here
    // as well.
    EXPECT_EQ(grid_.FontInfo(), oczekiwana);
}

// Every caption of the dialog and of its font dialog is shown whole.
TEST_F(Fopcje, EveryCaptionIsWhole) {
    // Works for any window, but only while it is shown, as hidden widgets are skipped.
    auto sprawdz = [](QWidget* okno) {
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            auto* etykieta = qobject_cast<QLabel*>(w);
            if (!w->isVisible() || !(etykieta || qobject_cast<QAbstractButton*>(w))) continue;
            SCOPED_TRACE(w->property("text").toString().toStdString());
            // A wrapped label may be narrower than its text, so what counts is whether its height
            // holds all the lines at the present width. Other captions must fit in one piece
            // across.
            if (etykieta && etykieta->wordWrap())
                EXPECT_GE(w->height(), etykieta->heightForWidth(w->width()));
            else
                EXPECT_GE(w->width(), w->sizeHint().width());
        }
    };
    Edytuj(TEdycjaOpcji::Zwykle, [&] {
        sprawdz(dialog_.get());
        // The font dialog can be measured only while open, so the check runs inside it and then
        // rejects it to let the click below return.
        WPetli([&] {
            sprawdz(dialog_->FontDialog2);
            dialog_->FontDialog2->reject();
        });
        QTest::mouseClick(dialog_->Button2, Qt::LeftButton);
        Zamknij();
    });
}

}  // namespace
