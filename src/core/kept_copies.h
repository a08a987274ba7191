#pragma once

#include <QString>
#include <QStringList>

namespace klarvis::datafile {

// What a start finds under the kept names of a data file ("<file>.fremd", "<file>.fremd.N"), where
// it lies, whatever ended the run that kept it: nothing of it depends on a record the run had to
// write before it ended.
struct KeptCopies
{
    // Copies kept for the user: another program's version, or an entry that lay in the file's
    // place. They stay where they are.
    QStringList copies;
    // The kept name under which the program's own version lay while the file's name was empty (a
    // save or a removal cut off after the file had left its place): that version is back at the
    // file's name. Empty when nothing went back.
    QString takenBack;
    // Kept names of the program's own versions (the new one a save had not yet put in place, or
    // the one it held that a save cut off had already taken from its place), which are removed:
    // no version of anyone's is lost with them.
    QStringList removed;
};

// Looks at the kept names of `path` once, as a start does before anything reads or saves the file.
// A kept copy is the program's own only where it can prove it: a regular file of this account
// that is also a file under the program's own temporary name of `path` (a save or a removal gives
// the version it writes, and the one it holds, such a second name while it takes the file from its
// place, and removes it at its end). Such a copy goes back to the file's name where that is empty
// and is removed otherwise; every other one is left for the user, and named in `copies`. A second
// name of the program's own that the file itself has (a save that ended after its exchange) goes
// too. Anything else (the user's own copies beside the file, any other name) is not touched.
KeptCopies takeStockOfKeptCopies(const QString& path);

} // namespace klarvis::datafile
