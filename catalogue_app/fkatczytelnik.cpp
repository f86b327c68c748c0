/*
 * Finds a reader of the loaded catalogue by the texts typed into a modal dialog. Pokaz builds one
 * row for each published column, puts the kept texts into the boxes and waits; a search copies the
 * boxes back into Teksty, tests the readers against them and hands the count to PokazWynik. Teksty
 * is indexed by display row, not by column, and KolumnaWiersza translates one into the other.
 * Searching relies on the rows Pokaz has built, and on Opcje and Czytelnicy being there.
 */
#include "fkatczytelnik.h"

#include <QLabel>

#include "czytelnicy.h"
#include "filtr.h"
#include "katlosa.h"
#include "okna.h"
#include "opcje.h"
#include "przycisk.h"
#include "qtekst.h"
#include "slowniki.h"

Tffkatczytelnik* ffkatczytelnik = nullptr;

namespace {

constexpr int kSzerokosc = 420;
constexpr int kWysokoscPrzycisku = 30;
constexpr uint32_t kTlo = 0xE7D2A9;
constexpr uint32_t kMorski = 0x808000;
constexpr TMiejsceWierszy kMiejsce{4, 118, 126, kSzerokosc - 146};

// Stands for a missing value both on the screen and in the search, since Pasuje compares with the
// text TekstPola returns.
const std::string kBrak = "-";

// A null dictionary or a reference it does not accept gives the dash; the entry is indexed only
// after Poprawny has agreed.
std::string Wpis(const TStrItemy* slownik, unsigned short ref) {
    return slownik && slownik->Poprawny(ref) ? (*slownik)[ref].Tekst : kBrak;
}

std::string Lista(const TStrItemy* slownik, const TWektor<unsigned short>& lista) {
    return slownik && !lista.empty() ? OpisListy(*slownik, lista) : kBrak;
}

std::string Data(double d) { return d != 0 ? TekstDatySystemu(d) : kBrak; }

TPrzycisk* Przycisk(QWidget* okno, const char* napis, int x) {
    return PrzyciskDialogu(okno, napis, QRect(x, 50, 90, kWysokoscPrzycisku));
}

}  // namespace

Tffkatczytelnik::Tffkatczytelnik(QWidget* owner) : TDialogWierszy(owner) {
    setWindowTitle(QString::fromUtf8("Informacje o czytelniku"));
    plat::UstawKolor(*this, QPalette::Window, plat::QKolor(kTlo));
    // This height and the buttons' y of 50 are provisional: Pokaz sets both once it knows how many
    // rows there are.
    resize(kSzerokosc, 200);

    Label1 = new QLabel(this);
    QFont pogrubiona = Label1->font();
    pogrubiona.setBold(true);
    Label1->setFont(pogrubiona);
    plat::UstawKolor(*Label1, QPalette::WindowText, plat::QKolor(kMorski));
    Label1->setGeometry(10, 10, kSzerokosc - 20, 20);

    Przycisk1 = Przycisk(this, "Szukaj", 10);
    Przycisk3 = Przycisk(this, "Czyść", 110);
    Przycisk2 = Przycisk(this, "Zamknij", kSzerokosc - 100);
    plat::Nazwij({{Przycisk1, "Przycisk1"}, {Przycisk3, "Przycisk3"}, {Przycisk2, "Przycisk2"}});
    Przycisk1->OnClick = [this](QObject*) { Przycisk1Click(); };
    Przycisk2->OnClick = [this](QObject*) { Przycisk2Click(); };
    Przycisk3->OnClick = [this](QObject*) { Przycisk3Click(); };
}

Tffkatczytelnik::~Tffkatczytelnik() {
    // The pointer is cleared only while it still names this window, so destroying one instance
    // does not cut off another.
    if (ffkatczytelnik == this) ffkatczytelnik = nullptr;
}

int Tffkatczytelnik::KolumnaWiersza(int i) const { return Opcje->Kolumna(TAB_KATALOG_CZYTELNICY, i); }

void Tffkatczytelnik::Pokaz() {
    // Capped at the size of Teksty, because the row number indexes that array directly.
    Wierszy = std::min(Opcje->LiczbaKolumn(TAB_KATALOG_CZYTELNICY), KOLUMN_CZYTELNIKA);
    for (int i = 0; i < Wierszy; ++i) {
        const TOpcja& kolumna = Opcje->KatalogCzytelnicy[static_cast<size_t>(KolumnaWiersza(i))];
        Wiersze.push_back(ZbudujWiersz(this, 40 + 22 * i, kMiejsce, kolumna.Naglowek, kolumna.Kolor, [this] { Przycisk1Click(); }));
    }
    // With 5 rows the last one starts at 40 + 22 * 4 = 128, the buttons go to 50 + 110 = 160 and
    // the window becomes 160 + 30 + 50 = 240 high.
    const int gora = 50 + 22 * Wierszy;
    for (TPrzycisk* p : {Przycisk1, Przycisk2, Przycisk3}) p->move(p->x(), gora);
    resize(kSzerokosc, gora + kWysokoscPrzycisku + 50);
    UstawNajmniejszy();

    WypelnijPola();
    // The dialog opens with 0 matches in the counter and no search made; the kept texts wait in
    // the boxes.
    PokazWynik(0);
    exec();
    // The boxes are read however the dialog was closed, and before UsunWiersze takes them away, so
    // the texts return at the next Pokaz.
    CzytajPola();
    UsunWiersze(Wiersze);
}

// The search tests this same formatted text, so a date is matched as it is shown and a card number
// of -1 is matched as a dash. An unknown k gives an empty text.
std::string Tffkatczytelnik::TekstPola(int k, const TCzytelnik& r) {
    switch (k) {
        case KC_NAZWISKO: return std::string(r.nazw);
        case KC_IMIE: return std::string(r.imie);
        case KC_NUMER_KARTY: return r.num_kart == -1 ? kBrak : std::to_string(r.num_kart);
        case KC_PLACOWKA: return Lista(Placowki, r.plac);
        case KC_POZIOM: return Wpis(Poziomy, r.poziom);
        case KC_ODDZIAL: return Wpis(Oddzialy, r.oddz);
        case KC_TYP: return Lista(TypyCzytelnikow, r.typ);
        case KC_ADRES: return std::string(r.adres);
        case KC_OPIS: return std::string(r.opis);
        case KC_DATA_ZAPISANIA: return Data(r.data_zap);
        case KC_DATA_WYPISANIA: return Data(r.data_wyp);
        case KC_IL_WYP: return std::to_string(r.LiczbaWypozyczen());
        case KC_IL_ZALEGLOSCI: return std::to_string(r.LiczbaZaleglosci());
        case KC_UWAGI: return std::string(r.uwagi);
        default: return std::string();
    }
}

// The set texts are joined by "and": the first one that fails ends the test. With every text empty
// each reader matches.
bool Tffkatczytelnik::Pasuje(const TCzytelnik& r) const {
    for (int i = 0; i < Wierszy; ++i) {
        const std::string& tekst = Teksty[static_cast<size_t>(i)];
        // An empty text lets every reader through.
        if (!tekst.empty() && !PasujeSlowo(TekstPola(KolumnaWiersza(i), r), tekst, SzukajGdziekolwiek)) return false;
    }
    return true;
}

int Tffkatczytelnik::Szukaj() {
    int ile = 0;
    for (size_t r = 0; r < Czytelnicy->size(); ++r) {
        if (!Pasuje((*Czytelnicy)[r])) continue;
        // Only the first match is remembered: hits at 3, 7 and 9 leave Znaleziony at 3, and the
        // result is 3.
        if (ile++ == 0) Znaleziony = static_cast<int32_t>(r);
    }
    return ile;
}

void Tffkatczytelnik::PokazWynik(int ile) {
    // Znaleziony keeps its old value after a search without hits, so it is used only with a count
    // of 1; the range check covers an index left from a larger catalogue.
    if (ile == 1 && Znaleziony >= 0 && static_cast<size_t>(Znaleziony) < Czytelnicy->size()) {
        const TCzytelnik& r = (*Czytelnicy)[static_cast<size_t>(Znaleziony)];
        // The complete fields replace the typed fragments in Teksty, so the next search starts
        // from this reader's full data.
        for (int i = 0; i < Wierszy; ++i) Teksty[static_cast<size_t>(i)] = TekstPola(KolumnaWiersza(i), r);
        WypelnijPola();
    }
    Label1->setText(QStringLiteral("%1 / %2").arg(Czytelnicy->size()).arg(ile));
}

void Tffkatczytelnik::WypelnijPola() { WypelnijWiersze(Wiersze, Teksty); }

void Tffkatczytelnik::CzytajPola() { CzytajWiersze(Wiersze, Teksty); }

void Tffkatczytelnik::NowyKatalog() { Teksty.fill(std::string()); }

void Tffkatczytelnik::Przycisk1Click() {
    CzytajPola();
    PokazWynik(Szukaj());
}

void Tffkatczytelnik::Przycisk2Click() { reject(); }

void Tffkatczytelnik::Przycisk3Click() {
    // The boxes must be emptied before Przycisk1Click, which reads them back into Teksty and would
    // otherwise restore the old texts. The search that follows then counts all readers.
    Teksty.fill(std::string());
    WypelnijPola();
    Przycisk1Click();
}
