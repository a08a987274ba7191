#include "camera/camera_format_choice.h"

#include <cmath>
#include <limits>

namespace klarvis {

namespace {

int formatCost(const FormatCandidate& f, int width, int height)
{
    int cost = std::abs(f.width - width) + std::abs(f.height - height);
    if (f.maxFps > 0.0f && f.maxFps < 15.0f)
        cost += int((15.0f - f.maxFps) * 100.0f);
    return cost;
}

} // namespace

int chooseCameraFormat(const QList<FormatCandidate>& formats, int width, int height)
{
    if (formats.isEmpty())
        return -1;
    int best = 0;
    int bestCost = std::numeric_limits<int>::max();
    for (int i = 0; i < formats.size(); ++i) {
        const FormatCandidate& f = formats[i];
        const FormatCandidate& b = formats[best];
        const int cost = formatCost(f, width, height);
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
