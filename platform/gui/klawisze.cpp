/*
 * Turns Qt key presses into KeyDown and KeyPress calls on widgets that implement OdbiorcaKlawiszy.
 * An application-wide filter offers each new press to the capture, leaves plain Tab to Qt, and
 * hands the rest to DostarczKlawisz, which runs the window's preview and then the widget. What no
 * handler consumes goes on to Qt's own delivery and is remembered in a small ring, so that its
 * trip up the parents is not taken for new typing. The capture, the ring and the resend flag are
 * shared by all windows.
 */
#include "klawisze.h"

#include <array>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "cp1250.h"
#include "qtekst.h"

namespace plat {

namespace {

struct KodQt {
    int klawisz;
    uint16_t kod;
};

// Keys that need a lookup because their Qt value is not their virtual code. Qt reports Shift+Tab
// as Key_Backtab, so both map to VK_TAB and the shift state tells them apart. Space belongs here
// because the punctuation search in KodKlawisza starts above 0x20.
constexpr KodQt KodyKlawiszy[] = {
    {Qt::Key_Backspace, VK_BACK},   {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},        {Qt::Key_AltGr, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},      {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},       {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},     {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Menu, VK_APPS},        {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
};

// Punctuation keys by the characters they type, plain and shifted (the US
// layout that the codes are named after).
struct KodZnaku {
    char znak;
    uint16_t kod;
};

// Both characters of a key carry the same code, so Shift does not change it: ';' and ':' both give
// 186. A shifted digit gives the digit's own code, '!' giving '1', which is 49.
constexpr KodZnaku KodyZnakow[] = {
    {';', VK_OEM_1},      {':', VK_OEM_1},      {'=', VK_OEM_PLUS},   {'+', VK_OEM_PLUS},   {',', VK_OEM_COMMA},
    {'<', VK_OEM_COMMA},  {'-', VK_OEM_MINUS},  {'_', VK_OEM_MINUS},  {'.', VK_OEM_PERIOD}, {'>', VK_OEM_PERIOD},
    {'/', VK_OEM_2},      {'?', VK_OEM_2},      {'`', VK_OEM_3},      {'~', VK_OEM_3},      {'[', VK_OEM_4},
    {'{', VK_OEM_4},      {'\\', VK_OEM_5},     {'|', VK_OEM_5},      {']', VK_OEM_6},      {'}', VK_OEM_6},
    {'\'', VK_OEM_7},     {'"', VK_OEM_7},      {'!', '1'},           {'@', '2'},           {'#', '3'},
    {'$', '4'},           {'%', '5'},           {'^', '6'},           {'&', '7'},           {'*', '8'},
    {'(', '9'},           {')', '0'},
};

// Searched before KodyZnakow when the press comes from the keypad: '+' is 107 there and 187 on the
// main keys. The decimal key may type a full stop or a comma, and both give VK_DECIMAL.
constexpr KodZnaku KodyKlawiatury[] = {
    {'*', VK_MULTIPLY}, {'+', VK_ADD}, {'-', VK_SUBTRACT}, {'.', VK_DECIMAL}, {',', VK_DECIMAL}, {'/', VK_DIVIDE},
};

// Polish letters, typed with AltGr and the base letter's key (ź lies on X).
struct PolskaLitera {
    char16_t mala;
    char16_t wielka;
    uint16_t kod;
};

constexpr PolskaLitera PolskieLitery[] = {
    {u'ą', u'Ą', 'A'}, {u'ć', u'Ć', 'C'}, {u'ę', u'Ę', 'E'}, {u'ł', u'Ł', 'L'}, {u'ń', u'Ń', 'N'},
    {u'ó', u'Ó', 'O'}, {u'ś', u'Ś', 'S'}, {u'ź', u'Ź', 'X'}, {u'ż', u'Ż', 'Z'},
};

// Matches only a text of exactly one character. The pointer returned leads into the constant
// table, so it stays valid.
const PolskaLitera* Polska(const QString& tekst) {
    if (tekst.size() != 1) return nullptr;
    const char16_t z = tekst.at(0).unicode();
    for (const PolskaLitera& l : PolskieLitery)
        if (z == l.mala || z == l.wielka) return &l;
    return nullptr;
}

// Letters and main-row digits pass through, since Qt's values for them equal the virtual codes. A
// keypad 7 becomes 96 + 7 = 103 while a main-row 7 stays 55, and F5 becomes 112 + 4 = 116. The
// tables come after these ranges; a key found nowhere gives 0, and DostarczKlawisz then skips
// KeyDown.
uint16_t KodKlawisza(const QKeyEvent& e) {
    const int k = e.key();
    const bool klawiatura = e.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<uint16_t>(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<uint16_t>(klawiatura ? VK_NUMPAD0 + (k - Qt::Key_0) : k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<uint16_t>(VK_F1 + (k - Qt::Key_F1));
    for (const KodQt& p : KodyKlawiszy)
        if (p.klawisz == k) return p.kod;
    if (k > 0x20 && k < 0x7F) {
        if (klawiatura)
            for (const KodZnaku& p : KodyKlawiatury)
                if (p.znak == k) return p.kod;
        for (const KodZnaku& p : KodyZnakow)
            if (p.znak == k) return p.kod;
    }
    return 0;
}

// Characters of a key held with Ctrl: the control characters of the letters
// and of the few keys that have one.
std::string ZnakiZCtrl(int k) {
    // Key_A is 65, so Ctrl+C gives 67 - 65 + 1 = 3.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return std::string(1, static_cast<char>(k - Qt::Key_A + 1));
    switch (k) {
        case Qt::Key_BracketLeft: return "\x1B";
        case Qt::Key_Backslash: return "\x1C";
        case Qt::Key_BracketRight: return "\x1D";
        case Qt::Key_Return:
        case Qt::Key_Enter: return "\x0A";
        case Qt::Key_Backspace: return "\x7F";
        default: return {};
    }
}

// X's Linefeed key (what a scanner sends for a line feed) has no key of its
// own in Qt: Qt names it by its character.
constexpr int kKlawiszLF = 0x0A;

// The keys in the switch get a fixed character whatever text Qt attached to them. Other keys are
// converted from their text, which may hold several characters or none.
std::string ZnakiZwykle(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return "\x0D";
        case kKlawiszLF: return "\x0A";
        case Qt::Key_Backspace: return "\x08";
        case Qt::Key_Escape: return "\x1B";
        case Qt::Key_Tab: return "\x09";
        default: break;
    }
    std::string znaki;
    const QString tekst = e.text();
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t z = tekst.at(i).unicode();
        // A character beyond the 16-bit range arrives as two units; they are joined and the second
        // is skipped, so the pair is converted once.
        if (tekst.at(i).isHighSurrogate() && i + 1 < tekst.size()) {
            z = QChar::surrogateToUcs4(tekst.at(i), tekst.at(i + 1));
            ++i;
        }
        // Control characters in the text are dropped; the ones that count were returned by the
        // switch above.
        if (z < 32 || z == 127) continue;
        znaki += BajtCp1250(z);
    }
    return znaki;
}

// The capture in front of the windows, when one is installed.
TPrzechwytKlawiszy przechwyt;

// Key presses that the filter let through to Qt's own delivery; when Qt
// hands one of them on to a parent widget, the parent must not treat it as
// a new key.
struct Przepuszczony {
    // Only compared, never dereferenced: the event may be gone by the time the entry is looked at.
    const QEvent* zdarzenie = nullptr;
    QPointer<QWidget> cel;
    int klawisz = 0;
    quint64 czas = 0;
};

// A ring of eight entries: the ninth press overwrites the oldest.
std::array<Przepuszczony, 8> przepuszczone;
size_t nastepny = 0;
// True while DostarczKlawisz resends a changed key; the filter then lets key presses through
// untouched.
bool ponawiany = false;

// An event's address can be reused by a later one, so the key, the timestamp and the widget's
// place above the first receiver must match too. The first receiver is not its own ancestor, so
// only a widget above it passes.
bool JestPrzekazaniem(QWidget* w, const QKeyEvent& e) {
    for (const Przepuszczony& p : przepuszczone)
        if (p.zdarzenie == &e && p.cel && p.klawisz == e.key() && p.czas == e.timestamp() && w->isAncestorOf(p.cel))
            return true;
    return false;
}

void Zapamietaj(QWidget* w, const QKeyEvent& e) {
    przepuszczone[nastepny] = {&e, w, e.key(), e.timestamp()};
    nastepny = (nastepny + 1) % przepuszczone.size();
}

// Clears every matching slot, since a repeating key may have filled several.
void Zapomnij(int klawisz) {
    for (Przepuszczony& p : przepuszczone)
        if (p.klawisz == klawisz) p = {};
}

class FiltrKlawiszy : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    // The order of the tests matters. Releases clear the ring even during a resend, passed-on
    // presses are recognised before the capture could see them twice, and the capture comes before
    // the Tab rule so that it also gets Tab. Returning true ends the event; false leaves it to Qt.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::KeyRelease) {
            Zapomnij(static_cast<QKeyEvent*>(zdarzenie)->key());
            return false;
        }
        if (zdarzenie->type() != QEvent::KeyPress || ponawiany || !obiekt->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(obiekt);
        const auto& e = *static_cast<QKeyEvent*>(zdarzenie);
        if (JestPrzekazaniem(w, e)) return false;
        if (przechwyt && przechwyt(w->window(), TlumaczKlawisz(e))) return true;
        // Tab and Shift+Tab move the focus, as in every dialog.
        const bool tab = e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt is not a focus move, so it goes on to the handlers.
        if (tab && !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
        if (DostarczKlawisz(w, e)) return true;
        Zapamietaj(w, e);
        return false;
    }
};

}  // namespace

TShiftState StanShift(Qt::KeyboardModifiers klawisze, Qt::MouseButtons przyciski) {
    TShiftState s = 0;
    if (klawisze & Qt::ShiftModifier) s |= ssShift;
    if (klawisze & Qt::AltModifier) s |= ssAlt;
    if (klawisze & Qt::ControlModifier) s |= ssCtrl;
    if (przyciski & Qt::LeftButton) s |= ssLeft;
    if (przyciski & Qt::RightButton) s |= ssRight;
    if (przyciski & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

TKlawisz TlumaczKlawisz(const QKeyEvent& e) {
    TKlawisz k;
    k.Shift = StanShift(e.modifiers());
    // Ctrl without Alt is excluded, so such a press is treated as a command key and not as a
    // letter. Otherwise 'ź' gets the code of X, 88, and the shift state 2 + 4 = 6 even if Qt
    // reported no modifiers.
    if (const PolskaLitera* l = Polska(e.text()); l && !(e.modifiers() & Qt::ControlModifier && !(e.modifiers() & Qt::AltModifier))) {
        k.Kod = l->kod;
        k.Shift |= ssCtrl | ssAlt;
        k.Znaki = ZnakiZwykle(e);
        return k;
    }
    k.Kod = KodKlawisza(e);
    if (k.Shift & ssAlt)
        return k;
    k.Znaki = (k.Shift & ssCtrl) ? ZnakiZCtrl(e.key()) : ZnakiZwykle(e);
    return k;
}

void WlaczWarstweKlawiszy() {
    static FiltrKlawiszy* filtr = nullptr;
    // Before the application object exists nothing is installed and filtr stays null, so a later
    // call can still do it.
    if (filtr || !qApp) return;
    filtr = new FiltrKlawiszy(qApp);
    qApp->installEventFilter(filtr);
}

void UstawPrzechwytKlawiszy(TPrzechwytKlawiszy p) { przechwyt = std::move(p); }

bool DostarczKlawisz(QWidget* cel, const QKeyEvent& e) {
    auto* odbiorca = dynamic_cast<OdbiorcaKlawiszy*>(cel);
    auto* podglad = dynamic_cast<OdbiorcaKlawiszy*>(cel->window());
    // When cel is itself the window, both pointers name one object; dropping the preview keeps it
    // from getting each key twice.
    if (podglad == odbiorca || (podglad && !podglad->KeyPreview)) podglad = nullptr;
    if (!odbiorca && !podglad) return false;
    QPointer<QWidget> pilnuj(cel);
    const TKlawisz k = TlumaczKlawisz(e);

    if (k.Kod != 0) {
        // A copy the handlers may change. A preview that sets it to another code passes that code
        // to the widget; the characters still come from k.
        uint16_t kod = k.Kod;
        if (podglad) podglad->KeyDown(kod, k.Shift);
        if (kod != 0 && odbiorca && pilnuj) odbiorca->KeyDown(kod, k.Shift);
        if (kod == 0) return true;
    }
    std::string zostale;
    // Each character is offered separately, and odbiorca receives what the preview left in z.
    // Zeroed characters are missing from zostale.
    for (char z : k.Znaki) {
        if (podglad) podglad->KeyPress(z);
        if (z != 0 && odbiorca && pilnuj) odbiorca->KeyPress(z);
        if (z != 0) zostale += z;
    }
    // A key without characters, such as F1, does not count as consumed here.
    if (!k.Znaki.empty() && zostale.empty()) return true;
    if (odbiorca || zostale == k.Znaki || !pilnuj) return false;
    // The window's preview changed the character meant for an ordinary
    // widget: it gets the changed one instead.
    QKeyEvent zmienione(QEvent::KeyPress, e.key(), e.modifiers(), QTekst(zostale), e.isAutoRepeat());
    // The destructor clears the flag however the block is left.
    struct Ponawiany {
        Ponawiany() { ponawiany = true; }
        ~Ponawiany() { ponawiany = false; }
    } ponawiany_teraz;
    // The resent event passes through the application's filter as well; without the flag the
    // preview would see the keystroke a second time. Delivery finishes before the call returns, so
    // a local event is enough.
    QApplication::sendEvent(cel, &zmienione);
    return true;
}

}  // namespace plat

#include "klawisze.moc"
