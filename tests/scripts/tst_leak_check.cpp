// The leak check of the sanitizer suite (scripts/test-sanitize.sh), with its options and
// suppressions in force: a texture that our code makes and loses is reported, naming the function
// that made it, while the same program that deletes its texture ends clean. Only the address
// sanitizer's build has a leak check; other builds skip.

#include <QProcess>
#include <QTest>

class TestLeakCheck : public QObject
{
    Q_OBJECT

private slots:
    void textureOfOurs_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("reported");
        QTest::newRow("dropped") << QStringLiteral("drop") << true;
        QTest::newRow("deleted") << QStringLiteral("delete") << false;
    }

    void textureOfOurs()
    {
#ifndef __SANITIZE_ADDRESS__
        QSKIP("only the address sanitizer's build checks for leaks (scripts/test-sanitize.sh)");
#else
        QFETCH(QString, mode);
        QFETCH(bool, reported);

        // The helper takes the suite's options and suppressions from the environment.
        if (!qEnvironmentVariable("LSAN_OPTIONS").contains(QLatin1String("suppressions=")))
            QSKIP("runs in the sanitizer suite (scripts/test-sanitize.sh), which sets the leak check's options");
        QProcess helper;
        helper.start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_dropped_texture"), {mode});
        QVERIFY(helper.waitForFinished(120000));
        const QString report = QString::fromLocal8Bit(helper.readAllStandardError());
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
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
};

QTEST_MAIN(TestLeakCheck)
#include "tst_leak_check.moc"
