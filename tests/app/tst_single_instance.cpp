#include "core/system_error_text.h"
#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The exit status of a child that could not get a file system of its own.
constexpr int kNoMountExit = 77;

// How long a second start may take, from its first look at the lock to its end, when no
// hand-over is possible: generous for a busy machine, far below the ten seconds it would wait for
// a server that never listens. Counted from that look, not from the start of the process, so
// that loading the program on a busy machine does not count.
constexpr int kNoHandOverMs = 5000;

// The user a child runs as where a file of another user (root) must be met.
constexpr uid_t kOtherUser = 65534;

// A home of a child's own: data and runtime folder, the service kept on this machine.
struct ChildHome
{
    QTemporaryDir root;
    QString data;
    QString runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    ChildHome()
    {
        data = root.filePath(QStringLiteral("data/Orvantis/KlarVis"));
        runtime = root.filePath(QStringLiteral("runtime"));
        klarvis::test::writeFile(data + QStringLiteral("/server.json"), klarvis::test::hermeticServerConfig());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), root.path());
    }

    QString lock() const
    {
        return data + QStringLiteral("/klarvis.lock");
    }

    QString socket() const
    {
        return runtime + QStringLiteral("/OV-KlarVis-SingleInstance");
    }

    // Hands the whole home to the other user, as a home of that user's own; files made after
    // this stay root's.
    bool handToOtherUser()
    {
        if (::geteuid() != 0)
            return false;
        QProcess chown;
        chown.start(QStringLiteral("chown"),
                    {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(kOtherUser), root.path()});
        // The offscreen screen file of the test lies in a folder only root may read.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return chown.waitForFinished(klarvis::test::scaledMs(30000)) && chown.exitCode() == 0;
    }
};

// When a process first opens the lock file in a data folder: where a start begins to look for
// the running instance, after it loaded its libraries.
class LockLook
{
public:
    explicit LockLook(const QString& dataFolder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(dataFolder).constData(), IN_OPEN) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~LockLook()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    LockLook(const LockLook&) = delete;
    LockLook& operator=(const LockLook&) = delete;

    bool watching() const
    {
        return m_fd >= 0;
    }

    // Takes in the openings so far; the clock starts at the first one of the lock file.
    void poll()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t count = 0;
        while (m_fd >= 0 && (count = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::strcmp(event->name, "klarvis.lock") == 0 && !m_sinceLook.isValid())
                    m_sinceLook.start();
                at += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
            }
        }
    }

    // Milliseconds since the first look at the lock; -1 before it.
    qint64 elapsed() const
    {
        return m_sinceLook.isValid() ? m_sinceLook.elapsed() : -1;
    }

private:
    int m_fd;
    QElapsedTimer m_sinceLook;
};

// Between fork and exec only system calls may run.
void becomeOtherUser()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
        ::_exit(kNoMountExit);
}

// The pid of a process that has just ended, so no process of that number runs.
qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"));
    const qint64 pid = process.waitForStarted(klarvis::test::scaledMs(30000)) ? process.processId() : 0;
    process.waitForFinished(klarvis::test::scaledMs(30000));
    return pid > 0 ? pid : 999999;
}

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
        while (!seen.contains(text) && clock.elapsed() < ms && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(50);
            seen += process.readAllStandardError();
        }
        seen += process.readAllStandardError();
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

    // Runs a second start that can hand over to no one to its end and checks that it ended
    // soon after it first looked at the lock: it does not wait out its patience for a server.
    // Loading the program on a busy machine may take long and counts against the scaled wait
    // only.
    static void expectEndWithoutHandOver(QProcess& second, LockLook& look)
    {
        QElapsedTimer clock;
        clock.start();
        while (second.state() != QProcess::NotRunning && clock.elapsed() < klarvis::test::scaledMs(30000)) {
            look.poll();
            if (second.waitForFinished(20))
                break;
        }
        look.poll();
        const qint64 looked = look.elapsed();
        QVERIFY2(second.state() == QProcess::NotRunning, "the second start waits for a hand-over that cannot come");
        QVERIFY2(looked >= 0, "the second start never looked at the lock");
        QVERIFY2(looked < kNoHandOverMs,
                 qPrintable(QStringLiteral("the second start waited %1 ms after its first look at the lock for "
                                           "a hand-over that cannot come")
                                .arg(looked)));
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
        while (!listening() && clock.elapsed() < klarvis::test::scaledMs(30000)
               && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(50);
            seen += process.readAllStandardError();
        }
        seen += process.readAllStandardError();
        return listening();
    }

    // A signal ends the program in order only once its event loop runs (before, at once), and
    // a listening server or a shown message does not yet mean that it does.
    static bool waitForEventLoop(QProcess& process, QByteArray& seen)
    {
        return waitForOutput(process, seen, "[main] Ereignisschleife laeuft", klarvis::test::scaledMs(30000));
    }

    static void terminate(QProcess& process, QByteArray& seen)
    {
        QVERIFY2(waitForEventLoop(process, seen), seen.constData());
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(klarvis::test::scaledMs(30000)));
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

        auto second = start();
        QVERIFY(second->waitForFinished(klarvis::test::scaledMs(30000)));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);

        QVERIFY(waitForOutput(*first, firstOutput, "Hauptfenster wird aktiviert", klarvis::test::scaledMs(30000)));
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
        QVERIFY(first->waitForFinished(klarvis::test::scaledMs(30000)));
        QVERIFY(QFileInfo::exists(lockPath()));
        QVERIFY(socketInode(socketPath()) != 0);

        auto second = start();
        QByteArray secondOutput;
        // Until the second listens, the killed one's socket is still there and refuses; a
        // connection that is accepted proves the new one (and activates once).
        QElapsedTimer clock;
        clock.start();
        bool accepted = false;
        while (!accepted && clock.elapsed() < klarvis::test::scaledMs(30000)) {
            QLocalSocket probe;
            probe.connectToServer(socketPath());
            accepted = probe.waitForConnected(200);
            second->waitForReadyRead(50);
            secondOutput += second->readAllStandardError();
        }
        QVERIFY2(accepted, secondOutput.constData());
        QVERIFY(waitForOutput(*second, secondOutput, "Hauptfenster wird aktiviert", klarvis::test::scaledMs(30000)));

        auto third = start();
        QVERIFY(third->waitForFinished(klarvis::test::scaledMs(30000)));
        QCOMPARE(third->exitCode(), 0);
        QElapsedTimer activation;
        activation.start();
        while (secondOutput.count("Hauptfenster wird aktiviert") < 2
               && activation.elapsed() < klarvis::test::scaledMs(30000)) {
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

    // A lock that no running program holds is stale whatever it names, and no instance answers
    // the hand-over: the start takes it over, says so in the log, and runs.
    void staleLockIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<bool>("asOtherUser");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray machine = QSysInfo::machineUniqueId();
        const QByteArray boot = QSysInfo::bootUniqueId();
        const QByteArray dead = QByteArray::number(endedProcessId());
        QTest::newRow("another machine") << QByteArray("999999\nklarvis\nother-pc\n0123456789abcdef\nboot\n") << false;
        QTest::newRow("garbled fourth line") << dead + "\nklarvis\n" + host + "\n\x01\xfe garbled \xff\n" + boot + "\n"
                                             << false;
        QTest::newRow("dead process of this machine") << dead + "\nklarvis\n" + host + "\n" + machine + "\n" + boot
                + "\n" << false;
        QTest::newRow("root's lock of a dead process") << dead + "\nklarvis\n" + host + "\n" + machine + "\n" + boot
                + "\n" << true;
    }

    void staleLockIsTakenOver()
    {
        QFETCH(QByteArray, lock);
        QFETCH(bool, asOtherUser);
        ChildHome home;
        QProcess process;
        if (asOtherUser) {
            if (!home.handToOtherUser())
                QSKIP("Only root can leave a lock of another user");
            process.setChildProcessModifier(becomeOtherUser);
        }
        // Written after the hand-over: root's file, which the other user may read but not write.
        klarvis::test::writeFile(home.lock(), lock);
        process.setProcessEnvironment(home.environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(KLARVIS_BINARY));
        QByteArray output;
        QVERIFY2(waitForListening(process, output, 0, home.socket()), output.constData());
        QVERIFY(process.state() == QProcess::Running);
        QFile log(home.data + QStringLiteral("/logs/klarvis.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY2(log.readAll().contains("[main] Verwaiste Sperrdatei uebernommen"), output.constData());
        terminate(process, output);
        QVERIFY2(!QFileInfo::exists(home.lock()), "the lock taken over is released on an orderly end");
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
        QVERIFY(waitForOutput(*first, output, "Kein Laufzeitordner", klarvis::test::scaledMs(30000)));
        struct stat folderInfo = {};
        QVERIFY(::stat(QFile::encodeName(privateFolder).constData(), &folderInfo) == 0);
        QCOMPARE(folderInfo.st_mode & 0777, mode_t(0700));
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("OV-KlarVis-SingleInstance"))));

        auto second = start(QStringLiteral(KLARVIS_BINARY), {}, environment);
        QVERIFY(second->waitForFinished(klarvis::test::scaledMs(30000)));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(waitForOutput(*first, output, "Hauptfenster wird aktiviert", klarvis::test::scaledMs(30000)));
        terminate(*first, output);
        QDir(privateFolder).removeRecursively();
    }

    // A data folder or lock file that cannot be used (a file where the folder belongs, a folder
    // or another user's unreadable file where the lock belongs, a read-only place for the
    // folder) is named with the system's reason in the interface's words, on stderr and in a
    // window that loads without a QML warning; the start ends with a non-zero status instead of
    // passing for a second start.
    void unusableDataFolderIsReported_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("reason");
        QTest::newRow("data folder is a file") << "folder-file"
                                               << "Datenordner „%1“" << klarvis::systemErrorText(ENOTDIR);
        QTest::newRow("lock file of another user, unreadable")
            << "lock-unreadable"
            << "Sperrdatei „%1/klarvis.lock“" << klarvis::systemErrorText(EACCES);
        QTest::newRow("lock file is a link that cannot be moved aside")
            << "lock-link-read-only"
            << "Sperrdatei „%1/klarvis.lock“"
            << "eine symbolische Verknüpfung statt einer Datei";
        QTest::newRow("first start on a read-only place")
            << "read-only"
            << "Datenordner „%1“" << klarvis::systemErrorText(EROFS);
        // A drive not mounted: the link to the folder on it points nowhere.
        QTest::newRow("data folder is a link that leads in a circle")
            << "folder-link-loop"
            << "Datenordner „%1“" << klarvis::systemErrorText(ELOOP);
        QTest::newRow("data folder is a link to a missing folder")
            << "folder-link-nowhere"
            << "Datenordner „%1“"
            << "Die Verknüpfung „%1“ zeigt auf „%2“, das es nicht gibt, etwa ein Laufwerk, das nicht eingehängt ist";
    }

    void unusableDataFolderIsReported()
    {
        QFETCH(QString, setup);
        QFETCH(QString, named);
        QFETCH(QString, reason);
        ChildHome home;
        QProcess process;
        if (setup == QLatin1String("folder-file")) {
            QDir(home.data).removeRecursively();
            klarvis::test::writeFile(home.data, "");
        } else if (setup == QLatin1String("folder-link-loop")) {
            QDir(home.data).removeRecursively();
            QVERIFY(QFile::link(home.data, home.data));
        } else if (setup == QLatin1String("folder-link-nowhere")) {
            QDir(home.data).removeRecursively();
            const QString drive = home.root.filePath(QStringLiteral("laufwerk/KlarVis"));
            QVERIFY(QFile::link(drive, home.data));
            reason = reason.arg(home.data, drive);
        } else if (setup == QLatin1String("lock-unreadable")) {
            if (!home.handToOtherUser())
                QSKIP("Only root can leave a file another user cannot read");
            klarvis::test::writeFile(home.lock(), "");
            QVERIFY(QFile::setPermissions(home.lock(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            process.setChildProcessModifier(becomeOtherUser);
        } else if (setup == QLatin1String("lock-link-read-only")) {
            // A lock-like file of no running program behind the link; the data folder read-only
            // for the child alone, so the link stays in place.
            const QString elsewhere = home.root.filePath(QStringLiteral("other.lock"));
            klarvis::test::writeFile(elsewhere, QByteArray::number(endedProcessId()) + "\nklarvis\n");
            QVERIFY(QFile::link(elsewhere, home.lock()));
            const QByteArray mountPoint = QFile::encodeName(home.data);
            process.setChildProcessModifier([mountPoint] {
                if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                    || ::mount(mountPoint.constData(), mountPoint.constData(), nullptr, MS_BIND, nullptr) != 0
                    || ::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)
                        != 0)
                    ::_exit(kNoMountExit);
            });
        } else {
            // The data home on a read-only file system of the child's own, as a first start meets
            // a read-only ~/.local/share: nothing of the data folder exists yet.
            QDir(home.root.filePath(QStringLiteral("data"))).removeRecursively();
            QVERIFY(QDir().mkpath(home.root.filePath(QStringLiteral("data"))));
            const QByteArray mountPoint = QFile::encodeName(home.root.filePath(QStringLiteral("data")));
            process.setChildProcessModifier([mountPoint] {
                if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                    || ::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_RDONLY, "size=16k") != 0)
                    ::_exit(kNoMountExit);
            });
        }
        process.setProcessEnvironment(home.environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(KLARVIS_BINARY));
        QByteArray output;
        const bool reported =
            waitForOutput(process, output, "KlarVis kann nicht starten", klarvis::test::scaledMs(30000));
        if (!reported && process.state() == QProcess::NotRunning && process.exitCode() == kNoMountExit)
            QSKIP("No file system or user of its own for a child here");
        QVERIFY2(reported, output.constData());
        const QByteArray subject = named.arg(home.data).toUtf8();
        QVERIFY2(waitForOutput(process, output, subject, klarvis::test::scaledMs(30000)), output.constData());
        QVERIFY2(waitForOutput(process, output, QStringLiteral("(%1)").arg(reason).toUtf8(),
                               klarvis::test::scaledMs(30000)),
                 output.constData());
        // The window waits for the user, loaded without a warning of its QML.
        QVERIFY2(waitForEventLoop(process, output), output.constData());
        QVERIFY2(!output.contains(".qml:"), output.constData());
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(klarvis::test::scaledMs(30000)));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
    }

    // A full disk names itself: the start says that there is no room (not that it lacks the
    // right, nor, where a killed run left its lock file, that the file is in use), and the backup
    // of the settings stays as it was, whole.
    void fullDiskIsNamed_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("staleLock");
        QTest::newRow("files cannot grow") << "limit" << klarvis::systemErrorText(EFBIG) << false;
        QTest::newRow("file system full") << "tmpfs" << klarvis::systemErrorText(ENOSPC) << false;
        QTest::newRow("files cannot grow, the lock file of a killed run")
            << "limit" << klarvis::systemErrorText(EFBIG) << true;
        QTest::newRow("file system full, the lock file of a killed run")
            << "tmpfs" << klarvis::systemErrorText(ENOSPC) << true;
    }

    void fullDiskIsNamed()
    {
        QFETCH(QString, disk);
        QFETCH(QString, reason);
        QFETCH(bool, staleLock);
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
        const QByteArray lockPath = mountPoint + "/klarvis.lock";
        const QByteArray lock = staleLock
            ? QByteArray::number(endedProcessId()) + "\nklarvis\n" + QSysInfo::machineHostName().toUtf8() + "\n"
            : QByteArray();
        if (disk == QLatin1String("limit")) {
            if (staleLock)
                klarvis::test::writeFile(QFile::decodeName(lockPath), lock);
            process.setChildProcessModifier([] { klarvis::test::limitFileSizeInChild(0); });
        } else {
            // A small file system of the child's own, filled up; it goes with the child.
            process.setChildProcessModifier([mountPoint, filler, lockPath, lock] {
                if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                    || ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
                    ::_exit(kNoMountExit);
                if (!lock.isEmpty()) {
                    const int lockFd = ::open(lockPath.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
                    if (lockFd >= 0) {
                        [[maybe_unused]] const ssize_t written = ::write(lockFd, lock.constData(), size_t(lock.size()));
                        ::close(lockFd);
                    }
                }
                const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
                static const char block[4096] = {};
                while (fd >= 0 && ::write(fd, block, sizeof block) > 0) { }
                if (fd >= 0)
                    ::close(fd);
            });
        }
        process.start(QStringLiteral(KLARVIS_BINARY));
        QByteArray output;
        const bool reported =
            waitForOutput(process, output, "KlarVis kann nicht starten", klarvis::test::scaledMs(30000));
        if (!reported && (process.error() == QProcess::FailedToStart || process.exitCode() == kNoMountExit))
            QSKIP("No file system of its own for a child here (mount namespaces are not allowed)");
        QVERIFY2(reported, output.constData());
        QVERIFY2(waitForOutput(process, output, ").", klarvis::test::scaledMs(30000)), output.constData());
        QVERIFY2(output.contains(QStringLiteral("(%1)").arg(reason).toUtf8()), output.constData());
        QVERIFY2(!output.contains(klarvis::systemErrorText(EACCES).toUtf8()), output.constData());
        QVERIFY2(!output.contains(klarvis::systemErrorText(EBUSY).toUtf8()), output.constData());
        // In the interface's words, not the system's.
        QVERIFY2(!output.contains(std::strerror(disk == QLatin1String("limit") ? EFBIG : ENOSPC)), output.constData());
        // The window waits for the user.
        QVERIFY2(waitForEventLoop(process, output), output.constData());
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(klarvis::test::scaledMs(30000)));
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

    // A log file this start cannot use (another user's, which this one may not write; a link
    // that would lead the lines onto another file; a folder) would turn logging off, or write
    // elsewhere, for every run to come: it is set aside, the link itself and never its target,
    // and a fresh log begins with a line that says so.
    void unusableLogIsSetAside_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file this user may not write")
            << "unwritable" << QString::fromLocal8Bit(std::strerror(EACCES));
        QTest::newRow("a link onto another file") << "link"
                                                  << "Verknuepfung auf";
        QTest::newRow("a folder") << "folder"
                                  << "Ordner statt Datei";
        QTest::newRow("a second name of another file") << "hardlink"
                                                       << "Datei mit 2 Namen";
    }

    void unusableLogIsSetAside()
    {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        ChildHome home;
        const QString logs = home.data + QStringLiteral("/logs");
        const QString log = logs + QStringLiteral("/klarvis.log");
        const QString elsewhere = home.root.filePath(QStringLiteral("notes.txt"));
        const QByteArray earlier = "2026-01-01 00:00:00.000 [INF] eine fruehere Zeile\n";
        QVERIFY(QDir().mkpath(logs));
        QProcess process;
        if (setup == QLatin1String("unwritable")) {
            // Root may write any file: the child runs as another user, and the file stays root's.
            if (home.handToOtherUser())
                process.setChildProcessModifier(becomeOtherUser);
            klarvis::test::writeFile(log, earlier);
            QVERIFY(QFile::setPermissions(log, {}));
        } else if (setup == QLatin1String("link")) {
            klarvis::test::writeFile(elsewhere, earlier);
            QVERIFY(QFile::link(elsewhere, log));
        } else if (setup == QLatin1String("hardlink")) {
            klarvis::test::writeFile(elsewhere, earlier);
            QVERIFY(::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(log).constData()) == 0);
        } else {
            QVERIFY(QDir().mkpath(log + QStringLiteral("/inner")));
        }
        process.setProcessEnvironment(home.environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(KLARVIS_BINARY));
        QByteArray output;
        QVERIFY2(waitForListening(process, output, 0, home.socket()), output.constData());

        QFile fresh(log);
        QVERIFY2(QFileInfo(log).isFile() && !QFileInfo(log).isSymLink(), output.constData());
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        const QByteArray lines = fresh.readAll();
        QVERIFY2(lines.contains("[LogManager] Logging gestartet — Datei: \"" + QFile::encodeName(log) + "\""),
                 lines.constData());
        QVERIFY2(lines.contains("[main] Log-Datei nicht verwendbar (" + reason.toUtf8()), lines.constData());
        QVERIFY2(lines.contains("beiseitegelegt: \"" + QFile::encodeName(log) + ".kaputt\""), lines.constData());
        QVERIFY(!lines.contains(earlier));
        const QFileInfo aside(log + QStringLiteral(".kaputt"));
        QCOMPARE(aside.isSymLink(), setup == QLatin1String("link"));
        QCOMPARE(aside.isDir(), setup == QLatin1String("folder"));
        if (setup == QLatin1String("link") || setup == QLatin1String("hardlink")) {
            QFile target(elsewhere);
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), earlier);
        }
        terminate(process, output);
    }

    // A file where the log folder would be leaves nothing to set aside at the log's name: the
    // line says the log cannot be used and names no copy that was never made.
    void fileInTheLogFolderPlaceIsNoCopy()
    {
        ChildHome home;
        const QString logs = home.data + QStringLiteral("/logs");
        klarvis::test::writeFile(logs, "Notizen\n");
        QProcess process;
        process.setProcessEnvironment(home.environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(KLARVIS_BINARY));
        QByteArray output;
        QVERIFY2(waitForOutput(process, output, "[main] Log-Datei nicht verwendbar", klarvis::test::scaledMs(30000)),
                 output.constData());
        terminate(process, output);
        const QByteArray said = "[main] Log-Datei nicht verwendbar (" + QString::fromLocal8Bit(std::strerror(ENOTDIR)).toUtf8()
            + "): \"" + QFile::encodeName(logs) + "/klarvis.log\"";
        QVERIFY2(output.contains(said), output.constData());
        QVERIFY2(!output.contains("beiseitegelegt: \"\""), output.constData());
        QFile kept(logs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("Notizen\n"));
    }

    // A link in the lock file's place is no lock of ours, whatever it leads to: the link itself
    // is moved aside, named in the log with where it led, and its target stays as it was.
    void linkInTheLockPlaceIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("target");
        const QByteArray dead = QByteArray::number(endedProcessId());
        QTest::newRow("onto a lock-like file") << dead + "\nklarvis\n" + QSysInfo::machineHostName().toUtf8() + "\n";
        QTest::newRow("onto a file of the user") << QByteArray("Notizen\n");
        QTest::newRow("leading nowhere") << QByteArray();
    }

    void linkInTheLockPlaceIsSetAside()
    {
        QFETCH(QByteArray, target);
        ChildHome home;
        const QString elsewhere = home.root.filePath(QStringLiteral("other.lock"));
        if (!target.isEmpty())
            klarvis::test::writeFile(elsewhere, target);
        QVERIFY(QFile::link(elsewhere, home.lock()));
        QProcess process;
        process.setProcessEnvironment(home.environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(KLARVIS_BINARY));
        QByteArray output;
        QVERIFY2(waitForListening(process, output, 0, home.socket()), output.constData());
        QFile log(home.data + QStringLiteral("/logs/klarvis.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray lines = log.readAll();
        const QByteArray said = "[main] Fremder Eintrag statt der Sperrdatei (Verknuepfung auf \""
            + QFile::encodeName(elsewhere) + "\") beiseitegelegt: \"" + QFile::encodeName(home.lock()) + ".kaputt\"";
        QVERIFY2(lines.contains(said), lines.constData());
        QVERIFY(QFileInfo(home.lock() + QStringLiteral(".kaputt")).isSymLink());
        QCOMPARE(QFileInfo(elsewhere).exists(), !target.isEmpty());
        if (!target.isEmpty()) {
            QFile kept(elsewhere);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), target);
        }
        terminate(process, output);
        QVERIFY2(!QFileInfo::exists(home.lock()), "the lock is released on an orderly end");
    }

    // A second start beside a live instance that runs without its server (the socket's place
    // taken) cannot bring it forward: it ends with 0 at once, says so in words that are true of
    // a healthy instance, and, holding no lock, writes nothing: neither the settings' backup nor
    // a copy of a settings file it could not read whole.
    void secondStartBesideAnUnreachableInstance_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("said");
        // Addressed as "du" (tú, tu), as the rest of the interface.
        QTest::newRow("settings read whole")
            << QByteArray(R"({"settingsVersion":1,"language":"de","darkMode":true})") << "de"
            << QByteArray("sein Fenster ließ sich aber nicht nach vorn holen. Wechsle zum laufenden KlarVis.");
        QTest::newRow("settings of another shape, in English")
            << QByteArray(R"({"settingsVersion":1,"language":"en","darkMode":"ja"})") << "en"
            << QByteArray("could not be brought to the front");
        QTest::newRow("in Spanish") << QByteArray(R"({"settingsVersion":1,"language":"es"})") << "es"
                                    << QByteArray("Cambia al KlarVis en ejecución.");
    }

    void secondStartBesideAnUnreachableInstance()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, language);
        QFETCH(QByteArray, said);
        ChildHome home;
        const QString settingsPath = home.data + QStringLiteral("/appsettings.json");
        // The first runs in the same language, so a save of its own keeps the one the second reads.
        klarvis::test::writeFile(settingsPath,
                                 QStringLiteral(R"({"settingsVersion":1,"language":"%1"})").arg(language).toUtf8());
        klarvis::test::writeFile(home.socket(), "not a socket");
        auto first = start(QStringLiteral(KLARVIS_BINARY), {}, home.environment);
        QByteArray firstOutput;
        QVERIFY2(waitForOutput(*first, firstOutput, "QLocalServer konnte nicht starten",
                               klarvis::test::scaledMs(30000)),
                 firstOutput.constData());
        QVERIFY2(waitForEventLoop(*first, firstOutput), firstOutput.constData());

        const QByteArray backup = R"({"settingsVersion":1,"language":"it"})";
        klarvis::test::writeFile(settingsPath, settings);
        klarvis::test::writeFile(settingsPath + QStringLiteral(".bak"), backup);
        QFile::remove(settingsPath + QStringLiteral(".kaputt"));

        LockLook look(home.data);
        QVERIFY2(look.watching(), "no watch on the data folder for the second start's look at the lock");
        auto second = start(QStringLiteral(KLARVIS_BINARY), {}, home.environment);
        expectEndWithoutHandOver(*second, look);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QByteArray secondOutput = second->readAllStandardError();
        QVERIFY2(secondOutput.contains(said), secondOutput.constData());
        QVERIFY2(!secondOutput.contains("reagiert") && !secondOutput.contains("Beenden"), secondOutput.constData());

        QFile kept(settingsPath + QStringLiteral(".bak"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), backup);
        QVERIFY(!QFileInfo::exists(settingsPath + QStringLiteral(".kaputt")));
        QVERIFY(first->state() == QProcess::Running);
        terminate(*first, firstOutput);
    }

    // The running instance can take no hand-over when its socket file was removed or its server
    // could not listen (a runtime folder whose path is too long for a socket): a second start
    // tells so at once and ends, instead of waiting for a server that never comes.
    void secondStartWithoutHandOverEndsAtOnce_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("socket file removed") << "removed";
        QTest::newRow("socket file removed, record damaged") << "damaged record";
        QTest::newRow("socket file removed, record of another process") << "foreign record";
        QTest::newRow("runtime folder too long a path for a socket") << "long";
    }

    void secondStartWithoutHandOverEndsAtOnce()
    {
        QFETCH(QString, setup);
        ChildHome home;
        QByteArray firstOutput;
        std::unique_ptr<QProcess> first;
        if (setup == QLatin1String("long")) {
            const QString runtime = home.root.filePath(QString(120, QLatin1Char('r')));
            QVERIFY(QDir().mkpath(runtime));
            QVERIFY(QFile::setPermissions(runtime,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            home.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            first = start(QStringLiteral(KLARVIS_BINARY), {}, home.environment);
            QVERIFY2(waitForOutput(*first, firstOutput, "QLocalServer konnte nicht starten",
                                   klarvis::test::scaledMs(30000)),
                     firstOutput.constData());
        } else {
            first = start(QStringLiteral(KLARVIS_BINARY), {}, home.environment);
            QVERIFY2(waitForListening(*first, firstOutput, 0, home.socket()), firstOutput.constData());
            QVERIFY(QFile::remove(home.socket()));
        }
        QVERIFY2(waitForEventLoop(*first, firstOutput), firstOutput.constData());
        // Once the first has written its own record (before its event loop runs).
        const QString record = home.data + QStringLiteral("/klarvis.instance");
        if (setup == QLatin1String("damaged record"))
            klarvis::test::writeFile(record, QByteArray("\0\0\0", 3));
        else if (setup == QLatin1String("foreign record"))
            klarvis::test::writeFile(record, QByteArray::number(endedProcessId()) + "\n/tmp/nirgends\n");

        LockLook look(home.data);
        QVERIFY2(look.watching(), "no watch on the data folder for the second start's look at the lock");
        auto second = start(QStringLiteral(KLARVIS_BINARY), {}, home.environment);
        expectEndWithoutHandOver(*second, look);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        const QByteArray secondOutput = second->readAllStandardError();
        QVERIFY2(secondOutput.contains("sein Fenster ließ sich aber nicht nach vorn holen"), secondOutput.constData());
        QVERIFY(first->state() == QProcess::Running);
        terminate(*first, firstOutput);
    }

    // Something other than a lock file in the lock's place, or at the name that keeps two starts
    // from removing a stale lock at once, is none of this program's: it is set aside (a link
    // itself, never its target) and named in the log, and the start goes on. A pipe there would
    // hold the start for good; a link or a folder would refuse every start.
    void foreignEntryAtTheLockPlacesIsSetAside_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("said");
        const QByteArray guard = "[main] Fremder Eintrag statt der Wache der Sperrdatei (";
        QTest::newRow("pipe at the guard beside a stale lock") << "guard"
                                                               << "pipe" << guard + "keine gewoehnliche Datei)";
        QTest::newRow("link at the guard beside a stale lock") << "guard"
                                                               << "link" << guard + "Verknuepfung auf \"";
        QTest::newRow("folder at the guard beside a stale lock") << "guard"
                                                                 << "folder" << guard + "Ordner statt Datei)";
        QTest::newRow("folder in the lock's place")
            << "lock"
            << "folder" << QByteArray("[main] Fremder Eintrag statt der Sperrdatei (Ordner statt Datei)");
    }

    void foreignEntryAtTheLockPlacesIsSetAside()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(QByteArray, said);
        ChildHome home;
        const QString entry = place == QLatin1String("guard") ? home.lock() + QStringLiteral(".rmlock") : home.lock();
        const QString elsewhere = home.root.filePath(QStringLiteral("notes.txt"));
        const QByteArray notes = "Notizen\n";
        if (place == QLatin1String("guard")) {
            const QByteArray host = QSysInfo::machineHostName().toUtf8();
            klarvis::test::writeFile(home.lock(),
                                     QByteArray::number(endedProcessId()) + "\nklarvis\n" + host + "\n"
                                         + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
        }
        if (kind == QLatin1String("pipe")) {
            klarvis::test::makePipe(entry);
        } else if (kind == QLatin1String("link")) {
            klarvis::test::writeFile(elsewhere, notes);
            QVERIFY(QFile::link(elsewhere, entry));
        } else {
            QVERIFY(QDir().mkpath(entry + QStringLiteral("/inner")));
        }
        QProcess process;
        process.setProcessEnvironment(home.environment);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(QStringLiteral(KLARVIS_BINARY));
        QByteArray output;
        QVERIFY2(waitForListening(process, output, 0, home.socket()), output.constData());

        QFile log(home.data + QStringLiteral("/logs/klarvis.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray lines = log.readAll();
        QVERIFY2(lines.contains(said), lines.constData());
        QVERIFY2(lines.contains(") beiseitegelegt: \"" + QFile::encodeName(entry) + ".kaputt\""), lines.constData());
        const QFileInfo aside(entry + QStringLiteral(".kaputt"));
        QCOMPARE(aside.isSymLink(), kind == QLatin1String("link"));
        QCOMPARE(aside.isDir(), kind == QLatin1String("folder"));
        if (kind == QLatin1String("link")) {
            QFile kept(elsewhere);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), notes);
        }
        if (place == QLatin1String("guard"))
            QVERIFY2(lines.contains("[main] Verwaiste Sperrdatei uebernommen"), lines.constData());
        terminate(process, output);
        QVERIFY2(!QFileInfo::exists(home.lock()), "the lock is released on an orderly end");
    }

    void foreignFileAtSocketPathIsKept()
    {
        klarvis::test::writeFile(socketPath(), "not a socket");
        auto first = start();
        QByteArray output;
        QVERIFY(waitForOutput(*first, output, "QLocalServer konnte nicht starten", klarvis::test::scaledMs(30000)));
        QVERIFY(first->state() == QProcess::Running);
        QVERIFY(QFileInfo(socketPath()).isFile());
        terminate(*first, output);
    }

    void rootWindowFailingToLoadExitsWithMinusOne()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("Broken.qml"));
        klarvis::test::writeFile(broken, "import QtQuick\nItem { property int x: \"text\"; NoSuchType {} }\n");

        auto process = start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_broken_main"), {broken});
        QVERIFY(process->waitForFinished(klarvis::test::scaledMs(30000)));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 255); // -1 as a process status
        QVERIFY(!QFileInfo::exists(lockPath()));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
