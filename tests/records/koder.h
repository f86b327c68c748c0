// Encoders of the tests: records, options and whole data files as files of
// older version letters hold them, written field by field from the layouts.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "czytelnicy.h"
#include "ksiazki.h"
#include "opcje.h"
#include "strumien.h"
#include "ukladsiatki.h"

// Tells whether letter l is litera or later. The order is that of the character codes, so '['
// comes after 'Z' and before the small letters; the casts keep bytes above 127 at the end instead
// of making them negative.
inline bool Od(char l, char litera) { return static_cast<unsigned char>(l) >= static_cast<unsigned char>(litera); }

// Writes a holding in the layout of an older version letter, field by field.
inline std::string KodujKsiazke(const TKsiazka& k, char w) {
    plat::PisarzBajtow s;
    // Layouts before 'S' have room for one reference: {5, 9} is written as 5, and an empty list as
    // 32000.
    auto jedna = [&](const TWektor<unsigned short>& l) { s.U16(l.empty() ? 32000 : l[0]); };
    PiszKrotkiTekst(s, k.tyt);
    s.U16(k.seria_wyd);
    s.U16(k.aut);
    if (Od(w, 'S')) k.rodz.Zapisz(s); else jedna(k.rodz);
    s.U16(k.wyd);
    s.U16(k.rok_wyd);
    // Before 'S' the volume has a single byte, so only values from -128 to 127 survive; 300 would
    // be written as 44.
    if (Od(w, 'S')) s.I16(k.tom); else s.I8(static_cast<int8_t>(k.tom));
    PiszKrotkiTekst(s, k.sygn);
    PiszKrotkiTekst(s, k.num_inw);
    PiszKrotkiTekst(s, k.isbn);
    if (Od(w, 'S')) k.klucz.Zapisz(s); else jedna(k.klucz);
    PiszKrotkiTekst(s, k.ukd);
    PiszDlugiTekst(s, k.opis);
    // Before 'V' the two amounts are single precision, 4 bytes each instead of 8, so a test that
    // compares them after reading must allow for the rounding.
    if (Od(w, 'V')) { s.F64(k.cena); s.F64(k.wart); } else { s.F32(k.cena); s.F32(k.wart); }
    if (Od(w, 'A')) s.U8(k.denom);
    s.U16(k.odpow);
    PiszKrotkiTekst(s, k.dow_nab);
    s.U16(k.form_nab);
    s.F64(k.data_wpis);
    // These two texts are left out entirely before 'B', not written empty; a reader that expected
    // them would take the following fields for their lengths.
    if (Od(w, 'B')) { PiszKrotkiTekst(s, k.num_ubyt); PiszKrotkiTekst(s, k.dow_kas); }
    s.U16(k.pow_kas);
    s.F64(k.data_kas);
    PiszKrotkiTekst(s, k.uwagi);
    s.U32(k.kolor);
    return s.Zabierz();
}

// A reader as a file of letter w holds it.
inline std::string KodujCzytelnika(const TCzytelnik& c, char w) {
    plat::PisarzBajtow s;
    // The same rule as for holdings: a full list from 'S' on, before it the first reference or
    // 32000.
    auto lista = [&](const TWektor<unsigned short>& l) {
        if (Od(w, 'S')) l.Zapisz(s);
        else s.U16(l.empty() ? 32000 : l[0]);
    };
    PiszKrotkiTekst(s, c.nazw);
    PiszKrotkiTekst(s, c.imie);
    s.I32(c.num_kart);
    lista(c.plac);
    s.U16(c.poziom);
    s.U16(c.oddz);
    lista(c.typ);
    PiszKrotkiTekst(s, c.adres);
    PiszKrotkiTekst(s, c.opis);
    s.F64(c.data_zap);
    s.F64(c.data_wyp);
    PiszKrotkiTekst(s, c.uwagi);
    s.U32(c.kolor);
    s.U32(static_cast<uint32_t>(c.wypozyczenia.size()));
    // The loans do not depend on w; the count before them is what tells a reader where the record
    // ends.
    for (const TWypCzy& x : c.wypozyczenia) x.Zapisz(s);
    return s.Zabierz();
}

// The encoder of the tests: the options section as a file of letter l holds it.
class KoderOpcji {
public:
    explicit KoderOpcji(char l) : l_(l) {}

    // Takes the options by value because the spans below need columns that are not const. The
    // bytes gather in w_ and are handed over at the end.
    std::string Koduj(TOpcje o) {
        for (int i = 0; i < KOLUMN_KSIAZKI; ++i) {
            // Column 15 exists from 'A' on, and 20 and 21 from 'B' on. A missing column is skipped
            // in all the tables at once, with no placeholder.
            if ((!Od(l_, 'A') && i == 15) || (!Od(l_, 'B') && (i == 20 || i == 21))) continue;
            // The tables are interleaved: column i of each table is written before column i + 1 of
            // any.
            for (std::span<TOpcja> t : {std::span<TOpcja>(o.Ksiazki), std::span<TOpcja>(o.SzukajKsiazki),
                                        std::span<TOpcja>(o.WypCzytelnika), std::span<TOpcja>(o.Inwentarz),
                                        std::span<TOpcja>(o.Ubytki)})
                Kolumna(t[i]);
            if (Od(l_, 'A')) Kolumna(o.KatalogKsiazki[i]);
        }
        // Three further columns that only this table has here; they follow the whole interleaved
        // block. The loans of a holding get theirs, 14 to 16, in the same way below.
        for (int i = 26; i < 29; ++i) Kolumna(o.WypCzytelnika[i]);
        for (int i = 0; i < KOLUMN_CZYTELNIKA; ++i) {
            Kolumna(o.Czytelnicy[i]);
            Kolumna(o.SzukajCzytelnika[i]);
            Kolumna(o.WypKsiazki[i]);
            if (Od(l_, 'A')) Kolumna(o.KatalogCzytelnicy[i]);
        }
        for (int i = 14; i < 17; ++i) Kolumna(o.WypKsiazki[i]);
        for (const TOpcja& k : o.Slownik) Kolumna(k);
        for (const TOpcja& k : o.Zestawienie) Kolumna(k);

        w_.I32(o.OkresWypozyczenia);
        // From here each field has its own first letter, so the order of these lines is the layout
        // itself and must not change.
        if (Od(l_, 'A')) w_.U8(o.NumeryJakLiczby);
        if (Od(l_, 'D')) w_.U8(o.KolorujBledy);
        for (uint32_t k : o.Kolory) w_.U32(k);
        if (Od(l_, 'A')) {
            w_.U8(o.Skaner);
            w_.U8(o.ZlozonePytania);
            w_.U16(o.Rezerwa);
        }
        if (Od(l_, 'B')) w_.I32(o.TrybKolorow);
        if (Od(l_, 'W')) {
            Krotki(o.FtpSerwer);
            Krotki(o.FtpUzytkownik);
            Krotki(o.FtpHaslo);
            // The announcement has a 4-byte length, unlike the short texts around it, and so may
            // be longer than 255 bytes.
            w_.I32(static_cast<int32_t>(o.Ogloszenie.size()));
            w_.Bajty(o.Ogloszenie);
            Krotki(o.NazwaStrony);
            w_.U8(o.Kodowanie);
            w_.U8(o.Szablon);
            w_.U8(o.Pasywny);
            Krotki(o.FtpFolder);
            Krotki(o.RezerwaTekst);
        }
        if (Od(l_, 'Z'))
            for (int32_t r : o.RezerwaLiczby) w_.I32(r);
        return w_.Zabierz();
    }

private:
    void Krotki(const std::string& t) {
        // The length is one byte, so t must not be longer than 255 bytes: the text itself is
        // written whole.
        w_.U8(static_cast<uint8_t>(t.size()));
        w_.Bajty(t);
    }
    void Kolumna(const TOpcja& k) {
        // The size of a column depends on the letter: 1 byte for 'D', 5 for 'H' with the colour,
        // and from 'S' on also the header text and a flag, with the key text added from '['.
        if (Od(l_, 'S')) Krotki(k.Naglowek);
        if (Od(l_, '[')) Krotki(k.Klucz);
        w_.I8(k.Pozycja);
        if (Od(l_, 'S')) w_.U8(k.Wielowartosciowa);
        if (Od(l_, 'H')) w_.U32(k.Kolor);
    }

    char l_;
    plat::PisarzBajtow w_;
};


// A whole data file as a file of letter w holds it: the holdings, the readers,
// the authors (every other dictionary empty), the options, and every window
// block that letter holds, window k at (k, k, 400 + k, 300 + k) and each grid
// two columns (40, 50) and two rows (20, 18) wide.
inline std::string KodujPlik(char w, const std::vector<TKsiazka>& ksiazki, const std::vector<TCzytelnik>& czytelnicy,
                             const std::vector<std::string>& autorzy, const TOpcje& opcje = TOpcje()) {
    plat::PisarzBajtow s;
    s.U8(static_cast<uint8_t>(w));
    s.U32(static_cast<uint32_t>(ksiazki.size()));
    for (const TKsiazka& k : ksiazki) s.Bajty(KodujKsiazke(k, w));
    s.U32(static_cast<uint32_t>(czytelnicy.size()));
    for (const TCzytelnik& c : czytelnicy) s.Bajty(KodujCzytelnika(c, w));
    // Every dictionary has its section even when empty: then it is just a count of 0.
    for (int i = 0; i < 12; ++i) {
        const bool autorow = i == 1;  // authors are the second section
        s.U32(autorow ? static_cast<uint32_t>(autorzy.size()) : 0);
        if (autorow)
            for (const std::string& a : autorzy) {
                PiszKrotkiTekst(s, a);
                s.U32(0xC0C0C0);
            }
    }
    s.Bajty(KoderOpcji(w).Koduj(opcje));
    uklad::TUkladSiatki u;
    u.ColWidths = {40, 50};
    u.RowHeights = {20, 18};
    // Writes the same grid in the form of w's generation, or in the 2005 form whatever the letter
    // if zawszeNowa is set.
    auto siatka = [&](bool zawszeNowa) {
        if (zawszeNowa || uklad::GeneracjaUkladu(w) == 2005) uklad::zapisz2005(s, u, w);
        else if (uklad::GeneracjaUkladu(w) == 2004) uklad::zapisz2004(s, u);
        else uklad::zapisz2002(s, u);
    };
    // Each window gets its own place, so a mix-up of blocks shows: window 4 is at (4, 4, 404,
    // 304).
    auto prostokat = [&](int k) { ZapiszPolozenie(s, TProstokat{k, k, 400 + k, 300 + k}); };
    // The number of grids that follow the rectangle of each window, by window index.
    const int siatek[22] = {0, 1, 1, 1, 2, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1};
    for (int k = 0; k < 22; ++k) {
        // Windows 18, 19 and 21 came with 'H', 'S' and 'b'; in older files the rectangle is
        // missing together with the grids.
        if ((k == 18 && !Od(w, 'H')) || (k == 19 && !Od(w, 'S')) || (k == 21 && !Od(w, 'b'))) continue;
        prostokat(k);
        for (int g = 0; g < siatek[k]; ++g) {
            // The second grid of window 4 exists only from 'S' on.
            if (k == 4 && g == 1 && !Od(w, 'S')) continue;
            // Windows from 17 up and the second grid of window 4 have the 2005 form even in files
            // whose other grids are older.
            siatka(k >= 17 || (k == 4 && g == 1));
        }
        // Files before 'T' hold these between windows 14 and 15. The filled texts make a reader
        // that fails to skip them lose its place at window 15.
        if (k == 14 && !Od(w, 'T')) {  // two obsolete blocks
            for (const char* t : {"a", "b", "c"}) PiszKrotkiTekst(s, t);
            ZapiszPolozenie(s, TProstokat{});
            for (const char* t : {"d", "e"}) PiszKrotkiTekst(s, t);
            ZapiszPolozenie(s, TProstokat{});
        }
    }
    return s.Zabierz();
}
