// Driving modal dialogs from a test: the action runs inside the next modal
// loop; a safety timer closes whatever modal dialog is left open, so that a
// failing test cannot hang.
#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>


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
