#include "settings/json_read.h"

#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace klarvis::json {

int readInt(const QJsonObject& o, QLatin1String key, int fallback, QLatin1String logTag)
{
    const QJsonValue v = o.value(key);
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    if (d == std::floor(d) && d >= double(INT_MIN) && d <= double(INT_MAX))
        return int(d);
    if (!std::isfinite(d))
        return fallback;
    const bool outside = d < double(INT_MIN) || d > double(INT_MAX);
    const int taken = int(std::clamp(std::round(d), double(INT_MIN), double(INT_MAX)));
    qWarning().noquote() << QStringLiteral("[%1] \"%2\": %3 %4 %5")
                                .arg(logTag, key, QString::number(d, 'g', QLocale::FloatingPointShortest),
                                     outside ? QStringLiteral("liegt ausserhalb des Zahlenbereichs, begrenzt auf")
                                             : QStringLiteral("ist keine ganze Zahl, gerundet auf"))
                                .arg(taken);
    return taken;
}

} // namespace klarvis::json
