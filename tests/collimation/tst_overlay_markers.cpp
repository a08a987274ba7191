/*
 * Runs OverlayMarkers against an AppSettingsStore and a FakeProfileMarkers that counts its writes.
 * Marker sets differ in the radius of circle1, so one number tells which set was shown or stored.
 * A set stored under an empty id is in the settings at once, while one stored under a telescope's
 * id waits for a pause or a flush. The test functions build their own stores and depend on no
 * order among themselves.
 */
#include "collimation/overlay_markers.h"
#include "collimation_rig.h"
#include "fixtures/test_app.h"
#include "fixtures/test_timeouts.h"
#include "settings/app_settings_store.h"

#include <QTest>

using namespace klarvis;
using klarvis::test::FakeProfileMarkers;

namespace {

const QString kScope = QStringLiteral("11111111-2222-4333-8444-555555555555");

MarkerSet withRadius(double radius)
{
    MarkerSet m = MarkerSet::freshOverlay();
    m.circle1.radius = radius;
    return m;
}

} // namespace

// Where the markers go: the settings without a telescope, the telescope's profile once changes
// pause, and nowhere for a telescope that was deleted.
class TestOverlayMarkers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::setApplicationNames();
    }

    void startMarkers_data()
    {
        QTest::addColumn<bool>("bankStored");
        QTest::addColumn<double>("expected");
        QTest::newRow("stored bank") << true << 11.0;
        QTest::newRow("first start: the overlay") << false << 22.0;
    }

    void startMarkers()
    {
        QFETCH(bool, bankStored);
        AppSettings s;
        // The cast assigns just the MarkerSet part of the settings' entry; the stored flag is set
        // on its own in the next line.
        static_cast<MarkerSet&>(s.markersWithoutProfile) = withRadius(11);
        s.markersWithoutProfile.stored = bankStored;
        AppSettingsStore store(s);
        OverlayMarkers markers(nullptr, &store);
        // Without a stored bank the 11 in the settings is ignored and the 22 passed in is taken.
        // Taking it also writes it to the settings and marks it stored, which the last two checks
        // prove.
        const MarkerSet shown = markers.takeStartMarkers(withRadius(22));
        QTEST(shown.circle1.radius, "expected");
        QVERIFY(store.settings().markersWithoutProfile.stored);
        QTEST(store.settings().markersWithoutProfile.circle1.radius, "expected");
    }

    void profileWritesWaitForAPause()
    {
        AppSettingsStore store{AppSettings()};
        FakeProfileMarkers profiles;
        profiles.profiles.insert(kScope, {});
        OverlayMarkers markers(&profiles, &store);
        markers.store(kScope, withRadius(1));
        markers.store(kScope, withRadius(2));
        // No event loop has run since the two calls, so the delayed write cannot have happened
        // yet. The second set replaces the first: one write follows, with radius 2.
        QCOMPARE(profiles.writes, 0);
        KLARVIS_TRY_COMPARE(profiles.writes, 1);
        QCOMPARE(profiles.profiles[kScope].markers.circle1.radius, 2.0);

        markers.store(kScope, withRadius(3));
        markers.flush();
        // The count is already 2 without any waiting, so flush() writes before it returns.
        QCOMPARE(profiles.writes, 2);
        QVERIFY(!markers.writePending());

        markers.store(kScope, withRadius(4));
        markers.drop(kScope);
        // Waits past the delay, so that a write surviving drop() would show up: the count stays 2
        // and the profile keeps radius 3, not 4.
        QTest::qWait(OverlayMarkers::kProfileWriteDelayMs + 100);
        QCOMPARE(profiles.writes, 2);
        QCOMPARE(profiles.profiles[kScope].markers.circle1.radius, 3.0);
    }

    void withoutTelescopeTheSettingsKeepThem()
    {
        AppSettingsStore store{AppSettings()};
        OverlayMarkers markers(nullptr, &store);
        markers.store(QString(), withRadius(5));
        QCOMPARE(store.settings().markersWithoutProfile.circle1.radius, 5.0);
        QCOMPARE(markers.withoutProfile().circle1.radius, 5.0);
        // The new markers are readable from the store while its save is still pending.
        QVERIFY(store.savePending());
    }

    void enteringATelescope()
    {
        AppSettingsStore store{AppSettings()};
        FakeProfileMarkers profiles;
        profiles.profiles.insert(kScope, {});
        OverlayMarkers markers(&profiles, &store);
        markers.store(QString(), withRadius(5));

        // Without own markers the current ones become the telescope's.
        QVERIFY(!markers.enter(kScope, withRadius(7)));
        // Taking over the current markers is written at once, unlike store(). From then on the
        // telescope has its own set, so the 8 offered next is ignored and 7 comes back; the empty
        // id still gives the settings' 5.
        QCOMPARE(profiles.profiles[kScope].markers.circle1.radius, 7.0);
        QCOMPARE(markers.enter(kScope, withRadius(8))->circle1.radius, 7.0);
        QCOMPARE(markers.enter(QString(), withRadius(8))->circle1.radius, 5.0);

        QVERIFY(markers.knows(kScope));
        QVERIFY(markers.knows(QString()));
        QVERIFY(!markers.knows(QStringLiteral("../../x")));
    }
};

QTEST_GUILESS_MAIN(TestOverlayMarkers)
#include "tst_overlay_markers.moc"
