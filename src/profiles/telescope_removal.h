#pragma once

#include "core/data_notice.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"

#include <QList>
#include <QString>

#include <optional>

namespace klarvis::telescoperemoval {

// A telescope's removal as the disk shows it, whatever ends the run on the way: before the list
// loses the telescope, the record of the folder's change beside it (own_version_record.h) names it
// and the version of its presets the program holds; it goes once the folder is emptied. A start that finds a record
// finishes the removal (the list no longer holds the telescope) or keeps the telescope (the list
// still holds it), and says which. GUI thread, or the start before any window.

// The record of the removal of the telescope `id`, in the profiles folder.
QString recordPath(const QString& id);
// Whether `fileName` is a record's name: a canonical profile id and the records' suffix.
bool isRecordName(const QString& fileName);
// Whether a record of the removal of `id` lies there, this account's file of one name that reads as
// one begin() wrote: its folder is left to finishCutOff. Anything else at that name acts on nothing.
bool isUnderWay(const QString& id);

// Writes the record for the telescope `id` named `name`, before the list loses it. Presets of the
// telescope that were not read in this run are read now, as opening it reads them: only what reads
// as a list is held (and goes with the folder); anything else stays unread.
datafile::WriteResult begin(const QString& id, const QString& name);
// The removal is over (or was given up): the record goes.
void end(const QString& id);

// Removes the program's own files of the folder of the removed telescope `id` (its photos, its
// presets as the version the program holds, what a save of them left) and the folder once it is
// empty. Copies kept there for the user, another program's version of the presets and anything
// else stay, and the folder with them. `cutOff`: the versions the record of a removal that a run
// ended within names. The presets, their copies and temporaries then go where the one rule of the
// kept copies proves them the program's own, by these and by the presets' own record.
// False when the folder is not the profile's own folder (a link, or somewhere else).
bool removeFolder(const QString& id, const QList<datafile::OwnVersion>* cutOff = nullptr);

// What stays of the removed telescope `id` named `name` once removeFolder is done, as the window
// says it: nothing where its folder went; else a notice of `kind` (TelescopeRemovalFinished, or
// TelescopeFolderKept for a removal in the window) that names the folder, and whether presets the
// program could not prove its own lie there.
std::optional<DataNotice> folderLeft(DataNotice::Kind kind, const QString& id, const QString& name);

// What a start found of removals cut off: the notices of each (finished, or the telescope kept)
// and the copies kept for the user that lie in those folders (for StartupStatus::addKeptCopies).
struct CutOff
{
    QList<DataNotice> notices;
    QList<DataNotice> keptCopies;
};
// Run once at the start, after the kept copies of the other lists were taken stock of (the
// telescope list among them) and before anything reads the lists. A record whose list does not
// read is left for a later start; one that does not read itself is left alone and says nothing.
CutOff finishCutOff();

} // namespace klarvis::telescoperemoval
