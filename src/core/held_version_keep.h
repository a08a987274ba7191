#pragma once

#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace klarvis::datafile {

// What the save and the removal of a data list share when they take a file from its place: the
// record that proves the version the program holds its own, and the keep of what was taken. For the
// data-file sources only.

class OwnVersionRecord;

// What a save or a removal took from `path`'s place, now under the kept name `kept`: gone when
// `record` proves it the very file the program holds (isHeldFile), else left there and said.
SetAside keepDisplaced(const QString& path, const QString& kept, OwnVersionRecord& record,
                       HeldVersions::Occasion occasion = HeldVersions::Occasion::Save);

// The version the program holds of `path` as it lies there now: its bytes' digest and size, the
// file that holds them and its birth. None where the program holds no version of `path` or no
// regular file lies there; where it is no longer the version held, its bytes prove nothing.
std::optional<OwnVersion> heldVersionAsItLies(const QString& path);

// The record, for as long as a save or a removal takes the file at `path` from its place, of which
// versions it may leave under a kept name are the program's own: the one it holds, as it lies at
// `path`, and the new one a save wrote whole at `newVersion` (`newDigest`, `newSize`), each by its
// bytes, the file that holds them, its birth and the names the save gives it (recordOwnVersions).
// A run that ends before the compare leaves them under kept names that the next start can prove
// the program's own and remove (or, where the file's name was left empty, put back) instead of
// saying them as another program's; anything written into them meanwhile, or a file put at their
// name by another hand, makes them copies to keep. The record goes at the end.
class OwnVersionRecord
{
public:
    // Takes the versions as they lie now; nothing is written before recordFor.
    explicit OwnVersionRecord(const QString& path, const QByteArray& newVersion = {}, const QByteArray& newDigest = {},
                              qint64 newSize = 0);
    ~OwnVersionRecord();
    OwnVersionRecord(const OwnVersionRecord&) = delete;
    OwnVersionRecord& operator=(const OwnVersionRecord&) = delete;

    // Writes the record with `kept` as the kept name the versions may take, before they take it;
    // again only where the name is another than the one recorded.
    void recordFor(const QString& kept);
    // The save wrote its new version again, as the file at `newVersion` (another program's file
    // took the only name of the first): the next recordFor records that file instead.
    void newVersionAt(const QByteArray& newVersion);
    // Whether `entry` is the very file that held the program's version at `path` when the record
    // was taken, still of one name, this account's and holding those bytes: the same proof a
    // start makes, with the descriptor held since then standing for the birth time (while it is
    // open, no other file can take that number). Another file of the same bytes (the user's
    // copy put there) is no proof.
    bool isHeldFile(const QString& entry) const;
    // Takes the name `name` away from the program's own file there (`isOwn` judges it), so that
    // nothing another program renames onto that name meanwhile goes with it: the file first takes
    // a temporary name of the program's own that the record names (a run that ends right there
    // leaves it where a start proves it or keeps it), is judged there, and goes; what is not the
    // program's goes back to a kept name. Empty when it went, else where what lay at `name` lies
    // now (empty too when nothing lay there).
    QString takeAway(const QString& name, const std::function<bool(const QString&)>& isOwn);

private:
    QString m_path;
    QList<OwnVersion> m_versions;
    QString m_kept;
    bool m_recorded = false;
    // The held version as it lay at `m_path`, open from the record's taking to its end.
    int m_heldFd = -1;
    // Temporary names takeAway gave files, recorded with every version.
    QStringList m_asideNames;
};

} // namespace klarvis::datafile
