// No damaged file in the data folder holds the start of the real program.

#include "fixtures/app_launcher.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"

#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

using namespace klarvis;
using namespace klarvis::test;

class TestAppProcessHeldStart : public QObject
{
    Q_OBJECT

private:
    AppLauncher m_app;

private slots:
    void initTestCase()
    {
        setApplicationNames();
    }

    void init()
    {
        AppLauncher::startAfresh();
    }

    // No file in the data folder holds the start: what is not a regular file (a pipe would be
    // waited on for good) is not read, and what is far larger than its kind is not read whole
    // or laid out at start. The window shows in the usual time, and SIGTERM ends the program.
    void damagedFileDoesNotHoldTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server.json is a pipe") << "server.json"
                                               << "pipe";
        QTest::newRow("appsettings.json is a pipe") << "appsettings.json"
                                                    << "pipe";
        QTest::newRow("crash.txt is a pipe") << "crash.txt"
                                             << "pipe";
        QTest::newRow("profiles.json is a pipe") << "profiles/profiles.json"
                                                 << "pipe";
        QTest::newRow("legal-docs.json is a pipe") << "legal-docs.json"
                                                   << "pipe";
        QTest::newRow("the log is a pipe") << "logs/klarvis.log"
                                           << "pipe";
        QTest::newRow("the lock file is a pipe") << "klarvis.lock"
                                                 << "pipe";
        QTest::newRow("crash.txt of 53 MB") << "crash.txt"
                                            << "large";
        QTest::newRow("legal-docs.json of 60 MB") << "legal-docs.json"
                                                  << "large";
    }

    void damagedFileDoesNotHoldTheStart()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QString failure;
        const qint64 usual = m_app.usualStartMs(&failure);
        QVERIFY2(usual > 0, qPrintable(failure));
        // Where it was, should CTest end the test at its limit: it shows what was said.
        qInfo("the start with nothing damaged showed its window after %lld ms; now with %s", usual, qPrintable(file));
        const QString path = test::dataFolder() + QLatin1Char('/') + file;
        QProcessEnvironment extra;
        if (file == QLatin1String("server.json")) {
            QFile::remove(path);
            // Without a usable server.json the built-in service addresses apply; their lookup is
            // refused in the child.
            extra.insert(QStringLiteral("KLARVIS_TEST_MAKERS_HOST"), QStringLiteral("refuse"));
        }
        if (kind == QLatin1String("pipe")) {
            test::makePipe(path);
        } else if (file == QLatin1String("crash.txt")) {
            QByteArray report = "=== klarVis Crash Report ===\r\nExceptionCode: 0xC0000005 (ACCESS_VIOLATION)\r\n";
            const QByteArray line = "2026-01-01 00:00:00.000 [INF] [Kamera] eine Zeile aus dem Log des Absturzes\r\n";
            report.reserve(54 * 1024 * 1024);
            while (report.size() < 53 * 1000 * 1000)
                report += line;
            test::writeFile(path, report);
        } else {
            QByteArray text =
                QByteArray("Ein Absatz der Bedingungen, lang genug zum Umbrechen. ").repeated(64) + "\\n\\n";
            text = text.repeated(60 * 1000 * 1000 / text.size());
            test::writeFile(path,
                            "{\"eulaVersion\": \"2.0\", \"privacyVersion\": \"1.0\", \"privacyMarkdown\": "
                            "\"# Datenschutz\", \"eulaMarkdown\": \""
                                + text + "\"}");
        }

        std::unique_ptr<QProcess> process;
        QByteArray seen;
        // A held start never shows a window (a pipe waits for good, a huge text laid out takes
        // minutes); the bound is far above a busy machine's start, so load does not pass for a hold.
        const qint64 bound = std::max<qint64>(scaledMs(60000), 5 * usual);
        const qint64 shownAfter = m_app.timeToWindow(process, seen, int(bound), extra);
        QVERIFY2(shownAfter >= 0,
                 qPrintable(QStringLiteral("no window within %1 ms (usually %2 ms)\n%3")
                                .arg(bound)
                                .arg(usual)
                                .arg(QString::fromUtf8(seen.right(2000)))));
        QVERIFY2(AppLauncher::endWithSigterm(*process, seen), seen.right(2000).constData());
    }
};

QTEST_GUILESS_MAIN(TestAppProcessHeldStart)
#include "tst_app_process_held_start.moc"
