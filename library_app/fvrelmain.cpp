#include "fvrelmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "cursor.h"
#include "dane.h"
#include "dialogi.h"
#include "drukarka.h"
#include "fdruk.h"
#include "fintro.h"
#include "fopcje.h"
#include "fquendra.h"
#include "fvrelerr.h"
#include "fvrelile.h"
#include "fvrellosa.h"
#include "fvrelmikrookienko.h"
#include "fvrelpytanie.h"
#include "fvreluniwer.h"
#include "klawisze.h"
#include "kontrola.h"
#include "miniedi.h"
#include "okna.h"
#include "pomoc.h"
#include "ogolne.h"
#include "opcje.h"
#include "prostokatokna.h"
#include "qdundo.h"
#include "qtekst.h"

Tffvrelmain* ffvrelmain = nullptr;

namespace {

const char* const kWersja = "2025";

// The main window's background: three overlapping squares.
class TTlo : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int bok = std::min(width(), height()) / 3;
        const int x = width() / 2 - bok, y = height() / 2 - bok * 2 / 3;
        const struct { uint32_t wypelnienie, obrys; int dx, dy; } kwadraty[] = {
            {0xB3B3FF, 0x0000CC, 0, 0}, {0xAEFFAE, 0x00BB00, bok / 2, bok / 3}, {0xFFD5AA, 0xEC7600, bok, 0}};
        for (const auto& k : kwadraty) {
            p.setPen(QPen(plat::QKolor(k.obrys), 2));
            p.setBrush(plat::QKolor(k.wypelnienie));
            p.drawRect(x + k.dx, y + k.dy, bok, bok);
        }
    }
};

}  // namespace

Tffvrelmain::Tffvrelmain() {
    ::UtworzDane(true);
    MiniEdi = new TMiniEdi;
    PowiazOkno(0, this);

    setWindowTitle(QString::fromUtf8("Skarvik ") + kWersja);
    resize(520, 300);
    pasek_ = new QLabel(this);
    statusBar()->addWidget(pasek_, 1);
    ZbudujMenu();
    // F1: the main window's help topic, the one the help menu opens.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &Tffvrelmain::Jakszuka1Click);
    setCentralWidget(new TTlo(this));
}

Tffvrelmain::~Tffvrelmain() {
    PowiazOkno(0, nullptr);
    ::UsunDane();
    delete MiniEdi;
    MiniEdi = nullptr;
    if (ffvrelmain == this) ffvrelmain = nullptr;
}

void Tffvrelmain::ZbudujMenu() {
    // Each command's action is named after its handler (Odczytaj1 runs Odczytaj1Click).
    QMenu* pliki = menuBar()->addMenu(QString::fromUtf8("&Pliki"));
    auto dodaj = [this](QMenu* menu, const char* nazwa, const char* tytul, auto akcja, const QKeySequence& skrot = {}) {
        QAction* a = menu->addAction(QString::fromUtf8(tytul));
        plat::Nazwij({{a, nazwa}});
        a->setShortcut(skrot);
        connect(a, &QAction::triggered, this, akcja);
        return a;
    };
    dodaj(pliki, "Nowykasujwszystko1", "&Nowy (kasuj wszystko!)", &Tffvrelmain::Nowykasujwszystko1Click);
    pliki->addSeparator();
    dodaj(pliki, "Odczytaj1", "&Odczytaj", &Tffvrelmain::Odczytaj1Click, QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* zapisz = dodaj(pliki, "Zapisz1", "&Zapisz wszystko", &Tffvrelmain::Zapisz1Click, QKeySequence(Qt::CTRL | Qt::Key_S));
    dodaj(pliki, "Zapiszpodnownazw1", "Z&apisz pod nową nazwą", &Tffvrelmain::Zapiszpodnownazw1Click);
    pliki->addSeparator();
    dodaj(pliki, "Wydruki1", "&Drukarka ...", &Tffvrelmain::Wydruki1Click);
    pliki->addSeparator();
    QAction* koniec = dodaj(pliki, "Koniec1", "&Koniec", &Tffvrelmain::Koniec1Click);

    QMenu* dane = menuBar()->addMenu(QString::fromUtf8("&Dane"));
    dodaj(dane, "Kontroladanych1", "Kontrola danych", &Tffvrelmain::Kontroladanych1Click, QKeySequence(Qt::CTRL | Qt::Key_K));

    QMenu* pomoc = menuBar()->addMenu(QString::fromUtf8("Po&moc"));
    dodaj(pomoc, "Info1", "&Info", &Tffvrelmain::Info1Click);
    pomoc->addSeparator();
    dodaj(pomoc, "Jakszuka1", "&Velmora - pomoc", &Tffvrelmain::Jakszuka1Click);
    pomoc->addSeparator();
    dodaj(pomoc, "Quendra1", "&Quendra", &Tffvrelmain::Quendra1Click);

    QToolBar* pasek = addToolBar(QString());
    pasek->setMovable(false);
    pasek->setIconSize(QSize(35, 35));
    QAction* z = pasek->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QString());
    z->setToolTip(QString::fromUtf8("Zapisz"));
    connect(z, &QAction::triggered, zapisz, &QAction::trigger);
    QAction* k = pasek->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QString());
    k->setToolTip(QString::fromUtf8("Koniec"));
    connect(k, &QAction::triggered, koniec, &QAction::trigger);
    plat::Nazwij({{pliki, "Pliki1"}, {dane, "Dane1"}, {pomoc, "Pomoc1"}, {pasek, "ToolBar1"}, {z, "PasekZapisz"},
                  {k, "PasekKoniec"}});
}

void Tffvrelmain::UtworzDane() { UtworzZbiory(true); }

void Tffvrelmain::UsunDane() { UsunZbiory(); }

void Tffvrelmain::UstawPasek(const std::string& sciezka) { pasek_->setText(plat::QSciezka(sciezka)); }

QString Tffvrelmain::TekstPaska() const { return pasek_->text(); }

void Tffvrelmain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!pokazane_) {
        pokazane_ = true;
        PierwszePokazanie();
    }
}

void Tffvrelmain::PierwszePokazanie() {
    // Only a file that was read becomes the current one; after a failed read
    // (or a cancelled choice) the status bar and the save name stay empty.
    if (ffvrellosa && ffvrellosa->WczytajStart() && ffvrellosa->WczytajPlik(ffvrellosa->OpenDialog1.nazwaPliku)) {
        UstawPasek(ffvrellosa->OpenDialog1.nazwaPliku);
        ffvrellosa->SaveDialog1.nazwaPliku = ffvrellosa->OpenDialog1.nazwaPliku;
    }
    Opcje->UstalKolejnoscKolumn();
    setWindowTitle(QString::fromUtf8("Skarvik ") + kWersja);
    Ogolne->Zmieniony = false;
    if (fqdundo && ffvrellosa) fqdundo->Ustaw(1, 10, Ogolne->Parametry.FolderTymczasowy, "", "skv", true, ffvrellosa);
}

bool Tffvrelmain::ZapytajOZapis(TGdyZapisZawiedzie gdyZawiedzie) {
    if (!Ogolne->Zmieniony) return true;
    const QMessageBox::StandardButton odpowiedz =
        plat::Komunikat(this, {plat::TKomunikat::TRodzaj::Ostrzezenie, QString::fromUtf8("Skarvik ") + kWersja,
                               QString::fromUtf8("Zapisać zmiany na dysku?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel});
    if (odpowiedz == QMessageBox::Yes) return Zapisz1Click() || gdyZawiedzie == TGdyZapisZawiedzie::IdzDalej;
    return odpowiedz == QMessageBox::No;
}

void Tffvrelmain::closeEvent(QCloseEvent* e) {
    if (!ZapytajOZapis(TGdyZapisZawiedzie::IdzDalej)) {
        e->ignore();
        return;
    }
    if (ffvrellosa) ffvrellosa->ZapiszStart();
    if (fqdundo) fqdundo->CichyZapis();
    e->accept();
}

void Tffvrelmain::Nowykasujwszystko1Click() {
    if (!ZapytajOZapis(TGdyZapisZawiedzie::Przerwij)) return;
    ZamknijOkna();
    UsunDane();
    UtworzDane();
    if (ffvrellosa) {
        ffvrellosa->OpenDialog1.nazwaPliku.clear();
        ffvrellosa->SaveDialog1.nazwaPliku.clear();
    }
    UstawPasek(std::string());
}

void Tffvrelmain::Odczytaj1Click() {
    // Unsaved work is never dropped without the question.
    if (!ZapytajOZapis(TGdyZapisZawiedzie::Przerwij)) return;
    ZamknijOkna();
    if (ffvrellosa) ffvrellosa->Odczytaj();
}

bool Tffvrelmain::Zapisz1Click() {
    if (!ffvrellosa || !ffvrellosa->ZapiszPlik(ffvrellosa->SaveDialog1.nazwaPliku, false)) return false;
    UstawPasek(ffvrellosa->SaveDialog1.nazwaPliku);
    if (fqdundo) fqdundo->CichyZapis();
    return true;
}

void Tffvrelmain::Zapiszpodnownazw1Click() {
    if (ffvrellosa && ffvrellosa->ZapiszJako() && fqdundo) fqdundo->CichyZapis();
}

void Tffvrelmain::Koniec1Click() { close(); }

void Tffvrelmain::Wydruki1Click() {
    plat::UstawieniaDrukarki(this, plat::DrukarkaProgramu(), QString::fromUtf8("Drukarka"));
}

void Tffvrelmain::Info1Click() {
    if (ffvrellosa) ffvrellosa->PokazInfo(true, false);
}

void Tffvrelmain::Jakszuka1Click() { plat::PokazPomoc(1); }

void Tffvrelmain::Quendra1Click() {
    if (ffquendra) ffquendra->Pokaz(0);
}

bool Tffvrelmain::event(QEvent* e) {
    // Every activation asks for the information page; the info window shows
    // it at most once per run, and not while it is switched off.
    if (e->type() == QEvent::WindowActivate && pokazane_ && ffvrellosa && PokazujInfo)
        QTimer::singleShot(0, this, [] {
            if (ffvrellosa) ffvrellosa->PokazInfo(false, true);
        });
    return QMainWindow::event(e);
}

void Tffvrelmain::Kontroladanych1Click() {
    QString tekst;
    {
        KlepsydrKursor klepsydra;
        tekst = QString::fromUtf8(KontrolaDanych().Tekst());
    }
    plat::Komunikat(this, {plat::TKomunikat::TRodzaj::Informacja, QString::fromUtf8("Kontrola danych"), tekst});
}

void Tffvrelmain::OddajStan(TStanOkna& stan) { OddajProstokat(*this, stan); }

void Tffvrelmain::WezStan(const TStanOkna& stan) { WezProstokat(*this, stan); }

void ZamknijOkna() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != ffvrelmain && w->isVisible() && w->isWindow()) w->close();
}

namespace {

// The owner behind UtworzOknaProgramu.
std::unique_ptr<TOknaProgramu>& OknaTestow() {
    static std::unique_ptr<TOknaProgramu> okna;
    return okna;
}

}  // namespace

TOknaProgramu::THaki::THaki() { plat::UstawPrzechwytKlawiszy(KlawiszSkanera); }

TOknaProgramu::THaki::~THaki() { plat::UstawPrzechwytKlawiszy(nullptr); }

TOknaProgramu::TOknaProgramu()
    : vrelmain_(plat::UtworzOkno(ffvrelmain, std::make_unique<Tffvrelmain>())),
      vrelerr_(plat::UtworzOkno(ffvrelerr, std::make_unique<Tffvrelerr>())),
      vrelile_(plat::UtworzOkno(ffvrelile, std::make_unique<Tffvrelile>(ffvrelmain))),
      vrelpytanie_(plat::UtworzOkno(ffvrelpytanie, std::make_unique<Tffvrelpytanie>())),
      quendra_(plat::UtworzOkno(ffquendra, std::make_unique<Tffquendra>())),
      druk_(plat::UtworzOkno(ffdruk, std::make_unique<Tffdruk>())),
      intro_(plat::UtworzOkno(ffintro, std::make_unique<Tffintro>())),
      opcje_(plat::UtworzOkno(ffopcje, std::make_unique<Tffopcje>())),
      vrelmikrookienko_(plat::UtworzOkno(ffvrelmikrookienko, std::make_unique<Tffvrelmikrookienko>())),
      qdundo_(plat::UtworzOkno(fqdundo, std::make_unique<Tfqdundo>())),
      vrellosa_(plat::UtworzOkno(ffvrellosa, std::make_unique<Tffvrellosa>())) {
    vrellosa_->Rodzic = vrelmain_.get();
    vrellosa_->PokazSciezke = [](const std::string& s) {
        if (ffvrelmain) ffvrelmain->UstawPasek(s);
    };
}

// The members go in the reverse order; each window clears its own pointer.
TOknaProgramu::~TOknaProgramu() { fqdundo = nullptr; }

void UtworzOknaProgramu() { OknaTestow() = std::make_unique<TOknaProgramu>(); }

void UsunOknaProgramu() { OknaTestow().reset(); }
