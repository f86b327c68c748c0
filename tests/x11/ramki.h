// The frames of the windows as the window system has them, for the tests
// that run on the X display of x11_main.cpp (1280 x 1024, openbox or
// fluxbox).
#pragma once

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "prostokatokna.h"
#include "stany_okien.h"
#include "strumien.h"

// Rectangles in test messages: x,y widthxheight; stored ones by their edges.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const TProstokat& p, std::ostream* os) {
    *os << "(" << p.lewo << ", " << p.gora << ", " << p.prawo << ", " << p.dol << ")";
}

// The window manager's frame of a shown window as the X server has it: the
// window's ancestor that is a child of the root window (the window itself
// when nothing framed it).
inline QRect RamkaWSerwerze(QWidget* okno) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !okno->windowHandle()) return {};
    xcb_connection_t* c = x11->connection();
    xcb_window_t w = static_cast<xcb_window_t>(okno->winId());
    for (;;) {
        xcb_query_tree_reply_t* drzewo = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!drzewo) return {};
        const xcb_window_t rodzic = drzewo->parent, korzen = drzewo->root;
        std::free(drzewo);
        if (rodzic == korzen || rodzic == XCB_WINDOW_NONE) break;
        w = rodzic;
    }
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g) return {};
    const QRect r(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return r;
}

// What of the frame a check compares: all of it, or its top-left alone for a
// window of fixed size (whose frame keeps its own size).
enum class TPorownaj { Calosc, Polozenie };

// The window's frame as a save writes it: its inside with the frame's widths
// the window manager reported.
inline QRect RamkaDoZapisu(const QWidget& okno) {
    TStanOkna stan;
    OddajProstokat(okno, stan);
    const TProstokat p = stan.prostokat.value_or(TProstokat{});
    return QRect(p.lewo, p.gora, p.prawo - p.lewo, p.dol - p.gora);
}

// Waits until the window manager has framed the shown window and its frame
// stands at oczekiwana, both on the X server and as a save writes it; a
// generous cap for a loaded machine. A window manager may report the frame's
// widths before it has laid the frame out (fluxbox puts the inside a pixel
// higher for a moment), and until it has, the two differ.
inline void CzekajNaRamke(QWidget* okno, const QRect& oczekiwana, TPorownaj porownaj = TPorownaj::Calosc) {
    auto ramkaProgramu = [okno] { return RamkaDoZapisu(*okno); };
    auto tak = [&](const QRect& r) {
        return porownaj == TPorownaj::Calosc ? r == oczekiwana : r.topLeft() == oczekiwana.topLeft();
    };
    const bool stoi = QTest::qWaitFor(
        [&] {
            return okno->isVisible() && okno->windowHandle()->isExposed() &&
                   !okno->windowHandle()->frameMargins().isNull() && tak(RamkaWSerwerze(okno)) && tak(ramkaProgramu());
        },
        20000);
    EXPECT_TRUE(stoi);
    if (porownaj == TPorownaj::Calosc) {
        EXPECT_EQ(RamkaWSerwerze(okno), oczekiwana);
        EXPECT_EQ(ramkaProgramu(), oczekiwana);
    } else {
        EXPECT_EQ(RamkaWSerwerze(okno).topLeft(), oczekiwana.topLeft());
        EXPECT_EQ(ramkaProgramu().topLeft(), oczekiwana.topLeft());
    }
}

// The window manager the test program runs on (x11_main.cpp).
const std::string& MenedzerOkien();

// The window manager is asked to move the window's frame to ramka and to
// give it an inside of the size wnetrze, as a pager or a drag with the mouse
// asks it (_NET_MOVERESIZE_WINDOW from the user).
inline void PrzesunPrzezMenedzera(QWidget* okno, const QPoint& ramka, const QSize& wnetrze) {
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char* nazwa = "_NET_MOVERESIZE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nazwa)), nazwa), nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_client_message_event_t z{};
    z.response_type = XCB_CLIENT_MESSAGE;
    z.format = 32;
    z.window = static_cast<xcb_window_t>(okno->winId());
    z.type = atom->atom;
    std::free(atom);
    // North-west gravity (the frame's top-left), x, y, width and height
    // given, asked by the user.
    z.data.data32[0] = XCB_GRAVITY_NORTH_WEST | 0xF00u | (2u << 12);
    z.data.data32[1] = static_cast<uint32_t>(ramka.x());
    z.data.data32[2] = static_cast<uint32_t>(ramka.y());
    z.data.data32[3] = static_cast<uint32_t>(wnetrze.width());
    z.data.data32[4] = static_cast<uint32_t>(wnetrze.height());
    xcb_send_event(c, 0, korzen, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&z));
    xcb_flush(c);
}
