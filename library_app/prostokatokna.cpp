#include "prostokatokna.h"

#include "celledi.h"
#include "ramkaokna.h"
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
// widths as the window manager last reported them, and a rectangle given
// while the frame was not known, which waits until it is. A window manager
// may report the frame late (after the window's first exposure, while the
// frame it is building still has other widths) or never (a window without
// a frame); until it does, the window takes the rectangle with the frame it
// last had (none for a window never framed), and a window never framed asks
// the window system to put its frame's top-left, not its inside, at the
// stored left and top. Once the frame is known, each side the window has not
// resized loses the frame width that was not counted, and the frame stands at
// the stored place. A window resized meanwhile (by the librarian or the
// program) stops waiting, and one moved elsewhere is left where it stands:
// nothing undoes that.
class TRamka : public QObject {
public:
    explicit TRamka(QWidget& okno) : QObject(&okno), okno_(okno), zgloszenie_(plat::ZglaszajRamki()) {
        okno.installEventFilter(this);
        Obserwuj();
        Sprawdz();
    }

    // The window's own, nullptr when it has none yet.
    static TRamka* Okna(const QWidget& okno) {
        for (QObject* o : okno.children())
            if (auto* r = dynamic_cast<TRamka*>(o)) return r;
        return nullptr;
    }

    // The frame's widths of a window on the screen, once the window manager
    // has reported them; else as they were when it last did.
    std::optional<QMargins> Znana() const {
        if (const std::optional<QMargins> m = Teraz()) return m;
        return znana_;
    }
    // The window took its rectangle: its frame at ramka, its inside at
    // polozenie and of the size wnetrze, counting the frame's widths as
    // zalozona.
    void Czekaj(const QPoint& ramka, const QPoint& polozenie, const QSize& wnetrze, const QMargins& zalozona) {
        czeka_ = TCzeka{ramka, polozenie, wnetrze, zalozona};
        Sprawdz();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The native window exists from the first show on.
        if (o == &okno_ && e->type() == QEvent::Show) Obserwuj();
        // The window manager reports the frame before the window's exposure
        // or after it, and moves the inside when it frames the window.
        if (o == obserwowane_ && (e->type() == QEvent::Expose || e->type() == QEvent::Move ||
                                  e->type() == QEvent::Resize || e->type() == zgloszenie_))
            Sprawdz();
        return false;
    }

private:
    struct TCzeka {
        QPoint ramka, polozenie;
        QSize wnetrze;
        QMargins zalozona;
    };

    std::optional<QMargins> Teraz() const {
        if (!NaEkranie(okno_)) return std::nullopt;
        return plat::ZgloszonaRamka(*okno_.windowHandle());
    }
    void Obserwuj() {
        QWindow* w = okno_.windowHandle();
        if (!w || w == obserwowane_) return;
        if (obserwowane_) obserwowane_->removeEventFilter(this);
        obserwowane_ = w;
        w->installEventFilter(this);
    }
    void Sprawdz() {
        const std::optional<QMargins> teraz = Teraz();
        if (!teraz) return;
        const QMargins m = *teraz;
        znana_ = m;
        if (!czeka_) return;
        const TCzeka c = *czeka_;
        // The window system's view, which the window's own follows.
        const QWindow* w = okno_.windowHandle();
        const bool szerokosc = w->width() == c.wnetrze.width(), wysokosc = w->height() == c.wnetrze.height();
        if (!szerokosc && !wysokosc) {
            czeka_.reset();
            return;
        }
        // The inside stands where it was put, or where the window manager
        // put it around a frame at the stored place. Anywhere else it is on
        // its way there (a window manager may put it elsewhere for a moment
        // while it frames it) or was moved, and nothing is done.
        const QPoint wnetrze = c.ramka + QPoint(m.left(), m.top());
        // A Wayland client learns no place: only its size is corrected.
        if (plat::PolozenieOkienZnane() && w->position() != c.polozenie && w->position() != wnetrze) return;
        czeka_.reset();
        if (m == c.zalozona) return;
        QSize s = w->size();
        if (szerokosc) s.rwidth() -= m.left() + m.right() - c.zalozona.left() - c.zalozona.right();
        if (wysokosc) s.rheight() -= m.top() + m.bottom() - c.zalozona.top() - c.zalozona.bottom();
        s = s.expandedTo(okno_.minimumSize()).boundedTo(okno_.maximumSize());
        okno_.setGeometry(QRect(wnetrze, s));
    }

    QWidget& okno_;
    const QEvent::Type zgloszenie_;
    QPointer<QWindow> obserwowane_;
    std::optional<QMargins> znana_;
    std::optional<TCzeka> czeka_;
};

// The widths of the window's frame around its inside, as the window manager
// last reported them; none for a window it never framed.
QMargins Ramka(const QWidget& okno) {
    if (const TRamka* r = TRamka::Okna(okno)) return r->Znana().value_or(QMargins());
    if (NaEkranie(okno)) return okno.windowHandle()->frameMargins();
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
    const std::optional<QMargins> znana = ramka->Znana();
    const QMargins szerokosci = znana.value_or(QMargins());
    const QRect cel = Miejsce(okno, *stan.prostokat, szerokosci);
    const QSize wnetrze = cel.size().shrunkBy(szerokosci);
    QWindow* w = okno.windowHandle();
    if (!okno.testAttribute(Qt::WA_WState_Created)) {
        // A window not made on the screen yet: Qt asks the window system to
        // put its frame's top-left at its position when it first shows it.
        okno.resize(wnetrze);
        okno.move(cel.topLeft());
    } else if (!znana && w && !NaEkranie(okno)) {
        // The same for a window made but never framed.
        okno.setGeometry(QRect(cel.topLeft(), wnetrze));
        w->setFramePosition(cel.topLeft());
    } else {
        okno.setGeometry(QRect(cel.topLeft() + QPoint(szerokosci.left(), szerokosci.top()), wnetrze));
        // Qt passes a window's place to the window system when the window
        // shows only if it differs from the native window's; a native window
        // never placed would keep the place the window manager chooses.
        if (w && !NaEkranie(okno)) w->setGeometry(okno.geometry());
    }
    ramka->Czekaj(cel.topLeft(), okno.geometry().topLeft(), okno.size(), szerokosci);
}

void OddajSiatke(const Celledi::TCellEdi& siatka, TStanOkna& stan) {
    if (stan.siatki.empty()) return;
    uklad::TUkladSiatki u = siatka.DajUklad();
    if (!stan.siatki[0] || !(stan.siatki[0]->uklad == u)) stan.siatki[0] = TStanSiatki{std::move(u), -1};
}

void WezSiatke(Celledi::TCellEdi& siatka, const TStanOkna& stan) {
    if (!stan.siatki.empty() && stan.siatki[0]) siatka.UstawUklad(stan.siatki[0]->uklad);
}
