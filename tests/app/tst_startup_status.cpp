#include "app/startup_status.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace klarvis;

// Times are scaled down: minimum splash 300 ms, fallback at 200 ms (the application uses 3000/2000).
class TestStartupStatus : public QObject
{
    Q_OBJECT

private slots:
    void readiness_data()
    {
        QTest::addColumn<int>("splashAtMs"); // -1: the splash never reports
        QTest::addColumn<int>("expectedReadyMs");

        QTest::newRow("first frame early") << 100 << 400;
        QTest::newRow("first frame after fallback") << 250 << 500;
        QTest::newRow("first frame never") << -1 << 500;
    }

    void readiness()
    {
        QFETCH(int, splashAtMs);
        QFETCH(int, expectedReadyMs);

        StartupStatus status;
        status.setSplashMinimumMs(300);
        QSignalSpy ready(&status, &StartupStatus::readyChanged);
        QElapsedTimer clock;
        clock.start();

        QTimer::singleShot(200, &status, [&] { status.beginMinimumDisplay(300); });
        if (splashAtMs >= 0)
            QTimer::singleShot(splashAtMs, &status, [&] { status.markSplashShown(); });
        status.markStartupFinished();

        QVERIFY(ready.wait(2000));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= expectedReadyMs - 10, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < expectedReadyMs + 90, qPrintable(QString::number(elapsed)));
        QVERIFY(status.ready());

        // Later triggers change nothing: readyChanged is emitted exactly once.
        status.markSplashShown();
        status.beginMinimumDisplay(0);
        status.markStartupFinished();
        QTest::qWait(400);
        QCOMPARE(ready.count(), 1);
    }

    void readyWaitsForStartupFinished()
    {
        StartupStatus status;
        QSignalSpy ready(&status, &StartupStatus::readyChanged);
        status.beginMinimumDisplay(0);
        QVERIFY(!status.ready());
        QCOMPARE(ready.count(), 0);
        status.markStartupFinished();
        QVERIFY(status.ready());
        QCOMPARE(ready.count(), 1);
    }

    void sameMessageEmitsNothing()
    {
        StartupStatus status;
        QSignalSpy changed(&status, &StartupStatus::messageChanged);
        status.setMessage(QStringLiteral("a"));
        status.setMessage(QStringLiteral("a"));
        status.setMessage(QStringLiteral("b"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(status.message(), QStringLiteral("b"));
    }
};

QTEST_GUILESS_MAIN(TestStartupStatus)
#include "tst_startup_status.moc"
