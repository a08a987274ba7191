#include "camera/camera_format_choice.h"

#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace klarvis {

namespace {

// In 64 bits: a requested size anywhere in the int range (a stored value clamped to it) keeps
// its distance to every format instead of overflowing into a small one.
qint64 formatCost(const FormatCandidate& f, int width, int height)
{
    qint64 cost = std::abs(qint64(f.width) - width) + std::abs(qint64(f.height) - height);
    if (f.maxFps > 0.0f && f.maxFps < 15.0f)
        cost += qint64((15.0f - f.maxFps) * 100.0f);
    return cost;
}

} // namespace

int chooseCameraFormat(const QList<FormatCandidate>& formats, int width, int height)
{
    if (formats.isEmpty())
        return -1;
    int best = 0;
    qint64 bestCost = std::numeric_limits<qint64>::max();
    for (int i = 0; i < formats.size(); ++i) {
        const FormatCandidate& f = formats[i];
        const FormatCandidate& b = formats[best];
        const qint64 cost = formatCost(f, width, height);
        bool better;
        if (std::fabs(f.maxFps - b.maxFps) < 0.001f && f.jpeg && !b.jpeg)
            better = cost <= bestCost;
        else
            better = cost < bestCost || (cost == bestCost && f.maxFps > b.maxFps);
        if (better) {
            best = i;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace klarvis
