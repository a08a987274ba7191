// The leak check of the sanitizer suite (scripts/test-sanitize.sh), with its options and
// suppressions in force: a texture that our code makes and loses is reported, naming the function
// that made it, while the same program that deletes its texture ends clean. The report of a
// program that a test starts lands in the suite's folder of reports, whatever the test makes of
// how the program ended. No suppression hides a leak of a handler of ours that Qt calls.
// Only the address sanitizer's build has a leak check; other builds skip.

#include "fixtures/test_timeouts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class TestLeakCheck : public QObject
{
    Q_OBJECT

private slots:
    void textureOfOurs_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<bool>("toTheSuite");
        QTest::newRow("dropped") << QStringLiteral("drop") << true << false;
        QTest::newRow("deleted") << QStringLiteral("delete") << false << false;
        QTest::newRow("dropped, in the suite's reports") << QStringLiteral("drop") << true << true;
    }

    void textureOfOurs()
    {
#ifndef __SANITIZE_ADDRESS__
        QSKIP("only the address sanitizer's build checks for leaks (scripts/test-sanitize.sh)");
#else
        QFETCH(QString, mode);
        QFETCH(bool, reported);
        QFETCH(bool, toTheSuite);

        // The helper takes the suite's options and suppressions from the environment.
        if (!qEnvironmentVariable("LSAN_OPTIONS").contains(QLatin1String("suppressions=")))
            QSKIP("runs in the sanitizer suite (scripts/test-sanitize.sh), which sets the leak check's options");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QString reports;
        if (toTheSuite) {
            // The last setting counts, as it does for the sanitizer.
            const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
            QRegularExpressionMatchIterator it =
                QRegularExpression(QStringLiteral("(?:^|:)log_path=([^:]+)")).globalMatch(options);
            while (it.hasNext())
                reports = it.next().captured(1);
            QVERIFY2(reports.startsWith(QLatin1Char('/')),
                     qPrintable(QStringLiteral("the suite keeps no folder of reports: ASAN_OPTIONS=") + options));
        } else {
            // This report is the test's to read, not one for the suite to count.
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":log_path=stderr"));
        }
        QProcess helper;
        helper.setProcessEnvironment(environment);
        helper.start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_dropped_texture"), {mode});
        QVERIFY(helper.waitForStarted(klarvis::test::scaledMs(30000)));
        const qint64 pid = helper.processId();
        QVERIFY(helper.waitForFinished(klarvis::test::scaledMs(120000)));
        QString report = QString::fromLocal8Bit(helper.readAllStandardError());
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        if (toTheSuite) {
            // Read, then taken away: the leak is this test's own, made on purpose.
            QFile file(QStringLiteral("%1.%2").arg(reports).arg(pid));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + QLatin1String(" is missing")));
            report = QString::fromLocal8Bit(file.readAll());
            QVERIFY(file.remove());
        }
        if (reported) {
            QVERIFY2(helper.exitCode() != 0, qPrintable(report));
            QVERIFY2(report.contains(QLatin1String("detected memory leaks")), qPrintable(report));
            QVERIFY2(report.contains(QLatin1String("makeFrameTexture")), qPrintable(report));
        } else {
            QVERIFY2(helper.exitCode() == 0, qPrintable(report));
            QVERIFY2(!report.contains(QLatin1String("LeakSanitizer")), qPrintable(report));
        }
#endif
    }

    // A click into a text field passes the check; an object that our code makes and loses in the
    // field's onPressed (which runs inside Qt's handling of the press) is reported.
    void clickInATextField_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("reported");
        QTest::newRow("click") << QStringLiteral("click") << false;
        QTest::newRow("our leak in onPressed") << QStringLiteral("press handler leak") << true;
    }

    void clickInATextField()
    {
#ifndef __SANITIZE_ADDRESS__
        QSKIP("only the address sanitizer's build checks for leaks (scripts/test-sanitize.sh)");
#else
        QFETCH(QString, mode);
        QFETCH(bool, reported);
        if (!qEnvironmentVariable("LSAN_OPTIONS").contains(QLatin1String("suppressions=")))
            QSKIP("runs in the sanitizer suite (scripts/test-sanitize.sh), which sets the leak check's options");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This report is the test's to read.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":log_path=stderr"));
        QProcess helper;
        helper.setProcessEnvironment(environment);
        helper.start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_qt_leaks"), {mode});
        QVERIFY(helper.waitForStarted(klarvis::test::scaledMs(30000)));
        QVERIFY(helper.waitForFinished(klarvis::test::scaledMs(120000)));
        const QString report = QString::fromLocal8Bit(helper.readAllStandardError());
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        if (reported) {
            QVERIFY2(helper.exitCode() != 0, qPrintable(report));
            QVERIFY2(report.contains(QLatin1String("detected memory leaks")), qPrintable(report));
            QVERIFY2(report.contains(QLatin1String("leakFromPressHandler")), qPrintable(report));
        } else {
            QVERIFY2(helper.exitCode() == 0, qPrintable(report));
            QVERIFY2(!report.contains(QLatin1String("LeakSanitizer")), qPrintable(report));
        }
#endif
    }
};

QTEST_MAIN(TestLeakCheck)
#include "tst_leak_check.moc"
