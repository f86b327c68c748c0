#include "zmiany_rekordow.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

std::map<int, TSluchaczRekordow>& Sluchacze() {
    static std::map<int, TSluchaczRekordow> sluchacze;
    return sluchacze;
}

// Sorted, without repeats.
std::vector<size_t> Uporzadkowane(std::vector<size_t> pozycje) {
    std::sort(pozycje.begin(), pozycje.end());
    pozycje.erase(std::unique(pozycje.begin(), pozycje.end()), pozycje.end());
    return pozycje;
}

// Each reader's list sorted, without repeats.
TWypozyczeniaCzytelnikow Uporzadkowane(TWypozyczeniaCzytelnikow wypozyczenia) {
    for (auto& [czytelnik, pozycje] : wypozyczenia) pozycje = Uporzadkowane(std::move(pozycje));
    return wypozyczenia;
}

// Where position p is after the removal of the positions usuniete
// (ascending): -1 when it was one of them.
int32_t PoUsunieciu(const std::vector<size_t>& usuniete, int32_t p) {
    const auto pozycja = static_cast<size_t>(p);
    const auto przed = std::lower_bound(usuniete.begin(), usuniete.end(), pozycja);
    if (przed != usuniete.end() && *przed == pozycja) return -1;
    return p - static_cast<int32_t>(przed - usuniete.begin());
}

}  // namespace

TZmianaRekordow TZmianaRekordow::UsuniecieKsiazek(std::vector<size_t> pozycje, TWypozyczeniaCzytelnikow wypozyczenia,
                                                  const void* zrodlo) {
    TZmianaRekordow z(TRodzaj::Usuniete, TRekordy::Ksiazki, zrodlo);
    z.usuniete_ = Uporzadkowane(std::move(pozycje));
    z.wypozyczenia_ = Uporzadkowane(std::move(wypozyczenia));
    return z;
}

TZmianaRekordow TZmianaRekordow::UsuniecieCzytelnikow(std::vector<size_t> pozycje, const void* zrodlo) {
    TZmianaRekordow z(TRodzaj::Usuniete, TRekordy::Czytelnicy, zrodlo);
    z.usuniete_ = Uporzadkowane(std::move(pozycje));
    return z;
}

TZmianaRekordow TZmianaRekordow::UsuniecieWypozyczen(TWypozyczeniaCzytelnikow wypozyczenia, const void* zrodlo) {
    TZmianaRekordow z(TRodzaj::Usuniete, TRekordy::Wypozyczenia, zrodlo);
    z.wypozyczenia_ = Uporzadkowane(std::move(wypozyczenia));
    return z;
}

TZmianaRekordow TZmianaRekordow::Dodanie(TRekordy rekordy, const void* zrodlo) {
    return TZmianaRekordow(TRodzaj::Dodane, rekordy, zrodlo);
}

TZmianaRekordow TZmianaRekordow::NoweDane() { return TZmianaRekordow(TRodzaj::Nowe, TRekordy::Wszystkie, nullptr); }

int32_t TZmianaRekordow::NowaPozycja(TRekordy rekordy, int32_t p) const {
    if (p < 0) return -1;
    if (!Dotyczy(rekordy)) return p;
    switch (rodzaj_) {
        case TRodzaj::Nowe: return -1;
        case TRodzaj::Dodane: return p;
        case TRodzaj::Usuniete: break;
    }
    return PoUsunieciu(usuniete_, p);
}

int32_t TZmianaRekordow::NowaPozycjaWypozyczenia(int32_t r, int32_t i) const {
    if (i < 0 || NowaPozycja(TRekordy::Czytelnicy, r) < 0) return -1;
    switch (rodzaj_) {
        case TRodzaj::Nowe: return -1;
        case TRodzaj::Dodane: return i;  // loans are appended
        case TRodzaj::Usuniete: break;
    }
    const auto czytelnika = wypozyczenia_.find(static_cast<size_t>(r));
    return czytelnika == wypozyczenia_.end() ? i : PoUsunieciu(czytelnika->second, i);
}

int SluchajZmianRekordow(TSluchaczRekordow sluchacz) {
    static int nastepny = 0;
    Sluchacze().emplace(++nastepny, std::move(sluchacz));
    return nastepny;
}

void PrzestanSluchacZmianRekordow(int numer) { Sluchacze().erase(numer); }

void OglosZmianeRekordow(const TZmianaRekordow& zmiana) {
    // A listener may come or go while the notice runs: the ones present at
    // the start that are still there are told.
    std::vector<int> numery;
    for (const auto& [numer, s] : Sluchacze()) numery.push_back(numer);
    for (int numer : numery) {
        const auto it = Sluchacze().find(numer);
        if (it == Sluchacze().end()) continue;
        const TSluchaczRekordow sluchacz = it->second;
        sluchacz(zmiana);
    }
}
