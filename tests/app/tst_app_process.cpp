#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile_store.h"
#include "settings/appsettings.h"

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <sys/stat.h>

using namespace klarvis;

namespace {

const QString kScope = QStringLiteral("11111111-2222-4333-8444-555555555555");

// A root that ends the start at once, through the usual quit.
const char* const kQuittingRoot = R"(
import QtQuick

QtObject {
    property Timer quit: Timer {
        running: true
        interval: 0
        onTriggered: Qt.quit()
    }
}
)";

// A root whose start never ends (far longer than any test waits): no event loop ever runs, so
// only a signal or the test ends the process.
const char* const kHangingRoot = R"(
import QtQuick

QtObject {
    Component.onCompleted: {
        console.warn("start hangs")
        const end = Date.now() + 600000
        while (Date.now() < end) {}
    }
}
)";

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray logText()
{
    return readBytes(test::dataFolder() + QStringLiteral("/logs/klarvis.log"));
}

// The kind of entry at `path` itself, links not followed: "file", "folder", "link", "pipe" or
// "none".
QString entryKind(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("none");
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("link");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("pipe");
    return S_ISREG(info.st_mode) ? QStringLiteral("file") : QStringLiteral("other");
}

// A telescope with a design and a corrector of its own, so the start writes both catalogues.
QJsonObject scopeWithOwnEntries()
{
    return {{"id", kScope},
            {"name", "Newton"},
            {"kind", "Eigenbau-Dobson"},
            {"correctorPresent", true},
            {"correctorName", "Eigener Reducer"},
            {"correctorFactor", 0.8}};
}

QByteArray profilesFile(const QJsonArray& scopes, const QString& active)
{
    return QJsonDocument(QJsonObject{{"formatVersion", 1}, {"activeProfileId", active}, {"profiles", scopes}}).toJson();
}

} // namespace

// The real program in a child process, with a root window of the test that drives the real
// backend and window: what reaches the disk when it ends, and how it opens on a hostile file.
class TestAppProcess : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_roots;

    qint64 m_usualStartMs = -1;
    // Files of the next child cannot grow past this many bytes (a full disk); 0: no bound.
    rlim_t m_childFileSizeLimit = 0;

    // `screen`: the size of the one screen the child gets, else the test's own screen.
    std::unique_ptr<QProcess> startWithRoot(const QString& name, const QByteArray& qml, const QSize& screen = {},
                                            const QProcessEnvironment& extra = {})
    {
        const QString root = m_roots.filePath(name);
        test::writeFile(root, qml);
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::SeparateChannels);
        // The test's root window reads the data files back through a file URL.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QML_XHR_ALLOW_FILE_READ"), QStringLiteral("1"));
        if (screen.isValid()) {
            const QString screens =
                m_roots.filePath(QStringLiteral("screens-%1x%2.json").arg(screen.width()).arg(screen.height()));
            test::writeFile(screens,
                            QStringLiteral(R"({ "screens": [ { "name": "laptop", "x": 0, "y": 0, "width": %1,
                "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })")
                                .arg(screen.width())
                                .arg(screen.height())
                                .toUtf8());
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screens);
        }
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        process->setProcessEnvironment(environment);
        if (const rlim_t limit = m_childFileSizeLimit; limit > 0)
            process->setChildProcessModifier([limit] { test::limitFileSizeInChild(limit); });
        process->start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_broken_main"), {root});
        return process;
    }

    // The real window, which says when it shows.
    static QByteArray shownWindowRoot()
    {
        return R"(
import QtQuick
import KlarVis

Main {
    onVisibleChanged: if (visible) console.warn("window shown")
}
)";
    }

    // Starts the real window and gives the milliseconds until it showed, -1 when it did not
    // within `ms`. The child runs on, for the caller to end.
    qint64 timeToWindow(std::unique_ptr<QProcess>& process, QByteArray& seen, int ms,
                        const QProcessEnvironment& extra = {})
    {
        QElapsedTimer clock;
        clock.start();
        process = startWithRoot(QStringLiteral("shown.qml"), shownWindowRoot(), {}, extra);
        return waitForOutput(*process, seen, "window shown", ms) ? clock.elapsed() : -1;
    }

    // How long the start takes with nothing damaged, measured once.
    qint64 usualStartMs()
    {
        if (m_usualStartMs < 0) {
            std::unique_ptr<QProcess> process;
            QByteArray seen;
            m_usualStartMs = timeToWindow(process, seen, 60000);
            endWithSigterm(*process, seen);
            test::resetDataFolder();
        }
        return m_usualStartMs;
    }

    static bool endWithSigterm(QProcess& process, QByteArray& seen)
    {
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        const bool ended = process.waitForFinished(30000);
        seen += process.readAllStandardError();
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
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
    void initTestCase()
    {
        test::setApplicationNames();
    }

    void init()
    {
        test::resetDataFolder();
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
        QVERIFY2(waitForOutput(*process, seen, "marker set", 60000), seen.constData());
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(30000));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY2(seen.contains("at quit radius 321"), seen.constData());

        const QJsonObject saved =
            readJson(TelescopeProfileStore::filePath()).value("profiles").toArray().at(0).toObject();
        QCOMPARE(saved.value("markers").toObject().value("circle1").toObject().value("radius").toDouble(), 321.0);
    }

    // The start takes the telescopes' correctors and designs into the catalogues and writes
    // them: a catalogue file it could not read whole goes beside the new one first, unchanged.
    void catalogueOfAnotherShapeIsKeptAtStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("taken");
        QTest::newRow("correctors.json") << "correctors.json"
                                         << "Eigener Reducer";
        QTest::newRow("telescope_types.json") << "telescope_types.json"
                                              << "Eigenbau-Dobson";
    }

    void catalogueOfAnotherShapeIsKeptAtStart()
    {
        QFETCH(QString, file);
        QFETCH(QString, taken);
        const QJsonObject scope{{"id", kScope},
                                {"name", "Newton"},
                                {"kind", "Eigenbau-Dobson"},
                                {"correctorPresent", true},
                                {"correctorName", "Eigener Reducer"},
                                {"correctorFactor", 0.8}};
        test::writeFile(TelescopeProfileStore::filePath(),
                        QJsonDocument(QJsonObject{{"formatVersion", 1}, {"profiles", QJsonArray{scope}}}).toJson());
        const QString path = test::dataFolder() + QLatin1Char('/') + file;
        const QByteArray damaged = R"({"formatVersion":1,"entries":["Mein Eintrag","Zweiter Eintrag"]})";
        test::writeFile(path, damaged);

        auto process = startWithRoot(QStringLiteral("quit.qml"), kQuittingRoot);
        QVERIFY(process->waitForFinished(20000));
        QCOMPARE(process->exitCode(), 0);

        QFile aside(path + QStringLiteral(".kaputt"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), damaged);
        const QJsonArray entries = readJson(path).value("entries").toArray();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).toObject().value("name").toString(), taken);
        QFile log(test::dataFolder() + QStringLiteral("/logs/klarvis.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Eigene Liste nur teilweise lesbar"));
    }

    // A file that could not be read goes aside under a name of its own: what an earlier start
    // set aside there (a file, or a folder with its content) stays, and the log says where each
    // went. In every store, as the start and a change of the preset switch write them.
    void earlierSetAsideCopiesStay_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QString>("earlier"); // "file" or "folder"
        QTest::addColumn<bool>("workOnTheTelescope");
        QTest::addColumn<QString>("logged");

        const QString profilePresets = QStringLiteral("profiles/%1/presets.json").arg(kScope);
        QTest::newRow("settings, unreadable") << "appsettings.json" << QByteArray("{\"language\": \"fr\", \"darkMo")
                                              << "file" << false << "als .kaputt.1 daneben";
        QTest::newRow("settings of another shape")
            << "appsettings.json" << QByteArray(R"({"settingsVersion": 1, "language": "fr", "darkMode": "ja"})")
            << "folder" << false << "Eine Kopie liegt jetzt als .kaputt.1 daneben";
        QTest::newRow("telescope list") << "profiles/profiles.json" << QByteArray(R"({"profiles": [ kaputt)") << "file"
                                        << false << "profiles.json.kaputt.1";
        QTest::newRow("corrector list of another layout")
            << "correctors.json" << QByteArray(R"([{"name": "MY-Koma-A", "factor": 1.0}])") << "file" << false
            << "correctors.json.kaputt.1";
        QTest::newRow("telescope designs of another layout")
            << "telescope_types.json" << QByteArray(R"({"formatVersion": 1, "entries": "Dobson"})") << "folder" << false
            << "telescope_types.json.kaputt.1";
        QTest::newRow("presets of the data folder") << "focus_presets.json" << QByteArray(R"({"presets": [ kap)")
                                                    << "file" << false << "focus_presets.json.kaputt.1";
        QTest::newRow("presets of a telescope")
            << profilePresets << QByteArray(R"({"presets": [ kap)") << "folder" << true << "presets.json.kaputt.1";
    }

    void earlierSetAsideCopiesStay()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, damaged);
        QFETCH(QString, earlier);
        QFETCH(bool, workOnTheTelescope);
        QFETCH(QString, logged);
        const QString data = test::dataFolder();
        test::writeFile(TelescopeProfileStore::filePath(), profilesFile({scopeWithOwnEntries()}, kScope));
        test::writeFile(AppSettings::storagePath(), R"({"settingsVersion": 1, "focusPresetsPersisted": true})");
        const QString path = data + QLatin1Char('/') + file;
        const QString first = path + QStringLiteral(".kaputt");
        if (earlier == QLatin1String("folder"))
            test::writeFile(first + QStringLiteral("/notizen.txt"), "vom ersten Mal");
        else
            test::writeFile(first, "vom ersten Mal");
        test::writeFile(path, damaged);

        QByteArray root = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer run: Timer {
        running: true
        interval: 0
        onTriggered: {
            if (WORK)
                Collimation.setWorkingProfile(Profiles.activeId)
            Collimation.focusPresetsPersisted = false
            Qt.quit()
        }
    }
}
)";
        root.replace("WORK", workOnTheTelescope ? "true" : "false");
        auto process = startWithRoot(QStringLiteral("aside.qml"), root);
        QVERIFY(process->waitForFinished(60000));
        const QByteArray seen = process->readAllStandardError();
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, seen.constData());

        QCOMPARE(readBytes(earlier == QLatin1String("folder") ? first + QStringLiteral("/notizen.txt") : first),
                 QByteArray("vom ersten Mal"));
        QCOMPARE(readBytes(path + QStringLiteral(".kaputt.1")), damaged);
        QVERIFY2(logText().contains(logged.toUtf8()), logText().right(3000).constData());
    }

    // No save writes through a link onto a file elsewhere, nor turns a pipe into a file: such an
    // entry in the place of a file the program writes goes aside, the link itself with its
    // target untouched, and a regular file is written.
    void saveWritesThroughNoLink_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("entry"); // "link to a file", "link to a pipe" or "pipe"
        QTest::newRow("backup is a link to a text file") << "appsettings.json.bak"
                                                         << "link to a file";
        QTest::newRow("backup is a link to a pipe") << "appsettings.json.bak"
                                                    << "link to a pipe";
        QTest::newRow("backup is a pipe") << "appsettings.json.bak"
                                          << "pipe";
        QTest::newRow("settings file is a link") << "appsettings.json"
                                                 << "link to a file";
        QTest::newRow("telescope list is a link") << "profiles/profiles.json"
                                                  << "link to a file";
    }

    void saveWritesThroughNoLink()
    {
        QFETCH(QString, file);
        QFETCH(QString, entry);
        const QString data = test::dataFolder();
        QTemporaryDir outside;
        const QString second = QStringLiteral("22222222-3333-4444-8555-666666666666");
        const QByteArray profiles = profilesFile({QJsonObject{{"id", kScope}, {"name", "Newton"}},
                                                  QJsonObject{{"id", second}, {"name", "Refraktor"}}},
                                                 kScope);
        const QByteArray settings = R"({"settingsVersion": 1, "language": "de", "darkMode": false})";
        const QByteArray own = file.startsWith(QLatin1String("profiles")) ? profiles
            : file.endsWith(QLatin1String(".json"))                       ? settings
                                                                          : QByteArray("meine Notizen\n");
        const QString target = outside.filePath(QStringLiteral("eigene-datei"));
        const QString path = data + QLatin1Char('/') + file;
        test::writeFile(AppSettings::storagePath(), settings);
        test::writeFile(TelescopeProfileStore::filePath(), profiles);
        QFile::remove(path);
        if (entry == QLatin1String("link to a pipe"))
            test::makePipe(target);
        else
            test::writeFile(target, own);
        if (entry == QLatin1String("pipe"))
            test::makePipe(path);
        else
            QVERIFY(QFile::link(target, path));

        auto process = startWithRoot(QStringLiteral("links.qml"), R"(
import QtQuick
import KlarVis

QtObject {
    property Timer run: Timer {
        running: true
        interval: 0
        onTriggered: {
            Settings.darkMode = !Settings.darkMode
            Profiles.setActiveProfile(Profiles.list[Profiles.list.length - 1].id)
            Qt.quit()
        }
    }
}
)");
        const bool ended = process->waitForFinished(60000);
        const QByteArray seen = process->readAllStandardError();
        QVERIFY2(ended && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, seen.constData());

        // The entry outside the data folder is as it was.
        if (entry == QLatin1String("link to a pipe"))
            QCOMPARE(entryKind(target), QStringLiteral("pipe"));
        else if (entry == QLatin1String("link to a file"))
            QCOMPARE(readBytes(target), own);
        // In its place a regular file with what the program wrote; the entry itself aside.
        QCOMPARE(entryKind(path), QStringLiteral("file"));
        QCOMPARE(entryKind(path + QStringLiteral(".kaputt")), entry == QLatin1String("pipe") ? "pipe" : "link");
        if (entry != QLatin1String("pipe"))
            QCOMPARE(QFileInfo(path + QStringLiteral(".kaputt")).symLinkTarget(), target);
        if (file == QLatin1String("appsettings.json"))
            QCOMPARE(readJson(path).value("darkMode").toBool(), true);
        else if (file.startsWith(QLatin1String("profiles")))
            QCOMPARE(readJson(path).value("activeProfileId").toString(), second);
        else
            QCOMPARE(readBytes(path), settings);
        QVERIFY2(logText().contains("an Stelle der Datei beiseitegelegt"), logText().right(3000).constData());
    }

    // Settings read only in part are kept by a copy before anything replaces them. Where no copy
    // can be made (a full disk), the file is not written over, the store says it could not
    // save, and the log says why; a folder in the way of the first name takes nothing: the copy
    // takes the next.
    void settingsNotOverwrittenWithoutACopy_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("a folder named appsettings.json.kaputt") << "folder";
    }

    void settingsNotOverwrittenWithoutACopy()
    {
        QFETCH(QString, obstacle);
        const QString path = AppSettings::storagePath();
        QJsonObject settings{{"settingsVersion", 1}, {"language", "en"}, {"darkMode", "ja"}, {"showTooltips", false}};
        // Larger than the bound of the full disk, which the settings as written stay below.
        settings.insert("zukunft", QString(200 * 1000, QLatin1Char('x')));
        const QByteArray text = QJsonDocument(settings).toJson();
        test::writeFile(path, text);
        if (obstacle == QLatin1String("folder"))
            test::writeFile(path + QStringLiteral(".kaputt/notizen.txt"), "vom ersten Mal");
        else
            m_childFileSizeLimit = 64 * 1000;

        auto process = startWithRoot(QStringLiteral("settings.qml"), R"(
import QtQuick
import KlarVis

QtObject {
    property Connections failures: Connections {
        target: Settings
        function onSaveFailed() { console.warn("settings save failed") }
    }
    property Timer change: Timer {
        running: true
        interval: 0
        onTriggered: {
            Settings.showZoomOverlay = !Settings.showZoomOverlay
            quit.start()
        }
    }
    // Well after the deferred save of the store.
    property Timer quit: Timer {
        interval: 1500
        onTriggered: Qt.quit()
    }
}
)");
        m_childFileSizeLimit = 0;
        const bool ended = process->waitForFinished(60000);
        const QByteArray seen = process->readAllStandardError();
        QVERIFY2(ended && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, seen.constData());

        const QByteArray log = logText();
        if (obstacle == QLatin1String("disk full")) {
            QCOMPARE(readBytes(path), text);
            QVERIFY2(seen.contains("settings save failed"), seen.constData());
            QVERIFY2(log.contains("Sie liess sich nicht beiseitelegen")
                         && log.contains("[Settings] nicht gespeichert:"),
                     log.right(3000).constData());
            QCOMPARE(entryKind(path + QStringLiteral(".kaputt")), QStringLiteral("none"));
        } else {
            QCOMPARE(readBytes(path + QStringLiteral(".kaputt/notizen.txt")), QByteArray("vom ersten Mal"));
            QCOMPARE(readBytes(path + QStringLiteral(".kaputt.1")), text);
            QVERIFY2(!seen.contains("settings save failed"), seen.constData());
            const QJsonObject saved = readJson(path);
            QCOMPARE(saved.value("language").toString(), QStringLiteral("en"));
            QCOMPARE(saved.value("showZoomOverlay").toBool(), false);
        }
    }

    // A telescope list that could not be read is no first start: the home page of the real
    // window says so and where the file was set aside, instead of the welcome.
    void unreadableTelescopeListIsNoFirstStart_data()
    {
        QTest::addColumn<QByteArray>("damaged"); // empty: a folder in the file's place
        QTest::newRow("not JSON") << QByteArray("{\"profiles\": [ {\"id\": \"11111111-2222-4333-8444-5555");
        QTest::newRow("a list at the top") << QByteArray(R"([{"name": "Newton"}])");
        QTest::newRow("the list under another name") << QByteArray(R"({"teleskope": [{"name": "Newton"}]})");
        QTest::newRow("a folder") << QByteArray();
    }

    void unreadableTelescopeListIsNoFirstStart()
    {
        QFETCH(QByteArray, damaged);
        const QString path = TelescopeProfileStore::filePath();
        if (damaged.isEmpty())
            test::writeFile(path + QStringLiteral("/notizen.txt"), "vom ersten Mal");
        else
            test::writeFile(path, damaged);

        auto process = startWithRoot(QStringLiteral("home.qml"), R"(
import QtQuick
import KlarVis

Main {
    id: main

    function findPart(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findPart(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // Once the home page is there, what it shows.
    Timer {
        running: main.visible
        interval: 100
        repeat: true
        onTriggered: {
            const welcome = main.findPart(main.contentItem, "firstStart")
            if (!welcome)
                return
            stop()
            const notice = main.findPart(main.contentItem, "unreadableList")
            const where = main.findPart(main.contentItem, "setAsidePath")
            console.warn("home welcome " + welcome.visible + " notice " + (notice ? notice.visible : "none")
                         + " path [" + (where ? where.text : "") + "]")
            main.close()
        }
    }
}
)");
        QByteArray seen;
        QVERIFY2(waitForOutput(*process, seen, "home welcome", 60000), seen.constData());
        QVERIFY(process->waitForFinished(30000));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitCode(), 0);

        const QString aside = path + QStringLiteral(".kaputt");
        QVERIFY2(seen.contains(QStringLiteral("home welcome false notice true path [%1]").arg(aside).toUtf8()),
                 seen.constData());
        if (damaged.isEmpty()) {
            QCOMPARE(readBytes(aside + QStringLiteral("/notizen.txt")), QByteArray("vom ersten Mal"));
        } else {
            QCOMPARE(readBytes(aside), damaged);
            // The file itself waits for the first save, so the next start says the same.
            QCOMPARE(readBytes(path), damaged);
        }
    }

    // No file in the data folder holds the start: what is not a regular file (a pipe would be
    // waited on for good) is not read, and what is far larger than its kind is not read whole
    // or laid out at start. The window shows in the usual time, and SIGTERM ends the program.
    void damagedFileDoesNotHoldTheStart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::newRow("server.json is a pipe") << "server.json"
                                               << "pipe";
        QTest::newRow("appsettings.json is a pipe") << "appsettings.json"
                                                    << "pipe";
        QTest::newRow("crash.txt is a pipe") << "crash.txt"
                                             << "pipe";
        QTest::newRow("profiles.json is a pipe") << "profiles/profiles.json"
                                                 << "pipe";
        QTest::newRow("legal-docs.json is a pipe") << "legal-docs.json"
                                                   << "pipe";
        QTest::newRow("the log is a pipe") << "logs/klarvis.log"
                                           << "pipe";
        QTest::newRow("the lock file is a pipe") << "klarvis.lock"
                                                 << "pipe";
        QTest::newRow("crash.txt of 53 MB") << "crash.txt"
                                            << "large";
        QTest::newRow("legal-docs.json of 60 MB") << "legal-docs.json"
                                                  << "large";
    }

    void damagedFileDoesNotHoldTheStart()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        const qint64 usual = usualStartMs();
        QVERIFY(usual > 0);
        const QString path = test::dataFolder() + QLatin1Char('/') + file;
        QProcessEnvironment extra;
        if (file == QLatin1String("server.json")) {
            QFile::remove(path);
            // Without a usable server.json the built-in service addresses apply; their lookup is
            // refused in the child.
            extra.insert(QStringLiteral("KLARVIS_TEST_MAKERS_HOST"), QStringLiteral("refuse"));
        }
        if (kind == QLatin1String("pipe")) {
            test::makePipe(path);
        } else if (file == QLatin1String("crash.txt")) {
            QByteArray report = "=== klarVis Crash Report ===\r\nExceptionCode: 0xC0000005 (ACCESS_VIOLATION)\r\n";
            const QByteArray line = "2026-01-01 00:00:00.000 [INF] [Kamera] eine Zeile aus dem Log des Absturzes\r\n";
            report.reserve(54 * 1024 * 1024);
            while (report.size() < 53 * 1000 * 1000)
                report += line;
            test::writeFile(path, report);
        } else {
            QByteArray text =
                QByteArray("Ein Absatz der Bedingungen, lang genug zum Umbrechen. ").repeated(64) + "\\n\\n";
            text = text.repeated(60 * 1000 * 1000 / text.size());
            test::writeFile(path,
                            "{\"eulaVersion\": \"2.0\", \"privacyVersion\": \"1.0\", \"privacyMarkdown\": "
                            "\"# Datenschutz\", \"eulaMarkdown\": \""
                                + text + "\"}");
        }

        std::unique_ptr<QProcess> process;
        QByteArray seen;
        // A held start never shows a window (a pipe waits for good, a huge text laid out takes
        // minutes); the bound is far above a busy machine's start, so load does not pass for a hold.
        const qint64 bound = std::max<qint64>(60000, 5 * usual);
        const qint64 shownAfter = timeToWindow(process, seen, int(bound), extra);
        QVERIFY2(shownAfter >= 0,
                 qPrintable(QStringLiteral("no window within %1 ms (usually %2 ms)\n%3")
                                .arg(bound)
                                .arg(usual)
                                .arg(QString::fromUtf8(seen.right(2000)))));
        QVERIFY2(endWithSigterm(*process, seen), seen.right(2000).constData());
    }

    // A start that hangs has no event loop to read a termination signal: the signal ends the
    // process at once, after a line in the log and the removal of the lock file.
    void terminationSignalWhileTheStartHangs()
    {
        auto process = startWithRoot(QStringLiteral("hanging.qml"), kHangingRoot);
        QByteArray seen;
        QVERIFY2(waitForOutput(*process, seen, "start hangs", 60000), seen.constData());
        const QString lock = test::dataFolder() + QStringLiteral("/klarvis.lock");
        QVERIFY(QFileInfo::exists(lock));
        ::kill(static_cast<pid_t>(process->processId()), SIGTERM);
        QVERIFY2(process->waitForFinished(60000), seen.constData());
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(process->exitCode(), SIGTERM);
        QVERIFY(!QFileInfo::exists(lock));
        QFile log(test::dataFolder() + QStringLiteral("/logs/klarvis.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray lines = log.readAll();
        QVERIFY2(lines.endsWith(
                     "[WRN] [main] Signal 15 ohne laufende Ereignisschleife empfangen — Programm endet sofort\n"),
                 lines.right(500).constData());
    }

    // A second start beside an instance that holds the lock but takes no activation (its start
    // hangs) does not end without a word: it says so on stderr and leaves the lock alone.
    void secondStartBesideAHungInstanceSaysSo()
    {
        auto hung = startWithRoot(QStringLiteral("hung.qml"), kHangingRoot);
        QByteArray seen;
        QVERIFY2(waitForOutput(*hung, seen, "start hangs", 60000), seen.constData());

        QProcess second;
        second.setProcessChannelMode(QProcess::SeparateChannels);
        second.start(QStringLiteral(KLARVIS_BINARY));
        QVERIFY(second.waitForFinished(120000));
        const QByteArray said = second.readAllStandardError();
        QVERIFY2(second.exitStatus() == QProcess::NormalExit,
                 qPrintable(QStringLiteral("signal %1: %2").arg(second.exitCode()).arg(QString::fromUtf8(said))));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(said.contains(QStringLiteral("KlarVis läuft bereits (Prozess %1)").arg(hung->processId()).toUtf8()),
                 said.constData());
        QVERIFY(QFileInfo::exists(test::dataFolder() + QStringLiteral("/klarvis.lock")));

        ::kill(static_cast<pid_t>(hung->processId()), SIGTERM);
        QVERIFY(hung->waitForFinished(60000));
    }

    // What saves killed half-way left behind goes at the next start: the save file's
    // temporaries of the program's own files, in their own folders; nothing else.
    void startRemovesSaveLeftovers()
    {
        const QString data = test::dataFolder();
        const QString scope = data + QStringLiteral("/profiles/") + kScope;
        const QStringList leftovers = {data + "/appsettings.json.Ab3xYz",       data + "/appsettings.json.bak.q1W2e3",
                                       data + "/focus_presets.json.000aaa",     data + "/correctors.json.ZZZZZZ",
                                       data + "/profiles/profiles.json.Qw12Er", scope + "/presets.json.Zz9Yy8"};
        const QStringList kept = {data + "/appsettings.json.kaputt",       data + "/notes.txt.Ab3xYz",
                                  data + "/profiles/profiles.json.kaputt", data + "/profiles/fremd/presets.json.Ab3xYz",
                                  data + "/appsettings.json.Ab3xYz7",      data + "/logs/klarvis.log.Ab3xYz"};
        for (const QString& path : leftovers + kept)
            test::writeFile(path, "{\"halb\": ");

        auto process = startWithRoot(QStringLiteral("quit.qml"), kQuittingRoot);
        QVERIFY(process->waitForFinished(60000));
        QCOMPARE(process->exitCode(), 0);
        for (const QString& path : leftovers)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    }

    // The first start on a laptop screen opens the window on it, title bar and edges included;
    // a saved place off the screen (left by an earlier start) is brought back onto it.
    void startOnASmallScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("1366 x 768, first start") << QSize(1366, 768) << QByteArray();
        QTest::newRow("1280 x 800, first start") << QSize(1280, 800) << QByteArray();
        // Screens no larger than the window's usual minimum: the window fits in the room they leave.
        QTest::newRow("1024 x 600, first start") << QSize(1024, 600) << QByteArray();
        QTest::newRow("800 x 600, first start") << QSize(800, 600) << QByteArray();
        QTest::newRow("1366 x 768, saved off the screen")
            << QSize(1366, 768)
            << QByteArray(R"({"settingsVersion": 1, "windowWidth": 1600, "windowHeight": 950, "windowX": -100,
                             "windowY": -25, "windowMaximized": false})");
    }

    void startOnASmallScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QByteArray, settings);
        if (!settings.isEmpty())
            test::writeFile(AppSettings::storagePath(), settings);
        auto process = startWithRoot(QStringLiteral("small.qml"), R"(
import QtQuick
import KlarVis

Main {
    id: main
    // Once shown, as placed before showing; the event after the change, not a time.
    Timer {
        running: main.visible
        interval: 0
        onTriggered: {
            console.warn("geometry " + main.x + " " + main.y + " " + main.width + " " + main.height
                         + " minimum " + main.minimumWidth + " " + main.minimumHeight)
            main.close()
        }
    }
}
)",
                                     screen);
        QByteArray seen;
        QVERIFY2(waitForOutput(*process, seen, "geometry", 60000), seen.constData());
        QVERIFY(process->waitForFinished(30000));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitCode(), 0);

        const QRegularExpressionMatch shown =
            QRegularExpression(QStringLiteral("geometry (-?\\d+) (-?\\d+) (\\d+) (\\d+) minimum (\\d+) (\\d+)"))
                .match(QString::fromUtf8(seen));
        QVERIFY2(shown.hasMatch(), seen.constData());
        // A window manager holds the window to its minimum size, which this platform does not.
        const QRect window(shown.captured(1).toInt(), shown.captured(2).toInt(),
                           std::max(shown.captured(3).toInt(), shown.captured(5).toInt()),
                           std::max(shown.captured(4).toInt(), shown.captured(6).toInt()));
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(window), seen.constData());
        // What the closing stores opens the same way next time.
        const QJsonObject saved = readJson(AppSettings::storagePath());
        const QRect stored(saved.value("windowX").toInt(), saved.value("windowY").toInt(),
                           saved.value("windowWidth").toInt(), saved.value("windowHeight").toInt());
        QVERIFY2(QRect(QPoint(0, 0), screen).contains(stored), QJsonDocument(saved).toJson().constData());
    }

    // A window size from the settings file larger than every screen opens within the screen,
    // and what is saved back at closing is that bounded size.
    void hugeSavedWindowOpensOnTheScreen()
    {
        QJsonObject settings{{"settingsVersion", 1}, {"windowWidth", 1600}, {"windowHeight", 99999999},
                             {"windowX", 50},        {"windowY", 99999999}, {"windowMaximized", false}};
        test::writeFile(AppSettings::storagePath(), QJsonDocument(settings).toJson());
        auto process = startWithRoot(QStringLiteral("window.qml"), R"(
import QtQuick
import QtQuick.Window
import KlarVis

Main {
    id: main
    Timer {
        running: main.visible
        interval: 0
        onTriggered: {
            console.warn("geometry " + main.x + " " + main.y + " " + main.width + " " + main.height
                         + " screen " + main.screen.width + " " + main.screen.height)
            main.close()
        }
    }
}
)");
        QByteArray seen;
        QVERIFY2(waitForOutput(*process, seen, "geometry", 60000), seen.constData());
        QVERIFY(process->waitForFinished(30000));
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
