/*
 * Checks how BlobSettings moves between JSON, its own fields and the parameters of OpenCV's
 * SimpleBlobDetector. Table-driven tests feed raw values in and compare the outcome with expected
 * columns. Thresholds are corrected already when JSON is read, whereas areas and ratios are stored
 * as given and limited only on conversion to detector parameters. Warnings count as failures
 * unless a test announces them first.
 */
#include "settings/blob_settings.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

using namespace klarvis;

// Qt Test runs the private slots as tests; a slot named like a test plus _data supplies its rows,
// so the two names must be changed together.
class TestBlobSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void thresholds_data();
    void thresholds();
    void fromJson_data();
    void fromJson();
    void openCvParams_data();
    void openCvParams();
};

void TestBlobSettings::init()
{
    // Qt drops these patterns after each test function, so the pattern is set again in init(),
    // which runs before every data row.
    QTest::failOnWarning(QRegularExpression(".*"));
}

void TestBlobSettings::roundTrip()
{
    // Every field gets a value that survives reading unchanged; 30..200, for instance, is wide
    // enough not to be corrected. A key lost on the way would come back as the default and break
    // the final comparison.
    BlobSettings b;
    b.minThreshold = 30;
    b.maxThreshold = 200;
    b.filterByArea = false;
    b.minArea = 12.5;
    b.maxArea = 900;
    b.filterByCircularity = false;
    b.minCircularity = 0.5;
    b.filterByInertia = false;
    b.minInertiaRatio = 0.25;
    const QJsonObject json = b.toJson();
    // One key per field set above. The older minConvexity key is still understood on reading but
    // must not be written.
    QCOMPARE(json.size(), 9);
    QVERIFY(!json.contains("minConvexity"));
    QCOMPARE(BlobSettings::fromJson(json, BlobSettings()), b);
}

void TestBlobSettings::thresholds_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::addColumn<QString>("warning");

    // Expected results stay within 1..255 and at least 20 apart, which is two detector steps of
    // 10. Normally the maximum moves up, as in 100..110 to 100..120; near the top the minimum
    // gives way, so 240..250 becomes 235..255.
    QTest::newRow("both zero") << 0.0 << 0.0 << 1.0 << 21.0
                               << "0..0 ergibt nur eine Stufe — "
                                  "SimpleBlobDetector findet damit garantiert nichts. Korrigiert auf 1..21";
    QTest::newRow("minimum too high")
        << 240.0 << 250.0 << 235.0 << 255.0
        << "240..250 ergibt nur eine "
           "Stufe — SimpleBlobDetector findet damit garantiert nichts. Korrigiert auf 235..255";
    QTest::newRow("range too narrow")
        << 100.0 << 110.0 << 100.0 << 120.0
        << "100..110 ergibt nur eine "
           "Stufe — SimpleBlobDetector findet damit garantiert nichts. Korrigiert auf 100..120";
    QTest::newRow("maximum above 255")
        << 100.0 << 300.0 << 100.0 << 255.0
        << "100..300 ergibt nur eine "
           "Stufe — SimpleBlobDetector findet damit garantiert nichts. Korrigiert auf 100..255";
    QTest::newRow("fraction") << 7.5 << 20.0 << 7.5 << 27.5
                              << "7.5..20 ergibt nur eine "
                                 "Stufe — SimpleBlobDetector findet damit garantiert nichts. Korrigiert auf 7.5..27.5";
    QTest::newRow("defaults pass") << 10.0 << 230.0 << 10.0 << 230.0 << QString();
}

// The same rule holds for the setters, the file reader (with its warning) and the detector.
void TestBlobSettings::thresholds()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    QFETCH(QString, warning);

    double lo = min;
    double hi = max;
    BlobSettings::sanitizeThresholds(lo, hi);
    QCOMPARE(lo, expectedMin);
    QCOMPARE(hi, expectedMax);

    // Must come before fromJson(), which uses up this one expected message. A missing message
    // fails the test, and so does a further warning from toOpenCvParams().
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, ("[Blob] Threshold-Bereich " + warning).toUtf8().constData());
    QJsonObject json;
    json.insert("minThreshold", min);
    json.insert("maxThreshold", max);
    const BlobSettings read = BlobSettings::fromJson(json, BlobSettings());
    QCOMPARE(read.minThreshold, expectedMin);
    QCOMPARE(read.maxThreshold, expectedMax);

    BlobSettings raw;
    raw.minThreshold = min;
    raw.maxThreshold = max;
    const cv::SimpleBlobDetector::Params p = raw.toOpenCvParams();
    QCOMPARE(p.minThreshold, float(expectedMin));
    QCOMPARE(p.maxThreshold, float(expectedMax));
    // The conversion corrects the thresholds only in its result; the settings object keeps the raw
    // minimum.
    QCOMPARE(raw.minThreshold, min);
}

void TestBlobSettings::fromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<BlobSettings>("expected");

    const BlobSettings d;
    // Builds an expected value from the defaults plus one change, so each row states only what the
    // JSON should alter.
    auto with = [&d](auto change) {
        BlobSettings b = d;
        change(b);
        return b;
    };
    QTest::newRow("empty") << QByteArray("{}") << d;
    QTest::newRow("older key only") << QByteArray(R"({"minConvexity":0.7})")
                                    << with([](BlobSettings& b) { b.minCircularity = 0.7; });
    QTest::newRow("current key wins") << QByteArray(R"({"minConvexity":0.7,"minCircularity":0.6})")
                                      << with([](BlobSettings& b) { b.minCircularity = 0.6; });
    // The presence of the current key decides, not its type: the string "0.6" yields the default
    // instead of the older key's 0.7.
    QTest::newRow("mistyped current key does not fall back")
        << QByteArray(R"({"minConvexity":0.7,"minCircularity":"0.6"})") << d;
    QTest::newRow("switch as number") << QByteArray(R"({"filterByArea":0})") << d;
    QTest::newRow("area as string") << QByteArray(R"({"minArea":"5"})") << d;
    // Reading keeps out-of-range areas and ratios as they are; limiting them is left to
    // toOpenCvParams().
    QTest::newRow("areas without limits")
        << QByteArray(R"({"minArea":-3,"maxArea":0,"minInertiaRatio":4})") << with([](BlobSettings& b) {
               b.minArea = -3;
               b.maxArea = 0;
               b.minInertiaRatio = 4;
           });
}

void TestBlobSettings::fromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(BlobSettings, expected);
    QCOMPARE(BlobSettings::fromJson(QJsonDocument::fromJson(json).object(), BlobSettings()), expected);
}

void TestBlobSettings::openCvParams_data()
{
    QTest::addColumn<BlobSettings>("settings");
    QTest::addColumn<float>("minArea");
    QTest::addColumn<float>("maxArea");
    QTest::addColumn<float>("minCircularity");
    QTest::addColumn<float>("minInertia");

    BlobSettings off;
    off.filterByArea = false;
    // Switching the area filter off does not clear the detector's flag, but opens the range to
    // 20..1e9, so the lower bound of 20 still applies.
    QTest::newRow("area filter off") << off << 20.0f << 1e9f << 0.85f << 0.95f;

    BlobSettings tiny;
    tiny.minArea = 5;
    tiny.maxArea = 10;
    // The minimum 5 is raised to 20, then the maximum 10 to 21, keeping it one above the minimum.
    QTest::newRow("tiny areas") << tiny << 20.0f << 21.0f << 0.85f << 0.95f;

    BlobSettings above;
    above.minCircularity = 1.5;
    above.minInertiaRatio = 2.0;
    QTest::newRow("ratios above 1") << above << 500.0f << 50000.0f << 1.0f << 1.0f;

    BlobSettings below;
    below.minCircularity = -0.2;
    below.minInertiaRatio = -1.0;
    QTest::newRow("ratios below 0") << below << 500.0f << 50000.0f << 0.0f << 0.0f;
}

void TestBlobSettings::openCvParams()
{
    QFETCH(BlobSettings, settings);
    QFETCH(float, minArea);
    QFETCH(float, maxArea);
    QFETCH(float, minCircularity);
    QFETCH(float, minInertia);

    const BlobSettings before = settings;
    const cv::SimpleBlobDetector::Params p = settings.toOpenCvParams();
    QCOMPARE(settings, before);

    QCOMPARE(p.minArea, minArea);
    QCOMPARE(p.maxArea, maxArea);
    QCOMPARE(p.minCircularity, minCircularity);
    QCOMPARE(p.minInertiaRatio, minInertia);
    QCOMPARE(p.thresholdStep, 10.0f);
    QVERIFY(p.filterByArea);
    QVERIFY(p.filterByColor);
    // Zero selects dark blobs. The cast makes a failure print a number instead of a character.
    QCOMPARE(int(p.blobColor), 0);
    QVERIFY(!p.filterByConvexity);
    QCOMPARE(p.filterByCircularity, settings.filterByCircularity);
    QCOMPARE(p.filterByInertia, settings.filterByInertia);
    // Comparing with a default-constructed object rather than literals keeps these checks valid if
    // OpenCV changes its defaults.
    const cv::SimpleBlobDetector::Params library;
    QCOMPARE(p.minRepeatability, library.minRepeatability);
    QCOMPARE(p.minDistBetweenBlobs, library.minDistBetweenBlobs);
    QCOMPARE(p.maxCircularity, library.maxCircularity);
}

// No GUI application is needed. The .moc include below is required because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestBlobSettings)
#include "tst_blob_settings.moc"
