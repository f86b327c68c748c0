/*
 * Puts one modal yes/no question at a time and hands back a bool. Zapytaj presets the answer, runs
 * the dialog and reads odpowiedz_ once exec() returns. The buttons, the keyboard and reject() lead
 * to Odpowiedz, which stores the answer before it ends the dialog.
 */
#include "fvrelpytanie.h"

#include <QCheckBox>
#include <QLabel>

#include "okna.h"
#include "przycisk.h"
#include "qtekst.h"

Tffvrelpytanie* ffvrelpytanie = nullptr;

namespace {

constexpr uint32_t kTlo = 0xEDC67C;
constexpr uint32_t kGranat = 0x800000;
constexpr uint32_t kCzerwony = 0x0000FF;

TPrzycisk* PrzyciskOdpowiedzi(QWidget* okno, const char* napis, int x) {
    auto* p = new TPrzycisk(okno);
    p->SetNapis(napis);
    p->SetKolorLinii1(kCzerwony);
    p->SetKolorLinii2(kCzerwony);
    p->SetKolorTla1(0x8080FF);
    p->SetKolorTla2(0x393EEA);
    p->SetRh(20);
    p->SetRv(20);
    p->setGeometry(x, 78, 100, 30);
    return p;
}

}  // namespace

Tffvrelpytanie::Tffvrelpytanie(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setFixedSize(322, 144);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    plat::UstawKolor(*this, QPalette::Window, plat::QKolor(kTlo));
    setAutoFillBackground(true);

    Label1 = new QLabel(this);
    QFont pogrubiona = Label1->font();
    pogrubiona.setBold(true);
    pogrubiona.setPixelSize(16);
    Label1->setFont(pogrubiona);
    plat::UstawKolor(*Label1, QPalette::WindowText, plat::QKolor(kGranat));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setGeometry(12, 10, 298, 60);

    // The buttons are 100 wide, so x = 45 and x = 177 leave equal margins in the 322 wide box: 322
    // - 277 = 45.
    Tak = PrzyciskOdpowiedzi(this, "Tak", 45);
    Nie = PrzyciskOdpowiedzi(this, "Nie", 177);
    plat::Nazwij({{Tak, "Tak"}, {Nie, "Nie"}});
    Tak->OnClick = [this](QObject*) { Odpowiedz(true); };
    Nie->OnClick = [this](QObject*) { Odpowiedz(false); };

    CheckBox1 = new QCheckBox(QStringLiteral("Więcej nie pytaj ..."), this);
    CheckBox1->setGeometry(12, 116, 298, 22);
    // The switch takes effect at once, not when the box closes.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool zaznaczony) { niePytaj_ = zaznaczony; });
}

Tffvrelpytanie::~Tffvrelpytanie() {
    // Clears the global pointer just when it refers to this box, so destroying another instance
    // leaves it alone.
    if (ffvrelpytanie == this) ffvrelpytanie = nullptr;
}

bool Tffvrelpytanie::Zapytaj(const QString& pytanie) {
    // Must be reset on each call: after an earlier "Nie" the field holds false, and a skipped
    // question would return that old answer.
    odpowiedz_ = true;
    if (!niePytaj_) {
        Label1->setText(pytanie);
        plat::TNadOknem nad(*this);
        exec();
    }
    return odpowiedz_;
}

void Tffvrelpytanie::Odpowiedz(bool odpowiedz) {
    odpowiedz_ = odpowiedz;
    if (odpowiedz) accept();
    else QDialog::reject();
}

// Esc and a close by the window manager both answer "no".
void Tffvrelpytanie::reject() { Odpowiedz(false); }

void Tffvrelpytanie::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    plat::WysrodkujNaEkranie(*this);
}

void Tffvrelpytanie::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key != plat::VK_RETURN && Key != plat::VK_ESCAPE) return;
    // Read before Key is cleared; afterwards Enter would compare as 0 and answer "no".
    const bool tak = Key == plat::VK_RETURN;
    Key = 0;
    Odpowiedz(tak);
}

void Tffvrelpytanie::KeyPress(char&) {}
