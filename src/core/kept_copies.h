#pragma once

#include "core/own_version_record.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace klarvis::datafile {

// What a start finds under the kept names of a data file ("<file>.fremd", "<file>.fremd.N"), where
// it lies, whatever ended the run that kept it, with the record a cut-off save left of the
// versions it could prove its own (own_version_record.h).
struct KeptCopies
{
    // Copies kept for the user: another program's version, the user's own copy, or an entry that
    // lay in the file's place. They stay where they are.
    QStringList copies;
    // The name from which a version of the program's own went to the file's name, where a save or
    // a removal cut off had left that empty. Empty when nothing went back.
    QString takenBack;
    // Whether that was the version that lay at the file's name before (else the new version the
    // save had written whole, where another program's version had taken the place of the held one).
    bool takenBackWasList = false;
    // Kept names of the program's own versions (the new one a save had not yet put in place, or
    // the one it held that a save cut off had already taken from its place), which are removed:
    // no version of anyone's is lost with them.
    QStringList removed;
};

// Looks at the kept names of `path` once, as a start does before anything reads or saves the file.
// A kept copy is the program's own only where its bytes prove it: this account's regular file of
// one name that is still the very file a save or a removal recorded before it took the list from
// its place, born when it was, under a name it recorded for it, holding the bytes recorded. Second names under the program's own temporary mark that
// a save gave a file lying at the list's name or at a kept name go first (its bytes stay under
// the other name). Where the list's name is empty, only the program's own version goes back: the
// one that lay there, else the new one the save had written whole; nothing else ever takes the
// list's place; what is to be said of it goes into the record first (journalNotice). The
// program's other own copies are removed; every other one is left for the user
// and named in `copies`. Anything else (the user's copies under other names, any other name) is
// not touched. `removal`: the record of the removal of the folder that holds the list, which was
// cut off and is being finished: nothing goes back to the list's name, and the program's own
// versions all go by the same proof, with the versions that record names (the list as it lay at
// its name) beside those of the list's own record; what another hand put at the list's name or
// under the program's temporary names is kept under a kept name and named in `copies`.
KeptCopies takeStockOfKeptCopies(const QString& path, const QList<OwnVersion>* removal = nullptr);

} // namespace klarvis::datafile
