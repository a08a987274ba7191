#pragma once

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <climits>
#include <cmath>

namespace klarvis::json {

// Readers of one key: the value is taken only when it has the expected JSON type, otherwise the
// fallback stays. Shared by every settings record so a mistyped key behaves the same everywhere.

inline QString readString(const QJsonObject& o, QLatin1String key, const QString& fallback)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : fallback;
}

inline bool readBool(const QJsonObject& o, QLatin1String key, bool fallback)
{
    const QJsonValue v = o.value(key);
    return v.isBool() ? v.toBool() : fallback;
}

inline double readDouble(const QJsonObject& o, QLatin1String key, double fallback)
{
    const QJsonValue v = o.value(key);
    return v.isDouble() ? v.toDouble() : fallback;
}

// An int field holding a number that is not one (12.5, 3e10) is rounded to the nearest whole
// number inside the int range, and the log line tagged `logTag` ("Settings") names the key, the
// value of the file and the value taken: dropping it for the default would lose the user's
// value without a trace. A field with bounds of its own passes them as `lowest` and `highest`: the
// value is clamped into them, and the log line names the value so used. Another JSON type keeps
// the fallback (the loaders set such a file aside).
int readInt(const QJsonObject& o, QLatin1String key, int fallback, QLatin1String logTag, int lowest = INT_MIN,
            int highest = INT_MAX);

inline QJsonObject readObject(const QJsonObject& o, QLatin1String key)
{
    return o.value(key).toObject();
}

// "#rrggbb", "#aarrggbb", "#rgb" and SVG names; anything else keeps the fallback.
inline QColor readColor(const QJsonObject& o, QLatin1String key, const QColor& fallback)
{
    const QJsonValue v = o.value(key);
    const QColor parsed = QColor::fromString(v.isString() ? v.toString() : QString());
    return parsed.isValid() ? parsed : fallback;
}

} // namespace klarvis::json
