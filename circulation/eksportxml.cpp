#include "eksportxml.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "bloki.h"
#include "czytelnicy.h"
#include "files.h"
#include "fvrelczytelnik.h"
#include "komorki_ksiazki.h"
#include "ksiazki.h"
#include "opcje.h"
#include "slowniki.h"
#include "toxml.h"

namespace {

// The element names: the keys of the column table, then the extra names.
// Every name is used once in a document: a key that is no XML name, or that
// equals a fixed name (an extra, the root or the record) or another column's
// key, gives way to the column's built-in key, and that to the built-in key
// with a number when it is taken too. Columns that keep their built-in key
// hold it before any other column's key can take it.
std::vector<std::string> Nazwy(std::span<const TOpcja> tabela, std::span<const TOpcja> wbudowane,
                               std::initializer_list<const char*> dalsze, const char* korzen, const char* rekord) {
    std::set<std::string> zajete(dalsze.begin(), dalsze.end());
    zajete.insert(korzen);
    zajete.insert(rekord);
    std::vector<std::string> nazwy(tabela.size());
    auto klucz = [&](size_t k) { return PoprawnaNazwaXml(tabela[k].Klucz) ? tabela[k].Klucz : wbudowane[k].Klucz; };
    for (size_t k = 0; k < tabela.size(); ++k)
        if (klucz(k) == wbudowane[k].Klucz && zajete.insert(klucz(k)).second) nazwy[k] = klucz(k);
    for (size_t k = 0; k < tabela.size(); ++k) {
        if (!nazwy[k].empty()) continue;
        std::string n = klucz(k);
        if (zajete.count(n)) n = wbudowane[k].Klucz;
        for (int i = 2; zajete.count(n); ++i) n = wbudowane[k].Klucz + std::to_string(i);
        zajete.insert(n);
        nazwy[k] = n;
    }
    for (const char* n : dalsze) nazwy.emplace_back(n);
    return nazwy;
}

const TOpcje& Wbudowane() {
    static const TOpcje opcje;
    return opcje;
}

// The entries of the holdings' dictionaries as the document writes them,
// made once per export: one slot of 32 bytes per entry, in the order of
// each dictionary, holding the text itself or, when it is longer, where the
// text lies in a block beside. A cell that names an entry then costs one
// read from memory, which can be asked for ahead of the row (Zapowiedz).
// The dictionaries are made side by side on up to watkow threads.
class TSlownikiXml {
public:
    TSlownikiXml(int32_t kodowanie, int watkow) {
        size_t wpisow = 0;
        std::vector<int> doZrobienia;
        for (int k = 0; k < KOLUMN_KSIAZKI; ++k) {
            const TStrItemy* s = Slownik(SlownikKolumnyKsiazki(k));
            if (!s || s->size() == 0) continue;
            slowniki_[static_cast<size_t>(k)] = {wpisow, s->size()};
            wpisow += s->size();
            doZrobienia.push_back(k);
        }
        // Each slot is written once, by the thread of its dictionary.
        wpisy_.resize(wpisow);
        std::atomic<size_t> nastepny{0};
        std::mutex mutex;
        std::exception_ptr blad;
        const auto praca = [&] {
            try {
                for (size_t i; (i = nastepny++) < doZrobienia.size();) Wypelnij(doZrobienia[i], kodowanie);
            } catch (...) {
                const std::lock_guard<std::mutex> blokada(mutex);
                if (!blad) blad = std::current_exception();
                nastepny = doZrobienia.size();
            }
        };
        // A few entries are made faster than a thread is started.
        const int ileWatkow = wpisow < kWpisowNaWatek ? 1 : std::min(watkow, static_cast<int>(doZrobienia.size()));
        std::vector<std::thread> watki;
        watki.reserve(static_cast<size_t>(ileWatkow));
        for (int t = 1; t < ileWatkow; ++t) {
            try {
                watki.emplace_back(praca);
            } catch (...) {
                break;  // the threads there are do the rest
            }
        }
        praca();
        for (std::thread& t : watki) t.join();
        if (blad) std::rethrow_exception(blad);
    }
    // Whether ref names an entry of the dictionary of attribute k.
    bool Poprawny(int k, unsigned short ref) const { return ref < slowniki_[static_cast<size_t>(k)].wpisow; }
    std::string_view Tekst(int k, unsigned short ref) const {
        const TWpis& w = Wpis(k, ref);
        if (w.dlugosc != kDlugi) return std::string_view(w.tekst, w.dlugosc);
        TDlugi d;
        std::memcpy(&d, w.tekst, sizeof d);
        return std::string_view(dlugie_[static_cast<size_t>(k)]).substr(d.od, d.dlugosc);
    }
    // Asks the memory for the entry before it is needed.
    void Zapowiedz(int k, unsigned short ref) const {
        if (Poprawny(k, ref)) __builtin_prefetch(&Wpis(k, ref));
    }

private:
    static constexpr size_t kNaprzod = 8;
    static constexpr size_t kWpisowNaWatek = 4096;
    static constexpr uint8_t kDlugi = 0xFF;
    struct TWpis {  // 32 bytes: a slot never spans two cache lines in a large block
        // Left as it is: made once, by Wypelnij.
        TWpis() {}
        uint8_t dlugosc;  // kDlugi: the text lies in its dictionary's dlugie_ as TDlugi says
        char tekst[31];
    };
    struct TDlugi {
        uint32_t od;
        uint32_t dlugosc;
    };
    struct TSlownik {
        size_t pierwszy = 0;  // its first entry's place in wpisy_
        size_t wpisow = 0;
    };
    const TWpis& Wpis(int k, unsigned short ref) const {
        return wpisy_[slowniki_[static_cast<size_t>(k)].pierwszy + ref];
    }

    // The slots of the dictionary of attribute k.
    void Wypelnij(int k, int32_t kodowanie) {
        const TStrItemy& s = *Slownik(SlownikKolumnyKsiazki(k));
        std::string& dlugie = dlugie_[static_cast<size_t>(k)];
        TWpis* w = &wpisy_[slowniki_[static_cast<size_t>(k)].pierwszy];
        // Never shorter than a slot's text, which is copied whole.
        std::string bufor(sizeof(TWpis::tekst), '\0');
        for (size_t j = 0; j < s.size(); ++j, ++w) {
            // A longer entry's text lies in a block of its own: asked for a
            // few entries ahead, it comes while the ones before are made.
            if (j + kNaprzod < s.size()) __builtin_prefetch(s[j + kNaprzod].Tekst.data());
            const std::string_view wpis = s[j].Tekst;
            if (bufor.size() < wpis.size() * kNajdluzszyZnakXml) bufor.resize(wpis.size() * kNajdluzszyZnakXml);
            const std::string_view tekst(bufor.data(),
                                         static_cast<size_t>(KodujTekstXml(bufor.data(), wpis, kodowanie) - bufor.data()));
            if (tekst.size() < sizeof w->tekst) {
                w->dlugosc = static_cast<uint8_t>(tekst.size());
                std::memcpy(w->tekst, bufor.data(), sizeof w->tekst);
            } else {
                w->dlugosc = kDlugi;
                const TDlugi d{static_cast<uint32_t>(dlugie.size()), static_cast<uint32_t>(tekst.size())};
                std::memcpy(w->tekst, &d, sizeof d);
                dlugie += tekst;
            }
        }
    }

    std::array<TSlownik, KOLUMN_KSIAZKI> slowniki_{};
    static_assert(sizeof(TWpis) == 32);
    std::vector<TWpis, plat::AlokatorBlokow<TWpis>> wpisy_;
    std::array<std::string, KOLUMN_KSIAZKI> dlugie_;
};

// One row per record: the attributes (written by pole), then what the record
// holds (element trzymaNazwa), then its position (element "indeks"). With
// more than one thread, pole and trzyma are called on several at once.
template <typename TPole>
bool Eksportuj(const std::string& plik, size_t ileRekordow, std::span<const TOpcja> tabela,
               std::span<const TOpcja> wbudowane, const char* trzymaNazwa, const char* korzen, const char* rekord,
               int32_t kodowanie, int watkow, TPole&& pole, const std::function<std::string(size_t)>& trzyma) {
    const int atrybutow = static_cast<int>(tabela.size());
    const std::vector<std::string> nazwy = Nazwy(tabela, wbudowane, {trzymaNazwa, "indeks"}, korzen, rekord);
    // The file this one replaces gives its space back after the export, not
    // while it is being written.
    const plat::TOdroczoneZwalnianie zwalnianie;
    TToXml xml;
    if (!xml.Otworz(plik, static_cast<int32_t>(ileRekordow), nazwy, korzen, rekord, kodowanie)) return false;
    // bufor: the texts that are made, reused from cell to cell; stored texts
    // go to the document as they are.
    return xml.Wiersze(
        [&](TToXml& x, int32_t w, std::string& bufor) {
            for (int p = 0; p < atrybutow; ++p) pole(x, p, w, bufor);
            bufor = trzyma(static_cast<size_t>(w));
            x.Pole(std::string_view(bufor));
            bufor = std::to_string(w);
            x.Pole(std::string_view(bufor));
        },
        watkow);
}

// The threads that make a large document's rows: a few, as the machine has.
int WatkiEksportu() {
    const unsigned rdzenie = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(rdzenie, 1u, 4u));
}

}  // namespace

namespace {

// How many rows ahead the memory is asked for what a row will read.
constexpr size_t kNaprzod = 4;

// The cells of the holdings' rows. What each attribute's cell comes from is
// settled once: a text field written as it is, a dictionary reference or list
// from the dictionaries made ready, anything else from the list's text.
class TKomorkiKsiazek {
public:
    TKomorkiKsiazek(int32_t kodowanie, int watkow) : slowniki_(kodowanie, watkow) {
        TKsiazka wzor;
        for (int k = 0; k < KOLUMN_KSIAZKI; ++k) {
            TRodzaj& r = rodzaje_[static_cast<size_t>(k)];
            if (PoleTekstuKsiazki(wzor, k)) r = TRodzaj::Tekst;
            else if (!Slownik(SlownikKolumnyKsiazki(k))) r = TRodzaj::Inny;
            else if (OdwolanieKsiazki(wzor, k)) r = TRodzaj::Odwolanie;
            else if (ListaKsiazki(wzor, k)) r = TRodzaj::Lista;
        }
    }

    void Pisz(TToXml& xml, int k, size_t b, std::string& bufor) const {
        if (k == 0 && b + kNaprzod < Ksiazki->size()) Zapowiedz((*Ksiazki)[b + kNaprzod]);
        const TKsiazka& ksiazka = (*Ksiazki)[b];
        switch (rodzaje_[static_cast<size_t>(k)]) {
            case TRodzaj::Tekst: return xml.Pole(std::string_view(*PoleTekstuKsiazki(const_cast<TKsiazka&>(ksiazka), k)));
            case TRodzaj::Odwolanie: {
                const unsigned short ref = *OdwolanieKsiazki(ksiazka, k);
                return xml.PoleGotowe(slowniki_.Poprawny(k, ref) ? slowniki_.Tekst(k, ref) : std::string_view());
            }
            case TRodzaj::Lista: {
                // Joined as the list window joins them.
                bufor.clear();
                const TWektor<unsigned short>& lista = *ListaKsiazki(ksiazka, k);
                for (size_t i = 0; i < lista.size(); ++i) {
                    if (i > 0) bufor += ", ";
                    if (slowniki_.Poprawny(k, lista[i])) bufor += slowniki_.Tekst(k, lista[i]);
                    else bufor += '?';
                }
                return xml.PoleGotowe(bufor);
            }
            case TRodzaj::Inny: break;
        }
        TekstKomorkiKsiazki(k, ksiazka, bufor);
        xml.Pole(std::string_view(bufor));
    }

private:
    enum class TRodzaj : uint8_t { Inny, Tekst, Odwolanie, Lista };

    // Asks the memory for what a holding's row will read: its own texts, the
    // dictionary entries it names and its loans, which lie far apart.
    void Zapowiedz(const TKsiazka& ksiazka) const {
        __builtin_prefetch(ksiazka.wypozyczenia.data());
        for (int k = 0; k < KOLUMN_KSIAZKI; ++k) {
            switch (rodzaje_[static_cast<size_t>(k)]) {
                case TRodzaj::Tekst: __builtin_prefetch(PoleTekstuKsiazki(const_cast<TKsiazka&>(ksiazka), k)->data()); break;
                case TRodzaj::Odwolanie: slowniki_.Zapowiedz(k, *OdwolanieKsiazki(ksiazka, k)); break;
                case TRodzaj::Lista:
                    for (unsigned short r : *ListaKsiazki(ksiazka, k)) slowniki_.Zapowiedz(k, r);
                    break;
                case TRodzaj::Inny: break;
            }
        }
    }

    TSlownikiXml slowniki_;
    std::array<TRodzaj, KOLUMN_KSIAZKI> rodzaje_{};
};

}  // namespace

bool EksportujKsiazkiXml(const std::string& plik) {
    const int32_t kodowanie = XML_WINDOWS_1250;
    const int watkow = WatkiEksportu();
    const TKomorkiKsiazek komorki(kodowanie, watkow);
    return Eksportuj(
        plik, Ksiazki->size(), Opcje->Ksiazki, Wbudowane().Ksiazki, "kto_ma", "ksiazki", "ksi", kodowanie,
        watkow, [&komorki](TToXml& xml, int k, int32_t b, std::string& bufor) {
            komorki.Pisz(xml, k, static_cast<size_t>(b), bufor);
        },
        [](size_t b) { return std::to_string((*Ksiazki)[b].Czytelnik()); });
}

bool EksportujCzytelnikowXml(const std::string& plik) {
    return Eksportuj(plik, Czytelnicy->size(), Opcje->Czytelnicy, Wbudowane().Czytelnicy, "co_ma", "czytelnicy",
                     "czyt", XML_WINDOWS_1250, 1,
                     [](TToXml& xml, int k, int32_t r, std::string& bufor) {
                         Celledi::TTekstOczka oczko;
                         Tffvrelczytelnik::WypelnijOczko(k, r, oczko);
                         bufor = oczko.DajTekst(0);
                         xml.Pole(std::string_view(bufor));
                     },
                     [](size_t r) { return (*Czytelnicy)[r].WypozyczoneTekst(); });
}
