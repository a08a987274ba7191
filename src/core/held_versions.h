#pragma once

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
    // Forgets every file (tests that start the program's stores afresh).
    void clear();

    // For SaveFile: before `path` is replaced, keeps what lies there when it is a held file and
    // not the version held. `ok` when the save may go ahead (`path` names the copy, if one was
    // made); else nothing was kept and the file must stay.
    SetAside keepOtherVersion(const QString& path);
    // For SaveFile: `path` now holds the bytes of `digest` (SHA-256), written by the program.
    void saved(const QString& path, const QByteArray& digest);

    // The suffix of the copies of other versions, before their number.
    static constexpr QLatin1String kOtherVersionSuffix{".fremd"};

signals:
    // `path` was read whole or saved whole: what was said about its damage is over.
    void versionWhole(const QString& path);
    // Before a save replaced `path`, the version another program had put there was kept at `copy`.
    void otherVersionKept(const QString& path, const QString& copy);

private:
    struct Held
    {
        bool known = false;   // false: the file could not be read; nothing to compare
        bool present = false; // a file lay there
        QByteArray digest;
    };

    HeldVersions() = default;
    void markWhole(const QString& path);

    mutable std::mutex m_mutex;
    std::map<QString, Held> m_held;
    QStringList m_wholeSoFar;
};

} // namespace klarvis::datafile
