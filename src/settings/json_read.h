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

// Only a whole number inside the int range counts: 12.5 or 3e10 keep the fallback instead of
// being truncated or wrapped.
inline bool isWholeInt(const QJsonValue& v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return std::isfinite(d) && d == std::floor(d) && d >= double(INT_MIN) && d <= double(INT_MAX);
}

inline int readInt(const QJsonObject& o, QLatin1String key, int fallback)
{
    const QJsonValue v = o.value(key);
    return isWholeInt(v) ? int(v.toDouble()) : fallback;
}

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
