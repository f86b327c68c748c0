// The whole-text walk of the programs' windows: each window is checked at
// the size it opens with and at the smallest size it can be given, and on
// every page of its page controls. A label or a button must hold its text,
// a word-wrapped label the lines its width needs and its longest word that
// a wrap cannot break (a path, an address), a group box its title. The
// widgets of a program's own kinds (the grid, its panels) are checked by a
// hook that the program's walk adds.
//
// Left out, as they show data rather than the program's own texts: the
// contents of status bars and of scroll areas.
#pragma once

#include <functional>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QtMath>

#include <gtest/gtest.h>

#include "zakladki.h"

namespace cale {

inline QString Nazwa(const QWidget* w) {
    return QString::fromLatin1(w->metaObject()->className()) +
           (w->objectName().isEmpty() ? QString() : QLatin1Char('/') + w->objectName());
}

inline QString Rozmiar(QSize s) { return QString::number(s.width()) + QLatin1Char('x') + QString::number(s.height()); }

// "control "text" needs WxH, has WxH".
inline QString Brak(const QString& kto, const QString& tekst, QSize potrzeba, QSize ma) {
    return kto + QStringLiteral(" \"") + tekst + QStringLiteral("\" needs ") + Rozmiar(potrzeba) +
           QStringLiteral(", has ") + Rozmiar(ma);
}

// The control is part of what a window shows as data, or scrolls inside an
// area made to scroll: not a fixed text of the window.
inline bool Dane(const QWidget* w, const QWidget* okno) {
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget()) {
        if (qobject_cast<const QStatusBar*>(p)) return true;
        if (auto* obszar = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (obszar->viewport() == p) return true;
    }
    return false;
}

// The part of w that its ancestors in the window leave visible is all of it.
inline bool CalyWidoczny(const QWidget* w, const QWidget* okno) {
    QRect r(w->mapTo(okno, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect rp(p == okno ? QPoint(0, 0) : p->mapTo(okno, QPoint(0, 0)), p->size());
        if (!rp.contains(r)) return false;
        if (p == okno) break;
    }
    return true;
}

// The width a word-wrapped label's text takes at the label's width: wider
// than that width when a word cannot be broken.
inline int SzerokoscZawinieta(const QLabel* l, int szerokosc) {
    QTextDocument d;
    d.setDefaultFont(l->font());
    d.setDocumentMargin(0);
    const bool bogaty = l->textFormat() == Qt::RichText ||
                        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (bogaty) d.setHtml(l->text());
    else d.setPlainText(l->text());
    QTextOption o = d.defaultTextOption();
    o.setWrapMode(QTextOption::WordWrap);
    d.setDefaultTextOption(o);
    d.setTextWidth(szerokosc);
    return qCeil(d.idealWidth());
}

// A check of the program's own kinds of widget: true when it took w (and
// added what is not whole to obciete); najmniejsze while the window is held
// at its smallest size.
using TSprawdzenie = std::function<bool(QWidget* w, QWidget* okno, bool najmniejsze, QStringList& obciete)>;

// Every fixed text of the window that is not shown whole.
inline QStringList Obciete(QWidget* okno, bool najmniejsze, const TSprawdzenie& wlasne = {}) {
    QStringList obciete;
    auto zglos = [&](const QWidget* w, const QString& tekst, QSize potrzeba) {
        obciete << Brak(Nazwa(w), tekst, potrzeba, w->size());
    };
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (w->window() != okno || !w->isVisible() || Dane(w, okno)) continue;
        if (wlasne && wlasne(w, okno, najmniejsze, obciete)) continue;
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            QStyleOptionGroupBox opcja;
            opcja.initFrom(g);
            opcja.text = g->title();
            opcja.lineWidth = 1;
            opcja.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            if (g->isCheckable()) opcja.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect napis = g->style()->subControlRect(QStyle::CC_GroupBox, &opcja, QStyle::SC_GroupBoxLabel, g);
            if (napis.left() < 0 || napis.right() >= g->width() || !CalyWidoczny(g, okno))
                zglos(g, g->title(), QSize(napis.right() + 1, napis.bottom() + 1));
            continue;
        }
        auto* etykieta = qobject_cast<QLabel*>(w);
        auto* przycisk = qobject_cast<QAbstractButton*>(w);
        const QString tekst = etykieta ? etykieta->text() : przycisk ? przycisk->text() : QString();
        if (tekst.trimmed().isEmpty()) continue;
        QSize potrzeba;
        QSize ma = w->size();
        if (etykieta && etykieta->wordWrap()) {
            // The lines at the label's width, none of them wider than it.
            const int miejsce = etykieta->contentsRect().width() - 2 * etykieta->margin();
            potrzeba = QSize(SzerokoscZawinieta(etykieta, miejsce), etykieta->heightForWidth(w->width()));
            ma = QSize(miejsce, w->height());
        } else if (etykieta) {
            potrzeba = w->sizeHint();
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            potrzeba = QSize(w->sizeHint().width(), w->fontMetrics().height());
        } else {
            // A push or tool button's own size hint keeps to the style's
            // least width; its text needs its advance, its icon and a margin.
            const QSize ikona = przycisk->icon().isNull() ? QSize() : przycisk->iconSize();
            potrzeba = QSize(w->fontMetrics().horizontalAdvance(QString(tekst).remove(QLatin1Char('&'))) +
                                 (ikona.isValid() ? ikona.width() + 4 : 0) + 8,
                             w->fontMetrics().height());
        }
        if (ma.width() < potrzeba.width() || ma.height() < potrzeba.height() || !CalyWidoczny(w, okno))
            obciete << Brak(Nazwa(w), tekst, potrzeba, ma);
    }
    return obciete;
}

// The walk: windows reached through their commands, each checked once.
class TObchod {
public:
    explicit TObchod(TSprawdzenie wlasne = {}) : wlasne_(std::move(wlasne)) {}

    // Run once for each window before its texts are checked (e.g. a face
    // chosen for its grids).
    std::function<void(QWidget* okno)> PrzedSprawdzeniem;
    // Run once for each window at the size it opens with, after its texts
    // were checked (e.g. what a click on the window shows).
    std::function<void(QWidget* okno, QStringList& obciete)> PoOtwarciu;

    // The window's fixed texts at the size it has and at its smallest size,
    // on each page of its page controls.
    void Sprawdz(QWidget* okno, const QString& droga) {
        const QString tytul = droga + QStringLiteral(" [") + Nazwa(okno) + QStringLiteral(" \"") +
                              okno->windowTitle() + QStringLiteral("\"]");
        if (!sprawdzone_.insert(tytul).second) return;
        klasy_.insert(okno->metaObject()->className());
        if (PrzedSprawdzeniem) PrzedSprawdzeniem(okno);
        QApplication::processEvents();
        SprawdzRozmiary(okno, tytul);
        if (PoOtwarciu) {
            QStringList inne;
            PoOtwarciu(okno, inne);
            for (const QString& o : inne) obciete_ << tytul + QStringLiteral(": ") + o;
        }
        // Each other page, shown through its tab.
        for (auto* strony : okno->findChildren<plat::TZakladkiWielowierszowe*>()) {
            if (!strony->isVisible()) continue;
            const int byla = strony->currentIndex();
            for (int i = 0; i < strony->count(); ++i) {
                if (i == byla) continue;
                QAbstractButton* zakladka = strony->Zakladka(i);
                QTest::mouseClick(zakladka, Qt::LeftButton, {}, zakladka->rect().center());
                EXPECT_EQ(strony->currentIndex(), i) << tytul.toStdString();
                SprawdzRozmiary(okno, tytul + QStringLiteral(" page \"") + strony->tabText(i) + QLatin1Char('"'));
            }
            strony->setCurrentIndex(byla);
        }
        for (auto* strony : okno->findChildren<QTabWidget*>()) {
            if (!strony->isVisible()) continue;
            const int byla = strony->currentIndex();
            for (int i = 0; i < strony->count(); ++i) {
                if (i == byla) continue;
                QTabBar* pasek = strony->tabBar();
                QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(i).center());
                EXPECT_EQ(strony->currentIndex(), i) << tytul.toStdString();
                SprawdzRozmiary(okno, tytul + QStringLiteral(" page \"") + strony->tabText(i) + QLatin1Char('"'));
            }
            strony->setCurrentIndex(byla);
        }
    }

    // Runs polecenie. A modal window it opens is checked in its loop, then
    // wOknie runs in it and it is closed; a window it shows without a loop
    // is checked afterwards and wOknie runs in it.
    void Otworz(const QString& droga, const std::function<void()>& polecenie,
                const std::function<void(QWidget*)>& wOknie = {}) {
        std::set<QWidget*> widoczne;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) widoczne.insert(w);
        QWidget* przed = QApplication::activeModalWidget();
        QTimer czekaj;
        QObject::connect(&czekaj, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == przed) return;  // not yet in the new window's loop
            czekaj.stop();
            widoczne.insert(m);
            Sprawdz(m, droga);
            if (wOknie) wOknie(m);
            m->close();
        });
        czekaj.start(0);
        polecenie();
        czekaj.stop();
        QApplication::processEvents();
        QList<QWidget*> nowe;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !widoczne.count(w) && !qobject_cast<QMenu*>(w)) nowe << w;
        for (QWidget* w : nowe) {
            Sprawdz(w, droga);
            if (wOknie) wOknie(w);
        }
    }

    // The classes of the program's own windows that exist now: after its
    // start, every window it has (Qt's own windows left out).
    static std::set<std::string> OknaProgramu() {
        std::set<std::string> klasy;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const std::string klasa = w->metaObject()->className();
            if (klasa.rfind("Q", 0) != 0) klasy.insert(klasa);
        }
        return klasy;
    }
    // Every one of these classes of window was checked.
    void OczekujKlas(const std::set<std::string>& klasy) const {
        EXPECT_FALSE(klasy.empty());
        for (const std::string& k : klasy) EXPECT_TRUE(klasy_.count(k)) << k << " was not reached";
    }
    // The texts that were not whole, one failure listing them all.
    void Zglos() const {
        if (!obciete_.isEmpty())
            ADD_FAILURE() << "texts not shown whole:\n" << obciete_.join(QLatin1Char('\n')).toStdString();
    }
    const QStringList& Wyniki() const { return obciete_; }

private:
    void SprawdzRozmiary(QWidget* okno, const QString& tytul) {
        QApplication::processEvents();
        for (const QString& o : Obciete(okno, false, wlasne_))
            obciete_ << tytul + QStringLiteral(" at ") + Rozmiar(okno->size()) + QStringLiteral(": ") + o;
        const QSize rozmiar = okno->size();
        okno->resize(1, 1);  // held at the window's minimum size
        QApplication::processEvents();
        for (const QString& o : Obciete(okno, true, wlasne_))
            obciete_ << tytul + QStringLiteral(" smallest ") + Rozmiar(okno->size()) + QStringLiteral(": ") + o;
        okno->resize(rozmiar);
        QApplication::processEvents();
    }

    TSprawdzenie wlasne_;
    std::set<QString> sprawdzone_;
    std::set<std::string> klasy_;
    QStringList obciete_;
};

}  // namespace cale
