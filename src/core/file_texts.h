#pragma once

#include <QString>

#include <sys/stat.h>

namespace klarvis::datafile {

// The words the data-file sources put in log lines and in the errors they hand on: the system's
// text for an errno and what an entry in a file's place is. Untranslated; the user's words for an
// errno are systemErrorText's.

// The system's words for `error`.
QString systemError(int error);
// Why an entry of `mode` is no file to read or replace: "Ordner statt Datei", else "keine
// gewoehnliche Datei".
QString notRegularText(mode_t mode);
// "Verknuepfung auf …" with the link's target.
QString linkText(const QString& path);
// "Datei mit N Namen".
QString namesText(nlink_t names);
// `path` in quotes, for log lines.
QString quotedPath(const QString& path);

} // namespace klarvis::datafile
