// The whole-text walk's checks of the suite's own widgets (see
// cale_napisy.h): the grid, the painted panels and buttons, and the sort
// mark of the lists.
//
// A grid's header row must hold its headings; a grid that names its rows
// itself the same for its header column. A grid whose columns the program
// sizes itself (a report, a summary, the loan card, the dictionary editor,
// a picker) shows every text of its cells whole. Each of these texts can
// be brought into the grid's view whole by scrolling: in a grid that is not
// a list at any size, in a list at the size it opens with. A grid of fixed
// size shows all of its cells. The sort mark of a list never covers its
// heading's text. Left out, as they show data: the row headers of the
// lists, and the cells of the lists whose columns the librarian lays out
// (the holdings and readers and their kin).
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QFontDatabase>
#include <QImage>
#include <QScrollBar>

#include "cale_napisy.h"
#include "celledi.h"
#include "czcionki.h"
#include "fvreluniwer.h"
#include "fvreluniwerraport.h"
#include "panelbazowy.h"
#include "przycisk.h"
#include "qtekst.h"

namespace cale {

// The lists of holdings and readers (the lists, the search lists, the
// registers), whose columns and widths the librarian chooses: their cells
// are data of any length.
inline bool KolumnyBibliotekarza(const QWidget* okno) {
    static const std::set<std::string> listy = {"Tffvrelksiazka",   "Tffvrelczytelnik",  "Tffkatksiazka",
                                                "Tffvrelszukajksi", "Tffvrelszukajczyt", "Tffvrelinwent"};
    return listy.count(okno->metaObject()->className()) > 0;
}

// The text of cell c, r can be brought into the grid's view whole: placed
// where the cell stands when it is scrolled to (after the fixed cells), as
// the grid lays its lines out, it lies inside the view.
inline bool TekstOsiagalny(const Celledi::TCellEdi* s, int c, int r, const QFont& f, const Celledi::TPodoczko& p) {
    const int lx = (s->Options() & (Celledi::goVertLine | Celledi::goFixedVertLine)) ? s->GridLineWidth() : 0;
    const int ly = (s->Options() & (Celledi::goHorzLine | Celledi::goFixedHorzLine)) ? s->GridLineWidth() : 0;
    auto poczatek = [](auto rozmiar, int stale, int i, int linia) {
        int d = 0;
        for (int k = 0; k < std::min(i, stale); ++k) d += rozmiar(k) + linia;
        return d;
    };
    const QRect komorka(poczatek([s](int k) { return s->ColWidths(k); }, s->FixedCols(), c, lx),
                        poczatek([s](int k) { return s->RowHeights(k); }, s->FixedRows(), r, ly), s->ColWidths(c),
                        s->RowHeights(r));
    for (const QRect& linia : Celledi::TCellEdi::LinieTekstu(p, f, komorka))
        if (!s->viewport()->rect().contains(linia)) return false;
    return true;
}

// The columns of a grid that fits them fill its view: shares of the room
// are whole pixels, so less than one a column is left.
inline bool KolumnyWypelniajaWidok(const Celledi::TCellEdi* s) {
    const int prawa = s->CalyRozmiar().width() - 2 * s->frameWidth();
    return s->viewport()->width() - prawa < s->Ilx();
}

inline void SprawdzSiatke(Celledi::TCellEdi* s, QWidget* okno, bool najmniejsze, QStringList& obciete) {
    const bool lista = dynamic_cast<Tffvreluniwer*>(okno) && s == dynamic_cast<Tffvreluniwer*>(okno)->CellEdi1;
    const bool dane = lista && KolumnyBibliotekarza(okno);
    // A list's row headers are its records.
    const bool naglowkiWierszy = !lista;
    // A grid that fits its columns to their texts does so as far as the
    // window has room: once its columns fill the view, a cell may be cut.
    const bool pelna = s->Dopasowanie() && KolumnyWypelniajaWidok(s);
    // The cells of a grid whose columns the program sizes.
    const bool komorki = !dane && !pelna;
    // Where each text can be scrolled to: in a grid that is not a list at
    // any size; in a list whose columns the program sizes as far as the
    // window has room, at the size it opens with.
    const bool osiagalne = !lista || (!dane && !najmniejsze);
    const QFont naglowki = Celledi::QCzcionka(s->FontInfo());
    const QFont tresc = Celledi::QCzcionka(s->Font());
    auto miesci = [&](const QFont& f, const Celledi::TTekstOczka& o, int c, int r, const QString& co) {
        const QString t = Celledi::TCellEdi::TekstDoRysowania(o.DajTekst(0));
        if (t.trimmed().isEmpty()) return;
        // As the grid draws it: centred and bottom texts on one line.
        const int flagi = Celledi::TCellEdi::FlagiTekstu(o.Podoczko);
        // A heading inside the cell's one-pixel margins; a cell's text may
        // reach its lines.
        const int margines = r == 0 || c == 0 ? 2 : 0;
        const QSize miejsce(s->ColWidths(c) - 2, s->RowHeights(r) - margines);
        // Placed in that room as the grid places it: a centred line takes
        // a pixel more or less as the room's height is odd or even.
        const QSize tekst = QFontMetrics(f).boundingRect(QRect(QPoint(0, 0), miejsce), flagi, t).size();
        const QString kto = Nazwa(s) + QLatin1Char(' ') + co;
        if (tekst.width() > miejsce.width() || tekst.height() > miejsce.height())
            obciete << Brak(kto, t, tekst, miejsce);
        else if (osiagalne && !TekstOsiagalny(s, c, r, f, o.Podoczko))
            obciete << kto + QStringLiteral(" \"") + t + QStringLiteral("\" cannot be brought into the view ") +
                           Rozmiar(s->viewport()->size());
    };
    auto sprawdz = [&](Celledi::TInfoEvent& zdarzenie, int ile, bool kolumny) {
        if (!zdarzenie) return;
        for (int i = 0; i < ile; ++i) {
            Celledi::TTekstOczka o(s->InfoKolor(), s->DefaultJust(), s->DefaultJustVert());
            zdarzenie(s, i, o);
            miesci(naglowki, o, kolumny ? i + 1 : 0, kolumny ? 0 : i + 1,
                   kolumny ? QStringLiteral("heading") : QStringLiteral("row heading"));
        }
    };
    sprawdz(s->OnTopInfo, s->Ilx(), true);
    if (naglowkiWierszy) sprawdz(s->OnLeftInfo, std::min(s->Ily(), 200), false);
    // Whatever the cells of a list show, each data row holds a line of the
    // grid's font and of the cursor's, descenders included.
    if (dane) {
        const int linia =
            std::max(QFontMetrics(tresc).height(), QFontMetrics(Celledi::QCzcionka(s->FontKursor())).height());
        for (int r = s->FixedRows(); r < std::min(s->RowCount(), 200); ++r)
            if (s->RowHeights(r) < linia) {
                obciete << Nazwa(s) + QStringLiteral(" row ") + QString::number(r) + QStringLiteral(" of ") +
                               QString::number(s->RowHeights(r)) + QStringLiteral(" px does not hold a line of ") +
                               QString::number(linia);
                break;
            }
    }
    if (komorki && s->OnOczko)
        for (int y = 0; y < std::min(s->Ily(), 200); ++y)
            for (int x = 0; x < s->Ilx(); ++x) {
                Celledi::TTekstOczka o(s->OczkoKolor(), s->DefaultJust(), s->DefaultJustVert());
                s->OnOczko(s, x, y, o);
                miesci(tresc, o, x + 1, y + 1, QStringLiteral("cell"));
            }
    // A grid of fixed size is sized for its cells: all of them show.
    const bool stalaSzerokosc = s->minimumWidth() == s->maximumWidth();
    const bool stalaWysokosc = s->minimumHeight() == s->maximumHeight();
    if ((stalaSzerokosc && s->horizontalScrollBar()->isVisible()) ||
        (stalaWysokosc && s->verticalScrollBar()->isVisible()) ||
        (stalaSzerokosc && s->VisibleColCount() < s->ColCount() - s->FixedCols()) ||
        (stalaWysokosc && s->VisibleRowCount() < s->RowCount() - s->FixedRows()))
        obciete << Nazwa(s) + QStringLiteral(" of fixed size does not show all its cells");
}

// The suite's own widgets: the grid, the panels' captions (written beside
// their controls) and the painted buttons.
inline bool SprawdzWlasne(QWidget* w, QWidget* okno, bool najmniejsze, QStringList& obciete) {
    if (auto* s = qobject_cast<Celledi::TCellEdi*>(w)) {
        SprawdzSiatke(s, okno, najmniejsze, obciete);
        return true;
    }
    if (auto* panel = qobject_cast<TPanelBazowy*>(w)) {
        const QRect napis = panel->ObszarNapisu();
        bool caly = napis.isEmpty() || panel->contentsRect().contains(napis);
        for (const QWidget* k : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (k->isVisible() && k->geometry().intersects(napis)) caly = false;
        if (!caly || !CalyWidoczny(panel, okno))
            obciete << Brak(Nazwa(panel), plat::QTekst(panel->Caption()), napis.size(), panel->size());
        return true;
    }
    if (auto* p = dynamic_cast<TPrzycisk*>(w)) {
        const QFontMetrics fm(p->font());
        const QString tekst = plat::QTekst(p->Napis());
        const QSize potrzeba(fm.horizontalAdvance(tekst) + 4, fm.height());
        if (p->width() < potrzeba.width() || p->height() < potrzeba.height() || !CalyWidoczny(p, okno))
            obciete << Brak(Nazwa(p), tekst, potrzeba, p->size());
        return true;
    }
    return false;
}

// The face of tall lines that the walk chooses for the grids once more
// (Noto Sans): added to this program only, so that no face the desktop
// takes for its default changes. Its family, empty when it is missing.
inline QString WysokiKroj() {
    static const QString rodzina = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(VELMORA_WYSOKI_KROJ));
        const QStringList rodziny = QFontDatabase::applicationFontFamilies(id);
        return rodziny.isEmpty() ? QString() : rodziny.first();
    }();
    return rodzina;
}

// The face chosen for every grid of the window, as its appearance dialog
// chooses it: for the cells, the headings and the cursor, each keeping its
// size and style.
inline void KrojSiatek(QWidget* okno, const QString& kroj) {
    for (auto* s : okno->findChildren<Celledi::TCellEdi*>()) {
        auto zmien = [&](uklad::TOpisCzcionki f) {
            f.Nazwa = plat::ZQTekstu(kroj);
            return f;
        };
        s->SetFont(zmien(s->Font()));
        s->SetFontInfo(zmien(s->FontInfo()));
        s->SetFontKursor(zmien(s->FontKursor()));
    }
}

// The walk chooses the face of tall lines for the grids of each window
// before it checks them.
inline void WysokiKrojSiatek(TObchod& obchod) {
    if (WysokiKroj().isEmpty()) ADD_FAILURE() << "no face in " << VELMORA_WYSOKI_KROJ;
    obchod.PrzedSprawdzeniem = [](QWidget* okno) { KrojSiatek(okno, WysokiKroj()); };
}

// The ink of a heading cell's picture: the pixels of another colour than
// most of their row, whose colour is the background's (the cell's colour
// runs from top to bottom).
inline std::vector<std::vector<bool>> Tusz(const QImage& o) {
    std::vector<std::vector<bool>> tusz(static_cast<size_t>(o.height()), std::vector<bool>(static_cast<size_t>(o.width())));
    for (int y = 0; y < o.height(); ++y) {
        std::map<QRgb, int> ile;
        for (int x = 0; x < o.width(); ++x) ++ile[o.pixel(x, y)];
        const QRgb tlo = std::max_element(ile.begin(), ile.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        for (int x = 0; x < o.width(); ++x) tusz[static_cast<size_t>(y)][static_cast<size_t>(x)] = o.pixel(x, y) != tlo;
    }
    return tusz;
}

// The sort mark of each heading of a list, shown by clicks on the heading
// as a user sorts: its pixels are those that turn with the sort order, and
// none of them may lie on the heading's text, whose ink shows while
// another column is sorted. The list's order is put back afterwards.
inline void SprawdzZnakiSortu(QWidget* okno, QStringList& obciete) {
    auto* lista = dynamic_cast<Tffvreluniwer*>(okno);
    if (!lista || lista->Zablokowana || !lista->CellEdi1->OnTopInfoAkcja) return;
    Celledi::TCellEdi* s = lista->CellEdi1;
    const int32_t kolumna = lista->KolumnaSortu;
    const bool malejaco = lista->Malejaco;
    auto naglowek = [&](int x) { return s->CellRect(x + 1, 0); };
    auto kliknij = [&](int x) { QTest::mouseClick(s->viewport(), Qt::LeftButton, {}, naglowek(x).center()); };
    auto obraz = [&](int x) {
        const QImage o = s->viewport()->grab().toImage();
        const qreal d = o.devicePixelRatio();  // pixels of the screen to one of the window
        const QRect r = naglowek(x);
        return o.copy(qRound(r.x() * d), qRound(r.y() * d), qRound(r.width() * d), qRound(r.height() * d));
    };
    // The headings in view take the clicks; those wholly in view are checked.
    std::vector<int> widoczne;
    for (int x = 0; x < lista->IleKolumn(); ++x)
        if (const QRect r = naglowek(x); !r.isEmpty() && s->viewport()->rect().contains(r.center()) && r.width() > 8)
            widoczne.push_back(x);
    if (widoczne.size() < 2) return;
    for (size_t i = 0; i < widoczne.size(); ++i) {
        const int x = widoczne[i];
        if (!s->viewport()->rect().contains(naglowek(x))) continue;
        kliknij(x);
        const QImage jeden = obraz(x);
        kliknij(x);
        const QImage drugi = obraz(x);
        // Another column that takes the sort.
        for (size_t k = 1; k < widoczne.size() && lista->KolumnaSortu == lista->KolumnaId(x); ++k)
            kliknij(widoczne[(i + k) % widoczne.size()]);
        const auto tekst = Tusz(obraz(x));
        int tekstNaZnaku = 0;
        bool znak = false;
        for (int y = 0; y < jeden.height(); ++y)
            for (int px = 0; px < jeden.width(); ++px) {
                if (jeden.pixel(px, y) == drugi.pixel(px, y)) continue;
                znak = true;
                if (tekst[static_cast<size_t>(y)][static_cast<size_t>(px)]) ++tekstNaZnaku;
            }
        Celledi::TTekstOczka o;
        s->OnTopInfo(s, x, o);
        const QString napis = Celledi::TCellEdi::TekstDoRysowania(o.DajTekst(0));
        if (!znak)
            obciete << Nazwa(s) + QStringLiteral(" heading \"") + napis + QStringLiteral("\" shows no sort mark");
        else if (tekstNaZnaku > 0)
            obciete << Nazwa(s) + QStringLiteral(" heading \"") + napis + QStringLiteral("\" is covered by the sort mark (") +
                           QString::number(tekstNaZnaku) + QStringLiteral(" pixels of text)");
    }
    // The order as it was.
    for (int x = 0; x < lista->IleKolumn(); ++x)
        if (lista->KolumnaId(x) == kolumna && !naglowek(x).isEmpty()) {
            kliknij(x);
            if (lista->Malejaco != malejaco) kliknij(x);
        }
    EXPECT_EQ(lista->KolumnaSortu, kolumna) << Nazwa(okno).toStdString();
    EXPECT_EQ(lista->Malejaco, malejaco) << Nazwa(okno).toStdString();
}

}  // namespace cale
