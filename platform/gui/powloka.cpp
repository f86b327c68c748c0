/*
 * Opens addresses through an installed replacement if there is one, otherwise through the desktop.
 */
#include "powloka.h"

#include <utility>

#include <QDesktopServices>
#include <QUrl>

namespace plat {

namespace {

std::function<bool(const QString&)>& Otwieranie() {
    static std::function<bool(const QString&)> otworz;
    return otworz;
}

}  // namespace

bool OtworzAdres(const QString& adres) {
    if (Otwieranie()) return Otwieranie()(adres);
    // Completes what was typed: a bare host name becomes an http address.
    const QUrl url = QUrl::fromUserInput(adres);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void UstawOtwieranieAdresow(std::function<bool(const QString&)> otworz) { Otwieranie() = std::move(otworz); }

}  // namespace plat
