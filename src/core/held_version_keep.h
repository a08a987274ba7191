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

// A second name of the program's own (a temporary name) for the file at `path` while it holds the
// version the program holds, for as long as a save or a removal takes it from its place: a run
// that ends before the compare leaves that version under a kept name beside a name that shows it
// is the program's own, and the next start removes the kept copy (or, where the file's name was
// left empty, puts it back) instead of saying it as another program's. Nothing where the file
// holds another version, or the file system makes no links.
class HeldVersionMark
{
public:
    explicit HeldVersionMark(const QString& path);
    ~HeldVersionMark();
    HeldVersionMark(const HeldVersionMark&) = delete;
    HeldVersionMark& operator=(const HeldVersionMark&) = delete;

private:
    void drop();

    QByteArray m_name;
};

} // namespace klarvis::datafile
