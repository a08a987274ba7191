#include "core/file_steps.h"
#include "core/file_texts.h"
#include "core/held_versions.h"
#include "core/held_version_keep.h"
#include "core/json_data_file.h"
#include "core/save_steps.h"
#include "core/set_aside_steps.h"
#include "core/temporaries.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace klarvis::datafile {

namespace {

// Test seam: called at each step of a save.
std::function<int(SaveStep)>& saveStepHook()
{
    static std::function<int(SaveStep)> step;
    return step;
}

// Whether a file of another account lies at `native`, which no save replaces.
bool isOtherAccountsFile(const QByteArray& native)
{
    struct stat info = {};
    return ::lstat(native.constData(), &info) == 0 && info.st_uid != ::geteuid();
}

// Gives the file at `from` the name `target` by a link, which replaces nothing, and then takes
// `from`'s name away, but only while it still names the file now at `target`: another program may
// have put a file of its own there in between. 0, or the system's error.
int linkIntoPlace(const QByteArray& from, const QByteArray& target)
{
    int error = atSaveStep(SaveStep::Link);
    if (error == 0)
        error = ::link(from.constData(), target.constData()) == 0 ? 0 : errno;
    if (error != 0)
        return error;
    atSaveStep(SaveStep::Linked);
    struct stat atFrom = {};
    struct stat atTarget = {};
    // Only while the name still holds this account's whole file just linked: what another
    // program put there in between stays.
    if (::lstat(from.constData(), &atFrom) == 0 && ::lstat(target.constData(), &atTarget) == 0
        && S_ISREG(atFrom.st_mode) && atFrom.st_uid == ::geteuid() && atFrom.st_dev == atTarget.st_dev
        && atFrom.st_ino == atTarget.st_ino)
        ::unlink(from.constData());
    return 0;
}

// Puts `from` at the name of the list `path` without replacing what lies there: by the rename made
// for that, else by a link (and `from`'s name goes). A file system with neither (nor the exchange,
// or the save would not be here) leaves only a look and then a rename, which replaces a version
// another program renames in between without a word: that is said, once a run. 0, or the system's
// error (EEXIST when the name is taken).
int renameToListName(const QByteArray& from, const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    int error = renameWithFlag(from, target);
    if (error != EINVAL && error != ENOSYS)
        return error;
    error = linkIntoPlace(from, target);
    if (error == 0)
        return 0;
    if (!isNoLinkError(error) || error == EXDEV)
        return error;
    bool guarded = true;
    error = renameNoReplace(from, target, &guarded);
    if (!guarded)
        HeldVersions::instance().reportUnguarded(path);
    return error;
}

// Makes the folder of `path` and sets aside what a save must not replace: a save replaces only a
// regular file, never writes a link's target instead of the link, and never puts a file in the
// place of a pipe or a device. Such an entry goes aside (the link itself); a folder in the place
// stays, for the open to fail on.
WriteResult prepareSave(const QString& path)
{
    WriteResult result;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        int error = errno;
        // A link in the path that leads in a circle is named as such, whatever the making said.
        struct stat info = {};
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0 && errno == ELOOP)
            error = ELOOP;
        result.status = WriteStatus::FolderFailed;
        result.error = folder;
        result.systemError = writeProblem(folder, error);
        return result;
    }
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        const bool link = S_ISLNK(info.st_mode);
        const QString what = link ? QStringLiteral("Verknuepfung") : QStringLiteral("Fremder Eintrag");
        const SetAside aside = setAside(path);
        if (!aside.ok) {
            result.status = WriteStatus::OpenFailed;
            result.systemError = aside.systemError;
            result.error = QStringLiteral("%1 an Stelle von %2 liess sich nicht beiseitelegen (%3)")
                               .arg(what, quotedPath(path), aside.error);
            qWarning().noquote() << "[Datei]" << result.error;
            return result;
        }
        qWarning().noquote() << "[Datei]" << what << "an Stelle der Datei beiseitegelegt"
                             << (link ? "(ihr Ziel bleibt unberuehrt):" : "(keine gewoehnliche Datei):")
                             << quotedPath(path) << "->" << quotedPath(aside.path);
        HeldVersions::instance().reportSetAside(path, aside.path);
    }
    return result;
}

// Whether the name `name` holds the very file `file` (never followed through a link).
bool holdsFile(const QByteArray& name, const struct stat& file)
{
    struct stat info = {};
    return ::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_dev == file.st_dev
        && info.st_ino == file.st_ino;
}

// Takes the save's own temporary name `name` (made by this run, of random letters) away only
// while it holds `file`, looked at right before. A kept name, which others may know, goes by
// OwnVersionRecord::takeAway instead.
bool unlinkIfHolds(const QByteArray& name, const struct stat& file)
{
    return holdsFile(name, file) && ::unlink(name.constData()) == 0;
}

// Gives `entry` the next free ".fremd" name of `path` (nothing there is replaced), unless the
// test seam fails `step`; `record` names each name before it is tried.
SetAside nameKept(const QString& entry, const QString& path, SaveStep step, OwnVersionRecord& record)
{
    const int error = atSaveStep(step);
    return error != 0 ? failedAside(error)
                      : setAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix,
                                      [&record](const QString& name) { record.recordFor(name); });
}

// Gives the new version at `temporary` the next free ".fremd" name of `path` as a second name,
// for the exchange (should the run end before it, a start proves that kept name the program's own
// by `record` and removes it); where the file system makes no links, the temporary itself takes
// the kept name. `linked` tells which. The record names each kept name before it is tried, so the
// name the version takes is always one recorded.
SetAside nameNewVersion(const QByteArray& temporary, const QString& path, OwnVersionRecord& record, bool& linked)
{
    linked = false;
    const auto naming = [&record](const QString& name) { record.recordFor(name); };
    if (const int error = atSaveStep(SaveStep::Name); error != 0)
        return failedAside(error);
    const QString entry = QFile::decodeName(temporary);
    SetAside named = linkAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix, naming);
    linked = named.ok;
    if (!named.ok && isNoLinkError(named.systemError))
        named = setAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix, naming);
    return named;
}

// What lies at the kept name `kept` where the save had put its new version: another program's
// file renamed onto that name meanwhile. It stays there and is said.
void keepTakenName(const QString& path, const QString& kept)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(kept).constData(), &info) != 0)
        return;
    SetAside taken;
    taken.ok = true;
    taken.path = kept;
    HeldVersions::instance().reportKept(path, taken);
}

// Where the file system does not exchange: what lies at `path` is renamed away to a kept name,
// then the new version at `source` takes the file's name by a link, which fails rather than
// replace what another program renamed in meanwhile (that one goes the same way). A file system
// without links takes a rename that replaces nothing. 0, or the system's error; what was moved
// away is in `moved`; `keptFailed` when what lay there could not be moved away. `record` names the
// kept name the held version goes to.
int moveAwayAndLinkIn(const QString& path, const QByteArray& source, OwnVersionRecord& record, QStringList& moved,
                      bool& keptFailed)
{
    const QByteArray target = QFile::encodeName(path);
    int error = EEXIST;
    for (int attempt = 0; attempt < kAsideAttempts && error == EEXIST; ++attempt) {
        // The version held goes to a name the record names, whoever took the names before.
        const SetAside away = nameKept(path, path, SaveStep::MoveAway, record);
        keptFailed = !away.ok;
        if (!away.ok)
            return away.systemError != 0 ? away.systemError : EIO;
        if (!away.path.isEmpty())
            moved.append(away.path);
        error = atSaveStep(SaveStep::PutInPlace);
        if (error == 0)
            error = linkIntoPlace(source, target);
        if (error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK || error == ENOSYS)
            error = renameToListName(source, path);
    }
    return error;
}

// Without links the kept name was the new version's only name, and another program's file took
// it: the version is written again from `newFd`, still open on it, as a new temporary of the
// program's own (whose name and file replace `temporary` and `newFile`). 0, or the system's error.
int writeAgain(const QString& path, int newFd, QByteArray& temporary, struct stat& newFile)
{
    QByteArray name;
    const int fd = createTemporary(path, 0600, name);
    if (fd < 0)
        return errno;
    int error = ::fchmod(fd, newFile.st_mode & 07777) == 0 ? 0 : errno;
    QByteArray piece(1 << 16, Qt::Uninitialized);
    for (off_t at = 0; error == 0;) {
        const ssize_t got = ::pread(newFd, piece.data(), size_t(piece.size()), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = got == 0 ? 0 : errno;
            break;
        }
        error = writeAllTo(fd, QByteArray::fromRawData(piece.constData(), got));
        at += got;
    }
    struct stat written = {};
    if (error == 0 && ::fstat(fd, &written) != 0)
        error = errno;
    const int closed = syncAndClose(fd);
    if (error == 0)
        error = closed;
    if (error != 0) {
        dropTemporary(name);
        return error;
    }
    releaseTemporary(temporary);
    temporary = name;
    newFile = written;
    return 0;
}

// Puts the whole new version at `temporary` in the place of `path`, keeping what it displaces
// when that is not the version the program holds. The new version first takes a kept name and is
// then exchanged with the file, so that what another program renamed into the place up to the
// very moment of the exchange lies under a kept name from that moment on: a run killed at any
// step leaves it there, where no sweep of leftovers takes it. Each step acts on a name only while
// it holds the file the save put there, looked at right before and after: another program's file
// renamed onto the kept name is kept where it lies, never exchanged into the list's place, and
// the new version's last name never goes unless the list's name holds it. A program that writes
// into the file itself can still land its bytes in the old file after the compare; nothing short
// of its cooperation closes that. 0, or the system's error, with nothing changed at `path` but
// what was said; `keptFailed` tells a failure to keep from a failure to write; `newFile` is the
// file of the new version.
int replaceKeeping(const QString& path, QByteArray& temporary, const QByteArray& digest, qint64 size,
                   bool& keptFailed, struct stat& newFile)
{
    const QByteArray target = QFile::encodeName(path);
    if (::lstat(temporary.constData(), &newFile) != 0 || !S_ISREG(newFile.st_mode))
        return errno != 0 ? errno : EIO;
    // Open on the new version for as long as the save runs: where its only name is taken from
    // it, it is written again from here.
    const int newFd = ::open(temporary.constData(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (newFd < 0)
        return errno;
    const auto closeNew = qScopeGuard([newFd] { ::close(newFd); });
    OwnVersionRecord record(path, temporary, digest, size);
    // The new version lost its only name (no links): written again, it goes on as a new file.
    const auto takeAgain = [&] {
        const int error = writeAgain(path, newFd, temporary, newFile);
        if (error == 0)
            record.newVersionAt(temporary);
        return error;
    };
    bool linked = false;
    SetAside named;
    // Another program's file took the kept name: it stays there and is said, and the new version
    // takes another. Without links that name was its only one: it is written again. 0, or the
    // system's error.
    const auto leaveTakenName = [&] {
        keepTakenName(path, named.path);
        named = SetAside();
        return linked ? 0 : takeAgain();
    };
    int error = EEXIST;
    bool exchanged = false;
    for (int attempt = 0; attempt < kAsideAttempts && error == EEXIST; ++attempt) {
        if (named.path.isEmpty()) {
            named = nameNewVersion(temporary, path, record, linked);
            keptFailed = !named.ok;
            if (!named.ok)
                return named.systemError != 0 ? named.systemError : EIO;
        }
        const QByteArray kept = QFile::encodeName(named.path);
        error = atSaveStep(SaveStep::Exchange);
        if (error == 0 && !holdsFile(kept, newFile)) {
            // Another program renamed a file of its own onto the kept name: it stays there.
            if ((error = leaveTakenName()) != 0)
                return error;
            error = EEXIST;
            continue;
        }
        if (error == 0
            && ::renameat2(AT_FDCWD, kept.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0)
            error = errno;
        exchanged = error == 0;
        if (exchanged && !holdsFile(target, newFile)) {
            // The kept name changed hands between the look and the exchange: the exchange goes
            // back, which puts the list where it was and the other file at its kept name.
            exchanged = false;
            if (::renameat2(AT_FDCWD, kept.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0)
                return errno;
            if ((error = leaveTakenName()) != 0)
                return error;
            error = EEXIST;
            continue;
        }
        // Nothing there: the new version takes the name, unless another program's takes it first.
        if (error == ENOENT && holdsFile(kept, newFile))
            error = renameToListName(kept, path);
    }
    if (exchanged) {
        atSaveStep(SaveStep::Compare);
        keepDisplaced(path, named.path, record);
    }
    if (exchanged || error == 0) {
        // The new version is in place; its temporary name goes, but only while the list's name
        // holds it: where another program's file took the list's name at once, the new version
        // stays under a kept name.
        if (linked && holdsFile(target, newFile))
            unlinkIfHolds(temporary, newFile);
        else if (linked && holdsFile(temporary, newFile)) {
            const QString entry = QFile::decodeName(temporary);
            const SetAside aside = setAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix);
            qWarning().noquote() << "[Datei] Gespeicherte Fassung nicht mehr an ihrem Platz, sie bleibt unter"
                                 << quotedPath(aside.ok && !aside.path.isEmpty() ? aside.path : entry);
        }
        return 0;
    }
    if (named.path.isEmpty())
        return error;
    const QByteArray kept = QFile::encodeName(named.path);
    // The new version's second name goes by the record's temporary name: whatever another
    // program renames onto it meanwhile stays.
    const auto takeSecondName = [&] {
        const QString left = record.takeAway(
            named.path, [&newFile](const QString& entry) { return holdsFile(QFile::encodeName(entry), newFile); });
        if (!left.isEmpty())
            keepTakenName(path, left);
    };
    if (error != EINVAL && error != ENOSYS) {
        takeSecondName();
        return error;
    }
    // A file system that does not exchange (network folders): the new version goes back to its
    // temporary name, which leaves the kept names to what is moved away. Only while the kept name
    // holds it: another program's file there stays, and is said.
    bool stillKept = false;
    if (linked) {
        takeSecondName();
    } else if (!holdsFile(kept, newFile)) {
        keepTakenName(path, named.path);
        if (const int again = takeAgain(); again != 0)
            return again;
    } else {
        stillKept = renameNoReplace(kept, temporary) != 0;
    }
    const QByteArray source = stillKept ? kept : temporary;
    QStringList moved;
    error = moveAwayAndLinkIn(path, source, record, moved, keptFailed);
    if (error != 0) {
        // A kept name goes by the record's temporary name, as the second name above does.
        if (stillKept)
            takeSecondName();
        else
            unlinkIfHolds(source, newFile);
        // The file's place is not left empty: the last version moved away goes back.
        if (!moved.isEmpty() && renameToListName(QFile::encodeName(moved.last()), path) == 0)
            moved.removeLast();
    }
    for (const QString& away : std::as_const(moved)) {
        // Without the new version in place, even the program's own old one stays.
        if (error == 0 || !record.isHeldFile(away))
            keepDisplaced(path, away, record);
        else
            qWarning().noquote() << "[Datei] Fassung des Programms bleibt unter" << quotedPath(away);
    }
    return error;
}

} // namespace

WriteResult writeObject(const QString& path, const QJsonObject& object)
{
    return writeBytes(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

SaveFile::SaveFile(const QString& path, Kind kind)
    : m_path(path)
    , m_kind(kind)
{
}

SaveFile::~SaveFile()
{
    cancel();
}

WriteResult SaveFile::open()
{
    cancel();
    m_error.clear();
    m_digest.reset();
    m_written = 0;
    WriteResult result = prepareSave(m_path);
    if (!result.ok()) {
        m_error = result.error;
        return result;
    }
    const QByteArray native = QFile::encodeName(m_path);
    struct stat info = {};
    int error = atSaveStep(SaveStep::Look);
    bool exists = error == 0 && ::lstat(native.constData(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else if (exists && info.st_uid != ::geteuid()) {
        // Another account's file stays as it is, whatever its mode lets this one do.
        error = EACCES;
        result.otherAccountsFile = m_path;
    } else if (exists) {
        // A file the user made read-only stays as it is, although its folder would let it be
        // replaced; one that another program removed meanwhile is written anew.
        error = atSaveStep(SaveStep::Check);
        if (error == 0 && ::access(native.constData(), W_OK) != 0)
            error = errno;
        if (error == ENOENT) {
            exists = false;
            error = 0;
        }
    }
    // A new file gets the permissions the user's mask leaves; a replacement those of the file it
    // replaces, and no one else may read it before. Only a regular file hands its mode on: a link
    // put at the name since the look before (whose mode says nothing) is replaced like nothing.
    const bool replacesFile = exists && S_ISREG(info.st_mode);
    if (error == 0 && (m_fd = createTemporary(m_path, replacesFile ? 0600 : 0666, m_temporary)) < 0)
        error = errno;
    else if (error == 0 && replacesFile && ::fchmod(m_fd, info.st_mode & 07777) != 0)
        error = errno;
    if (error != 0) {
        cancel();
        fail(error);
        result.status = WriteStatus::OpenFailed;
        result.error = m_error;
        result.systemError = m_systemError;
    }
    return result;
}

bool SaveFile::write(const QByteArray& bytes)
{
    if (m_fd < 0) {
        if (m_error.isEmpty())
            fail(EBADF);
        return false;
    }
    const int error = writeAllTo(m_fd, bytes);
    if (error != 0)
        fail(error);
    m_digest.addData(bytes);
    m_written += bytes.size();
    return error == 0;
}

WriteResult SaveFile::commit()
{
    WriteResult result;
    // The file that is to take the name, so that the version held is known by its file too.
    struct stat written = {};
    if (m_fd >= 0 && ::fstat(m_fd, &written) != 0)
        written = {};
    // On disk before it takes the name, or a power cut could leave an empty file in its place.
    int error = m_fd < 0 ? EBADF : syncAndClose(m_fd);
    m_fd = -1;
    HeldVersions& versions = HeldVersions::instance();
    const QByteArray target = QFile::encodeName(m_path);
    bool keptFailed = false;
    if (error == 0 && !versions.comparesBeforeReplacing(m_path) && isOtherAccountsFile(target)) {
        error = EACCES;
        result.otherAccountsFile = m_path;
    } else if (error == 0 && !versions.comparesBeforeReplacing(m_path))
        error = ::rename(m_temporary.constData(), target.constData()) == 0 ? 0 : errno;
    else if (error == 0)
        error = replaceKeeping(m_path, m_temporary, m_digest.result(), m_written, keptFailed, written);
    if (error != 0) {
        if (!m_temporary.isEmpty())
            ::unlink(m_temporary.constData());
        fail(error);
        if (keptFailed)
            m_error = QStringLiteral("Datei %1 liess sich nicht ersetzen: was dort liegt, war nicht beiseitezulegen (%2)")
                          .arg(quotedPath(m_path), m_error);
        result.status = WriteStatus::CommitFailed;
        result.error = m_error;
        result.systemError = m_systemError;
    } else if (m_kind == Kind::Data) {
        // Its birth as it lies at the name, where it still does.
        const QString born = holdsFile(target, written) ? birthTimeOf(target) : QString();
        versions.saved(m_path, m_digest.result(), m_written, FileIdentity{written.st_dev, written.st_ino, born});
    }
    releaseTemporary(m_temporary);
    m_temporary.clear();
    return result;
}

void SaveFile::fail(int error)
{
    m_error = datafile::systemError(error);
    m_systemError = writeProblem(QFileInfo(m_path).absolutePath(), error);
}

void SaveFile::cancel()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    dropTemporary(m_temporary);
    m_temporary.clear();
}

WriteResult writeBytes(const QString& path, const QByteArray& text)
{
    SaveFile file(path);
    WriteResult result = file.open();
    if (!result.ok())
        return result;
    if (!file.write(text)) {
        result.status = WriteStatus::ShortWrite;
        result.error = file.errorString();
        result.systemError = file.systemError();
        return result;
    }
    return file.commit();
}

void setSaveStepForTest(std::function<int(SaveStep step)> step)
{
    saveStepHook() = std::move(step);
}

int atSaveStep(SaveStep step)
{
    const std::function<int(SaveStep)>& hook = saveStepHook();
    return hook ? hook(step) : 0;
}

} // namespace klarvis::datafile
