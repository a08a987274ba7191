#pragma once

#include <QJsonObject>
#include <QString>

namespace klarvis::datafile {

// Reading and writing the JSON data files of the data folder. Each store logs with its own
// texts, so these functions report what happened and leave the wording to the caller.

enum class ReadStatus {
    Missing,    // no file: a first start
    Unopenable, // exists but cannot be opened (a folder in its place, no permission)
    Broken,     // opened, but not JSON or the top level is no object
    Ok,
};

struct ReadResult
{
    ReadStatus status = ReadStatus::Missing;
    QJsonObject object;
    QString error;
    // Where parsing stopped, for a broken file.
    int offset = 0;
};

ReadResult readObject(const QString& path);

// Moves an existing file that could not be read to "<path>.kaputt" so that the next save does
// not destroy what the user may still want back. True when nothing is left in the way.
bool moveAside(const QString& path, const QString& logTag);
// The same without a log line, for a caller that words the warning itself.
bool moveAsideQuietly(const QString& path);

enum class WriteStatus {
    Ok,
    FolderFailed, // the folder of the file could not be created
    OpenFailed,
    ShortWrite,   // the disk took only part of the text (disk full, size limit)
    CommitFailed,
};

struct WriteResult
{
    WriteStatus status = WriteStatus::Ok;
    QString error;
    bool ok() const { return status == WriteStatus::Ok; }
};

// Indented JSON through a save file; the old file stays whole unless the commit succeeds.
WriteResult writeObject(const QString& path, const QJsonObject& object);

} // namespace klarvis::datafile
