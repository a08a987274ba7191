#pragma once

#include <QColor>
#include <QJsonObject>
#include <QString>

namespace klarvis {

// Stroke pattern of an overlay line, held as an int code (0..3) in the records.
enum LineStyle : int {
    LineSolid = 0,
    LineDashed = 1,
    LineDotted = 2,
    LineDashDot = 3,
};

// "solid", "dashed", "dotted", "dashdot" (exact, case-sensitive) give their code; else `fallback`.
int lineStyleFromString(const QString& text, int fallback);
// The JSON text of a code; every unknown code is written as "solid".
QString lineStyleToString(int style);

// Colours compare by their RGBA value, so a colour read from JSON equals the same colour set
// from QML whatever colour model either side used.
bool sameColor(const QColor& a, const QColor& b);

// One measuring circle of the overlay (sensor pixels).
struct CircleSetting
{
    QString name;
    double radius = 100.0;
    QColor color = QColor(0xff, 0x00, 0xff);
    double lineWidth = 2.0;
    bool enabled = false;
    int lineStyle = LineSolid;

    QJsonObject toJson() const;
    static CircleSetting fromJson(const QJsonObject& object, const CircleSetting& defaults);

    bool operator==(const CircleSetting& other) const;
};

// The crosshair; `type` 0 = three arms 120 degrees apart, 1 = four arms.
struct CrossSetting
{
    double angle = 0.0;
    QColor color = QColor(0xff, 0xff, 0x00);
    double lineWidth = 2.0;
    bool enabled = true;
    int type = 1;
    int lineStyle = LineSolid;

    QJsonObject toJson() const;
    static CrossSetting fromJson(const QJsonObject& object, const CrossSetting& defaults);

    bool operator==(const CrossSetting& other) const;
};

// Three circles and the crosshair as one unit.
struct MarkerSet
{
    CircleSetting circle1;
    CircleSetting circle2;
    CircleSetting circle3;
    CrossSetting cross;

    // The overlay of a fresh settings record: "Kreis 1" on, "Kreis 2" and "Kreis 3" off.
    static MarkerSet freshOverlay();

    bool operator==(const MarkerSet& other) const = default;
};

// Writes the four marker keys "circle1", "circle2", "circle3", "cross" into `object`.
void writeMarkerKeys(QJsonObject& object, const MarkerSet& markers);
// Reads the four marker keys member by member; a missing or non-object key keeps its default.
MarkerSet readMarkerKeys(const QJsonObject& object, const MarkerSet& defaults);

// The overlay kept in the settings while no telescope profile is open; its markers count only
// once `stored` is true.
struct MarkerBank : MarkerSet
{
    bool stored = false;

    QJsonObject toJson() const;
    static MarkerBank fromJson(const QJsonObject& object, const MarkerBank& defaults);

    bool operator==(const MarkerBank& other) const = default;
};

} // namespace klarvis
