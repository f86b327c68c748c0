/*
 * Reads the frame widths a window manager publishes on X and tells windows when they change.
 * ZgloszonaRamka prefers the window's own property, gives none while a manager that supports it
 * has yet to set it, and falls back to Qt's margins otherwise. ZglaszajRamki installs an event
 * filter that turns each change of that property into a posted Qt event. Both share the atoms
 * cached for the current connection.
 */
#include "ramkaokna.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

namespace plat {
namespace {

// The program's connection to the X server; none on any other platform.
xcb_connection_t* PolaczenieX() {
    // The interface is null when Qt runs on another platform such as Wayland, which sends the
    // callers to their fallback.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct TAtomy {
    xcb_connection_t* polaczenie = nullptr;
    xcb_atom_t ramka = XCB_NONE, wspierane = XCB_NONE;
};

// Asks the server and waits for the answer; XCB_NONE means the request failed. The reply is
// allocated with malloc, hence free as its deleter.
xcb_atom_t Atom(xcb_connection_t* c, const char* nazwa) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa), nullptr),
        &std::free);
    return r ? r->atom : XCB_NONE;
}

const TAtomy& Atomy(xcb_connection_t* c) {
    static TAtomy a;
    // Atom numbers belong to one server, so a different connection looks them up again.
    if (a.polaczenie != c) a = TAtomy{c, Atom(c, "_NET_FRAME_EXTENTS"), Atom(c, "_NET_SUPPORTED")};
    return a;
}

using TWlasnosc = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// Waits for the server; the result is null on an error. dlugosc counts 32-bit units, not bytes, so
// 4 asks for up to 16 bytes.
TWlasnosc Wlasnosc(xcb_connection_t* c, xcb_window_t okno, xcb_atom_t nazwa, xcb_atom_t typ, uint32_t dlugosc) {
    return TWlasnosc(xcb_get_property_reply(c, xcb_get_property(c, 0, okno, nazwa, typ, 0, dlugosc), nullptr),
                     &std::free);
}

// Whether the window manager names _NET_FRAME_EXTENTS among what it
// supports (on the root window's _NET_SUPPORTED).
bool ZglaszaRamki(xcb_connection_t* c, const TAtomy& a) {
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const TWlasnosc w = Wlasnosc(c, korzen, a.wspierane, XCB_ATOM_ATOM, 4096);
    if (!w || w->format != 32) return false;
    const auto* atomy = static_cast<const xcb_atom_t*>(xcb_get_property_value(w.get()));
    const int n = xcb_get_property_value_length(w.get()) / 4;
    for (int i = 0; i < n; ++i)
        if (atomy[i] == a.ramka) return true;
    return false;
}

std::optional<QMargins> WedlugQt(const QWindow& okno) {
    const QMargins m = okno.frameMargins();
    // All-zero margins are taken as "not known" rather than as a window without a frame.
    if (m.isNull()) return std::nullopt;
    return m;
}

// Posts the event to the window whose _NET_FRAME_EXTENTS changed, after Qt
// has taken the change.
class TZgloszenia : public QObject, public QAbstractNativeEventFilter {
public:
    TZgloszenia(QObject* rodzic, QEvent::Type typ) : QObject(rodzic), typ_(typ) {}

    bool nativeEventFilter(const QByteArray& rodzaj, void* komunikat, qintptr*) override {
        if (rodzaj != "xcb_generic_event_t") return false;
        const auto* z = static_cast<const xcb_generic_event_t*>(komunikat);
        // The top bit only marks events sent by another client, so it is masked off before
        // comparing.
        if ((z->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(z);
        xcb_connection_t* c = PolaczenieX();
        if (!c || p->atom != Atomy(c).ramka) return false;
        // handle() is tested first because winId() would create a native window for one that has
        // none.
        for (QWindow* w : QGuiApplication::allWindows())
            if (w->handle() && w->winId() == p->window) QCoreApplication::postEvent(w, new QEvent(typ_));
        // False lets Qt go on to handle the event itself.
        return false;
    }

private:
    QEvent::Type typ_;
};

}  // namespace

std::optional<QMargins> ZgloszonaRamka(const QWindow& okno) {
    xcb_connection_t* c = PolaczenieX();
    if (!c || !okno.handle()) return WedlugQt(okno);
    const TAtomy& a = Atomy(c);
    const TWlasnosc w = Wlasnosc(c, static_cast<xcb_window_t>(okno.winId()), a.ramka, XCB_ATOM_CARDINAL, 4);
    // Exactly four 32-bit values are accepted; a missing or shorter property counts as no report.
    if (w && w->format == 32 && xcb_get_property_value_length(w.get()) == 16) {
        // Left, right, top, bottom, in the server's pixels.
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(w.get()));
        const qreal skala = okno.devicePixelRatio();
        auto px = [skala](uint32_t x) { return qRound(x / skala); };
        // QMargins takes left, top, right, bottom, so the middle values change places: 2, 2, 60, 4
        // at a scale of 2 becomes QMargins(1, 30, 1, 2).
        return QMargins(px(v[0]), px(v[2]), px(v[1]), px(v[3]));
    }
    if (ZglaszaRamki(c, a)) return std::nullopt;
    return WedlugQt(okno);
}

QEvent::Type ZglaszajRamki() {
    // Registered once, so every call returns the same type.
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    // Made anew for each application object, which owns it.
    static QPointer<QObject> zgloszenia;
    if (!zgloszenia && qApp && PolaczenieX()) {
        auto* z = new TZgloszenia(qApp, typ);
        qApp->installNativeEventFilter(z);
        zgloszenia = z;
    }
    return typ;
}

}  // namespace plat
