// How the main menu reaches the summaries, the class reading statistics,
// the report windows and the charts: circulation creates those windows and
// sets these hooks at start-up (and clears them when it removes them). An
// unset hook makes its menu item do nothing.
#pragma once

#include <functional>

namespace raporty {

// A thematic summary of kind 19 to 26, averaged per reader or not.
inline std::function<void(int rodzaj, bool usrednione)> PokazZestawienie;
// Reading in one class.
inline std::function<void()> PokazCzytelnictwoWOddziale;
// The four report windows.
inline std::function<void()> PokazRaportOgolny;
inline std::function<void()> PokazRaportInwentarza;
inline std::function<void()> PokazRaportWsteczny;
inline std::function<void()> PokazRaportRuchu;
// The n-th chart of the charts menu, 1 to 6.
inline std::function<void(int n)> PokazWykres;

}  // namespace raporty
