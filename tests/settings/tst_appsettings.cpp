/*
 * Checks how settings are turned into JSON and back, and what a start does with files that are
 * whole, partly readable, broken, foreign or missing. Three places on disk matter: the settings
 * file, its .bak backup and the .kaputt copies set aside. The tests lay out the first two, call
 * load(), loadWithResult() or loadForStart(), and then compare the record and the bytes on disk.
 * loadForStart() may also write the record back, and some tests hand its result to an
 * AppSettingsStore to play through a start and its saves. Expected warnings are registered before
 * the call that logs them, since init() turns other warnings into failures.
 */
#include "core/system_error_text.h"
#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"
#include "settings/app_settings_store.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <memory>

using namespace klarvis;

namespace {

// The log's words for a restore, as they are and nothing more; the window names the backup's date.
const char* const kRestoredFromBackup = "[Settings] Stand aus der Sicherung des letzten Starts wiederhergestellt.";

// Text that does not parse gives an empty object without any error, so this is meant for text
// known to be good.
QJsonObject parse(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

// A missing file and an empty one both give an empty array. Where the difference matters, the
// tests ask QFileInfo::exists() as well.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString settingsPath()
{
    return AppSettings::storagePath();
}

QString backupPath()
{
    return settingsPath() + ".bak";
}

// The first copy of a broken settings file goes here; a later one with other content gets ".1"
// added. A broken backup has a name of its own, the backup path with ".kaputt" added.
QString brokenPath()
{
    return settingsPath() + ".kaputt";
}

// The user's settings as they stood before the file broke.
QByteArray goodSettings()
{
    // The language tells which source a record came from: "fr" is this one, "it" the older backup
    // of some tests, and "de" the default.
    AppSettings s;
    s.language = "fr";
    s.darkMode = true;
    s.calibrationPositions = 12;
    s.camera.centerX = 1000.5;
    s.cameraProfiles.insert("scope/cam", CameraProfile());
    // The full-disk test for the backup needs this text to be larger than 1024 bytes and checks
    // that before it starts.
    return QJsonDocument(s.toJson()).toJson();
}

// Cut off inside a key, so it does not parse, although a complete language entry stands before the
// cut.
const QByteArray kBrokenText = "{\"language\": \"fr\", \"darkMo";

} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void roundTrip();
    void fromJson_data();
    void fromJson();
    void notWholeNumbersAreRounded_data();
    void notWholeNumbersAreRounded();
    void foldedSectionsWrittenOnlyWhenRemembered();

    void unreadableFile_data();
    void unreadableFile();
    void loadRefreshesBackup();
    void backupNotWritable();
    void backupSurvivesAFullDisk();
    void longReadNoticeListNotCarriedOn();
    void wrongShapeAtStart_data();
    void wrongShapeAtStart();
    void foreignFileSetAside_data();
    void foreignFileSetAside();
    void wrongShapeWithoutRoomForACopy();
    void brokenFileWithBackup();
    void noticesSayWhatHappened_data();
    void noticesSayWhatHappened();
    void brokenFileSurvivesTwoStarts_data();
    void brokenFileSurvivesTwoStarts();
    void brokenFileWithoutBackup();
    void failedSaveKeepsFile_data();
    void failedSaveKeepsFile();
    void shortWriteKeepsFile();
};

// Runs before each test function and each data row. Every test therefore starts without settings,
// backup or set-aside copies, and has to announce the warnings it expects.
void TestAppSettings::init()
{
    test::resetDataFolder();
    QTest::failOnWarning(QRegularExpression(".*"));
}

// A field lost in toJson() or in fromJson() would come back as the default from the second
// argument and break the comparison. That works only for values that differ from their default, so
// give a new setting such a value here.
void TestAppSettings::roundTrip()
{
    AppSettings s;
    s.language = "it";
    s.darkMode = true;
    s.calibrationPositions = 5;
    s.calibrationMeasureFrames = 7;
    s.collapsedSections.insert("camera.picture", true);
    s.collapsedSections.insert("overlay.cross", false);
    s.screenshotPath = "/tmp/shots";
    s.screenshotIncludeOverlays = false;
    s.focusPresetIncludeMarkers = false;
    s.focusPresetShowValue = true;
    s.focusPresetsPersisted = true;
    s.cameraPanelExpandedAtStart = false;
    s.overlayPanelExpandedAtStart = false;
    s.showTooltips = false;
    s.showZoomOverlay = false;
    s.windowWidth = 1200;
    s.windowHeight = 800;
    // A negative position is valid, as for a window that reaches past the left edge of the screen,
    // and must not be cut to 0.
    s.windowX = -5;
    s.windowY = 30;
    s.windowMaximized = true;
    s.camera.cameraId = "usb-2";
    s.blob.minArea = 77;
    CameraProfile profile;
    profile.perResolution.insert("640x480", {1, 2, true});
    s.cameraProfiles.insert("abc/usb-2", profile);
    s.markersWithoutProfile.stored = true;
    s.markersWithoutProfile.cross.type = 0;
    // Keys of read notices are 64 characters long; fromJson() drops entries of another form, so
    // shorter sample texts would not survive the round trip.
    s.acknowledgedNotices = QStringList{QString(64, QLatin1Char('a')), QString(64, QLatin1Char('0'))};

    const QJsonObject json = s.toJson();
    // The number of top-level keys. A new setting has to raise it, which is the reminder to add
    // the setting to the values above.
    QCOMPARE(json.size(), 26);
    QCOMPARE(AppSettings::fromJson(json, AppSettings()), s);

    // Every key is written also when every value is the default.
    QCOMPARE(AppSettings().toJson().keys(), json.keys());
}

// Each row pairs a JSON text with the whole record expected from it, so a side effect on some
// other field would show as well.
void TestAppSettings::fromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<AppSettings>("expected");

    const AppSettings d;
    // Copies the defaults and applies one change, so a row names only what differs from them. The
    // change runs at once, which is why the rows may capture local lists by reference.
    auto with = [&d](auto change) {
        AppSettings s = d;
        change(s);
        return s;
    };
    QTest::newRow("empty object") << QByteArray("{}") << d;
    // Out-of-range positions are drawn to the nearest bound, not replaced by the default: 20
    // becomes 15, and 2 in the next row becomes 3.
    QTest::newRow("positions above 15") << QByteArray(R"({"settingsVersion":1,"calibrationPositions":20})")
                                        << with([](AppSettings& s) { s.calibrationPositions = 15; });
    QTest::newRow("positions below 3") << QByteArray(R"({"settingsVersion":1,"calibrationPositions":2})")
                                       << with([](AppSettings& s) { s.calibrationPositions = 3; });
    QTest::newRow("measure frames without limit")
        << QByteArray(R"({"settingsVersion":1,"calibrationMeasureFrames":50})")
        << with([](AppSettings& s) { s.calibrationMeasureFrames = 50; });
    // Values are not converted between types: the text "800" is no width and the number 1 is no
    // switch, so both settings keep their defaults.
    QTest::newRow("window size as string")
        << QByteArray(R"({"settingsVersion":1,"windowWidth":"800","windowMaximized":1})") << d;
    QTest::newRow("version 1 keeps the switches") << QByteArray(
        R"({"settingsVersion":1,"language":"en","showTooltips":false,"showZoomOverlay":false,"rememberCollapsedSections":false,"darkMode":true})")
                                                  << with([](AppSettings& s) {
                                                         s.language = "en";
                                                         s.showTooltips = false;
                                                         s.showZoomOverlay = false;
                                                         s.rememberCollapsedSections = false;
                                                         s.darkMode = true;
                                                     });
    // Has no braces, so that the rows below can put different version entries in front of the same
    // settings.
    const QByteArray old =
        R"("language":"en","showTooltips":false,"showZoomOverlay":false,"rememberCollapsedSections":false,"darkMode":true)";
    // Below version 1 the language and three switches go back to their defaults, while darkMode is
    // kept. The version 1 row above has the same values and keeps them all, so the version alone
    // makes the difference.
    const AppSettings migrated = with([](AppSettings& s) { s.darkMode = true; });
    QTest::newRow("no version migrated") << "{" + old + "}" << migrated;
    QTest::newRow("version 0 migrated") << R"({"settingsVersion":0,)" + old + "}" << migrated;
    // A version written as text does not count as a version, so "1" is migrated like a missing
    // one.
    QTest::newRow("version as string migrated") << R"({"settingsVersion":"1",)" + old + "}" << migrated;
    // A higher version is read as it stands and its unknown key is skipped. The test then checks
    // that the record carries version 1 again.
    QTest::newRow("unknown key dropped") << QByteArray(R"({"settingsVersion":2,"futureKey":5})") << d;
    QTest::newRow("nested objects mistyped") << QByteArray(
        R"({"settingsVersion":1,"camera":5,"blob":[],"markersWithoutProfile":"x","cameraProfiles":3,"collapsedSections":true})")
                                             << d;
    // Only what has the form of the program's own keys, each once, the newest within the bound.
    QStringList keys;
    // Starting at 10000 keeps every number at five digits: repeated 16 times that gives 80
    // characters, cut to 64, and each key differs from the others. There are two more than the
    // bound allows.
    for (int i = 0; i < AppSettings::kMaxAcknowledgedNotices + 2; ++i)
        keys.append(QString::number(i + 10000).repeated(16).left(64));
    // After the valid keys come a text of the wrong form, a number and a repeat of the last key.
    // All three have to vanish without using up room, so exactly the two oldest keys fall out.
    QTest::newRow("read notices") << QByteArray(R"({"settingsVersion":1,"acknowledgedNotices":[")"
                                                + keys.join(R"(",")").toLatin1() + R"(","ABC",5,")"
                                                + keys.last().toLatin1() + R"("]})")
                                  << with([&keys](AppSettings& s) { s.acknowledgedNotices = keys.mid(2); });
    // A key read again (last in the list) is the newest, wherever it stood before.
    QTest::newRow("read notice read again") << QByteArray(R"({"settingsVersion":1,"acknowledgedNotices":[")"
                                                          + keys.join(R"(",")").toLatin1() + R"(",")"
                                                          + keys.first().toLatin1() + R"("]})")
                                            << with([&keys](AppSettings& s) {
                                                   // With a bound of N the list has N + 2 different
                                                   // keys. Moving the first to the end leaves the
                                                   // second and third as the oldest, and these are cut:
                                                   // mid(3) gives N - 1 keys, and the repeated one
                                                   // makes N.
                                                   s.acknowledgedNotices = keys.mid(3) + keys.mid(0, 1);
                                               });
    // What the end of a run kept for the next start to say: the newest within the bound, as the
    // end of the run keeps them when it writes them.
    QByteArray unsaidRecords;
    QList<DataNotice> unsaid;
    // Again two records over the bound. Counting starts at 1, so copies .1 and .2 are dropped and
    // .3 is the oldest kept.
    for (int i = 1; i <= AppSettings::kMaxUnsaidNotices + 2; ++i) {
        const QString copy = QStringLiteral("/daten/correctors.json.fremd.%1").arg(i);
        // The comma goes before every record but the first, so the joined text is a valid list
        // body.
        unsaidRecords += (i > 1 ? "," : "") + QJsonDocument(DataNotice::otherVersionKept("/daten/correctors.json", copy)
                                                                 .toEventRecord())
                                                  .toJson(QJsonDocument::Compact);
        unsaid.append(DataNotice::otherVersionKept("/daten/correctors.json", copy));
    }
    QTest::newRow("unsaid notices") << QByteArray(R"({"settingsVersion":1,"unsaidNotices":[)" + unsaidRecords + "]}")
                                    << with([&unsaid](AppSettings& s) { s.unsaidNotices = unsaid.mid(2); });
    // A folder whose file system cannot guard the lists: its record carries no copy, and once a
    // window said it, it stays said.
    QTest::newRow("unguarded folder") << QByteArray(
        R"({"settingsVersion":1,"unguardedFileSystemSaid":true,"unsaidNotices":[)"
        + QJsonDocument(DataNotice::unguardedFolder("/daten").toEventRecord()).toJson(QJsonDocument::Compact)
        + R"(,{"kind":"unguardedFileSystem","file":"/daten","copy":"/daten/x"}]})")
                                      << with([](AppSettings& s) {
                                             s.unguardedFileSystemSaid = true;
                                             // The second record in the text names a copy, which
                                             // this kind must not have, so it is dropped and one
                                             // record is left.
                                             s.unsaidNotices = {DataNotice::unguardedFolder("/daten")};
                                         });
    QTest::newRow("folded sections and profiles") << QByteArray(
        R"({"settingsVersion":1,"collapsedSections":{"a":true},"cameraProfiles":{"cam":{"contrast":10},"other":7}})")
                                                  << with([](AppSettings& s) {
                                                         s.collapsedSections.insert("a", true);
                                                         CameraProfile p;
                                                         p.contrast = 10;
                                                         s.cameraProfiles.insert("cam", p);
                                                         // A profile that is no object still keeps its name,
                                                         // with default values, instead of disappearing from
                                                         // the map.
                                                         s.cameraProfiles.insert("other", CameraProfile());
                                                     });
}

void TestAppSettings::fromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(AppSettings, expected);
    const AppSettings read = AppSettings::fromJson(parse(json), AppSettings());
    QCOMPARE(read, expected);
    // The rows come with no version, 0, a text, 1 and 2. Whatever was read, the record in memory
    // and the JSON written from it carry version 1.
    QCOMPARE(read.settingsVersion, 1);
    QCOMPARE(read.toJson().value("settingsVersion").toInt(), 1);
    QVERIFY(!read.toJson().contains("futureKey"));
}

// A number that is not whole where a whole one belongs is the user's value, not a mistake to
// forget: the start takes it rounded, says so in the log, and keeps the file as read whole.
void TestAppSettings::notWholeNumbersAreRounded_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("expected");
    // A half is rounded up here, 12.5 to 13, while 1280.4 in the next row goes down to 1280.
    QTest::newRow("calibration positions")
        << QString("calibrationPositions") << QJsonValue(12.5)
        << QString(R"(^\[Settings\] "calibrationPositions": 12\.5 ist keine ganze Zahl, gerundet auf 13$)") << 13;
    QTest::newRow("window width")
        << QString("windowWidth") << QJsonValue(1280.4)
        << QString(R"(^\[Settings\] "windowWidth": 1280\.4 ist keine ganze Zahl, gerundet auf 1280$)") << 1280;
    // Inside a profile the log names the inner key alone, "focusValue", without the path to it.
    QTest::newRow("focus of a camera profile")
        << QString("cameraProfiles") << QJsonValue(QJsonObject{{"scope/cam", QJsonObject{{"focusValue", 120.5}}}})
        << QString(R"(^\[Settings\] "focusValue": 120\.5 ist keine ganze Zahl, gerundet auf 121$)") << 121;
    // The line names the value used, after the bounds of the key.
    QTest::newRow("calibration positions above their bound")
        << QString("calibrationPositions") << QJsonValue(120.5)
        << QString(
               R"(^\[Settings\] "calibrationPositions": 120\.5 ist keine ganze Zahl, gerundet und begrenzt auf 15$)")
        << 15;
    // Beyond the range of an int nothing can be rounded, so the value goes straight to the bound
    // of 15 and the log line has its own wording.
    QTest::newRow("calibration positions beyond the int range")
        << QString("calibrationPositions") << QJsonValue(1e12)
        << QString(
               R"(^\[Settings\] "calibrationPositions": 1e\+12 liegt ausserhalb des Zahlenbereichs, begrenzt auf 15$)")
        << 15;
}

void TestAppSettings::notWholeNumbersAreRounded()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, log);
    QFETCH(int, expected);
    // Starts from a good file and replaces one entry, so the single expected warning can only come
    // from that entry.
    QJsonObject file = parse(goodSettings());
    file.insert(key, value);
    test::writeFile(settingsPath(), QJsonDocument(file).toJson());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    const AppSettingsLoadResult loaded = AppSettings::loadWithResult();
    const AppSettings& s = loaded.settings;
    // Picks the field that belongs to the key. The last branch reads the focus value of the one
    // profile in the row for cameraProfiles.
    const int read = key == "calibrationPositions" ? s.calibrationPositions
        : key == "windowWidth"                     ? s.windowWidth
                                                   : s.cameraProfiles.value("scope/cam").focusValue;
    QCOMPARE(read, expected);
    // A rounded number does not make the file partly readable: no copy is set aside, unlike a
    // value of the wrong type.
    QVERIFY(!loaded.copiedAside);
    QVERIFY(!QFileInfo::exists(brokenPath()));
}

// The switch acts when writing. The map in the record stays filled, and toJson() leaves its
// entries out while the switch is off.
void TestAppSettings::foldedSectionsWrittenOnlyWhenRemembered()
{
    AppSettings s;
    s.collapsedSections.insert("camera", true);
    QCOMPARE(s.toJson().value("collapsedSections").toObject().value("camera"), QJsonValue(true));
    s.rememberCollapsedSections = false;
    QCOMPARE(s.toJson().value("collapsedSections").toObject(), QJsonObject());
}

void TestAppSettings::unreadableFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    // A list is valid JSON but no object, so this error has fixed words of the program. The other
    // rows accept any message without quotes, as those come from the JSON parser.
    QTest::newRow("array") << QByteArray("[1, 2]") << R"(kein JSON-Objekt \(Zeichen \d+\))";
    QTest::newRow("truncated") << kBrokenText << R"([^"]+ \(Zeichen \d+\))";
    // An empty file counts as unreadable, whereas an empty object is read whole in
    // wrongShapeAtStart_data().
    QTest::newRow("empty") << QByteArray() << R"([^"]+ \(Zeichen \d+\))";
}

void TestAppSettings::unreadableFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    test::writeFile(settingsPath(), text);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(R"(^\[Settings\] ".*appsettings\.json" ist unlesbar \(")" + error
                                            + R"("\)\. Eine Kopie liegt jetzt als \.kaputt daneben\.$)"));
    // No backup was laid out, so after the broken file the start reports the missing backup too
    // and falls back to the defaults.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(auch die Sicherung half nicht)"));
    QCOMPARE(AppSettings::load(), AppSettings());
    // load() copies the broken text aside but does not write the settings file, so the same bytes
    // are now in both places.
    QCOMPARE(readBytes(brokenPath()), text);
    // The file itself stays until a save replaces it.
    QCOMPARE(readBytes(settingsPath()), text);
}

// The file read whole becomes the backup; a backup that does not read is kept beside it first.
void TestAppSettings::loadRefreshesBackup()
{
    test::writeFile(backupPath(), "old backup");
    test::writeFile(settingsPath(), goodSettings());
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(
            R"(^\[Settings\] Sicherung ".*\.bak" ist unlesbar \(".*"\)\. Eine Kopie liegt jetzt als \.kaputt daneben\.$)"));
    const AppSettings loaded = AppSettings::load();
    QCOMPARE(loaded.language, QString("fr"));
    // The backup is a copy of the file byte for byte, not the record written out anew.
    QCOMPARE(readBytes(backupPath()), goodSettings());
    QCOMPARE(readBytes(backupPath() + ".kaputt"), QByteArray("old backup"));
}

void TestAppSettings::backupNotWritable()
{
    test::writeFile(settingsPath(), goodSettings());
    // The directory inside makes the backup path one that no file can replace.
    QVERIFY(QDir().mkpath(backupPath() + "/blocker"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(^\[Settings\] Sicherung nicht anlegbar: ".*\.bak"$)"));
    // A backup that cannot be refreshed costs a warning and nothing more: the settings that were
    // read are used as usual.
    const AppSettingsLoadResult loaded = AppSettings::loadWithResult();
    QCOMPARE(loaded.settings.language, QString("fr"));
    QVERIFY(!loaded.restoredFromBackup);
}

// A list of read notices longer than the one kept (written by no program of ours) is cut at the
// start, and neither the file nor the backup carries it on: the start writes both as the record.
void TestAppSettings::longReadNoticeListNotCarriedOn()
{
    QStringList keys;
    // The keys are built as in fromJson_data(), here 1000 of them, far enough over the bound that
    // carrying the whole list on would be noticed.
    for (int i = 0; i < 1000; ++i)
        keys.append(QString::number(i + 10000).repeated(16).left(64));
    const QByteArray text = R"({"settingsVersion":1,"language":"fr","acknowledgedNotices":[")"
        + keys.join(R"(",")").toLatin1() + R"("]})";
    test::writeFile(settingsPath(), text);
    // loadForStart() reports through this whether its write of the record succeeded.
    datafile::WriteResult written;
    const AppSettings loaded = AppSettings::loadForStart(&written);
    QVERIFY(written.ok());
    // The newest keys stand at the end, so the last ones, as many as the bound allows, have to
    // remain.
    const QStringList kept = keys.mid(keys.size() - AppSettings::kMaxAcknowledgedNotices);
    QCOMPARE(loaded.acknowledgedNotices, kept);
    QCOMPARE(loaded.language, QString("fr"));
    // Checking the settings file alone would not do: if the backup kept the long list, a later
    // restore would bring it back.
    for (const QString& path : {settingsPath(), backupPath()}) {
        const QJsonObject stored = QJsonDocument::fromJson(readBytes(path)).object();
        QCOMPARE(stored.value("language").toString(), QString("fr"));
        QCOMPARE(stored.value("acknowledgedNotices").toVariant().toStringList(), kept);
    }
}

// A full disk while the backup is refreshed: the backup of before stays, whole, and no half
// copy is left beside it.
void TestAppSettings::backupSurvivesAFullDisk()
{
    // Its language differs from the one in the settings file, so a backup replaced after all would
    // show in the bytes.
    const QByteArray oldBackup = QJsonDocument(parse(R"({"settingsVersion":1,"language":"it"})")).toJson();
    test::writeFile(backupPath(), oldBackup);
    test::writeFile(settingsPath(), goodSettings());
    // With a smaller text the limit of 1024 bytes below would not cut the copy short, and the test
    // would prove nothing.
    QVERIFY(goodSettings().size() > 1024);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(^\[Settings\] Sicherung nicht anlegbar: ".*\.bak"$)"));
    AppSettings loaded;
    {
        // Declared in a block of its own, so the limit is gone before the checks, while the loaded
        // record lives on outside.
        test::FileSizeLimit fullDisk(1024);
        loaded = AppSettings::load();
    }
    QCOMPARE(loaded.language, QString("fr"));
    QCOMPARE(readBytes(backupPath()), oldBackup);
    // The pattern also matches a temporary or set-aside file that starts with the settings name,
    // so a leftover of the failed copy would make the list longer.
    QCOMPARE(QDir(test::dataFolder()).entryList({"appsettings.json*"}, QDir::Files, QDir::Name),
             QStringList({"appsettings.json", "appsettings.json.bak"}));
}

// A file read only in part keeps a copy of itself beside the settings before they are written
// back, and leaves the backup as the last file read whole; one that names no setting at all is
// no settings file and is set aside for the backup. Older layouts, an empty object and a key of
// a newer version are read as they are.
void TestAppSettings::wrongShapeAtStart_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("kind"); // "whole", "in part" or "unreadable"
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("language");

    const QJsonObject good = parse(goodSettings());
    // Replaces or adds a single entry of the good settings, so everything else in the file stays
    // readable.
    const auto with = [&good](const QString& key, const QJsonValue& value) {
        QJsonObject o = good;
        o.insert(key, value);
        return QJsonDocument(o).toJson();
    };
    QJsonObject camera = good.value("camera").toObject();
    // A number written as text. The reason in the log has to give the path down to the value,
    // "camera.centerX", not just the object around it.
    camera.insert("centerX", "1000.5");

    // One value of the wrong type does not spoil the others: the language is still taken from the
    // file, hence "fr" and not the "it" of the backup.
    QTest::newRow("a switch as text") << with("darkMode", "ja") << "in part"
                                      << "darkMode"
                                      << "fr";
    QTest::newRow("camera is a list") << with("camera", QJsonArray{1, 2}) << "in part"
                                      << "camera"
                                      << "fr";
    QTest::newRow("a camera value as text") << with("camera", camera) << "in part"
                                            << "camera.centerX"
                                            << "fr";
    QTest::newRow("a camera profile as number") << with("cameraProfiles", QJsonObject{{"scope/cam", 5}}) << "in part"
                                                << "cameraProfiles.scope/cam"
                                                << "fr";
    // Valid JSON with good settings inside, but no top-level key is known. That counts as
    // unreadable, and the backup takes over with "it".
    QTest::newRow("settings under another key")
        << QJsonDocument(QJsonObject{{"einstellungen", good}}).toJson() << "unreadable"
        << "keine bekannte Einstellung"
        << "it";
    // Without a version the file is migrated, which resets the language. So "de" is expected
    // although the text says "en", and the file still counts as read whole.
    QTest::newRow("older layout") << QByteArray(R"({"language":"en","darkMode":true})") << "whole"
                                  << ""
                                  << "de";
    QTest::newRow("empty object") << QByteArray("{}") << "whole"
                                  << ""
                                  << "de";
    // An unknown key does not make the file partly readable: no copy is made, and the file becomes
    // the new backup.
    QTest::newRow("a key of a newer version") << with("zukunft", QJsonObject{{"a", 1}}) << "whole"
                                              << ""
                                              << "fr";
}

void TestAppSettings::wrongShapeAtStart()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QFETCH(QString, language);
    const QByteArray oldBackup = QJsonDocument(parse(R"({"settingsVersion":1,"language":"it"})")).toJson();
    test::writeFile(backupPath(), oldBackup);
    test::writeFile(settingsPath(), text);

    const QString path = R"(^\[Settings\] ".*appsettings\.json" )";
    if (kind == "in part") {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(path + R"(ist nur teilweise lesbar \(")"
                                                + QRegularExpression::escape(reason)
                                                + R"("\)\. Eine Kopie liegt jetzt als \.kaputt daneben\.$)"));
    } else if (kind == "unreadable") {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(path + R"(ist unlesbar \(")" + reason
                                                + R"("\)\. Eine Kopie liegt jetzt als \.kaputt daneben\.$)"));
        // Comes only for an unreadable file. One that is readable in part is used itself, and the
        // backup is not touched.
        QTest::ignoreMessage(QtWarningMsg, kRestoredFromBackup);
    }
    {
        // The store is gone before the files are looked at, so the checks below see what the start
        // as a whole left behind.
        AppSettingsStore store(AppSettings::loadForStart());
        QCOMPARE(store.settings().language, language);
    }

    QCOMPARE(QFileInfo::exists(brokenPath()), kind != "whole");
    if (kind != "whole")
        QCOMPARE(readBytes(brokenPath()), text);
    // Only a file read whole may become the backup. Otherwise a partly read one would push out the
    // last good state, which may be the only place a lost value still stands.
    QCOMPARE(readBytes(backupPath()), kind == "whole" ? text : oldBackup);
    // What the start wrote back is read whole by the next start.
    if (kind != "whole")
        QCOMPARE(AppSettings::load().language, language);
}

// What is not a settings file the program could have written is never read: a pipe (which
// would hold the start for good), a device, a file far larger than any settings. It is set
// aside like a broken file, and the backup stands in.
void TestAppSettings::foreignFileSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("pipe") << "pipe"
                          << "keine gewoehnliche Datei";
    QTest::newRow("link to a device") << "device"
                                      << "keine gewoehnliche Datei";
    QTest::newRow("far too large") << "large"
                                   << "groesser als 4194304 Bytes";
}

// The backup is good in every row, so the start has to end with its settings whatever stands in
// place of the settings file.
void TestAppSettings::foreignFileSetAside()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    test::writeFile(backupPath(), goodSettings());
    if (kind == "pipe") {
        test::makePipe(settingsPath());
    } else if (kind == "device") {
        QVERIFY(QFile::link("/dev/null", settingsPath()));
    } else {
        test::writeFile(settingsPath(), "{}");
        QFile file(settingsPath());
        // Extends the small file to 5 MiB, 5242880 bytes, which is over the limit of 4194304 named
        // in the expected error.
        QVERIFY(file.resize(5 * 1024 * 1024));
    }

    // The wording differs from that for a broken file: here the file itself is moved, not copied,
    // since copying would mean reading it. That is why the settings path is empty afterwards.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(R"(^\[Settings\] ".*appsettings\.json" ist unlesbar \(")" + error
                                            + R"("\)\. Die Datei liegt jetzt als \.kaputt daneben\.$)"));
    QTest::ignoreMessage(QtWarningMsg, kRestoredFromBackup);
    AppSettingsLoadResult loaded;
    // Opening a pipe for reading blocks until someone writes to it. The load runs through this
    // helper so that such a wait shows as a failed check.
    QVERIFY(test::returnsWithoutWaitingOnPipe(settingsPath(), [&loaded] { loaded = AppSettings::loadWithResult(); }));
    QVERIFY(loaded.restoredFromBackup);
    QCOMPARE(loaded.settings.language, QString("fr"));
    QVERIFY(!QFileInfo::exists(settingsPath()));
    // QFileInfo::exists() follows a link to its target, so a link that was set aside is recognized
    // by being a link.
    QVERIFY(QFileInfo(brokenPath()).isSymLink() || QFileInfo::exists(brokenPath()));
}

// A file read only in part of which no copy can be made (a full disk) is not written over:
// neither at start nor by a later save of the store, which says so. Once there is room, the
// next save makes the copy first.
void TestAppSettings::wrongShapeWithoutRoomForACopy()
{
    QJsonObject o = parse(goodSettings());
    o.insert("darkMode", "ja");
    // Makes the file larger than the 6000 bytes allowed below, so its copy cannot be completed.
    // The key is unknown to the program and would be lost if the record were written over the
    // file.
    o.insert("zukunft", QString(8000, QLatin1Char('x')));
    const QByteArray text = QJsonDocument(o).toJson();
    test::writeFile(settingsPath(), text);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(
                             R"(^\[Settings\] ".*appsettings\.json" ist nur teilweise lesbar \("darkMode"\)\. )"
                             R"(Sie liess sich nicht beiseitelegen \(.+\) und wird nicht ueberschrieben\.$)"));
    // Held by pointer, because the limit has to be lifted in the middle of the test while the
    // store lives on.
    auto fullDisk = std::make_unique<test::FileSizeLimit>(6000);
    // The file is used in spite of the missing copy. The store has to respect at its later saves
    // that this file was not set aside.
    AppSettingsStore store(AppSettings::loadForStart());
    QCOMPARE(store.settings().language, QString("fr"));
    QCOMPARE(readBytes(settingsPath()), text);

    QSignalSpy failed(&store, &AppSettingsStore::saveFailed);
    // Any change will do; it gives the flush something to save, which then has to be refused.
    store.setShowZoomOverlay(false);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(^\[Settings\] nicht gespeichert: )"));
    store.flushPendingSave();
    QCOMPARE(failed.count(), 1);
    // The reason in the interface's words, as every other store gives it; the log keeps the
    // system's.
    QCOMPARE(failed.first().first().toString(), systemErrorText(EFBIG));
    QCOMPARE(store.saveFailureReason(), systemErrorText(EFBIG));
    QCOMPARE(readBytes(settingsPath()), text);
    // The attempt that failed must leave no partial copy, which could later be taken for the whole
    // file.
    QVERIFY(!QFileInfo::exists(brokenPath()));

    fullDisk.reset();
    // Changed back to true, so there is again a real change to save now that there is room.
    store.setShowZoomOverlay(true);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(
                             R"(^\[Settings\] Nicht gelesene Datei jetzt beiseitegelegt: ".*\.kaputt"$)"));
    store.flushPendingSave();
    QCOMPARE(failed.count(), 1);
    // The copy holds the old file with the unknown key and the text in darkMode, neither of which
    // is in the record now saved.
    QCOMPARE(readBytes(brokenPath()), text);
    QCOMPARE(AppSettings::load().language, QString("fr"));
}

// loadWithResult() reads and sets aside but does not write the restored record;
// brokenFileSurvivesTwoStarts() covers the start that does.
void TestAppSettings::brokenFileWithBackup()
{
    test::writeFile(settingsPath(), kBrokenText);
    test::writeFile(backupPath(), goodSettings());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ist unlesbar .* als \\.kaputt daneben"));
    QTest::ignoreMessage(QtWarningMsg, kRestoredFromBackup);
    const AppSettingsLoadResult loaded = AppSettings::loadWithResult();
    QVERIFY(loaded.restoredFromBackup);
    // The expected record goes through fromJson() as well, so both sides have had the same
    // treatment.
    QCOMPARE(loaded.settings, AppSettings::fromJson(parse(goodSettings()), AppSettings()));
    // The broken file stays in its place until the record restored from the backup replaces it.
    QCOMPARE(readBytes(settingsPath()), kBrokenText);
    QCOMPARE(readBytes(brokenPath()), kBrokenText);
    // The backup was the source this time. It must not be refreshed from a file that did not read.
    QCOMPARE(readBytes(backupPath()), goodSettings());
}

// What the window is told about each start that did not find the settings as they were saved: the
// kind, the file it names (one that is there) and the copies set aside. A missing file restored
// from its backup has nothing set aside; a damaged backup beside a good file is said as well.
void TestAppSettings::noticesSayWhatHappened_data()
{
    QTest::addColumn<QByteArray>("settings"); // empty: none
    QTest::addColumn<QByteArray>("backup");   // empty: none
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QStringList>("warnings");

    using Kind = DataNotice::Kind;
    // The warnings are partial patterns, one for each line the start is to log.
    QTest::newRow("file broken, backup good")
        << kBrokenText << goodSettings() << int(Kind::SettingsFromBackup) << "appsettings.json"
        << QStringList{"appsettings.json.kaputt"} << QStringList{"ist unlesbar", "Sicherung des letzten Starts"};
    // The settings file is not there, so the notice names the backup, the file the user can
    // actually find.
    QTest::newRow("file missing, backup good")
        << QByteArray() << goodSettings() << int(Kind::SettingsMissing) << "appsettings.json.bak" << QStringList()
        << QStringList{"fehlt neben der Sicherung", "Sicherung des letzten Starts"};
    QTest::newRow("file good, backup broken")
        << goodSettings() << QByteArray("old backup") << int(Kind::SettingsBackupDamaged) << "appsettings.json.bak"
        << QStringList{"appsettings.json.bak.kaputt"} << QStringList{"Sicherung .* ist unlesbar"};
    QTest::newRow("file missing, backup broken")
        << QByteArray() << QByteArray("old backup") << int(Kind::SettingsDefaults) << "appsettings.json.bak"
        << QStringList{"appsettings.json.bak.kaputt"} << QStringList{"Sicherung .* ist unlesbar"};
    // The copies are listed with the settings file first. In the first pattern the quote right
    // after "json" keeps it from matching the line about the backup, whose path ends in .bak.
    QTest::newRow("file and backup broken")
        << kBrokenText << QByteArray("old backup") << int(Kind::SettingsDefaults) << "appsettings.json"
        << QStringList{"appsettings.json.kaputt", "appsettings.json.bak.kaputt"}
        << QStringList{"json\" ist unlesbar", "Sicherung .* ist unlesbar", "half nicht"};
}

void TestAppSettings::noticesSayWhatHappened()
{
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, backup);
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QStringList, copies);
    QFETCH(QStringList, warnings);
    if (!settings.isEmpty())
        test::writeFile(settingsPath(), settings);
    if (!backup.isEmpty())
        test::writeFile(backupPath(), backup);
    // Each pattern covers one message, so the list has to name as many warnings as the start logs.
    for (const QString& warning : warnings)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    const AppSettingsLoadResult loaded = AppSettings::loadWithResult();
    // One notice sums up the start, even when both files are broken and two copies were made.
    QCOMPARE(loaded.notices.size(), 1);
    const DataNotice& notice = loaded.notices.constFirst();
    QCOMPARE(int(notice.kind), kind);
    const QString folder = test::dataFolder() + QLatin1Char('/');
    QCOMPARE(notice.file, folder + file);
    // The window shows this name to the user, so it must lead to an existing file also when the
    // settings file is missing.
    QVERIFY2(QFileInfo::exists(notice.file), qPrintable(notice.file));
    QStringList expectedCopies;
    for (const QString& copy : copies)
        expectedCopies.append(folder + copy);
    QCOMPARE(notice.copies, expectedCopies);
    // Restored from the backup: the window names the backup's own date.
    if (notice.kind == DataNotice::Kind::SettingsMissing || notice.kind == DataNotice::Kind::SettingsFromBackup)
        QCOMPARE(notice.backupTime, QFileInfo(backupPath()).fileTime(QFileDevice::FileModificationTime));
}

void TestAppSettings::brokenFileSurvivesTwoStarts_data()
{
    QTest::addColumn<bool>("changeSomething");
    QTest::newRow("no change") << false;
    QTest::newRow("a change") << true;
}

// A start: the record read once, handed to the store, maybe changed, pending save flushed.
void TestAppSettings::brokenFileSurvivesTwoStarts()
{
    QFETCH(bool, changeSomething);
    test::writeFile(settingsPath(), kBrokenText);
    test::writeFile(backupPath(), goodSettings());
    // Both the file and the backup are compared with this as records, since a rewritten file need
    // not have the bytes of the original.
    const AppSettings good = AppSettings::fromJson(parse(goodSettings()), AppSettings());

    // Both warnings are registered once for two starts. The first start has to repair the file, or
    // the second would warn again and fail the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ist unlesbar"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("aus der Sicherung"));
    for (int start = 0; start < 2; ++start) {
        AppSettingsStore store(AppSettings::loadForStart());
        QCOMPARE(store.settings().language, QString("fr"));
        QCOMPARE(store.settings().camera.centerX, 1000.5);
        // The first start sets the switch to false and the second back to true, its default, so
        // the final record equals the good one with or without changes.
        if (changeSomething)
            store.setShowZoomOverlay(start == 0 ? false : true);
        store.flushPendingSave();
    }

    const AppSettings onDisk = AppSettings::load();
    QCOMPARE(onDisk, good);
    QCOMPARE(AppSettings::fromJson(parse(readBytes(backupPath())), AppSettings()), good);
    // The set-aside text has to outlast the second start and the saves of both, for it is the last
    // trace of the broken file.
    QCOMPARE(readBytes(brokenPath()), kBrokenText);
}

void TestAppSettings::brokenFileWithoutBackup()
{
    test::writeFile(settingsPath(), kBrokenText);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ist unlesbar"));
    // A plain string has to match the message exactly, including the spaces inside the brackets.
    QTest::ignoreMessage(QtWarningMsg,
                         "[Settings] auch die Sicherung half nicht ( \"nicht vorhanden\" ) — es "
                         "gelten die Vorgabewerte.");
    const AppSettingsLoadResult loaded = AppSettings::loadWithResult();
    QVERIFY(!loaded.restoredFromBackup);
    QCOMPARE(loaded.settings, AppSettings());
    QCOMPARE(readBytes(brokenPath()), kBrokenText);

    // With nothing to restore nothing is written at start; the same broken file is kept once.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ist unlesbar"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("half nicht"));
    // The defaults are not written over the broken file, so its text stays in place until the user
    // changes something or a save comes.
    QCOMPARE(AppSettings::loadForStart(), AppSettings());
    QCOMPARE(readBytes(settingsPath()), kBrokenText);
    // A further copy would show here: the broken text equals the one already set aside, so the
    // second start must not add another.
    QVERIFY(!QFile::exists(brokenPath() + ".1"));
    // Another broken file goes beside the first, which stays.
    test::writeFile(settingsPath(), "{ anders kaputt");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ist unlesbar"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("half nicht"));
    QCOMPARE(AppSettings::loadForStart(), AppSettings());
    QCOMPARE(readBytes(brokenPath()), kBrokenText);
    // Sets of different broken text are numbered and do not replace the first copy.
    QCOMPARE(readBytes(brokenPath() + ".1"), QByteArray("{ anders kaputt"));
}

// The two rows block different steps of a save: writing the file itself, and creating the folder
// it belongs in.
void TestAppSettings::failedSaveKeepsFile_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<QString>("warning");
    QTest::newRow("directory in place of the settings file")
        << QString("settings") << R"(^\[Settings\] (nicht schreibbar|commit fehlgeschlagen):)";
    QTest::newRow("file in place of the data folder")
        << QString("folder") << R"(^\[Settings\] Ordner nicht anlegbar: ".*KlarVis"$)";
}

void TestAppSettings::failedSaveKeepsFile()
{
    QFETCH(QString, blocked);
    QFETCH(QString, warning);
    const QString folder = test::dataFolder();
    if (blocked == "settings") {
        QVERIFY(QDir().mkpath(settingsPath() + "/inside"));
    } else {
        // The data folder makes way for a plain file of the same name, so the folder cannot be
        // created.
        QVERIFY(QDir(folder).removeRecursively());
        test::writeFile(folder, "not a folder");
    }

    AppSettings s;
    s.darkMode = true;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(!s.save());
    if (blocked == "settings")
        QVERIFY(QFileInfo(settingsPath() + "/inside").isDir());
    else
        QCOMPARE(readBytes(folder), QByteArray("not a folder"));
    // Lists the folder above the data folder: a failed save must not leave a temporary file there.
    QCOMPARE(QDir(QFileInfo(folder).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList("KlarVis"));

    // Takes the plain file away, so that the next init() finds the place of the data folder free.
    if (blocked == "folder")
        QVERIFY(QFile::remove(folder));
}

// The disk refuses the new content part-way: the old file stays byte for byte.
void TestAppSettings::shortWriteKeepsFile()
{
    const QByteArray old = QJsonDocument(parse(R"({"settingsVersion":1,"language":"es"})")).toJson();
    test::writeFile(settingsPath(), old);

    AppSettings s;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(^\[Settings\] unvollstaendig geschrieben: ".*"$)"));
    // Starts as true, so the check below passes only if save() itself returned false.
    bool savedOk = true;
    {
        // Low enough that the default record does not fit, so the write breaks off part-way
        // instead of failing at the start.
        test::FileSizeLimit fullDisk(512);
        savedOk = s.save();
    }

    QVERIFY(!savedOk);
    QCOMPARE(readBytes(settingsPath()), old);
    // The old file has to be the only match; a half-written temporary file with the same beginning
    // would show up in this list.
    QCOMPARE(QDir(test::dataFolder()).entryList({"appsettings.json*"}, QDir::Files), QStringList("appsettings.json"));
}

// No display is needed for these tests either. The .moc include below supplies the code for the
// Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
