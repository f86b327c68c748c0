#include "zmiany_rekordow.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

std::map<int, TSluchaczRekordow>& Sluchacze() {
    static std::map<int, TSluchaczRekordow> sluchacze;
    return sluchacze;
}

}  // namespace

TZmianaRekordow TZmianaRekordow::Usuniecie(TRekordy rekordy, std::vector<size_t> pozycje, const void* zrodlo) {
    TZmianaRekordow z(TRodzaj::Usuniete, rekordy, zrodlo);
    std::sort(pozycje.begin(), pozycje.end());
    pozycje.erase(std::unique(pozycje.begin(), pozycje.end()), pozycje.end());
    z.usuniete_ = std::move(pozycje);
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
    const auto pozycja = static_cast<size_t>(p);
    const auto przed = std::lower_bound(usuniete_.begin(), usuniete_.end(), pozycja);
    if (przed != usuniete_.end() && *przed == pozycja) return -1;
    return p - static_cast<int32_t>(przed - usuniete_.begin());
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
