// The holdings list's cell editing: a key or click on the current cell, the
// date steps of a click, the row colour, a pasted cell and the cell-text
// window's hooks. A change made on the current cell goes to the same
// attribute of every selected row.
#include <algorithm>
#include <climits>


#include "days.h"
#include "dialogi.h"
#include "fvrelksiazka.h"
#include "fvrelmikrookienko.h"
#include "fvrelmultilist.h"
#include "fvrelstringedit.h"
#include "komorki_ksiazki.h"
#include "ksiazki.h"
#include "liczby.h"
#include "miniedi.h"
#include "ogolne.h"
#include "opcje.h"
#include "qtekst.h"
#include "slowniki.h"
#include "wypozyczalnia.h"

namespace {

// How the keystroke editors treat a column.
struct TRegula {
    int maks = 100;          // texts: the longest text
    bool wiersze = false;    // texts: several lines
    double min = 0, max = 0;  // numbers
    int miejsc = 0;          // numbers: decimals
    const char* tytul = "";  // dictionaries: the picker's caption
};

// The braces fill TRegula in field order: longest text, several lines, min, max, decimals,
// caption. Columns without a case get the defaults, a single-line text of up to 100 characters.
TRegula Regula(int k) {
    switch (k) {
        case KK_OPIS:
        case KK_UWAGI: return {1000, true};
        case KK_ROK_WYDANIA: return {0, false, 0, 2050, 0};
        case KK_TOM: return {0, false, 0, 1000, 0};
        case KK_NUMER_INW:
        // These columns carry both a text length and a range because NumeryJakLiczby() decides
        // whether they are edited as texts or as numbers. EdytujNumer passes its own 0 to 100000,
        // so a new range has to be set there as well.
        case KK_NUMER_UBYTKU: return {100, false, 0, 100000, 0};
        case KK_CENA:
        case KK_WARTOSC: return {0, false, 0, 1000000, 2};
        case KK_SERIA: return {0, false, 0, 0, 0, "Wybierz jedną serię wydawniczą"};
        case KK_AUTOR: return {0, false, 0, 0, 0, "Wybierz jednego autora"};
        case KK_RODZAJ: return {0, false, 0, 0, 0, "Wybierz jeden lub więcej rodzajów zasobu"};
        case KK_WYDAWNICTWO: return {0, false, 0, 0, 0, "Wybierz jedno wydawnictwo"};
        case KK_KLUCZE: return {0, false, 0, 0, 0, "Wybierz jedno lub więcej słów kluczowych"};
        case KK_ODPOWIADA: return {0, false, 0, 0, 0, "Wybierz osobę odpowiedzialną materialnie"};
        case KK_FORMA_NABYCIA: return {0, false, 0, 0, 0, "Wybierz formę nabycia"};
        case KK_POWOD_KASACJI: return {0, false, 0, 0, 0, "Wybierz jeden powód kasacji"};
        default: return {};
    }
}

// Whether a right click steps the column's value (and so must not open the pop-up menu).
bool KrokujePrawym(int k) {
    switch (k) {
        case KK_ROK_WYDANIA:
        case KK_TOM:
        case KK_CENA:
        case KK_WARTOSC:
        case KK_DATA_WPISU:
        case KK_DATA_KASACJI:
        case KK_IL_WYP: return true;
        case KK_NUMER_INW:
        // Kept as texts, the numbers have no right-click step, so the pop-up menu stays available
        // on them.
        case KK_NUMER_UBYTKU: return NumeryJakLiczby();
        default: return false;
    }
}

// Returns a reference, so callers write the date through it. Every column other than KK_DATA_WPISU
// yields data_kas, so k must already be known to be a date column.
double& Data(TKsiazka& b, int k) { return k == KK_DATA_WPISU ? b.data_wpis : b.data_kas; }

double Liczba(const TKsiazka& b, int k) {
    switch (k) {
        case KK_ROK_WYDANIA: return b.rok_wyd;
        case KK_TOM: return b.tom;
        case KK_CENA: return b.cena;
        default: return b.wart;
    }
}

// The limits in Regula, 2050 for the year and 1000 for the volume, fit the narrow types cast to
// here; raising them means checking uint16_t and int16_t too. Any k without a case writes wart, as
// Liczba reads it.
void UstawLiczbe(TKsiazka& b, int k, double v) {
    switch (k) {
        case KK_ROK_WYDANIA: b.rok_wyd = static_cast<uint16_t>(CzescCalkowita(v)); break;
        case KK_TOM: b.tom = static_cast<int16_t>(CzescCalkowita(v)); break;
        case KK_CENA: b.cena = v; break;
        default: b.wart = v; break;
    }
}

// The keys and clicks that change a date, a click on a third of the cell
// among them; any other key leaves every date alone.
bool ZmieniaDate(uint16_t key, int button, int trzecia, double przed) {
    // A trzecia of -1 means that no third of the cell was clicked, and then
    // Wypozyczalnia::ZmieniaDate alone decides.
    return Wypozyczalnia::ZmieniaDate(key, button, przed) || ((button == 1 || button == 2) && trzecia >= 0 && trzecia <= 2);
}

}  // namespace

// The rows are gathered before anything is written, so callers edit and repaint from a plain list
// and not in the middle of the grid's iteration. ini_sel_iterator has to run before the first
// sel_iterator call.
std::vector<int> Tffvrelksiazka::ZaznaczoneWiersze() {
    std::vector<int> wiersze;
    CellEdi1->ini_sel_iterator(2);
    int x = 0, y = 0;
    while (CellEdi1->sel_iterator(x, y))
        if (y >= 0 && y < IleWierszy() && Ksiazki && static_cast<size_t>(Rekord(y)) < Ksiazki->size())
            wiersze.push_back(y);
    return wiersze;
}

// The three write-off columns here are also those for which DataKasacjiDzis may fill in data_kas,
// which is shown in another cell, so repainting one cell would leave that date stale.
// Selection().Left counts one higher than the display columns, hence the - 1.
void Tffvrelksiazka::OdswiezWiersz(int k, int y) {
    if (k == KK_DENOMINACJA || k == KK_NUMER_UBYTKU || k == KK_DOWOD_KASACJI || k == KK_POWOD_KASACJI)
        CellEdi1->OdswiezRow(y);
    else
        CellEdi1->OdswiezCell(CellEdi1->Selection().Left - 1, y);
}

// Only an empty date (0) is filled, so a write-off date entered earlier survives later edits of
// these columns.
void Tffvrelksiazka::DataKasacjiDzis(TKsiazka& b, int k) {
    if ((k == KK_NUMER_UBYTKU || k == KK_DOWOD_KASACJI || k == KK_POWOD_KASACJI) && b.data_kas == 0)
        b.data_kas = plat::Dzisiaj();
}

// Common path of the cell edits: zapis is applied to the selected rows in turn before this method
// returns, so lambdas may capture the caller's locals by reference and carry state from row to
// row, as the free numbers in EdytujNumer do.
void Tffvrelksiazka::ZapiszWZaznaczonych(int k, const std::function<void(TKsiazka&)>& zapis) {
    // Only a holding that came out different marks the data: the same value
    // chosen or typed again is no change.
    bool zmiana = false;
    // The date is filled inside the compared step so that it counts as a change: choosing the same
    // write-off reason again for a holding with data_kas 0 still marks the data.
    auto zapisz = [&](TKsiazka& b) {
        zapis(b);
        DataKasacjiDzis(b, k);
    };
    for (int y : ZaznaczoneWiersze()) {
        TKsiazka& b = Ksiazka(y);
        // One changed holding is enough to mark the data, so after the first one the remaining
        // rows are written without comparing.
        if (zmiana) zapisz(b);
        else zmiana = ZmieniaAtrybuty(b, zapisz);
        OdswiezWiersz(k, y);
    }
    if (ffvrelmikrookienko) ffvrelmikrookienko->Pokaz(this);
    if (zmiana) OznaczZmiane();
}

void Tffvrelksiazka::CellEdi1AkcjaEdit(TCellEdi*, int x, int y, uint16_t& Key, int Button) {
    if (!KomorkaWListach(x, y)) return;
    const int k = KolumnaId(x);
    // Undoes the switch-off left by an earlier right-click step; it stands before the lock test so
    // that the menu comes back in a locked list too.
    PopupMenu1AutoPopup = true;
    // The loan count column passes the lock because acting on it only opens the loan history and
    // writes nothing to the holding.
    if (BezZmian() && k != KK_IL_WYP) return;
    if (Button == 2 && KrokujePrawym(k)) PopupMenu1AutoPopup = false;
    TKsiazka& b = Ksiazka(y);
    const TRegula r = Regula(k);

    if (KolumnaKsiazkiJestTekstem(k) || ((k == KK_NUMER_INW || k == KK_NUMER_UBYTKU) && !NumeryJakLiczby())) {
        // Editing works on a copy of the current cell's text. When the editor reports a change,
        // the whole resulting text replaces that of every selected row, not just the typed
        // character.
        std::string t(*PoleTekstuKsiazki(b, k));
        // Typing stops where the data file stops keeping the text.
        const int maks = static_cast<int>(std::min<size_t>(static_cast<size_t>(r.maks), NajdluzszyTekstKsiazki(k)));
        if (MiniEdi && MiniEdi->Tekst(t, Key, maks, r.wiersze))
            ZapiszWZaznaczonych(k, [&](TKsiazka& c) { *PoleTekstuKsiazki(c, k) = t; });
        return;
    }
    switch (k) {
        case KK_ROK_WYDANIA:
        case KK_TOM:
        case KK_CENA:
        case KK_WARTOSC: {
            double v = Liczba(b, k);
            bool zmiana = false;
            // The tilde clears the year or the volume at once. MiniEdi is told to forget its
            // state, and Key is zeroed so that the character is not handled again.
            if (Key == '~' && (k == KK_ROK_WYDANIA || k == KK_TOM)) {
                Key = 0;
                if (MiniEdi) MiniEdi->Zapomnij();
                v = 0;
                zmiana = true;
            } else if (MiniEdi) {
                zmiana = MiniEdi->Liczba(v, Key, Button, 1, r.min, r.max, r.miejsc, CellEdi1, k, Rekord(y));
            }
            if (zmiana) ZapiszWZaznaczonych(k, [&](TKsiazka& c) { UstawLiczbe(c, k, v); });
            return;
        }
        case KK_NUMER_INW:
        case KK_NUMER_UBYTKU: EdytujNumer(k, y, Key, Button); return;
        case KK_DENOMINACJA: {
            int nowa = -1;
            // The new value is taken from the current row and given to all selected rows, so they
            // end up equal instead of each being flipped. With the current row at 1 and another at
            // 0, a left click sets both to 0.
            if (Button == 1) nowa = b.denom ? 0 : 1;
            else if (Button == 0 && (Key == 't' || Key == 'T')) nowa = 1;
            else if (Button == 0 && (Key == 'n' || Key == 'N')) nowa = 0;
            // Other keys and buttons leave with Key untouched.
            if (nowa < 0) return;
            Key = 0;
            ZapiszWZaznaczonych(k, [&](TKsiazka& c) { c.denom = static_cast<uint8_t>(nowa); });
            return;
        }
        case KK_DATA_WPISU:
        case KK_DATA_KASACJI: EdytujDateKomorki(k, y, Key, Button, -1); return;
        case KK_IL_WYP:
            Key = 0;
            if (Wypozyczalnia::PokazHistorieKsiazki) Wypozyczalnia::PokazHistorieKsiazki(Rekord(y));
            return;
        default:
            if (SlownikKolumnyKsiazki(k)) EdytujSlownikowa(k, y, Key, Button);
            return;
    }
}

bool Tffvrelksiazka::EdytujNumer(int k, int y, uint16_t& Key, int Button) {
    const bool inwentarzowy = k == KK_NUMER_INW;
    // A reference to the form's field, so the last number used is remembered between edits,
    // separately for inventory and loss numbers.
    int32_t& ostatni = inwentarzowy ? OstatniNumerInwentarzowy : OstatniNumerUbytku;
    const TMalyTekst& numer = *PoleTekstuKsiazki(Ksiazka(y), k);
    // Only the current row is tested for having no leading number. Once it passes, all selected
    // rows are renumbered, including those that already had a number.
    if (Button == 1 && WiodacaLiczba(numer) == 0) {
        // Free numbers, one after another, for every selected row.
        ZapiszWZaznaczonych(k, [&](TKsiazka& c) {
            // Each search starts from the number just given out: if the first row gets 42, the
            // search for the second is handed 42.
            const int64_t n = Ksiazki->WolnyNumer(inwentarzowy ? 0 : 1, ostatni);
            ostatni = static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
            *PoleTekstuKsiazki(c, k) = std::to_string(ostatni);
        });
        return true;
    }
    // A longer number found in the text is capped at 2147483647 so that it fits the int32_t used
    // below.
    double v = static_cast<double>(std::min<int64_t>(WiodacaLiczba(numer), INT32_MAX));
    bool zmiana = false;
    if (Key == '~') {
        Key = 0;
        if (MiniEdi) MiniEdi->Zapomnij();
        v = 0;
        zmiana = true;
    } else if (MiniEdi) {
        zmiana = MiniEdi->Liczba(v, Key, Button, 1, 0, 100000, 0, CellEdi1, k, Rekord(y));
    }
    const int32_t n = CzescCalkowita(v);
    // The number is remembered even if this key changed nothing, so visiting a numbered row moves
    // the starting point of the next free-number search. Zero leaves it alone.
    if (n != 0) ostatni = n;
    // Zero is stored as an empty text, so a cleared number reads as none. Unlike the free-number
    // branch, this one text goes to every selected row.
    const std::string tekst = n != 0 ? std::to_string(n) : std::string();
    if (zmiana) ZapiszWZaznaczonych(k, [&](TKsiazka& c) { *PoleTekstuKsiazki(c, k) = tekst; });
    return zmiana;
}

void Tffvrelksiazka::EdytujSlownikowa(int k, int y, uint16_t& Key, int Button) {
    const int id = SlownikKolumnyKsiazki(k);
    TStrItemy* slownik = Slownik(id);
    if (!slownik) return;
    // A right click edits the dictionary itself, so it returns before any holding is written.
    if (Button == 2) {
        if (ffvrelstringedit) ffvrelstringedit->Edytuj(id);
        return;
    }
    if (!ffvrelmultilist) return;
    const QString tytul = QString::fromUtf8(Regula(k).tytul);
    TKsiazka& b = Ksiazka(y);
    if (KolumnaKsiazkiJestLista(k)) {
        // The picker works on a copy, so the holding keeps its list unless the choice is confirmed
        // by a true result.
        TWektor<unsigned short> lista = k == KK_RODZAJ ? b.rodz : b.klucz;
        if (ffvrelmultilist->WybierzWiele(*slownik, lista, Key, tytul))
            ZapiszWZaznaczonych(k, [&](TKsiazka& c) { (k == KK_RODZAJ ? c.rodz : c.klucz) = lista; });
        return;
    }
    unsigned short ref = 0;
    switch (k) {
        case KK_SERIA: ref = b.seria_wyd; break;
        case KK_AUTOR: ref = b.aut; break;
        case KK_WYDAWNICTWO: ref = b.wyd; break;
        case KK_ODPOWIADA: ref = b.odpow; break;
        case KK_FORMA_NABYCIA: ref = b.form_nab; break;
        default: ref = b.pow_kas; break;
    }
    if (!ffvrelmultilist->WybierzJeden(*slownik, ref, Key, tytul)) return;
    // This switch must name the same columns as the one that read ref; a column missing from
    // either falls to pow_kas.
    ZapiszWZaznaczonych(k, [&](TKsiazka& c) {
        switch (k) {
            case KK_SERIA: c.seria_wyd = ref; break;
            case KK_AUTOR: c.aut = ref; break;
            case KK_WYDAWNICTWO: c.wyd = ref; break;
            case KK_ODPOWIADA: c.odpow = ref; break;
            case KK_FORMA_NABYCIA: c.form_nab = ref; break;
            default: c.pow_kas = ref; break;
        }
    });
}

void Tffvrelksiazka::EdytujDateKomorki(int k, int y, uint16_t& Key, int Button, int trzecia) {
    const double przed = Data(Ksiazka(y), k);
    double d = przed;
    // Decided before EdytujDate runs, because that call works on the date and the key and may
    // alter both. Below, both answers must be true before anything is written.
    const bool zmienia = ZmieniaDate(Key, Button, trzecia, przed);
    int przycisk = Button;
    TKodKlawisza klawisz = Key;
    const bool wynik = EdytujDate(d, klawisz, przycisk, trzecia);
    Key = klawisz;
    if (!wynik || !zmienia) return;
    ZapiszWZaznaczonych(k, [&](TKsiazka& c) { Data(c, k) = d; });
    // When an action on the cell fills an empty date, the mouse handler is told to skip its next
    // click, which would otherwise step the date just set.
    if (trzecia < 0 && przed == 0 && d != 0) PomijajKlikDaty = true;
}

void Tffvrelksiazka::CellEdi1MyszWOczkuAkcja(TCellEdi*, int x, int y, int xm, int, int Button) {
    if (BezZmian() || !KomorkaWListach(x, y)) return;
    // The flag is good for one click and is cleared whichever column that click lands in.
    if (PomijajKlikDaty) {
        PomijajKlikDaty = false;
        return;
    }
    const int k = KolumnaId(x);
    if (k != KK_DATA_WPISU && k != KK_DATA_KASACJI) return;
    // A column of width 0 has no thirds to step.
    const int szerokosc = CellEdi1->GetSzerIo(x);
    if (szerokosc <= 0) return;
    uint16_t klawisz = 0;
    // Maps the click to third 0, 1 or 2. In a column 90 wide, xm 30 gives 1 and xm 89 gives 2; xm
    // 90 would give 3, which min brings back to 2.
    EdytujDateKomorki(k, y, klawisz, Button, std::min(xm * 3 / szerokosc, 2));
}

// Works only while the rows are coloured by the records' own colours. The dialog starts from the
// current row's colour, and the chosen one goes to all selected rows.
void Tffvrelksiazka::Shape2MouseDown() {
    if (!Opcje || Opcje->TrybKolorow != TOpcje::KOLORY_REKORDU || BezZmian()) return;
    const int y = CellEdi1->GetKury();
    if (y >= 0 && y < IleWierszy()) {
        QColor wybrany = plat::QKolor(Ksiazka(y).kolor);
        if (plat::WybierzKolor(this, wybrany)) {
            const uint32_t kolor = plat::ZQKoloru(wybrany);
            bool zmiana = false;
            for (int w : ZaznaczoneWiersze()) {
                TKsiazka& b = Ksiazka(w);
                // Compared before the assignment below, which would otherwise hide the difference.
                zmiana = zmiana || b.kolor != kolor;
                b.kolor = kolor;
                CellEdi1->OdswiezRow(w);
            }
            // A changed colour is a change of the data: it must not be lost without the save question.
            if (zmiana) OznaczZmiane();
        }
    }
    CellEdi1->setFocus();
}

// Writes the one cell it is called for, not the selection.
void Tffvrelksiazka::CellEdi1ClipboardToOczko(TCellEdi*, int x, int y, std::string& tekst,
                                              Celledi::TSchowekStrumien*) {
    if (BezZmian() || !KomorkaWListach(x, y)) return;
    // A pasted change is a change of the data: it must not be lost without the save question.
    if (WklejDoKsiazki(Ksiazka(y), KolumnaId(x), tekst, CellEdi1->OczkoKolor())) OznaczZmiane();
}

bool Tffvrelksiazka::MikroEdytowalne() {
    const int x = CellEdi1->GetKurx(), y = CellEdi1->GetKury();
    return !BezZmian() && KomorkaWListach(x, y) && KolumnaKsiazkiWOkienku(KolumnaId(x));
}

void Tffvrelksiazka::TekstBiezacejKomorki(std::string& tekst) {
    const int x = CellEdi1->GetKurx(), y = CellEdi1->GetKury();
    tekst = KomorkaWListach(x, y) ? TekstKomorkiKsiazki(KolumnaId(x), Ksiazka(y)) : std::string();
}

void Tffvrelksiazka::FiltrujZnak(char& Key) {
    const int x = CellEdi1->GetKurx();
    // The row is not tested, since the allowed characters depend on the column alone. A refused
    // character is passed back as 0.
    if (x < 0 || x >= IleKolumn()) return;
    if (!ZnakDozwolonyWKolumnie(KolumnaId(x), Key)) Key = 0;
}

bool Tffvrelksiazka::UstawTekstZaznaczonych(const std::string& tekst) {
    const int x = CellEdi1->GetKurx(), y = CellEdi1->GetKury();
    if (BezZmian() || !KomorkaWListach(x, y)) return false;
    const int k = KolumnaId(x);
    const TTekstOkienka rodzaj = RodzajTekstuOkienka(k, tekst);
    if (rodzaj == TTekstOkienka::Pominiety) return false;
    bool zmiana = false;
    if (rodzaj == TTekstOkienka::Zapisany) {
        for (int w : ZaznaczoneWiersze()) {
            // The call stands before || on purpose: the other way round, the first changed row
            // would short-circuit it and the remaining rows would not be written.
            zmiana = UstawTekstKsiazki(Ksiazka(w), k, tekst) || zmiana;
            CellEdi1->OdswiezCell(CellEdi1->Selection().Left - 1, w);
        }
    }
    // The window shows the cell again; only a real change marks the data.
    if (zmiana) OznaczZmiane();
    else if (ffvrelmikrookienko) ffvrelmikrookienko->Pokaz(this);
    return zmiana;
}
