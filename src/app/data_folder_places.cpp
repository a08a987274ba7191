#include "app/data_folder_places.h"

#include "log/crash_handler.h"
#include "profiles/focus_preset_store.h"
#include "profiles/telescope_profile.h"
#include "profiles/telescope_profile_store.h"
#include "profiles/telescope_removal.h"
#include "service/legal_document_cache.h"
#include "service/update_controller.h"
#include "settings/appsettings.h"

#include <QDir>
#include <QStandardPaths>

namespace klarvis {

namespace {

// The telescopes' folders, named by their profile ids, whose removal no record names: the folder
// of a removal that was cut off is the removal's to settle.
QStringList telescopeFolders()
{
    QStringList ids;
    const QStringList entries =
        QDir(TelescopeProfileStore::directoryPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& id : entries) {
        if (isCanonicalProfileId(id) && !telescoperemoval::isUnderWay(id))
            ids.append(id);
    }
    return ids;
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

QStringList AppDataFolderPlaces::keepingLists() const
{
    // The settings, the telescopes, the user's own catalogue entries and the focus presets, of the
    // data folder and of each telescope.
    QStringList lists{AppSettings::storagePath(), FocusPresetStore::filePathFor(QString()),
                      dataFolder() + QStringLiteral("/telescope_types.json"),
                      dataFolder() + QStringLiteral("/correctors.json"), TelescopeProfileStore::filePath()};
    for (const QString& id : telescopeFolders())
        lists.append(FocusPresetStore::filePathFor(id));
    return lists;
}

void AppDataFolderPlaces::finishCutOffRemovals(datafile::StartRecovery& found) const
{
    const telescoperemoval::CutOff cutOff = telescoperemoval::finishCutOff();
    found.notices += cutOff.notices;
    found.keptCopies += cutOff.keptCopies;
}

QStringList AppDataFolderPlaces::savedFiles() const
{
    return {AppSettings::storagePath() + QStringLiteral(".bak"), LegalDocumentCache::cachePath(),
            UpdateController::updateStatePath(), dataFolder() + QStringLiteral("/klarvis.instance"),
            // What the crash handler's look at its report's place touched to read the file
            // system's clock.
            CrashHandler::crashFilePath()};
}

QList<datafile::DataFolderPlaces::Folder> AppDataFolderPlaces::savedNames() const
{
    // The records of the telescopes' removals, and each telescope's photos.
    QList<Folder> folders{{TelescopeProfileStore::directoryPath(), telescoperemoval::isRecordName}};
    for (const QString& id : telescopeFolders())
        folders.append({TelescopeProfileStore::profileDirectory(id), isValidPhotoFileName});
    return folders;
}

} // namespace klarvis
