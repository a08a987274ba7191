#pragma once

#include "core/qml_singleton.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace klarvis {

// Build identity for the about dialog, the splash, the drawer and the update dialogs. GUI thread.
class AppInfo : public QObject, public QmlSingleton<AppInfo>
{
    Q_OBJECT
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString appCommitSha READ appCommitSha CONSTANT)
    Q_PROPERTY(QString appBuildTime READ appBuildTime CONSTANT)
    Q_PROPERTY(QString docsUrl READ docsUrl CONSTANT)
    Q_PROPERTY(bool isMacOS READ isMacOS CONSTANT)

public:
    explicit AppInfo(QObject* parent = nullptr);

    static QString version();
    static QString commitSha();
    static QString buildTime();
    // How every request of this program names itself to a server.
    static QByteArray userAgent();

    QString appVersion() const
    {
        return version();
    }
    QString appCommitSha() const
    {
        return commitSha();
    }
    QString appBuildTime() const
    {
        return buildTime();
    }
    QString docsUrl() const;
    bool isMacOS() const
    {
        return false;
    }
};

} // namespace klarvis
