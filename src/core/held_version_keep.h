#pragma once

#include "core/held_versions.h"
#include "core/json_data_file.h"

#include <QByteArray>
#include <QString>

namespace klarvis::datafile {

// What the save and the removal of a data list share when they take a file from its place: the
// mark that proves the version the program holds its own, and the keep of what was taken. For the
// data-file sources only.

// What a save or a removal took from `path`'s place, now under the kept name `kept`: gone when it
// is the version the program holds, else left there and said.
SetAside keepDisplaced(const QString& path, const QString& kept,
                       HeldVersions::Occasion occasion = HeldVersions::Occasion::Save);

// The proof, for as long as a save or a removal takes the file at `path` from its place, of which
// versions it may leave under a kept name are the program's own: the one it holds, as it lies at
// `path`, and the new one a save wrote whole at `newVersion` (`newDigest`, `newSize`), each by its
// bytes and the file that holds them (recordOwnVersions). A run that ends before the compare
// leaves them under kept names that the next start can prove the program's own and remove (or,
// where the file's name was left empty, put back) instead of saying them as another program's;
// anything written into them meanwhile makes them copies to keep. The record goes at the end.
class HeldVersionMark
{
public:
    explicit HeldVersionMark(const QString& path, const QByteArray& newVersion = {}, const QByteArray& newDigest = {},
                             qint64 newSize = 0);
    ~HeldVersionMark();
    HeldVersionMark(const HeldVersionMark&) = delete;
    HeldVersionMark& operator=(const HeldVersionMark&) = delete;

private:
    QString m_path;
    bool m_recorded = false;
};

} // namespace klarvis::datafile
