/*
 * Turns form input and the previous run's crash report into records for the service client, and
 * the client's result signals back into one displayed state. A submission resets that state
 * through markStarted, builds its record and files the id the client returns in m_inFlight. The
 * matching signal later reaches onResult, which uses that entry to decide two separate things:
 * whether the crash report may be deleted, and whether the result still belongs to what the
 * dialogs show. Text read from logs or a crash report passes through attachedLog before it is
 * attached. loadScreenshotFile yields the base64 text and MIME type that the submit calls take.
 */
#include "service/support_controller.h"

#include "core/error_messages.h"
#include "log/crash_handler.h"
#include "log/log_manager.h"
#include "log/log_text.h"
#include "service/identity_provider.h"
#include "service/service_text.h"
#include "service/support_api_client.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSysInfo>
#include <QUrl>

namespace klarvis {

namespace {

// Indexed by the numeric value of Kind, so the order here has to follow that enum: bug report,
// feature request, feedback.
const char* const kSuccessLines[] = {"[BugReport] erfolgreich, bugId=", "[FeatureRequest] erfolgreich, requestId=",
                                     "[Feedback] erfolgreich, feedbackId="};

// The text is looked up under the translation context "ServerError", not this class's own; under
// another context name the existing translation would not be found and the German source text
// would show.
QString unreachableText()
{
    return QCoreApplication::translate("ServerError", "Server nicht erreichbar. Bitte später erneut versuchen.");
}

QString attachedLog(const QString& text)
{
    // The log's own masking once more: a crash report or log file may stem from a version that
    // did not yet mask all it does now.
    return LogManager::redactForSending(text);
}

QVariantMap screenshotError(const QString& text)
{
    return {{QStringLiteral("success"), false}, {QStringLiteral("error"), text}};
}

} // namespace

SupportController::SupportController(SupportApiClient* client, IIdentityProvider* identity, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_identity(identity)
{
    // The three signals have the same shape and do not say which sort of message they answer, so
    // each lambda adds its Kind. With `this` as context object, the connections end when the
    // controller is destroyed.
    connect(m_client, &SupportApiClient::bugReportFinished, this,
            [this](bool success, const QString& id, const QString& message, const QString& code, quint64 request) {
                onResult(Kind::BugReport, success, id, message, code, request);
            });
    connect(m_client, &SupportApiClient::featureRequestFinished, this,
            [this](bool success, const QString& id, const QString& message, const QString& code, quint64 request) {
                onResult(Kind::FeatureRequest, success, id, message, code, request);
            });
    connect(m_client, &SupportApiClient::feedbackFinished, this,
            [this](bool success, const QString& id, const QString& message, const QString& code, quint64 request) {
                onResult(Kind::Feedback, success, id, message, code, request);
            });
}

bool SupportController::hasUnsentCrash() const
{
    return CrashHandler::hasUnsentCrash();
}

QString SupportController::lastCrashReport() const
{
    return CrashHandler::readCrashReport();
}

// Wipes the previous outcome before a new request, so an old error or success cannot stand beside
// the pending state. All fields are set before the one signal, so QML never reads a half-reset
// state. m_generation stays as it is: only a clear advances it.
void SupportController::markStarted()
{
    m_pending = true;
    m_success = false;
    m_error.clear();
    m_message.clear();
    emit bugReportStateChanged();
}

void SupportController::submitBugReport(const QString& title, const QString& description,
                                        const QString& screenshotBase64, const QString& screenshotMime,
                                        const QString& category)
{
    // While a submission is pending, another call is dropped silently: no signal, no error.
    if (m_pending)
        return;
    // A report filled from the crash report stands in for sending it.
    const bool fromCrash = category == QLatin1String("Crash") && CrashHandler::hasUnsentCrash();
    // The empty log text means that no logs are sent with this report.
    sendBugReport(title, description, screenshotBase64, screenshotMime, category, {}, fromCrash);
}

void SupportController::submitBugReportWithLogs(const QString& title, const QString& description,
                                                const QString& screenshotBase64, const QString& screenshotMime,
                                                bool includeLogs, const QString& category)
{
    if (m_pending)
        return;
    const bool fromCrash = category == QLatin1String("Crash") && CrashHandler::hasUnsentCrash();
    // With includeLogs false the log is not read at all, and the empty text leaves the logs out of
    // the request.
    sendBugReport(title, description, screenshotBase64, screenshotMime, category,
                  includeLogs ? attachedLog(LogManager::tail(kDefaultLogLines)) : QString(), fromCrash);
}

// A template because FeedbackData shares no base with the report records; it only has the same
// three field names. The definition sits in this source file, so only code in this file can
// instantiate it.
template <typename Data>
Data SupportController::withIdentity() const
{
    Data data;
    data.appVersion = m_identity->appVersion();
    data.platform = m_identity->platform();
    data.operatingSystem = QSysInfo::prettyProductName();
    return data;
}

template <typename Data>
Data SupportController::reportWith(const QString& title, const QString& description, const QString& screenshotBase64,
                                   const QString& screenshotMime, const QString& category) const
{
    auto data = withIdentity<Data>();
    data.title = title;
    data.description = description;
    data.category = category;
    data.screenshotBase64 = screenshotBase64;
    data.screenshotMime = screenshotMime;
    return data;
}

void SupportController::sendBugReport(const QString& title, const QString& description, const QString& screenshotBase64,
                                      const QString& screenshotMime, const QString& category, const QString& logs,
                                      bool carriesCrash)
{
    markStarted();
    auto data =
        reportWith<SupportApiClient::BugReportData>(title, description, screenshotBase64, screenshotMime, category);
    data.logs = logs;
    // The id exists only once the client call has returned, so this relies on the result signal
    // arriving after that. A signal emitted during the call would find no entry and be ignored by
    // onResult.
    m_inFlight.insert(m_client->reportBug(data), {Kind::BugReport, m_generation, carriesCrash});
}

void SupportController::submitFeatureRequest(const QString& title, const QString& description,
                                             const QString& screenshotBase64, const QString& screenshotMime,
                                             const QString& category)
{
    if (m_pending)
        return;
    markStarted();
    const auto data = reportWith<SupportApiClient::FeatureRequestData>(title, description, screenshotBase64,
                                                                       screenshotMime, category);
    m_inFlight.insert(m_client->submitFeatureRequest(data), {Kind::FeatureRequest, m_generation, false});
}

void SupportController::submitFeedback(int rating, const QString& comment)
{
    if (m_pending)
        return;
    // Checked before markStarted, so a refused rating such as 0 or 6 leaves the shown state
    // untouched and nothing pending.
    if (rating < 1 || rating > 5) {
        qWarning() << "[Feedback] ungültiges Rating:" << rating;
        return;
    }
    markStarted();
    auto data = withIdentity<SupportApiClient::FeedbackData>();
    data.rating = rating;
    data.comment = comment;
    const quint64 request = m_client->submitFeedback(data);
    m_inFlight.insert(request, {Kind::Feedback, m_generation, false});
}

// Builds a title from two lines of the report. "ExceptionCode: 0x1 (ABC)" followed by "Module:
// foo.dll" gives "[Crash] ABC in foo.dll". The module line ends the search, so an exception line
// after it would not count. If neither line is present, the title stays "[Crash]".
QString SupportController::crashTitle(const QString& report)
{
    QString title = QStringLiteral("[Crash]");
    const QStringList lines = report.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("ExceptionCode:"))) {
            const qsizetype open = line.indexOf(QLatin1Char('('));
            const qsizetype close = line.indexOf(QLatin1Char(')'));
            // indexOf gives -1 when a parenthesis is missing; the title then goes without the
            // exception's name.
            if (open > 0 && close > open)
                title += QLatin1Char(' ') + line.mid(open + 1, close - open - 1);
        } else if (line.startsWith(QLatin1String("Module:"))) {
            title += QStringLiteral(" in ") + line.mid(7).trimmed();
            break;
        }
    }
    return title.left(kMaxCrashTitle);
}

// The user's words come first, so the cut at kMaxCrashDescription takes the end of the report, not
// their text. With 1000 characters from the user, 2 line breaks and the 21-character heading, 6977
// characters remain for the report.
QString SupportController::crashDescription(const QString& report, const QString& additionalDescription)
{
    QString description = additionalDescription;
    if (!description.isEmpty())
        description += QStringLiteral("\n\n");
    description += QStringLiteral("=== Crash-Report ===\n") + report;
    return description.left(kMaxCrashDescription);
}

void SupportController::sendCrashReport(const QString& additionalDescription)
{
    const QString report = CrashHandler::readCrashReport();
    if (report.isEmpty()) {
        qDebug() << "[Crash] sendCrashReport ohne vorhandene crash.txt — Abbruch";
        return;
    }
    // The lines written before the crash live only in the log files now.
    sendBugReport(crashTitle(report), crashDescription(attachedLog(report), additionalDescription), {}, {},
                  QStringLiteral("Crash"), attachedLog(LogManager::loadFromDisk(kDefaultLogLines)), true);
}

void SupportController::onResult(Kind kind, bool success, const QString& identifier, const QString& message,
                                 const QString& errorCode, quint64 requestId)
{
    const auto found = m_inFlight.constFind(requestId);
    // The client may serve other callers too, and its signals reach every listener.
    if (found == m_inFlight.constEnd())
        return; // not one of ours
    // Copied because erasing the entry invalidates the iterator.
    const InFlight request = *found;
    m_inFlight.erase(found);
    if (request.kind != kind)
        return;

    if (success)
        qDebug() << kSuccessLines[static_cast<int>(kind)] << identifier;
    else
        qDebug().noquote() << "[Support] Anfrage fehlgeschlagen:" << errorCode << message;

    bool crashCleared = false;
    // Asked again because the user may have dismissed the report while the request was under way;
    // then there is nothing to clear or announce. This runs before the generation check, so a
    // delivered crash report is removed even when its form has been closed.
    if (success && request.carriesCrash && CrashHandler::hasUnsentCrash()) {
        CrashHandler::clearCrashReport();
        crashCleared = true;
    }

    // A request sent at generation 0 and followed by one clear meets m_generation 1 here, so its
    // result leaves the display alone.
    if (request.generation != m_generation) {
        // The form it came from is gone: the state shown now belongs to another request or none.
        qDebug() << "[Support] Ergebnis einer früheren Anfrage, Anzeige bleibt";
        if (crashCleared)
            emit crashStateChanged();
        return;
    }

    m_pending = false;
    m_success = success;
    // The dialogs show the service's words: bounded and without characters that reorder them.
    m_message = servicetext::forDisplay(message);
    // A failure without an error code is shown as the service being unreachable; with a code, the
    // text is made from the code and the service's message.
    if (success)
        m_error.clear();
    else
        m_error = errorCode.isEmpty() ? unreachableText()
                                      : errors::friendlyMessage(servicetext::forDisplay(errorCode), m_message);
    // Both signals come after all fields are set, so a handler of either one reads the finished
    // state.
    if (crashCleared)
        emit crashStateChanged();
    emit bugReportStateChanged();
}

// Lifts the pending state at once, so a new submission can start while the old one is still under
// way. m_inFlight is kept on purpose: a late success must still find its entry to delete the crash
// report it carried.
void SupportController::clearBugReportState()
{
    ++m_generation;
    m_pending = false;
    m_success = false;
    m_error.clear();
    m_message.clear();
    emit bugReportStateChanged();
}

QVariantMap SupportController::loadScreenshotFile(const QString& path) const
{
    // A URL from a file dialog: decoded as a URL, so escapes, "#" and umlauts survive.
    const QString localPath =
        path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ? QUrl(path).toLocalFile() : path;
    const QFileInfo info(localPath);
    if (localPath.isEmpty() || !info.exists() || !info.isFile())
        return screenshotError(tr("Datei nicht gefunden: %1").arg(localPath));
    // The limit counts raw bytes and includes the limit itself: 5242880 bytes pass, 5242881 do
    // not. As base64 the largest file grows to 6990508 characters.
    if (info.size() > kMaxScreenshotBytes)
        return screenshotError(tr("Datei zu groß (max. 5 MB)."));

    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return screenshotError(tr("Datei kann nicht gelesen werden: %1").arg(file.errorString()));
    // Read no more than allowed, in case the file grew since it was looked at.
    const QByteArray bytes = file.read(kMaxScreenshotBytes + 1);
    // One byte beyond the limit was requested, so a longer result proves the file too large
    // without reading the rest.
    if (bytes.size() > kMaxScreenshotBytes)
        return screenshotError(tr("Datei zu groß (max. 5 MB)."));

    // The content decides, not the name.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Given a device instead of a file name, the reader has no suffix to go by and tells the
    // format from the bytes. Unrecognised content, an empty file included, gives an empty format
    // and ends in the last error below.
    QImageReader reader(&buffer);
    const QString format = QString::fromLatin1(reader.format()).toLower();
    QString mime;
    if (format == QLatin1String("png"))
        mime = QStringLiteral("image/png");
    else if (format == QLatin1String("jpg") || format == QLatin1String("jpeg"))
        mime = QStringLiteral("image/jpeg");
    else
        return screenshotError(tr("Nur PNG / JPEG erlaubt (erkannt: %1).").arg(format));

    return {{QStringLiteral("success"), true},
            {QStringLiteral("base64"), QString::fromLatin1(bytes.toBase64())},
            {QStringLiteral("mime"), mime},
            {QStringLiteral("sizeBytes"), qint64(bytes.size())}};
}

void SupportController::dismissCrashReport()
{
    CrashHandler::clearCrashReport();
    emit crashStateChanged();
}

QString SupportController::getLogTail(int lines) const
{
    // The preview shows exactly what a report attaches.
    return attachedLog(LogManager::tail(lines));
}

// The submit methods pass a description on as it stands, so text taken from a crash report has to
// go through here before it fills the form.
QString SupportController::maskedForReport(const QString& text) const
{
    return attachedLog(text);
}

QString SupportController::maskHomeFolder(const QString& text, const QString& homePath)
{
    return LogText::masked(text, LogText::homeFolder(homePath));
}

QString SupportController::maskHostName(const QString& text, const QString& hostName)
{
    return LogText::masked(text, LogText::hostName(hostName));
}

// Both flags start as true, so a first call with true for both emits nothing. They are only
// published to QML; the submit methods do not consult them.
void SupportController::setServerFlags(bool bugReports, bool featureRequests)
{
    if (bugReports == m_bugReports && featureRequests == m_featureRequests)
        return;
    m_bugReports = bugReports;
    m_featureRequests = featureRequests;
    emit serverFlagsChanged();
}

} // namespace klarvis
