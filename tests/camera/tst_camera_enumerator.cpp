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
