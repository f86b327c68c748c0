/*
 * Keeps two lists of dictionary positions, chosen and not chosen, plus the typed text. Zacznij
 * sets up the pick, Odswiez derives the not-chosen list and both flags, and the editing methods
 * change only the chosen list or the dictionary. The derived state therefore stays as it was until
 * Odswiez runs again, and the typed text that DodajDoSlownika uses is the one last passed to
 * Odswiez.
 */
#include "wybor_slownika.h"

#include <algorithm>

#include "collation.h"
#include "cp1250.h"
#include "filtr.h"

namespace {

const char* const kBrak = "???";
constexpr uint32_t kBialy = 0xFFFFFF;

}  // namespace

void TWyborSlownika::Zacznij(TStrItemy* slownik, const TWektor<unsigned short>& wybrane, bool wiele) {
    slownik_ = slownik;
    wybrane_ = wybrane;
    wiele_ = wiele;
    niewybrane_.clear();
    wpisany_.clear();
    porzadek_.clear();
    // No dictionary has this size, so the first Odswiez sorts afresh even when the new dictionary
    // is as long as the previous one.
    rozmiarPorzadku_ = static_cast<size_t>(-1);
}

const TStrItem* TWyborSlownika::Wpis(unsigned short e) const {
    return slownik_ && e < slownik_->size() ? &(*slownik_)[e] : nullptr;
}

void TWyborSlownika::Odswiez(std::string_view wpisany) {
    const std::string_view t = plat::Przytnij(wpisany);
    wpisany_.assign(t);
    niewybrane_.clear();
    const size_t n = slownik_ ? slownik_->size() : 0;
    if (rozmiarPorzadku_ != n) {
        std::vector<std::string> teksty;
        teksty.reserve(n);
        for (size_t i = 0; i < n; ++i) teksty.push_back((*slownik_)[i].Tekst);
        porzadek_ = plat::PorzadekTekstow(teksty, false);
        rozmiarPorzadku_ = n;
    }
    // One mark per entry tells whether it is chosen without searching the chosen list each time;
    // indexes past the end get no mark.
    std::vector<bool> wybrany(n, false);
    for (unsigned short e : wybrane_)
        if (e < n) wybrany[e] = true;
    for (size_t i : porzadek_) {
        if (wybrany[i]) continue;
        if (!t.empty() && !PasujeSlowo((*slownik_)[i].Tekst, t, SzukajOdPoczatku)) continue;
        niewybrane_.push_back(static_cast<int32_t>(i));
    }
    // An empty text is the text of any entry.
    brak_ = t.empty() ? n == 0 : !slownik_ || slownik_->Znajdz(t) == kBrakWpisu;
    doWybranych_ = !t.empty();
    if (doWybranych_) {
        // Upper-casing both sides makes the comparison ignore case, so a chosen entry that differs
        // only in case also clears the flag.
        const std::string duze = plat::WielkieLitery(t);
        for (unsigned short e : wybrane_)
            if (const TStrItem* w = Wpis(e); w && plat::WielkieLitery(w->Tekst) == duze) {
                doWybranych_ = false;
                break;
            }
    }
}

std::string TWyborSlownika::TekstWybranego(int y) const {
    const TStrItem* w = y >= 0 && static_cast<size_t>(y) < wybrane_.size() ? Wpis(wybrane_[static_cast<size_t>(y)]) : nullptr;
    return w ? std::string(w->Tekst) : kBrak;
}

std::string TWyborSlownika::TekstNiewybranego(int y) const {
    const TStrItem* w = y >= 0 && static_cast<size_t>(y) < niewybrane_.size()
                            ? Wpis(static_cast<unsigned short>(niewybrane_[static_cast<size_t>(y)]))
                            : nullptr;
    return w ? std::string(w->Tekst) : kBrak;
}

uint32_t TWyborSlownika::KolorWybranego(int y) const {
    const TStrItem* w = y >= 0 && static_cast<size_t>(y) < wybrane_.size() ? Wpis(wybrane_[static_cast<size_t>(y)]) : nullptr;
    return w ? w->Kolor : kBialy;
}

uint32_t TWyborSlownika::KolorNiewybranego(int y) const {
    const TStrItem* w = y >= 0 && static_cast<size_t>(y) < niewybrane_.size()
                            ? Wpis(static_cast<unsigned short>(niewybrane_[static_cast<size_t>(y)]))
                            : nullptr;
    return w ? w->Kolor : kBialy;
}

int TWyborSlownika::Wstaw(unsigned short e, int kursor) {
    if (!wiele_) {
        wybrane_.Wyczysc();
        wybrane_.Dodaj(e);
        return 0;
    }
    if (wybrane_.empty()) {
        wybrane_.Dodaj(e);
        return 0;
    }
    // The new row is kursor + 1, held within the list: with three rows, kursor 0 gives 1, -1 gives
    // 0 and 9 gives 3, which appends.
    const size_t p = static_cast<size_t>(std::clamp(kursor + 1, 0, static_cast<int>(wybrane_.size())));
    wybrane_.Wstaw(p, e);
    return static_cast<int>(p);
}

int TWyborSlownika::Dolacz(int y, int kursor) {
    if (y < 0 || static_cast<size_t>(y) >= niewybrane_.size()) return -1;
    return Wstaw(static_cast<unsigned short>(niewybrane_[static_cast<size_t>(y)]), kursor);
}

bool TWyborSlownika::Wyklucz(int y) {
    if (y < 0 || static_cast<size_t>(y) >= wybrane_.size()) return false;
    // The list is rebuilt by position because an entry may occur twice: removing row 0 of {5, 7,
    // 5} must leave {7, 5}, whereas UsunWartosc(5) would take the last 5.
    TWektor<unsigned short> reszta;
    for (size_t i = 0; i < wybrane_.size(); ++i)
        if (i != static_cast<size_t>(y)) reszta.Dodaj(wybrane_[i]);
    wybrane_ = std::move(reszta);
    return true;
}

bool TWyborSlownika::Zamien(int f, int g) {
    const int n = static_cast<int>(wybrane_.size());
    if (f < 0 || g < 0 || f >= n || g >= n) return false;
    wybrane_.Zamien(static_cast<size_t>(f), static_cast<size_t>(g));
    return true;
}

unsigned short TWyborSlownika::DodajDoSlownika() {
    return slownik_ ? slownik_->ZnajdzLubDodaj(wpisany_, kKolorWpisu) : kBrakWpisu;
}

bool TWyborSlownika::DodajDoWybranych(int kursor, int& wiersz) {
    wiersz = -1;
    const unsigned short e = DodajDoSlownika();
    if (e >= kBrakWpisu) return false;
    // An entry already chosen is reported at its present row and not inserted again, so kursor
    // matters only for a new one.
    for (size_t i = 0; i < wybrane_.size(); ++i)
        if (wybrane_[i] == e) {
            wiersz = static_cast<int>(i);
            return true;
        }
    wiersz = Wstaw(e, kursor);
    return true;
}
