// A generated library at the limits the suite is built for: 50000 holdings,
// 50000 readers with 1000000 loans, twelve full dictionaries. The data are
// made deterministically, so runs compare.
#pragma once

#include <cstddef>
#include <memory>

#include "czytelnicy.h"
#include "ksiazki.h"
#include "ogolne.h"
#include "opcje.h"
#include "slowniki.h"

struct TRozmiarBiblioteki {
    size_t ksiazek = 50000;
    size_t czytelnikow = 50000;
    size_t wypozyczen = 1000000;
    size_t wpisowSlownika = 31999;
};

// Owns the program-wide instances while it lives (Opcje, Ogolne, the
// dictionaries, Ksiazki, Czytelnicy, Upomnienia) and fills them.
class TGenerowanaBiblioteka {
public:
    explicit TGenerowanaBiblioteka(const TRozmiarBiblioteki& rozmiar = {});
    ~TGenerowanaBiblioteka();
    TGenerowanaBiblioteka(const TGenerowanaBiblioteka&) = delete;
    TGenerowanaBiblioteka& operator=(const TGenerowanaBiblioteka&) = delete;

private:
    std::unique_ptr<TOpcje> opcje_;
    std::unique_ptr<TOgolne> ogolne_;
    std::unique_ptr<TKsiazki> ksiazki_;
    std::unique_ptr<TCzytelnicy> czytelnicy_;
    std::unique_ptr<TUpomnienia> upomnienia_;
};
