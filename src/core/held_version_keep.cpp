#include "core/held_version_keep.h"

#include <QFile>
#include <QFileInfo>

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

std::optional<OwnVersion> heldVersionAsItLies(const QString& path)
{
    QByteArray digest;
    qint64 size = 0;
    struct stat info = {};
    const QByteArray native = QFile::encodeName(path);
    if (!HeldVersions::instance().heldVersion(path, &digest, &size) || ::lstat(native.constData(), &info) != 0
        || !S_ISREG(info.st_mode))
        return std::nullopt;
    return OwnVersion{digest, size, info.st_dev, info.st_ino, true, birthTimeOf(native), {}};
}

OwnVersionRecord::OwnVersionRecord(const QString& path, const QByteArray& newVersion, const QByteArray& newDigest,
                                   qint64 newSize)
    : m_path(path)
{
    if (const std::optional<OwnVersion> held = heldVersionAsItLies(path))
        m_versions.append(*held);
    struct stat info = {};
    if (!newVersion.isEmpty() && ::lstat(newVersion.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        const QStringList temporary{QFileInfo(QFile::decodeName(newVersion)).fileName()};
        m_versions.append({newDigest, newSize, info.st_dev, info.st_ino, false, birthTimeOf(newVersion), temporary});
    }
}

void OwnVersionRecord::recordFor(const QString& kept)
{
    if (m_versions.isEmpty() || (m_recorded && kept == m_kept))
        return;
    const QString name = QFileInfo(kept).fileName();
    QList<OwnVersion> versions = m_versions;
    for (OwnVersion& version : versions)
        version.names.append(name);
    m_kept = kept;
    m_recorded = recordOwnVersions(m_path, versions).ok() || m_recorded;
}

OwnVersionRecord::~OwnVersionRecord()
{
    if (m_recorded)
        dropOwnVersions(m_path);
}

} // namespace klarvis::datafile
