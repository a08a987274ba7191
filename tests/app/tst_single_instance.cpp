#include "fixtures/test_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program in child processes: one instance per user, hand-over to the running one, and
// an orderly end on SIGTERM.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private:
    static QString socketPath()
    {
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
            + QStringLiteral("/OV-KlarVis-SingleInstance");
    }

    static QString lockPath() { return klarvis::test::dataFolder() + QStringLiteral("/klarvis.lock"); }

    static std::unique_ptr<QProcess> start(const QString& program = QStringLiteral(KLARVIS_BINARY),
                                           const QStringList& arguments = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(program, arguments);
        return process;
    }

    // Collects the child's stderr until `text` shows up or the time is over.
    static bool waitForOutput(QProcess& process, QByteArray& seen, const QByteArray& text, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (!seen.contains(text) && clock.elapsed() < ms) {
            process.waitForReadyRead(50);
            seen += process.readAllStandardError();
        }
        return seen.contains(text);
    }

    static bool waitForListening(QProcess& process, QByteArray& seen)
    {
        // The server listens once the window is loaded; the socket appears then.
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(socketPath()) && clock.elapsed() < 10000) {
            process.waitForReadyRead(50);
            seen += process.readAllStandardError();
        }
        return QFileInfo::exists(socketPath());
    }

    static void terminate(QProcess& process)
    {
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

private slots:
    void initTestCase() { klarvis::test::setApplicationNames(); }

    void cleanup()
    {
        QFile::remove(socketPath());
        QFile::remove(lockPath());
    }

    void secondStartActivatesTheFirst()
    {
        auto first = start();
        QByteArray firstOutput;
        QVERIFY(waitForListening(*first, firstOutput));

        QElapsedTimer clock;
        clock.start();
        auto second = start();
        QVERIFY(second->waitForFinished(3000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));

        QVERIFY(waitForOutput(*first, firstOutput, "Hauptfenster wird aktiviert", 2000));
        QVERIFY(first->state() == QProcess::Running);

        terminate(*first);
        QVERIFY2(!QFileInfo::exists(lockPath()), "the lock is released on an orderly end");
    }

    void newStartTakesOverAfterKill()
    {
        auto first = start();
        QByteArray output;
        QVERIFY(waitForListening(*first, output));
        first->kill();
        QVERIFY(first->waitForFinished(3000));
        QVERIFY(QFileInfo::exists(lockPath()));

        auto second = start();
        QByteArray secondOutput;
        QVERIFY(!second->waitForFinished(1500)); // runs: it took over the stale lock
        QVERIFY(waitForListening(*second, secondOutput));

        auto third = start();
        QVERIFY(third->waitForFinished(3000));
        QCOMPARE(third->exitCode(), 0);
        QVERIFY(waitForOutput(*second, secondOutput, "Hauptfenster wird aktiviert", 2000));
        terminate(*second);
    }

    void foreignFileAtSocketPathIsKept()
    {
        klarvis::test::writeFile(socketPath(), "not a socket");
        auto first = start();
        QByteArray output;
        QVERIFY(waitForOutput(*first, output, "QLocalServer konnte nicht starten", 10000));
        QVERIFY(!first->waitForFinished(500));
        QVERIFY(QFileInfo(socketPath()).isFile());
        terminate(*first);
    }

    void rootWindowFailingToLoadExitsWithMinusOne()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("Broken.qml"));
        klarvis::test::writeFile(broken, "import QtQuick\nItem { property int x: \"text\"; NoSuchType {} }\n");

        auto process = start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_broken_main"), {broken});
        QVERIFY(process->waitForFinished(10000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 255); // -1 as a process status
        QVERIFY(!QFileInfo::exists(lockPath()));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
