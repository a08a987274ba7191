#include "core/start_recovery.h"

#include "core/json_data_file.h"
#include "core/kept_copies.h"
#include "core/own_version_record.h"

#include <QDebug>
#include <QFileInfo>

namespace klarvis::datafile {

namespace {

void sweepBeside(const QString& filePath, QStringList& removed)
{
    const QFileInfo file(filePath);
    const QString folder = file.absolutePath();
    for (const QString& name : removeSaveLeftovers(folder, file.fileName()))
        removed.append(folder + QLatin1Char('/') + name);
}

} // namespace

StartRecovery recoverAtStart(const DataFolderPlaces& places)
{
    StartRecovery found;
    for (const QString& list : places.keepingLists()) {
        const KeptCopies kept = takeStockOfKeptCopies(list);
        if (!kept.takenBack.isEmpty()) {
            found.keptCopies.append(DataNotice::putBack(kept.takenBackWasList
                                                            ? DataNotice::Kind::ListTakenBack
                                                            : DataNotice::Kind::SavedVersionPutInPlace,
                                                        list));
        }
        for (const QString& copy : kept.copies)
            found.keptCopies.append(DataNotice::keptCopyFound(list, copy));
    }
    places.finishCutOffRemovals(found);
    for (const QString& list : places.keepingLists()) {
        sweepBeside(list, found.removed);
        sweepBeside(ownVersionRecordPath(list), found.removed);
    }
    for (const QString& file : places.savedFiles())
        sweepBeside(file, found.removed);
    for (const DataFolderPlaces::Folder& folder : places.savedNames()) {
        for (const QString& name : removeSaveLeftovers(folder.path, folder.isOwnName))
            found.removed.append(folder.path + QLatin1Char('/') + name);
    }
    for (const QString& path : found.removed)
        qInfo() << "[main] Rest eines abgebrochenen Speicherns entfernt:" << path;
    return found;
}

} // namespace klarvis::datafile
