// Opening a web address or a file the way the desktop does (the system
// shell's "open"): a web page in the user's browser, a local page or document
// in its program.
#pragma once

#include <functional>

#include <QString>

namespace plat {

// Opens an address: "http://", "https://", "file://" or a local path. True
// when the desktop took it.
bool OtworzAdres(const QString& adres);

// Replaces the desktop's opening (nullptr: the desktop again); the tests
// record the addresses instead of starting a browser.
void UstawOtwieranieAdresow(std::function<bool(const QString&)> otworz);

}  // namespace plat
