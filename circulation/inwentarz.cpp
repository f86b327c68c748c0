/*
 * Selects, totals, revalues and removes holdings by their positions in the shared collection,
 * fills the losses protocol, and clears ended loans and departed readers. Positions outside the
 * collection are skipped. Removals follow one path: the collection deletes and the result, records
 * or positions, is moved into a change announcement, which therefore comes last. Revaluation edits
 * records in place and only sets the modified flag.
 */
#include "inwentarz.h"

#include <charconv>
#include <cmath>

#include "czytelnicy.h"
#include "files.h"
#include "folders.h"
#include "toxml.h"
#include "ksiazki.h"
#include "liczby.h"
#include "ogolne.h"
#include "zmiany_rekordow.h"

// A range whose start lies after its end matches nothing, and an unknown mode lists nothing.
bool NalezyDoTrybu(int32_t tryb, const TKsiazka& b, const TKryteriaInwentarza& k) {
    const bool wKsiedze = b.Obecna(true);
    switch (tryb) {
        case TRYB_KSIEGA: return wKsiedze;
        case TRYB_UBYTKI: return !wKsiedze;
        case TRYB_PRZESZACOWANIE:
            if (!wKsiedze) return false;
            if (k.WedlugWartosci) return b.wart >= k.WartoscOd && b.wart <= k.WartoscDo;
            return b.data_wpis >= k.DataOd && b.data_wpis <= k.DataDo;
        case TRYB_USUWANIE_UBYTKOW: return !wKsiedze && b.data_kas >= k.DataOd && b.data_kas <= k.DataDo;
        default: return false;
    }
}

// Only the price, value and loan count columns are filled; the others stay 0.
std::array<double, KOLUMN_KSIAZKI> SumyInwentarza(const std::vector<int32_t>& pozycje) {
    std::array<double, KOLUMN_KSIAZKI> sumy{};
    for (int32_t p : pozycje) {
        if (p < 0 || static_cast<size_t>(p) >= Ksiazki->size()) continue;
        const TKsiazka& b = (*Ksiazki)[static_cast<size_t>(p)];
        sumy[KK_CENA] += b.Cena();
        sumy[KK_WARTOSC] += b.Wartosc();
        sumy[KK_IL_WYP] += static_cast<double>(b.wypozyczenia.size());
    }
    return sumy;
}

// The new value replaces the stored one, so repeated calls compound: 10 % takes 200 to 220 and
// then to 242.
bool Przeszacuj(const std::vector<int32_t>& pozycje, double procent) {
    // Written as a negated comparison so that NaN is refused too; "procent < limit" would let it
    // through.
    if (!(procent >= kNajmniejszyProcent)) return false;
    bool zmiana = false;
    for (int32_t p : pozycje) {
        if (p < 0 || static_cast<size_t>(p) >= Ksiazki->size()) continue;
        TKsiazka& b = (*Ksiazki)[static_cast<size_t>(p)];
        // -100 % gives 0, never a negative zero
        const double nowa = TCzytanaLiczba::Zaokraglij(b.wart + b.wart * procent * 0.01, 2) + 0.0;
        zmiana = zmiana || nowa != b.wart;
        b.wart = nowa;
    }
    // 0 %, or values that round back to themselves, change nothing.
    if (zmiana) OznaczZmiane();
    return true;
}

bool UsunUbytki(const std::vector<int32_t>& pozycje) {
    std::vector<size_t> p;
    p.reserve(pozycje.size());
    for (int32_t i : pozycje)
        if (i >= 0 && static_cast<size_t>(i) < Ksiazki->size()) p.push_back(static_cast<size_t>(i));
    // All positions go in one call because each refers to the collection as it was before any
    // deletion.
    TUsunieteKsiazki usuniete = Ksiazki->UsunWiele(std::move(p));
    if (!usuniete) return false;
    OglosZmianeRekordow(TZmianaRekordow::UsuniecieKsiazek(std::move(usuniete)));
    return true;
}

std::string TekstRtf(const std::string& tekst) {
    static const char kHex[] = "0123456789abcdef";
    std::string w;
    w.reserve(tekst.size());
    for (char c : tekst) {
        // Where char is signed, a byte such as 0xB9 would be negative and the shift below would
        // index before kHex. As unsigned it gives \'b9.
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            w += '\\';
            // The test for line breaks and tabs has to precede the one for control bytes, which
            // would drop them and join the words. CR followed by LF gives two blanks.
            w += c;
        } else if (c == '\r' || c == '\n' || c == '\t') {
            w += ' ';
        } else if (b < 0x20) {
            // Other control bytes mean nothing in a document.
        } else if (b > 127) {
            w += "\\'";
            w += kHex[b >> 4];
            w += kHex[b & 15];
        } else {
            w += c;
        }
    }
    return w;
}

std::string TekstOgolny(double v) {
    // Infinity and NaN are written as 0 so that they never reach the document.
    if (!std::isfinite(v)) return "0";
    char bufor[64];
    // Fifteen digits hide binary noise: 0.1 + 0.2 comes out as "0,3". From 1e15 upwards the
    // exponent form appears.
    auto [koniec, ec] = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::general, 15);
    std::string t = ec == std::errc() ? std::string(bufor, koniec) : std::string("0");
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

std::string WypelnijProtokol(const std::string& wzorzec, const TDaneProtokolu& d) {
    std::string dane;
    for (int r = 0; r < d.Wierszy; ++r) {
        dane += std::to_string(r + 1) + ". ";
        // Cells are escaped one by one, since escaping the finished text would also break the \par
        // marks. Cells "A" and "B" in the first row give "1. A, B, \par ".
        for (int c = 0; c < d.Kolumn; ++c) dane += TekstRtf(d.Komorka ? d.Komorka(r, c) : std::string()) + ", ";
        dane += "\\par ";
    }
    std::string t = ZamienWszystko(wzorzec, "$DATA$", TekstRtf(d.Data));
    t = ZamienWszystko(t, "$IL_DANYCH$", std::to_string(d.Wierszy));
    t = ZamienWszystko(t, "$CENA_RAZEM$", TekstOgolny(d.Cena));
    t = ZamienWszystko(t, "$WARTOSC_RAZEM$", TekstOgolny(d.Wartosc));
    t = ZamienWszystko(t, "$IL_WYPOZYCZ_RAZEM$", TekstOgolny(d.Wypozyczen));
    // The rows go in last, so a cell that happens to contain "$DATA$" is not taken for a
    // placeholder by the earlier replacements.
    return ZamienWszystko(t, "$DANE$", dane);
}

bool CzytajWzorzecProtokolu(std::string& wzorzec) {
    return plat::CzytajCalyPlik(kWzorzecProtokolu, wzorzec) ||
           plat::CzytajCalyPlik(plat::FolderProgramu() + kWzorzecProtokolu, wzorzec);
}

void UsunZakonczoneWypozyczenia() {
    TWypozyczeniaCzytelnikow usuniete =
        Czytelnicy->UsunWypozyczenia([](size_t, const TWypCzy& w) { return !w.Otwarta(); });
    // The mirrors are rebuilt from the readers' loans, so this must follow the removal and precede
    // the announcement.
    Ksiazki->OdbudujWszystkieWypozyczenia();
    // The rebuild may reorder a mirror even when no loan ended.
    OglosZmianeRekordow(TZmianaRekordow::UsuniecieWypozyczen(std::move(usuniete)));
}

void UsunWypisanychCzytelnikow() {
    std::vector<size_t> usuniete;
    // Going from the end keeps the remaining positions valid, and each recorded position is the
    // one the reader had before any removal. A reader with both dates at 0 stays.
    for (size_t r = Czytelnicy->size(); r-- > 0;) {
        const TCzytelnik& c = (*Czytelnicy)[r];
        if (c.data_wyp > c.data_zap && Czytelnicy->Usun(r)) usuniete.push_back(r);
    }
    if (!usuniete.empty()) OglosZmianeRekordow(TZmianaRekordow::UsuniecieCzytelnikow(std::move(usuniete)));
}
