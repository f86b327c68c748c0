/*
 * Shows an RTF text in a nearly screen-sized window, with a link button, a close button and a
 * switch for not showing it again. PokazInfo calls Pokaz on the one shared window, and Pokaz
 * decides from its arguments, the switch and the memory of an earlier showing whether to open it.
 * The switch can be kept between runs as a single byte, written by ZapiszUstawienie and read by
 * WczytajUstawienie.
 */
#include "fintro.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

#include "folders.h"
#include "kontakt.h"
#include "okna.h"
#include "powloka.h"
#include "przycisk.h"
#include "qtekst.h"
#include "rtf.h"

Tffintro* ffintro = nullptr;

namespace {

constexpr int kPanel = 105;
constexpr int kMargines = 10;

TPrzycisk* PrzyciskPanelu(QWidget* panel, uint32_t tlo, uint32_t tloNad) {
    auto* p = new TPrzycisk(panel);
    p->SetKolorTla1(tlo);
    p->SetKolorTla2(tloNad);
    return p;
}

}  // namespace

Tffintro::Tffintro(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral(" Info"));
    plat::UstawKolor(*this, QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    setAutoFillBackground(true);

    Panel1 = new QWidget(this);
    CheckBox1 = new QCheckBox(QStringLiteral("Więcej nie pokazuj ..."), Panel1);
    CheckBox1->setGeometry(kMargines, 40, 220, 24);

    Przycisk1 = PrzyciskPanelu(Panel1, 0x00DD6F, 0x8FF1AD);
    QFont link(QStringLiteral("Verdana"));
    link.setUnderline(true);
    Przycisk1->setFont(link);
    plat::UstawKolor(*Przycisk1, QPalette::WindowText, plat::QKolor(0x800000));
    Przycisk1->OnClick = [this](QObject*) { Przycisk1Click(); };

    Przycisk2 = PrzyciskPanelu(Panel1, 0xA293EA, 0xC1B5F4);
    Przycisk2->SetNapis("Zamknij");
    Przycisk2->OnClick = [this](QObject*) { accept(); };
    plat::Nazwij({{Przycisk1, "Przycisk1"}, {Przycisk2, "Przycisk2"}});

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    UstawLink(0);
    // The panel's switch and its two buttons side by side, and a few lines of the text.
    setMinimumSize(kMargines + 220 + 10 + 270, kPanel + 2 * kMargines + 60);
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        const QSize s = ekran->geometry().size();
        resize(s.width() - 80, s.height() - 80);
    }
}

// PokazInfo tests this pointer, so after the window is gone it returns false instead of using it.
Tffintro::~Tffintro() {
    if (ffintro == this) ffintro = nullptr;
}

void Tffintro::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int w = width();
    Panel1->setGeometry(0, 0, w, kPanel);
    Przycisk1->setGeometry(w - 270, 35, 170, 35);
    Przycisk2->setGeometry(w - 90, 35, 80, 35);
    RichEdit1->setGeometry(kMargines, kPanel + kMargines, w - 2 * kMargines, height() - kPanel - 2 * kMargines);
}

void Tffintro::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    plat::WysrodkujNaEkranie(*this);
}

// Caption and address come from the same index, which is kept for the click.
void Tffintro::UstawLink(int indeks) {
    indeksLinku_ = indeks;
    Przycisk1->SetNapis(plat::ZQTekstu(NapisAdresu(indeks)));
}

void Tffintro::Przycisk1Click() { plat::OtworzAdres(Adres(indeksLinku_, plat::FolderProgramu())); }

// Returns true only if the window was shown. The first-time test comes before force, so force
// overrides the switch but not firstTimeOnly. The link is changed even when nothing is shown.
bool Tffintro::Pokaz(int indeksLinku, const std::string& plik, bool force, bool showBox, bool firstTimeOnly,
                     uint32_t kolorTla) {
    UstawLink(indeksLinku);
    if (firstTimeOnly && !pierwszy_) return false;
    if (!force && NiePokazuj()) return false;
    CheckBox1->setVisible(showBox);
    if (!plat::WczytajPlikRtf(plik, *RichEdit1->document())) return false;
    // White is replaced by 0xE6E6FF; other colours are used as given.
    plat::UstawKolor(*RichEdit1, QPalette::Base, plat::QKolor(kolorTla == 0xFFFFFF ? 0xE6E6FF : kolorTla));
    // Cleared only after the file has loaded, so an unreadable file does not use up the first
    // showing.
    pierwszy_ = false;
    exec();
    return true;
}

bool Tffintro::NiePokazuj() const { return CheckBox1->isChecked(); }

void Tffintro::UstawNiePokazuj(bool nie) { CheckBox1->setChecked(nie); }

// With no byte left to read, the switch keeps its state; any value but 0 ticks it.
void Tffintro::WczytajUstawienie(plat::CzytnikBajtow& s) {
    if (!s.Koniec()) UstawNiePokazuj(s.U8() != 0);
}

void Tffintro::ZapiszUstawienie(plat::PisarzBajtow& s) const { s.U8(NiePokazuj() ? 1 : 0); }

// The file name is appended directly, so folderProgramu must end with a separator.
bool PokazInfo(bool wymus, bool tylkoPierwszy, const std::string& folderProgramu) {
    if (!ffintro) return false;
    return ffintro->Pokaz(0, folderProgramu + "vrel.rtf", wymus, true, tylkoPierwszy, 0xF8C2C8);
}
