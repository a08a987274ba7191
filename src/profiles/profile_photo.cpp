/*
 * Prepares a picture for a profile: reads it upright and small, names its file and keeps its
 * framing within limits.
 */
#include "profiles/profile_photo.h"

#include "profiles/telescope_profile.h"

#include <QImageReader>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace klarvis::photo {

QImage readUpright(const QString& path, QString* error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);

    // The fit into a square does not depend on the orientation, so the stored size decides.
    const QSize stored = reader.size();
    // A picture of 4000 by 3000 is asked for as 1024 by 768. If the size is not known beforehand,
    // the check after reading does the scaling.
    if (stored.isValid() && std::max(stored.width(), stored.height()) > kMaxSide)
        reader.setScaledSize(stored.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));

    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return image;
    }
    if (std::max(image.width(), image.height()) > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QString newFileName()
{
    // Eight lower-case hex digits, the form isValidPhotoFileName accepts.
    return QStringLiteral("photo-%1.jpg").arg(QUuid::createUuid().toString(QUuid::WithoutBraces).left(8));
}

Framing clampedFraming(double x, double y, double size, int rotation)
{
    // NaN fails both comparisons and becomes 0.
    const auto unit = [](double v) { return v > 1 ? 1.0 : (v > 0 ? v : 0.0); };
    Framing f;
    f.rotation = normalizedQuarterTurn(rotation);
    // std::max would pass a NaN on, so it is caught first.
    f.size = size > 1 ? 1.0 : (std::isnan(size) ? 0.15 : std::max(size, 0.15));
    f.x = unit(x);
    f.y = unit(y);
    return f;
}

} // namespace klarvis::photo
