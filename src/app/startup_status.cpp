#include "app/startup_status.h"

namespace klarvis {

StartupStatus::StartupStatus(QObject* parent)
    : QObject(parent)
{
    m_minimumDisplayTimer.setSingleShot(true);
    connect(&m_minimumDisplayTimer, &QTimer::timeout, this, &StartupStatus::minimumDisplayTimedOut);
}

void StartupStatus::setMessage(const QString& text)
{
    if (text == m_message)
        return;
    m_message = text;
    emit messageChanged();
}

void StartupStatus::beginMinimumDisplay(int ms)
{
    if (m_minimumDisplayTimer.isActive() || m_minimumDisplayDone)
        return;
    if (ms > 0) {
        startMinimumDisplay(ms);
        return;
    }
    m_minimumDisplayDone = true;
    applyReadinessRule();
}

void StartupStatus::markSplashShown()
{
    if (m_minimumDisplayTimer.isActive() || m_minimumDisplayDone)
        return;
    startMinimumDisplay(m_splashMinimumMs);
}

void StartupStatus::startMinimumDisplay(int ms)
{
    m_minimumDisplayClock.start();
    m_minimumDisplayNs = qint64(ms) * 1000000;
    m_minimumDisplayTimer.start(ms);
}

void StartupStatus::minimumDisplayTimedOut()
{
    const qint64 leftNs = m_minimumDisplayNs - m_minimumDisplayClock.nsecsElapsed();
    if (leftNs > 0) {
        m_minimumDisplayTimer.start(int((leftNs + 999999) / 1000000));
        return;
    }
    m_minimumDisplayDone = true;
    applyReadinessRule();
}

void StartupStatus::markStartupFinished()
{
    if (m_startupFinished)
        return;
    m_startupFinished = true;
    applyReadinessRule();
}

void StartupStatus::applyReadinessRule()
{
    if (m_ready || !m_minimumDisplayDone || !m_startupFinished)
        return;
    m_ready = true;
    emit readyChanged();
}

} // namespace klarvis
