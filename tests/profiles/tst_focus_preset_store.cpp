/*
 * Runs the focus preset store against real files in a test data folder and compares what it holds
 * in memory with what is left on disk. A typical case writes a preset file by hand, turns
 * persistence on, picks a camera and a profile, changes presets through the store and reads the
 * file back. Picking a profile reads that telescope's file; the file without a telescope,
 * addressed by an empty id, is read with load(). Expected warnings have to be registered before
 * the call that logs them.
 */
#include "core/held_versions.h"
#include "fixtures/file_size_limit.h"
#include "fixtures/test_app.h"
#include "profiles/focus_preset_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace klarvis;

namespace {

const QString kScope = QStringLiteral("11111111-2222-4333-8444-555555555555");
// The hex letters matter: toUpper() turns this into a different string, which the upper-case row
// of the refused ids needs. The digits of kScope would come back unchanged.
const QString kOtherScope = QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");

QJsonObject presetJson(const QString& name, const QString& camera, int focus = 0)
{
    return {{"name", name}, {"cameraId", camera}, {"focusValue", focus}};
}

// Writes past the store, so a case can set up files the store itself would not produce. An
// undefined version leaves the key out altogether, which stands for the older layout; it is not
// the same as writing null.
void writePresetFile(const QString& profileId, const QJsonArray& presets, const QJsonValue& version = 2)
{
    QJsonObject root{{"presets", presets}};
    if (!version.isUndefined())
        root.insert("formatVersion", version);
    test::writeFile(FocusPresetStore::filePathFor(profileId), QJsonDocument(root).toJson());
}

// A file that cannot be opened gives the same empty result as an empty file, so cases that depend
// on a file being absent ask for its existence separately.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing file, broken JSON or a top-level array all end up as an empty object, from which
// presetNames() makes an empty list.
QJsonObject readPresetFile(const QString& profileId)
{
    return QJsonDocument::fromJson(fileBytes(FocusPresetStore::filePathFor(profileId))).object();
}

QStringList presetNames(const QJsonObject& file)
{
    QStringList names;
    for (const QJsonValue& v : file.value("presets").toArray())
        names << v.toObject().value("name").toString();
    return names;
}

QStringList names(const QList<FocusPreset>& presets)
{
    QStringList result;
    for (const FocusPreset& p : presets)
        result << p.name;
    return result;
}

// Leaves the camera and profile ids unset. Cases that append such a preset and then find it in
// visible() rely on the store to put in the active camera.
FocusPreset preset(const QString& name, int focus = 0)
{
    FocusPreset p;
    p.name = name;
    p.focusValue = focus;
    return p;
}

} // namespace

class TestFocusPresetStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no preset
    // file or copy set aside by one row is seen by the next.
    void init()
    {
        test::resetDataFolder();
    }

    void presetRecord_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("field");
        // A QVariant column lets whole and fractional fields share one table; presetRecord() wraps
        // the field it read in the same way before comparing.
        QTest::addColumn<QVariant>("expected");
        // The warning the read logs, empty for none.
        QTest::addColumn<QString>("log");
        // A focus value that is not whole is rounded, not dropped, and the log says so.
        QTest::newRow("fractional focus")
            << QJsonObject{{"focusValue", 120.5}} << "focusValue" << QVariant(121)
            << QString(R"(^\[FocusPreset\] "focusValue": 120\.5 ist keine ganze Zahl, gerundet auf 121$)");
        QTest::newRow("whole focus") << QJsonObject{{"focusValue", 120}} << "focusValue" << QVariant(120) << QString();
        QTest::newRow("contrast missing") << QJsonObject{} << "contrast" << QVariant(50) << QString();
        QTest::newRow("zoom missing") << QJsonObject{} << "zoom" << QVariant(1.0) << QString();
        // The radius of 5 is in the JSON, yet the default of 100 is expected: hasMarkers decides
        // whether the circles are read at all.
        QTest::newRow("markers ignored without flag")
            << QJsonObject{{"circle1", QJsonObject{{"radius", 5}}}} << "radius1" << QVariant(100.0) << QString();
        QTest::newRow("markers read with flag")
            << QJsonObject{{"hasMarkers", true}, {"circle1", QJsonObject{{"radius", 5}}}} << "radius1" << QVariant(5.0)
            << QString();
    }

    void presetRecord()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, field);
        QFETCH(QString, log);
        // A registered message that never arrives fails the test, so this proves that the warning
        // was logged and not merely tolerated.
        if (!log.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
        const FocusPreset p = FocusPreset::fromJson(json);
        // A field name other than the first three falls through to the radius of circle1, so a row
        // for a new field needs its own branch here.
        const QVariant value = field == "focusValue" ? QVariant(p.focusValue)
            : field == "contrast"                    ? QVariant(p.contrast)
            : field == "zoom"                        ? QVariant(p.zoom)
                                                     : QVariant(p.markers.circle1.radius);
        // 120.5 lies exactly between two whole numbers. Expecting 121 pins the direction, since
        // rounding halves to the even neighbour would give 120.
        QTEST(value, "expected");

        const QJsonObject written = p.toJson();
        // The circles are written under the same flag that governs reading them. No row sets a
        // profile id, so none may appear in the output; a preset that has one does carry it, as
        // assignLegacyToTelescope() shows.
        QCOMPARE(written.contains("circle1"), p.hasMarkers);
        QVERIFY(!written.contains("profileId"));
    }

    // Two cameras share one file; the visible index addresses only the active camera's presets.
    void interleavedCameras()
    {
        writePresetFile(kScope,
                        {presetJson("B1", "camB"), presetJson("A1", "camA", 1), presetJson("B2", "camB"),
                         presetJson("A2", "camA", 2), presetJson("ohne", "")});
        FocusPresetStore store;
        store.initPersistence(true);
        QVERIFY(store.visible().isEmpty());
        store.setActiveProfile(kScope);
        // Five records are on disk but four are held: the one with an empty camera id is dropped.
        // Nothing is visible until a camera is chosen.
        QCOMPARE(store.all().size(), 4);
        QVERIFY(store.visible().isEmpty());
        store.setActiveCamera("camA");
        QCOMPARE(names(store.visible()), (QStringList{"A1", "A2"}));
        QCOMPARE(store.visible().at(0).profileId, kScope);

        // The replacement differs from the stored preset in name, focus, profile id and camera.
        // Focus and profile id are taken over, while the name A2 and camera camA stay, so
        // replace() cannot rename a preset or move it to another camera.
        FocusPreset changed = preset("anderer Name", 99);
        changed.profileId = kOtherScope;
        // Index 1 counts camA's presets only and means A2, the fourth record in the file. Used as
        // an index into the whole list it would hit A1.
        store.replace(1, changed);
        QCOMPARE(store.visible().at(1).name, QStringLiteral("A2"));
        QCOMPARE(store.visible().at(1).focusValue, 99);
        QCOMPARE(store.visible().at(1).cameraId, QStringLiteral("camA"));
        QCOMPARE(store.visible().at(1).profileId, kOtherScope);

        // Visible index 0 is A1, the second record on disk. Removing the first record of the whole
        // list instead would delete B1 of the other camera.
        store.removeAt(0);
        QCOMPARE(presetNames(readPresetFile(kScope)), (QStringList{"B1", "B2", "A2"}));

        // camA has one preset left, so 0 is its only valid index. The calls with 5, -1 and 1 must
        // be ignored without a crash and without any change to the file's bytes.
        const QByteArray before = fileBytes(FocusPresetStore::filePathFor(kScope));
        store.rename(5, "x");
        store.replace(-1, preset("x"));
        store.removeAt(-1);
        store.removeAt(1);
        QCOMPARE(fileBytes(FocusPresetStore::filePathFor(kScope)), before);

        // After the removal index 0 means A2, which is last in the file. The rename must keep its
        // place there and leave camB's presets alone.
        store.rename(0, "A2 neu");
        store.setActiveCamera("camB");
        QCOMPARE(names(store.visible()), (QStringList{"B1", "B2"}));
        QCOMPARE(presetNames(readPresetFile(kScope)), (QStringList{"B1", "B2", "A2 neu"}));
    }

    void persistenceOffTouchesNoFile()
    {
        // Without initPersistence() the store works in memory only. Even the telescope's folder
        // must not appear, which is why the folder is checked and not just the file.
        FocusPresetStore store;
        store.setActiveCamera("cam");
        store.setActiveProfile(kScope);
        store.append(preset("eins"));
        store.rename(0, "zwei");
        QCOMPARE(names(store.visible()), QStringList{"zwei"});
        QVERIFY(!QFileInfo::exists(telescopeFolder()));
        QVERIFY(!QFile::exists(FocusPresetStore::filePathFor(QString())));

        // With nothing saved, changing the profile drops the presets held so far; they must not
        // turn up under the other telescope.
        store.setActiveProfile(kOtherScope);
        QVERIFY(store.all().isEmpty());
    }

    void switchingPersistenceOnAndOff()
    {
        FocusPresetStore store;
        store.setActiveCamera("cam");
        store.append(preset("eins"));
        // Switching on saves the presets already in memory at once, without waiting for the next
        // change. No profile was chosen, so they go to the file without a telescope.
        store.setPersistenceEnabled(true);
        QCOMPARE(presetNames(readPresetFile(QString())), QStringList{"eins"});
        QCOMPARE(readPresetFile(QString()).value("formatVersion").toInt(), 2);

        // Switching off deletes the file but not the presets in memory, so the user goes on
        // working with the same list.
        store.setPersistenceEnabled(false);
        QVERIFY(!QFile::exists(FocusPresetStore::filePathFor(QString())));
        QCOMPARE(names(store.visible()), QStringList{"eins"});
    }

    // Switching keeping off removes only the program's own version: one another program wrote
    // meanwhile is kept beside it, as a save keeps it, and a link put in the file's place goes
    // aside without being followed. Each is said as what happened: a removal, not a save, and a
    // link as a link, not as another program's change.
    void switchingOffKeepsAnotherProgramsVersion_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<int>("said");
        QTest::newRow("another program's version") << false << int(DataNotice::Kind::OtherVersionKeptAtRemoval);
        QTest::newRow("a link in the file's place") << true << int(DataNotice::Kind::EntrySetAsideAtRemoval);
    }

    void switchingOffKeepsAnotherProgramsVersion()
    {
        QFETCH(bool, link);
        QFETCH(int, said);
        FocusPresetStore store;
        store.setActiveCamera("cam");
        store.setActiveProfile(kScope);
        store.setPersistenceEnabled(true);
        // This append saves the file, which gives the store a version of its own. What the test
        // puts in its place next is therefore recognisable as not written by the store.
        store.append(preset("eigen"));
        const QString file = FocusPresetStore::filePathFor(kScope);
        const QString target = test::dataFolder() + QStringLiteral("/anderswo.json");
        if (link) {
            test::writeFile(target, "{\"presets\": []}");
            // QFile::link() does not overwrite an existing name, so the store's file has to go
            // first.
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::link(target, file));
        } else {
            writePresetFile(kScope, {presetJson("von anderswo", "cam", 3)});
        }
        // Reading follows a link, so in that row these are the target's bytes. Reading the link
        // set aside later gives the same bytes, and one comparison serves both rows.
        const QByteArray other = fileBytes(file);
        auto& versions = datafile::HeldVersions::instance();
        // The notices live in one instance shared by the whole process. Emptying it first makes
        // the count of one below cover only this removal.
        versions.takeUnsaid();
        QSignalSpy saved(&versions, &datafile::HeldVersions::otherVersionKept);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(
                                 link ? "^\\[Datei\\] Eintrag an Stelle der Datei beiseitegelegt"
                                      : "^\\[Datei\\] Von anderer Seite geaenderte Datei vor dem Entfernen"));
        store.setPersistenceEnabled(false);
        // exists() follows links and is false for a dangling one, so the second test is needed to
        // show that no link is left under the name.
        QVERIFY(!QFileInfo(file).exists() && !QFileInfo(file).isSymLink());
        QCOMPARE(QFileInfo(file + ".fremd").isSymLink(), link);
        QCOMPARE(fileBytes(file + ".fremd"), other);
        if (link)
            QCOMPARE(fileBytes(target), QByteArray("{\"presets\": []}"));
        const QList<DataNotice> unsaid = versions.takeUnsaid();
        QCOMPARE(unsaid.size(), 1);
        QCOMPARE(int(unsaid.first().kind), said);
        QCOMPARE(unsaid.first().file, file);
        QCOMPARE(unsaid.first().copies, QStringList{file + ".fremd"});
        // The signal reports a version kept during a save, so a removal must leave its count at
        // zero and speak through the notice alone.
        QCOMPARE(saved.count(), 0);
    }

    // A file that was not read while persistence was off is merged, not replaced.
    void switchingOnMergesTheFileOnDisk()
    {
        writePresetFile(kScope, {presetJson("auf Platte", "cam", 7)});
        FocusPresetStore store;
        store.setActiveCamera("cam");
        store.setActiveProfile(kScope);
        store.append(preset("neu"));
        store.setPersistenceEnabled(true);
        // Presets from disk come first and those from memory are added behind them, in the list
        // and in the file alike.
        QCOMPARE(names(store.visible()), (QStringList{"auf Platte", "neu"}));
        QCOMPARE(presetNames(readPresetFile(kScope)), (QStringList{"auf Platte", "neu"}));

        // Off and on again in the same run writes no duplicates.
        store.setPersistenceEnabled(false);
        // Switching off removed the file while both presets stayed in memory. Writing one of them
        // back makes the next merge meet a preset it already holds, and the result must still be
        // two names, not three.
        writePresetFile(kScope, {presetJson("auf Platte", "cam", 7)});
        store.setPersistenceEnabled(true);
        QCOMPARE(presetNames(readPresetFile(kScope)), (QStringList{"auf Platte", "neu"}));
    }

    void newerFormatIsNeverWritten()
    {
        // Format 3 is one above the 2 the store writes. Such a file is neither loaded nor
        // overwritten, even though its preset looks readable.
        writePresetFile(kScope, {presetJson("aus der Zukunft", "cam")}, 3);
        const QByteArray original = fileBytes(FocusPresetStore::filePathFor(kScope));
        FocusPresetStore store;
        store.initPersistence(true);
        store.setActiveCamera("cam");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Datei-Format 3 ist neuer als bekannt"));
        store.setActiveProfile(kScope);
        QVERIFY(store.all().isEmpty());

        QSignalSpy failed(&store, &FocusPresetStore::saveFailed);
        store.append(preset("neu"));
        // The new preset stays usable in memory, but the refused save has to be reported, or the
        // user would believe it was kept.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(names(store.visible()), QStringList{"neu"});
        // Each step here could touch the file by its own route: switching off normally deletes it,
        // switching on merges into it, and returning to the profile followed by an append saves
        // again. The bytes must survive all of them.
        store.setPersistenceEnabled(false);
        store.setPersistenceEnabled(true);
        store.setActiveProfile(QString());
        store.setActiveProfile(kScope);
        store.append(preset("noch eins"));
        QCOMPARE(fileBytes(FocusPresetStore::filePathFor(kScope)), original);
    }

    void unreadableFileIsMovedAside()
    {
        // An unclosed array is not valid JSON, so there is nothing to load. The old bytes end up
        // under the .kaputt name and the append makes a fresh file under the usual one.
        test::writeFile(FocusPresetStore::filePathFor(kScope), "[kaputt");
        FocusPresetStore store;
        store.initPersistence(true);
        store.setActiveCamera("cam");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Datei unlesbar, wird ignoriert"));
        store.setActiveProfile(kScope);
        store.append(preset("neu"));
        QCOMPARE(fileBytes(FocusPresetStore::filePathFor(kScope) + ".kaputt"), QByteArray("[kaputt"));
        QCOMPARE(presetNames(readPresetFile(kScope)), QStringList{"neu"});
    }

    // A preset file the store cannot take in whole goes beside the new one before the first
    // write, for a telescope's file and for the one without a telescope alike; one of an older
    // layout or with an empty list is a good file and is rewritten in place.
    void wrongShapeIsKeptAside_data()
    {
        QTest::addColumn<QString>("profileId");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<bool>("keptAside");

        const auto file = [](const QJsonObject& root) { return QJsonDocument(root).toJson(); };
        const QJsonArray two{presetJson("Stern", "cam", 120), presetJson("Mond", "cam", 80)};
        QTest::newRow("presets is an object")
            << kScope << file({{"formatVersion", 2}, {"presets", QJsonObject{{"Stern", two.at(0)}}}}) << 0 << true;
        QTest::newRow("list under another key")
            << QString() << file({{"formatVersion", 2}, {"preset", two}}) << 0 << true;
        QTest::newRow("top level an array") << kScope << QJsonDocument(two).toJson() << 0 << true;
        QTest::newRow("presets are texts")
            << QString() << file({{"formatVersion", 2}, {"presets", QJsonArray{"Stern", "Mond"}}}) << 0 << true;
        // The entry with the misspelt key has no usable camera and is lost on loading, leaving one
        // preset. Since the key is absent rather than empty, the original is kept aside.
        QTest::newRow("camera key misspelt")
            << kScope << file({{"presets", QJsonArray{two.at(0), QJsonObject{{"name", "Mond"}, {"camera", "cam"}}}}})
            << 1 << true;
        // Both presets load, yet the text "80" is not taken as a focus value. One lost value is
        // enough to keep the old file.
        QTest::newRow("value of another type")
            << kScope
            << file({{"formatVersion", 2},
                     {"presets",
                      QJsonArray{two.at(0), QJsonObject{{"name", "Mond"}, {"cameraId", "cam"}, {"focusValue", "80"}}}}})
            << 2 << true;
        QTest::newRow("version of another type")
            << QString() << file({{"formatVersion", "2"}, {"presets", two}}) << 2 << true;
        QTest::newRow("older layout without version") << kScope << file({{"presets", two}}) << 2 << false;
        // Also loads one of two, but here cameraId is present and empty. That is a known form, so
        // dropping the preset does not call for a copy, unlike the misspelt key above.
        QTest::newRow("preset saved without a camera")
            << kScope << file({{"formatVersion", 2}, {"presets", QJsonArray{two.at(0), presetJson("ohne", "")}}}) << 1
            << false;
        QTest::newRow("empty list") << QString() << file({{"formatVersion", 2}, {"presets", QJsonArray()}}) << 0
                                    << false;
        QTest::newRow("empty object") << kScope << QByteArray("{}") << 0 << false;
    }

    void wrongShapeIsKeptAside()
    {
        QFETCH(QString, profileId);
        QFETCH(QByteArray, file);
        QFETCH(int, loaded);
        QFETCH(bool, keptAside);
        const QString path = FocusPresetStore::filePathFor(profileId);
        test::writeFile(path, file);

        FocusPresetStore store;
        store.initPersistence(true);
        store.setActiveCamera("cam");
        // A new store already stands on the empty profile, so the file without a telescope is read
        // by load() instead of by a change of profile.
        if (profileId.isEmpty())
            store.load();
        else
            store.setActiveProfile(profileId);
        QCOMPARE(store.all().size(), loaded);
        store.append(preset("neu"));

        QFile aside(path + ".kaputt");
        QCOMPARE(aside.exists(), keptAside);
        if (keptAside) {
            QVERIFY(aside.open(QIODevice::ReadOnly));
            QCOMPARE(aside.readAll(), file);
        }
        const QStringList written = presetNames(readPresetFile(profileId));
        // What was loaded plus the appended preset: the save must carry over the readable presets
        // even when the original is set aside.
        QCOMPARE(written.size(), loaded + 1);
        QCOMPARE(written.last(), QStringLiteral("neu"));
    }

    // A preset file read only in part stays in its place until a whole new one replaces it: a
    // write the disk refuses leaves it there, and the next start reads its presets again.
    void partlyReadFileSurvivesAFailedSave_data()
    {
        QTest::addColumn<bool>("roomForTheCopy");
        // The limit is one byte in this row, so not even the copy of the old file can be written.
        // In the other it equals the old file's size: the copy just fits and the longer new file
        // does not.
        QTest::newRow("no room for the copy") << false;
        QTest::newRow("room for the copy only") << true;
    }

    void partlyReadFileSurvivesAFailedSave()
    {
        QFETCH(bool, roomForTheCopy);
        const QString path = FocusPresetStore::filePathFor(kScope);
        // The text "80" makes this a file that loads with both presets but counts as read only in
        // part, so the next save has to copy it first.
        writePresetFile(kScope,
                        {presetJson("Stern", "cam", 120),
                         QJsonObject{{"name", "Mond"}, {"cameraId", "cam"}, {"focusValue", "80"}}});
        const QByteArray old = fileBytes(path);
        {
            FocusPresetStore store;
            store.initPersistence(true);
            store.setActiveCamera("cam");
            store.setActiveProfile(kScope);
            QCOMPARE(store.all().size(), 2);
            QSignalSpy failed(&store, &FocusPresetStore::saveFailed);
            {
                const test::FileSizeLimit fullDisk(roomForTheCopy ? rlim_t(old.size()) : 1);
                // A name of 4000 characters makes the new file larger than the old one, so the
                // save fails under either limit. The limit ends with this block, which lets the
                // smaller append below succeed.
                store.append(preset(QString(4000, u'n')));
            }
            QCOMPARE(failed.count(), 1);
            QCOMPARE(fileBytes(path), old);
            // Said until a save succeeds.
            QVERIFY(store.saveFailing());
            store.append(preset("klein"));
            QVERIFY(!store.saveFailing());
        }
        FocusPresetStore nextStart;
        nextStart.initPersistence(true);
        nextStart.setActiveCamera("cam");
        nextStart.setActiveProfile(kScope);
        // Only the first two names are compared, because the appended presets, including the one
        // whose save failed at first, follow them.
        QCOMPARE(names(nextStart.all()).mid(0, 2), (QStringList{"Stern", "Mond"}));
    }

    void legacyDetection_data()
    {
        QTest::addColumn<QJsonArray>("presets");
        QTest::addColumn<QJsonValue>("version");
        QTest::addColumn<bool>("pending");
        const QJsonArray two{presetJson("a", "cam"), presetJson("b", "cam")};
        // The question is pending when the version is missing or below 2 and at least one usable
        // preset exists; the rows vary one condition at a time.
        QTest::newRow("no version, two presets") << two << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("version 1") << two << QJsonValue(1) << true;
        QTest::newRow("version 2") << two << QJsonValue(2) << false;
        QTest::newRow("no presets") << QJsonArray() << QJsonValue(QJsonValue::Undefined) << false;
        // The preset without a camera is dropped on loading, so there is nothing left to assign,
        // just as with an empty list.
        QTest::newRow("only presets without camera")
            << QJsonArray{presetJson("a", "")} << QJsonValue(QJsonValue::Undefined) << false;
    }

    void legacyDetection()
    {
        QFETCH(QJsonArray, presets);
        QFETCH(QJsonValue, version);
        writePresetFile(QString(), presets, version);
        FocusPresetStore store;
        store.initPersistence(true);
        store.load();
        QTEST(store.hasUnassignedLegacy(), "pending");
    }

    void assignLegacyToTelescope()
    {
        writePresetFile(QString(), {presetJson("alt 1", "cam"), presetJson("alt 2", "cam")}, QJsonValue::Undefined);
        writePresetFile(kScope, {presetJson("eigen", "cam")});
        writePresetFile(kOtherScope, {presetJson("anderes", "cam")});
        FocusPresetStore store;
        store.initPersistence(true);
        store.setActiveCamera("cam");
        store.load();
        QVERIFY(store.hasUnassignedLegacy());
        // Another telescope is active during the assignment, so the target's presets are not the
        // ones in memory. They must still be merged on disk, and the visible list must go on
        // showing "anderes".
        store.setActiveProfile(kOtherScope);

        store.assignLegacyTo(kScope);
        QVERIFY(!store.hasUnassignedLegacy());
        const QJsonObject scopeFile = readPresetFile(kScope);
        // The telescope's own preset stays in front and the old ones follow in their order. Each
        // file is read back from disk, not from the store.
        QCOMPARE(presetNames(scopeFile), (QStringList{"eigen", "alt 1", "alt 2"}));
        QCOMPARE(scopeFile.value("presets").toArray().at(2).toObject().value("profileId").toString(), kScope);
        const QJsonObject legacyFile = readPresetFile(QString());
        // The emptied file stays and now carries version 2, so the next start finds neither an old
        // format nor presets to ask about.
        QCOMPARE(legacyFile.value("formatVersion").toInt(), 2);
        QVERIFY(legacyFile.value("presets").toArray().isEmpty());
        QCOMPARE(names(store.visible()), QStringList{"anderes"});
    }

    // A profile id builds the path of a file: anything but a canonical UUID is refused before
    // a file could be read or written outside the profiles folder.
    void foreignProfileIdsBuildNoPath_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("parent folders") << "../../../x";
        QTest::newRow("absolute") << "/tmp/x";
        QTest::newRow("upper case") << kOtherScope.toUpper();
        // Braces are the form QUuid::toString() gives by default, so an id passed on without
        // choosing a format would be refused.
        QTest::newRow("braces") << "{" + kOtherScope + "}";
    }

    void foreignProfileIdsBuildNoPath()
    {
        QFETCH(QString, id);
        writePresetFile(QString(), {presetJson("alt", "cam")}, QJsonValue::Undefined);
        FocusPresetStore store;
        store.initPersistence(true);
        store.setActiveCamera("cam");
        store.load();
        const QStringList before = QDir(test::dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        // One registration covers one message, so each of the two refused calls needs its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Ungueltige Profilkennung"));
        store.setActiveProfile(id);
        QCOMPARE(store.activeProfile(), QString());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Ungueltige Profilkennung"));
        store.assignLegacyTo(id);
        QVERIFY(store.hasUnassignedLegacy());
        // After the refusals the store must still be on the file without a telescope: the new
        // preset joins "alt" there, and the data folder gains no entry.
        store.append(preset("neu"));

        QCOMPARE(presetNames(readPresetFile(QString())), (QStringList{"alt", "neu"}));
        QCOMPARE(QDir(test::dataFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFileInfo::exists(FocusPresetStore::filePathFor(id)));
    }

    // The telescope's folder is taken by a file: nothing moves and the question stays.
    void assignLegacyWithBlockedFolderKeepsThePresets()
    {
        writePresetFile(QString(), {presetJson("alt 1", "cam"), presetJson("alt 2", "cam")}, QJsonValue::Undefined);
        const QByteArray legacyBefore = fileBytes(FocusPresetStore::filePathFor(QString()));
        // A plain file under the folder's name makes creating the folder fail, whatever rights the
        // user running the test has.
        test::writeFile(QFileInfo(FocusPresetStore::filePathFor(kScope)).absolutePath(), "Datei statt Ordner");

        FocusPresetStore store;
        store.initPersistence(true);
        store.setActiveCamera("cam");
        store.load();
        QSignalSpy failed(&store, &FocusPresetStore::saveFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Ordner nicht anlegbar"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Presets nicht uebernommen"));
        store.assignLegacyTo(kScope);
        QVERIFY(failed.count() >= 1);
        QVERIFY(store.hasUnassignedLegacy());
        // The old file must stay byte for byte, still without a version, so that the question can
        // be asked again at the next start.
        QCOMPARE(fileBytes(FocusPresetStore::filePathFor(QString())), legacyBefore);
        // The presets must also stay in memory, and the store must not have moved to the telescope
        // that could not take them.
        QCOMPARE(names(store.visible()), (QStringList{"alt 1", "alt 2"}));
        QVERIFY(store.activeProfile().isEmpty());
    }

    void keepLegacyUnassigned()
    {
        writePresetFile(QString(), {presetJson("alt 1", "cam"), presetJson("alt 2", "cam")}, QJsonValue::Undefined);
        FocusPresetStore store;
        store.initPersistence(true);
        store.load();
        // Writes the presets back to the same file with version 2. That number alone records the
        // answer, so a second store reading the file no longer finds the question pending.
        store.keepLegacyUnassigned();
        QVERIFY(!store.hasUnassignedLegacy());
        QCOMPARE(readPresetFile(QString()).value("formatVersion").toInt(), 2);
        QCOMPARE(presetNames(readPresetFile(QString())), (QStringList{"alt 1", "alt 2"}));

        FocusPresetStore nextStart;
        nextStart.initPersistence(true);
        nextStart.load();
        QVERIFY(!nextStart.hasUnassignedLegacy());
    }

private:
    // Derived from the preset file's path, so the check for an untouched disk follows the store if
    // its folder layout changes.
    static QString telescopeFolder()
    {
        return QFileInfo(FocusPresetStore::filePathFor(kScope)).absolutePath();
    }
};

QTEST_GUILESS_MAIN(TestFocusPresetStore)
#include "tst_focus_preset_store.moc"
