#include "core/json_data_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notRegularText(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("Ordner statt Datei");
    return QStringLiteral("keine gewoehnliche Datei");
}

} // namespace

FileBytes readRegularFile(const QString& path, qint64 maxBytes, bool allowCut)
{
    FileBytes result;
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(native.constData(), &info) != 0) {
        if (errno != ENOENT) {
            result.status = ReadStatus::Unopenable;
            result.error = systemError(errno);
        }
        return result;
    }
    result.status = ReadStatus::Unopenable;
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
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = systemError(errno);
        return result;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = notRegularText(info.st_mode);
        ::close(fd);
        return result;
    }
    // The size is not trusted: the file may grow while it is read. One byte past the bound
    // tells that there is more.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == bytes.size()) {
            if (used > maxBytes)
                break;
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
    ::close(fd);
    if (used > maxBytes) {
        if (!allowCut) {
            result.error = QStringLiteral("groesser als %1 Bytes").arg(maxBytes);
            return result;
        }
        result.cut = true;
        used = maxBytes;
    }
    bytes.truncate(qsizetype(used));
    result.status = ReadStatus::Ok;
    result.bytes = bytes;
    return result;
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
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        result.status = ReadStatus::Broken;
        result.error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                    : QStringLiteral("kein JSON-Objekt");
        result.offset = parseError.offset;
        return result;
    }
    result.status = ReadStatus::Ok;
    result.object = doc.object();
    result.text = file.bytes;
    return result;
}

namespace {

QString mismatchIn(const QJsonValue& value, const QJsonValue& model, const QString& where)
{
    if (value.type() != model.type())
        return where.isEmpty() ? QStringLiteral("(oberste Ebene)") : where;
    if (model.isArray()) {
        const QJsonArray modelArray = model.toArray();
        if (modelArray.size() != 1)
            return QString();
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString found = mismatchIn(array.at(i), modelArray.at(0), where + QStringLiteral("[%1]").arg(i));
            if (!found.isEmpty())
                return found;
        }
        return QString();
    }
    if (!model.isObject())
        return QString();
    const QJsonObject modelObject = model.toObject();
    const QJsonObject object = value.toObject();
    const bool isMap = modelObject.size() == 1 && modelObject.contains(QLatin1String("*"));
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const auto modelIt = modelObject.constFind(isMap ? QStringLiteral("*") : it.key());
        if (modelIt == modelObject.constEnd())
            continue;
        const QString path = where.isEmpty() ? it.key() : where + QLatin1Char('.') + it.key();
        const QString found = mismatchIn(it.value(), modelIt.value(), path);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

} // namespace

QString shapeMismatch(const QJsonObject& value, const QJsonObject& model)
{
    return mismatchIn(value, model, QString());
}

QString unknownKey(const QJsonObject& value, const QStringList& known)
{
    for (auto it = value.constBegin(); it != value.constEnd(); ++it) {
        if (!known.contains(it.key()))
            return it.key();
    }
    return QString();
}

bool moveAsideQuietly(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    const QString brokenPath = path + QStringLiteral(".kaputt");
    const QFileInfo brokenInfo(brokenPath);
    if (brokenInfo.isDir() && !brokenInfo.isSymLink())
        QDir(brokenPath).removeRecursively();
    else
        QFile::remove(brokenPath);
    return QDir().rename(path, brokenPath);
}

bool moveAside(const QString& path, const QString& logTag)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    const QString brokenPath = path + QStringLiteral(".kaputt");
    if (moveAsideQuietly(path)) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag)
                             << "Unlesbare Datei beiseitegelegt:" << QStringLiteral("\"%1\"").arg(brokenPath);
        return true;
    }
    qWarning().noquote() << QStringLiteral("[%1]").arg(logTag)
                         << "Unlesbare Datei nicht beiseitelegbar, wird nicht ueberschrieben:"
                         << QStringLiteral("\"%1\"").arg(path);
    return false;
}

WriteResult writeObject(const QString& path, const QJsonObject& object)
{
    return writeBytes(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

bool writeAll(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

WriteResult writeBytes(const QString& path, const QByteArray& text)
{
    WriteResult result;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        result.status = WriteStatus::FolderFailed;
        result.error = folder;
        return result;
    }
    QSaveFile file(path);
    // Unbuffered: a buffered write refused part-way (disk full) fails only inside commit()'s
    // flush, which commit() does not report, and the cut-off text would replace the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.status = WriteStatus::OpenFailed;
        result.error = file.errorString();
        return result;
    }
    if (!writeAll(file, text)) {
        result.status = WriteStatus::ShortWrite;
        result.error = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("nicht alle %1 Bytes geschrieben").arg(text.size());
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.status = WriteStatus::CommitFailed;
        result.error = file.errorString();
    }
    return result;
}

QStringList removeSaveLeftovers(const QString& folder, const QString& fileName)
{
    // What the save file appends to the name; ".kaputt" has the same shape but is the user's.
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    QStringList removed;
    const QDir dir(folder);
    const QStringList candidates =
        dir.entryList({fileName + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : candidates) {
        const QString rest = name.mid(fileName.size());
        if (!suffix.match(rest).hasMatch() || rest == QLatin1String(".kaputt"))
            continue;
        // Only a regular file of its own: no link, no pipe, nothing that only looks like one.
        const QString path = dir.filePath(name);
        struct stat info = {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (QFile::remove(path))
            removed.append(name);
    }
    return removed;
}

} // namespace klarvis::datafile
