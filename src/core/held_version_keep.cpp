/*
 * Decides whether a file that a save or a removal displaced is the very one the program held, and
 * removes it only on that proof. The constructor notes the held version and keeps its file open.
 * recordFor and takeAway write down the names the versions may take, before a file takes them.
 * keepDisplaced judges the kept file and reports what stays. The destructor drops the written
 * record, so the object has to outlive the renames and the compare.
 */
#include "core/held_version_keep.h"

#include "core/file_steps.h"
#include "core/temporaries.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

SetAside keepDisplaced(const QString& path, const QString& kept, OwnVersionRecord& record,
                       HeldVersions::Occasion occasion)
{
    SetAside result;
    result.ok = true;
    result.path = kept;
    if (record.isHeldFile(kept)) {
        // The file is judged here under its kept name and again by takeAway under a temporary one,
        // since another program may rename its own file onto the kept name in between.
        result.path = record.takeAway(kept, [&record](const QString& entry) { return record.isHeldFile(entry); });
        if (result.path.isEmpty())
            return result;
    }
    HeldVersions::instance().reportKept(path, result, occasion);
    return result;
}

std::optional<OwnVersion> heldVersionAsItLies(const QString& path)
{
    QByteArray digest;
    qint64 size = 0;
    FileIdentity file;
    struct stat info = {};
    const QByteArray native = QFile::encodeName(path);
    // lstat does not follow links, so a link put at the name is no regular file here and yields no
    // version.
    if (!HeldVersions::instance().heldVersion(path, &digest, &size, &file) || ::lstat(native.constData(), &info) != 0
        || !S_ISREG(info.st_mode))
        return std::nullopt;
    const QString born = birthTimeOf(native);
    // Only the very file the program read or wrote: another one put at the name since (the user's
    // copy of the same bytes among them) is no version of the program's.
    if (file.known() && (file.device != info.st_dev || file.inode != info.st_ino || file.born != born))
        return std::nullopt;
    return OwnVersion{digest, size, info.st_dev, info.st_ino, true, born, {}};
}

OwnVersionRecord::OwnVersionRecord(const QString& path, const QByteArray& newVersion, const QByteArray& newDigest,
                                   qint64 newSize)
    : m_path(path)
{
    if (const std::optional<OwnVersion> held = heldVersionAsItLies(path)) {
        m_versions.append(*held);
        // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps a pipe put at the name since the look
        // from blocking the open.
        m_heldFd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat opened = {};
        // Only the file the version was taken of; what took the name since proves nothing.
        if (m_heldFd >= 0
            && (::fstat(m_heldFd, &opened) != 0 || opened.st_dev != held->device || opened.st_ino != held->inode)) {
            ::close(m_heldFd);
            // With -1 isHeldFile answers false, so the displaced file is kept instead of removed.
            m_heldFd = -1;
        }
    }
    struct stat info = {};
    if (!newVersion.isEmpty() && ::lstat(newVersion.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        const QStringList temporary{QFileInfo(QFile::decodeName(newVersion)).fileName()};
        // The new version goes last, which newVersionAt relies on. Its temporary name is recorded
        // too, as the bytes lie there until the rename.
        m_versions.append({newDigest, newSize, info.st_dev, info.st_ino, false, birthTimeOf(newVersion), temporary});
    }
}

void OwnVersionRecord::newVersionAt(const QByteArray& newVersion)
{
    struct stat info = {};
    // When the last entry is the held version (wasList), no new version was noted and there is
    // nothing to update.
    if (m_versions.isEmpty() || m_versions.last().wasList || ::lstat(newVersion.constData(), &info) != 0)
        return;
    OwnVersion& version = m_versions.last();
    version.device = info.st_dev;
    version.inode = info.st_ino;
    version.born = birthTimeOf(newVersion);
    version.names = {QFileInfo(QFile::decodeName(newVersion)).fileName()};
    // With m_kept empty, the same kept name no longer counts as already recorded, so the next
    // recordFor writes again.
    m_kept.clear();
}

void OwnVersionRecord::recordFor(const QString& kept)
{
    if (m_versions.isEmpty() || (m_recorded && kept == m_kept))
        return;
    const QString name = QFileInfo(kept).fileName();
    // Names are added to a copy, so those of one record do not pile up in the next.
    QList<OwnVersion> versions = m_versions;
    for (OwnVersion& version : versions) {
        if (!kept.isEmpty())
            version.names.append(name);
        version.names += m_asideNames;
    }
    m_kept = kept;
    // Once a write has succeeded m_recorded stays true even if a later one fails, so the
    // destructor still drops the record.
    m_recorded = recordOwnVersions(m_path, versions).ok() || m_recorded;
}

QString OwnVersionRecord::takeAway(const QString& name, const std::function<bool(const QString&)>& isOwn)
{
    const QByteArray native = QFile::encodeName(name);
    QString letters;
    // bounded(62) gives 0 to 61, which covers the 26 + 26 + 10 characters and never the closing
    // null.
    for (int i = 0; i < kTemporaryLetters; ++i)
        letters += QLatin1Char("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"[QRandomGenerator::global()->bounded(62)]);
    const QString aside = m_path + kTemporaryMark + letters;
    m_asideNames = {QFileInfo(aside).fileName()};
    QList<OwnVersion> versions = m_versions;
    for (OwnVersion& version : versions) {
        if (!m_kept.isEmpty())
            version.names.append(QFileInfo(m_kept).fileName());
        version.names += m_asideNames;
    }
    const bool recorded = recordOwnVersions(m_path, versions).ok();
    m_recorded = recorded || m_recorded;
    // Without the record no start could tell the file there from another's: it stays.
    if (!recorded || renameNoReplace(native, QFile::encodeName(aside)) != 0) {
        struct stat info = {};
        return ::lstat(native.constData(), &info) == 0 ? name : QString();
    }
    // isOwn gets the temporary name, as the file lies there now. A failed unlink takes the same
    // way back as another's file.
    if (isOwn(aside) && ::unlink(QFile::encodeName(aside).constData()) == 0)
        return QString();
    // Another's file after all: back at a kept name, never left under the temporary one.
    if (renameNoReplace(QFile::encodeName(aside), native) == 0)
        return name;
    // The old name could not be taken back, for instance because it is in use again: the next free
    // ".fremd" name is tried, and if that fails the caller learns the temporary name.
    const SetAside back = setAsideEntry(aside, m_path, HeldVersions::kOtherVersionSuffix);
    return back.ok && !back.path.isEmpty() ? back.path : aside;
}

bool OwnVersionRecord::isHeldFile(const QString& entry) const
{
    struct stat held = {};
    // The first entry is the held version only when wasList says so; without a held one the list
    // starts with the new version.
    if (m_heldFd < 0 || m_versions.isEmpty() || !m_versions.first().wasList || ::fstat(m_heldFd, &held) != 0)
        return false;
    const int fd =
        ::open(QFile::encodeName(entry).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !isOwnFileOfOneName(info) || info.st_dev != held.st_dev
        || info.st_ino != held.st_ino) {
        ::close(fd);
        return false;
    }
    // The same file is not proof enough: writing into it in place keeps device and inode but
    // changes the bytes.
    const OwnVersion& version = m_versions.first();
    return matchesDigest(fd, version.size, version.digest);
}

OwnVersionRecord::~OwnVersionRecord()
{
    if (m_heldFd >= 0)
        ::close(m_heldFd);
    if (m_recorded)
        dropOwnVersions(m_path);
}

} // namespace klarvis::datafile
