/*
 * Drives AppSettingsStore through its setters, its delayed save and its failure reporting, and
 * checks the outcome both in the signals and in the JSON file on disk. The usual path is to build
 * a store from an AppSettings record, change it, look at savePending(), force the write with
 * flushPendingSave() and read the file back through fileObject(). The timer tests let the event
 * loop run instead of flushing. Failed writes are staged with a directory in place of the settings
 * file or with a file size limit. init() makes an unannounced warning a failure, so an expected
 * warning has to be registered before the call that logs it.
 */
#include "core/system_error_text.h"
#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/app_settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace klarvis;

namespace {

// A missing or unparsable file gives an empty object, from which toBool() reads false and toInt()
// reads 0. A check against such a value needs fileExists() or a second key beside it to show that
// something was written.
QJsonObject fileObject()
{
    QFile file(AppSettings::storagePath());
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

bool fileExists()
{
    return QFile::exists(AppSettings::storagePath());
}

// The same four numbers stand in windowGeometry_data() as `before`, there in the order x, y,
// width, height. Change both together.
AppSettings withWindow()
{
    AppSettings s;
    s.windowWidth = 1000;
    s.windowHeight = 700;
    s.windowX = 10;
    s.windowY = 20;
    return s;
}

} // namespace

class TestAppSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Qt Test finds the rows of a test by the `_data` suffix and runs the test once for each row.
    void setters_data();
    void setters();
    void languageAnnouncedBeforeChange();
    void burstWritesOnce();
    void flushWritesPendingChange();
    void windowGeometry_data();
    void windowGeometry();
    void foldedSections();
    void foldedSectionsNotWrittenWhileForgotten();
    void failedSaveSignalled();
    void geometryOnAFullDisk();
    void failureSaidUntilASaveSucceeds();
};

// Qt Test calls this before each test function and each data row, so no file of an earlier run is
// left to satisfy a check.
void TestAppSettingsStore::init()
{
    test::resetDataFolder();
    // The pattern matches any text and holds for one run of a test function, so it is set again
    // here. Messages registered with ignoreMessage() are exempt, and a registered message that
    // does not come fails the test as well.
    QTest::failOnWarning(QRegularExpression(".*"));
}

// Each value has to differ from the default of its setting, because setters() first checks `before
// != value`. Whoever changes a default has to turn the value of its row round too. The property
// name and the JSON key have columns of their own, though they are equal in all rows here.
void TestAppSettingsStore::setters_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("key");

    QTest::newRow("darkMode") << QByteArray("darkMode") << QVariant(true) << "darkMode";
    QTest::newRow("screenshotPath") << QByteArray("screenshotPath") << QVariant("/tmp/x") << "screenshotPath";
    QTest::newRow("screenshotIncludeOverlays")
        << QByteArray("screenshotIncludeOverlays") << QVariant(false) << "screenshotIncludeOverlays";
    QTest::newRow("focusPresetIncludeMarkers")
        << QByteArray("focusPresetIncludeMarkers") << QVariant(false) << "focusPresetIncludeMarkers";
    QTest::newRow("focusPresetShowValue")
        << QByteArray("focusPresetShowValue") << QVariant(true) << "focusPresetShowValue";
    QTest::newRow("cameraPanelExpandedAtStart")
        << QByteArray("cameraPanelExpandedAtStart") << QVariant(false) << "cameraPanelExpandedAtStart";
    QTest::newRow("overlayPanelExpandedAtStart")
        << QByteArray("overlayPanelExpandedAtStart") << QVariant(false) << "overlayPanelExpandedAtStart";
    QTest::newRow("showTooltips") << QByteArray("showTooltips") << QVariant(false) << "showTooltips";
    QTest::newRow("rememberCollapsedSections")
        << QByteArray("rememberCollapsedSections") << QVariant(false) << "rememberCollapsedSections";
    QTest::newRow("showZoomOverlay") << QByteArray("showZoomOverlay") << QVariant(false) << "showZoomOverlay";
}

// A new value: one signal and a deferred save; the same value again: nothing at all.
void TestAppSettingsStore::setters()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QString, key);

    // The braces matter: with AppSettings() in their place the line would declare a function, not
    // a store.
    AppSettingsStore store(AppSettings{});
    QSignalSpy changed(&store, &AppSettingsStore::appSettingsChanged);
    const QVariant before = store.property(property);
    QVERIFY(before != value);

    // Writing the current value back comes first, while nothing is pending yet, so that a needless
    // signal or save would show up here.
    QVERIFY(store.setProperty(property, before));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!store.savePending());

    QVERIFY(store.setProperty(property, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(store.property(property), value);
    QVERIFY(store.savePending());
    // Writes at once, so the test need not wait for the timer. It also clears the pending state,
    // on which the last check of this test relies.
    store.flushPendingSave();
    QCOMPARE(fileObject().value(key).toVariant(), value);

    QVERIFY(store.setProperty(property, value));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!store.savePending());
}

// Both handlers append to one list, which shows the order of the two signals; two separate spies
// would only give counts. The connections are direct, so the list is complete when setLanguage()
// returns.
void TestAppSettingsStore::languageAnnouncedBeforeChange()
{
    AppSettingsStore store(AppSettings{});
    QStringList events;
    connect(&store, &AppSettingsStore::languageChangeRequested, this,
            [&events](const QString& language) { events << "request " + language; });
    connect(&store, &AppSettingsStore::appSettingsChanged, this, [&events] { events << "changed"; });

    // An info message would not trip the warning pattern of init(). Registering it makes it
    // required: the test fails if the line is not logged. The escaped quotes belong to the logged
    // text.
    QTest::ignoreMessage(QtInfoMsg, "[Settings] Sprache gewaehlt: \"en\"");
    store.setLanguage("en");
    QCOMPARE(events, QStringList({"request en", "changed"}));
    QVERIFY(store.savePending());

    store.setLanguage("en");
    QCOMPARE(events.size(), 2);
}

// Ten changes about 30 ms apart have to end in one write, timed from the last change and not from
// the first. The values alternate, so each call is a real change, and i = 9 leaves false.
void TestAppSettingsStore::burstWritesOnce()
{
    AppSettingsStore store(AppSettings{});
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i) {
        store.setDarkMode(i % 2 == 0);
        QTest::qWait(30);
    }
    // The loop ends with a wait after the last change, which is taken off again: a loop ending at
    // 300 ms puts the last change at 270. If that wait ran longer than 30 ms, the estimate comes
    // out late and the check below gets stricter, not looser.
    const qint64 lastChange = clock.elapsed() - 30;
    QVERIFY(!fileExists());

    KLARVIS_TRY_VERIFY_WITH_TIMEOUT(fileExists(), test::scaledMs(2000));
    // Coarse timers may fire up to 5 % early.
    QVERIFY(clock.elapsed() - lastChange >= 370);
    // False is also what a missing key would give; the wait for fileExists() above is what shows
    // that a file was written.
    QCOMPARE(fileObject().value("darkMode").toBool(), false);

    // No second write follows.
    QVERIFY(QFile::remove(AppSettings::storagePath()));
    // Longer than the delay measured above, so a second timer would have fired by then and brought
    // the removed file back.
    QTest::qWait(600);
    QVERIFY(!fileExists());
}

// A flush with nothing pending must not create a file. With a change pending it writes straight
// away.
void TestAppSettingsStore::flushWritesPendingChange()
{
    AppSettingsStore store(AppSettings{});
    store.flushPendingSave();
    QVERIFY(!fileExists());

    // Writing through the settings() reference bypasses the setters, so the save has to be
    // scheduled by hand.
    store.settings().camera.centerX = 12.5;
    store.scheduleSave();
    // Shorter than the save delay, so the change is still waiting when the flush comes.
    QTest::qWait(100);
    store.flushPendingSave();
    QCOMPARE(fileObject().value("camera").toObject().value("centerX").toDouble(), 12.5);
    QVERIFY(!store.savePending());
}

// Geometries are x, y, width, height. An empty `log` stands for a call that writes nothing, and
// `stored` is what the store holds afterwards. A width of 399 is refused and 400 is taken. A
// refused size does not stop the maximized flag: the second row keeps 1000x700 at (10,20), saves
// only the new flag and logs the old size with it.
void TestAppSettingsStore::windowGeometry_data()
{
    QTest::addColumn<QList<int>>("geometry");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QList<int>>("stored");

    const QList<int> before{10, 20, 1000, 700};
    QTest::newRow("too narrow, same state") << QList<int>{100, 50, 399, 800} << false << QString() << before;
    QTest::newRow("too narrow, now maximized")
        << QList<int>{100, 50, 399, 800} << true << "[Window] Geometrie gespeichert: 1000x700 @ (10,20) maximized=true"
        << before;
    QTest::newRow("stored values") << before << false << QString() << before;
    QTest::newRow("new geometry") << QList<int>{5, 6, 800, 600} << false
                                  << "[Window] Geometrie gespeichert: 800x600 @ (5,6) maximized=false"
                                  << QList<int>{5, 6, 800, 600};
    QTest::newRow("smallest size") << QList<int>{0, 0, 400, 400} << false
                                   << "[Window] Geometrie gespeichert: 400x400 @ (0,0) maximized=false"
                                   << QList<int>{0, 0, 400, 400};
}

// Geometry goes to disk inside saveWindowGeometry(), not through the delayed save, so there is
// neither a changed signal nor a pending save to look for.
void TestAppSettingsStore::windowGeometry()
{
    QFETCH(QList<int>, geometry);
    QFETCH(bool, maximized);
    QFETCH(QString, log);
    QFETCH(QList<int>, stored);

    AppSettingsStore store(withWindow());
    QSignalSpy changed(&store, &AppSettingsStore::appSettingsChanged);
    if (!log.isEmpty())
        QTest::ignoreMessage(QtInfoMsg, log.toUtf8().constData());
    store.saveWindowGeometry(geometry[0], geometry[1], geometry[2], geometry[3], maximized);

    QCOMPARE(changed.count(), 0);
    QVERIFY(!store.savePending());
    const AppSettings& s = store.settings();
    // The extra parentheses keep the commas in the braces from being taken as separators of macro
    // arguments.
    QCOMPARE((QList<int>{s.windowX, s.windowY, s.windowWidth, s.windowHeight}), stored);
    QCOMPARE(s.windowMaximized, maximized);
    // Written at once, or not at all.
    QCOMPARE(fileExists(), !log.isEmpty());
    if (fileExists()) {
        QCOMPARE(fileObject().value("windowWidth").toInt(), stored[2]);
        QCOMPARE(fileObject().value("windowMaximized").toBool(), maximized);
    }
}

// The second argument of sectionCollapsed() is the answer for a section without an entry. The
// checks pass the opposite of the stored value, so that the answer can only come from the entry,
// or, after forgetting, only from the argument.
void TestAppSettingsStore::foldedSections()
{
    AppSettingsStore store(AppSettings{});
    QCOMPARE(store.sectionCollapsed("camera", true), true);
    QCOMPARE(store.sectionCollapsed("camera", false), false);

    store.setSectionCollapsed("camera", true);
    QVERIFY(store.savePending());
    store.flushPendingSave();
    QCOMPARE(store.sectionCollapsed("camera", false), true);
    // Section names are case-sensitive: "Camera" has no entry, so the argument comes back.
    QCOMPARE(store.sectionCollapsed("Camera", false), false);

    store.setSectionCollapsed("camera", true);
    QVERIFY(!store.savePending());

    store.setSectionCollapsed("camera", false);
    QVERIFY(store.savePending());
    store.flushPendingSave();
    // Unfolding stores an explicit false instead of removing the entry. A missing key would give
    // an undefined value, which is not equal to QJsonValue(false).
    QCOMPARE(fileObject().value("collapsedSections").toObject().value("camera"), QJsonValue(false));

    // Switching remembering off forgets every entry and saves that.
    store.setSectionCollapsed("overlay", true);
    store.setRememberCollapsedSections(false);
    QCOMPARE(store.sectionCollapsed("overlay", false), false);
    QCOMPARE(store.sectionCollapsed("camera", true), true);
    QVERIFY(store.savePending());
    // Waits for the timer instead of flushing, to show that switching remembering off schedules
    // the save by itself.
    KLARVIS_TRY_VERIFY_WITH_TIMEOUT(!store.savePending(), test::scaledMs(1000));
    QCOMPARE(fileObject().value("collapsedSections").toObject(), QJsonObject());
}

// With remembering off, a folded section lives in memory for the run: the store still answers with
// it, but neither schedules a save for it nor writes it along with another setting.
void TestAppSettingsStore::foldedSectionsNotWrittenWhileForgotten()
{
    AppSettings forgetting;
    forgetting.rememberCollapsedSections = false;
    AppSettingsStore store(forgetting);

    store.setSectionCollapsed("camera", true);
    QVERIFY(!store.savePending());
    QCOMPARE(store.sectionCollapsed("camera", false), true);

    // Saved for another reason: the folded state stays out of the file.
    store.setDarkMode(true);
    store.flushPendingSave();
    QCOMPARE(fileObject().value("darkMode").toBool(), true);
    QCOMPARE(fileObject().value("collapsedSections").toObject(), QJsonObject());
    QCOMPARE(store.sectionCollapsed("camera", false), true);
}

void TestAppSettingsStore::failedSaveSignalled()
{
    // A directory that is not empty can neither be opened as the settings file nor be replaced by
    // one, so each save fails until it is removed.
    QVERIFY(QDir().mkpath(AppSettings::storagePath() + "/blocker"));
    AppSettingsStore store(withWindow());
    QSignalSpy failed(&store, &AppSettingsStore::saveFailed);
    // Accepts either point of failure, opening the file or committing it, as it depends on the
    // system which of them refuses.
    const QRegularExpression saveWarning(R"(^\[Settings\] (nicht schreibbar|commit fehlgeschlagen):)");

    store.setDarkMode(true);
    QTest::ignoreMessage(QtWarningMsg, saveWarning);
    store.flushPendingSave();
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QVERIFY(store.darkMode());

    QTest::ignoreMessage(QtWarningMsg, saveWarning);
    // A geometry save that fails logs two warnings, the one of the save itself and this one with
    // the geometry that was lost.
    QTest::ignoreMessage(QtWarningMsg, "[Window] Geometrie nicht gespeichert: 900x900 @ (0,0) maximized=false");
    store.saveWindowGeometry(0, 0, 900, 900, false);
    QCOMPARE(failed.count(), 2);

    // Once the disk takes it again, the kept record is written.
    QVERIFY(QDir(AppSettings::storagePath()).removeRecursively());
    // No setter is called again. The file then has to hold the values of both failed saves,
    // darkMode from the first and the width of 900 from the second.
    store.scheduleSave();
    store.flushPendingSave();
    QCOMPARE(failed.count(), 2);
    QCOMPARE(fileObject().value("darkMode").toBool(), true);
    QCOMPARE(fileObject().value("windowWidth").toInt(), 900);
}

// The geometry written on closing, with the disk full: the log says it was not saved, the file
// keeps the geometry of before, whole, and the failure is signalled.
void TestAppSettingsStore::geometryOnAFullDisk()
{
    AppSettingsStore store(withWindow());
    store.setDarkMode(true);
    store.flushPendingSave();
    const QByteArray before = [] {
        QFile file(AppSettings::storagePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The limit set below is 1024 bytes, so a smaller file would fit and the write would not be
    // cut short.
    QVERIFY(before.size() > 1024);
    QSignalSpy failed(&store, &AppSettingsStore::saveFailed);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(^\[Settings\] unvollstaendig geschrieben:)"));
    QTest::ignoreMessage(QtWarningMsg, "[Window] Geometrie nicht gespeichert: 1200x800 @ (30,40) maximized=false");
    {
        // Room for a part of the file only, like the last few KiB of a disk.
        test::FileSizeLimit fullDisk(1024);
        store.saveWindowGeometry(30, 40, 1200, 800, false);
    }
    QCOMPARE(failed.count(), 1);
    // The user learns why, in the interface's words (the log keeps the system's).
    QCOMPARE(failed.at(0).at(0).toString(), systemErrorText(EFBIG));
    QFile file(AppSettings::storagePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// A failed write stays said until one succeeds, also when it was the start's write of a record
// restored from the backup; the quit tries again even with nothing changed since.
void TestAppSettingsStore::failureSaidUntilASaveSucceeds()
{
    AppSettings restored = withWindow();
    // Marks the restored record, so that the last read of the file shows it is this one that was
    // written.
    restored.language = QStringLiteral("en");
    AppSettingsStore store(restored);
    QSignalSpy failing(&store, &AppSettingsStore::saveFailingChanged);
    // Hands the store the result of a write made before it existed, so that a failure at start is
    // reported like one of its own.
    store.takeStartWrite({datafile::WriteStatus::ShortWrite, QStringLiteral("Kein Platz")});
    QVERIFY(store.saveFailing());
    QCOMPARE(store.saveFailureReason(), QStringLiteral("Kein Platz"));
    QCOMPARE(failing.count(), 1);

    // A second failure keeps it said, with the newest reason.
    QVERIFY(QDir().mkpath(AppSettings::storagePath() + "/blocker"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(R"(^\[Settings\] (nicht schreibbar|commit fehlgeschlagen):)"));
    // No setter has run since the store was built. The failing state alone makes the flush try to
    // write.
    store.flushPendingSave();
    QVERIFY(store.saveFailing());
    QVERIFY(!store.saveFailureReason().isEmpty());
    // The folder it could not write into, for the user to look at.
    QCOMPARE(store.saveFailureFolder(), QDir::toNativeSeparators(QFileInfo(AppSettings::storagePath()).absolutePath()));

    // Room again: the quit writes the record that never reached the disk.
    QVERIFY(QDir(AppSettings::storagePath()).removeRecursively());
    store.flushPendingSave();
    QVERIFY(!store.saveFailing());
    QCOMPARE(store.saveFailureReason(), QString());
    QCOMPARE(store.saveFailureFolder(), QString());
    QCOMPARE(fileObject().value("language").toString(), QStringLiteral("en"));

    // A start whose write went well says nothing.
    AppSettingsStore fine(restored);
    // A default-constructed result stands for a write that succeeded.
    fine.takeStartWrite({});
    QVERIFY(!fine.saveFailing());
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include has to follow
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAppSettingsStore)
#include "tst_app_settings_store.moc"
