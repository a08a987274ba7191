/*
 * Tests how raw camera formats merge into one entry for each size, how repeated listings of a
 * camera are dropped, and that an enumerated device starts with a zero focus range. The format
 * rows are independent of each other. A device row is a sequence of looks that share one hash of
 * identities, so their order is part of the test.
 */
#include "camera/camera_enumerator.h"

#include <QTest>

using namespace klarvis;

namespace {

// Keeps the list order, so one string comparison checks sizes, merged rates and sorting together.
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
        // 1280 * 720 and 960 * 960 are both 921600, so the pixel count ties and the width decides.
        QTest::newRow("equal pixel count: smaller width first")
            << QList<CameraFormatInfo>{{1280, 720, 30, 30}, {960, 960, 30, 30}} << "960x960@30-30 1280x720@30-30";
        QTest::newRow("ascending pixel count")
            << QList<CameraFormatInfo>{{1280, 720, 30, 30}, {800, 600, 30, 30}, {640, 480, 30, 30}}
            << "640x480@30-30 800x600@30-30 1280x720@30-30";
        QTest::newRow("invalid sizes skipped") << QList<CameraFormatInfo>{{-1, -1, 30, 30}, {640, -1, 30, 30}} << "";
        // The fifth value, false, marks the pixel format as unknown; entries with four values
        // leave it at its default.
        QTest::newRow("size only in an unknown pixel format is not offered")
            << QList<CameraFormatInfo>{{640, 480, 30, 30}, {1920, 1080, 5, 60, false}} << "640x480@30-30";
        // The 60 of the unknown format must not widen 5-30 to 5-60.
        QTest::newRow("unknown pixel format adds no rate to a known one")
            << QList<CameraFormatInfo>{{1280, 720, 5, 30}, {1280, 720, 5, 60, false}} << "1280x720@5-30";
    }

    void merges()
    {
        QFETCH(QList<CameraFormatInfo>, raw);
        QFETCH(QString, expected);
        QCOMPARE(describe(mergeCameraFormats(raw)), expected);
    }

    // Qt's backend lists each camera a second time once its monitor reports it, under an id of
    // its own: the copies go, a second camera of the same name stays, however it came. Each row
    // is a run of looks at the lists, each look "ids of Qt's list | GStreamer's devices | the
    // ids kept", an entry of a list written id=name (Qt) or identity=name (GStreamer).
    void keepsEachCameraOnce_data()
    {
        QTest::addColumn<QStringList>("looks");

        QTest::newRow("one camera listed twice") << QStringList{"0=Testkamera 1=Testkamera | t=Testkamera | 0"};
        QTest::newRow("the copy comes after the first look") << QStringList{
            "0=Cam | a=Cam | 0",
            "0=Cam 1=Cam | a=Cam | 0",
        };
        QTest::newRow("two cameras of one name, each listed twice")
            << QStringList{"0=Cam 1=Cam 2=Cam 3=Cam | a=Cam b=Cam | 0 1"};
        QTest::newRow("two cameras, one listed twice") << QStringList{"0=A 1=B 2=A | a=A b=B | 0 1"};
        // In the third look id 1 is still the copy of a, as the second look established, so the
        // newcomer b belongs to id 2.
        QTest::newRow("a second camera of the same name plugged in while the program runs") << QStringList{
            "0=Cam | a=Cam | 0",
            "0=Cam 1=Cam | a=Cam | 0",
            "0=Cam 1=Cam 2=Cam | a=Cam b=Cam | 0 2",
        };
        // Seen afresh, the last look would keep 1, the first Cam listed. The earlier looks tie 1
        // to a, which is gone, and 2 to b, so 2 stays.
        QTest::newRow("unplugged: its copy left in Qt's list is not shown") << QStringList{
            "0=Cam 1=Cam | a=Cam | 0",
            "0=Cam 1=Cam 2=Cam | a=Cam b=Cam | 0 2",
            "1=Cam 2=Cam | b=Cam | 2",
        };
        // While a is gone, id 0 is hidden although Qt still lists it. When a returns, the new id 2
        // stands for it, not the stale 0.
        QTest::newRow("unplugged and plugged in again") << QStringList{
            "0=Cam 1=Cam | a=Cam | 0",
            "0=Cam | | ",
            "0=Cam 2=Cam | a=Cam | 2",
        };
        QTest::newRow("a name GStreamer does not list is kept once")
            << QStringList{"0=Other 1=Other 2=A | a=A | 0 2"};
        QTest::newRow("nothing listed") << QStringList{" | a=A | "};
    }

    void keepsEachCameraOnce()
    {
        QFETCH(QStringList, looks);
        // Declared outside the loop so that what one look learns about an id is still there for
        // the next.
        QHash<QByteArray, QString> identities;
        for (const QString& look : looks) {
            const QStringList parts = look.split(QLatin1Char('|'));
            // QCOMPARE leaves the function on a mismatch, so parts[2] is read just when a look has
            // exactly two bars. Empty parts count too, as in the look without devices.
            QCOMPARE(parts.size(), 3);
            QList<ListedVideoInput> listed;
            // Spaces around the bars would otherwise give empty entries. Since a space also
            // separates entries, a name in a row cannot contain one.
            for (const QString& entry : parts[0].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                listed.append({entry.section(QLatin1Char('='), 0, 0).toUtf8(), entry.section(QLatin1Char('='), 1)});
            QList<VideoSourceDevice> devices;
            for (const QString& entry : parts[1].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                devices.append({entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1)});
            QStringList kept;
            for (const int i : distinctVideoInputs(listed, devices, identities))
                kept.append(QString::fromUtf8(listed[i].id));
            QCOMPARE(kept.join(QLatin1Char(' ')), parts[2].trimmed());
        }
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
