// The grid towards the user: keys, mouse, hover highlight, header dragging,
// refresh, the selection iterator and the clipboard.
#include <algorithm>
#include <cstdlib>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "celledi.h"
#include "files.h"
#include "qtekst.h"

namespace Celledi {

using namespace plat;

namespace {

// Clipboard text longer than this is cut.
constexpr qsizetype NajdluzszySchowek = 4999999;
// How near a grid line the mouse sizes a column or row.
constexpr int Tolerancja = 3;

}  // namespace

// --- Keys.

void TCellEdi::KeyDown(uint16_t& Key, TShiftState Shift) {
    // The consumed flag speaks of one keystroke only.
    klawiszZuzyty_ = false;
    // The range takes in Page Up, Page Down, End, Home and the four arrows. They go straight to
    // the cursor movement, so OnAkcja is not asked about them.
    if (Key >= VK_PRIOR && Key <= VK_DOWN) {
        BazaKeyDown(Key, Shift);
        return;
    }
    const bool alt = Shift & ssAlt;
    const bool ctrl = CtrlBezAlt(Shift);
    const bool shift = Shift & ssShift;
    // Wklej calls OnClipboardToOczko without testing it, so the test belongs here. With
    // schowekFile_ the cells come from the grid's own buffer, and the system clipboard need not
    // hold text.
    if (!alt && ((shift && Key == VK_INSERT) || (ctrl && Key == 'V')) && OnClipboardToOczko &&
        (ZnakTekstuWSchowku() || schowekFile_)) {
        Wklej();
        // A zero Key tells the caller that the key was used, and the flag tells the same to the
        // KeyPress that may follow.
        Key = 0;
        klawiszZuzyty_ = true;
        return;
    }
    if (ctrl && (Key == VK_INSERT || Key == 'C') && OnOczkoToClipboard) {
        Kopiuj();
        Key = 0;
        klawiszZuzyty_ = true;
        return;
    }
    // The handler supplies the file name and may narrow the range, which starts as the whole grid.
    // x2 and y2 lie one past the last cell. The key counts as used whether or not the file gets
    // written.
    if (Key == VK_F5 && OnToTxtFile) {
        std::string plik;
        int x1 = 0, y1 = 0, x2 = Ilx(), y2 = Ily();
        OnToTxtFile(this, plik, x1, y1, x2, y2);
        to_txt_file(plik, x1, y1, x2, y2);
        Key = 0;
        klawiszZuzyty_ = true;
        return;
    }
    if (OnAkcja) {
        // The handler takes the key by setting it to 0, or may change it to another code, which
        // the rest of this method then works on. The 0 after Key is the place where mouse calls
        // pass a button number.
        OnAkcja(this, GetKurx(), GetKury(), Key, 0, Shift);
        if (Key == 0) {
            klawiszZuzyty_ = true;
            return;
        }
    }
    // Delete reaches the edit event as "~", the sign for "clear".
    if (Key == VK_DELETE) {
        // If the handler leaves the sign as it was, the key becomes Delete again. Anything else
        // the handler puts there, 0 included, goes on to BazaKeyDown.
        Key = '~';
        if (OnAkcjaEdit) OnAkcjaEdit(this, GetKurx(), GetKury(), Key, 0);
        if (Key == '~') Key = VK_DELETE;
    }
    BazaKeyDown(Key, Shift);
}

void TCellEdi::KeyPress(char& Key) {
    if (!klawiszZuzyty_ && OnAkcjaEdit) {
        // The cast through unsigned char stops sign extension where char is signed: byte 0xB1
        // becomes 0x00B1, not 0xFFB1. The handler may replace the character, and the result goes
        // back through Key.
        uint16_t k = static_cast<unsigned char>(Key);
        OnAkcjaEdit(this, GetKurx(), GetKury(), k, 0);
        Key = static_cast<char>(k);
    }
    klawiszZuzyty_ = false;
}

// Cursor keys of the base grid; with Shift (and range selection) they
// stretch the selection from its anchor.
void TCellEdi::BazaKeyDown(uint16_t Key, TShiftState Shift) {
    const bool rozciagaj = (Shift & ssShift) && (options_ & goRangeSelect);
    // At least 1, so that the page keys still move when no whole row fits the view.
    const int strona = std::max(1, VisibleRowCount());
    int c = col_;
    int r = row_;
    if (Shift & ssCtrl) {
        switch (Key) {
            // Ctrl with Up or Down scrolls the view by one row and returns, leaving the cursor and
            // the selection where they are.
            case VK_UP: SetTopRow(topRow_ - 1); return;
            case VK_DOWN: SetTopRow(topRow_ + 1); return;
            case VK_LEFT: c -= std::max(1, VisibleColCount()); break;
            case VK_RIGHT: c += std::max(1, VisibleColCount()); break;
            case VK_PRIOR: r = topRow_; break;
            case VK_NEXT: r = topRow_ + strona - 1; break;
            case VK_HOME: c = fixedCols_; r = fixedRows_; break;
            case VK_END: c = ColCount() - 1; r = RowCount() - 1; break;
            default: return;
        }
    } else {
        switch (Key) {
            case VK_UP: --r; break;
            case VK_DOWN: ++r; break;
            case VK_LEFT: --c; break;
            case VK_RIGHT: ++c; break;
            case VK_PRIOR:
                r -= strona;
                // The view scrolls by the same page as the cursor moves, so away from the grid's
                // ends the cursor keeps its place on the screen.
                SetTopRow(topRow_ - strona);
                break;
            case VK_NEXT:
                r += strona;
                SetTopRow(topRow_ + strona);
                break;
            case VK_HOME: c = fixedCols_; break;
            case VK_END: c = ColCount() - 1; break;
            default: return;
        }
    }
    // The target may lie outside the grid here: row 2 less a page of 10 gives -8. It is passed on
    // as it is, and the last argument is false when the selection has to stretch.
    PrzesunKursor(c, r, !rozciagaj);
    ZglosKursor();
}

// The key layer has already delivered the key; what nobody consumed goes on
// to the parent widgets (a dialog's Enter and Esc).
void TCellEdi::keyPressEvent(QKeyEvent* e) { e->ignore(); }

// --- Mouse.

void TCellEdi::Mysz(QMouseEvent* e, int rodzaj) {
    // Qt gives the position in fractions of a pixel, while the handlers below count in whole ones.
    const QPoint p = e->position().toPoint();
    TShiftState shift = StanShift(e->modifiers(), e->buttons());
    // A move event carries no button of its own, so b keeps this default, and MouseMove is not
    // given it. The button of a press or release has been checked by the calling event handlers.
    TMouseButton b = mbLeft;
    if (e->button() == Qt::RightButton) b = mbRight;
    if (e->button() == Qt::MiddleButton) b = mbMiddle;
    switch (rodzaj) {
        case 0: MouseDown(b, shift, p.x(), p.y()); break;
        // Qt sends a double click in place of the second press, so it has to run through MouseDown
        // as well, told apart by ssDouble.
        case 1: MouseDown(b, shift | ssDouble, p.x(), p.y()); break;
        case 2: MouseMove(shift, p.x(), p.y()); break;
        default: MouseUp(b, shift, p.x(), p.y()); break;
    }
}

void TCellEdi::mousePressEvent(QMouseEvent* e) {
    // Buttons other than these three are dropped here, because Mysz would otherwise report them as
    // the left one.
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton || e->button() == Qt::MiddleButton) Mysz(e, 0);
}

void TCellEdi::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton || e->button() == Qt::MiddleButton) Mysz(e, 1);
}

void TCellEdi::mouseMoveEvent(QMouseEvent* e) { Mysz(e, 2); }

void TCellEdi::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton || e->button() == Qt::MiddleButton) Mysz(e, 3);
}

// The mouse's moves over the cells switch the highlight on.
bool TCellEdi::viewportEvent(QEvent* e) {
    // Once the pointer has left, no further move arrives to switch the highlight off, so it is
    // done here. The event still goes on to the base class.
    if (e->type() == QEvent::Leave) Podswietlenie(false);
    return QAbstractScrollArea::viewportEvent(e);
}

void TCellEdi::Podswietlenie(bool wlaczone) {
    // Called on each mouse move, so an unchanged state must not cause a repaint. On a change only
    // the two headers of the hot cell are redrawn.
    if (podMysza_ == wlaczone) return;
    podMysza_ = wlaczone;
    Uniewaznij(goraKol_, 0);
    Uniewaznij(0, goraWiersz_);
}

// Sorts a press by where it falls: the corner, a row header, a column header, the current cell, or
// anything else. Header tests compare with index 0, so further fixed rows or columns fall through
// to BazaMouseDown, which selects nothing there.
void TCellEdi::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    int c, r;
    MouseToCell(X, Y, c, r);
    // Mouse events report the button plus one, in the argument where KeyDown passes 0.
    const int przycisk = static_cast<int>(Button) + 1;
    if (c == 0 && r == 0) {
        if (OnLeftTopAkcja) {
            OnLeftTopAkcja(this, przycisk, Shift);
        } else if (options_ & goRangeSelect) {
            SetSelection({fixedCols_, fixedRows_, ColCount() - 1, RowCount() - 1});
            OdswiezAll();
        }
        return;
    }
    if (c == 0 && r > 0) {
        NaglowekWcisniety(false, r, Button, Shift, X, Y);
        return;
    }
    if (c > 0 && r == 0) {
        NaglowekWcisniety(true, c, Button, Shift, X, Y);
        return;
    }
    // Only a press on the cell that is already current raises the cell events. A press on another
    // cell just moves the cursor there, so the second press of a double click is the one that
    // acts.
    if (c == col_ && r == row_) {
        const int x = c - 1;
        const int y = r - 1;
        if (OnAkcja) {
            uint16_t k = 0;
            OnAkcja(this, x, y, k, przycisk, Shift);
        }
        if (OnAkcjaEdit) {
            uint16_t k = 0;
            OnAkcjaEdit(this, x, y, k, przycisk);
        }
        if (OnMyszWOczkuAkcja) {
            // The handler gets the point relative to the cell's top left corner: a press at X 130
            // in a cell starting at 100 gives 30.
            const QRect p = CellRect(c, r);
            OnMyszWOczkuAkcja(this, x, y, X - p.left(), Y - p.top(), przycisk);
        }
        return;
    }
    BazaMouseDown(Button, Shift, X, Y);
}

// A press on column header i (or row header i): at its sizing edge the base
// sizes it; otherwise its event, else a drag of it, else its whole column
// (row) is selected.
void TCellEdi::NaglowekWcisniety(bool kolumna, int i, TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TInfoAkcjaEvent& akcja = kolumna ? OnTopInfoAkcja : OnLeftInfoAkcja;
    // The edge found may belong to the neighbour of header i, so only the fact of a hit matters
    // here. BazaMouseDown looks the edge up again and keeps its index.
    if (Krawedz(kolumna, X, Y) >= 0 && (options_ & (kolumna ? goColSizing : goRowSizing))) {
        BazaMouseDown(Button, Shift, X, Y);
    } else if (akcja) {
        akcja(this, i - 1, static_cast<int>(Button) + 1, Shift);
    } else if (options_ & (kolumna ? goColMoving : goRowMoving)) {
        (kolumna ? ciagKolumna_ : ciagWiersz_) = i;
        // The cursor shape is saved before it is replaced, for KoniecPrzeciagania to put back.
        zapisanyKursor_ = viewport()->cursor();
        viewport()->setCursor(Qt::DragMoveCursor);
    } else if (options_ & goRangeSelect) {
        SetSelection(kolumna ? TGridRect{i, 1, i, RowCount() - 1} : TGridRect{1, i, ColCount() - 1, i});
    }
}

void TCellEdi::MouseMove(TShiftState Shift, int X, int Y) {
    int c, r;
    MouseToCell(X, Y, c, r);
    // The highlight itself is painted by the next paint event. Outside
    // every cell no header is highlighted; the hot cell is kept.
    Podswietlenie(c >= 0);
    // Both the header losing the highlight and the one gaining it are redrawn. goraKol_ and
    // goraWiersz_ must keep the previous cell until the end, since the comparison and the event
    // below still use it.
    if (c >= 0 && c != goraKol_) {
        Uniewaznij(goraKol_, 0);
        Uniewaznij(c, 0);
    }
    if (r >= 0 && r != goraWiersz_) {
        Uniewaznij(0, goraWiersz_);
        Uniewaznij(0, r);
    }
    if (OnMyszRuszona && (c != goraKol_ || r != goraWiersz_))
        OnMyszRuszona(this, c - 1, r - 1, goraKol_ - 1, goraWiersz_ - 1);
    else
        BazaMouseMove(Shift, X, Y);
    if (c >= 0) goraKol_ = c;
    if (r >= 0) goraWiersz_ = r;
}

void TCellEdi::MouseUp(TMouseButton, TShiftState, int X, int Y) {
    // One of these is set only while a header is dragged, from the press in NaglowekWcisniety
    // until the release here.
    if (ciagKolumna_ != -1 || ciagWiersz_ != -1) {
        int c, r;
        MouseToCell(X, Y, c, r);
        // A column can be dropped only on the top header row and a row only on the left header
        // column; elsewhere the drag ends without an event. Dragging header 2 onto header 4
        // reports 1 and 3, and a release on the same header reports two equal indexes.
        if (r == 0) {
            if ((options_ & goColMoving) && ciagKolumna_ != -1 && OnPrzeniesionoCol)
                OnPrzeniesionoCol(this, ciagKolumna_ - 1, c - 1);
        } else if (c == 0) {
            if ((options_ & goRowMoving) && ciagWiersz_ != -1 && OnPrzeniesionoRow)
                OnPrzeniesionoRow(this, ciagWiersz_ - 1, r - 1);
        }
        KoniecPrzeciagania();
    }
    BazaMouseUp();
}

void TCellEdi::KoniecPrzeciagania() {
    // The indexes are copied before they are reset, as they still decide which headers to redraw.
    const int k = ciagKolumna_;
    const int w = ciagWiersz_;
    ciagKolumna_ = ciagWiersz_ = -1;
    viewport()->setCursor(zapisanyKursor_);
    if (k != -1) Uniewaznij(goraKol_, 0);
    if (w != -1) Uniewaznij(0, goraWiersz_);
}

// The column whose right grid line lies under the point of a fixed row (with
// kolumny), or the row whose bottom line lies under the point of a fixed
// column; -1 when there is none.
int TCellEdi::Krawedz(bool kolumny, int X, int Y) const {
    const int stale = kolumny ? fixedRows_ : fixedCols_;
    // Without a fixed row or column there is no header to grip, and points left of or above the
    // view belong to no edge.
    if (X < 0 || Y < 0 || stale == 0) return -1;
    int c, r;
    KomorkaNaOsiach(X, Y, c, r);
    const int tu = kolumny ? c : r;
    const int obok = kolumny ? r : c;
    // The point must lie inside the fixed band, so grid lines between data cells do not size
    // anything.
    if (obok < 0 || obok >= stale) return -1;
    const int wzdluz = kolumny ? X : Y;
    const int liczba = kolumny ? ColCount() : RowCount();
    int najblizsza = -1;
    int odleglosc = Tolerancja + 1;
    // The neighbours are tested too, because a point just past a line already lies in the next
    // cell. With a column at 100 that is 50 wide the line is at 150, and X from 147 to 153 hits
    // it.
    for (int k = std::max(0, tu - 1); k <= tu + 1 && k < liczba; ++k) {
        const QRect p = kolumny ? CellRect(k, 0) : CellRect(0, k);
        if (p.isNull()) continue;
        const int d = std::abs(wzdluz - (kolumny ? p.left() + p.width() : p.top() + p.height()));
        // The nearest line wins, and of two equally near the one with the lower index.
        if (d < odleglosc) {
            odleglosc = d;
            najblizsza = k;
        }
    }
    return najblizsza;
}

void TCellEdi::BazaMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button != mbLeft) return;
    // Columns are tried before rows, so where both edges are in reach the column is sized.
    for (const bool kolumny : {true, false}) {
        if (!(options_ & (kolumny ? goColSizing : goRowSizing))) continue;
        if (const int k = Krawedz(kolumny, X, Y); k >= 0) {
            rozmiarTryb_ = kolumny ? 1 : 2;
            rozmiarIndeks_ = k;
            rozmiarStart_ = kolumny ? X : Y;
            // The size and the mouse position at the press are both kept, and BazaMouseMove works
            // out each new size from them.
            rozmiarPoczatek_ = (kolumny ? szer_ : wys_)[static_cast<size_t>(k)];
            return;
        }
    }
    int c, r;
    MouseToCell(X, Y, c, r);
    // This turns away the fixed cells and also a point outside every cell, where the index is -1.
    if (c < fixedCols_ || r < fixedRows_) return;
    PrzesunKursor(c, r, !((Shift & ssShift) && (options_ & goRangeSelect)));
    // From here moves with the left button held stretch the selection, until BazaMouseUp clears
    // the flag.
    zaznaczanie_ = true;
    ZglosKursor();
}

void TCellEdi::BazaMouseMove(TShiftState Shift, int X, int Y) {
    if (rozmiarTryb_ == 1) {
        // The size is counted from the press, not from the last move, so rounding or limits do not
        // add up: width 80 pressed at X 100 and now at 130 gives 110. It stays at least 1.
        SetColWidths(rozmiarIndeks_, std::max(1, rozmiarPoczatek_ + X - rozmiarStart_));
        return;
    }
    if (rozmiarTryb_ == 2) {
        SetRowHeights(rozmiarIndeks_, std::max(1, rozmiarPoczatek_ + Y - rozmiarStart_));
        return;
    }
    if (zaznaczanie_ && (Shift & ssLeft)) {
        // Beyond the cells shown the selection runs on into the next
        // column or row, which scrolls into view.
        int c, r;
        KomorkaNaOsiach(X, Y, c, r);
        // With leftCol_ 5 and four columns visible, a point past the right side gives column 9,
        // and one left of the view gives 4. Rows work the same way.
        if (c < 0) c = X < 0 ? leftCol_ - 1 : leftCol_ + VisibleColCount();
        if (r < 0) r = Y < 0 ? topRow_ - 1 : topRow_ + VisibleRowCount();
        // A point over the fixed cells also counts as beyond the start, so dragging onto the
        // headers scrolls back by one.
        if (c < fixedCols_) c = leftCol_ - 1;
        if (r < fixedRows_) r = topRow_ - 1;
        // Small moves within the same cell are dropped, so the cursor is reported only when it
        // really changes cell.
        if (c != col_ || r != row_) {
            PrzesunKursor(c, r, !(options_ & goRangeSelect));
            ZglosKursor();
        }
        return;
    }
    // While a header is dragged its own cursor shape must stay, so the sizing shapes are not
    // tried.
    if (ciagKolumna_ != -1 || ciagWiersz_ != -1) return;
    if ((options_ & goColSizing) && Krawedz(true, X, Y) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else if ((options_ & goRowSizing) && Krawedz(false, X, Y) >= 0)
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
}

void TCellEdi::BazaMouseUp() {
    rozmiarTryb_ = 0;
    zaznaczanie_ = false;
}

// --- Refresh.

// A refresh tells of texts that changed: the fitting measures them again.
void TCellEdi::OdswiezCell(int x, int y) {
    ZapomnijPotrzeby();
    // Callers count data cells from 0, while the grid's own indexes start with the header, hence
    // the added one.
    Uniewaznij(x + 1, y + 1);
}

void TCellEdi::OdswiezRow(int y) {
    ZapomnijPotrzeby();
    if (OnOdswiezenie) OnOdswiezenie(this, -1, y);
    for (int c = 0; c < fixedCols_; ++c) Uniewaznij(c, y + 1);
    // The fixed columns were redrawn apart, because they stay in view when leftCol_ has moved on.
    // The extra column covers one that is only partly visible.
    const int koniec = std::min(ColCount(), leftCol_ + VisibleColCount() + 1);
    for (int c = leftCol_; c < koniec; ++c) Uniewaznij(c, y + 1);
}

void TCellEdi::OdswiezCol(int x) {
    ZapomnijPotrzeby();
    // In this event -1 stands for the whole extent: x with -1 is a whole column, and OdswiezAll
    // passes -1 twice.
    if (OnOdswiezenie) OnOdswiezenie(this, x, -1);
    for (int r = 0; r < fixedRows_; ++r) Uniewaznij(x + 1, r);
    const int koniec = std::min(RowCount(), topRow_ + VisibleRowCount() + 1);
    for (int r = topRow_; r < koniec; ++r) Uniewaznij(x + 1, r);
}

void TCellEdi::OdswiezAll() {
    // Forgotten even when the grid is hidden, since the texts have changed all the same. Only the
    // event and the repaint depend on being visible.
    ZapomnijPotrzeby();
    if (!isVisible()) return;
    if (OnOdswiezenie) OnOdswiezenie(this, -1, -1);
    viewport()->update();
}

// --- Selection iterator.

void TCellEdi::ini_sel_iterator(int mode) {
    // This must run before the first sel_iterator call, and again for each new pass, because the
    // position is kept in the grid itself. Two passes therefore cannot be nested.
    itX_ = sel_.Left - 1;
    itY_ = sel_.Top - 1;
    itTryb_ = mode;
}

// Mode 0 gives each selected cell, mode 1 each column once with the top row, mode 2 each row once
// with the left column. The limits are read from sel_ on every call, so the selection should not
// change during a pass.
bool TCellEdi::sel_iterator(int& x, int& y) {
    const int lewa = sel_.Left - 1;
    const int prawa = sel_.Right - 1;
    const int gora = sel_.Top - 1;
    const int dol = sel_.Bottom - 1;
    switch (itTryb_) {
        case 0:
            while (itX_ <= prawa) {
                // Past the bottom row the walk starts again at the top of the next column. Grid
                // columns 2 to 3 and rows 1 to 2 give (1,0), (1,1), (2,0), (2,1).
                if (itY_ > dol) {
                    itY_ = gora;
                    ++itX_;
                } else {
                    x = itX_;
                    y = itY_++;
                    return true;
                }
            }
            return false;
        case 1:
            if (itX_ > prawa) return false;
            x = itX_++;
            y = gora;
            return true;
        case 2:
            if (itY_ > dol) return false;
            x = lewa;
            y = itY_++;
            return true;
        default: return false;
    }
}

// --- Clipboard.

bool TCellEdi::ZnakTekstuWSchowku() const {
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasText();
}

void TCellEdi::do_schowka() {
    // Going through KeyDown gives this call the same conditions as the shortcut. Without a copy
    // handler the key goes on to OnAkcja like any other.
    uint16_t k = 'C';
    KeyDown(k, ssCtrl);
}

void TCellEdi::ze_schowka() {
    uint16_t k = 'V';
    KeyDown(k, ssCtrl);
}

std::string TCellEdi::oczka_to_txt(bool zaznaczenie, int x1, int y1, int x2, int y2) {
    if (zaznaczenie) {
        x1 = sel_.Left - 1;
        y1 = sel_.Top - 1;
        // The upper bounds are exclusive and count from 0, so the selection's inclusive Right and
        // Bottom serve unchanged: grid columns 2 to 3 become x from 1 up to, but not including, 3.
        x2 = sel_.Right;
        y2 = sel_.Bottom;
    } else {
        // An end of zero or less, or one past the grid, means up to the last column or row.
        if (x2 <= 0 || x2 > Ilx()) x2 = Ilx();
        if (y2 <= 0 || y2 > Ily()) y2 = Ily();
        x1 = std::max(0, x1);
        y1 = std::max(0, y1);
    }
    std::string wynik;
    std::string txt;
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            txt.clear();
            if (OnOczkoToClipboard) OnOczkoToClipboard(this, x, y, txt, nullptr);
            // CR LF and a lone CR both become one LF.
            std::string komorka;
            komorka.reserve(txt.size());
            for (size_t i = 0; i < txt.size(); ++i) {
                if (txt[i] == '\r') {
                    komorka += '\n';
                    if (i + 1 < txt.size() && txt[i + 1] == '\n') ++i;
                } else {
                    komorka += txt[i];
                }
            }
            if (schowekExcelStyl_ && komorka.find('\n') != std::string::npos) {
                // A quoted cell doubles the quotes inside it.
                wynik += '"';
                for (char z : komorka) {
                    if (z == '"') wynik += '"';
                    wynik += z;
                }
                wynik += '"';
            } else {
                wynik += komorka;
            }
            wynik += '\t';
        }
        // Only one tab is removed, so an empty last cell keeps its separator: "a" and an empty
        // cell give "a" and one tab. A row without columns ends on the previous line feed, which
        // must stay.
        if (!wynik.empty() && wynik.back() == '\t') wynik.pop_back();
        wynik += "\r\n";
    }
    return wynik;
}

bool TCellEdi::to_txt_file(const std::string& plik, int x1, int y1, int x2, int y2) {
    // Without the handler every cell would be empty, so nothing is written at all.
    if (!OnOczkoToClipboard) return false;
    try {
        return ZapiszPlikAtomowo(plik, oczka_to_txt(false, x1, y1, x2, y2));
    } catch (const std::exception&) {
        return false;
    }
}

void TCellEdi::Kopiuj() {
    // With schowekFile_ the selection goes both into the grid's own buffer and, below, as text to
    // the system clipboard. The handler is then called twice for a cell, once with a stream and
    // once with a null one.
    if (schowekFile_) {
        PisarzBajtow zapis;
        TSchowekStrumien strumien{&zapis, nullptr};
        try {
            for (int k = sel_.Top; k <= sel_.Bottom; ++k)
                for (int i = sel_.Left; i <= sel_.Right; ++i) {
                    // Each record holds the offset from the selection's corner, followed by
                    // whatever the handler writes. No length is stored, so the handler must read
                    // back in Wklej exactly what it wrote here.
                    zapis.I32(i - sel_.Left);
                    zapis.I32(k - sel_.Top);
                    std::string txt;
                    OnOczkoToClipboard(this, i - 1, k - 1, txt, &strumien);
                }
        } catch (const std::exception&) {
        }
        // After an exception the buffer still receives what had been written up to then.
        schowek_ = zapis.Zabierz();
    }
    QGuiApplication::clipboard()->setText(QTekst(oczka_to_txt(true, 0, 0, 0, 0)));
}

void TCellEdi::Wklej() {
    if (schowekFile_) {
        CzytnikBajtow odczyt(schowek_);
        TSchowekStrumien strumien{nullptr, &odczyt};
        // Records are placed from the top left of the selection, unlike the text below, which
        // starts at the current cell.
        const int lewa = sel_.Left - 1;
        const int gora = sel_.Top - 1;
        try {
            while (!odczyt.Koniec()) {
                const int dx = odczyt.I32();
                const int dy = odczyt.I32();
                std::string txt;
                OnClipboardToOczko(this, lewa + dx, gora + dy, txt, &strumien);
            }
        } catch (const std::exception&) {
        }
        return;
    }

    QString tekst = QGuiApplication::clipboard()->text();
    // Remembered for the end of the loop, where it decides whether an unfinished last row is
    // pasted.
    const bool uciety = tekst.size() > NajdluzszySchowek;
    if (uciety) tekst.truncate(NajdluzszySchowek);
    const std::string b = ZQTekstu(tekst);
    // Cells land from the current cell on; those beyond the grid are dropped.
    const int x0 = GetKurx();
    const int y0 = GetKury();
    int i = 0;
    int j = 0;
    std::string txt;
    bool poczatek = true;  // nothing of the cell read yet
    bool wiersz = false;   // something of the row read
    bool wCudzyslowie = false;
    // Delivers the gathered cell and makes ready for the next. The text is cleared even when the
    // cell falls outside the grid, or it would run into the following one; moving i and j is left
    // to the callers.
    auto oddaj = [&] {
        if (x0 + i < Ilx() && y0 + j < Ily()) {
            OnClipboardToOczko(this, x0 + i, y0 + j, txt, nullptr);
            OdswiezCell(x0 + i, y0 + j);
        }
        txt.clear();
        poczatek = true;
    };
    // A double quote is never kept. With the spreadsheet style, one at the
    // start of a cell opens a quoted cell, in which a line break stays in
    // the text (as CR LF) and the next single quote closes it; a doubled
    // quote inside leaves it open. Any other quote opens nothing. A TAB
    // always ends the cell, so one stray quote cannot swallow a row.
    for (size_t p = 0; p < b.size(); ++p) {
        const char z = b[p];
        // After a closing line end nothing is pending, so "a" with CR LF fills one row and does
        // not blank the cell below.
        if (z == '\n' && !wCudzyslowie)
            wiersz = false;
        else if (z != '\r')
            wiersz = true;
        switch (z) {
            case '\t':
                // A tab right before a line end adds no cell of its own: the line feed delivers
                // the one gathered so far, and the cell to the right is left alone.
                if (p + 1 < b.size() && b[p + 1] == '\r') break;
                oddaj();
                ++i;
                wCudzyslowie = false;
                break;
            case '\n':
                if (wCudzyslowie) {
                    // The CR of a pair is skipped further down, so a lone LF and a CR LF inside
                    // quotes both end up as one CR LF.
                    txt += "\r\n";
                    break;
                }
                oddaj();
                i = 0;
                ++j;
                break;
            case '\r': break;
            case '"':
                if (wCudzyslowie) {
                    // Stepping over the second quote keeps the cell open and drops both.
                    if (p + 1 < b.size() && b[p + 1] == '"')
                        ++p;
                    else
                        wCudzyslowie = false;
                } else if (schowekExcelStyl_ && poczatek) {
                    wCudzyslowie = true;
                }
                // Even a quote that is dropped counts as the cell's beginning, so after a quoted
                // part has closed, a later quote in the same cell cannot open another.
                poczatek = false;
                break;
            default:
                txt += z;
                poczatek = false;
                break;
        }
    }
    // A last row without its line end still counts; a row cut off at the
    // length limit does not.
    if (wiersz && !uciety) oddaj();
}

}  // namespace Celledi
