#include "app/app_main.h"

#include "app/app_context.h"
#include "app/unix_signal_watcher.h"
#include "log/crash_handler.h"
#include "log/log_manager.h"
#include "settings/appsettings.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTranslator>

#include <sys/stat.h>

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

// The socket lives in the user's runtime folder, so other users can neither reach nor squat it.
QString serverPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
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

int handOverToRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(serverPath(), QIODevice::ReadWrite);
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

} // namespace

QUrl defaultMainUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/KlarVis/Main.qml"));
}

int runApplication(int argc, char** argv, const QUrl& mainUrl)
{
    setNames();
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataFolder);

    auto* lockFile = new QLockFile(dataFolder + QStringLiteral("/klarvis.lock"));
    // A lock whose process is gone is taken over at once, however young it is.
    lockFile->setStaleLockTime(0);
    if (!lockFile->tryLock(100)) {
        delete lockFile;
        return handOverToRunningInstance();
    }

    LogManager::install();
    CrashHandler::install();

    auto* app = new QGuiApplication(argc, argv);
    setNames();
    app->setQuitOnLastWindowClosed(false);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // The settings file is read once per start; the store gets this same record.
    const AppSettings settings = AppSettings::loadForStart();

    auto* translator = new QTranslator;
    bool translatorInstalled = false;
    if (settings.language != QLatin1String("de")
        && translator->load(QStringLiteral(":/i18n/%1.qm").arg(settings.language))) {
        translatorInstalled = QCoreApplication::installTranslator(translator);
    }

    auto* engine = new QQmlApplicationEngine;
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));

    auto* context = new AppContext(engine, translatorInstalled ? translator : nullptr, settings, app);
    context->registerQmlSingletons();

    QObject::connect(
        engine, &QQmlApplicationEngine::objectCreationFailed, app, [] { QCoreApplication::exit(-1); },
        Qt::QueuedConnection);
    engine->load(mainUrl);

    const QString socketPath = serverPath();
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!removeStaleServer(socketPath)) {
        qWarning() << "[main] QLocalServer konnte nicht starten:"
                   << QStringLiteral("%1 ist belegt und kein Socket").arg(socketPath)
                   << "— Activate-on-Second-Launch deaktiviert";
    } else if (!server->listen(socketPath)) {
        qWarning() << "[main] QLocalServer konnte nicht starten:" << server->errorString()
                   << "— Activate-on-Second-Launch deaktiviert";
    }
    QObject::connect(server, &QLocalServer::newConnection, app, [server, engine] { activate(server, engine); });

    auto* signalWatcher = new UnixSignalWatcher(app);
    QObject::connect(signalWatcher, &UnixSignalWatcher::quitRequested, app, [] { QCoreApplication::quit(); });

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
