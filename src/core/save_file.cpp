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

// Gives `entry` the next free ".fremd" name of `path` (nothing there is replaced), unless the
// test seam fails `step`.
SetAside nameKept(const QString& entry, const QString& path, SaveStep step)
{
    const int error = atSaveStep(step);
    return error != 0 ? failedAside(error) : setAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix);
}

// Gives the new version at `temporary` the next free ".fremd" name of `path` as a second name,
// for the exchange (should the run end before it, a start proves that kept name the program's own
// by `record` and removes it); where the file system makes no links, the temporary itself takes
// the kept name. `linked` tells which. The record names the kept name before it is taken.
SetAside nameNewVersion(const QByteArray& temporary, const QString& path, OwnVersionRecord& record, bool& linked)
{
    linked = false;
    record.recordFor(freeAsideName(path, HeldVersions::kOtherVersionSuffix));
    if (const int error = atSaveStep(SaveStep::Name); error != 0)
        return failedAside(error);
    const QString entry = QFile::decodeName(temporary);
    SetAside named = linkAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix);
    linked = named.ok;
    if (!named.ok && isNoLinkError(named.systemError))
        named = setAsideEntry(entry, path, HeldVersions::kOtherVersionSuffix);
    // Another program took the name meanwhile: the record names the one taken.
    if (named.ok)
        record.recordFor(named.path);
    return named;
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
        const SetAside away = nameKept(path, path, SaveStep::MoveAway);
        keptFailed = !away.ok;
        if (!away.ok)
            return away.systemError != 0 ? away.systemError : EIO;
        // The version held goes to the name the record names, unless another program took it.
        if (attempt == 0 && !away.path.isEmpty())
            record.recordFor(away.path);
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

// Puts the whole new version at `temporary` in the place of `path`, keeping what it displaces
// when that is not the version the program holds. The new version first takes a kept name and is
// then exchanged with the file, so that what another program renamed into the place up to the
// very moment of the exchange lies under a kept name from that moment on: a run killed at any
// step leaves it there, where no sweep of leftovers takes it. A program that writes into the
// file itself can still land its bytes in the old file after the compare; nothing short of its
// cooperation closes that. 0, or the system's error, with nothing changed at `path` but what was
// said; `keptFailed` tells a failure to keep from a failure to write.
int replaceKeeping(const QString& path, const QByteArray& temporary, const QByteArray& digest, qint64 size,
                   bool& keptFailed)
{
    const QByteArray target = QFile::encodeName(path);
    OwnVersionRecord record(path, temporary, digest, size);
    bool linked = false;
    const SetAside named = nameNewVersion(temporary, path, record, linked);
    keptFailed = !named.ok;
    if (!named.ok)
        return named.systemError != 0 ? named.systemError : EIO;
    const QByteArray kept = QFile::encodeName(named.path);
    int error = EEXIST;
    bool exchanged = false;
    for (int attempt = 0; attempt < kAsideAttempts && error == EEXIST; ++attempt) {
        error = atSaveStep(SaveStep::Exchange);
        if (error == 0
            && ::renameat2(AT_FDCWD, kept.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) != 0)
            error = errno;
        exchanged = error == 0;
        // Nothing there: the new version takes the name, unless another program's takes it first.
        if (error == ENOENT)
            error = renameToListName(kept, path);
    }
    if (exchanged) {
        atSaveStep(SaveStep::Compare);
        keepDisplaced(path, named.path);
    }
    if (exchanged || error == 0) {
        // The new version is in place; its temporary name goes.
        if (linked)
            ::unlink(temporary.constData());
        return 0;
    }
    if (error != EINVAL && error != ENOSYS) {
        ::unlink(kept.constData());
        return error;
    }
    // A file system that does not exchange (network folders): the new version goes back to its
    // temporary name, which leaves the kept names to what is moved away.
    QByteArray source = temporary;
    if (linked)
        ::unlink(kept.constData());
    else if (renameNoReplace(kept, temporary) != 0)
        source = kept;
    QStringList moved;
    error = moveAwayAndLinkIn(path, source, record, moved, keptFailed);
    if (error != 0) {
        ::unlink(source.constData());
        // The file's place is not left empty: the last version moved away goes back.
        if (!moved.isEmpty() && renameToListName(QFile::encodeName(moved.last()), path) == 0)
            moved.removeLast();
    }
    for (const QString& away : std::as_const(moved)) {
        // Without the new version in place, even the program's own old one stays.
        if (error == 0 || !HeldVersions::instance().isHeldVersion(path, away))
            keepDisplaced(path, away);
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
        error = replaceKeeping(m_path, m_temporary, m_digest.result(), m_written, keptFailed);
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
        versions.saved(m_path, m_digest.result(), m_written);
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
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    releaseTemporary(m_temporary);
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
