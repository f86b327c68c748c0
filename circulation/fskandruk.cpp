/*
 * Lays out sheets of barcode labels, previews them in a dialog and prints the chosen pages. Uklad
 * is the centre: it measures the printer's page, has UkladEtykiet turn margins, columns and rows
 * into FUklad, and refreshes the page count, bar sizes and preview. PaintBox1Paint draws from the
 * preview sizes in FUklad and DrukujStrony from the sizes in printer dots, and both ask
 * EtykietyStrony which labels a page holds, so preview and print agree. Przygotuj has to supply
 * the label list before a job is started, and changed printer settings need Uklad again before
 * printing.
 */
#include "fskandruk.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "blad.h"
#include "c39druk.h"
#include "cursor.h"
#include "dialogi.h"
#include "drukarka.h"
#include "okna.h"
#include "pomoc.h"
#include "qtekst.h"
#include "radiogroup.h"

// Set back to null by the destructor when the dialog it points to goes away.
Tffskandruk* ffskandruk = nullptr;

namespace {

// The program's error of a printout that failed: the error window shows it.
void ZglosBladWydruku() { EQuendraError{8}; }

// The label sizes of RadioGroup1: about the width of a character and the
// height of the bars, both in mm.
struct TRozmiarEtykiety {
    int32_t rozmiar;
    int32_t wysokoscPaska;
};
// In the order of RadioGroup1's items, as Uklad indexes this table with the chosen item. Item 1,
// set in the constructor, gives 5 and 8 mm.
constexpr TRozmiarEtykiety kRozmiary[] = {{4, 7}, {5, 8}, {6, 9}};

// The labels of page p (1-based): [od, do_).
std::pair<int32_t, int32_t> EtykietyStrony(int32_t p, int32_t naStronie, int32_t etykiet) {
    // With 60 labels to a page and 61 in all, page 2 gives [60, 61), a single label. A page past
    // the end gives an empty range, because both ends are held at etykiet. The products are made
    // in 64 bits and narrowed only after that limit.
    const int64_t od = int64_t{p - 1} * naStronie;
    const int64_t do_ = std::min<int64_t>(int64_t{p} * naStronie, etykiet);
    return {static_cast<int32_t>(std::min<int64_t>(od, etykiet)), static_cast<int32_t>(do_)};
}

}  // namespace

// Drops the fraction instead of rounding: 5 mm at 300 dpi is 59.05 and gives 59 dots.
int32_t MmNaPunkty(int dpi, double mm) { return static_cast<int32_t>(std::trunc(dpi / 25.4 * mm)); }

// Works from plain numbers only, touching neither the printer nor the widgets. Fields without P at
// the end are in printer dots, those with it in preview pixels.
TUkladEtykiet UkladEtykiet(int szerokosc, int wysokosc, int dpiX, int dpiY, const TMarginesyMm& mm, int kolumn,
                           int wierszy, int etykiet) {
    TUkladEtykiet u;
    // A target that reports no page (a printer that is not there) still
    // gives a page to divide by.
    u.szerokoscStrony = std::max(1, szerokosc);
    u.wysokoscStrony = std::max(1, wysokosc);
    u.lewy = MmNaPunkty(dpiX, mm.lewy);
    u.prawy = MmNaPunkty(dpiX, mm.prawy);
    u.gorny = MmNaPunkty(dpiY, mm.gorny);
    u.dolny = MmNaPunkty(dpiY, mm.dolny);
    // 64-bit copies, so that the products below are made in 64 bits before they are divided.
    const int64_t W = u.szerokoscStrony, H = u.wysokoscStrony, B = Tffskandruk::BokPodgladu;
    // The shorter side of the preview gets B pixels and the longer one grows in proportion. Were B
    // 200, a page of 2100 by 2970 dots would give 200 by 282. A square page takes the second
    // branch and gets B both ways.
    if (H > W) {
        u.szerokoscPodgladu = static_cast<int32_t>(B);
        u.wysokoscPodgladu = static_cast<int32_t>(std::max<int64_t>(1, H * B / W));
    } else {
        u.wysokoscPodgladu = static_cast<int32_t>(B);
        u.szerokoscPodgladu = static_cast<int32_t>(std::max<int64_t>(1, W * B / H));
    }
    // Margins are scaled by the same ratio as the page and rounded down: 59 dots of a 2480-dot
    // page become 4 pixels in a preview 200 wide.
    u.lewyP = static_cast<int32_t>(u.szerokoscPodgladu * int64_t{u.lewy} / W);
    u.prawyP = static_cast<int32_t>(u.szerokoscPodgladu * int64_t{u.prawy} / W);
    u.gornyP = static_cast<int32_t>(u.wysokoscPodgladu * int64_t{u.gorny} / H);
    u.dolnyP = static_cast<int32_t>(u.wysokoscPodgladu * int64_t{u.dolny} / H);
    const int32_t naStronie = std::max(1, kolumn) * std::max(1, wierszy);
    // Rounds up, so 61 labels at 60 to a page make 2 pages. No labels still make one page, which
    // keeps the page fields' range from 1 valid.
    u.stron = std::max(1, etykiet / naStronie + (etykiet % naStronie ? 1 : 0));
    return u;
}

QString OpisEtykiet(int stron, int etykiet) {
    const char* strony = stron == 1 ? " strona, " : (stron >= 2 && stron <= 4 ? " strony, " : " stron, ");
    const char* etykiety = etykiet == 1 ? " etykieta." : (etykiet >= 2 && etykiet <= 4 ? " etykiety." : " etykiet.");
    return QString::number(stron) + QString::fromUtf8(strony) + QString::number(etykiet) + QString::fromUtf8(etykiety);
}

Tffskandruk::Tffskandruk(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FPrinter(&plat::DrukarkaProgramu()) {
    setObjectName(QStringLiteral("ffskandruk"));
    setWindowTitle(QStringLiteral("Wydruk etykiet"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    auto* glowny = new QHBoxLayout(this);
    auto* lewa = new QVBoxLayout;
    glowny->addLayout(lewa);

    GroupBox1 = new QGroupBox(QStringLiteral("Marginesy"), this);
    auto* marginesy = new QGridLayout(GroupBox1);
    UpDown1 = plat::Pokretlo(GroupBox1, 0, 200, 5, 0);
    UpDown2 = plat::Pokretlo(GroupBox1, 0, 200, 5, 0);
    UpDown3 = plat::Pokretlo(GroupBox1, 0, 200, 5, 0);
    UpDown4 = plat::Pokretlo(GroupBox1, 0, 200, 5, 0);
    // Columns and rows start from 1, not 0 like the margins, because the drawing methods divide by
    // them.
    UpDown5 = plat::Pokretlo(GroupBox1, 1, 50, 1, 3);
    UpDown6 = plat::Pokretlo(GroupBox1, 1, 50, 1, 20);
    const struct {
        const char* napis;
        QSpinBox* pokretlo;
    } pola[] = {{"Lewy [mm]", UpDown1}, {"Prawy [mm]", UpDown2},     {"Górny [mm]", UpDown3},
                {"Dolny [mm]", UpDown4}, {"Liczba kolumn", UpDown5}, {"Liczba wierszy", UpDown6}};
    // Two fields to a grid row, each with its caption on the left: i = 3 goes to row 1, caption in
    // column 2 and field in column 3.
    for (int i = 0; i < 6; ++i) {
        auto* napis = new QLabel(QString::fromUtf8(pola[i].napis), GroupBox1);
        napis->setBuddy(pola[i].pokretlo);
        marginesy->addWidget(napis, i / 2, (i % 2) * 2);
        marginesy->addWidget(pola[i].pokretlo, i / 2, (i % 2) * 2 + 1);
    }
    Label14 = new QLabel(QStringLiteral("Ustal doświadczalnie, ile etykiet zmieści się na Twojej kartce."), GroupBox1);
    Label14->setWordWrap(true);
    marginesy->addWidget(Label14, 3, 0, 1, 4);
    lewa->addWidget(GroupBox1);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setTitle(QStringLiteral("Rozmiar etykiety"));
    RadioGroup1->SetItems({QStringLiteral("Mniejsza"), QStringLiteral("Normalna"), QStringLiteral("Większa")});
    RadioGroup1->SetColumns(3);
    RadioGroup1->SetItemIndex(1);
    lewa->addWidget(RadioGroup1);

    Panel1 = new QWidget(this);
    auto* zakres = new QGridLayout(Panel1);
    Label2 = new QLabel(Panel1);
    UpDown7 = plat::Pokretlo(Panel1, 1, 200, 1, 1);
    UpDown8 = plat::Pokretlo(Panel1, 1, 200, 1, 1);
    auto* od = new QLabel(QStringLiteral("Drukuj od"), Panel1);
    auto* do_ = new QLabel(QStringLiteral("do strony"), Panel1);
    od->setBuddy(UpDown7);
    do_->setBuddy(UpDown8);
    zakres->addWidget(Label2, 0, 0, 1, 4);
    zakres->addWidget(od, 1, 0);
    zakres->addWidget(UpDown7, 1, 1);
    zakres->addWidget(do_, 1, 2);
    zakres->addWidget(UpDown8, 1, 3);
    lewa->addWidget(Panel1);

    Panel4 = new QLabel(QStringLiteral(" Strona "), this);
    Panel4->setFrameShape(QFrame::StyledPanel);
    Panel4->setFrameShadow(QFrame::Sunken);
    lewa->addWidget(Panel4);

    auto* przyciski = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Drukuj"), this);
    Button3 = new QPushButton(QStringLiteral("Opcje"), this);
    Button2 = new QPushButton(QStringLiteral("Zamknij"), this);
    for (QPushButton* b : {Button1, Button3, Button2}) {
        // Otherwise Qt would let Enter press one of these buttons; this way it is left to
        // KeyPress.
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    lewa->addLayout(przyciski);
    lewa->addStretch();

    auto* prawa = new QVBoxLayout;
    glowny->addLayout(prawa);
    Panel_gorny = new QWidget(this);
    auto* gora = new QHBoxLayout(Panel_gorny);
    gora->setContentsMargins(0, 0, 0, 0);
    Label6 = new QLabel(Panel_gorny);
    Label11 = new plat::TKlikanyNapis(QStringLiteral("<<"), Panel_gorny, [this] { Label11Click(); });
    Label12 = new plat::TKlikanyNapis(QStringLiteral("Strona 1  >>"), Panel_gorny, [this] { Label12Click(); });
    gora->addWidget(Label6, 1);
    gora->addWidget(Label11);
    gora->addWidget(Label12);
    prawa->addWidget(Panel_gorny);
    PaintBox1 = new plat::TPlotno(this, [this](QPainter& p) { PaintBox1Paint(p); });
    PaintBox1->setFixedSize(BokPodgladu, BokPodgladu);
    prawa->addWidget(PaintBox1, 0, Qt::AlignHCenter);
    prawa->addStretch();

    plat::Nazwij({{UpDown1, "UpDown1"}, {UpDown2, "UpDown2"}, {UpDown3, "UpDown3"}, {UpDown4, "UpDown4"},
                  {UpDown5, "UpDown5"}, {UpDown6, "UpDown6"}, {UpDown7, "UpDown7"}, {UpDown8, "UpDown8"},
                  {RadioGroup1, "RadioGroup1"}, {Label2, "Label2"}, {Panel4, "Panel4"}, {Label6, "Label6"},
                  {Label11, "Label11"}, {Label12, "Label12"}, {PaintBox1, "PaintBox1"}, {Button1, "Button1"},
                  {Button3, "Button3"}, {Button2, "Button2"}});

    // Connected after the starting values are set and the widgets made, so building the window
    // does not run Uklad on a half-built dialog.
    for (QSpinBox* s : {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5, UpDown6})
        connect(s, &QSpinBox::valueChanged, this, [this] { Edit1Change(); });
    RadioGroup1->OnClick = [this](QObject*) { RadioGroup1Click(); };
    connect(UpDown7, &QSpinBox::valueChanged, this, [this] { Edit7Change(); });
    connect(UpDown8, &QSpinBox::valueChanged, this, [this] { Edit8Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    plat::TrzymajNajmniejszyRozmiar(*this);
}

Tffskandruk::~Tffskandruk() {
    if (ffskandruk == this) ffskandruk = nullptr;
}

// Null goes back to the program's printer. Only the pointer is kept, so the printer must outlive
// its use here, and the layout stays as it was until the next Uklad.
void Tffskandruk::UstawDrukarke(QPrinter* drukarka) { FPrinter = drukarka ? drukarka : &plat::DrukarkaProgramu(); }

// Keeps a pointer to the caller's list, not a copy, so the list must stay alive and unchanged
// while labels can be printed.
void Tffskandruk::Przygotuj(const QString& tytul, const TListaEtykiet& etykiety) {
    setWindowTitle(tytul);
    FEtykiety = &etykiety;
    FEtykiet = static_cast<int32_t>(etykiety.size());
    Panel4->setText(QStringLiteral(" Strona "));
    // Comes before the page fields are set, since it works out FStron. FEtykiet must already be
    // known here.
    Uklad();
    UpDown8->setMaximum(FStron);
    UpDown8->setValue(FStron);
    // Set here as well as in Edit8Change, because a spin box sends no valueChanged when the value
    // it is given is the one it already has.
    UpDown7->setMaximum(UpDown8->value());
    UpDown7->setValue(1);
}

// Returns only when the window is closed. The list pointer is dropped then, as the list belongs to
// the caller.
void Tffskandruk::Drukuj(const QString& tytul, const TListaEtykiet& etykiety) {
    Przygotuj(tytul, etykiety);
    exec();
    plat::ZapomnijPlikUstawien(*FPrinter);
    FEtykiety = nullptr;
}

void Tffskandruk::Uklad() {
    Label6->setText(plat::NazwaCeluWydruku(*FPrinter));
    {
        // The page of the printer as it stands, a PDF page when the printer
        // prints to a file; measuring starts no job.
        const plat::TDrukarka cel(*FPrinter);
        FUklad = UkladEtykiet(cel.Szerokosc(), cel.Wysokosc(), cel.DpiX(), cel.DpiY(),
                              {UpDown1->value(), UpDown2->value(), UpDown3->value(), UpDown4->value()},
                              UpDown5->value(), UpDown6->value(), FEtykiet);
    }
    FStron = FUklad.stron;
    PaintBox1->setFixedSize(FUklad.szerokoscPodgladu, FUklad.wysokoscPodgladu);
    Label2->setText(OpisEtykiet(FStron, FEtykiet));
    // An index outside the table is brought to its nearest entry.
    const int rozmiar = std::clamp(RadioGroup1->ItemIndex(), 0, 2);
    FRozmiar = kRozmiary[rozmiar].rozmiar;
    FWysokoscPaska = kRozmiary[rozmiar].wysokoscPaska;
    // Back to the first page, as the page shown before may not exist in the new layout. This
    // precedes the limits below, whose change can run Edit8Change, which reads it.
    FStronaPodgladu = 1;
    UpDown8->setMaximum(FStron);  // a later page comes down to the last one
    // The first page to print can't be set above the last one. Lowering a maximum also lowers a
    // value above it, while raising it leaves the value alone.
    UpDown7->setMaximum(UpDown8->value());
    PaintBox1->update();
}

void Tffskandruk::Edit1Change() { Uklad(); }

void Tffskandruk::RadioGroup1Click() { Uklad(); }

// Only moves the preview forward: with page 1 shown, choosing 3 as the first page shows page 3,
// while a later page stays where it is.
void Tffskandruk::Edit7Change() {
    if (FStronaPodgladu < UpDown7->value()) {
        FStronaPodgladu = UpDown7->value();
        PaintBox1->update();
    }
}

// The counterpart of Edit7Change: the preview moves back when it lies beyond the last page to
// print.
void Tffskandruk::Edit8Change() {
    UpDown7->setMaximum(UpDown8->value());
    if (FStronaPodgladu > UpDown8->value()) {
        FStronaPodgladu = UpDown8->value();
        PaintBox1->update();
    }
}

void Tffskandruk::Label11Click() {
    if (FStronaPodgladu > 1) {
        --FStronaPodgladu;
        PaintBox1->update();
    }
}

void Tffskandruk::Label12Click() {
    // The limit is the number of pages in the layout, not the last page chosen, so pages outside
    // the print range can be looked at too.
    if (FStronaPodgladu < UpDown8->maximum()) {
        ++FStronaPodgladu;
        PaintBox1->update();
    }
}

void Tffskandruk::PaintBox1Paint(QPainter& plotno) {
    const int W = PaintBox1->width(), H = PaintBox1->height();
    const TUkladEtykiet& u = FUklad;
    plotno.fillRect(0, 0, W, H, Qt::white);
    const int kolumn = UpDown5->value(), wierszy = UpDown6->value();
    // Division drops the remainder: 191 free pixels in 3 columns give cells of 63 and leave 2
    // unused at the right. The 1 taken off leaves room for the outline, which Qt draws one pixel
    // beyond a rectangle's width.
    const int szer = (W - u.lewyP - u.prawyP - 1) / kolumn;
    const int wys = (H - u.gornyP - u.dolnyP - 1) / wierszy;
    const auto [od, do_] = EtykietyStrony(FStronaPodgladu, kolumn * wierszy, FEtykiet);
    plotno.setPen(Qt::NoPen);
    plotno.setBrush(QColor(0x80, 0x80, 0x80));
    for (int32_t i = od; i < do_; ++i) {
        // Labels fill a row from left to right, then the next: the eighth on a page of 3 columns
        // (index 7) is in column 1, row 2, both counted from 0.
        const int k = (i - od) % kolumn, w = (i - od) / kolumn;
        plotno.drawRect(u.lewyP + k * szer, u.gornyP + w * wys, szer, wys);
    }
    plotno.setBrush(Qt::NoBrush);
    plotno.setPen(QColor(0xC0, 0xC0, 0xC0));
    plotno.drawRect(u.lewyP, u.gornyP, W - u.prawyP - 1 - u.lewyP, H - u.dolnyP - 1 - u.gornyP);
    plotno.setPen(Qt::blue);
    plotno.drawRect(0, 0, W - 1, H - 1);
    // Set while painting, so whatever changes the page needs only to ask for a repaint.
    Label12->setText(QStringLiteral("Strona %1 >>").arg(FStronaPodgladu));
}

// Null has two meanings, told apart by wydrukowano_: true when the user cancelled the file choice,
// false when the job could not be opened. The file is chosen before the job is made, because a
// printer needs its output name before painting starts.
std::unique_ptr<plat::TDrukarka> Tffskandruk::OtworzZadanie() {
    wydrukowano_ = true;
    const plat::TPlikPdf plik = plat::WybierzPlikPdf(this, *FPrinter);
    if (plik == plat::TPlikPdf::Anulowany) return nullptr;
    plikWybrany_ = plik == plat::TPlikPdf::Wybrany;
    auto cel = std::make_unique<plat::TDrukarka>(*FPrinter);
    if (!cel->Plotno()) {
        wydrukowano_ = false;
        // The job is ended before ZapomnijPlik changes the output name, which QPrinter does not
        // allow while it is active.
        cel.reset();
        ZapomnijPlik();
    }
    return cel;
}

// A name the printer already had before the job is left alone, since plikWybrany_ is raised only
// for a file chosen in OtworzZadanie.
void Tffskandruk::ZapomnijPlik() {
    // A file asked for at the start of this job is asked for again next time.
    if (plikWybrany_) FPrinter->setOutputFileName(QString());
    plikWybrany_ = false;
}

// Needs an open canvas and the list from Przygotuj, and takes its sizes from the last Uklad. Gives
// false as soon as a new page can't be started; ending the job is left to the caller.
bool Tffskandruk::DrukujStrony(plat::TDrukarka& cel, int od, int do_) {
    QPainter& plotno = *cel.Plotno();
    const TUkladEtykiet& u = FUklad;
    const int kolumn = UpDown5->value(), wierszy = UpDown6->value();
    // The preview's formula in printer dots: a page 2480 wide with margins of 59 on both sides and
    // 3 columns gives labels 787 wide.
    const int32_t szer = (u.szerokoscStrony - u.lewy - u.prawy - 1) / kolumn;
    const int32_t wys = (u.wysokoscStrony - u.gorny - u.dolny - 1) / wierszy;
    const int32_t margines = MmNaPunkty(cel.DpiY(), 0.25);

    // Made once for all pages, as it measures the canvas. The text is written under the bars
    // without its first 2 characters, the start character and the prefix.
    TC39Druk kod(plotno, FRozmiar, FWysokoscPaska, true, 2);
    QFont czcionka(QStringLiteral("Verdana"));
    czcionka.setPointSize(6);
    plotno.setFont(czcionka);
    // Measured for the printer, not the screen, so that text widths are in the same dots as the
    // labels.
    const QFontMetrics miary(czcionka, plotno.device());
    const int32_t wysokoscTekstu = miary.height();
    // Width 0 is Qt's cosmetic pen, one dot wide at every resolution.
    const QPen czarny(Qt::black, 0);

    for (int p = od; p <= do_; ++p) {
        Panel4->setText(QStringLiteral("Strona %1").arg(p));
        const auto [pierwsza, zaOstatnia] = EtykietyStrony(p, kolumn * wierszy, FEtykiet);
        for (int32_t i = pierwsza; i < zaOstatnia; ++i) {
            const TEtykieta& e = (*FEtykiety)[static_cast<size_t>(i)];
            const int32_t x1 = u.lewy + (i - pierwsza) % kolumn * szer;
            const int32_t y1 = u.gorny + (i - pierwsza) / kolumn * wys;
            plotno.setPen(czarny);
            plotno.setBrush(Qt::NoBrush);
            // The outline reaches one dot past szer and wys, so neighbouring labels share a line
            // instead of drawing two.
            plotno.drawRect(x1, y1, szer, wys);

            const QString nazwa = plat::QTekst(e.first);
            // Centres the name but never starts it left of the margin: in a label of 787 dots, a
            // name of 700 starts at 43, while one of 900 would start at -56 and is moved to the
            // margin.
            const int32_t przesuniecie = std::max(margines, (szer - miary.horizontalAdvance(nazwa)) / 2);
            // The clip cuts a long name off at its label's edge. Without the restore it would stay
            // on and cut the bars and the labels that follow.
            plotno.save();
            plotno.setClipRect(QRect(QPoint(x1 + 1, y1 + 1), QPoint(x1 + szer - margines, y1 + 1 + wysokoscTekstu + margines)));
            // Qt places text by its baseline, hence the ascent added to the top.
            plotno.drawText(x1 + przesuniecie, y1 + margines + miary.ascent(), nazwa);
            plotno.restore();

            const int32_t przesuniecieKodu = std::max(margines, (szer - kod.Szerokosc(e.second)) / 2);
            // Rysuj takes the top-left corner, so the bars begin one line of text and two margins
            // below the label's top.
            kod.Rysuj(e.second, x1 + przesuniecieKodu, y1 + wysokoscTekstu + 2 * margines);
        }
        // Pages are turned only between two pages: the first is open when the job starts, and a
        // turn after the last would add an empty sheet.
        if (p < do_ && !cel.NowaStrona()) return false;
    }
    return true;
}

void Tffskandruk::Button1Click() {
    if (UpDown7->value() > UpDown8->value()) return;
    KlepsydrKursor klepsydra;
    std::unique_ptr<plat::TDrukarka> cel = OtworzZadanie();
    if (!cel) {
        // A cancelled file choice ends quietly; only a job that could not be opened is reported.
        if (!wydrukowano_) ZglosBladWydruku();
        return;
    }
    bool dobrze = DrukujStrony(*cel, UpDown7->value(), UpDown8->value());
    // Koniec stands first so that the job is ended even when DrukujStrony failed; after dobrze, &&
    // would skip it. ZapomnijPlik has to wait until then.
    dobrze = cel->Koniec() && dobrze && FPrinter->printerState() != QPrinter::Error;
    ZapomnijPlik();
    wydrukowano_ = dobrze;
    if (!dobrze) ZglosBladWydruku();
}

void Tffskandruk::Button2Click() { reject(); }

void Tffskandruk::Button3Click() {
    plat::UstawieniaDrukarki(this, *FPrinter);
    // The settings may have changed the paper, its orientation or the resolution, on which the
    // whole layout depends.
    Uklad();
    update();
}

void Tffskandruk::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key == plat::VK_F1) {
        Key = 0;
        plat::PokazPomoc(KontekstPomocy);
    }
}

// Enter prints and then closes the window whatever came of the printing, while the Drukuj button
// leaves it open. Escape closes it without printing.
void Tffskandruk::KeyPress(char& Key) {
    if (Key == 13) {
        Key = 0;
        Button1Click();
        accept();
    } else if (Key == 27) {
        Key = 0;
        reject();
    }
}
