#include "service/support_controller.h"

#include "log/crash_handler.h"

namespace klarvis {

SupportController::SupportController(SupportApiClient* client, IIdentityProvider* identity, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_identity(identity)
{
}

bool SupportController::hasUnsentCrash() const
{
    return CrashHandler::hasUnsentCrash();
}

QString SupportController::lastCrashReport() const
{
    return CrashHandler::readCrashReport();
}

void SupportController::dismissCrashReport()
{
    CrashHandler::clearCrashReport();
    emit crashStateChanged();
}

void SupportController::setServerFlags(bool bugReports, bool featureRequests)
{
    if (bugReports == m_bugReports && featureRequests == m_featureRequests)
        return;
    m_bugReports = bugReports;
    m_featureRequests = featureRequests;
    emit serverFlagsChanged();
}

} // namespace klarvis
