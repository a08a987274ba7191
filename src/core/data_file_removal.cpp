#include "core/held_version_keep.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/save_steps.h"
#include "core/set_aside_steps.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

SetAside removeDataFile(const QString& path, bool telescope)
{
    const QByteArray native = QFile::encodeName(path);
    if (!HeldVersions::instance().comparesBeforeReplacing(path)) {
        // Another account's file stays where it is.
        if (struct stat info = {}; ::lstat(native.constData(), &info) == 0 && info.st_uid != ::geteuid())
            return failedAside(EACCES);
        SetAside result;
        result.ok = ::unlink(native.constData()) == 0 || errno == ENOENT;
        return result.ok ? result : failedAside(errno);
    }
    // Taken from its place to a kept name in one step and compared there, as a save does: a run
    // that ends between leaves it there, not under a name a sweep takes.
    // The record names each kept name before the list tries it, so that it always lies at one
    // recorded.
    OwnVersionRecord record(path);
    const SetAside away = setAsideEntry(path, path, HeldVersions::kOtherVersionSuffix,
                                        [&record](const QString& name) { record.recordFor(name); });
    if (!away.ok)
        return away;
    atSaveStep(SaveStep::Remove);
    const SetAside result = away.path.isEmpty()
        ? away
        : keepDisplaced(path, away.path, record,
                        telescope ? HeldVersions::Occasion::TelescopeRemoval : HeldVersions::Occasion::Removal);
    HeldVersions::instance().removed(path);
    return result;
}

} // namespace klarvis::datafile
