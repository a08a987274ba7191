#pragma once

#include "app/qml_singleton.h"

#include <QObject>

namespace klarvis {

class IIdentityProvider;
class SupportApiClient;

// What QML sees as Support: bug reports, feature requests, feedback, crash reports. GUI thread.
class SupportController : public QObject, public QmlSingleton<SupportController>
{
    Q_OBJECT
    Q_PROPERTY(bool bugReportsEnabled READ bugReportsEnabled NOTIFY serverFlagsChanged)
    Q_PROPERTY(bool featureRequestsEnabled READ featureRequestsEnabled NOTIFY serverFlagsChanged)
    Q_PROPERTY(bool hasUnsentCrash READ hasUnsentCrash NOTIFY crashStateChanged)
    Q_PROPERTY(QString lastCrashReport READ lastCrashReport NOTIFY crashStateChanged)
    Q_PROPERTY(bool bugReportPending READ bugReportPending NOTIFY submissionStateChanged)
    Q_PROPERTY(bool bugReportSuccess READ bugReportSuccess NOTIFY submissionStateChanged)

public:
    SupportController(SupportApiClient* client, IIdentityProvider* identity, QObject* parent = nullptr);

    bool bugReportsEnabled() const { return m_bugReports; }
    bool featureRequestsEnabled() const { return m_featureRequests; }
    // Read from the crash report file each time: it outlives the run that crashed.
    bool hasUnsentCrash() const;
    QString lastCrashReport() const;
    Q_INVOKABLE void dismissCrashReport();
    bool bugReportPending() const { return false; }
    bool bugReportSuccess() const { return false; }

public slots:
    void setServerFlags(bool bugReports, bool featureRequests);

signals:
    void serverFlagsChanged();
    void crashStateChanged();
    void submissionStateChanged();

private:
    SupportApiClient* m_client;
    IIdentityProvider* m_identity;
    bool m_bugReports = true;
    bool m_featureRequests = true;
};

} // namespace klarvis
