#include "core/data_list_read.h"

#include "core/held_versions.h"

namespace klarvis::datafile {

DataListRead readDataList(const QString& path, qint64 maxBytes,
                          const std::function<QString(const QJsonObject& object)>& take, DamagedCopy damaged)
{
    DataListRead result;
    result.read = readObject(path, maxBytes);
    HeldVersions& versions = HeldVersions::instance();
    // Held before anything else: a save of the store compares with what was read, taken or not.
    versions.holdRead(path, result.read, false);
    if (result.read.status == ReadStatus::Ok)
        result.notTaken = take(result.read.object);
    if (result.whole()) {
        versions.holdRead(path, result.read, true);
        return result;
    }
    if (!result.damaged() || damaged == DamagedCopy::Left || result.read.status == ReadStatus::Unopenable)
        return result;
    result.copy = copyAside(path, result.read.text);
    return result;
}

} // namespace klarvis::datafile
