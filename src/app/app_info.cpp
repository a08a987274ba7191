/*
 * Hands out build facts and the manual's address, all fixed at compile time.
 */
#include "app/app_info.h"

namespace klarvis {

AppInfo::AppInfo(QObject* parent)
    : QObject(parent)
{
}

QString AppInfo::version()
{
    // The macro must expand to a quoted literal, which QStringLiteral requires.
    return QStringLiteral(KLARVIS_VERSION);
}

QString AppInfo::commitSha()
{
    return QStringLiteral(KLARVIS_COMMIT_SHA);
}

QString AppInfo::buildTime()
{
    return QStringLiteral(KLARVIS_BUILD_TIME);
}

QString AppInfo::docsUrl() const
{
    return QStringLiteral("https://www.orvantis.de/klarvis/handbuch");
}

} // namespace klarvis
