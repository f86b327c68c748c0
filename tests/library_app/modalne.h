// Helpers of the window tests: checks run from inside a modal window's
// loop (a safety timer closes whatever modal window is left open, so a
// failing test cannot hang), the texts of the message boxes, keystrokes
// through the key layer, a click on a switch, and the output of an outside
// program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "dialogi.h"

// Calls wywolanie (which may open a modal window) and runs akcja as soon as
// its modal loop runs. True when akcja ran. A safety timer closes whatever
// modal window is still open after 3 seconds, so a failure cannot hang.
inline bool WModalnym(const std::function<void()>& wywolanie, const std::function<void()>& akcja) {
    bool wykonana = false;
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        wykonana = true;
        akcja();
    });
    QTimer bezpiecznik;
    QObject::connect(&bezpiecznik, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    start.start(0);
    bezpiecznik.start(3000);
    wywolanie();
    return wykonana;
}

// Clicks the switch's square, where a user would click it.
inline void KliknijPrzelacznik(QCheckBox* przelacznik) {
    QTest::mouseClick(przelacznik, Qt::LeftButton, {}, QPoint(6, przelacznik->height() / 2));
}

class Bezpiecznik {
public:
    Bezpiecznik() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            while (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        timer_.start(15000);
    }

private:
    QTimer timer_;
};

// From now on, until plat::UsunOdpowiedzi, every message box is answered
// with OK, as the librarian closes it, and its text is added to teksty
// (which must stand as long).
inline void ZbierajKomunikaty(std::vector<std::string>& teksty) {
    plat::UstawOdpowiedzKomunikatu([&teksty](const plat::TKomunikat& k) {
        teksty.push_back(k.tekst.toStdString());
        return QMessageBox::Ok;
    });
}

// Runs akcja as soon as the next modal loop (or any event loop) runs.
inline void WPetli(std::function<void()> akcja) { QTimer::singleShot(0, qApp, std::move(akcja)); }

// Calls wywolanie, which shows the dialog modally, and runs akcja inside the
// dialog's loop; what wywolanie returned. The action must have run in the
// dialog and the dialog must be closed afterwards.
template <typename F>
auto WDialogu(QDialog* dialog, const std::function<void()>& akcja, F wywolanie) {
    bool wykonana = false;
    WPetli([&] {
        wykonana = true;
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        akcja();
    });
    Bezpiecznik bezpiecznik;
    auto wynik = wywolanie();
    EXPECT_TRUE(wykonana);
    EXPECT_FALSE(dialog->isVisible());
    return wynik;
}

// One keystroke sent to a widget (through the application, so the key layer sees it).
inline void Klawisz(QWidget* w, int k, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& tekst = {}) {
    QKeyEvent p(QEvent::KeyPress, k, mod, tekst);
    QApplication::sendEvent(w, &p);
    QKeyEvent z(QEvent::KeyRelease, k, mod, tekst);
    QApplication::sendEvent(w, &z);
}

// The standard output of a program (pdfinfo, pdftotext).
inline std::string Uruchom(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(30000)) return {};
    return p.readAllStandardOutput().toStdString();
}

// The command of that object name under okno (a menu action or a button),
// found, checked to be enabled and triggered as a user would.
inline void Wyzwol(QWidget* okno, const char* nazwa) {
    if (auto* a = okno->findChild<QAction*>(QString::fromUtf8(nazwa))) {
        ASSERT_TRUE(a->isEnabled()) << nazwa;
        a->trigger();
        return;
    }
    auto* b = okno->findChild<QAbstractButton*>(QString::fromUtf8(nazwa));
    ASSERT_NE(b, nullptr) << nazwa;
    ASSERT_TRUE(b->isVisibleTo(okno) && b->isEnabled()) << nazwa;
    b->click();
}
