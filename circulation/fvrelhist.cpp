#include "fvrelhist.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <limits>
#include <optional>

#include <QClipboard>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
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
#include "qtekst.h"

Tffvrelhist* ffvrelhist = nullptr;

namespace {

constexpr int kStanOkna = 20;  // the chart window's block among the window states

// Whether drawing a shape of an opaque colour a second time leaves every
// pixel as the first time left it: no smoothing, and the source painted over.
bool PowtorkaBezZmian(const QPainter& p) {
    return !(p.renderHints() & QPainter::Antialiasing) && p.compositionMode() == QPainter::CompositionMode_SourceOver;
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

// Texts laid out from the layouts of their characters and of each pair of
// neighbours: a text of Latin letters, digits, punctuation and spaces whose
// every pair of neighbours keeps the glyphs of its two characters gets those
// glyphs, each after the one before it by the distance between them in their
// pair, and the width of the distances and the last glyph's advance. Texts
// of other characters, of a pair joined or replaced by the shaper (a
// ligature) or needing another font are left to the full layout.
class TUkladyPar {
public:
    TUkladyPar(const QFont& font, QPaintDevice* urzadzenie)
        : font_(font), urzadzenie_(urzadzenie), miary_(font, urzadzenie) {}

    // The glyphs of t with the baseline starting at (0, 0), and the width
    // QFontMetrics gives; false when t needs the full layout.
    bool Uloz(const QString& t, QRawFont& font, QList<quint32>& glify, QList<QPointF>& pozycje, int& szerokosc) {
        const qsizetype n = t.size();
        if (n == 0) return false;
        for (qsizetype i = 0; i < n; ++i)
            if (!Znak(t[i].unicode())) return false;
        glify.resize(n);
        pozycje.resize(n);
        const TZnak* z = Znak(t[0].unicode());
        qreal x = z->x;
        for (qsizetype i = 0;; ++i) {
            glify[i] = z->glif;
            pozycje[i] = QPointF(x, 0);
            if (i + 1 == n) break;
            const qreal odstep = Para(t[i].unicode(), t[i + 1].unicode());
            if (std::isnan(odstep)) return false;
            x += odstep;
            z = Znak(t[i + 1].unicode());
        }
        szerokosc = qRound(x - pozycje[0].x() + z->przesuniecie);
        font = fontGlifow_;
        return true;
    }

private:
    static constexpr char16_t kOd = 0x20, kDo = 0x250;
    struct TZnak {
        quint32 glif = 0;
        qreal x = 0, przesuniecie = 0;
    };

    // The glyphs of s as the full layout places them, one run of them.
    bool Glify(const QString& s, QGlyphRun& przebieg) {
        QTextLayout uklad(s, font_, urzadzenie_);
        uklad.beginLayout();
        const QTextLine linia = uklad.createLine();
        uklad.endLayout();
        const QList<QGlyphRun> przebiegi = uklad.glyphRuns();
        if (przebiegi.size() != 1 || przebiegi[0].glyphIndexes().size() != s.size()) return false;
        przebieg = przebiegi[0];
        const QList<QPointF> p = przebieg.positions();
        for (const QPointF& q : p)
            if (q.y() != linia.y() + linia.ascent()) return false;
        return true;
    }

    static bool Prosty(char16_t c) {
        return c >= kOd && c < kDo && !(c >= 0x7F && c < 0xA0) && c != QChar::SoftHyphen;
    }

    const TZnak* Znak(char16_t c) {
        if (!Prosty(c)) return nullptr;
        if (znaki_.empty()) znaki_.resize(kDo - kOd);
        std::optional<TZnak>& z = znaki_[c - kOd];
        if (!sprawdzony_[c - kOd]) {
            sprawdzony_[c - kOd] = true;
            QGlyphRun r;
            if (Glify(QString(QChar(c)), r) && (!maFont_ || r.rawFont() == fontGlifow_)) {
                if (!maFont_) fontGlifow_ = r.rawFont();
                maFont_ = true;
                z = TZnak{r.glyphIndexes()[0], r.positions()[0].x(), miary_.horizontalAdvance(QString(QChar(c)))};
            }
        }
        return z ? &*z : nullptr;
    }

    // The distance from the glyph of a to that of b laid out together; NaN
    // when the pair does not keep the glyphs of its characters.
    qreal Para(char16_t a, char16_t b) {
        const size_t k = static_cast<size_t>(a - kOd) * (kDo - kOd) + static_cast<size_t>(b - kOd);
        if (pary_.empty()) pary_.assign(static_cast<size_t>(kDo - kOd) * (kDo - kOd), kNieznana);
        qreal& o = pary_[k];
        if (o == kNieznana) {
            o = std::numeric_limits<qreal>::quiet_NaN();
            QGlyphRun r;
            const QChar para[2] = {QChar(a), QChar(b)};
            const QString s(para, 2);
            if (Glify(s, r) && r.rawFont() == fontGlifow_ && r.glyphIndexes()[0] == Znak(a)->glif &&
                r.glyphIndexes()[1] == Znak(b)->glif && r.positions()[0].x() == Znak(a)->x)
                o = r.positions()[1].x() - r.positions()[0].x();
        }
        return o;
    }

    static constexpr qreal kNieznana = -std::numeric_limits<qreal>::infinity();
    QFont font_;
    QPaintDevice* urzadzenie_;
    QFontMetricsF miary_;
    QRawFont fontGlifow_;
    bool maFont_ = false;
    std::vector<std::optional<TZnak>> znaki_;
    std::bitset<kDo - kOd> sprawdzony_;
    std::vector<qreal> pary_;
};

// The labels of a chart's bars and of its values, laid out once for the
// font and the device they are drawn on: a repaint then only places their
// glyphs, and the texts of one font go to the painter in one call, in the
// order the chart draws them. Equal texts are laid out once.
class TNapisyWykresu {
public:
    // A text laid out: its width as the painter's font metrics measure it,
    // and its glyphs font by font with the baseline starting at (0, 0).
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
        std::vector<TPrzebieg> przebiegi;
    };

    TNapisyWykresu(const std::vector<std::string>& etykiety, const std::vector<double>& wartosci,
                   bool etykietyWartosci) {
        for (size_t i = 0; i < etykiety.size(); ++i) {
            Etykiety.push_back(Indeks(plat::QTekst(etykiety[i])));
            const bool wartosc = etykietyWartosci && i < wartosci.size() && wartosci[i] > 0;
            Wartosci.push_back(wartosc ? Indeks(plat::QTekst(TekstWartosci(wartosci[i]))) : -1);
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
        for (size_t k = 0; k < teksty_.size(); ++k) {
            TUklad& u = uklady_[k];
            TUklad::TPrzebieg r;
            if (pary.Uloz(teksty_[k], r.font, r.glify, r.pozycje, u.szerokosc)) {
                u.przebiegi.push_back(std::move(r));
                continue;
            }
            u.szerokosc = m.horizontalAdvance(teksty_[k]);
            u.jakoTekst = teksty_[k].contains(QChar::SoftHyphen);
            if (teksty_[k].isEmpty() || u.jakoTekst) continue;
            QTextLayout uklad(teksty_[k], p.font(), d);
            uklad.beginLayout();
            const QTextLine linia = uklad.createLine();
            uklad.endLayout();
            const QPointF bazowa(0, linia.y() + linia.ascent());
            for (const QGlyphRun& r : uklad.glyphRuns()) {
                QList<QPointF> pozycje = r.positions();
                for (QPointF& q : pozycje) q -= bazowa;
                u.przebiegi.push_back({r.rawFont(), r.glyphIndexes(), std::move(pozycje)});
            }
        }
        glifow_ = 0;
        for (const std::vector<int>* napisy : {&Etykiety, &Wartosci})
            for (int k : *napisy)
                if (k >= 0)
                    for (const TUklad::TPrzebieg& r : Uklad(k).przebiegi) glifow_ += r.glify.size();
        font_ = p.font();
        dpiX_ = dpiX;
        dpiY_ = dpiY;
        ulozone_ = true;
    }

    const QString& Tekst(int k) const { return teksty_[static_cast<size_t>(k)]; }
    // Valid after Uloz.
    const TUklad& Uklad(int k) const { return uklady_[static_cast<size_t>(k)]; }
    // The glyphs of all labels together.
    qsizetype Glifow() const { return glifow_; }

    // The text of each bar label and of each value label; -1 for a value
    // that gets no label.
    std::vector<int> Etykiety, Wartosci;

private:
    int Indeks(const QString& tekst) {
        const auto it = indeksy_.constFind(tekst);
        if (it != indeksy_.constEnd()) return it.value();
        const int k = static_cast<int>(teksty_.size());
        indeksy_.insert(tekst, k);
        teksty_.push_back(tekst);
        return k;
    }

    std::vector<QString> teksty_;
    QHash<QString, int> indeksy_;
    std::vector<TUklad> uklady_;
    qsizetype glifow_ = 0;
    QFont font_;
    int dpiX_ = 0, dpiY_ = 0;
    bool ulozone_ = false;
};

namespace {

// Glyphs gathered in drawing order and handed to the painter one font at a time.
class TGlify {
public:
    TGlify(QPainter& p, qsizetype glifow) : p_(p) {
        indeksy_.reserve(glifow);
        pozycje_.reserve(glifow);
    }
    ~TGlify() { Rysuj(); }

    void Dodaj(const TNapisyWykresu::TUklad& u, QPointF baza) {
        for (const TNapisyWykresu::TUklad::TPrzebieg& r : u.przebiegi) {
            if (!(r.font == font_)) {
                Rysuj();
                font_ = r.font;
            }
            indeksy_.append(r.glify);
            for (const QPointF& q : r.pozycje) pozycje_.append(q + baza);
        }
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
    }

private:
    QPainter& p_;
    QRawFont font_;
    QList<quint32> indeksy_;
    QList<QPointF> pozycje_;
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
        // text gives; other devices (a printer) get the texts themselves.
        const QFont& f = p.font();
        const bool glify = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster &&
                           p.pen().style() != Qt::NoPen && !f.underline() && !f.overline() && !f.strikeOut();
        TNapisyWykresu& n = *napisy_;
        n.Uloz(p);
        TGlify zbior(p, glify ? n.Glifow() : 0);
        // Text k centred on c with its top at gorny.
        auto napis = [&](int k, int c, int gorny) {
            const TNapisyWykresu::TUklad& u = n.Uklad(k);
            const int lewy = c - u.szerokosc / 2;
            if (glify && !u.jakoTekst) {
                zbior.Dodaj(u, QPointF(lewy, gorny + m.ascent()));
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
