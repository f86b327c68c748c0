// The working state of the dictionary picker, without any window: the
// entries chosen (in the order the user gave them) and the entries not
// chosen whose text begins with the typed text, in the order of their texts.
// An index at or beyond the end of the dictionary (possible only in a
// damaged data file not yet checked) stays in the chosen list but is never
// read: it shows as "???" and equals no text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "slowniki.h"
#include "wektor.h"

class TWyborSlownika {
public:
    // Starts a pick from the dictionary with a working copy of the chosen
    // entries; wiele: a list of entries (else one entry or none).
    void Zacznij(TStrItemy* slownik, const TWektor<unsigned short>& wybrane, bool wiele);

    // Rebuilds the not-chosen list for the typed text (trimmed here) and the
    // two flags below. The order of all entries by text is kept between
    // calls and rebuilt only when the dictionary's size changed, so one more
    // typed character costs one pass over the entries.
    void Odswiez(std::string_view wpisany);

    const TWektor<unsigned short>& Wybrane() const { return wybrane_; }
    const std::vector<int32_t>& Niewybrane() const { return niewybrane_; }
    bool Wiele() const { return wiele_; }
    // The typed text is no entry of the dictionary ("Nie ma w słowniku"; it
    // may then be added to the dictionary).
    bool BrakWSlowniku() const { return brak_; }
    // The typed text may be added to the chosen entries: it is not empty
    // and no chosen entry has that text.
    bool MoznaDodacDoWybranych() const { return doWybranych_; }

    // The text of row y of either list; "???" for a row beyond its list or an
    // index that names no entry. The colour of that entry, white otherwise.
    std::string TekstWybranego(int y) const;
    std::string TekstNiewybranego(int y) const;
    uint32_t KolorWybranego(int y) const;
    uint32_t KolorNiewybranego(int y) const;

    // Puts entry e among the chosen: a list takes it after row kursor (at
    // the top when the list is empty), a single pick replaces its one entry.
    // The chosen row that holds it now.
    int Wstaw(unsigned short e, int kursor);
    // Takes not-chosen row y into the chosen list after row kursor; -1 when y
    // lies beyond the list, else the chosen row that holds it.
    int Dolacz(int y, int kursor);
    // Removes chosen row y; false when it lies beyond the list.
    bool Wyklucz(int y);
    // Exchanges chosen rows f and g; false unless both lie inside the list.
    bool Zamien(int f, int g);
    // Finds the typed text in the dictionary or adds it; the entry, or 32000
    // for an empty text or a full dictionary.
    unsigned short DodajDoSlownika();
    // The same, and the entry among the chosen (when not there yet) as Wstaw
    // puts it; false when the dictionary gave no entry. wiersz: the chosen
    // row that holds the entry.
    bool DodajDoWybranych(int kursor, int& wiersz);
    // Empties the chosen list.
    void Wyczysc() { wybrane_.Wyczysc(); }

private:
    const TStrItem* Wpis(unsigned short e) const;

    TStrItemy* slownik_ = nullptr;
    TWektor<unsigned short> wybrane_;
    std::vector<int32_t> niewybrane_;
    bool wiele_ = false;
    bool brak_ = false;
    bool doWybranych_ = false;
    std::string wpisany_;
    // Every entry in the order of the texts, for a dictionary of this size.
    std::vector<size_t> porzadek_;
    size_t rozmiarPorzadku_ = static_cast<size_t>(-1);
};
