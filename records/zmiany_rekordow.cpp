#include "zmiany_rekordow.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

std::map<int, TSluchaczRekordow>& Sluchacze() {
    static std::map<int, TSluchaczRekordow> sluchacze;
    return sluchacze;
}

// Sorted, without repeats. A deletion of holdings gives them in order:
// then this only checks it.
std::vector<size_t> Uporzadkowane(std::vector<size_t> pozycje) {
    if (std::adjacent_find(pozycje.begin(), pozycje.end(), std::greater_equal<size_t>()) == pozycje.end())
        return pozycje;
    std::sort(pozycje.begin(), pozycje.end());
    pozycje.erase(std::unique(pozycje.begin(), pozycje.end()), pozycje.end());
    return pozycje;
}

// Where the position p of the ascending list [od, do_) is after the removal
// of the positions in it: -1 when it was one of them.
template <typename It, typename T>
int32_t PoUsunieciu(It od, It do_, const T& p, int32_t pozycja) {
    const It przed = std::lower_bound(od, do_, p);
    if (przed != do_ && *przed == p) return -1;
    return pozycja - static_cast<int32_t>(przed - od);
}

}  // namespace

TZmianaRekordow TZmianaRekordow::UsuniecieKsiazek(TUsunieteKsiazki usuniete, const void* zrodlo) {
    TZmianaRekordow z(TRodzaj::Usuniete, TRekordy::Ksiazki, zrodlo);
    z.usuniete_ = Uporzadkowane(std::move(usuniete.ksiazki));
    z.wypozyczenia_ = std::move(usuniete.wypozyczenia);
    return z;
}

TZmianaRekordow TZmianaRekordow::UsuniecieCzytelnikow(std::vector<size_t> pozycje, const void* zrodlo) {
    TZmianaRekordow z(TRodzaj::Usuniete, TRekordy::Czytelnicy, zrodlo);
    z.usuniete_ = Uporzadkowane(std::move(pozycje));
    return z;
}

TZmianaRekordow TZmianaRekordow::UsuniecieWypozyczen(TWypozyczeniaCzytelnikow wypozyczenia, const void* zrodlo) {
    TZmianaRekordow z(TRodzaj::Usuniete, TRekordy::Wypozyczenia, zrodlo);
    z.wypozyczenia_ = std::move(wypozyczenia);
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
    return PoUsunieciu(usuniete_.begin(), usuniete_.end(), static_cast<size_t>(p), p);
}

int32_t TZmianaRekordow::NowaPozycjaWypozyczenia(int32_t r, int32_t i) const {
    if (i < 0 || NowaPozycja(TRekordy::Czytelnicy, r) < 0) return -1;
    switch (rodzaj_) {
        case TRodzaj::Nowe: return -1;
        case TRodzaj::Dodane: return i;  // loans are appended
        case TRodzaj::Usuniete: break;
    }
    // The reader's removed loans, then those before loan i among them.
    const auto czytelnik = static_cast<uint32_t>(r);
    const auto od = std::lower_bound(wypozyczenia_.begin(), wypozyczenia_.end(), TUsunieteWypozyczenie{czytelnik, 0});
    const auto do_ = std::lower_bound(od, wypozyczenia_.end(), TUsunieteWypozyczenie{czytelnik + 1, 0});
    return PoUsunieciu(od, do_, TUsunieteWypozyczenie{czytelnik, static_cast<uint32_t>(i)}, i);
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
