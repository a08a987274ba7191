#pragma once

#include "core/data_notice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace klarvis::datafile {

// What the start's recovery found and did.
struct StartRecovery
{
    // Lists put back and copies kept for the user, each to say once (StartupStatus::addKeptCopies).
    QList<DataNotice> keptCopies;
    // Removals a run left half done, finished or undone (StartupStatus::addDataNotices).
    QList<DataNotice> notices;
    // The program's temporaries the sweep removed.
    QStringList removed;
    // Kept copies a window said that the settings may not carry yet (readJournal).
    QStringList saidCopies;
};

// Adds `notice` to `notices` unless one there says the same (DataNotice::sameAs).
void sayOnce(QList<DataNotice>& notices, const DataNotice& notice);

// Where the program keeps what it saves, as the start's recovery walks it. Each answer is taken
// when the recovery comes to it: a folder whose removal was cut off is named only once that is
// settled.
class DataFolderPlaces
{
public:
    virtual ~DataFolderPlaces() = default;

    // The lists whose saves keep what they displace, outside any folder whose removal a record
    // names.
    virtual QStringList keepingLists() const = 0;
    // Finishes the removals of folders that a record of a change beside them names, or undoes
    // them where the list that owns the folder still names it, by the same proof as the kept
    // copies; adds what is to be said to `found`.
    virtual void finishCutOffRemovals(StartRecovery& found) const = 0;
    // Other files the program saves whole (a backup, a cache, a state file).
    virtual QStringList savedFiles() const = 0;
    // Folders where it saves files under names of its own pattern, with the pattern.
    struct Folder
    {
        QString path;
        std::function<bool(const QString& fileName)> isOwnName;
    };
    virtual QList<Folder> savedNames() const = 0;
};

// The one recovery of the data folder at start, whatever ended the run before: once, before
// anything reads or saves, while the single-instance lock keeps any other instance out. First the
// kept copies of each list (takeStockOfKeptCopies: what a cut-off save left of the program's own
// goes, or back to the list's name where that is empty), so that the lists are whole before a
// removal reads them, with what the lists' records carry to be said (readJournal: the records stay
// until a window said it, so a start killed before leaves it to the next); then the removals; last the sweep of the program's temporaries beside the
// lists, their records and the other saved files, which must not take a version the kept copies
// put back.
StartRecovery recoverAtStart(const DataFolderPlaces& places);

} // namespace klarvis::datafile
