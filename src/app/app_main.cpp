#include "app/app_main.h"

#include "app/app_context.h"
#include "app/desktop_identity.h"
#include "app/data_folder_places.h"
#include "app/startup_status.h"
#include "app/unix_signal_watcher.h"
#include "core/json_data_file.h"
#include "core/system_error_text.h"
#include "log/crash_handler.h"
#include "log/log_manager.h"
#include "settings/app_settings_store.h"
#include "settings/appsettings.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace klarvis {

namespace {

constexpr auto kApplicationName = "KlarVis";
constexpr auto kOrganizationName = "Orvantis";
constexpr auto kServerName = "OV-KlarVis-SingleInstance";
constexpr auto kActivationMessage = "activate";
// How long a start waits for a live lock holder that does not listen yet (it loads its window).
constexpr qint64 kInstancePatienceMs = 10000;

void setNames()
{
    QCoreApplication::setApplicationName(QLatin1String(kApplicationName));
    QCoreApplication::setOrganizationName(QLatin1String(kOrganizationName));
}

// A folder that only this user may enter: created with mode 0700, or an existing one that is
// a real folder of this user with no rights for others.
bool makePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info = {};
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 077) == 0;
}

// The socket lives in the user's runtime folder, so other users can neither reach nor squat it.
// Without one it goes into a private folder in the data folder; never into the shared temporary
// folder, where anyone could take the name first. Empty: no private folder, no server.
QString serverPath(const QString& dataFolder, bool* inDataFolder = nullptr)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (inDataFolder)
        *inDataFolder = folder.isEmpty();
    if (folder.isEmpty()) {
        folder = dataFolder + QStringLiteral("/run");
        if (!makePrivateFolder(folder))
            return QString();
    }
    return folder + QLatin1Char('/') + QLatin1String(kServerName);
}

// Only a socket left behind by a crashed run is removed; any other file at that path is not ours
// and is neither removed nor replaced. Returns whether the path is free for the server.
bool removeStaleServer(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return true;
    if (!S_ISSOCK(info.st_mode))
        return false;
    return QLocalServer::removeServer(path);
}

// True when a running instance took the activation.
bool handOverToRunningInstance(const QString& socketPath)
{
    if (socketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::ReadWrite);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(kActivationMessage);
    socket.flush();
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

QWindow* mainWindow(QQmlApplicationEngine* engine)
{
    const QList<QObject*> roots = engine->rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.first());
}

void activate(QLocalServer* server, QQmlApplicationEngine* engine)
{
    QLocalSocket* connection = server->nextPendingConnection();
    if (!connection)
        return;
    QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    // Whatever arrives (or nothing) activates; the content is not looked at.
    connection->waitForReadyRead(200);
    connection->readAll();
    qInfo() << "[main] Zweiter Programmstart — Hauptfenster wird aktiviert";

    QWindow* window = mainWindow(engine);
    if (!window)
        return;
    if ((window->windowStates() & Qt::WindowMinimized) || !window->isVisible())
        window->showNormal();
    window->raise();
    window->requestActivate();
}

enum class LockOutcome { Locked, Held, Unusable };

// A lock file that exists and is a file is held by someone as far as the lock can tell; whether
// that someone still runs is for the caller to find out. No rights, a read-only disk, or
// something else in the way mean the data cannot be kept.
LockOutcome acquireLock(QLockFile& lockFile)
{
    if (lockFile.tryLock(100))
        return LockOutcome::Locked;
    if (lockFile.error() == QLockFile::LockFailedError && datafile::isRegularFile(lockFile.fileName()))
        return LockOutcome::Held;
    return LockOutcome::Unusable;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What the lock file on disk says about its holder. The lock keeps an advisory lock on its file
// for as long as it is held, so a file nobody holds is stale whatever it names: another
// machine (a home restored from another installation), a dead process of another user, a
// garbled line.
struct LockProbe
{
    enum Holder { Running, Nobody, Gone, Unreadable };
    Holder holder = Gone;
    int error = 0;
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray content;
};

constexpr qint64 kLockContentLimit = 4096;

QByteArray readLockContent(int fd)
{
    QByteArray content(kLockContentLimit, Qt::Uninitialized);
    const ssize_t count = ::pread(fd, content.data(), size_t(content.size()), 0);
    content.truncate(count > 0 ? qsizetype(count) : 0);
    return content;
}

// Where the file system keeps no advisory locks, the process the lock names decides, as far as
// it can be seen from here.
bool namedProcessRuns(const QByteArray& content)
{
    const QList<QByteArray> lines = content.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && QString::fromUtf8(host) != QSysInfo::machineHostName())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

LockProbe probeLock(const QString& path)
{
    LockProbe probe;
    // Non-blocking and without following a link: only a file of our own is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        probe.error = errno;
        probe.holder = probe.error == ENOENT ? LockProbe::Gone : LockProbe::Unreadable;
        return probe;
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        probe.error = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
        probe.holder = LockProbe::Unreadable;
        ::close(fd);
        return probe;
    }
    probe.device = info.st_dev;
    probe.inode = info.st_ino;
    probe.content = readLockContent(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        probe.holder = LockProbe::Nobody;
    else if (errno == EWOULDBLOCK)
        probe.holder = LockProbe::Running;
    else
        probe.holder = namedProcessRuns(probe.content) ? LockProbe::Running : LockProbe::Nobody;
    ::close(fd);
    return probe;
}

// The name of the guard that keeps two starts from removing a stale lock at the same time; the
// lock itself uses the same one for its own stale locks.
QString lockGuardPath(const QString& lockPath)
{
    return lockPath + QStringLiteral(".rmlock");
}

// Writes a file to disk beside `native` as the lock writes its own, and lets it go: 0, or the
// system's reason it could not (a full disk names itself so). The file has no name, so nothing is
// left to remove. Where the file system makes no such file, nothing is probed (0): a file made
// under a name would be one more to prove its own before removing it.
int probeWrite(const QByteArray& native)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(native)).absolutePath());
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? 0 : errno;
    const QByteArray probe = QByteArray::number(qint64(::getpid())) + '\n';
    int error = 0;
    if (::write(fd, probe.constData(), size_t(probe.size())) != probe.size() || ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    return error;
}

// Removes a stale lock file when it is still the one probed and still held by nobody, so two
// starts that found it at the same time do not remove each other's fresh lock. Unlinking needs
// only the rights on the data folder, so a lock left by another user (root) goes as well.
// Returns 0 or the reason it could not go.
int removeStaleLock(const QString& path, const LockProbe& stale)
{
    QLockFile guard(lockGuardPath(path));
    if (!guard.tryLock(1000)) {
        // Another start holds the guard. Where it could not even be made (a full disk), the
        // system's reason is said, not another start at work.
        if (guard.error() == QLockFile::LockFailedError)
            return EBUSY;
        const int error = probeWrite(QFile::encodeName(lockGuardPath(path)));
        return error != 0 && error != EEXIST ? error : EBUSY;
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? 0 : errno;
    struct stat info = {};
    int error = 0;
    if (::fstat(fd, &info) != 0 || info.st_dev != stale.device || info.st_ino != stale.inode
        || readLockContent(fd) != stale.content)
        error = EBUSY;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        error = EBUSY;
    else if (::unlink(native.constData()) != 0)
        error = errno;
    ::close(fd);
    return error;
}

// The lock's owner as the log names it: process, program and machine, at most a line each.
QString lockOwner(const QByteArray& content)
{
    const QList<QByteArray> lines = content.split('\n');
    QStringList parts;
    for (int index = 0; index < 3; ++index)
        parts.append(QString::fromUtf8(lines.value(index).left(128)));
    return parts.join(QStringLiteral(" / "));
}

// Why the start cannot go on: the data folder or the lock file in it, and the system's answer,
// worded for the user once the interface's language is known.
struct StartProblem
{
    // What lies in the lock file's place, where that is the fault rather than the system's answer.
    enum class Entry {
        Any,
        Link,   // a link that could not be moved aside: the system would call it a loop of
                // links or an existing file
        NoFile, // a pipe, a device or a socket
        // A link on the data folder's path that points nowhere (a drive not mounted): `link`
        // and its `target`.
        LinkToNothing,
    };

    bool inLockFile = false;
    // An errno value; 0 when `entry` says what is wrong.
    int error = 0;
    Entry entry = Entry::Any;
    QString link{};
    QString target{};

    bool known() const
    {
        return error != 0 || entry != Entry::Any;
    }
};

// Why the data folder cannot hold the lock file, as the system answered. `folderError` is what
// creating the folder met (0: nothing). The lock file is written as the lock writes it, so a
// full disk names itself instead of passing for a permission problem.
StartProblem findStartProblem(const QString& dataFolder, int folderError)
{
    // A link on the way that points nowhere: the folder cannot be made behind it, whatever the
    // system called that.
    QString current;
    for (const QString& part : QDir::cleanPath(dataFolder).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        struct stat info = {};
        if (::lstat(native.constData(), &info) != 0)
            break;
        if (S_ISLNK(info.st_mode) && ::stat(native.constData(), &info) != 0 && errno == ENOENT)
            return {false, 0, StartProblem::Entry::LinkToNothing, current, QFile::symLinkTarget(current)};
    }
    if (folderError != 0)
        return {false, folderError};
    const QByteArray folder = QFile::encodeName(dataFolder);
    struct stat info = {};
    if (::stat(folder.constData(), &info) != 0)
        return {false, errno};
    if (!S_ISDIR(info.st_mode))
        return {false, ENOTDIR};
    const QByteArray lock = QFile::encodeName(dataFolder + QStringLiteral("/klarvis.lock"));
    struct stat lockInfo = {};
    const bool existed = ::lstat(lock.constData(), &lockInfo) == 0;
    if (existed && S_ISLNK(lockInfo.st_mode))
        return {true, 0, StartProblem::Entry::Link};
    if (existed && S_ISDIR(lockInfo.st_mode))
        return {true, EISDIR};
    if (existed && !S_ISREG(lockInfo.st_mode))
        return {true, 0, StartProblem::Entry::NoFile};
    // A file that was not there is made afresh.
    if (!existed) {
        const int error = probeWrite(lock);
        return {false, error != 0 ? error : EACCES};
    }
    // Non-blocking and without following a link: only a file of our own is written to.
    const int fd = ::open(lock.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno != EROFS, errno};
    ::close(fd);
    // An existing lock file that can be written but was refused: it cannot be read.
    return {true, EACCES};
}

// Creates the data folder with its missing parents. 0, or the system's reason for the first
// step that failed: a read-only parent says so instead of leaving a missing folder behind.
int makeDataFolder(const QString& path)
{
    if (QDir().mkpath(path))
        return 0;
    QString current;
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        if (::mkdir(native.constData(), 0755) == 0)
            continue;
        const int error = errno;
        struct stat info = {};
        // Something lies there that does not lead to a folder: why it does not (a link that leads
        // in a circle) says more than that the name is taken.
        if (::stat(native.constData(), &info) != 0)
            return error == EEXIST ? errno : error;
        if (!S_ISDIR(info.st_mode))
            return ENOTDIR;
    }
    return 0;
}

// The log appends to its current file and reads its older ones for reports: something other
// than a file of its own in their place (a pipe) would hold the start or a report for good, a
// link of either kind would put the lines into a file of the user's (and that file into reports),
// and
// a current file this user cannot write (left by a run as another user, or its rights taken)
// would turn logging off for every run to come. Such entries are moved aside before the log
// opens, which then begins a fresh file; the lines saying so are returned, to be logged once it
// does.
QStringList setAsideForeignLogFiles()
{
    QStringList lines;
    const QString current = LogManager::currentLogPath();
    for (int index = 0; index <= 3; ++index) {
        const QString path = index == 0 ? current : current + QStringLiteral(".%1").arg(index);
        QString reason = datafile::foreignEntryReason(path, datafile::Names::OnlyOne);
        if (reason.isEmpty() && index == 0) {
            const int fd = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            else if (errno != ENOENT)
                reason = systemReason(errno);
        }
        if (reason.isEmpty())
            continue;
        const datafile::SetAside aside = datafile::setAside(path);
        if (aside.ok && aside.path.isEmpty()) {
            // Nothing at the name to move (a file where the log folder would be): only said.
            lines.append(QStringLiteral("[main] Log-Datei nicht verwendbar (%1): \"%2\"").arg(reason, path));
        } else if (aside.ok) {
            lines.append(QStringLiteral("[main] Log-Datei nicht verwendbar (%1), beiseitegelegt: \"%2\"")
                             .arg(reason, aside.path));
        } else {
            lines.append(QStringLiteral("[main] Log-Datei nicht verwendbar (%1) und nicht beiseitelegbar: \"%2\"")
                             .arg(reason, path));
        }
    }
    return lines;
}

// Moves the foreign entry at `path` aside: the log line that says so (`what` names the place),
// empty when nothing was in the way or another start moved it first.
QString setAsideForeignEntry(const QString& path, const QString& reason, const QString& what)
{
    const datafile::SetAside aside = datafile::setAside(path);
    if (aside.ok && !aside.path.isEmpty()) {
        return QStringLiteral("[main] Fremder Eintrag statt %1 (%2) beiseitegelegt: \"%3\"")
            .arg(what, reason, aside.path);
    }
    if (aside.ok || datafile::foreignEntryReason(path).isEmpty())
        return QString();
    return QStringLiteral("[main] Fremder Eintrag statt %1 (%2) nicht beiseitelegbar: \"%3\" (%4)")
        .arg(what, reason, path, aside.error);
}

// The guard is a lock file of its own, which the lock reads when it cannot create it: a pipe there
// would hold every start for good, a link or a folder would make every start take the lock for
// held. Anything but a file there is moved aside before the guard is used, without the guard
// (a file there is a guard some start holds, and stays). Returns the log line, or empty.
QString setAsideForeignLockGuard(const QString& lockPath)
{
    const QString path = lockGuardPath(lockPath);
    const QString reason = datafile::foreignEntryReason(path);
    return reason.isEmpty() ? QString()
                            : setAsideForeignEntry(path, reason, QStringLiteral("der Wache der Sperrdatei"));
}

// The lock reads a lock file it cannot create to learn its owner: a pipe in its place would hold
// the start for good, the lock would follow a link onto another file (or take one that leads
// nowhere for a lock it cannot read), and a folder would refuse every start. Anything but a file
// there is no lock of ours and is moved aside first, the link itself, never what it leads to.
// Returns the log line that says so, empty when nothing was in the way.
QString setAsideForeignLockFile(const QString& path)
{
    if (datafile::foreignEntryReason(path).isEmpty())
        return QString();
    // Two starts that meet the same entry: only one moves it, and none moves the fresh lock
    // that the other has made in its place meanwhile.
    QLockFile guard(lockGuardPath(path));
    if (!guard.tryLock(1000))
        return QString();
    const QString reason = datafile::foreignEntryReason(path);
    if (reason.isEmpty())
        return QString();
    return setAsideForeignEntry(path, reason, QStringLiteral("der Sperrdatei"));
}

// True when the translation of `language` was loaded and installed; German needs none.
bool installTranslation(QTranslator* translator, const QString& language)
{
    return language != QLatin1String("de") && translator->load(QStringLiteral(":/i18n/%1.qm").arg(language))
        && QCoreApplication::installTranslator(translator);
}

// The data folder or the lock file in it cannot be used: said on standard error and in a small
// window, and the start ends with a non-zero status instead of passing for a second start.
int reportStartProblem(int argc, char** argv, const QString& dataFolder, const StartProblem& problem)
{
    QGuiApplication app(argc, argv);
    setNames();
    applyDesktopIdentity();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTranslator translator;
    // This start holds no lock: it reads, and moves or writes nothing.
    installTranslation(&translator, AppSettings::storedLanguage());

    // In the interface's language, as every reason the window gives.
    QString reason;
    switch (problem.entry) {
    case StartProblem::Entry::Link:
        reason = QCoreApplication::translate("klarvis::AppMain", "eine symbolische Verknüpfung statt einer Datei");
        break;
    case StartProblem::Entry::NoFile:
        reason = QCoreApplication::translate("klarvis::AppMain", "keine gewöhnliche Datei");
        break;
    case StartProblem::Entry::LinkToNothing:
        reason = QCoreApplication::translate("klarvis::AppMain",
                                             "Die Verknüpfung „%1“ zeigt auf „%2“, das es nicht gibt, etwa ein "
                                             "Laufwerk, das nicht eingehängt ist")
                     .arg(QDir::toNativeSeparators(problem.link), QDir::toNativeSeparators(problem.target));
        break;
    case StartProblem::Entry::Any: reason = systemErrorText(problem.error); break;
    }
    const QString folder = QDir::toNativeSeparators(dataFolder);
    const QString lockFile =
        problem.inLockFile ? QDir::toNativeSeparators(dataFolder + QStringLiteral("/klarvis.lock")) : QString();
    const QString message = problem.inLockFile
        ? QCoreApplication::translate(
              "klarvis::AppMain", "KlarVis kann nicht starten: Die Sperrdatei „%1“ lässt sich nicht verwenden (%2).")
              .arg(lockFile, reason)
        : QCoreApplication::translate("klarvis::AppMain",
                                      "KlarVis kann nicht starten: Der Datenordner „%1“ ist nicht "
                                      "beschreibbar (%2).")
              .arg(folder, reason);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);

    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::quitRequested, &app, [] { QCoreApplication::quit(); });
    QQmlApplicationEngine engine;
    // The window takes its colours from the module's theme, which is found only on this path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("folder"), folder},
                                 {QStringLiteral("reason"), reason},
                                 {QStringLiteral("lockFile"), lockFile}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/window/StartupErrorWindow.qml")));
    if (!engine.rootObjects().isEmpty())
        app.exec();
    return 1;
}

// Another instance holds the lock but took no activation: it may still be loading, be hung, or
// run without its server (the socket's place taken). Said on standard error in words true in
// each case, since the user sees no window come forward. This start holds no lock: it reads the
// language, and moves or writes nothing.
int reportUnreachableInstance(int argc, char** argv, const QByteArray& lockContent)
{
    QCoreApplication app(argc, argv);
    setNames();
    QTranslator translator;
    installTranslation(&translator, AppSettings::storedLanguage());
    const QString message =
        QCoreApplication::translate("klarvis::AppMain",
                                    "KlarVis läuft bereits (Prozess %1), sein Fenster ließ sich aber nicht nach "
                                    "vorn holen. Wechsle zum laufenden KlarVis.")
            .arg(QString::fromUtf8(lockContent.split('\n').value(0).left(20)));
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    return 0;
}

// Whether a running instance could ever take the activation at `socketPath`: not when there is
// no place for the socket, nor when something other than a socket holds it (the instance leaves
// that in place and runs without its server).
bool activationPossible(const QString& socketPath)
{
    if (socketPath.isEmpty())
        return false;
    struct stat info = {};
    return ::lstat(QFile::encodeName(socketPath).constData(), &info) != 0 || S_ISSOCK(info.st_mode);
}

// What the running instance tells later starts once its server tried to listen: its process, and
// the socket it listens on or none. A start that finds no socket where the record names one, or
// a record of a server that does not listen, knows at once that no hand-over can come; without a
// record of the lock's holder, the holder is still loading its window.
QString instanceRecordPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/klarvis.instance");
}

constexpr qint64 kInstanceRecordLimit = 4096;

void writeInstanceRecord(const QString& dataFolder, const QLocalServer& server)
{
    const QByteArray listening = server.isListening() ? QFile::encodeName(server.fullServerName()) : QByteArray();
    const QByteArray record = QByteArray::number(qint64(::getpid())) + '\n' + listening + '\n';
    const datafile::WriteResult written = datafile::writeBytes(instanceRecordPath(dataFolder), record);
    if (!written.ok())
        qWarning().noquote() << "[main] Zustand fuer spaetere Starts nicht speicherbar:" << written.error;
}

// Whether the entry at `path` was written after the lock at `lockPath` was taken.
bool writtenSinceLock(const QString& path, const QString& lockPath)
{
    struct stat entry = {};
    struct stat lock = {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0
        || ::lstat(QFile::encodeName(lockPath).constData(), &lock) != 0)
        return false;
    return std::tie(entry.st_mtim.tv_sec, entry.st_mtim.tv_nsec) >= std::tie(lock.st_mtim.tv_sec, lock.st_mtim.tv_nsec);
}

bool isSocket(const QByteArray& path)
{
    struct stat info = {};
    return !path.isEmpty() && ::lstat(path.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Whether the holder of the lock (`lockContent`) recorded a server that cannot take a hand-over.
// A record that does not name the holder (damaged, or another process's) but was written since
// the holder took the lock tells as much: the holder writes its record only once its server
// tried to listen, so it is past loading, and no socket where this start looks means none comes.
bool recordedWithoutHandOver(const QString& dataFolder, const QString& lockPath, const QString& socketPath,
                             const QByteArray& lockContent)
{
    const QString recordPath = instanceRecordPath(dataFolder);
    const datafile::FileBytes record = datafile::readOwnFile(recordPath, kInstanceRecordLimit);
    const QByteArray holder = lockContent.split('\n').value(0);
    const QList<QByteArray> lines = record.bytes.split('\n');
    if (record.status == datafile::ReadStatus::Ok && !holder.isEmpty() && lines.value(0) == holder)
        return !isSocket(lines.value(1));
    if (record.status == datafile::ReadStatus::Missing)
        return false;
    return writtenSinceLock(recordPath, lockPath) && !isSocket(QFile::encodeName(socketPath));
}

} // namespace

QUrl defaultMainUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/window/Main.qml"));
}

int runApplication(int argc, char** argv, const QUrl& mainUrl)
{
    setNames();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const int folderError = makeDataFolder(dataFolder);

    const QString lockPath = dataFolder + QStringLiteral("/klarvis.lock");
    const QString foreignLockGuard = setAsideForeignLockGuard(lockPath);
    const QString foreignLockFile = setAsideForeignLockFile(lockPath);
    auto* lockFile = new QLockFile(lockPath);
    // A lock whose process is gone is taken over at once, however young it is.
    lockFile->setStaleLockTime(0);
    // Only to say in the log whose lock the lock itself took over as stale.
    const LockProbe before = probeLock(lockPath);
    LockOutcome lock = acquireLock(*lockFile);
    StartProblem problem;
    QString staleOwner;
    if (lock == LockOutcome::Locked && before.holder == LockProbe::Nobody)
        staleOwner = lockOwner(before.content);
    // A held lock whose holder takes no activation: a stale one is taken over; a live holder
    // that is still loading its window gets a while to start listening.
    QElapsedTimer patience;
    patience.start();
    while (lock == LockOutcome::Held) {
        const QString socketPath = serverPath(dataFolder);
        if (handOverToRunningInstance(socketPath)) {
            delete lockFile;
            return 0;
        }
        const LockProbe probe = probeLock(lockPath);
        if (probe.holder == LockProbe::Unreadable) {
            // Opened without following links, a link fails as a loop of them.
            problem = {true, probe.error, probe.error == ELOOP ? StartProblem::Entry::Link : StartProblem::Entry::Any};
            lock = LockOutcome::Unusable;
            break;
        }
        // EBUSY: another start is taking it over at this moment, or it changed; looked at again.
        const int removalError = probe.holder == LockProbe::Nobody ? removeStaleLock(lockPath, probe) : 0;
        if (removalError != 0 && removalError != EBUSY) {
            problem = {true, removalError};
            lock = LockOutcome::Unusable;
            break;
        }
        if (probe.holder != LockProbe::Running && removalError == 0) {
            if (probe.holder == LockProbe::Nobody)
                staleOwner = lockOwner(probe.content);
            lock = acquireLock(*lockFile);
            if (lock != LockOutcome::Held)
                break;
        }
        // A live holder that can never be reached is not waited for.
        if (probe.holder == LockProbe::Running
            && (!activationPossible(socketPath)
                || recordedWithoutHandOver(dataFolder, lockPath, socketPath, probe.content))) {
            delete lockFile;
            return reportUnreachableInstance(argc, argv, probe.content);
        }
        if (patience.elapsed() > kInstancePatienceMs) {
            if (probe.holder == LockProbe::Running) {
                delete lockFile;
                return reportUnreachableInstance(argc, argv, probe.content);
            }
            problem = {true, EBUSY};
            lock = LockOutcome::Unusable;
            break;
        }
        QThread::msleep(200);
    }
    if (lock == LockOutcome::Unusable) {
        delete lockFile;
        if (!problem.known())
            problem = findStartProblem(dataFolder, folderError);
        return reportStartProblem(argc, argv, dataFolder, problem);
    }

    const QStringList foreignLogFiles = setAsideForeignLogFiles();
    LogManager::install();
    for (const QString& line : foreignLogFiles)
        qWarning().noquote() << line;
    for (const QString& line : {foreignLockGuard, foreignLockFile}) {
        if (!line.isEmpty())
            qWarning().noquote() << line;
    }
    if (!staleOwner.isEmpty())
        qWarning() << "[main] Verwaiste Sperrdatei uebernommen, kein laufendes Programm antwortete:" << staleOwner;
    CrashHandler::install();
    // Before anything is read or saved, and while the lock keeps any other instance out.
    const datafile::StartRecovery recovered = datafile::recoverAtStart(AppDataFolderPlaces());

    auto* app = new QGuiApplication(argc, argv);
    setNames();
    applyDesktopIdentity();
    app->setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Before the context: its rules for the tear-down (a signal waits for it, a second or a
    // hung one ends it) hold from the loop's end, ahead of the context's own tear-down.
    auto* signalWatcher = new UnixSignalWatcher(app);
    signalWatcher->setImmediateEndFiles(LogManager::currentLogPath(), lockFile->fileName());
    QObject::connect(signalWatcher, &UnixSignalWatcher::quitRequested, app, [] { QCoreApplication::quit(); });

    // The settings file is read once per start; the store gets this same record.
    datafile::WriteResult settingsWritten;
    QList<DataNotice> settingsNotices;
    const AppSettings settings = AppSettings::loadForStart(&settingsWritten, &settingsNotices);

    auto* translator = new QTranslator;
    const bool translatorInstalled = installTranslation(translator, settings.language);

    auto* engine = new QQmlApplicationEngine;
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

    auto* context = new AppContext(engine, translatorInstalled ? translator : nullptr, settings, app);
    context->settingsStore()->takeStartWrite(settingsWritten);
    context->takeRecovery(recovered);
    context->startupStatus()->addDataNotices(settingsNotices);
    context->startupStatus()->addDataNotices(CrashHandler::startNotices());
    context->registerQmlSingletons();

    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreationFailed, app, [] { QCoreApplication::exit(-1); },
        Qt::QueuedConnection);
    engine->load(mainUrl);
    // A notice counts as said only after its time in the main window on screen.
    if (auto* window = qobject_cast<QQuickWindow*>(mainWindow(engine)))
        context->startupStatus()->countTimeOnScreenIn(window);

    bool socketInDataFolder = false;
    const QString socketPath = serverPath(dataFolder, &socketInDataFolder);
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (socketPath.isEmpty()) {
        qWarning() << "[main] QLocalServer konnte nicht starten: kein Laufzeitordner und kein privater Ordner"
                   << "— Activate-on-Second-Launch deaktiviert";
    } else if (!removeStaleServer(socketPath)) {
        qWarning() << "[main] QLocalServer konnte nicht starten:"
                   << QStringLiteral("%1 ist belegt und kein Socket").arg(socketPath)
                   << "— Activate-on-Second-Launch deaktiviert";
    } else if (!server->listen(socketPath)) {
        qWarning() << "[main] QLocalServer konnte nicht starten:" << server->errorString()
                   << "— Activate-on-Second-Launch deaktiviert";
    }
    if (server->isListening() && socketInDataFolder)
        qInfo() << "[main] Kein Laufzeitordner — Aktivierungs-Socket im privaten Ordner" << socketPath;
    QObject::connect(server, &QLocalServer::newConnection, app, [server, engine] { activate(server, engine); });
    writeInstanceRecord(dataFolder, *server);

    const int exitCode = app->exec();

    // Before the lock goes, so no start takes a record of this run for its holder's.
    datafile::removeOwnFile(instanceRecordPath(dataFolder));
    delete server;
    delete engine;
    delete context;
    delete translator;
    delete app;
    delete lockFile;
    return exitCode;
}

} // namespace klarvis
