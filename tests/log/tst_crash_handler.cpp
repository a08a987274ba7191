#include "core/app_info.h"
#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "log/crash_handler.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/stat.h>

using namespace klarvis;

namespace {

// A crash ends its process within moments; only a hang (a wait on a lock or a pipe) comes near
// this, however busy the machine.
constexpr int kHangMs = 60000;

struct ChildResult
{
    bool ended = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = 0;
};

ChildResult runHelper(const QString& mode, const std::function<void()>& childModifier = {})
{
    QProcess process;
    process.setEnvironment(test::childEnvironment());
    if (childModifier)
        process.setChildProcessModifier(childModifier);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_crash"), {mode});
    const bool ended = process.waitForFinished(test::scaledMs(kHangMs));
    if (!ended) {
        process.kill();
        process.waitForFinished(test::scaledMs(30000));
    }
    return {ended, process.exitStatus(), process.exitCode()};
}

QByteArray readRaw(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCrashHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::dataFolder();
    }
    void cleanup()
    {
        CrashHandler::clearCrashReport();
    }

    void writesReportAndDiesOfTheSignal_data();
    void writesReportAndDiesOfTheSignal();
    void crashWhileAnotherThreadLogsEndsPromptly();
    void secondSignalWaitsForTheReport();
    void unwritableReportStillEndsWithTheSignal();
    void foreignReportSetAside_data();
    void foreignReportSetAside();
    void headerLineIsOffered_data();
    void headerLineIsOffered();
    void reportFunctions();
    void reportNeverWrittenThroughALink_data();
    void reportNeverWrittenThroughALink();
    void linkedReportIsNeitherReadNorKept_data();
    void linkedReportIsNeitherReadNorKept();
    void reportReadWithinItsBound_data();
    void reportReadWithinItsBound();
    void fullDiskKeepsTheEarlierReport_data();
    void fullDiskKeepsTheEarlierReport();
    void onlyTheProgramsReportIsOffered_data();
    void onlyTheProgramsReportIsOffered();
    void reportDraftLeftAtStart_data();
    void reportDraftLeftAtStart();
    void clearLeavesWhatIsNotTheReport_data();
    void clearLeavesWhatIsNotTheReport();
};

void TestCrashHandler::writesReportAndDiesOfTheSignal_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("exceptionLine");
    QTest::addColumn<bool>("withLog");

    QTest::newRow("null dereference") << "segv" << SIGSEGV << "ExceptionCode: 0xC0000005 (ACCESS_VIOLATION)" << true;
    QTest::newRow("integer division by zero")
        << "fpe" << SIGFPE << "ExceptionCode: 0xC0000094 (INT_DIVIDE_BY_ZERO)" << true;
    QTest::newRow("stack overflow") << "stack" << SIGSEGV << "ExceptionCode: 0xC00000FD (STACK_OVERFLOW)" << true;
    QTest::newRow("stack overflow on a worker thread")
        << "threadstack" << SIGSEGV << "ExceptionCode: 0xC00000FD (STACK_OVERFLOW)" << true;
    QTest::newRow("abort") << "abort" << SIGABRT << "ExceptionCode: 0x00000006 (UNKNOWN)" << true;
    QTest::newRow("uncaught exception") << "exception" << SIGABRT << "ExceptionCode: 0xE06D7363 (C++_EXCEPTION)"
                                        << true;
    QTest::newRow("empty log ring") << "nolog" << SIGSEGV << "ExceptionCode: 0xC0000005 (ACCESS_VIOLATION)" << false;
}

void TestCrashHandler::writesReportAndDiesOfTheSignal()
{
    QFETCH(QString, mode);
    QFETCH(int, signal);
    QFETCH(QString, exceptionLine);
    QFETCH(bool, withLog);

    // A report left from an earlier crash is replaced, not appended to.
    test::writeFile(CrashHandler::crashFilePath(), "=== alter Bericht ===\r\n");
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const ChildResult child = runHelper(mode);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    QCOMPARE(child.status, QProcess::CrashExit);
    QCOMPARE(child.exitCode, signal);

    // Every report line ends with CR LF; only the log excerpt joins its lines with LF.
    const QByteArray raw = readRaw(CrashHandler::crashFilePath());
    QVERIFY2(raw.endsWith("\r\n"), raw.constData());

    const QStringList report = QString::fromUtf8(raw).split(QStringLiteral("\r\n"));
    QVERIFY2(report.size() >= 11, raw.constData());
    QCOMPARE(report.at(0), QStringLiteral("=== klarVis Crash Report ==="));
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("^Timestamp:     (\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3})Z$"))
            .match(report.at(1));
    QVERIFY2(time.hasMatch(), qPrintable(report.at(1)));
    QDateTime stamp = QDateTime::fromString(time.captured(1), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    stamp.setTimeSpec(Qt::UTC);
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(report.at(1)));
    QCOMPARE(report.at(2), exceptionLine);
    QVERIFY2(QRegularExpression(QStringLiteral("^ExceptionAddr: 0x[0-9A-F]{16}$")).match(report.at(3)).hasMatch(),
             qPrintable(report.at(3)));
    QVERIFY2(QRegularExpression(QStringLiteral("^Module:        helper_crash\\+0x[0-9A-F]+$"))
                 .match(report.at(4))
                 .hasMatch(),
             qPrintable(report.at(4)));
    QCOMPARE(report.at(5), QStringLiteral("AppVersion:    ") + AppInfo::version());
    QCOMPARE(report.at(6), QStringLiteral("AppCommit:     ") + AppInfo::commitSha());
    QCOMPARE(report.at(7), QStringLiteral("BuildTime:     ") + AppInfo::buildTime());
    QCOMPARE(report.at(8), QString());
    QCOMPARE(report.at(9), QStringLiteral("--- Last 50 log lines ---"));

    QCOMPARE(CrashHandler::readCrashReport(), QString::fromUtf8(raw).remove(QLatin1Char('\r')));

    if (!withLog) {
        QCOMPARE(report.size(), 11);
        QCOMPARE(report.at(10), QString());
        return;
    }
    QCOMPARE(report.size(), 12);
    QCOMPARE(report.at(11), QString());
    const QStringList excerpt = report.at(10).split(QLatin1Char('\n'));
    QCOMPARE(excerpt.size(), 50);
    QVERIFY2(test::withoutLogLocation(excerpt.first()).endsWith(QStringLiteral("[INF] [Helper] Zeile 12")),
             qPrintable(excerpt.first()));
    QVERIFY2(test::withoutLogLocation(excerpt.last())
                 .endsWith(QStringLiteral("[INF] [Helper] Kontakt <user>@example.org")),
             qPrintable(excerpt.last()));
    // A proxy's password never reaches the report, whatever address masking the log line needs.
    QVERIFY2(test::withoutLogLocation(excerpt.at(excerpt.size() - 2))
                 .endsWith(QStringLiteral("Unsupported proxy syntax in 'http://10.20.30.40:3128')")),
             qPrintable(excerpt.at(excerpt.size() - 2)));
    QVERIFY(!raw.contains("yS3cret") && !raw.contains("alice"));
}

void TestCrashHandler::crashWhileAnotherThreadLogsEndsPromptly()
{
    // From the child's word that it crashes now, not from its start, which a busy machine slows.
    QProcess child;
    child.setEnvironment(test::childEnvironment());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_crash"), {QStringLiteral("threadlog")});
    QByteArray said;
    QDeadlineTimer start(test::scaledMs(kHangMs));
    while (!said.contains("crashing\n") && child.state() != QProcess::NotRunning && !start.hasExpired()) {
        child.waitForReadyRead(100);
        said += child.readAllStandardOutput();
    }
    QVERIFY2(said.contains("crashing\n") || child.state() == QProcess::NotRunning, "the child did not start");
    const bool ended = child.waitForFinished(test::scaledMs(kHangMs));
    if (!ended)
        child.kill();
    QVERIFY2(ended, "the crash waits on the thread that logs");
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), SIGSEGV);

    const QStringList report = CrashHandler::readCrashReport().split(QLatin1Char('\n'));
    QVERIFY(report.size() >= 11);
    QCOMPARE(report.at(2), QStringLiteral("ExceptionCode: 0xC0000005 (ACCESS_VIOLATION)"));
    QCOMPARE(report.at(9), QStringLiteral("--- Last 50 log lines ---"));
    // The excerpt may be left out when a line was being stored; when it is there it is whole.
    const QStringList excerpt = report.mid(10, report.size() - 11);
    QVERIFY(excerpt.isEmpty() || excerpt.size() == 50);
    const QRegularExpression logLine(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[INF\\] \\[Helper\\] "));
    for (const QString& line : excerpt)
        QVERIFY2(logLine.match(line).hasMatch(), qPrintable(line));
}

// A second fatal signal comes while the report of the first is being written (both wait blocked
// in the child and come at once): it must not end the process before the report is whole.
void TestCrashHandler::secondSignalWaitsForTheReport()
{
    const ChildResult child = runHelper(QStringLiteral("twice"));
    QVERIFY(child.ended);
    QCOMPARE(child.status, QProcess::CrashExit);
    QCOMPARE(child.exitCode, SIGSEGV);

    const QStringList report = QString::fromUtf8(readRaw(CrashHandler::crashFilePath())).split(QStringLiteral("\r\n"));
    QCOMPARE(report.size(), 12);
    QCOMPARE(report.at(2), QStringLiteral("ExceptionCode: 0xC0000005 (ACCESS_VIOLATION)"));
    QCOMPARE(report.at(10).split(QLatin1Char('\n')).size(), 50);
}

void TestCrashHandler::unwritableReportStillEndsWithTheSignal()
{
    // A disk with no room: the report cannot take a byte.
    const ChildResult child = runHelper(QStringLiteral("segv"), [] { test::limitFileSizeInChild(0); });
    QCOMPARE(child.status, QProcess::CrashExit);
    QCOMPARE(child.exitCode, SIGSEGV);
}

// Something else in the report's place (a pipe would hold the dying process for good) is moved
// aside when the handler is installed, so the crash still gets its report.
void TestCrashHandler::foreignReportSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("folder") << "folder";
}

void TestCrashHandler::foreignReportSetAside()
{
    QFETCH(QString, kind);
    const QString aside = CrashHandler::crashFilePath() + QStringLiteral(".kaputt");
    // What earlier tests set aside would give this one the next free name.
    const QDir data(test::dataFolder());
    for (const QString& name : data.entryList({QStringLiteral("crash.txt.kaputt*")}, QDir::AllEntries | QDir::System)) {
        QVERIFY(QFileInfo(data.filePath(name)).isDir() ? QDir(data.filePath(name)).removeRecursively()
                                                       : QFile::remove(data.filePath(name)));
    }
    if (kind == "pipe")
        test::makePipe(CrashHandler::crashFilePath());
    else
        QVERIFY(QDir().mkpath(CrashHandler::crashFilePath()));
    const ChildResult child = runHelper(QStringLiteral("segv"));
    QCOMPARE(child.status, QProcess::CrashExit);
    QVERIFY2(child.ended, "the crash waits on what is in the report's place");
    QCOMPARE(child.exitCode, SIGSEGV);
    QVERIFY(CrashHandler::hasUnsentCrash());
    QVERIFY(CrashHandler::readCrashReport().startsWith(QStringLiteral("=== klarVis Crash Report ===\n")));
    QCOMPARE(QFileInfo(aside).isDir(), kind == "folder");
    QVERIFY(QFileInfo::exists(aside));
    if (kind == "folder")
        QVERIFY(QDir().rmdir(aside));
    else
        QVERIFY(QFile::remove(aside));
}

// A report whose first line is the header alone is offered, with the handler's CR LF or an LF.
void TestCrashHandler::headerLineIsOffered_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("read");
    QTest::newRow("CR LF") << QByteArray("=== klarVis Crash Report ===\r\nModule:        <unbekannt>\r\n")
                           << "=== klarVis Crash Report ===\nModule:        <unbekannt>\n";
    QTest::newRow("LF") << QByteArray("=== klarVis Crash Report ===\nModule:        <unbekannt>\n")
                        << "=== klarVis Crash Report ===\nModule:        <unbekannt>\n";
    QTest::newRow("the first line alone")
        << QByteArray("=== klarVis Crash Report ===\r\n") << "=== klarVis Crash Report ===\n";
}

void TestCrashHandler::headerLineIsOffered()
{
    QFETCH(QByteArray, content);
    test::writeFile(CrashHandler::crashFilePath(), content);
    QVERIFY(CrashHandler::hasUnsentCrash());
    QTEST(CrashHandler::readCrashReport(), "read");
    CrashHandler::clearCrashReport();
}

void TestCrashHandler::reportFunctions()
{
    QVERIFY(!CrashHandler::hasUnsentCrash());
    QCOMPARE(CrashHandler::readCrashReport(), QString());
    QCOMPARE(CrashHandler::crashFilePath(), test::dataFolder() + QStringLiteral("/crash.txt"));

    test::writeFile(CrashHandler::crashFilePath(),
                    "=== klarVis Crash Report ===\r\nModule:        <unbekannt>\r\n\xc3\xa4\r\n");
    QVERIFY(CrashHandler::hasUnsentCrash());
    QCOMPARE(CrashHandler::readCrashReport(),
             QStringLiteral("=== klarVis Crash Report ===\nModule:        <unbekannt>\n\u00e4\n"));

    CrashHandler::clearCrashReport();
    QVERIFY(!CrashHandler::hasUnsentCrash());
    CrashHandler::clearCrashReport();
    QVERIFY(!CrashHandler::hasUnsentCrash());
}

namespace {

// A file of the user's outside the data folder, and `name` in the data folder made a symbolic or
// a hard link to it.
struct UsersFile
{
    static constexpr const char* kContent = "MY PRIVATE NOTES \xe2\x80\x93 bank PIN 1234\n";
    QTemporaryDir home;
    QString path;

    bool linkFrom(const QString& name, const QString& kind)
    {
        path = home.filePath(QStringLiteral("notes.txt"));
        test::writeFile(path, kContent);
        const QByteArray from = QFile::encodeName(path);
        const QByteArray to = QFile::encodeName(name);
        return kind == QLatin1String("symbolic") ? ::symlink(from.constData(), to.constData()) == 0
                                                 : ::link(from.constData(), to.constData()) == 0;
    }

    bool untouched() const
    {
        return readRaw(path) == kContent;
    }
};

// Removes earlier set-aside copies of the report, so a test finds its own under the first name.
void removeSetAsideReports()
{
    const QDir data(test::dataFolder());
    for (const QString& name : data.entryList({QStringLiteral("crash.txt.kaputt*")}, QDir::AllEntries | QDir::System)) {
        const QString path = data.filePath(name);
        QFileInfo(path).isDir() && !QFileInfo(path).isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    }
}

// A regular file with this one name.
bool ownFile(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
}

} // namespace

// A link in the report's place, there at the start or put there while the program runs: the crash
// writes its report under a name of its own and leaves the user's file as it was.
void TestCrashHandler::reportNeverWrittenThroughALink_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atStart");
    QTest::newRow("symbolic link at the start") << "symbolic" << true;
    QTest::newRow("hard link at the start") << "hard" << true;
    QTest::newRow("symbolic link made while running") << "symbolic" << false;
    QTest::newRow("hard link made while running") << "hard" << false;
}

void TestCrashHandler::reportNeverWrittenThroughALink()
{
    QFETCH(QString, kind);
    QFETCH(bool, atStart);
    removeSetAsideReports();
    const QString report = CrashHandler::crashFilePath();
    UsersFile users;
    if (atStart)
        QVERIFY(users.linkFrom(report, kind));

    QProcess process;
    process.setEnvironment(test::childEnvironment());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_crash"), {QStringLiteral("later")});
    QVERIFY(process.waitForReadyRead(test::scaledMs(20000)));
    QCOMPARE(process.readAllStandardOutput(), QByteArray("installed\n"));
    if (!atStart)
        QVERIFY(users.linkFrom(report, kind));
    process.write("crash\n");
    QVERIFY(process.waitForFinished(test::scaledMs(20000)));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), SIGSEGV);

    QVERIFY2(users.untouched(), readRaw(users.path).constData());
    QVERIFY(ownFile(report));
    QVERIFY(CrashHandler::hasUnsentCrash());
    QVERIFY(CrashHandler::readCrashReport().startsWith(QStringLiteral("=== klarVis Crash Report ===\n")));
    // Only the crash's own temporary name was used, and it is gone.
    const QStringList left =
        QDir(test::dataFolder()).entryList({QStringLiteral("crash.txt*")}, QDir::AllEntries | QDir::System);
    QCOMPARE(left,
             atStart ? QStringList({QStringLiteral("crash.txt"), QStringLiteral("crash.txt.kaputt")})
                     : QStringList({QStringLiteral("crash.txt")}));
}

// A report that is a link to a file of the user's is no report of the program: it is not offered
// (the user's text would go to the service as crash details); the start sets it aside and says so.
void TestCrashHandler::linkedReportIsNeitherReadNorKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("symbolic link") << "symbolic"
                                   << "Verknuepfung auf";
    QTest::newRow("hard link") << "hard"
                               << "Datei mit 2 Namen";
}

void TestCrashHandler::linkedReportIsNeitherReadNorKept()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    removeSetAsideReports();
    const QString report = CrashHandler::crashFilePath();
    UsersFile users;
    QVERIFY(users.linkFrom(report, kind));
    QVERIFY(!CrashHandler::hasUnsentCrash());
    QCOMPARE(CrashHandler::readCrashReport(), QString());

    const ChildResult child = runHelper(QStringLiteral("exit"));
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.exitCode, 3);
    QVERIFY(!QFileInfo(report).exists() && !QFileInfo(report).isSymLink());
    const QString aside = report + QStringLiteral(".kaputt");
    QCOMPARE(QFileInfo(aside).isSymLink(), kind == QLatin1String("symbolic"));
    QVERIFY(QFileInfo(aside).exists());
    QVERIFY(users.untouched());
    const QByteArray log = readRaw(test::dataFolder() + QStringLiteral("/logs/klarvis.log"));
    const QByteArray said = "[CrashHandler] Fremder Eintrag statt des Crash-Reports (" + reason.toUtf8();
    QVERIFY2(log.contains(said), log.constData());
    QVERIFY2(log.contains("beiseitegelegt: \"" + QFile::encodeName(aside) + "\""), log.constData());
}

// The report is read up to its bound, never waiting on a pipe in its place: a report larger
// than the bound shows its beginning, in whole lines, and a mark that it was cut.
void TestCrashHandler::reportReadWithinItsBound_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("larger than the bound") << "large";
}

void TestCrashHandler::reportReadWithinItsBound()
{
    QFETCH(QString, kind);
    const QString path = CrashHandler::crashFilePath();
    if (kind == "pipe") {
        test::makePipe(path);
        QString report = QStringLiteral("not read");
        QVERIFY(test::returnsWithoutWaitingOnPipe(path, [&report] { report = CrashHandler::readCrashReport(); }));
        QCOMPARE(report, QString());
        QVERIFY(!CrashHandler::hasUnsentCrash());
        QVERIFY(QFile::remove(path));
        return;
    }
    const QByteArray line = "2026-01-01 00:00:00.000 [INF] [Test] eine Zeile des Logs\r\n";
    QByteArray text = "=== klarVis Crash Report ===\r\n";
    while (text.size() < 2 * 1024 * 1024)
        text += line;
    test::writeFile(path, text);
    QVERIFY(CrashHandler::hasUnsentCrash());
    const QString report = CrashHandler::readCrashReport();
    QVERIFY(report.startsWith(QStringLiteral("=== klarVis Crash Report ===\n")));
    QVERIFY(report.size() <= CrashHandler::kMaxReportBytes + 100);
    QStringList lines = report.split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeLast(), QStringLiteral("--- gekuerzt: der Bericht ist groesser als 256 KiB ---"));
    QCOMPARE(lines.last(), QString::fromUtf8(line).trimmed());
}

namespace {

// A whole report of an earlier crash, not sent yet.
const QByteArray kEarlierReport = "=== klarVis Crash Report ===\r\n"
                                  "Timestamp:     2026-12-01T21:14:03.250Z\r\n"
                                  "ExceptionCode: 0xC0000094 (INT_DIVIDE_BY_ZERO)\r\n"
                                  "ExceptionAddr: 0x00005555555551A0\r\n"
                                  "Module:        klarvis+0x11A0\r\n"
                                  "AppVersion:    1.0.0\r\n"
                                  "AppCommit:     abc1234\r\n"
                                  "BuildTime:     2026-11-30T10:00:00Z\r\n"
                                  "\r\n"
                                  "--- Last 50 log lines ---\r\n"
                                  "2026-12-01 21:14:03.249 [INF] [Kalibrierung] Position 3 von 8\r\n";

} // namespace

// A crash on a full disk: the report it cannot write whole never replaces the earlier one, and
// nothing of it is left under the temporary name. Where no report lies, the beginning of one is
// better than none, but an empty file is never put there.
void TestCrashHandler::fullDiskKeepsTheEarlierReport_data()
{
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<int>("room");
    QTest::newRow("earlier report, no room") << true << 0;
    QTest::newRow("earlier report, room for a part") << true << 200;
    QTest::newRow("no report, no room") << false << 0;
    QTest::newRow("no report, room for a part") << false << 200;
}

void TestCrashHandler::fullDiskKeepsTheEarlierReport()
{
    QFETCH(bool, earlier);
    QFETCH(int, room);
    removeSetAsideReports();
    const QString path = CrashHandler::crashFilePath();
    if (earlier)
        test::writeFile(path, kEarlierReport);

    const ChildResult child = runHelper(QStringLiteral("segv"), [room] { test::limitFileSizeInChild(rlim_t(room)); });
    QVERIFY(child.ended);
    QCOMPARE(child.status, QProcess::CrashExit);
    QCOMPARE(child.exitCode, SIGSEGV);

    const QByteArray now = readRaw(path);
    if (earlier) {
        QCOMPARE(now, kEarlierReport);
        QVERIFY(CrashHandler::hasUnsentCrash());
        QVERIFY(CrashHandler::readCrashReport().contains(QStringLiteral("INT_DIVIDE_BY_ZERO")));
    } else if (room == 0) {
        QVERIFY2(!QFileInfo::exists(path), now.constData());
        QVERIFY(!CrashHandler::hasUnsentCrash());
    } else {
        QCOMPARE(now.size(), room);
        QVERIFY(now.startsWith("=== klarVis Crash Report ===\r\nTimestamp:"));
        QVERIFY(CrashHandler::hasUnsentCrash());
    }
    const QStringList left =
        QDir(test::dataFolder()).entryList({QStringLiteral("crash.txt*")}, QDir::AllEntries | QDir::System);
    QCOMPARE(left, QFileInfo::exists(path) ? QStringList{QStringLiteral("crash.txt")} : QStringList());
}

// Only a report the handler wrote is offered (and would be sent): it begins with the report's
// first line. Anything else in its place is not read beyond that beginning, however large, and
// the start sets it aside unchanged.
void TestCrashHandler::onlyTheProgramsReportIsOffered_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size");
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("sparse 1 GB") << QByteArray() << qint64(1) * 1024 * 1024 * 1024;
    QTest::newRow("another text") << QByteArray("Meine Notizen zum Teleskop\n") << qint64(-1);
    QTest::newRow("first line cut") << QByteArray("=== klarVis Crash") << qint64(-1);
    // A note of the user's that merely begins with the header is no report of the handler's.
    QTest::newRow("header without line end") << QByteArray("=== klarVis Crash Report ===") << qint64(-1);
    QTest::newRow("header and a note on its line")
        << QByteArray("=== klarVis Crash Report === meine Notizen, PIN 1234") << qint64(-1);
    QTest::newRow("header run on into text")
        << QByteArray("=== klarVis Crash Report ===Notizen\r\nzweite Zeile\r\n") << qint64(-1);
    QTest::newRow("header and a lone CR") << QByteArray("=== klarVis Crash Report ===\rNotizen") << qint64(-1);
    QTest::newRow("header after a blank")
        << QByteArray(" === klarVis Crash Report ===\r\nModule:        <unbekannt>\r\n") << qint64(-1);
    QTest::newRow("header in other case")
        << QByteArray("=== KLARVIS Crash Report ===\r\nModule:        <unbekannt>\r\n") << qint64(-1);
}

void TestCrashHandler::onlyTheProgramsReportIsOffered()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    removeSetAsideReports();
    const QString path = CrashHandler::crashFilePath();
    test::writeFile(path, content);
    if (size >= 0)
        QVERIFY(QFile::resize(path, size));
    const qint64 expectedSize = QFileInfo(path).size();

    QVERIFY(!CrashHandler::hasUnsentCrash());
    QCOMPARE(CrashHandler::readCrashReport(), QString());

    const ChildResult child = runHelper(QStringLiteral("exit"));
    QCOMPARE(child.status, QProcess::NormalExit);
    QCOMPARE(child.exitCode, 3);
    QVERIFY(!QFileInfo::exists(path));
    const QString aside = path + QStringLiteral(".kaputt");
    QCOMPARE(QFileInfo(aside).size(), expectedSize);
    if (size < 0)
        QCOMPARE(readRaw(aside), content);
    const QByteArray log = readRaw(test::dataFolder() + QStringLiteral("/logs/klarvis.log"));
    QVERIFY2(log.contains("[CrashHandler] Fremder Eintrag statt des Crash-Reports (kein Crash-Bericht)"),
             log.right(2000).constData());
    QVERIFY(QFile::remove(aside));
}

// What lies under the report's temporary name at the start goes only by the rule of every leftover:
// this account's file of one name that nothing has written for a while. A second name or a link
// of a file of the user's, or another account's file, is moved aside and kept, the user's file
// untouched; a draft still fresh stays. The next crash writes its report in every case.
void TestCrashHandler::reportDraftLeftAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("afterStart"); // "removed", "kept", "set aside"
    QTest::newRow("draft of a crash ended long ago") << "old draft"
                                                     << "removed";
    QTest::newRow("draft written just now") << "fresh draft"
                                            << "kept";
    QTest::newRow("second name of a file of the user's") << "hard"
                                                         << "set aside";
    QTest::newRow("link to a file of the user's") << "symbolic"
                                                  << "set aside";
    QTest::newRow("another account's file") << "another account's"
                                            << "set aside";
}

void TestCrashHandler::reportDraftLeftAtStart()
{
    QFETCH(QString, kind);
    QFETCH(QString, afterStart);
    removeSetAsideReports();
    CrashHandler::clearCrashReport();
    const QString draft = CrashHandler::crashFilePath() + QStringLiteral(".klarvis-temp-neu");
    const QString aside = draft + QStringLiteral(".kaputt");
    QFile::remove(aside);
    UsersFile users;
    if (kind == QLatin1String("hard") || kind == QLatin1String("symbolic")) {
        QVERIFY(users.linkFrom(draft, kind));
    } else {
        test::writeFile(draft, "=== klarVis Crash Report ===\r\nTimestamp:     ");
        if (kind == QLatin1String("another account's") && !test::giveToAnotherAccount(draft)) {
            QFile::remove(draft);
            QSKIP("Only root can give a file to another account; this account has no other's file to show.");
        }
    }
    if (kind != QLatin1String("fresh draft"))
        test::makeOld(draft);

    const ChildResult started = runHelper(QStringLiteral("exit"));
    QCOMPARE(started.exitCode, 3);
    const bool there = QFileInfo::exists(draft) || QFileInfo(draft).isSymLink();
    QCOMPARE(there, afterStart == QLatin1String("kept"));
    QCOMPARE(QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(), afterStart == QLatin1String("set aside"));
    if (kind == QLatin1String("hard")) {
        struct stat info = {};
        QVERIFY(::stat(QFile::encodeName(users.path).constData(), &info) == 0);
        QCOMPARE(info.st_nlink, nlink_t(2));
    }
    if (kind == QLatin1String("symbolic"))
        QVERIFY(QFileInfo(aside).isSymLink());
    if (!users.path.isEmpty())
        QVERIFY(users.untouched());

    const ChildResult crashed = runHelper(QStringLiteral("segv"));
    QCOMPARE(crashed.status, QProcess::CrashExit);
    QVERIFY(CrashHandler::hasUnsentCrash());
    QVERIFY(!QFileInfo::exists(draft) && !QFileInfo(draft).isSymLink());
    if (!users.path.isEmpty())
        QVERIFY(users.untouched());
    CrashHandler::clearCrashReport();
    QFile::remove(aside);
}

QTEST_GUILESS_MAIN(TestCrashHandler)
#include "tst_crash_handler.moc"

void TestCrashHandler::clearLeavesWhatIsNotTheReport_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link") << "symbolic";
    QTest::newRow("second name of the user's file") << "hard";
}

// Clearing the report removes only the program's own file at its name: a link, or a second name
// of a file kept elsewhere, is no report of the program's and stays.
void TestCrashHandler::clearLeavesWhatIsNotTheReport()
{
    QFETCH(QString, kind);
    const QString report = CrashHandler::crashFilePath();
    UsersFile users;
    QVERIFY(users.linkFrom(report, kind));
    const auto removeLink = qScopeGuard([&] { QFile::remove(report); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[Absturz\\] Bleibt")));
    CrashHandler::clearCrashReport();
    struct stat info = {};
    QCOMPARE(::lstat(QFile::encodeName(report).constData(), &info), 0);
    QVERIFY(users.untouched());
}
