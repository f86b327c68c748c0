/*
 * Runs the modal dialog that edits the publishing settings, has the site's files built and sends
 * them to the server. Pokaz copies the shared Opcje into the controls while Ladowanie is true;
 * afterwards leaving a box, choosing an encoding or clicking a template writes back to Opcje and
 * marks the data as changed if a value differs. Building reads Opcje and fills the output folder,
 * and sending takes the files from that folder, so building has to come first. Both report in
 * Memo1.
 */
#include "fvrelinternet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "folders.h"
#include "fvrelinternet_pliki.h"
#include "ogolne.h"
#include "okna.h"
#include "opcje.h"
#include "qdftp.h"
#include "qtekst.h"
#include "radiogroup.h"

// Null until a dialog is assigned; the destructor of that same dialog sets it back to null.
Tffvrelinternet* ffvrelinternet = nullptr;

namespace {

// Calls its function each time a watched control loses the focus: the
// dialog stores its settings as the user leaves a box.
class TPrzyWyjsciu : public QObject {
public:
    TPrzyWyjsciu(QObject* rodzic, std::function<void()> wyjscie) : QObject(rodzic), wyjscie_(std::move(wyjscie)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::FocusOut) wyjscie_();
        // The event is only observed. The base class returns false, so the control still handles
        // its own loss of focus; returning true would swallow the event.
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    std::function<void()> wyjscie_;
};

// The announcement keeps CR LF line breaks in the data; the memo shows "\n".
QString TekstMemo(const std::string& cp1250) { return plat::QTekst(cp1250).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// The exact reverse of TekstMemo. An announcement shown and left untouched comes back with the
// same CR LF breaks, so Edit5Exit sees no difference and marks no change.
std::string ZMemo(const QPlainTextEdit& memo) {
    return plat::ZQTekstu(memo.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

QLabel* Notka(const char* tekst, QWidget* rodzic) {
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    // Lets a long note break into lines instead of forcing the dialog to its full width.
    l->setWordWrap(true);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

QLabel* Naglowek(const char* tekst, QWidget* rodzic) {
    auto* l = new QLabel(QString::fromUtf8(tekst), rodzic);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLineEdit* Pole(QWidget* rodzic, const char* nazwa) {
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromUtf8(nazwa));
    // The limit also holds for text set by the program: a stored value of 300 characters is shown
    // as its first 255.
    e->setMaxLength(255);
    return e;
}

}  // namespace

// Checks the page name first, because it becomes part of a local path as well as the name on the
// server. A refusal clears the log, so that the error line stands alone.
bool WyslijStrone(const std::string& folder, const std::string& nazwaStrony, const TSerwerStrony& serwer,
                  QPlainTextEdit* log, QProgressBar* postep) {
    if (!PoprawnaNazwaStrony(nazwaStrony)) {
        log->clear();
        log->appendPlainText(QString::fromStdString(BladNazwyStrony(nazwaStrony)));
        return false;
    }
    // Two parallel lists: entry i of lokalne is sent under the name in entry i of zdalne, for
    // example the output folder's "index.html" as plain "index.html". Both must grow together.
    QStringList lokalne, zdalne;
    for (const std::string& plik : PlikiDoWyslania(nazwaStrony)) {
        lokalne << plat::QSciezka(folder + plik);
        zdalne << plat::QSciezka(plik);
    }
    // Without an FTP object the && stops here and the result is false, with nothing sent.
    return fqdftp && fqdftp->Wyslij(static_cast<int>(lokalne.size()), lokalne, zdalne, serwer.serwer,
                                    serwer.uzytkownik, serwer.haslo, serwer.pasywny, serwer.folder, log, postep);
}

// These flags give a title bar without a close button, so the ways out offered are "Koniec" and
// Escape.
Tffvrelinternet::Tffvrelinternet(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ffvrelinternet"));
    setWindowTitle(QStringLiteral("Skarvik w Internecie"));
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    // Set before the two folders below, which are joined to it as plain text; it must therefore
    // end with "/".
    FolderProgramu = plat::FolderProgramu();
    FolderZrodlowy = FolderProgramu + kFolderSzablonow;
    FolderWyjsciowy = FolderProgramu + kFolderWyjsciowy;

    // The announcement.
    auto* ogloszenie = new QWidget(this);
    auto* uOgloszenia = new QVBoxLayout(ogloszenie);
    uOgloszenia->setContentsMargins(0, 0, 0, 0);
    uOgloszenia->addWidget(Naglowek("Ogłoszenie", ogloszenie));
    uOgloszenia->addWidget(Notka("Skorzystaj z okazji i na stronie internetowej umieść informacje o konkursach, zmianach "
                                 "w organizacji pracy, ...",
                                 ogloszenie));
    Memo2 = new QPlainTextEdit(ogloszenie);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    // Tab leaves the memo instead of typing a tab character, as in the one-line boxes.
    Memo2->setTabChangesFocus(true);
    uOgloszenia->addWidget(Memo2, 1);

    // The server.
    auto* serwer = new QGroupBox(QStringLiteral("Serwer WWW:"), this);
    auto* uSerwera = new QFormLayout(serwer);
    // Qt takes the Tab order from the order of creation. The boxes are created in the order of
    // their rows, although their numbers are not in sequence.
    Edit1 = Pole(serwer, "Edit1");
    Edit3 = Pole(serwer, "Edit3");
    Edit4 = Pole(serwer, "Edit4");
    Edit4->setEchoMode(QLineEdit::Password);
    Edit2 = Pole(serwer, "Edit2");
    CheckBox1 = new QCheckBox(serwer);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    uSerwera->addRow(QStringLiteral("Nazwa serwera:"), Edit1);
    uSerwera->addRow(QString::fromUtf8("Nazwa użytkownika:"), Edit3);
    uSerwera->addRow(QString::fromUtf8("Hasło:"), Edit4);
    uSerwera->addRow(QStringLiteral("Katalog na serwerze:"), Edit2);
    uSerwera->addRow(QStringLiteral("Tryb pasywny:"), CheckBox1);
    uSerwera->addRow(Notka("Te parametry uzyskasz od szkolnego informatyka lub właściciela serwera.", serwer));

    // The page: its name and encoding beside the template and its preview.
    auto* strona = new QGroupBox(QStringLiteral("Strona internetowa: "), this);
    auto* uStrony = new QGridLayout(strona);
    auto* pola = new QFormLayout;
    Edit5 = Pole(strona, "Edit5");
    // Only a starting text: Pokaz replaces it with the stored name.
    Edit5->setText(QStringLiteral("index"));
    ComboBox1 = new QComboBox(strona);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The position in this list is the number stored as the encoding: 0 is ISO-8859-2, 1 UTF-8, 2
    // Windows. Reordering the items would change the meaning of stored settings.
    ComboBox1->addItems({QStringLiteral("ISO-8859-2"), QStringLiteral("UTF-8"), QStringLiteral("Windows")});
    pola->addRow(QStringLiteral("Nazwa pliku html:"), Edit5);
    pola->addRow(Notka("Plik z rozszerzeniem, np. index.html, vrel.html, ...", strona));
    pola->addRow(QStringLiteral("Polskie znaki:"), ComboBox1);
    pola->addRow(Notka("Zalecane UTF-8.", strona));
    RadioGroup1 = new TRadioGroup(strona);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setTitle(QStringLiteral("Szablon: "));
    // The position is the stored template number and must match the order of file names in
    // fvrelinternet_pliki.cpp: item 2, "Sahara", leads to "sahara.css" and "sahara.bmp".
    RadioGroup1->SetItems({QStringLiteral("Burgund"), QStringLiteral("Eko"), QStringLiteral("Sahara"),
                           QStringLiteral("Stal"), QStringLiteral("Mono")});
    Image1 = new QLabel(strona);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The fixed size keeps the layout still when a preview cannot be loaded and the label is
    // emptied.
    Image1->setFixedSize(160, 124);
    uStrony->addLayout(pola, 0, 0);
    uStrony->addWidget(RadioGroup1, 0, 1, Qt::AlignTop);
    uStrony->addWidget(Image1, 0, 2, Qt::AlignTop);
    uStrony->addWidget(
        Notka("Wszystkie warianty stron internetowych zawierają te same informacje, ale różnią się kolorystyką.", strona),
        1, 0, 1, 3);
    uStrony->setColumnStretch(0, 1);

    // The log, the progress and the commands.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setTabChangesFocus(true);
    Memo1->setPlaceholderText(QStringLiteral("Komunikaty."));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    Button1 = new QPushButton(QString::fromUtf8("Utwórz pliki"), this);
    Button2 = new QPushButton(QString::fromUtf8("Wyślij do Internetu"), this);
    Button3 = new QPushButton(QStringLiteral("Koniec"), this);
    plat::Nazwij({{Button1, "Button1"}, {Button2, "Button2"}, {Button3, "Button3"}});
    // In a QDialog push buttons are auto-default, so Enter in a one-line box could otherwise start
    // building or sending.
    for (QPushButton* b : {Button1, Button2, Button3}) b->setAutoDefault(false);

    auto* gora = new QHBoxLayout;
    gora->addWidget(ogloszenie, 1);
    gora->addWidget(serwer, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addWidget(Button2);
    przyciski->addStretch(1);
    przyciski->addWidget(Button3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 3);
    uklad->addWidget(strona);
    uklad->addWidget(Memo1, 2);
    uklad->addWidget(ProgressBar1);
    uklad->addLayout(przyciski);
    resize(651, 665);
    plat::TrzymajNajmniejszyRozmiar(*this);

    // One filter serves all six boxes, since Edit5Exit stores the whole set of settings whichever
    // box was left.
    przyWyjsciu_ = new TPrzyWyjsciu(this, [this] { Edit5Exit(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Memo2, Edit1, Edit3, Edit4, Edit2, Edit5})
        w->installEventFilter(przyWyjsciu_);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex in
    // Pokaz.
    connect(ComboBox1, &QComboBox::activated, this, [this] { Edit5Exit(); });
    RadioGroup1->OnClick = [this](QObject*) { RadioGroup1Click(); };
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

Tffvrelinternet::~Tffvrelinternet() {
    // The boxes lose the focus while the window is taken apart: nothing is
    // stored from them then.
    delete przyWyjsciu_;
    // The check matters when several dialogs exist: destroying another one must not clear the
    // pointer to the one in use.
    if (ffvrelinternet == this) ffvrelinternet = nullptr;
}

void Tffvrelinternet::Pokaz() {
    Ladowanie = true;
    Edit1->setText(plat::QTekst(Opcje->FtpSerwer));
    Edit3->setText(plat::QTekst(Opcje->FtpUzytkownik));
    Edit4->setText(plat::QTekst(Opcje->FtpHaslo));
    Edit2->setText(plat::QTekst(Opcje->FtpFolder));
    Edit5->setText(plat::QTekst(Opcje->NazwaStrony));
    Memo2->setPlainText(TekstMemo(Opcje->Ogloszenie));
    CheckBox1->setChecked(Opcje->Pasywny != 0);
    ComboBox1->setCurrentIndex(KodowanieStrony(Opcje->Kodowanie));
    RadioGroup1->SetItemIndex(SzablonStrony(Opcje->Szablon));
    // Called directly so that the preview is loaded even when the selected item did not change. It
    // also writes the template back within range: a stored 9 becomes 0, without marking a change,
    // because Ladowanie is still true.
    RadioGroup1Click();
    Memo1->clear();
    ProgressBar1->setValue(0);
    // Must come before exec(), which returns only when the dialog closes; otherwise edits made
    // meanwhile would not be stored.
    Ladowanie = false;
    exec();
}

// Leaves out the template, which RadioGroup1Click stores by itself. It overwrites Opcje without
// marking a change; that is up to the caller.
void Tffvrelinternet::ZapiszUstawienia() {
    Opcje->FtpSerwer = plat::ZQTekstu(Edit1->text());
    Opcje->FtpUzytkownik = plat::ZQTekstu(Edit3->text());
    Opcje->FtpHaslo = plat::ZQTekstu(Edit4->text());
    Opcje->FtpFolder = plat::ZQTekstu(Edit2->text());
    Opcje->NazwaStrony = plat::ZQTekstu(Edit5->text());
    Opcje->Pasywny = CheckBox1->isChecked() ? 1 : 0;
    Opcje->Ogloszenie = ZMemo(*Memo2);
    // The range check comes before the narrowing: with nothing selected the index is -1, which
    // becomes 2, whereas a bare cast would store 255.
    Opcje->Kodowanie = static_cast<uint8_t>(KodowanieStrony(ComboBox1->currentIndex()));
}

void Tffvrelinternet::Edit5Exit() {
    if (Ladowanie) return;
    // The settings live in the data file; leaving a box unchanged marks nothing.
    const TOpcje przed = *Opcje;
    // Overwrites Opcje in place, so the copy for the comparison has to be taken before this call.
    ZapiszUstawienia();
    if (!(*Opcje == przed)) OznaczZmiane();
}

void Tffvrelinternet::RadioGroup1Click() {
    const int szablon = SzablonStrony(RadioGroup1->ItemIndex());
    // The template is stored in the data file: choosing another one is a
    // change of the data.
    if (!Ladowanie && Opcje->Szablon != szablon) OznaczZmiane();
    // Must follow the comparison above, which needs the old template number.
    Opcje->Szablon = static_cast<uint8_t>(szablon);
    QPixmap podglad;
    // A picture that cannot be loaded empties the label, so the preview of the previous template
    // does not stay beside the new choice.
    if (podglad.load(plat::QSciezka(FolderProgramu + PodgladSzablonu(szablon)))) Image1->setPixmap(podglad);
    else Image1->clear();
}

// Works from Opcje, not from the controls. The result is not needed, since each failure has its
// own log line; the lines appear together once all steps are done, below those of earlier runs.
void Tffvrelinternet::UtworzPliki() {
    std::vector<std::string> log;
    UtworzPlikiStrony(FolderZrodlowy, FolderWyjsciowy, UstawieniaZOpcji(), log);
    for (const std::string& linia : log) Loguj(linia);
}

// Log lines are UTF-8, unlike the texts in Opcje, hence fromStdString and not plat::QTekst.
void Tffvrelinternet::Loguj(const std::string& linia) { Memo1->appendPlainText(QString::fromStdString(linia)); }

void Tffvrelinternet::Button1Click() { UtworzPliki(); }

// Builds nothing itself: the output folder must already hold files made under the same page name.
// The braced values follow the field order of TSerwerStrony, where three neighbouring strings
// could be swapped without a compiler error.
void Tffvrelinternet::Button2Click() {
    // The page name of the settings; the server's parameters as the boxes
    // show them now.
    WyslijStrone(FolderWyjsciowy, Opcje->NazwaStrony,
                 {Edit1->text(), Edit3->text(), Edit4->text(), CheckBox1->isChecked(), Edit2->text()}, Memo1,
                 ProgressBar1);
}

// Ends the exec() in Pokaz and hides the dialog without destroying it, so Pokaz can be called
// again.
void Tffvrelinternet::Button3Click() { accept(); }

void Tffvrelinternet::KeyDown(uint16_t& Key, plat::TShiftState) {
    if (Key == plat::VK_ESCAPE) {
        // Key is a reference, so the caller sees 0 and no longer Escape.
        Key = 0;
        Button3Click();
    }
}

void Tffvrelinternet::KeyPress(char&) {}
