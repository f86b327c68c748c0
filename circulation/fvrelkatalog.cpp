/*
 * Lays out a fixed dialog of three numbered steps and passes the real work on: ffvrellosa writes
 * the file and fqdftp sends it. Pokaz fills the connection boxes, waits for the dialog to end and
 * stores the boxes if the user typed in them. The steps are not tied together in code: sending
 * does not write the file first, so it relies on one already being there.
 */
#include "fvrelkatalog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "fvrellosa.h"
#include "okna.h"
#include "opcje.h"
#include "plik_danych.h"
#include "przycisk.h"
#include "qdftp.h"
#include "qtekst.h"

Tffvrelkatalog* ffvrelkatalog = nullptr;

namespace {

constexpr uint32_t kSzary = 0x808080;

// The three buttons share everything but caption, colours and height on the window; tloPodMysza is
// the second background colour.
TPrzycisk* Przycisk(QWidget* okno, const char* napis, uint32_t tlo, uint32_t tloPodMysza, int y) {
    auto* p = new TPrzycisk(okno);
    p->SetNapis(plat::ZQTekstu(QString::fromUtf8(napis)));
    p->SetGruboscLinii(1);
    p->SetKolorLinii1(kSzary);
    p->SetKolorLinii2(kSzary);
    p->SetKolorTla1(tlo);
    p->SetKolorTla2(tloPodMysza);
    p->SetRh(20);
    p->SetRv(20);
    p->setGeometry(40, y, 160, 34);
    return p;
}

QLabel* Napis(QWidget* okno, const char* tekst, const QRect& miejsce) {
    auto* l = new QLabel(QString::fromUtf8(tekst), okno);
    l->setWordWrap(true);
    l->setGeometry(miejsce);
    return l;
}

// The caption is 60 wide from x = 40, so it ends exactly where the box begins, at 100.
QLineEdit* Pole(QWidget* okno, const char* podpis, int y) {
    Napis(okno, podpis, QRect(40, y, 60, 22));
    auto* e = new QLineEdit(okno);
    e->setGeometry(100, y, 200, 22);
    return e;
}

}  // namespace

// Only a title is asked for in the window flags, so the bar offers no close button; the dialog is
// left through Przycisk2 or with Esc.
Tffvrelkatalog::Tffvrelkatalog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QString::fromUtf8("Tworzenie pliku dla programu Katalog"));
    // The texts beside the steps are as high as their lines need in the
    // window's font, at least their design heights; what stands under a
    // taller text moves down, and the window grows with it.
    int nizej = 0;
    auto opis = [&](const char* tekst, int y, int h) {
        QLabel* l = Napis(this, tekst, QRect(216, y + nizej, 415, h));
        // Added after the label is placed, so a text moves only what comes later. If Label1 needs
        // 60 pixels and not 48, nizej becomes 12, the number "2." lands at 84 and the window ends
        // up 290 high. Controls must therefore be created from top to bottom.
        nizej += plat::WydluzDoLinii(*l);
        return l;
    };
    Napis(this, "1.", QRect(12, 20, 24, 20));
    Przycisk1 = Przycisk(this, "Utwórz plik", 0x48BA45, 0x99E69D, 12);
    Label1 = opis("Na Twoim dysku, w folderze w którym zainstalowałaś program biblioteczny, pojawi się plik o "
                  "nazwie \"katalog.kat\". Plik ten przenieś do folderu programu - przeglądarki Katalog lub wyślij "
                  "do Internetu.",
                  6, 48);
    Napis(this, "2.", QRect(12, 72 + nizej, 24, 20));
    Przycisk3 = Przycisk(this, "Wyślij do Internetu", 0xE86A77, 0xEFB4BC, 64 + nizej);
    Label2 = opis("Jeśli wyślesz plik \"katalog.kat\" do Internetu i rozdasz zainteresowanym program - przeglądarkę "
                  "Katalog, będą mogli przeglądać zasoby w domu!",
                  60, 44);
    Edit1 = Pole(this, "Host:", 112 + nizej);
    Edit2 = Pole(this, "Nazwa:", 140 + nizej);
    Edit3 = Pole(this, "Hasło:", 168 + nizej);
    Edit3->setEchoMode(QLineEdit::Password);
    Memo1 = new QPlainTextEdit(QString::fromUtf8("Komunikaty o połączeniu."), this);
    Memo1->setReadOnly(true);
    Memo1->setTabChangesFocus(true);
    Memo1->setGeometry(316, 110 + nizej, 315, 80);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(316, 196 + nizej, 315, 14);
    Napis(this, "3.", QRect(12, 230 + nizej, 24, 20));
    Przycisk2 = Przycisk(this, "Zamknij", 0x5962F9, 0xA8B0FB, 222 + nizej);
    Label3 = opis("Plik \"Katalog.kat\" został utworzony i znajduje się w katalogu roboczym albo na wskazanym "
                  "serwerze. Przenieś go na komputery, na których udostępniasz informacje o zasobach lub rozdaj "
                  "przeglądarki Katalog.",
                  214, 60);
    setFixedSize(643, 278 + nizej);
    Label3->hide();

    plat::Nazwij({{Przycisk1, "Przycisk1"}, {Przycisk3, "Przycisk3"}, {Przycisk2, "Przycisk2"}});
    Przycisk1->OnClick = [this](QObject*) { Przycisk1Click(); };
    Przycisk3->OnClick = [this](QObject*) { Przycisk3Click(); };
    Przycisk2->OnClick = [this](QObject*) { Przycisk2Click(); };
    // textEdited fires for the user's typing but not for setText, so filling the boxes in Pokaz
    // does not count as an edit.
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) connect(e, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
}

Tffvrelkatalog::~Tffvrelkatalog() {
    if (ffvrelkatalog == this) ffvrelkatalog = nullptr;
}

// The flag is cleared at each opening, so an edit from an earlier one does not cause a store. The
// result of exec is not looked at: leaving with Esc keeps the typed settings just as the closing
// button does.
void Tffvrelkatalog::Pokaz() {
    edytowane_ = false;
    Edit1->setText(plat::QTekst(Opcje->FtpSerwer));
    Edit2->setText(plat::QTekst(Opcje->FtpUzytkownik));
    Edit3->setText(plat::QTekst(Opcje->FtpHaslo));
    Label3->hide();
    exec();
    if (edytowane_) {
        Opcje->FtpSerwer = plat::ZQTekstu(Edit1->text());
        Opcje->FtpUzytkownik = plat::ZQTekstu(Edit2->text());
        Opcje->FtpHaslo = plat::ZQTekstu(Edit3->text());
    }
}

void Tffvrelkatalog::Edit1Change() { edytowane_ = true; }

void Tffvrelkatalog::Przycisk1Click() {
    // The writer reports its own errors.
    if (ffvrellosa && ffvrellosa->ZapiszKatalog()) Label3->show();
}

// Sends with what stands in the boxes now, so freshly typed settings work before Pokaz has stored
// them in the options. Progress goes to Memo1 and ProgressBar1.
void Tffvrelkatalog::Przycisk3Click() {
    if (!fqdftp) return;
    // Active mode and the login folder, whatever the web-site settings say.
    fqdftp->Wyslij(1, {plat::QSciezka(Tffvrellosa::PlikKatalogu())}, {QString::fromLatin1(kPlikKatalogu)}, Edit1->text(),
                   Edit2->text(), Edit3->text(), false, QString(), Memo1, ProgressBar1);
}

void Tffvrelkatalog::Przycisk2Click() { accept(); }
