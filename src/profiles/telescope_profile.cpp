/*
 * Works out a telescope's focal figures, converts its profile to and from JSON and checks profile
 * ids and photo file names. Writing leaves out optional values that are not set, and reading fills
 * such gaps with defaults, so a key's absence has a meaning that both sides must share. Times are
 * stored as UTC text in whole seconds.
 */
#include "profiles/telescope_profile.h"

#include "settings/json_read.h"

#include <QRegularExpression>
#include <QUuid>

#include <cmath>

namespace klarvis {

namespace {

// The area tag of a log line about a number that was not whole.
const QLatin1String kIntLogTag("Profile");

const auto kId = QLatin1String("id");
const auto kName = QLatin1String("name");
const auto kKind = QLatin1String("kind");
const auto kAperture = QLatin1String("apertureMm");
const auto kSecondary = QLatin1String("secondaryMinorAxisMm");
const auto kFocalLength = QLatin1String("focalLengthMm");
const auto kNotes = QLatin1String("notes");
const auto kCorrectorPresent = QLatin1String("correctorPresent");
const auto kCorrectorName = QLatin1String("correctorName");
const auto kCorrectorFactor = QLatin1String("correctorFactor");
const auto kPhotoFile = QLatin1String("photoFile");
const auto kCropX = QLatin1String("cropX");
const auto kCropY = QLatin1String("cropY");
const auto kCropSize = QLatin1String("cropSize");
const auto kRotation = QLatin1String("rotation");
const auto kMarkers = QLatin1String("markers");
const auto kCreatedAt = QLatin1String("createdAt");
const auto kModifiedAt = QLatin1String("modifiedAt");

QString toIso(const QDateTime& time)
{
    // The empty text stands for no time, and fromIso turns it back into an invalid one.
    if (!time.isValid())
        return QString();
    QDateTime utc = time.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return utc.toString(Qt::ISODate);
}

// A time without a zone designator is read as UTC with the same clock reading, since the file
// only ever held UTC times.
QDateTime fromIso(const QString& text)
{
    if (text.isEmpty())
        return QDateTime();
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        return QDateTime();
    // Qt reads a text without a zone as local time. setTimeSpec keeps the clock reading, so 21:00
    // becomes 21:00 UTC, where toUTC alone would shift it by the computer's offset.
    if (time.timeSpec() == Qt::LocalTime)
        time.setTimeSpec(Qt::UTC);
    return time.toUTC();
}

} // namespace

double TelescopeProfile::focalRatio() const
{
    // 1000 mm at 200 mm aperture gives 5. The result is 0 when either measure is missing, which
    // also avoids dividing by zero.
    return focalLengthMm > 0 && apertureMm > 0 ? focalLengthMm / apertureMm : 0.0;
}

bool TelescopeProfile::correctorChangesFocalLength() const
{
    // A factor of 1.0005 counts as no change, 0.95 as one. toJson stores the factor only when this
    // is true.
    return correctorFactor > 0 && std::abs(correctorFactor - 1.0) > 0.001;
}

double TelescopeProfile::effectiveFocalLengthMm() const
{
    if (focalLengthMm <= 0)
        return 0.0;
    // 1000 mm with a factor of 0.8 gives 800 mm, from which effectiveFocalRatio makes 4 at 200 mm
    // aperture. A factor of 0 or less leaves the focal length as it is.
    return correctorFactor > 0 ? focalLengthMm * correctorFactor : focalLengthMm;
}

double TelescopeProfile::effectiveFocalRatio() const
{
    const double focal = effectiveFocalLengthMm();
    return focal > 0 && apertureMm > 0 ? focal / apertureMm : 0.0;
}

QJsonObject TelescopeProfile::toJson() const
{
    QJsonObject o;
    o.insert(kId, id);
    o.insert(kName, name);
    if (!kind.isEmpty())
        o.insert(kKind, kind);
    if (apertureMm > 0)
        o.insert(kAperture, apertureMm);
    if (secondaryMinorAxisMm > 0)
        o.insert(kSecondary, secondaryMinorAxisMm);
    if (focalLengthMm > 0)
        o.insert(kFocalLength, focalLengthMm);
    if (!notes.isEmpty())
        o.insert(kNotes, notes);
    // Name and factor are written only under the flag, so what they hold without it is gone after
    // the next load.
    if (correctorPresent) {
        o.insert(kCorrectorPresent, true);
        if (!correctorName.isEmpty())
            o.insert(kCorrectorName, correctorName);
        if (correctorChangesFocalLength())
            o.insert(kCorrectorFactor, correctorFactor);
    }
    // Crop and rotation belong to the photo and are not stored without one.
    if (!photoFile.isEmpty()) {
        o.insert(kPhotoFile, photoFile);
        o.insert(kCropX, cropX);
        o.insert(kCropY, cropY);
        o.insert(kCropSize, cropSize);
        if (rotation != 0)
            o.insert(kRotation, rotation);
    }
    // The markers get an object of their own, and its presence is the flag: fromJson sets
    // hasMarkers when it finds one.
    if (hasMarkers) {
        QJsonObject markerObject;
        writeMarkerKeys(markerObject, markers);
        o.insert(kMarkers, markerObject);
    }
    o.insert(kCreatedAt, toIso(createdAt));
    o.insert(kModifiedAt, toIso(modifiedAt));
    return o;
}

TelescopeProfile TelescopeProfile::fromJson(const QJsonObject& o)
{
    TelescopeProfile p;
    p.id = json::readString(o, kId, p.id);
    p.name = json::readString(o, kName, p.name);
    p.kind = json::readString(o, kKind, p.kind);
    p.apertureMm = json::readDouble(o, kAperture, p.apertureMm);
    p.secondaryMinorAxisMm = json::readDouble(o, kSecondary, p.secondaryMinorAxisMm);
    p.focalLengthMm = json::readDouble(o, kFocalLength, p.focalLengthMm);
    p.notes = json::readString(o, kNotes, p.notes);
    p.correctorName = json::readString(o, kCorrectorName, p.correctorName);
    // Files from before the flag existed only named the corrector.
    p.correctorPresent = o.contains(kCorrectorPresent) ? json::readBool(o, kCorrectorPresent, false)
                                                       : !p.correctorName.trimmed().isEmpty();
    p.correctorFactor = json::readDouble(o, kCorrectorFactor, 1.0);
    // Put as a negation so that NaN is caught along with zero and negative factors.
    if (!(p.correctorFactor > 0))
        p.correctorFactor = 1.0;
    p.photoFile = json::readString(o, kPhotoFile, p.photoFile);
    p.cropX = json::readDouble(o, kCropX, 0.5);
    p.cropY = json::readDouble(o, kCropY, 0.5);
    p.cropSize = json::readDouble(o, kCropSize, 1.0);
    // A size of 0 or 1.5 is not cut to the nearest limit but set back to 1.0.
    if (!(p.cropSize > 0) || p.cropSize > 1)
        p.cropSize = 1.0;
    p.rotation = normalizedQuarterTurn(json::readInt(o, kRotation, 0, kIntLogTag));
    if (o.value(kMarkers).isObject()) {
        p.hasMarkers = true;
        p.markers = readMarkerKeys(o.value(kMarkers).toObject(), MarkerSet());
    }
    p.createdAt = fromIso(json::readString(o, kCreatedAt, QString()));
    p.modifiedAt = fromIso(json::readString(o, kModifiedAt, QString()));
    return p;
}

// The remainder of a negative number is negative in C++, hence the added 360: -90 gives 270.
// Angles between quarter turns go down to the lower one, so 100 gives 90 and 450 also gives 90.
int normalizedQuarterTurn(int degrees)
{
    const int turned = ((degrees % 360) + 360) % 360;
    return turned - turned % 90;
}

bool isCanonicalProfileId(const QString& id)
{
    const QUuid uuid = QUuid::fromString(id);
    // QUuid also reads braces and upper case. Comparing with its own text form lets one spelling
    // through, so one id cannot name two folders.
    return !uuid.isNull() && uuid.toString(QUuid::WithoutBraces) == id;
}

bool isValidPhotoFileName(const QString& name)
{
    // photo-1a2b3c4d.jpg matches; upper-case digits or a folder in front do not.
    static const QRegularExpression pattern(QStringLiteral("^photo-[0-9a-f]{8}\\.jpg$"));
    return pattern.match(name).hasMatch();
}

} // namespace klarvis
