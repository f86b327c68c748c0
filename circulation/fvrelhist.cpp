#include "fvrelhist.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "drukarka.h"
#include "okna.h"
#include "pomoc.h"
#include "prostokatokna.h"
#include "cp1250.h"
#include "qtekst.h"

Tffvrelhist* ffvrelhist = nullptr;

namespace {

constexpr int kStanOkna = 20;  // the chart window's block among the window states

// Whether drawing a shape of an opaque colour a second time leaves every
// pixel as the first time left it: no smoothing, and the source painted over.
bool PowtorkaBezZmian(const QPainter& p) {
    return !(p.renderHints() & QPainter::Antialiasing) && p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// Whether the raster draws the painter's glyphs from pictures it keeps:
// glyphs smaller than 64 pixels.
bool GlifyJakoObrazy(const QPainter& p) {
    constexpr qreal granica = 64;
    const QTransform t = p.deviceTransform();
    return t.type() < QTransform::TxProject &&
           (p.fontInfo().pixelSize() + 1) * std::sqrt(std::abs(t.determinant())) < granica;
}

}  // namespace

// The drawing area of the chart window.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    TPaintBox(Tffvrelhist* okno, QWidget* rodzic) : QWidget(rodzic), okno_(okno) {
        setObjectName("PaintBox1");
        setAutoFillBackground(true);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPixelSize(11);
        setFont(f);
    }

protected:
    // The chart is drawn once into a picture of the box's size; a repaint
    // with the same data, size, font and colours only shows that picture.
    void paintEvent(QPaintEvent*) override {
        const qreal skala = devicePixelRatioF();
        const QSize rozmiar = size() * skala;
        if (obraz_.size() != rozmiar || obraz_.devicePixelRatioF() != skala || wersja_ != okno_->Wersja()) {
            obraz_ = QPixmap(rozmiar);
            obraz_.setDevicePixelRatio(skala);
            obraz_.fill(palette().color(backgroundRole()));
            QPainter q(&obraz_);
            q.setFont(font());
            okno_->Rysuj(q, width(), height());
            wersja_ = okno_->Wersja();
        }
        QPainter p(this);
        p.drawPixmap(0, 0, obraz_);
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange) obraz_ = QPixmap();
        QWidget::changeEvent(e);
    }

private:
    Tffvrelhist* okno_;
    QPixmap obraz_;
    uint64_t wersja_ = 0;
};

TWykres::TWykres(int lewy, int gorny, int szerokosc, int wysokosc, double srodekX, double srodekY,
                 double szerokoscSwiata, double wysokoscSwiata, QPainter* plotno)
    : Skala(lewy, gorny, szerokosc, wysokosc, srodekX, srodekY, szerokoscSwiata, wysokoscSwiata),
      plotno_(plotno),
      srodekX_(srodekX),
      srodekY_(srodekY),
      szerokosc_(szerokoscSwiata),
      wysokosc_(wysokoscSwiata) {}

void TWykres::Siatka(double x0, double y0, double xOd, double xDo, double yOd, double yDo, double krokX, double krokY,
                     uint32_t kolor) {
    const QPen stare = plotno_->pen();
    QPen pioro = stare;
    pioro.setColor(plat::QKolor(kolor));
    plotno_->setPen(pioro);
    // Lines of one colour that land on the same pixels: drawing one of them
    // gives the picture of drawing them all.
    const bool razWystarczy = PowtorkaBezZmian(*plotno_);
    auto piksele = [&](const std::vector<double>& pozycje, auto naPiksel) {
        std::vector<int> p;
        p.reserve(pozycje.size());
        for (double v : pozycje) p.push_back(naPiksel(v));
        if (razWystarczy) {
            std::sort(p.begin(), p.end());
            p.erase(std::unique(p.begin(), p.end()), p.end());
        }
        return p;
    };
    const int gora = Skala.Y(yOd), dol = Skala.Y(yDo);
    for (int x : piksele(PozycjeLinii(x0, xOd, xDo, krokX), [&](double v) { return Skala.X(v); }))
        plotno_->drawLine(x, gora, x, dol);
    const int lewa = Skala.X(xOd), prawa = Skala.X(xDo);
    for (int y : piksele(PozycjeLinii(y0, yOd, yDo, krokY), [&](double v) { return Skala.Y(v); }))
        plotno_->drawLine(lewa, y, prawa, y);
    plotno_->setPen(stare);
}

void TWykres::SiatkaCala(double x0, double y0, double krokX, double krokY, uint32_t kolor) {
    Siatka(x0, y0, srodekX_ - szerokosc_ / 2, srodekX_ + szerokosc_ / 2, srodekY_ - wysokosc_ / 2,
           srodekY_ + wysokosc_ / 2, krokX, krokY, kolor);
}

void TWykres::Slupek(double a, double b, int grubosc, double podstawa, uint32_t kolor) {
    const QPen pioro = plotno_->pen();
    const QBrush pedzel = plotno_->brush();
    plotno_->setPen(plat::QKolor(kolor));
    plotno_->setBrush(plat::QKolor(kolor));
    const int pol = grubosc / 2;
    plotno_->drawRect(QRect(QPoint(Skala.X(a) - pol, Skala.Y(b)), QPoint(Skala.X(a) + pol, Skala.Y(podstawa))).normalized());
    plotno_->setPen(pioro);
    plotno_->setBrush(pedzel);
}

void TWykres::Slupki(const std::vector<double>& wartosci, int grubosc, double podstawa, uint32_t kolor) {
    if (!PowtorkaBezZmian(*plotno_)) {
        for (size_t i = 0; i < wartosci.size(); ++i) Slupek(i + 0.5, wartosci[i], grubosc, podstawa, kolor);
        return;
    }
    const QPen pioro = plotno_->pen();
    const QBrush pedzel = plotno_->brush();
    plotno_->setPen(plat::QKolor(kolor));
    plotno_->setBrush(plat::QKolor(kolor));
    const int pol = grubosc / 2;
    const int podstawaY = Skala.Y(podstawa);
    // Every bar of a column reaches the base line: together they cover one
    // rectangle from the farthest end to the base line.
    for (size_t i = 0; i < wartosci.size();) {
        const int x = Skala.X(i + 0.5);
        int od = podstawaY, do_ = podstawaY;
        for (; i < wartosci.size() && Skala.X(i + 0.5) == x; ++i) {
            const int y = Skala.Y(wartosci[i]);
            od = std::min(od, y);
            do_ = std::max(do_, y);
        }
        plotno_->drawRect(QRect(QPoint(x - pol, od), QPoint(x + pol, do_)).normalized());
    }
    plotno_->setPen(pioro);
    plotno_->setBrush(pedzel);
}

// Where the glyphs of one font leave ink on a raster: for each glyph and
// each of the 64 places between two pixels that a glyph position tells
// apart, the pixels a draw of the glyph may change, row by row from the
// pixel of its position. Found by drawing the glyphs on two plain
// backgrounds of the device's format and looking which pixels changed.
class TSladyGlifow {
public:
    struct TSlad {
        int16_t x = 0, y = 0, wierszy = 0;
        bool zawsze = true;  // not known: the glyph is always drawn
        uint32_t maski = 0;  // the first row's mask in Maski(); bit k is pixel x + k
    };

    explicit TSladyGlifow(const QRawFont& font) : font_(font) {}
    const QRawFont& Font() const { return font_; }

    // The key of glyph g at sub-pixel place u (0 to 63), -1 for a glyph
    // that is not followed.
    int32_t Klucz(quint32 g, int u) {
        if (g >= kGlifow) return -1;
        const size_t k = static_cast<size_t>(g) * 64 + static_cast<size_t>(u);
        if (indeksy_.size() <= k) indeksy_.resize((static_cast<size_t>(g) + 1) * 64, -1);
        if (indeksy_[k] < 0) {
            indeksy_[k] = static_cast<int32_t>(klucze_.size());
            klucze_.push_back({g, u});
        }
        return indeksy_[k];
    }

    // Finds the ink of every key for images of format f drawn with the
    // painter's pen and hints unless found for them already.
    void Znajdz(const QPainter& p, QImage::Format f) {
        if (znalezione_ == klucze_.size() && format_ == f && wskazowki_ == p.renderHints() && pioro_ == p.pen())
            return;
        format_ = f;
        wskazowki_ = p.renderHints();
        pioro_ = p.pen();
        znalezione_ = klucze_.size();
        slady_.assign(klucze_.size(), {});
        maski_.clear();
        if (klucze_.empty()) return;
        QRectF zasieg;
        for (const auto& [g, u] : klucze_) zasieg |= font_.boundingRect(g);
        // A margin around the glyphs' box: ink found on a cell's edge may
        // go beyond it, and the glyph is then always drawn.
        const int lewo = static_cast<int>(std::floor(zasieg.left())) - 3,
                  gora = static_cast<int>(std::floor(zasieg.top())) - 3;
        const int szer = static_cast<int>(std::ceil(zasieg.right())) + 4 - lewo + 1,
                  wys = static_cast<int>(std::ceil(zasieg.bottom())) + 3 - gora + 1;
        if (szer > 256 || wys > 256) return;
        constexpr int kKolumn = 64;
        const int n = static_cast<int>(klucze_.size()), wierszy = (n + kKolumn - 1) / kKolumn;
        QList<quint32> glify;
        QList<QPointF> pozycje;
        for (int j = 0; j < n; ++j) {
            const auto& [g, u] = klucze_[static_cast<size_t>(j)];
            glify.append(g);
            pozycje.append(QPointF((j % kKolumn) * szer - lewo + u / 64.0, (j / kKolumn) * wys - gora));
        }
        QGlyphRun przebieg;
        przebieg.setRawFont(font_);
        przebieg.setGlyphIndexes(glify);
        przebieg.setPositions(pozycje);
        // A pixel is ink where either background changed.
        std::vector<uint8_t> zmiany(static_cast<size_t>(kKolumn * szer) * static_cast<size_t>(wierszy * wys));
        for (const QRgb tlo : {qRgb(255, 255, 255), qRgb(128, 128, 128)}) {
            QImage o(kKolumn * szer, wierszy * wys, f);
            o.fill(tlo);
            QPainter q(&o);
            q.setRenderHints(wskazowki_);
            q.setPen(pioro_);
            q.drawGlyphRun(QPointF(), przebieg);
            q.end();
            const int szerokosc = o.width(), wysokosc = o.height();
            for (int y = 0; y < wysokosc; ++y) {
                const QRgb* w = reinterpret_cast<const QRgb*>(o.constScanLine(y));
                uint8_t* z = &zmiany[static_cast<size_t>(y) * static_cast<size_t>(szerokosc)];
                for (int x = 0; x < szerokosc; ++x) z[x] |= w[x] != tlo;
            }
        }
        std::map<std::vector<uint64_t>, uint32_t> wspolne;
        for (int j = 0; j < n; ++j) {
            const int x0 = (j % kKolumn) * szer, y0 = (j / kKolumn) * wys;
            auto zmieniony = [&](int x, int y) {
                return zmiany[static_cast<size_t>(y0 + y) * static_cast<size_t>(kKolumn * szer) +
                              static_cast<size_t>(x0 + x)] != 0;
            };
            int xOd = szer, xDo = -1, yOd = wys, yDo = -1;
            for (int y = 0; y < wys; ++y)
                for (int x = 0; x < szer; ++x)
                    if (zmieniony(x, y)) {
                        xOd = std::min(xOd, x);
                        xDo = std::max(xDo, x);
                        yOd = std::min(yOd, y);
                        yDo = std::max(yDo, y);
                    }
            TSlad& s = slady_[static_cast<size_t>(j)];
            if (xDo < 0) {
                s.zawsze = false;
                continue;
            }
            if (xOd == 0 || yOd == 0 || xDo == szer - 1 || yDo == wys - 1 || xDo - xOd >= 64) continue;
            // Cell pixel (x, y) is pixel (x + lewo, y + gora) from the glyph's position.
            std::vector<uint64_t> m;
            for (int y = yOd; y <= yDo; ++y) {
                uint64_t w = 0;
                for (int x = xOd; x <= xDo; ++x)
                    if (zmieniony(x, y)) w |= uint64_t{1} << (x - xOd);
                m.push_back(w);
            }
            // Neighbouring places often give a glyph the same ink: its rows are kept once.
            const auto [it, nowe] = wspolne.try_emplace(std::move(m), static_cast<uint32_t>(maski_.size()));
            if (nowe) maski_.insert(maski_.end(), it->first.begin(), it->first.end());
            s = {static_cast<int16_t>(xOd + lewo), static_cast<int16_t>(yOd + gora),
                 static_cast<int16_t>(yDo - yOd + 1), false, it->second};
        }
    }

    const TSlad& Slad(int32_t klucz) const { return slady_[static_cast<size_t>(klucz)]; }
    const uint64_t* Maski(const TSlad& s) const { return maski_.data() + s.maski; }

private:
    static constexpr quint32 kGlifow = 8192;
    QRawFont font_;
    std::vector<int32_t> indeksy_;
    std::vector<std::pair<quint32, int>> klucze_;
    std::vector<TSlad> slady_;
    std::vector<uint64_t> maski_;
    size_t znalezione_ = std::numeric_limits<size_t>::max();
    QImage::Format format_ = QImage::Format_Invalid;
    QPainter::RenderHints wskazowki_;
    QPen pioro_;
};

// Which pixels of an image are black, the colour of the text: text drawn in
// black over black pixels leaves them as they are, so a glyph whose ink
// falls on black pixels only need not be drawn. Pixels outside the image
// count as black, as a draw does not reach them.
class TCzarnePiksele {
public:
    explicit TCzarnePiksele(const QImage& o)
        : o_(o), W_(o.width()), H_(o.height()), slow_(static_cast<size_t>((o.width() + 63) / 64 + 2)),
          bity_(slow_ * static_cast<size_t>(std::max(0, H_)), ~uint64_t{0}) {
        for (int y = 0; y < H_; ++y) {
            const QRgb* w = reinterpret_cast<const QRgb*>(o_.constScanLine(y));
            uint64_t* b = &bity_[static_cast<size_t>(y) * slow_ + 1];
            for (int x = 0; x < W_; ++x)
                if (!Czarny(w[x])) b[x >> 6] &= ~(uint64_t{1} << (x & 63));
        }
    }

    // Whether every pixel of the glyph's ink at (x, y) is black.
    bool Pokryty(const TSladyGlifow::TSlad& s, const uint64_t* maski, int x, int y) const {
        x += s.x;
        y += s.y;
        if (x < -64 || x >= W_) return true;
        const size_t b = static_cast<size_t>(x + 64), k = b & 63;
        for (int r = 0; r < s.wierszy; ++r) {
            const int w = y + r;
            if (w < 0 || w >= H_) continue;
            const uint64_t* slowa = &bity_[static_cast<size_t>(w) * slow_ + (b >> 6)];
            const uint64_t czarne = k ? (slowa[0] >> k) | (slowa[1] << (64 - k)) : slowa[0];
            if ((czarne & maski[r]) != maski[r]) return false;
        }
        return true;
    }

    // Reads again the pixels of the glyph's ink at (x, y) once it is drawn.
    void Odswiez(const TSladyGlifow::TSlad& s, const uint64_t* maski, int x, int y) {
        x += s.x;
        y += s.y;
        for (int r = 0; r < s.wierszy; ++r) {
            const int w = y + r;
            if (w < 0 || w >= H_) continue;
            const QRgb* piksele = reinterpret_cast<const QRgb*>(o_.constScanLine(w));
            for (uint64_t m = maski[r]; m; m &= m - 1) {
                const int px = x + std::countr_zero(m);
                if (px >= 0 && px < W_ && Czarny(piksele[px]))
                    bity_[static_cast<size_t>(w) * slow_ + 1 + static_cast<size_t>(px >> 6)] |= uint64_t{1}
                                                                                               << (px & 63);
            }
        }
    }

    // The image a painter draws on when the black pixels can be followed
    // on it: a black solid pen drawn over what is there, untransformed, on
    // an image of 32-bit opaque pixels; null otherwise.
    static const QImage* Obraz(QPainter& p) {
        const QPaintDevice* d = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
        if (!d || d->devType() != QInternal::Image) return nullptr;
        const QImage* o = static_cast<const QImage*>(d);
        const QPen& pioro = p.pen();
        if (o->format() != QImage::Format_RGB32 || pioro.brush().style() != Qt::SolidPattern ||
            pioro.color().rgba() != qRgb(0, 0, 0) || p.opacity() != 1.0 ||
            p.compositionMode() != QPainter::CompositionMode_SourceOver || !p.deviceTransform().isIdentity())
            return nullptr;
        return o;
    }

private:
    static bool Czarny(QRgb p) { return (p & 0xFFFFFF) == 0; }

    const QImage& o_;
    int W_, H_;
    size_t slow_;
    std::vector<uint64_t> bity_;  // a row: a word of margin, the pixels, a word of margin
};

// A glyph of a text laid out in pairs: its place from the text's start on
// the baseline in 64ths of a pixel, and the key of its ink.
struct TGlifPary {
    quint32 glif;
    int32_t x;
    int32_t slad;
};

// Texts laid out from the layouts of their characters and of each pair of
// neighbours: a text of Latin letters, digits, punctuation and spaces whose
// every pair of neighbours keeps the glyphs of its two characters gets those
// glyphs, each after the one before it by the distance between them in their
// pair, and the width of the distances and the last glyph's advance. This
// is the full layout where the shaper moves glyphs by pairs of neighbours
// (kerning) and joins at most two of them (a ligature). Texts of other
// characters, of a pair joined or replaced by the shaper or needing another
// font are left to the full layout.
class TUkladyPar {
public:
    TUkladyPar(const QFont& font, QPaintDevice* urzadzenie)
        : font_(font), urzadzenie_(urzadzenie), miary_(font, urzadzenie) {
        miejsca_.fill(-1);
    }

    // Appends the glyphs of t to glify and gives the width QFontMetrics
    // gives; false (glify as they were) when t needs the full layout.
    bool Uloz(QStringView t, std::vector<TGlifPary>& glify, int& szerokosc) {
        const qsizetype n = t.size();
        if (n == 0) return false;
        const size_t od = glify.size();
        int poprzednie = Miejsce(t[0].unicode());
        if (poprzednie < 0) return false;
        int32_t x = znaki_[static_cast<size_t>(poprzednie)].x;
        glify.push_back({znaki_[static_cast<size_t>(poprzednie)].glif, x, -1});
        for (qsizetype i = 1; i < n; ++i) {
            const int m = Miejsce(t[i].unicode());
            const int32_t odstep = m < 0 ? kNieproste : Para(poprzednie, m);
            if (odstep == kNieproste) {
                glify.resize(od);
                return false;
            }
            x += odstep;
            glify.push_back({znaki_[static_cast<size_t>(m)].glif, x, -1});
            poprzednie = m;
        }
        szerokosc = qRound((x - glify[od].x + znaki_[static_cast<size_t>(poprzednie)].przesuniecie) / 64.0);
        return true;
    }

    // The font of the glyphs; valid once a text was laid out.
    const QRawFont& Font() const { return fontGlifow_; }

private:
    static constexpr char16_t kOd = 0x20, kDo = 0x250;
    static constexpr size_t kZnakow = kDo - kOd;
    static constexpr int32_t kNieznana = std::numeric_limits<int32_t>::min(), kNieproste = kNieznana + 1;
    struct TZnak {
        quint32 glif = 0;
        int32_t x = 0, przesuniecie = 0;  // in 64ths of a pixel
        std::vector<int32_t> pary;        // the distance to each next character's place, or kNieznana
    };

    static int32_t Szescdziesiate(qreal v) { return static_cast<int32_t>(std::llround(v * 64)); }

    // The glyphs of s as the full layout places them, one run of them.
    bool Glify(const QString& s, QGlyphRun& przebieg) {
        QTextLayout uklad(s, font_, urzadzenie_);
        uklad.beginLayout();
        const QTextLine linia = uklad.createLine();
        uklad.endLayout();
        const QList<QGlyphRun> przebiegi = uklad.glyphRuns();
        if (przebiegi.size() != 1 || przebiegi[0].glyphIndexes().size() != s.size()) return false;
        przebieg = przebiegi[0];
        for (const QPointF& q : przebieg.positions())
            if (q.y() != linia.y() + linia.ascent()) return false;
        return true;
    }

    // The place of character c among those laid out, -1 for a character
    // that needs the full layout.
    int Miejsce(char16_t c) {
        if (c < kOd || c >= kDo || (c >= 0x7F && c < 0xA0) || c == QChar::SoftHyphen) return -1;
        int& m = miejsca_[c - kOd];
        if (m == -1) {
            m = -2;
            QGlyphRun r;
            if (Glify(QString(QChar(c)), r) && (znaki_.empty() || r.rawFont() == fontGlifow_)) {
                if (znaki_.empty()) fontGlifow_ = r.rawFont();
                m = static_cast<int>(znaki_.size());
                znaki_.push_back({r.glyphIndexes()[0], Szescdziesiate(r.positions()[0].x()),
                                  Szescdziesiate(miary_.horizontalAdvance(QString(QChar(c)))), {}});
                for (TZnak& z : znaki_) z.pary.resize(znaki_.size(), kNieznana);
                znakiMiejsc_.push_back(c);
            }
        }
        return m < 0 ? -1 : m;
    }

    // The distance from the glyph of place a to that of place b laid out
    // together; kNieproste when the pair does not keep their glyphs.
    int32_t Para(int a, int b) {
        int32_t& o = znaki_[static_cast<size_t>(a)].pary[static_cast<size_t>(b)];
        if (o == kNieznana) {
            o = kNieproste;
            const TZnak &za = znaki_[static_cast<size_t>(a)], &zb = znaki_[static_cast<size_t>(b)];
            const QChar para[2] = {QChar(znakiMiejsc_[static_cast<size_t>(a)]),
                                   QChar(znakiMiejsc_[static_cast<size_t>(b)])};
            QGlyphRun r;
            if (Glify(QString(para, 2), r) && r.rawFont() == fontGlifow_ && r.glyphIndexes()[0] == za.glif &&
                r.glyphIndexes()[1] == zb.glif && Szescdziesiate(r.positions()[0].x()) == za.x)
                o = Szescdziesiate(r.positions()[1].x()) - Szescdziesiate(r.positions()[0].x());
        }
        return o;
    }

    QFont font_;
    QPaintDevice* urzadzenie_;
    QFontMetricsF miary_;
    QRawFont fontGlifow_;
    std::array<int, kZnakow> miejsca_;  // -1 not seen yet, -2 needs the full layout
    std::vector<TZnak> znaki_;
    std::vector<char16_t> znakiMiejsc_;
};

// The labels of a chart's bars and of its values, laid out once for the
// font and the device they are drawn on: a repaint then only places their
// glyphs, and the texts of one font go to the painter in one call, in the
// order the chart draws them. Equal texts are laid out once.
class TNapisyWykresu {
public:
    // A text laid out: its width as the painter's font metrics measure it,
    // and its glyphs: laid out in pairs, or font by font with the baseline
    // starting at (0, 0).
    // A soft hyphen ends a line of a layout with a hyphen that the painter
    // does not draw: a text with one goes to the painter as text.
    struct TUklad {
        struct TPrzebieg {
            QRawFont font;
            QList<quint32> glify;
            QList<QPointF> pozycje;
        };
        int szerokosc = 0;
        bool jakoTekst = false;
        // The glyphs in GlifyPar() from od, ile of them; ile -1 when none.
        size_t od = 0;
        int ile = -1;
        std::vector<TPrzebieg> przebiegi;
    };

    TNapisyWykresu(const std::vector<std::string>& etykiety, const std::vector<double>& wartosci,
                   bool etykietyWartosci) {
        size_t znakow = 0;
        for (const std::string& e : etykiety) znakow += e.size();
        znaki_.reserve(znakow);
        Etykiety.reserve(etykiety.size());
        Wartosci.reserve(etykiety.size());
        std::unordered_map<std::string_view, int> indeksy;
        indeksy.reserve(etykiety.size());
        // Values repeat: each is written once.
        std::unordered_map<double, int> wartosciTekstow;
        for (size_t i = 0; i < etykiety.size(); ++i) {
            Etykiety.push_back(Indeks(indeksy, etykiety[i]));
            const bool wartosc = etykietyWartosci && i < wartosci.size() && wartosci[i] > 0;
            if (!wartosc) {
                Wartosci.push_back(-1);
                continue;
            }
            const auto [it, nowa] = wartosciTekstow.try_emplace(wartosci[i], 0);
            if (nowa) it->second = Dopisz(TekstWartosci(wartosci[i]));
            Wartosci.push_back(it->second);
        }
    }

    // Lays the texts out for the painter's font and device unless they are
    // laid out for them already.
    void Uloz(QPainter& p) {
        QPaintDevice* d = p.device();
        const int dpiX = d ? d->logicalDpiX() : 0, dpiY = d ? d->logicalDpiY() : 0;
        if (ulozone_ && font_ == p.font() && dpiX_ == dpiX && dpiY_ == dpiY) return;
        const QFontMetrics m = p.fontMetrics();
        TUkladyPar pary(p.font(), d);
        uklady_.assign(teksty_.size(), {});
        glifyPar_.clear();
        glifyPar_.reserve(znaki_.size());
        for (size_t k = 0; k < teksty_.size(); ++k) {
            TUklad& u = uklady_[k];
            const size_t od = glifyPar_.size();
            if (pary.Uloz(Widok(k), glifyPar_, u.szerokosc)) {
                u.od = od;
                u.ile = static_cast<int>(glifyPar_.size() - od);
                continue;
            }
            const QString tekst = Tekst(static_cast<int>(k));
            u.szerokosc = m.horizontalAdvance(tekst);
            u.jakoTekst = tekst.contains(QChar::SoftHyphen);
            if (tekst.isEmpty() || u.jakoTekst) continue;
            QTextLayout uklad(tekst, p.font(), d);
            uklad.beginLayout();
            const QTextLine linia = uklad.createLine();
            uklad.endLayout();
            const QPointF bazowa(0, linia.y() + linia.ascent());
            // The line's runs come in the order the text draws them, a run
            // for each change of face; the layout's own list gathers the
            // glyphs of each face into one run, in no fixed order.
            for (const QGlyphRun& r : linia.glyphRuns()) {
                QList<QPointF> pozycje = r.positions();
                for (QPointF& q : pozycje) q -= bazowa;
                u.przebiegi.push_back({r.rawFont(), r.glyphIndexes(), std::move(pozycje)});
            }
        }
        slady_.reset();
        if (!glifyPar_.empty()) {
            slady_ = std::make_unique<TSladyGlifow>(pary.Font());
            for (TGlifPary& g : glifyPar_) g.slad = slady_->Klucz(g.glif, g.x & 63);
        }
        glifow_ = 0;
        for (const std::vector<int>* napisy : {&Etykiety, &Wartosci})
            for (int k : *napisy)
                if (k >= 0) {
                    const TUklad& u = Uklad(k);
                    glifow_ += std::max(u.ile, 0);
                    for (const TUklad::TPrzebieg& r : u.przebiegi) glifow_ += r.glify.size();
                }
        font_ = p.font();
        dpiX_ = dpiX;
        dpiY_ = dpiY;
        ulozone_ = true;
    }

    QString Tekst(int k) const { return Widok(static_cast<size_t>(k)).toString(); }
    // Valid after Uloz.
    const TUklad& Uklad(int k) const { return uklady_[static_cast<size_t>(k)]; }
    // The glyphs of all labels together.
    qsizetype Glifow() const { return glifow_; }
    // The glyphs of the texts laid out in pairs, and where they leave ink
    // (null when there are none).
    const TGlifPary* GlifyPar() const { return glifyPar_.data(); }
    TSladyGlifow* Slady() { return slady_.get(); }

    // The text of each bar label and of each value label; -1 for a value
    // that gets no label.
    std::vector<int> Etykiety, Wartosci;

private:
    QStringView Widok(size_t k) const {
        return QStringView(znaki_.data() + teksty_[k].first, static_cast<qsizetype>(teksty_[k].second));
    }

    // The index of a label's text, equal texts once.
    int Indeks(std::unordered_map<std::string_view, int>& indeksy, const std::string& tekst) {
        const auto [it, nowy] = indeksy.try_emplace(tekst, 0);
        if (nowy) it->second = Dopisz(tekst);
        return it->second;
    }

    // Keeps a new text (code page 1250); its index.
    int Dopisz(std::string_view tekst) {
        static const std::array<char16_t, 256> kZnaki = [] {
            std::array<char16_t, 256> z{};
            for (int b = 0; b < 256; ++b) z[static_cast<size_t>(b)] = plat::ZnakCp1250(static_cast<unsigned char>(b));
            return z;
        }();
        teksty_.push_back({znaki_.size(), tekst.size()});
        for (unsigned char b : tekst) znaki_.push_back(kZnaki[b]);
        return static_cast<int>(teksty_.size() - 1);
    }

    // The texts one after another, and where each one lies.
    std::u16string znaki_;
    std::vector<std::pair<size_t, size_t>> teksty_;
    std::vector<TUklad> uklady_;
    std::vector<TGlifPary> glifyPar_;
    std::unique_ptr<TSladyGlifow> slady_;
    qsizetype glifow_ = 0;
    QFont font_;
    int dpiX_ = 0, dpiY_ = 0;
    bool ulozone_ = false;
};

namespace {

// Glyphs gathered in drawing order and handed to the painter one font at a
// time. With the black pixels of the device followed, a glyph whose ink
// falls on black only is left out, and the glyphs go to the painter every
// few texts: a glyph looked at before those drawn are seen is only drawn
// when it need not be.
class TGlify {
public:
    TGlify(QPainter& p, const TNapisyWykresu& napisy, TSladyGlifow* slady, TCzarnePiksele* czarne)
        : p_(p), glifyPar_(napisy.GlifyPar()), slady_(slady), czarne_(czarne) {
        const qsizetype glifow = czarne ? kPartia * 2 : napisy.Glifow();
        indeksy_.reserve(glifow);
        pozycje_.reserve(glifow);
    }
    ~TGlify() { Rysuj(); }

    // A text with its baseline starting at baza.
    void Dodaj(const TNapisyWykresu::TUklad& u, QPoint baza) {
        for (const TNapisyWykresu::TUklad::TPrzebieg& r : u.przebiegi) {
            Font(r.font, false);
            indeksy_.append(r.glify);
            for (const QPointF& q : r.pozycje) pozycje_.append(q + baza);
        }
        if (u.ile <= 0) return;
        Font(slady_->Font(), true);
        const TGlifPary* g = glifyPar_ + u.od;
        for (const TGlifPary* koniec = g + u.ile; g != koniec; ++g) {
            const int x = baza.x() + (g->x >> 6);
            if (czarne_ && g->slad >= 0) {
                const TSladyGlifow::TSlad& s = slady_->Slad(g->slad);
                if (!s.zawsze) {
                    if (czarne_->Pokryty(s, slady_->Maski(s), x, baza.y())) continue;
                    narysowane_.push_back({&s, x, baza.y()});
                }
            }
            indeksy_.append(g->glif);
            pozycje_.append(QPointF(x + (g->x & 63) / 64.0, baza.y()));
        }
        if (czarne_ && indeksy_.size() >= kPartia) Rysuj();
    }

    void Rysuj() {
        if (indeksy_.isEmpty()) return;
        QGlyphRun r;
        r.setRawFont(font_);
        r.setGlyphIndexes(indeksy_);
        r.setPositions(pozycje_);
        p_.drawGlyphRun(QPointF(), r);
        indeksy_.clear();
        pozycje_.clear();
        for (const TNarysowany& n : narysowane_) czarne_->Odswiez(*n.slad, slady_->Maski(*n.slad), n.x, n.y);
        narysowane_.clear();
    }

private:
    static constexpr qsizetype kPartia = 32;
    struct TNarysowany {
        const TSladyGlifow::TSlad* slad;
        int x, y;
    };

    void Font(const QRawFont& f, bool pary) {
        if (pary && fontPar_) return;
        if (!(f == font_)) {
            Rysuj();
            font_ = f;
        }
        fontPar_ = pary;
    }

    QPainter& p_;
    const TGlifPary* glifyPar_;
    TSladyGlifow* slady_;
    TCzarnePiksele* czarne_;
    QRawFont font_;
    bool fontPar_ = false;  // font_ is the font of the texts laid out in pairs
    QList<quint32> indeksy_;
    QList<QPointF> pozycje_;
    std::vector<TNarysowany> narysowane_;
};

}  // namespace

Tffvrelhist::Tffvrelhist(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("ffvrelhist");
    setWindowTitle(QStringLiteral("Histogram"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    setMinimumSize(200, 200);
    resize(419, 262);

    Panel1 = new QLabel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(40);
    Panel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto przycisk = [this](const char* nazwa, const QIcon& ikona, const char* podpowiedz) {
        QToolButton* b = plat::PlaskiPrzycisk(Panel1, ikona, QString::fromUtf8(podpowiedz), nazwa);
        b->setFixedSize(28, 28);
        return b;
    };
    SpeedButton1 = przycisk("SpeedButton1", style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Drukuj");
    SpeedButton3 = przycisk("SpeedButton3", QIcon(), "Eksportuj dane do Excela (do Schowka)");
    SpeedButton3->setText("X");
    SpeedButton2 = przycisk("SpeedButton2", style()->standardIcon(QStyle::SP_DialogCloseButton), "Koniec");
    Label1 = new QLabel(QString::fromUtf8("Po kliknięciu w przycisk z literą X otwórz Excela, stań w pustym obszarze i "
                                          "wykonaj operację Wklej (ctrl + V)."),
                        Panel1);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    auto* wiersz = new QHBoxLayout(Panel1);
    wiersz->setContentsMargins(4, 4, 4, 4);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton3, SpeedButton2}) wiersz->addWidget(w);
    wiersz->addWidget(Label1, 1);
    plat::PasekDoNapisu(*Panel1, *Label1, 40);

    PaintBox1 = new TPaintBox(this, this);
    QPalette tlo = PaintBox1->palette();
    tlo.setColor(QPalette::Window, palette().color(QPalette::Button));
    PaintBox1->setPalette(tlo);

    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    pion->addWidget(Panel1);
    pion->addWidget(PaintBox1, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tffvrelhist::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tffvrelhist::SpeedButton3Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tffvrelhist::SpeedButton2Click);
    PowiazOkno(kStanOkna, this);
}

Tffvrelhist::~Tffvrelhist() {
    PowiazOkno(kStanOkna, nullptr);
    if (ffvrelhist == this) ffvrelhist = nullptr;
}

bool Tffvrelhist::Ustaw(const std::string& tytul, int ileSlupkow, const double* wartosci, int ileEtykiet,
                        const std::string* etykiety, int podzialek, const std::string* etykietyOsi,
                        bool etykietyWartosci) {
    if (ileSlupkow <= 0 || !wartosci) return false;
    setWindowTitle(plat::QTekst(tytul + " "));
    wartosci_.assign(wartosci, wartosci + ileSlupkow);
    etykiety_.assign(etykiety, etykiety + (etykiety ? std::max(0, ileEtykiet) : 0));
    podzialek_ = podzialek;
    etykietyOsi_.assign(etykietyOsi, etykietyOsi + (etykietyOsi ? std::max(0, podzialek + 1) : 0));
    etykietyWartosci_ = etykietyWartosci;
    napisy_ = std::make_unique<TNapisyWykresu>(etykiety_, wartosci_, etykietyWartosci_);
    Skaluj();
    ++wersja_;
    PaintBox1->update();
    return true;
}

bool Tffvrelhist::UstawDane(const TDaneWykresu& d) {
    // The axis labels are read up to the divisions: without them no axis.
    const int podzialek = static_cast<int>(std::min<size_t>(static_cast<size_t>(std::max(d.podzialek, 0)),
                                                            d.etykietyOsi.empty() ? 0 : d.etykietyOsi.size() - 1));
    return Ustaw(d.tytul, static_cast<int>(d.wartosci.size()), d.wartosci.data(), static_cast<int>(d.etykiety.size()),
                 d.etykiety.data(), podzialek, d.etykietyOsi.data(), d.etykietyWartosci);
}

int Tffvrelhist::Pokaz(const std::string& tytul, int ileSlupkow, const double* wartosci, int ileEtykiet,
                       const std::string* etykiety, int podzialek, const std::string* etykietyOsi,
                       bool etykietyWartosci) {
    if (!Ustaw(tytul, ileSlupkow, wartosci, ileEtykiet, etykiety, podzialek, etykietyOsi, etykietyWartosci)) return 0;
    exec();
    return 1;
}

int Tffvrelhist::Pokaz(const TDaneWykresu& d) {
    if (!UstawDane(d)) return 0;
    exec();
    return 1;
}

void Tffvrelhist::Skaluj() {
    MinX = 0;
    MaxX = IleSlupkow();
    ZakresWartosci(wartosci_, MinY, MaxY);
}

void Tffvrelhist::Rysuj(QPainter& p, int W, int H) {
    if (!WykresRysowalny(IleSlupkow(), IleEtykiet(), podzialek_)) return;
    TWykres w(30, 10, W - 40, H - 30, (MinX + MaxX) / 2, (MinY + MaxY) / 2, MaxX - MinX, MaxY - MinY, &p);
    w.SiatkaCala(MinX, MinY, (MaxX - MinX) / IleEtykiet(), (MaxY - MinY) / podzialek_, 0x808080);
    w.Slupki(wartosci_, 10, MinY, 0xFF0000);
    const QFontMetrics m = p.fontMetrics();
    auto pisz = [&](int lewy, int gorny, const QString& t) { p.drawText(lewy, gorny + m.ascent(), t); };
    {
        // On a raster the laid-out glyphs give the pixels that drawing each
        // text gives while the raster keeps glyphs as pictures (up to a
        // size); larger glyphs and other devices (a printer) get the texts
        // themselves.
        const QFont& f = p.font();
        const bool glify = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
                           p.pen().style() != Qt::NoPen && !f.underline() && !f.overline() && !f.strikeOut() &&
                           GlifyJakoObrazy(p);
        TNapisyWykresu& n = *napisy_;
        n.Uloz(p);
        // Most labels of a crowded chart fall on labels drawn before them:
        // where these left black pixels only, a glyph changes nothing.
        const QImage* obraz = glify && n.Slady() ? TCzarnePiksele::Obraz(p) : nullptr;
        std::optional<TCzarnePiksele> czarne;
        if (obraz) {
            n.Slady()->Znajdz(p, obraz->format());
            czarne.emplace(*obraz);
        }
        TGlify zbior(p, n, n.Slady(), czarne ? &*czarne : nullptr);
        // Text k centred on c with its top at gorny.
        auto napis = [&](int k, int c, int gorny) {
            const TNapisyWykresu::TUklad& u = n.Uklad(k);
            const int lewy = c - u.szerokosc / 2;
            if (glify && !u.jakoTekst) {
                zbior.Dodaj(u, QPoint(lewy, gorny + m.ascent()));
                return;
            }
            zbior.Rysuj();
            pisz(lewy, gorny, n.Tekst(k));
        };
        for (int i = 0; i < IleEtykiet(); ++i) {
            const size_t j = static_cast<size_t>(i);
            const int c = w.Skala.X((MaxX - MinX) * (i + 0.5) / IleEtykiet() + MinX);
            napis(n.Etykiety[j], c, H - 15);
            if (n.Wartosci[j] >= 0) napis(n.Wartosci[j], c, std::max(w.Skala.Y(wartosci_[j]) - 10, 20));
        }
    }
    for (int k = 0; k <= podzialek_ && k < static_cast<int>(etykietyOsi_.size()); ++k)
        pisz(5, w.Skala.Y((MaxY - MinY) * k / podzialek_ + MinY) - 5, plat::QTekst(etykietyOsi_[static_cast<size_t>(k)]));
}

void Tffvrelhist::SpeedButton1Click() {
    QPrinter& programu = plat::DrukarkaProgramu();
    const plat::TPlikPdf plik = plat::WybierzPlikPdf(this, programu);
    if (plik == plat::TPlikPdf::Anulowany) return;
    const std::initializer_list<QWidget*> ukryte{SpeedButton1, SpeedButton3, SpeedButton2, Label1};
    for (QWidget* w : ukryte) w->hide();
    Panel1->setText(windowTitle());
    {
        plat::TDrukarka drukarka(programu);
        if (QPainter* p = drukarka.Plotno()) {
            const double skala = std::min(static_cast<double>(drukarka.Szerokosc()) / std::max(1, width()),
                                          static_cast<double>(drukarka.Wysokosc()) / std::max(1, height()));
            // The window as it stands, as wide as the page: the title panel
            // with its caption, then the chart, drawn as on the screen.
            p->save();
            p->scale(skala, skala);
            p->setFont(Panel1->font());
            p->drawText(QRect(0, 0, width() - 8, Panel1->height()), static_cast<int>(Panel1->alignment()),
                        Panel1->text());
            p->translate(PaintBox1->pos());
            p->setFont(PaintBox1->font());
            p->setClipRect(PaintBox1->rect());
            Rysuj(*p, PaintBox1->width(), PaintBox1->height());
            p->restore();
        }
        drukarka.Koniec();
    }
    // A file asked for this job is asked for again next time.
    if (plik == plat::TPlikPdf::Wybrany) programu.setOutputFileName(QString());
    Panel1->setText(QString());
    for (QWidget* w : ukryte) w->show();
}

std::string Tffvrelhist::TekstSchowka() const {
    return TekstSchowkaWykresu(plat::ZQTekstu(windowTitle()), etykiety_, wartosci_);
}

void Tffvrelhist::SpeedButton3Click() { QGuiApplication::clipboard()->setText(plat::QTekst(TekstSchowka())); }

void Tffvrelhist::SpeedButton2Click() { close(); }

void Tffvrelhist::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key == plat::VK_F1) {
        Key = 0;
        plat::PokazPomoc(450);
    }
}

void Tffvrelhist::KeyPress(char& Key) {
    if (Key == 27) {
        Key = 0;
        close();
    }
}

void Tffvrelhist::OddajStan(TStanOkna& stan) { OddajProstokat(*this, stan); }

void Tffvrelhist::WezStan(const TStanOkna& stan) { WezProstokat(*this, stan); }

#include "fvrelhist.moc"
