#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace klarvis::updatefiles {

// The package files of the updates folder, which the program removes only by the one rule of what
// is its own (datafile::removeOwnFile), with a log line either way.

// The packages and signatures in `dir` under exactly the names the program gives them: a name
// filter would take other cases and wider names for them too.
QStringList installerFiles(const QDir& dir);
// What a removal's log line says beyond why the file goes: `detail` (a reason, the digests) before
// the file's name, and at `level`: a warning where the file goes for a fault it showed.
struct RemovalLine
{
    QString detail{};
    QtMsgType level = QtInfoMsg;
};

// Removes the file at `path` only when it is this account's of one name and logs either way, with
// `why` it was to go. True when nothing is left there.
bool removeUpdateFile(const QString& path, const QString& why, const RemovalLine& line = {});
// The same for a package and its signature; true when neither name holds anything any more.
bool removeInstaller(const QString& path, const QString& why, const RemovalLine& line = {});
// What a download or signature save that was killed left in the updates folder `folder`, which is
// looked into only as a real folder of this account's.
void removeLeftovers(const QString& folder);

} // namespace klarvis::updatefiles
