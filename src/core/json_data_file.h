#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

#include <sys/stat.h>

namespace klarvis::datafile {

// Reading and writing the JSON data files of the data folder. Each store logs with its own
// texts, so these functions report what happened and leave the wording to the caller.

// Upper bounds of what is read from a data file. Anything larger is no file the program wrote
// and would only cost the start its time and memory.
constexpr qint64 kMaxDataFileBytes = 4 * 1024 * 1024;
constexpr qint64 kMaxProfilesFileBytes = 16 * 1024 * 1024;

enum class ReadStatus {
    Missing,    // no file: a first start
    Unopenable, // exists but cannot be read: a folder, pipe or device in its place, no
                // permission, or larger than its bound
    Broken,     // read, but not JSON or the top level is no object
    Ok,
};

// Which file a name held when it was read or written: its device, number and birth time (empty
// where the file system keeps none). Unknown (number 0) where nothing was read.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    QString born;

    bool known() const { return inode != 0; }
};

struct FileBytes
{
    ReadStatus status = ReadStatus::Missing; // never Broken
    QByteArray bytes;
    // The file holds more than the bound; `bytes` is its beginning.
    bool cut = false;
    QString error;
    // The file read (Ok).
    FileIdentity file;
};

// Reads at most `maxBytes` of a regular file (a symbolic link to one counts). Anything else in
// its place is not opened at all, so a pipe or a device never blocks or floods the caller.
// With `allowCut` a larger file gives its beginning; without, it is Unopenable.
FileBytes readRegularFile(const QString& path, qint64 maxBytes, bool allowCut = false);
// Whether `path` is a regular file or a symbolic link to one.
bool isRegularFile(const QString& path);
// Like readRegularFile, but only a regular file with this one name is read: a symbolic link, or a
// hard link (a name that the file shares with one elsewhere) is not. For files whose content
// leaves the program (a report that is sent) or is shown as the program's own.
FileBytes readOwnFile(const QString& path, qint64 maxBytes, bool allowCut = false);

struct ReadResult
{
    ReadStatus status = ReadStatus::Missing;
    QJsonObject object;
    // The text that was read (Ok and Broken), for a caller that keeps a copy of the file.
    QByteArray text;
    QString error;
    // Where parsing stopped, for a broken file.
    int offset = 0;
    // The file read (Ok and Broken).
    FileIdentity file;
};

ReadResult readObject(const QString& path, qint64 maxBytes = kMaxDataFileBytes);

// Where `value` departs from the shape of `model`, as the path of the first key whose JSON type
// differs ("camera.zoom", "entries[2]"); empty when the shapes agree. A reader takes a value only
// of the type its writer writes, so a departure is content that the next save would lose. Keys
// the model does not name are not looked at. In the model, an array of one element stands for a
// list whose every element has that element's shape, and an object whose only key is "*" for a
// map whose every value has that value's shape.
QString shapeMismatch(const QJsonObject& value, const QJsonObject& model);
// The first key of `value` (in key order) that is none of `known`; empty when there is none.
QString unknownKey(const QJsonObject& value, const QStringList& known);

// Which names count as a data file's own. A file that is appended to or written in place (the log,
// the crash report) is one only under its one name: with a second name (a hard link), its lines
// would land in the file of that other name too.
enum class Names { Any, OnlyOne };

// Why the entry at `path` is none of a data file's own: "Ordner statt Datei", a link (which would
// lead writes onto another file) with its target, or "keine gewoehnliche Datei" (a pipe, a
// device); with Names::OnlyOne also "Datei mit N Namen" for a regular file with more than one.
// Empty for a regular file or nothing.
QString foreignEntryReason(const QString& path, Names names = Names::Any);

// Where a file that could not be read goes: "<path>.kaputt", and when earlier copies lie there,
// "<path>.kaputt.1", "<path>.kaputt.2", … after the highest number taken. An earlier copy, file or
// folder, is never replaced or removed.
struct SetAside
{
    bool ok = false;
    // Where it lies now; empty when there was nothing to set aside.
    QString path;
    QString error;
    // The errno of the failure, for the user's words (systemErrorText); 0 when not known.
    int systemError = 0;
};

// The suffix of the set-aside names of files that could not be read, before their number.
inline constexpr QLatin1String kAsideSuffix(".kaputt");

// Moves what lies at `path` (a file, a folder with its content, a link itself, never its target)
// to the next free set-aside name (of `suffix`, in the same numbering).
SetAside setAside(const QString& path, QLatin1String suffix = kAsideSuffix);
// Moves the entry at `entry` (a name beside `path`) to the next free set-aside name of `path`.
SetAside setAsideEntry(const QString& entry, const QString& path, QLatin1String suffix);
// Keeps `bytes`, read from `path`, under the next free set-aside name and leaves `path` as it is.
// When the newest earlier copy holds the same bytes, that one is named instead of a second one.
// The copy is a new regular file that takes its name only once it is whole: nothing of that name
// is followed or replaced.
// The copy has `mode`'s permissions (the original's, where it is a version kept for the user).
SetAside copyAside(const QString& path, const QByteArray& bytes, QLatin1String suffix = kAsideSuffix,
                   mode_t mode = 0600);
// Keeps what lies at `path` before a save replaces it: a copy (copyAside) when it reads as a
// regular file within `maxBytes`, else the entry itself moved aside (setAside).
SetAside keepAside(const QString& path, qint64 maxBytes = kMaxDataFileBytes);
// The set-aside name with the highest number that lies beside `path` (whatever it is); empty when
// there is none.
QString newestSetAside(const QString& path);
// The set-aside name with the suffix only (".kaputt", ".kaputt.2"), for a log line that names the
// file just before.
QString setAsideSuffix(const QString& original, const QString& setAsidePath);

// The path a set-aside name stands for ("<path>" of "<path>.kaputt" or "<path>.kaputt.2"); the
// path itself when it is no set-aside name.
QString setAsideOriginal(const QString& setAsidePath);

// Moves an existing file that could not be read aside (setAside) so that the next save does not
// destroy what the user may still want back, and logs where it went. True when nothing is left
// in the way.
bool moveAside(const QString& path, const QString& logTag);

// Keeps a file that was not read whole before a save replaces it (keepAside): the file itself
// stays in its place until its replacement is whole on disk, so a save that fails leaves it
// there. Logs where the copy went. `ok` when the save may go ahead.
SetAside keepAsideForSave(const QString& path, const QString& logTag, qint64 maxBytes = kMaxDataFileBytes);

enum class WriteStatus {
    Ok,
    FolderFailed, // the folder of the file could not be created
    OpenFailed,
    ShortWrite, // the disk took only part of the text (disk full, size limit)
    CommitFailed,
};

struct WriteResult
{
    WriteStatus status = WriteStatus::Ok;
    QString error;
    // The errno of the failure, for the user's words (systemErrorText); 0 when not known. A
    // read-only file system is EROFS whatever the failing call said.
    int systemError = 0;
    // Where another account's file lay at the name, which no write replaces: that file, so that
    // the user's words name it. Empty otherwise.
    QString otherAccountsFile = QString();
    bool ok() const
    {
        return status == WriteStatus::Ok;
    }
    bool operator==(const WriteResult&) const = default;
};

// What the program's own temporary names carry after the name of the file they stand in for
// ("appsettings.json.klarvis-temp-Ab3xYz", six letters or digits after it): a mark no user gives a
// copy of a file, so that the start can tell what an interrupted save left from the user's own.
inline constexpr QLatin1String kTemporaryMark(".klarvis-temp-");

// A file written in pieces under a temporary name of the program's own beside it, which takes the
// file's place only on commit: until then the file stays whole. Without a commit the temporary
// goes again (destroyed, cancelled, or failed).
class SaveFile
{
public:
    // What is written: a version of the user's data (a list, the settings, a copy), which a
    // commit reports as saved whole (HeldVersions::saved); or a record of the program's own
    // about a save (own_version_record.h), which is no version of anything the user keeps.
    enum class Kind { Data, Record };
    explicit SaveFile(const QString& path, Kind kind = Kind::Data);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Makes the folder and the temporary. A link, pipe, device or socket in the file's place is
    // set aside first (logged), so the commit replaces only a regular file; a folder there, or a
    // file the user made read-only, fails.
    WriteResult open();
    // All of `bytes`; false when the disk took them only in part (errorString says why: disk full,
    // size limit).
    bool write(const QByteArray& bytes);
    // The temporary on disk, then in the file's place. A data file whose version the program holds
    // (HeldVersions) is exchanged with what lies there, which is kept beside it when another
    // program changed it since; when that fails, the file stays and the commit fails.
    WriteResult commit();
    void cancel();
    QString errorString() const
    {
        return m_error;
    }
    // The errno behind errorString, for the user's words (systemErrorText); 0 when not known.
    int systemError() const
    {
        return m_systemError;
    }

private:
    void fail(int error);

    QString m_path;
    Kind m_kind = Kind::Data;
    QByteArray m_temporary;
    // Of the bytes written, which the file holds after the commit.
    QCryptographicHash m_digest{QCryptographicHash::Sha256};
    qint64 m_written = 0;
    int m_fd = -1;
    QString m_error;
    int m_systemError = 0;
};

// Indented JSON through a save file; the old file stays whole unless the commit succeeds. A link,
// pipe, device or socket in the file's place is set aside first (logged), never written through,
// so a save only ever replaces a regular file of the data folder.
WriteResult writeObject(const QString& path, const QJsonObject& object);
// The same for bytes as they are.
WriteResult writeBytes(const QString& path, const QByteArray& bytes);

// How long a file under the program's own temporary name must have lain untouched before it counts
// as what an ended save left: a save that runs keeps its file's time moving, in this process or
// in another (a second window of another account on a shared folder, a copy still being made).
inline constexpr std::chrono::minutes kLeftoverQuietTime{10};

// Removes `path` when it is what a save of this account's program left and no longer writes: a
// regular file of one name (never a link, nor a second name of a file kept elsewhere), owned by the
// account the program runs as, untouched for kLeftoverQuietTime, and no temporary that a save of
// this process is writing now. The one rule of every sweep; true when it was removed. The quiet
// time is measured on the file system's own clock (a network folder's server may be minutes
// behind the machine): the sweep touches a new file of its own beside `path`, reads its time and
// removes it again. Where it cannot make one, nothing goes.
bool removeLeftover(const QString& path);
// Test seam: how the sweep stamps its new file (by default futimens(fd, nullptr), which the file
// system stamps with its own "now"); 0 or -1 with errno. An empty function restores the default.
void setSweepTouchForTest(std::function<int(int fd)> touch);
// The one rule of what is the program's own: a regular file of one name (no link, no second name
// of a file kept elsewhere), owned by the account the program runs as (a folder two accounts share
// holds the other one's files too). The sweep, the crash report and the updater go by it.
bool isOwnFileOfOneName(const struct stat& info);
// A real folder (no link to one) owned by the account the program runs as: only there may the
// program set permissions or remove files by their names.
bool isOwnFolder(const QString& path);
// Removes the data file `path` (a list the user no longer wants kept): a version of it that the
// program does not hold (another program wrote it) is kept under the next ".fremd" name and said,
// as a save keeps it. `ok` when nothing is left in the way.
// `telescope`: the list goes with the telescope the user removed, which is what the notice says.
SetAside removeDataFile(const QString& path, bool telescope = false);
// Removes `path` when it is a regular file of one name owned by the account the program runs as,
// for whole files of the program's own names that it no longer needs (an older package). True
// when it was removed.
bool removeOwnFile(const QString& path);
// Why removeOwnFile leaves what lies at `path`: foreignEntryReason with Names::OnlyOne (a link, a
// second name, a folder, …), or "Datei eines anderen Kontos". Empty for a file it takes, or nothing.
// With `regularOnly` only a regular file is judged (a link, pipe or device a save sets aside itself):
// a file the program may neither remove nor replace, whose name a download may not take.
QString notOwnFileReason(const QString& path, bool regularOnly = false);

// Removes what an interrupted save of `fileName` left in `folder`: files under the program's own
// temporary names ("<fileName>.klarvis-temp-" and six letters or digits) that removeLeftover takes.
// Anything else stays, the user's copies beside the file ("<fileName>.backup") among it. Returns
// the names removed.
QStringList removeSaveLeftovers(const QString& folder, const QString& fileName);
// The same for every file name in `folder` that `isOwnName` accepts, for folders where the program
// saves files under names of its own pattern (photos, screenshots, downloaded packages).
QStringList removeSaveLeftovers(const QString& folder, const std::function<bool(const QString& fileName)>& isOwnName);

} // namespace klarvis::datafile
