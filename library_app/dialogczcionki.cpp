/*
 * Lets the user edit a font description and see a live sample of it. The confirmed font lives in
 * font_, while the edits live in the input widgets and in kolor_, the one value without a widget
 * that holds it. Pokaz copies a description into them and Wybrana builds one back. Only SetFont,
 * the apply button and an accepted Execute write font_, so cancelling drops whatever was not
 * applied.
 */
#include "dialogczcionki.h"

#include <algorithm>

#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "czcionki.h"
#include "okna.h"
#include "qtekst.h"

// The widgets are children of the dialog and are destroyed with it.
TDialogCzcionki::TDialogCzcionki(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Czcionka"));
    auto* uklad = new QVBoxLayout(this);
    auto* pola = new QGridLayout;
    Kroj = new QFontComboBox(this);
    Kroj->setEditable(true);
    Rozmiar = new QSpinBox(this);
    Rozmiar->setRange(NajmniejszyRozmiar, NajwiekszyRozmiar);
    pola->addWidget(new QLabel(QStringLiteral("Czcionka:"), this), 0, 0);
    pola->addWidget(Kroj, 0, 1);
    pola->addWidget(new QLabel(QStringLiteral("Rozmiar:"), this), 1, 0);
    pola->addWidget(Rozmiar, 1, 1, Qt::AlignLeft);
    uklad->addLayout(pola);

    Pogrubienie = new QCheckBox(QStringLiteral("Pogrubienie"), this);
    Kursywa = new QCheckBox(QStringLiteral("Kursywa"), this);
    Podkreslenie = new QCheckBox(QStringLiteral("Podkreślenie"), this);
    Przekreslenie = new QCheckBox(QStringLiteral("Przekreślenie"), this);
    auto* style = new QGridLayout;
    style->addWidget(Pogrubienie, 0, 0);
    style->addWidget(Kursywa, 0, 1);
    style->addWidget(Podkreslenie, 1, 0);
    style->addWidget(Przekreslenie, 1, 1);
    uklad->addLayout(style);

    Kolor = new QPushButton(QStringLiteral("Kolor..."), this);
    // Buttons in a QDialog are auto-default, so one with the focus would take Enter; turning this
    // off leaves Enter to OK.
    Kolor->setAutoDefault(false);
    uklad->addWidget(Kolor, 0, Qt::AlignLeft);

    Probka = new QLabel(QStringLiteral("AaBbĄąŚśŻż 123"), this);
    Probka->setAlignment(Qt::AlignCenter);
    Probka->setMinimumHeight(50);
    Probka->setFrameShape(QFrame::StyledPanel);
    Probka->setAutoFillBackground(true);
    uklad->addWidget(Probka);

    auto* przyciski = new QHBoxLayout;
    PrzyciskOK = new QPushButton(QStringLiteral("OK"), this);
    PrzyciskAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    PrzyciskZastosuj = new QPushButton(QStringLiteral("Zastosuj"), this);
    plat::Nazwij({{Kolor, "Kolor"}, {PrzyciskOK, "PrzyciskOK"}, {PrzyciskAnuluj, "PrzyciskAnuluj"},
                  {PrzyciskZastosuj, "PrzyciskZastosuj"}});
    PrzyciskOK->setDefault(true);
    PrzyciskAnuluj->setAutoDefault(false);
    PrzyciskZastosuj->setAutoDefault(false);
    przyciski->addStretch();
    przyciski->addWidget(PrzyciskOK);
    przyciski->addWidget(PrzyciskAnuluj);
    przyciski->addWidget(PrzyciskZastosuj);
    uklad->addLayout(przyciski);

    connect(PrzyciskOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(PrzyciskAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(PrzyciskZastosuj, &QPushButton::clicked, this, [this] {
        // Stored before the handler runs, so the handler finds the new font in the dialog. The
        // dialog stays open, and a later cancel does not take back what was applied.
        font_ = Wybrana();
        if (OnApply) OnApply(this);
    });
    connect(Kolor, &QPushButton::clicked, this, [this] { KolorClick(); });
    connect(Kroj, &QComboBox::currentTextChanged, this, [this] { PokazProbke(); });
    connect(Rozmiar, &QSpinBox::valueChanged, this, [this] { PokazProbke(); });
    // These signals also fire while Pokaz fills the fields, so the sample may be redrawn several
    // times from half-filled values.
    for (QCheckBox* c : {Pogrubienie, Kursywa, Podkreslenie, Przekreslenie})
        connect(c, &QCheckBox::toggled, this, [this] { PokazProbke(); });
}

void TDialogCzcionki::SetFont(const uklad::TOpisCzcionki& font) {
    font_ = font;
    Pokaz(font_);
}

void TDialogCzcionki::Pokaz(const uklad::TOpisCzcionki& font) {
    const QString nazwa = plat::QTekst(font.Nazwa);
    // Must come before setEditText: choosing a font rewrites the edit text, which would lose the
    // stored name.
    Kroj->setCurrentFont(QFont(nazwa));
    // The face keeps its own name even when this system shows it in another.
    Kroj->setEditText(nazwa);
    // A size outside the range shows as the nearest limit, and that limit is what Wybrana then
    // returns.
    Rozmiar->setValue(std::clamp<int>(font.Rozmiar, NajmniejszyRozmiar, NajwiekszyRozmiar));
    Pogrubienie->setChecked(font.Pogrubiona);
    Kursywa->setChecked(font.Kursywa);
    Podkreslenie->setChecked(font.Podkreslona);
    Przekreslenie->setChecked(font.Przekreslona);
    kolor_ = font.Kolor;
    // Setting kolor_ sends no signal, and unchanged fields send none either, so the sample is
    // refreshed explicitly here.
    PokazProbke();
}

uklad::TOpisCzcionki TDialogCzcionki::Wybrana() const {
    // Starts from font_ so that the character set, which has no field in the dialog, is carried
    // over.
    uklad::TOpisCzcionki f = font_;
    f.Nazwa = plat::ZQTekstu(Kroj->currentText());
    f.Rozmiar = Rozmiar->value();
    f.Pogrubiona = Pogrubienie->isChecked();
    f.Kursywa = Kursywa->isChecked();
    f.Podkreslona = Podkreslenie->isChecked();
    f.Przekreslona = Przekreslenie->isChecked();
    f.Kolor = kolor_;
    return f;
}

void TDialogCzcionki::PokazProbke() {
    const uklad::TOpisCzcionki f = Wybrana();
    Probka->setFont(Celledi::QCzcionka(f));
    QPalette p = Probka->palette();
    // A QFont holds no colour, so the text colour goes in through the label's palette.
    p.setColor(QPalette::WindowText, Celledi::KolorNaEkranie(f.Kolor));
    Probka->setPalette(p);
}

void TDialogCzcionki::KolorClick() {
    // Starts from the raw value; after a cancel kolor_ still holds it, system colour numbers
    // included.
    uint32_t kolor = kolor_;
    if (!Celledi::WybierzKolor(this, kolor)) return;
    kolor_ = kolor;
    PokazProbke();
}

bool TDialogCzcionki::Execute() {
    // Refills the fields, so edits left from an earlier cancelled run do not reappear.
    Pokaz(font_);
    if (exec() != QDialog::Accepted) return false;
    font_ = Wybrana();
    return true;
}
