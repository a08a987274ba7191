#include "core/file_steps.h"
#include "core/file_texts.h"
#include "core/held_versions.h"
#include "core/json_data_file.h"
#include "core/save_steps.h"
#include "core/set_aside_steps.h"
#include "core/temporaries.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

// Numbers above this are no set-aside name of ours; it keeps the count far from overflowing.
constexpr int kHighestAsideNumber = 1000000;

QString asideName(const QString& path, int number, QLatin1String suffix)
{
    return number == 0 ? path + suffix : path + suffix + QLatin1Char('.') + QString::number(number);
}

// The numbers of the set-aside names of `path` (0 for "<path>.kaputt", n for "<path>.kaputt.n"),
// whatever lies there, from one read of the folder.
std::vector<int> takenAsides(const QString& path, QLatin1String suffix)
{
    const QFileInfo info(path);
    const QString prefix = info.fileName() + suffix;
    const QByteArray nativePrefix = QFile::encodeName(prefix);
    std::vector<int> taken;
    DIR* folder = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    if (folder == nullptr)
        return taken;
    const auto closeFolder = qScopeGuard([folder] { ::closedir(folder); });
    while (const struct dirent* entry = ::readdir(folder)) {
        if (std::strncmp(entry->d_name, nativePrefix.constData(), size_t(nativePrefix.size())) != 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const QStringView rest = QStringView(name).mid(prefix.size());
        if (rest.isEmpty()) {
            taken.push_back(0);
            continue;
        }
        const QStringView digits = rest.mid(1);
        if (!rest.startsWith(QLatin1Char('.')) || digits.isEmpty() || digits.size() > 7 || digits.startsWith(u'0')
            || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        const int number = digits.toInt();
        if (number <= kHighestAsideNumber)
            taken.push_back(number);
    }
    return taken;
}

// The highest number among the set-aside names of `path`; -1 when there is none.
int highestSetAside(const QString& path, QLatin1String suffix)
{
    const std::vector<int> taken = takenAsides(path, suffix);
    return taken.empty() ? -1 : *std::max_element(taken.begin(), taken.end());
}

// The first number to try for a new set-aside name of `path`: after the highest one taken, or,
// when the numbers above it are used up, the lowest one free below it, so that a stray name at the
// top never keeps a version from being kept. Found in the one read of the folder, however many
// names are taken.
int firstFreeAside(const QString& path, QLatin1String suffix)
{
    std::vector<int> taken = takenAsides(path, suffix);
    if (taken.empty())
        return 0;
    std::sort(taken.begin(), taken.end());
    if (taken.back() < kHighestAsideNumber)
        return taken.back() + 1;
    int free = 0;
    for (const int number : taken) {
        if (number > free)
            break;
        free = number + 1;
    }
    return free;
}

} // namespace

SetAside failedAside(int error)
{
    SetAside result;
    result.systemError = error;
    result.error = systemError(error);
    return result;
}

SetAside setAside(const QString& path, QLatin1String suffix)
{
    return setAsideEntry(path, path, suffix);
}

SetAside setAsideEntry(const QString& entry, const QString& path, QLatin1String suffix)
{
    return setAsideEntry(entry, path, suffix, NamingStep());
}

SetAside setAsideEntry(const QString& entry, const QString& path, QLatin1String suffix, const NamingStep& naming)
{
    SetAside result;
    const QByteArray from = QFile::encodeName(entry);
    struct stat info = {};
    if (::lstat(from.constData(), &info) != 0) {
        // Nothing there, also when a file stands where its folder would be.
        result.ok = errno == ENOENT || errno == ENOTDIR;
        return result.ok ? result : failedAside(errno);
    }
    int number = firstFreeAside(path, suffix);
    for (int attempt = 0; attempt < kAsideAttempts && number <= kHighestAsideNumber; ++attempt, ++number) {
        const QString target = asideName(path, number, suffix);
        if (naming)
            naming(target);
        const int error = renameNoReplace(from, QFile::encodeName(target));
        if (error == 0) {
            result.ok = true;
            result.path = target;
            return result;
        }
        if (error != EEXIST && error != ENOTEMPTY)
            return failedAside(error);
    }
    return failedAside(EEXIST);
}

SetAside linkAsideEntry(const QString& entry, const QString& path, QLatin1String suffix, const NamingStep& naming)
{
    const QByteArray from = QFile::encodeName(entry);
    int number = firstFreeAside(path, suffix);
    for (int attempt = 0; attempt < kAsideAttempts && number <= kHighestAsideNumber; ++attempt, ++number) {
        const QString target = asideName(path, number, suffix);
        if (naming)
            naming(target);
        if (const int refused = atSaveStep(SaveStep::Link); refused != 0)
            return failedAside(refused);
        // A link replaces nothing: a taken name fails.
        if (::link(from.constData(), QFile::encodeName(target).constData()) == 0) {
            SetAside result;
            result.ok = true;
            result.path = target;
            return result;
        }
        if (errno != EEXIST)
            return failedAside(errno);
    }
    return failedAside(EEXIST);
}

SetAside copyAside(const QString& path, const QByteArray& bytes, QLatin1String suffix, mode_t mode)
{
    SetAside result;
    const int highest = highestSetAside(path, suffix);
    // Another program's version written again is kept again: each is one to say.
    if (highest >= 0 && suffix != HeldVersions::kOtherVersionSuffix) {
        const QString newest = asideName(path, highest, suffix);
        // Only a file of its own: a link's target may change after it was compared.
        struct stat info = {};
        const bool plainFile = ::lstat(QFile::encodeName(newest).constData(), &info) == 0 && S_ISREG(info.st_mode);
        const FileBytes held = plainFile ? readRegularFile(newest, bytes.size()) : FileBytes();
        if (held.status == ReadStatus::Ok && held.bytes == bytes) {
            result.ok = true;
            result.path = newest;
            return result;
        }
    }
    // The copy is written whole under a temporary name of the program's own (which the start
    // removes when a run ended inside this step) and only then takes its set-aside name: a
    // set-aside name never stands for a part of a copy.
    QByteArray temporary;
    const int fd = createTemporary(path, 0600, temporary);
    if (fd < 0)
        return failedAside(errno);
    int error = writeAllTo(fd, bytes);
    if (error == 0 && mode != 0600 && ::fchmod(fd, mode & 0777) != 0)
        error = errno;
    const int closed = syncAndClose(fd);
    if (error == 0)
        error = closed;
    if (error != 0) {
        dropTemporary(temporary);
        return failedAside(error);
    }
    int number = firstFreeAside(path, suffix);
    for (int attempt = 0; attempt < kAsideAttempts && number <= kHighestAsideNumber; ++attempt, ++number) {
        const QString target = asideName(path, number, suffix);
        // Nothing of that name is replaced, least of all through a link.
        error = renameNoReplace(temporary, QFile::encodeName(target));
        if (error == EEXIST || error == ENOTEMPTY)
            continue;
        if (error != 0)
            break;
        releaseTemporary(temporary);
        result.ok = true;
        result.path = target;
        return result;
    }
    dropTemporary(temporary);
    return failedAside(error != 0 ? error : EEXIST);
}

SetAside keepAside(const QString& path, qint64 maxBytes)
{
    const FileBytes file = readRegularFile(path, maxBytes);
    if (file.status == ReadStatus::Ok)
        return copyAside(path, file.bytes);
    return setAside(path);
}

QString foreignEntryReason(const QString& path, Names names)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    if (S_ISREG(info.st_mode))
        return names == Names::OnlyOne && info.st_nlink > 1 ? namesText(info.st_nlink) : QString();
    if (S_ISLNK(info.st_mode))
        return linkText(path);
    return notRegularText(info.st_mode);
}

QString setAsideSuffix(const QString& original, const QString& setAsidePath)
{
    return setAsidePath.startsWith(original) ? setAsidePath.mid(original.size()) : setAsidePath;
}

QString setAsideOriginal(const QString& setAsidePath)
{
    static const QRegularExpression suffix(QStringLiteral("\\.kaputt(\\.[1-9][0-9]{0,6})?$"));
    const QRegularExpressionMatch match = suffix.match(setAsidePath);
    return match.hasMatch() ? setAsidePath.left(match.capturedStart()) : setAsidePath;
}

bool moveAside(const QString& path, const QString& logTag)
{
    // What lies there is named as what it is: a link, a folder, a pipe is no unreadable file.
    const QString foreign = foreignEntryReason(path);
    const QString what = foreign.isEmpty() ? QStringLiteral("Unlesbare Datei") : foreign;
    const SetAside aside = setAside(path);
    if (aside.ok && !aside.path.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag) << what
                             << "beiseitegelegt:" << quotedPath(aside.path);
    } else if (!aside.ok) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag) << what
                             << "nicht beiseitelegbar, wird nicht ueberschrieben:" << quotedPath(path)
                             << QStringLiteral("(%1)").arg(aside.error);
    }
    return aside.ok;
}

SetAside keepAsideForSave(const QString& path, const QString& logTag, qint64 maxBytes)
{
    const SetAside kept = keepAside(path, maxBytes);
    if (kept.ok && !kept.path.isEmpty()) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag)
                             << "Nicht ganz gelesene Datei vor dem Speichern beiseitegelegt:" << quotedPath(kept.path);
    } else if (!kept.ok) {
        qWarning().noquote() << QStringLiteral("[%1]").arg(logTag)
                             << "Nicht ganz gelesene Datei nicht beiseitelegbar, wird nicht ueberschrieben:"
                             << quotedPath(path) << QStringLiteral("(%1)").arg(kept.error);
    }
    return kept;
}

QString newestSetAside(const QString& path)
{
    const int highest = highestSetAside(path, kAsideSuffix);
    return highest < 0 ? QString() : asideName(path, highest, kAsideSuffix);
}

} // namespace klarvis::datafile
