// How the real program saves where the data folder holds a link, a pipe or no room.

#include "fixtures/app_launcher.h"
#include "fixtures/telescope_files.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "profiles/telescope_profile_store.h"
#include "settings/appsettings.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace klarvis;
using namespace klarvis::test;

// Starts the real program as a child process on a prepared data folder and judges its saves from
// outside, by the files left behind, the child's standard error and its log. Each test lays out
// its files, sets a limit on the launcher where it needs one, starts a small QML root that makes a
// change, and waits for the output or the end before it checks. The launcher is shared by all
// rows, so a limit set for one child has to be taken back before the next row starts its own.
class TestAppProcessSaves : public QObject
{
    Q_OBJECT

private:
    AppLauncher m_app;

private slots:
    void initTestCase()
    {
        setApplicationNames();
    }

    // Qt Test calls this before each data row, not once per test function, so the rows lay out
    // their files without counting on what an earlier row left.
    void init()
    {
        AppLauncher::startAfresh();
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
        // A blocking open for writing on a pipe waits for a reader, and there is none here: a save
        // that followed this link would hang until the wait for the child runs out.
        QTest::newRow("backup is a link to a pipe") << "appsettings.json.bak"
                                                    << "link to a pipe";
        QTest::newRow("backup is a pipe") << "appsettings.json.bak"
                                          << "pipe";
        QTest::newRow("settings file is a link") << "appsettings.json"
                                                 << "link to a file";
        QTest::newRow("telescope list is a link") << "profiles/profiles.json"
                                                  << "link to a file";
    }

    // One run changes both a setting and the active telescope, so the settings, their backup and
    // the telescope list are all written whichever of them the row has replaced.
    void saveWritesThroughNoLink()
    {
        QFETCH(QString, file);
        QFETCH(QString, entry);
        const QString data = test::dataFolder();
        QTemporaryDir outside;
        // The list names kScope as active and this one stands last, so choosing the last entry is
        // a real change that has to be saved.
        const QString second = QStringLiteral("22222222-3333-4444-8555-666666666666");
        const QByteArray profiles = profilesFile({QJsonObject{{"id", kScope}, {"name", "Newton"}},
                                                  QJsonObject{{"id", second}, {"name", "Refraktor"}}},
                                                 kScope);
        const QByteArray settings = R"({"settingsVersion": 1, "language": "de", "darkMode": false})";
        // Where the program reads through the link at its start, the target holds valid content
        // for that file. The telescope list is asked for first because "profiles/profiles.json"
        // ends in ".json" too; "appsettings.json.bak" matches neither and gets plain text.
        const QByteArray own = file.startsWith(QLatin1String("profiles")) ? profiles
            : file.endsWith(QLatin1String(".json"))                       ? settings
                                                                          : QByteArray("meine Notizen\n");
        const QString target = outside.filePath(QStringLiteral("eigene-datei"));
        const QString path = data + QLatin1Char('/') + file;
        test::writeFile(AppSettings::storagePath(), settings);
        test::writeFile(TelescopeProfileStore::filePath(), profiles);
        // QFile::link does not replace an existing entry, so the regular file just written there
        // has to go first. For the backup there is nothing to remove yet, and the result is not
        // looked at.
        QFile::remove(path);
        if (entry == QLatin1String("link to a pipe"))
            test::makePipe(target);
        else
            test::writeFile(target, own);
        // In the plain pipe row nothing points to the target, which is why the checks after the
        // run leave it out.
        if (entry == QLatin1String("pipe"))
            test::makePipe(path);
        else
            QVERIFY(QFile::link(target, path));

        // The program quits right after the two changes, so the checks hold only if both saves are
        // on disk by the time the process ends.
        auto process = m_app.startWithRoot(QStringLiteral("links.qml"), R"(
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
        const bool ended = process->waitForFinished(test::scaledMs(60000));
        const QByteArray seen = process->readAllStandardError();
        QVERIFY2(ended && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, seen.constData());

        // The entry outside the data folder is as it was.
        if (entry == QLatin1String("link to a pipe"))
            QCOMPARE(entryKind(target), QStringLiteral("pipe"));
        else if (entry == QLatin1String("link to a file"))
            QCOMPARE(readBytes(target), own);
        // In its place a regular file with what the program wrote; the entry itself aside.
        QCOMPARE(entryKind(path), QStringLiteral("file"));
        // The kind is that of the entry itself: a link to a pipe is expected aside as "link", not
        // as "pipe".
        QCOMPARE(entryKind(path + QStringLiteral(".kaputt")), entry == QLatin1String("pipe") ? "pipe" : "link");
        if (entry != QLatin1String("pipe"))
            QCOMPARE(QFileInfo(path + QStringLiteral(".kaputt")).symLinkTarget(), target);
        // darkMode was laid out as false and is flipped once, hence true. The backup must hold the
        // settings from before the run byte for byte, not the new ones.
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
        // "ja" is a string where a boolean belongs, so this one value cannot be taken over while
        // the others can.
        QJsonObject settings{{"settingsVersion", 1}, {"language", "en"}, {"darkMode", "ja"}, {"showTooltips", false}};
        // Larger than the bound of the full disk, which the settings as written stay below.
        settings.insert("zukunft", QString(200 * 1000, QLatin1Char('x')));
        const QByteArray text = QJsonDocument(settings).toJson();
        test::writeFile(path, text);
        // The file has over 200000 bytes, the limit is 64000: a copy must fail although a plain
        // save would fit. An untouched file therefore shows that the program held back, not that
        // the limit stopped it. Writing the note creates the folder that occupies the first kept
        // name.
        if (obstacle == QLatin1String("folder"))
            test::writeFile(path + QStringLiteral(".kaputt/notizen.txt"), "vom ersten Mal");
        else
            m_app.setChildFileSizeLimit(64 * 1000);

        auto process = m_app.startWithRoot(QStringLiteral("settings.qml"), R"(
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
        // The running child has its limit already. Taking it back before the checks matters
        // because a failing check returns at once and would leave it to the next row.
        m_app.setChildFileSizeLimit(0);
        const bool ended = process->waitForFinished(test::scaledMs(60000));
        const QByteArray seen = process->readAllStandardError();
        QVERIFY2(ended && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, seen.constData());

        const QByteArray log = logText();
        if (obstacle == QLatin1String("disk full")) {
            QCOMPARE(readBytes(path), text);
            QVERIFY2(seen.contains("settings save failed"), seen.constData());
            QVERIFY2(log.contains("Sie liess sich nicht beiseitelegen")
                         && log.contains("[Settings] nicht gespeichert:"),
                     log.right(3000).constData());
            // The failed attempt must not leave a cut-off copy under the kept name either.
            QCOMPARE(entryKind(path + QStringLiteral(".kaputt")), QStringLiteral("none"));
        } else {
            QCOMPARE(readBytes(path + QStringLiteral(".kaputt/notizen.txt")), QByteArray("vom ersten Mal"));
            QCOMPARE(readBytes(path + QStringLiteral(".kaputt.1")), text);
            QVERIFY2(!seen.contains("settings save failed"), seen.constData());
            const QJsonObject saved = readJson(path);
            QCOMPARE(saved.value("language").toString(), QStringLiteral("en"));
            // The file laid out does not name this setting, so the flip starts from the program's
            // default; language, which it does name, has to come through unchanged.
            QCOMPARE(saved.value("showZoomOverlay").toBool(), false);
        }
    }

    // A save refused by the system says why in the interface's language, and a read-only file
    // system as such: never the system's English words beside German text, nor the save file's
    // "existing file is not writable".
    void saveFailureIsSaidInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fault"); // "read-only" or "full"
        QTest::addColumn<QString>("said");
        QTest::newRow("read-only, German") << "de" << "read-only" << "Das Dateisystem ist schreibgeschützt";
        QTest::newRow("read-only, English") << "en" << "read-only" << "The file system is read-only";
        // The lack of room is made with a limit on file size, so the expected words speak of a
        // file growing too large and not of a full disk.
        QTest::newRow("no room, German") << "de" << "full" << "Die Datei wird größer, als das System erlaubt";
        QTest::newRow("no room, Italian") << "it" << "full" << "Il file diventerebbe più grande di quanto il sistema consente";
    }

    void saveFailureIsSaidInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, fault);
        QFETCH(QString, said);
        test::writeFile(AppSettings::storagePath(),
                        QStringLiteral(R"({"settingsVersion": 1, "language": "%1"})").arg(language).toUtf8());
        // The list starts empty, so the telescope created in the window brings about the save that
        // is to fail.
        test::writeFile(TelescopeProfileStore::filePath(), profilesFile({}, QString()));
        if (fault == QLatin1String("read-only"))
            m_app.setChildReadOnlyFolder(TelescopeProfileStore::directoryPath());
        else
            m_app.setChildFileSizeLimit(120);
        // QVERIFY2 and QSKIP leave the function early; the guard takes back both faults on each of
        // these ways out.
        const auto reset = qScopeGuard([this] {
            m_app.setChildReadOnlyFolder(QString());
            m_app.setChildFileSizeLimit(0);
        });

        // The first tick creates the telescope, later ones poll until the failure is set and the
        // toast has its text. Both texts are printed in the same tick, and the timer stops before
        // that, so the line appears once.
        auto process = m_app.startWithRoot(QStringLiteral("refused.qml"), R"(
import QtQuick
import QtQuick.Controls
import KlarVis

Main {
    id: main
)" + QByteArray(kFindPartFunction) + R"(

    Timer {
        running: main.visible
        interval: 100
        repeat: true
        property bool asked: false
        onTriggered: {
            if (!asked) {
                asked = true
                Profiles.createProfile({ name: "Newton 200/1000" })
                return
            }
            const toast = main.findPart(main.Overlay.overlay, "saveFailureToast")
            if (!Profiles.saveFailing || !toast || toast.message === "")
                return
            stop()
            console.warn("toast [" + toast.message + "] reason [" + Profiles.saveFailureReason + "]")
            main.close()
        }
    }
}
)");
        QByteArray seen;
        const bool told = AppLauncher::waitForOutput(*process, seen, "toast [", test::scaledMs(60000));
        // Only a child that has ended with this exit code skips the row; one still running without
        // the toast, or ended otherwise, fails at the next check.
        if (!told && process->state() == QProcess::NotRunning
            && process->exitCode() == AppLauncher::kNoReadOnlyFolderExit)
            QSKIP("No file system of its own for a child here");
        QVERIFY2(told, seen.constData());
        QVERIFY(process->waitForFinished(test::scaledMs(30000)));
        // The wait looks only for the start of the line, so the rest may still be to come and is
        // added before the line is cut out.
        seen += process->readAllStandardError();
        QByteArray line = seen.mid(seen.indexOf("toast ["));
        line = line.left(line.indexOf('\n'));
        // For German and read-only the line must contain ": Das Dateisystem ist schreibgeschützt]
        // reason [Das Dateisystem ist schreibgeschützt]". The brackets directly after the words
        // rule out anything appended to them.
        QVERIFY2(line.contains(": " + said.toUtf8() + "] reason [" + said.toUtf8() + "]"), seen.constData());
        for (const char* system : {"Read-only file system", "File too large", "not writable", "nicht schreibbar"})
            QVERIFY2(!line.contains(system), seen.constData());
    }
};

// The test itself needs no window, as the interface runs in the child. The moc file is included
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestAppProcessSaves)
#include "tst_app_process_saves.moc"
