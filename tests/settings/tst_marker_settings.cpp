/*
 * Checks how circles, crosses and whole marker banks are written to JSON and read back, and how
 * they compare. Table rows pair a JSON text with the expected setting; the test parses the text,
 * reads it over a set of defaults and compares. Missing keys and values of the wrong type leave
 * the default in place, so most expected values are a default with one field changed. The last two
 * tests cover the written texts for unusual values and the equality of colours given in different
 * ways.
 */
#include "settings/marker_settings.h"

#include <QJsonDocument>
#include <QTest>

using namespace klarvis;

namespace {

// Takes a C string so that both the QByteArray of a table row and a plain literal can be passed.
// Invalid JSON gives an empty object, which then reads as all defaults.
QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

class TestMarkerSettings : public QObject
{
    Q_OBJECT

private slots:
    void bankRoundTrip();
    void circleFromJson_data();
    void circleFromJson();
    void crossFromJson_data();
    void crossFromJson();
    void bankFromJson_data();
    void bankFromJson();
    void writtenTexts();
    void colorsCompareByValue();
};

void TestMarkerSettings::bankRoundTrip()
{
    MarkerBank bank;
    // Assigns just the MarkerSet part of the bank; the stored flag lies outside it and is set
    // separately below.
    static_cast<MarkerSet&>(bank) = MarkerSet::freshOverlay();
    bank.circle2.lineStyle = LineDashDot;
    bank.circle3.radius = 12.25;
    bank.cross = {33.5, QColor(0x12, 0x34, 0x56), 4.5, false, 0, LineDotted};
    bank.stored = true;

    const QJsonObject json = bank.toJson();
    // QJsonObject::keys() returns the names sorted, so a new key has to be put at its alphabetical
    // place in these lists.
    QCOMPARE(json.keys(), QStringList({"circle1", "circle2", "circle3", "cross", "stored"}));
    QCOMPARE(json.value("circle1").toObject().keys(),
             QStringList({"color", "enabled", "lineStyle", "lineWidth", "name", "radius"}));
    QCOMPARE(json.value("cross").toObject().keys(),
             QStringList({"angle", "color", "enabled", "lineStyle", "lineWidth", "type"}));
    QCOMPARE(MarkerBank::fromJson(json, MarkerBank()), bank);

    // A default set written member by member reads back equal.
    QJsonObject plain;
    writeMarkerKeys(plain, MarkerSet());
    QCOMPARE(readMarkerKeys(plain, MarkerSet()), MarkerSet());
}

void TestMarkerSettings::circleFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<CircleSetting>("expected");

    // circleFromJson() passes the same circle as fallback. Both places must name the same one, or
    // the rows that expect defaults would compare against the wrong circle.
    const CircleSetting d = MarkerSet::freshOverlay().circle2;
    auto with = [&d](auto change) {
        CircleSetting c = d;
        change(c);
        return c;
    };

    QTest::newRow("empty object keeps defaults") << QByteArray("{}") << d;
    QTest::newRow("dashdot") << QByteArray(R"({"lineStyle":"dashdot"})")
                             << with([](CircleSetting& c) { c.lineStyle = LineDashDot; });
    // The text must match exactly; any other spelling keeps the default style, as does a number.
    QTest::newRow("Dashed is case-sensitive") << QByteArray(R"({"lineStyle":"Dashed"})") << d;
    QTest::newRow("line style as number") << QByteArray(R"({"lineStyle":1})") << d;
    // With eight digits Qt reads the alpha first: 80 is the alpha, ff the red, and 0000 green and
    // blue.
    QTest::newRow("colour with alpha") << QByteArray(R"({"color":"#80ff0000"})")
                                       << with([](CircleSetting& c) { c.color = QColor(0xff, 0, 0, 0x80); });
    QTest::newRow("colour name") << QByteArray(R"({"color":"red"})")
                                 << with([](CircleSetting& c) { c.color = QColor(0xff, 0, 0); });
    QTest::newRow("empty colour") << QByteArray(R"({"color":""})") << d;
    QTest::newRow("no colour name") << QByteArray(R"({"color":"notacolour"})") << d;
    // 16711680 equals 0xff0000, yet a colour is read from text alone, so the default stays.
    QTest::newRow("colour as number") << QByteArray(R"({"color":16711680})") << d;
    QTest::newRow("radius as string") << QByteArray(R"({"radius":"50"})") << d;
    // The read checks the type of a radius but sets no lower limit.
    QTest::newRow("negative radius taken")
        << QByteArray(R"({"radius":-5})") << with([](CircleSetting& c) { c.radius = -5; });
    QTest::newRow("enabled as string") << QByteArray(R"({"enabled":"true"})") << d;
    QTest::newRow("name as number") << QByteArray(R"({"name":3})") << d;
    // The expected circle is filled by position: name, radius, colour, line width, enabled, line
    // style. A line width of 0 is a real value and does not count as missing.
    QTest::newRow("all keys") << QByteArray(
        R"({"name":"A","radius":7.5,"color":"#010203","lineWidth":0,"lineStyle":"dotted","enabled":true})")
                              << CircleSetting{"A", 7.5, QColor(1, 2, 3), 0.0, true, LineDotted};
}

void TestMarkerSettings::circleFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(CircleSetting, expected);
    const CircleSetting read = CircleSetting::fromJson(parse(json), MarkerSet::freshOverlay().circle2);
    QCOMPARE(read, expected);
    // Checked on its own so that a wrong alpha shows up with both numbers.
    QCOMPARE(read.color.alpha(), expected.color.alpha());
}

void TestMarkerSettings::crossFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    // The first two rows start from the opposite type, so the result must come from the text. The
    // others expect the default back; the number 0 with default 1 shows that the internal number
    // is not accepted in the file.
    QTest::addColumn<int>("defaultType");
    QTest::addColumn<int>("expectedType");

    QTest::newRow("lines") << QByteArray(R"({"type":"lines"})") << 1 << 0;
    QTest::newRow("cross") << QByteArray(R"({"type":"cross"})") << 0 << 1;
    QTest::newRow("number 0 keeps default") << QByteArray(R"({"type":0})") << 1 << 1;
    QTest::newRow("other text keeps default") << QByteArray(R"({"type":"Lines"})") << 1 << 1;
    QTest::newRow("missing keeps default") << QByteArray("{}") << 0 << 0;
}

void TestMarkerSettings::crossFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(int, defaultType);
    QFETCH(int, expectedType);
    CrossSetting defaults;
    defaults.type = defaultType;
    // Copied from the defaults, so the comparison also proves that reading the type leaves the
    // other fields alone.
    CrossSetting expected = defaults;
    expected.type = expectedType;
    QCOMPARE(CrossSetting::fromJson(parse(json), defaults), expected);
}

void TestMarkerSettings::bankFromJson_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<MarkerBank>("expected");

    MarkerBank d;
    static_cast<MarkerSet&>(d) = MarkerSet::freshOverlay();

    MarkerBank noCircle2 = d;
    noCircle2.circle1.radius = 1.0;
    noCircle2.stored = true;
    QTest::newRow("missing circle2 keeps its default")
        << QByteArray(R"({"circle1":{"radius":1},"stored":true})") << noCircle2;
    // A circle1 that is not an object overrides nothing, so the whole bank equals the defaults.
    QTest::newRow("circle1 as number reads as empty object") << QByteArray(R"({"circle1":5})") << d;
    QTest::newRow("stored as string") << QByteArray(R"({"stored":"yes"})") << d;
}

void TestMarkerSettings::bankFromJson()
{
    QFETCH(QByteArray, json);
    QFETCH(MarkerBank, expected);
    MarkerBank d;
    static_cast<MarkerSet&>(d) = MarkerSet::freshOverlay();
    QCOMPARE(MarkerBank::fromJson(parse(json), d), expected);
}

void TestMarkerSettings::writtenTexts()
{
    CircleSetting circle;
    // 7 stands for a style without a text of its own, which is written as "solid" so that the file
    // holds a readable name.
    circle.lineStyle = 7;
    circle.color = QColor(0xff, 0, 0, 0x80);
    const QJsonObject c = circle.toJson();
    QCOMPARE(c.value("lineStyle").toString(), QString("solid"));
    // Writing drops the alpha: a half-transparent red is saved as plain "#ff0000" and would be
    // read back opaque, although the reader accepts an alpha.
    QCOMPARE(c.value("color").toString(), QString("#ff0000"));

    CrossSetting cross;
    // Type 5 is written as "cross", while type 0 below gives "lines".
    cross.type = 5;
    cross.lineStyle = LineDashDot;
    cross.color = QColor(0xAB, 0xCD, 0xEF);
    const QJsonObject x = cross.toJson();
    QCOMPARE(x.value("type").toString(), QString("cross"));
    QCOMPARE(x.value("lineStyle").toString(), QString("dashdot"));
    QCOMPARE(x.value("color").toString(), QString("#abcdef"));
    cross.type = 0;
    QCOMPARE(cross.toJson().value("type").toString(), QString("lines"));
}

void TestMarkerSettings::colorsCompareByValue()
{
    CircleSetting fromFile = CircleSetting::fromJson(parse(R"({"color":"#ff0000"})"), {});
    CircleSetting fromUi;
    // Full red in HSV is the same colour as "#ff0000", but QColor's own comparison also looks at
    // the colour model and would call them different. The settings must compare the resulting
    // values, or a colour picked as HSV would look changed.
    fromUi.color = QColor::fromHsv(0, 255, 255);
    QVERIFY(fromFile == fromUi);

    // Alpha belongs to the value, so the same red at half opacity is no longer equal.
    fromUi.color.setAlpha(0x80);
    QVERIFY(!(fromFile == fromUi));

    CrossSetting a;
    CrossSetting b;
    // A hue of 60 degrees at full saturation and brightness is yellow, so this also pins yellow as
    // the default colour of a cross.
    b.color = QColor::fromHsvF(60.0 / 360.0, 1.0, 1.0);
    QVERIFY(a == b);
}

QTEST_GUILESS_MAIN(TestMarkerSettings)
#include "tst_marker_settings.moc"
