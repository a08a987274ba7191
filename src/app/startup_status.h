#pragma once

#include "core/qml_singleton.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace klarvis {

// Start-up step text for the splash and the readiness rule for opening the main window. GUI thread.
class StartupStatus : public QObject, public QmlSingleton<StartupStatus>
{
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    static constexpr int kMinimumSplashMs = 3000;

    explicit StartupStatus(QObject* parent = nullptr);

    QString message() const
    {
        return m_message;
    }
    bool ready() const
    {
        return m_ready;
    }

    void setMessage(const QString& text);
    void beginMinimumDisplay(int ms);
    Q_INVOKABLE void markSplashShown();
    void markStartupFinished();

    // Tests shorten the splash time; the application keeps the default.
    void setSplashMinimumMs(int ms)
    {
        m_splashMinimumMs = ms;
    }

signals:
    void messageChanged();
    void readyChanged();

private:
    void startMinimumDisplay(int ms);
    void minimumDisplayTimedOut();
    void applyReadinessRule();

    QString m_message;
    QTimer m_minimumDisplayTimer;
    // The minimum is measured on the monotonic clock: a timer may fire early (a coarse one by up
    // to 5 %), and is then armed again for what is left.
    QElapsedTimer m_minimumDisplayClock;
    qint64 m_minimumDisplayNs = 0;
    int m_splashMinimumMs = kMinimumSplashMs;
    bool m_minimumDisplayDone = false;
    bool m_startupFinished = false;
    bool m_ready = false;
};

} // namespace klarvis
