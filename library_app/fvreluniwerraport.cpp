/*
 * Builds a report window, a title panel with two buttons over one grid, and routes the grid's
 * questions about its cells to the virtual CellEdi1Oczko. The same function answers painting and
 * copying, so one override in a subclass serves both. The constructor creates the panel and the
 * grid, and a subclass can set the title and row titles only after it has run. Printing passes the
 * grid and the panel's caption to the shared print window, while OddajStan and WezStan carry the
 * rectangle and the grid layout to and from the window's stored block.
 */
#include "fvreluniwerraport.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "fdruk.h"
#include "fopcje.h"
#include "panelbazowy.h"
#include "okna.h"
#include "prostokatokna.h"
#include "qtekst.h"

namespace {

constexpr int kWysokoscPanelu = 39;
constexpr int kPrzycisk = 25;

// The title panel: the plain painted panel with its caption.
class TPanelTytulu : public TPanelBazowy {
    Q_OBJECT
public:
    using TPanelBazowy::TPanelBazowy;

    // Wide enough for its controls, placed from the left, and for its
    // caption beside them on the side it is aligned to. The room comes from
    // the caption's size and the panel's fixed margins, so that it does not
    // change with the panel's width.
    QSize minimumSizeHint() const override {
        // Finds the first free pixel after the rightmost control. QRect::right() is left + width -
        // 1, hence the + 1: the second button, at x 33 and 25 wide, gives 58. The test is
        // isHidden, not isVisible, so the buttons count even before the window is shown.
        int kontrolki = 0;
        for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) kontrolki = std::max(kontrolki, w->geometry().right() + 1);
        int szerokosc = kontrolki;
        if (const int napis = RozmiarNapisu().width(); napis > 0) {
            const QMargins m = MarginesyNapisu();
            // With controls ending at 58 the caption may start at 66. For a caption 100 wide and
            // side margins of, say, 4, right alignment needs 66 + 100 + 4 = 170. Centring needs 4
            // + 2 * 62 + 100 + 4 = 232, which puts the text's start at 4 + 62 = 66, just clear of
            // the controls.
            const int odKontrolek = kontrolki + 8;  // where the caption may start
            switch (Alignment()) {
                case TAlignment::RightJustify: szerokosc = odKontrolek + napis + m.right(); break;
                // Centred across the inside, with as much room on its right as on its left.
                case TAlignment::Center:
                    szerokosc = m.left() + 2 * std::max(0, odKontrolek - m.left()) + napis + m.right();
                    break;
                case TAlignment::LeftJustify: szerokosc = std::max(kontrolki, m.left() + napis + m.right()); break;
            }
        }
        return QSize(szerokosc, TPanelBazowy::minimumSizeHint().height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PrzygotujMalowanie(p);
        MalujPanel(p);
    }
};

QToolButton* PrzyciskPanelu(QWidget* panel, const QIcon& ikona, const QString& podpowiedz, const char* nazwa, int x) {
    QToolButton* p = plat::PlaskiPrzycisk(panel, ikona, podpowiedz, nazwa);
    // The button is placed by hand, not by a layout, and minimumSizeHint reads this geometry back.
    // The vertical position relies on the panel's fixed height: (39 - 25) / 2 leaves 7 pixels
    // above and below.
    p->setGeometry(x, (kWysokoscPanelu - kPrzycisk) / 2, kPrzycisk, kPrzycisk);
    return p;
}

}  // namespace

Tffvreluniwerraport::Tffvreluniwerraport(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QStringLiteral("Statystyka ogólna"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    resize(468, 159);

    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);

    Panel1 = new TPanelTytulu(this);
    Panel1->SetAlign(TAlign::Top);
    Panel1->SetAlignment(TAlignment::RightJustify);
    Panel1->setFixedHeight(kWysokoscPanelu);
    QFont pogrubiona = Panel1->font();
    pogrubiona.setBold(true);
    Panel1->setFont(pogrubiona);
    QPalette bordowa = Panel1->palette();
    bordowa.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    Panel1->setPalette(bordowa);
    // The style's icon is the fallback for a system whose icon theme has no print icon.
    SpeedButton1 = PrzyciskPanelu(Panel1, QIcon::fromTheme(QStringLiteral("document-print"),
                                                           style()->standardIcon(QStyle::SP_FileDialogDetailedView)),
                                  QStringLiteral("Drukuj"), "SpeedButton1", 4);
    SpeedButton2 = PrzyciskPanelu(Panel1, style()->standardIcon(QStyle::SP_DialogCloseButton),
                                  QStringLiteral("Koniec"), "SpeedButton2", 4 + kPrzycisk + 4);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    pion->addWidget(Panel1);

    CellEdi1 = new TCellEdi(this);
    pion->addWidget(CellEdi1);
    uklad::TOpisCzcionki czcionka = CellEdi1->Font();
    czcionka.Nazwa = "Arial";
    czcionka.Pogrubiona = true;
    CellEdi1->SetFont(czcionka);
    // SetFont has already been given the description, so the white colour set here reaches only
    // the cursor's cell, where it stands on the grey cursor colour set below.
    czcionka.Kolor = 0xFFFFFF;
    CellEdi1->SetFontKursor(czcionka);
    CellEdi1->SetOptions(Celledi::goHorzLine | Celledi::goRangeSelect | Celledi::goRowSizing | Celledi::goColSizing);
    CellEdi1->SetInfoKolor(0xFFFFFF);
    CellEdi1->SetOczkoKolor(0xFFFFFF);
    CellEdi1->SetZaznaczKolor(0xFFFFFF);
    CellEdi1->SetKursorKolor(0xC0C0C0);
    CellEdi1->SetDefaultJust(2);
    CellEdi1->SetIlx(1);
    // The row titles stand in the header column.
    CellEdi1->SetSzerInfo(350);
    CellEdi1->SetDefaultWysIo(16);
    // The window never hides the row titles or the values.
    CellEdi1->SetKolumnyWMinimum(true);

    CellEdi1->OnTopInfo = [](TCellEdi*, int, TTekstOczka& Ato) { Ato.UstawTekst(0, " "); };
    // The virtual call is resolved each time the grid asks, so a subclass's override answers once
    // its construction has begun; until then the empty base version does.
    CellEdi1->OnOczko = [this](TCellEdi* Sender, int x, int y, TTekstOczka& Ato) { CellEdi1Oczko(Sender, x, y, Ato); };
    // A report copies exactly what it shows.
    CellEdi1->OnOczkoToClipboard = [this](TCellEdi* Sender, int x, int y, std::string& txt, Celledi::TSchowekStrumien*) {
        // Fills a fresh cell exactly as painting would, then takes only its text at index 0;
        // colours or other settings made by the override are dropped.
        TTekstOczka oczko;
        CellEdi1Oczko(Sender, x, y, oczko);
        txt = oczko.DajTekst(0);
    };
    CellEdi1->OnLeftTopAkcja = [this](TCellEdi*, int, plat::TShiftState) {
        if (ffopcje) ffopcje->Edytuj(CellEdi1, TEdycjaOpcji::Zwykle);
    };
}

Tffvreluniwerraport::~Tffvreluniwerraport() = default;

// Leaves the cell as the grid passed it in.
void Tffvreluniwerraport::CellEdi1Oczko(TCellEdi*, int, int, TTekstOczka&) {}

void Tffvreluniwerraport::SpeedButton1Click() {
    // Without a print window nothing is printed, but the focus still returns to the grid, so the
    // keyboard works there again after a click on the button.
    if (ffdruk) ffdruk->Drukuj(CellEdi1, plat::QTekst(Panel1->Caption()));
    CellEdi1->setFocus();
}

void Tffvreluniwerraport::SpeedButton2Click() { close(); }

void Tffvreluniwerraport::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key == plat::VK_ESCAPE) {
        Key = 0;
        close();
    }
}

void Tffvreluniwerraport::KeyPress(char&) {}

void Tffvreluniwerraport::OddajStan(TStanOkna& stan) {
    OddajProstokat(*this, stan);
    // Grows the list only when it is empty, so entries for further grids already in the block
    // survive; entry 0 is overwritten.
    if (stan.siatki.empty()) stan.siatki.resize(1);
    stan.siatki[0] = TStanSiatki{CellEdi1->DajUklad(), -1};
}

void Tffvreluniwerraport::WezStan(const TStanOkna& stan) {
    WezProstokat(*this, stan);
    // A block with no grid entry, or with an empty one, restores only the rectangle, and the grid
    // keeps the layout it already has.
    if (!stan.siatki.empty() && stan.siatki[0]) CellEdi1->UstawUklad(stan.siatki[0]->uklad);
}

#include "fvreluniwerraport.moc"
