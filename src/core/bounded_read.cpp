/*
 * Reads whole files into memory up to a byte bound and reports failures as a status with a text.
 * The two public readers differ only in whether links are accepted, and the JSON reader builds on
 * the lenient one. Checks run on the path first and again on the open descriptor, because the
 * entry may change in between.
 */
#include "core/file_texts.h"
#include "core/json_data_file.h"
#include "core/own_version_record.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

// `own`: only a regular file with this one name, no link of either kind.
FileBytes readFile(const QString& path, qint64 maxBytes, bool allowCut, bool own)
{
    FileBytes result;
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0) {
        // A missing file is not given an error text: the result goes back with its initial status.
        if (errno != ENOENT) {
            result.status = ReadStatus::Unopenable;
            result.error = systemError(errno);
        }
        return result;
    }
    // Set ahead of the checks, so that every early return from here on reports a failure; only a
    // finished read changes it to Ok.
    result.status = ReadStatus::Unopenable;
    // Has to come before the stat below, which follows the link and would hide it.
    if (own && S_ISLNK(info.st_mode)) {
        result.error = linkText(path);
        return result;
    }
    // A symbolic link counts as what it leads to; one that leads nowhere cannot be read.
    if (::stat(native.constData(), &info) != 0) {
        result.error = systemError(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = notRegularText(info.st_mode);
        return result;
    }
    // Non-blocking, so a pipe swapped in after the check still cannot hold the open.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (own ? O_NOFOLLOW : 0));
    if (fd < 0) {
        // With O_NOFOLLOW, ELOOP means that a link took the name after the lstat, so it gets the
        // same text as the earlier check.
        result.error = errno == ELOOP && own ? linkText(path) : systemError(errno);
        return result;
    }
    // Judges the file actually opened, whatever the path led to before; the link count and
    // identity below come from this look too.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = notRegularText(info.st_mode);
        ::close(fd);
        return result;
    }
    if (own && info.st_nlink > 1) {
        result.error = namesText(info.st_nlink);
        ::close(fd);
        return result;
    }
    // The size is not trusted: the file may grow while it is read. One byte past the bound
    // tells that there is more.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        // A full buffer means either that the bound is passed or that the file outgrew its
        // reported size. With maxBytes 100 and a 150-byte file the buffer holds 101; once those
        // are read, used exceeds 100 and the loop ends.
        if (used == bytes.size()) {
            if (used > maxBytes)
                break;
            // Doubling keeps the number of resizes low, and the added 4096 helps files that report
            // size 0. The cap still leaves room for the one byte past the bound.
            bytes.resize(qsizetype(std::min<qint64>(used * 2 + 4096, maxBytes + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = systemError(errno);
            ::close(fd);
            return result;
        }
        if (got == 0)
            break;
        used += got;
    }
    // Taken while the descriptor is open, so the birth time belongs to the file that was read.
    const FileIdentity read{info.st_dev, info.st_ino, birthTimeOf(fd)};
    ::close(fd);
    if (used > maxBytes) {
        if (!allowCut) {
            result.error = QStringLiteral("groesser als %1 Bytes").arg(maxBytes);
            return result;
        }
        // Drops the extra byte, so a cut result holds exactly maxBytes bytes.
        result.cut = true;
        used = maxBytes;
    }
    bytes.truncate(qsizetype(used));
    result.status = ReadStatus::Ok;
    result.bytes = bytes;
    result.file = read;
    return result;
}

} // namespace

FileBytes readRegularFile(const QString& path, qint64 maxBytes, bool allowCut)
{
    return readFile(path, maxBytes, allowCut, false);
}

FileBytes readOwnFile(const QString& path, qint64 maxBytes, bool allowCut)
{
    return readFile(path, maxBytes, allowCut, true);
}

bool isRegularFile(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

ReadResult readObject(const QString& path, qint64 maxBytes)
{
    ReadResult result;
    const FileBytes file = readRegularFile(path, maxBytes);
    if (file.status != ReadStatus::Ok) {
        result.status = file.status;
        result.error = file.error;
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.bytes, &parseError);
    // Valid JSON with an array at the top parses without error but is still Broken here; the text
    // and file identity go along with the failure.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        result.status = ReadStatus::Broken;
        result.text = file.bytes;
        result.error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                    : QStringLiteral("kein JSON-Objekt");
        result.offset = parseError.offset;
        result.file = file.file;
        return result;
    }
    result.status = ReadStatus::Ok;
    result.object = doc.object();
    result.text = file.bytes;
    result.file = file.file;
    return result;
}

} // namespace klarvis::datafile
