#include "core/held_version_keep.h"

#include "core/temporaries.h"

#include <QFile>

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

HeldVersionMark::HeldVersionMark(const QString& path)
{
    if (linkTemporary(QFile::encodeName(path), path, m_name) != 0)
        return;
    if (!HeldVersions::instance().isHeldVersion(path, QFile::decodeName(m_name)))
        drop();
}

HeldVersionMark::~HeldVersionMark()
{
    drop();
}

void HeldVersionMark::drop()
{
    if (m_name.isEmpty())
        return;
    ::unlink(m_name.constData());
    releaseTemporary(m_name);
    m_name.clear();
}

} // namespace klarvis::datafile
