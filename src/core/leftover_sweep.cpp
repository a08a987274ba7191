#include "core/file_texts.h"
#include "core/json_data_file.h"
#include "core/temporaries.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <optional>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

// Test seam: stamps the sweep's own new file in place of futimens(fd, nullptr).
std::function<int(int fd)>& sweepTouch()
{
    static std::function<int(int fd)> touch;
    return touch;
}

// The time now on the clock of the file system that holds `path`'s folder: a new file of the
// program's own is made beside `path` (under a temporary name of `path`'s, which the sweep of
// `path`'s leftovers takes should the run end here), touched, so that the file system stamps it as
// it stamps every file written there, read back and removed. False with a log line when no such
// file can be made there: then nothing there is known to be quiet.
bool fileSystemNow(const QString& path, struct timespec& now)
{
    QByteArray probe;
    const int fd = createTemporary(path, 0600, probe);
    if (fd < 0) {
        qWarning().noquote() << "[Datei] Reste neben" << quotedPath(path)
                             << "bleiben: keine Vergleichsdatei fuer die Uhr des Dateisystems anlegbar"
                             << QStringLiteral("(%1)").arg(systemError(errno));
        return false;
    }
    const std::function<int(int)>& touch = sweepTouch();
    struct stat info = {};
    int error = (touch ? touch(fd) : ::futimens(fd, nullptr)) == 0 ? 0 : errno;
    if (error == 0 && ::fstat(fd, &info) != 0)
        error = errno;
    ::close(fd);
    dropTemporary(probe);
    if (error != 0) {
        qWarning().noquote() << "[Datei] Reste neben" << quotedPath(path)
                             << "bleiben: die Uhr des Dateisystems liess sich nicht lesen"
                             << QStringLiteral("(%1)").arg(systemError(error));
        return false;
    }
    now = info.st_mtim;
    return true;
}

// `path` without the program's temporary mark and what follows it: the file a temporary stands for.
QString temporaryOwner(const QString& path)
{
    const qsizetype mark = path.lastIndexOf(kTemporaryMark);
    return mark > 0 ? path.left(mark) : path;
}

} // namespace

bool removeLeftover(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // The clock is read only for what could be a leftover at all.
    if (::lstat(native.constData(), &info) != 0 || !isOwnFileOfOneName(info))
        return false;
    struct timespec now = {};
    return fileSystemNow(temporaryOwner(path), now) && removeIfLeftover(native, now);
}

void setSweepTouchForTest(std::function<int(int fd)> touch)
{
    sweepTouch() = std::move(touch);
}

QStringList removeSaveLeftovers(const QString& folder, const QString& fileName)
{
    return removeSaveLeftovers(folder, [&fileName](const QString& name) { return name == fileName; });
}

QStringList removeSaveLeftovers(const QString& folder, const std::function<bool(const QString& fileName)>& isOwnName)
{
    // Only the program's own mark: a user's copy beside the file ("<name>.backup", "<name>.Sicher")
    // looks like what a general temporary file would leave, but is the user's.
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z0-9]{%1}$").arg(kTemporaryLetters));
    QStringList removed;
    const QDir dir(folder);
    const QStringList candidates = dir.entryList({QStringLiteral("*") + kTemporaryMark + QStringLiteral("*")},
                                                 QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The file system's clock, read once per sweep and only when something may go.
    std::optional<bool> clockRead;
    struct timespec now = {};
    for (const QString& name : candidates) {
        const qsizetype markAt = name.size() - kTemporaryLetters - kTemporaryMark.size();
        if (markAt < 1 || QStringView(name).mid(markAt, kTemporaryMark.size()) != kTemporaryMark
            || !letters.match(QStringView(name).mid(markAt + kTemporaryMark.size())).hasMatch()
            || !isOwnName(name.left(markAt)))
            continue;
        const QByteArray native = QFile::encodeName(dir.filePath(name));
        struct stat info = {};
        if (::lstat(native.constData(), &info) != 0 || !isOwnFileOfOneName(info))
            continue;
        if (!clockRead)
            clockRead = fileSystemNow(dir.filePath(name.left(markAt)), now);
        if (!*clockRead)
            break;
        if (removeIfLeftover(native, now))
            removed.append(name);
    }
    return removed;
}

} // namespace klarvis::datafile
