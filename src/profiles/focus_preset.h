#pragma once

#include "settings/marker_settings.h"

#include <QJsonObject>
#include <QString>

namespace klarvis {

// A named snapshot of focus and picture settings, optionally with the overlay markers, bound to
// one camera and to a telescope profile (or none). A plain value, copied freely.
struct FocusPreset
{
    QString name;
    QString cameraId;
    QString profileId;
    int focusValue = 0;
    bool hasMarkers = false;
    MarkerSet markers;
    int captureTimeMs = 0;
    int brightness = 0;
    int contrast = 50;
    int saturation = 50;
    int gain = 0;
    double zoom = 1.0;

    QJsonObject toJson() const;
    static FocusPreset fromJson(const QJsonObject& object);

    bool operator==(const FocusPreset& other) const = default;
};

} // namespace klarvis
