/*
 * Remembers for each path the digest, size and file identity of what the program last read or
 * wrote, so that a save can tell another program's version from its own. holdRead enters a path;
 * saved and removed only update an entry already there, and heldVersion hands it out. The report
 * methods queue notices for takeUnsaid, and some also log or emit a signal. The state is guarded
 * by one mutex that is not recursive, so signals are emitted and other locking methods called only
 * after it is released.
 */
#include "core/held_versions.h"

#include "core/own_version_record.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
    // Built on the first call, and only once even when several threads make that call together.
    static HeldVersions versions;
    return versions;
}

void HeldVersions::holdRead(const QString& path, const ReadResult& read, bool whole)
{
    Held held;
    switch (read.status) {
    // A missing file is a known state as well: present stays false, yet comparesBeforeReplacing
    // answers true, so a file that turns up there later is not replaced unseen.
    case ReadStatus::Missing: held.known = true; break;
    case ReadStatus::Unopenable: break;
    case ReadStatus::Broken:
    case ReadStatus::Ok:
        held.known = true;
        held.present = true;
        // The digest covers the raw bytes, not the parsed object, so a broken file can be held and
        // compared too.
        held.digest = digestOf(read.text);
        held.size = read.text.size();
        held.file = read.file;
        break;
    }
    {
        const std::lock_guard lock(m_mutex);
        // An earlier entry is overwritten even when this read failed; the path then counts as
        // unknown.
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

int HeldVersions::wholeCount(const QString& path) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_wholeCount.find(path);
    return found == m_wholeCount.end() ? 0 : found->second;
}

void HeldVersions::clear()
{
    const std::lock_guard lock(m_mutex);
    m_held.clear();
    m_wholeSoFar.clear();
    m_wholeCount.clear();
    m_unsaid.clear();
    m_unguardedFolders.clear();
}

bool HeldVersions::comparesBeforeReplacing(const QString& path) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_held.find(path);
    // False both for a path never read and for one whose last read could not open the file.
    return found != m_held.end() && found->second.known;
}

void HeldVersions::reportKept(const QString& path, const SetAside& kept, Occasion occasion)
{
    // A failure is only logged: nothing took a kept name, so no notice is queued and no signal
    // emitted.
    if (!kept.ok) {
        qWarning().noquote() << "[Datei] Von anderer Seite geaenderte Datei nicht beiseitelegbar, wird nicht"
                             << "ueberschrieben:" << quoted(path) << QStringLiteral("(%1)").arg(kept.error);
        return;
    }
    // ok with an empty path means nothing is left to report, as when the file taken away was the
    // program's own.
    if (kept.path.isEmpty())
        return;
    const bool removal = occasion != Occasion::Save;
    const bool telescope = occasion == Occasion::TelescopeRemoval;
    // A link put in the file's place changed no list: it is said as the entry it is.
    struct stat info = {};
    // The entry is looked at under its kept name, where it lies by now. If lstat fails, it is
    // reported as a changed file.
    if (::lstat(QFile::encodeName(kept.path).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        qWarning().noquote() << "[Datei] Eintrag an Stelle der Datei beiseitegelegt (keine gewoehnliche Datei,"
                             << "ihm wurde nicht gefolgt):" << quoted(path) << "->" << quoted(kept.path);
        // Removals queue a notice of their own kind and return before the signal, which is for
        // saves only.
        if (removal) {
            addUnsaid(DataNotice::event(telescope ? DataNotice::Kind::EntrySetAsideAtTelescopeRemoval
                                                  : DataNotice::Kind::EntrySetAsideAtRemoval,
                                        path, kept.path));
            return;
        }
        addUnsaid(DataNotice::entrySetAside(path, kept.path));
        emit entrySetAside(path, kept.path);
        return;
    }
    qWarning().noquote() << (removal ? "[Datei] Von anderer Seite geaenderte Datei vor dem Entfernen beiseitegelegt:"
                                     : "[Datei] Von anderer Seite geaenderte Datei vor dem Speichern beiseitegelegt:")
                         << quoted(path) << "->" << quoted(kept.path);
    if (removal) {
        addUnsaid(DataNotice::event(telescope ? DataNotice::Kind::OtherVersionKeptAtTelescopeRemoval
                                              : DataNotice::Kind::OtherVersionKeptAtRemoval,
                                    path, kept.path));
        return;
    }
    addUnsaid(DataNotice::otherVersionKept(path, kept.path));
    emit otherVersionKept(path, kept.path);
}

void HeldVersions::reportSetAside(const QString& path, const QString& where)
{
    // Nothing is logged here, as prepareSave has already logged the move.
    addUnsaid(DataNotice::entrySetAside(path, where));
    emit entrySetAside(path, where);
}

void HeldVersions::reportUnguarded(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    {
        // Check and entry share one lock, so two threads cannot both report a folder. After a save
        // of /d/a.json, one of /d/b.json finds /d listed and returns.
        const std::lock_guard lock(m_mutex);
        if (m_unguardedFolders.contains(folder))
            return;
        m_unguardedFolders.append(folder);
    }
    qWarning().noquote() << "[Datei] Das Dateisystem von" << quoted(folder)
                         << "kennt weder Austausch noch Verknuepfungen noch Umbenennen ohne Ersetzen: eine Fassung,"
                         << "die ein anderes Programm waehrend des Speicherns an die Stelle einer Liste legt, kann"
                         << "ungesagt ersetzt werden";
    addUnsaid(DataNotice::unguardedFolder(folder));
}

void HeldVersions::reportKeptFolder(const DataNotice& notice)
{
    addUnsaid(notice);
}

QList<DataNotice> HeldVersions::takeUnsaid()
{
    const std::lock_guard lock(m_mutex);
    // Handing over and emptying is one step under the lock, so no notice is taken twice or lost
    // between threads.
    return std::exchange(m_unsaid, {});
}

void HeldVersions::addUnsaid(const DataNotice& notice)
{
    {
        // The length is checked before the append: with 32 waiting, one goes and one comes, so the
        // list stays at 32.
        const std::lock_guard lock(m_mutex);
        // Where nothing takes them (a tool run without a window), the oldest go.
        if (m_unsaid.size() >= kMaxUnsaid)
            m_unsaid.removeFirst();
        m_unsaid.append(notice);
    }
    // Emitted without the lock, as a directly connected slot may call takeUnsaid, which locks the
    // same mutex.
    emit unsaidAdded();
}

void HeldVersions::saved(const QString& path, const QByteArray& digest, qint64 size, const FileIdentity& file)
{
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_held.find(path);
        // A path that holdRead never entered, such as a backup, gets no entry here. One held as
        // unknown becomes known, so its next save compares.
        if (found != m_held.end())
            found->second = Held{true, true, digest, size, file};
    }
    markWhole(path);
}

void HeldVersions::removed(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_held.find(path);
    // The entry stays as known but not present, so the next save still watches for a file put
    // there since.
    if (found != m_held.end())
        found->second = Held{true, false, {}, 0, {}};
}

bool HeldVersions::heldVersion(const QString& path, QByteArray* digest, qint64* size, FileIdentity* file) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_held.find(path);
    // A file known to be missing gives false too, although comparesBeforeReplacing answers true
    // for it. The out parameters are then left untouched.
    if (found == m_held.end() || !found->second.known || !found->second.present)
        return false;
    *digest = found->second.digest;
    *size = found->second.size;
    if (file)
        *file = found->second.file;
    return true;
}

void HeldVersions::markWhole(const QString& path)
{
    {
        const std::lock_guard lock(m_mutex);
        // A new path starts at 0, so only its first count reaches 1 and the list names each path
        // once.
        if (++m_wholeCount[path] == 1)
            m_wholeSoFar.append(path);
    }
    // Unlike the list entry, the signal comes every time, since damage may have been reported
    // again in between.
    emit versionWhole(path);
}

} // namespace klarvis::datafile
