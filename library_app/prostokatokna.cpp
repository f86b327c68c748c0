#include "prostokatokna.h"

#include "celledi.h"
#include "sesja.h"

#include <optional>

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

TProstokat Pulpit() {
    QScreen* ekran = QGuiApplication::primaryScreen();
    const QRect r = ekran ? ekran->virtualGeometry() : QRect(0, 0, 1920, 1080);
    return TProstokat{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool NaEkranie(const QWidget& okno) {
    return okno.isVisible() && okno.windowHandle() && okno.windowHandle()->isExposed();
}

// What a window that keeps a rectangle knows of its frame: the frame's
// widths as the window manager drew them when the window was last on the
// screen, and a rectangle given while the frame was not known, which waits
// for the window's next exposure. Until the window manager has framed a
// shown window, no one knows its frame (the widths the window system reports
// before are not the frame's); the window takes the rectangle with the
// frame it last had (none for a window never shown), its frame's top-left at
// the stored left and top. At the exposure the frame is known: the window
// loses the frame's widths that were not counted and its frame goes to the
// stored place again. Nothing else can move a window that is not on the
// screen, so this changes nothing the librarian did.
class TRamka : public QObject {
public:
    explicit TRamka(QWidget& okno) : QObject(&okno), okno_(okno) {
        okno.installEventFilter(this);
        Obserwuj();
        if (NaEkranie(okno)) znana_ = okno.windowHandle()->frameMargins();
    }

    // The window's own, nullptr when it has none yet.
    static TRamka* Okna(const QWidget& okno) {
        for (QObject* o : okno.children())
            if (auto* r = dynamic_cast<TRamka*>(o)) return r;
        return nullptr;
    }

    const std::optional<QMargins>& Znana() const { return znana_; }
    // The window took its rectangle, its frame at ramka and its inside of
    // that size, counting the frame's widths as zalozona.
    void Czekaj(const QPoint& ramka, const QSize& wnetrze, const QMargins& zalozona) {
        czeka_ = TCzeka{ramka, wnetrze, zalozona};
    }
    void NieCzekaj() { czeka_.reset(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The native window exists from the first show on.
        if (o == &okno_ && e->type() == QEvent::Show) Obserwuj();
        if (o == obserwowane_ && e->type() == QEvent::Expose && NaEkranie(okno_)) Obramowane();
        return false;
    }

private:
    struct TCzeka {
        QPoint ramka;
        QSize wnetrze;
        QMargins zalozona;
    };

    void Obserwuj() {
        QWindow* w = okno_.windowHandle();
        if (!w || w == obserwowane_) return;
        if (obserwowane_) obserwowane_->removeEventFilter(this);
        obserwowane_ = w;
        w->installEventFilter(this);
    }
    void Obramowane() {
        const QMargins m = okno_.windowHandle()->frameMargins();
        znana_ = m;
        if (!czeka_) return;
        const TCzeka c = *czeka_;
        czeka_.reset();
        // A side the window has not resized since keeps the stored size of
        // the frame.
        QSize s = okno_.size();
        if (s.width() == c.wnetrze.width())
            s.rwidth() -= m.left() + m.right() - c.zalozona.left() - c.zalozona.right();
        if (s.height() == c.wnetrze.height())
            s.rheight() -= m.top() + m.bottom() - c.zalozona.top() - c.zalozona.bottom();
        s = s.expandedTo(okno_.minimumSize()).boundedTo(okno_.maximumSize());
        okno_.setGeometry(QRect(c.ramka + QPoint(m.left(), m.top()), s));
    }

    QWidget& okno_;
    QPointer<QWindow> obserwowane_;
    std::optional<QMargins> znana_;
    std::optional<TCzeka> czeka_;
};

// The widths of the window's frame around its inside: as the window system
// reports them for a window on the screen, else as they were when it was
// last there (none for a window never shown, or not framed yet).
QMargins Ramka(const QWidget& okno) {
    if (NaEkranie(okno)) return okno.windowHandle()->frameMargins();
    if (const TRamka* r = TRamka::Okna(okno); r && r->Znana()) return *r->Znana();
    if (okno.isVisible()) return {};
    // A window shown before it kept a rectangle: Qt's record of its frame.
    const QRect f = okno.frameGeometry(), g = okno.geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// The frame's bounds where a stored rectangle puts a window with a frame of
// those widths: the top-left onto this desktop, the inside (the stored size
// less the frame) within the window's least and greatest size.
QRect Miejsce(const QWidget& okno, const TProstokat& zapisany, const QMargins& ramka) {
    const TProstokat p = DopasujDoPulpitu(zapisany, Pulpit());
    const QSize wnetrze = QSize(p.Szerokosc(), p.Wysokosc())
                              .shrunkBy(ramka)
                              .expandedTo(okno.minimumSize())
                              .boundedTo(okno.maximumSize());
    return QRect(QPoint(p.lewo, p.gora), wnetrze.grownBy(ramka));
}

}  // namespace

void OddajProstokat(const QWidget& okno, TStanOkna& stan) {
    const QMargins ramka = Ramka(okno);
    QRect r = okno.geometry().marginsAdded(ramka);
    // Where the program cannot learn its windows' places, they stay as read.
    if (stan.prostokat && !plat::PolozenieOkienZnane()) r.moveTopLeft(Miejsce(okno, *stan.prostokat, ramka).topLeft());
    // Fitting onto this desktop, or a window's least or fixed size, is no
    // change the librarian made: a window whose frame stands where its
    // rectangle puts it gives that rectangle back as it was read.
    if (stan.prostokat && Miejsce(okno, *stan.prostokat, ramka) == r) return;
    stan.prostokat = TProstokat{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void WezProstokat(QWidget& okno, const TStanOkna& stan) {
    if (!stan.prostokat) return;
    TRamka* ramka = TRamka::Okna(okno);
    if (!ramka) ramka = new TRamka(okno);
    const QMargins szerokosci = Ramka(okno);
    const QRect cel = Miejsce(okno, *stan.prostokat, szerokosci);
    const QSize wnetrze = cel.size().shrunkBy(szerokosci);
    if (!okno.testAttribute(Qt::WA_WState_Created)) {
        // A window not made on the screen yet: Qt puts its frame's top-left
        // at its position when it first shows it.
        okno.resize(wnetrze);
        okno.move(cel.topLeft());
    } else {
        okno.setGeometry(QRect(cel.topLeft() + QPoint(szerokosci.left(), szerokosci.top()), wnetrze));
        // Qt passes a window's place to the window system when the window
        // shows only if it differs from the native window's; a native window
        // never placed would keep the place the window manager chooses.
        if (QWindow* w = okno.windowHandle(); w && !NaEkranie(okno)) w->setGeometry(okno.geometry());
    }
    if (NaEkranie(okno)) ramka->NieCzekaj();
    else ramka->Czekaj(cel.topLeft(), okno.size(), szerokosci);
}

void OddajSiatke(const Celledi::TCellEdi& siatka, TStanOkna& stan) {
    if (stan.siatki.empty()) return;
    uklad::TUkladSiatki u = siatka.DajUklad();
    if (!stan.siatki[0] || !(stan.siatki[0]->uklad == u)) stan.siatki[0] = TStanSiatki{std::move(u), -1};
}

void WezSiatke(Celledi::TCellEdi& siatka, const TStanOkna& stan) {
    if (!stan.siatki.empty() && stan.siatki[0]) siatka.UstawUklad(stan.siatki[0]->uklad);
}
