/*
 * Checks that handing over a package opens its file URL once and asks to quit only after a delay.
 * A recorder takes the desktop's place as handler of file URLs, so no installer starts. It is
 * registered before the test, emptied before each run and unregistered at the end.
 */
#include "fixtures/test_timeouts.h"
#include "fixtures/url_recorder.h"
#include "service/installer_handover.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>

using namespace klarvis;
using klarvis::test::UrlRecorder;

class TestInstallerHandover : public QObject
{
    Q_OBJECT

private:
    UrlRecorder m_recorder;

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    void init()
    {
        m_recorder.opened.clear();
    }

    void opensThePackageAndAsksToQuitAfterADelay()
    {
        InstallerHandover handover;
        QSignalSpy quit(&handover, &InstallerHandover::quitRequested);
        const QString path = QStringLiteral("/tmp/updates/klarVis-1.2.0-linux-x64.deb");
        QVERIFY(!handover.handedOver());
        QVERIFY(handover.handOver(path));
        QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(handover.handedOver());
        // The installer gets a moment to take the file before the application goes.
        QTest::qWait(50);
        QCOMPARE(quit.size(), 0);
        // The limit is four times the delay, scaled, so a slow machine still passes.
        KLARVIS_TRY_COMPARE_WITH_TIMEOUT(quit.size(), 1, test::scaledMs(InstallerHandover::kQuitDelayMs * 4));
        // The handed-over state ends by the time quitting has been requested.
        QVERIFY(!handover.handedOver());
    }
};

QTEST_MAIN(TestInstallerHandover)
#include "tst_installer_handover.moc"
