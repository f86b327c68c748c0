/*
 * Runs the print dialog of the grids: the controls on the left set the options, the box on the
 * right previews one page, and the pages go to the printer through one print job. A change of an
 * option that affects the layout goes through Strony, which has the grid laid out again by Uloz;
 * previewing and printing then both draw from that layout with DrukujStrone. The open job, the
 * height reached on its sheet and the image of that sheet outlive a single showing, so the next
 * table can continue below. These three belong together: whoever ends the job must also reset the
 * height and whiten the image.
 */
#include "fdruk.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "celledi.h"
#include "cursor.h"
#include "dialogi.h"
#include "drukarka.h"
#include "folders.h"
#include "okna.h"
#include "pomoc.h"
#include "qtekst.h"
#include "radiogroup.h"

// The destructor clears this pointer when it points to the dialog being destroyed.
Tffdruk* ffdruk = nullptr;

namespace {

// Design sizes in pixels. Of the width, 705 - 302 - 400 leaves 3 to the right of the preview box,
// and the constructor keeps those 3 when the left column grows.
constexpr int kSzerokosc = 705;
constexpr int kWysokosc = 439;
constexpr int kSzerokoscLewej = 295;
const char* const kNiepowodzenie = "Wydruk się nie powiódł...";
// What the open sheet already holds is shown in the preview in this colour.
constexpr QRgb kKolorArkusza = 0xFF8080C8;  // 0xC88080 as 0x00BBGGRR

// A printer that refused to go on.
struct BladDrukarki {};

}  // namespace

// Builds the controls first and connects them last, so that setting the starting values lays
// nothing out. No grid is set yet; Strony and the painting return early until Drukuj gives one.
Tffdruk::Tffdruk(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      drukarka_(&plat::DrukarkaProgramu()) {
    setWindowTitle(QStringLiteral("Quendra"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();

    auto* lewa = new QWidget(this);
    auto* uklad = new QVBoxLayout(lewa);
    uklad->setContentsMargins(8, 8, 0, 8);

    Label1 = new QLabel(QStringLiteral("Tytuł"), lewa);
    Edit1 = new QLineEdit(lewa);
    uklad->addWidget(Label1);
    uklad->addWidget(Edit1);

    GroupBox1 = new QGroupBox(QStringLiteral("Marginesy"), lewa);
    auto* marginesy = new QGridLayout(GroupBox1);
    UpDown1 = plat::Pokretlo(GroupBox1, 0, 200, 5, 0);
    UpDown2 = plat::Pokretlo(GroupBox1, 0, 200, 5, 0);
    UpDown3 = plat::Pokretlo(GroupBox1, 0, 200, 5, 0);
    UpDown4 = plat::Pokretlo(GroupBox1, 0, 200, 5, 0);
    marginesy->addWidget(new QLabel(QStringLiteral("Lewy [mm]"), GroupBox1), 0, 0);
    marginesy->addWidget(UpDown1, 0, 1);
    marginesy->addWidget(new QLabel(QStringLiteral("Prawy [mm]"), GroupBox1), 0, 2);
    marginesy->addWidget(UpDown2, 0, 3);
    marginesy->addWidget(new QLabel(QStringLiteral("Górny [mm]"), GroupBox1), 1, 0);
    marginesy->addWidget(UpDown3, 1, 1);
    marginesy->addWidget(new QLabel(QStringLiteral("Dolny [mm]"), GroupBox1), 1, 2);
    marginesy->addWidget(UpDown4, 1, 3);
    uklad->addWidget(GroupBox1);

    auto* rozmiar = new QHBoxLayout;
    Label5 = new QLabel(QStringLiteral("Rozmiar [%]"), lewa);
    UpDown5 = plat::Pokretlo(lewa, 10, 900, 10, 100);
    rozmiar->addWidget(Label5);
    rozmiar->addWidget(UpDown5);
    rozmiar->addStretch();
    uklad->addLayout(rozmiar);

    CheckBox1 = new QCheckBox(QStringLiteral("Tylko zaznaczony obszar"), lewa);
    CheckBox2 = new QCheckBox(QStringLiteral("Drukuj lewe nagłówki"), lewa);
    CheckBox3 = new QCheckBox(QStringLiteral("Drukuj górne nagłówki"), lewa);
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    uklad->addWidget(CheckBox1);
    uklad->addWidget(CheckBox2);
    uklad->addWidget(CheckBox3);

    Label2 = new QLabel(lewa);
    uklad->addWidget(Label2);
    auto* zakres = new QHBoxLayout;
    Label3 = new QLabel(QStringLiteral("Drukuj od"), lewa);
    // Both page spinners start with the range 1 to 1; Strony widens it once the number of pages is
    // known.
    UpDown6 = plat::Pokretlo(lewa, 1, 1, 1, 1);
    Label4 = new QLabel(QStringLiteral("do strony"), lewa);
    UpDown7 = plat::Pokretlo(lewa, 1, 1, 1, 1);
    zakres->addWidget(Label3);
    zakres->addWidget(UpDown6);
    zakres->addWidget(Label4);
    zakres->addWidget(UpDown7);
    zakres->addStretch();
    uklad->addLayout(zakres);

    RadioGroup1 = new TRadioGroup(lewa);
    RadioGroup1->setTitle(QStringLiteral("Sposób kolorowania"));
    RadioGroup1->SetItems({QStringLiteral("Nie koloruj, drukuj czarno-biało"), QStringLiteral("Koloruj jak na ekranie"),
                           QStringLiteral("Koloruj czcionkę, nie tło (oszczędzaj barwnik)")});
    RadioGroup1->SetItemIndex(0);
    uklad->addWidget(RadioGroup1);

    CheckBox4 = new QCheckBox(QStringLiteral("Wysuń kartkę po wydrukowaniu tej tabeli."), lewa);
    CheckBox4->setChecked(true);
    CheckBox5 = new QCheckBox(QStringLiteral("Powtarzaj tytuł na każdej stronie"), lewa);
    uklad->addWidget(CheckBox4);
    uklad->addWidget(CheckBox5);

    Panel4 = new QLabel(QStringLiteral(" Strona "), lewa);
    Panel4->setFrameShape(QFrame::StyledPanel);
    Panel4->setFrameShadow(QFrame::Sunken);
    uklad->addWidget(Panel4);

    auto* przyciski = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("Opcje"), lewa);
    Button1 = new QPushButton(QStringLiteral("Drukuj"), lewa);
    Button2 = new QPushButton(QStringLiteral("Zamknij"), lewa);
    plat::Nazwij({{Button3, "Button3"}, {Button1, "Button1"}, {Button2, "Button2"}});
    for (QPushButton* b : {Button3, Button1, Button2}) {
        // Without this, Qt would let Enter press one of these buttons by itself, beside the
        // handling of Return in KeyDown.
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    uklad->addLayout(przyciski);

    // The left column keeps its design width unless its texts need more;
    // the preview box stands to the right of it.
    const QSize potrzeba = lewa->sizeHint();
    // With a left column of 320 pixels, for example, the preview box starts at 320 + (302 - 295) =
    // 327 and the dialog is 327 + 400 + 3 = 730 wide.
    const int szerokoscLewej = std::max(kSzerokoscLewej, potrzeba.width());
    lewa->setGeometry(0, 0, szerokoscLewej, std::max(kWysokosc, potrzeba.height()));
    lewoPodgladu_ = szerokoscLewej + (PodgladLewo - kSzerokoscLewej);
    setFixedSize(lewoPodgladu_ + PodgladBok + (kSzerokosc - PodgladLewo - PodgladBok),
                 std::max(kWysokosc, potrzeba.height()));

    Panel_gorny = new QWidget(this);
    Panel_gorny->setGeometry(lewoPodgladu_, 0, PodgladBok, PodgladGora);
    auto* gora = new QHBoxLayout(Panel_gorny);
    gora->setContentsMargins(0, 0, 4, 0);
    Label6 = new QLabel(Panel_gorny);
    Label11 = new plat::TKlikanyNapis(QStringLiteral("<<"), Panel_gorny, [this] { Label11Click(); });
    Label12 = new plat::TKlikanyNapis(QStringLiteral("Strona 1  >>"), Panel_gorny, [this] { Label12Click(); });
    plat::Nazwij({{Label11, "Label11"}, {Label12, "Label12"}});
    // Room for the page texts the preview writes, so the row never clips them.
    Label12->setMinimumWidth(Label12->fontMetrics().horizontalAdvance(QStringLiteral("Strona 999    >>")));
    gora->addWidget(Label6, 1);
    gora->addWidget(Label11);
    gora->addWidget(Label12);

    PaintBox1 = new plat::TPlotno(this, [this](QPainter& p) { PaintBox1Paint(p); });
    PaintBox1->setGeometry(lewoPodgladu_, PodgladGora, PodgladBok, PodgladBok);

    // These options are arguments of the layout, so a change needs Strony. The title and its
    // repetition on each page are handed over only when a page is drawn, so for them a repaint is
    // enough.
    for (QSpinBox* s : {UpDown1, UpDown2, UpDown3, UpDown4, UpDown5})
        connect(s, &QSpinBox::valueChanged, this, [this] { Strony(); });
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) connect(c, &QCheckBox::clicked, this, [this] { Strony(); });
    RadioGroup1->OnClick = [this](QObject*) { Strony(); };
    // Keeps first page <= last page by pulling the first one back: with a last page of 3, stepping
    // the first to 4 returns it to 3. The nested setValue calls this handler once more, and then
    // the two are equal. The repaint is needed because the first page to print decides which
    // preview shows the contents of the open sheet.
    connect(UpDown6, &QSpinBox::valueChanged, this, [this] {
        if (UpDown7->value() < UpDown6->value()) UpDown6->setValue(UpDown7->value());
        PaintBox1->update();
    });
    // The same rule from the other side: a last page set below the first is raised to the first.
    // No repaint here, as the preview does not depend on the last page.
    connect(UpDown7, &QSpinBox::valueChanged, this, [this] {
        if (UpDown7->value() < UpDown6->value()) UpDown7->setValue(UpDown6->value());
    });
    connect(Edit1, &QLineEdit::textChanged, PaintBox1, qOverload<>(&QWidget::update));
    connect(CheckBox5, &QCheckBox::toggled, PaintBox1, qOverload<>(&QWidget::update));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

Tffdruk::~Tffdruk() {
    // What is on an open sheet is printed rather than thrown away.
    if (zadanie_) ZamknijZadanie();
    if (ffdruk == this) ffdruk = nullptr;
}

QString Tffdruk::OpisLiczbyStron(int liczba) {
    const char* koncowka = liczba == 1 ? " strona" : (liczba >= 2 && liczba <= 4 ? " strony" : " stron");
    return QString::number(liczba) + QString::fromUtf8(koncowka);
}

// Ignored while a job is open, because that job was made for the present printer. Setting
// pierwszyRaz_ makes the next Drukuj fit the preview to the new printer's page.
void Tffdruk::UstawDrukarke(QPrinter* drukarka) {
    if (zadanie_) return;
    drukarka_ = drukarka ? drukarka : &plat::DrukarkaProgramu();
    pierwszyRaz_ = true;
}

// The grid is held only while the dialog is shown; siatka_ goes back to null afterwards, so a
// later repaint or Strony does not reach for it. An exception from the layout or the dialog ends
// in a message, and the title is returned in that case too.
QString Tffdruk::Drukuj(Celledi::TCellEdi* siatka, const QString& tytul) {
    siatka_ = siatka;
    Edit1->setText(tytul);
    Panel4->setText(QStringLiteral(" "));
    try {
        // A job that is already open keeps the document name of the table that began it.
        if (!zadanie_) drukarka_->setDocName(tytul);
        if (pierwszyRaz_) {
            UkladPodgladu();
            pierwszyRaz_ = false;
        }
        Strony();
        plat::TNadOknem nad(*this, siatka);
        exec();
    } catch (...) {
        Niepowodzenie(false);
    }
    plat::ZapomnijPlikUstawien(*drukarka_);
    siatka_ = nullptr;
    return Edit1->text();
}

// Replaces the grid's layout with one for the current options and returns its number of pages.
// Only the latest layout counts, so whoever lays out for another position has to call this again
// with the right one. The zoom goes over as a factor: 150 % becomes 1.5.
int Tffdruk::Uloz(int startY) {
    // The layout is taken from the open job's target, else from the printer
    // as it stands (which starts no job).
    std::unique_ptr<plat::TDrukarka> tymczasowa;
    // cel may point into tymczasowa, which therefore has to live until IniStrony has returned.
    const plat::TDrukarka* cel = zadanie_.get();
    if (!cel) {
        tymczasowa = std::make_unique<plat::TDrukarka>(*drukarka_);
        cel = tymczasowa.get();
    }
    return siatka_->IniStrony(*cel, arkusz_.width(), arkusz_.height(), startY, UpDown5->value() / 100.0f,
                              CheckBox1->isChecked(), UpDown1->value(), UpDown2->value(), UpDown3->value(),
                              UpDown4->value(), CheckBox2->isChecked(), CheckBox3->isChecked(),
                              RadioGroup1->ItemIndex());
}

// Has to run after each change that moves a page break. It also sets the last page back to the end
// of the table, so a page range chosen earlier is widened again.
void Tffdruk::Strony() {
    if (!siatka_) return;
    KlepsydrKursor klepsydra;
    // Without an open job there is no started sheet, so the table begins at the top.
    if (!zadanie_) pozycjaArkusza_ = 0;
    liczbaStron_ = Uloz(pozycjaArkusza_);
    Label2->setText(OpisLiczbyStron(liczbaStron_));
    Label6->setText(NazwaDrukarki());
    // A spinner cannot go below its minimum of 1, so it keeps 1 for a table
    // of no pages.
    UpDown6->setMaximum(std::max(1, liczbaStron_));
    UpDown7->setMaximum(std::max(1, liczbaStron_));
    UpDown7->setValue(liczbaStron_);
    // The preview page counts from 0. If page 5 (index 4) was shown and the new layout has 3
    // pages, index 2 is shown; with no pages it stays 0.
    if (stronaPodgladu_ >= liczbaStron_) stronaPodgladu_ = std::max(0, liczbaStron_ - 1);
    PaintBox1->update();
}

QString Tffdruk::NazwaDrukarki() const { return plat::NazwaCeluWydruku(*drukarka_); }

// Fits the page into the 400-pixel box with its proportions kept and centres it. A page of 2480 x
// 3508 gives a width of 2480 * 400 / 3508 = 282, placed (400 - 282) / 2 = 59 from the box's left
// edge. The lower limits of 1 prevent a division by zero and an empty image.
void Tffdruk::UkladPodgladu() {
    plat::TDrukarka cel(*drukarka_);
    const int W = std::max(1, cel.Szerokosc());
    const int H = std::max(1, cel.Wysokosc());
    QRect podglad;
    if (W < H) {
        const int w = std::max(1, W * PodgladBok / H);
        podglad = QRect(lewoPodgladu_ + (PodgladBok - w) / 2, PodgladGora, w, PodgladBok);
    } else {
        const int h = std::max(1, H * PodgladBok / W);
        podglad = QRect(lewoPodgladu_, PodgladGora + (PodgladBok - h) / 2, PodgladBok, h);
    }
    PaintBox1->setGeometry(podglad);
    // The new image forgets what the sheet held, so this may run only with no job open;
    // Button3Click ends the job first. PaintBox1Paint reads the rows as QRgb, which needs this
    // 32-bit format.
    arkusz_ = QImage(podglad.size(), QImage::Format_RGB32);
    // The sheet image is drawn at the preview's scale and resolution.
    arkusz_.setDotsPerMeterX(qRound(PaintBox1->logicalDpiX() / 0.0254));
    arkusz_.setDotsPerMeterY(qRound(PaintBox1->logicalDpiY() / 0.0254));
    CzyscArkusz();
}

void Tffdruk::CzyscArkusz() { arkusz_.fill(Qt::white); }

std::string Tffdruk::TytulCp1250() const { return plat::ZQTekstu(Edit1->text()); }

// Draws in two layers: first the traces of earlier tables on the open sheet, then the current page
// of this table over them.
void Tffdruk::PaintBox1Paint(QPainter& plotno) {
    Label12->setText(QStringLiteral("Strona %1    >>").arg(stronaPodgladu_ + 1));
    const QRect cale(QPoint(0, 0), PaintBox1->size());
    plotno.fillRect(cale, Qt::white);
    if (!siatka_) return;
    // Only the first page to be printed lands on the sheet already begun. With "Drukuj od" at 3,
    // that is the preview page with index 2.
    const bool naOtwartymArkuszu = UpDown6->value() - 1 == stronaPodgladu_;
    if (naOtwartymArkuszu) {
        QImage slad(arkusz_.size(), QImage::Format_ARGB32);
        for (int y = 0; y < arkusz_.height(); ++y) {
            const auto* z = reinterpret_cast<const QRgb*>(arkusz_.constScanLine(y));
            auto* do_ = reinterpret_cast<QRgb*>(slad.scanLine(y));
            // White becomes fully transparent and any other pixel takes the one trace colour. The
            // mask drops the alpha byte, which carries no meaning in an RGB32 image.
            for (int x = 0; x < arkusz_.width(); ++x) do_[x] = (z[x] & 0xFFFFFF) == 0xFFFFFF ? 0 : kKolorArkusza;
        }
        plotno.drawImage(0, 0, slad);
    }
    // DrukujStrone gets the position by reference, so the preview hands it a copy; looking at a
    // page must not move the place where printing will go on.
    int y = pozycjaArkusza_;
    plotno.save();
    const bool narysowana =
        siatka_->DrukujStrone(plotno, stronaPodgladu_, y, TytulCp1250(), true, CheckBox5->isChecked());
    plotno.restore();
    if (!narysowana && stronaPodgladu_ >= 0 && stronaPodgladu_ < liczbaStron_) {
        // The table does not fit below what the sheet holds and will start
        // a new sheet: the preview shows that sheet, and the layout (with
        // its new-sheet mark for the printing) is put back afterwards.
        plotno.fillRect(cale, Qt::white);
        Uloz(0);
        y = 0;
        plotno.save();
        siatka_->DrukujStrone(plotno, stronaPodgladu_, y, TytulCp1250(), true, CheckBox5->isChecked());
        plotno.restore();
        // Button1Click prints from whatever layout the grid holds, so the one for the real sheet
        // position has to be the last one made here.
        Uloz(pozycjaArkusza_);
    }
}

// Turning pages needs no new layout, since the present one covers the whole table; both labels
// stop at its ends.
void Tffdruk::Label11Click() {
    if (stronaPodgladu_ > 0) {
        --stronaPodgladu_;
        PaintBox1->update();
    }
}

void Tffdruk::Label12Click() {
    if (stronaPodgladu_ + 1 < liczbaStron_) {
        ++stronaPodgladu_;
        PaintBox1->update();
    }
}

// Creating the TDrukarka starts nothing yet; it is Plotno() that shows whether the printer
// accepted the job. On failure everything is undone, including a file name chosen just now, so the
// next attempt asks for the file again.
Tffdruk::TOtwarcie Tffdruk::OtworzZadanie() {
    switch (plat::WybierzPlikPdf(this, *drukarka_)) {
        case plat::TPlikPdf::Anulowany: return TOtwarcie::Anulowane;
        case plat::TPlikPdf::Wybrany: plikWybrany_ = true; break;
        case plat::TPlikPdf::Niepotrzebny: break;
    }
    zadanie_ = std::make_unique<plat::TDrukarka>(*drukarka_);
    if (!zadanie_->Plotno()) {
        // The job goes before the file name is cleared, because QPrinter does not take a new file
        // name while it is printing.
        zadanie_.reset();
        if (plikWybrany_) drukarka_->setOutputFileName(QString());
        plikWybrany_ = false;
        return TOtwarcie::Blad;
    }
    return TOtwarcie::Otwarte;
}

// Does nothing and reports success when no job is open. The result is read before the job object
// is destroyed. Resetting pozycjaArkusza_ and the sheet image is left to the caller.
bool Tffdruk::ZamknijZadanie() {
    if (!zadanie_) return true;
    const bool dobrze = zadanie_->Koniec() && drukarka_->printerState() != QPrinter::Error;
    zadanie_.reset();
    // A file asked for at the start of this job is asked for again next time.
    if (plikWybrany_) drukarka_->setOutputFileName(QString());
    plikWybrany_ = false;
    return dobrze;
}

// Needs an open job. Position and image are reset even when the printer refuses the sheet.
bool Tffdruk::NowyArkusz() {
    pozycjaArkusza_ = 0;
    CzyscArkusz();
    return zadanie_->NowaStrona();
}

// Also called when the job is already gone, as after a failed opening or closing; then it only
// shows the message. The result of ending the job is not looked at, as a failure is being reported
// anyway.
void Tffdruk::Niepowodzenie(bool zadanieZepsute) {
    const QString tekst = QString::fromUtf8(kNiepowodzenie);
    Panel4->setText(tekst);
    // A job whose printer failed cannot carry a sheet on; otherwise the
    // sheet comes out when it was to come out after this table.
    if (zadanie_ && (zadanieZepsute || CheckBox4->isChecked())) {
        pozycjaArkusza_ = 0;
        ZamknijZadanie();
        CzyscArkusz();
    }
    plat::Komunikat(this, {plat::TKomunikat::TRodzaj::Ostrzezenie, windowTitle(), tekst});
}

// Prints the chosen pages from the layout last made by Strony, opening a job if none is left from
// an earlier table. Cancelling the choice of the PDF file leaves without a message.
void Tffdruk::Button1Click() {
    if (!siatka_) return;
    const int pierwsza = UpDown6->value() - 1;
    const int ostatnia = UpDown7->value() - 1;
    const std::string tytul = TytulCp1250();
    const bool tytulNaKazdej = CheckBox5->isChecked();
    try {
        if (!zadanie_) {
            pozycjaArkusza_ = 0;
            CzyscArkusz();
            const TOtwarcie o = OtworzZadanie();
            if (o == TOtwarcie::Anulowane) return;
            if (o == TOtwarcie::Blad) {
                Niepowodzenie(true);
                return;
            }
        }
        QPainter& plotno = *zadanie_->Plotno();
        for (int i = pierwsza; i <= ostatnia; ++i) {
            Panel4->setText(QStringLiteral(" Strona %1").arg(i + 1));
            // DrukujStrone may change the position, so the value from before the call is kept to
            // tell whether the page was tried below an earlier table.
            const int przed = pozycjaArkusza_;
            // False for the first page with a position above 0 means too little room was left: the
            // page is tried again at the top of a new sheet. With the position at 0 the sheet is
            // fresh already, and feeding another would only waste it.
            if (!siatka_->DrukujStrone(plotno, i, pozycjaArkusza_, tytul, false, tytulNaKazdej) && i == pierwsza &&
                przed > 0) {
                // The table does not fit below the earlier one.
                if (!NowyArkusz()) throw BladDrukarki();
                siatka_->DrukujStrone(plotno, i, pozycjaArkusza_, tytul, false, tytulNaKazdej);
            }
            // Sheets are fed between pages and not after the last: pages 2 to 4 take two feeds.
            // The position thus stays where the last page ended.
            if (i < ostatnia && !NowyArkusz()) throw BladDrukarki();
        }
        // The job stays open only if the box is unticked and the table was printed to its end.
        // Printing pages 1 to 3 of 5 ends the sheet in any case.
        if (CheckBox4->isChecked() || ostatnia != liczbaStron_ - 1) {
            pozycjaArkusza_ = 0;
            const bool dobrze = ZamknijZadanie();
            CzyscArkusz();
            // Thrown only after the job and the sheet state are cleared, so the handler below has
            // just the message left to show.
            if (!dobrze) throw BladDrukarki();
        } else {
            // The job stays open; the sheet image learns what the sheet now
            // holds, so that the next table's preview shows it.
            QPainter obraz(&arkusz_);
            int y = pozycjaArkusza_;
            siatka_->DrukujStrone(obraz, ostatnia, y, tytul, true, tytulNaKazdej);
        }
    } catch (...) {
        // Catches everything, the grid's own exceptions included, since Qt does not support
        // exceptions leaving a slot.
        Niepowodzenie(true);
    }
    // The next printing of this or another table starts below what the
    // sheet holds now.
    Strony();
}

// Closes the window only. An open job and its half-filled sheet stay for the next table.
void Tffdruk::Button2Click() { reject(); }

// The settings may change the page size, which a sheet already begun could not follow, so the open
// job is ended first.
void Tffdruk::Button3Click() {
    if (zadanie_) {
        // The open sheet comes out with what it holds.
        pozycjaArkusza_ = 0;
        const bool dobrze = ZamknijZadanie();
        CzyscArkusz();
        if (!dobrze) Niepowodzenie(true);
    }
    plat::UstawieniaDrukarki(this, *drukarka_);
    // Has to come before Strony, because the layout is also given the size of the preview image.
    UkladPodgladu();
    Strony();
}

// Keys used here are set to 0; others are left as they came. Escape closes the dialog like
// "Zamknij", leaving an open job open.
void Tffdruk::KeyDown(uint16_t& Key, plat::TShiftState) {
    switch (Key) {
        case plat::VK_RETURN:
            Key = 0;
            Button1Click();
            accept();
            break;
        case plat::VK_ESCAPE:
            Key = 0;
            reject();
            break;
        case plat::VK_F1:
            Key = 0;
            plat::PokazPomoc(KontekstPomocy);
            break;
        default:
            break;
    }
}

void Tffdruk::KeyPress(char&) {}
