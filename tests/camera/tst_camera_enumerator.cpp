#include "camera/camera_enumerator.h"

#include <QTest>

using namespace klarvis;

namespace {

QString describe(const QList<CameraFormatInfo>& formats)
{
    QStringList parts;
    for (const CameraFormatInfo& f : formats)
        parts.append(QStringLiteral("%1x%2@%3-%4").arg(f.width).arg(f.height).arg(f.minFps).arg(f.maxFps));
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestCameraEnumerator : public QObject
{
    Q_OBJECT

private slots:
    void merges_data()
    {
        QTest::addColumn<QList<CameraFormatInfo>>("raw");
        QTest::addColumn<QString>("expected");

        QTest::newRow("none") << QList<CameraFormatInfo>{} << "";
        QTest::newRow("two pixel formats of one size span their rates")
            << QList<CameraFormatInfo>{{1920, 1080, 5, 30}, {1920, 1080, 5, 5}} << "1920x1080@5-30";
        QTest::newRow("equal pixel count: smaller width first")
            << QList<CameraFormatInfo>{{1280, 720, 30, 30}, {960, 960, 30, 30}} << "960x960@30-30 1280x720@30-30";
        QTest::newRow("ascending pixel count")
            << QList<CameraFormatInfo>{{1280, 720, 30, 30}, {800, 600, 30, 30}, {640, 480, 30, 30}}
            << "640x480@30-30 800x600@30-30 1280x720@30-30";
        QTest::newRow("invalid sizes skipped") << QList<CameraFormatInfo>{{-1, -1, 30, 30}, {640, -1, 30, 30}} << "";
        QTest::newRow("size only in an unknown pixel format is not offered")
            << QList<CameraFormatInfo>{{640, 480, 30, 30}, {1920, 1080, 5, 60, false}} << "640x480@30-30";
        QTest::newRow("unknown pixel format adds no rate to a known one")
            << QList<CameraFormatInfo>{{1280, 720, 5, 30}, {1280, 720, 5, 60, false}} << "1280x720@5-30";
    }

    void merges()
    {
        QFETCH(QList<CameraFormatInfo>, raw);
        QFETCH(QString, expected);
        QCOMPARE(describe(mergeCameraFormats(raw)), expected);
    }

    // Qt's backend lists each camera a second time once its monitor reports it: the copies go,
    // same-named cameras that GStreamer has more than one of stay.
    void keepsEachCameraOnce_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QList<int>>("kept");

        QTest::newRow("one camera listed twice") << QStringList{"Testkamera", "Testkamera"}
                                                 << QStringList{"Testkamera"} << QList<int>{0};
        QTest::newRow("two cameras of one name, each listed twice")
            << QStringList{"Cam", "Cam", "Cam", "Cam"} << QStringList{"Cam", "Cam"} << QList<int>{0, 1};
        QTest::newRow("two cameras, one listed twice")
            << QStringList{"A", "B", "A"} << QStringList{"A", "B"} << QList<int>{0, 1};
        QTest::newRow("a name GStreamer does not list is kept once")
            << QStringList{"Other", "Other", "A"} << QStringList{"A"} << QList<int>{0, 2};
        QTest::newRow("nothing listed") << QStringList{} << QStringList{"A"} << QList<int>{};
    }

    void keepsEachCameraOnce()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, devices);
        QFETCH(QList<int>, kept);
        QHash<QString, int> counts;
        for (const QString& name : devices)
            ++counts[name];
        QCOMPARE(distinctVideoInputs(listed, counts), kept);
    }

    void enumeratesWithoutCameras()
    {
        // The test machine has no camera; every listed device starts without a focus range.
        for (const CameraDeviceInfo& info : enumerateCameraDevices()) {
            QCOMPARE(info.focusMin, 0);
            QCOMPARE(info.focusMax, 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestCameraEnumerator)
#include "tst_camera_enumerator.moc"
