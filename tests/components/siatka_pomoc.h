// A grid on a shown window, with every event written down in a journal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "celledi.h"

class SiatkaTest : public ::testing::Test {
protected:
    void SetUp() override {
        okno = std::make_unique<QWidget>();
        okno->resize(640, 400);
        grid = new Celledi::TCellEdi(okno.get());
        grid->setGeometry(0, 0, 640, 400);
        okno->show();
    }

    static std::string S(std::initializer_list<int> liczby) {
        std::string t;
        for (int l : liczby) t += " " + std::to_string(l);
        return t;
    }

    // Binds the events that act on the user's keys and clicks.
    void Dziennik() {
        grid->OnAkcja = [this](Celledi::TCellEdi*, int x, int y, uint16_t& k, int b, plat::TShiftState s) {
            dziennik.push_back("Akcja" + S({x, y, k, b, static_cast<int>(s)}));
            if (k == zuzyjWAkcji) k = 0;
        };
        grid->OnAkcjaEdit = [this](Celledi::TCellEdi*, int x, int y, uint16_t& k, int b) {
            dziennik.push_back("AkcjaEdit" + S({x, y, k, b}));
        };
        grid->OnZmianaKomorki = [this](Celledi::TCellEdi* g, int ox, int oy) {
            dziennik.push_back("ZmianaKomorki" + S({ox, oy}) + " ->" + S({g->GetKurx(), g->GetKury()}));
        };
        grid->OnMyszWOczkuAkcja = [this](Celledi::TCellEdi*, int x, int y, int xm, int ym, int b) {
            dziennik.push_back("MyszWOczku" + S({x, y, xm, ym, b}));
        };
    }

    // One keystroke with its modifiers held (no key presses of the
    // modifier keys themselves).
    void Klawisz(int k, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& tekst = {}) {
        QKeyEvent p(QEvent::KeyPress, k, mod, tekst);
        QApplication::sendEvent(grid, &p);
        QKeyEvent z(QEvent::KeyRelease, k, mod, tekst);
        QApplication::sendEvent(grid, &z);
    }

    // A press, or a release, of a mouse button on the grid's canvas.
    void Mysz(QEvent::Type typ, QPoint p, Qt::MouseButton b = Qt::LeftButton,
              Qt::KeyboardModifiers mod = Qt::NoModifier) {
        const Qt::MouseButtons wcisniete = typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
        QMouseEvent e(typ, p, grid->viewport()->mapToGlobal(p), b, wcisniete, mod);
        QApplication::sendEvent(grid->viewport(), &e);
    }
    void Ruch(QPoint p, Qt::MouseButtons wcisniete = Qt::NoButton) {
        QMouseEvent e(QEvent::MouseMove, p, grid->viewport()->mapToGlobal(p), Qt::NoButton, wcisniete, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    }
    void Klik(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        Mysz(QEvent::MouseButtonPress, p, b, mod);
        Mysz(QEvent::MouseButtonRelease, p, b, mod);
    }
    // The middle of a grid cell.
    QPoint Srodek(int c, int r) const { return grid->CellRect(c, r).center(); }

    std::unique_ptr<QWidget> okno;
    Celledi::TCellEdi* grid = nullptr;
    std::vector<std::string> dziennik;
    uint16_t zuzyjWAkcji = 0xFFFF;
};

using Dz = std::vector<std::string>;
