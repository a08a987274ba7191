#include "collimation/focus_preset_list.h"
#include "fixtures/test_app.h"
#include "profiles/focus_preset_store.h"

#include <QTest>

using namespace klarvis;

namespace {

// A camera whose ranges hold every value: nothing is moved into range.
void inAnyRange(klarvis::CameraSettings&) {}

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

        QCOMPARE(list.add(QStringLiteral("  "), camera, false), QStringLiteral("Preset 1"));
        QCOMPARE(list.add(QStringLiteral(" Mond "), cameraWithFocus(20), true), QStringLiteral("Mond"));
        QCOMPARE(list.activeIndex(), 1);
        QCOMPARE(list.entries().at(1).toMap().value("hasMarkers").toBool(), true);

        QVERIFY(list.apply(0, camera, inAnyRange));
        QCOMPARE(camera.focusValue, 10);
        QCOMPARE(list.activeIndex(), 0);
        QVERIFY(!list.recomputeDirty(camera));
        camera.focusValue = 11;
        QVERIFY(list.recomputeDirty(camera));
        QVERIFY(list.activeDirty());
        QVERIFY(list.update(0, camera, false));
        QVERIFY(!list.activeDirty());
        QCOMPARE(list.entries().at(0).toMap().value("focusValue").toInt(), 11);
        QVERIFY(!list.apply(5, camera, inAnyRange));
    }

    void removeAndRename_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("activeAfter");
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
        QVERIFY(list.apply(active, camera, inAnyRange));
        QVERIFY(list.remove(removed));
        QTEST(list.activeIndex(), "activeAfter");
        QCOMPARE(list.entries().size(), 2);

        QVERIFY(!list.rename(0, QStringLiteral("  ")));
        QVERIFY(!list.rename(0, list.nameAt(0)));
        QVERIFY(list.rename(0, QStringLiteral(" neu ")));
        QCOMPARE(list.nameAt(0), QStringLiteral("neu"));
    }
};

QTEST_GUILESS_MAIN(TestFocusPresetList)
#include "tst_focus_preset_list.moc"
