/*
 * Turns the build identity constants into Qt strings for QML properties and static callers, and
 * derives the user agent from the version.
 */
#include "core/app_info.h"

#include "core/build_identity.h"

#include <QSysInfo>

namespace klarvis {

AppInfo::AppInfo(QObject* parent)
    : QObject(parent)
{ }

QString AppInfo::version()
{
    return QString::fromUtf8(buildIdentity::version);
}

QString AppInfo::commitSha()
{
    return QString::fromUtf8(buildIdentity::commitSha);
}

QString AppInfo::buildTime()
{
    return QString::fromUtf8(buildIdentity::buildTime);
}

QByteArray AppInfo::userAgent()
{
    // Built on the first call and kept; later calls return the same bytes.
    static const QByteArray value =
        QStringLiteral("klarVis/%1 (Qt; %2)").arg(version(), QSysInfo::prettyProductName()).toUtf8();
    return value;
}

QString AppInfo::docsUrl() const
{
    return QStringLiteral("https://www.orvantis.de/klarvis/handbuch");
}

} // namespace klarvis
