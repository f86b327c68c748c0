// TCellEdi, the grid under every list of both programs. It holds no cell
// data: it has one header column (grid column 0) and one header row (grid
// row 0) in front of the data and asks its owner for the content of each
// cell whenever the cell is painted, printed or copied. Positions handed to
// the owner are 0-based data indexes: data column x is grid column x + 1,
// data row y is grid row y + 1, and -1 stands for the header column or row.
//
// The grid owns its rows and columns, their sizes, the fixed rows and
// columns, the current cell, a rectangular selection and scrolling by whole
// cells. One painting routine, kresl_oczko, paints a cell on the screen, in
// the print preview and on paper.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractScrollArea>
#include <QCursor>
#include <QFont>
#include <QRawFont>

#include "bytes.h"
#include "klawisze.h"
#include "ukladsiatki.h"

class QPainter;

namespace plat {
class TDrukarka;
}

namespace Celledi {

// One sub-cell of a cell's content.
class TPodoczko {
public:
    TPodoczko() = default;
    TPodoczko(uint32_t kolor, int just, int justVert) : kolor(kolor), Just(just), JustVert(justVert) {}

    std::string tekst;          // code page 1250; may hold line breaks
    uint32_t kolor = 0xFFFFFF;  // 0x00BBGGRR: the background, or the text colour when printing coloured text
    int Just = 0;               // 0 left, 1 centre, 2 right
    int JustVert = 0;           // 0 top (several lines), 1 centre (one line), 2 bottom (one line)
};

// The content of one cell, filled by the owner's content events. It holds
// exactly one sub-cell, number 0; other numbers are ignored.
class TTekstOczka {
public:
    TTekstOczka() = default;
    TTekstOczka(uint32_t kolor, int just, int justVert) : Podoczko(kolor, just, justVert) {}

    void UstawTekst(int i, std::string_view tekst);
    std::string DajTekst(int i) const;
    void UstawKolor(uint32_t kolor) { Podoczko.kolor = kolor; }

    TPodoczko Podoczko;
};

// A rectangle of grid cells, edges included.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

using TGridOptions = unsigned;
enum : TGridOptions {
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4,
    goRowSizing = 1 << 5,
    goColSizing = 1 << 6,
    goRowMoving = 1 << 7,
    goColMoving = 1 << 8,
};

using TGridDrawState = unsigned;
enum : TGridDrawState { gdSelected = 1, gdFixed = 2 };

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TBorderStyle { bsNone, bsSingle };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The in-process record clipboard as the copy and paste handlers see it:
// copying appends each cell's record through Zapis, pasting reads it back
// through Odczyt. Text copy and paste pass no stream.
struct TSchowekStrumien {
    plat::PisarzBajtow* Zapis = nullptr;
    plat::CzytnikBajtow* Odczyt = nullptr;
};

class TCellEdi;
using plat::TShiftState;

// Events. Button is the mouse button plus one (1 left, 2 right, 3 middle),
// 0 when a key caused the event.
using TInfoEvent = std::function<void(TCellEdi* Sender, int poz, TTekstOczka& Ato)>;
using TOczkoEvent = std::function<void(TCellEdi* Sender, int x, int y, TTekstOczka& Ato)>;
using TGrafOczkoEvent = std::function<void(TCellEdi* Sender, int x, int y, int x0, int y0)>;
using TMyszWOczkuAkcjaEvent = std::function<void(TCellEdi* Sender, int x, int y, int xm, int ym, int Button)>;
using TEdycjaEvent = std::function<void(TCellEdi* Sender, int x, int y, std::string& txt)>;
using TDozwolonaEdycjaEvent = std::function<void(TCellEdi* Sender, int x, int y, bool& dozwolona)>;
using TSchowekEvent = std::function<void(TCellEdi* Sender, int x, int y, std::string& txt, TSchowekStrumien* schowek)>;
using TLeftTopAkcjaEvent = std::function<void(TCellEdi* Sender, int Button, TShiftState Shift)>;
using TInfoAkcjaEvent = std::function<void(TCellEdi* Sender, int poz, int Button, TShiftState Shift)>;
using TAkcjaEvent = std::function<void(TCellEdi* Sender, int x, int y, uint16_t& Key, int Button, TShiftState Shift)>;
using TAkcjaEditEvent = std::function<void(TCellEdi* Sender, int x, int y, uint16_t& Key, int Button)>;
using TZmianaKomorkiEvent = std::function<void(TCellEdi* Sender, int oldx, int oldy)>;
using TToTxtFileEvent = std::function<void(TCellEdi* Sender, std::string& file, int& x1, int& y1, int& x2, int& y2)>;

class TCellEdi : public QAbstractScrollArea, public plat::OdbiorcaKlawiszy {
    Q_OBJECT
public:
    // Widths and heights are kept within 0 to this many pixels.
    static constexpr int NajwiekszyRozmiar = 32767;

    explicit TCellEdi(QWidget* Owner = nullptr);
    ~TCellEdi() override;

    // --- The grid base: counts, sizes, current cell, selection, scrolling.
    int ColCount() const { return static_cast<int>(szer_.size()); }
    int RowCount() const { return static_cast<int>(wys_.size()); }
    // 2 to 50002; new columns (rows) get the base default size of 50 (14).
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    // 0 to ColCount - 1 (RowCount - 1).
    void SetFixedCols(int n);
    void SetFixedRows(int n);
    int ColWidths(int c) const;
    int RowHeights(int r) const;
    void SetColWidths(int c, int szer);
    void SetRowHeights(int r, int wys);
    int Col() const { return col_; }
    int Row() const { return row_; }
    TGridRect Selection() const { return sel_; }
    // Selects the rectangle (kept inside the data area); the current cell stays.
    void SetSelection(const TGridRect& zaznaczenie);
    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }
    void SetLeftCol(int c);
    void SetTopRow(int r);
    // Columns (rows) from LeftCol (TopRow) that are wholly visible.
    int VisibleColCount() const;
    int VisibleRowCount() const;
    // The rectangle of a grid cell on the grid's canvas; empty when the cell
    // is scrolled out of view.
    QRect CellRect(int c, int r) const;
    // The grid cell under a point of the canvas; (-1, -1) outside every cell.
    void MouseToCell(int X, int Y, int& c, int& r) const;
    // The extent of the cells shown, at most the visible area.
    int GridWidth() const;
    int GridHeight() const;
    // The size that shows every cell with its lines inside the frame: that
    // of a small grid that must never scroll.
    QSize CalyRozmiar() const;
    // The width that shows every column side by side beside the vertical
    // scroll bar (when the grid may show one): the frame and the room some
    // styles keep between the frame and the bar included.
    int SzerokoscZKolumnami() const;
    // With kolumny, the grid's least size shows all of its columns side by
    // side (beside the vertical scroll bar), its fixed rows and its highest
    // data row, and it follows every change of their sizes: a grid of a few
    // columns that must never hide one.
    void SetKolumnyWMinimum(bool kolumny);
    QSize minimumSizeHint() const override;

    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions o);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int w);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle s);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    // Background outside the cells (0x00BBGGRR or a system colour).
    uint32_t Color() const { return color_; }
    void SetColor(uint32_t c);
    // The grid's own font: data cells not selected.
    const uklad::TOpisCzcionki& Font() const { return font_; }
    void SetFont(const uklad::TOpisCzcionki& f);
    // The canvas being painted on; null outside painting.
    QPainter* Canvas() const { return plotno_; }

    // --- Own properties.
    uint32_t InfoKolor() const { return infoKolor_; }
    uint32_t OczkoKolor() const { return oczkoKolor_; }
    uint32_t ZaznaczKolor() const { return zaznaczKolor_; }
    uint32_t KursorKolor() const { return kursorKolor_; }
    uint32_t TurboMyszRuchKolor() const { return turboMyszRuchKolor_; }
    uint32_t TurboMyszDragKolor() const { return turboMyszDragKolor_; }
    int EkstraKolorZmiana() const { return ekstraKolorZmiana_; }
    bool EkstraKolorHorGrad() const { return ekstraKolorHorGrad_; }
    void SetInfoKolor(uint32_t k);
    void SetOczkoKolor(uint32_t k);
    void SetZaznaczKolor(uint32_t k);
    void SetKursorKolor(uint32_t k);
    void SetTurboMyszRuchKolor(uint32_t k);
    void SetTurboMyszDragKolor(uint32_t k);
    void SetEkstraKolorZmiana(int z);
    void SetEkstraKolorHorGrad(bool h);
    const uklad::TOpisCzcionki& FontInfo() const { return fontInfo_; }
    const uklad::TOpisCzcionki& FontKursor() const { return fontKursor_; }
    void SetFontInfo(const uklad::TOpisCzcionki& f);
    void SetFontKursor(const uklad::TOpisCzcionki& f);
    int DefaultJust() const { return defaultJust_; }
    int DefaultJustVert() const { return defaultJustVert_; }
    void SetDefaultJust(int j);
    void SetDefaultJustVert(int j);
    // Data columns (ColCount - 1): 1 to 49999. Data rows (RowCount - 1):
    // 1 to 50001, so that every record of a full list has its row and a
    // totals row still fits under them.
    int Ilx() const { return ColCount() - 1; }
    int Ily() const { return RowCount() - 1; }
    void SetIlx(int v);
    void SetIly(int v);
    int SzerInfo() const { return szer_[0]; }
    int WysInfo() const { return RowHeights(0); }
    void SetSzerInfo(int s) { SetColWidths(0, s); }
    void SetWysInfo(int w) { SetRowHeights(0, w); }
    int DefaultSzerIo() const { return defaultSzerIo_; }
    int DefaultWysIo() const { return defaultWysIo_; }
    void SetDefaultSzerIo(int s);
    void SetDefaultWysIo(int w);
    // Chosen and design heights, as the widths are: a row's height is
    // chosen once the user dragged its edge, once it was set through
    // SetRowHeights, SetWysInfo or SetWysIo (the layout dialog), and when a
    // layout gave it a height other than its design height. Any other row
    // keeps its design height: the default size, the base size of a new
    // row, or a height the program gave with SetWysIoDomyslna (-1 the
    // heading row). On the screen a design height grows to hold the lines
    // of the row's font (the heading row: of the tallest heading OnTopInfo
    // gives; the data rows: of the grid's and the cursor's font, and of
    // the row headings' font with its margins where OnLeftInfo names the
    // rows); a chosen height stays. A layout holds the design height of
    // such a row.
    void SetWysIoDomyslna(int i, int w);
    // The heading row's design height: at least a line of the heading font.
    void WysInfoNaLinie();
    // After a change of the headings' texts; fonts, counts and sizes fit
    // by themselves, and so does a grid that is shown. A grid not shown
    // fits once, when it is shown or when its heights are read.
    void DopasujWysokosci();
    // Chosen and default widths. A column's width is chosen once the user
    // dragged its edge, once it was set through SetColWidths or SetSzerIo
    // (the layout dialog), and when a layout (UstawUklad: a data file, a
    // configuration file) gave it a width other than its design width. Any
    // other column keeps its design width, a default one: the default
    // size, the base size of a new column, or a width the program gave
    // with SetSzerIoDomyslna. A grid that fits its widths (SetDopasowanie)
    // widens the default columns on the screen to their headings and the
    // texts of the rows shown, as far as the visible width has room;
    // chosen widths stay as they are. A layout (DajUklad) holds the design
    // width of a default column, so a fitted width never reaches a file and
    // a default width is still one after a save and a read.
    void SetSzerIoDomyslna(int i, int s);
    // Turning it on fits at once; from then on the grid fits whenever it
    // is shown, its visible area changes size, one of its fonts changes or
    // SetDefaultSzerIo makes every non-fixed column a default one again,
    // and when its owner calls DopasujSzerokosci after a change of what the
    // cells show. Rows scrolled into view widen the columns their texts
    // need; scrolling never narrows a column, so nothing jitters. A grid
    // not shown does not fit: it fits once, when it is shown.
    void SetDopasowanie(bool d);
    bool Dopasowanie() const { return dopasowanie_; }
    void DopasujSzerokosci();
    // A data column's width as shown, its design width and whether the
    // width is chosen; UstawSzerokoscIo sets all three as given, without
    // a fitting (the layout dialog scales and restores them so).
    struct TSzerokoscIo {
        int szer = 0;
        int projekt = 0;
        bool wybrana = false;
        bool operator==(const TSzerokoscIo&) const = default;
    };
    TSzerokoscIo DajSzerokoscIo(int i) const;
    void UstawSzerokoscIo(int i, const TSzerokoscIo& z);
    bool TurboMyszRuch() const { return turboMyszRuch_; }
    void SetTurboMyszRuch(bool t);
    bool SchowekExcelStyl() const { return schowekExcelStyl_; }
    void SetSchowekExcelStyl(bool s) { schowekExcelStyl_ = s; }
    bool SchowekFile() const { return schowekFile_; }
    void SetSchowekFile(bool s) { schowekFile_ = s; }

    // Cursor as data indexes; the setters keep it inside the data area.
    int GetKurx() const { return col_ - 1; }
    int GetKury() const { return row_ - 1; }
    void SetKurx(int x);
    void SetKury(int y);
    void UstawKursor(int x, int y);
    // Width of data column i, height of data row i.
    int GetSzerIo(int i) const { return ColWidths(i + 1); }
    int GetWysIo(int i) const { return RowHeights(i + 1); }
    void SetSzerIo(int i, int s);
    void SetWysIo(int i, int w);

    // --- Events, in published order.
    TInfoEvent OnLeftInfo;
    TInfoEvent OnTopInfo;
    TOczkoEvent OnOczko;
    TGrafOczkoEvent OnGrafOczko;
    TMyszWOczkuAkcjaEvent OnMyszWOczkuAkcja;
    TEdycjaEvent OnMaskaEdycji;  // never fired
    TEdycjaEvent OnStartEdycji;  // never fired
    TEdycjaEvent OnEdycja;       // never fired
    TDozwolonaEdycjaEvent OnDozwolonaEdycja;  // never fired
    TSchowekEvent OnOczkoToClipboard;
    TSchowekEvent OnClipboardToOczko;
    TLeftTopAkcjaEvent OnLeftTopAkcja;
    TInfoAkcjaEvent OnLeftInfoAkcja;
    TInfoAkcjaEvent OnTopInfoAkcja;
    TAkcjaEvent OnAkcja;
    TAkcjaEditEvent OnAkcjaEdit;
    TZmianaKomorkiEvent OnZmianaKomorki;
    TZmianaKomorkiEvent OnPrzeniesionoCol;
    TZmianaKomorkiEvent OnPrzeniesionoRow;
    TGrafOczkoEvent OnMyszRuszona;
    TToTxtFileEvent OnToTxtFile;
    TZmianaKomorkiEvent OnOdswiezenie;

    // --- Painting one cell (screen, hover, preview and paper).
    // colourMode: 0 black on white, 1 screen colours, 2 coloured text on
    // white, 3 header under the mouse, 4 header under the mouse while a
    // header is dragged.
    void kresl_oczko(QPainter& canvas, bool printing, int c, int r, const QRect& rect, TGridDrawState state,
                     int colourMode, double scale);
    // The heading of data column x when the owner gives none: " A" to " Z",
    // "AA" to "ZZ", and past "Z" the first character runs on through the
    // code page.
    static std::string NaglowekKolumny(int x);
    // A cell's text as it is drawn: a carriage return, alone or before a
    // line feed, breaks the line as a line feed does (the two-line headings).
    static QString TekstDoRysowania(const std::string& tekst);
    // The text flags of a sub-cell's alignment.
    static int FlagiTekstu(const TPodoczko& p);
    // Where each line of the sub-cell's text is drawn in the font inside
    // the cell rect komorka (blank lines left out). A text wider than the
    // cell shows its beginning, whatever its alignment.
    static std::vector<QRect> LinieTekstu(const TPodoczko& p, const QFont& czcionka, const QRect& komorka);
    // Whether the screen draws a text straight from its font's glyphs, as
    // one plain line: no line breaks, tabs or "&".
    static bool TekstProsty(const QString& t);

    // --- Keys, mouse, refresh, selection iterator, clipboard.
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

    void OdswiezCell(int x, int y);
    void OdswiezRow(int y);
    void OdswiezCol(int x);
    void OdswiezAll();

    // mode 0 every selected cell column by column, 1 each selected column,
    // 2 each selected row.
    void ini_sel_iterator(int mode);
    bool sel_iterator(int& x, int& y);

    void do_schowka();
    void ze_schowka();
    // Clipboard text of the selection, or of data columns x1 to x2 - 1 and
    // rows y1 to y2 - 1 (x2 and y2 of 0 or less, or beyond the data, stand
    // for Ilx and Ily).
    std::string oczka_to_txt(bool zaznaczenie, int x1, int y1, int x2, int y2);
    bool to_txt_file(const std::string& plik, int x1, int y1, int x2, int y2);

    // --- Printing over pages.
    int IniStrony(const plat::TDrukarka& printer, int previewWidth, int previewHeight, int startY, float zoom,
                  bool selectionOnly, int leftMm, int rightMm, int topMm, int bottomMm, bool headerColumn,
                  bool headerRow, int colourMode);
    void OpisStrony(int page, int& px, int& py, int& x1, int& y1, int& x2, int& y2, int& left, int& top,
                    bool& headerColumn, bool& headerRow) const;
    bool DrukujStrone(QPainter& canvas, int page, int& y, const std::string& title, bool preview,
                      bool titleOnEveryPage);

    // --- Layout blocks.
    uklad::TUkladSiatki DajUklad() const;
    // Takes every field of the layout (counts first, fixed counts last)
    // without re-applying the default sizes.
    void UstawUklad(const uklad::TUkladSiatki& u);
    void zapisz2005(plat::PisarzBajtow& s, char litera) const;
    void zapisz2004(plat::PisarzBajtow& s) const;
    void zapisz2002(plat::PisarzBajtow& s) const;
    // A damaged block throws plat::BladOdczytu and leaves the grid as it was.
    void odczytaj2005(plat::CzytnikBajtow& s);
    void odczytaj2004(plat::CzytnikBajtow& s);
    void odczytaj2002(plat::CzytnikBajtow& s);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    struct Odcinek {  // one visible column or row: index, start, size
        int i;
        int od;
        int dl;
    };
    // The page layout of the last IniStrony.
    struct UkladStron {
        float zoom = 1.0f;
        double scaleX = 1.0;
        double scaleY = 1.0;
        double podgladX = 1.0;
        double podgladY = 1.0;
        double podgladCzcionki = 1.0;
        bool kolumnaNaglowka = true;
        bool wierszNaglowka = true;
        int lewy = 0;
        int gorny = 0;
        int pierwszyY = 0;
        int pasTytulu = 0;
        bool nastepnyArkusz = false;
        int trybKoloru = 0;
        std::vector<int> kolumny{0, 0};  // strip starts, closed by the end of the range
        std::vector<int> wiersze{0, 0};
    };

    // Stores a property and repaints.
    template <typename T>
    void UstawIOdswiez(T& pole, const T& wartosc) {
        pole = wartosc;
        viewport()->update();
    }
    int LiniaX() const;
    int LiniaY() const;
    std::vector<Odcinek> WidoczneKolumny(int szerokosc) const;
    std::vector<Odcinek> WidoczneWiersze(int wysokosc) const;
    int MaxLeftCol() const;
    int MaxTopRow() const;
    void UstawPaski();
    // The least size with every column in view (SetKolumnyWMinimum).
    QSize NajmniejszyZKolumnami() const;
    // Twice the frame, and the room the style keeps between the frame and
    // the scroll bars.
    int RamkaZOdstepem() const;
    void PokazKomorke(int c, int r);
    void Uniewaznij(int c, int r);
    // Moves the current cell; with kotwica the selection shrinks to it,
    // otherwise it stretches from the anchor.
    void PrzesunKursor(int c, int r, bool kotwica);
    void PoprawZaznaczenie();
    // Reports a current cell that changed since it was last reported.
    void ZglosKursor();
    void zainicjuj_grid_szer(bool odPierwszej);
    void zainicjuj_grid_wys(bool odPierwszego);
    void BazaKeyDown(uint16_t Key, TShiftState Shift);
    void BazaMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void BazaMouseMove(TShiftState Shift, int X, int Y);
    void BazaMouseUp();
    // The column and the row under a point, each on its own axis: -1 on an
    // axis where the point lies beyond the cells.
    void KomorkaNaOsiach(int X, int Y, int& c, int& r) const;
    int Krawedz(bool kolumny, int X, int Y) const;
    void NaglowekWcisniety(bool kolumna, int i, TMouseButton Button, TShiftState Shift, int X, int Y);
    void UstawIlosc(bool kolumny, int v);
    // A plain one-line text in the canvas's font straight from the font's
    // glyphs: their indexes, advances and the width of the line.
    struct GlifyTekstu {
        const QRawFont* surowa = nullptr;
        QList<quint32> znaki;
        QList<QPointF> kroki;
        qreal szerokosc = 0;
    };
    bool Glify(QPainter& canvas, const QString& t, GlifyTekstu& g);
    // The same in a raw font (one of surowe_, or a copy of it).
    static bool Glify(const QRawFont& surowa, const QString& t, GlifyTekstu& g);
    // The font ready for drawing glyphs on the device, kept among the last
    // few used; the reference holds until the next call.
    const QRawFont& Surowa(const QFont& f, const QPaintDevice* urzadzenie);
    bool RysujWprost(QPainter& canvas, const QRect& r, int flagi, GlifyTekstu& g);
    void Kopiuj();
    void Wklej();
    bool ZnakTekstuWSchowku() const;
    void Mysz(QMouseEvent* e, int rodzaj);
    // The hover highlight of the hot header cells, on while the mouse is
    // over a cell.
    void Podswietlenie(bool wlaczone);
    void KoniecPrzeciagania();
    // The fitting of the default widths; with tylkoSzerzej no column gets
    // narrower than it is.
    void Dopasuj(bool tylkoSzerzej);
    // Rows came into view: the default columns widen to their texts.
    void PoPrzewinieciu();
    void Zmierz(const std::vector<int>& wiersze, bool naglowki);
    // A font's measures for the fitting.
    class Miary;
    // Rows, columns or texts changed: what the columns want is measured
    // anew at the next fitting.
    void ZapomnijPotrzeby();
    // Shown or resized: a fitting to the view once it has settled.
    void DopasujDoWidoku();
    void DopasujWysokosciTeraz();
    // Heights due while hidden are fitted before they are read.
    void AktualneWysokosci() const;

    // Base grid.
    std::vector<int> szer_;
    // Per column: its design width, and whether its width is chosen.
    std::vector<int> projekt_;
    std::vector<char> wybrana_;
    std::vector<int> wys_;
    // Per row: its design height, and whether its height is chosen.
    std::vector<int> projektWys_;
    std::vector<char> wybranaWys_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int col_ = 1;
    int row_ = 1;
    int kotwicaCol_ = 1;
    int kotwicaRow_ = 1;
    TGridRect sel_{1, 1, 1, 1};
    int leftCol_ = 1;
    int topRow_ = 1;
    TGridOptions options_;
    int gridLineWidth_ = 1;
    TBorderStyle borderStyle_ = bsSingle;
    TScrollStyle scrollBars_ = ssBoth;
    uint32_t color_ = 0x80000005;
    uklad::TOpisCzcionki font_;
    QPainter* plotno_ = nullptr;
    // Mouse work of the base: sizing a column (1) or a row (2), or
    // stretching a selection.
    int rozmiarTryb_ = 0;
    int rozmiarIndeks_ = 0;
    int rozmiarStart_ = 0;
    int rozmiarPoczatek_ = 0;
    bool zaznaczanie_ = false;
    bool podMysza_ = false;  // the mouse is over a cell
    bool ustawiaPaski_ = false;
    bool kolumnyWMinimum_ = false;
    QSize najmniejszy_;  // the least size last announced to the layout
    // Fonts of the screen ready for drawing glyphs, the last few used.
    struct SurowaCzcionka {
        QFont font;
        int dpi;
        QRawFont surowa;
    };
    std::vector<SurowaCzcionka> surowe_;
    struct GotowaCzcionka {
        uklad::TOpisCzcionki opis;
        double skala;
        QFont font;
    };
    std::vector<GotowaCzcionka> gotowe_;

    // Own state.
    int ostX_ = 0;  // last reported cursor cell
    int ostY_ = 0;
    int ciagWiersz_ = -1;  // dragged row and column, grid indexes
    int ciagKolumna_ = -1;
    QCursor zapisanyKursor_;
    int goraKol_ = 0;  // hot cell: the cell last seen under the mouse
    int goraWiersz_ = 0;
    uint32_t infoKolor_ = 0xFFB0B0;
    uint32_t oczkoKolor_ = 0xFFD0D0;
    uint32_t zaznaczKolor_ = 0xD0A0A0;
    uint32_t kursorKolor_ = 0xA07070;
    uint32_t turboMyszRuchKolor_ = 0xFF90F0;
    uint32_t turboMyszDragKolor_ = 0xFFFFFF;
    int ekstraKolorZmiana_ = 40;
    bool ekstraKolorHorGrad_ = false;
    uklad::TOpisCzcionki fontInfo_;
    uklad::TOpisCzcionki fontKursor_;
    int defaultJust_ = 0;
    int defaultJustVert_ = 0;
    int defaultSzerIo_ = 100;
    int defaultWysIo_ = 14;
    bool klawiszZuzyty_ = false;
    UkladStron strony_;
    int itX_ = 0;
    int itY_ = 0;
    int itTryb_ = 0;
    bool schowekExcelStyl_ = true;
    bool schowekFile_ = false;
    std::string schowek_;
    bool turboMyszRuch_ = true;
    bool dopasowanie_ = false;
    bool dopasowuje_ = false;  // a fitting runs (its own resizes do not start another)
    bool wysokosciDoDopasowania_ = false;  // heights changed while hidden
    int wierszDopasowania_ = -1;  // the first scrolled row at the last fitting
    // Per column: the width its heading and the rows measured since the
    // last fitting anew want (empty: not known); the scrolled rows from
    // zmierzoneOd_ to zmierzoneDo_ - 1 are among them.
    std::vector<int> potrzeby_;
    int zmierzoneOd_ = 0;
    int zmierzoneDo_ = 0;
};

}  // namespace Celledi
