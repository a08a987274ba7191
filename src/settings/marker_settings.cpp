/*
 * Converts the overlay's circles and crosshair to JSON and back, and compares them. Reading works
 * on top of a defaults record: a key that is missing or of the wrong type leaves the default in
 * place, so loading has no failure result. A marker set gives its circles and its crosshair a
 * sub-object each, while the bank puts its extra flag beside those sub-objects. Writer and reader
 * share one set of key constants, which keeps both directions in step.
 */
#include "settings/marker_settings.h"

#include "settings/json_read.h"

namespace klarvis {

namespace {

// These texts are the file format: changing one makes values saved under the old key fall back to
// their defaults.
const QLatin1String kName("name");
const QLatin1String kRadius("radius");
const QLatin1String kColor("color");
const QLatin1String kLineWidth("lineWidth");
const QLatin1String kLineStyle("lineStyle");
const QLatin1String kEnabled("enabled");
const QLatin1String kAngle("angle");
const QLatin1String kType("type");
const QLatin1String kStored("stored");
const QLatin1String kCircle1("circle1");
const QLatin1String kCircle2("circle2");
const QLatin1String kCircle3("circle3");
const QLatin1String kCross("cross");

// Alpha is kept in memory but never written.
QString colorText(const QColor& color)
{
    return color.name(QColor::HexRgb);
}

// A value that is not a string takes the same path as an unknown name and ends in `fallback`.
int readLineStyle(const QJsonObject& o, int fallback)
{
    const QJsonValue v = o.value(kLineStyle);
    return lineStyleFromString(v.isString() ? v.toString() : QString(), fallback);
}

} // namespace

int lineStyleFromString(const QString& text, int fallback)
{
    if (text == QLatin1String("solid"))
        return LineSolid;
    if (text == QLatin1String("dashed"))
        return LineDashed;
    if (text == QLatin1String("dotted"))
        return LineDotted;
    if (text == QLatin1String("dashdot"))
        return LineDashDot;
    return fallback;
}

QString lineStyleToString(int style)
{
    switch (style) {
    case LineDashed: return QStringLiteral("dashed");
    case LineDotted: return QStringLiteral("dotted");
    case LineDashDot: return QStringLiteral("dashdot");
    default: return QStringLiteral("solid");
    }
}

bool sameColor(const QColor& a, const QColor& b)
{
    // An invalid QColor has the RGBA value of opaque black, so without this check an unset colour
    // would equal black. Two invalid colours count as equal.
    if (a.isValid() != b.isValid())
        return false;
    return !a.isValid() || a.rgba() == b.rgba();
}

QJsonObject CircleSetting::toJson() const
{
    QJsonObject o;
    o.insert(kName, name);
    o.insert(kRadius, radius);
    o.insert(kColor, colorText(color));
    o.insert(kLineWidth, lineWidth);
    o.insert(kLineStyle, lineStyleToString(lineStyle));
    o.insert(kEnabled, enabled);
    return o;
}

CircleSetting CircleSetting::fromJson(const QJsonObject& o, const CircleSetting& defaults)
{
    CircleSetting c = defaults;
    c.name = json::readString(o, kName, c.name);
    c.radius = json::readDouble(o, kRadius, c.radius);
    c.lineWidth = json::readDouble(o, kLineWidth, c.lineWidth);
    c.color = json::readColor(o, kColor, c.color);
    c.lineStyle = readLineStyle(o, c.lineStyle);
    c.enabled = json::readBool(o, kEnabled, c.enabled);
    return c;
}

// Doubles are compared exactly, so the smallest change of radius or width makes two records
// differ.
bool CircleSetting::operator==(const CircleSetting& other) const
{
    return name == other.name && radius == other.radius && sameColor(color, other.color) && lineWidth == other.lineWidth
        && enabled == other.enabled && lineStyle == other.lineStyle;
}

QJsonObject CrossSetting::toJson() const
{
    QJsonObject o;
    o.insert(kAngle, angle);
    o.insert(kColor, colorText(color));
    o.insert(kLineWidth, lineWidth);
    o.insert(kLineStyle, lineStyleToString(lineStyle));
    o.insert(kEnabled, enabled);
    // Anything but 0 is written as "cross", so a type of 2 would come back as 1.
    o.insert(kType, type == 0 ? QStringLiteral("lines") : QStringLiteral("cross"));
    return o;
}

CrossSetting CrossSetting::fromJson(const QJsonObject& o, const CrossSetting& defaults)
{
    CrossSetting c = defaults;
    c.angle = json::readDouble(o, kAngle, c.angle);
    c.color = json::readColor(o, kColor, c.color);
    c.lineWidth = json::readDouble(o, kLineWidth, c.lineWidth);
    c.lineStyle = readLineStyle(o, c.lineStyle);
    c.enabled = json::readBool(o, kEnabled, c.enabled);
    const QString typeText = json::readString(o, kType, QString());
    if (typeText == QLatin1String("lines"))
        c.type = 0;
    else if (typeText == QLatin1String("cross"))
        c.type = 1;
    return c;
}

bool CrossSetting::operator==(const CrossSetting& other) const
{
    return angle == other.angle && sameColor(color, other.color) && lineWidth == other.lineWidth
        && enabled == other.enabled && type == other.type && lineStyle == other.lineStyle;
}

MarkerSet MarkerSet::freshOverlay()
{
    // The braces fill the members in their declared order, so reordering CircleSetting would shift
    // these values. The crosshair is not set here and keeps its member defaults: enabled, four
    // arms, yellow.
    MarkerSet m;
    m.circle1 = {QStringLiteral("Kreis 1"), 612.0, QColor(0xff, 0x00, 0xff), 2.0, true, LineSolid};
    m.circle2 = {QStringLiteral("Kreis 2"), 408.0, QColor(0x00, 0x66, 0xff), 2.0, false, LineSolid};
    m.circle3 = {QStringLiteral("Kreis 3"), 306.0, QColor(0x00, 0x80, 0x00), 2.0, false, LineSolid};
    return m;
}

void writeMarkerKeys(QJsonObject& object, const MarkerSet& markers)
{
    object.insert(kCircle1, markers.circle1.toJson());
    object.insert(kCircle2, markers.circle2.toJson());
    object.insert(kCircle3, markers.circle3.toJson());
    object.insert(kCross, markers.cross.toJson());
}

// For a missing key readObject gives an empty object, and fromJson on that returns the default
// member unchanged.
MarkerSet readMarkerKeys(const QJsonObject& object, const MarkerSet& defaults)
{
    MarkerSet m;
    m.circle1 = CircleSetting::fromJson(json::readObject(object, kCircle1), defaults.circle1);
    m.circle2 = CircleSetting::fromJson(json::readObject(object, kCircle2), defaults.circle2);
    m.circle3 = CircleSetting::fromJson(json::readObject(object, kCircle3), defaults.circle3);
    m.cross = CrossSetting::fromJson(json::readObject(object, kCross), defaults.cross);
    return m;
}

QJsonObject MarkerBank::toJson() const
{
    QJsonObject o;
    // `*this` binds as its MarkerSet base, so the four marker keys and "stored" end up on one
    // level of the object.
    writeMarkerKeys(o, *this);
    o.insert(kStored, stored);
    return o;
}

MarkerBank MarkerBank::fromJson(const QJsonObject& object, const MarkerBank& defaults)
{
    MarkerBank bank = defaults;
    // The cast assigns just the MarkerSet part, so `stored` still holds its default when the next
    // line uses it as fallback.
    static_cast<MarkerSet&>(bank) = readMarkerKeys(object, defaults);
    bank.stored = json::readBool(object, kStored, bank.stored);
    return bank;
}

} // namespace klarvis
