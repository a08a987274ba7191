/*
 * Settles on one video input by trying ever weaker matches, each over the whole list.
 */
#include "camera/camera_device_choice.h"

#include <algorithm>

namespace klarvis {

int chooseVideoInput(const QList<VideoInputCandidate>& inputs, const CameraSettings& settings)
{
    if (inputs.isEmpty())
        return -1;
    if (!settings.cameraId.isEmpty()) {
        for (int i = 0; i < inputs.size(); ++i) {
            if (inputs[i].stableId == settings.cameraId)
                return i;
        }
    }
    for (int i = 0; i < inputs.size(); ++i) {
        if (inputs[i].description == settings.cameraName)
            return i;
    }
    // The empty list has returned above, so the upper bound is at least 0; with three inputs,
    // index 7 gives 2.
    return std::clamp(settings.cameraIndex, 0, int(inputs.size()) - 1);
}

} // namespace klarvis
