/*
 * Changes loans in the readers' lists and keeps the copies held by the holdings in step. A loan
 * lives in its reader; the holding's mirror repeats the reader's position and the three dates, so
 * a changed loan is followed by a rebuild of that mirror. Reminders run in two steps:
 * UtworzUpomnienia collects the positions of overdue loans, and OdnotujUpomnienia later resolves
 * them and writes the date.
 */
#include "wypozyczenia.h"

#include <algorithm>

#include "czytelnicy.h"
#include "days.h"
#include "ksiazki.h"
#include "ogolne.h"

bool CzytelnikIstnieje(int32_t r) { return Czytelnicy && r >= 0 && static_cast<size_t>(r) < Czytelnicy->size(); }

bool KsiazkaIstnieje(int32_t b) { return Ksiazki && b >= 0 && static_cast<size_t>(b) < Ksiazki->size(); }

TWypCzy* WypozyczenieCzytelnika(int32_t r, size_t i) {
    if (!CzytelnikIstnieje(r)) return nullptr;
    auto& lista = (*Czytelnicy)[static_cast<size_t>(r)].wypozyczenia;
    return i < lista.size() ? &lista[i] : nullptr;
}

bool WypozyczKsiazke(int32_t r, int32_t b) {
    if (!CzytelnikIstnieje(r) || !KsiazkaIstnieje(b)) return false;
    if (!(*Czytelnicy)[static_cast<size_t>(r)].Wypozycz(b)) return false;
    Ksiazki->OdbudujWypozyczenia(static_cast<size_t>(b));
    return true;
}

bool OdnotujZwrot(int32_t r, size_t i, double dzien) {
    TWypCzy* w = WypozyczenieCzytelnika(r, i);
    if (!w || !KsiazkaIstnieje(w->ksiazka)) return false;
    // Recording the same day again succeeds but skips the rebuild and leaves the modified flag
    // alone.
    if (w->data_zwrotu == dzien) return true;
    w->data_zwrotu = dzien;
    Ksiazki->OdbudujWypozyczenia(static_cast<size_t>(w->ksiazka));
    OznaczZmiane();
    return true;
}

bool UsunNotkeWypozyczenia(int32_t r, size_t i) {
    TWypCzy* w = WypozyczenieCzytelnika(r, i);
    if (!w || !KsiazkaIstnieje(w->ksiazka)) return false;
    // The holding is copied out first: w points into the loan list, and after the removal it may
    // no longer refer to this loan.
    const int32_t b = w->ksiazka;
    if (!(*Czytelnicy)[static_cast<size_t>(r)].UsunWypozyczenie(i, false)) return false;
    Ksiazki->OdbudujWypozyczenia(static_cast<size_t>(b));
    return true;
}

double DataWypozyczenia(const TWypCzy& w, TDataWypozyczenia ktora) {
    switch (ktora) {
        case TDataWypozyczenia::Zwrot: return w.data_zwrotu;
        case TDataWypozyczenia::Upomnienie: return w.data_upomnienia;
        case TDataWypozyczenia::Wypozyczenie: break;
    }
    return w.data_wypozyczenia;
}

void UstawDateWypozyczenia(TWypCzy& w, TDataWypozyczenia ktora, double dzien) {
    switch (ktora) {
        case TDataWypozyczenia::Zwrot: w.data_zwrotu = dzien; return;
        case TDataWypozyczenia::Upomnienie: w.data_upomnienia = dzien; return;
        case TDataWypozyczenia::Wypozyczenie: break;
    }
    w.data_wypozyczenia = dzien;
}

int UstawDateWypozyczen(int32_t r, const std::vector<size_t>& wypozyczenia, TDataWypozyczenia ktora, double dzien) {
    int zapisane = 0;
    std::vector<int32_t> ksiazki;
    for (size_t i : wypozyczenia) {
        TWypCzy* w = WypozyczenieCzytelnika(r, i);
        if (!w) continue;
        // Counted before the comparison, so a loan that already has the date is included: of three
        // loans with one already set, the result is 3 while two holdings are queued.
        ++zapisane;
        if (DataWypozyczenia(*w, ktora) == dzien) continue;
        UstawDateWypozyczenia(*w, ktora, dzien);
        ksiazki.push_back(w->ksiazka);
    }
    // Only a date that really moved marks the data.
    if (!ksiazki.empty()) {
        OdbudujLustra(ksiazki);
        OznaczZmiane();
    }
    return zapisane;
}

void OdbudujLustra(const std::vector<int32_t>& ksiazki) {
    if (!Ksiazki) return;
    std::vector<int32_t> b;
    for (int32_t k : ksiazki)
        if (KsiazkaIstnieje(k)) b.push_back(k);
    std::sort(b.begin(), b.end());
    // unique drops only equal neighbours, hence the sort: {4, 2, 4} becomes {2, 4}, and a single
    // holding listed twice still takes the short path below.
    b.erase(std::unique(b.begin(), b.end()), b.end());
    if (b.size() == 1) {
        Ksiazki->OdbudujWypozyczenia(static_cast<size_t>(b[0]));
        return;
    }
    if (b.empty()) return;
    // Marked holdings lose their mirrors first, then one walk over the loans refills them in order
    // of reader and loan; without the clearing, old rows would remain beside the new.
    std::vector<char> znak(Ksiazki->size(), 0);
    for (int32_t k : b) {
        znak[static_cast<size_t>(k)] = 1;
        (*Ksiazki)[static_cast<size_t>(k)].wypozyczenia.clear();
    }
    if (!Czytelnicy) return;
    for (size_t r = 0; r < Czytelnicy->size(); ++r)
        for (const TWypCzy& w : (*Czytelnicy)[r].wypozyczenia)
            if (w.ksiazka >= 0 && static_cast<size_t>(w.ksiazka) < znak.size() && znak[static_cast<size_t>(w.ksiazka)])
                (*Ksiazki)[static_cast<size_t>(w.ksiazka)].wypozyczenia.emplace_back(
                    static_cast<int32_t>(r), w.data_wypozyczenia, w.data_zwrotu, w.data_upomnienia);
}

void UtworzUpomnienia(const std::vector<int32_t>& czytelnicy) {
    if (!Upomnienia) return;
    Upomnienia->Wyczysc();
    for (int32_t r : czytelnicy) {
        if (!CzytelnikIstnieje(r)) continue;
        const auto& lista = (*Czytelnicy)[static_cast<size_t>(r)].wypozyczenia;
        for (size_t i = 0; i < lista.size(); ++i)
            if (lista[i].Przetrzymana()) Upomnienia->Dodaj(static_cast<uint32_t>(r), static_cast<uint32_t>(i));
    }
}

int OdnotujUpomnienia(double dzien) {
    if (!Upomnienia) return 0;
    std::vector<int32_t> ksiazki;
    for (size_t i = 0; i < Upomnienia->size(); ++i) {
        const TUpo& u = (*Upomnienia)[i];
        int32_t b = -1, r = -1;
        // The entry holds positions, which are resolved again here; r and u.wypozyczenie serve as
        // indexes only after that succeeds.
        if (!u.Wypozyczenie(b, r)) continue;
        TWypCzy& w = (*Czytelnicy)[static_cast<size_t>(r)].wypozyczenia[u.wypozyczenie];
        if (w.data_upomnienia == dzien) continue;
        w.data_upomnienia = dzien;
        ksiazki.push_back(b);
    }
    // A holding may stand here once per loan: two loans of holding 7 count as 2 but cause one
    // rebuild.
    OdbudujLustra(ksiazki);
    return static_cast<int>(ksiazki.size());
}
