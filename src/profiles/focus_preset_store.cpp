/*
 * Holds the presets of one telescope in memory and mirrors them in one JSON file per telescope. An
 * edit translates the visible index into the full list, changes it there, filters the visible list
 * anew and writes the whole file. Switching the telescope replaces the full list with the content
 * of another file, while switching the camera only filters again. Loading fills two sets of paths
 * that saving obeys: a file of a newer format is not written over, and one not read whole is set
 * aside first.
 */
#include "profiles/focus_preset_store.h"

#include "core/data_list_read.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "profiles/telescope_profile.h"
#include "settings/app_settings_store.h"
#include "settings/json_read.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>

#include <algorithm>

namespace klarvis {

namespace {

// The area tag of a log line about a number that was not whole.
const QLatin1String kIntLogTag("FocusPreset");

const QString kTag = QStringLiteral("FocusPreset");
// In the file without a telescope, presets stored under an older version are the legacy ones the
// user is asked about, so writing that file at this version settles the question.
constexpr int kFormatVersion = 2;

// The shape the writer gives a preset file, markers included. The profile id is left out: loading
// replaces it with the file's own.
QJsonObject presetFileShape()
{
    // toJson writes the marker keys only with this flag, so without it the shape would lack them.
    FocusPreset preset;
    preset.hasMarkers = true;
    return {{QStringLiteral("formatVersion"), kFormatVersion},
            {QStringLiteral("presets"), QJsonArray{preset.toJson()}}};
}

} // namespace

FocusPresetStore::FocusPresetStore(QObject* parent)
    : QObject(parent)
{ }

// The id goes into the path as it is; setActiveProfile and assignLegacyTo check it with
// acceptableProfileId before they get here.
QString FocusPresetStore::filePathFor(const QString& profileId)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (profileId.isEmpty())
        return data + QStringLiteral("/focus_presets.json");
    return data + QStringLiteral("/profiles/") + profileId + QStringLiteral("/presets.json");
}

// The id names the folder of the file, so only the canonical form of a UUID may build a path.
bool FocusPresetStore::acceptableProfileId(const QString& profileId)
{
    if (profileId.isEmpty() || isCanonicalProfileId(profileId))
        return true;
    qWarning() << "[FocusPreset] Ungueltige Profilkennung ignoriert:" << profileId;
    return false;
}

void FocusPresetStore::initPersistence(bool enabled)
{
    m_persistent = enabled;
}

void FocusPresetStore::setPersistenceEnabled(bool enabled)
{
    if (enabled == m_persistent)
        return;
    // Has to be set before the calls below: with persistence off, loadFrom only clears the list
    // and saveTo writes nothing.
    m_persistent = enabled;
    const QString path = filePathFor(m_profileId);

    if (enabled) {
        // A file may lie on disk that was not read while persistence was off; its presets come
        // first and the ones made meanwhile are added behind them.
        const QList<FocusPreset> inMemory = m_all;
        // Clears m_all before reading, hence the copy above. With A and B on disk and B and C in
        // memory, the result is A, B, C.
        loadFrom(m_profileId);
        for (const FocusPreset& p : inMemory) {
            // Equality covers every field, so a preset with a known name but another focus value
            // is added too.
            if (!m_all.contains(p))
                m_all.append(p);
        }
        rebuildVisible();
        saveTo(m_profileId);
        return;
    }

    if (m_newerFormatPaths.contains(path)) {
        qWarning() << "[FocusPreset] Datei neueren Formats bleibt liegen:" << path;
        return;
    }
    if (m_unreadablePaths.contains(path)) {
        datafile::moveAside(path, kTag);
        m_unreadablePaths.remove(path);
    } else if (!datafile::removeDataFile(path).ok) {
        // Another program's version that found no name of its own stays in place.
        qWarning() << "[FocusPreset] Wiederherstellen abgeschaltet — Datei bleibt:" << path;
        return;
    }
    qInfo() << "[FocusPreset] Wiederherstellen abgeschaltet — Datei entfernt";
}

void FocusPresetStore::setActiveCamera(const QString& cameraId)
{
    if (cameraId == m_cameraId)
        return;
    // No file is touched: m_all holds the telescope's presets for every camera, and only the
    // filter changes.
    m_cameraId = cameraId;
    rebuildVisible();
}

void FocusPresetStore::setActiveProfile(const QString& profileId)
{
    if (profileId == m_profileId || !acceptableProfileId(profileId))
        return;
    // Set before the load, since later edits save to m_profileId and must reach the file that
    // m_all came from.
    m_profileId = profileId;
    loadFrom(profileId);
}

void FocusPresetStore::append(FocusPreset preset)
{
    if (m_cameraId.isEmpty())
        qWarning() << "[FocusPreset] Angelegt ohne aktive Kamera — bleibt unsichtbar:" << preset.name;
    // Camera and profile come from the active ones, whatever the argument carries. With no active
    // camera the id stays empty, and the next load from the file drops such a preset.
    preset.cameraId = m_cameraId;
    preset.profileId = m_profileId;
    m_all.append(preset);
    rebuildVisible();
    saveTo(m_profileId);
}

void FocusPresetStore::replace(int index, const FocusPreset& preset)
{
    const int full = fullIndexOf(index);
    if (full < 0)
        return;
    // The name comes from the entry being replaced and the camera from the active one, so the
    // argument changes neither. m_visible is read here before rebuildVisible fills it anew.
    FocusPreset copy = preset;
    copy.name = m_visible.at(index).name;
    copy.cameraId = m_cameraId;
    m_all[full] = copy;
    rebuildVisible();
    saveTo(m_profileId);
}

void FocusPresetStore::removeAt(int index)
{
    const int full = fullIndexOf(index);
    if (full < 0)
        return;
    m_all.removeAt(full);
    rebuildVisible();
    saveTo(m_profileId);
}

void FocusPresetStore::rename(int index, const QString& name)
{
    const int full = fullIndexOf(index);
    if (full < 0)
        return;
    m_all[full].name = name;
    rebuildVisible();
    saveTo(m_profileId);
}

// Uses m_all and m_profileId as working space: loads the legacy file, then the target file,
// appends the one to the other and saves. The target is written before the legacy file is emptied,
// so a failure between the two leaves the presets twice instead of losing them. At the end the
// profile that was active before is active again.
void FocusPresetStore::assignLegacyTo(const QString& profileId)
{
    if (!m_legacyPending || profileId.isEmpty() || !acceptableProfileId(profileId))
        return;
    const QString previous = m_profileId;

    m_profileId.clear();
    loadFrom(QString());
    // Needed as a copy, because loading the target clears m_all.
    QList<FocusPreset> legacy = m_all;

    m_profileId = profileId;
    loadFrom(profileId);
    for (FocusPreset& p : legacy) {
        p.profileId = profileId;
        m_all.append(p);
    }
    if (!saveTo(profileId)) {
        // The legacy presets stay where they were, and the question with them.
        qWarning() << "[FocusPreset] Presets nicht uebernommen, Rueckfrage bleibt offen:" << profileId;
        m_profileId = previous;
        loadFrom(previous);
        // Comes after the load, since loading with an empty id resets the flag first.
        m_legacyPending = true;
        rebuildVisible();
        emit saveFailed();
        return;
    }
    // saveTo writes whatever m_all holds, so the list is put by while an empty one is written over
    // the legacy file.
    const QList<FocusPreset> target = m_all;

    m_all.clear();
    if (!saveTo(QString()))
        qWarning() << "[FocusPreset] Alte Presets nicht geleert, liegen nun doppelt vor:" << filePathFor(QString());

    // If another profile was active, its file is loaded again. If the target was the active one,
    // its list is still at hand and needs no second read.
    if (profileId != previous) {
        m_profileId = previous;
        loadFrom(previous);
    } else {
        m_all = target;
    }
    m_legacyPending = false;
    rebuildVisible();
    qInfo() << "[FocusPreset]" << legacy.size() << "Presets uebernommen von" << profileId;
}

// Loads the legacy file and writes it back with the same presets. The rewrite raises its version
// to the current one, and that keeps the next load from asking again.
void FocusPresetStore::keepLegacyUnassigned()
{
    if (!m_legacyPending)
        return;
    const QString previous = m_profileId;
    m_profileId.clear();
    loadFrom(QString());
    saveTo(QString());
    // With no telescope active, m_all already holds the right list and the second load is not
    // needed.
    if (!previous.isEmpty()) {
        m_profileId = previous;
        loadFrom(previous);
    }
    m_legacyPending = false;
    rebuildVisible();
    qInfo() << "[FocusPreset] Presets bleiben ohne Zuordnung";
}

// m_visible holds copies, so a change to m_all shows only after this has run. Without an active
// camera the list is empty, even if m_all holds presets with an empty camera id.
void FocusPresetStore::rebuildVisible()
{
    m_visible.clear();
    if (m_cameraId.isEmpty())
        return;
    for (const FocusPreset& p : m_all) {
        if (p.cameraId == m_cameraId)
            m_visible.append(p);
    }
}

// Counts only the presets of the active camera. With presets of cameras A, B, A and A active,
// visible index 1 gives 2. This holds while m_visible has the same order and content as m_all, so
// each edit ends in rebuildVisible. An index out of range gives -1, on which the callers change
// nothing.
int FocusPresetStore::fullIndexOf(int visibleIndex) const
{
    if (visibleIndex < 0 || visibleIndex >= m_visible.size())
        return -1;
    int seen = 0;
    for (int i = 0; i < m_all.size(); ++i) {
        if (m_all.at(i).cameraId != m_cameraId)
            continue;
        if (seen == visibleIndex)
            return i;
        ++seen;
    }
    return -1;
}

// Replaces m_all but leaves m_profileId alone; the callers set that first. With persistence off
// the call only empties the list.
void FocusPresetStore::loadFrom(const QString& profileId)
{
    m_all.clear();
    // Reset for the empty id alone, so loading a telescope's file leaves an open question open.
    if (profileId.isEmpty())
        m_legacyPending = false;
    if (!m_persistent) {
        rebuildVisible();
        return;
    }

    const QString path = filePathFor(profileId);
    int version = 0;
    // A value of another type, a list under another name or a preset without the camera key
    // would be lost with the next save; a preset saved without a camera is dropped by design.
    const auto take = [&](const QJsonObject& object) {
        // Kept outside the lambda, because the code after the read decides by it whether the file
        // is too new.
        version = json::readInt(object, QLatin1String("formatVersion"), 1, kIntLogTag);
        // Read whole, but not for this program to take: it stays as it is for the one that wrote it.
        if (version > kFormatVersion)
            return QString();
        // Holds the first thing that could not be taken; the later checks run only while it is
        // empty.
        QString notTaken = datafile::shapeMismatch(object, presetFileShape());
        if (notTaken.isEmpty() && !object.contains(QLatin1String("presets")))
            notTaken = datafile::unknownKey(object, {QStringLiteral("formatVersion")});
        const QJsonArray presets = object.value(QLatin1String("presets")).toArray();
        for (qsizetype i = 0; i < presets.size(); ++i) {
            const QJsonObject preset = presets.at(i).toObject();
            // A third preset without the key is reported as presets[2].cameraId. Both a missing
            // and an empty camera id drop the preset below, but only the missing one counts as
            // damage.
            if (notTaken.isEmpty() && !preset.contains(QLatin1String("cameraId")))
                notTaken = QStringLiteral("presets[%1].cameraId").arg(i);
            FocusPreset p = FocusPreset::fromJson(preset);
            if (p.cameraId.isEmpty())
                continue;
            p.profileId = profileId;
            m_all.append(p);
        }
        return notTaken;
    };
    // A file loaded again (another telescope and back) is copied and said only once.
    const bool said = std::any_of(m_notices.cbegin(), m_notices.cend(),
                                  [&path](const DataNotice& notice) { return notice.file == path; });
    const datafile::DataListRead list = datafile::readDataList(
        path, datafile::kMaxDataFileBytes, take, said ? datafile::DamagedCopy::Left : datafile::DamagedCopy::Now);
    switch (list.read.status) {
    // A missing file is not damage: the list stays empty and no notice is made.
    case datafile::ReadStatus::Missing: rebuildVisible(); return;
    case datafile::ReadStatus::Unopenable:
        keepDamagedFile(path, list.copy, said);
        rebuildVisible();
        return;
    case datafile::ReadStatus::Broken:
        qWarning() << "[FocusPreset] Datei unlesbar, wird ignoriert:" << path;
        keepDamagedFile(path, list.copy, said);
        rebuildVisible();
        return;
    // A readable file loses an earlier mark, for instance once a permission is back. If parts of
    // it were not taken, keepDamagedFile below decides anew.
    case datafile::ReadStatus::Ok: m_unreadablePaths.remove(path); break;
    }
    // m_all is empty here, because the reader returned before the presets. The remembered path
    // makes saveTo refuse, so this empty list cannot replace the newer file.
    if (version > kFormatVersion) {
        m_newerFormatPaths.insert(path);
        qWarning() << "[FocusPreset] Datei-Format" << version << "ist neuer als bekannt — nicht geladen";
        rebuildVisible();
        return;
    }
    if (!list.notTaken.isEmpty()) {
        qWarning() << "[FocusPreset] Datei nur teilweise lesbar:" << path << list.notTaken;
        keepDamagedFile(path, list.copy, said);
    }
    // Three things must meet: the file without a telescope, an older version and at least one
    // preset. An old file with an empty list raises no question.
    if (profileId.isEmpty() && version != kFormatVersion && !m_all.isEmpty()) {
        m_legacyPending = true;
        qInfo() << "[FocusPreset]" << m_all.size() << "Presets ohne Zuordnung — Rueckfrage steht aus";
    }
    qInfo() << "[FocusPreset]" << m_all.size() << "Presets geladen aus" << path;
    rebuildVisible();
}

// Decides whether saveTo has to set the file aside itself: not when this load made a copy, but
// when it made none.
void FocusPresetStore::keepDamagedFile(const QString& path, const datafile::SetAside& copy, bool said)
{
    // The read made a copy, so the window can say where the presets are; what could not be read
    // at all (no permission, a folder in the place) is kept aside before anything replaces it
    // instead. A file loaded again (another telescope and back) is copied and said only once.
    if (said) {
        m_unreadablePaths.insert(path);
        return;
    }
    if (copy.ok) {
        m_unreadablePaths.remove(path);
        qWarning().noquote() << "[FocusPreset] Kopie der nicht ganz lesbaren Datei beiseitegelegt:"
                             << QStringLiteral("\"%1\"").arg(copy.path);
    } else {
        m_unreadablePaths.insert(path);
        qWarning().noquote()
            << "[FocusPreset] Nicht ganz lesbare Datei wird vor dem naechsten Speichern beiseitegelegt:"
            << QStringLiteral("\"%1\"").arg(path);
    }
    // The path in this notice is what loadFrom looks for to tell a repeated load.
    m_notices.append(
        DataNotice::found(DataNotice::Kind::PresetsDamaged, path, copy.ok ? QStringList{copy.path} : QStringList()));
    emit dataNoticesChanged();
}

// The id only picks the file; what is written is m_all, which must already belong to it. With
// persistence off this counts as success, so callers go on as if saved.
bool FocusPresetStore::saveTo(const QString& profileId)
{
    if (!m_persistent)
        return true;
    const QString path = filePathFor(profileId);
    if (m_newerFormatPaths.contains(path)) {
        qWarning() << "[FocusPreset] Datei neueren Formats wird nicht ueberschrieben:" << path;
        emit saveFailed();
        return false;
    }
    if (m_unreadablePaths.contains(path)) {
        const datafile::SetAside kept = datafile::keepAsideForSave(path, kTag);
        // Without a copy put aside nothing is written, as the write would replace the one file
        // that still holds the unread presets.
        if (!kept.ok) {
            // saveFailed goes out at each failed attempt, saveFailingChanged only when update
            // returns true.
            if (m_saveFailure.update(true, {datafile::WriteStatus::OpenFailed, kept.error, kept.systemError}, path))
                emit saveFailingChanged();
            emit saveFailed();
            return false;
        }
        m_unreadablePaths.remove(path);
    }

    QJsonArray presets;
    for (const FocusPreset& p : m_all)
        presets.append(p.toJson());
    QJsonObject root;
    root.insert(QLatin1String("formatVersion"), kFormatVersion);
    root.insert(QLatin1String("presets"), presets);

    const datafile::WriteResult written = datafile::writeObject(path, root);
    switch (written.status) {
    case datafile::WriteStatus::Ok:
        if (m_saveFailure.update(false))
            emit saveFailingChanged();
        return true;
    // The failure cases differ only in their log line and meet at the common end below.
    case datafile::WriteStatus::FolderFailed:
        qWarning() << "[FocusPreset] Ordner nicht anlegbar:" << written.error;
        break;
    case datafile::WriteStatus::OpenFailed:
        qWarning() << "[FocusPreset] Speichern fehlgeschlagen:" << written.error;
        break;
    case datafile::WriteStatus::ShortWrite:
    case datafile::WriteStatus::CommitFailed:
        qWarning() << "[FocusPreset] Speichern nicht abgeschlossen:" << written.error;
        break;
    }
    if (m_saveFailure.update(true, written, path))
        emit saveFailingChanged();
    emit saveFailed();
    return false;
}

} // namespace klarvis
