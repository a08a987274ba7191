#include "app/save_leftovers.h"

#include "core/json_data_file.h"
#include "core/kept_copies.h"
#include "core/own_version_record.h"
#include "log/crash_handler.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/telescope_removal.h"
#include "service/legal_document_cache.h"
#include "service/update_controller.h"
#include "settings/appsettings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace klarvis {

namespace {

void removeBeside(const QString& filePath, QStringList& removed)
{
    const QFileInfo file(filePath);
    const QString folder = file.absolutePath();
    for (const QString& name : datafile::removeSaveLeftovers(folder, file.fileName()))
        removed.append(folder + QLatin1Char('/') + name);
}

// A list whose saves keep what they displace, and the record of its own versions a save writes
// beside it.
void removeBesideList(const QString& filePath, QStringList& removed)
{
    removeBeside(filePath, removed);
    removeBeside(datafile::ownVersionRecordPath(filePath), removed);
}

// The lists whose saves keep what they displace: the settings, the telescopes, the user's own
// catalogue entries and the focus presets, of the data folder and of each telescope.
QStringList keepingDataFiles()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QStringList files{AppSettings::storagePath(), FocusPresetStore::filePathFor(QString()),
                      data + QStringLiteral("/telescope_types.json"), data + QStringLiteral("/correctors.json"),
                      TelescopeProfileStore::filePath()};
    const QStringList profiles =
        QDir(TelescopeProfileStore::directoryPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& id : profiles) {
        // The folder of a telescope whose removal was cut off is the removal's to finish.
        if (isCanonicalProfileId(id) && !telescoperemoval::isUnderWay(id))
            files.append(FocusPresetStore::filePathFor(id));
    }
    return files;
}

} // namespace

QList<DataNotice> keptCopiesAtStart()
{
    QList<DataNotice> notices;
    for (const QString& file : keepingDataFiles()) {
        const datafile::KeptCopies kept = datafile::takeStockOfKeptCopies(file);
        if (!kept.takenBack.isEmpty()) {
            notices.append(DataNotice::putBack(kept.takenBackWasList ? DataNotice::Kind::ListTakenBack
                                                                     : DataNotice::Kind::SavedVersionPutInPlace,
                                               file));
        }
        for (const QString& copy : kept.copies)
            notices.append(DataNotice::keptCopyFound(file, copy));
    }
    return notices;
}

QStringList removeSaveLeftovers()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QStringList removed;
    removeBesideList(AppSettings::storagePath(), removed);
    removeBeside(AppSettings::storagePath() + QStringLiteral(".bak"), removed);
    removeBesideList(FocusPresetStore::filePathFor(QString()), removed);
    // The user's own catalogue entries.
    removeBesideList(data + QStringLiteral("/telescope_types.json"), removed);
    removeBesideList(data + QStringLiteral("/correctors.json"), removed);
    removeBeside(LegalDocumentCache::cachePath(), removed);
    removeBeside(UpdateController::updateStatePath(), removed);
    removeBesideList(TelescopeProfileStore::filePath(), removed);
    for (const QString& name :
         datafile::removeSaveLeftovers(TelescopeProfileStore::directoryPath(), telescoperemoval::isRecordName))
        removed.append(TelescopeProfileStore::directoryPath() + QLatin1Char('/') + name);
    removeBeside(data + QStringLiteral("/klarvis.instance"), removed);
    // What the crash handler's look at its report's place touched to read the file system's clock.
    removeBeside(CrashHandler::crashFilePath(), removed);
    // Each telescope's presets and photos, in the folders named by profile ids only.
    const QStringList profiles =
        QDir(TelescopeProfileStore::directoryPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& id : profiles) {
        if (!isCanonicalProfileId(id) || telescoperemoval::isUnderWay(id))
            continue;
        removeBesideList(FocusPresetStore::filePathFor(id), removed);
        const QString folder = TelescopeProfileStore::profileDirectory(id);
        for (const QString& name : datafile::removeSaveLeftovers(folder, isValidPhotoFileName))
            removed.append(folder + QLatin1Char('/') + name);
    }
    for (const QString& path : removed)
        qInfo() << "[main] Rest eines abgebrochenen Speicherns entfernt:" << path;
    return removed;
}

} // namespace klarvis
