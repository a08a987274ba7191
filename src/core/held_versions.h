#pragma once

#include "core/data_notice.h"
#include "core/json_data_file.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>

namespace klarvis::datafile {

// The version of each data file that the program holds: the bytes it last read of the file into
// its state, or wrote to it, known by their SHA-256 digest. A file's time, number and size say
// nothing here: a restore with its old time stamp or a reused inode brings them back with other
// bytes. A save (SaveFile::commit) of a held file that finds another version on disk (another
// program wrote it meanwhile, whether it parses or not) keeps that version beside it first
// ("<file>.fremd", ".fremd.1", …; none is ever replaced). Any thread; the map is guarded by
// `m_mutex`, and the signals come on the thread that read or saved.
class HeldVersions : public QObject
{
    Q_OBJECT

public:
    static HeldVersions& instance();

    // A store took `read` of `path` into its state: the bytes read (whole or in part), or no file.
    // `whole` when it took all of it, so nothing about the file is said. A file that could not be
    // read is held as unknown: its save is kept from replacing it by the store's own set-aside.
    void holdRead(const QString& path, const ReadResult& read, bool whole);
    // The files read or saved whole in this run so far.
    QStringList wholeSoFar() const;
    // How often `path` was read or saved whole in this run so far.
    int wholeCount(const QString& path) const;
    // Forgets every file (tests that start the program's stores afresh).
    void clear();

    // For SaveFile: whether the program holds a version of `path` to compare what a save replaces
    // with.
    bool comparesBeforeReplacing(const QString& path) const;
    // What took another program's version of a file from its place: a save, the removal of a list
    // the user no longer wants kept, or the removal of the telescope the list belonged to.
    enum class Occasion { Save, Removal, TelescopeRemoval };
    // Logs where another program's version of `path` went (or that it could not be kept) and
    // says it (otherVersionKept); a link, pipe or other entry that lay there is said as what it
    // is (entrySetAside).
    void reportKept(const QString& path, const SetAside& kept, Occasion occasion = Occasion::Save);
    // Says that a save moved the link, pipe or other entry in `path`'s place to `where`.
    void reportSetAside(const QString& path, const QString& where);
    // A save of `path` had to put its version at the name with a look and then a rename: the file
    // system has neither the exchange, nor links, nor a rename that replaces nothing, so it cannot
    // guard the lists against another writer. Logged and said once a run for each folder.
    void reportUnguarded(const QString& path);
    // Says something else the program did to the data folder and kept there for the user (the
    // folder of a removed telescope that stays), as what is kept or set aside is said.
    void reportKeptFolder(const DataNotice& notice);
    // What was kept or set aside and not yet taken to be said, oldest first (at most
    // kMaxUnsaid): a window takes them as it comes up and whenever unsaidAdded comes, and the
    // end of a run takes what no window could say any more, for the next start to say.
    QList<DataNotice> takeUnsaid();
    static constexpr qsizetype kMaxUnsaid = 32;
    // For SaveFile: `path` now holds the `size` bytes of `digest` (SHA-256), written by the
    // program as the file `file`. A file saved whole is whole, whether its version is held or not
    // (a backup).
    void saved(const QString& path, const QByteArray& digest, qint64 size, const FileIdentity& file = {});
    // `path` was removed by the program: no file is its version now.
    void removed(const QString& path);
    // The version of `path` the program holds, as SHA-256 `digest` and `size`, and (when asked)
    // the file that held it when it was read or written: false when it holds none it could
    // compare with (the file was not read, or could not be).
    bool heldVersion(const QString& path, QByteArray* digest, qint64* size, FileIdentity* file = nullptr) const;

    // The suffix of the copies of other versions, before their number.
    static constexpr QLatin1String kOtherVersionSuffix{".fremd"};

signals:
    // `path` was read whole or saved whole: what was said about its damage is over.
    void versionWhole(const QString& path);
    // Before a save replaced `path`, the version another program had put there was kept at `copy`.
    void otherVersionKept(const QString& path, const QString& copy);
    // Before a save of `path`, a link, pipe or other entry that lay in its place went to `where`.
    void entrySetAside(const QString& path, const QString& where);
    // Something kept or set aside waits in takeUnsaid (from the thread that saved).
    void unsaidAdded();

private:
    struct Held
    {
        bool known = false;   // false: the file could not be read; nothing to compare
        bool present = false; // a file lay there
        QByteArray digest;
        qint64 size = 0;
        FileIdentity file;
    };

    HeldVersions() = default;
    void markWhole(const QString& path);
    void addUnsaid(const DataNotice& notice);

    mutable std::mutex m_mutex;
    std::map<QString, Held> m_held;
    QStringList m_wholeSoFar;
    std::map<QString, int> m_wholeCount;
    QList<DataNotice> m_unsaid;
    // The folders reportUnguarded said in this run.
    QStringList m_unguardedFolders;
};

} // namespace klarvis::datafile
