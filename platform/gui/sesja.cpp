#include "sesja.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

namespace plat {

void WybierzPlatformeOkien() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    const bool wayland =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    // Where the X server cannot be reached after all, Qt goes on to the
    // Wayland platform, as it would have chosen itself.
    if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

bool PolozenieOkienZnane() {
    // Qt's Wayland platforms: "wayland", "wayland-egl" and the like.
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

}  // namespace plat
