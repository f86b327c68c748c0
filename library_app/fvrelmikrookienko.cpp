/*
 * Lends a list window a small stay-on-top memo for the text of its current cell. Pokaz binds the
 * list and loads the text, Oddaj hands it back when the window loses activation, and lista_ links
 * the two. The flag laduje_ keeps loading from counting as typing, so edited_ marks real edits
 * only.
 */
#include "fvrelmikrookienko.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "fvreluniwer.h"
#include "opcje.h"
#include "qtekst.h"

Tffvrelmikrookienko* ffvrelmikrookienko = nullptr;

Tffvrelmikrookienko::Tffvrelmikrookienko(QWidget* rodzic)
    : QWidget(rodzic, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QString::fromUtf8("Okienko pomocnicze (F2 - zamknij)"));
    resize(294, 223);
    Memo1 = new QPlainTextEdit(this);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Memo1);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!laduje_) edytowany_ = true;
    });
}

Tffvrelmikrookienko::~Tffvrelmikrookienko() {
    if (ffvrelmikrookienko == this) ffvrelmikrookienko = nullptr;
}

void Tffvrelmikrookienko::Pokaz(Tffvreluniwer* lista) {
    lista_ = lista;
    // A null list just unbinds: the old text stays in the memo, while Oddaj and KeyPress do
    // nothing.
    if (!lista_) return;
    laduje_ = true;
    std::string tekst;
    lista_->TekstBiezacejKomorki(tekst);
    Memo1->setPlainText(plat::QTekst(tekst));
    const bool edytowalne = lista_->MikroEdytowalne();
    if (Opcje) {
        const uint32_t kolor = Opcje->Kolory[edytowalne ? TOpcje::KOLOR_EDYCJI : TOpcje::KOLOR_ODCZYTU];
        Memo1->setStyleSheet(QString("QPlainTextEdit { background-color: %1; }").arg(plat::QKolor(kolor).name()));
    }
    Memo1->setEnabled(edytowalne);
    edytowany_ = false;
    laduje_ = false;
}

void Tffvrelmikrookienko::Oddaj() {
    if (laduje_ || !lista_ || !edytowany_) return;
    // The list marks the data itself, and only when a record changed.
    if (lista_->UstawTekstZaznaczonych(plat::ZQTekstu(Memo1->toPlainText()))) Pokaz(lista_);
    // Cleared even when the list reports no change, so the same text is not offered again at the
    // next deactivation.
    edytowany_ = false;
}

bool Tffvrelmikrookienko::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) Oddaj();
    return QWidget::event(e);
}

void Tffvrelmikrookienko::KeyDown(uint16_t& Key, plat::TShiftState Shift) {
    // Kept for the KeyPress of the same keystroke, which gets no shift state of its own.
    zCtrl_ = plat::CtrlBezAlt(Shift);
    if (Key != plat::VK_F2) return;
    Key = 0;
    close();
}

void Tffvrelmikrookienko::KeyPress(char& Key) {
    if (lista_ && !zCtrl_ && Memo1->hasFocus()) lista_->FiltrujZnak(Key);
}
