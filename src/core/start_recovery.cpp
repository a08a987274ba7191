#include "core/start_recovery.h"

#include "core/json_data_file.h"
#include "core/kept_copies.h"
#include "core/own_version_record.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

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

void sayOnce(QList<DataNotice>& notices, const DataNotice& notice)
{
    const bool known = std::any_of(notices.cbegin(), notices.cend(), [&notice](const DataNotice& earlier) {
        return earlier.sameAs(notice);
    });
    if (!known)
        notices.append(notice);
}

StartRecovery recoverAtStart(const DataFolderPlaces& places)
{
    StartRecovery found;
    for (const QString& list : places.keepingLists()) {
        const KeptCopies kept = takeStockOfKeptCopies(list);
        // What the record of the list's changes carries to be said: a list put back now or by a
        // start killed before a window said it, copies kept by a save of the settings.
        const Journal journal = readJournal(list);
        for (const DataNotice& notice : journal.unsaid)
            sayOnce(found.keptCopies, notice);
        found.saidCopies += journal.saidKeys;
        if (!kept.takenBack.isEmpty()) {
            sayOnce(found.keptCopies, DataNotice::putBack(kept.takenBackWasList ? DataNotice::Kind::ListTakenBack
                                                                                : DataNotice::Kind::SavedVersionPutInPlace,
                                                          list));
        }
        // A copy the record says a save kept is said in those words, not as found.
        for (const QString& copy : kept.copies) {
            const DataNotice notice = DataNotice::keptCopyFound(list, copy);
            if (std::none_of(journal.unsaid.cbegin(), journal.unsaid.cend(),
                             [&notice](const DataNotice& said) { return said.sameAs(notice); }))
                found.keptCopies.append(notice);
        }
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
