#include "sesja.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

namespace plat {

void WybierzPlatformeOkien() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

bool PolozenieOkienZnane() {
    // Qt's Wayland platforms: "wayland", "wayland-egl" and the like.
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

}  // namespace plat
