#pragma once

#include "core/data_notice.h"
#include "core/json_data_file.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace klarvis::datafile {

// What proves a kept copy the program's own at the next start, whatever ended the run: before a
// save or a removal takes a list from its place, the versions of the program's own it may leave
// under a kept name (the one it holds, which lay at the list's name, and the new one a save
// writes) are recorded beside the list ("<file>.klarvis-fassungen") by their bytes' digest and
// the file that holds them, through the one save; the record goes when the save ends. A copy is
// the program's own only where it is still that file, born when it was (a file the user restores
// there may get the same number back), under a name the save gave it (the user may move the list
// itself to a kept name), and holds those bytes: another program that wrote into the file in
// between, a name the user gave it as well, or a record that says no birth time (an older
// version's, a file system that keeps none) makes it a copy to keep. For the data-file sources.

struct OwnVersion
{
    QByteArray digest; // SHA-256 of the bytes
    qint64 size = 0;
    dev_t device = 0;
    ino_t inode = 0;
    // The version that lay at the list's name (the one the program held), not the new one a save
    // had written but not yet put there.
    bool wasList = false;
    // When the file was made, as the file system says it ("seconds.nanoseconds"); empty where it
    // says none.
    QString born;
    // The names in the list's folder the save may leave it under: the kept name it takes (by the
    // exchange, or moved away), and, for the new version, its temporary.
    QStringList names;
};

// When the file `fd` was made, as OwnVersion::born has it; empty where the file system keeps no
// such time.
QString birthTimeOf(int fd);
// The same of the entry at `path` itself (never followed through a link).
QString birthTimeOf(const QByteArray& path);
// Test seam: `none` makes every file's birth time unknown, as on a file system that keeps none.
void setNoBirthTimesForTest(bool none);

// The one record of a change to the data folder, beside what is changed: a list a save or a
// removal takes from its place, or a telescope's folder being removed. It names the versions of the
// program's own the change may leave behind (for a folder, its lists as they lie at their names)
// and, for a folder, what the window calls it.
struct ChangeRecord
{
    // Something lies at the record's name.
    bool lies = false;
    // It is this account's regular file of one name that reads whole as a record: only then does
    // it prove anything, or name a change to finish.
    bool read = false;
    QList<OwnVersion> versions;
    QString name;
    // What is to be said of the change until a window said it (journalNotice): the record stays
    // for it once the change is over, so that a run killed before anything said it leaves it to
    // the next start. Each entry a notice's event record, or {"said": key} for a kept copy said
    // whose key the settings do not carry yet.
    QJsonArray journal;
};

// Where the record of a change to `path` lies.
QString ownVersionRecordPath(const QString& path);
// Writes the record of a change to `path` through the one save; a failure is logged. A save goes
// on without it: a kill then leaves copies said as another's, none lost.
WriteResult recordOwnVersions(const QString& path, const QList<OwnVersion>& versions, const QString& name = QString());
// The record of a change to `path` as it was left, read within a small bound. A record of which
// any part does not read (cut, damaged, of another shape, too many versions) proves nothing.
ChangeRecord readChangeRecord(const QString& path);
// The versions that record proves, if it reads.
QList<OwnVersion> readOwnVersions(const QString& path);
// The change to `path` is over: its record goes (only this account's regular file of one name),
// or, where it still carries what is to be said of the change, keeps only that.
void dropOwnVersions(const QString& path);
// What a proof is for: anything that removes asks for all of it; putting a version back at the
// list's empty name removes nothing and loses nothing, so where the file system keeps no birth
// time (and the record says none) it rests on the rest.
enum class Proof { ToRemove, ToPutBack };

// Adds `notice` to what the record of a change to `path` carries to be said (an entry of the same
// kind, file and copy is replaced), before or with the change it speaks of; the record keeps what
// it proves. `takenFrom`: for a list put back, the kept name it is taken from, as it lies now, so
// that a start can tell whether it went. False, logged, where the record was not written.
bool journalNotice(const QString& path, const DataNotice& notice, const QString& takenFrom = QString());
// What the record of a change to `path` carries to be said, as a start reads it: the notices no
// window said, and the keys of kept copies a window said that the settings may not carry yet. An
// entry of a list put back whose version still lies where it was to be taken from was never done:
// it goes, unsaid.
struct Journal
{
    QList<DataNotice> unsaid;
    QStringList saidKeys;
};
Journal readJournal(const QString& path);
// A window said `notice`: its entry goes from the record of its file (a kept copy's leaves its key
// behind until the settings carry it, dropSaidKeys), and the record with it once nothing is left.
// True where it left the key there.
bool settleJournal(const DataNotice& notice);
// The settings now carry `keys`: the record of `path` no longer needs to say them said.
void dropSaidKeys(const QString& path, const QStringList& keys);
// The version of `versions` that `entry` proves to be: this account's regular file of one name
// (never followed through a link), the very file recorded, born when it was, under a name recorded
// for it, holding the bytes recorded. Null otherwise.
const OwnVersion* provenOwnVersion(const QString& entry, const QList<OwnVersion>& versions,
                                   Proof proof = Proof::ToRemove);
// Whether what is left to read of `fd` is `size` bytes whose SHA-256 is `digest`, read in pieces so
// that a list of any size compares without being held in memory whole. Closes `fd`.
bool matchesDigest(int fd, qint64 size, const QByteArray& digest);

} // namespace klarvis::datafile
