/*
 * Exercises the preset list on top of a real preset store. Each test selects a camera in the
 * store, builds a list on that store and then changes presets through the list or the camera
 * through the store. The results are read back from entries(), the active index and the dirty
 * flag. The camera has to be selected first, since the presets shown belong to the store's active
 * camera.
 */
#include "collimation/focus_preset_list.h"
#include "fixtures/test_app.h"
#include "profiles/focus_preset_store.h"

#include <QTest>

using namespace klarvis;

namespace {

// A camera whose ranges hold every value: nothing is moved into range.
void inAnyRange(klarvis::CameraSettings&) {}

// The camera id matches the one the tests make active in the store; only the focus value varies,
// so it alone tells presets apart.
CameraSettings cameraWithFocus(int focus)
{
    CameraSettings c;
    c.cameraId = QStringLiteral("cam");
    c.focusValue = focus;
    return c;
}

} // namespace

// The presets the user works with: naming, applying, the active one and its dirty flag.
class TestFocusPresetList : public QObject
{
    Q_OBJECT

private slots:
    // Names are set before any store exists, because Qt's standard locations depend on them.
    void initTestCase()
    {
        test::setApplicationNames();
    }

    void addApplyAndDirty()
    {
        FocusPresetStore store;
        store.setActiveCamera(QStringLiteral("cam"));
        FocusPresetList list(&store);
        CameraSettings camera = cameraWithFocus(10);

        // A name of blanks only is replaced by a numbered one; add returns the name actually used.
        QCOMPARE(list.add(QStringLiteral("  "), camera, false), QStringLiteral("Preset 1"));
        // Surrounding blanks are trimmed. The preset just added also becomes the active one, at
        // index 1.
        QCOMPARE(list.add(QStringLiteral(" Mond "), cameraWithFocus(20), true), QStringLiteral("Mond"));
        QCOMPARE(list.activeIndex(), 1);
        QCOMPARE(list.entries().at(1).toMap().value("hasMarkers").toBool(), true);

        QVERIFY(list.apply(0, camera, inAnyRange));
        QCOMPARE(camera.focusValue, 10);
        QCOMPARE(list.activeIndex(), 0);
        // Dirty means that the camera differs from the active preset. Right after apply both have
        // focus 10; changing the camera to 11 makes them differ.
        QVERIFY(!list.recomputeDirty(camera));
        camera.focusValue = 11;
        QVERIFY(list.recomputeDirty(camera));
        QVERIFY(list.activeDirty());
        // Update stores the camera's current values in the preset, so the difference, and with it
        // the dirty flag, disappears without another recomputation by the caller.
        QVERIFY(list.update(0, camera, false));
        QVERIFY(!list.activeDirty());
        QCOMPARE(list.entries().at(0).toMap().value("focusValue").toInt(), 11);
        // Only indexes 0 and 1 exist, so 5 is refused by the return value.
        QVERIFY(!list.apply(5, camera, inAnyRange));
    }

    void removeAndRename_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("activeAfter");
        // Removing the active preset leaves none active, shown as -1. With index 2 active,
        // removing index 0 moves the same preset to 1; removing one behind the active preset
        // changes nothing.
        QTest::newRow("the active one") << 1 << 1 << -1;
        QTest::newRow("one before the active") << 2 << 0 << 1;
        QTest::newRow("one after the active") << 0 << 2 << 0;
    }

    void removeAndRename()
    {
        QFETCH(int, active);
        QFETCH(int, removed);
        FocusPresetStore store;
        store.setActiveCamera(QStringLiteral("cam"));
        FocusPresetList list(&store);
        CameraSettings camera = cameraWithFocus(1);
        for (const char* name : {"a", "b", "c"})
            list.add(QString::fromLatin1(name), camera, false);
        // Adding makes the newest preset active, so the wanted starting index has to be set
        // explicitly.
        QVERIFY(list.apply(active, camera, inAnyRange));
        QVERIFY(list.remove(removed));
        QTEST(list.activeIndex(), "activeAfter");
        QCOMPARE(list.entries().size(), 2);

        // A blank name is refused here, whereas add makes up a name. Renaming to the present name
        // also returns false, as nothing changes.
        QVERIFY(!list.rename(0, QStringLiteral("  ")));
        QVERIFY(!list.rename(0, list.nameAt(0)));
        QVERIFY(list.rename(0, QStringLiteral(" neu ")));
        QCOMPARE(list.nameAt(0), QStringLiteral("neu"));
    }

    // The list is built once per change and kept between: every kind of change shows at the next
    // read, as a list built anew shows it.
    void entriesFollowEveryChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("focusOfFirst");
        QTest::newRow("add") << "add" << QStringList{"a", "b", "c", "d"} << 1;
        QTest::newRow("rename") << "rename" << QStringList{"neu", "b", "c"} << 1;
        QTest::newRow("update") << "update" << QStringList{"a", "b", "c"} << 7;
        QTest::newRow("remove") << "remove" << QStringList{"b", "c"} << 1;
        // A camera without presets gives an empty list, so the focus column is not looked at for
        // this row.
        QTest::newRow("another camera") << "camera" << QStringList{} << 0;
        QTest::newRow("the camera again") << "camera again" << QStringList{"a", "b", "c"} << 1;
    }

    void entriesFollowEveryChange()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, names);
        QFETCH(int, focusOfFirst);
        FocusPresetStore store;
        store.setActiveCamera(QStringLiteral("cam"));
        FocusPresetList list(&store);
        for (const char* name : {"a", "b", "c"})
            list.add(QString::fromLatin1(name), cameraWithFocus(1), false);
        // Read before the change, and read twice: the second read is the kept one.
        QCOMPARE(list.entries().size(), 3);
        QCOMPARE(list.entries().size(), 3);
        if (change == "add")
            list.add(QStringLiteral("d"), cameraWithFocus(1), false);
        else if (change == "rename")
            QVERIFY(list.rename(0, QStringLiteral("neu")));
        else if (change == "update")
            QVERIFY(list.update(0, cameraWithFocus(7), false));
        else if (change == "remove")
            QVERIFY(list.remove(0));
        else if (change == "camera")
            store.setActiveCamera(QStringLiteral("andere"));
        else if (change == "camera again") {
            // The entries are read while the other camera is active, so that an empty list is the
            // last one built before switching back. A list kept too long would then show up as
            // empty.
            store.setActiveCamera(QStringLiteral("andere"));
            QVERIFY(list.entries().isEmpty());
            store.setActiveCamera(QStringLiteral("cam"));
        }
        const QVariantList entries = list.entries();
        QStringList shown;
        for (const QVariant& entry : entries)
            shown.append(entry.toMap().value(QStringLiteral("name")).toString());
        QCOMPARE(shown, names);
        // constFirst needs a non-empty list, and the row for another camera expects none.
        if (!entries.isEmpty())
            QCOMPARE(entries.constFirst().toMap().value(QStringLiteral("focusValue")).toInt(), focusOfFirst);
    }
};

// Needs no window system: a core application is enough for these tests.
QTEST_GUILESS_MAIN(TestFocusPresetList)
#include "tst_focus_preset_list.moc"
