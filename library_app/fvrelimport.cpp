/*
 * Shows the import steps and keeps the registered lists locked for as long as the window is open.
 * Pilnuj stores each list with its menu actions in straze_, and the show and close events switch
 * them all through Zablokuj(bool). That method also records the state in blokuje_, which lets
 * Pilnuj lock a list that registers late. Lists and actions are held by QPointer, so they may be
 * destroyed before this window.
 */
#include "fvrelimport.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "fvreluniwer.h"
#include "okna.h"
#include "przycisk.h"
#include "qtekst.h"
#include "wypozyczalnia.h"

Tffvrelimport* ffvrelimport = nullptr;

namespace {

constexpr int kKontekstPomocy = 80;

// The numbers shown beside the steps come from the position in this array, so reordering the
// entries renumbers them.
const char* const kKroki[] = {
    "Najpierw upewnij się, że masz kopie wszystkich plików. W razie problemów zaproś do współpracy eksperta "
    "komputerowego albo skontaktuj się z nami, mając pod ręką włączony komputer.",
    "Otwórz tabelę książek lub czytelników w Excelu i zaobserwuj rodzaj oraz kolejność atrybutów. Kolejność ta musi "
    "być identyczna, jak w Velmora. Nawet jeśli pewnych danych nie ma w Excelu, musi być odpowiednia, pusta kolmna.\n"
    "Jeśli np. opis książki w Velmora zawiera atrybuty: Tytuł, Autor, Wydawnictwo, ..., taką samą kolejność kolumn "
    "uzyskaj w Excelu. Wykorzystaj powszechnie znane operacje dodawania/usuwania kolumn i ich przemieszczania.",
    "Podczas przenoszenia danych w Velmora NIE WOLNO ani ukrywać, ani sortować danych. Tak długo, jak długo otwarty "
    "jest ten formularz, filtrowanie i sortowanie pozostanie zablokowane (nie działa przycisk z lupą i kliknięcia w "
    "nagłówki kolumn).",
    "Sprawdź, ile wierszy danych masz w Excelu i utwórz tyle samo pustych wierszy na końcu tabeli Książki lub "
    "Czytelnicy, wykorzystując operację \"Dodaj Wielu\" z menu Edycja.",
    "Zaznacz myszką dane w Excelu, kopiuj i wklejaj do Velmora. Jest to trudny proces - przenoszone kolumny danych "
    "muszą dokładnie \"trafiać w siebie\", czego możesz dopilnować, pracując starannie.",
};

QLabel* Napis(QWidget* rodzic, const QString& tekst, const char* styl) {
    auto* l = new QLabel(tekst, rodzic);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setStyleSheet(QString::fromLatin1(styl));
    return l;
}

}  // namespace

Tffvrelimport::Tffvrelimport(QWidget* rodzic) : QWidget(rodzic, Qt::Window) {
    setObjectName(QStringLiteral("ffvrelimport"));
    setWindowTitle(QString::fromUtf8("Import danych (książki albo czytelnicy) z Excela."));
    setAutoFillBackground(true);
    KeyPreview = true;
    plat::WlaczWarstweKlawiszy();
    plat::UstawKolor(*this, QPalette::Window, plat::QKolor(0xFAD1D3));

    auto* siatka = new QGridLayout(this);
    siatka->setColumnStretch(1, 1);
    int wiersz = 0;
    for (const char* krok : kKroki) {
        siatka->addWidget(Napis(this, QStringLiteral("%1.").arg(wiersz + 1), "color: navy; font-size: 28px; font-weight: bold;"),
                          wiersz, 0, Qt::AlignTop);
        siatka->addWidget(Napis(this, QString::fromUtf8(krok), "color: navy; font-family: Verdana; font-weight: bold;"),
                          wiersz, 1);
        // After the loop wiersz is the next free grid row (5 after the five steps), where the
        // button and its note are placed across both columns.
        ++wiersz;
    }
    Przycisk1 = new TPrzycisk(this);
    Przycisk1->setObjectName(QStringLiteral("Przycisk1"));
    Przycisk1->SetNapis("Zamknij");
    Przycisk1->SetGruboscLinii(1);
    Przycisk1->SetKolorLinii1(0xFF0000);
    Przycisk1->SetKolorLinii2(0xFF0000);
    Przycisk1->SetKolorTla1(0xFFAC59);
    Przycisk1->SetKolorTla2(0xFFC58A);
    Przycisk1->SetRh(20);
    Przycisk1->SetRv(20);
    Przycisk1->setFixedSize(110, 36);
    // It has to be close() and not hide(), because the unlocking is done in closeEvent, which
    // hiding does not trigger.
    Przycisk1->OnClick = [this](QObject*) { close(); };
    auto* dol = new QHBoxLayout;
    dol->addWidget(Przycisk1);
    dol->addWidget(Napis(this, QString::fromUtf8("Zamknięcie tego formularza ponownie uaktywni operacje sortowania i "
                                                 "filtrowania danych."),
                         "color: maroon;"),
                   1);
    siatka->addLayout(dol, wiersz, 0, 1, 2);
    resize(620, 520);
    plat::TrzymajNajmniejszyRozmiar(*this, 480);
}

Tffvrelimport::~Tffvrelimport() {
    // A window destroyed while still open does not pass through this class's closeEvent, so the
    // lists are released here, while straze_ still exists.
    Zablokuj(false);
    if (ffvrelimport == this) ffvrelimport = nullptr;
}

void Tffvrelimport::Pilnuj(Tffvreluniwer* lista, std::vector<QAction*> pozycje) {
    TStraz s{lista, {}};
    for (QAction* a : pozycje) s.pozycje.emplace_back(a);
    straze_.push_back(std::move(s));
    // s has been moved from by now, so the stored entry is the one to lock.
    if (blokuje_) Zablokuj(straze_.back(), true);
}

void Tffvrelimport::Zablokuj(const TStraz& s, bool tak) {
    // The pointer is null once the list has been destroyed; its menu actions are still handled
    // below, each with its own check.
    if (Tffvreluniwer* l = s.lista) {
        // The flag and the button are set together: disabling the button alone would not stop
        // header clicks or Ctrl+F.
        l->Zablokowana = tak;
        l->SpeedButton3->setEnabled(!tak);
        l->CellEdi1->OdswiezAll();  // the sort arrow's colour
    }
    for (const QPointer<QAction>& a : s.pozycje)
        if (a) a->setEnabled(!tak);
}

void Tffvrelimport::Zablokuj(bool tak) {
    // Recorded even when no list is registered yet, since Pilnuj decides by it later.
    blokuje_ = tak;
    for (const TStraz& s : straze_) Zablokuj(s, tak);
}

void Tffvrelimport::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A show event can also come when the window is restored from its minimised state; locking
    // again only sets the same values.
    Zablokuj(true);
}

void Tffvrelimport::closeEvent(QCloseEvent* e) {
    // Unlocks without asking anything, so each way of closing the window that sends a close event
    // gives sorting and filtering back.
    Zablokuj(false);
    QWidget::closeEvent(e);
}

void Tffvrelimport::KeyDown(uint16_t& Key, plat::TShiftState) {
    Wypozyczalnia::KlawiszPomocy(Key, kKontekstPomocy);
}

void Tffvrelimport::KeyPress(char&) {}
