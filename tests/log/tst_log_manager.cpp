#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "log/log_manager.h"
#include "log/log_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <unistd.h>
#include <vector>

using namespace klarvis;

namespace {

constexpr qint64 kSmallLimit = 2048;

QString logFolder()
{
    return test::dataFolder() + QStringLiteral("/logs");
}

QString logPath(int index)
{
    const QString base = logFolder() + QStringLiteral("/klarvis.log");
    return index < 1 ? base : base + QStringLiteral(".%1").arg(index);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Logs `count` info lines "<tag> <i>" (i from 1) that the test's own message handler expects.
void logNumbered(const QString& tag, int count)
{
    for (int i = 1; i <= count; ++i) {
        const QString text = QStringLiteral("%1 %2").arg(tag).arg(i);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(text));
        qInfo().noquote() << text;
    }
}

const QRegularExpression& linePrefix()
{
    static const QRegularExpression rx(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[(DBG|INF|WRN|ERR)\\] "));
    return rx;
}

} // namespace

class TestLogManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup()
    {
        LogManager::setMaxFileSize(LogManager::kDefaultMaxFileSize);
    }

    void startLineAndCountingOnFromExistingFile();
    void lineBreaksAndControlCharactersAreEscaped_data();
    void lineBreaksAndControlCharactersAreEscaped();
    void longMessagesAreCutWithAMark();
    void hugeMessagesKeepTheOlderFiles();
    void lineFormat_data();
    void lineFormat();
    void redaction_data();
    void redaction();
    void redactedTextIsStoredAndPassedOn();
    void proxyCredentialsAreMaskedByValue_data();
    void proxyCredentialsAreMaskedByValue();
    void knownValuesAreMaskedLongestFirst_data();
    void knownValuesAreMaskedLongestFirst();
    void proxyUserInsideTheHomeFolder();
    void ringKeepsNewestAndTailBounds_data();
    void ringKeepsNewestAndTailBounds();
    void rotationKeepsFourFilesInOrder();
    void lineReachingTheLimitEndsItsFile_data();
    void lineReachingTheLimitEndsItsFile();
    void loadFromDisk_data();
    void loadFromDisk();
    void loadFromDiskReadsABoundedTail_data();
    void loadFromDiskReadsABoundedTail();
    void concurrentLoggingLosesAndTearsNoLine();
    void withoutFileTheStartLineSaysSo();
};

// A run starts with a current file 76 bytes below the 1 MiB limit: the start line takes it to the
// limit, so it is the old file's last line and the file is ended after it.
const QByteArray kOldRun = QByteArray(LogManager::kDefaultMaxFileSize - 77, 'x') + '\n';

void TestLogManager::initTestCase()
{
    QDir(logFolder()).removeRecursively();
    test::writeFile(logPath(0), kOldRun);
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^\\[LogManager\\] Logging gestartet")));
    LogManager::install();
}

void TestLogManager::startLineAndCountingOnFromExistingFile()
{
    const QString startLine =
        QStringLiteral("[INF] [LogManager] Logging gestartet — Datei: \"%1\"  Ringbuffer: 500 Zeilen")
            .arg(LogManager::currentLogPath());
    QCOMPARE(LogManager::currentLogPath(), logPath(0));

    const QByteArray old = readAll(logPath(1));
    QVERIFY(old.startsWith(kOldRun));
    QVERIFY(old.size() >= LogManager::kDefaultMaxFileSize);
    QCOMPARE(old.count('\n'), 2);
    QVERIFY(test::withoutLogLocation(QString::fromUtf8(old.mid(kOldRun.size()).chopped(1))).endsWith(startLine));
    // The line after it begins the new file.
    QVERIFY(QFileInfo::exists(logPath(0)));
    QCOMPARE(readAll(logPath(0)), QByteArray());

    // A second install writes no second start line and installs no second handler.
    const QString before = LogManager::tail(0);
    LogManager::install();
    QCOMPARE(LogManager::tail(0), before);
    logNumbered(QStringLiteral("einmal"), 1);
    QVERIFY(test::withoutLogLocation(LogManager::tail(1)).endsWith(QStringLiteral("[INF] einmal 1")));
    QCOMPARE(readAll(logPath(0)).count("einmal 1"), 1);
}

void TestLogManager::lineBreaksAndControlCharactersAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");

    QTest::newRow("line feed with a forged line")
        << QStringLiteral("[Test] Antwort: x\n2024-01-01 00:00:00.000 [INF] [UpdateDownload] Fertig")
        << QStringLiteral("[Test] Antwort: x\\n2024-01-01 00:00:00.000 [INF] [UpdateDownload] Fertig");
    QTest::newRow("carriage return and tab")
        << QStringLiteral("[Test] a\r\nb\tc") << QStringLiteral("[Test] a\\r\\nb\\tc");
    QTest::newRow("terminal escape and nul")
        << QStringLiteral("[Test] \x1b[2J") + QChar(0) + QStringLiteral("!") << QStringLiteral("[Test] \\x1b[2J\\x00!");
    QTest::newRow("line separators") << QStringLiteral("[Test] a\u2028b\u2029c\u0085d")
                                     << QStringLiteral("[Test] a\\u2028b\\u2029c\\x85d");
    QTest::newRow("direction override") << QStringLiteral("[Test] \u202Egnp.exe")
                                        << QStringLiteral("[Test] \\u202egnp.exe");
    QTest::newRow("umlauts and a backslash stay")
        << QStringLiteral("[Test] Größe C:\\x ✓") << QStringLiteral("[Test] Größe C:\\x ✓");
}

void TestLogManager::lineBreaksAndControlCharactersAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QTest::ignoreMessage(QtInfoMsg, qPrintable(stored));
    qInfo().noquote() << text;

    const QString line = test::withoutLogLocation(LogManager::tail(1));
    QVERIFY2(line.endsWith(QStringLiteral("[INF] ") + stored), qPrintable(line));
    QVERIFY(readAll(logPath(0)).endsWith((LogManager::tail(1) + QLatin1Char('\n')).toUtf8()));
}

void TestLogManager::longMessagesAreCutWithAMark()
{
    const QString text = QStringLiteral("[Test] ") + QString(100000, QLatin1Char('a'));
    const QString stored =
        text.left(LogText::kMaxLineChars) + QStringLiteral(" … [gekürzt, %1 Zeichen gesamt]").arg(text.size());
    QTest::ignoreMessage(QtWarningMsg, qPrintable(stored));
    qWarning().noquote() << text;
    QVERIFY(test::withoutLogLocation(LogManager::tail(1)).endsWith(QStringLiteral("[WRN] ") + stored));

    // Escapes count towards the length, and a character outside the basic plane is never split.
    const QString wide = QString(LogText::kMaxLineChars - 1, QLatin1Char('b')) + QStringLiteral("😀");
    QCOMPARE(LogText::oneLine(wide),
             QString(LogText::kMaxLineChars - 1, QLatin1Char('b'))
                 + QStringLiteral(" … [gekürzt, %1 Zeichen gesamt]").arg(wide.size()));
    QCOMPARE(LogText::oneLine(QStringLiteral("\n\n\n"), 5), QStringLiteral("\\n\\n … [gekürzt, 3 Zeichen gesamt]"));
    QCOMPARE(LogText::oneLine(QString(10, QLatin1Char('c')), 10), QString(10, QLatin1Char('c')));
}

void TestLogManager::hugeMessagesKeepTheOlderFiles()
{
    // The user's history: three older files and a current one with room left.
    for (int index = 1; index <= 3; ++index)
        test::writeFile(logPath(index), QByteArray("Datei ") + QByteArray::number(index) + '\n');
    LogManager::setMaxFileSize(kSmallLimit * 1024);
    logNumbered(QStringLiteral("vorher"), 1);
    const QByteArray before = readAll(logPath(0));

    // Two error pages of several MB each, as a server might send them.
    const QString page = QStringLiteral("[LegalDoc] Fehlerseite ") + QString(5 * 1000 * 1000, QLatin1Char('z'));
    for (int i = 0; i < 2; ++i) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^\\[LegalDoc\\] Fehlerseite z+ … \\[gekürzt")));
        qWarning().noquote() << page;
    }

    for (int index = 1; index <= 3; ++index)
        QCOMPARE(readAll(logPath(index)), QByteArray("Datei ") + QByteArray::number(index) + '\n');
    const QByteArray current = readAll(logPath(0));
    QVERIFY(current.startsWith(before));
    QCOMPARE(current.count('\n'), before.count('\n') + 2);
    QVERIFY(current.size() - before.size() < 2 * (LogText::kMaxLineChars + 200));
}

void TestLogManager::lineFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QByteArray>("sourceFile");
    QTest::addColumn<int>("sourceLine");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("debug") << int(QtDebugMsg) << "DBG" << QByteArray() << 0 << "";
    QTest::newRow("info") << int(QtInfoMsg) << "INF" << QByteArray() << 0 << "";
    QTest::newRow("warning") << int(QtWarningMsg) << "WRN" << QByteArray() << 0 << "";
    QTest::newRow("critical") << int(QtCriticalMsg) << "ERR" << QByteArray() << 0 << "";
    QTest::newRow("with source location")
        << int(QtInfoMsg) << "INF" << QByteArray("kamera.cpp") << 42 << " (kamera.cpp:42)";
    // Debug builds name the source as the compiler saw it: the build machine's folders stay out.
    QTest::newRow("source in a folder") << int(QtInfoMsg) << "INF"
                                        << QByteArray("/home/builder/klarvis/src/camera/kamera.cpp") << 42
                                        << " (kamera.cpp:42)";
}

void TestLogManager::lineFormat()
{
    QFETCH(int, type);
    QFETCH(QString, level);
    QFETCH(QByteArray, sourceFile);
    QFETCH(int, sourceLine);
    QFETCH(QString, suffix);

    const QString text = QStringLiteral("[Test] Zeile mit Umlaut ä");
    QTest::ignoreMessage(QtMsgType(type), qPrintable(text));
    const QMessageLogger logger(sourceLine > 0 ? sourceFile.constData() : nullptr, sourceLine, nullptr);
    switch (QtMsgType(type)) {
    case QtDebugMsg: logger.debug("%s", qPrintable(text)); break;
    case QtInfoMsg: logger.info("%s", qPrintable(text)); break;
    case QtWarningMsg: logger.warning("%s", qPrintable(text)); break;
    default: logger.critical("%s", qPrintable(text)); break;
    }

    const QString line = LogManager::tail(1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}) \\[(.{3})\\] (.*)$"))
            .match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    stamp.setTimeSpec(Qt::UTC);
    QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTimeUtc())) <= 5);
    QCOMPARE(match.captured(2), level);
    QCOMPARE(match.captured(3), text + suffix);
    QVERIFY(readAll(logPath(0)).endsWith((line + QLatin1Char('\n')).toUtf8()));
}

void TestLogManager::redaction_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no at sign") << "Kamera 0 gestartet"
                                << "Kamera 0 gestartet";
    QTest::newRow("address") << "Kontakt: max.mustermann@example.com"
                             << "Kontakt: <user>@example.com";
    QTest::newRow("all local characters, long domain") << "a_b%c+d-e.9@mail.example-shop.co.uk!"
                                                       << "<user>@mail.example-shop.co.uk!";
    QTest::newRow("two addresses") << "von a@b.de an c@d.org"
                                   << "von <user>@b.de an <user>@d.org";
    QTest::newRow("in brackets and quotes") << "\"<x@y.info>\""
                                            << "\"<<user>@y.info>\"";
    QTest::newRow("host without top-level domain") << "root@localhost"
                                                   << "root@localhost";
    QTest::newRow("one-letter top-level domain") << "a@b.c"
                                                 << "a@b.c";
    QTest::newRow("at sign alone") << "@ 12 Uhr"
                                   << "@ 12 Uhr";
    QTest::newRow("nothing before the at sign") << "@example.com"
                                                << "@example.com";

    // The user information of any address goes, however the password is written; the address
    // itself stays.
    const QString curl = QStringLiteral("Unsupported proxy syntax in '%1'");
    const QStringList passwords{QStringLiteral("Pr0x#yS3cret"), QStringLiteral("Pr0x/yS3cret"),
                                QStringLiteral("Pr0x yS3cret"), QStringLiteral("Pr0x%yS3cret"),
                                QStringLiteral("Pr0x@yS3cret")};
    for (const QString& host : {QStringLiteral("10.20.30.40"), QStringLiteral("proxy.example.com")}) {
        for (const QString& password : passwords) {
            const QString address = QStringLiteral("http://alice:%1@%2:3128").arg(password, host);
            const QString clean = QStringLiteral("http://%1:3128").arg(host);
            QTest::addRow("quoted proxy %s, password %s", qPrintable(host), qPrintable(password))
                << curl.arg(address) << curl.arg(clean);
            QTest::addRow("bare proxy %s, password %s", qPrintable(host), qPrintable(password))
                << QStringLiteral("Proxy %1 abgelehnt").arg(address) << QStringLiteral("Proxy %1 abgelehnt").arg(clean);
        }
    }
    QTest::newRow("user name only") << "GET https://bob@127.0.0.1:8443/api/x fehlgeschlagen"
                                    << "GET https://127.0.0.1:8443/api/x fehlgeschlagen";
    QTest::newRow("encoded password, then an address") << "socks5h://a:b%40c@[::1]:1080 und x@y.de"
                                                       << "socks5h://[::1]:1080 und <user>@y.de";
    QTest::newRow("at sign in the path") << "https://example.com/@klarvis/bild"
                                         << "https://example.com/@klarvis/bild";
    QTest::newRow("at sign after a port") << "http://localhost:8080/a@b hallo c@d"
                                          << "http://localhost:8080/a@b hallo c@d";
    QTest::newRow("two addresses") << "von http://u:p@h1/ nach https://v:q@h2/"
                                   << "von http://h1/ nach https://h2/";
}

void TestLogManager::redaction()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(LogManager::redact(text), expected);
}

void TestLogManager::redactedTextIsStoredAndPassedOn()
{
    // The test's own handler is the previous one: it must see only the masked address.
    QTest::ignoreMessage(QtWarningMsg, "[Support] Antwort an \"<user>@example.com\" fehlgeschlagen");
    qWarning() << "[Support] Antwort an" << QStringLiteral("erika@example.com") << "fehlgeschlagen";

    const QString expected = QStringLiteral("[WRN] [Support] Antwort an \"<user>@example.com\" fehlgeschlagen");
    QVERIFY2(test::withoutLogLocation(LogManager::tail(1)).endsWith(expected), qPrintable(LogManager::tail(1)));
    QVERIFY(test::withoutLogLocation(LogManager::loadFromDisk(1)).endsWith(expected));
    QVERIFY(!readAll(logPath(0)).contains("erika"));
}

// Whatever form a proxy variable's value has, its user and password are masked by value in any
// text: libcurl quotes the whole variable when it cannot parse it.
void TestLogManager::proxyCredentialsAreMaskedByValue_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("secrets");

    const QString curl = QStringLiteral("Proxy nicht gefunden (Unsupported proxy syntax in '%1')");
    const auto row = [&](const char* name, const char* variable, const QString& value, const QStringList& secrets) {
        QTest::newRow(name) << QByteArray(variable) << value << curl.arg(value) << secrets;
    };
    row("no scheme", "https_proxy", QStringLiteral("alice:Qz7k#Wx9v@127.0.0.1:3128"), {"alice", "Qz7k", "Wx9v"});
    row("apostrophe and blank", "HTTPS_PROXY", QStringLiteral("http://alice:Qz7k Wx'9v@127.0.0.1:3128"),
        {"alice", "Qz7k", "Wx'9v"});
    row("scheme mark in the password", "all_proxy", QStringLiteral("http://alice:Qz7k://Wx9v@127.0.0.1:3128"),
        {"alice", "Qz7k", "Wx9v"});
    row("at sign and quote in the password", "ALL_PROXY", QStringLiteral("alice:Qz7k@\"Wx9v@proxy:3128"),
        {"alice", "Qz7k", "Wx9v"});
    row("upper-case plain variable", "HTTP_PROXY", QStringLiteral("http://alice:Qz7kWx9v@proxy:3128"),
        {"alice", "Qz7kWx9v"});
    const QString longPassword = QString(100, QLatin1Char('q')) + QString(100, QLatin1Char('w'));
    row("200 characters", "http_proxy", QStringLiteral("http://alice:%1@127.0.0.1:3128").arg(longPassword),
        {"alice", QString(100, QLatin1Char('q')), QString(100, QLatin1Char('w'))});
    // Written encoded in the variable, met decoded in a text, and the other way round.
    QTest::newRow("encoded in the variable, decoded in the text")
        << QByteArray("https_proxy") << QStringLiteral("http://alice:Qz7k%23Wx%C3%A49v@127.0.0.1:3128")
        << QStringLiteral("Anmeldung als alice mit Qz7k#Wx\u00e49v abgelehnt")
        << QStringList{"alice", "Qz7k", "Wx\u00e49v"};
    QTest::newRow("raw in the variable, encoded in the text")
        << QByteArray("https_proxy") << QStringLiteral("alice:Qz7k\u65e5\u672cWx9v%@127.0.0.1:3128")
        << QStringLiteral("GET http://127.0.0.1/?u=alice&p=Qz7k%E6%97%A5%e6%9c%acWx9v%25 fehlgeschlagen")
        << QStringList{"Qz7k", "Wx9v", "%E6%97%A5", "%e6%9c%ac"};
    // The log's stream quotes a string with escapes.
    QTest::newRow("quoted by the log's stream")
        << QByteArray("https_proxy") << QStringLiteral("alice:Qz\\7k\"Wx9v@127.0.0.1:3128")
        << QStringLiteral("Passwort \"Qz\\\\7k\\\"Wx9v\" abgelehnt") << QStringList{"Qz", "Wx9v"};
}

void TestLogManager::proxyCredentialsAreMaskedByValue()
{
    QFETCH(QByteArray, variable);
    QFETCH(QString, value);
    QFETCH(QString, text);
    QFETCH(QStringList, secrets);
    const auto restore = qScopeGuard([&variable] {
        qunsetenv(variable.constData());
        LogText::takeProxyCredentials();
    });
    qputenv(variable.constData(), value.toUtf8());
    LogText::takeProxyCredentials();

    const QString masked = LogManager::redact(text);
    QVERIFY2(masked != text, qPrintable(masked));
    for (const QString& secret : secrets)
        QVERIFY2(!masked.contains(secret, Qt::CaseInsensitive), qPrintable(masked));
    // The rest of the text stays readable.
    QVERIFY2(masked.startsWith(text.left(8)), qPrintable(masked));

    // So do the file, the ring, the crash excerpt and the handler before, which standard error is.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(masked));
    qWarning().noquote() << text;
    const QString line = LogManager::tail(1);
    QVERIFY2(test::withoutLogLocation(line).endsWith(masked), qPrintable(line));
    static char excerpt[LogManager::kCrashExcerptCapacity];
    const QString crash = QString::fromUtf8(excerpt, qsizetype(LogManager::copyCrashExcerpt(excerpt, sizeof excerpt)));
    const QString file = QString::fromUtf8(readAll(logPath(0)));
    for (const QString& secret : secrets) {
        QVERIFY2(!line.contains(secret, Qt::CaseInsensitive), qPrintable(line));
        QVERIFY(!crash.contains(secret, Qt::CaseInsensitive));
        QVERIFY(!file.contains(secret, Qt::CaseInsensitive));
    }
}

// The home folder goes first, then every value by its length, the longest first, and none where
// another stood: a user name never cuts into the home folder, the host name or a longer value.
void TestLogManager::knownValuesAreMaskedLongestFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent"); // the home folder and the host name masked
    QTest::addColumn<QString>("kept"); // they stay as they are

    QTest::newRow("home folder holding the user name") << "Datei /home/jdoe.smith/.local/share/x.log"
                                                       << "Datei ~/.local/share/x.log"
                                                       << "Datei /home/jdoe.smith/.local/share/x.log";
    QTest::newRow("the user name beside it") << "jdoe liest /home/jdoe.smith/a"
                                             << "<entfernt> liest ~/a"
                                             << "<entfernt> liest /home/jdoe.smith/a";
    QTest::newRow("another user's folder") << "/home/jdoe.smithers/a"
                                           << "/home/<entfernt>.smithers/a"
                                           << "/home/<entfernt>.smithers/a";
    QTest::newRow("host name holding the user name") << "Sperre von jdoe-pc"
                                                     << "Sperre von <host>"
                                                     << "Sperre von jdoe-pc";
    QTest::newRow("host name in another case") << "Rechner JDOE-PC"
                                               << "Rechner <host>"
                                               << "Rechner JDOE-PC";
    QTest::newRow("user and password before their parts") << "Anmeldung jdoe:Pw9x-smith abgelehnt"
                                                          << "Anmeldung <entfernt> abgelehnt"
                                                          << "Anmeldung <entfernt> abgelehnt";
    QTest::newRow("a password holding the host name") << "mit jdoe-pc-Pw9x"
                                                      << "mit <entfernt>"
                                                      << "mit <entfernt>";
}

void TestLogManager::knownValuesAreMaskedLongestFirst()
{
    QFETCH(QString, text);
    const auto masks = [](bool keep) {
        QList<LogText::Mask> list{{QStringLiteral("jdoe"), QString(LogText::kRemoved)},
                                  {QStringLiteral("jdoe:Pw9x-smith"), QString(LogText::kRemoved)},
                                  {QStringLiteral("jdoe-pc-Pw9x"), QString(LogText::kRemoved)}};
        return list + LogText::hostName(QStringLiteral("jdoe-pc"), keep)
            + LogText::homeFolder(QStringLiteral("/home/jdoe.smith/"), keep);
    };
    QTEST(LogText::masked(text, masks(false)), "sent");
    QTEST(LogText::masked(text, masks(true)), "kept");
}

// The proxy's user name that is part of the home folder's name: the log keeps the folder whole,
// and what leaves the machine shows it as "~", so the rest of its name is not left behind.
void TestLogManager::proxyUserInsideTheHomeFolder()
{
    const QByteArray home = qgetenv("HOME");
    const auto restore = qScopeGuard([home] {
        qputenv("HOME", home);
        qunsetenv("https_proxy");
        LogText::takeProxyCredentials();
    });
    qputenv("HOME", "/home/jdoe.smith");
    qputenv("https_proxy", "http://jdoe:Qz7kWx9v@127.0.0.1:3128");
    LogText::takeProxyCredentials();

    qInfo().noquote() << "[Test] gelesen:" << QStringLiteral("/home/jdoe.smith/.local/share/Orvantis/x.json")
                      << "als jdoe mit Qz7kWx9v";
    const QString line = LogManager::tail(1);
    QVERIFY2(line.contains(QLatin1String("gelesen: /home/jdoe.smith/.local/share/Orvantis/x.json als <entfernt> "
                                         "mit <entfernt>")),
             qPrintable(line));
    const QString sent = LogManager::redactForSending(line);
    QVERIFY2(sent.contains(QLatin1String("gelesen: ~/.local/share/Orvantis/x.json als <entfernt> mit <entfernt>")),
             qPrintable(sent));
    for (const char* value : {"jdoe", "smith", "Qz7k"})
        QVERIFY2(!sent.contains(QLatin1String(value)), qPrintable(sent));
}

void TestLogManager::ringKeepsNewestAndTailBounds_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");

    QTest::newRow("zero gives all") << 0 << 201 << 500;
    QTest::newRow("negative gives all") << -5 << 201 << 500;
    QTest::newRow("more than held gives all") << 1000 << 201 << 500;
    QTest::newRow("exactly the ring") << 500 << 201 << 500;
    QTest::newRow("three newest") << 3 << 698 << 3;
    QTest::newRow("newest") << 1 << 700 << 1;
}

void TestLogManager::ringKeepsNewestAndTailBounds()
{
    QFETCH(int, n);
    QFETCH(int, first);
    QFETCH(int, count);

    logNumbered(QStringLiteral("ring"), 700);
    const QString tail = LogManager::tail(n);
    QVERIFY(!tail.endsWith(QLatin1Char('\n')));
    const QStringList lines = tail.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), count);
    for (int i = 0; i < count; ++i)
        QVERIFY2(test::withoutLogLocation(lines.at(i)).endsWith(QStringLiteral("[INF] ring %1").arg(first + i)),
                 qPrintable(lines.at(i)));
}

void TestLogManager::rotationKeepsFourFilesInOrder()
{
    LogManager::setMaxFileSize(kSmallLimit);
    const QString padding(60, QLatin1Char('.'));
    const int total = 200;
    for (int i = 1; i <= total; ++i) {
        const QString text = QStringLiteral("rot %1 %2").arg(i).arg(padding);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(text));
        qInfo().noquote() << text;
    }

    QVERIFY(!QFileInfo::exists(logPath(4)));
    QStringList files = QDir(logFolder()).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, QStringList({"klarvis.log", "klarvis.log.1", "klarvis.log.2", "klarvis.log.3"}));
    qsizetype lineSize = 0;
    for (const QString& line : LogManager::loadFromDisk(0).split(QLatin1Char('\n')))
        lineSize = qMax(lineSize, line.toUtf8().size() + 1);
    for (int index = 0; index <= 3; ++index) {
        const QByteArray bytes = readAll(logPath(index));
        // A file is ended by the line that takes it to its limit: an older file reached it with
        // its last line and not before; the current one has not reached it yet.
        QVERIFY(bytes.isEmpty() || bytes.endsWith('\n'));
        if (index == 0) {
            QVERIFY2(bytes.size() < kSmallLimit, qPrintable(QString::number(bytes.size())));
            continue;
        }
        const qsizetype lastLine = bytes.size() - bytes.lastIndexOf('\n', bytes.size() - 2) - 1;
        QVERIFY2(bytes.size() >= kSmallLimit, qPrintable(QString::number(index)));
        QVERIFY2(bytes.size() - lastLine < kSmallLimit, qPrintable(QString::number(index)));
        QVERIFY(bytes.size() < kSmallLimit + lineSize);
    }

    // Oldest file first and nothing lost between the kept files.
    const QStringList lines = LogManager::loadFromDisk(0).split(QLatin1Char('\n'));
    const QRegularExpression rotLine(QStringLiteral("\\[INF\\] rot (\\d+) \\.+$"));
    int previous = -1;
    int kept = 0;
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = rotLine.match(test::withoutLogLocation(line));
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const int number = match.captured(1).toInt();
        if (previous != -1)
            QCOMPARE(number, previous + 1);
        previous = number;
        ++kept;
    }
    QCOMPARE(previous, total);
    // The three full files keep most of what fits into them.
    QVERIFY(kept > 3 * kSmallLimit / (lines.first().toUtf8().size() + 1) - 1);
}

void TestLogManager::lineReachingTheLimitEndsItsFile_data()
{
    // The limit as the file's size after the next line, plus this many bytes.
    QTest::addColumn<int>("slack");
    QTest::addColumn<bool>("rotated");
    QTest::newRow("line stays one byte below the limit") << 1 << false;
    QTest::newRow("line reaches the limit exactly") << 0 << true;
    QTest::newRow("line goes past the limit") << -40 << true;
}

void TestLogManager::lineReachingTheLimitEndsItsFile()
{
    QFETCH(int, slack);
    QFETCH(bool, rotated);
    // Lines of one length: one source line, numbers of one digit.
    const auto logLine = [](int i) {
        const QString text = QStringLiteral("grenze %1").arg(i);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(text));
        qInfo().noquote() << text;
        return LogManager::tail(1).toUtf8() + '\n';
    };
    LogManager::setMaxFileSize(kSmallLimit * 1024);
    logLine(1);
    const QByteArray before = readAll(logPath(0));
    const QByteArray olderFile = readAll(logPath(1));
    const qint64 record = logLine(2).size();
    QCOMPARE(readAll(logPath(0)).size(), before.size() + record);

    LogManager::setMaxFileSize(before.size() + 2 * record + slack);
    const QByteArray third = logLine(3);
    if (!rotated) {
        QCOMPARE(readAll(logPath(1)), olderFile);
        QCOMPARE(readAll(logPath(0)).size(), before.size() + 2 * record);
        QVERIFY(readAll(logPath(0)).endsWith(third));
        return;
    }
    // The line that reached the limit is the old file's last line; the next begins a new file.
    QCOMPARE(readAll(logPath(1)).size(), before.size() + 2 * record);
    QVERIFY(readAll(logPath(1)).startsWith(before));
    QVERIFY(readAll(logPath(1)).endsWith(third));
    QCOMPARE(readAll(logPath(2)), olderFile);
    QCOMPARE(readAll(logPath(0)), QByteArray());
    const QByteArray fourth = logLine(4);
    QCOMPARE(readAll(logPath(0)), fourth);
}

void TestLogManager::loadFromDisk_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");

    QTest::newRow("200 over two files") << 200 << 200 << "eins 51";
    QTest::newRow("zero gives all") << 0 << 250 << "eins 1";
    QTest::newRow("negative gives all") << -1 << 250 << "eins 1";
    QTest::newRow("exactly all") << 250 << 250 << "eins 1";
    QTest::newRow("more than all") << 1000 << 250 << "eins 1";
    QTest::newRow("last line") << 1 << 1 << "null 100";
}

void TestLogManager::loadFromDisk()
{
    QFETCH(int, n);
    QFETCH(int, count);
    QFETCH(QString, first);

    // Files written directly: the logger has its file open in append mode, so a truncation here
    // only shifts where its next line lands.
    QFile::remove(logPath(3));
    QFile::remove(logPath(2));
    QByteArray older;
    for (int i = 1; i <= 150; ++i)
        older += "  eins " + QByteArray::number(i) + " \r\n";
    QByteArray current;
    for (int i = 1; i <= 100; ++i)
        current += (i == 50 ? QByteArray("\n") : "null " + QByteArray::number(i) + "\n");
    test::writeFile(logPath(1), older);
    test::writeFile(logPath(0), current);

    const QStringList lines = LogManager::loadFromDisk(n).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), count);
    QCOMPARE(lines.first(), first);
    QCOMPARE(lines.last(), QStringLiteral("null 100"));
    if (count > 100) {
        QCOMPARE(lines.at(count - 101), QStringLiteral("eins 150"));
        // Empty lines stay.
        QCOMPARE(lines.at(count - 51), QString());
    }
}

void TestLogManager::loadFromDiskReadsABoundedTail_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("rotated"); // "grown" far past the bound, a "pipe", or a link of either kind
    QTest::addColumn<int>("count");       // -1: as many as the bound holds
    QTest::addColumn<QString>("first");   // a pattern

    QTest::newRow("200 lines, rotated file grown") << 200 << "grown" << 200 << "^neu 51$";
    QTest::newRow("all lines, rotated file grown") << 0 << "grown" << -1 << "^fuell \\d+ \\.{100}$";
    QTest::newRow("200 lines, rotated file a pipe") << 200 << "pipe" << 100 << "^null 1$";
    QTest::newRow("all lines, rotated file a pipe") << 0 << "pipe" << 100 << "^null 1$";
    QTest::newRow("rotated file a symbolic link to a file of the user's") << 0 << "symbolic" << 100 << "^null 1$";
    QTest::newRow("rotated file a hard link to a file of the user's") << 0 << "hard" << 100 << "^null 1$";
}

// A rotated file that grew far past its size (another program, a damaged home) costs what a
// usual one does: only the newest lines up to the bound are read, whole lines only, and what is
// no regular file of the log's own is not read at all: a link's lines would go into a report.
void TestLogManager::loadFromDiskReadsABoundedTail()
{
    QFETCH(int, n);
    QFETCH(QString, rotated);
    QFETCH(int, count);
    QFETCH(QString, first);

    QFile::remove(logPath(3));
    QFile::remove(logPath(2));
    QFile::remove(logPath(1));
    QByteArray current;
    for (int i = 1; i <= 100; ++i)
        current += "null " + QByteArray::number(i) + "\n";
    test::writeFile(logPath(0), current);
    if (rotated == QLatin1String("grown")) {
        QByteArray older;
        for (int i = 1; i <= 100; ++i)
            older += "alt " + QByteArray::number(i) + "\n";
        const QByteArray dots(100, '.');
        for (int i = 1; older.size() < 2 * LogManager::kMaxDiskTailBytes; ++i)
            older += "fuell " + QByteArray::number(i) + ' ' + dots + '\n';
        for (int i = 1; i <= 150; ++i)
            older += "neu " + QByteArray::number(i) + "\n";
        test::writeFile(logPath(1), older);
    } else if (rotated == QLatin1String("pipe")) {
        test::makePipe(logPath(1));
    } else {
        const QString notes = test::dataFolder() + QStringLiteral("/notes.txt");
        QFile::remove(notes);
        test::writeFile(notes, "alt MY PRIVATE NOTES\n");
        const QByteArray from = QFile::encodeName(notes);
        const QByteArray to = QFile::encodeName(logPath(1));
        QVERIFY(rotated == QLatin1String("symbolic") ? ::symlink(from.constData(), to.constData()) == 0
                                                     : ::link(from.constData(), to.constData()) == 0);
    }

    QString text;
    if (rotated == QLatin1String("pipe"))
        QVERIFY(test::returnsWithoutWaitingOnPipe(logPath(1), [&text, n] { text = LogManager::loadFromDisk(n); }));
    else
        text = LogManager::loadFromDisk(n);
    QFile::remove(logPath(1));
    QVERIFY(text.toUtf8().size() <= LogManager::kMaxDiskTailBytes);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (count >= 0)
        QCOMPARE(lines.size(), count);
    QVERIFY2(QRegularExpression(first).match(lines.first()).hasMatch(), qPrintable(lines.first()));
    QCOMPARE(lines.last(), QStringLiteral("null 100"));
    QVERIFY(!text.contains(QStringLiteral("alt ")));
}

void TestLogManager::concurrentLoggingLosesAndTearsNoLine()
{
    constexpr int kThreads = 8;
    constexpr int kPerThread = 200;
    const QString payload(80, QLatin1Char('#'));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &payload] {
            for (int i = 0; i < kPerThread; ++i)
                qDebug().noquote() << QStringLiteral("conc %1 %2 %3").arg(t).arg(i).arg(payload);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const QRegularExpression concLine(QStringLiteral("\\[DBG\\] conc (\\d+) (\\d+) #{80}$"));
    QSet<QString> seen;
    QList<int> lastPerThread(kThreads, -1);
    const QStringList lines = LogManager::loadFromDisk(0).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.contains(QStringLiteral(" conc ")))
            continue;
        QVERIFY2(linePrefix().match(line).hasMatch(), qPrintable(line));
        const QRegularExpressionMatch match = concLine.match(test::withoutLogLocation(line));
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const int thread = match.captured(1).toInt();
        const int number = match.captured(2).toInt();
        QVERIFY(number > lastPerThread[thread]);
        lastPerThread[thread] = number;
        seen.insert(match.captured(1) + QLatin1Char('/') + match.captured(2));
    }
    QCOMPARE(seen.size(), kThreads * kPerThread);

    const QStringList ring = LogManager::tail(0).split(QLatin1Char('\n'));
    QCOMPARE(ring.size(), LogManager::kRingSize);
    for (const QString& line : ring)
        QVERIFY2(concLine.match(test::withoutLogLocation(line)).hasMatch(), qPrintable(line));
}

void TestLogManager::withoutFileTheStartLineSaysSo()
{
    // A child with its own data folder, where a folder stands in the log file's place.
    QTemporaryDir dataHome;
    QVERIFY(QDir().mkpath(dataHome.path() + QStringLiteral("/Orvantis/KlarVis/logs/klarvis.log")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_crash"), {QStringLiteral("exit")});
    QVERIFY(child.waitForFinished(test::scaledMs(20000)));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);

    const QString output = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(output.startsWith(
                 QStringLiteral("[LogManager] Logging gestartet — Datei: \"<keine>\"  Ringbuffer: 500 Zeilen\n")),
             qPrintable(output));
    // The rest still reaches the previous handler, masked.
    QVERIFY(output.contains(QStringLiteral("[Helper] Kontakt <user>@example.org")));
}

QTEST_GUILESS_MAIN(TestLogManager)
#include "tst_log_manager.moc"
