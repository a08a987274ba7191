/*
 * Tests how camera settings are stored per telescope and camera, and when they come back.
 * CameraProfiles works directly on the AppSettings record it is given and asks a callback for the
 * current telescope, so a test switches telescopes by changing a captured string. A profile is
 * saved under a key made of both ids, and restore() applies it once until forgetRestore() or
 * another start makes it due again. The result of restore() also says whether a saved calibration
 * has to wait for the camera.
 */
#include "collimation/camera_profiles.h"

#include <QTest>

using namespace klarvis;

namespace {

// Has the shape of a telescope id; some keys below share its beginning on purpose.
const QString kScope = QStringLiteral("11111111-2222-4333-8444-555555555555");

AppSettings settingsFor(const QString& cameraId)
{
    AppSettings s;
    s.camera.cameraId = cameraId;
    s.camera.cameraResolutionX = 1920;
    s.camera.cameraResolutionY = 1080;
    s.camera.centerX = 960;
    s.camera.centerY = 540;
    return s;
}

} // namespace

// Camera profiles on a settings record: keys, saving, restoring and when a restored calibration
// waits for the camera.
class TestCameraProfiles : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("telescope");
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("key");
        QTest::newRow("telescope and camera") << kScope << "cam" << kScope + "/cam";
        QTest::newRow("camera alone") << ""
                                      << "cam"
                                      << "cam";
        // Without a camera the key is empty even though a telescope is set, and saving under it is
        // refused.
        QTest::newRow("no camera") << kScope << ""
                                   << "";
    }

    void keys()
    {
        QFETCH(QString, telescope);
        QFETCH(QString, camera);
        AppSettings s = settingsFor(camera);
        CameraProfiles profiles(s, [telescope] { return telescope; });
        QTEST(profiles.key(), "key");
        QCOMPARE(profiles.save(false, false), !camera.isEmpty());
        QCOMPARE(profiles.exists(), !camera.isEmpty());
    }

    void saveAndRestore()
    {
        AppSettings s = settingsFor("cam");
        QString telescope = kScope;
        // The string is captured by reference, so assigning telescope later moves the profiles to
        // another key without a new object.
        CameraProfiles profiles(s, [&telescope] { return telescope; });
        s.camera.brightness = 7;
        s.camera.centerX = 901.5;
        // No save came before this, so turning the switch on is also what stores the current
        // values, among them the brightness of 7 and the centre at 901.5.
        QVERIFY(profiles.setFlag(&CameraProfile::restoreOnConnect, true, true, false));
        QVERIFY(profiles.setFlag(&CameraProfile::restoreCalibration, true, true, false));
        QVERIFY(profiles.restoreOnConnect() && profiles.restoreCalibration());
        QCOMPARE(profiles.centerX(), 901.5);
        QVERIFY(profiles.calibrated());
        QVERIFY(!profiles.centerUnsaved());
        // Off by 0.004 pixels from the saved 901.5, which still counts as saved; 10 in the next
        // step does not.
        s.camera.centerX = 901.504;
        QVERIFY(!profiles.centerUnsaved());
        s.camera.centerX = 10;
        QVERIFY(profiles.centerUnsaved());

        s.camera.brightness = 0;
        CameraProfiles::Restored restored = profiles.restore();
        QCOMPARE(s.camera.brightness, 7);
        QCOMPARE(s.camera.centerX, 901.5);
        QVERIFY(restored.centreSet);
        // rearm has three answers: true when a restored calibration waits for the camera, false
        // when nothing waits, and empty when an earlier decision stays as it is.
        QCOMPARE(restored.rearm, std::optional<bool>(true));

        // The same start again leaves the values and the waiting calibration alone.
        s.camera.brightness = 2;
        restored = profiles.restore();
        QCOMPARE(s.camera.brightness, 2);
        QVERIFY(!restored.centreSet);
        QVERIFY(!restored.rearm.has_value());

        // Another telescope without a profile: nothing to restore, nothing waits.
        telescope = QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee");
        // Makes the next restore look at the profile again; it then finds no entry for the new key
        // and answers false rather than empty.
        profiles.forgetRestore();
        restored = profiles.restore();
        QCOMPARE(restored.rearm, std::optional<bool>(false));
    }

    void removeOfTelescope()
    {
        AppSettings s = settingsFor("cam");
        CameraProfiles profiles(s, [] { return QString(); });
        // The last key begins with the same text as the telescope's id but belongs to a longer id,
        // so it must survive: the match has to include the slash.
        for (const QString& key : {kScope + "/a", kScope + "/b", QStringLiteral("a"), kScope + "0/a"})
            s.cameraProfiles.insert(key, CameraProfile());
        QCOMPARE(profiles.removeOfTelescope(kScope), 2);
        QCOMPARE(s.cameraProfiles.keys(), (QStringList{kScope + "0/a", "a"}));
        // An empty telescope id must not be taken as a match for the keys without a telescope,
        // such as "a".
        QCOMPARE(profiles.removeOfTelescope(QString()), 0);
        // The current key is "cam", for which no entry was inserted, so there is nothing to clear.
        QVERIFY(!profiles.clear());
    }
};

QTEST_GUILESS_MAIN(TestCameraProfiles)
#include "tst_camera_profiles.moc"
