#pragma once

#include "settings/camera_settings.h"

#include <QList>
#include <QString>

namespace klarvis {

// What device choice needs to know of one video input.
struct VideoInputCandidate
{
    QString stableId;
    QString description;
};

// Index of the input to open for these settings: the stored identity, else the exact
// description, else the stored index clamped into the list. -1 without inputs.
int chooseVideoInput(const QList<VideoInputCandidate>& inputs, const CameraSettings& settings);

} // namespace klarvis
