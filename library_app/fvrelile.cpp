/*
 * Asks in a small modal dialog how many records to add. Its buttons and the Enter and Esc keys set
 * Anulowano before closing, and IleDodac reads the number only if exec() reports acceptance and
 * the flag is clear. The controls are not reset between calls, so the same object opens with the
 * last number and tick.
 */
#include "fvrelile.h"

#include <charconv>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "okna.h"

Tffvrelile* ffvrelile = nullptr;

Tffvrelile::Tffvrelile(QWidget* rodzic) : QDialog(rodzic) {
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    setWindowTitle(QString::fromUtf8("Dodaj rekordy"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setStyleSheet("QDialog { background-color: #7CC6ED; }");
    auto* napis = new QLabel(QString::fromUtf8("Ile dodać?"), this);
    napis->setStyleSheet("color: navy; font-family: Verdana;");
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setFrame(false);
    Edit1->setFixedWidth(48);
    Edit1->setStyleSheet("background-color: #AFDAC6; border-radius: 6px;");
    Edit1->setToolTip(QString::fromUtf8("Ile rekordów dodać?"));
    Button1 = new QPushButton(QString::fromUtf8("Dodaj"), this);
    Button1->setToolTip(QString::fromUtf8("Dodaj"));
    Button2 = new QPushButton(QString::fromUtf8("Anuluj"), this);
    Button2->setToolTip(QString::fromUtf8("Nie dodawaj"));
    plat::Nazwij({{Button1, "Button1"}, {Button2, "Button2"}});
    CheckBox1 = new QCheckBox(QString::fromUtf8("Wypełnij jak bieżący"), this);
    CheckBox1->setChecked(true);
    CheckBox1->setToolTip(QString::fromUtf8("Dodane rekordy są identyczne jak rekord bieżący?"));
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    auto* siatka = new QGridLayout(this);
    siatka->addWidget(napis, 0, 0);
    siatka->addWidget(Edit1, 0, 1);
    siatka->addWidget(CheckBox1, 1, 0, 1, 2);
    siatka->addWidget(Button1, 2, 0);
    siatka->addWidget(Button2, 2, 1);
    connect(Button1, &QPushButton::clicked, this, [this] {
        Anulowano = false;
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        Anulowano = true;
        reject();
    });
}

Tffvrelile::~Tffvrelile() {
    if (ffvrelile == this) ffvrelile = nullptr;
}

void Tffvrelile::KeyDown(uint16_t& Key, plat::TShiftState) {
    // Other keys go through untouched, so digits still reach the edit box.
    if (Key != plat::VK_RETURN && Key != plat::VK_ESCAPE) return;
    Anulowano = Key == plat::VK_ESCAPE;
    Key = 0;
    if (Anulowano) reject();
    else accept();
}

void Tffvrelile::KeyPress(char&) {}

int Tffvrelile::IleDodac(bool& kopia) {
    Anulowano = false;
    // Closing through the window manager counts as cancelling.
    int wynik = QDialog::Rejected;
    {
        plat::TNadOknem nad(*this);
        wynik = exec();
    }
    if (wynik != QDialog::Accepted || Anulowano) return 0;
    // Written only after acceptance, so on cancelling the caller's variable keeps its value. It is
    // set even if the text then proves not to be a number.
    kopia = CheckBox1->isChecked();
    const std::string tekst = Edit1->text().trimmed().toStdString();
    int liczba = 0;
    // The whole trimmed text must be a number that fits an int: "12" gives 12, while "12a" stops
    // at the letter and "99999999999" overflows. The failures put "0" in the box and return 0.
    auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), liczba);
    if (tekst.empty() || blad != std::errc() || koniec != tekst.data() + tekst.size()) {
        Edit1->setText(QStringLiteral("0"));
        return 0;
    }
    return liczba;
}
