#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <map>
#include <unistd.h>

// The signal watcher in child processes: which signals it takes, and that a hung tear-down can
// still be ended.
class TestUnixSignalWatcher : public QObject
{
    Q_OBJECT

private:
    // Output read so far, per child.
    static inline std::map<const QProcess*, QByteArray> s_seen;

    static std::unique_ptr<QProcess> start(const QString& mode, int ignoredSignal = 0, const QStringList& files = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setEnvironment(klarvis::test::childEnvironment());
        process->setStandardErrorFile(QProcess::nullDevice());
        if (ignoredSignal != 0)
            process->setChildProcessModifier([ignoredSignal] { ::signal(ignoredSignal, SIG_IGN); });
        s_seen[process.get()].clear();
        process->start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_signals"), QStringList{mode} + files);
        return process;
    }

    // Lines already read stay in the process's `seen` buffer, so a later wait finds them too.
    static bool waitForLine(QProcess& process, const QByteArray& line)
    {
        QElapsedTimer clock;
        clock.start();
        QByteArray& seen = s_seen[&process];
        while (clock.elapsed() < klarvis::test::scaledMs(10000)) {
            seen += process.readAllStandardOutput();
            if (seen.contains(line + '\n'))
                return true;
            process.waitForReadyRead(50);
        }
        return false;
    }

    // Waits until `line` has been read `count` times in all; false when the process ended first
    // or 10 s (grown by the time-limit factor) went by.
    static bool waitForCount(QProcess& process, const QByteArray& line, int count)
    {
        QElapsedTimer clock;
        clock.start();
        QByteArray& seen = s_seen[&process];
        while (clock.elapsed() < klarvis::test::scaledMs(10000)) {
            seen += process.readAllStandardOutput();
            if (seen.count(line) >= count)
                return true;
            if (process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(20);
        }
        return false;
    }

    static void send(QProcess& process, int signal)
    {
        ::kill(pid_t(process.processId()), signal);
    }

private slots:
    void takenSignalQuitsInOrder_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void takenSignalQuitsInOrder()
    {
        QFETCH(int, signal);
        auto process = start(QStringLiteral("watch"));
        QVERIFY(waitForLine(*process, "ready"));
        send(*process, signal);
        QVERIFY(waitForLine(*process, "ended"));
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(5000)));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    // Under nohup, or as a shell's background job, the signal was ignored when the program
    // started; it must stay ignored.
    void ignoredSignalStaysIgnored_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGHUP under nohup") << SIGHUP;
        QTest::newRow("SIGINT of a background job") << SIGINT;
    }

    void ignoredSignalStaysIgnored()
    {
        QFETCH(int, signal);
        auto process = start(QStringLiteral("watch"), signal);
        QVERIFY(waitForLine(*process, "ready"));
        send(*process, signal);
        QVERIFY(!process->waitForFinished(700));
        send(*process, SIGTERM);
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(5000)));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    // A hung tear-down can still be ended: at once by a second signal (the first asked for the
    // quit), and by a first one after an orderly quit once the tear-down has made no progress
    // for 10 s.
    void signalEndsAHungTearDown_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("firstSignal");
        QTest::addColumn<int>("earliestMs");
        QTest::addColumn<int>("latestMs");
        QTest::newRow("second signal") << "slow-teardown" << true << 0 << 3000;
        QTest::newRow("after an orderly quit") << "quit-then-hang" << false << 9500 << 15000;
    }

    void signalEndsAHungTearDown()
    {
        QFETCH(QString, mode);
        QFETCH(bool, firstSignal);
        QFETCH(int, earliestMs);
        QFETCH(int, latestMs);
        auto process = start(mode);
        QVERIFY(waitForLine(*process, "ready"));
        if (firstSignal)
            send(*process, SIGTERM);
        QVERIFY(waitForLine(*process, "tearing down"));
        QElapsedTimer clock;
        clock.start();
        send(*process, SIGTERM);
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(latestMs + 2000)));
        QVERIFY2(clock.elapsed() >= earliestMs && clock.elapsed() < latestMs,
                 qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), SIGTERM);
    }

    // A signal shortly after the window was closed finds the program ending in order: it lets
    // that end finish (exit 0), whether or not the watcher itself has gone by then.
    void signalDuringAnOrderlyEndWaitsForIt_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("watcher still there") << "quit-then-slow";
        QTest::newRow("watcher deleted") << "release-then-slow";
    }

    void signalDuringAnOrderlyEndWaitsForIt()
    {
        QFETCH(QString, mode);
        auto process = start(mode);
        QVERIFY(waitForLine(*process, "tearing down"));
        send(*process, SIGTERM);
        QVERIFY(waitForLine(*process, "ended"));
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(5000)));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    // A signal while the tear-down waits in a loop of its own (one that keeps delivering events)
    // is read there: the wait ends, and the slow rest of the end, which delivers nothing, runs
    // to its orderly close instead of being cut off as a tear-down without progress.
    void signalInATearDownsLoopEndsItsWait()
    {
        auto process = start(QStringLiteral("quit-then-nested"));
        QVERIFY(waitForLine(*process, "waiting"));
        QElapsedTimer clock;
        clock.start();
        send(*process, SIGTERM);
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(45000)));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(waitForLine(*process, "ended"));
        // The 30 s wait did not run out.
        QVERIFY2(clock.elapsed() < 25000, qPrintable(QString::number(clock.elapsed())));
    }

    // A start that hangs has no event loop to read the signal: the signal ends the process at
    // once, with its own exit status, after a line in the log and the removal of the lock. So
    // does a loop held by a call that does not return (a camera that never lets go), once it
    // has had ten seconds to read the signal.
    void signalBeforeTheLoopEndsAtOnce_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("minimumMs");
        QTest::addColumn<int>("maximumMs");
        QTest::newRow("SIGTERM") << SIGTERM << "block-start" << 0 << 3000;
        QTest::newRow("SIGINT") << SIGINT << "block-start" << 0 << 3000;
        QTest::newRow("SIGHUP") << SIGHUP << "block-start" << 0 << 3000;
        QTest::newRow("SIGTERM, loop held") << SIGTERM << "held-loop" << 9500 << 15000;
        QTest::newRow("SIGHUP, loop held") << SIGHUP << "held-loop" << 9500 << 15000;
    }

    void signalBeforeTheLoopEndsAtOnce()
    {
        QFETCH(int, signal);
        QFETCH(QString, mode);
        QFETCH(int, minimumMs);
        QFETCH(int, maximumMs);
        const QString folder = klarvis::test::dataFolder();
        const QString log = folder + QStringLiteral("/signal.log");
        const QString lock = folder + QStringLiteral("/signal.lock");
        QFile::remove(log);
        klarvis::test::writeFile(log, "erste Zeile\n");
        klarvis::test::writeFile(lock, "4711\n");
        auto process = start(mode, 0, {log, lock});
        QVERIFY(waitForLine(*process, mode == QLatin1String("held-loop") ? "held" : "ready"));
        QElapsedTimer clock;
        clock.start();
        send(*process, signal);
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(maximumMs + 5000)));
        QVERIFY2(clock.elapsed() >= minimumMs && clock.elapsed() < maximumMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), signal);
        QVERIFY(!QFileInfo::exists(lock));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QByteArray("erste Zeile"));
        const QString line = QString::fromUtf8(lines.at(1));
        const QRegularExpression expected(
            QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} \\[WRN\\] \\[main\\] Signal %1 ohne "
                           "laufende Ereignisschleife empfangen — Programm endet sofort$")
                .arg(signal));
        QVERIFY2(expected.match(line).hasMatch(), qPrintable(line));
        const QDateTime stamp = QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        QVERIFY(qAbs(QDateTime(stamp.date(), stamp.time(), Qt::UTC).secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    // A GUI thread that is busy for longer than the alarm's 10 s, but moves, is not ended at
    // once: the signal is read when the work is done, and the program ends in order.
    void busyLoopEndsInOrder_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("many short events") << "busy-events";
        QTest::newRow("freeing many objects") << "busy-freeing";
    }

    void busyLoopEndsInOrder()
    {
        QFETCH(QString, mode);
        const QString folder = klarvis::test::dataFolder();
        const QString log = folder + QStringLiteral("/signal.log");
        const QString lock = folder + QStringLiteral("/signal.lock");
        const QString settings = folder + QStringLiteral("/signal.ini");
        QFile::remove(log);
        QFile::remove(settings);
        klarvis::test::writeFile(log, "erste Zeile\n");
        klarvis::test::writeFile(lock, "4711\n");
        auto process = start(mode, 0, {log, lock, settings});
        QVERIFY(waitForLine(*process, "busy"));
        send(*process, SIGTERM);
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(60000)));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(waitForLine(*process, "ended"));
        QVERIFY(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("geordnet")).toBool());
        QVERIFY(!QFileInfo::exists(lock));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("erste Zeile\n"));
    }

    // A log-out sends SIGTERM and SIGHUP close together. Once the loop has read both, no alarm
    // is left that would end the tear-down after it.
    void signalPairLeavesNoAlarm()
    {
        int rounds = 0;
        int bothRead = 0;
        std::unique_ptr<QProcess> process;
        const auto stop = qScopeGuard([&process] {
            process->kill();
            process->waitForFinished(klarvis::test::scaledMs(5000));
        });
        int ready = 0;
        int reported = 0;
        QElapsedTimer clock;
        clock.start();
        while (rounds < 300 && clock.elapsed() < klarvis::test::scaledMs(90000)) {
            if (!process || process->state() == QProcess::NotRunning) {
                process = start(QStringLiteral("pairs"));
                ready = 0;
                reported = 0;
            }
            QVERIFY(waitForCount(*process, "ready", ready + 1));
            ++ready;
            ++rounds;
            send(*process, SIGTERM);
            // From none to a few hundred microseconds apart.
            QElapsedTimer gap;
            gap.start();
            while (gap.nsecsElapsed() < (rounds % 8) * 40000)
                ;
            send(*process, SIGHUP);
            // A signal that comes after the loop read the other ends the process at once (the
            // two may come in either order).
            if (!waitForCount(*process, "alarm", reported + 1)) {
                QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(klarvis::test::scaledMs(5000)));
                QCOMPARE(process->exitStatus(), QProcess::CrashExit);
                QVERIFY2(process->exitCode() == SIGHUP || process->exitCode() == SIGTERM,
                         qPrintable(QString::number(process->exitCode())));
                continue;
            }
            ++reported;
            ++bothRead;
            QVERIFY2(!s_seen[process.get()].contains("alarm armed\n"), qPrintable(QString::number(rounds)));
        }
        QVERIFY2(bothRead >= 20, qPrintable(QString::number(bothRead)));
    }

    // The log's name made a link to a file of the user's while the program started: the line of
    // the immediate end is not appended to that file.
    void signalBeforeTheLoopWritesNoLinkedLog_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbolic link") << "symbolic";
        QTest::newRow("hard link") << "hard";
    }

    void signalBeforeTheLoopWritesNoLinkedLog()
    {
        QFETCH(QString, kind);
        const QString folder = klarvis::test::dataFolder();
        const QString log = folder + QStringLiteral("/signal.log");
        const QString lock = folder + QStringLiteral("/signal.lock");
        const QString notes = folder + QStringLiteral("/notes.txt");
        QFile::remove(log);
        QFile::remove(notes);
        klarvis::test::writeFile(notes, "MY PRIVATE NOTES\n");
        klarvis::test::writeFile(lock, "4711\n");
        const QByteArray from = QFile::encodeName(notes);
        const QByteArray to = QFile::encodeName(log);
        QVERIFY(kind == QLatin1String("symbolic") ? ::symlink(from.constData(), to.constData()) == 0
                                                  : ::link(from.constData(), to.constData()) == 0);
        auto process = start(QStringLiteral("block-start"), 0, {log, lock});
        QVERIFY(waitForLine(*process, "ready"));
        send(*process, SIGTERM);
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(5000)));
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), SIGTERM);
        QFile file(notes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("MY PRIVATE NOTES\n"));
        QFile::remove(log);
        QFile::remove(notes);
    }
};

QTEST_GUILESS_MAIN(TestUnixSignalWatcher)
#include "tst_unix_signal_watcher.moc"
