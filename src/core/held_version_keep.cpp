#include "core/held_version_keep.h"

#include "core/own_version_record.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

SetAside keepDisplaced(const QString& path, const QString& kept, HeldVersions::Occasion occasion)
{
    HeldVersions& versions = HeldVersions::instance();
    SetAside result;
    result.ok = true;
    if (versions.isHeldVersion(path, kept)) {
        ::unlink(QFile::encodeName(kept).constData());
        return result;
    }
    result.path = kept;
    versions.reportKept(path, result, occasion);
    return result;
}

HeldVersionMark::HeldVersionMark(const QString& path, const QByteArray& newVersion, const QByteArray& newDigest,
                                 qint64 newSize)
    : m_path(path)
{
    QList<OwnVersion> versions;
    QByteArray digest;
    qint64 size = 0;
    struct stat info = {};
    // Whatever lies there now: where it is no longer the version held, its bytes prove nothing.
    if (HeldVersions::instance().heldBytes(path, digest, size)
        && ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode))
        versions.append({digest, size, info.st_dev, info.st_ino, true});
    if (!newVersion.isEmpty() && ::lstat(newVersion.constData(), &info) == 0 && S_ISREG(info.st_mode))
        versions.append({newDigest, newSize, info.st_dev, info.st_ino, false});
    if (!versions.isEmpty())
        m_recorded = recordOwnVersions(path, versions);
}

HeldVersionMark::~HeldVersionMark()
{
    if (m_recorded)
        dropOwnVersions(m_path);
}

} // namespace klarvis::datafile
