/*
 * Fills the program-wide instances with made-up data drawn from one random sequence with a
 * constant seed. The order of the steps matters: dictionaries come first because holdings and
 * readers store positions in them, and holdings come before readers because loans store positions
 * of holdings. Every draw moves the sequence on, so adding or removing one changes all the data
 * made after it.
 */
#include "generator.h"

#include <random>
#include <string>

#include "cp1250.h"
#include "days.h"

namespace {

const char* const kSylaby[] = {"ka", "ro", "wie", "ła", "mi", "sz", "ko", "ta", "rz", "ę", "ą", "ło", "dź", "ni",
                               "ba", "cz", "ów", "ży", "pa", "le", "gó", "ry", "śl", "en"};

std::string Slowo(std::mt19937& los, int sylab) {
    std::string s;
    for (int i = 0; i < sylab; ++i) s += kSylaby[los() % std::size(kSylaby)];
    // Only the first byte is raised. A word that starts with a two-byte UTF-8 letter, such as
    // "ła", stays in lower case in the default C locale. The cast matters because toupper must not
    // be given a negative char.
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string Tekst(std::mt19937& los, int slow) {
    std::string s;
    for (int i = 0; i < slow; ++i) s += (i ? " " : "") + Slowo(los, 2 + static_cast<int>(los() % 3));
    return plat::Utf8DoCp1250(s);
}

// One to three positions below rozmiar, which must not be zero; the same position may be drawn
// twice.
TWektor<unsigned short> Lista(std::mt19937& los, size_t rozmiar) {
    TWektor<unsigned short> l;
    const size_t n = 1 + los() % 3;
    for (size_t i = 0; i < n; ++i) l.Dodaj(static_cast<unsigned short>(los() % rozmiar));
    return l;
}

}  // namespace

TGenerowanaBiblioteka::TGenerowanaBiblioteka(const TRozmiarBiblioteki& r) {
    std::mt19937 los(2025);
    opcje_ = std::make_unique<TOpcje>();
    opcje_->UstalKolejnoscKolumn();
    Opcje = opcje_.get();
    ogolne_ = std::make_unique<TOgolne>(TParametryUruchomieniowe());
    Ogolne = ogolne_.get();
    Ogolne->Wersja = 'g';
    UtworzSlowniki(false);
    for (const TOpisSlownika& o : kSlowniki) {
        TStrItemy& s = *Slownik(o.id);
        for (size_t i = 0; i < r.wpisowSlownika; ++i)
            s.Dopisz(Tekst(los, 2) + " " + std::to_string(i), static_cast<uint32_t>(los() & 0xFFFFFF));
    }
    // The modulus for every dictionary position below: it must be at least 1 when there are
    // holdings or readers, and small enough for positions to fit an unsigned short.
    const size_t n = r.wpisowSlownika;
    ksiazki_ = std::make_unique<TKsiazki>();
    Ksiazki = ksiazki_.get();
    const double dzis = plat::Dzisiaj();
    for (size_t i = 0; i < r.ksiazek; ++i) {
        Ksiazki->Dodaj(-1);
        TKsiazka& k = (*Ksiazki)[i];
        k.tyt = Tekst(los, 1 + static_cast<int>(los() % 5));
        k.seria_wyd = static_cast<unsigned short>(los() % n);
        k.aut = static_cast<unsigned short>(los() % n);
        k.rodz = Lista(los, n);
        k.wyd = static_cast<unsigned short>(los() % n);
        k.rok_wyd = static_cast<uint16_t>(1950 + los() % 75);
        k.sygn = "S-" + std::to_string(los() % 10000);
        k.num_inw = std::to_string(i + 1);
        k.isbn = "978-83-" + std::to_string(los() % 100000);
        k.klucz = Lista(los, n);
        k.ukd = std::to_string(los() % 1000);
        k.opis = Tekst(los, 8);
        k.cena = static_cast<double>(los() % 10000) / 100;
        k.wart = k.cena;
        k.odpow = static_cast<unsigned short>(los() % n);
        k.form_nab = static_cast<unsigned short>(los() % n);
        k.data_wpis = dzis - static_cast<double>(los() % 10000);
        // About one holding in twenty gets these three fields, set together; the others keep what
        // Dodaj gave them.
        if (los() % 20 == 0) {
            k.num_ubyt = std::to_string(i);
            k.data_kas = dzis - static_cast<double>(los() % 100);
            k.pow_kas = static_cast<unsigned short>(los() % n);
        }
    }
    czytelnicy_ = std::make_unique<TCzytelnicy>();
    Czytelnicy = czytelnicy_.get();
    // With the default sizes 1000000 / 50000 gives 20 loans for each reader. A remainder is
    // dropped, so the total can fall short of r.wypozyczen.
    const size_t naCzytelnika = r.czytelnikow ? r.wypozyczen / r.czytelnikow : 0;
    for (size_t i = 0; i < r.czytelnikow; ++i) {
        Czytelnicy->Dodaj(-1);
        TCzytelnik& c = (*Czytelnicy)[i];
        c.nazw = Tekst(los, 1);
        c.imie = Tekst(los, 1);
        c.num_kart = static_cast<int32_t>(i + 1);
        c.plac = Lista(los, n);
        c.poziom = static_cast<unsigned short>(los() % n);
        c.oddz = static_cast<unsigned short>(los() % n);
        c.typ = Lista(los, n);
        c.adres = Tekst(los, 3);
        c.wypozyczenia.reserve(naCzytelnika);
        for (size_t w = 0; w < naCzytelnika && r.ksiazek; ++w) {
            const double od = dzis - static_cast<double>(los() % 400);
            // About one loan in four gets 0 in place of a return date; the others end 0 to 29 days
            // after they began.
            const double zwrot = los() % 4 == 0 ? 0 : od + static_cast<double>(los() % 30);
            c.wypozyczenia.emplace_back(static_cast<int32_t>(los() % r.ksiazek), od, zwrot, 0);
        }
    }
    // The loans went straight into the readers' lists, so the holdings' side has to be rebuilt
    // once they are all in.
    Ksiazki->OdbudujWszystkieWypozyczenia();
    upomnienia_ = std::make_unique<TUpomnienia>();
    Upomnienia = upomnienia_.get();
    Ogolne->Zmieniony = false;
}

// The pointers are cleared here, before the members they point to are destroyed after this body.
// The dictionaries have no owning member and need their own call.
TGenerowanaBiblioteka::~TGenerowanaBiblioteka() {
    Upomnienia = nullptr;
    Czytelnicy = nullptr;
    Ksiazki = nullptr;
    UsunSlowniki();
    Ogolne = nullptr;
    Opcje = nullptr;
}
