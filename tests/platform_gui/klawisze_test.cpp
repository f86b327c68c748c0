/*
 * Checks how Qt key presses become Windows-style key codes, shift states and code page 1250
 * characters, and in what order a window and its controls receive them. The first test calls the
 * translation directly; the others send events to real widgets with the key layer switched on. A
 * window with KeyPreview set is asked before the control, and either may change a key or set it to
 * 0. Window and control write to one shared log, so comparing it checks the order between them as
 * well.
 */
#include "klawisze.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace plat;

TEST(Klawisze, KeyPressesBecomeCodesShiftStatesAndCharacters) {
    struct Przypadek {
        int klawisz;
        Qt::KeyboardModifiers mod;
        const char* tekst;  // UTF-8
        uint16_t kod;
        TShiftState shift;
        std::string znaki;  // code page 1250
    };
    const Qt::KeyboardModifiers brak = Qt::NoModifier;
    // Code and character are independent: the euro sign has a character but code 0, and arrows
    // have a code but no character. Ctrl with a letter gives its control character even when Qt
    // supplies no text, so Z, the 26th letter, gives 0x1A. Alt alone suppresses the character. A
    // Polish letter reports its base key with Ctrl and Alt, as if typed with AltGr, even when Qt
    // names no modifiers; ź sits on X. A letter outside the code page becomes a question mark.
    const Przypadek przypadki[] = {
        {Qt::Key_A, brak, "a", 'A', 0, "a"},
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A', ssShift, "A"},
        {Qt::Key_C, Qt::ControlModifier, "\x03", 'C', ssCtrl, "\x03"},
        {Qt::Key_Z, Qt::ControlModifier, "", 'Z', ssCtrl, "\x1A"},
        {Qt::Key_A, Qt::ControlModifier, "", 'A', ssCtrl, "\x01"},
        {Qt::Key_Return, brak, "\r", VK_RETURN, 0, "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", VK_RETURN, 0, "\r"},
        {0x0A, brak, "\n", 0, 0, "\n"},  // X's Linefeed key, named by its character
        {Qt::Key_Backspace, brak, "\b", VK_BACK, 0, "\b"},
        {Qt::Key_Escape, brak, "\x1B", VK_ESCAPE, 0, "\x1B"},
        {Qt::Key_Delete, brak, "\x7F", VK_DELETE, 0, ""},
        {Qt::Key_Insert, Qt::ShiftModifier, "", VK_INSERT, ssShift, ""},
        {Qt::Key_F5, brak, "", VK_F5, 0, ""},
        {Qt::Key_Left, brak, "", VK_LEFT, 0, ""},
        {Qt::Key_PageDown, Qt::ControlModifier, "", VK_NEXT, ssCtrl, ""},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "", 'C', ssCtrl | ssAlt, ""},
        {Qt::Key_A, Qt::AltModifier, "a", 'A', ssAlt, ""},
        {0x104, brak, "ą", 'A', ssCtrl | ssAlt, "\xB9"},
        {0x104, Qt::ShiftModifier, "Ą", 'A', ssShift | ssCtrl | ssAlt, "\xA5"},
        {0x104, Qt::ControlModifier | Qt::AltModifier, "ą", 'A', ssCtrl | ssAlt, "\xB9"},
        {0x179, brak, "ź", 'X', ssCtrl | ssAlt, "\x9F"},
        {0x17B, brak, "ż", 'Z', ssCtrl | ssAlt, "\xBF"},
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", '1', ssShift, "!"},
        {Qt::Key_Semicolon, brak, ";", VK_OEM_1, 0, ";"},
        {Qt::Key_5, Qt::KeypadModifier, "5", VK_NUMPAD0 + 5, 0, "5"},
        {Qt::Key_Minus, Qt::KeypadModifier, "-", VK_SUBTRACT, 0, "-"},
        {Qt::Key_Space, brak, " ", VK_SPACE, 0, " "},
        {0x20AC, brak, "€", 0, 0, "\x80"},
        {0x416, brak, "ж", 0, 0, "?"},
    };
    for (const Przypadek& p : przypadki) {
        const QKeyEvent e(QEvent::KeyPress, p.klawisz, p.mod, QString::fromUtf8(p.tekst));
        const TKlawisz k = TlumaczKlawisz(e);
        EXPECT_EQ(k.Kod, p.kod) << p.tekst << " " << p.klawisz;
        EXPECT_EQ(k.Shift, p.shift) << p.tekst << " " << p.klawisz;
        EXPECT_EQ(k.Znaki, p.znaki) << p.tekst << " " << p.klawisz;
    }
    // Mouse buttons are joined into the same set of bits as the modifier keys.
    EXPECT_EQ(StanShift(Qt::ShiftModifier, Qt::LeftButton | Qt::MiddleButton), ssShift | ssLeft | ssMiddle);
}

// A widget that writes down what reaches it.
class Odbiorca : public QWidget, public OdbiorcaKlawiszy {
public:
    // The log is held by reference and must outlive the widget.
    Odbiorca(const char* nazwa, std::vector<std::string>& dziennik, QWidget* rodzic = nullptr)
        : QWidget(rodzic), nazwa_(nazwa), dziennik_(dziennik) {
        // A plain QWidget takes no focus by default, and the tests on Tab need one that does.
        setFocusPolicy(Qt::StrongFocus);
    }
    // The code is logged as it arrived, before it may be set to 0, so a consumed key still shows
    // in the log of the one that consumed it.
    void KeyDown(uint16_t& Key, TShiftState Shift) override {
        dziennik_.push_back(nazwa_ + " down " + std::to_string(Key) + " " + std::to_string(Shift));
        if (Key == zuzyjKod) Key = 0;
    }
    void KeyPress(char& Key) override {
        // The cast keeps characters above 127 positive: 0xB9 is logged as 185, not as -71.
        dziennik_.push_back(nazwa_ + " press " + std::to_string(static_cast<unsigned char>(Key)));
        if (Key == zamienZnak) Key = naZnak;
    }
    // None of the keys sent here has code 0xFFFF, so by default nothing is consumed.
    uint16_t zuzyjKod = 0xFFFF;
    char zamienZnak = 0;
    char naZnak = 0;

private:
    std::string nazwa_;
    std::vector<std::string>& dziennik_;
};

class WarstwaKlawiszy : public ::testing::Test {
protected:
    void SetUp() override {
        // This runs again for every test, and repeated calls must not deliver a key twice: the
        // logs below expect each one once.
        WlaczWarstweKlawiszy();
        okno.KeyPreview = true;
        auto* uklad = new QVBoxLayout(&okno);
        // The layout makes both controls children of the window. They are declared after it and so
        // destroyed before it, which keeps the window from deleting members as its children.
        uklad->addWidget(&kontrolka);
        uklad->addWidget(&pole);
        okno.show();
    }
    // Declared first, so that it exists before the widgets that refer to it and outlives them.
    std::vector<std::string> dziennik;
    Odbiorca okno{"form", dziennik};
    Odbiorca kontrolka{"grid", dziennik};
    QLineEdit pole;
};

TEST_F(WarstwaKlawiszy, PreviewSeesEachKeyFirstThenTheControlKeyDownThenKeyPress) {
    QTest::keyClick(&kontrolka, Qt::Key_A);
    QTest::keyClick(&kontrolka, Qt::Key_Down);
    // The Down key has no character, so it ends after the two KeyDown calls without a press entry.
    const std::vector<std::string> oczekiwane = {"form down 65 0", "grid down 65 0", "form press 97",
                                                 "grid press 97",  "form down 40 0", "grid down 40 0"};
    EXPECT_EQ(dziennik, oczekiwane);

    // Without preview the window is not asked.
    dziennik.clear();
    okno.KeyPreview = false;
    QKeyEvent b(QEvent::KeyPress, Qt::Key_B, Qt::ShiftModifier, "B");
    // Sent directly as a single press with Shift, which the log shows as state 1.
    QApplication::sendEvent(&kontrolka, &b);
    EXPECT_EQ(dziennik, (std::vector<std::string>{"grid down 66 1", "grid press 66"}));
}

TEST_F(WarstwaKlawiszy, AKeySetToZeroLosesOnlyTheCharacterOfThatKeystroke) {
    // Set to 0 in the preview, the key stops there: the control sees no KeyDown, and neither side
    // gets a KeyPress.
    okno.zuzyjKod = 'A';
    QTest::keyClick(&kontrolka, Qt::Key_A);
    QTest::keyClick(&kontrolka, Qt::Key_B);
    EXPECT_EQ(dziennik, (std::vector<std::string>{"form down 65 0", "form down 66 0", "grid down 66 0",
                                                  "form press 98", "grid press 98"}));

    dziennik.clear();
    okno.zuzyjKod = 0xFFFF;
    // The control zeroes the key after the window has seen it. The window gets no KeyPress either,
    // because its preview of the character comes only after both KeyDown calls.
    kontrolka.zuzyjKod = 'C';
    QTest::keyClick(&kontrolka, Qt::Key_C);
    QTest::keyClick(&kontrolka, Qt::Key_D);
    EXPECT_EQ(dziennik, (std::vector<std::string>{"form down 67 0", "grid down 67 0", "form down 68 0",
                                                  "grid down 68 0", "form press 100", "grid press 100"}));

    // A character the preview sets to 0 does not reach the control.
    dziennik.clear();
    okno.zamienZnak = 'e';
    okno.naZnak = 0;
    QTest::keyClick(&kontrolka, Qt::Key_E);
    EXPECT_EQ(dziennik, (std::vector<std::string>{"form down 69 0", "grid down 69 0", "form press 101"}));
}

// The edit is not an OdbiorcaKlawiszy, so only the window writes to the log, yet a character
// changed in the preview is what the edit receives.
TEST_F(WarstwaKlawiszy, OrdinaryWidgetsGetTheirKeysAfterThePreviewChangedThem) {
    okno.zamienZnak = 'a';
    okno.naZnak = 'b';
    QTest::keyClick(&pole, Qt::Key_A);
    QTest::keyClick(&pole, Qt::Key_C);
    EXPECT_EQ(pole.text(), "bc");
    // Each key reached the window once, not again on its way up from the edit.
    EXPECT_EQ(dziennik, (std::vector<std::string>{"form down 65 0", "form press 97", "form down 67 0", "form press 99"}));

    // Polish letters typed with AltGr arrive as their characters.
    dziennik.clear();
    // 0x105 is the small ą. It is logged as key 65 with state 6, which is Ctrl and Alt together,
    // and as character 185, its code page 1250 value.
    QKeyEvent a(QEvent::KeyPress, 0x105, Qt::NoModifier, QString::fromUtf8("ą"));
    QApplication::sendEvent(&pole, &a);
    EXPECT_EQ(pole.text(), QString::fromUtf8("bcą"));
    EXPECT_EQ(dziennik, (std::vector<std::string>{"form down 65 6", "form press 185"}));
}

TEST_F(WarstwaKlawiszy, TabMovesTheFocusWithoutReachingTheWindows) {
    okno.activateWindow();
    kontrolka.setFocus();
    QTest::keyClick(&kontrolka, Qt::Key_Tab);
    // Neither the window's preview nor the control's KeyDown is called for Tab, so the log stays
    // empty.
    EXPECT_TRUE(dziennik.empty());
}

// A capture in front of the windows sees every key first, with the key's
// window, and takes whole keys: Tab too, and in front of ordinary widgets.
TEST_F(WarstwaKlawiszy, ACaptureTakesWholeKeysBeforeAnyWindow) {
    okno.activateWindow();
    // Keyboard focus is only reported for a widget in the active window, so the test waits for
    // activation before it relies on hasFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    kontrolka.setFocus();
    std::vector<std::string> widziane;
    UstawPrzechwytKlawiszy([&](QWidget* o, const TKlawisz& k) {
        EXPECT_EQ(o, &okno);
        widziane.push_back(k.Znaki);
        // Returning true takes the whole key: no KeyDown, no KeyPress and no focus change follow.
        return k.Znaki == "$" || k.Kod == VK_TAB;
    });
    QTest::keyClick(&kontrolka, '$');
    QTest::keyClick(&kontrolka, Qt::Key_Tab);
    QTest::keyClick(&kontrolka, Qt::Key_A);
    QTest::keyClick(&pole, '$');
    QTest::keyClick(&pole, 'b');
    // The capture refers to locals of this test, so it is removed before they go. The next dollar
    // key then takes the usual way, logged as code 52 and character 36.
    UstawPrzechwytKlawiszy(nullptr);
    QTest::keyClick(&pole, '$');
    EXPECT_EQ(widziane, (std::vector<std::string>{"$", "\t", "a", "$", "b"}));
    EXPECT_EQ(dziennik, (std::vector<std::string>{"form down 65 0", "grid down 65 0", "form press 97", "grid press 97",
                                                  "form down 66 0", "form press 98", "form down 52 0",
                                                  "form press 36"}));
    EXPECT_EQ(pole.text(), "b$");
    // The captured Tab did not move the focus, and keys sent straight to the edit do not move it
    // either.
    EXPECT_TRUE(kontrolka.hasFocus());
}

}  // namespace
