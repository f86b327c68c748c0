// Readers with their loans, and the reminder list of overdue loans.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bytes.h"
#include "ksiazki.h"
#include "maly_tekst.h"
#include "ogolne.h"
#include "pula.h"
#include "wektor.h"

constexpr size_t kMaksCzytelnikow = 50000;
constexpr size_t kMaksWypozyczen = 50000;
constexpr size_t kMaksUpomnien = 50000;

// One loan as the reader keeps it: 16 bytes, the dates as whole days (see
// TDataDnia). The loans are most of a library; in a stream a loan takes 28.
class TWypCzy {
public:
    TWypCzy() = default;
    // A new loan of holding b, dated today.
    explicit TWypCzy(int32_t b);
    TWypCzy(int32_t b, TDataDnia wypozyczenie, TDataDnia zwrot, TDataDnia upomnienie)
        : ksiazka(b), data_wypozyczenia(wypozyczenie), data_zwrotu(zwrot), data_upomnienia(upomnienie) {}

    bool Otwarta() const { return data_wypozyczenia > 0 && data_wypozyczenia > data_zwrotu; }
    // The holding of an open loan, else -1.
    int32_t Wypozyczona() const { return Otwarta() ? ksiazka : -1; }
    // Overdue: open, not returned, and lent more than the loan period before today.
    bool Przetrzymana() const;
    bool Przetrzymana(double dzis, int okres) const;
    bool Upomniana() const { return data_upomnienia > data_wypozyczenia; }
    // The order of a reader's loan card by the sort column of the general state.
    bool operator<(const TWypCzy& b) const;
    bool operator==(const TWypCzy&) const = default;

    void Wczytaj(plat::CzytnikBajtow& s);
    void Zapisz(plat::PisarzBajtow& s) const;

    int32_t ksiazka = -1;
    TDataDnia data_wypozyczenia;
    TDataDnia data_zwrotu;
    TDataDnia data_upomnienia;
};
static_assert(sizeof(TWypCzy) == 16);

// A reader's loans: a short array of their own, from the pool.
using TWypozyczenia = std::vector<TWypCzy, plat::AlokatorPuli<TWypCzy>>;

class TCzytelnik {
public:
    // Defaults; the enrolment date is today.
    TCzytelnik();

    // Counters over the loans; with a range (do_ not 0) only loans whose loan
    // date lies in [od, do_].
    int LiczbaWypozyczen(double od = 0, double do_ = 0) const;
    int LiczbaWypozyczonych(double od = 0, double do_ = 0) const;
    int LiczbaZaleglosci(double od = 0, double do_ = 0) const;
    int LiczbaZaleglosci(double od, double do_, double dzis, int okres) const;
    int LiczbaUpomnien(double od = 0, double do_ = 0) const;
    // Holding positions of the open loans joined by "," ("3,17,42").
    std::string WypozyczoneTekst() const;
    // Lends holding b today; false at 50000 loans.
    bool Wypozycz(int32_t b);
    // Removes loan i; with tylkoZakonczone an open loan stays (false).
    bool UsunWypozyczenie(size_t i, bool tylkoZakonczone);
    // The order of readers by the sort column of the general state.
    bool operator<(const TCzytelnik& b) const;
    // Every attribute and the loans alike: whether an edit changed the reader.
    bool operator==(const TCzytelnik&) const = default;

    void Wczytaj(plat::CzytnikBajtow& s);
    void Zapisz(plat::PisarzBajtow& s, const TPublikacja* katalog = nullptr) const;

    // The attributes from the largest to the smallest, so that no padding
    // lies between them; Wczytaj gives their order in the file.
    TMalyTekst nazw;
    TMalyTekst imie;
    TMalyTekst adres;
    TMalyTekst opis;
    TMalyTekst uwagi;
    TWektor<unsigned short> plac;
    TWektor<unsigned short> typ;
    TWypozyczenia wypozyczenia;
    double data_zap = 0;
    double data_wyp = 0;
    int32_t num_kart = 0;
    uint32_t kolor = 0xC0C0C0;
    unsigned short poziom = 32000;
    unsigned short oddz = 32000;
};
// 50000 readers at the limits: five texts of 24 bytes each.
static_assert(sizeof(TCzytelnik) == 208);

class TCzytelnicy : public TZbior<TCzytelnik> {
public:
    // A readers section; the collection is replaced only when the whole
    // section was read. Then the holdings' mirrors are rebuilt.
    void Wczytaj(plat::CzytnikBajtow& s);
    void Zapisz(plat::PisarzBajtow& s, const TPublikacja* katalog = nullptr) const;
    // The largest card number (at least 0) plus 1; 0 when the largest is
    // already the highest number there is, so no new one is left.
    int32_t NowyNumerKarty() const;
    // Appends a default reader (i = -1) or a copy of reader i without its
    // loans; false at 50000 readers.
    bool Dodaj(int i);
    // Deletes reader r and renumbers the holdings' mirrors.
    bool Usun(size_t r);
    // Removes from every reader the loans for which usun(r, loan) is true,
    // in one pass over the loans; usun may change a loan it keeps. The
    // loans that stay keep their order; the holdings' mirrors are left as
    // they are. Sets the modified flag when a loan went. The removed loans,
    // in order, for the notice that must follow; room for spodziewanych of
    // them is made at the start.
    template <typename FUsun>
    [[nodiscard]] TWypozyczeniaCzytelnikow UsunWypozyczenia(FUsun&& usun, size_t spodziewanych = 0);
};

template <typename FUsun>
TWypozyczeniaCzytelnikow TCzytelnicy::UsunWypozyczenia(FUsun&& usun, size_t spodziewanych) {
    TWypozyczeniaCzytelnikow usuniete;
    usuniete.reserve(spodziewanych);
    uint32_t r = 0;
    for (TCzytelnik& c : el_) {
        // Through a pointer of its own: the list of removed loans grows
        // meanwhile, and the loans must not be looked up anew at each step.
        TWypCzy* const wyp = c.wypozyczenia.data();
        TWypCzy* const koniec = wyp + c.wypozyczenia.size();
        // The loans before the first removed one stay where they are.
        TWypCzy* w = wyp;
        while (w != koniec && !usun(static_cast<size_t>(r), *w)) ++w;
        if (w != koniec) {
            TWypCzy* zostaje = w;
            usuniete.push_back({r, static_cast<uint32_t>(w - wyp)});
            while (++w != koniec) {
                if (usun(static_cast<size_t>(r), *w)) usuniete.push_back({r, static_cast<uint32_t>(w - wyp)});
                else *zostaje++ = *w;
            }
            c.wypozyczenia.resize(static_cast<size_t>(zostaje - wyp));
        }
        ++r;
    }
    if (!usuniete.empty()) OznaczZmiane();
    return usuniete;
}

// One entry of the reminder list: a reader and the index of one of its loans.
class TUpo {
public:
    TUpo() = default;
    TUpo(uint32_t czytelnik, uint32_t wypozyczenie) : czytelnik(czytelnik), wypozyczenie(wypozyczenie) {}

    // False when the reader, the loan or its holding no longer exists.
    bool Wypozyczenie(int32_t& ksiazka, int32_t& czytelnikPoz) const;
    // Sets the loan's reminder date to today and rebuilds its holding's mirror.
    void Upomnij() const;
    // The order of the reminder list by the sort column of the general state.
    bool operator<(const TUpo& b) const;

    uint32_t czytelnik = 0xFFFFFFFF;
    uint32_t wypozyczenie = 0xFFFFFFFF;
};

class TUpomnienia {
public:
    size_t size() const { return el_.size(); }
    bool empty() const { return el_.empty(); }
    const TUpo& operator[](size_t i) const { return el_[i]; }
    void Wyczysc() { el_.clear(); }
    // False at 50000 entries.
    bool Dodaj(uint32_t czytelnik, uint32_t wypozyczenie);
    bool Usun(size_t i);
    void UpomnijWszystkich() const;

private:
    std::vector<TUpo> el_;
};

extern TCzytelnicy* Czytelnicy;
extern TUpomnienia* Upomnienia;
