/*
 * Shows a scrolling grid whose cell contents are asked for at paint time through handlers, and
 * keeps its sizes, view, selection and current cell consistent. Column and row sizes lie in
 * vectors; the free functions at the top turn them into positions, visible entries and scroll
 * limits. Grid indices count the header column and row as 0, while the handlers and the Kurx and
 * SzerIo setters use data indices, one less. A change of sizes or counts goes through UstawPaski,
 * which brings leftCol_, topRow_ and the scroll bars together. paintEvent walks the visible cells
 * and hands those to be repainted to kresl_oczko.
 */
#include "celledi.h"

#include <algorithm>
#include <climits>
#include <string>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include "czcionki.h"
#include "qtekst.h"

namespace Celledi {

namespace {

constexpr int NajwiecejKolumn = 49999;
constexpr int NajwiecejWierszy = 50001;
constexpr int NajwiecejLinii = uklad::NajwiecejLiniiSiatki;
// The base grid's own default size of new columns and rows.
constexpr int BazowaSzerokosc = 50;
constexpr int BazowaWysokosc = 14;

const QColor KolorLiniiDanych(0xC0, 0xC0, 0xC0);
const QColor KolorLiniiStalych(0x80, 0x80, 0x80);

// Sum of the sizes and lines of the first n entries, capped so that it
// never overflows.
int Dlugosc(const std::vector<int>& rozmiary, int n, int linia) {
    // The sum is kept in long long and stops growing past INT_MAX / 2, so callers can still add a
    // size and a line to the result in int.
    long long suma = 0;
    for (int i = 0; i < n && suma < INT_MAX / 2; ++i) suma += rozmiary[static_cast<size_t>(i)] + linia;
    return static_cast<int>(std::min<long long>(suma, INT_MAX / 2));
}

// The start of entry i on the canvas, or false when it is scrolled out of
// view or lies beyond the granica.
bool Pozycja(const std::vector<int>& rozmiary, int stale, int pierwszy, int i, int granica, int linia, int& od) {
    // A fixed entry is measured from the edge of the canvas, a scrolled one from the end of the
    // fixed part. With sizes 50, 50, 60, 70, one fixed entry, pierwszy 2 and 1-pixel lines, entry
    // 3 starts at 51 + 61 = 112. On false, od is not to be used.
    if (i < 0 || i >= static_cast<int>(rozmiary.size())) return false;
    if (i < stale) {
        od = Dlugosc(rozmiary, i, linia);
        return od < granica;
    }
    if (i < pierwszy) return false;
    int x = Dlugosc(rozmiary, stale, linia);
    for (int k = pierwszy; k < i; ++k) {
        if (x >= granica) return false;
        x += rozmiary[static_cast<size_t>(k)] + linia;
    }
    od = x;
    return x < granica;
}

// A text wider than the cell shows its beginning: the horizontal alignment
// of text flags for a line szerokosc wide in a cell miejsce wide.
int Wyrownanie(int flagi, qreal szerokosc, int miejsce) {
    return szerokosc > miejsce ? (flagi & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft : flagi;
}

// Entries shown on a canvas of the given extent: the fixed ones, then from
// the first scrolled one on.
void Widoczne(const std::vector<int>& rozmiary, int stale, int pierwszy, int granica, int linia,
              std::vector<int>& indeksy, std::vector<int>& pozycje) {
    // Appends index and position in step, so callers pass empty vectors. pierwszy must not be
    // below stale, or a fixed entry would be listed twice. With four entries of 50, 1-pixel lines,
    // one fixed, pierwszy 2 and granica 120, the result is entries 0, 2, 3 at 0, 51, 102; the last
    // one is cut by the edge.
    int x = 0;
    const int n = static_cast<int>(rozmiary.size());
    for (int i = 0; i < stale && i < n && x < granica; ++i) {
        indeksy.push_back(i);
        pozycje.push_back(x);
        x += rozmiary[static_cast<size_t>(i)] + linia;
    }
    for (int i = pierwszy; i < n && x < granica; ++i) {
        indeksy.push_back(i);
        pozycje.push_back(x);
        x += rozmiary[static_cast<size_t>(i)] + linia;
    }
}

// How many entries from pierwszy on fit wholly into the space.
int IleSieMiesci(const std::vector<int>& rozmiary, int pierwszy, int miejsce, int linia) {
    int n = 0;
    long long x = 0;
    for (int i = pierwszy; i < static_cast<int>(rozmiary.size()); ++i) {
        x += rozmiary[static_cast<size_t>(i)];
        // The line after an entry is added after this test, so the last entry's own line need not
        // fit: three entries of 50 with 1-pixel lines fit into 152.
        if (x > miejsce) break;
        ++n;
        x += linia;
    }
    return n;
}

// The first entry of a view that ends with entry ostatni shown wholly.
int PierwszyDo(const std::vector<int>& rozmiary, int stale, int ostatni, int miejsce, int linia) {
    int t = ostatni;
    // Starts with ostatni counted as shown, so an entry larger than the space still yields a valid
    // answer, itself. Here each entry counts with its line: sizes of 50, 1-pixel lines and 153
    // pixels of space give ostatni - 2. ostatni must be a valid index.
    long long zajete = rozmiary[static_cast<size_t>(ostatni)] + linia;
    while (t - 1 >= stale && zajete + rozmiary[static_cast<size_t>(t - 1)] + linia <= miejsce) {
        --t;
        zajete += rozmiary[static_cast<size_t>(t)] + linia;
    }
    return t;
}

// When the limits cross, the lower one, od, wins: Ogranicz(5, 3, 2) is 3. std::clamp would have no
// defined result there.
int Ogranicz(int v, int od, int dol) { return std::max(od, std::min(v, dol)); }

}  // namespace

void TTekstOczka::UstawTekst(int i, std::string_view tekst) {
    if (i == 0) Podoczko.tekst = tekst;
}

// Two characters, with a space in front for the first 26 columns: 0 gives " A", 25 " Z", 26 "AA"
// and 701 "ZZ" (701 / 26 = 26, remainder 25).
std::string TCellEdi::NaglowekKolumny(int x) {
    const int q = x / 26;
    const int m = x % 26;
    std::string t;
    t += q == 0 ? ' ' : static_cast<char>(static_cast<unsigned char>((64 + q) & 0xFF));
    t += static_cast<char>('A' + m);
    return t;
}

std::string TTekstOczka::DajTekst(int i) const { return i == 0 ? Podoczko.tekst : std::string(); }

TCellEdi::TCellEdi(QWidget* Owner)
    : QAbstractScrollArea(Owner),
      options_(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goRowSizing |
               goColSizing) {
    plat::WlaczWarstweKlawiszy();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before painting, so paintEvent must cover each pixel
    // itself: cells, lines and the space beyond the grid.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::StyledPanel);
    // szer_, projekt_ and wybrana_ (and the three for rows) run in parallel and must keep the same
    // length: the size in use, the default size, and a mark for a size set by SetColWidths or
    // SetRowHeights.
    szer_.assign(6, BazowaSzerokosc);
    projekt_ = szer_;
    wybrana_.assign(szer_.size(), 0);
    wys_.assign(6, BazowaWysokosc);
    projektWys_ = wys_;
    wybranaWys_.assign(wys_.size(), 0);
    font_ = DomyslnaCzcionka();
    fontInfo_ = font_;
    fontKursor_ = font_;
    fontKursor_.Kolor = 0xFFFFFF;
    szer_[0] = BazowaSzerokosc;
    wys_[0] = BazowaWysokosc;
    zainicjuj_grid_szer(true);
    zainicjuj_grid_wys(true);
    zapisanyKursor_ = viewport()->cursor();
    UstawPaski();
}

TCellEdi::~TCellEdi() = default;

// --- Geometry.

int TCellEdi::LiniaX() const { return (options_ & (goVertLine | goFixedVertLine)) ? gridLineWidth_ : 0; }
int TCellEdi::LiniaY() const { return (options_ & (goHorzLine | goFixedHorzLine)) ? gridLineWidth_ : 0; }

int TCellEdi::ColWidths(int c) const { return c >= 0 && c < ColCount() ? szer_[static_cast<size_t>(c)] : 0; }
int TCellEdi::RowHeights(int r) const {
    AktualneWysokosci();
    return r >= 0 && r < RowCount() ? wys_[static_cast<size_t>(r)] : 0;
}

void TCellEdi::SetColWidths(int c, int szer) {
    if (c < 0 || c >= ColCount()) return;
    szer_[static_cast<size_t>(c)] = Ogranicz(szer, 0, NajwiekszyRozmiar);
    // Marks the width as chosen: UstawIlosc then copies it to new columns instead of the design
    // width, until zainicjuj_grid_szer clears the mark. Width 0 is allowed; paintEvent skips the
    // empty cells.
    wybrana_[static_cast<size_t>(c)] = 1;
    UstawPaski();
    viewport()->update();
}

void TCellEdi::SetRowHeights(int r, int wys) {
    if (r < 0 || r >= RowCount()) return;
    wys_[static_cast<size_t>(r)] = Ogranicz(wys, 0, NajwiekszyRozmiar);
    wybranaWys_[static_cast<size_t>(r)] = 1;
    UstawPaski();
    viewport()->update();
}

// Leaves out the grid line after the cell. A cell cut by the edge of the viewport comes back in
// full size, one out of view as an empty rectangle.
QRect TCellEdi::CellRect(int c, int r) const {
    int x = 0;
    int y = 0;
    if (!Pozycja(szer_, fixedCols_, leftCol_, c, viewport()->width(), LiniaX(), x) ||
        !Pozycja(wys_, fixedRows_, topRow_, r, viewport()->height(), LiniaY(), y))
        return {};
    return QRect(x, y, szer_[static_cast<size_t>(c)], wys_[static_cast<size_t>(r)]);
}

void TCellEdi::MouseToCell(int X, int Y, int& c, int& r) const {
    KomorkaNaOsiach(X, Y, c, r);
    if (c < 0 || r < 0) c = r = -1;
}

void TCellEdi::KomorkaNaOsiach(int X, int Y, int& c, int& r) const {
    auto szukaj = [](const std::vector<int>& rozmiary, int stale, int pierwszy, int granica, int linia, int p) {
        std::vector<int> indeksy, pozycje;
        Widoczne(rozmiary, stale, pierwszy, granica, linia, indeksy, pozycje);
        // The line belongs to the entry before it: with width 50 and a 1-pixel line, pixel 50 is
        // still entry 0 and 51 is entry 1.
        for (size_t k = 0; k < indeksy.size(); ++k)
            if (p >= pozycje[k] && p < pozycje[k] + rozmiary[static_cast<size_t>(indeksy[k])] + linia) return indeksy[k];
        return -1;
    };
    c = X < 0 ? -1 : szukaj(szer_, fixedCols_, leftCol_, viewport()->width(), LiniaX(), X);
    r = Y < 0 ? -1 : szukaj(wys_, fixedRows_, topRow_, viewport()->height(), LiniaY(), Y);
}

int TCellEdi::VisibleColCount() const {
    return IleSieMiesci(szer_, leftCol_, viewport()->width() - Dlugosc(szer_, fixedCols_, LiniaX()), LiniaX());
}

int TCellEdi::VisibleRowCount() const {
    return IleSieMiesci(wys_, topRow_, viewport()->height() - Dlugosc(wys_, fixedRows_, LiniaY()), LiniaY());
}

int TCellEdi::GridWidth() const {
    std::vector<int> indeksy, pozycje;
    Widoczne(szer_, fixedCols_, leftCol_, viewport()->width(), LiniaX(), indeksy, pozycje);
    if (indeksy.empty()) return 0;
    return std::min(viewport()->width(), pozycje.back() + szer_[static_cast<size_t>(indeksy.back())] + LiniaX());
}

QSize TCellEdi::CalyRozmiar() const {
    AktualneWysokosci();
    QSize r(2 * frameWidth(), 2 * frameWidth());
    for (int s : szer_) r.rwidth() += s + LiniaX();
    for (int w : wys_) r.rheight() += w + LiniaY();
    return r;
}

void TCellEdi::SetKolumnyWMinimum(bool kolumny) {
    kolumnyWMinimum_ = kolumny;
    najmniejszy_ = kolumny ? NajmniejszyZKolumnami() : QSize();
    updateGeometry();
}

int TCellEdi::RamkaZOdstepem() const {
    QStyleOption opcja;
    opcja.initFrom(this);
    int ramka = 2 * frameWidth();
    // Some styles draw the frame around the contents alone and leave a gap before the scroll bar;
    // only then is that gap added.
    if (frameStyle() != QFrame::NoFrame &&
        style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, &opcja, this))
        ramka += style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, &opcja, this);
    return ramka;
}

int TCellEdi::SzerokoscZKolumnami() const {
    // Counts the vertical bar whenever the grid may show one, visible now or not, so the least
    // width does not jump when the bar appears.
    const bool pionowy = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    return RamkaZOdstepem() + Dlugosc(szer_, ColCount(), LiniaX()) +
           (pionowy ? verticalScrollBar()->sizeHint().width() : 0);
}

QSize TCellEdi::NajmniejszyZKolumnami() const {
    AktualneWysokosci();
    int najwyzszy = 0;
    // The tallest scrolled row sets the height, so the least size leaves room for whichever row is
    // scrolled to.
    for (size_t r = static_cast<size_t>(fixedRows_); r < wys_.size(); ++r) najwyzszy = std::max(najwyzszy, wys_[r]);
    return QSize(SzerokoscZKolumnami(), RamkaZOdstepem() + Dlugosc(wys_, fixedRows_, LiniaY()) + najwyzszy + LiniaY());
}

QSize TCellEdi::minimumSizeHint() const {
    const QSize bazowy = QAbstractScrollArea::minimumSizeHint();
    return kolumnyWMinimum_ ? bazowy.expandedTo(NajmniejszyZKolumnami()) : bazowy;
}

int TCellEdi::GridHeight() const {
    std::vector<int> indeksy, pozycje;
    Widoczne(wys_, fixedRows_, topRow_, viewport()->height(), LiniaY(), indeksy, pozycje);
    if (indeksy.empty()) return 0;
    return std::min(viewport()->height(), pozycje.back() + wys_[static_cast<size_t>(indeksy.back())] + LiniaY());
}

int TCellEdi::MaxLeftCol() const {
    const int miejsce = viewport()->width() - Dlugosc(szer_, fixedCols_, LiniaX());
    return PierwszyDo(szer_, fixedCols_, ColCount() - 1, miejsce, LiniaX());
}

int TCellEdi::MaxTopRow() const {
    const int miejsce = viewport()->height() - Dlugosc(wys_, fixedRows_, LiniaY());
    return PierwszyDo(wys_, fixedRows_, RowCount() - 1, miejsce, LiniaY());
}

// The scroll bars count whole cells: their value is the first scrolled
// column or row.
void TCellEdi::UstawPaski() {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // setRange and setValue can call scrollContentsBy at once, with one bar set and the other
    // still old; the flag makes it return without touching leftCol_ and topRow_.
    ustawiaPaski_ = true;
    h->setRange(fixedCols_, std::max(fixedCols_, MaxLeftCol()));
    h->setPageStep(std::max(1, VisibleColCount()));
    h->setSingleStep(1);
    h->setValue(leftCol_);
    v->setRange(fixedRows_, std::max(fixedRows_, MaxTopRow()));
    v->setPageStep(std::max(1, VisibleRowCount()));
    v->setSingleStep(1);
    v->setValue(topRow_);
    ustawiaPaski_ = false;
    // The bars hold the value inside their range, so reading it back pulls the view in after
    // columns were removed or the window grew.
    leftCol_ = h->value();
    topRow_ = v->value();
    // Sizes changed: the layout hears of a least size that follows them.
    if (kolumnyWMinimum_) {
        // updateGeometry leads to a new layout, which can resize the grid and come back here
        // through resizeEvent; asking only on a real change ends that circle.
        const QSize najmniejszy = NajmniejszyZKolumnami();
        if (najmniejszy != najmniejszy_) {
            najmniejszy_ = najmniejszy;
            updateGeometry();
        }
    }
}

void TCellEdi::scrollContentsBy(int, int) {
    if (ustawiaPaski_) return;
    // The pixel distances are unused, as the bars count cells: the new first column and row are
    // read from the bars and the whole viewport is painted again.
    leftCol_ = horizontalScrollBar()->value();
    topRow_ = verticalScrollBar()->value();
    viewport()->update();
    PoPrzewinieciu();
}

void TCellEdi::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UstawPaski();
    DopasujDoWidoku();
}

void TCellEdi::SetLeftCol(int c) {
    leftCol_ = Ogranicz(c, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
    UstawPaski();
    viewport()->update();
}

void TCellEdi::SetTopRow(int r) {
    topRow_ = Ogranicz(r, fixedRows_, std::max(fixedRows_, MaxTopRow()));
    UstawPaski();
    viewport()->update();
    // UstawPaski keeps scrollContentsBy from acting, so the call it would make has to be made
    // here.
    PoPrzewinieciu();
}

void TCellEdi::PokazKomorke(int c, int r) {
    AktualneWysokosci();
    const int miejsceX = viewport()->width() - Dlugosc(szer_, fixedCols_, LiniaX());
    const int miejsceY = viewport()->height() - Dlugosc(wys_, fixedRows_, LiniaY());
    // Moves the view as little as possible: a column before the view becomes its first, one behind
    // it the last. With 50-wide columns, 1-pixel lines, 153 pixels of space and columns 1 to 3 in
    // view, showing column 5 makes leftCol_ 3. The least count of 1 keeps a first column wider
    // than the space where it is.
    if (c >= fixedCols_) {
        if (c < leftCol_)
            leftCol_ = c;
        else if (c >= leftCol_ + std::max(1, VisibleColCount()))
            leftCol_ = PierwszyDo(szer_, fixedCols_, c, miejsceX, LiniaX());
    }
    if (r >= fixedRows_) {
        if (r < topRow_)
            topRow_ = r;
        else if (r >= topRow_ + std::max(1, VisibleRowCount()))
            topRow_ = PierwszyDo(wys_, fixedRows_, r, miejsceY, LiniaY());
    }
    UstawPaski();
    PoPrzewinieciu();
}

void TCellEdi::Uniewaznij(int c, int r) {
    const QRect p = CellRect(c, r);
    if (!p.isEmpty()) viewport()->update(p);
}

// --- Counts and the current cell.

void TCellEdi::SetColCount(int n) {
    n = Ogranicz(n, 2, NajwiecejLinii);
    // At least one column stays unfixed, because the current cell and the selection live only
    // there.
    if (fixedCols_ >= n) fixedCols_ = n - 1;
    szer_.resize(static_cast<size_t>(n), BazowaSzerokosc);
    projekt_.resize(szer_.size(), BazowaSzerokosc);
    wybrana_.resize(szer_.size(), 0);
    ZapomnijPotrzeby();
    PoprawZaznaczenie();
}

void TCellEdi::SetRowCount(int n) {
    n = Ogranicz(n, 2, NajwiecejLinii);
    if (fixedRows_ >= n) fixedRows_ = n - 1;
    wys_.resize(static_cast<size_t>(n), BazowaWysokosc);
    projektWys_.resize(wys_.size(), BazowaWysokosc);
    wybranaWys_.resize(wys_.size(), 0);
    ZapomnijPotrzeby();
    PoprawZaznaczenie();
    DopasujWysokosci();
}

void TCellEdi::SetFixedCols(int n) {
    fixedCols_ = Ogranicz(n, 0, ColCount() - 1);
    ZapomnijPotrzeby();
    PoprawZaznaczenie();
    DopasujWysokosci();
}

void TCellEdi::SetFixedRows(int n) {
    fixedRows_ = Ogranicz(n, 0, RowCount() - 1);
    ZapomnijPotrzeby();
    PoprawZaznaczenie();
}

// After a change of the counts the current cell, the selection and the view
// stay inside the grid.
void TCellEdi::PoprawZaznaczenie() {
    // The fixed part can hold neither the current cell nor the selection, hence the lower limits.
    // The event comes last, when the bars and the view already match the new counts.
    const int ostC = ColCount() - 1;
    const int ostR = RowCount() - 1;
    col_ = Ogranicz(col_, fixedCols_, ostC);
    row_ = Ogranicz(row_, fixedRows_, ostR);
    kotwicaCol_ = Ogranicz(kotwicaCol_, fixedCols_, ostC);
    kotwicaRow_ = Ogranicz(kotwicaRow_, fixedRows_, ostR);
    sel_.Left = Ogranicz(sel_.Left, fixedCols_, ostC);
    sel_.Right = Ogranicz(sel_.Right, fixedCols_, ostC);
    sel_.Top = Ogranicz(sel_.Top, fixedRows_, ostR);
    sel_.Bottom = Ogranicz(sel_.Bottom, fixedRows_, ostR);
    leftCol_ = Ogranicz(leftCol_, fixedCols_, ostC);
    topRow_ = Ogranicz(topRow_, fixedRows_, ostR);
    UstawPaski();
    viewport()->update();
    ZglosKursor();
}

void TCellEdi::PrzesunKursor(int c, int r, bool kotwica) {
    col_ = Ogranicz(c, fixedCols_, ColCount() - 1);
    row_ = Ogranicz(r, fixedRows_, RowCount() - 1);
    // With kotwica the selection shrinks to the current cell; without it the selection spans from
    // the old anchor to the cell. From anchor (2, 2) to (4, 1) it becomes columns 2 to 4 and rows
    // 1 to 2. No event is sent here; SetKurx, SetKury and UstawKursor do that themselves.
    if (kotwica) {
        kotwicaCol_ = col_;
        kotwicaRow_ = row_;
    }
    sel_ = {std::min(kotwicaCol_, col_), std::min(kotwicaRow_, row_), std::max(kotwicaCol_, col_),
            std::max(kotwicaRow_, row_)};
    PokazKomorke(col_, row_);
    viewport()->update();
}

void TCellEdi::SetSelection(const TGridRect& z) {
    const int ostC = ColCount() - 1;
    const int ostR = RowCount() - 1;
    // Corners may come in any order. The current cell does not move, and the anchor returns to it,
    // so the next extension starts from there.
    sel_ = {Ogranicz(std::min(z.Left, z.Right), fixedCols_, ostC), Ogranicz(std::min(z.Top, z.Bottom), fixedRows_, ostR),
            Ogranicz(std::max(z.Left, z.Right), fixedCols_, ostC), Ogranicz(std::max(z.Top, z.Bottom), fixedRows_, ostR)};
    kotwicaCol_ = col_;
    kotwicaRow_ = row_;
    viewport()->update();
}

void TCellEdi::ZglosKursor() {
    if (sel_.Left != sel_.Right || sel_.Top != sel_.Bottom) return;
    const int x = col_ - 1;
    const int y = row_ - 1;
    if (x == ostX_ && y == ostY_) return;
    const int px = ostX_;
    const int py = ostY_;
    // Stored before the handler runs, so a call from inside it finds the place unchanged and does
    // not report again. The handler gets the place that was left.
    ostX_ = x;
    ostY_ = y;
    if (OnZmianaKomorki) OnZmianaKomorki(this, px, py);
}

void TCellEdi::SetKurx(int x) {
    x = Ogranicz(x, 0, Ilx() - 1);
    PrzesunKursor(x + 1, row_, true);
    // Compares col_ rather than x, since PrzesunKursor may have moved the cell out of the fixed
    // columns. Once ostX_ is set, ZglosKursor finds no change of column, so the move is reported
    // once.
    if (col_ - 1 != ostX_) {
        if (OnZmianaKomorki) OnZmianaKomorki(this, ostX_, ostY_);
        ostX_ = col_ - 1;
    }
    ZglosKursor();
}

void TCellEdi::SetKury(int y) {
    y = Ogranicz(y, 0, Ily() - 1);
    PrzesunKursor(col_, y + 1, true);
    if (row_ - 1 != ostY_) {
        if (OnZmianaKomorki) OnZmianaKomorki(this, ostX_, ostY_);
        ostY_ = row_ - 1;
    }
    ZglosKursor();
}

void TCellEdi::UstawKursor(int x, int y) {
    x = Ogranicz(x, 0, Ilx() - 1);
    y = Ogranicz(y, 0, Ily() - 1);
    // Moves both indices at once, so a diagonal step gives one event, where SetKurx followed by
    // SetKury would give two.
    PrzesunKursor(x + 1, y + 1, true);
    if (col_ - 1 != ostX_ || row_ - 1 != ostY_) {
        if (OnZmianaKomorki) OnZmianaKomorki(this, ostX_, ostY_);
        ostX_ = col_ - 1;
        ostY_ = row_ - 1;
    }
    ZglosKursor();
}

// Sets the number of data columns (rows): new ones take the size of the
// last one there was (its design size when it has a default one), as a
// default size.
void TCellEdi::UstawIlosc(bool kolumny, int v) {
    std::vector<int>& rozmiary = kolumny ? szer_ : wys_;
    int& stale = kolumny ? fixedCols_ : fixedRows_;
    v = Ogranicz(v, 1, kolumny ? NajwiecejKolumn : NajwiecejWierszy);
    if (v < stale) stale = v;
    const std::vector<int>& projekt = kolumny ? projekt_ : projektWys_;
    const std::vector<char>& wybrane = kolumny ? wybrana_ : wybranaWys_;
    // Read before the count changes, because the last entry may be cut off then. A last column of
    // width 80 set by hand gives 80 to each new one; an unmarked one gives its design width, even
    // if the width in use differs.
    const int ostatni = wybrane.back() ? rozmiary.back() : projekt.back();
    const size_t bylo = rozmiary.size();
    if (kolumny)
        SetColCount(v + 1);
    else
        SetRowCount(v + 1);
    // SetColCount or SetRowCount has filled the new entries with the base size; this replaces it.
    // When the grid shrinks, both loops do nothing. The marks stay 0, so the sizes count as
    // defaults.
    for (size_t i = bylo; i < rozmiary.size(); ++i) rozmiary[i] = ostatni;
    std::vector<int>& projektNowych = kolumny ? projekt_ : projektWys_;
    for (size_t i = bylo; i < projektNowych.size(); ++i) projektNowych[i] = ostatni;
    if (!kolumny) DopasujWysokosci();
    UstawPaski();
}

void TCellEdi::SetIlx(int v) { UstawIlosc(true, v); }
void TCellEdi::SetIly(int v) { UstawIlosc(false, v); }

void TCellEdi::zainicjuj_grid_szer(bool odPierwszej) {
    // Without odPierwszej the fixed columns keep their widths. The others lose widths set by hand,
    // as their marks are cleared.
    for (size_t i = static_cast<size_t>(odPierwszej ? 1 : fixedCols_); i < szer_.size(); ++i) {
        szer_[i] = projekt_[i] = Ogranicz(defaultSzerIo_, 0, NajwiekszyRozmiar);
        wybrana_[i] = 0;
    }
    ZapomnijPotrzeby();
    UstawPaski();
    viewport()->update();
}

void TCellEdi::zainicjuj_grid_wys(bool odPierwszego) {
    for (size_t i = static_cast<size_t>(odPierwszego ? 1 : fixedRows_); i < wys_.size(); ++i) {
        wys_[i] = projektWys_[i] = Ogranicz(defaultWysIo_, 0, NajwiekszyRozmiar);
        wybranaWys_[i] = 0;
    }
    DopasujWysokosci();
    UstawPaski();
    viewport()->update();
}

void TCellEdi::SetDefaultSzerIo(int s) {
    defaultSzerIo_ = s;
    zainicjuj_grid_szer(false);
    DopasujSzerokosci();
}

void TCellEdi::SetDefaultWysIo(int w) {
    defaultWysIo_ = w;
    zainicjuj_grid_wys(false);
}

void TCellEdi::SetSzerIo(int i, int s) {
    // -1 is the header column, which has index 0 in the grid; other indices outside the data are
    // ignored.
    if (i >= -1 && i < Ilx()) SetColWidths(i + 1, s);
}

void TCellEdi::SetWysIo(int i, int w) {
    if (i >= -1 && i < Ily()) SetRowHeights(i + 1, w);
}

// --- Simple properties.

void TCellEdi::SetOptions(TGridOptions o) {
    options_ = o;
    UstawPaski();
    viewport()->update();
}

void TCellEdi::SetGridLineWidth(int w) {
    gridLineWidth_ = Ogranicz(w, 0, 100);
    UstawPaski();
    viewport()->update();
}

void TCellEdi::SetBorderStyle(TBorderStyle s) {
    borderStyle_ = s;
    setFrameShape(s == bsSingle ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TCellEdi::SetScrollBars(TScrollStyle s) {
    scrollBars_ = s;
    const bool poziomy = s == ssHorizontal || s == ssBoth;
    const bool pionowy = s == ssVertical || s == ssBoth;
    // A bar switched off is only hidden: its range and value still carry the view, so scrolling
    // from code goes on working.
    setHorizontalScrollBarPolicy(poziomy ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(pionowy ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TCellEdi::SetColor(uint32_t c) { UstawIOdswiez(color_, c); }
void TCellEdi::SetFont(const uklad::TOpisCzcionki& f) {
    UstawIOdswiez(font_, f);
    DopasujWysokosci();
    DopasujSzerokosci();
}
void TCellEdi::SetInfoKolor(uint32_t k) { UstawIOdswiez(infoKolor_, k); }
void TCellEdi::SetOczkoKolor(uint32_t k) { UstawIOdswiez(oczkoKolor_, k); }
void TCellEdi::SetZaznaczKolor(uint32_t k) { UstawIOdswiez(zaznaczKolor_, k); }
void TCellEdi::SetKursorKolor(uint32_t k) { UstawIOdswiez(kursorKolor_, k); }
void TCellEdi::SetTurboMyszRuchKolor(uint32_t k) { UstawIOdswiez(turboMyszRuchKolor_, k); }
void TCellEdi::SetTurboMyszDragKolor(uint32_t k) { UstawIOdswiez(turboMyszDragKolor_, k); }
void TCellEdi::SetEkstraKolorZmiana(int z) { UstawIOdswiez(ekstraKolorZmiana_, z); }
void TCellEdi::SetEkstraKolorHorGrad(bool h) { UstawIOdswiez(ekstraKolorHorGrad_, h); }
void TCellEdi::SetFontInfo(const uklad::TOpisCzcionki& f) {
    UstawIOdswiez(fontInfo_, f);
    DopasujWysokosci();
    DopasujSzerokosci();
}
void TCellEdi::SetFontKursor(const uklad::TOpisCzcionki& f) {
    UstawIOdswiez(fontKursor_, f);
    DopasujWysokosci();
    DopasujSzerokosci();
}

void TCellEdi::SetDefaultJust(int j) {
    if (j == defaultJust_) return;
    defaultJust_ = j;
    viewport()->update();
}

void TCellEdi::SetDefaultJustVert(int j) {
    if (j == defaultJustVert_) return;
    defaultJustVert_ = j;
    viewport()->update();
}

void TCellEdi::SetTurboMyszRuch(bool t) { UstawIOdswiez(turboMyszRuch_, t); }

// --- Painting.

void TCellEdi::kresl_oczko(QPainter& canvas, bool printing, int c, int r, const QRect& rect, TGridDrawState state,
                           int colourMode, double scale) {
    // Draws one cell in a fixed order: content and font, colours, background, text, the owner's
    // own drawing, the corner marks. x and y are data indices, -1 in the header column or row. The
    // pen and brush saved here are put back at the end.
    const int x = c - 1;
    const int y = r - 1;
    const bool dane = c > 0 && r > 0;
    TTekstOczka oczko(dane ? oczkoKolor_ : infoKolor_, defaultJust_, defaultJustVert_);
    const QPen pioro = canvas.pen();
    const QBrush pedzel = canvas.brush();

    // The content, and the font it is drawn in.
    const uklad::TOpisCzcionki* czcionka = nullptr;
    bool zaznaczona = false;
    if (c == 0 && r > 0) {
        czcionka = &fontInfo_;
        if (OnLeftInfo) {
            OnLeftInfo(this, y, oczko);
        } else {
            oczko.Podoczko.tekst = std::to_string(r);
            oczko.Podoczko.Just = oczko.Podoczko.JustVert = 1;
        }
    } else if (c > 0 && r == 0) {
        czcionka = &fontInfo_;
        if (OnTopInfo) {
            OnTopInfo(this, x, oczko);
        } else {
            oczko.Podoczko.tekst = NaglowekKolumny(x);
            oczko.Podoczko.Just = oczko.Podoczko.JustVert = 1;
        }
    } else if (dane) {
        zaznaczona = state & gdSelected;
        if (OnOczko) {
            czcionka = zaznaczona ? &fontKursor_ : &font_;
            OnOczko(this, x, y, oczko);
        }
    }
    if (czcionka) {
        // The Qt fonts of the last descriptions and scales, so that a paint
        // does not build the same font for every cell.
        const QFont* f = nullptr;
        for (const GotowaCzcionka& g : gotowe_)
            if (g.skala == scale && g.opis == *czcionka) f = &g.font;
        if (!f) {
            // Keeps at most eight fonts, dropping the oldest entry. f is taken after push_back,
            // since both erase and push_back can move the elements.
            if (gotowe_.size() >= 8) gotowe_.erase(gotowe_.begin());
            gotowe_.push_back({*czcionka, scale, QCzcionka(*czcionka, scale)});
            f = &gotowe_.back().font;
        }
        canvas.setFont(*f);
    }
    const QColor kolorCzcionki = czcionka ? KolorNaEkranie(czcionka->Kolor) : pioro.color();

    // Brush and text colour.
    const TPodoczko& p = oczko.Podoczko;
    QColor tlo;
    QColor tekst = kolorCzcionki;
    if (zaznaczona) {
        tlo = KolorNaEkranie(c == col_ && r == row_ ? kursorKolor_ : zaznaczKolor_);
    } else {
        // 0 is black on white; 2 keeps the paper white and carries the cell's colour over to the
        // text; 3 and 4 are a header under the mouse, without and with a drag; other numbers use
        // the cell's own colour. A selected cell ignores the mode.
        switch (colourMode) {
            case 0:
                tekst = Qt::black;
                tlo = Qt::white;
                break;
            case 2:
                tekst = (p.kolor == 0xFFFFFF || p.kolor == oczkoKolor_ || p.kolor == infoKolor_) ? QColor(Qt::black)
                                                                                                 : KolorNaEkranie(p.kolor);
                tlo = Qt::white;
                break;
            case 3: tlo = KolorNaEkranie(turboMyszRuchKolor_); break;
            case 4: tlo = KolorNaEkranie(turboMyszDragKolor_); break;
            default: tlo = KolorNaEkranie(p.kolor); break;
        }
    }

    // Background: flat, or a gradient of the brush colour spread by
    // EkstraKolorZmiana, the start colour on the first pixel row (column)
    // and the end colour on the last.
    if (ekstraKolorZmiana_ < 1 || printing) {
        canvas.fillRect(rect, tlo);
        canvas.setBrush(tlo);
    } else {
        // With ekstraKolorZmiana_ 40 and the brush (200, 100, 250), the blend runs from (180, 80,
        // 230) to (220, 120, 255): the blue end is held at 255.
        const int d = ekstraKolorZmiana_ / 2;
        const QColor od(std::max(0, tlo.red() - d), std::max(0, tlo.green() - d), std::max(0, tlo.blue() - d));
        const QColor dol(std::min(255, tlo.red() + d), std::min(255, tlo.green() + d), std::min(255, tlo.blue() + d));
        const bool poziomo = ekstraKolorHorGrad_;
        const int dl = poziomo ? rect.width() : rect.height();
        // A single row or column would give a gradient with both ends at one point; the start
        // colour fills it.
        if (dl <= 1) {
            canvas.fillRect(rect, od);
        } else {
            // Half a pixel moves the ends to the centres of the first and last pixel: a cell 14
            // high at y = 0 runs from 0.5 to 13.5.
            QLinearGradient g = poziomo ? QLinearGradient(rect.left() + 0.5, 0, rect.right() + 0.5, 0)
                                        : QLinearGradient(0, rect.top() + 0.5, 0, rect.bottom() + 0.5);
            g.setColorAt(0, od);
            g.setColorAt(1, dol);
            canvas.fillRect(rect, g);
        }
        canvas.setBrush(Qt::NoBrush);
    }

    // Text, inside the cell less one pixel on every side; "&" underlines the
    // character after it. On the screen a plain one-line text is drawn from
    // its glyphs; any other text, and all of the printing, takes Qt's general
    // text layout, a right-aligned or centred one measured first: a plain
    // text by its glyphs' advances.
    if (!p.tekst.empty()) {
        int flagi = FlagiTekstu(p);
        canvas.setPen(tekst);
        const QRect obszar = rect.adjusted(1, 1, -1, -1);
        const QString t = TekstDoRysowania(p.tekst);
        const bool lewo = flagi & Qt::AlignLeft;
        GlifyTekstu g;
        const bool prosty = (!printing || !lewo) && Glify(canvas, t, g);
        if (printing || !prosty || !RysujWprost(canvas, obszar, flagi, g)) {
            if (!lewo)
                flagi = Wyrownanie(flagi, prosty ? g.szerokosc : canvas.fontMetrics().boundingRect(obszar, flagi, t).width(),
                                   obszar.width());
            canvas.drawText(obszar, flagi, t);
        }
        canvas.setPen(pioro);
    }

    if (!printing && OnGrafOczko) {
        const QPen przed = canvas.pen();
        OnGrafOczko(this, x, y, rect.left(), rect.top());
        canvas.setPen(przed);
    }

    // Three marks on the corner cell tell that a click there does something.
    if (!printing && c == 0 && r == 0 && OnLeftTopAkcja) {
        // Divides the cell into 7 by 3 fields and marks every second one of the middle row, a
        // pixel larger on each side. In a cell 70 by 30 the first mark covers 9 to 20 both ways: a
        // white frame around a 10 by 10 core.
        const int w = rect.width() / 7;
        const int h = rect.height() / 3;
        auto prostokat = [&](int x1, int y1, int x2, int y2, const QColor& wypelnienie) {
            canvas.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Qt::white);
            canvas.fillRect(QRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2), wypelnienie);
        };
        prostokat(w - 1, h - 1, 2 * w + 1, 2 * h + 1, plat::QKolor(0x0000FF));
        prostokat(3 * w - 1, h - 1, 4 * w + 1, 2 * h + 1, plat::QKolor(0x008000));
        prostokat(5 * w - 1, h - 1, 6 * w + 1, 2 * h + 1, plat::QKolor(0xFF0000));
    }

    canvas.setPen(pioro);
    canvas.setBrush(pedzel);
}

int TCellEdi::FlagiTekstu(const TPodoczko& p) {
    int flagi = Qt::TextShowMnemonic;
    // Only top-aligned text can have several lines; centred and bottom-aligned text is laid out as
    // one. Values other than 1 and 2 mean top here, and left below.
    switch (p.JustVert) {
        case 1: flagi |= Qt::AlignVCenter | Qt::TextSingleLine; break;
        case 2: flagi |= Qt::AlignBottom | Qt::TextSingleLine; break;
        default: flagi |= Qt::AlignTop; break;
    }
    switch (p.Just) {
        case 1: flagi |= Qt::AlignHCenter; break;
        case 2: flagi |= Qt::AlignRight; break;
        default: flagi |= Qt::AlignLeft; break;
    }
    return flagi;
}

std::vector<QRect> TCellEdi::LinieTekstu(const TPodoczko& p, const QFont& czcionka, const QRect& komorka) {
    std::vector<QRect> linie;
    const QString t = TekstDoRysowania(p.tekst);
    if (t.isEmpty()) return linie;
    const QRect obszar = komorka.adjusted(1, 1, -1, -1);
    const int flagi = FlagiTekstu(p);
    const QFontMetrics fm(czcionka);
    const QRect calosc = fm.boundingRect(obszar, flagi, t);
    // The whole text's width decides the alignment: if the longest line does not fit, all lines
    // start at the left, as when drawn.
    const int poziomo = Wyrownanie(flagi, calosc.width(), obszar.width()) & Qt::AlignHorizontal_Mask;
    const QStringList czesci = (flagi & Qt::TextSingleLine) ? QStringList{t} : t.split(QLatin1Char('\n'));
    int y = calosc.top();
    for (const QString& c : czesci) {
        // A blank line adds no rectangle but still moves y, so with a spacing of 15 the lines "A",
        // "", "B" give one rectangle at the top and one 30 pixels below it.
        if (!c.trimmed().isEmpty())
            linie.push_back(fm.boundingRect(QRect(obszar.left(), y, obszar.width(), fm.height()),
                                            poziomo | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, c));
        y += fm.lineSpacing();
    }
    return linie;
}

QString TCellEdi::TekstDoRysowania(const std::string& tekst) {
    QString t = plat::QTekst(tekst);
    if (tekst.find('\r') == std::string::npos) return t;
    // The pair goes first; otherwise a CR and LF together would become two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

bool TCellEdi::TekstProsty(const QString& t) {
    // These need the general layout: "&" underlines, breaks and tabs move the text, and a
    // surrogate is half a character, while Glify expects one glyph per unit.
    for (QChar z : t)
        if (z == u'&' || z == u'\n' || z == u'\r' || z == u'\t' || z.isSurrogate()) return false;
    return true;
}

// The glyphs of a plain one-line text, found without Qt's general text
// layout, which costs most of a repaint. Texts with line breaks, tabs or
// "&" and characters the font lacks take the general way (false).
bool TCellEdi::Glify(QPainter& canvas, const QString& t, GlifyTekstu& g) {
    return Glify(Surowa(canvas.font(), canvas.device()), t, g);
}

const QRawFont& TCellEdi::Surowa(const QFont& f, const QPaintDevice* urzadzenie) {
    const int dpi = urzadzenie->logicalDpiY();
    for (const SurowaCzcionka& s : surowe_)
        if (s.dpi == dpi && s.font == f) return s.surowa;
    // At most eight raw fonts, the oldest dropped. The reference returned, and g.surowa made from
    // it, holds only until the next call, which may move the elements; kresl_oczko draws before it
    // asks again.
    if (surowe_.size() >= 8) surowe_.erase(surowe_.begin());
    surowe_.push_back({f, dpi, QRawFont::fromFont(QFont(f, urzadzenie))});
    return surowe_.back().surowa;
}

bool TCellEdi::Glify(const QRawFont& surowa, const QString& t, GlifyTekstu& g) {
    if (!TekstProsty(t) || !surowa.isValid()) return false;
    g.znaki = surowa.glyphIndexesForString(t);
    // A glyph count different from the length means characters and glyphs do not match one to one.
    // Glyph 0 is the font's sign for a missing character, which the general layout can take from
    // another font.
    if (g.znaki.size() != t.size()) return false;
    for (quint32 z : g.znaki)
        if (z == 0) return false;
    g.surowa = &surowa;
    g.kroki = surowa.advancesForGlyphIndexes(g.znaki, QRawFont::KernedAdvances);
    g.szerokosc = 0;
    for (const QPointF& k : g.kroki) g.szerokosc += k.x();
    return true;
}

// A plain one-line text on the screen is drawn from its glyphs straight
// away; a decorated font takes the general way (false).
bool TCellEdi::RysujWprost(QPainter& canvas, const QRect& r, int flagi, GlifyTekstu& g) {
    const QFont& f = canvas.font();
    if (f.underline() || f.strikeOut()) return false;
    const QRawFont& surowa = *g.surowa;
    const qreal szerokosc = g.szerokosc;
    // The advances become the glyphs' places on the line.
    QList<QPointF>& pozycje = g.kroki;
    // Advances 6, 7, 5 become places 0, 6, 13. After this g no longer holds advances, so the width
    // had to be summed before, in Glify.
    qreal przed = 0;
    for (QPointF& k : pozycje) {
        const qreal krok = k.x();
        k = QPointF(przed, 0);
        przed += krok;
    }
    const qreal wysokosc = surowa.ascent() + surowa.descent();
    const int poziomo = Wyrownanie(flagi, szerokosc, r.width());
    // A text 18 wide in a cell 48 wide starts 15 pixels in when centred and 30 when right-aligned;
    // left adds nothing.
    qreal x = r.left();
    if (poziomo & Qt::AlignHCenter)
        x += (r.width() - szerokosc) / 2;
    else if (poziomo & Qt::AlignRight)
        x += r.width() - szerokosc;
    qreal y = r.top();
    if (flagi & Qt::AlignVCenter)
        y += (r.height() - wysokosc) / 2;
    else if (flagi & Qt::AlignBottom)
        y += r.height() - wysokosc;

    QGlyphRun run;
    run.setRawFont(surowa);
    run.setGlyphIndexes(g.znaki);
    run.setPositions(pozycje);
    // Clipping is set up only for a text that overflows, which spares the other cells a save and
    // restore. The clip is intersected with the painter's own, so a partial repaint keeps its
    // bounds.
    const bool przycinaj = szerokosc > r.width() || wysokosc > r.height();
    if (przycinaj) {
        canvas.save();
        canvas.setClipRect(r, Qt::IntersectClip);
    }
    // drawGlyphRun places the baseline, hence the ascent added to the top.
    canvas.drawGlyphRun(QPointF(x, y + surowa.ascent()), run);
    if (przycinaj) canvas.restore();
    return true;
}

void TCellEdi::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    // Valid only during this call. The destructor of koniec clears it on each way out, the early
    // return included, and before p itself is destroyed.
    plotno_ = &p;
    struct Koniec {
        QPainter*& plotno;
        ~Koniec() { plotno = nullptr; }
    } koniec{plotno_};

    const QRect obszar = e->rect();
    const int W = viewport()->width();
    const int H = viewport()->height();
    const int lx = LiniaX();
    const int ly = LiniaY();
    std::vector<int> kol, xs, wie, ys;
    Widoczne(szer_, fixedCols_, leftCol_, W, lx, kol, xs);
    Widoczne(wys_, fixedRows_, topRow_, H, ly, wie, ys);

    const QColor tlo = KolorNaEkranie(color_);
    if (kol.empty() || wie.empty()) {
        p.fillRect(obszar, tlo);
        return;
    }

    // Outside the cells: the background colour.
    const int szer = std::min(W, xs.back() + szer_[static_cast<size_t>(kol.back())] + lx);
    const int wys = std::min(H, ys.back() + wys_[static_cast<size_t>(wie.back())] + ly);
    // The right strip has the full height and the lower one stops at szer, so no pixel is filled
    // twice.
    if (szer < W) p.fillRect(QRect(szer, 0, W - szer, H), tlo);
    if (wys < H) p.fillRect(QRect(0, wys, szer, H - wys), tlo);

    // Grid lines after each cell; the lines of the fixed part and those of
    // the data each shown by their own option.
    const int stalaSzer = std::min(szer, Dlugosc(szer_, fixedCols_, lx));
    const int stalaWys = std::min(wys, Dlugosc(wys_, fixedRows_, ly));
    const QColor staleV = (options_ & goFixedVertLine) ? KolorLiniiStalych : tlo;
    const QColor staleH = (options_ & goFixedHorzLine) ? KolorLiniiStalych : tlo;
    const QColor daneV = (options_ & goVertLine) ? KolorLiniiDanych : tlo;
    const QColor daneH = (options_ & goHorzLine) ? KolorLiniiDanych : tlo;
    if (lx > 0)
        for (size_t i = 0; i < kol.size(); ++i) {
            const int x = xs[i] + szer_[static_cast<size_t>(kol[i])];
            const bool stala = kol[i] < fixedCols_;
            p.fillRect(QRect(x, 0, lx, stalaWys), staleV);
            p.fillRect(QRect(x, stalaWys, lx, wys - stalaWys), stala ? staleV : daneV);
        }
    if (ly > 0)
        for (size_t j = 0; j < wie.size(); ++j) {
            const int y = ys[j] + wys_[static_cast<size_t>(wie[j])];
            const bool stala = wie[j] < fixedRows_;
            p.fillRect(QRect(0, y, stalaSzer, ly), staleH);
            p.fillRect(QRect(stalaSzer, y, szer - stalaSzer, ly), stala ? staleH : daneH);
        }

    // The hover highlight of the header cells under the mouse.
    const bool podswietl = turboMyszRuch_ && podMysza_;
    for (size_t j = 0; j < wie.size(); ++j) {
        const int r = wie[j];
        for (size_t i = 0; i < kol.size(); ++i) {
            const int c = kol[i];
            const QRect rc(xs[i], ys[j], szer_[static_cast<size_t>(c)], wys_[static_cast<size_t>(r)]);
            // Cells outside the repainted area are skipped before kresl_oczko, so the handlers are
            // asked only for what is drawn.
            if (rc.isEmpty() || !rc.intersects(obszar)) continue;
            TGridDrawState stan = 0;
            if (c < fixedCols_ || r < fixedRows_)
                stan |= gdFixed;
            else if (c >= sel_.Left && c <= sel_.Right && r >= sel_.Top && r <= sel_.Bottom)
                stan |= gdSelected;
            int tryb = 1;
            // The drag mode applies when ciagKolumna_ or ciagWiersz_ is not -1. On the corner cell
            // both tests can apply, and the second one decides.
            if (podswietl && r == 0 && c == goraKol_) tryb = ciagKolumna_ != -1 ? 4 : 3;
            if (podswietl && c == 0 && r == goraWiersz_) tryb = ciagWiersz_ != -1 ? 4 : 3;
            kresl_oczko(p, false, c, r, rc, stan, tryb, 1.0);
        }
    }
}

}  // namespace Celledi
