#pragma once

#include "core/json_data_file.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace klarvis::datafile {

// The one read of a data list (settings, telescope list, focus presets, catalogues), in the one
// order every store needs: read within the bound, hold what was read as the version the program
// knows before anything can save over it, let the store take what it can, hold the list as read
// whole only when it took all of it, and keep a damaged list's copy beside it before the store
// says so. A store only checks its shape.

// What becomes of a list that was read but not taken whole (broken, or content the store could
// not take): a copy beside it now, so that the window can say where it lies; or left to the caller
// (a list said once already, the settings with their backup).
enum class DamagedCopy { Now, Left };

struct DataListRead
{
    ReadResult read;
    // Where the content departs from what the store took (an Ok read only); empty when it took all.
    QString notTaken;
    // The copy of a damaged list made beside it; not `ok` when none was made (nothing was read, the
    // copy was left to the caller, or it failed: then the list is kept aside before the next save).
    SetAside copy;

    bool whole() const
    {
        return read.status == ReadStatus::Ok && notTaken.isEmpty();
    }
    // Read, but not whole: unopenable, broken, or not all of it taken.
    bool damaged() const
    {
        return read.status != ReadStatus::Missing && !whole();
    }
};

// Reads the list at `path`; an object goes to `take`, which takes what it can into the store and
// returns where the content departs from what it takes (empty: all of it). The store logs and says
// what it found, in its own words.
DataListRead readDataList(const QString& path, qint64 maxBytes,
                          const std::function<QString(const QJsonObject& object)>& take,
                          DamagedCopy damaged = DamagedCopy::Now);

} // namespace klarvis::datafile
