/*
 * Runs the viewer's main window and owns the set of windows around it. The windows reach one
 * another through global pointers, which are tested before use. Both the first show and a finished
 * download go through WczytajIUruchom, and only its success enables the two catalogue buttons.
 * AdresKatalogu holds the address in code page 1250 and follows the text of Edit1; the saved
 * configuration is the one source that fills it the other way round.
 */
#include "fkatmain.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "cp1250.h"
#include "cursor.h"
#include "dane.h"
#include "dialogi.h"
#include "fdruk.h"
#include "fintro.h"
#include "fkatczytelnik.h"
#include "fkaterr.h"
#include "fkatfiltr.h"
#include "fkatksiazka.h"
#include "fopcje.h"
#include "katlosa.h"
#include "katokna.h"
#include "katplik.h"
#include "okna.h"
#include "opcje.h"
#include "prostokatokna.h"
#include "przycisk.h"
#include "qtekst.h"

Tffkatmain* ffkatmain = nullptr;

namespace {

const char* const kTytul = "Katalog - przeglądanie zasobów bibliotecznych";
const char* const kWersja = "2025";
// Left to us: an address of the library's server, which the librarian gives.
const char* const kDomyslnyAdres = "https://biblioteka.example/katalog.kat";

constexpr uint32_t kTlo = 0xFB7D7D;
constexpr uint32_t kZolty = 0x00FFFF;
constexpr uint32_t kGranat = 0x800000;

QLabel* Etykieta(QWidget* okno, const char* tekst, int x, int y, int w, int h) {
    auto* l = new QLabel(QString::fromUtf8(tekst), okno);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, w, h);
    return l;
}

QLabel* NumerKroku(QWidget* okno, const char* tekst, int y) {
    QLabel* l = Etykieta(okno, tekst, 14, y, 40, 40);
    QFont f = l->font();
    f.setPixelSize(32);
    f.setBold(true);
    l->setFont(f);
    plat::UstawKolor(*l, QPalette::WindowText, Qt::white);
    return l;
}

TPrzycisk* Przycisk(QWidget* okno, const char* napis, int x, int y) {
    return PrzyciskDialogu(okno, napis, QRect(x, y, 100, 30));
}

QFrame* Linia(QWidget* okno, int y) {
    auto* f = new QFrame(okno);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(14, y, 532, 2);
    return f;
}

}  // namespace

Tffkatmain::Tffkatmain() {
    // Creates the shared data before any catalogue can be loaded; UsunDane in the destructor is
    // its counterpart.
    UtworzDane(false);
    setWindowTitle(QString::fromUtf8(kTytul) + " " + kWersja);
    plat::UstawKolor(*this, QPalette::Window, plat::QKolor(kTlo));
    setAutoFillBackground(true);

    // The two steps' texts are as high as their lines need in the window's
    // font, at least their design heights; what stands under a taller text
    // moves down, and the window grows with it.
    int nizej = 0;
    // The y passed in is a design position. The shift so far is added inside, and this label's own
    // growth then joins nizej for whatever follows, so the calls must go from top to bottom.
    auto tekstKroku = [&](const char* tekst, int y, int h) {
        QLabel* l = Etykieta(this, tekst, 60, y + nizej, 486, h);
        nizej += plat::WydluzDoLinii(*l);
        return l;
    };
    Label7 = NumerKroku(this, "1.", 14);
    Label3 = tekstKroku("Jeśli biblioteka udostępnia dane w Internecie, ściągnij najnowszą wersję danych "
                        "bibliotecznych! Lokalizację pliku poda ci Twój bibliotekarz.",
                        16, 36);
    // If the text above grew by 18 pixels, this button lands at 70 + 18 = 88, and with no further
    // growth the window is 318 high.
    Przycisk3 = Przycisk(this, "Ściągnij", 60, 70 + nizej);
    Label6 = Etykieta(this, "Lokalizacja pliku \"katalog.kat\":", 176, 62 + nizej, 370, 18);
    Edit1 = new QLineEdit(QString::fromUtf8(kDomyslnyAdres), this);
    Edit1->setGeometry(176, 80 + nizej, 370, 22);
    // Set directly, because the signals of the box are connected only at the end of the
    // constructor.
    AdresKatalogu = plat::ZQTekstu(Edit1->text());
    Bevel1 = Linia(this, 118 + nizej);

    Label8 = NumerKroku(this, "2.", 132 + nizej);
    Label1 = tekstKroku("Nie ma pliku o nazwie \"katalog.kat\". Zamknij program, zadbaj o umieszczenie brakującego "
                        "pliku w katalogu roboczym i uruchom go ponownie.",
                        134, 50);
    Przycisk1 = Przycisk(this, "Katalog", 60, 190 + nizej);
    Przycisk2 = Przycisk(this, "O mnie", 176, 190 + nizej);
    // Both buttons stay disabled until WczytajIUruchom has a catalogue for them to show.
    Przycisk1->setEnabled(false);
    Przycisk2->setEnabled(false);
    Bevel2 = Linia(this, 236 + nizej);

    Przycisk4 = Przycisk(this, "Info", 60, 254 + nizej);
    Przycisk5 = Przycisk(this, "Koniec", 446, 254 + nizej);
    setFixedSize(560, 300 + nizej);
    plat::Nazwij({{Przycisk3, "Przycisk3"}, {Przycisk1, "Przycisk1"}, {Przycisk2, "Przycisk2"}, {Przycisk4, "Przycisk4"},
                  {Przycisk5, "Przycisk5"}});

    Przycisk1->OnClick = [this](QObject*) { Przycisk1Click(); };
    Przycisk2->OnClick = [this](QObject*) { Przycisk2Click(); };
    Przycisk3->OnClick = [this](QObject*) { Przycisk3Click(); };
    Przycisk4->OnClick = [this](QObject*) { Przycisk4Click(); };
    Przycisk5->OnClick = [this](QObject*) { Przycisk5Click(); };
    // textChanged also fires when code calls setText, so AdresKatalogu keeps in step with the box
    // without waiting for it to lose the focus.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Exit(); });
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
}

Tffkatmain::~Tffkatmain() {
    // The box loses its focus while the window goes; the address is gone by then.
    Edit1->disconnect(this);
    UsunDane();
    if (ffkatmain == this) ffkatmain = nullptr;
}

void Tffkatmain::Edit1Exit() { AdresKatalogu = plat::ZQTekstu(Edit1->text()); }

void Tffkatmain::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window is shown again after being minimised, for example, and that must not load the
    // catalogue a second time.
    if (pokazane_) return;
    // Set before the work below, so that a show event arriving during the loading returns at once.
    pokazane_ = true;
    // A missing configuration file leaves the design address in the box.
    if (fkatlosa && fkatlosa->WczytajStart()) Edit1->setText(plat::QTekst(AdresKatalogu));
    WczytajIUruchom();
}

bool Tffkatmain::event(QEvent* e) {
    // Every activation asks for the information page; the info window shows
    // it at most once per run, and not while it is switched off.
    if (e->type() == QEvent::WindowActivate && pokazane_ && PokazujInfo)
        QTimer::singleShot(0, this, [] {
            // This runs from the event loop once the activation has been handled, so the pointer
            // is tested here, at the moment of use.
            if (fkatlosa) fkatlosa->PokazInfo(false, true);
        });
    return QWidget::event(e);
}

void Tffkatmain::closeEvent(QCloseEvent* e) {
    if (fkatlosa) fkatlosa->ZapiszStart();
    // The book list is a window of its own without a parent, so it would stay on the screen after
    // this one closes.
    if (ffkatksiazka) ffkatksiazka->close();
    e->accept();
}

bool Tffkatmain::WczytajIUruchom() {
    // A failed load returns before anything below is touched: the buttons stay as they were and
    // the search texts are kept.
    if (!fkatlosa || !fkatlosa->WczytajKatalog()) return false;
    // The column order must be settled before NowyKatalog below, since a visible list rebuilds
    // itself there and asks Opcje for its columns.
    Opcje->UstalKolejnoscKolumn();
    for (TPrzycisk* p : {Przycisk1, Przycisk2}) {
        p->SetKolorTla1(kZolty);
        p->setEnabled(true);
    }
    // Replaces the constructor's notice that the file is absent.
    Label1->setText(QString::fromUtf8(
        "Przeglądanie zasobów biblioteki, wyszukiwanie określonych pozycji, sortowanie księgozbioru, ..."));
    plat::UstawKolor(*Label1, QPalette::WindowText, plat::QKolor(kGranat));
    // The search texts are kept by display position, which a new catalogue
    // may change.
    if (ffkatksiazka) ffkatksiazka->NowyKatalog();
    if (ffkatczytelnik) ffkatczytelnik->NowyKatalog();
    return true;
}

void Tffkatmain::Przycisk1Click() {
    if (ffkatksiazka) ffkatksiazka->Pokaz();
}

void Tffkatmain::Przycisk2Click() {
    if (ffkatczytelnik) ffkatczytelnik->Pokaz();
}

void Tffkatmain::Przycisk3Click() {
    bool pobrany = false;
    {
        // The inner scope ends the life of klepsydra before a message opens, so the busy cursor
        // covers the download alone.
        KlepsydrKursor klepsydra;
        // The address is kept in code page 1250 and converted to UTF-8 for the download.
        pobrany = PobierzKatalog(plat::Cp1250DoUtf8(AdresKatalogu), FolderProgramuKatalogu());
    }
    // Returns without loading, so the windows go on with the data they had.
    if (!pobrany) {
        Komunikat(QString::fromUtf8("Błąd odczytu pliku ") + Edit1->text());
        return;
    }
    // Success is announced only when the fetched file has also been loaded.
    if (WczytajIUruchom()) Komunikat(QString::fromUtf8("Odczytano ") + Edit1->text());
}

void Tffkatmain::Przycisk4Click() {
    // The two flags are the reverse of those in event: this call answers a button press, that one
    // an activation of the window.
    if (fkatlosa) fkatlosa->PokazInfo(true, false);
}

void Tffkatmain::Przycisk5Click() { close(); }

void Tffkatmain::Komunikat(const QString& tekst) {
    plat::Komunikat(this, {plat::TKomunikat::TRodzaj::Informacja, windowTitle(), tekst});
}

// Counterpart of WczytajStan. Both must handle the same fields, or a setting would be saved and
// not restored.
void Tffkatmain::ZapiszStan(TKonfiguracjaKatalogu& k) const {
    k.adres = AdresKatalogu;
    OddajProstokat(*this, k.glowne);
}

void Tffkatmain::WczytajStan(const TKonfiguracjaKatalogu& k) {
    // Edit1 is not updated here; showEvent copies the address into it after WczytajStart succeeds.
    AdresKatalogu = k.adres;
    WezProstokat(*this, k.glowne);
}

namespace {

// The owner behind UtworzOknaKatalogu.
std::unique_ptr<TOknaKatalogu>& OknaTestow() {
    // A local static is created at the first call and starts out empty, so no window is built
    // before UtworzOknaKatalogu runs.
    static std::unique_ptr<TOknaKatalogu> okna;
    return okna;
}

}  // namespace

// Each new window goes to UtworzOkno together with the global pointer that the other windows use
// to find it, so the two in a pair must belong together. Tffkaterr also sets its pointer and
// installs the error callback in its own constructor.
TOknaKatalogu::TOknaKatalogu()
    : katmain_(plat::UtworzOkno(ffkatmain, std::make_unique<Tffkatmain>())),
      katczytelnik_(plat::UtworzOkno(ffkatczytelnik, std::make_unique<Tffkatczytelnik>())),
      katfiltr_(plat::UtworzOkno(ffkatfiltr, std::make_unique<Tffkatfiltr>())),
      katksiazka_(plat::UtworzOkno(ffkatksiazka, std::make_unique<Tffkatksiazka>())),
      katlosa_(plat::UtworzOkno(fkatlosa, std::make_unique<Tfkatlosa>())),
      druk_(plat::UtworzOkno(ffdruk, std::make_unique<Tffdruk>())),
      intro_(plat::UtworzOkno(ffintro, std::make_unique<Tffintro>())),
      opcje_(plat::UtworzOkno(ffopcje, std::make_unique<Tffopcje>())),
      katerr_(plat::UtworzOkno(ffkaterr, std::make_unique<Tffkaterr>())) {}

// The members go in the reverse order; each window clears its own pointer.
TOknaKatalogu::~TOknaKatalogu() = default;

// Lets a caller have the full set of windows without holding its owner; UsunOknaKatalogu ends that
// set.
void UtworzOknaKatalogu() { OknaTestow() = std::make_unique<TOknaKatalogu>(); }

// With nothing owned this does nothing, so it may be called twice.
void UsunOknaKatalogu() { OknaTestow().reset(); }
