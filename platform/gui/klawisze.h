// Keys in the shape the windows of the suite handle them: every key press
// becomes a key-down call with a virtual key code and the shift state, then
// a key-press call with the character (a code page 1250 byte). A window with
// key preview sees both calls before its focused control. A handler that sets
// the key to 0 consumes it: nobody after it sees the key down, and the
// character of that keystroke is not delivered.
//
// One application-level event filter does this for every window; it is
// installed by WlaczWarstweKlawiszy (every widget that receives keys this
// way calls it, so it is always on when needed). In front of the windows the
// filter may hold a capture that takes whole keys before any window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <Qt>

class QKeyEvent;
class QWidget;

namespace plat {

// The modifier keys and mouse buttons held, as the event handlers receive them.
using TShiftState = unsigned;
enum : TShiftState {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};

// Virtual key codes.
enum : uint16_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_PAUSE = 19,
    VK_CAPITAL = 20,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_SNAPSHOT = 44,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_APPS = 93,
    VK_NUMPAD0 = 96,
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_F2 = 113,
    VK_F5 = 116,
    VK_NUMLOCK = 144,
    VK_SCROLL = 145,
    VK_OEM_1 = 186,       // ; :
    VK_OEM_PLUS = 187,    // = +
    VK_OEM_COMMA = 188,   // , <
    VK_OEM_MINUS = 189,   // - _
    VK_OEM_PERIOD = 190,  // . >
    VK_OEM_2 = 191,       // / ?
    VK_OEM_3 = 192,       // ` ~
    VK_OEM_4 = 219,       // [ {
    VK_OEM_5 = 220,       // \ |
    VK_OEM_6 = 221,       // ] }
    VK_OEM_7 = 222,       // ' "
};

// One key press as the windows see it.
struct TKlawisz {
    uint16_t Kod = 0;          // virtual key code; 0 when the key has none
    TShiftState Shift = 0;
    std::string Znaki;         // the characters it types, code page 1250; may be empty
};

// Translates a key press. Ctrl with a letter types 1 to 26, Enter 13,
// Backspace 8, Esc 27; Alt alone types nothing. A Polish letter typed with
// AltGr (or any Polish letter typed without Ctrl) arrives as its character,
// with the code of its base letter and Ctrl+Alt held, as AltGr reports it.
TKlawisz TlumaczKlawisz(const QKeyEvent& zdarzenie);
// The shift state of modifier keys and mouse buttons.
TShiftState StanShift(Qt::KeyboardModifiers klawisze, Qt::MouseButtons przyciski = Qt::NoButton);
// A form key "Ctrl + letter": Ctrl held without Alt. A Polish letter typed
// with AltGr arrives as Ctrl+Alt + its base key and must run no command.
constexpr bool CtrlBezAlt(TShiftState shift) { return (shift & ssCtrl) && !(shift & ssAlt); }

// A widget that takes keys in this shape. KeyPreview: a window that sees the
// keys of its controls first.
class OdbiorcaKlawiszy {
public:
    virtual ~OdbiorcaKlawiszy() = default;
    virtual void KeyDown(uint16_t& Key, TShiftState Shift) = 0;
    virtual void KeyPress(char& Key) = 0;
    bool KeyPreview = false;
};

// Installs the application-level filter (once; later calls do nothing).
void WlaczWarstweKlawiszy();

// A capture in front of every window (a barcode scanner that types like a
// keyboard): it sees each key press first, with the window the key is meant
// for. When it returns true it has taken the key: no window, no preview and
// no control sees any part of it. Tab, too, reaches the capture first.
using TPrzechwytKlawiszy = std::function<bool(QWidget* okno, const TKlawisz& klawisz)>;
// Installs the capture (nullptr: none).
void UstawPrzechwytKlawiszy(TPrzechwytKlawiszy przechwyt);

// Runs one key press through the window's preview and the widget: true when
// a handler consumed it. The filter calls it; a widget whose key event
// arrives some other way may call it too.
bool DostarczKlawisz(QWidget* cel, const QKeyEvent& zdarzenie);

}  // namespace plat
