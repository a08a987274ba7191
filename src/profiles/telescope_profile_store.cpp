/*
 * Keeps the telescope list in memory and mirrors it to one JSON file. The editing methods change
 * `m_profiles` or `m_activeId` first and then write a snapshot of the whole list: `save()` waits,
 * and its callers that can fail put the old state back, while `saveInBackground()` only queues the
 * write. Both pass through `prepareSave()`, which holds a write back until a file that `load()`
 * could not read whole has been kept aside; `m_fileUnreadable` carries that duty from one to the
 * other. Results of waiting and queued writes meet in `reportWrite()`, which keeps the failure
 * state that the window shows.
 */
#include "profiles/telescope_profile_store.h"

#include "core/data_list_read.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "profiles/focus_preset_store.h"
#include "profiles/profile_photo.h"
#include "profiles/telescope_removal.h"
#include "settings/app_settings_store.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>

namespace klarvis {

namespace {

const QString kTag = QStringLiteral("Profile");

// The write map of the profile sheet, read into a fresh record at its defaults.
TelescopeProfile ausKarte(const QVariantMap& data)
{
    // A missing key gives an invalid variant and text that is no number fails the conversion; both
    // give the fallback. The text "12.5" counts as 12.5.
    const auto number = [&data](const char* key, double fallback) {
        const QVariant v = data.value(QLatin1String(key));
        bool ok = false;
        const double d = v.toDouble(&ok);
        return v.isValid() && ok ? d : fallback;
    };

    TelescopeProfile p;
    // Trimming turns a name of blanks into an empty one, which `createProfile` and `updateProfile`
    // refuse.
    p.name = data.value(QStringLiteral("name")).toString().trimmed();
    p.kind = data.value(QStringLiteral("kind")).toString().trimmed();
    p.notes = data.value(QStringLiteral("notes")).toString().trimmed();
    p.correctorName = data.value(QStringLiteral("correctorName")).toString().trimmed();
    // A map without the flag is judged by the corrector's name: a name means that a corrector is
    // present.
    p.correctorPresent = data.contains(QStringLiteral("correctorPresent"))
        ? data.value(QStringLiteral("correctorPresent")).toBool()
        : !p.correctorName.isEmpty();

    const double aperture = number("apertureMm", 0.0);
    // Zero and negative sizes become 0.0, the same value as a missing one.
    p.apertureMm = aperture > 0 ? aperture : 0.0;
    const double focal = number("focalLengthMm", 0.0);
    p.focalLengthMm = focal > 0 ? focal : 0.0;
    const double secondary = number("secondaryMinorAxisMm", 0.0);
    if (secondary > 0) {
        // The secondary may not exceed the aperture, or 1000 while the aperture is 0. With an
        // aperture of 200, 250 becomes 200 and 3 becomes 5. The lower bound is applied last and
        // wins: an aperture of 4 still gives 5. `std::clamp` would be undefined there, because its
        // upper bound would lie below the lower one.
        const double upper = p.apertureMm > 0 ? p.apertureMm : 1000.0;
        p.secondaryMinorAxisMm = std::max(std::min(secondary, upper), 5.0);
    }
    const double factor = number("correctorFactor", 1.0);
    // 0 and negative factors mean no change (1.0); positive ones are limited, so 0.1 becomes 0.2
    // and 8 becomes 5.
    p.correctorFactor = factor > 0 ? std::clamp(factor, 0.2, 5.0) : 1.0;

    // Runs after the name and factor were read, so that values left in the map by a corrector that
    // is switched off do not stay in the record.
    if (!p.correctorPresent) {
        p.correctorName.clear();
        p.correctorFactor = 1.0;
    }
    return p;
}

// The canonical text of a UUID in any form that parses; empty for anything else.
QString canonicalProfileId(const QString& id)
{
    // The null UUID looks the same as a failed parse here, so it is refused as well.
    const QUuid uuid = QUuid::fromString(id);
    return uuid.isNull() ? QString() : uuid.toString(QUuid::WithoutBraces);
}

// The shape the writer gives the file, with every key that a profile may carry.
QJsonObject profilesFileShape()
{
    TelescopeProfile p;
    // The values stand away from the record's defaults so that `toJson` has no ground to leave a
    // key out; only their presence and type matter. A new field whose key is written only when set
    // needs a value here too.
    p.kind = p.notes = p.correctorName = p.photoFile = QStringLiteral("x");
    p.apertureMm = p.focalLengthMm = p.secondaryMinorAxisMm = 1.0;
    p.correctorPresent = true;
    p.correctorFactor = 2.0;
    p.rotation = 90;
    p.hasMarkers = true;
    return {{QStringLiteral("activeProfileId"), QString()}, {QStringLiteral("profiles"), QJsonArray{p.toJson()}}};
}

// Used names sorted by character codes, as the catalogues expect them.
QVariantList sortedNameMaps(const QMap<QString, QVariantMap>& byName)
{
    QVariantList result;
    // A `QMap` walks its keys in ascending order, so no separate sort is needed. Capitals come
    // before small letters: "Zoom" precedes "apo".
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        result.append(it.value());
    return result;
}

} // namespace

TelescopeProfileStore::TelescopeProfileStore(QObject* parent)
    : QObject(parent)
{
    // Queued writes report here, through the same `reportWrite` as the ones `save()` waits for.
    // The path is ignored because this store gives its writer no file but `filePath()`.
    connect(&m_writer, &JsonFileWriter::finished, this,
            [this](const QString&, const datafile::WriteResult& written) { reportWrite(written); });
    // The signals sent from this call reach no outside listener yet; whoever connects later has to
    // read the properties once.
    load();
}

TelescopeProfileStore::~TelescopeProfileStore()
{
    // The order matters: the flush lets the last writes finish, and the results they posted are
    // then delivered while the members still exist. The `QObject` base would drop them
    // undelivered.
    m_writer.flush();
    // A write that failed just now is still logged.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

QString TelescopeProfileStore::directoryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/profiles");
}

QString TelescopeProfileStore::filePath()
{
    return directoryPath() + QStringLiteral("/profiles.json");
}

QString TelescopeProfileStore::profileDirectory(const QString& id)
{
    // The id is joined on unchecked. Profiles in the list have canonical UUIDs, made by
    // `createProfile` or enforced by `load()`; only `adoptProfileFolder` passes an id as the file
    // wrote it, and checks the resulting folder itself.
    return directoryPath() + QLatin1Char('/') + id;
}

QVariantList TelescopeProfileStore::list() const
{
    QVariantList result;
    result.reserve(m_profiles.size());
    for (const TelescopeProfile& p : m_profiles)
        result.append(toVariant(p));
    return result;
}

QString TelescopeProfileStore::activeName() const
{
    // With no active telescope the id is empty, `indexOf` gives -1 and the name is empty too.
    const int index = indexOf(m_activeId);
    return index < 0 ? QString() : m_profiles.at(index).name;
}

int TelescopeProfileStore::indexOf(const QString& id) const
{
    // An empty id stands for "no telescope", so it must not match anything. Ids are unique in the
    // list, hence the first hit is the only one; the index holds only until the list changes.
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < m_profiles.size(); ++i) {
        if (m_profiles.at(i).id == id)
            return i;
    }
    return -1;
}

QVariantMap TelescopeProfileStore::toVariant(const TelescopeProfile& p)
{
    // The editable keys are the ones `ausKarte` reads, so a map from here can be changed and
    // handed to `updateProfile`. The computed entries, such as the focal ratios, are ignored on
    // that way back. Renaming a key means changing both functions and the QML that reads it.
    QVariantMap m;
    m.insert(QStringLiteral("id"), p.id);
    m.insert(QStringLiteral("name"), p.name);
    m.insert(QStringLiteral("kind"), p.kind);
    m.insert(QStringLiteral("apertureMm"), p.apertureMm);
    m.insert(QStringLiteral("secondaryMinorAxisMm"), p.secondaryMinorAxisMm);
    m.insert(QStringLiteral("focalLengthMm"), p.focalLengthMm);
    m.insert(QStringLiteral("focalRatio"), p.focalRatio());
    m.insert(QStringLiteral("correctorPresent"), p.correctorPresent);
    m.insert(QStringLiteral("correctorName"), p.correctorName);
    m.insert(QStringLiteral("correctorFactor"), p.correctorFactor);
    m.insert(QStringLiteral("hasCorrector"), p.hasCorrector());
    m.insert(QStringLiteral("correctorChangesFocalLength"), p.correctorChangesFocalLength());
    m.insert(QStringLiteral("effectiveFocalLengthMm"), p.effectiveFocalLengthMm());
    m.insert(QStringLiteral("effectiveFocalRatio"), p.effectiveFocalRatio());
    m.insert(QStringLiteral("notes"), p.notes);
    m.insert(QStringLiteral("cropX"), p.cropX);
    m.insert(QStringLiteral("cropY"), p.cropY);
    m.insert(QStringLiteral("cropSize"), p.cropSize);
    m.insert(QStringLiteral("rotation"), p.rotation);
    // `fromLocalFile` escapes characters such as "#" that would otherwise cut the path short
    // inside a URL.
    m.insert(QStringLiteral("photoUrl"),
             p.photoFile.isEmpty()
                 ? QString()
                 : QUrl::fromLocalFile(profileDirectory(p.id) + QLatin1Char('/') + p.photoFile).toString());
    // Times are stored in UTC and handed out in local time; an invalid time stays invalid.
    m.insert(QStringLiteral("createdAt"), p.createdAt.isValid() ? p.createdAt.toLocalTime() : QDateTime());
    m.insert(QStringLiteral("modifiedAt"), p.modifiedAt.isValid() ? p.modifiedAt.toLocalTime() : QDateTime());
    return m;
}

QVariantMap TelescopeProfileStore::profile(const QString& id) const
{
    const int index = indexOf(id);
    return index < 0 ? QVariantMap() : toVariant(m_profiles.at(index));
}

bool TelescopeProfileStore::nameExists(const QString& name, const QString& exceptId) const
{
    const QString wanted = name.trimmed();
    // A blank name never counts as taken; the editing methods refuse it on their own.
    if (wanted.isEmpty())
        return false;
    return std::any_of(m_profiles.cbegin(), m_profiles.cend(), [&](const TelescopeProfile& p) {
        // `exceptId` lets a telescope being edited keep its own name. Case is ignored, so "Newton
        // 200" and "newton 200" collide. This only answers the question: `createProfile` and
        // `updateProfile` do not ask it.
        return p.id != exceptId && p.name.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

QVariantList TelescopeProfileStore::usedCorrectors() const
{
    QMap<QString, QVariantMap> byName;
    for (const TelescopeProfile& p : m_profiles) {
        const QString name = p.correctorName.trimmed();
        // The first telescope in the list decides the factor: if one has "Reducer" with 0.63 and a
        // later one has it with 0.8, 0.63 is offered.
        if (!p.correctorPresent || name.isEmpty() || byName.contains(name))
            continue;
        byName.insert(name, QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("factor"), p.correctorFactor}});
    }
    return sortedNameMaps(byName);
}

QVariantList TelescopeProfileStore::usedTypes() const
{
    QMap<QString, QVariantMap> byName;
    for (const TelescopeProfile& p : m_profiles) {
        const QString kind = p.kind.trimmed();
        // Equal kinds replace each other with the same map, so no check for duplicates is needed.
        // Case counts here: "APO" and "Apo" stay two entries.
        if (!kind.isEmpty())
            byName.insert(kind, QVariantMap{{QStringLiteral("name"), kind}});
    }
    return sortedNameMaps(byName);
}

QString TelescopeProfileStore::createProfile(const QVariantMap& data)
{
    TelescopeProfile p = ausKarte(data);
    if (p.name.isEmpty()) {
        qWarning() << "[Profile] Anlegen ohne Namen abgelehnt";
        return QString();
    }
    // The id is made here and never taken from the map, since it becomes a folder name.
    p.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    p.createdAt = QDateTime::currentDateTimeUtc();
    p.modifiedAt = p.createdAt;
    m_profiles.append(p);
    // The entry has to be in the list before this call, because the snapshot is taken from
    // `m_profiles`. If the file is not replaced, the entry goes again and the caller gets an empty
    // id.
    if (!save()) {
        m_profiles.removeLast();
        return QString();
    }
    emit profilesChanged();
    // The first telescope becomes active by itself. This follows `profilesChanged`, so listeners
    // to `activeChanged` already find it in the list; the active id reaches the file by a second,
    // queued write.
    if (m_profiles.size() == 1)
        setActiveProfile(p.id);
    qInfo() << "[Profile] Angelegt:" << p.name << p.id;
    return p.id;
}

bool TelescopeProfileStore::updateProfile(const QString& id, const QVariantMap& data)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    const TelescopeProfile read = ausKarte(data);
    if (read.name.isEmpty()) {
        qWarning() << "[Profile] Leerer Name abgelehnt fuer" << id;
        return false;
    }
    TelescopeProfile& p = m_profiles[index];
    // The full copy is what a failed save puts back, `modifiedAt` included.
    const TelescopeProfile before = p;
    const bool renamed = p.name != read.name;
    // The fields are copied one by one because `read` has only defaults for the id, creation time,
    // photo, framing and markers. Assigning the whole record would wipe those; a new editable
    // field needs its own line here.
    p.name = read.name;
    p.kind = read.kind;
    p.apertureMm = read.apertureMm;
    p.focalLengthMm = read.focalLengthMm;
    p.secondaryMinorAxisMm = read.secondaryMinorAxisMm;
    p.notes = read.notes;
    p.correctorPresent = read.correctorPresent;
    p.correctorName = read.correctorName;
    p.correctorFactor = read.correctorFactor;
    p.modifiedAt = QDateTime::currentDateTimeUtc();
    if (!save()) {
        m_profiles[index] = before;
        return false;
    }
    emit profilesChanged();
    // `activeName` is announced through `activeChanged`, so renaming the active telescope has to
    // send it although the id stays the same.
    if (renamed && id == m_activeId)
        emit activeChanged();
    return true;
}

bool TelescopeProfileStore::removeProfile(const QString& id)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;

    // While the folder is emptied, a record beside it names the removal: a run that ends on the way
    // leaves the next start to finish it, or to keep the telescope while the list still holds it.
    const QString folder = profileDirectory(id);
    // `exists()` follows links and is false for one whose target is gone; the second test catches
    // that case.
    const bool hasFolder = QFileInfo::exists(folder) || QFileInfo(folder).isSymLink();
    if (hasFolder) {
        const datafile::WriteResult recorded = telescoperemoval::begin(id, m_profiles.at(index).name);
        // Nothing has been changed yet, so a removal that cannot be recorded simply does not
        // start.
        if (!recorded.ok()) {
            reportWrite(recorded);
            return false;
        }
    }

    // The file goes first: if it keeps the entry, the folder with the photo and presets stays too.
    const TelescopeProfile removed = m_profiles.takeAt(index);
    // Kept for the way back, because the next lines may choose another active telescope.
    const QString previousActive = m_activeId;
    const bool wasActive = id == m_activeId;
    if (wasActive)
        m_activeId.clear();
    // With A, B and C in the list and B active, A is active after B is removed; after the last one
    // the id stays empty. It runs before the save so that the file never names the removed
    // telescope as active.
    ensureActiveIsValid();
    if (!save()) {
        // The entry returns to its old place and the active id to its old value; the record of the
        // removal is withdrawn, since the telescope stays.
        m_profiles.insert(index, removed);
        m_activeId = previousActive;
        telescoperemoval::end(id);
        return false;
    }

    if (hasFolder) {
        // A failure here no longer undoes the removal, because the saved list already lacks the
        // telescope. It is logged, and a folder that remains is reported below.
        if (!telescoperemoval::removeFolder(id))
            qWarning() << "[Profile] Ordner nicht entfernbar:" << folder;
        telescoperemoval::end(id);
        // A folder that stays is named with the telescope it belonged to: its id says nothing.
        if (const std::optional<DataNotice> left =
                telescoperemoval::folderLeft(DataNotice::Kind::TelescopeFolderKept, id, removed.name))
            datafile::HeldVersions::instance().reportKeptFolder(*left);
    }

    // Signals go out only now, when list, active id and file agree. `profileRemoved` comes last,
    // so its listeners no longer find the telescope in the store.
    emit profilesChanged();
    if (wasActive)
        emit activeChanged();
    emit profileRemoved(removed.id);
    qInfo() << "[Profile] Entfernt:" << removed.name << removed.id;
    return true;
}

void TelescopeProfileStore::setActiveProfile(const QString& id)
{
    // Choosing the active telescope again costs neither a write nor a signal.
    if (id == m_activeId)
        return;
    // An empty id is accepted and leaves no telescope active for this run; at the next start
    // `load()` picks the first one.
    if (!id.isEmpty() && indexOf(id) < 0) {
        qWarning() << "[Profile] Unbekanntes Profil kann nicht aktiv werden:" << id;
        return;
    }
    m_activeId = id;
    // The choice stands even if this queued write fails; the failure arrives later as
    // `saveFailed`.
    saveInBackground();
    emit activeChanged();
}

bool TelescopeProfileStore::setProfilePhoto(const QString& id, const QUrl& sourceUrl)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    const QString source = sourceUrl.isLocalFile() ? sourceUrl.toLocalFile() : sourceUrl.toString();

    QString readError;
    const QImage image = photo::readUpright(source, &readError);
    if (image.isNull()) {
        qWarning() << "[Profile] Bild nicht lesbar:" << source << readError;
        return false;
    }

    const QString folder = profileDirectory(id);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        qWarning() << "[Profile] Bildordner nicht anlegbar:" << folder;
        return false;
    }

    TelescopeProfile& p = m_profiles[index];
    // The old photo stays untouched until the list that names the new one is on disk.
    const QString previous = p.photoFile;
    const QString name = photo::newFileName();
    const QString target = folder + QLatin1Char('/') + name;
    // Encoded first and written through the data files' save, which writes no link's target.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    const bool encoded = buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPEG", photo::kJpegQuality);
    // Without an encoded image nothing is written and `written` holds only its defaults, which is
    // why the next test asks for `encoded` first.
    const datafile::WriteResult written = encoded ? datafile::writeBytes(target, jpeg) : datafile::WriteResult();
    if (!encoded || !written.ok()) {
        qWarning() << "[Profile] Bild nicht speicherbar:" << target << written.error;
        return false;
    }

    const TelescopeProfile before = p;
    // Crop and rotation belonged to the old picture, so the new one starts centred, at full size
    // and unrotated.
    p.photoFile = name;
    p.cropX = 0.5;
    p.cropY = 0.5;
    p.cropSize = 1.0;
    p.rotation = 0;
    p.modifiedAt = QDateTime::currentDateTimeUtc();
    // The order is new file, list, then old file, so the saved list names a photo that exists at
    // each step. If the list cannot be saved, the new file is the one to go.
    if (!save()) {
        m_profiles[index] = before;
        datafile::removeOwnFile(target);
        return false;
    }
    // Only a name of the store's own pattern is deleted, so a name with path parts cannot lead out
    // of the folder. The comparison with `name` keeps the photo just written from being deleted.
    if (!previous.isEmpty() && previous != name && isValidPhotoFileName(previous))
        datafile::removeOwnFile(folder + QLatin1Char('/') + previous);
    emit profilesChanged();
    qInfo() << "[Profile] Bild uebernommen fuer" << p.name << "->" << name;
    return true;
}

void TelescopeProfileStore::clearProfilePhoto(const QString& id)
{
    const int index = indexOf(id);
    if (index < 0 || m_profiles.at(index).photoFile.isEmpty())
        return;
    TelescopeProfile& p = m_profiles[index];
    // The photo goes before the list is written. Should the file still name it at the next start,
    // `load()` finds it missing and clears the name.
    if (isValidPhotoFileName(p.photoFile))
        datafile::removeOwnFile(profileDirectory(id) + QLatin1Char('/') + p.photoFile);
    p.photoFile.clear();
    p.rotation = 0;
    p.cropX = 0.5;
    p.cropY = 0.5;
    p.cropSize = 1.0;
    p.modifiedAt = QDateTime::currentDateTimeUtc();
    save();
    emit profilesChanged();
}

void TelescopeProfileStore::setProfileFraming(const QString& id, double x, double y, double size, int rotation)
{
    const int index = indexOf(id);
    if (index < 0 || m_profiles.at(index).photoFile.isEmpty())
        return;
    // The stored framing is what `clampedFraming` returns, which may differ from the arguments;
    // views should take it from the list after `profilesChanged`.
    const photo::Framing f = photo::clampedFraming(x, y, size, rotation);
    TelescopeProfile& p = m_profiles[index];
    p.cropX = f.x;
    p.cropY = f.y;
    p.cropSize = f.size;
    p.rotation = f.rotation;
    p.modifiedAt = QDateTime::currentDateTimeUtc();
    save();
    emit profilesChanged();
}

bool TelescopeProfileStore::hasMarkers(const QString& id) const
{
    const int index = indexOf(id);
    return index >= 0 && m_profiles.at(index).hasMarkers;
}

MarkerSet TelescopeProfileStore::markers(const QString& id, const MarkerSet& fallback) const
{
    const int index = indexOf(id);
    // An unknown id and a telescope without markers of its own both give the fallback;
    // `hasProfile` and `hasMarkers` tell them apart.
    if (index < 0 || !m_profiles.at(index).hasMarkers)
        return fallback;
    return m_profiles.at(index).markers;
}

void TelescopeProfileStore::setMarkers(const QString& id, const MarkerSet& markers)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    TelescopeProfile& p = m_profiles[index];
    // From the first call on, the telescope has its own markers and the fallback no longer
    // applies. Neither `modifiedAt` nor `profilesChanged` is touched, so dragging a marker does
    // not make the views rebuild the list at each step.
    p.hasMarkers = true;
    p.markers = markers;
    saveInBackground();
}

// A profile whose id was written in another form keeps its photo and presets: its folder takes
// the canonical name, unless that name is taken or the folder is no plain folder of its own.
void TelescopeProfileStore::adoptProfileFolder(const QString& writtenId, const QString& canonicalId)
{
    const QFileInfo written(profileDirectory(writtenId));
    // Where the file system ignores case, an id in capitals already finds the folder under its
    // canonical name; `exists()` is then true and no rename is needed.
    if (!written.isDir() || written.isSymLink() || QFileInfo::exists(profileDirectory(canonicalId)))
        return;
    // Both sides are resolved through links before comparing: the folder must lie directly in the
    // profiles folder, whatever the written id made of the path.
    if (QFileInfo(written.canonicalFilePath()).dir().canonicalPath() != QFileInfo(directoryPath()).canonicalFilePath())
        return;
    // The profile is loaded even if this fails, but under its canonical id, so `load()` then looks
    // for the photo in the new folder and clears the name if it is not there.
    if (!QDir().rename(written.filePath(), profileDirectory(canonicalId)))
        qWarning() << "[Profile] Ordner nicht umbenennbar:" << written.filePath();
}

void TelescopeProfileStore::ensureActiveIsValid()
{
    // A valid choice is kept, otherwise the first telescope takes over. Saving and signalling are
    // left to the caller.
    if (indexOf(m_activeId) >= 0)
        return;
    m_activeId = m_profiles.isEmpty() ? QString() : m_profiles.constFirst().id;
}

void TelescopeProfileStore::load()
{
    m_profiles.clear();
    m_activeId.clear();
    m_fileUnreadable = false;
    m_listUnreadable = false;
    m_setAsidePath.clear();
    m_notices.clear();

    const QString path = filePath();
    bool skipped = false;
    // Checks the parsed file and fills `m_profiles` on the way. It returns an empty text when
    // everything was taken, otherwise the name of what was not; `skipped` carries the same verdict
    // to the switch below.
    const auto take = [&](const QJsonObject& object) {
        // A value of another type or a list under another name would be lost with the next save.
        QString notTaken = datafile::shapeMismatch(object, profilesFileShape());
        // A file with its list under "scopes" instead of "profiles" would otherwise pass for an
        // empty list, and the next save would replace it.
        if (notTaken.isEmpty() && !object.contains(QLatin1String("profiles")))
            notTaken =
                datafile::unknownKey(object, {QStringLiteral("formatVersion"), QStringLiteral("activeProfileId")});
        if (!notTaken.isEmpty())
            qWarning() << "[Profile] Datei nur teilweise lesbar:" << notTaken;
        QSet<QString> seen;
        skipped = !notTaken.isEmpty();
        const QJsonArray entries = object.value(QLatin1String("profiles")).toArray();
        for (const QJsonValue& entry : entries) {
            TelescopeProfile p = TelescopeProfile::fromJson(entry.toObject());
            if (p.id.isEmpty() || p.name.trimmed().isEmpty()) {
                qWarning() << "[Profile] Eintrag ohne Kennung oder Name uebersprungen";
                skipped = true;
                continue;
            }
            // The id names a folder that removing the profile deletes, so only a real UUID
            // may come in from a hand-edited file, and only once; one written in capitals or
            // braces is the same UUID and is taken in its canonical form.
            const QString canonical = canonicalProfileId(p.id);
            if (canonical.isEmpty()) {
                qWarning() << "[Profile] Eintrag mit ungueltiger Kennung uebersprungen:" << p.id;
                skipped = true;
                continue;
            }
            // The id is made canonical before the duplicate test and the photo test. So the same
            // UUID in capitals and in small letters counts as one, with the first entry kept, and
            // the photo is looked for in the folder the profile will use.
            if (canonical != p.id) {
                adoptProfileFolder(p.id, canonical);
                p.id = canonical;
            }
            if (seen.contains(p.id)) {
                qWarning() << "[Profile] Doppelte Kennung uebersprungen:" << p.id;
                skipped = true;
                continue;
            }
            seen.insert(p.id);
            // A bad or missing photo costs only the photo name; the telescope stays and `skipped`
            // is not set, so no copy of the file is made for it.
            if (!p.photoFile.isEmpty()) {
                const QString photoPath = profileDirectory(p.id) + QLatin1Char('/') + p.photoFile;
                if (!isValidPhotoFileName(p.photoFile)) {
                    qWarning() << "[Profile] Ungueltiger Bildname, Eintrag bereinigt:" << p.photoFile;
                    p.photoFile.clear();
                } else if (!QFileInfo(photoPath).isFile()) {
                    qWarning() << "[Profile] Bilddatei fehlt, Eintrag bereinigt:" << photoPath;
                    p.photoFile.clear();
                }
            }
            m_profiles.append(p);
        }
        return skipped ? (notTaken.isEmpty() ? QStringLiteral("profiles") : notTaken) : QString();
    };
    // A list not read whole is kept below: a copy of what was skipped, or the list set aside.
    const datafile::DataListRead list = datafile::readDataList(path, datafile::kMaxProfilesFileBytes, take,
                                                               datafile::DamagedCopy::Left);
    const datafile::ReadResult& read = list.read;
    switch (read.status) {
    case datafile::ReadStatus::Missing: {
        // A list set aside at an earlier start and none saved since: that list is still the
        // user's latest, so the home page keeps saying where it lies instead of greeting a
        // first start.
        const QString aside = datafile::newestSetAside(path);
        if (aside.isEmpty()) {
            qInfo() << "[Profile] Noch keine Profile vorhanden";
            break;
        }
        // `m_fileUnreadable` stays false: there is no file at the path that the first save would
        // have to keep.
        m_listUnreadable = true;
        m_setAsidePath = aside;
        qWarning().noquote() << "[Profile] Keine Teleskopliste gespeichert seit der beiseitegelegten:"
                             << QStringLiteral("\"%1\"").arg(aside);
        break;
    }
    case datafile::ReadStatus::Unopenable:
        // The flag leads to the block after the switch, which tries to set the file aside at once,
        // and failing that to `prepareSave`.
        m_fileUnreadable = true;
        qWarning() << "[Profile] Datei nicht lesbar:" << read.error;
        break;
    case datafile::ReadStatus::Broken:
        m_fileUnreadable = true;
        qWarning() << "[Profile] Datei unlesbar, wird ignoriert:" << read.error;
        break;
    case datafile::ReadStatus::Ok: {
        // The next save would lose the skipped entries for good, so the file as read is kept
        // beside it, as an unreadable one is.
        m_fileUnreadable = skipped;
        // Of three entries with one bad, two are loaded and a copy is made here. If all three are
        // bad the list is empty, and the block after the switch sets the file aside instead.
        if (skipped && !m_profiles.isEmpty()) {
            // A copy now, so the window can say where the missing entries are; without one, the
            // file is kept aside before the first save instead.
            const datafile::SetAside copy = datafile::copyAside(path, read.text);
            m_notices.append(DataNotice::found(DataNotice::Kind::ProfilesInPart, path,
                                               copy.ok ? QStringList{copy.path} : QStringList()));
            if (copy.ok) {
                // The copy has done what `prepareSave` would do, so the first save need not keep
                // the file again.
                m_fileUnreadable = false;
                qWarning().noquote() << "[Profile] Kopie der nur teilweise gelesenen Liste beiseitegelegt:"
                                     << QStringLiteral("\"%1\"").arg(copy.path);
            } else {
                qWarning().noquote() << "[Profile] Nur teilweise gelesene Liste nicht kopierbar (" + copy.error
                        + "), wird vor dem naechsten Speichern beiseitegelegt";
            }
        }
        const QString storedActive = read.object.value(QLatin1String("activeProfileId")).toString();
        // The entries' ids were made canonical above, so an active id written in capitals or
        // braces has to follow or it would match none. Text that is no UUID is passed on and
        // replaced by `ensureActiveIsValid`.
        m_activeId = canonicalProfileId(storedActive).isEmpty() ? storedActive : canonicalProfileId(storedActive);
        ensureActiveIsValid();
        qInfo() << "[Profile]" << m_profiles.size() << "Profile geladen aus" << path;
        break;
    }
    }
    // Nothing of the list could be read: it is set aside now, so the home page can say where,
    // and kept by a copy where it can be, so the next start finds it again until a save.
    if (m_fileUnreadable && m_profiles.isEmpty()) {
        // Set whether or not the file can be kept; only the path depends on that. If keeping it
        // fails, `m_fileUnreadable` stays true and `prepareSave` tries again before the first
        // write.
        m_listUnreadable = true;
        const datafile::SetAside kept = datafile::keepAside(path, datafile::kMaxProfilesFileBytes);
        if (kept.ok) {
            m_setAsidePath = kept.path;
            m_fileUnreadable = false;
            qWarning().noquote() << "[Profile] Unlesbare Teleskopliste beiseitegelegt:"
                                 << QStringLiteral("\"%1\"").arg(kept.path);
        } else {
            qWarning().noquote() << "[Profile] Unlesbare Teleskopliste nicht beiseitelegbar:"
                                 << QStringLiteral("\"%1\"").arg(path) << kept.error;
        }
    }
    emit profilesChanged();
    emit activeChanged();
    emit unreadableListChanged();
}

bool TelescopeProfileStore::prepareSave()
{
    if (!m_fileUnreadable)
        return true;
    // The write is about to replace a file that was not read whole. If that file cannot be kept,
    // the save is refused and the file stays as it is.
    const datafile::SetAside kept = datafile::keepAsideForSave(filePath(), kTag, datafile::kMaxProfilesFileBytes);
    if (!kept.ok) {
        // The refusal is entered as a failed write, so the window shows its reason and folder like
        // those of any other.
        if (m_saveFailure.update(true, {datafile::WriteStatus::OpenFailed, kept.error, kept.systemError}, filePath()))
            emit saveFailingChanged();
        emit saveFailed();
        return false;
    }
    // One kept file is enough: what lies at the path from now on is the store's own writing.
    m_fileUnreadable = false;
    return true;
}

// A snapshot of the list (shared, not copied) that the writer thread turns into the file.
JsonFileWriter::Content TelescopeProfileStore::fileContent() const
{
    // The lambda holds its own list and id and no `this`, because it runs on the writer thread. A
    // later edit detaches `m_profiles` and leaves this snapshot alone; `toJson` must therefore not
    // reach for state shared with the GUI thread.
    return [profiles = m_profiles, activeId = m_activeId] {
        QJsonArray entries;
        for (const TelescopeProfile& p : profiles)
            entries.append(p.toJson());
        QJsonObject root;
        root.insert(QLatin1String("formatVersion"), 1);
        root.insert(QLatin1String("activeProfileId"), activeId);
        root.insert(QLatin1String("profiles"), entries);
        return root;
    };
}

bool TelescopeProfileStore::save()
{
    if (!prepareSave())
        return false;
    return reportWrite(m_writer.writeAndWait(filePath(), fileContent()));
}

void TelescopeProfileStore::saveInBackground()
{
    // Nothing is returned, since `prepareSave` has already reported its refusal and the writer
    // reports its result later.
    if (prepareSave())
        m_writer.write(filePath(), fileContent());
}

void TelescopeProfileStore::flushSaves()
{
    m_writer.flush();
}

bool TelescopeProfileStore::reportWrite(const datafile::WriteResult& written)
{
    switch (written.status) {
    case datafile::WriteStatus::Ok:
        // One successful write ends the failure state, whichever write had failed before.
        if (m_saveFailure.update(false))
            emit saveFailingChanged();
        // A list is on disk again; the copy set aside stays where it was said to be.
        if (m_listUnreadable) {
            m_listUnreadable = false;
            emit unreadableListChanged();
        }
        return true;
    case datafile::WriteStatus::FolderFailed:
        qWarning() << "[Profile] Ordner nicht anlegbar:" << directoryPath();
        break;
    case datafile::WriteStatus::OpenFailed: qWarning() << "[Profile] Speichern fehlgeschlagen:" << written.error; break;
    case datafile::WriteStatus::ShortWrite:
    case datafile::WriteStatus::CommitFailed:
        qWarning() << "[Profile] Speichern nicht abgeschlossen:" << written.error;
        break;
    }
    // `saveFailed` goes out for each failure, `saveFailingChanged` only when `update` says so.
    // `removeProfile` also comes here with a removal record it could not write, so that failure
    // appears as one of the list.
    if (m_saveFailure.update(true, written, filePath()))
        emit saveFailingChanged();
    emit saveFailed();
    return false;
}

} // namespace klarvis
