/*
 * Matches a wanted capture size and an older exposure value to what a camera offers, working only
 * on the arguments. An empty format list is an accepted input throughout: it gives no index, no
 * texts and default limits.
 */
#include "collimation/resolution_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace klarvis {

int ResolutionChoice::nearestFormatIndex(const QList<CameraFormatInfo>& formats, int width, int height)
{
    int best = -1;
    long long bestDistance = 0;
    for (int i = 0; i < formats.size(); ++i) {
        // Widened before subtracting, so extreme sizes cannot overflow int.
        const long long d = std::llabs(static_cast<long long>(formats[i].width) - width)
            + std::llabs(static_cast<long long>(formats[i].height) - height);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

QStringList ResolutionChoice::optionTexts(const QList<CameraFormatInfo>& formats)
{
    QStringList texts;
    for (const CameraFormatInfo& f : formats) {
        QString text = QStringLiteral("%1 x %2").arg(f.width).arg(f.height);
        if (f.maxFps > 0)
            text += QStringLiteral("  @ %1 fps").arg(double(f.maxFps), 0, 'f', 0);
        texts << text;
    }
    return texts;
}

ResolutionChoice::Limits ResolutionChoice::limits(const QList<CameraFormatInfo>& formats)
{
    if (formats.isEmpty())
        return {};
    // Width and height are tracked separately, so the smallest pair may belong to no single
    // format.
    Limits l{formats.first().width, formats.first().height, formats.first().width, formats.first().height};
    for (const CameraFormatInfo& f : formats) {
        l.minX = std::min(l.minX, f.width);
        l.minY = std::min(l.minY, f.height);
        l.maxX = std::max(l.maxX, f.width);
        l.maxY = std::max(l.maxY, f.height);
    }
    l.minX = std::max(1, l.minX);
    l.minY = std::max(1, l.minY);
    l.maxX = std::max(1, l.maxX);
    l.maxY = std::max(1, l.maxY);
    return l;
}

int ResolutionChoice::migrateExposure(int oldValue, int min, int max, int step)
{
    const int v = std::clamp(oldValue, -6, 6);
    int m = int(std::lround((v + 6) / 12.0 * double(max - min) + min));
    // Rounds to the nearest step counted from min. Old value 1 in 0..100 with step 8: 58, then 62
    // - 62 % 8 = 56.
    if (step > 1) {
        const int d = (m - min) + step / 2;
        m = min + (d - d % step);
    }
    // Snapping can overshoot: 100 becomes 104 above and returns to 100. The inner max keeps
    // clamp's bounds ordered; a reversed range yields min.
    return std::clamp(m, min, std::max(min, max));
}

} // namespace klarvis
