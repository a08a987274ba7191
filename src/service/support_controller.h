#pragma once

#include "core/qml_singleton.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace klarvis {

class IIdentityProvider;
class SupportApiClient;

// What QML sees as Support: bug reports, feature requests, feedback and the previous run's crash
// report, with the one submission state that all of them share. GUI thread.
class SupportController : public QObject, public QmlSingleton<SupportController>
{
    Q_OBJECT
    Q_PROPERTY(bool bugReportsEnabled READ bugReportsEnabled NOTIFY serverFlagsChanged)
    Q_PROPERTY(bool featureRequestsEnabled READ featureRequestsEnabled NOTIFY serverFlagsChanged)
    Q_PROPERTY(bool bugReportPending READ bugReportPending NOTIFY bugReportStateChanged)
    Q_PROPERTY(bool bugReportSuccess READ bugReportSuccess NOTIFY bugReportStateChanged)
    Q_PROPERTY(QString bugReportError READ bugReportError NOTIFY bugReportStateChanged)
    Q_PROPERTY(QString bugReportMessage READ bugReportMessage NOTIFY bugReportStateChanged)
    Q_PROPERTY(bool hasUnsentCrash READ hasUnsentCrash NOTIFY crashStateChanged)
    Q_PROPERTY(QString lastCrashReport READ lastCrashReport NOTIFY crashStateChanged)

public:
    static constexpr qint64 kMaxScreenshotBytes = 5 * 1024 * 1024;
    static constexpr int kDefaultLogLines = 200;
    static constexpr int kMaxCrashTitle = 200;
    static constexpr int kMaxCrashDescription = 8000;

    SupportController(SupportApiClient* client, IIdentityProvider* identity, QObject* parent = nullptr);

    bool bugReportsEnabled() const
    {
        return m_bugReports;
    }
    bool featureRequestsEnabled() const
    {
        return m_featureRequests;
    }
    bool bugReportPending() const
    {
        return m_pending;
    }
    bool bugReportSuccess() const
    {
        return m_success;
    }
    QString bugReportError() const
    {
        return m_error;
    }
    QString bugReportMessage() const
    {
        return m_message;
    }
    // Read from the crash report file each time: it outlives the run that crashed.
    bool hasUnsentCrash() const;
    QString lastCrashReport() const;

    Q_INVOKABLE void submitBugReport(const QString& title, const QString& description,
                                     const QString& screenshotBase64 = {}, const QString& screenshotMime = {},
                                     const QString& category = {});
    Q_INVOKABLE void submitBugReportWithLogs(const QString& title, const QString& description,
                                             const QString& screenshotBase64, const QString& screenshotMime,
                                             bool includeLogs, const QString& category = {});
    Q_INVOKABLE void submitFeatureRequest(const QString& title, const QString& description,
                                          const QString& screenshotBase64 = {}, const QString& screenshotMime = {},
                                          const QString& category = {});
    Q_INVOKABLE void submitFeedback(int rating, const QString& comment);
    // Forgets the shown state; a request in flight goes on, but its result no longer shows.
    Q_INVOKABLE void clearBugReportState();
    // `path` is a local path or a file URL; gives success, base64, mime, sizeBytes or success, error.
    Q_INVOKABLE QVariantMap loadScreenshotFile(const QString& path) const;
    Q_INVOKABLE void sendCrashReport(const QString& additionalDescription = {});
    Q_INVOKABLE void dismissCrashReport();
    Q_INVOKABLE QString getLogTail(int lines = kDefaultLogLines) const;
    // `text` masked as every report masks what it carries (the crash prefill goes out as the
    // user's description).
    Q_INVOKABLE QString maskedForReport(const QString& text) const;

    // The title and description a crash report is sent with.
    static QString crashTitle(const QString& report);
    static QString crashDescription(const QString& report, const QString& additionalDescription);
    // Log text as it leaves the machine: the user's home folder reads "~", so paths name no one.
    static QString maskHomeFolder(const QString& text, const QString& homePath);
    // Log text as it leaves the machine: the machine's name reads "<host>" (a lock file's line
    // names it, say).
    static QString maskHostName(const QString& text, const QString& hostName);

public slots:
    void setServerFlags(bool bugReports, bool featureRequests);

signals:
    void serverFlagsChanged();
    void bugReportStateChanged();
    void crashStateChanged();

private:
    enum class Kind { BugReport, FeatureRequest, Feedback };

    // What a request in flight needs at its result.
    struct InFlight
    {
        Kind kind = Kind::BugReport;
        quint64 generation = 0;
        bool carriesCrash = false; // success deletes the crash report
    };

    void markStarted();
    // A message record with the installation's identity filled in.
    template <typename Data>
    Data withIdentity() const;
    // A bug report or feature request record with identity and the user's texts filled in.
    template <typename Data>
    Data reportWith(const QString& title, const QString& description, const QString& screenshotBase64,
                    const QString& screenshotMime, const QString& category) const;
    void sendBugReport(const QString& title, const QString& description, const QString& screenshotBase64,
                       const QString& screenshotMime, const QString& category, const QString& logs, bool carriesCrash);
    void onResult(Kind kind, bool success, const QString& identifier, const QString& message, const QString& errorCode,
                  quint64 requestId);

    SupportApiClient* m_client;
    IIdentityProvider* m_identity;
    bool m_bugReports = true;
    bool m_featureRequests = true;
    bool m_pending = false;
    bool m_success = false;
    QString m_error;
    QString m_message;
    // Advanced by every clear, so a result of a request from before shows nothing.
    quint64 m_generation = 0;
    QHash<quint64, InFlight> m_inFlight;
};

} // namespace klarvis
