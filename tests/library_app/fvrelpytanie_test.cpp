/*
 * Puts a yes/no question in a modal box and checks the answer for each way of closing it, the
 * switch that stops further questions, and the look of the box. Each test goes through Odpowiedz,
 * which runs Zapytaj under WModalnym and acts on the box from inside. The action has to close the
 * box itself, and the answer is read only after that.
 */
#include "fvrelpytanie.h"

#include <functional>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "modalne.h"
#include "przycisk.h"
#include "qtekst.h"

namespace {

class Fvrelpytanie : public ::testing::Test {
protected:
    // A new box for each test keeps a switch ticked in one test from silencing the questions of
    // the next.
    void SetUp() override { okno_ = new Tffvrelpytanie; }
    void TearDown() override { delete okno_; }

    // Asks a question and answers it with akcja from inside the box.
    bool Odpowiedz(const std::function<void()>& akcja, bool* pokazane = nullptr) {
        bool odpowiedz = false;
        // The result tells whether the box came up at all, so a question answered without showing
        // can be told from a real "yes".
        const bool p = WModalnym([&] { odpowiedz = okno_->Zapytaj(QStringLiteral("Rzeczywiście usunąć?")); }, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), okno_);
            EXPECT_EQ(okno_->Label1->text(), QStringLiteral("Rzeczywiście usunąć?"));
            akcja();
            EXPECT_FALSE(okno_->isVisible());
        });
        if (pokazane) *pokazane = p;
        return odpowiedz;
    }

    Tffvrelpytanie* okno_ = nullptr;
};

TEST_F(Fvrelpytanie, KeysButtonsAndClosingGiveTheAnswer) {
    struct Przypadek {
        const char* opis;
        std::function<void(Tffvrelpytanie*)> akcja;
        bool odpowiedz;
    };
    const std::vector<Przypadek> przypadki = {
        {"Enter", [](Tffvrelpytanie* o) { QTest::keyClick(o, Qt::Key_Return); }, true},
        {"Enter of the keypad", [](Tffvrelpytanie* o) { QTest::keyClick(o, Qt::Key_Enter, Qt::KeypadModifier); }, true},
        // the box sees the keys of its switch first
        {"Enter on the switch", [](Tffvrelpytanie* o) { QTest::keyClick(o->CheckBox1, Qt::Key_Return); }, true},
        {"Esc", [](Tffvrelpytanie* o) { QTest::keyClick(o, Qt::Key_Escape); }, false},
        {"Esc on the switch", [](Tffvrelpytanie* o) { QTest::keyClick(o->CheckBox1, Qt::Key_Escape); }, false},
        {"Tak", [](Tffvrelpytanie* o) { QTest::mouseClick(o->Tak, Qt::LeftButton); }, true},
        {"Nie", [](Tffvrelpytanie* o) { QTest::mouseClick(o->Nie, Qt::LeftButton); }, false},
        {"closed by the window manager", [](Tffvrelpytanie* o) { o->close(); }, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        bool pokazane = false;
        // The same box serves all the cases in turn, so it has to outlive being closed, also by
        // close().
        EXPECT_EQ(Odpowiedz([&] { p.akcja(okno_); }, &pokazane), p.odpowiedz);
        EXPECT_TRUE(pokazane);
    }
}

TEST_F(Fvrelpytanie, OnceTickedNothingIsAskedUntilTheEnd) {
    // ticking acts at once: this answer is still "no", the later ones "yes"
    EXPECT_FALSE(Odpowiedz([&] {
        KliknijPrzelacznik(okno_->CheckBox1);
        EXPECT_TRUE(okno_->NiePytaj());
        QTest::mouseClick(okno_->Nie, Qt::LeftButton);
    }));
    // Starts as true so that the false expected below can only come from the run.
    bool pokazane = true;
    EXPECT_TRUE(Odpowiedz([] {}, &pokazane));
    EXPECT_FALSE(pokazane);
    // unticking brings the questions back
    okno_->CheckBox1->setChecked(false);
    // Esc gives "no", while a silenced question gives "yes", so the answer also proves that the
    // box was back.
    EXPECT_FALSE(Odpowiedz([&] { QTest::keyClick(okno_, Qt::Key_Escape); }, &pokazane));
    EXPECT_TRUE(pokazane);
}

TEST_F(Fvrelpytanie, ABorderlessBlueBoxInTheMiddle) {
    Odpowiedz([&] {
        EXPECT_TRUE(okno_->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(okno_->size(), QSize(322, 144));
        EXPECT_EQ(okno_->frameGeometry().center(), okno_->screen()->availableGeometry().center());
        // Colours are written blue, green, red: 0xEDC67C is red 0x7C, green 0xC6, blue 0xED.
        EXPECT_EQ(okno_->palette().color(QPalette::Window), plat::QKolor(0xEDC67C));
        EXPECT_EQ(okno_->Label1->palette().color(QPalette::WindowText), plat::QKolor(0x800000));
        EXPECT_EQ(okno_->Tak->Napis(), "Tak");
        EXPECT_EQ(okno_->Nie->Napis(), "Nie");
        EXPECT_EQ(okno_->CheckBox1->text(), QStringLiteral("Więcej nie pytaj ..."));
        // The answer is ignored here, but the box must still be closed before the action ends.
        QTest::keyClick(okno_, Qt::Key_Return);
    });
}

}  // namespace
