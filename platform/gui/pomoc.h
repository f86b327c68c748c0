// The help of the programs: a window asks for a help topic by its context
// number; whoever shows the help installs itself here.
#pragma once

#include <functional>

namespace plat {

using TPokazPomocy = std::function<void(int kontekst)>;

// Installs who shows a help topic (nullptr: nobody).
void UstawPokazPomocy(TPokazPomocy pokaz);
// Asks for the help topic with that context; nothing happens while nobody shows help.
void PokazPomoc(int kontekst);

}  // namespace plat
