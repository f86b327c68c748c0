// The grid on paper: laying a range of cells out over pages and drawing one
// page; and the grid's layout blocks.
#include <algorithm>
#include <string>

#include <QFontMetrics>
#include <QPainter>

#include "celledi.h"
#include "czcionki.h"
#include "drukarka.h"
#include "qtekst.h"

namespace Celledi {

namespace {

int Obetnij(double v) { return static_cast<int>(v); }

// Splits entries [od, do_) into strips that fit below granica. pozycja is
// where the first strip starts; naglowki, when given, are measured first.
// Every later strip starts at nowy plus the entry's own size. A strip
// always holds at least one entry of the range, so no page is left empty.
std::vector<int> Pasy(const std::vector<int>& rozmiary, int naglowki, int od, int do_, double skala, int pozycja,
                      int granica, int nowy) {
    std::vector<int> pasy{od};
    int p = pozycja;
    for (int i = 0; i < naglowki; ++i) p = Obetnij(rozmiary[static_cast<size_t>(i)] * skala + p);
    for (int i = od; i < do_; ++i) {
        p = Obetnij(rozmiary[static_cast<size_t>(i)] * skala + p);
        if (p > granica && i != pasy.back()) {
            pasy.push_back(i);
            p = Obetnij(rozmiary[static_cast<size_t>(i)] * skala + nowy);
        }
    }
    pasy.push_back(do_);
    return pasy;
}

}  // namespace

int TCellEdi::IniStrony(const plat::TDrukarka& printer, int previewWidth, int previewHeight, int startY, float zoom,
                        bool selectionOnly, int leftMm, int rightMm, int topMm, int bottomMm, bool headerColumn,
                        bool headerRow, int colourMode) {
    AktualneWysokosci();
    UkladStron& u = strony_;
    u.zoom = zoom;
    u.kolumnaNaglowka = headerColumn;
    u.wierszNaglowka = headerRow;
    u.trybKoloru = colourMode;
    const int ekranX = logicalDpiX();
    const int ekranY = logicalDpiY();
    // A target that reports no size or resolution (a printer that failed)
    // gets one pixel and one pixel per inch rather than a division by zero.
    const int dpiX = std::max(1, printer.DpiX());
    const int dpiY = std::max(1, printer.DpiY());
    const int W = std::max(1, printer.Szerokosc());
    const int H = std::max(1, printer.Wysokosc());

    u.lewy = Obetnij(leftMm * dpiX / 25.4);
    const int prawy = Obetnij(rightMm * dpiX / 25.4);
    u.gorny = Obetnij(topMm * dpiY / 25.4);
    const int dolny = Obetnij(bottomMm * dpiY / 25.4);
    u.pasTytulu = Obetnij(10 * dpiY / 25.4);

    u.scaleX = dpiX * static_cast<double>(zoom) / ekranX;
    u.scaleY = dpiY * static_cast<double>(zoom) / ekranY;
    u.podgladX = static_cast<double>(previewWidth) / W;
    u.podgladY = static_cast<double>(previewHeight) / H;
    u.podgladCzcionki = (static_cast<double>(previewWidth) / ekranX) / (static_cast<double>(W) / dpiX);
    u.nastepnyArkusz = false;

    int k0 = fixedCols_, k1 = ColCount(), w0 = fixedRows_, w1 = RowCount();
    if (selectionOnly) {
        k0 = sel_.Left;
        k1 = sel_.Right + 1;
        w0 = sel_.Top;
        w1 = sel_.Bottom + 1;
    }

    u.kolumny = Pasy(szer_, headerColumn ? fixedCols_ : 0, k0, k1, u.scaleX, u.lewy, W - prawy, u.lewy + 1);

    // A table that follows an earlier one on the sheet starts a title band
    // below it, or on a new sheet when not even its first row fits there.
    const int nowyArkusz = u.pasTytulu + u.gorny;
    const int naglowki = headerRow ? fixedRows_ : 0;
    int y = nowyArkusz;
    if (startY != 0) {
        y = startY + u.pasTytulu;
        const int r = headerRow ? 0 : w0;
        // The headers may fit below the earlier table while the first row
        // of the range does not: the table then goes to a new sheet rather
        // than leave its headers alone there.
        int poPierwszym = y;
        for (int i = 0; i < naglowki; ++i) poPierwszym = Obetnij(wys_[static_cast<size_t>(i)] * u.scaleY + poPierwszym);
        poPierwszym = Obetnij(wys_[static_cast<size_t>(w0)] * u.scaleY + poPierwszym);
        if (y > H - dolny - Obetnij(wys_[static_cast<size_t>(r)] * u.scaleY) || poPierwszym > H - dolny) {
            u.nastepnyArkusz = true;
            y = nowyArkusz;
        }
    }
    u.wiersze = Pasy(wys_, naglowki, w0, w1, u.scaleY, y, H - dolny, nowyArkusz + 1);
    u.pierwszyY = y;
    return static_cast<int>((u.kolumny.size() - 1) * (u.wiersze.size() - 1));
}

void TCellEdi::OpisStrony(int page, int& px, int& py, int& x1, int& y1, int& x2, int& y2, int& left, int& top,
                          bool& headerColumn, bool& headerRow) const {
    const UkladStron& u = strony_;
    const int wierszePasow = static_cast<int>(u.wiersze.size()) - 1;
    const int strony = wierszePasow * (static_cast<int>(u.kolumny.size()) - 1);
    page = std::clamp(page, 0, strony - 1);  // a page beyond the layout describes the nearest one
    px = page / wierszePasow;
    py = page % wierszePasow;
    x1 = u.kolumny[static_cast<size_t>(px)];
    x2 = u.kolumny[static_cast<size_t>(px) + 1] - 1;
    y1 = u.wiersze[static_cast<size_t>(py)];
    y2 = u.wiersze[static_cast<size_t>(py) + 1] - 1;
    left = u.lewy;
    top = py == 0 ? u.pierwszyY : u.gorny + u.pasTytulu;
    headerColumn = px == 0 && u.kolumnaNaglowka;
    headerRow = py == 0 && u.wierszNaglowka;
}

bool TCellEdi::DrukujStrone(QPainter& canvas, int page, int& y, const std::string& title, bool preview,
                            bool titleOnEveryPage) {
    UkladStron& u = strony_;
    const int strony = static_cast<int>((u.kolumny.size() - 1) * (u.wiersze.size() - 1));
    if (page < 0 || page >= strony) return false;
    int px, py, x1, y1, x2, y2, left, top;
    bool kolumnaNaglowka, wierszNaglowka;
    OpisStrony(page, px, py, x1, y1, x2, y2, left, top, kolumnaNaglowka, wierszNaglowka);

    const std::string tekst = (page == 0 || titleOnEveryPage)
                                  ? title
                                  : " [x=" + std::to_string(px + 1) + " : y=" + std::to_string(py + 1) + "]";
    const double fx = preview ? u.podgladX : 1.0;
    const double fy = preview ? u.podgladY : 1.0;
    const double ff = preview ? u.podgladCzcionki : 1.0;

    uklad::TOpisCzcionki czcionka = font_;
    czcionka.Rozmiar = 10;
    QFont f = QCzcionka(czcionka);
    f.setPointSize(std::max(1, Obetnij(10 * ff)));
    canvas.setFont(f);

    // The table goes to a new sheet: the caller starts one and asks again.
    // A preview only looks and leaves the flag to the printing.
    if (u.nastepnyArkusz) {
        if (!preview) u.nastepnyArkusz = false;
        y = 0;
        return false;
    }

    const QFontMetrics miary(f, canvas.device());
    const int tx = Obetnij(left * fx);
    const int ty = Obetnij((top - (miary.height() + u.pasTytulu) / 2) * fy);
    const QPen pioro = canvas.pen();
    canvas.setPen(KolorNaEkranie(font_.Kolor));
    canvas.drawText(QPoint(tx, ty + miary.ascent()), plat::QTekst(tekst));
    canvas.setPen(pioro);

    y = Obetnij(top * fy);
    int dol = y;
    const double skala = u.zoom * ff;
    for (int i = wierszNaglowka ? 0 : y1; i <= y2; ++i) {
        if (wierszNaglowka && i >= fixedRows_ && i < y1) continue;
        const int gora = dol;
        dol = Obetnij(wys_[static_cast<size_t>(i)] * u.scaleY * fy + dol);
        y = std::max(y, dol);
        int prawa = Obetnij(left * fx);
        for (int j = kolumnaNaglowka ? 0 : x1; j <= x2; ++j) {
            if (kolumnaNaglowka && j >= fixedCols_ && j < x1) continue;
            const int lewa = prawa;
            prawa = Obetnij(szer_[static_cast<size_t>(j)] * u.scaleX * fx + prawa);
            kresl_oczko(canvas, true, j, i, QRect(lewa, gora, prawa - lewa, dol - gora), 0, u.trybKoloru, skala);
            const QPoint obrys[] = {{lewa, gora}, {prawa, gora}, {prawa, dol}, {lewa, dol}, {lewa, gora}};
            canvas.drawPolyline(obrys, 5);
        }
    }
    return true;
}

// --- Layout blocks.

uklad::TUkladSiatki TCellEdi::DajUklad() const {
    uklad::TUkladSiatki u;
    u.Font = font_;
    u.FontInfo = fontInfo_;
    u.FontKursor = fontKursor_;
    u.DefaultJust = defaultJust_;
    u.DefaultJustVert = defaultJustVert_;
    u.DefaultSzerIo = defaultSzerIo_;
    u.DefaultWysIo = defaultWysIo_;
    u.EkstraKolorHorGrad = ekstraKolorHorGrad_;
    u.EkstraKolorZmiana = ekstraKolorZmiana_;
    u.InfoKolor = infoKolor_;
    u.KursorKolor = kursorKolor_;
    u.OczkoKolor = oczkoKolor_;
    u.TurboMyszRuchKolor = turboMyszRuchKolor_;
    u.TurboMyszDragKolor = turboMyszDragKolor_;
    u.TurboMyszRuch = turboMyszRuch_;
    u.FixedCols = fixedCols_;
    u.FixedRows = fixedRows_;
    // A default column gives its design width, however wide it is fitted.
    u.ColWidths.resize(szer_.size());
    for (size_t i = 0; i < szer_.size(); ++i) u.ColWidths[i] = wybrana_[i] ? szer_[i] : projekt_[i];
    u.RowHeights.resize(wys_.size());
    for (size_t i = 0; i < wys_.size(); ++i) u.RowHeights[i] = wybranaWys_[i] ? wys_[i] : projektWys_[i];
    return u;
}

void TCellEdi::UstawUklad(const uklad::TUkladSiatki& u) {
    font_ = u.Font;
    fontInfo_ = u.FontInfo;
    fontKursor_ = u.FontKursor;
    defaultJust_ = u.DefaultJust;
    defaultJustVert_ = u.DefaultJustVert;
    defaultSzerIo_ = u.DefaultSzerIo;
    defaultWysIo_ = u.DefaultWysIo;
    ekstraKolorHorGrad_ = u.EkstraKolorHorGrad;
    ekstraKolorZmiana_ = u.EkstraKolorZmiana;
    infoKolor_ = u.InfoKolor;
    kursorKolor_ = u.KursorKolor;
    oczkoKolor_ = u.OczkoKolor;
    turboMyszRuchKolor_ = u.TurboMyszRuchKolor;
    turboMyszDragKolor_ = u.TurboMyszDragKolor;
    turboMyszRuch_ = u.TurboMyszRuch;
    // The counts first, so that the fixed counts read last always fit. A
    // width (height) is chosen unless it is the column's (row's) design
    // size (a column or row the grid had not, that of the last one).
    const size_t bylo = projekt_.size();
    const int ostatniProjekt = projekt_.back();
    const size_t byloWierszy = projektWys_.size();
    const int ostatniProjektWys = projektWys_.back();
    SetColCount(static_cast<int>(u.ColWidths.size()));
    for (size_t i = 0; i < u.ColWidths.size() && i < szer_.size(); ++i) {
        szer_[i] = std::clamp(u.ColWidths[i], 0, NajwiekszyRozmiar);
        if (i >= bylo) projekt_[i] = ostatniProjekt;
        wybrana_[i] = szer_[i] != projekt_[i];
    }
    SetRowCount(static_cast<int>(u.RowHeights.size()));
    for (size_t i = 0; i < u.RowHeights.size() && i < wys_.size(); ++i) {
        wys_[i] = std::clamp(u.RowHeights[i], 0, NajwiekszyRozmiar);
        if (i >= byloWierszy) projektWys_[i] = ostatniProjektWys;
        wybranaWys_[i] = wys_[i] != projektWys_[i];
    }
    SetFixedCols(u.FixedCols);
    SetFixedRows(u.FixedRows);
    DopasujWysokosci();
}

void TCellEdi::zapisz2005(plat::PisarzBajtow& s, char litera) const { uklad::zapisz2005(s, DajUklad(), litera); }
void TCellEdi::zapisz2004(plat::PisarzBajtow& s) const { uklad::zapisz2004(s, DajUklad()); }
void TCellEdi::zapisz2002(plat::PisarzBajtow& s) const { uklad::zapisz2002(s, DajUklad()); }

void TCellEdi::odczytaj2005(plat::CzytnikBajtow& s) {
    uklad::TUkladSiatki u = DajUklad();
    if (uklad::odczytaj2005(s, u)) UstawUklad(u);
}

void TCellEdi::odczytaj2004(plat::CzytnikBajtow& s) {
    uklad::TUkladSiatki u = DajUklad();
    uklad::odczytaj2004(s, u);
    UstawUklad(u);
}

void TCellEdi::odczytaj2002(plat::CzytnikBajtow& s) {
    uklad::TUkladSiatki u = DajUklad();
    uklad::odczytaj2002(s, u);
    UstawUklad(u);
}

}  // namespace Celledi
