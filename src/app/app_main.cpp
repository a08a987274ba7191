#include "app/app_main.h"

#include "app/app_context.h"
#include "app/desktop_identity.h"
#include "app/save_leftovers.h"
#include "app/unix_signal_watcher.h"
#include "core/json_data_file.h"
#include "log/crash_handler.h"
#include "log/log_manager.h"
#include "settings/appsettings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis {

namespace {

constexpr auto kApplicationName = "KlarVis";
constexpr auto kOrganizationName = "Orvantis";
constexpr auto kServerName = "OV-KlarVis-SingleInstance";
constexpr auto kActivationMessage = "activate";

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

int handOverToRunningInstance(const QString& socketPath)
{
    if (socketPath.isEmpty())
        return 0;
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::ReadWrite);
    if (socket.waitForConnected(500)) {
        socket.write(kActivationMessage);
        socket.flush();
        socket.waitForBytesWritten(500);
        socket.disconnectFromServer();
    }
    return 0;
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

enum class LockOutcome { Locked, HeldByInstance, Unusable };

// Only a lock that another instance holds (it has written who it is) means one runs. A lock
// file that names no owner (cut short by a crash) is removed and the lock tried once more; no
// rights, a read-only disk, or a file or folder in the way mean the data cannot be kept.
LockOutcome acquireLock(QLockFile& lockFile)
{
    if (lockFile.tryLock(100))
        return LockOutcome::Locked;
    if (lockFile.error() != QLockFile::LockFailedError)
        return LockOutcome::Unusable;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lockFile.getLockInfo(&pid, &host, &application))
        return LockOutcome::HeldByInstance;
    if (QFileInfo(lockFile.fileName()).isFile() && lockFile.removeStaleLockFile() && lockFile.tryLock(100))
        return LockOutcome::Locked;
    return lockFile.error() == QLockFile::LockFailedError && lockFile.getLockInfo(&pid, &host, &application)
        ? LockOutcome::HeldByInstance
        : LockOutcome::Unusable;
}

// Why the data folder cannot hold the lock file, in the system's words. The lock file is
// written as the lock writes it, so a full disk names itself instead of passing for a
// permission problem.
QString dataFolderProblem(const QString& dataFolder)
{
    const QByteArray folder = QFile::encodeName(dataFolder);
    struct stat info = {};
    if (::stat(folder.constData(), &info) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return QString::fromLocal8Bit(std::strerror(ENOTDIR));
    const QByteArray lock = QFile::encodeName(dataFolder + QStringLiteral("/klarvis.lock"));
    struct stat lockInfo = {};
    const bool existed = ::lstat(lock.constData(), &lockInfo) == 0;
    if (existed && !S_ISREG(lockInfo.st_mode))
        return QString::fromLocal8Bit(std::strerror(S_ISDIR(lockInfo.st_mode) ? EISDIR : EEXIST));
    // Non-blocking and without following a link: only a file of our own is written to.
    const int fd = ::open(lock.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    int error = 0;
    if (!existed) {
        const QByteArray probe = QByteArray::number(qint64(::getpid())) + '\n';
        if (::write(fd, probe.constData(), size_t(probe.size())) != probe.size() || ::fsync(fd) != 0)
            error = errno;
    }
    ::close(fd);
    if (!existed)
        ::unlink(lock.constData());
    return QString::fromLocal8Bit(std::strerror(error != 0 ? error : EACCES));
}

// The log appends to its current file and reads its older ones for reports: something other
// than a file in their place (a pipe) would hold the start or a report for good. Such entries
// are moved aside before the log opens; the names are returned to be logged once it does.
QStringList setAsideForeignLogFiles()
{
    QStringList movedAside;
    const QString current = LogManager::currentLogPath();
    for (int index = 0; index <= 3; ++index) {
        const QString path = index == 0 ? current : current + QStringLiteral(".%1").arg(index);
        const QFileInfo info(path);
        if ((!info.exists() && !info.isSymLink()) || datafile::isRegularFile(path))
            continue;
        if (datafile::moveAsideQuietly(path))
            movedAside.append(path);
    }
    return movedAside;
}

// The lock reads a lock file it cannot create to learn its owner: a pipe in its place would hold
// the start for good. Anything but a file or a folder there (a folder is reported as such) is
// no lock of ours and is moved aside first. True when something was moved.
bool setAsideForeignLockFile(const QString& path)
{
    const QFileInfo info(path);
    if ((!info.exists() && !info.isSymLink()) || datafile::isRegularFile(path) || info.isDir())
        return false;
    return datafile::moveAsideQuietly(path);
}

// True when the translation of `language` was loaded and installed; German needs none.
bool installTranslation(QTranslator* translator, const QString& language)
{
    return language != QLatin1String("de") && translator->load(QStringLiteral(":/i18n/%1.qm").arg(language))
        && QCoreApplication::installTranslator(translator);
}

// The data folder cannot be used: said on standard error and in a small window, and the start
// ends with a non-zero status instead of passing for a second start.
int reportUnusableDataFolder(int argc, char** argv, const QString& dataFolder)
{
    QGuiApplication app(argc, argv);
    setNames();
    applyDesktopIdentity();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QTranslator translator;
    installTranslation(&translator, AppSettings::loadWithResult().settings.language);

    const QString reason = dataFolderProblem(dataFolder);
    const QString message = QCoreApplication::translate("klarvis::AppMain",
                                                        "KlarVis kann nicht starten: Der Datenordner „%1“ ist nicht "
                                                        "beschreibbar (%2).")
                                .arg(QDir::toNativeSeparators(dataFolder), reason);
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);

    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::quitRequested, &app, [] { QCoreApplication::quit(); });
    QQmlApplicationEngine engine;
    engine.setInitialProperties(
        {{QStringLiteral("folder"), QDir::toNativeSeparators(dataFolder)}, {QStringLiteral("reason"), reason}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/window/StartupErrorWindow.qml")));
    if (!engine.rootObjects().isEmpty())
        app.exec();
    return 1;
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
    QDir().mkpath(dataFolder);

    const bool foreignLockFile = setAsideForeignLockFile(dataFolder + QStringLiteral("/klarvis.lock"));
    auto* lockFile = new QLockFile(dataFolder + QStringLiteral("/klarvis.lock"));
    // A lock whose process is gone is taken over at once, however young it is.
    lockFile->setStaleLockTime(0);
    const LockOutcome lock = acquireLock(*lockFile);
    if (lock != LockOutcome::Locked) {
        delete lockFile;
        if (lock == LockOutcome::HeldByInstance)
            return handOverToRunningInstance(serverPath(dataFolder));
        return reportUnusableDataFolder(argc, argv, dataFolder);
    }

    const QStringList foreignLogFiles = setAsideForeignLogFiles();
    LogManager::install();
    for (const QString& path : foreignLogFiles)
        qWarning() << "[main] Unlesbare Log-Datei beiseitegelegt:" << path + QStringLiteral(".kaputt");
    if (foreignLockFile)
        qWarning() << "[main] Fremde Datei statt der Sperrdatei beiseitegelegt:"
                   << lockFile->fileName() + QStringLiteral(".kaputt");
    CrashHandler::install();
    // Before anything is saved, and while the lock keeps any other instance out.
    removeSaveLeftovers();

    auto* app = new QGuiApplication(argc, argv);
    setNames();
    applyDesktopIdentity();
    app->setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Before the context: it lets go of the signals when the loop ends, ahead of the context's
    // own tear-down, so a second signal can end a hung one.
    auto* signalWatcher = new UnixSignalWatcher(app);
    signalWatcher->setImmediateEndFiles(LogManager::currentLogPath(), lockFile->fileName());
    QObject::connect(signalWatcher, &UnixSignalWatcher::quitRequested, app, [] { QCoreApplication::quit(); });

    // The settings file is read once per start; the store gets this same record.
    const AppSettings settings = AppSettings::loadForStart();

    auto* translator = new QTranslator;
    const bool translatorInstalled = installTranslation(translator, settings.language);

    auto* engine = new QQmlApplicationEngine;
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

    auto* context = new AppContext(engine, translatorInstalled ? translator : nullptr, settings, app);
    context->registerQmlSingletons();

    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreationFailed, app, [] { QCoreApplication::exit(-1); },
        Qt::QueuedConnection);
    engine->load(mainUrl);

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

    const int exitCode = app->exec();

    delete server;
    delete engine;
    delete context;
    delete translator;
    delete app;
    delete lockFile;
    return exitCode;
}

} // namespace klarvis
