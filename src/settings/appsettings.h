#pragma once

#include "core/data_notice.h"
#include "core/json_data_file.h"
#include "settings/blob_settings.h"
#include "settings/camera_settings.h"
#include "settings/marker_settings.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace klarvis {

struct AppSettingsLoadResult;

// The whole persisted application state, one record owned by the settings store and copied by
// value into the camera controller. File: "appsettings.json" in the data folder, with a ".bak"
// copy of the last good file; of an unreadable one a copy is kept as ".kaputt" (".kaputt.1", … when
// earlier ones lie there: none is ever replaced), and the file itself stays until a save replaces
// it with a whole one.
struct AppSettings
{
    int settingsVersion = 1;
    QString language = QStringLiteral("de");
    bool darkMode = false;
    int calibrationPositions = 8;
    int calibrationMeasureFrames = 3;
    QVariantMap collapsedSections;
    bool rememberCollapsedSections = true;
    QString screenshotPath;
    bool screenshotIncludeOverlays = true;
    bool focusPresetIncludeMarkers = true;
    bool focusPresetShowValue = false;
    bool focusPresetsPersisted = false;
    bool cameraPanelExpandedAtStart = true;
    bool overlayPanelExpandedAtStart = true;
    bool showTooltips = true;
    bool showZoomOverlay = true;
    int windowWidth = 0;
    int windowHeight = 0;
    int windowX = 0;
    int windowY = 0;
    bool windowMaximized = false;
    CameraSettings camera;
    BlobSettings blob;
    QMap<QString, CameraProfile> cameraProfiles;
    MarkerBank markersWithoutProfile = freshBank();
    // The start notices about damaged files that the user has read (DataNotice::keys), newest
    // last, at most kMaxAcknowledgedNotices: the same damage is not said again at later starts.
    QStringList acknowledgedNotices;
    // What no window has said yet of what no later start finds again as it happened (another
    // program's version kept, a link in a file's place set aside, a list put back, a telescope's
    // removal finished or undone, an unguarded folder): written as it arises, each gone once a
    // window said it, so that a run killed at any moment leaves it to the next start. At most
    // kMaxUnsaidNotices, written only while there are any.
    QList<DataNotice> unsaidNotices;
    // The copies kept beside the data files that a window has said (DataNotice::copyKey), newest
    // last: a start says each copy it finds once, whatever ended the run that kept it, and not
    // again; it forgets the keys of copies that lie there no more. At most kMaxSaidCopies, a bound
    // far above what any folder holds, so that none that still lies there is forgotten.
    QStringList saidCopies;
    // A window said that the data folder's file system cannot guard the lists against another
    // writer: not said again. Written only once it is.
    bool unguardedFileSystemSaid = false;

    static constexpr qsizetype kMaxAcknowledgedNotices = 32;
    static constexpr qsizetype kMaxUnsaidNotices = 32;
    static constexpr qsizetype kMaxSaidCopies = 16384;

    AppSettings() = default;

    // Folded sections are written only while they are to be remembered.
    QJsonObject toJson() const;
    // Migrates files below version 1 and clamps `calibrationPositions` into 3..15.
    static AppSettings fromJson(const QJsonObject& object, const AppSettings& defaults);

    static QString storagePath();
    // The record to run with: the file, else its backup (also when the file is missing beside
    // it), else the defaults. Never fails.
    static AppSettings load();
    // As load(), and tells whether the record came from the backup.
    static AppSettingsLoadResult loadWithResult();
    // The one read at program start: a record restored from the backup, or read from a file only
    // in part, is written back at once, so the next start and the first save keep the user's
    // settings instead of the defaults. `written` receives how that write went (Ok when none was
    // needed); `notices` what the window is to say about the files.
    static AppSettings loadForStart(datafile::WriteResult* written = nullptr, QList<DataNotice>* notices = nullptr);
    // The stored language, read from the file (else its backup) without moving or writing
    // anything: for a start that does not hold the lock and only needs its messages' language.
    static QString storedLanguage();
    // Atomic, indented; false (with a warning) leaves the file on disk as it was. A file that the
    // last load could not read whole and could not set aside is not replaced until a copy of it
    // is made. `outcome` receives what the write met, for a caller that tells the user why.
    bool save(datafile::WriteResult* outcome = nullptr) const;

    bool operator==(const AppSettings& other) const = default;

private:
    static MarkerBank freshBank()
    {
        MarkerBank bank;
        static_cast<MarkerSet&>(bank) = MarkerSet::freshOverlay();
        return bank;
    }
};

struct AppSettingsLoadResult
{
    AppSettings settings;
    // The settings file was unreadable or missing and the backup was taken instead; the record
    // is still to be written.
    bool restoredFromBackup = false;
    // The settings file was read only in part; a copy of it lies beside it as ".kaputt" (or the
    // next free number).
    bool copiedAside = false;
    // What the window says about it: restored from the backup, reset to the defaults, read in
    // part; empty when the file was read whole or neither file was there.
    QList<DataNotice> notices;
    // The file's list of read notices held more than is kept; the record is still to be written.
    bool acknowledgedCut = false;
};

} // namespace klarvis
