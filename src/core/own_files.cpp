/*
 * Tells from an entry's lstat data whether it belongs to the account the process runs as, so a
 * symbolic link is judged itself, not its target.
 */
#include "core/json_data_file.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

bool isOwnFileOfOneName(const struct stat& info)
{
    // A link count of 2 means the file has a second name somewhere, so it fails even if this
    // account owns it.
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid();
}

bool isOwnFolder(const QString& path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::geteuid();
}

bool removeOwnFile(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // Evaluated left to right: unlink runs only once the checks hold, and a missing file gives
    // false.
    return ::lstat(native.constData(), &info) == 0 && isOwnFileOfOneName(info) && ::unlink(native.constData()) == 0;
}

QString notOwnFileReason(const QString& path, bool regularOnly)
{
    struct stat info = {};
    // An empty result also covers an entry that lstat cannot read and, with regularOnly, a folder
    // or link.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || (regularOnly && !S_ISREG(info.st_mode)))
        return QString();
    const QString foreign = foreignEntryReason(path, Names::OnlyOne);
    if (!foreign.isEmpty())
        return foreign;
    return info.st_uid != ::geteuid() ? QStringLiteral("Datei eines anderen Kontos") : QString();
}

} // namespace klarvis::datafile
