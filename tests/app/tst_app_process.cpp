#include "fixtures/test_app.h"
#include "profiles/telescope_profile_store.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>

using namespace klarvis;

namespace {

const QString kScope = QStringLiteral("11111111-2222-4333-8444-555555555555");

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

// The real program in a child process, with a root window of the test that drives the real
// backend and window: what reaches the disk when it ends, and how it opens on a hostile file.
class TestAppProcess : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_roots;

    std::unique_ptr<QProcess> startWithRoot(const QString& name, const QByteArray& qml)
    {
        const QString root = m_roots.filePath(name);
        test::writeFile(root, qml);
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::SeparateChannels);
        // The test's root window reads the data files back through a file URL.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QML_XHR_ALLOW_FILE_READ"), QStringLiteral("1"));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_broken_main"), {root});
        return process;
    }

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

private slots:
    void initTestCase() { test::setApplicationNames(); }

    void init()
    {
        QDir(test::dataFolder()).removeRecursively();
        test::dataFolder();
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                      + QStringLiteral("/OV-KlarVis-SingleInstance"));
    }

    // A marker change waits for a pause before it is written into the telescope; SIGTERM right
    // after it brings it to the disk in the about-to-quit path, before anything is torn down.
    void lastMarkerChangeSurvivesSigterm()
    {
        const QJsonObject scope{{"id", kScope}, {"name", "Newton"}};
        test::writeFile(TelescopeProfileStore::filePath(),
                        QJsonDocument(QJsonObject{{"formatVersion", 1},
                                                  {"activeProfileId", kScope},
                                                  {"profiles", QJsonArray{scope}}})
                            .toJson());
        QByteArray root = R"(
import QtQuick
import KlarVis

QtObject {
    // Connected after the application context, so it sees what the quit path has written.
    property Connections quitWatch: Connections {
        target: Qt.application
        function onAboutToQuit() {
            const request = new XMLHttpRequest()
            request.open("GET", "PROFILES_URL", false)
            request.send()
            const saved = JSON.parse(request.responseText).profiles[0]
            console.warn("at quit radius " + (saved.markers ? saved.markers.circle1.radius : "none"))
        }
    }
    // Once the event loop runs, so the program's own SIGTERM handling is in place.
    property Timer change: Timer {
        running: true
        interval: 0
        onTriggered: {
            Collimation.setWorkingProfile(Profiles.activeId)
            Collimation.circle1Radius = 321
            console.warn("marker set")
        }
    }
}
)";
        root.replace("PROFILES_URL", QUrl::fromLocalFile(TelescopeProfileStore::filePath()).toEncoded());
        auto process = startWithRoot(QStringLiteral("markers.qml"), root);
        QByteArray seen;
        QVERIFY2(waitForOutput(*process, seen, "marker set", 15000), seen.constData());
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(10000));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY2(seen.contains("at quit radius 321"), seen.constData());

        const QJsonObject saved = readJson(TelescopeProfileStore::filePath()).value("profiles").toArray().at(0).toObject();
        QCOMPARE(saved.value("markers").toObject().value("circle1").toObject().value("radius").toDouble(), 321.0);
    }

    // A window size from the settings file larger than every screen opens within the screen,
    // and what is saved back at closing is that bounded size.
    void hugeSavedWindowOpensOnTheScreen()
    {
        QJsonObject settings{{"settingsVersion", 1},
                             {"windowWidth", 1600},
                             {"windowHeight", 99999999},
                             {"windowX", 50},
                             {"windowY", 99999999},
                             {"windowMaximized", false}};
        test::writeFile(AppSettings::storagePath(), QJsonDocument(settings).toJson());
        auto process = startWithRoot(QStringLiteral("window.qml"), R"(
import QtQuick
import QtQuick.Window
import KlarVis

Main {
    id: main
    Timer {
        running: main.visible
        interval: 400
        onTriggered: {
            console.warn("geometry " + main.x + " " + main.y + " " + main.width + " " + main.height
                         + " screen " + main.screen.width + " " + main.screen.height)
            main.close()
        }
    }
}
)");
        QByteArray seen;
        QVERIFY2(waitForOutput(*process, seen, "geometry", 20000), seen.constData());
        QVERIFY(process->waitForFinished(10000));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitCode(), 0);

        const QJsonObject saved = readJson(AppSettings::storagePath());
        const int height = saved.value("windowHeight").toInt();
        const int y = saved.value("windowY").toInt();
        QVERIFY2(height >= 600 && height <= 1080, seen.constData());
        QVERIFY2(y >= 0 && y <= 1080 - 80, seen.constData());
        QCOMPARE(saved.value("windowWidth").toInt(), 1600);
    }
};

QTEST_GUILESS_MAIN(TestAppProcess)
#include "tst_app_process.moc"
