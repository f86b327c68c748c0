/*
 * Keeps one process-wide pair of installable calls beside a remembered value: reads prefer the
 * installed call, writes update both, and the guard saves the cursor before it sets its own.
 */
#include "cursor.h"

namespace plat {

namespace {

struct Obsluga {
    int biezacy = KursorZwykly;
    std::function<int()> pobierz;
    std::function<void(int)> ustaw;
};

// Built on first use, so code run during static initialisation finds it ready.
Obsluga& Kursor() {
    static Obsluga o;
    return o;
}

}  // namespace

void UstawObslugeKursora(std::function<int()> pobierz, std::function<void(int)> ustaw) {
    Kursor().pobierz = std::move(pobierz);
    Kursor().ustaw = std::move(ustaw);
}

int KursorEkranu() { return Kursor().pobierz ? Kursor().pobierz() : Kursor().biezacy; }

void UstawKursorEkranu(int kursor) {
    Kursor().biezacy = kursor;
    if (Kursor().ustaw) Kursor().ustaw(kursor);
}

}  // namespace plat

KlepsydrKursor::KlepsydrKursor() : poprzedni_(plat::KursorEkranu()) {
    plat::UstawKursorEkranu(plat::KursorKlepsydra);
}

KlepsydrKursor::~KlepsydrKursor() { plat::UstawKursorEkranu(poprzedni_); }
