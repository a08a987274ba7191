#include "core/held_versions.h"

#include <QCryptographicHash>
#include <QDebug>

namespace klarvis::datafile {

namespace {

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString quoted(const QString& path)
{
    return QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace

HeldVersions& HeldVersions::instance()
{
    static HeldVersions versions;
    return versions;
}

void HeldVersions::holdRead(const QString& path, const ReadResult& read, bool whole)
{
    Held held;
    switch (read.status) {
    case ReadStatus::Missing: held.known = true; break;
    case ReadStatus::Unopenable: break;
    case ReadStatus::Broken:
    case ReadStatus::Ok:
        held.known = true;
        held.present = true;
        held.digest = digestOf(read.text);
        break;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_held[path] = held;
    }
    if (whole && read.status == ReadStatus::Ok)
        markWhole(path);
}

QStringList HeldVersions::wholeSoFar() const
{
    const std::lock_guard lock(m_mutex);
    return m_wholeSoFar;
}

void HeldVersions::clear()
{
    const std::lock_guard lock(m_mutex);
    m_held.clear();
    m_wholeSoFar.clear();
}

SetAside HeldVersions::keepOtherVersion(const QString& path)
{
    SetAside result;
    result.ok = true;
    Held held;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_held.find(path);
        if (found == m_held.end())
            return result;
        held = found->second;
    }
    if (!held.known)
        return result;
    // The whole file, whatever its size: a bound would let a grown file pass for another one it
    // is not, and what does not read is moved aside as it is.
    const FileBytes now = readRegularFile(path, kMaxProfilesFileBytes);
    // Taken away meanwhile: nothing to keep.
    if (now.status == ReadStatus::Missing)
        return result;
    if (now.status == ReadStatus::Ok && held.present && digestOf(now.bytes) == held.digest)
        return result;
    const SetAside kept = now.status == ReadStatus::Ok ? copyAside(path, now.bytes, kOtherVersionSuffix)
                                                       : setAside(path, kOtherVersionSuffix);
    if (!kept.ok) {
        qWarning().noquote() << "[Datei] Von anderer Seite geaenderte Datei nicht beiseitelegbar, wird nicht"
                             << "ueberschrieben:" << quoted(path) << QStringLiteral("(%1)").arg(kept.error);
        return kept;
    }
    qWarning().noquote() << "[Datei] Von anderer Seite geaenderte Datei vor dem Speichern beiseitegelegt:"
                         << quoted(path) << "->" << quoted(kept.path);
    emit otherVersionKept(path, kept.path);
    return kept;
}

void HeldVersions::saved(const QString& path, const QByteArray& digest)
{
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_held.find(path);
        if (found == m_held.end())
            return;
        found->second = Held{true, true, digest};
    }
    markWhole(path);
}

void HeldVersions::markWhole(const QString& path)
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_wholeSoFar.contains(path))
            m_wholeSoFar.append(path);
    }
    emit versionWhole(path);
}

} // namespace klarvis::datafile
