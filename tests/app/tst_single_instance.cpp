#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The exit status of a child that could not get a file system of its own.
constexpr int kNoMountExit = 77;

} // namespace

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

    static QString lockPath()
    {
        return klarvis::test::dataFolder() + QStringLiteral("/klarvis.lock");
    }

    static std::unique_ptr<QProcess> start(
        const QString& program = QStringLiteral(KLARVIS_BINARY), const QStringList& arguments = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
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

    // The inode of the socket file, 0 when there is none.
    static ino_t socketInode(const QString& path)
    {
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
            return 0;
        return info.st_ino;
    }

    // The server listens once the window is loaded; a new socket appears then, in place of any
    // `stale` one a killed instance left.
    static bool waitForListening(QProcess& process, QByteArray& seen, ino_t stale = 0,
                                 const QString& path = socketPath())
    {
        QElapsedTimer clock;
        clock.start();
        const auto listening = [&] {
            const ino_t inode = socketInode(path);
            return inode != 0 && inode != stale;
        };
        // Loading the window takes long in sanitizer builds on a busy machine.
        while (!listening() && clock.elapsed() < 30000) {
            process.waitForReadyRead(50);
            seen += process.readAllStandardError();
        }
        return listening();
    }

    // A signal ends the program in order only once its event loop runs (before, at once), and
    // a listening server or a shown message does not yet mean that it does.
    static bool waitForEventLoop(QProcess& process, QByteArray& seen)
    {
        return waitForOutput(process, seen, "[main] Ereignisschleife laeuft", 30000);
    }

    static void terminate(QProcess& process, QByteArray& seen)
    {
        QVERIFY2(waitForEventLoop(process, seen), seen.constData());
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        klarvis::test::setApplicationNames();
    }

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
        // Connect and write wait 500 ms each at most; a sanitizer build starts a process slowly.
#ifdef __SANITIZE_ADDRESS__
        constexpr qint64 kHandOverLimitMs = 4000;
#else
        constexpr qint64 kHandOverLimitMs = 1500;
#endif
        QVERIFY2(clock.elapsed() < kHandOverLimitMs, qPrintable(QString::number(clock.elapsed())));

        QVERIFY(waitForOutput(*first, firstOutput, "Hauptfenster wird aktiviert", 2000));
        QVERIFY(first->state() == QProcess::Running);

        terminate(*first, firstOutput);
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
        QVERIFY(socketInode(socketPath()) != 0);

        auto second = start();
        QByteArray secondOutput;
        QVERIFY(!second->waitForFinished(1500)); // runs: it took over the stale lock
        // Until the second listens, the killed one's socket is still there and refuses; a
        // connection that is accepted proves the new one (and activates once).
        QElapsedTimer clock;
        clock.start();
        bool accepted = false;
        while (!accepted && clock.elapsed() < 30000) {
            QLocalSocket probe;
            probe.connectToServer(socketPath());
            accepted = probe.waitForConnected(200);
            second->waitForReadyRead(50);
            secondOutput += second->readAllStandardError();
        }
        QVERIFY2(accepted, secondOutput.constData());
        QVERIFY(waitForOutput(*second, secondOutput, "Hauptfenster wird aktiviert", 2000));

        auto third = start();
        QVERIFY(third->waitForFinished(3000));
        QCOMPARE(third->exitCode(), 0);
        QElapsedTimer activation;
        activation.start();
        while (secondOutput.count("Hauptfenster wird aktiviert") < 2 && activation.elapsed() < 2000) {
            second->waitForReadyRead(50);
            secondOutput += second->readAllStandardError();
        }
        QCOMPARE(secondOutput.count("Hauptfenster wird aktiviert"), 2);
        terminate(*second, secondOutput);
    }

    // A lock file that names no owner (its writing was cut short) holds nothing.
    void lockFileWithoutOwnerIsTakenOver()
    {
        klarvis::test::writeFile(lockPath(), "");
        auto first = start();
        QByteArray output;
        QVERIFY2(waitForListening(*first, output), output.constData());
        terminate(*first, output);
    }

    // Without a usable runtime folder the socket goes into a private folder of the data folder,
    // never into the shared temporary folder, where anyone could take the name first.
    void withoutRuntimeFolderTheSocketStaysPrivate()
    {
        QTemporaryDir tmp;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A file where the runtime folder should be: nothing can create it on the way.
        klarvis::test::writeFile(tmp.filePath(QStringLiteral("runtime")), "");
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("TMPDIR"), tmp.path());
        // Qt's own fallback, <tmp>/runtime-<user>, cannot be made either.
        const passwd* user = ::getpwuid(::geteuid());
        QVERIFY(user);
        klarvis::test::writeFile(tmp.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name)), "");

        const QString privateFolder = klarvis::test::dataFolder() + QStringLiteral("/run");
        const QString path = privateFolder + QStringLiteral("/OV-KlarVis-SingleInstance");
        auto first = start(QStringLiteral(KLARVIS_BINARY), {}, environment);
        QByteArray output;
        QVERIFY2(waitForListening(*first, output, 0, path), output.constData());
        QVERIFY(waitForOutput(*first, output, "Kein Laufzeitordner", 2000));
        struct stat folderInfo = {};
        QVERIFY(::stat(QFile::encodeName(privateFolder).constData(), &folderInfo) == 0);
        QCOMPARE(folderInfo.st_mode & 0777, mode_t(0700));
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("OV-KlarVis-SingleInstance"))));

        auto second = start(QStringLiteral(KLARVIS_BINARY), {}, environment);
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(waitForOutput(*first, output, "Hauptfenster wird aktiviert", 2000));
        terminate(*first, output);
        QDir(privateFolder).removeRecursively();
    }

    // A lock that fails for another reason than a running instance (a file where the data folder
    // belongs, a folder where the lock file belongs) is said on stderr and in a window, and the
    // start ends with a non-zero status instead of passing for a second start.
    void unusableDataFolderIsReported_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("data folder is a file")
            << "Orvantis/KlarVis" << false << QString::fromLocal8Bit(std::strerror(ENOTDIR));
        QTest::newRow("lock file is a folder")
            << "Orvantis/KlarVis/klarvis.lock" << true << QString::fromLocal8Bit(std::strerror(EISDIR));
    }

    void unusableDataFolderIsReported()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, asFolder);
        QFETCH(QString, reason);
        QTemporaryDir home;
        if (asFolder)
            QVERIFY(QDir(home.path()).mkpath(blocked));
        else
            klarvis::test::writeFile(home.filePath(blocked), "");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        const QString folder = home.filePath(QStringLiteral("Orvantis/KlarVis"));

        auto process = start(QStringLiteral(KLARVIS_BINARY), {}, environment);
        QByteArray output;
        QVERIFY2(waitForOutput(*process, output, "KlarVis kann nicht starten", 10000), output.constData());
        QVERIFY2(waitForOutput(*process, output, QStringLiteral("„%1“").arg(folder).toUtf8(), 1000),
                 output.constData());
        QVERIFY2(output.contains(reason.toUtf8()), output.constData());
        // The window waits for the user.
        QVERIFY2(waitForEventLoop(*process, output), output.constData());
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(5000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 1);
    }

    // A full disk names itself: the start says that there is no room (not that it lacks the
    // right), and the backup of the settings stays as it was, whole.
    void fullDiskIsNamed_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("files cannot grow") << "limit" << QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::newRow("file system full") << "tmpfs" << QString::fromLocal8Bit(std::strerror(ENOSPC));
    }

    void fullDiskIsNamed()
    {
        QFETCH(QString, disk);
        QFETCH(QString, reason);
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("Orvantis/KlarVis"));
        const QByteArray settings = "{\"settingsVersion\": 1, \"language\": \"de\", \"darkMode\": true}";
        const QByteArray backup = "{\"settingsVersion\": 1, \"language\": \"de\", \"darkMode\": false}";
        klarvis::test::writeFile(folder + QStringLiteral("/appsettings.json"), settings);
        klarvis::test::writeFile(folder + QStringLiteral("/appsettings.json.bak"), backup);
        klarvis::test::writeFile(folder + QStringLiteral("/server.json"), klarvis::test::hermeticServerConfig());

        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        // Prepared here: between fork and exec only system calls may run.
        const QByteArray mountPoint = QFile::encodeName(folder);
        const QByteArray filler = mountPoint + "/filler";
        if (disk == QLatin1String("limit")) {
            process.setChildProcessModifier([] { klarvis::test::limitFileSizeInChild(0); });
        } else {
            // A small file system of the child's own, filled up; it goes with the child.
            process.setChildProcessModifier([mountPoint, filler] {
                if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                    || ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
                    ::_exit(kNoMountExit);
                const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
                static const char block[4096] = {};
                while (fd >= 0 && ::write(fd, block, sizeof block) > 0) { }
                if (fd >= 0)
                    ::close(fd);
            });
        }
        process.start(QStringLiteral(KLARVIS_BINARY));
        QByteArray output;
        const bool reported = waitForOutput(process, output, "KlarVis kann nicht starten", 10000);
        if (!reported && (process.error() == QProcess::FailedToStart || process.exitCode() == kNoMountExit))
            QSKIP("No file system of its own for a child here (mount namespaces are not allowed)");
        QVERIFY2(reported, output.constData());
        QVERIFY2(waitForOutput(process, output, ").", 1000), output.constData());
        QVERIFY2(output.contains(QStringLiteral("(%1)").arg(reason).toUtf8()), output.constData());
        QVERIFY2(!output.contains(std::strerror(EACCES)), output.constData());
        // The window waits for the user.
        QVERIFY2(waitForEventLoop(process, output), output.constData());
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);

        if (disk == QLatin1String("limit")) {
            QFile kept(folder + QStringLiteral("/appsettings.json.bak"));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), backup);
            QCOMPARE(QDir(folder).entryList({QStringLiteral("appsettings.json*")}, QDir::Files, QDir::Name),
                     QStringList({QStringLiteral("appsettings.json"), QStringLiteral("appsettings.json.bak")}));
        }
    }

    void foreignFileAtSocketPathIsKept()
    {
        klarvis::test::writeFile(socketPath(), "not a socket");
        auto first = start();
        QByteArray output;
        QVERIFY(waitForOutput(*first, output, "QLocalServer konnte nicht starten", 10000));
        QVERIFY(!first->waitForFinished(500));
        QVERIFY(QFileInfo(socketPath()).isFile());
        terminate(*first, output);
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
