#include "core/app_info.h"

#include "core/build_identity.h"

namespace klarvis {

AppInfo::AppInfo(QObject* parent)
    : QObject(parent)
{
}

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

QString AppInfo::docsUrl() const
{
    return QStringLiteral("https://www.orvantis.de/klarvis/handbuch");
}

} // namespace klarvis
