#include "settings/appsettings.h"

#include "core/data_list_read.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "settings/json_read.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <initializer_list>

namespace klarvis {

namespace {

// The area tag of a log line about a number that was not whole.
const QLatin1String kIntLogTag("Settings");

const QLatin1String kSettingsVersion("settingsVersion");
const QLatin1String kLanguage("language");
const QLatin1String kDarkMode("darkMode");
const QLatin1String kCalibrationPositions("calibrationPositions");
const QLatin1String kCalibrationMeasureFrames("calibrationMeasureFrames");
const QLatin1String kCollapsedSections("collapsedSections");
const QLatin1String kRememberCollapsedSections("rememberCollapsedSections");
const QLatin1String kScreenshotPath("screenshotPath");
const QLatin1String kScreenshotIncludeOverlays("screenshotIncludeOverlays");
const QLatin1String kFocusPresetIncludeMarkers("focusPresetIncludeMarkers");
const QLatin1String kFocusPresetShowValue("focusPresetShowValue");
const QLatin1String kFocusPresetsPersisted("focusPresetsPersisted");
const QLatin1String kCameraPanelExpandedAtStart("cameraPanelExpandedAtStart");
const QLatin1String kOverlayPanelExpandedAtStart("overlayPanelExpandedAtStart");
const QLatin1String kShowTooltips("showTooltips");
const QLatin1String kShowZoomOverlay("showZoomOverlay");
const QLatin1String kWindowWidth("windowWidth");
const QLatin1String kWindowHeight("windowHeight");
const QLatin1String kWindowX("windowX");
const QLatin1String kWindowY("windowY");
const QLatin1String kWindowMaximized("windowMaximized");
const QLatin1String kCamera("camera");
const QLatin1String kBlob("blob");
const QLatin1String kCameraProfiles("cameraProfiles");
const QLatin1String kMarkersWithoutProfile("markersWithoutProfile");
const QLatin1String kAcknowledgedNotices("acknowledgedNotices");
const QLatin1String kUnsaidNotices("unsaidNotices");
const QLatin1String kSaidCopies("saidCopies");
const QLatin1String kUnguardedFileSystemSaid("unguardedFileSystemSaid");

constexpr int kCurrentVersion = 1;
constexpr int kMinPositions = 3;
constexpr int kMaxPositions = 15;

// Reads a file that must hold one JSON object; the error text says why not. `text` receives
// the bytes that were read, when given.
// Why a file did not read, in the log's words.
QString readErrorText(const datafile::ReadResult& read)
{
    return read.status == datafile::ReadStatus::Broken
        ? QStringLiteral("%1 (Zeichen %2)").arg(read.error).arg(read.offset)
        : read.error;
}

bool leseObjekt(const QString& path, QJsonObject& object, QString& error, QByteArray* text = nullptr,
                datafile::ReadResult* readOut = nullptr)
{
    const datafile::ReadResult read = datafile::readObject(path);
    if (readOut)
        *readOut = read;
    switch (read.status) {
    case datafile::ReadStatus::Ok:
        object = read.object;
        if (text)
            *text = read.text;
        return true;
    case datafile::ReadStatus::Missing: error = QStringLiteral("nicht vorhanden"); return false;
    case datafile::ReadStatus::Unopenable:
    case datafile::ReadStatus::Broken: error = readErrorText(read); return false;
    }
    return false;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The shape the writer gives the file; camera profiles and their resolutions are maps.
QJsonObject settingsFileShape()
{
    AppSettings shape;
    CameraProfile profile;
    profile.perResolution.insert(QStringLiteral("*"), {});
    shape.cameraProfiles.insert(QStringLiteral("*"), profile);
    shape.acknowledgedNotices = QStringList{QString()};
    shape.unsaidNotices = {DataNotice::otherVersionKept(QString(), QString())};
    shape.saidCopies = QStringList{QString()};
    shape.unguardedFileSystemSaid = true;
    return shape.toJson();
}

// A file that names none of the settings is no settings file of this program, or one whose
// content sits under another key: reading it as the defaults would lose it with the next save.
bool namesNoSetting(const QJsonObject& object, const QJsonObject& shape)
{
    if (object.isEmpty())
        return false;
    const QStringList keys = object.keys();
    return std::none_of(keys.cbegin(), keys.cend(), [&shape](const QString& key) { return shape.contains(key); });
}

// Only keys of the program's own form, each once, the newest (the last) within the bound. Read
// from the end and cut there: a list of any length costs at most one look at each entry, and no
// more than the bound is ever held.
QStringList readKeys(const QJsonArray& list, qsizetype bound)
{
    QStringList kept;
    QSet<QString> seen;
    for (qsizetype i = list.size() - 1; i >= 0 && kept.size() < bound; --i) {
        const QString key = list.at(i).toString();
        if (DataNotice::isKey(key) && !seen.contains(key)) {
            seen.insert(key);
            kept.append(key);
        }
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// Only records of the program's own form, the newest within the bound, as the end of a run keeps
// them when it writes them: the oldest are what is longest past.
QList<DataNotice> readUnsaid(const QJsonArray& list)
{
    QList<DataNotice> kept;
    for (qsizetype i = list.size() - 1; i >= 0 && kept.size() < AppSettings::kMaxUnsaidNotices; --i) {
        if (const std::optional<DataNotice> notice = DataNotice::fromEventRecord(list.at(i).toObject()))
            kept.prepend(*notice);
    }
    return kept;
}

// The settings file holds what the last load could not read, and no copy of it could be made
// (a full disk): no save replaces it until one is. One file per process, on the GUI thread.
bool unreadFileNotKept = false;

// The end of a load warning: where the file or its copy went, or that it stays untouched.
QString whereItWent(const QString& path, const datafile::SetAside& aside, const QString& keptText)
{
    if (aside.ok)
        return keptText.arg(datafile::setAsideSuffix(path, aside.path));
    return QStringLiteral("Sie liess sich nicht beiseitelegen (%1) und wird nicht ueberschrieben.").arg(aside.error);
}

// The copies that were made, for the window's notice.
QStringList madeCopies(std::initializer_list<datafile::SetAside> kept)
{
    QStringList copies;
    for (const datafile::SetAside& aside : kept) {
        if (aside.ok && !aside.path.isEmpty())
            copies.append(aside.path);
    }
    return copies;
}

// Before the backup is replaced: true when it reads whole, is no file of its own (the save sets a
// link or a pipe aside itself, and fails on a folder), or a copy of what it holds now lies beside
// it (logged, and said in the window through `notices`). False when no copy could be made: it
// stays as it is.
bool backupKeptBeforeReplacing(const QString& backupPath, QList<DataNotice>& notices)
{
    const QFileInfo backup(backupPath);
    if (!backup.isFile() || backup.isSymLink())
        return true;
    const datafile::ReadResult read = datafile::readObject(backupPath);
    if (read.status == datafile::ReadStatus::Ok || read.status == datafile::ReadStatus::Missing)
        return true;
    // What was just read is the copy; only a file that did not open is read again there.
    const datafile::SetAside kept = read.status == datafile::ReadStatus::Broken
        ? datafile::copyAside(backupPath, read.text)
        : datafile::keepAside(backupPath);
    qWarning().noquote() << QStringLiteral("[Settings] Sicherung %1 ist unlesbar (%2). %3")
                                .arg(quoted(backupPath), quoted(readErrorText(read)),
                                     whereItWent(backupPath, kept,
                                                 QStringLiteral("Eine Kopie liegt jetzt als %1 daneben.")));
    notices.append(DataNotice::found(DataNotice::Kind::SettingsBackupDamaged, backupPath, madeCopies({kept})));
    return kept.ok;
}

} // namespace

QJsonObject AppSettings::toJson() const
{
    QJsonObject o;
    o.insert(kSettingsVersion, settingsVersion);
    o.insert(kLanguage, language);
    o.insert(kDarkMode, darkMode);
    o.insert(kCalibrationPositions, calibrationPositions);
    o.insert(kCollapsedSections,
             rememberCollapsedSections ? QJsonObject::fromVariantMap(collapsedSections) : QJsonObject());
    o.insert(kRememberCollapsedSections, rememberCollapsedSections);
    o.insert(kCalibrationMeasureFrames, calibrationMeasureFrames);
    o.insert(kScreenshotPath, screenshotPath);
    o.insert(kScreenshotIncludeOverlays, screenshotIncludeOverlays);
    o.insert(kFocusPresetIncludeMarkers, focusPresetIncludeMarkers);
    o.insert(kFocusPresetShowValue, focusPresetShowValue);
    o.insert(kFocusPresetsPersisted, focusPresetsPersisted);
    o.insert(kCameraPanelExpandedAtStart, cameraPanelExpandedAtStart);
    o.insert(kOverlayPanelExpandedAtStart, overlayPanelExpandedAtStart);
    o.insert(kShowTooltips, showTooltips);
    o.insert(kShowZoomOverlay, showZoomOverlay);
    o.insert(kWindowWidth, windowWidth);
    o.insert(kWindowHeight, windowHeight);
    o.insert(kWindowX, windowX);
    o.insert(kWindowY, windowY);
    o.insert(kWindowMaximized, windowMaximized);
    o.insert(kCamera, camera.toJson());
    o.insert(kBlob, blob.toJson());
    QJsonObject profiles;
    for (auto it = cameraProfiles.cbegin(); it != cameraProfiles.cend(); ++it)
        profiles.insert(it.key(), it.value().toJson());
    o.insert(kCameraProfiles, profiles);
    o.insert(kMarkersWithoutProfile, markersWithoutProfile.toJson());
    o.insert(kAcknowledgedNotices, QJsonArray::fromStringList(acknowledgedNotices));
    if (!unsaidNotices.isEmpty()) {
        QJsonArray unsaid;
        for (const DataNotice& notice : unsaidNotices)
            unsaid.append(notice.toEventRecord());
        o.insert(kUnsaidNotices, unsaid);
    }
    if (!saidCopies.isEmpty())
        o.insert(kSaidCopies, QJsonArray::fromStringList(saidCopies));
    if (unguardedFileSystemSaid)
        o.insert(kUnguardedFileSystemSaid, true);
    return o;
}

AppSettings AppSettings::fromJson(const QJsonObject& o, const AppSettings& defaults)
{
    AppSettings s = defaults;
    const int fileVersion = json::readInt(o, kSettingsVersion, 0, kIntLogTag);

    s.language = json::readString(o, kLanguage, s.language);
    s.screenshotPath = json::readString(o, kScreenshotPath, s.screenshotPath);
    s.darkMode = json::readBool(o, kDarkMode, s.darkMode);
    s.rememberCollapsedSections = json::readBool(o, kRememberCollapsedSections, s.rememberCollapsedSections);
    s.screenshotIncludeOverlays = json::readBool(o, kScreenshotIncludeOverlays, s.screenshotIncludeOverlays);
    s.focusPresetIncludeMarkers = json::readBool(o, kFocusPresetIncludeMarkers, s.focusPresetIncludeMarkers);
    s.focusPresetShowValue = json::readBool(o, kFocusPresetShowValue, s.focusPresetShowValue);
    s.focusPresetsPersisted = json::readBool(o, kFocusPresetsPersisted, s.focusPresetsPersisted);
    s.cameraPanelExpandedAtStart = json::readBool(o, kCameraPanelExpandedAtStart, s.cameraPanelExpandedAtStart);
    s.overlayPanelExpandedAtStart = json::readBool(o, kOverlayPanelExpandedAtStart, s.overlayPanelExpandedAtStart);
    s.showTooltips = json::readBool(o, kShowTooltips, s.showTooltips);
    s.showZoomOverlay = json::readBool(o, kShowZoomOverlay, s.showZoomOverlay);
    s.windowMaximized = json::readBool(o, kWindowMaximized, s.windowMaximized);
    s.calibrationMeasureFrames = json::readInt(o, kCalibrationMeasureFrames, s.calibrationMeasureFrames, kIntLogTag);
    s.windowWidth = json::readInt(o, kWindowWidth, s.windowWidth, kIntLogTag);
    s.windowHeight = json::readInt(o, kWindowHeight, s.windowHeight, kIntLogTag);
    s.windowX = json::readInt(o, kWindowX, s.windowX, kIntLogTag);
    s.windowY = json::readInt(o, kWindowY, s.windowY, kIntLogTag);
    s.calibrationPositions =
        json::readInt(o, kCalibrationPositions, s.calibrationPositions, kIntLogTag, kMinPositions, kMaxPositions);

    s.collapsedSections = json::readObject(o, kCollapsedSections).toVariantMap();

    s.camera = CameraSettings::fromJson(json::readObject(o, kCamera), defaults.camera);
    s.blob = BlobSettings::fromJson(json::readObject(o, kBlob), defaults.blob);
    s.markersWithoutProfile =
        MarkerBank::fromJson(json::readObject(o, kMarkersWithoutProfile), defaults.markersWithoutProfile);

    const QJsonObject profiles = json::readObject(o, kCameraProfiles);
    for (auto it = profiles.constBegin(); it != profiles.constEnd(); ++it)
        s.cameraProfiles.insert(it.key(), CameraProfile::fromJson(it.value().toObject(), {}));

    s.acknowledgedNotices = readKeys(o.value(kAcknowledgedNotices).toArray(), kMaxAcknowledgedNotices);
    s.saidCopies = readKeys(o.value(kSaidCopies).toArray(), kMaxSaidCopies);
    s.unsaidNotices = readUnsaid(o.value(kUnsaidNotices).toArray());
    s.unguardedFileSystemSaid = json::readBool(o, kUnguardedFileSystemSaid, s.unguardedFileSystemSaid);

    // Before version 1 these switches were written with values that no user chose.
    if (fileVersion < 1) {
        s.language = defaults.language;
        s.showTooltips = defaults.showTooltips;
        s.showZoomOverlay = defaults.showZoomOverlay;
        s.rememberCollapsedSections = defaults.rememberCollapsedSections;
    }
    s.settingsVersion = kCurrentVersion;
    return s;
}

QString AppSettings::storagePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/appsettings.json");
}

AppSettings AppSettings::load()
{
    return loadWithResult().settings;
}

AppSettingsLoadResult AppSettings::loadWithResult()
{
    const AppSettings defaults;
    const QString path = storagePath();
    const QString backupPath = path + QStringLiteral(".bak");

    unreadFileNotKept = false;
    const QJsonObject shape = settingsFileShape();
    bool namesNone = false;
    // The version the record stands for, for the saves of this run; what became of a file not
    // read whole is decided below, with the backup.
    const datafile::DataListRead list = datafile::readDataList(
        path, datafile::kMaxDataFileBytes,
        [&](const QJsonObject& object) {
            namesNone = namesNoSetting(object, shape);
            return namesNone ? QStringLiteral("keine bekannte Einstellung") : datafile::shapeMismatch(object, shape);
        },
        datafile::DamagedCopy::Left);
    const bool read = list.read.status == datafile::ReadStatus::Ok;
    const QJsonObject object = list.read.object;
    const QByteArray text = list.read.text;
    const QString notTaken = namesNone ? QString() : list.notTaken;
    QString error = list.read.status == datafile::ReadStatus::Missing ? QStringLiteral("nicht vorhanden")
                                                                       : readErrorText(list.read);
    if (namesNone)
        error = list.notTaken;
    else if (read) {
        AppSettingsLoadResult result{fromJson(object, defaults), false, false, {}};
        // A value of another type keeps its default; the file as it was goes beside it before
        // a save replaces it, and the backup stays the last file that was read whole.
        if (!notTaken.isEmpty()) {
            const datafile::SetAside copy = datafile::copyAside(path, text);
            result.copiedAside = copy.ok;
            unreadFileNotKept = !copy.ok;
            result.notices.append(DataNotice::found(DataNotice::Kind::SettingsInPart, path, madeCopies({copy})));
            qWarning().noquote() << QStringLiteral("[Settings] %1 ist nur teilweise lesbar (%2). %3")
                                        .arg(quoted(path), quoted(notTaken),
                                             whereItWent(path, copy,
                                                         QStringLiteral("Eine Kopie liegt jetzt als %1 daneben.")));
            return result;
        }
        // The bytes just read become the backup; the old backup is replaced only once the new
        // one is whole, so a full disk keeps it. A backup that does not read whole is kept
        // beside it first (an earlier start may have failed to, on a full disk): the file just
        // read need not hold what it held.
        if (!backupKeptBeforeReplacing(backupPath, result.notices))
            return result;
        // A list of read notices longer than the one kept (not of this program's writing) is not
        // carried on: the start writes the record back, and the backup is that record.
        result.acknowledgedCut =
            object.value(kAcknowledgedNotices).toArray().size() > result.settings.acknowledgedNotices.size();
        const datafile::WriteResult backup = datafile::writeBytes(
            backupPath, result.acknowledgedCut ? QJsonDocument(result.settings.toJson()).toJson() : text);
        if (!backup.ok())
            qWarning() << "[Settings] Sicherung nicht anlegbar:" << backupPath;
        return result;
    }
    const bool missing = !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
    datafile::SetAside fileKept;
    if (!missing) {
        // The file stays in its place until a save replaces it with a whole one; a copy of it is
        // kept beside it (earlier copies stay: each broken file keeps a name of its own). Only
        // what is no file to copy (a folder, a pipe) is moved aside itself.
        const datafile::FileBytes bytes = datafile::readRegularFile(path, datafile::kMaxDataFileBytes);
        const bool copied = bytes.status == datafile::ReadStatus::Ok;
        fileKept = copied ? datafile::copyAside(path, bytes.bytes) : datafile::setAside(path);
        unreadFileNotKept = !fileKept.ok;
        qWarning().noquote() << QStringLiteral("[Settings] %1 ist unlesbar (%2). %3")
                                    .arg(quoted(path), quoted(error),
                                         whereItWent(path, fileKept,
                                                     copied ? QStringLiteral("Eine Kopie liegt jetzt als %1 daneben.")
                                                            : QStringLiteral("Die Datei liegt jetzt als %1 daneben.")));
    }

    QJsonObject backup;
    QString backupError;
    if (leseObjekt(backupPath, backup, backupError)) {
        // The backup is written only by a start that read the settings file whole, so its own
        // time is the one start whose state it holds; the window names it.
        const QDateTime backupTime = QFileInfo(backupPath).fileTime(QFileDevice::FileModificationTime);
        if (missing) {
            // A save that never finished, or a file taken away: the backup holds the user's
            // settings, which a start on the defaults would soon overwrite.
            qWarning().noquote() << QStringLiteral("[Settings] %1 fehlt neben der Sicherung.").arg(quoted(path));
        }
        qWarning() << "[Settings] Stand aus der Sicherung des letzten Starts wiederhergestellt.";
        // A missing file has nothing set aside: the notice names the backup that was taken.
        const DataNotice notice = missing
            ? DataNotice::found(DataNotice::Kind::SettingsMissing, backupPath, {}, backupTime)
            : DataNotice::found(DataNotice::Kind::SettingsFromBackup, path, madeCopies({fileKept}), backupTime);
        return {fromJson(backup, defaults), true, false, {notice}};
    }
    datafile::SetAside backupKept;
    const QFileInfo backupEntry(backupPath);
    const bool backupThere = backupEntry.exists() || backupEntry.isSymLink();
    if (backupThere) {
        // The next good file would replace the backup: a copy keeps what it held.
        backupKept = datafile::keepAside(backupPath);
        qWarning().noquote() << QStringLiteral("[Settings] Sicherung %1 ist unlesbar (%2). %3")
                                    .arg(quoted(backupPath), quoted(backupError),
                                         whereItWent(backupPath, backupKept,
                                                     QStringLiteral("Eine Kopie liegt jetzt als %1 daneben.")));
    }
    // A first start finds neither file.
    if (!missing)
        qWarning() << "[Settings] auch die Sicherung half nicht (" << backupError << ") — es gelten die Vorgabewerte.";
    if (missing && !backupThere)
        return {defaults, false, false, {}};
    // Without the settings file, what stays as it is when no copy can be made is the backup.
    const QString said = missing ? backupPath : path;
    const DataNotice notice =
        DataNotice::found(DataNotice::Kind::SettingsDefaults, said, madeCopies({fileKept, backupKept}));
    return {defaults, false, false, {notice}};
}

AppSettings AppSettings::loadForStart(datafile::WriteResult* written, QList<DataNotice>* notices)
{
    const AppSettingsLoadResult loaded = loadWithResult();
    if (notices)
        *notices = loaded.notices;
    datafile::WriteResult result;
    if (loaded.restoredFromBackup || loaded.copiedAside || loaded.acknowledgedCut)
        loaded.settings.save(&result);
    if (written)
        *written = result;
    return loaded.settings;
}

QString AppSettings::storedLanguage()
{
    const QString path = storagePath();
    for (const QString& candidate : {path, path + QStringLiteral(".bak")}) {
        const datafile::ReadResult read = datafile::readObject(candidate);
        if (read.status != datafile::ReadStatus::Ok)
            continue;
        // Only what the language depends on, so nothing else of the file is looked at.
        QJsonObject languageOnly;
        for (const QLatin1String key : {kLanguage, kSettingsVersion}) {
            if (read.object.contains(key))
                languageOnly.insert(key, read.object.value(key));
        }
        return fromJson(languageOnly, AppSettings()).language;
    }
    return AppSettings().language;
}

bool AppSettings::save(datafile::WriteResult* outcome) const
{
    const QString path = storagePath();
    if (unreadFileNotKept) {
        const datafile::SetAside kept = datafile::keepAside(path);
        if (!kept.ok) {
            qWarning().noquote() << QStringLiteral("[Settings] nicht gespeichert: %1 haelt, was nicht gelesen wurde, "
                                                   "und laesst sich nicht beiseitelegen (%2), wird also nicht "
                                                   "ueberschrieben.")
                                        .arg(quoted(path), kept.error);
            if (outcome)
                *outcome = {datafile::WriteStatus::OpenFailed, kept.error, kept.systemError};
            return false;
        }
        unreadFileNotKept = false;
        if (!kept.path.isEmpty())
            qWarning().noquote() << "[Settings] Nicht gelesene Datei jetzt beiseitegelegt:" << quoted(kept.path);
    }
    const datafile::WriteResult result = datafile::writeObject(path, toJson());
    if (outcome)
        *outcome = result;
    switch (result.status) {
    case datafile::WriteStatus::Ok: return true;
    case datafile::WriteStatus::FolderFailed: qWarning() << "[Settings] Ordner nicht anlegbar:" << result.error; break;
    case datafile::WriteStatus::OpenFailed: qWarning() << "[Settings] nicht schreibbar:" << path << result.error; break;
    case datafile::WriteStatus::ShortWrite:
        qWarning() << "[Settings] unvollstaendig geschrieben:" << result.error;
        break;
    case datafile::WriteStatus::CommitFailed: qWarning() << "[Settings] commit fehlgeschlagen:" << result.error; break;
    }
    return false;
}

} // namespace klarvis
