/*
 * Exercises the rules by which a camera and a picture size are chosen from a device list, without
 * a controller or a real camera. Each test installs a list through the static enumerator, lets
 * refresh() match it against a settings record, and checks both the returned outcome and what was
 * written into that record. Later choices go through select() and selectResolution(), which work
 * on the list the refresh read. As the enumerator belongs to the class and not to one object, it
 * is taken back after each test.
 */
#include "collimation/camera_choice.h"

#include <QTest>

using namespace klarvis;

namespace {

// The three sizes ascend, so the indexes 0, 1 and 2 in the tests mean 640, 1280 and 1920 pixels of
// width.
CameraDeviceInfo device(const QString& id, const QString& name, int focusMax = 0)
{
    CameraDeviceInfo d;
    d.id = id;
    d.description = name;
    d.formats = {{640, 480, 5, 30}, {1280, 720, 5, 30}, {1920, 1080, 5, 30}};
    d.focusMax = focusMax;
    return d;
}

CameraSettings storedCamera(const QString& id, const QString& name, int width = 1920, int height = 1080)
{
    CameraSettings c;
    c.cameraId = id;
    c.cameraName = name;
    c.cameraResolutionX = width;
    c.cameraResolutionY = height;
    return c;
}

} // namespace

// The camera list and what a choice writes into the camera settings, on a scripted device list.
class TestCameraChoice : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // no list reaches the next test.
    void cleanup()
    {
        CameraChoice::setDeviceEnumerator({});
    }

    void refreshSelectsTheStoredCamera_data()
    {
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("otherCamera");
        // The id alone decides: it matches the second device, and the empty stored name does not
        // make it another camera.
        QTest::newRow("by id") << "b"
                               << "" << 1 << false;
        // No device has the id, so the name finds index 1. The camera still counts as another one,
        // because its id differs from the stored one.
        QTest::newRow("by name when the id moved") << "b-neu"
                                                   << "Cam B" << 1 << true;
        QTest::newRow("unknown: the first") << "x"
                                            << "X" << 0 << true;
        // With no id and no name stored there is no earlier camera to differ from, so taking the
        // first device is not reported as a change.
        QTest::newRow("nothing stored: the first, no other camera") << ""
                                                                    << "" << 0 << false;
    }

    void refreshSelectsTheStoredCamera()
    {
        QFETCH(QString, storedId);
        QFETCH(QString, storedName);
        CameraChoice::setDeviceEnumerator([] {
            return QList<CameraDeviceInfo>{device("a", "Cam A"), device("b", "Cam B")};
        });
        CameraChoice choice;
        CameraSettings camera = storedCamera(storedId, storedName);
        const CameraChoice::Outcome outcome = choice.refresh(camera);
        QTEST(choice.selectedIndex(), "selected");
        QTEST(outcome.otherCamera, "otherCamera");
        // Whichever way the camera was found, the record ends up with the id, name and index of
        // the one selected, so the next refresh finds it by id.
        QCOMPARE(camera.cameraId, choice.selectedId());
        QCOMPARE(camera.cameraName, choice.selectedName());
        QCOMPARE(camera.cameraIndex, choice.selectedIndex());
        QCOMPARE(choice.names(), (QStringList{"Cam A", "Cam B"}));
    }

    void nearestSizeIsTaken()
    {
        CameraChoice::setDeviceEnumerator([] { return QList<CameraDeviceInfo>{device("a", "Cam A")}; });
        CameraChoice choice;
        // 1300 x 700 is not offered. The nearest format is 1280 x 720, 20 pixels away in each
        // direction, so the record is rewritten and the outcome carries the old and the new size.
        CameraSettings camera = storedCamera("a", "Cam A", 1300, 700);
        const CameraChoice::Outcome outcome = choice.refresh(camera);
        QVERIFY(outcome.size);
        QCOMPARE(outcome.size->oldWidth, 1300);
        QCOMPARE(outcome.size->newWidth, 1280);
        QCOMPARE(camera.cameraResolutionY, 720);
        QCOMPARE(choice.selectedResolutionIndex(camera), 1);

        const auto change = choice.selectResolution(2, camera);
        QVERIFY(change);
        QCOMPARE(camera.cameraResolutionX, 1920);
        // The list has three sizes and one camera, so 3 and 5 are the indexes past the end; both
        // calls return an empty result.
        QVERIFY(!choice.selectResolution(3, camera));
        QVERIFY(!choice.select(5, camera));
        QCOMPARE(choice.limits().maxX, 1920);
        QCOMPARE(choice.resolutionOptions().size(), 3);
    }

    // The list knows no focus range; the one the running camera reported stays while the same
    // camera is chosen, and another camera brings its own.
    void focusRangeFollowsTheCamera()
    {
        CameraChoice::setDeviceEnumerator([] {
            return QList<CameraDeviceInfo>{device("a", "Cam A"), device("b", "Cam B", 40)};
        });
        CameraChoice choice;
        CameraSettings camera = storedCamera("a", "Cam A");
        choice.refresh(camera);
        // Written straight into the record, as a report from the running camera would be; the list
        // entry for this camera carries 0.
        camera.focusRangeMax = 250;
        choice.refresh(camera);
        QCOMPARE(camera.focusRangeMax, 250);
        // Choosing the same camera again succeeds and yet leaves 250 in place; had the entry been
        // copied, the range would have dropped to 0.
        QVERIFY(choice.select(0, camera));
        QCOMPARE(camera.focusRangeMax, 250);
        const auto other = choice.select(1, camera);
        QVERIFY(other && other->otherCamera);
        QCOMPARE(camera.focusRangeMax, 40);
    }

    void noCamerasLeaveTheSettings()
    {
        CameraChoice::setDeviceEnumerator([] { return QList<CameraDeviceInfo>{}; });
        CameraChoice choice;
        CameraSettings camera = storedCamera("a", "Cam A", 1300, 700);
        const CameraChoice::Outcome outcome = choice.refresh(camera);
        // An empty list is no reason to forget the stored camera: id and size stay as they were,
        // so the camera is found again once it is listed.
        QVERIFY(!outcome.size && !outcome.otherCamera);
        QCOMPARE(camera.cameraId, QStringLiteral("a"));
        QCOMPARE(camera.cameraResolutionX, 1300);
        QCOMPARE(choice.selectedResolutionIndex(camera), -1);
        QVERIFY(choice.resolutionOptions().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCameraChoice)
#include "tst_camera_choice.moc"
