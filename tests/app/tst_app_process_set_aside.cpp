// What the start of the real program does with data files it cannot read whole, and with what
// saves cut off half-way left behind.

#include "app/startup_status.h"
#include "core/data_notice.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"
#include "fixtures/app_launcher.h"
#include "fixtures/killed_save_folder.h"
#include "fixtures/telescope_files.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "profiles/telescope_profile_store.h"
#include "settings/appsettings.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <unistd.h>

using namespace klarvis;
using namespace klarvis::test;

// Starts the real program as a child process on a data folder laid out beforehand, then judges the
// run by its exit code, its standard error, its log and the files it leaves. The data folder
// carries all state between the test and the program, so files are written before the start, or
// during the run after a handshake. Where the window's content matters, a QML root written in the
// test prints it with console.warn and the test looks for that text. Tests that start the program
// more than once rely on what the earlier run left there, because init() comes between rows and
// not between starts.
class TestAppProcessSetAside : public QObject
{
    Q_OBJECT

private:
    // One launcher serves all rows, because QtTest runs them on a single object of this class.
    // What a run leaves on disk is dealt with in init(), and the process objects belong to the
    // test functions that start them.
    AppLauncher m_app;

private slots:
    void initTestCase()
    {
        // Runs once, before the first init(), so that the names are set before any test asks the
        // settings or the telescope store for a path. The test and the started program have to
        // mean the same folder.
        setApplicationNames();
    }

    void init()
    {
        // QtTest calls init() before each data row, not once per test function. A row can
        // therefore count on nothing from the row before it and has to lay out what it needs
        // itself.
        AppLauncher::startAfresh();
    }

    // The start takes the telescopes' correctors and designs into the catalogues and writes
    // them: a catalogue file it could not read whole goes beside the new one first, unchanged.
    void catalogueOfAnotherShapeIsKeptAtStart_data()
    {
        // QFETCH finds a column by its name and type, so both must agree with the fetches in the
        // test function. "taken" is the entry name the start is expected to add to the catalogue
        // "file".
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("taken");
        // Both expected names come from the one telescope the test writes: its correctorName
        // belongs in the corrector list, its kind in the list of designs.
        QTest::newRow("correctors.json") << "correctors.json"
                                         << "Eigener Reducer";
        QTest::newRow("telescope_types.json") << "telescope_types.json"
                                              << "Eigenbau-Dobson";
    }

    // Checks three results of one start: the old bytes beside the file, a new catalogue at the old
    // name, and a log line about the loss.
    void catalogueOfAnotherShapeIsKeptAtStart()
    {
        QFETCH(QString, file);
        QFETCH(QString, taken);
        // This telescope is what gives the start a reason to write. Its corrector and its kind are
        // missing from the damaged catalogue, so the start has an entry to add and must deal with
        // the old file before saving.
        const QJsonObject scope{{"id", kScope},
                                {"name", "Newton"},
                                {"kind", "Eigenbau-Dobson"},
                                {"correctorPresent", true},
                                {"correctorName", "Eigener Reducer"},
                                {"correctorFactor", 0.8}};
        test::writeFile(TelescopeProfileStore::filePath(),
                        QJsonDocument(QJsonObject{{"formatVersion", 1}, {"profiles", QJsonArray{scope}}}).toJson());
        const QString path = test::dataFolder() + QLatin1Char('/') + file;
        // Valid JSON with a format version, but the entries are plain strings where objects with a
        // name belong. A check for parse errors alone would let it through and the strings would
        // be lost with the next save.
        const QByteArray damaged = R"({"formatVersion":1,"entries":["Mein Eintrag","Zweiter Eintrag"]})";
        test::writeFile(path, damaged);

        auto process = m_app.startWithRoot(QStringLiteral("quit.qml"), kQuittingRoot);
        // The root used here ends the program by itself, so the run covers the start and little
        // else. A start that hangs fails here, before any file is looked at.
        QVERIFY(process->waitForFinished(test::scaledMs(20000)));
        QCOMPARE(process->exitCode(), 0);

        QFile aside(path + QStringLiteral(".kaputt"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // Compared byte by byte: a copy that had been parsed and written out again would differ in
        // its layout even with the same content.
        QCOMPARE(aside.readAll(), damaged);
        const QJsonArray entries = readJson(path).value("entries").toArray();
        // Exactly one entry: the two strings of the damaged file must not come back as entries,
        // and the telescope's own must be there. For correctors.json that is the single name
        // "Eigener Reducer".
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).toObject().value("name").toString(), taken);
        // Read after the process has ended, so no line can still be on its way into the file.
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
        // True for the one row whose file lies in a telescope's own folder. The root then makes
        // the active telescope the working one before it changes the preset switch.
        QTest::addColumn<bool>("workOnTheTelescope");
        // A fragment of the log line. In the settings rows it names just the new ending, in the
        // other rows the file name with it, which ties the line to the right store.
        QTest::addColumn<QString>("logged");

        // Relative to the data folder, like the other file names. The id is that of the telescope
        // the test writes as the active one, so these presets belong to a telescope the list
        // knows.
        const QString profilePresets = QStringLiteral("profiles/%1/presets.json").arg(kScope);
        // Cut off inside a key, so it does not parse at all. The row after it parses, but carries
        // a text where darkMode needs a boolean; both ways of being unreadable must find a free
        // name.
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

    // The name ".kaputt" is occupied before the program starts, so the damaged file has to move on
    // to ".kaputt.1" and leave the first copy alone.
    void earlierSetAsideCopiesStay()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, damaged);
        QFETCH(QString, earlier);
        QFETCH(bool, workOnTheTelescope);
        QFETCH(QString, logged);
        const QString data = test::dataFolder();
        test::writeFile(TelescopeProfileStore::filePath(), profilesFile({scopeWithOwnEntries()}, kScope));
        // The switch starts out true, so that setting it to false in the root is a real change and
        // makes the program write the presets. In the two settings rows the damaged file takes
        // this one's place further down.
        test::writeFile(AppSettings::storagePath(), R"({"settingsVersion": 1, "focusPresetsPersisted": true})");
        const QString path = data + QLatin1Char('/') + file;
        // The folder case matters because a folder holding a file cannot simply be replaced by a
        // rename. The note inside it shows afterwards whether its content survived.
        const QString first = path + QStringLiteral(".kaputt");
        if (earlier == QLatin1String("folder"))
            test::writeFile(first + QStringLiteral("/notizen.txt"), "vom ersten Mal");
        else
            test::writeFile(first, "vom ersten Mal");
        // Written last on purpose. In the rows for the settings and the telescope list this path
        // is one of the two good files from above, and writing in the other order would put a good
        // file over the damage.
        test::writeFile(path, damaged);

        // A timer with interval 0 fires once the event loop runs, so the work happens after the
        // start has read its files. The working telescope is chosen before the switch changes, so
        // the change can reach that telescope's presets.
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
        // The replacement is case-sensitive and takes every match. "setWorkingProfile" stays whole
        // because it holds "Work" and not "WORK"; a new line in the root must not use the
        // placeholder by accident.
        root.replace("WORK", workOnTheTelescope ? "true" : "false");
        auto process = m_app.startWithRoot(QStringLiteral("aside.qml"), root);
        QVERIFY(process->waitForFinished(test::scaledMs(60000)));
        // Taken before the checks so that a failed run shows the program's own messages. Exit
        // status and exit code are both tested, since a crash has no meaningful exit code.
        const QByteArray seen = process->readAllStandardError();
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, seen.constData());

        // The earlier copy must hold its old text, whether it is the file itself or the note in
        // the folder.
        QCOMPARE(readBytes(earlier == QLatin1String("folder") ? first + QStringLiteral("/notizen.txt") : first),
                 QByteArray("vom ersten Mal"));
        // With ".kaputt" taken, the first free number is 1: correctors.json goes to
        // correctors.json.kaputt.1, with the damaged bytes unchanged.
        QCOMPARE(readBytes(path + QStringLiteral(".kaputt.1")), damaged);
        QVERIFY2(logText().contains(logged.toUtf8()), logText().right(3000).constData());
    }

    // A telescope list that could not be read is no first start: the home page of the real
    // window says so and where the file was set aside, instead of the welcome.
    void unreadableTelescopeListIsNoFirstStart_data()
    {
        QTest::addColumn<QByteArray>("damaged"); // empty: a folder in the file's place
        // Each of these three contents yields no telescopes, which is just what a first start
        // looks like. The rows differ in where reading fails: the JSON is cut off, the top level
        // is an array, or the expected key "profiles" is missing.
        QTest::newRow("not JSON") << QByteArray("{\"profiles\": [ {\"id\": \"11111111-2222-4333-8444-5555");
        QTest::newRow("a list at the top") << QByteArray(R"([{"name": "Newton"}])");
        QTest::newRow("the list under another name") << QByteArray(R"({"teleskope": [{"name": "Newton"}]})");
        QTest::newRow("a folder") << QByteArray();
    }

    // The window's report is one line with three values, so welcome, notice and path are checked
    // as they stood at the same moment.
    void unreadableTelescopeListIsNoFirstStart()
    {
        QFETCH(QByteArray, damaged);
        const QString path = TelescopeProfileStore::filePath();
        // An empty value stands for a folder at the list's path. The note inside makes it a folder
        // with content, which can be recognised again after it has been moved.
        if (damaged.isEmpty())
            test::writeFile(path + QStringLiteral("/notizen.txt"), "vom ersten Mal");
        else
            test::writeFile(path, damaged);

        // The raw string is split to insert the shared QML function, which gives the root its
        // findPart(). The timer asks again every 100 ms until the "firstStart" part exists; that
        // part is found even when hidden, and its visible property is the answer. A notice that
        // does not exist prints "none", which cannot pass for true.
        auto process = m_app.startWithRoot(QStringLiteral("home.qml"), R"(
import QtQuick
import KlarVis

Main {
    id: main
)" + QByteArray(kFindPartFunction) + R"(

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
        // The marker can arrive before the rest of its line has come through the pipe. What is
        // still unread is therefore added after the process has ended, and the full line is
        // compared only then.
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "home welcome", test::scaledMs(60000)), seen.constData());
        QVERIFY(process->waitForFinished(test::scaledMs(30000)));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitCode(), 0);

        const QString aside = path + QStringLiteral(".kaputt");
        // The brackets close the path off on both sides, so a copy under a longer name such as
        // ".kaputt.1" does not match.
        QVERIFY2(seen.contains(QStringLiteral("home welcome false notice true path [%1]").arg(aside).toUtf8()),
                 seen.constData());
        // A folder is moved away as a whole, so its note is looked for under the new name. A
        // damaged file is copied instead: the copy and the file at the old name must both hold the
        // same bytes.
        if (damaged.isEmpty()) {
            QCOMPARE(readBytes(aside + QStringLiteral("/notizen.txt")), QByteArray("vom ersten Mal"));
        } else {
            QCOMPARE(readBytes(aside), damaged);
            // The file itself waits for the first save, so the next start says the same.
            QCOMPARE(readBytes(path), damaged);
        }
    }

    // A file the start could not read whole, or set aside, is said in the real window, once: what
    // happened and where its copy lies. Settings restored from their backup name the backup's own date in the
    // window (a start that could not refresh the backup leaves an older one there); the log keeps
    // its one line. Once the user has read it, the next start that finds the same damage says
    // nothing.
    void damagedFileIsSaidInTheWindow_data()
    {
        // Path relative to the data folder. It also decides which good files the test lays out,
        // since the settings and the telescope list are written just for the rows that do not
        // damage them.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("damaged"); // empty: no file
        QTest::addColumn<QByteArray>("backup");  // empty: none
        // A piece of the message, not all of it; the test searches for it inside the notice.
        QTest::addColumn<QString>("said");
        // The order counts. The paths are joined as listed here and compared with the window's
        // text, and the first one must be the copy that holds the bytes of "damaged".
        QTest::addColumn<QStringList>("copies"); // relative to the data folder
        QTest::addColumn<QString>("secondName"); // where the file has a second name too; empty: none

        // A settings file that reads without trouble. The date and time in the expected messages
        // come from the modification time the test gives this file, so the two have to be changed
        // together.
        const QByteArray goodBackup = R"({"settingsVersion": 1, "darkMode": true})";
        QTest::newRow("settings from the backup") << "appsettings.json" << QByteArray("{\"darkMo") << goodBackup
                                                  << "Es gilt der Stand aus der Sicherungskopie vom 01.03.26 21:04."
                                                  << QStringList{"appsettings.json.kaputt"} << QString();
        // With "damaged" empty the test writes no settings at all, and the backup is the only
        // source. Nothing was there to set aside, so the list of copies is empty.
        QTest::newRow("settings missing beside their backup")
            << "appsettings.json" << QByteArray() << goodBackup
            << "Die Datei deiner Einstellungen fehlte. Sie wurden aus der Sicherungskopie vom 01.03.26 21:04 "
               "wiederhergestellt."
            << QStringList() << QString();
        // The damage sits in the ".bak" file itself, given as "file" and not as "backup". The test
        // therefore lays out good settings beside it and leaves the file's time alone.
        QTest::newRow("backup unreadable beside good settings")
            << "appsettings.json.bak" << QByteArray("{\"dark") << QByteArray()
            << "Die Sicherungskopie deiner Einstellungen ließ sich nicht lesen."
            << QStringList{"appsettings.json.bak.kaputt"} << QString();
        // Neither file can be read, so both go aside and one notice names both copies, the
        // settings first.
        QTest::newRow("settings and backup unreadable")
            << "appsettings.json" << QByteArray("{\"darkMo") << QByteArray("{\"dark")
            << "Deine Einstellungen und ihre Sicherungskopie ließen sich nicht lesen. Es gelten die Vorgabewerte."
            << QStringList{"appsettings.json.kaputt", "appsettings.json.bak.kaputt"} << QString();
        QTest::newRow("settings in part")
            << "appsettings.json" << QByteArray(R"({"settingsVersion": 1, "darkMode": "ja"})") << QByteArray()
            << "Deine Einstellungen ließen sich nur teilweise lesen." << QStringList{"appsettings.json.kaputt"}
            << QString();
        // The first telescope reads well, the second has an id that is no UUID. Part of the list
        // is usable, and the file still has to be kept whole as a copy.
        QTest::newRow("telescope list in part")
            << "profiles/profiles.json"
            << profilesFile({scopeWithOwnEntries(), QJsonObject{{"id", "kein-uuid"}, {"name", "Refraktor"}}}, kScope)
            << QByteArray() << "Die Liste deiner Teleskope ließ sich nur teilweise lesen."
            << QStringList{"profiles/profiles.json.kaputt"} << QString();
        QTest::newRow("own designs") << "telescope_types.json"
                                     << QByteArray(R"({"formatVersion": 1, "entries": "Dobson"})") << QByteArray()
                                     << "Die Liste deiner eigenen Bauarten ließ sich nicht ganz lesen."
                                     << QStringList{"telescope_types.json.kaputt"} << QString();
        QTest::newRow("own correctors") << "correctors.json" << QByteArray("{\"entries\": [") << QByteArray()
                                        << "Die Liste deiner eigenen Korrektoren ließ sich nicht ganz lesen."
                                        << QStringList{"correctors.json.kaputt"} << QString();
        QTest::newRow("focus presets") << "focus_presets.json" << QByteArray(R"({"presets": [ kap)") << QByteArray()
                                       << "Eine Datei deiner Fokus-Presets ließ sich nicht ganz lesen."
                                       << QStringList{"focus_presets.json.kaputt"} << QString();
        // A crash report kept under a second name too (a hard-link backup) is no report of the
        // program's own to offer or send: it goes aside, and the window says where.
        QTest::newRow("crash report with a second name")
            << "crash.txt" << QByteArray("=== klarVis Crash Report ===\r\nTimestamp:     2026-03-01 21:04:00\r\n")
            << QByteArray() << "Die Datei „crash.txt“ ist kein Absturzbericht, den das Programm anbieten darf"
            << QStringList{"crash.txt.kaputt"} << "crash-sicherung.txt";
    }

    // Two starts on the same folder: the first must say the damage and stop once the notice is
    // closed, the second must find nothing left to say.
    void damagedFileIsSaidInTheWindow()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, damaged);
        QFETCH(QByteArray, backup);
        QFETCH(QString, said);
        QFETCH(QStringList, copies);
        QFETCH(QString, secondName);
        const QString data = test::dataFolder();
        // A list without telescopes, written so that the only damage in the folder is the row's
        // own. The rows that test this file or the settings leave it out here and write theirs
        // below.
        if (file != QLatin1String("profiles/profiles.json"))
            test::writeFile(TelescopeProfileStore::filePath(), profilesFile({}, QString()));
        if (file != QLatin1String("appsettings.json"))
            test::writeFile(AppSettings::storagePath(), R"({"settingsVersion": 1, "focusPresetsPersisted": true})");
        if (!damaged.isEmpty())
            test::writeFile(data + QLatin1Char('/') + file, damaged);
        // link() gives the same file a second name, so it has to come after the file was written.
        // It returns 0 on success. encodeName() turns the Qt path into the bytes the system call
        // expects.
        if (!secondName.isEmpty())
            QCOMPARE(::link(QFile::encodeName(data + QLatin1Char('/') + file).constData(),
                            QFile::encodeName(data + QLatin1Char('/') + secondName).constData()),
                     0);
        if (!backup.isEmpty()) {
            const QString backupPath = AppSettings::storagePath() + QStringLiteral(".bak");
            test::writeFile(backupPath, backup);
            // The time is set after the content, because writing would move it to the present
            // again. setFileTime() needs an open file, and ReadWrite opens it without emptying it.
            QFile stamped(backupPath);
            QVERIFY(stamped.open(QIODevice::ReadWrite));
            QVERIFY(stamped.setFileTime(QDateTime(QDate(2026, 3, 1), QTime(21, 4)), QFileDevice::FileModificationTime));
        }

        // Notices lie in the window's overlay and not in its content item, so the search starts at
        // Overlay.overlay and collects the visible ones by object name. Line breaks between copies
        // become " | " to keep each notice on one output line. Calling clicked() sends the
        // button's signal directly, without a mouse event. The last line prints two counts: the
        // notices still visible, and the entries Startup still holds.
        auto process = m_app.startWithRoot(QStringLiteral("notice.qml"), R"(
import QtQuick
import QtQuick.Controls
import KlarVis

Main {
    id: main

    function findParts(item, name, found) {
        if (!item)
            return found
        if (item.objectName === name)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            findParts(item.children[i], name, found)
        return found
    }

    function notices() {
        return main.findParts(Overlay.overlay, "dataNotice", []).filter(n => n.visible)
    }

    // Once the window shows, what the notice says; closed, it stays away for this start.
    Timer {
        running: main.visible
        interval: 100
        repeat: true
        onTriggered: {
            const shown = main.notices()
            if (shown.length === 0)
                return
            stop()
            for (const notice of shown)
                console.warn("notice [" + notice.message + "] copies [" + notice.copies.split("\n").join(" | ") + "]")
            main.findParts(main.Overlay.overlay, "dataNoticeClose", [])[0].clicked()
            console.warn("after closing " + main.notices().length + " " + Startup.dataNotices.length)
            main.close()
        }
    }
}
)");
        // "after closing" is printed after the notices on the same stream, so once it has arrived
        // the notice lines are there as well.
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "after closing", test::scaledMs(60000)), seen.constData());
        QVERIFY(process->waitForFinished(test::scaledMs(30000)));
        seen += process->readAllStandardError();
        QCOMPARE(process->exitCode(), 0);

        QStringList paths;
        for (const QString& copy : copies)
            paths.append(data + QLatin1Char('/') + copy);
        // Everything before the first notice is cut off, so a warning from the start with similar
        // words cannot satisfy the checks below.
        const QByteArray line = seen.mid(seen.indexOf("notice ["));
        QVERIFY2(line.contains(said.toUtf8()), line.constData());
        // For two copies the expected text is "copies [first path | second path]", for none it is
        // "copies []". A copy too many, one missing or a different order all fail.
        QVERIFY2(line.contains(QStringLiteral("copies [%1]").arg(paths.join(QStringLiteral(" | "))).toUtf8()),
                 line.constData());
        // The first 0 says no notice is visible any more, the second that Startup has dropped it
        // too. A notice that was just hidden would give "0 1".
        QVERIFY2(seen.contains("after closing 0 0"), seen.constData());
        // What the window names must really lie there, each path on its own. The content is
        // compared for the first one, which belongs to the damaged file of the row.
        for (const QString& path : paths)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        if (!paths.isEmpty())
            QCOMPARE(readBytes(paths.constFirst()), damaged);
        // Nothing set aside, nothing damaged left: no word of a copy that could not be made.
        if (paths.isEmpty())
            QVERIFY2(!line.contains("Kopie"), line.constData());
        // The log must not carry a dated wording. The date belongs to the window's message, which
        // says "Sicherungskopie vom" and so does not collide with this search.
        QVERIFY(!logText().contains("Sicherung vom"));
        // Applies to the rows whose settings came from the backup. The location part is removed
        // from each log line, and the rest must end with the sentence, so a date added after it
        // would fail.
        if (said.contains(QLatin1String("Sicherungskopie vom"))) {
            const QStringList lines = QString::fromUtf8(logText()).split(QLatin1Char('\n'));
            QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                 [](const QString& logged) {
                                     return test::withoutLogLocation(logged).endsWith(QLatin1String(
                                         "[Settings] Stand aus der Sicherung des letzten Starts wiederhergestellt."));
                                 }),
                     logText().right(2000).constData());
        }

        // The next start finds the same damage (nothing was saved over the profiles, catalogues or
        // presets) and says nothing of it.
        process = m_app.startWithRoot(QStringLiteral("again.qml"), R"(
import QtQuick
import KlarVis

Main {
    id: main

    Timer {
        running: main.visible
        interval: 1500
        onTriggered: {
            console.warn("notices at the next start " + Startup.dataNotices.length)
            main.close()
        }
    }
}
)");
        // From here just the second run's output counts. Its root waits 1500 ms after the window
        // shows before it counts, because a zero read at once could mean that a notice had not
        // come yet.
        seen.clear();
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "notices at the next start", test::scaledMs(60000)),
                 seen.constData());
        QVERIFY(process->waitForFinished(test::scaledMs(30000)));
        seen += process->readAllStandardError();
        // Counts the entries in Startup and not visible parts, so a notice held back by the window
        // would still be noticed. The closing in the first run has to have left its trace in the
        // data folder for this to be 0.
        QVERIFY2(seen.contains("notices at the next start 0"), seen.constData());
    }

    // What saves killed half-way left behind goes at the next start: the writer's temporaries of
    // the program's own files and profile photos, under the program's own mark, in their own folders. The user's
    // copies beside the files stay, also those that look like a general temporary's name, and so do
    // temporaries still being written and another account's.
    void startRemovesSaveLeftovers()
    {
        const QString data = test::dataFolder();
        const QString scope = data + QStringLiteral("/profiles/") + kScope;
        // Each name is one of the program's own files, then ".klarvis-temp-", then six letters or
        // digits: "appsettings.json" + ".klarvis-temp-" + "Ab3xYz". The photo's own name is
        // "photo-" with eight lower-case hexadecimal digits.
        const QStringList leftovers = {data + "/appsettings.json.klarvis-temp-Ab3xYz",
                                       data + "/appsettings.json.bak.klarvis-temp-q1W2e3",
                                       data + "/focus_presets.json.klarvis-temp-000aaa",
                                       data + "/correctors.json.klarvis-temp-ZZZZZZ",
                                       data + "/profiles/profiles.json.klarvis-temp-Qw12Er",
                                       scope + "/presets.json.klarvis-temp-Zz9Yy8",
                                       scope + "/photo-0123abcd.jpg.klarvis-temp-Ph0to1"};
        // Near misses, each breaking the pattern in one way: no mark at all, even with six letters
        // at the end ("Sicher"), seven characters after the mark ("Ab3xYz7"), a base file that is
        // not the program's (notes.txt, Urlaub.jpg), capitals in the photo name, or a folder that
        // belongs to no telescope ("fremd") or to the log. Loosening the pattern in the clean-up
        // shows here first.
        const QStringList kept = {data + "/appsettings.json.backup",
                                  data + "/appsettings.json.Sicher",
                                  data + "/appsettings.json.bak.backup",
                                  data + "/appsettings.json.Ab3xYz",
                                  data + "/profiles/profiles.json.backup",
                                  data + "/telescope_types.json.backup",
                                  data + "/focus_presets.json.backup",
                                  scope + "/presets.json.backup",
                                  data + "/appsettings.json.kaputt",
                                  data + "/notes.txt.klarvis-temp-Ab3xYz",
                                  data + "/profiles/profiles.json.kaputt",
                                  data + "/profiles/fremd/presets.json.klarvis-temp-Ab3xYz",
                                  data + "/appsettings.json.klarvis-temp-Ab3xYz7",
                                  data + "/logs/klarvis.log.klarvis-temp-Ab3xYz",
                                  scope + "/photo-0123ABCD.jpg.klarvis-temp-Ph0to1",
                                  scope + "/Urlaub.jpg.klarvis-temp-Ph0to1",
                                  scope + "/photo-0123abcd.jpg.backup",
                                  data + "/profiles/fremd/photo-0123abcd.jpg.klarvis-temp-Ph0to1"};
        // Leftovers and kept files hold the same bytes, so content cannot tell them apart and the
        // name has to. The fresh files and those of another account have names that fit the
        // pattern fully; for them the name alone must not be enough.
        const KilledSaveFolder files{.folder = data,
                                     .leftovers = leftovers,
                                     .leftoverBytes = "{\"halb\": ",
                                     .kept = kept,
                                     .keptBytes = "{\"halb\": ",
                                     .fresh = {data + "/appsettings.json.klarvis-temp-Fr3sh1",
                                               scope + "/photo-0123abcd.jpg.klarvis-temp-Fr3sh1"},
                                     .othersAccount = {data + "/profiles/profiles.json.klarvis-temp-Ot4er1",
                                                       scope + "/photo-0123abcd.jpg.klarvis-temp-Ot4er1"}};
        // The files must lie there before the start, since the clean-up belongs to it. The same
        // object checks the folder after the program has ended, against the same lists.
        files.layOut();

        auto process = m_app.startWithRoot(QStringLiteral("quit.qml"), kQuittingRoot);
        QVERIFY(process->waitForFinished(test::scaledMs(60000)));
        QCOMPARE(process->exitCode(), 0);
        files.verifyOnlyLeftoversGone();
    }

    // Another program (a synchronised folder, an editor) writes a data file while the program
    // runs; the program's next save of that file first keeps that version beside it, under a name
    // of its own that replaces no earlier copy, and the notice band says where it lies. A save
    // with nothing written meanwhile keeps nothing and says nothing.
    void anotherProgramsVersionIsKeptBeforeTheSave_data()
    {
        // Path relative to the data folder, both of the file the other program writes and of the
        // one the save must end up in.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("other"); // empty: nothing is written meanwhile
        // A QML statement that is put into the root as it stands. It has to make the program save
        // the file of the same row.
        QTest::addColumn<QString>("save");
        // Searched for as raw text in the saved file. For the settings that includes the space
        // after the colon, so it holds for indented JSON and would miss a compact form.
        QTest::addColumn<QString>("saved"); // what the program's save holds afterwards
        QTest::addColumn<bool>("earlierCopy");

        const QByteArray correctors = R"({"formatVersion": 1, "entries": [{"name": "Vom Abgleich", "factor": 0.7}]})";
        const QByteArray scope =
            profilesFile({QJsonObject{{"id", "22222222-3333-4444-8555-666666666666"}, {"name", "Vom Abgleich"}}},
                         QString());
        QTest::newRow("corrector list that parses")
            << "correctors.json" << correctors << "Correctors.addEntry('Neuer Korrektor', 0.8)"
            << "Neuer Korrektor" << false;
        // Cut off in the middle of a name: a foreign version is kept for its bytes, whether it can
        // be read or not. The earlier copy in this row forces the next name, ".fremd.1".
        QTest::newRow("corrector list that does not parse, beside an earlier copy")
            << "correctors.json" << QByteArray(R"({"formatVersion": 1, "entries": [{"name": "Vom Abgl)")
            << "Correctors.addEntry('Neuer Korrektor', 0.8)"
            << "Neuer Korrektor" << true;
        QTest::newRow("telescope designs that parse")
            << "telescope_types.json" << QByteArray(R"({"formatVersion": 1, "entries": [{"name": "Vom Abgleich"}]})")
            << "TelescopeTypes.addEntry('Neue Bauart')"
            << "Neue Bauart" << false;
        QTest::newRow("settings that parse")
            << "appsettings.json" << QByteArray(R"({"settingsVersion": 1, "language": "fr"})")
            << "Settings.darkMode = true"
            << "\"darkMode\": true" << false;
        QTest::newRow("settings that do not parse")
            << "appsettings.json" << QByteArray(R"({"settingsVersion": 1, "lang)") << "Settings.darkMode = true"
            << "\"darkMode\": true" << false;
        QTest::newRow("telescope list that parses")
            << "profiles/profiles.json" << scope << "Profiles.createProfile({name: 'Refraktor'})"
            << "Refraktor" << false;
        // The counter-check. Without a foreign version the same save must leave no copy and no
        // notice, otherwise the program would be taking its own writing for another's.
        QTest::newRow("nothing written meanwhile")
            << "correctors.json" << QByteArray() << "Correctors.addEntry('Neuer Korrektor', 0.8)"
            << "Neuer Korrektor" << false;
    }

    // Test and program take turns: the program reports "ready", the test writes the foreign
    // version and then the go file, and the root saves when it reads it.
    void anotherProgramsVersionIsKeptBeforeTheSave()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, other);
        QFETCH(QString, save);
        QFETCH(QString, saved);
        QFETCH(bool, earlierCopy);
        const QString data = test::dataFolder();
        const QString path = data + QLatin1Char('/') + file;
        // Built as an object because one row adds to it; the file is written once, after the
        // earlier copy and its key are in place.
        QJsonObject settings{{"settingsVersion", 1}};
        if (earlierCopy) {
            // A copy an earlier window said: it is not said again.
            test::writeFile(path + QStringLiteral(".fremd"), "vom ersten Mal");
            settings.insert("saidCopies", QJsonArray{DataNotice::copyKeyOf(path + QStringLiteral(".fremd"))});
        }
        test::writeFile(AppSettings::storagePath(), QJsonDocument(settings).toJson());
        test::writeFile(data + QStringLiteral("/correctors.json"),
                        R"({"formatVersion": 1, "entries": [{"name": "Eigener Reducer", "factor": 0.8}]})");
        test::writeFile(data + QStringLiteral("/telescope_types.json"),
                        R"({"formatVersion": 1, "entries": [{"name": "Eigenbau-Dobson"}]})");
        test::writeFile(TelescopeProfileStore::filePath(), profilesFile({scopeWithOwnEntries()}, kScope));
        // One level above the data folder, so the signal between test and root is no file the
        // program would have to deal with.
        const QString go = data + QStringLiteral("/../los.txt");

        // Every 50 ms the root reads the go file, and "asked" keeps a second request from starting
        // while one is open. "saved" is set before the save itself, so a notice raised during the
        // save already gets through report(). With no foreign version nothing calls report()
        // successfully until the 3000 ms timer fires; a single-shot Timer is no longer running
        // inside its handler, so the empty list is then printed and the program ends.
        QByteArray root = R"(
import QtQuick
import KlarVis

QtObject {
    id: root
    property bool asked: false
    property bool saved: false
    property bool toldReady: false

    // A save the program had pending from its start may meet the other version first: the
    // notice then comes before the test's own save, which must still land before the end.
    function report() {
        if (!root.saved)
            return
        let kept = []
        for (let i = 0; i < Startup.dataNotices.length; ++i) {
            if (Startup.dataNotices[i].kind === "otherVersionKept")
                kept.push(Startup.dataNotices[i].copies.join("|"))
        }
        if (kept.length === 0 && waitForNotice.running)
            return
        console.warn("kept=[" + kept.join(",") + "]")
        Qt.quit()
    }

    // The test writes the file of GO once the other version lies there.
    property Timer poll: Timer {
        running: true
        interval: 50
        repeat: true
        onTriggered: {
            if (root.asked || root.saved)
                return
            root.asked = true
            const request = new XMLHttpRequest()
            request.onreadystatechange = function() {
                if (request.readyState !== XMLHttpRequest.DONE)
                    return
                root.asked = false
                if (request.responseText !== "los") {
                    if (!root.toldReady)
                        console.warn("ready")
                    root.toldReady = true
                    return
                }
                root.saved = true
                SAVE
                waitForNotice.start()
                root.report()
            }
            request.open("GET", "GO")
            request.send()
        }
    }
    // Only the row without another version waits it out; the others end with their notice.
    property Timer waitForNotice: Timer {
        interval: 3000
        onTriggered: root.report()
    }
    property Connections notices: Connections {
        target: Startup
        function onDataNoticesChanged() { root.report() }
    }
}
)";
        // Case-sensitive again: "saved" in the root stays as it is. The row's statement goes in
        // first and the path second, so no statement may contain the letters "GO" in capitals.
        root.replace("SAVE", save.toUtf8());
        root.replace("GO", QUrl::fromLocalFile(QFileInfo(go).absoluteFilePath()).toString().toUtf8());
        QProcessEnvironment extra;
        // Qt's XMLHttpRequest refuses to read local files unless this variable is 1. Without it
        // the root would never see "los" and the test would wait until its time limit.
        extra.insert(QStringLiteral("QML_XHR_ALLOW_FILE_READ"), QStringLiteral("1"));
        auto process = m_app.startWithRoot(QStringLiteral("other.qml"), root, {}, extra);
        QByteArray seen;
        // "ready" comes after a first request has been answered without "los". The program is up
        // by then, so what is written next counts as written during the run and not before it.
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "ready", test::scaledMs(60000)),
                 seen.right(3000).constData());
        // The foreign version goes in before the go file. The root may save within 50 ms of the
        // signal, and in the other order the save could win and meet nothing foreign.
        if (!other.isEmpty())
            test::writeFile(path, other);
        test::writeFile(go, "los");
        QVERIFY(process->waitForFinished(test::scaledMs(60000)));
        seen += process->readAllStandardError();
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                 seen.right(3000).constData());
        QFile::remove(go);

        // The first copy takes ".fremd". Where that name is occupied it is ".fremd.1", so the
        // corrector row with an earlier copy ends with correctors.json.fremd.1.
        const QString copy = path + (earlierCopy ? QStringLiteral(".fremd.1") : QStringLiteral(".fremd"));
        // The closing bracket makes the check exact: one copy and no second one, or "kept=[]" when
        // nothing was written meanwhile.
        const QByteArray said = "kept=[" + (other.isEmpty() ? QByteArray() : copy.toUtf8()) + "]";
        QVERIFY2(seen.contains(said), seen.right(3000).constData());
        if (other.isEmpty()) {
            QVERIFY(!QFile::exists(copy));
        } else {
            QCOMPARE(readBytes(copy), other);
        }
        if (earlierCopy)
            QCOMPARE(readBytes(path + QStringLiteral(".fremd")), QByteArray("vom ersten Mal"));
        // Keeping the foreign version must not cost the user's own change: the save has to have
        // reached the file as well.
        QVERIFY2(readBytes(path).contains(saved.toUtf8()), readBytes(path).constData());
    }

    // A save at the end of the run (the window's close, a quit, a termination signal) finds the
    // settings changed by another program and keeps that version, after the window could say it:
    // the next start finds it where it lies and says it once its window shows, and the start after
    // says nothing of it.
    void versionKeptAtTheEndIsSaidAtTheNextStart_data()
    {
        // A key and not the code itself; the test looks up the matching QML statement under it.
        QTest::addColumn<QString>("end");
        QTest::newRow("the window closed") << "close";
        QTest::newRow("a change, then a quit") << "quit";
        QTest::newRow("a change, then SIGTERM") << "sigterm";
    }

    // Three starts on one folder: the first keeps the foreign version while ending, the second
    // says it, the third stays silent.
    void versionKeptAtTheEndIsSaidAtTheNextStart()
    {
        QFETCH(QString, end);
        const QString data = test::dataFolder();
        const QString file = AppSettings::storagePath();
        test::writeFile(file, R"({"settingsVersion": 1})");
        const QString go = data + QStringLiteral("/../los.txt");
        // The go file must not exist yet. One lying there already would make the root end the
        // program before the foreign version is in place.
        QFile::remove(go);
        // The same handshake as in the test before, but in the real window and started by
        // Startup.ready. The timer is stopped before the ending runs, because one of the endings
        // does not quit, and the poll would otherwise repeat it every 50 ms.
        QByteArray ending = R"(
import QtQuick
import KlarVis

Main {
    id: main
    property bool asked: false
    property bool toldReady: false
    // Once the window shows and the test has put the other version in place: the end.
    property Timer poll: Timer {
        running: Startup.ready
        interval: 50
        repeat: true
        onTriggered: {
            if (main.asked)
                return
            main.asked = true
            const request = new XMLHttpRequest()
            request.onreadystatechange = function() {
                if (request.readyState !== XMLHttpRequest.DONE)
                    return
                main.asked = false
                if (request.responseText !== "los") {
                    if (!main.toldReady)
                        console.warn("ready")
                    main.toldReady = true
                    return
                }
                main.poll.stop()
                END
            }
            request.open("GET", "GO")
            request.send()
        }
    }
}
)";
        // Closing the window changes nothing itself, so that row relies on the save the close
        // makes. The quit row changes a setting and leaves at once. The SIGTERM row changes the
        // setting and reports it; the signal then comes from the test.
        const QMap<QString, QByteArray> ends{
            {"close", "main.close()"},
            {"quit", "Settings.darkMode = true; Qt.quit()"},
            {"sigterm", "Settings.darkMode = true; console.warn(\"changed\")"},
        };
        ending.replace("END", ends.value(end));
        ending.replace("GO", QUrl::fromLocalFile(QFileInfo(go).absoluteFilePath()).toString().toUtf8());
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("QML_XHR_ALLOW_FILE_READ"), QStringLiteral("1"));
        auto process = m_app.startWithRoot(QStringLiteral("ending.qml"), ending, {}, extra);
        QByteArray seen;
        QVERIFY2(AppLauncher::waitForOutput(*process, seen, "ready", test::scaledMs(60000)),
                 seen.right(3000).constData());
        const QByteArray other = R"({"settingsVersion": 1, "language": "fr"})";
        // Also valid settings, but with other content than the file the program started on, and
        // written before the signal to go on.
        test::writeFile(file, other);
        test::writeFile(go, "los");
        // The signal is sent after "changed" has been read, so the setting has changed by the time
        // it arrives. Sent earlier, it could end a run that had nothing to save.
        if (end == QLatin1String("sigterm")) {
            QVERIFY2(AppLauncher::waitForOutput(*process, seen, "changed", test::scaledMs(60000)),
                     seen.right(3000).constData());
            QVERIFY2(AppLauncher::endWithSigterm(*process, seen), seen.right(3000).constData());
        } else {
            QVERIFY(process->waitForFinished(test::scaledMs(60000)));
        }
        QFile::remove(go);
        // Holds for the SIGTERM row too: the program has to catch the signal and end in order, not
        // be ended by it.
        QCOMPARE(process->exitCode(), 0);
        QCOMPARE(readBytes(file + QStringLiteral(".fremd")), other);

        // Told once the window shows; it counts as said once shown for a moment a person can read.
        QByteArray telling = R"(
import QtQuick
import KlarVis

Main {
    property Timer tell: Timer {
        running: Startup.ready
        interval: 0
        onTriggered: {
            let said = []
            for (let i = 0; i < Startup.dataNotices.length; ++i)
                said.push(Startup.dataNotices[i].kind + " " + Startup.dataNotices[i].copies.join("|"))
            console.warn("said=[" + said.join(",") + "]")
        }
    }
    property Timer end: Timer {
        running: Startup.ready
        interval: SAID_AFTER
        onTriggered: Qt.quit()
    }
}
)";
        // The window stays open one second longer than the time after which a notice counts as
        // said. Taken from the program's constant, the wait follows when that constant changes; a
        // shorter one would make the third start speak again.
        telling.replace("SAID_AFTER", QByteArray::number(StartupStatus::kSaidAfterMs + 1000));
        const QByteArray expected = "said=[otherVersionKept " + (file + QStringLiteral(".fremd")).toUtf8() + "]";
        // The order of the two values is the test. Nothing is reset between the two starts, so the
        // second one can know just from the data folder that the notice has been shown.
        for (const QByteArray& wanted : {expected, QByteArray("said=[]")}) {
            auto next = m_app.startWithRoot(QStringLiteral("telling.qml"), telling);
            QVERIFY(next->waitForFinished(test::scaledMs(60000)));
            const QByteArray told = next->readAllStandardError();
            QVERIFY2(told.contains(wanted), told.right(3000).constData());
        }
    }

    // A save of a list killed at any of its steps, with the exchange or where the file system
    // refuses it (a network folder), with or without another program's version renamed in before
    // it: the next start shows the user's telescopes and catalogue entries, says each copy of
    // another program's version kept beside the list, and says no version of the program's own as
    // another's nor leaves one beside the list.
    void startAfterAKilledSaveShowsTheList_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("exchangeRefused");
        QTest::addColumn<bool>("otherWriter");
        // Each pair names a step of the save and whether the exchange is refused on that path.
        // Each is run with and without a foreign version, so a new step in the list brings two new
        // rows.
        for (const auto& [step, refused] : killedSaveSteps()) {
            for (const bool other : {false, true}) {
                const QString row = QStringLiteral("telescopes, %1, killed before \"%2\"%3")
                                        .arg(refused ? "no exchange" : "exchange", step,
                                             other ? ", another program's version renamed in" : "");
                QTest::newRow(qPrintable(row)) << "profiles" << step << refused << other;
            }
        }
        // Two samples for the other kind of list, one for each way of saving, both without a
        // foreign version. They show that the recovery is not tied to the telescope list.
        QTest::newRow("own correctors, no exchange, killed before \"put in place\"") << "correctors"
                                                                                     << "put in place" << true << false;
        QTest::newRow("own correctors, exchange, killed before \"compare\"") << "correctors"
                                                                             << "compare" << false << false;
    }

    // The killed save is played through with the writer's own functions called from the test; the
    // real program comes in afterwards and has to cope with what it finds on disk.
    void startAfterAKilledSaveShowsTheList()
    {
        QFETCH(QString, file);
        QFETCH(QString, step);
        QFETCH(bool, exchangeRefused);
        QFETCH(bool, otherWriter);
        const QString data = test::dataFolder();
        const bool scopes = file == QLatin1String("profiles");
        const QString path = scopes ? TelescopeProfileStore::filePath() : data + QStringLiteral("/correctors.json");
        test::writeFile(AppSettings::storagePath(), R"({"settingsVersion": 1})");
        // The corrector rows need a telescope list as well, here one without telescopes, so that
        // nothing but the corrector list is in question.
        if (!scopes)
            test::writeFile(TelescopeProfileStore::filePath(), profilesFile({}, QString()));
        // Builds a complete file of the row's kind in which just the name differs. Whatever is
        // found on disk later can be matched with one of the three versions by its bytes.
        const auto list = [&](const QString& name) {
            if (scopes) {
                QJsonObject scope = scopeWithOwnEntries();
                scope.insert("name", name);
                return profilesFile({scope}, kScope);
            }
            return QJsonDocument(QJsonObject{{"formatVersion", 1},
                                             {"entries", QJsonArray{QJsonObject{{"name", name}, {"factor", 0.8}}}}})
                .toJson();
        };
        const QByteArray own = list("Eigen");
        const QByteArray newer = list("Eigen neu");
        const QByteArray other = list("Fremd");
        // One object for the whole test process, so it outlives a row. It is emptied first, or a
        // version held in an earlier row could be taken for this row's own.
        auto& versions = datafile::HeldVersions::instance();
        versions.clear();
        // The order matters: the program's own version is held first and the foreign one is
        // renamed in after it. The save of "Eigen neu" then meets a file that is not the one it
        // holds.
        holdWritten(path, own);
        if (otherWriter)
            renameVersionIn(path, other);
        // Must succeed in ending the save at the named step. A save that ran to its end would
        // leave a healthy folder, and the checks below would pass without having tested anything.
        QVERIFY(endSaveAt(path, newer, saveStepNamed(step),
                          exchangeRefused ? SaveFileSystem::NoExchange : SaveFileSystem::Full, SaveEnd::Kill));
        // Clears the test's own memory again. The program started next is another process and can
        // learn about the versions just from what lies on disk.
        versions.clear();

        // Prints the list and the copies in one line. The filter drops entries the test did not
        // write, and "Eigen neu" passes because it starts with "Eigen". The copies are sorted so
        // that the order in which the start found them does not matter.
        QByteArray root = R"(
import QtQuick
import KlarVis

QtObject {
    property Timer tell: Timer {
        running: true
        interval: 0
        onTriggered: {
            let kept = []
            // Copies a start finds are said as found, those of one list in one notice.
            for (let i = 0; i < Startup.dataNotices.length; ++i) {
                if (Startup.dataNotices[i].kind === "keptCopiesFound")
                    kept.push(...Startup.dataNotices[i].copies)
            }
            const names = LIST.map(entry => entry.name).filter(name => name.startsWith("Eigen") || name.startsWith("Fremd"))
            console.warn("list=[" + names.join(",") + "] kept=[" + kept.sort().join(",") + "]")
            Qt.quit()
        }
    }
}
)";
        // The QML property is spelled "list" in lower case, so the placeholder does not touch it
        // or the text "list=[" in the output.
        root.replace("LIST", scopes ? "Profiles.list" : "Correctors.list");
        auto process = m_app.startWithRoot(QStringLiteral("list.qml"), root);
        QVERIFY(process->waitForFinished(test::scaledMs(60000)));
        const QByteArray told = process->readAllStandardError();
        QCOMPARE(process->exitCode(), 0);

        // What lies beside the list now: only copies of the other program's version, each said.
        // Where the file system keeps no birth time, the start cannot prove its own versions as
        // its own to remove them: they stay beside it, said as well.
        const QFileInfo listFile(path);
        // Asked of the folder, which is on the same file system as the list and exists whatever
        // the killed save did to the file. An empty answer means no birth times.
        const bool births = !datafile::birthTimeOf(QFile::encodeName(listFile.absolutePath())).isEmpty();
        QStringList copies;
        // The pattern finds ".fremd" as well as numbered names such as ".fremd.1".
        for (const QString& name :
             QDir(listFile.absolutePath()).entryList({listFile.fileName() + ".fremd*"}, QDir::Files)) {
            const QString copy = listFile.absolutePath() + QLatin1Char('/') + name;
            const QByteArray kept = readBytes(copy);
            // With birth times a copy must hold the foreign bytes exactly. One with "Eigen" or
            // "Eigen neu" would be the program's own version passed off as another's.
            QVERIFY2(kept == other || (!births && (kept == own || kept == newer)), qPrintable(copy + " holds " + kept));
            copies.append(copy);
        }
        // Sorted by character code, as sort() does in the root; the order from entryList() need
        // not be the same.
        copies.sort();
        const QByteArray atName = readBytes(path);
        // Any of the three full versions is acceptable, depending on the step at which the save
        // died. A missing, empty or half-written list is not.
        QVERIFY2(atName == own || atName == newer || atName == other, atName.constData());
        // The expected name follows from the bytes on disk: if the file holds the newer version,
        // the program must show "Eigen neu". This catches a start that shows one version while
        // another lies in the folder.
        const QString shown = atName == own ? "Eigen" : atName == newer ? "Eigen neu" : "Fremd";
        const QByteArray expected = QStringLiteral("list=[%1] kept=[%2]").arg(shown, copies.join(',')).toUtf8();
        QVERIFY2(told.contains(expected), (expected + "\n" + told.right(3000)).constData());
        // The foreign version may not vanish: either it is the list now, or a copy lies beside it.
        // Where birth times exist, the loop above has already shown that such a copy holds the
        // foreign bytes.
        if (otherWriter)
            QVERIFY(atName == other || !copies.isEmpty());
    }
};

// The test process itself needs no window system, since the windows belong to the program it
// starts. The moc file is included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestAppProcessSetAside)
#include "tst_app_process_set_aside.moc"
