/*
 * Registers the desktop id and the window icon, drawn from a resource, with the GUI application.
 */
#include "app/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace klarvis {

void applyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopId));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/app_icon.svg")));
}

} // namespace klarvis
