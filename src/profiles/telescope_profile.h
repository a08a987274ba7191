#pragma once

#include "settings/marker_settings.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace klarvis {

// One of the user's telescopes, as kept in "profiles.json". A plain value, copied freely.
struct TelescopeProfile
{
    QString id;
    QString name;
    QString kind;
    double apertureMm = 0.0;
    double focalLengthMm = 0.0;
    double secondaryMinorAxisMm = 0.0;
    QString notes;
    bool correctorPresent = false;
    QString correctorName;
    double correctorFactor = 1.0;
    QString photoFile;
    double cropX = 0.5;
    double cropY = 0.5;
    double cropSize = 1.0;
    int rotation = 0;
    bool hasMarkers = false;
    MarkerSet markers;
    QDateTime createdAt;
    QDateTime modifiedAt;

    double focalRatio() const;
    bool hasCorrector() const
    {
        return correctorPresent;
    }
    bool correctorChangesFocalLength() const;
    double effectiveFocalLengthMm() const;
    double effectiveFocalRatio() const;

    QJsonObject toJson() const;
    static TelescopeProfile fromJson(const QJsonObject& object);
};

// A quarter-turn in 0, 90, 180 or 270: -90 gives 270, 45 gives 0, 450 gives 90.
int normalizedQuarterTurn(int degrees);

// Ids become folder names, so only the canonical text of a UUID counts (lower case, no braces).
bool isCanonicalProfileId(const QString& id);

// The only photo names the store writes: "photo-" + 8 lower-case hex digits + ".jpg".
bool isValidPhotoFileName(const QString& name);

} // namespace klarvis
