/*
 * Checks how CameraSettings and CameraProfile turn into JSON and back. The round trips fill an
 * object, write it and compare the object read from the result. The other cases are table-driven:
 * a method ending in _data adds rows, and Qt Test runs the method of the same name once per row,
 * which sends the row's text through parse() and fromJson() with default settings as fallback. The
 * expected values are built from the same defaults, so a row spells out just the fields that its
 * JSON changes.
 */
#include "settings/camera_settings.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

#include <climits>

using namespace klarvis;

namespace {

// Text that is not valid JSON gives an empty object instead of an error, so a typo in a row's JSON
// reads like "{}" and the row then sees the defaults.
QJsonObject parse(const QByteArray& text)
{
    return QJsonDocument::fromJson(text).object();
}

using Entries = QMap<QString, ResolutionCalibration>;

} // namespace

class TestCameraSettings : public QObject
{
    Q_OBJECT

private slots:
    void resolutionKeys();
    void cameraRoundTrip();
    void cameraFromJson_data();
    void cameraFromJson();
    void profileRoundTrip();
    void profileFromJson_data();
    void profileFromJson();
};

void TestCameraSettings::resolutionKeys()
{
    QCOMPARE(resolutionKey(640, 480), QString("640x480"));
    QCOMPARE(resolutionKey(3264, 2448), QString("3264x2448"));
}

void TestCameraSettings::cameraRoundTrip()
{
    CameraSettings c;
    c.cameraName = "Cam";
    c.cameraId = "usb-1";
    c.cameraIndex = 2;
    c.cameraResolutionX = 1920;
    c.cameraResolutionY = 1080;
    c.centerX = 960.5;
    c.centerY = 540.25;
    c.centerOffsetX = -3;
    c.centerOffsetY = 4.5;
    c.centerOffsetEnabled = false;
    c.zoom = 2.5;
    c.focusValue = 120;
    c.captureTimeMs = -4;
    c.captureTimeUserSet = true;
    c.brightness = -10;
    c.saturation = 70;
    c.contrast = 30;
    c.gain = 8;
    c.locked = true;
    c.calibrated = true;
    c.circle3.enabled = true;
    c.cross.angle = 45;

    // The limits go onto a copy, so c still holds the default ones and serves as the expected
    // value for the read below.
    CameraSettings withRange = c;
    withRange.focusRangeMin = 5;
    withRange.focusRangeMax = 900;
    const QJsonObject json = withRange.toJson();
    // A key added to or dropped from toJson() changes this count, so new fields need to be set
    // above and counted here.
    QCOMPARE(json.size(), 24);
    QVERIFY(!json.contains("focusRangeMin"));
    QVERIFY(!json.contains("focusRangeMax"));

    // The focus range comes from the defaults, never from the file.
    QCOMPARE(CameraSettings::fromJson(json, CameraSettings()), c);
}

void TestCameraSettings::cameraFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<CameraSettings>("expected");
    // The warning the read logs, empty for none.
    QTest::addColumn<QString>("log");

    const CameraSettings d;
    // Applies a change to a copy of the defaults, so rows cannot influence each other. The
    // argument is auto because each lambda has its own type.
    auto with = [&d](auto change) {
        CameraSettings c = d;
        change(c);
        return c;
    };
    QTest::newRow("empty keeps defaults") << QByteArray("{}") << d << QString();
    QTest::newRow("negative focus becomes 0") << QByteArray(R"({"focusValue":-5})") << d << QString();
    // A number where a whole one belongs is rounded, and the log says so.
    QTest::newRow("focus not whole") << QByteArray(R"({"focusValue":120.5})") << with([](CameraSettings& c) {
        // The half goes up to 121, where cutting off the fraction would give 120. Together with
        // -2.4 becoming -2 in the next row, where rounding down would give -3, this pins rounding
        // to the nearest whole number.
        c.focusValue = 121;
    }) << QString(R"(^\[Settings\] "focusValue": 120\.5 ist keine ganze Zahl, gerundet auf 121$)");
    QTest::newRow("negative gain not whole")
        << QByteArray(R"({"gain":-2.4})") << with([](CameraSettings& c) { c.gain = -2; })
        << QString(R"(^\[Settings\] "gain": -2\.4 ist keine ganze Zahl, gerundet auf -2$)");
    QTest::newRow("focus taken") << QByteArray(R"({"focusValue":12})")
                                 << with([](CameraSettings& c) { c.focusValue = 12; }) << QString();
    // 3e10 does not fit into an int, whose largest value is 2147483647, so the read stops at that
    // limit and logs it.
    QTest::newRow("int beyond int range")
        << QByteArray(R"({"cameraIndex":3e10})") << with([](CameraSettings& c) { c.cameraIndex = INT_MAX; })
        << QString(
               R"(^\[Settings\] "cameraIndex": 3e\+10 liegt ausserhalb des Zahlenbereichs, begrenzt auf 2147483647$)");
    // This row and the next two hold values of the wrong JSON type. They are not converted: the
    // string "5" does not become a gain of 5, nor the number 1 a true, and the default stays.
    QTest::newRow("int as string") << QByteArray(R"({"gain":"5"})") << d << QString();
    QTest::newRow("name as number") << QByteArray(R"({"cameraName":5})") << d << QString();
    QTest::newRow("bool as number") << QByteArray(R"({"locked":1})") << d << QString();
    // Negative or zero values of the right type are taken as they stand for these keys, unlike the
    // focus value above.
    QTest::newRow("no range limits") << QByteArray(R"({"zoom":-1,"cameraResolutionX":0,"centerX":-20})")
                                     << with([](CameraSettings& c) {
                                            c.zoom = -1;
                                            c.cameraResolutionX = 0;
                                            c.centerX = -20;
                                        })
                                     << QString();
    // Markers merge key by key: circle1 gets the radius 10 and keeps its other defaults, and
    // circle2, absent from the JSON, stays whole.
    QTest::newRow("missing circle2 keeps the default")
        << QByteArray(R"({"circle1":{"radius":10},"circle3":{"enabled":true}})") << with([](CameraSettings& c) {
               c.circle1.radius = 10;
               c.circle3.enabled = true;
           })
        << QString();
}

void TestCameraSettings::cameraFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(CameraSettings, expected);
    QFETCH(QString, log);
    // The expectation must be set before the read that logs. It keeps the warning out of the
    // output and fails the test if no matching message arrives; the ^ and $ in the patterns make
    // the whole message count.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    const CameraSettings read = CameraSettings::fromJson(parse(json), CameraSettings());
    QCOMPARE(read, expected);
    // No row touches circle2, so its default name has to survive each read. The literal also pins
    // the name itself, which a comparison with the defaults would not do.
    QCOMPARE(read.circle2.name, QString("Kreis 2"));
}

void TestCameraSettings::profileRoundTrip()
{
    CameraProfile p;
    p.restoreOnConnect = true;
    p.restoreCalibration = true;
    // A profile hands a negative focus back unchanged, whereas CameraSettings::fromJson() does not
    // take over -5.
    p.focusValue = -5;
    p.brightness = 3;
    p.contrast = 40;
    p.saturation = 60;
    p.gain = 2;
    p.captureTimeMs = 33;
    p.resolutionX = 1280;
    p.resolutionY = 720;
    p.centerX = 640.5;
    p.centerY = 360;
    p.calibrated = true;
    p.perResolution.insert("1280x720", {640.5, 360, true});
    p.perResolution.insert("640x480", {320, 240, false});
    const QJsonObject json = p.toJson();
    // One key for each of the 14 members set above, with both resolution entries together under
    // perResolution.
    QCOMPARE(json.size(), 14);
    QCOMPARE(CameraProfile::fromJson(json, CameraProfile()), p);
    QCOMPARE(CameraProfile().toJson().value("perResolution").toObject(), QJsonObject());
}

void TestCameraSettings::profileFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Entries>("expected");

    // The braces are left off so that rows can append a perResolution key before closing the
    // object.
    const QByteArray old = R"("resolutionX":1920,"resolutionY":1080,"centerX":960.5,"centerY":540,"calibrated":true)";
    // The key comes from resolutionX and resolutionY, the entry from the single centre and its
    // calibrated flag. An empty or mistyped perResolution counts as having no entries, so the next
    // rows expect the same conversion.
    const Entries converted{{"1920x1080", {960.5, 540, true}}};
    QTest::newRow("old layout converted") << "{" + old + "}" << converted;
    QTest::newRow("old layout, empty perResolution") << "{" + old + R"(,"perResolution":{}})" << converted;
    QTest::newRow("old layout, perResolution not an object") << "{" + old + R"(,"perResolution":[1]})" << converted;
    // One coordinate above 0 is enough for the conversion even without calibration; here centerY
    // is 3 while centerX is 0.
    QTest::newRow("uncalibrated centre above 0 converted")
        << QByteArray(R"({"resolutionX":640,"resolutionY":480,"centerX":0,"centerY":3})")
        << Entries{{"640x480", {0, 3, false}}};
    // Without a resolution there is no usable key, so even a calibrated centre is dropped.
    QTest::newRow("resolution 0x0 gains no entry")
        << QByteArray(R"({"resolutionX":0,"resolutionY":0,"centerX":5,"calibrated":true})") << Entries();
    QTest::newRow("centre 0/0 uncalibrated gains no entry")
        << QByteArray(R"({"resolutionX":640,"resolutionY":480,"centerX":0,"centerY":0})") << Entries();
    // As soon as one entry exists, the old centre is not converted, so no 1920x1080 entry appears
    // beside 640x480.
    QTest::newRow("existing entries win over the old centre")
        << "{" + old + R"(,"perResolution":{"640x480":{"centerX":1,"centerY":2,"calibrated":true}}})"
        << Entries{{"640x480", {1, 2, true}}};
    // The resolution key is kept, with a default entry in place of the unusable value.
    QTest::newRow("entry that is not an object")
        << QByteArray(R"({"perResolution":{"800x600":5}})") << Entries{{"800x600", {}}};
    // Each key of an entry falls back on its own: the string "1" leaves centerX at 0 and the
    // number 1 leaves calibrated false, while centerY still becomes 7.
    QTest::newRow("mistyped entry keys") << QByteArray(
        R"({"perResolution":{"800x600":{"centerX":"1","calibrated":1,"centerY":7}}})")
                                         << Entries{{"800x600", {0, 7, false}}};
}

void TestCameraSettings::profileFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(Entries, expected);
    QCOMPARE(CameraProfile::fromJson(parse(json), CameraProfile()).perResolution, expected);
}

// Runs on a QCoreApplication, without a window system. The .moc include below is needed because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestCameraSettings)
#include "tst_camera_settings.moc"
