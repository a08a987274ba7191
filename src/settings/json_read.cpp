/*
 * Turns one JSON number into an int within the caller's bounds. Whole numbers in int range are
 * clamped silently, other finite numbers are rounded and clamped with a warning, and non-numbers
 * or non-finite values give the fallback, which is not clamped.
 */
#include "settings/json_read.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace klarvis::json {

int readInt(const QJsonObject& o, QLatin1String key, int fallback, QLatin1String logTag, int lowest, int highest)
{
    const QJsonValue v = o.value(key);
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    if (d == std::floor(d) && d >= double(INT_MIN) && d <= double(INT_MAX))
        return std::clamp(int(d), lowest, highest);
    if (!std::isfinite(d))
        return fallback;
    const bool outside = d < double(INT_MIN) || d > double(INT_MAX);
    // std::round sends halves away from zero, so 12.5 becomes 13. The clamp below works on the
    // double: 3e10 is cut to `highest` first, as converting it straight to int would be undefined.
    const double rounded = std::round(d);
    // The line names the value that is used, after the field's own bounds.
    const int taken = int(std::clamp(rounded, double(lowest), double(highest)));
    QString what;
    if (outside)
        what = QStringLiteral("liegt ausserhalb des Zahlenbereichs, begrenzt auf");
    else if (double(taken) != rounded)
        what = QStringLiteral("ist keine ganze Zahl, gerundet und begrenzt auf");
    else
        what = QStringLiteral("ist keine ganze Zahl, gerundet auf");
    qWarning().noquote() << QStringLiteral("[%1] \"%2\": %3 %4 %5")
                                .arg(logTag, key, QString::number(d, 'g', QLocale::FloatingPointShortest), what)
                                .arg(taken);
    return taken;
}

} // namespace klarvis::json
