#include "fvrelhist.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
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
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        okno_->Rysuj(p, width(), height());
    }

private:
    Tffvrelhist* okno_;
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
    for (double x : PozycjeLinii(x0, xOd, xDo, krokX))
        plotno_->drawLine(Skala.X(x), Skala.Y(yOd), Skala.X(x), Skala.Y(yDo));
    for (double y : PozycjeLinii(y0, yOd, yDo, krokY))
        plotno_->drawLine(Skala.X(xOd), Skala.Y(y), Skala.X(xDo), Skala.Y(y));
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
    Skaluj();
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
    for (int i = 0; i < IleSlupkow(); ++i) w.Slupek(i + 0.5, wartosci_[static_cast<size_t>(i)], 10, MinY, 0xFF0000);
    const QFontMetrics m = p.fontMetrics();
    auto pisz = [&](int lewy, int gorny, const QString& t) { p.drawText(lewy, gorny + m.ascent(), t); };
    for (int i = 0; i < IleEtykiet(); ++i) {
        const int c = w.Skala.X((MaxX - MinX) * (i + 0.5) / IleEtykiet() + MinX);
        const QString etykieta = plat::QTekst(etykiety_[static_cast<size_t>(i)]);
        pisz(c - m.horizontalAdvance(etykieta) / 2, H - 15, etykieta);
        const double v = wartosci_[static_cast<size_t>(i)];
        if (etykietyWartosci_ && v > 0) {
            const QString t = plat::QTekst(TekstWartosci(v));
            pisz(c - m.horizontalAdvance(t) / 2, std::max(w.Skala.Y(v) - 10, 20), t);
        }
    }
    for (int k = 0; k <= podzialek_ && k < static_cast<int>(etykietyOsi_.size()); ++k)
        pisz(5, w.Skala.Y((MaxY - MinY) * k / podzialek_ + MinY) - 5, plat::QTekst(etykietyOsi_[static_cast<size_t>(k)]));
}

void Tffvrelhist::SpeedButton1Click() {
    const std::initializer_list<QWidget*> ukryte{SpeedButton1, SpeedButton3, SpeedButton2, Label1};
    for (QWidget* w : ukryte) w->hide();
    Panel1->setText(windowTitle());
    {
        plat::TDrukarka drukarka(plat::DrukarkaProgramu());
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
