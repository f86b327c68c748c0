/*
 * Holds one replaceable help handler in a function-local static, ready whenever it is first used.
 */
#include "pomoc.h"

#include <utility>

namespace plat {

namespace {

TPokazPomocy& Pokaz() {
    static TPokazPomocy p;
    return p;
}

}  // namespace

void UstawPokazPomocy(TPokazPomocy pokaz) { Pokaz() = std::move(pokaz); }

void PokazPomoc(int kontekst) {
    if (Pokaz()) Pokaz()(kontekst);
}

}  // namespace plat
