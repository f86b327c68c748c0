// Mangled Polish ("krzaki") in the texts that windows show: UTF-8 bytes read
// as code page 1250 or as Latin-1 ("Ä…" for "ą", "Ĺ‚" for "ł", "Ăł" or "Ã³"
// for "ó"), the C1 control characters that such a reading leaves, and the
// replacement character of bytes that were read as UTF-8 but were none.
// KrzakiWOknach walks every window of the application and everything in it
// that a user reads: captions, labels, buttons, hints, menu items, group
// titles, tabs, list and combo items, table headers.
#pragma once

#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

// True when t holds mangled Polish.
inline bool Krzaki(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t z = t[i].unicode();
        if ((z >= 0x80 && z <= 0x9F) || z == 0xFFFD) return true;
        // The lead bytes 0xC3, 0xC4, 0xC5 of Polish letters, in code page
        // 1250 ("Ă", "Ä", "Ĺ") and in Latin-1 ("Ã", "Ä", "Å"), before a
        // second byte read as another character beyond ASCII.
        const bool wiodacy = z == u'Ă' || z == u'Ä' || z == u'Ĺ' || z == u'Ã' || z == u'Å' || z == u'Â';
        if (wiodacy && i + 1 < t.size() && t[i + 1].unicode() >= 0x80) return true;
    }
    return false;
}

// Reports one text of a control: what it is ("caption", "hint", ...) and the text.
using TZglosNapis = std::function<void(const QString& co, const QString& tekst)>;
// Reads the texts of a control of the program's own kinds (a grid, a painted button).
using TNapisyKontrolki = std::function<void(QWidget* w, const TZglosNapis& zglos)>;

// Every mangled text of every window, as "window class / control name: what: text".
inline QStringList KrzakiWOknach(const TNapisyKontrolki& wlasne = {}) {
    QStringList znalezione;
    QSet<QObject*> widziane;
    auto sprawdz = [&](QObject* okno, QObject* o, const QString& co, const QString& tekst) {
        if (!Krzaki(tekst)) return;
        znalezione << QStringLiteral("%1 / %2: %3: %4")
                          .arg(QString::fromLatin1(okno->metaObject()->className()), o->objectName(), co, tekst);
    };
    auto akcja = [&](QObject* okno, QAction* a) {
        if (widziane.contains(a)) return;
        widziane.insert(a);
        sprawdz(okno, a, QStringLiteral("item"), a->text());
        sprawdz(okno, a, QStringLiteral("item hint"), a->toolTip());
        sprawdz(okno, a, QStringLiteral("item status tip"), a->statusTip());
    };
    auto naglowki = [&](QObject* okno, QObject* o, QAbstractItemModel* m, int kolumn, int wierszy) {
        if (!m) return;
        for (int i = 0; i < kolumn; ++i)
            sprawdz(okno, o, QStringLiteral("header"), m->headerData(i, Qt::Horizontal).toString());
        for (int i = 0; i < wierszy; ++i)
            sprawdz(okno, o, QStringLiteral("row header"), m->headerData(i, Qt::Vertical).toString());
    };
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        QList<QWidget*> kontrolki = okno->findChildren<QWidget*>();
        kontrolki.prepend(okno);
        for (QWidget* w : kontrolki) {
            if (widziane.contains(w)) continue;
            widziane.insert(w);
            sprawdz(okno, w, QStringLiteral("caption"), w->windowTitle());
            sprawdz(okno, w, QStringLiteral("hint"), w->toolTip());
            sprawdz(okno, w, QStringLiteral("status tip"), w->statusTip());
            sprawdz(okno, w, QStringLiteral("what's this"), w->whatsThis());
            if (auto* l = qobject_cast<QLabel*>(w)) sprawdz(okno, w, QStringLiteral("label"), l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) sprawdz(okno, w, QStringLiteral("button"), b->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) sprawdz(okno, w, QStringLiteral("group"), g->title());
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                sprawdz(okno, w, QStringLiteral("edit"), e->text());
                sprawdz(okno, w, QStringLiteral("placeholder"), e->placeholderText());
            }
            if (auto* e = qobject_cast<QTextEdit*>(w)) sprawdz(okno, w, QStringLiteral("text"), e->toPlainText());
            if (auto* e = qobject_cast<QPlainTextEdit*>(w)) sprawdz(okno, w, QStringLiteral("text"), e->toPlainText());
            if (auto* m = qobject_cast<QMenu*>(w)) sprawdz(okno, w, QStringLiteral("menu"), m->title());
            if (auto* c = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < c->count(); ++i) sprawdz(okno, w, QStringLiteral("choice"), c->itemText(i));
            if (auto* t = qobject_cast<QTabWidget*>(w))
                for (int i = 0; i < t->count(); ++i) {
                    sprawdz(okno, w, QStringLiteral("tab"), t->tabText(i));
                    sprawdz(okno, w, QStringLiteral("tab hint"), t->tabToolTip(i));
                }
            if (auto* l = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < l->count(); ++i) sprawdz(okno, w, QStringLiteral("list item"), l->item(i)->text());
            if (auto* t = qobject_cast<QTableWidget*>(w)) naglowki(okno, w, t->model(), t->columnCount(), t->rowCount());
            if (auto* t = qobject_cast<QTreeWidget*>(w)) naglowki(okno, w, t->model(), t->columnCount(), 0);
            for (QAction* a : w->actions()) akcja(okno, a);
            if (wlasne) wlasne(w, [&](const QString& co, const QString& tekst) { sprawdz(okno, w, co, tekst); });
        }
        for (QAction* a : okno->findChildren<QAction*>()) akcja(okno, a);
    }
    return znalezione;
}
