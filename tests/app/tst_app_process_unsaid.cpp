// What the real program has to say once is on disk from the moment it arises: a run killed before
// its window said it leaves it to the next start, which says it in its own words, and only the
// window that showed it for its time ends it.

#include "app/startup_status.h"
#include "core/held_versions.h"
#include "fixtures/app_launcher.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/telescope_files.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/telescope_removal.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using namespace klarvis;
using namespace klarvis::test;

namespace {

// Changes a setting, so that the settings are saved, and says so once the start says `KIND`.
constexpr const char* kChangingRoot = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer change: Timer {
        running: true
        interval: 0
        onTriggered: Settings.darkMode = true
    }
    property Connections notices: Connections {
        target: Startup
        function onDataNoticesChanged() {
            for (let i = 0; i < Startup.dataNotices.length; ++i) {
                if (Startup.dataNotices[i].kind === "KIND")
                    console.warn("arisen")
            }
        }
    }
}
)";

// The real window: tells what the start says once it may show, and ends once the window has
// shown it for its time (when SHOW).
constexpr const char* kTellingRoot = R"(
import QtQuick
import KlarVis

Main {
    property Timer tell: Timer {
        running: Startup.ready
        interval: 0
        onTriggered: {
            let said = []
            for (let i = 0; i < Startup.dataNotices.length; ++i)
                said.push(Startup.dataNotices[i].kind)
            console.warn("said=[" + said.join(",") + "]")
            if (!SHOW)
                Qt.quit()
        }
    }
    property Timer end: Timer {
        running: Startup.ready && SHOW
        interval: SAID_AFTER
        onTriggered: Qt.quit()
    }
}
)";

// The real window, where the user changes a setting CHANGES times, a while apart, and then
// leaves the window up for a while, as long as two notices take to count as said.
constexpr const char* kChangingWindowRoot = R"(
import QtQuick
import KlarVis

Main {
    property int changes: 0
    property Timer change: Timer {
        running: Startup.ready
        interval: 1500
        repeat: true
        onTriggered: {
            if (changes === CHANGES) {
                stop()
                end.start()
                return
            }
            Settings.darkMode = !Settings.darkMode
            changes += 1
        }
    }
    property Timer end: Timer {
        interval: LINGER
        onTriggered: Qt.quit()
    }
}
)";

} // namespace

class TestAppProcessUnsaid : public QObject
{
    Q_OBJECT

    AppLauncher m_app;

    // What the next start says, with the window shown for the notices' time (`show`) or not.
    QByteArray tell(bool show)
    {
        QByteArray root = kTellingRoot;
        root.replace("SHOW", show ? "true" : "false");
        root.replace("SAID_AFTER", QByteArray::number(StartupStatus::kSaidAfterMs + 1000));
        auto process = m_app.startWithRoot(QStringLiteral("telling.qml"), root);
        if (!process->waitForFinished(scaledMs(60000)))
            process->kill();
        process->waitForFinished(scaledMs(10000));
        const QByteArray told = process->readAllStandardError();
        const qsizetype at = told.indexOf("said=[");
        return at < 0 ? told.right(3000) : told.mid(at, told.indexOf(']', at) - at + 1);
    }

private slots:
    void initTestCase()
    {
        setApplicationNames();
    }

    void init()
    {
        AppLauncher::startAfresh();
    }

    // What the run has to say arises at its start (a list put back where a save cut off had left
    // its name empty: killed in the splash) or while it runs (another program's version kept, a
    // file system that cannot guard the lists: killed before any window said it). The next start
    // says it in its own words, again while no window showed it for its time, and not once one did.
    void killedRunLeavesItToTheNextStart_data()
    {
        QTest::addColumn<QString>("arises");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a list put back at the start, killed in the splash") << "start"
                                                                            << "putBack";
        QTest::newRow("another program's version kept, killed before it was said") << "inplace"
                                                                                   << "otherVersionKept";
        QTest::newRow("a file system that cannot guard the lists, killed before it was said") << "unguarded"
                                                                                              << "unguardedFileSystem";
    }

    void killedRunLeavesItToTheNextStart()
    {
        QFETCH(QString, arises);
        QFETCH(QString, kind);
        writeFile(AppSettings::storagePath(), R"({"settingsVersion": 1})");
        const QString list = TelescopeProfileStore::filePath();
        const auto scopes = [](const QString& name) {
            QJsonObject scope = scopeWithOwnEntries();
            scope.insert("name", name);
            return profilesFile({scope}, kScope);
        };
        std::unique_ptr<QProcess> process;
        if (arises == QLatin1String("start")) {
            // A save of the list killed once its old version had gone to a kept name.
            auto& versions = datafile::HeldVersions::instance();
            versions.clear();
            holdWritten(list, scopes(QStringLiteral("Eigen")));
            QVERIFY(endSaveAt(list, scopes(QStringLiteral("Eigen neu")), saveStepNamed(QStringLiteral("put in place")),
                              SaveFileSystem::NoExchange, SaveEnd::Kill));
            versions.clear();
            QVERIFY(!QFile::exists(list));
            process = m_app.startWithRoot(QStringLiteral("hanging.qml"), kHangingRoot);
            QByteArray seen;
            QVERIFY2(AppLauncher::waitForOutput(*process, seen, "start hangs", scaledMs(60000)),
                     seen.right(3000).constData());
            QVERIFY(QFile::exists(list));
        } else {
#ifdef __SANITIZE_ADDRESS__
            QSKIP("A preloaded library does not go with the sanitizer's runtime");
#endif
            // The settings' save meets another program's version written into the file, or a
            // file system without the exchange, links or the rename that replaces nothing.
            QProcessEnvironment extra;
            extra.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KLARVIS_KILL_STEP_SHIM));
            extra.insert(QStringLiteral("KLARVIS_KILL_PREFIX"), AppSettings::storagePath());
            if (arises == QLatin1String("unguarded")) {
                extra.insert(QStringLiteral("KLARVIS_KILL_UNGUARDED"), QStringLiteral("1"));
            } else {
                const QString version = dataFolder() + QStringLiteral("/../anderes.json");
                writeFile(version, R"({"settingsVersion": 1, "language": "fr"})");
                extra.insert(QStringLiteral("KLARVIS_KILL_WRITE_AT"), QStringLiteral("1"));
                extra.insert(QStringLiteral("KLARVIS_KILL_WRITER"), QStringLiteral("inplace"));
                extra.insert(QStringLiteral("KLARVIS_KILL_VERSION"), version);
            }
            QByteArray root = kChangingRoot;
            root.replace("KIND", kind.toUtf8());
            process = m_app.startWithRoot(QStringLiteral("changing.qml"), root, {}, extra);
            QByteArray seen;
            QVERIFY2(AppLauncher::waitForOutput(*process, seen, "arisen", scaledMs(60000)),
                     seen.right(3000).constData());
        }
        ::kill(pid_t(process->processId()), SIGKILL);
        QVERIFY(process->waitForFinished(scaledMs(10000)));

        const auto says = [&kind](const QByteArray& told) {
            return kind == QLatin1String("putBack")
                ? told.contains("listTakenBack") || told.contains("savedVersionPutInPlace")
                : told.contains("said=[") && told.contains(kind.toUtf8());
        };
        const QByteArray unseen = tell(false);
        QVERIFY2(says(unseen), unseen.constData());
        QVERIFY2(!unseen.contains("keptCopiesFound"), unseen.constData());
        const QByteArray shown = tell(true);
        QVERIFY2(says(shown), shown.constData());
        const QByteArray after = tell(false);
        QVERIFY2(after.startsWith("said=[") && !says(after), after.constData());
    }

    // A start that put a list back, or settled a telescope's removal that a kill had cut off,
    // killed right after each of its own changes to the data folder (before any window, before
    // the settings held what it had to say): the next start says what it did, and a window that
    // showed it for its time ends it.
    void startKilledAfterEachOfItsChangesLeavesItToTheNextStart_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a list put back") << "put back"
                                         << "listTakenBack";
        QTest::newRow("a removal finished") << "finished"
                                            << "telescopeRemovalFinished";
        QTest::newRow("a removal undone") << "undone"
                                          << "telescopeRemovalUndone";
    }

    void startKilledAfterEachOfItsChangesLeavesItToTheNextStart()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("A preloaded library does not go with the sanitizer's runtime");
#endif
        QFETCH(QString, change);
        QFETCH(QString, kind);
        const QString list = TelescopeProfileStore::filePath();
        const QString folder = TelescopeProfileStore::profileDirectory(kScope);
        const auto layOut = [&] {
            AppLauncher::startAfresh();
            auto& versions = datafile::HeldVersions::instance();
            versions.clear();
            writeFile(AppSettings::storagePath(), R"({"settingsVersion": 1})");
            QJsonObject scope = scopeWithOwnEntries();
            scope.insert("name", "Newton");
            QJsonObject other{{"id", "22222222-3333-4444-8555-666666666666"}, {"name", "Refraktor"}};
            if (change == QLatin1String("put back")) {
                // A save of the list killed once its old version had gone to a kept name.
                holdWritten(list, profilesFile({scope}, kScope));
                scope.insert("name", "Newton neu");
                return endSaveAt(list, profilesFile({scope}, kScope), saveStepNamed(QStringLiteral("put in place")),
                                 SaveFileSystem::NoExchange, SaveEnd::Kill)
                    && !QFile::exists(list);
            }
            // A removal killed once its record lay there, before or after the list lost the telescope.
            writeFile(folder + QStringLiteral("/photo-0123abcd.jpg"), "jpeg");
            writeFile(list, change == QLatin1String("undone") ? profilesFile({scope, other}, kScope)
                                                               : profilesFile({other}, other.value("id").toString()));
            return telescoperemoval::begin(kScope, QStringLiteral("Newton")).ok();
        };
        // Every step of the start on the data folder's names is counted; it is killed before each
        // from its first change of the list (or of the telescope's folder and its record) to the
        // first step after its last one.
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KLARVIS_KILL_STEP_SHIM));
        extra.insert(QStringLiteral("KLARVIS_KILL_PREFIX"), dataFolder());
        const auto startHanging = [&](int killAt) {
            extra.insert(QStringLiteral("KLARVIS_KILL_AT"), QString::number(killAt));
            auto process = m_app.startWithRoot(QStringLiteral("hanging.qml"), kHangingRoot, {}, extra);
            QByteArray seen;
            AppLauncher::waitForOutput(*process, seen, "start hangs", scaledMs(60000));
            if (process->state() != QProcess::NotRunning)
                ::kill(pid_t(process->processId()), SIGKILL);
            process->waitForFinished(scaledMs(10000));
            return seen + process->readAllStandardError();
        };
        const auto says = [&kind](const QByteArray& told) { return told.contains(kind.toUtf8()); };

        QVERIFY(layOut());
        const QByteArray whole = startHanging(0);
        QVERIFY2(whole.contains("start hangs"), whole.right(3000).constData());
        const QString changed = change == QLatin1String("put back") ? list : folder;
        int first = 0;
        int last = 0;
        static const QRegularExpression stepLine(QStringLiteral("^kill-step (\\d+) \\S+ (.*)$"),
                                                 QRegularExpression::MultilineOption);
        for (auto it = stepLine.globalMatch(QString::fromUtf8(whole)); it.hasNext();) {
            const QRegularExpressionMatch line = it.next();
            if (!line.captured(2).startsWith(changed))
                continue;
            last = line.captured(1).toInt();
            first = first == 0 ? last : first;
        }
        QVERIFY2(first > 0, whole.right(3000).constData());
        const int steps = last + 1;
        for (int step = first; step <= steps; ++step) {
            QVERIFY(layOut());
            const QByteArray killed = startHanging(step);
            const QByteArray at = "kill-step " + QByteArray::number(step) + ' ';
            QVERIFY2(killed.contains(at) && !killed.contains("start hangs"), killed.right(3000).constData());
            const QByteArray unseen = tell(false);
            QVERIFY2(says(unseen), qPrintable(QStringLiteral("killed at step %1 of %2: %3")
                                                  .arg(step)
                                                  .arg(steps)
                                                  .arg(QString::fromUtf8(unseen))));
            if (step != steps)
                continue;
            const QByteArray shown = tell(true);
            QVERIFY2(says(shown), shown.constData());
            const QByteArray after = tell(false);
            QVERIFY2(after.startsWith("said=[") && !says(after), after.constData());
        }
    }

    // Beside a program that writes its own version of the settings back whenever the file
    // changes (a sync client, a second copy of a settings tool), each change of the user makes one
    // save, which keeps that program's version once. What is to be said of it, and that the
    // window said it, makes no save of the settings that would meet its next version.
    void settingsBesideAProgramThatWritesItsVersionBack()
    {
        const int changes = 4;
        const QString settings = AppSettings::storagePath();
        writeFile(settings, R"({"settingsVersion": 1})");
        const QByteArray theirs = R"({"settingsVersion": 1, "showTooltips": false})";
        QByteArray root = kChangingWindowRoot;
        root.replace("CHANGES", QByteArray::number(changes));
        root.replace("LINGER", QByteArray::number(3 * StartupStatus::kSaidAfterMs));
        auto process = m_app.startWithRoot(QStringLiteral("changing-window.qml"), root);
        // The other program: each file the program puts at the settings' name is a save of its
        // own, answered with that program's version.
        const auto fileAtName = [&settings] {
            struct stat info = {};
            return ::lstat(QFile::encodeName(settings).constData(), &info) == 0 ? info.st_ino : ino_t(0);
        };
        ino_t written = fileAtName();
        int saves = 0;
        QElapsedTimer clock;
        clock.start();
        while (process->state() != QProcess::NotRunning && clock.elapsed() < scaledMs(120000)) {
            process->waitForFinished(10);
            const ino_t now = fileAtName();
            if (now == 0 || now == written)
                continue;
            ++saves;
            qInfo("save at %lld ms", clock.elapsed());
            renameVersionIn(settings, theirs);
            written = fileAtName();
        }
        if (process->state() != QProcess::NotRunning)
            process->kill();
        process->waitForFinished(scaledMs(10000));
        const QStringList kept =
            QDir(dataFolder()).entryList({QStringLiteral("appsettings.json.fremd*")}, QDir::Files | QDir::Hidden);
        const QString counted = QStringLiteral("%1 changes made %2 saves and %3 kept copies: %4")
                                    .arg(changes)
                                    .arg(saves)
                                    .arg(kept.size())
                                    .arg(kept.join(QLatin1Char(',')));
        qInfo().noquote() << counted;
        // Besides the user's changes, the start writes the settings whole once and the closing
        // window saves its place: each of those keeps at most the one version before it.
        QVERIFY2(saves >= changes && saves <= changes + 2, qPrintable(counted));
        QVERIFY2(kept.size() <= changes + 1, qPrintable(counted));
    }
};

QTEST_GUILESS_MAIN(TestAppProcessUnsaid)
#include "tst_app_process_unsaid.moc"
