#include "fixtures/app_launcher.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace klarvis;

namespace {

// A root that tells what the settings store holds once the start is done, and quits.
const char* const kReportingRoot = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer quit: Timer {
        running: true
        interval: 0
        onTriggered: {
            console.warn("settings language=" + Settings.language + " failing=" + Settings.saveFailing
                         + " reason=" + Settings.saveFailureReason)
            Qt.quit()
        }
    }
}
)";

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject readJson(const QString& path)
{
    return QJsonDocument::fromJson(readBytes(path)).object();
}

// The user's settings as the backup holds them: more folded sections than the full disk of the
// test leaves room for, so writing them fails there.
QJsonObject usersSettings()
{
    QJsonObject sections;
    for (int i = 0; i < 2000; ++i)
        sections.insert(QStringLiteral("abschnitt-%1-mit-einem-langen-namen").arg(i, 4, 10, QLatin1Char('0')), true);
    return {{"settingsVersion", 1},
            {"language", "en"},
            {"showTooltips", false},
            {"calibrationPositions", 12},
            {"collapsedSections", sections}};
}

// Files of the child cannot grow past this: the broken file's copy fits, the settings do not.
constexpr rlim_t kFullDiskBytes = 16 * 1000;

// A root that changes a setting and quits, which saves the settings file.
const char* const kChangingRoot = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer quit: Timer {
        running: true
        interval: 0
        onTriggered: {
            Settings.darkMode = true
            Qt.quit()
        }
    }
}
)";

// A root that tells the kinds of the start's notices and closes them ("Verstanden"), then quits.
const char* const kAcknowledgingRoot = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer quit: Timer {
        running: true
        interval: 0
        onTriggered: {
            let kinds = []
            for (let i = 0; i < Startup.dataNotices.length; ++i)
                kinds.push(Startup.dataNotices[i].kind)
            console.warn("notices=[" + kinds.join(",") + "]")
            Startup.dismissDataNotices()
            Qt.quit()
        }
    }
}
)";

// A root that turns dark mode on and adds a telescope design, which saves both files, and quits.
const char* const kDesigningRoot = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer quit: Timer {
        running: true
        interval: 0
        onTriggered: {
            Settings.darkMode = true
            console.warn("design added=" + TelescopeTypes.addEntry("Eigenbau " + Date.now(), 1.5))
            Qt.quit()
        }
    }
}
)";

// A root that saves the file a notice is about whole (%1: the act) before it tells the notices
// and closes them, as a user who adds an entry and then reads the band does.
const char* const kSavingThenAcknowledgingRoot = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer quit: Timer {
        running: true
        interval: 0
        onTriggered: {
            console.warn("saved=" + (%1))
            let kinds = []
            for (let i = 0; i < Startup.dataNotices.length; ++i)
                kinds.push(Startup.dataNotices[i].kind)
            console.warn("notices=[" + kinds.join(",") + "]")
            Startup.dismissDataNotices()
            Qt.quit()
        }
    }
}
)";

// The line of a start with kAcknowledgingRoot that tells its notices ("notices=[…]"), else the end
// of what it said.
QByteArray noticesLine(const QByteArray& seen)
{
    const qsizetype at = seen.indexOf("notices=[");
    return at < 0 ? seen.right(1500) : seen.mid(at, seen.indexOf(']', at) + 1 - at);
}

// Cuts the file at `path` to nothing in its place, as a power loss may leave it.
void cutToNothing(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(0));
}


// Runs `command` in a shell with the arguments $1, $2, …; true when it ended with 0.
bool shell(const QString& command, const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), command, QStringLiteral("sh")} + arguments) == 0;
}

// Puts the file kept at `kept` back at `path` the way `how` names, each of which brings back the
// time the kept file had.
bool restore(const QString& how, const QString& kept, const QString& path)
{
    if (how == QLatin1String("cp -p"))
        return shell(QStringLiteral("cp -p \"$1\" \"$2\""), {kept, path});
    if (how == QLatin1String("cat + touch -r"))
        return shell(QStringLiteral("cat \"$1\" > \"$2\" && touch -r \"$1\" \"$2\""), {kept, path});
    if (how == QLatin1String("removed, then cp -p"))
        return shell(QStringLiteral("rm -f \"$2\" && cp -p \"$1\" \"$2\""), {kept, path});
    if (how == QLatin1String("rewritten in place with the old time")) {
        // What rsync -t --inplace does: the bytes into the same file, then the sender's time.
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite) || !file.resize(0) || file.write(readBytes(kept)) < 0)
                return false;
        }
        return shell(QStringLiteral("touch -r \"$1\" \"$2\""), {kept, path});
    }
    return false;
}

} // namespace

// The real program in a child process on a data folder that a full disk or an end inside a save
// left damaged: what the start makes of it, and what is on disk afterwards.
class TestDamagedDataStart : public QObject
{
    Q_OBJECT

private:
    test::AppLauncher m_launcher;
    QTemporaryDir m_roots;

    // Runs one start with the reporting root; `limit` bounds the files the child may grow (0: no
    // bound). Returns the child's output; fails the test when it did not end normally.
    QByteArray runStart(rlim_t limit = 0, const QByteArray& root = kReportingRoot)
    {
        m_launcher.setChildFileSizeLimit(limit);
        const auto process = m_launcher.startWithRoot(QStringLiteral("report.qml"), root);
        m_launcher.setChildFileSizeLimit(0);
        const bool ended = process->waitForFinished(test::scaledMs(60000));
        const QByteArray seen = process->readAllStandardError();
        [&] {
            QVERIFY2(ended && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                     seen.right(3000).constData());
        }();
        return seen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_roots.isValid());
        test::setApplicationNames();
    }

    void init()
    {
        test::AppLauncher::startAfresh();
    }

    // A broken settings file beside a good backup on a full disk: the start runs on the backup
    // but cannot write it. The broken file stays where it is until a save replaces it, the
    // failure stays said, and once there is room the next start restores the backup again: the
    // user's values are never lost to the defaults, not in the file and not in the backup.
    void settingsSurviveAFullDisk()
    {
        const QString path = AppSettings::storagePath();
        const QByteArray broken = "{ \"language\": \"en\", kein JSON";
        test::writeFile(path, broken);
        const QByteArray backup = QJsonDocument(usersSettings()).toJson();
        test::writeFile(path + QStringLiteral(".bak"), backup);

        QByteArray seen = runStart(kFullDiskBytes);
        QCOMPARE(readBytes(path), broken);
        QCOMPARE(readBytes(path + QStringLiteral(".kaputt")), broken);
        QCOMPARE(readBytes(path + QStringLiteral(".bak")), backup);
        QVERIFY2(seen.contains("settings language=en failing=true reason="), seen.right(3000).constData());

        // Room again.
        seen = runStart();
        QVERIFY2(seen.contains("settings language=en failing=false"), seen.right(3000).constData());
        QCOMPARE(readJson(path).value("calibrationPositions").toInt(), 12);
        QCOMPARE(readJson(path).value("collapsedSections").toObject().size(), 2000);
        // The same broken file is not copied a second time.
        QVERIFY(!QFile::exists(path + QStringLiteral(".kaputt.1")));

        seen = runStart();
        QVERIFY2(seen.contains("settings language=en failing=false"), seen.right(3000).constData());
        const QJsonObject kept = readJson(path + QStringLiteral(".bak"));
        QCOMPARE(kept.value("language").toString(), QStringLiteral("en"));
        QCOMPARE(kept.value("showTooltips").toBool(true), false);
        QCOMPARE(kept.value("collapsedSections").toObject().size(), 2000);
    }

    // A notice the user closed holds while the same damaged file lies there, and only then: once
    // the file was saved whole again, the same damage again (here: cut to nothing, as a power loss
    // leaves it) is said again, although the copy kept of it holds the same bytes as the first
    // one and is named again.
    void repeatedDamageIsSaidAgain()
    {
        const QString settings = AppSettings::storagePath();
        const QString designs = QFileInfo(settings).absolutePath() + QStringLiteral("/telescope_types.json");
        QByteArray seen = runStart(0, kDesigningRoot);
        QVERIFY2(seen.contains("design added=true"), seen.right(3000).constData());
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), QByteArray("notices=[]"));

        cutToNothing(settings);
        cutToNothing(designs);
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), QByteArray("notices=[typesDamaged,settingsFromBackup]"));
        // The designs, still cut, were closed: not said again while nothing saved them.
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), QByteArray("notices=[]"));

        // Two good starts, with a change saved in each file.
        seen = runStart(0, kDesigningRoot);
        QVERIFY2(seen.contains("design added=true"), seen.right(3000).constData());
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), QByteArray("notices=[]"));
        QVERIFY(readJson(settings).value("darkMode").toBool());

        cutToNothing(settings);
        cutToNothing(designs);
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), QByteArray("notices=[typesDamaged,settingsFromBackup]"));
        // The same copies as at the first damage.
        QCOMPARE(QDir(QFileInfo(settings).absolutePath())
                     .entryList({QStringLiteral("appsettings.json.kaputt*"), QStringLiteral("telescope_types.json.kaputt*")}),
                 QStringList({QStringLiteral("appsettings.json.kaputt"), QStringLiteral("telescope_types.json.kaputt")}));
    }

    // A notice the user closed ends with the first whole read of its file: a damaged copy put back
    // afterwards (a restore from a backup made while the file was damaged) is said again, however
    // it came back with its old time. While the same damage lies there with no whole read between,
    // it stays closed.
    void restoredDamageIsSaidAgain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("good");
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("notice");

        const QByteArray designs = R"({"formatVersion": 1, "entries": [{"name": "Eigenbau-Dobson"}, {"name": "Reisedobson"}]})";
        const QByteArray designsCut = designs.left(40);
        for (const char* how : {"cp -p", "rewritten in place with the old time", "cat + touch -r", "removed, then cp -p"})
            QTest::addRow("telescope designs, %s", how) << "telescope_types.json" << designs << designsCut << how
                                                       << QByteArray("typesDamaged");
        const QByteArray correctors =
            R"({"formatVersion": 1, "entries": [{"name": "Reducer A", "factor": 0.8}, {"name": "Barlow B", "factor": 2.0}]})";
        QTest::newRow("correctors, cp -p") << "correctors.json" << correctors << correctors.left(50) << "cp -p"
                                           << QByteArray("correctorsDamaged");
        const QJsonObject first{{"id", "11111111-2222-4333-8444-555555555555"}, {"name", "Newton"}};
        const QJsonObject second{{"id", "22222222-3333-4444-8555-666666666666"}, {"name", "Refraktor"}};
        QJsonObject unnamed = second;
        unnamed.insert("name", "");
        QTest::newRow("telescope list, cp -p")
            << "profiles/profiles.json"
            << QJsonDocument(QJsonObject{{"formatVersion", 1}, {"profiles", QJsonArray{first, second}}}).toJson()
            << QJsonDocument(QJsonObject{{"formatVersion", 1}, {"profiles", QJsonArray{first, unnamed}}}).toJson()
            << "cp -p" << QByteArray("profilesInPart");
        const QByteArray settings = R"({"settingsVersion": 1, "language": "en", "calibrationPositions": 12})";
        QTest::newRow("settings, cp -p") << "appsettings.json" << settings << settings.left(30) << "cp -p"
                                         << QByteArray("settingsFromBackup");
    }

    void restoredDamageIsSaidAgain()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, good);
        QFETCH(QByteArray, damaged);
        QFETCH(QString, how);
        QFETCH(QByteArray, notice);
        const QString path = test::dataFolder() + QLatin1Char('/') + file;
        QTemporaryDir backups;
        QVERIFY(backups.isValid());
        const QString keptGood = backups.filePath(QStringLiteral("gut"));
        const QString keptDamaged = backups.filePath(QStringLiteral("kaputt"));

        test::writeFile(path, good);
        QByteArray seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), QByteArray("notices=[]"));
        QVERIFY(shell(QStringLiteral("cp -p \"$1\" \"$2\""), {path, keptGood}));
        // Cut in place, as a power loss leaves it; a backup is made of it so.
        {
            QFile cut(path);
            QVERIFY(cut.open(QIODevice::ReadWrite));
            QVERIFY(cut.resize(0));
            QCOMPARE(cut.write(damaged), damaged.size());
        }
        QVERIFY(shell(QStringLiteral("cp -p \"$1\" \"$2\""), {path, keptDamaged}));

        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), "notices=[" + notice + "]");
        // Still the same damage, with no whole read between: it stays closed.
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), QByteArray("notices=[]"));

        QVERIFY(restore(how, keptGood, path));
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), QByteArray("notices=[]"));

        QVERIFY(restore(how, keptDamaged, path));
        QCOMPARE(readBytes(path), damaged);
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), "notices=[" + notice + "]");
    }

    // A damage whose file was saved whole before the user closed its notice is over: when the
    // damaged file comes back with cp -p, it is said again. The settings backup is rewritten whole
    // by the start itself, before the notice shows.
    void damageClosedAfterAWholeSaveIsSaidAgain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("good");
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QString>("act");
        QTest::addColumn<QByteArray>("notice");

        const QByteArray correctors =
            R"({"formatVersion": 1, "entries": [{"name": "Reducer A", "factor": 0.8}, {"name": "Barlow B", "factor": 2.0}]})";
        QTest::newRow("correctors") << "correctors.json" << correctors << correctors.left(50)
                                    << R"(Correctors.addEntry("Eigener " + Date.now(), 0.7))"
                                    << QByteArray("correctorsDamaged");
        const QJsonObject first{{"id", "11111111-2222-4333-8444-555555555555"}, {"name", "Newton"}};
        const QJsonObject second{{"id", "22222222-3333-4444-8555-666666666666"}, {"name", "Refraktor"}};
        QJsonObject unnamed = second;
        unnamed.insert("name", "");
        QTest::newRow("telescope list read in part")
            << "profiles/profiles.json"
            << QJsonDocument(QJsonObject{{"formatVersion", 1}, {"profiles", QJsonArray{first, second}}}).toJson()
            << QJsonDocument(QJsonObject{{"formatVersion", 1}, {"profiles", QJsonArray{first, unnamed}}}).toJson()
            << R"(Profiles.createProfile({"name": "Neu " + Date.now()}) !== "")" << QByteArray("profilesInPart");
        const QByteArray settings = R"({"settingsVersion": 1, "language": "en", "calibrationPositions": 12})";
        QTest::newRow("settings backup") << "appsettings.json.bak" << settings << settings.left(30) << "true"
                                         << QByteArray("settingsBackupDamaged");
    }

    void damageClosedAfterAWholeSaveIsSaidAgain()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, good);
        QFETCH(QByteArray, damaged);
        QFETCH(QString, act);
        QFETCH(QByteArray, notice);
        const QString path = test::dataFolder() + QLatin1Char('/') + file;
        if (file.endsWith(QLatin1String(".bak")))
            test::writeFile(path.chopped(4), good);
        test::writeFile(path, good);
        QCOMPARE(noticesLine(runStart(0, kAcknowledgingRoot)), QByteArray("notices=[]"));
        QTemporaryDir backups;
        QVERIFY(backups.isValid());
        const QString keptDamaged = backups.filePath(QStringLiteral("kaputt"));
        test::writeFile(keptDamaged, damaged);

        QVERIFY(restore(QStringLiteral("cp -p"), keptDamaged, path));
        QByteArray seen = runStart(0, QByteArray(kSavingThenAcknowledgingRoot).replace("%1", act.toUtf8()));
        QVERIFY2(seen.contains("saved=true"), seen.right(1500).constData());
        QCOMPARE(noticesLine(seen), "notices=[" + notice + "]");

        QVERIFY(restore(QStringLiteral("cp -p"), keptDamaged, path));
        seen = runStart(0, kAcknowledgingRoot);
        QCOMPARE(noticesLine(seen), "notices=[" + notice + "]");
    }

    // A settings file gone (a save that never finished, a file taken away) beside its backup is
    // no first start: the backup is taken and written back, and the backup keeps the user's
    // values. An unreadable backup beside a missing file is kept aside before anything replaces
    // it.
    void missingSettingsBesideTheirBackup_data()
    {
        QTest::addColumn<QByteArray>("backup");
        QTest::addColumn<QString>("language");
        QTest::newRow("good backup") << QJsonDocument(usersSettings()).toJson() << "en";
        QTest::newRow("broken backup") << QByteArray("{ \"language\": \"en\"") << "de";
    }

    void missingSettingsBesideTheirBackup()
    {
        QFETCH(QByteArray, backup);
        QFETCH(QString, language);
        const QString path = AppSettings::storagePath();
        test::writeFile(path + QStringLiteral(".bak"), backup);

        QByteArray seen = runStart();
        QVERIFY2(seen.contains(QStringLiteral("settings language=%1 failing=false").arg(language).toUtf8()),
                 seen.right(3000).constData());
        // A change and a second start, which makes the file just read the backup.
        runStart(0, kChangingRoot);
        seen = runStart();
        QVERIFY2(seen.contains(QStringLiteral("settings language=%1").arg(language).toUtf8()),
                 seen.right(3000).constData());
        const QJsonObject nowBackup = readJson(path + QStringLiteral(".bak"));
        QCOMPARE(nowBackup.value("language").toString(), language);
        QCOMPARE(nowBackup.value("darkMode").toBool(), true);
        if (language == QLatin1String("de"))
            QCOMPARE(readBytes(path + QStringLiteral(".bak.kaputt")), backup);
    }

    // A damaged backup that a full disk kept from being copied aside is not lost once there is
    // room again: a change saves the settings file in that run, and the next start, which makes
    // that file the backup, first keeps a copy of the damaged one.
    void damagedBackupKeptBeforeItIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("settings missing") << QByteArray();
        QTest::newRow("settings damaged") << QByteArray("{ \"language\": \"en\", kein JSON");
    }

    void damagedBackupKeptBeforeItIsReplaced()
    {
        QFETCH(QByteArray, settings);
        const QString path = AppSettings::storagePath();
        const QString backupPath = path + QStringLiteral(".bak");
        if (!settings.isEmpty())
            test::writeFile(path, settings);
        // The user's settings, cut off: larger than the room the full disk leaves.
        const QByteArray full = QJsonDocument(usersSettings()).toJson();
        const QByteArray damaged = full.left(qsizetype(kFullDiskBytes) + 4000);
        test::writeFile(backupPath, damaged);

        const QByteArray seen = runStart(kFullDiskBytes, kChangingRoot);
        QVERIFY2(seen.contains("liess sich nicht beiseitelegen"), seen.right(3000).constData());
        QCOMPARE(readJson(path).value("darkMode").toBool(), true);
        QCOMPARE(readBytes(backupPath), damaged);

        // Room again.
        runStart();
        const QStringList copies =
            QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("appsettings.json.bak.kaputt*")});
        QCOMPARE(copies, QStringList{QStringLiteral("appsettings.json.bak.kaputt")});
        QCOMPARE(readBytes(backupPath + QStringLiteral(".kaputt")), damaged);
        QCOMPARE(readJson(backupPath).value("darkMode").toBool(), true);
    }

    // A start that ends inside the copy of a file it could read only in part (here: the system
    // ends it, as files may grow no further) leaves no set-aside name that holds a part of the
    // file; the next start makes the whole copy and takes away what the ended one left.
    void endInsideTheCopyLeavesNoPartOfIt()
    {
        const QString path = AppSettings::storagePath();
        const QByteArray broken = QJsonDocument(QJsonObject{{"settingsVersion", 1},
                                                            {"darkMode", "ja"},
                                                            {"zukunft", QString(200 * 1000, QLatin1Char('x'))}})
                                      .toJson();
        test::writeFile(path, broken);

        const QString root = m_roots.filePath(QStringLiteral("report.qml"));
        test::writeFile(root, kReportingRoot);
        QProcess process;
        // A write past the bound ends the process, as a kill would.
        process.setChildProcessModifier([] {
            rlimit limited = {};
            ::getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 100 * 1000;
            ::setrlimit(RLIMIT_FSIZE, &limited);
            ::signal(SIGXFSZ, SIG_DFL);
        });
        process.start(QStringLiteral(KLARVIS_TEST_BIN_DIR "/helper_broken_main"), {root});
        QVERIFY(process.waitForFinished(test::scaledMs(60000)));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);

        const QStringList asideNames =
            QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("appsettings.json.kaputt*")});
        for (const QString& name : asideNames)
            QCOMPARE(readBytes(QFileInfo(path).absolutePath() + QLatin1Char('/') + name).size(), broken.size());
        QCOMPARE(readBytes(path), broken);

        // What the ended start left goes once it has lain quiet a while (a copy still being made
        // keeps its time moving).
        const QDir folder(QFileInfo(path).absolutePath());
        for (const QString& name : folder.entryList({QStringLiteral("appsettings.json.klarvis-temp-*")}, QDir::Files))
            test::makeOld(folder.filePath(name));
        runStart();
        QCOMPARE(readBytes(path + QStringLiteral(".kaputt")), broken);
        const QStringList left =
            QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("appsettings.json.*")}, QDir::Files);
        QCOMPARE(left, QStringList{QStringLiteral("appsettings.json.kaputt")});
    }
};

QTEST_GUILESS_MAIN(TestDamagedDataStart)
#include "tst_damaged_data_start.moc"
