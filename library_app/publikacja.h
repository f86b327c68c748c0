// How the main menu reaches the two publishing dialogs: the catalogue-file
// dialog and the web-site dialog belong to circulation, which creates them
// at start-up, sets these hooks and clears them when it removes them. An
// unset hook makes its menu item do nothing.
#pragma once

#include <functional>

namespace publikacja {

// "Tworzenie pliku dla programu Katalog": writes the catalogue file and sends it.
inline std::function<void()> PokazKatalog;
// The web-site dialog: creates the six files and sends them.
inline std::function<void()> PokazInternet;

}  // namespace publikacja
