#pragma once

#include "core/start_recovery.h"

namespace klarvis {

// Where this application keeps what it saves, for the start's recovery (datafile::recoverAtStart):
// the settings with their backup, the telescopes, the user's own catalogue entries, the focus
// presets of the data folder and of each telescope with its photos, the legal texts, the update
// state, the instance file and what the crash handler touched beside its report. Only the folders
// that hold them, only folders named by profile ids. (Screenshots and downloaded packages are
// swept where they are saved.)
class AppDataFolderPlaces : public datafile::DataFolderPlaces
{
public:
    QStringList keepingLists() const override;
    void finishCutOffRemovals(datafile::StartRecovery& found) const override;
    QStringList savedFiles() const override;
    QList<Folder> savedNames() const override;
};

} // namespace klarvis
