// Commands reached by name, the way a user reaches them: the window's
// control with that objectName (a menu or toolbar action, a button, a
// painted button or a clickable label) must exist, be visible and be
// enabled, and is then triggered through its real wiring (an action is
// triggered, any other control is clicked with the mouse). A command whose
// control is missing, hidden, disabled or not connected fails the test.
// The windows name their controls with plat::Nazwij (platform/gui/okna.h).
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "przycisk.h"

// The control named nazwa inside okno (nullptr with a test failure when
// there is none, or when it cannot be used now).
inline QObject* Polecenie(QWidget* okno, const char* nazwa) {
    const QString n = QString::fromLatin1(nazwa);
    if (auto* akcja = okno->findChild<QAction*>(n)) {
        EXPECT_TRUE(akcja->isVisible()) << nazwa << " is hidden";
        EXPECT_TRUE(akcja->isEnabled()) << nazwa << " is disabled";
        return akcja->isVisible() && akcja->isEnabled() ? akcja : nullptr;
    }
    QWidget* kontrolka = okno->findChild<QWidget*>(n);
    EXPECT_NE(kontrolka, nullptr) << "no control named " << nazwa;
    if (!kontrolka) return nullptr;
    // Visible as soon as its window is shown (the tests may keep a window hidden).
    EXPECT_TRUE(kontrolka->isVisibleTo(okno)) << nazwa << " is hidden";
    EXPECT_TRUE(kontrolka->isEnabled()) << nazwa << " is disabled";
    return kontrolka->isVisibleTo(okno) && kontrolka->isEnabled() ? kontrolka : nullptr;
}

// Triggers the command named nazwa in okno (see above); true when it was triggered.
inline bool Wykonaj(QWidget* okno, const char* nazwa) {
    QObject* p = Polecenie(okno, nazwa);
    if (auto* akcja = qobject_cast<QAction*>(p)) {
        akcja->trigger();
        return true;
    }
    auto* kontrolka = qobject_cast<QWidget*>(p);
    if (!kontrolka) return false;
    QTest::mouseClick(kontrolka, Qt::LeftButton, {}, kontrolka->rect().center());
    return true;
}

// The command controls of every top-level window that have no name, as
// "window class: text or hint": push and tool buttons, painted buttons, and
// the actions of menus and toolbars (a tool button that only shows an
// action is the action's; a submenu's own action is its menu's).
inline QStringList PoleceniaBezNazwy() {
    QStringList bez;
    auto dodaj = [&](QWidget* okno, const QString& tekst, const QString& podpowiedz) {
        bez << QString::fromLatin1(okno->metaObject()->className()) + QStringLiteral(": ") +
                   (tekst.isEmpty() ? podpowiedz : tekst);
    };
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            auto* narzedzie = qobject_cast<QToolButton*>(w);
            if (narzedzie && narzedzie->defaultAction()) continue;
            if (!qobject_cast<QPushButton*>(w) && !narzedzie && !dynamic_cast<TPrzycisk*>(w)) continue;
            if (w->objectName().isEmpty()) {
                const auto* przycisk = qobject_cast<QAbstractButton*>(w);
                dodaj(okno, przycisk ? przycisk->text() : QString(), w->toolTip());
            }
        }
        for (QWidget* pojemnik : okno->findChildren<QWidget*>()) {
            if (!qobject_cast<QMenu*>(pojemnik) && !qobject_cast<QToolBar*>(pojemnik)) continue;
            for (QAction* a : pojemnik->actions())
                if (!a->isSeparator() && !a->menu() && a->objectName().isEmpty()) dodaj(okno, a->text(), a->toolTip());
        }
    }
    return bez;
}
